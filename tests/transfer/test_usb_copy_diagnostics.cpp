/*
 * Checks the helpers that decide on and carry out a USB copy, called directly without a dialog.
 * classifyPreflight turns volume facts, a needed byte count and a probe result into one failure
 * reason, and bytesNeeded works out the peak space that a series of copies and replacements takes.
 * reasonKey gives the log key for each reason, while the probe, isSameFile, copyFileSafely and
 * volumeFacts run against real temporary folders. The copy tests compare both the written bytes
 * and the folder listing, so no stray file may be left beside the target.
 */
#include "transfer/UsbCopyDiagnostics.h"

#include "transfer_fixture.h"

#include "support/FileSizeLimit.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <unistd.h>

using Reason = UsbCopyDiagnostics::FailureReason;
using Facts = UsbCopyDiagnostics::VolumeFacts;
using Item = UsbCopyDiagnostics::CopyItem;

namespace {

// Sets all four fields so that each row states its volume in full.
Facts facts(bool valid, bool ready, bool readOnly, qint64 available)
{
    Facts f;
    f.isValid = valid;
    f.isReady = ready;
    f.isReadOnly = readOnly;
    f.bytesAvailable = available;
    return f;
}

} // namespace

class TestUsbCopyDiagnostics : public QObject
{
    Q_OBJECT

private slots:
    void preflightDecision_data();
    void preflightDecision();
    void bytesNeededCountsEachCopyBesideTheOldFile_data();
    void bytesNeededCountsEachCopyBesideTheOldFile();
    void reasonKeys_data();
    void reasonKeys();
    void probeLeavesNothingBehind();
    void probeOfMissingFolderFailsWithText();
    void sameFile_data();
    void sameFile();
    void copyCreatesAndReplaces_data();
    void copyCreatesAndReplaces();
    void copyTakesTheSourcePermissions();
    void failedCopyLeavesTheOldFile_data();
    void failedCopyLeavesTheOldFile();
    void volumeFactsOfAnExistingFolder();

private:
    TempHome mHome;
};

void TestUsbCopyDiagnostics::preflightDecision_data()
{
    QTest::addColumn<Facts>("facts");
    QTest::addColumn<qint64>("needed");
    QTest::addColumn<bool>("probe");
    QTest::addColumn<Reason>("expected");

    // The checks run in a fixed order: an invalid or not-ready volume is gone whatever else holds,
    // read-only comes next, then space, then the probe. Exactly 1000 bytes free for 1000 needed
    // still fits.
    QTest::newRow("fits and probe passes") << facts(true, true, false, 1000) << qint64(1000)
                                           << true << Reason::None;
    QTest::newRow("not valid") << facts(false, true, false, 1000) << qint64(1) << true
                               << Reason::VolumeGone;
    // Not ready outranks read-only, zero space and a failed probe all at once.
    QTest::newRow("not ready, read-only, full") << facts(true, false, true, 0) << qint64(10)
                                                << false << Reason::VolumeGone;
    QTest::newRow("read-only and too small") << facts(true, true, true, 10) << qint64(100)
                                             << true << Reason::VolumeReadOnly;
    QTest::newRow("one byte short") << facts(true, true, false, 999) << qint64(1000) << true
                                    << Reason::InsufficientSpace;
    // With 0 bytes needed and 0 free, the probe result decides the outcome: a failed probe reports
    // insufficient space, and a passing one reports none.
    QTest::newRow("nothing needed, nothing free, probe fails")
        << facts(true, true, false, 0) << qint64(0) << false << Reason::InsufficientSpace;
    QTest::newRow("nothing needed, nothing free, probe passes")
        << facts(true, true, false, 0) << qint64(0) << true << Reason::None;
    // Only with enough space and a failed probe is the write reported as blocked.
    QTest::newRow("room but probe fails") << facts(true, true, false, 5000) << qint64(10)
                                          << false << Reason::WriteBlocked;
}

void TestUsbCopyDiagnostics::preflightDecision()
{
    QFETCH(Facts, facts);
    QFETCH(qint64, needed);
    QFETCH(bool, probe);
    QFETCH(Reason, expected);
    QCOMPARE(UsbCopyDiagnostics::classifyPreflight(facts, needed, probe), expected);
}

