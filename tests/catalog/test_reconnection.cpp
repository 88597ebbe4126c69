/*
 * Tests how FileSync reconnects project records to design files that were renamed, moved or
 * relocated, so that notes, tags and favourites follow the file instead of being dropped and added
 * again. Each test builds a DesignTree on disk, makes a Project over some of its folders and adds
 * records. It then changes the disk and runs one of three things: the full scan with
 * scanFilesOnDisk and applyChanges, one matching step on hand-made added and removed sets, or
 * planRelocation followed by applyRelocation. The static content-hash call counter, reset before
 * each test by init, shows how many files were read to digest them.
 */
#include "catalog/File.h"
#include "catalog/FileSync.h"
#include "catalog/GlobalSettings.h"
#include "catalog/Project.h"

#include "support/RecordingProgress.h"
#include "support/TempHome.h"
#include "sync_fixture.h"
#include "support/main/TestMain.h"

#include <QCryptographicHash>
#include <QTest>

namespace {

// Name patterns handed to every scan and relocation plan; all designs written here end in .pes.
const QStringList kPatterns = {"*.pes", "*.dst"};

// Digest in the form that records store, so a test can compare contentHash() with the bytes it
// wrote.
QByteArray md5(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

} // namespace

class TestReconnection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void commonSuffixComponents_data();
    void commonSuffixComponents();
    void metaKey();
    void renameInSameFolder_data();
    void renameInSameFolder();
    void moveToOtherFolderPairsByMetadataWithoutReading();
    void equalMetadataNeverPairsByMetadata();
    void copiesGoToTheFolderOfTheirName();
    void surplusRecordsOfOneDigestStay();
    void sizeMatchingNoCandidateIsNeverRead();
    void contentPairWithNewTimeIsRefreshed();
    void relocationOfUnchangedFolder();
    void relocationKeepsDesignsOfUnreadableSubfolder();
    void relocationWithExtrasAndLosses();
    void relocationReachesVanishedRecordsElsewhere();
    void cancelledRelocationListing();
    void cancelWhileDigestingPairsNothing();

private:
    // Holds the application data folder for the whole test case; QtTest runs initTestCase before
    // any test, and it fails there if the home could not be made.
    TempHome mHome;
};

// Runs once before all tests: registers the data-model prototypes and points application data at
// the appdata folder inside the temporary home.
void TestReconnection::initTestCase()
{
    QVERIFY(mHome.isValid());
    registerDataModelPrototypes();
    GlobalSettings().setApplicationDataPath(mHome.filePath("appdata"));
}

// Runs before each test function; the call counter is static, so without this reset each test
// would also count the reads of earlier tests.
void TestReconnection::init()
{
    FileSync::resetContentHashCallCount();
}

void TestReconnection::commonSuffixComponents_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");
    // Counting runs from the end: rose.pes and Designs agree, then Stick and u differ, giving 2.
    QTest::newRow("two") << "/Volumes/Stick/Designs/rose.pes"
                         << "/Users/u/Designs/rose.pes" << 2;
    QTest::newRow("file name only") << "/a/x/rose.pes"
                                    << "/b/y/rose.pes" << 1;
    QTest::newRow("different names") << "/a/rose.pes"
                                     << "/a/tulip.pes" << 0;
    // Equal absolute paths also count the empty component before the leading slash: b, a and the
    // empty one give 3.
    QTest::newRow("equal absolute paths") << "/a/b"
                                          << "/a/b" << 3;
    // Comparison is case-sensitive, so Rose.pes and rose.pes already differ at the last component
    // and nothing counts.
    QTest::newRow("case counts") << "/a/Rose.pes"
                                 << "/a/rose.pes" << 0;
    // Counting stops where the shorter path runs out: b and a agree, then a/b has no more
    // components, so the result is 2 although /x/a/b goes on.
    QTest::newRow("stops at the shorter start") << "a/b"
                                                << "/x/a/b" << 2;
    QTest::newRow("relative equal") << "b"
                                    << "b" << 1;
    // Components compare as text, so 01 and 1 differ and only a.pes counts.
    QTest::newRow("digits are text") << "/01/a.pes"
                                     << "/1/a.pes" << 1;
}

void TestReconnection::commonSuffixComponents()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(FileSync::commonSuffixComponents(a, b), expected);
    // Both argument orders must give the same count.
    QCOMPARE(FileSync::commonSuffixComponents(b, a), expected);
}

