/*
 * Checks FileSync, which matches the designs found below a project's watched folders against its
 * catalog records. Each test builds a FileSync from a project, an optional progress and abort
 * listener and a force flag, runs scanFilesOnDisk or scanAddedFolders, reads what the scan reports
 * (scanCompleted, missingSmartFolders, disappearedFileCount), then calls applyChanges, whose flag
 * asks for records of vanished designs to be removed, and reads numChangedFiles. The scan always
 * comes before the apply step, and every result is checked against a real file tree on disk. The
 * tests share the temporary home set up once in initTestCase. Two static FileSync hooks,
 * sShowImporterError and sPrivacyBlocked, are swapped for local functions and put back before the
 * test ends.
 */
#include "catalog/File.h"
#include "catalog/FileSync.h"
#include "catalog/GlobalSettings.h"
#include "catalog/Project.h"

#include "foundation/Error.h"
#include "properties/Observer.h"

#include "support/RecordingProgress.h"
#include "support/TempHome.h"
#include "sync_fixture.h"
#include "support/main/TestMain.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

namespace {

// Every scan gets these lower-case patterns; the tests expect capital and mixed-case suffixes to
// match them too.
const QStringList kPatterns = {"*.pes", "*.dst", "*.jef"};

// Answers "stop" to exactly one abort check, the n-th (counting from 0), and "go on" to every
// other: a listener whose cancel is withdrawn, or one that only reports the moment of cancel.
class OneShotAbort : public IProgressAbortListener
{
public:
    // mN is the index of the one abort check that answers "stop".
    explicit OneShotAbort(int n) : mN(n) {}
    // Step counts and progress texts are ignored; only the abort answer matters here.
    void setSteps(int) override {}
    void proceed(const QString&) override {}
    // The post-increment compares the count before this call with mN, so with n = 2 calls 0 and 1
    // return 0, call 2 returns 2, and call 3 onward returns 0 again.
    int abortState() const override { return mCalls++ == mN ? 2 : 0; }

private:
    int mN;
    // mutable so that the const abortState can still count its calls.
    mutable int mCalls = 0;
};

// Replaces FileSync::sPrivacyBlocked in folderTests, so that any path counts as blocked while it
// is installed.
bool blockEverything(const QString&)
{
    return true;
}

// At file scope so that a plain function passed as FileSync::sShowImporterError can reach it;
// errorWhileApplyingIsShown clears it before each use.
QStringList shownErrors;
// Joins title and text with one space, so the title "Importer error:" and the thrown message give
// exactly the single string that test expects.
void recordImporterError(const QString& title, const QString& text)
{
    shownErrors.append(title + " " + text);
}

// Fails the first change of the file list it watches, as a full disk or a broken observer might.
class FailingObserver : public Observer
{
public:
    // Only the first call throws; every later change passes, so the failure happens once, at the
    // first change of the file list.
    void observedObjectChanged(const Observable*) override
    {
        if (!mFailed) {
            mFailed = true;
            throw Error("the catalog cannot take more records", QString(), -1);
        }
    }

private:
    // Set before the throw, so the error is raised at most once per observer.
    bool mFailed = false;
};

} // namespace

// Qt Test runs the slots in the order they are declared, and they all share mHome;
// constructorCreatesPreviewsFolder depends on coming right after initTestCase.
class TestFileSync : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constructorCreatesPreviewsFolder();
    void listsOnlySupportedVisibleDesigns();
    void scanRules_data();
    void scanRules();
    void composedAndDecomposedTwinsStayApart();
    void deletedDesignKeptOrRemovedOnRequest_data();
    void deletedDesignKeptOrRemovedOnRequest();
    void newDesignAddedWithSizeAndTime();
    void untouchedCatalogChangesNothing();
    void forceRewritesEveryRecord();
    void oneSecondNewerIsRefreshed();
    void emptyWatchedFolderIsMissingAndKeepsRecords();
    void deletedWatchedFolderIsMissingAndKeepsRecords();
    void unreadableSubfolderKeepsItsRecords();
    void moveOutOfVanishedFolderIsReconnected();
    void noWatchedFoldersRemovesEveryRecord();
    void cancelDuringListingChangesNothing();
    void withdrawnCancelDuringListingIsStillIncomplete();
    void cancelDuringApplyKeepsWhatWasAdded();
    void scanAddedFoldersNeverRemoves();
    void nullListenerNeverAborts();
    void progressTexts();
    void usageReportAfterApply();
    void errorWhileApplyingIsShown();
    void folderTests();

