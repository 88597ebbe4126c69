/*
 * Exercises the USB copy code against a real FAT file system. An empty FAT12 image is built in
 * memory, loop-mounted by initTestCase as root and unmounted by cleanupTestCase; every test works
 * inside that mount point. The tests check that the mount is reported as a ready, writable FAT
 * volume, and that copyFileSafely replaces a file without leaving temporary entries. They also
 * check that ExportDialog renames designs whose names differ only in case, and that a replacement
 * which does not fit fails with the no-space error while the old file survives. QtTest runs the
 * slots in declaration order, and volumeIsSeenAsFat depends on this because it expects the root to
 * be still empty.
 */
#include "transfer/ExportDialog.h"
#include "transfer/UsbCopyDiagnostics.h"
#include "transfer/UsbVolume.h"

#include "transfer_fixture.h"

#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cerrno>
#include <unistd.h>

namespace {

// An empty FAT12 file system of 4 MiB: boot sector, two copies of the allocation table and a
// root folder of 512 entries, without a label.
QByteArray fatImage()
{
    constexpr int kSectorBytes = 512;
    constexpr int kSectors = 8192;
    constexpr int kSectorsPerFat = 7;
    // 8192 sectors of 512 bytes give the 4 MiB image; the zero fill leaves every root entry and
    // table entry past the first ones free.
    QByteArray image(kSectors * kSectorBytes, '\0');
    // Fields are written at fixed byte offsets of the boot sector through a raw pointer into the
    // array's buffer, multi-byte ones in little-endian order.
    auto* b = reinterpret_cast<uchar*>(image.data());
    const uchar jump[] = {0xEB, 0x3C, 0x90};
    memcpy(b, jump, 3);
    memcpy(b + 3, "MSWIN4.1", 8);
    qToLittleEndian<quint16>(kSectorBytes, b + 11);
    b[13] = 4; // sectors per cluster
    qToLittleEndian<quint16>(1, b + 14); // reserved sectors
    b[16] = 2; // allocation tables
    qToLittleEndian<quint16>(512, b + 17); // root folder entries
    // The total sector count fits the 16-bit field because 8192 is below 65536.
    qToLittleEndian<quint16>(kSectors, b + 19);
    b[21] = 0xF8; // fixed medium
    qToLittleEndian<quint16>(kSectorsPerFat, b + 22);
    qToLittleEndian<quint16>(32, b + 24); // sectors per track
    qToLittleEndian<quint16>(64, b + 26); // heads
    b[36] = 0x80;
    b[38] = 0x29;
    qToLittleEndian<quint32>(0x1234ABCD, b + 39);
    // The label and type fields are padded with spaces to their fixed widths of 11 and 8 bytes.
    memcpy(b + 43, "NO NAME    ", 11);
    memcpy(b + 54, "FAT12   ", 8);
    b[510] = 0x55;
    b[511] = 0xAA;
    // Each table follows the single reserved sector and the tables before it: (1 + table * 7) *
    // 512 gives byte 512 for the first and 4096 for the second; its first byte repeats the medium
    // byte written at offset 21.
    for (int table = 0; table < 2; ++table) {
        uchar* fat = b + (1 + table * kSectorsPerFat) * kSectorBytes;
        fat[0] = 0xF8;
        fat[1] = 0xFF;
        fat[2] = 0xFF;
    }
    return image;
}

} // namespace

// Copies onto a real FAT file system where this machine can mount one (root, a loop device
// and the vfat driver); elsewhere it skips.
class TestUsbFatVolume : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void volumeIsSeenAsFat();
    void copyReplacesAtomicallyOnFat();
    void dialogCopiesOntoTheStick();
    void replacingOnANearlyFullStick();

private:
    TempHome mHome;
    // Holds both the image file and the mount point folder, so the mount has to be undone in
    // cleanupTestCase while they still exist.
    QTemporaryDir mDir;
    QString mMountPoint;
    // Set only after a successful mount, so cleanupTestCase does not call umount when the tests
    // were skipped.
    bool mMounted = false;
};