// The key is size and modification time in decimal, joined by a colon; the last row checks that
// the largest unsigned 64-bit size prints in full, without a sign.
void TestReconnection::metaKey()
{
    QCOMPARE(FileSync::metaKey(0, 0), QString("0:0"));
    QCOMPARE(FileSync::metaKey(12345, 1600000000), QString("12345:1600000000"));
    QCOMPARE(FileSync::metaKey(18446744073709551615ull, 1), QString("18446744073709551615:1"));
}

void TestReconnection::renameInSameFolder_data()
{
    QTest::addColumn<bool>("withDigest");
    QTest::newRow("digest known: reconnected by content") << true;
    QTest::newRow("no digest: removal and addition") << false;
}

// With a stored digest, a rename in the same folder is paired during the scan by reading the one
// new file, so the record keeps its tags and nothing counts as disappeared. Without a digest, no
// file is read, the old record counts as disappeared, and applying the changes leaves a fresh
// record at the new path without the tags.
void TestReconnection::renameInSameFolder()
{
    QFETCH(bool, withDigest);
    DesignTree tree;
    const QString before = tree.write("d/rose.pes", "rose bytes", 1600000000);
    QSharedPointer<Project> project = newProject({tree.path("d")});
    addRecordForFile(*project, before, withDigest)->setTags({"flowers"});
    tree.move("d/rose.pes", "d/red rose.pes");
    const QString after = tree.path("d/red rose.pes");

    FileSync sync(project, nullptr, false);
    sync.scanFilesOnDisk(kPatterns);
    if (withDigest) {
        QCOMPARE(sync.disappearedFileCount(), 0);
        QCOMPARE(recordPaths(*project), QStringList({after}));
        QCOMPARE(findRecord(*project, after)->tags(), QStringList({"flowers"}));
        QCOMPARE(FileSync::contentHashCallCount(), 1);
        sync.applyChanges(true);
        // Same bytes, same time: only the path changed.
        QCOMPARE(sync.numChangedFiles(), 1);
        QCOMPARE(findRecord(*project, after)->contentHash(), md5("rose bytes"));
    } else {
        QCOMPARE(sync.disappearedFileCount(), 1);
        QCOMPARE(FileSync::contentHashCallCount(), 0);
        sync.applyChanges(true);
        QCOMPARE(recordPaths(*project), QStringList({after}));
        QVERIFY(findRecord(*project, after)->tags().isEmpty());
    }
}

// The file moves to another watched folder with its size and time unchanged and no rival
// candidate, so it is paired by metadata alone: nothing is read, and notes, favourite and digest
// stay on the record.
void TestReconnection::moveToOtherFolderPairsByMetadataWithoutReading()
{
    DesignTree tree;
    const QString before = tree.write("a/Designs/rose.pes", "rose", 1600000000);
    tree.mkdir("b");
    QSharedPointer<Project> project = newProject({tree.path("a"), tree.path("b")});
    IFilePtr record = addRecordForFile(*project, before);
    record->setNotes("a gift");
    record->setFavorite(true);
    tree.move("a/Designs/rose.pes", "b/rose.pes");

    FileSync sync(project, nullptr, false);
    sync.scanFilesOnDisk(kPatterns);
    QCOMPARE(FileSync::contentHashCallCount(), 0);
    QCOMPARE(sync.disappearedFileCount(), 0);
    QCOMPARE(record->absoluteFilePath(), tree.path("b/rose.pes"));
    QCOMPARE(record->notes(), QString("a gift"));
    QVERIFY(record->isFavorite());
    QCOMPARE(record->contentHash(), md5("rose"));
}

// Both moved files are 4 bytes ("1234", "abcd") with the same time, so their metadata keys are
// equal; matchByMetadata pairs neither and leaves both sets whole for a later step.
void TestReconnection::equalMetadataNeverPairsByMetadata()
{
    DesignTree tree;
    const QString a = tree.write("old/a/rose.pes", "1234", 1600000000);
    const QString b = tree.write("old/b/rose.pes", "abcd", 1600000000);
    tree.mkdir("new");
    QSharedPointer<Project> project = newProject({tree.path("old"), tree.path("new")});
    addRecordForFile(*project, a, false);
    addRecordForFile(*project, b, false);
    tree.move("old/a/rose.pes", "new/a/rose.pes");
    tree.move("old/b/rose.pes", "new/b/rose.pes");
    FileSync sync(project, nullptr, false);
    QSet<QString> added{tree.path("new/a/rose.pes"), tree.path("new/b/rose.pes")};
    QSet<QString> removed{a, b};
    QVERIFY(sync.matchByMetadata(added, removed).isEmpty());
    QCOMPARE(added.size(), 2);
    QCOMPARE(removed.size(), 2);
}