private:
    // One temporary home for the whole run; the application data path points into it, so previews
    // and settings from one slot are still there for the next.
    TempHome mHome;
};

// Fails the whole run if the temporary home could not be made, before any FileSync writes to the
// application data path.
void TestFileSync::initTestCase()
{
    QVERIFY(mHome.isValid());
    registerDataModelPrototypes();
    GlobalSettings().setApplicationDataPath(mHome.filePath("appdata"));
}

void TestFileSync::constructorCreatesPreviewsFolder()
{
    // The folder must not exist yet. This holds only while no earlier slot has constructed a
    // FileSync, since they all share one data path.
    const QString previews = GlobalSettings().previewImagePath(QByteArray());
    QVERIFY(!QFileInfo(previews).exists());
    // Constructing the sync alone must create the folder; it is never scanned or applied.
    FileSync sync(newProject({}), nullptr, false);
    QVERIFY(QFileInfo(previews).isDir());
}

void TestFileSync::listsOnlySupportedVisibleDesigns()
{
    DesignTree tree;
    const QString kept = tree.write("a/rose.pes", "rose");
    const QString capitals = tree.write("a/TULIP.PES", "tulip");
    const QString mixed = tree.write("a/b/daisy.Dst", "daisy");
    tree.write("a/notes.txt", "notes");
    tree.write("a/.hidden.pes", "hidden");
    tree.write("a/.hiddenfolder/x.pes", "x");
    tree.write("a/__MACOSX/rose.pes", "resource fork");
    tree.write("a/.git/y.pes", "y");
    tree.write("a/.svn/y.pes", "y");
    tree.write("a/_vti_cnf/y.pes", "y");
    tree.write("a/c/no_extension", "z");
    // Other folder names that merely contain an excluded name are entered.
    const QString similar = tree.write("a/my.git/z.jef", "z");

    // The catalog starts empty, so only designs the scan lists can become records.
    QSharedPointer<Project> project = newProject({tree.path("a")});
    FileSync sync(project, nullptr, false);
    // scanCompleted is checked before applying; applyChanges(false) is enough here because there
    // are no old records to remove.
    sync.scanFilesOnDisk(kPatterns);
    QVERIFY(sync.scanCompleted());
    sync.applyChanges(false);
    // The excluded names match only whole folder names in their exact case, so my.git is entered
    // while .git, .svn, _vti_cnf and __MACOSX are not.
    QCOMPARE(recordPaths(*project), sortedPaths({kept, capitals, mixed, similar}));
}

// One entry below a watched folder, next to an ordinary design: whether a sync lists it (a new
// record in an empty catalog; a record already there kept by a rescan) or not (no record made;
// a record already there is a design that disappeared).
void TestFileSync::scanRules_data()
{
    QTest::addColumn<QString>("entry");
    // "file", "fifo", or "link:" and the target relative to the tree.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("listed");

    QTest::newRow("design") << "w/rose.pes"
                            << "file" << true;
    QTest::newRow("suffix in capitals") << "w/TULIP.PES"
                                        << "file" << true;
    QTest::newRow("suffix in mixed case") << "w/b/daisy.Dst"
                                          << "file" << true;
    QTest::newRow("deep folder") << "w/1/2/3/4/5/6/lily.jef"
                                 << "file" << true;
    QTest::newRow("unsupported suffix") << "w/notes.txt"
                                        << "file" << false;
    QTest::newRow("suffix inside the name") << "w/rose.pes.txt"
                                            << "file" << false;
    QTest::newRow("no suffix") << "w/c/no_extension"
                               << "file" << false;
    QTest::newRow("name ending in a dot") << "w/rose.pes."
                                          << "file" << false;
    QTest::newRow("suffix of the folder only") << "w/set.pes/rose"
                                               << "file" << false;
    QTest::newRow("hidden design") << "w/.rose.pes"
                                   << "file" << false;
    QTest::newRow("only a suffix") << "w/.pes"
                                   << "file" << false;
    QTest::newRow("hidden folder") << "w/.hidden/rose.pes"
                                   << "file" << false;
    QTest::newRow("below a hidden folder") << "w/.hidden/x/rose.pes"
                                           << "file" << false;
    QTest::newRow("__MACOSX") << "w/__MACOSX/rose.pes"
                              << "file" << false;
    QTest::newRow("__MACOSX deeper down") << "w/x/y/__MACOSX/rose.pes"
                                          << "file" << false;
    QTest::newRow(".git") << "w/.git/rose.pes"
                          << "file" << false;
    QTest::newRow(".svn") << "w/x/.svn/rose.pes"
                          << "file" << false;
    QTest::newRow("_vti_cnf") << "w/_vti_cnf/rose.pes"
                              << "file" << false;
    QTest::newRow("excluded name in other case") << "w/__macosx/rose.pes"
                                                 << "file" << true;
    QTest::newRow("excluded name within a name") << "w/my.git/rose.pes"
                                                 << "file" << true;
    QTest::newRow("link to a design") << "w/link.pes"
                                      << "link:elsewhere/real.pes" << true;
    QTest::newRow("link to a folder") << "w/linked/real.pes"
                                      << "link:elsewhere" << true;
    QTest::newRow("dangling link") << "w/dangling.pes"
                                   << "link:elsewhere/none.pes" << false;
    QTest::newRow("link to a hidden folder") << "w/.linked/real.pes"
                                             << "link:elsewhere" << false;
    QTest::newRow("pipe") << "w/pipe.pes"
                          << "fifo" << false;
}