// A skip in initTestCase skips every test of this object, so without root or a working vfat loop
// mount none of them run.
void TestUsbFatVolume::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("mounting a FAT image needs root");
    const QString imagePath = mDir.filePath("stick.img");
    writeFixtureFile(imagePath, fatImage());
    mMountPoint = mDir.filePath("EMB");
    QVERIFY(QDir().mkpath(mMountPoint));
    QProcess mount;
    // The loop option lets mount attach the image file to a loop device itself, and -t vfat names
    // the driver explicitly.
    mount.start(QStringLiteral("mount"),
                {"-o", "loop", "-t", "vfat", imagePath, mMountPoint});
    // A mount that takes longer than 20 s, crashes or exits non-zero leads to a skip rather than a
    // failure, with mount's error output in the message.
    if (!mount.waitForFinished(20000) || mount.exitStatus() != QProcess::NormalExit
        || mount.exitCode() != 0)
        QSKIP(qPrintable("no FAT file system can be mounted here: "
                         + QString::fromLocal8Bit(mount.readAllStandardError()).trimmed()));
    mMounted = true;
}

void TestUsbFatVolume::cleanupTestCase()
{
    if (!mMounted)
        return;
    QProcess umount;
    umount.start(QStringLiteral("umount"), {mMountPoint});
    umount.waitForFinished(20000);
}

// Runs first, on the freshly mounted image; the last check needs the root to hold no entry yet.
void TestUsbFatVolume::volumeIsSeenAsFat()
{
    const UsbVolume volume = UsbVolume::fromStorage(QStorageInfo(mMountPoint));
    // Both paths go through cleanPath, so they only have to name the same folder, not be spelled
    // alike.
    QCOMPARE(QDir::cleanPath(volume.rootPath), QDir::cleanPath(mMountPoint));
    QVERIFY(volume.fileSystemType.toLower().contains("fat"));
    QVERIFY(volume.isValid && volume.isReady && !volume.isRoot);
    const UsbCopyDiagnostics::VolumeFacts facts = UsbCopyDiagnostics::volumeFacts(mMountPoint);
    QVERIFY(facts.isValid && facts.isReady && !facts.isReadOnly);
    QVERIFY(facts.bytesAvailable > 0);
    QVERIFY(UsbCopyDiagnostics::probeVolumeWritable(mMountPoint));
    QCOMPARE(folderEntries(mMountPoint), QStringList());
}

void TestUsbFatVolume::copyReplacesAtomicallyOnFat()
{
    // 200000 bytes against a 3-byte old file, so a copy that stopped early would show up as a
    // wrong length.
    const QString source = mDir.filePath("home/ROSE.PES");
    writeFixtureFile(source, QByteArray(200000, 'r'));
    const QString target = QDir(mMountPoint).filePath("ROSE.PES");
    writeFixtureFile(target, "old");
    QString error;
    QVERIFY2(UsbCopyDiagnostics::copyFileSafely(source, target, &error), qPrintable(error));
    QCOMPARE(readFixtureFile(target), QByteArray(200000, 'r'));
    // No entry carrying the temporary name marker remains in the root after the replace.
    QVERIFY(!folderEntries(mMountPoint).join(' ').contains("QuilloryOrganizer"));
    // Removed so the stick holds no ROSE.PES for the tests that follow.
    QVERIFY(QFile::remove(target));
}