void TestReconnection::copiesGoToTheFolderOfTheirName()
{
    DesignTree tree;
    const QString oldA = tree.write("old/a/rose.pes", "same", 1600000000);
    const QString oldB = tree.write("old/b/rose.pes", "same", 1600000000);
    QSharedPointer<Project> project = newProject({tree.path("old"), tree.path("new")});
    addRecordForFile(*project, oldA)->setNotes("from a");
    addRecordForFile(*project, oldB)->setNotes("from b");
    tree.remove("old");
    tree.write("new/b/rose.pes", "same", 1700000000);
    tree.write("new/a/rose.pes", "same", 1700000005);

    FileSync sync(project, nullptr, false);
    sync.scanFilesOnDisk(kPatterns);
    QCOMPARE(sync.disappearedFileCount(), 0);
    QCOMPARE(findRecord(*project, tree.path("new/a/rose.pes"))->notes(), QString("from a"));
    QCOMPARE(findRecord(*project, tree.path("new/b/rose.pes"))->notes(), QString("from b"));
    QCOMPARE(FileSync::contentHashCallCount(), 2);
}

void TestReconnection::surplusRecordsOfOneDigestStay()
{
    DesignTree tree;
    QSharedPointer<Project> project = newProject({tree.path("d")});
    const QByteArray digest = md5("twin");
    // Records are added directly, with no file behind them on disk; all three share one digest.
    addRecord(*project, tree.path("x/c.pes"), 4, 1, digest);
    addRecord(*project, tree.path("x/a.pes"), 4, 2, digest);
    addRecord(*project, tree.path("x/b.pes"), 4, 3, digest);
    const QString arrived = tree.write("d/z.pes", "twin", 1700000000);
    FileSync sync(project, nullptr, false);
    QSet<QString> added{arrived};
    QSet<QString> removed{tree.path("x/a.pes"), tree.path("x/b.pes"), tree.path("x/c.pes")};
    // z.pes shares no trailing component with any x/ path, so each pairing scores 0.
    const QHash<QString, QString> map = sync.matchFiles(added, removed);
    // All scores are 0: the smallest record path wins.
    QCOMPARE(map, (QHash<QString, QString>{{tree.path("x/a.pes"), arrived}}));
    QCOMPARE(removed, (QSet<QString>{tree.path("x/b.pes"), tree.path("x/c.pes")}));
    // The one arrival is used up, and the two surplus records stay in removed as losses.
    QVERIFY(added.isEmpty());
}

void TestReconnection::sizeMatchingNoCandidateIsNeverRead()
{
    DesignTree tree;
    QSharedPointer<Project> project = newProject({tree.path("d")});
    // This record's digest is of five bytes; of the three files written, only same.pes has five
    // bytes.
    addRecord(*project, tree.path("gone/a.pes"), 5, 1, md5("aaaaa"));
    // Known digest but no size of its own on disk; and a record without any digest.
    addRecord(*project, tree.path("gone/b.pes"), 3, 1);
    tree.write("d/long.pes", "longer than five", 1700000000);
    tree.write("d/b.pes", "bbb", 1700000000);
    const QString same = tree.write("d/same.pes", "xxxxx", 1700000000);
    FileSync sync(project, nullptr, false);
    sync.scanFilesOnDisk(kPatterns);
    // Only the file with the candidate size was read; the record without a digest never
    // takes part, even though a file of its size and name exists.
    QCOMPARE(FileSync::contentHashCallCount(), 1);
    // The file that was read holds "xxxxx", not "aaaaa", so no pair forms and both records count
    // as disappeared.
    QCOMPARE(sync.disappearedFileCount(), 2);
    // Nothing is applied yet, so the unpaired new file has no record.
    QVERIFY(!findRecord(*project, same));
}