// Each row is run twice: once into an empty catalog, and once as a rescan of the catalog it left,
// to see whether a record at the entry's path is kept or counted as gone.
void TestFileSync::scanRules()
{
    QFETCH(QString, entry);
    QFETCH(QString, kind);
    QFETCH(bool, listed);
    DesignTree tree;
    // The anchor keeps the watched folder holding a design, so it is never reported missing and a
    // stale record below it is counted as disappeared instead of being kept.
    const QString anchor = tree.write("w/anchor.pes", "anchor");
    // The link rows point at this design or its folder, both outside the watched folder w.
    tree.write("elsewhere/real.pes", "real");
    const QString path = tree.path(entry);
    if (kind == "file") {
        tree.write(entry, "design");
    } else if (kind == "fifo") {
        // The parent folder must exist before mkfifo; tree.mkdir takes a path relative to the
        // tree, and mode 0600 gives a pipe only the owner can open.
        tree.mkdir(QFileInfo(entry).path());
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else {
        QVERIFY(kind.startsWith("link:"));
        // A link to a folder stands for the folder of the entry, a link to a file for the file.
        const bool toFolder =
            QFileInfo(entry).fileName() == "real.pes" && QFileInfo(tree.path(kind.mid(5))).isDir();
        const QString link = toFolder ? QFileInfo(path).path() : path;
        // Cuts the root and its slash off the link's absolute parent, so for a root /r and a link
        // /r/w/linked it makes "w".
        tree.mkdir(QFileInfo(link).path().mid(tree.root().size() + 1));
        // QFile::link(target, linkName) makes a symbolic link on Linux; a dangling link is made
        // just the same, since its target need not exist.
        QVERIFY(QFile::link(tree.path(kind.mid(5)), link));
    }

    QSharedPointer<Project> project = newProject({tree.path("w")});
    FileSync first(project, nullptr, false);
    first.scanFilesOnDisk(kPatterns);
    // Removal is asked for, so an entry the scan does not list can never survive as a record.
    first.applyChanges(true);
    QCOMPARE(recordPaths(*project), listed ? sortedPaths({anchor, path}) : QStringList({anchor}));

    // The rescan of an up-to-date catalog finds the same, and a record at a path that is not
    // listed is a design gone.
    if (!listed)
        addRecord(*project, path, 6, 1600000000)->setNotes("stale");
    FileSync rescan(project, nullptr, false);
    rescan.scanFilesOnDisk(kPatterns);
    QVERIFY(rescan.scanCompleted());
    QVERIFY(rescan.missingSmartFolders().isEmpty());
    QCOMPARE(rescan.disappearedFileCount(), listed ? 0 : 1);
    rescan.applyChanges(true);
    // For an unlisted entry the one change is the removal of that stale record.
    QCOMPARE(rescan.numChangedFiles(), listed ? 0 : 1);
    QCOMPARE(recordPaths(*project), listed ? sortedPaths({anchor, path}) : QStringList({anchor}));
}

void TestFileSync::composedAndDecomposedTwinsStayApart()
{
    DesignTree tree;
    // Two distinct files on Linux, whose names differ only in the Unicode form of the accent.
    const QString composed = tree.write(QString::fromUtf8("d/ros\u00e9.pes"), "composed");
    const QString decomposed = tree.write(QString::fromUtf8("d/rose\u0301.pes"), "decomposed!");
    QSharedPointer<Project> project = newProject({tree.path("d")});
    FileSync sync(project, nullptr, false);
    sync.scanFilesOnDisk(kPatterns);
    sync.applyChanges(true);
    QCOMPARE(recordPaths(*project), sortedPaths({composed, decomposed}));
    // "composed" is 8 bytes and "decomposed!" 11, so different sizes show that each record took
    // the size of its own file and the two names were never merged.
    QCOMPARE(findRecord(*project, composed)->fileSize(), 8ull);
    QCOMPARE(findRecord(*project, decomposed)->fileSize(), 11ull);

    // A second sync finds both where they were.
    FileSync again(project, nullptr, false);
    again.scanFilesOnDisk(kPatterns);
    // Neither twin may be matched to the other's record on the second pass.
    QCOMPARE(again.disappearedFileCount(), 0);
    again.applyChanges(true);
    QCOMPARE(again.numChangedFiles(), 0);
    QCOMPARE(project->files().size(), 2);
}

void TestFileSync::deletedDesignKeptOrRemovedOnRequest_data()
{
    QTest::addColumn<bool>("removeMissing");
    QTest::newRow("kept") << false;
    QTest::newRow("removed") << true;
}

void TestFileSync::deletedDesignKeptOrRemovedOnRequest()
{
    QFETCH(bool, removeMissing);
    DesignTree tree;
    const QString rose = tree.write("d/rose.pes", "rose");
    const QString tulip = tree.write("d/tulip.pes", "tulip!");
    QSharedPointer<Project> project = newProject({tree.path("d")});
    // Both records describe the files as they are on disk; tulip's file is then deleted so that
    // only its record is left.
    addRecordForFile(*project, rose);
    addRecordForFile(*project, tulip)->setNotes("keep me");
    tree.remove("d/tulip.pes");

    FileSync sync(project, nullptr, false);
    sync.scanFilesOnDisk(kPatterns);
    QVERIFY(sync.missingSmartFolders().isEmpty());
    QCOMPARE(sync.disappearedFileCount(), 1);
    // With false the stale record, and its notes, stay and count as no change; with true it is
    // removed and counts as one.
    sync.applyChanges(removeMissing);
    if (removeMissing) {
        QCOMPARE(recordPaths(*project), QStringList({rose}));
        QCOMPARE(sync.numChangedFiles(), 1);
    } else {
        QCOMPARE(recordPaths(*project), QStringList({rose, tulip}));
        QCOMPARE(findRecord(*project, tulip)->notes(), QString("keep me"));
        QCOMPARE(sync.numChangedFiles(), 0);
    }
}

void TestFileSync::newDesignAddedWithSizeAndTime()
{
    DesignTree tree;
    // The third argument sets the file's modification time; the content is 5 bytes.
    const QString rose = tree.write("d/rose.pes", "12345", 1700000123);
    QSharedPointer<Project> project = newProject({tree.path("d")});
    FileSync sync(project, nullptr, false);
    sync.scanFilesOnDisk(kPatterns);
    sync.applyChanges(true);
    QCOMPARE(sync.numChangedFiles(), 1);
    const IFilePtr record = findRecord(*project, rose);
    QVERIFY(record);
    QCOMPARE(record->fileSize(), 5ull);
    QCOMPARE(record->modificationDate(), 1700000123ull);
    // The sync fills in only size and time; the content hash and name stay empty.
    QVERIFY(record->contentHash().isEmpty());
    QVERIFY(record->name().isEmpty());
}

void TestFileSync::untouchedCatalogChangesNothing()
{
    DesignTree tree;
    QSharedPointer<Project> project = newProject({tree.path("d")});
    for (int i = 0; i < 5; ++i)
        addRecordForFile(*project,
                         tree.write(QString("d/%1/x%1.pes").arg(i), QByteArray(i + 1, 'x')));
    FileSync sync(project, nullptr, false);
    sync.scanFilesOnDisk(kPatterns);
    QCOMPARE(sync.disappearedFileCount(), 0);
    sync.applyChanges(true);
    QCOMPARE(sync.numChangedFiles(), 0);
    for (const IFilePtr& file : project->files())
        QCOMPARE(file->contentHash().size(), 16);
}

void TestFileSync::forceRewritesEveryRecord()
{
    DesignTree tree;
    QSharedPointer<Project> project = newProject({tree.path("d")});
    for (int i = 0; i < 3; ++i)
        addRecordForFile(*project, tree.write(QString("d/x%1.pes").arg(i), "same"));
    // The third argument forces every record to be refreshed, even though nothing on disk changed.
    FileSync sync(project, nullptr, true);
    sync.scanFilesOnDisk(kPatterns);
    // Nothing is removed with false, so the count of 3 is made up only of rewrites, each of which
    // clears the hash.
    sync.applyChanges(false);
    QCOMPARE(sync.numChangedFiles(), 3);
    for (const IFilePtr& file : project->files())
        QVERIFY(file->contentHash().isEmpty());
}

void TestFileSync::oneSecondNewerIsRefreshed()
{
    DesignTree tree;
    const QString rose = tree.write("d/rose.pes", "rose", 1600000000);
    const QString tulip = tree.write("d/tulip.pes", "tulip", 1600000000);
    QSharedPointer<Project> project = newProject({tree.path("d")});
    addRecordForFile(*project, rose);
    addRecordForFile(*project, tulip);
    // Same content, only one second later in time; that alone must mark the record stale.
    tree.write("d/rose.pes", "rose", 1600000001);
    FileSync sync(project, nullptr, false);
    sync.scanFilesOnDisk(kPatterns);
    sync.applyChanges(false);
    QCOMPARE(sync.numChangedFiles(), 1);
    QCOMPARE(findRecord(*project, rose)->modificationDate(), 1600000001ull);
    QVERIFY(findRecord(*project, rose)->contentHash().isEmpty());
    // The untouched tulip keeps the hash its record was made with.
    QCOMPARE(findRecord(*project, tulip)->contentHash().size(), 16);
}

void TestFileSync::emptyWatchedFolderIsMissingAndKeepsRecords()
{
    DesignTree tree;
    const QString kept = tree.write("full/a.pes", "a");
    const QString gone = tree.write("stick/b.pes", "bb");
    QSharedPointer<Project> project = newProject({tree.path("full"), tree.path("stick")});
    addRecordForFile(*project, kept);
    addRecordForFile(*project, gone);
    // The mount point stays, the drive is unplugged.
    tree.remove("stick/b.pes");
    // A folder without designs on either side is not missing.
    tree.mkdir("none");
    // The watched-folder list now also holds the empty folder none.
    project->setSmartFolders({tree.path("full"), tree.path("none"), tree.path("stick")}, "x");

    FileSync sync(project, nullptr, false);
    sync.scanFilesOnDisk(kPatterns);
    // stick had a record but lists no design, so it is missing; none never had either and is not.
    QCOMPARE(sync.missingSmartFolders(), QStringList({tree.path("stick")}));
    // Records below a missing folder are not counted as disappeared, and they stay even though
    // removal is asked for.
    QCOMPARE(sync.disappearedFileCount(), 0);
    sync.applyChanges(true);
    QCOMPARE(recordPaths(*project), QStringList({kept, gone}));
}

void TestFileSync::deletedWatchedFolderIsMissingAndKeepsRecords()
{
    DesignTree tree;
    const QString a = tree.write("w/a.pes", "a");
    const QString b = tree.write("w/sub/b.pes", "b");
    QSharedPointer<Project> project = newProject({tree.path("w")});
    addRecordForFile(*project, a);
    addRecordForFile(*project, b);
    tree.remove("w");
    FileSync sync(project, nullptr, false);
    sync.scanFilesOnDisk(kPatterns);
    // A watched folder that no longer exists still lets the scan complete; only the folder is
    // reported.
    QVERIFY(sync.scanCompleted());
    QCOMPARE(sync.missingSmartFolders(), QStringList({tree.path("w")}));
    sync.applyChanges(true);
    QCOMPARE(recordPaths(*project), QStringList({a, b}));
    QCOMPARE(sync.numChangedFiles(), 0);
}

// A subfolder that cannot be listed (no access, an I/O error) hides its designs; they are not
// gone, so their records and notes stay, while a design really deleted elsewhere goes.
void TestFileSync::unreadableSubfolderKeepsItsRecords()
{
    DesignTree tree;
    const QString a = tree.write("w/a.pes", "a");
    const QString gone = tree.write("w/gone.pes", "gone");
    const QString b = tree.write("w/locked/b.pes", "b");
    const QString c = tree.write("w/locked/deeper/c.pes", "c");
    QSharedPointer<Project> project = newProject({tree.path("w")});
    addRecordForFile(*project, a);
    addRecordForFile(*project, gone);
    addRecordForFile(*project, b)->setNotes("keep me");
    addRecordForFile(*project, c);
    tree.remove("w/gone.pes");
    FileSync sync(project, nullptr, false);
    {
        // The scan must run while the folder is locked; leaving the scope ends the lock before the
        // apply step and before the tree is cleaned up.
        const UnlistableFolder locked(tree.path("w/locked"));
        sync.scanFilesOnDisk(kPatterns);
    }
    QVERIFY(sync.scanCompleted());
    QVERIFY(sync.missingSmartFolders().isEmpty());
    // Only gone.pes counts; b and c below the locked folder are not.
    QCOMPARE(sync.disappearedFileCount(), 1);
    sync.applyChanges(true);
    QCOMPARE(sortedPaths(recordPaths(*project)), sortedPaths({a, b, c}));
    QCOMPARE(findRecord(*project, b)->notes(), QString("keep me"));
}

void TestFileSync::moveOutOfVanishedFolderIsReconnected()
{
    DesignTree tree;
    const QString moved = tree.write("old/rose.pes", "rose", 1600000000);
    const QString stays = tree.write("old/tulip.pes", "tulip", 1600000000);
    tree.mkdir("other");
    QSharedPointer<Project> project = newProject({tree.path("old"), tree.path("other")});
    // The notes mark the record, so the test can tell that the same record follows the file.
    addRecordForFile(*project, moved)->setNotes("my rose");
    addRecordForFile(*project, stays);
    tree.move("old/rose.pes", "other/rose.pes");
    tree.remove("old");

    FileSync sync(project, nullptr, false);
    sync.scanFilesOnDisk(kPatterns);
    // old is missing, yet rose turns up in other; its record is re-pointed rather than dropped or
    // duplicated.
    QCOMPARE(sync.missingSmartFolders(), QStringList({tree.path("old")}));
    QCOMPARE(sync.disappearedFileCount(), 0);
    sync.applyChanges(true);
    QCOMPARE(recordPaths(*project), sortedPaths({stays, tree.path("other/rose.pes")}));
    QCOMPARE(findRecord(*project, tree.path("other/rose.pes"))->notes(), QString("my rose"));
    // Re-pointing the moved record is the only change; tulip's record under the missing folder is
    // kept untouched.
    QCOMPARE(sync.numChangedFiles(), 1);
}

void TestFileSync::noWatchedFoldersRemovesEveryRecord()
{
    DesignTree tree;
    QSharedPointer<Project> project = newProject({});
    addRecordForFile(*project, tree.write("a.pes", "a"));
    addRecordForFile(*project, tree.write("b.pes", "b"));
    FileSync sync(project, nullptr, false);
    sync.scanFilesOnDisk(kPatterns);
    // With no watched folder, every record lies outside all of them and counts as disappeared.
    QCOMPARE(sync.disappearedFileCount(), 2);
    sync.applyChanges(true);
    QVERIFY(project->files().isEmpty());
    QCOMPARE(sync.numChangedFiles(), 2);
}

void TestFileSync::cancelDuringListingChangesNothing()
{
    DesignTree tree;
    const QString known = tree.write("d/a/known.pes", "k");
    tree.write("d/b/new.pes", "n");
    QSharedPointer<Project> project = newProject({tree.path("d")});
    addRecordForFile(*project, known);
    addRecord(*project, tree.path("d/c/gone.pes"), 1, 1);
    // The recorder must exist before the sync runs to catch its usage events.
    MetricsRecorder recorder;
    RecordingProgress progress;
    progress.abortAfter(1);
    FileSync sync(project, &progress, false);
    // The listener cancels early in the listing, so the scan is incomplete.
    sync.scanFilesOnDisk(kPatterns);
    QVERIFY(!sync.scanCompleted());
    QVERIFY(sync.missingSmartFolders().isEmpty());
    QCOMPARE(sync.disappearedFileCount(), 0);
    // An incomplete scan changes nothing even with removal asked for: new.pes is not added and
    // gone.pes's record stays.
    sync.applyChanges(true);
    QCOMPARE(sync.numChangedFiles(), 0);
    QCOMPARE(recordPaths(*project), sortedPaths({tree.path("d/c/gone.pes"), known}));
    // The usage report still goes out.
    QCOMPARE(recorder.eventsNamed("qy project info").size(), 1);
}

void TestFileSync::withdrawnCancelDuringListingIsStillIncomplete()
{
    DesignTree tree;
    QSharedPointer<Project> project = newProject({tree.path("d")});
    QStringList paths;
    for (int i = 0; i < 4; ++i) {
        paths.append(tree.write(QString("d/f%1/x.pes").arg(i), "x"));
        addRecordForFile(*project, paths.last());
    }
    // The listing stops in the middle of the tree; the listener answers "go on" afterwards.
    OneShotAbort listener(2);
    // The stop answer comes on the third check; every later check says go on, which must not make
    // the scan look complete.
    FileSync sync(project, &listener, false);
    sync.scanFilesOnDisk(kPatterns);
    QVERIFY(!sync.scanCompleted());
    QCOMPARE(sync.disappearedFileCount(), 0);
    sync.applyChanges(true);
    // No record is removed, although part of the tree was never listed.
    QCOMPARE(recordPaths(*project), paths);
}

void TestFileSync::cancelDuringApplyKeepsWhatWasAdded()
{
    DesignTree tree;
    for (int i = 0; i < 6; ++i)
        tree.write(QString("d/x%1.pes").arg(i), "x");
    QSharedPointer<Project> project = newProject({tree.path("d")});
    RecordingProgress progress;
    FileSync sync(project, &progress, false);
    sync.scanFilesOnDisk(kPatterns);
    // The scan completes; the cancel is only meant for the apply step.
    QVERIFY(sync.scanCompleted());
    progress.clear();
    // The check before the apply step, then two records, then cancel.
    progress.abortAfter(3);
    sync.applyChanges(true);
    // The two records added before the cancel stay in the catalog.
    QCOMPARE(project->files().size(), 2);
    QCOMPARE(sync.numChangedFiles(), 2);
    const QStringList texts = progress.texts();
    // One text per design is still reported after the cancel, each of them "Aborting...".
    QCOMPARE(texts.size(), 6);
    QCOMPARE(texts.at(0), QString("Checking designs 1 of 6"));
    QCOMPARE(texts.at(1), QString("Checking designs 2 of 6"));
    for (int i = 2; i < 6; ++i)
        QCOMPARE(texts.at(i), QString("Aborting..."));
}

void TestFileSync::scanAddedFoldersNeverRemoves()
{
    DesignTree tree;
    const QString old = tree.write("old/a.pes", "a");
    const QString added = tree.write("new/b.pes", "bb");
    QSharedPointer<Project> project = newProject({tree.path("old")});
    addRecordForFile(*project, old);
    addRecord(*project, tree.path("old/vanished.pes"), 7, 7);
    // Both folders are watched now, but only new is handed to the scan below.
    project->setSmartFolders({tree.path("new"), tree.path("old")}, "add");
    FileSync sync(project, nullptr, false);
    // Only the folder passed in is listed, so the stale record under old is never checked and
    // stays even with removal asked for.
    sync.scanAddedFolders({tree.path("new")}, kPatterns);
    QVERIFY(sync.scanCompleted());
    QCOMPARE(sync.disappearedFileCount(), 0);
    sync.applyChanges(true);
    QCOMPARE(recordPaths(*project), sortedPaths({added, old, tree.path("old/vanished.pes")}));
}

void TestFileSync::nullListenerNeverAborts()
{
    DesignTree tree;
    tree.write("d/a.pes", "a");
    QSharedPointer<Project> project = newProject({tree.path("d")});
    // With no listener no abort check can stop the scan or the apply step.
    FileSync sync(project, nullptr, false);
    sync.scanFilesOnDisk(kPatterns);
    QVERIFY(sync.scanCompleted());
    sync.applyChanges(false);
    QCOMPARE(project->files().size(), 1);
}

void TestFileSync::progressTexts()
{
    DesignTree tree;
    tree.write("d/sub/a.pes", "a");
    const QString known = tree.write("d/b.pes", "b");
    QSharedPointer<Project> project = newProject({tree.path("d")});
    addRecordForFile(*project, known);
    RecordingProgress progress;
    FileSync sync(project, &progress, false);
    sync.scanFilesOnDisk(kPatterns);
    // The listing first sets 10000 steps, and its first text names the folder being scanned.
    QCOMPARE(progress.steps().value(0), 10000);
    QVERIFY(progress.texts().value(0).startsWith("Scanning directory '"));
    progress.clear();
    sync.applyChanges(false);
    // The apply step sets one step per design, here the new a.pes and the known b.pes, and reports
    // each of them in turn.
    QCOMPARE(progress.steps(), QList<int>({2}));
    QCOMPARE(progress.texts(), QStringList({"Checking designs 1 of 2", "Checking designs 2 of 2"}));
}

void TestFileSync::usageReportAfterApply()
{
    DesignTree tree;
    tree.write("d/a.pes", "a");
    tree.write("d/b.PES", "b");
    tree.write("d/c.dst", "c");
    for (int i = 0; i < 10; ++i)
        tree.write(QString("d/m%1.stl").arg(i), "m");
    QSharedPointer<Project> project = newProject({tree.path("d")});
    MetricsRecorder recorder;
    FileSync sync(project, nullptr, false);
    sync.scanFilesOnDisk(kPatterns);
    // Scanning alone sends no usage events; they go out from applyChanges.
    QVERIFY(recorder.events().isEmpty());
    sync.applyChanges(false);
    const QJsonObject info = recorder.eventsNamed("qy project info").value(0);
    QCOMPARE(info.value("num smartfolders").toInt(), 1);
    // Only the three designs matching the patterns are counted.
    QCOMPARE(info.value("num files").toInt(), 3);
    const QJsonObject types = recorder.eventsNamed("qy found file types").value(0);
    // Suffixes are counted in lower case, so b.PES adds to "pes".
    QCOMPARE(types.value("pes").toInt(), 2);
    QCOMPARE(types.value("dst").toInt(), 1);
    // The ten .stl files match no pattern and are reported once, together, as an unknown type with
    // their count.
    QCOMPARE(recorder.eventsNamed("qy unknown file type"),
             QList<QJsonObject>({QJsonObject({{"name", "stl"}, {"count", 10}})}));
}

void TestFileSync::errorWhileApplyingIsShown()
{
    DesignTree tree;
    tree.write("d/new.pes", "n");
    const QString known = tree.write("d/known.pes", "k", 1600000000);
    QSharedPointer<Project> project = newProject({tree.path("d")});
    // The record's modification time of 1 differs from the file's, so an unhindered sync would
    // refresh it.
    addRecord(*project, known, 1, 1);
    MetricsRecorder recorder;
    FailingObserver observer;
    // Every change to the file list reaches this observer; its first one throws.
    project->filesProp()->registerObserver(&observer);
    const FileSync::ImporterErrorFunction original = FileSync::sShowImporterError;
    // The error text goes to recordImporterError instead of the shown dialog; the old hook is put
    // back right after the apply step, and the observer is unregistered before it goes out of
    // scope.
    FileSync::sShowImporterError = recordImporterError;
    shownErrors.clear();
    FileSync sync(project, nullptr, false);
    sync.scanFilesOnDisk(kPatterns);
    sync.applyChanges(true);
    FileSync::sShowImporterError = original;
    project->filesProp()->unregister(&observer);

    // The thrown message is shown under the title "Importer error:".
    QCOMPARE(shownErrors, QStringList({"Importer error: the catalog cannot take more records"}));
    // The apply step ended at the error: the known record was not refreshed.
    QCOMPARE(findRecord(*project, known)->modificationDate(), 1ull);
    // The usage report still goes out after the error.
    QCOMPARE(recorder.eventsNamed("qy project info").size(), 1);
}

void TestFileSync::folderTests()
{
    DesignTree tree;
    const QString empty = tree.mkdir("empty");
    const QString hidden = tree.mkdir("hidden");
    // hidden holds only a hidden entry, which is still enough for it to count as reachable.
    tree.write("hidden/.keep", "");
    const QString file = tree.write("plain.pes", "x");
    // Only a folder with at least one entry is reachable: an empty folder, a plain file and a
    // missing path are not.
    QVERIFY(!FileSync::isReachable(empty));
    QVERIFY(FileSync::isReachable(hidden));
    QVERIFY(!FileSync::isReachable(file));
    QVERIFY(!FileSync::isReachable(tree.path("nowhere")));
    QVERIFY(!FileSync::isAbsent(empty));
    // A plain file counts as absent just as a missing path does; an empty folder that exists does
    // not.
    QVERIFY(FileSync::isAbsent(file));
    QVERIFY(FileSync::isAbsent(tree.path("nowhere")));

    // Linux knows no privacy block; callers can still be run against one.
    QVERIFY(!FileSync::isPrivacyBlocked(empty));
    QVERIFY(!FileSync::isPrivacyBlocked(tree.path("nowhere")));
    const FileSync::FolderTestFunction original = FileSync::sPrivacyBlocked;
    // With the hook swapped, the same empty folder counts as blocked; putting the old hook back
    // makes it unblocked again.
    FileSync::sPrivacyBlocked = blockEverything;
    QVERIFY(FileSync::isPrivacyBlocked(empty));
    FileSync::sPrivacyBlocked = original;
    QVERIFY(!FileSync::isPrivacyBlocked(empty));
}

QY_TEST_GUILESS_MAIN(TestFileSync)
#include "test_file_sync.moc"