void TestUsbCopyDiagnostics::bytesNeededCountsEachCopyBesideTheOldFile_data()
{
    QTest::addColumn<QList<Item>>("items");
    QTest::addColumn<qint64>("expected");
    // Each item is {new size, old size}. A copy needs its full size next to the old file, which is
    // freed only afterwards, and the result is the peak of that running total; an empty list gives
    // 0.
    QTest::newRow("empty") << QList<Item>{} << qint64(0);
    QTest::newRow("new files add up") << QList<Item>{{100, 0}, {50, 0}} << qint64(150);
    QTest::newRow("replacing a smaller file needs the whole new one")
        << QList<Item>{{400, 100}} << qint64(400);
    QTest::newRow("replacing a bigger file needs the new one") << QList<Item>{{100, 400}}
                                                                << qint64(100);
    // Writing 100 next to the old 400 peaks at 100, and freeing the old file leaves 100 - 400 =
    // -300. The next 500 then brings the total to 200, which becomes the new peak.
    QTest::newRow("a replaced big file makes room for a later one")
        << QList<Item>{{100, 400}, {500, 0}} << qint64(200);
    // 500 comes first, then 100 more while the old 400 still exists, so the total peaks at 600
    // before anything is freed.
    QTest::newRow("room freed later does not help an earlier copy")
        << QList<Item>{{500, 0}, {100, 400}} << qint64(600);
    // 5 << 32 shows that the total is kept in 64 bits.
    QTest::newRow("sizes beyond 32 bits") << QList<Item>{{qint64(5) << 32, 0}}
                                          << (qint64(5) << 32);
}

void TestUsbCopyDiagnostics::bytesNeededCountsEachCopyBesideTheOldFile()
{
    QFETCH(QList<Item>, items);
    QFETCH(qint64, expected);
    QCOMPARE(UsbCopyDiagnostics::bytesNeeded(items), expected);
}

void TestUsbCopyDiagnostics::reasonKeys_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("key");
    // Rows 0, 6 and 42 all give "unknown", so values past the end of the enum are covered too.
    QTest::newRow("0") << 0 << "unknown";
    QTest::newRow("1") << 1 << "source missing";
    QTest::newRow("2") << 2 << "volume gone";
    QTest::newRow("3") << 3 << "volume read only";
    QTest::newRow("4") << 4 << "insufficient space";
    QTest::newRow("5") << 5 << "write blocked";
    QTest::newRow("6") << 6 << "unknown";
    QTest::newRow("out of range") << 42 << "unknown";
}

void TestUsbCopyDiagnostics::reasonKeys()
{
    QFETCH(int, reason);
    QFETCH(QString, key);
    QCOMPARE(UsbCopyDiagnostics::reasonKey(static_cast<Reason>(reason)), key);
}

void TestUsbCopyDiagnostics::probeLeavesNothingBehind()
{
    QTemporaryDir stick;
    // A preset error shows that a successful probe clears it, and the empty listing afterwards
    // shows that the probe leaves no file in the folder.
    QString error = QStringLiteral("stale");
    QVERIFY(UsbCopyDiagnostics::probeVolumeWritable(stick.path(), &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(folderEntries(stick.path()), QStringList());
}

void TestUsbCopyDiagnostics::probeOfMissingFolderFailsWithText()
{
    QTemporaryDir stick;
    QString error;
    QVERIFY(!UsbCopyDiagnostics::probeVolumeWritable(stick.filePath("gone"), &error));
    QVERIFY(!error.isEmpty());
    // The error pointer may be left out.
    QVERIFY(!UsbCopyDiagnostics::probeVolumeWritable(stick.filePath("gone")));
}

void TestUsbCopyDiagnostics::sameFile_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("one path") << "design.pes" << "design.pes" << true;
    // Links to the file, or to its folder, resolve to the same file.
    QTest::newRow("through a link") << "link.pes" << "design.pes" << true;
    QTest::newRow("through a folder link") << "linked/design.pes" << "design.pes" << true;
    QTest::newRow("other file") << "design.pes" << "other.pes" << false;
    // A path that does not exist is never the same file, not even compared with itself.
    QTest::newRow("missing first") << "missing.pes" << "missing.pes" << false;
    QTest::newRow("missing second") << "design.pes" << "missing.pes" << false;
}

void TestUsbCopyDiagnostics::sameFile()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QTemporaryDir dir;
    writeFixtureFile(dir.filePath("design.pes"), "1");
    writeFixtureFile(dir.filePath("other.pes"), "1");
    QVERIFY(QFile::link(dir.filePath("design.pes"), dir.filePath("link.pes")));
    // "linked" points to the temporary folder itself, so "linked/design.pes" reaches design.pes.
    QVERIFY(QFile::link(dir.path(), dir.filePath("linked")));
    QCOMPARE(UsbCopyDiagnostics::isSameFile(dir.filePath(a), dir.filePath(b)), same);
}

void TestUsbCopyDiagnostics::copyCreatesAndReplaces_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<int>("sourceBytes");
    QTest::newRow("new target") << false << 10;
    // The old 1000-byte target must end up exactly 10 bytes, with nothing left over from the old
    // content.
    QTest::newRow("replaces a bigger target") << true << 10;
    QTest::newRow("empty source") << true << 0;
    // 65536 * 3 + 17 bytes spans several 64 KiB blocks and ends part-way through one.
    QTest::newRow("several chunks") << false << 65536 * 3 + 17;
}