// The record is paired by content, but the file now has a newer time. Applying the changes gives
// the record that time and leaves it without a stored digest, and the change counter counts 2.
void TestReconnection::contentPairWithNewTimeIsRefreshed()
{
    DesignTree tree;
    const QString before = tree.write("d/rose.pes", "rose", 1600000000);
    QSharedPointer<Project> project = newProject({tree.path("d")});
    addRecordForFile(*project, before);
    tree.remove("d/rose.pes");
    const QString after = tree.write("d/renamed.pes", "rose", 1700000000);
    FileSync sync(project, nullptr, false);
    sync.scanFilesOnDisk(kPatterns);
    sync.applyChanges(false);
    const IFilePtr record = findRecord(*project, after);
    QVERIFY(record);
    QCOMPARE(record->modificationDate(), 1700000000ull);
    QVERIFY(record->contentHash().isEmpty());
    QCOMPARE(sync.numChangedFiles(), 2);
}

// Moving the whole folder leaves every relative path the same, so the plan reconnects each old
// record to the same path under new, reads no file, and lists no additions or removals.
void TestReconnection::relocationOfUnchangedFolder()
{
    DesignTree tree;
    const QString a = tree.write("old/a.pes", "a");
    const QString b = tree.write("old/sub/b.pes", "b");
    QSharedPointer<Project> project = newProject({tree.path("old")});
    addRecordForFile(*project, a)->setNotes("note a");
    addRecordForFile(*project, b);
    tree.move("old", "new");

    FileSync sync(project, nullptr, false);
    const RelocationPlan plan = sync.planRelocation(tree.path("old"), tree.path("new"), kPatterns);
    QVERIFY(!plan.aborted);
    QCOMPARE(plan.oldRoot, tree.path("old"));
    QCOMPARE(plan.newRoot, tree.path("new"));
    QCOMPARE(plan.reconnections, (QHash<QString, QString>{{a, tree.path("new/a.pes")},
                                                          {b, tree.path("new/sub/b.pes")}}));
    QVERIFY(plan.additions.isEmpty());
    QVERIFY(plan.removals.isEmpty());
    QCOMPARE(FileSync::contentHashCallCount(), 0);

    // A separate FileSync applies the plan, so the plan alone carries what applying needs; the
    // records move and keep their notes.
    FileSync apply(project, nullptr, false);
    apply.applyRelocation(plan);
    QCOMPARE(recordPaths(*project),
             QStringList({tree.path("new/a.pes"), tree.path("new/sub/b.pes")}));
    QCOMPARE(findRecord(*project, tree.path("new/a.pes"))->notes(), QString("note a"));
    QCOMPARE(apply.numChangedFiles(), 2);
}

// The designs of a subfolder of the new place that cannot be listed are not known to be lost:
// they are neither removed nor matched elsewhere.
void TestReconnection::relocationKeepsDesignsOfUnreadableSubfolder()
{
    DesignTree tree;
    const QString a = tree.write("old/a.pes", "a");
    const QString b = tree.write("old/sub/b.pes", "b");
    QSharedPointer<Project> project = newProject({tree.path("old")});
    addRecordForFile(*project, a);
    addRecordForFile(*project, b)->setNotes("keep me");
    tree.move("old", "new");

    FileSync sync(project, nullptr, false);
    RelocationPlan plan;
    {
        // While new/sub cannot be listed, b.pes is not seen; the scope ends the lock before the
        // plan is checked or applied.
        const UnlistableFolder locked(tree.path("new/sub"));
        plan = sync.planRelocation(tree.path("old"), tree.path("new"), kPatterns);
    }
    QVERIFY(!plan.aborted);
    QCOMPARE(plan.reconnections, (QHash<QString, QString>{{a, tree.path("new/a.pes")}}));
    QVERIFY(plan.removals.isEmpty());
    QVERIFY(plan.additions.isEmpty());
    FileSync apply(project, nullptr, false);
    apply.applyRelocation(plan);
    // b's record stays at its old path with its notes after applying.
    QCOMPARE(findRecord(*project, b)->notes(), QString("keep me"));
}

