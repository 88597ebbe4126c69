#include "platform/DrmDevices.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A card the way the kernel shows it: the card entry links to the device's drm folder, whose
// "device" links to the PCI device with its attribute files and its driver link.
void addCard(const QString& root, const QString& card, const QString& pciSlot,
             const QByteArray& vendor, const QByteArray& device, const QByteArray& bootVga,
             const QString& driver, const QByteArray& vram = QByteArray())
{
    const QString pci = root + "/devices/" + pciSlot;
    writeText(pci + "/vendor", vendor + "\n");
    writeText(pci + "/device", device + "\n");
    if (!bootVga.isNull())
        writeText(pci + "/boot_vga", bootVga + "\n");
    if (!vram.isNull())
        writeText(pci + "/mem_info_vram_total", vram + "\n");
    QDir().mkpath(root + "/bus/pci/drivers/" + driver);
    QFile::link(root + "/bus/pci/drivers/" + driver, pci + "/driver");
    QDir().mkpath(pci + "/drm/" + card);
    QFile::link(pci, pci + "/drm/" + card + "/device");
    QDir().mkpath(root + "/class/drm");
    QFile::link(pci + "/drm/" + card, root + "/class/drm/" + card);
    // Connectors sit beside the cards and are no devices of their own.
    QDir().mkpath(pci + "/drm/" + card + "/" + card + "-HDMI-A-1");
    QFile::link(pci + "/drm/" + card + "/" + card + "-HDMI-A-1",
                root + "/class/drm/" + card + "-HDMI-A-1");
}

} // namespace

class TestDrmDevices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsCardsInNumberOrder();
    void bootDisplayDeviceIsPrimary();
    void firstCardWithoutBootMark();
    void headlessMachineHasNone();
    void unreadableVendorIsSkipped();
};

void TestDrmDevices::readsCardsInNumberOrder()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    addCard(root, "card10", "0000:0b:00.0", "0x8086", "0x9a49", "0", "i915");
    addCard(root, "card2", "0000:03:00.0", "0x1002", "0x73bf", "1", "amdgpu", "17163091968");
    writeText(root + "/class/drm/version", "drm 1.1.0\n");
    QDir().mkpath(root + "/class/drm/renderD128");

    const QList<DrmDevices::Device> devices = DrmDevices::readDevices(root + "/class/drm");
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices.at(0).card, QString("card2"));
    QCOMPARE(devices.at(0).vendorId, 0x1002u);
    QCOMPARE(devices.at(0).deviceId, 0x73bfu);
    QCOMPARE(devices.at(0).vramBytes, 17163091968ll);
    QCOMPARE(devices.at(0).driver, QString("amdgpu"));
    QVERIFY(devices.at(0).bootVga);
    QCOMPARE(devices.at(1).card, QString("card10"));
    QCOMPARE(devices.at(1).vendorId, 0x8086u);
    QCOMPARE(devices.at(1).vramBytes, -1ll);
    QCOMPARE(devices.at(1).driver, QString("i915"));
    QVERIFY(!devices.at(1).bootVga);
}

void TestDrmDevices::bootDisplayDeviceIsPrimary()
{
    QTemporaryDir dir;
    addCard(dir.path(), "card0", "0000:00:02.0", "0x8086", "0x3e92", "0", "i915");
    addCard(dir.path(), "card1", "0000:01:00.0", "0x10de", "0x1b80", "1", "nouveau");
    DrmDevices::Device device;
    QVERIFY(DrmDevices::primaryDevice(dir.path() + "/class/drm", device));
    QCOMPARE(device.card, QString("card1"));
    QCOMPARE(device.vendorId, 0x10deu);
}

void TestDrmDevices::firstCardWithoutBootMark()
{
    QTemporaryDir dir;
    // Platform devices (no PCI boot mark at all), as on many ARM boards and virtual machines.
    addCard(dir.path(), "card1", "virtio1", "0x1af4", "0x1050", QByteArray(), "virtio-pci");
    addCard(dir.path(), "card0", "virtio0", "0x1234", "0x1111", QByteArray(), "bochs-drm");
    DrmDevices::Device device;
    QVERIFY(DrmDevices::primaryDevice(dir.path() + "/class/drm", device));
    QCOMPARE(device.card, QString("card0"));
}

void TestDrmDevices::headlessMachineHasNone()
{
    QTemporaryDir dir;
    DrmDevices::Device device;
    QVERIFY(!DrmDevices::primaryDevice(dir.path() + "/class/drm", device));
    QDir().mkpath(dir.path() + "/class/drm");
    QVERIFY(DrmDevices::readDevices(dir.path() + "/class/drm").isEmpty());
    QVERIFY(!DrmDevices::primaryDevice(dir.path() + "/class/drm", device));
}

void TestDrmDevices::unreadableVendorIsSkipped()
{
    QTemporaryDir dir;
    addCard(dir.path(), "card0", "0000:00:02.0", "garbage", "0x3e92", "1", "i915");
    addCard(dir.path(), "card1", "0000:01:00.0", "0x10de", "0x1b80", "0", "nouveau");
    const QList<DrmDevices::Device> devices = DrmDevices::readDevices(dir.path() + "/class/drm");
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices.first().card, QString("card1"));
}

QY_TEST_GUILESS_MAIN(TestDrmDevices)
#include "test_drm_devices.moc"