void TestUsbCopyDiagnostics::copyCreatesAndReplaces()
{
    QFETCH(bool, targetExists);
    QFETCH(int, sourceBytes);
    QTemporaryDir home;
    QTemporaryDir stick;
    QByteArray bytes(sourceBytes, Qt::Uninitialized);
    // Each byte is i * 7, so any dropped, repeated or reordered byte changes the comparison.
    for (int i = 0; i < sourceBytes; ++i)
        bytes[i] = char(i * 7);
    writeFixtureFile(home.filePath("rose.pes"), bytes);
    if (targetExists)
        writeFixtureFile(stick.filePath("rose.pes"), QByteArray(1000, 'o'));

    // A successful copy clears the preset error, and the listing then shows only rose.pes, with no
    // helper file left beside it.
    QString error = QStringLiteral("stale");
    QVERIFY(UsbCopyDiagnostics::copyFileSafely(home.filePath("rose.pes"),
                                               stick.filePath("rose.pes"), &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(readFixtureFile(stick.filePath("rose.pes")), bytes);
    QCOMPARE(folderEntries(stick.path()), QStringList{"rose.pes"});
}

void TestUsbCopyDiagnostics::copyTakesTheSourcePermissions()
{
    QTemporaryDir home;
    QTemporaryDir stick;
    writeFixtureFile(home.filePath("rose.pes"), "abc");
    const QFile::Permissions permissions =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(home.filePath("rose.pes"), permissions));
    QVERIFY(UsbCopyDiagnostics::copyFileSafely(home.filePath("rose.pes"),
                                               stick.filePath("rose.pes")));
    QCOMPARE(QFileInfo(stick.filePath("rose.pes")).permissions(), permissions);
}

void TestUsbCopyDiagnostics::failedCopyLeavesTheOldFile_data()
{
    QTest::addColumn<QString>("failure");
    // Empty: any text of the platform's own.
    QTest::addColumn<QString>("expectedError");
    // The write stops short at the limit; the reason is the one of the write that follows.
    QTest::newRow("write fails halfway") << "write" << qt_error_string(EFBIG);
    QTest::newRow("source missing") << "source" << QString();
    QTest::newRow("target is a folder") << "folder" << QString();
}

void TestUsbCopyDiagnostics::failedCopyLeavesTheOldFile()
{
    QFETCH(QString, failure);
    QFETCH(QString, expectedError);
    QTemporaryDir home;
    QTemporaryDir stick;
    const QByteArray old("the design that was on the stick");
    const QString source = home.filePath("rose.pes");
    QString target = stick.filePath("rose.pes");
    writeFixtureFile(target, old);
    // Leaving the source unwritten makes the "source" row fail before anything is written.
    if (failure != QLatin1String("source"))
        writeFixtureFile(source, QByteArray(64 * 1024, 'n'));
    // A folder with an entry inside takes the target name, so no file can be put there.
    if (failure == QLatin1String("folder")) {
        target = stick.filePath("folder.pes");
        QVERIFY(QDir(stick.path()).mkdir("folder.pes"));
        writeFixtureFile(stick.filePath("folder.pes/inside"), "x");
    }

    QString error;
    bool copied = true;
    if (failure == QLatin1String("write")) {
        // The 4096-byte limit is far below the 64 KiB source, so the write fails part-way; where
        // the limit cannot be set, the row is skipped.
        FileSizeLimit limit(4096);
        if (!limit.isActive())
            QSKIP("the file-size limit cannot be lowered here");
        copied = UsbCopyDiagnostics::copyFileSafely(source, target, &error);
    } else {
        copied = UsbCopyDiagnostics::copyFileSafely(source, target, &error);
    }
    QVERIFY(!copied);
    QVERIFY(!error.isEmpty());
    if (!expectedError.isEmpty())
        QCOMPARE(error, expectedError);
    // In every row the old rose.pes keeps its bytes, and the listing shows that no partial or
    // temporary file remains.
    QCOMPARE(readFixtureFile(stick.filePath("rose.pes")), old);
    QStringList expected{"rose.pes"};
    if (failure == QLatin1String("folder"))
        expected.prepend("folder.pes");
    QCOMPARE(folderEntries(stick.path()), expected);
}

void TestUsbCopyDiagnostics::volumeFactsOfAnExistingFolder()
{
    QTemporaryDir dir;
    // An existing temporary folder reports valid, ready and some free space.
    const Facts f = UsbCopyDiagnostics::volumeFacts(dir.path());
    QVERIFY(f.isValid);
    QVERIFY(f.isReady);
    QVERIFY(f.bytesAvailable > 0);
}

QY_TEST_GUILESS_MAIN(TestUsbCopyDiagnostics)
#include "test_usb_copy_diagnostics.moc"
