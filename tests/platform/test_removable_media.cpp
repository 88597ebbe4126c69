#include "platform/RemovableMedia.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestRemovableMedia : public QObject
{
    Q_OBJECT

private slots:
    void devices_data();
    void devices();
    void desktopMountPoints_data();
    void desktopMountPoints();
};

void TestRemovableMedia::devices_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("removable");
    QTest::newRow("whole stick") << "/dev/sdb" << true;
    QTest::newRow("partition of a stick") << "/dev/sdb1" << true;
    QTest::newRow("name alone") << "sdb1" << true;
    QTest::newRow("partition of a fixed disk (start-up partition)") << "/dev/nvme0n1p1" << false;
    QTest::newRow("fixed disk") << "/dev/nvme0n1" << false;
    QTest::newRow("unknown device") << "/dev/sdq1" << false;
    QTest::newRow("no device") << "" << false;
    QTest::newRow("not a device path") << "tmpfs" << false;
}

void TestRemovableMedia::devices()
{
    QFETCH(QString, device);
    QFETCH(bool, removable);
    // Laid out as the kernel does: the disks under devices/, the block class holding links,
    // and each partition's folder inside its disk's folder.
    QTemporaryDir sys;
    const QDir root(sys.path());
    put(root.filePath("devices/usb1/block/sdb/removable"), "1\n");
    put(root.filePath("devices/usb1/block/sdb/sdb1/partition"), "1\n");
    put(root.filePath("devices/pci0/block/nvme0n1/removable"), "0\n");
    put(root.filePath("devices/pci0/block/nvme0n1/nvme0n1p1/partition"), "1\n");
    QVERIFY(root.mkpath("class/block"));
    for (const auto& [name, target] :
         {std::pair{"sdb", "devices/usb1/block/sdb"}, {"sdb1", "devices/usb1/block/sdb/sdb1"},
          {"nvme0n1", "devices/pci0/block/nvme0n1"},
          {"nvme0n1p1", "devices/pci0/block/nvme0n1/nvme0n1p1"}})
        QVERIFY(QFile::link(root.filePath(target), root.filePath("class/block/") + name));
    QCOMPARE(RemovableMedia::isRemovableDevice(device, root.filePath("class/block")), removable);
}

void TestRemovableMedia::desktopMountPoints_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("desktop");
    QTest::newRow("media") << "/media/anna/EMB" << true;
    QTest::newRow("run media") << "/run/media/anna/EMB" << true;
    QTest::newRow("trailing separator") << "/media/anna/EMB/" << true;
    QTest::newRow("media itself") << "/media" << false;
    QTest::newRow("look-alike") << "/mediafiles/EMB" << false;
    QTest::newRow("start-up partition") << "/boot/efi" << false;
    QTest::newRow("root") << "/" << false;
}

void TestRemovableMedia::desktopMountPoints()
{
    QFETCH(QString, path);
    QFETCH(bool, desktop);
    QCOMPARE(RemovableMedia::isDesktopMountPoint(path), desktop);
}

QY_TEST_GUILESS_MAIN(TestRemovableMedia)
#include "test_removable_media.moc"