void TestUsbFatVolume::dialogCopiesOntoTheStick()
{
    // The names differ only in case, and FAT treats them as one name, so the second file must land
    // under a numbered name.
    const QStringList sources = {mDir.filePath("home/a/tulip.dst"),
                                 mDir.filePath("home/b/TULIP.dst")};
    writeFixtureFile(sources.at(0), "first");
    writeFixtureFile(sources.at(1), "second");
    UsbVolume volume = UsbVolume::fromStorage(QStorageInfo(mMountPoint));
    // A loop device is no removable drive; the stick stands in for one here.
    volume.isRemovable = true;
    ExportDialog::Environment environment;
    // The dialog sees only this volume, so its disk list holds exactly one entry.
    environment.volumes = [volume] { return QList<UsbVolume>{volume}; };
    QSharedPointer<Project> project(new Project);
    // The one prompt, about the shared file name, is answered with the first custom button;
    // afterwards the dialog accepts and both files are on the stick.
    PromptRecorder prompts(TransferPrompt::kFirstCustomButton);
    // Keeps a real progress sheet from showing while the copy runs.
    SheetRecorder sheet;
    ExportDialog dialog(nullptr, fileRecords(project, sources), environment);
    QCOMPARE(dialog.form().disksComboBox->count(), 1);
    dialog.accept();
    QCOMPARE(prompts.titles(),
             QStringList{"1 file name(s) are used by more than one selected design."});
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(readFixtureFile(QDir(mMountPoint).filePath("tulip.dst")), QByteArray("first"));
    // The second file keeps its own spelling, TULIP, with (2) added before the extension.
    QCOMPARE(readFixtureFile(QDir(mMountPoint).filePath("TULIP (2).dst")), QByteArray("second"));
}

// The stick has room for the change in size but not for the new file beside the old one.
void TestUsbFatVolume::replacingOnANearlyFullStick()
{
    const QString old = QDir(mMountPoint).filePath("ROSE.DST");
    writeFixtureFile(old, QByteArray(100000, 'o'));
    const QString filler = QDir(mMountPoint).filePath("FILLER.BIN");
    const qint64 room = 150000;
    // The filler is sized from the space free right now, so whatever earlier tests left behind,
    // about 150000 bytes stay free: more than the growth from 100000 to 200000 bytes, but less
    // than a 200000-byte copy beside the old file.
    writeFixtureFile(filler, QByteArray(QStorageInfo(mMountPoint).bytesAvailable() - room, 'f'));
    const qint64 available = QStorageInfo(mMountPoint).bytesAvailable();
    // Cluster rounding (4 sectors, 2048 bytes) shifts the free space away from 150000, so only the
    // range that keeps the test meaningful is checked.
    QVERIFY2(available > 100000 && available < 200000, qPrintable(QString::number(available)));
    const QString source = mDir.filePath("home/ROSE.DST");
    writeFixtureFile(source, QByteArray(200000, 'n'));

    QString error;
    // The copy fails because the new 200000 bytes do not fit beside the old file, and the error
    // carries the system's text for ENOSPC.
    QVERIFY(!UsbCopyDiagnostics::copyFileSafely(source, old, &error));
    QCOMPARE(error, qt_error_string(ENOSPC));
    QCOMPARE(readFixtureFile(old), QByteArray(100000, 'o'));
    // The failed attempt leaves no temporary entry in the root.
    QCOMPARE(folderEntries(mMountPoint).filter("QuilloryOrganizer"), QStringList());

    UsbVolume volume = UsbVolume::fromStorage(QStorageInfo(mMountPoint));
    volume.isRemovable = true;
    ExportDialog::Environment environment;
    environment.volumes = [volume] { return QList<UsbVolume>{volume}; };
    QSharedPointer<Project> project(new Project);
    // The first prompt, about the existing file, is answered with the button after the first
    // custom one; the dialog then reports the lack of space and never shows the progress sheet.
    PromptRecorder prompts(TransferPrompt::kFirstCustomButton + 1);
    SheetRecorder sheet;
    ExportDialog dialog(nullptr, fileRecords(project, {source}), environment);
    dialog.accept();
    QCOMPARE(prompts.titles(), (QStringList{"1 file(s) already exist on the USB drive.",
                                            "Not enough free space on the USB drive."}));
    QCOMPARE(sheet.shown(), 0);
    QCOMPARE(readFixtureFile(old), QByteArray(100000, 'o'));
    // Both files are removed, so the stick has its space back.
    QVERIFY(QFile::remove(filler));
    QVERIFY(QFile::remove(old));
}

QY_TEST_MAIN(TestUsbFatVolume)
#include "test_usb_fat_volume.moc"