void TestReconnection::relocationWithExtrasAndLosses()
{
    DesignTree tree;
    const QString kept = tree.write("old/kept.pes", "k");
    const QString lostB = tree.write("old/b.pes", "lost b");
    const QString lostA = tree.write("old/A.pes", "lost A");
    QSharedPointer<Project> project = newProject({tree.path("old")});
    addRecordForFile(*project, kept);
    addRecordForFile(*project, lostB, false);
    addRecordForFile(*project, lostA, false);
    tree.move("old", "new");
    tree.remove("new/b.pes");
    tree.remove("new/A.pes");
    const QString extraZ = tree.write("new/z.pes", "extra z");
    const QString extraC = tree.write("new/C.pes", "extra C");

    FileSync sync(project, nullptr, false);
    const RelocationPlan plan = sync.planRelocation(tree.path("old"), tree.path("new"), kPatterns);
    QCOMPARE(plan.reconnections, (QHash<QString, QString>{{kept, tree.path("new/kept.pes")}}));
    // Case-sensitive order: capitals first.
    QCOMPARE(plan.additions, QStringList({extraC, extraZ}));
    // Removals use the same order: A.pes before b.pes.
    QCOMPARE(plan.removals, QStringList({lostA, lostB}));

    FileSync apply(project, nullptr, false);
    apply.applyRelocation(plan);
    QCOMPARE(recordPaths(*project), sortedPaths({extraC, tree.path("new/kept.pes"), extraZ}));
    // Five changes, matching the plan's one reconnection, two additions and two removals.
    QCOMPARE(apply.numChangedFiles(), 5);
}

// The plan also reaches a record outside the old root: rose.pes left other for new and is paired
// with new/rose.pes rather than listed as an addition, while tulip.pes follows the folder move.
void TestReconnection::relocationReachesVanishedRecordsElsewhere()
{
    DesignTree tree;
    const QString elsewhere = tree.write("other/rose.pes", "rose", 1600000000);
    const QString inOld = tree.write("old/tulip.pes", "tulip", 1600000000);
    QSharedPointer<Project> project = newProject({tree.path("old"), tree.path("other")});
    addRecordForFile(*project, elsewhere);
    addRecordForFile(*project, inOld);
    tree.move("old", "new");
    tree.move("other/rose.pes", "new/rose.pes");
    FileSync sync(project, nullptr, false);
    const RelocationPlan plan = sync.planRelocation(tree.path("old"), tree.path("new"), kPatterns);
    QCOMPARE(plan.reconnections, (QHash<QString, QString>{{inOld, tree.path("new/tulip.pes")},
                                                          {elsewhere, tree.path("new/rose.pes")}}));
    QVERIFY(plan.additions.isEmpty());
    QVERIFY(plan.removals.isEmpty());
}

void TestReconnection::cancelledRelocationListing()
{
    DesignTree tree;
    const QString a = tree.write("old/a.pes", "a");
    QSharedPointer<Project> project = newProject({tree.path("old")});
    addRecordForFile(*project, a);
    tree.move("old", "new");
    tree.write("new/extra/x.pes", "x");
    RecordingProgress progress;
    // Progress asks to abort after the first step of planning; the plan comes back marked aborted
    // and empty, and the project keeps its old path.
    progress.abortAfter(1);
    FileSync sync(project, &progress, false);
    const RelocationPlan plan = sync.planRelocation(tree.path("old"), tree.path("new"), kPatterns);
    QVERIFY(plan.aborted);
    QVERIFY(plan.reconnections.isEmpty());
    QVERIFY(plan.additions.isEmpty());
    QVERIFY(plan.removals.isEmpty());
    QCOMPARE(recordPaths(*project), QStringList({a}));
}

// Each record's digest is of one byte and each new file has one byte, so both files are
// candidates. The abort after the first step means only one file is read. matchByContentHash then
// pairs nothing and leaves both sets whole rather than half matched.
void TestReconnection::cancelWhileDigestingPairsNothing()
{
    DesignTree tree;
    QSharedPointer<Project> project = newProject({tree.path("d")});
    addRecord(*project, tree.path("gone/a.pes"), 1, 1, md5("a"));
    addRecord(*project, tree.path("gone/b.pes"), 1, 1, md5("b"));
    const QString a = tree.write("d/x.pes", "a");
    const QString b = tree.write("d/y.pes", "b");
    RecordingProgress progress;
    progress.abortAfter(1);
    FileSync sync(project, &progress, false);
    QSet<QString> added{a, b};
    QSet<QString> removed{tree.path("gone/a.pes"), tree.path("gone/b.pes")};
    QVERIFY(sync.matchByContentHash(added, removed).isEmpty());
    QCOMPARE(FileSync::contentHashCallCount(), 1);
    QCOMPARE(added.size(), 2);
    QCOMPARE(removed.size(), 2);
}

QY_TEST_GUILESS_MAIN(TestReconnection)
#include "test_reconnection.moc"
