/*
 * Tests ProjectController and ZipEntryReader. The areas covered are: loading or creating the
 * catalog in a data folder, foreground and background saves, reloading a catalog that is newer on
 * disk, adding, removing and rescanning watched folders with undo, and exporting and restoring
 * backup archives. Each test gets a fresh data folder under one temporary home, set through
 * GlobalSettings in init, so no catalog carries over between tests. Background saves are steered
 * through StandInDisk, which replaces the controller's write function to hold a write, fail it, or
 * post-date the file. Archives are built in memory with QZipWriter, and the helpers patch ZIP
 * header fields to claim false sizes or flip data bytes.
 */
#include "catalog/controller/ProjectController.h"
#include "catalog/controller/ZipEntryReader.h"

#include "catalog/DataModelWriter.h"
#include "catalog/File.h"
#include "foundation/IProgressAbortListener.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/IFilterModel.h"
#include "catalog/GlobalSettings.h"
#include "catalog/MetaDataUpdater.h"
#include "catalog/Project.h"
#include "catalog/ProjectFilterModel.h"
#include "catalog/ThreadPool.h"
#include "foundation/Error.h"
#include "foundation/FileTools.h"
#include "foundation/GLogServer.h"
#include "preview/PreviewCache.h"
#include "properties/ChangeManager.h"
#include "properties/GUndoStack.h"
#include "support/EventWaits.h"
#include "support/FileSizeLimit.h"
#include "support/ProcessThreads.h"
#include "support/RecordingProgress.h"
#include "support/TempHome.h"
#include "tests/catalog/sync_fixture.h"
#include "support/main/TestMain.h"

#include <cerrno>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QTimer>

#include <private/qzipreader_p.h>
#include <private/qzipwriter_p.h>

#include <cerrno>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace {

QByteArray readFile(const QString& path)
{
    // An unreadable or absent file yields empty bytes, so such a file compares equal to an empty
    // one.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Parent folders are created first; any failure ends the whole run through qFatal rather than
    // failing one test.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Moves the file's time on, as another process writing it a little later would.
void touchLater(const QString& path, int seconds = 10)
{
    QFile file(path);
    // setFileTime needs an open file; ReadWrite is used because it leaves the contents untouched.
    // The default of 10 seconds puts the time clearly after any time the controller recorded for
    // its own write.
    if (!file.open(QIODevice::ReadWrite) ||
        !file.setFileTime(QDateTime::currentDateTime().addSecs(seconds),
                          QFileDevice::FileModificationTime))
        qFatal("cannot touch %s", qPrintable(path));
}

QByteArray catalogText(Project& project)
{
    DataModelWriter writer;
    // These are the bytes the catalog writer produces for the project; tests use them to compare
    // catalogs and to fill archive entries.
    return writer.writeToByteArray(&project);
}

QByteArray zipOf(const QList<QPair<QString, QByteArray>>& entries)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QZipWriter zip(&buffer);
    for (const auto& entry : entries)
        zip.addFile(entry.first, entry.second);
    // close() writes the central directory; without it the buffer would hold no complete archive.
    zip.close();
    return buffer.data();
}

// The archive with the first entry's uncompressed size claimed as `claimed` in its local and
// its central header.
QByteArray withDeclaredSize(QByteArray zip, quint32 claimed)
{
    const QByteArray size(reinterpret_cast<const char*>(&claimed), 4); // little-endian host
    // These are the ZIP local file header and central directory header signatures. Only the first
    // occurrence of each is patched, which targets the first entry; its compressed size and CRC
    // are left as they were.
    for (const QByteArray& signature : {QByteArray("PK\x03\x04", 4), QByteArray("PK\x01\x02", 4)}) {
        const qsizetype at = zip.indexOf(signature);
        if (at >= 0)
            zip.replace(at + (signature.at(2) == 3 ? 22 : 24), 4, size);
    }
    return zip;
}

// The archive of one entry, stored as it is rather than compressed.
QByteArray storedZipOf(const QString& name, const QByteArray& data)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QZipWriter zip(&buffer);
    // NeverCompress puts the entry's bytes into the archive as they are, so withDataByteChanged
    // can alter a known byte of the catalog text.
    zip.setCompressionPolicy(QZipWriter::NeverCompress);
    zip.addFile(name, data);
    zip.close();
    return buffer.data();
}

// The archive with one byte of its first entry's data changed, at offset into that data.
QByteArray withDataByteChanged(QByteArray zip, qsizetype offset)
{
    const auto u16 = [&zip](qsizetype at) {
        // Reads a little-endian 16-bit field at the given offset.
        return qsizetype(quint8(zip.at(at))) | qsizetype(quint8(zip.at(at + 1))) << 8;
    };
    // The local header's fixed part is 30 bytes, followed by the name (its length at offset 26)
    // and the extra field (its length at offset 28). For example, a 5-byte name with no extra
    // field puts the data at 35.
    const qsizetype dataAt = 30 + u16(26) + u16(28);
    // XOR with 0x01 flips the lowest bit, so the byte always ends up different from before.
    zip[dataAt + offset] = char(zip.at(dataAt + offset) ^ 0x01);
    return zip;
}

// What a restore says of an entry that claims more than a backup holds.
QString tooLargeBackup(quint32 claimed)
{
    // This must match the controller's wording exactly, since tests compare it with QCOMPARE. The
    // claim uses the default precision, while the bound is formatted with 0 decimals.
    return QStringLiteral("The backup's library data is %1, more than the %2 a backup can hold.")
        .arg(QLocale().formattedDataSize(claimed),
             QLocale().formattedDataSize(ProjectController::kMaxBackupEntrySize, 0));
}

// A catalog with one record below each of the given folders and the user's own data on it.
void fillCatalog(Project& project, const QStringList& folders)
{
    // No undo step is recorded here, so callers that need a save afterwards mark the undo stack
    // unsaved themselves.
    project.smartFoldersProp()->setValueWithoutUndoAndAnnounceChange(folders);
    for (const QString& folder : folders) {
        // Every folder gets one record named rose.pes; fillCatalog itself leaves the catalog's
        // folder entries unchecked against the disk.
        IFilePtr record = addRecord(project, folder + "/rose.pes", 100, 1600000000);
        record->setNotes("my notes on " + folder);
        record->setTags({"flowers"});
        record->setFavorite(true);
    }
}

// A progress dialog that lets the event loop run: from inside a scan it calls back into the
// controller, as a timer or a menu command could.
class ReentrantProgress : public IProgressAbortListener
{
public:
    std::function<void()> onProceed;
    QList<bool> guardSeen;
    ProjectController* controller = nullptr;

    void setSteps(int) override {}
    void proceed(const QString&) override
    {
        // Records whether the controller's sync guard is up at each progress step; the reentry
        // test expects it up at the first step.
        guardSeen.append(controller->isSyncInProgress());
        if (onProceed) {
            // The callback is moved out and cleared before it runs, so progress steps reached from
            // inside it do not run it a second time.
            auto once = std::move(onProceed);
            onProceed = nullptr;
            once();
        }
    }
    // 0 never asks for an abort.
    int abortState() const override { return 0; }
};

// Stands in for the disk under the catalog's writer thread: every write is recorded, a write
// can be held until the test lets it go, fail as on a full disk, or leave the file with a time
// later than now, as a file system with a clock ahead does.
class StandInDisk
{
public:
    // Where a write waits for release(): before anything reaches the file, or after the file is
    // written and recorded but before the write returns to the writer thread.
    enum class Hold
    {
        Nothing,
        BeforeWriting,
        AfterWriting,
    };

    CatalogWriter::WriteFunction function()
    {
        // The lambda captures this. Tests declare the disk before the controller so that the disk
        // is destroyed after it and outlives every write.
        return [this](const QString& path, const QByteArray& bytes) { write(path, bytes); };
    }
    void hold(Hold where)
    {
        std::lock_guard lock(mMutex);
        mHold = where;
    }
    void release()
    {
        std::lock_guard lock(mMutex);
        mHold = Hold::Nothing;
        // notify_all wakes writes waiting at either hold, since both wait on the same condition
        // variable.
        mReleased.notify_all();
    }
    // Whether each of the next writes fails; the writes after them succeed.
    void setFailures(const QList<bool>& failures)
    {
        std::lock_guard lock(mMutex);
        mFailures = failures;
    }
    void setTimesAhead(bool ahead) { mTimesAhead = ahead; }
    int started() const
    {
        std::lock_guard lock(mMutex);
        return mStarted;
    }
    QList<QByteArray> written() const
    {
        std::lock_guard lock(mMutex);
        return mWritten;
    }

private:
    void write(const QString& path, const QByteArray& bytes)
    {
        bool fail = false;
        {
            std::unique_lock lock(mMutex);
            // The write is counted before it waits at the hold, so started() reaching 1 tells a
            // test that a write is parked there.
            ++mStarted;
            mReleased.wait(lock, [this] { return mHold != Hold::BeforeWriting; });
            // One entry is taken per write, in order; once the list is used up, writes succeed.
            fail = !mFailures.isEmpty() && mFailures.takeFirst();
        }
        if (fail)
            throw Error(QStringLiteral("Failed to write %1: No space left on device").arg(path),
                        QString(), -1);
        // The file really is written, so readFile and tagsOnDisk see the result.
        FileTools::writeAllAtomic(path, bytes);
        if (mTimesAhead)
            touchLater(path);
        std::unique_lock lock(mMutex);
        // The bytes are recorded before the AfterWriting hold, so written() already shows a write
        // whose file is on disk but which has not returned yet.
        mWritten.append(bytes);
        mReleased.wait(lock, [this] { return mHold != Hold::AfterWriting; });
    }

    mutable std::mutex mMutex;
    std::condition_variable mReleased;
    Hold mHold = Hold::Nothing;
    QList<bool> mFailures;
    bool mTimesAhead = false;
    int mStarted = 0;
    QList<QByteArray> mWritten;
};

// Lets the held writes go once the calling thread blocks, which is where it waits for them.
std::thread releaseOnceBlocked(StandInDisk& disk)
{
    // The id is taken on the calling thread before the helper thread starts; inside that thread it
    // would be the helper's own id.
    const qint64 waiting = ProcessThreads::currentId();
    return std::thread([&disk, waiting] {
        // Waiting until the caller sleeps proves the caller really blocks on the held write.
        // Releasing earlier would let the write finish before the caller ever waits.
        ProcessThreads::waitUntilAsleep({waiting});
        disk.release();
    });
}

QStringList tagsOnDisk(const QString& path)
{
    // A separate Project is read from the file, independent of the controller's catalog in memory.
    Project saved;
    saved.load(path);
    return saved.allTags();
}

// The entry read whole into data, which holds nothing but a whole entry read.
ZipEntryReader::Result readWhole(const QString& archivePath, const QString& entryName,
                                 qint64 maxBytes, QByteArray& data)
{
    data.clear();
    const ZipEntryReader::Result result =
        ZipEntryReader::read(archivePath, entryName, maxBytes, [&data](const char* piece, qint64 size) {
            data.append(piece, size);
            return true;
        });
    if (result != ZipEntryReader::Result::Ok)
        data.clear();
    return result;
}

} // namespace

// QtTest runs the slots in declaration order and calls init before and cleanup after each test; a
// slot ending in _data supplies the rows for the slot of the same name.
class TestProjectController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void firstStartCreatesOneEmptyCatalog();
    void failedSavesAreLoggedAndReported();
    void unreachableDataFolderIsNotTakenForAnEmptyOne_data();
    void unreachableDataFolderIsNotTakenForAnEmptyOne();
    void backgroundSavesLandInTheirOrder();
    void backgroundSaveWritesTheCatalogOfItsMoment();
    void waitingSaveIsWrittenHoweverLateTheWriterLooksForMore();
    void laterSavesWriteTheirOwnBytesIntoWrittenMemory();
    void backgroundSaveOutcomes_data();
    void backgroundSaveOutcomes();
    void ownWriteUnderWayIsNotReloaded();
    void destructionFinishesAWriteUnderWay();
    void restoreWaitsForASaveUnderWay();
    void legacyCatalogIsMigrated();
    void storedFolderListIsNormalised_data();
    void storedFolderListIsNormalised();
    void reloadsOnlyWhenNewer();
    void reloadKeepsUnsavedEdits();
    void failedReloadKeepsTheLoadedCatalog();
    void addingFoldersScansAndKeepsTheListClean();
    void unreadableFoldersFollowTheScans();
    void undoingAFolderRemovalBringsItsRecordsBack();
    void undoingAFolderRemovalKeepsRecordsAddedSince();
    void undoingAFolderAdditionTakesItsRecordsAlong_data();
    void undoingAFolderAdditionTakesItsRecordsAlong();
    void aFolderStepUndoneWhileTheFolderIsAbsentLeavesItMissing();
    void scanRemovesVanishedDesignsOnlyWhenAsked();
    void relocationMovesTheFolderAndItsRecords();
    void reentryDuringAScanIsTurnedAway();
    void reappearedFolderIsReportedOnce();
    void reloadOfAllDesignsDropsThePreviews();
    void exportThenRestoreGivesAnEqualCatalog_data();
    void exportThenRestoreGivesAnEqualCatalog();
    void brokenBackupKeepsTheCatalog_data();
    void brokenBackupKeepsTheCatalog();
    void oversizedBackupEntryIsRefusedUninflated();
    void entryHoldingMoreThanItDeclaresIsRefused();
    void declaredSizeBeyondAnyCatalogIsRefused_data();
    void declaredSizeBeyondAnyCatalogIsRefused();
    void everyCatalogABackupTakesIsRestored_data();
    void everyCatalogABackupTakesIsRestored();
    void restoreNamesWhyTheCatalogCannotBeUnpacked_data();
    void restoreNamesWhyTheCatalogCannotBeUnpacked();
    void windowKeepsPaintingWhileABackupIsRead();
    void windowKeepsPaintingWhileACatalogIsRead_data();
    void windowKeepsPaintingWhileACatalogIsRead();
    void restoredRecordsReachTheViewsWithTheirFoldersMarked();
    void boundedEntryRead_data();
    void boundedEntryRead();
    void entryIsHandedOnInPieces();
    void backupPayloadChecks_data();
    void backupPayloadChecks();
    void exportBackupFailsCleanly();
    void rebaseOntoHome_data();
    void rebaseOntoHome();
    void restoreMovesFoldersHoldingMostDesigns_data();
    void restoreMovesFoldersHoldingMostDesigns();
    void exportPreparationWithNothingPending();
    void exportPreparationStopsWhenCancelled();

private:
    // The path is below the current test's own data folder, which init renames for every test.
    QString dataPath(const QString& name) const { return mDataDir + "/" + name; }
    QString catalogPath() const { return dataPath("quillory-organizer.qkl"); }
    ProjectFilterModel* filterOf(ProjectController& controller) const;
    // Returns a controller that has already loaded or created the catalog of the current data
    // folder.
    std::unique_ptr<ProjectController> loadedController();

    std::unique_ptr<TempHome> mHome;
    QString mDataDir;
    // Incremented in init, so the first test uses data1, the next data2, and so on.
    int mRun = 0;
};

void TestProjectController::initTestCase()
{
    mHome = std::make_unique<TempHome>();
    QVERIFY(mHome->isValid());
    registerDataModelPrototypes();
    // Design files in these tests are not real designs; keep the previews out of the way.
    PreviewCache::instance()->paused = true;
}

void TestProjectController::init()
{
    // The folder is only named here; tests that write into it before loading create it themselves
    // with mkpath.
    mDataDir = mHome->filePath(QStringLiteral("data%1").arg(++mRun));
    GlobalSettings().setApplicationDataPath(mDataDir);
}

void TestProjectController::cleanup()
{
    // The preview sweeper is stopped after each test, while the cache itself is shut down only
    // once, after all tests.
    PreviewCache::instance()->stopSweeper();
}

void TestProjectController::cleanupTestCase()
{
    PreviewCache::shutdown();
}

ProjectFilterModel* TestProjectController::filterOf(ProjectController& controller) const
{
    // dynamic_cast yields null if the filter is some other IFilterModel; callers dereference the
    // result directly.
    return dynamic_cast<ProjectFilterModel*>(controller.selectionModel()->filter());
}

std::unique_ptr<ProjectController> TestProjectController::loadedController()
{
    auto controller = std::make_unique<ProjectController>();
    controller->loadOrCreateProject();
    return controller;
}

void TestProjectController::firstStartCreatesOneEmptyCatalog()
{
    auto controller = loadedController();
    QCOMPARE(controller->projectFilePath(), catalogPath());
    // Exactly one file with the catalog's prefix: creating the catalog leaves no copy or partial
    // file behind.
    QCOMPARE(QDir(mDataDir).entryList({"quillory-organizer*"}, QDir::Files),
             QStringList({"quillory-organizer.qkl"}));
    QVERIFY(controller->project()->files().isEmpty());
    QVERIFY(controller->catalogFileTime().isValid());

    // Nothing changed: a save writes nothing.
    QVERIFY(QFile::remove(catalogPath()));
    QVERIFY(controller->saveProjectIfModified());
    QVERIFY(!QFileInfo::exists(catalogPath()));

    // setSmartFolders records an undo step, which marks the catalog modified.
    controller->project()->setSmartFolders({"/designs"}, "add directory");
    QVERIFY(controller->saveProjectIfModified());
    QVERIFY(QFileInfo::exists(catalogPath()));
    QVERIFY(controller->project()->undoStack()->isSaved());
}

// A save that fails, here the one at the end of a preview pass, is written to the log with its
// reason and reported until a later save succeeds.
void TestProjectController::failedSavesAreLoggedAndReported()
{
    auto controller = loadedController();
    QList<QPair<bool, QString>> told;
    controller->setSaveFailureObserver(
        [&told](bool failing, const QString& reason) { told.append({failing, reason}); });
    const QString logPath = mHome->filePath(QStringLiteral("saves%1.log").arg(mRun));
    theLogServer()->setOutputFile(logPath);

    // Nothing can be written into the data folder once a plain file has taken its place.
    const QString parked = mDataDir + QStringLiteral(".parked");
    // The folder is moved aside so it can be put back later; a plain file then takes its name, so
    // no write below it can succeed.
    QVERIFY(QDir().rename(mDataDir, parked));
    writeFile(mDataDir, "not a folder");
    controller->project()->addTag(QStringLiteral("roses"));
    // This save, at the end of a preview pass, fails first; the explicit save just below fails
    // second.
    controller->metaDataUpdater()->onPreviewWorkFinished();
    QVERIFY(!controller->saveProjectIfModified());

    // Two failures give two reports, each with failing set and the catalog path in its reason.
    QCOMPARE(told.size(), 2);
    for (const auto& [failing, reason] : std::as_const(told)) {
        QVERIFY(failing);
        QVERIFY2(reason.contains(catalogPath()), qPrintable(reason));
    }
    QVERIFY(controller->saveFailureStands());
    QVERIFY(!controller->project()->undoStack()->isSaved());
    QString log = QString::fromUtf8(readFile(logPath));
    QCOMPARE(log.count(QStringLiteral("project save failed:")), 2);
    // The log holds the very reason passed to the observer.
    QVERIFY2(log.contains(told.first().second), qPrintable(log));

    // Space again: the next save writes the edit and ends the report, once.
    QVERIFY(QFile::remove(mDataDir));
    QVERIFY(QDir().rename(parked, mDataDir));
    // The second save finds nothing modified and must not report again, which keeps the count of
    // reports at 3.
    QVERIFY(controller->saveProjectIfModified());
    QVERIFY(controller->saveProjectIfModified());
    // Logging to the file stops before the file is read.
    theLogServer()->setOutputFile(QString());
    QCOMPARE(told.size(), 3);
    QCOMPARE(told.last(), qMakePair(false, QString()));
    QVERIFY(!controller->saveFailureStands());
    Project saved;
    saved.load(catalogPath());
    QCOMPARE(saved.allTags(), QStringList{QStringLiteral("roses")});
    log = QString::fromUtf8(readFile(logPath));
    QCOMPARE(log.count(QStringLiteral("project save failed:")), 2);
    QCOMPARE(log.count(QStringLiteral("project saved again after a failed save")), 1);
}

void TestProjectController::unreachableDataFolderIsNotTakenForAnEmptyOne_data()
{
    QTest::addColumn<QString>("folder"); // below the test's data folder unless absolute
    QTest::addColumn<QString>("blocker"); // a plain file made below it first, if any
    QTest::addColumn<QString>("linkTo");  // the data folder is a link to this, if not empty
    QTest::addColumn<int>("systemError"); // the system's error the reason names; 0: any

    // A "." blocker writes a plain file at the data folder's own path, so using it as a folder
    // fails with ENOTDIR.
    QTest::newRow("a file in its place")
        << QString() << QStringLiteral(".") << QString() << int(ENOTDIR);
    // Here the data folder lies below that plain file, which also fails with ENOTDIR.
    QTest::newRow("below a file")
        << QStringLiteral("library") << QStringLiteral(".") << QString() << int(ENOTDIR);
    // Creating a folder here fails, but which error the system gives is not pinned, so 0 accepts
    // any.
    QTest::newRow("in a system folder nobody may add to")
        << QStringLiteral("/proc/1/nonexistent") << QString() << QString() << 0;
    // Not "File exists": the name is taken by the link, but what it names is not there.
    QTest::newRow("a link to nowhere in its place")
        << QString() << QString() << QStringLiteral("gone") << int(ENOENT);
}

// A data folder that cannot be reached may still hold the library, for instance on a drive
// not connected now: loading stops with the folder and the system's reason, and no empty
// catalog is written anywhere in its stead.
void TestProjectController::unreachableDataFolderIsNotTakenForAnEmptyOne()
{
    QFETCH(QString, folder);
    QFETCH(QString, blocker);
    QFETCH(QString, linkTo);
    QFETCH(int, systemError);
    // Only whether a blocker is given matters; the file always goes at the test's data folder
    // path.
    if (!blocker.isEmpty())
        writeFile(mDataDir, "not a folder");
    if (!linkTo.isEmpty()) {
        QDir(mDataDir).removeRecursively();
        // The link points at a sibling with the suffix "-gone", which never exists, so the link
        // dangles.
        QVERIFY(QFile::link(mDataDir + "-" + linkTo, mDataDir));
    }
    // An absolute folder is used as it is, an empty one means the test's data folder, and anything
    // else is taken relative to it.
    const QString dataFolder = QDir::isAbsolutePath(folder) ? folder
                               : folder.isEmpty()             ? mDataDir
                                                              : mDataDir + "/" + folder;
    GlobalSettings().setApplicationDataPath(dataFolder);

    ProjectController controller;
    try {
        controller.loadOrCreateProject();
        // This line is reached only when loading did not throw.
        QFAIL("the catalog was loaded from a folder that cannot be reached");
    } catch (const DataFolderUnavailable& error) {
        QCOMPARE(error.folder(), dataFolder);
        QVERIFY(!error.reason().isEmpty());
        QVERIFY2(error.toString().contains(dataFolder), qPrintable(error.toString()));
        if (systemError != 0)
            QCOMPARE(error.reason(), qt_error_string(systemError));
    }
    // A failed load leaves the controller with no project at all.
    QVERIFY(!controller.project());
    QVERIFY(!QFileInfo::exists(dataFolder + "/quillory-organizer.qkl"));
    if (!blocker.isEmpty())
        QCOMPARE(readFile(mDataDir), QByteArray("not a folder"));
}

// The window is not held while the file is written: the save returns with the write still
// under way. Saves asked for meanwhile land after it, the newest last, and one that a newer
// save overtook before it started is never written.
void TestProjectController::backgroundSavesLandInTheirOrder()
{
    StandInDisk disk;
    auto controller = loadedController();
    controller->setCatalogWriteFunction(disk.function());
    QList<bool> told;
    controller->setSaveFailureObserver([&told](bool failing, const QString&) { told << failing; });
    Project* project = controller->project().data();

    // The first write waits before touching the file, so the later saves are asked for while it is
    // under way.
    disk.hold(StandInDisk::Hold::BeforeWriting);
    project->addTag(QStringLiteral("first"));
    controller->saveProjectInBackground();
    // The undo stack counts as saved as soon as a background save is asked for, before anything is
    // written.
    QVERIFY(project->undoStack()->isSaved());
    // QTRY_COMPARE runs the event loop until the writer thread has entered the first write.
    QTRY_COMPARE(disk.started(), 1);
    project->addTag(QStringLiteral("second"));
    controller->saveProjectInBackground();
    project->addTag(QStringLiteral("third"));
    controller->saveProjectInBackground();
    QCOMPARE(disk.written(), QList<QByteArray>());

    disk.release();
    controller->finishPendingSaves();
    const QList<QByteArray> written = disk.written();
    // Two writes happen: the held first one and one for the newest catalog. The save asked with
    // "second" was overtaken by "third" before it started, so it is never written.
    QCOMPARE(written.size(), 2);
    QCOMPARE(readFile(catalogPath()), written.last());
    QCOMPARE(tagsOnDisk(catalogPath()), QStringList({"first", "second", "third"}));
    QVERIFY(project->undoStack()->isSaved());
    // No report is made at all, not even one clearing a failure, when nothing failed.
    QCOMPARE(told, QList<bool>());
    QVERIFY(!controller->saveFailureStands());
}

// A background save writes the catalog as it was when it was asked for, whatever is edited
// while its text is made and written; those edits wait for the next save.
void TestProjectController::backgroundSaveWritesTheCatalogOfItsMoment()
{
    StandInDisk disk;
    auto controller = loadedController();
    controller->setCatalogWriteFunction(disk.function());
    Project* project = controller->project().data();
    project->addTag(QStringLiteral("asked"));
    // The bytes are taken before the save is asked for, to compare with what lands on disk.
    const QByteArray asked = project->catalogBytes();

    disk.hold(StandInDisk::Hold::BeforeWriting);
    controller->saveProjectInBackground();
    // This edit is made while the write is held, after the save was asked for.
    project->addTag(QStringLiteral("meanwhile"));
    disk.release();
    controller->finishPendingSaves();
    QCOMPARE(disk.written(), QList<QByteArray>{asked});
    QCOMPARE(readFile(catalogPath()), asked);
    // The edit made meanwhile still counts as unsaved.
    QVERIFY(!project->undoStack()->isSaved());

    controller->saveProjectInBackground();
    controller->finishPendingSaves();
    QCOMPARE(tagsOnDisk(catalogPath()), QStringList({"asked", "meanwhile"}));
    QVERIFY(project->undoStack()->isSaved());
}

// A save asked for while a write is under way waits for that write; it is written once the
// write's outcome is taken, even when the writer's thread is slow to look for more work after
// handing the outcome over (the thread is held there until the outcome has been taken).
void TestProjectController::waitingSaveIsWrittenHoweverLateTheWriterLooksForMore()
{
    StandInDisk disk;
    auto controller = loadedController();
    controller->setCatalogWriteFunction(disk.function());
    std::atomic<int> handOvers = 0;
    QSemaphore outcomeTaken;
    // The hook runs on the writer thread after it hands over a write's outcome. At the first
    // hand-over it blocks until the test releases the semaphore, so the thread cannot look for
    // more work until the main thread has taken the outcome.
    controller->setAfterCatalogWriteHandOver([&] {
        if (++handOvers == 1)
            outcomeTaken.acquire();
    });
    Project* project = controller->project().data();

    disk.hold(StandInDisk::Hold::BeforeWriting);
    project->addTag(QStringLiteral("first"));
    controller->saveProjectInBackground();
    QTRY_COMPARE(disk.started(), 1);
    project->addTag(QStringLiteral("second"));
    controller->saveProjectInBackground();
    disk.release();
    // The writer has handed over the first outcome and is now blocked inside the hook.
    QTRY_COMPARE(handOvers.load(), 1);
    // Serves the posted outcome on the main thread while the writer is still held; the second save
    // must survive being queued across this point.
    QVERIFY(EventWaits::drainPostedEvents());
    outcomeTaken.release();

    // QTRY because the second write happens on the writer thread after it is let go.
    QTRY_COMPARE(disk.written().size(), 2);
    controller->finishPendingSaves();
    QCOMPARE(tagsOnDisk(catalogPath()), QStringList({"first", "second"}));
    QVERIFY(project->undoStack()->isSaved());
}

// A save after one that is on disk writes into that one's memory, and writes its own bytes.
void TestProjectController::laterSavesWriteTheirOwnBytesIntoWrittenMemory()
{
    auto controller = loadedController();
    std::mutex mutex;
    QList<QByteArray> written;
    QList<quintptr> memory;
    controller->setCatalogWriteFunction([&](const QString& path, const QByteArray& bytes) {
        FileTools::writeAllAtomic(path, bytes);
        std::lock_guard lock(mutex);
        // The bytes are deep-copied so that the record stays valid after the buffer is reused;
        // memory keeps the buffer's address.
        written.append(QByteArray(bytes.constData(), bytes.size()));
        memory.append(quintptr(bytes.constData()));
    });
    Project* project = controller->project().data();

    // Each catalog is smaller than the one before, so that it fits into its memory.
    for (const QString& tag : {"tag 0", "tag 1", "tag 2"})
        project->addTag(tag);
    // The first edit changes nothing, the second removes tag 2 and the third tag 1, so each
    // catalog is shorter than the last.
    const std::function<void()> edits[] = {[] {}, [&] { project->removeTag("tag 2"); },
                                           [&] { project->removeTag("tag 1"); }};
    for (const std::function<void()>& edit : edits) {
        edit();
        controller->saveProjectInBackground();
        controller->finishPendingSaves();
        std::lock_guard lock(mutex);
        QCOMPARE(written.size(), memory.size());
        QCOMPARE(written.last(), project->catalogBytes());
    }
    QCOMPARE(written.size(), 3);
    // Equal addresses show that the later saves wrote into the buffer of the first.
    QCOMPARE(memory.at(1), memory.at(0));
    QCOMPARE(memory.at(2), memory.at(0));
    QCOMPARE(tagsOnDisk(catalogPath()), QStringList({"tag 0"}));
}

// A failed write is reported once it is known and leaves the catalog modified; a later save
// that lands ends the report, also when it was asked for while the failing one was under way.
void TestProjectController::backgroundSaveOutcomes_data()
{
    QTest::addColumn<QList<bool>>("failures");
    // If set, the first save is held before writing until every later save has been asked for.
    QTest::addColumn<bool>("overlapping");
    // Whether the failure report still stands once everything has been written.
    QTest::addColumn<bool>("stands");
    // One write, and it fails.
    QTest::newRow("full disk") << QList<bool>{true} << false << true;
    QTest::newRow("full disk, then room again") << QList<bool>{true, false} << false << false;
    QTest::newRow("written, then full disk") << QList<bool>{false, true} << false << true;
    QTest::newRow("next save asked for while the failing one is under way")
        << QList<bool>{true, false} << true << false;
    QTest::newRow("failing save asked for while the last good one is under way")
        << QList<bool>{false, true} << true << true;
}

void TestProjectController::backgroundSaveOutcomes()
{
    QFETCH(QList<bool>, failures);
    QFETCH(bool, overlapping);
    QFETCH(bool, stands);
    StandInDisk disk;
    disk.setFailures(failures);
    auto controller = loadedController();
    controller->setCatalogWriteFunction(disk.function());
    QList<QPair<bool, QString>> told;
    controller->setSaveFailureObserver(
        [&told](bool failing, const QString& reason) { told.append({failing, reason}); });
    Project* project = controller->project().data();

    QStringList tags;
    // Each listed outcome gets its own tag and its own save, so every save has something to write.
    for (qsizetype i = 0; i < failures.size(); ++i) {
        tags << QStringLiteral("tag %1").arg(i);
        project->addTag(tags.last());
        if (overlapping && i == 0)
            disk.hold(StandInDisk::Hold::BeforeWriting);
        controller->saveProjectInBackground();
        if (overlapping && i == 0)
            QTRY_COMPARE(disk.started(), 1);
        else if (!overlapping)
            controller->finishPendingSaves();
    }
    disk.release();
    controller->finishPendingSaves();

    // Every listed save started a write of its own; none was merged away, also with overlap, where
    // the second save is asked for after the first began.
    QCOMPARE(disk.started(), failures.size());
    QCOMPARE(controller->saveFailureStands(), stands);
    QCOMPARE(project->undoStack()->isSaved(), !stands);
    QVERIFY(!told.isEmpty());
    QCOMPARE(told.last().first, stands);
    for (const auto& [failing, reason] : std::as_const(told))
        QVERIFY2(failing ? reason.contains(catalogPath()) : reason.isEmpty(), qPrintable(reason));
    if (!stands)
        QCOMPARE(tagsOnDisk(catalogPath()), tags);

    // The next save writes every edit and ends the report.
    QVERIFY(controller->saveProjectIfModified());
    QVERIFY(!controller->saveFailureStands());
    QCOMPARE(tagsOnDisk(catalogPath()), tags);
}

// The catalog file changes under the program's own write before the write has reported back;
// that change is no other program's, and must not be read back in.
void TestProjectController::ownWriteUnderWayIsNotReloaded()
{
    StandInDisk disk;
    // Every write post-dates its file by 10 seconds, so the file looks newer than the time the
    // controller recorded.
    disk.setTimesAhead(true);
    auto controller = loadedController();
    controller->setCatalogWriteFunction(disk.function());
    Project* project = controller->project().data();
    fillCatalog(*project, {"/designs/a"});
    // Marked unsaved so that the background save has something to write.
    project->undoStack()->markUnsaved();
    // Held, so that a record read anew cannot take its place in memory.
    const IFilePtr record = project->files().first();

    // Held after writing: the file is on disk with a later time, but the write has not reported
    // back yet.
    disk.hold(StandInDisk::Hold::AfterWriting);
    controller->saveProjectInBackground();
    QTRY_COMPARE(disk.written().size(), 1);
    // Without the controller knowing the write is its own, this newer time would trigger a reload.
    QVERIFY(controller->catalogFileTime() < QFileInfo(catalogPath()).lastModified());
    controller->reloadProjectIfNewerOnDisk();
    // The same record object is there, so the catalog was not read in again.
    QCOMPARE(project->files().first(), record);

    disk.release();
    controller->finishPendingSaves();
    // Once the write has reported, the recorded time matches the file's, so there is nothing newer
    // to reload.
    QCOMPARE(controller->catalogFileTime(), QFileInfo(catalogPath()).lastModified());
    controller->reloadProjectIfNewerOnDisk();
    QCOMPARE(project->files().first(), record);

    // Another program's write later still is read.
    touchLater(catalogPath(), 20);
    controller->reloadProjectIfNewerOnDisk();
    // A different record object shows that the catalog was read in again.
    QVERIFY(project->files().first() != record);
    QCOMPARE(recordPaths(*project), QStringList({"/designs/a/rose.pes"}));
}

// A quit while a write is under way waits for it: the last edits are on disk afterwards.
void TestProjectController::destructionFinishesAWriteUnderWay()
{
    StandInDisk disk;
    auto controller = loadedController();
    controller->setCatalogWriteFunction(disk.function());
    disk.hold(StandInDisk::Hold::BeforeWriting);
    controller->project()->addTag(QStringLiteral("roses"));
    controller->saveProjectInBackground();
    QTRY_COMPARE(disk.started(), 1);

    // reset() blocks in the destructor on the held write; the helper thread releases the write
    // once that happens, and join waits for it.
    std::thread releaser = releaseOnceBlocked(disk);
    controller.reset();
    releaser.join();
    QCOMPARE(disk.written().size(), 1);
    QCOMPARE(tagsOnDisk(catalogPath()), QStringList({"roses"}));
}

// A save asked for before the restore holds the old catalog: it must not land after the
// restored one.
void TestProjectController::restoreWaitsForASaveUnderWay()
{
    Project backup;
    fillCatalog(backup, {"/restored"});
    const QString archive = mHome->filePath("restore-after-save.qlb");
    // The archive holds a single entry with the backup's catalog under the catalog file's name.
    writeFile(archive, zipOf({{"quillory-organizer.qkl", catalogText(backup)}}));
    StandInDisk disk;
    auto controller = loadedController();
    controller->setCatalogWriteFunction(disk.function());
    disk.hold(StandInDisk::Hold::BeforeWriting);
    controller->project()->setSmartFolders({"/stale"}, "add directory");
    controller->saveProjectInBackground();
    QTRY_COMPARE(disk.started(), 1);

    std::thread releaser = releaseOnceBlocked(disk);
    // The restore blocks on the held stale save until the helper thread lets that save go.
    const QString error = controller->restoreProject(archive, mHome->path());
    releaser.join();
    QCOMPARE(error, QString());
    controller->finishPendingSaves();
    // Ends the scan left running after the restore, keeping designs that were not found.
    controller->finishScan(false);
    // Only the stale save went through the write function, yet the file holds the restored
    // folders, so the stale save landed before the restore.
    QCOMPARE(disk.written().size(), 1);
    Project onDisk;
    onDisk.load(catalogPath());
    QCOMPARE(onDisk.smartFolders(), QStringList({"/restored"}));
    QCOMPARE(controller->project()->smartFolders(), QStringList({"/restored"}));
}

void TestProjectController::legacyCatalogIsMigrated()
{
    Project legacy;
    fillCatalog(legacy, {"/designs/a"});
    DataModelWriter writer;
    QDir().mkpath(mDataDir);
    // The legacy catalog is written in XML under the old file name.
    writer.writeToFile(&legacy, dataPath("quillory-organizer.xml"),
                       DataModelWriter::SaveFormat::Xml);
    const QByteArray xml = readFile(dataPath("quillory-organizer.xml"));
    // An older retired copy already exists; migration replaces it with the XML just read.
    writeFile(dataPath("quillory-organizer.xml.old"), "an older retired catalog");

    auto controller = loadedController();
    QVERIFY(!QFileInfo::exists(dataPath("quillory-organizer.xml")));
    QCOMPARE(readFile(dataPath("quillory-organizer.xml.old")), xml);
    // The new catalog is in the text format, whose header starts with '!'.
    QVERIFY(readFile(catalogPath()).startsWith('!'));
    Project migrated;
    migrated.load(catalogPath());
    QCOMPARE(recordPaths(migrated), QStringList({"/designs/a/rose.pes"}));
    QCOMPARE(migrated.files().first()->notes(), QStringLiteral("my notes on /designs/a"));
    QVERIFY(controller->catalogFileTime().isValid());
}

void TestProjectController::storedFolderListIsNormalised_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("expected");
    // The expected list is sorted, with duplicates, trailing separators and subfolders of listed
    // folders removed.
    QTest::newRow("doubles, trailing separators, subfolders")
        << QStringList({"/b/", "/a", "/a/sub", "/a"}) << QStringList({"/a", "/b"});
    QTest::newRow("dot components") << QStringList({"/x/./y/../z//"}) << QStringList({"/x/z"});
    // "/ab" starts with "/a" but is not below it, so both folders stay.
    QTest::newRow("prefix is no parent")
        << QStringList({"/ab", "/a"}) << QStringList({"/a", "/ab"});
    QTest::newRow("already clean") << QStringList({"/a", "/b"}) << QStringList({"/a", "/b"});
}

void TestProjectController::storedFolderListIsNormalised()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, expected);
    Project saved;
    saved.smartFoldersProp()->setValueWithoutUndoAndAnnounceChange(stored);
    QDir().mkpath(mDataDir);
    writeFile(catalogPath(), catalogText(saved));

    auto controller = loadedController();
    QCOMPARE(controller->project()->smartFolders(), expected);
    // Normalising counts as an edit only when it changed the list.
    QCOMPARE(controller->project()->undoStack()->isSaved(), stored == expected);
    QVERIFY(controller->saveProjectIfModified());
    Project reread;
    reread.load(catalogPath());
    QCOMPARE(reread.smartFolders(), expected);
}

void TestProjectController::reloadsOnlyWhenNewer()
{
    auto controller = loadedController();
    Project other;
    other.smartFoldersProp()->setValueWithoutUndoAndAnnounceChange({"/from/elsewhere"});
    // The file's time before the rewrite; it is set back below, so the content differs while the
    // time does not.
    const QDateTime before = QFileInfo(catalogPath()).lastModified();
    writeFile(catalogPath(), catalogText(other));
    QFile(catalogPath()).open(QIODevice::ReadWrite);
    {
        QFile file(catalogPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(before, QFileDevice::FileModificationTime));
    }
    controller->reloadProjectIfNewerOnDisk();
    // Same time, no reload: the new content on disk is ignored.
    QVERIFY(controller->project()->smartFolders().isEmpty());

    touchLater(catalogPath());
    controller->reloadProjectIfNewerOnDisk();
    QCOMPARE(controller->project()->smartFolders(), QStringList({"/from/elsewhere"}));
    // The reloaded folder does not exist on this machine, so it is marked missing.
    QVERIFY(!controller->project()->missingSmartFolders().isEmpty());
}

void TestProjectController::reloadKeepsUnsavedEdits()
{
    auto controller = loadedController();
    controller->project()->setSmartFolders({"/mine"}, "add directory");
    Project other;
    other.smartFoldersProp()->setValueWithoutUndoAndAnnounceChange({"/theirs"});
    writeFile(catalogPath(), catalogText(other));
    touchLater(catalogPath());

    // With edits that are not saved, a newer file on disk is not read in.
    controller->reloadProjectIfNewerOnDisk();
    QCOMPARE(controller->project()->smartFolders(), QStringList({"/mine"}));
    // The save then writes the unsaved edits over the other program's file.
    QVERIFY(controller->saveProjectIfModified());
    Project reread;
    reread.load(catalogPath());
    QCOMPARE(reread.smartFolders(), QStringList({"/mine"}));
}

void TestProjectController::failedReloadKeepsTheLoadedCatalog()
{
    Project saved;
    fillCatalog(saved, {"/designs/a", "/designs/b"});
    QDir().mkpath(mDataDir);
    writeFile(catalogPath(), catalogText(saved));
    auto controller = loadedController();
    QCOMPARE(controller->project()->files().size(), 2);

    // Starts like a catalog, fails part-way through.
    QByteArray broken = catalogText(saved);
    // Keeps the first two thirds of the text before appending junk, so reading fails part-way
    // through.
    broken.truncate(broken.size() * 2 / 3);
    broken += "\n{{{ not a catalog";
    writeFile(catalogPath(), broken);
    touchLater(catalogPath());
    controller->reloadProjectIfNewerOnDisk();

    QCOMPARE(recordPaths(*controller->project()),
             QStringList({"/designs/a/rose.pes", "/designs/b/rose.pes"}));
    QCOMPARE(controller->project()->files().first()->notes(), QStringLiteral("my notes on /designs/a"));
    // The broken file is not tried again until it changes.
    QCOMPARE(controller->catalogFileTime(), QFileInfo(catalogPath()).lastModified());
}

void TestProjectController::addingFoldersScansAndKeepsTheListClean()
{
    DesignTree tree;
    tree.write("a/rose.pes", "rose");
    tree.write("a/sub/tulip.pes", "tulip");
    tree.write("b/daisy.dst", "daisy");
    auto controller = loadedController();
    GUndoStack* stack = controller->project()->undoStack();

    // The trailing separator is dropped when the folder is stored.
    controller->addDirectories({tree.path("a/sub") + "/"});
    QCOMPARE(controller->project()->smartFolders(), QStringList({tree.path("a/sub")}));
    QCOMPARE(recordPaths(*controller->project()), QStringList({tree.path("a/sub/tulip.pes")}));
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("add directory"));
    // Saved already because folder operations start a background save.
    QVERIFY(stack->isSaved());
    QVERIFY(!controller->isSyncInProgress());
    // The bulk update of the filter has ended, and the filter shows the one record.
    QVERIFY(!filterOf(*controller)->inBulkUpdate());
    QCOMPARE(filterOf(*controller)->filteredFiles().size(), 1);

    // The parent replaces its subfolder.
    controller->addDirectories({tree.path("a")});
    QCOMPARE(controller->project()->smartFolders(), QStringList({tree.path("a")}));
    QCOMPARE(recordPaths(*controller->project()),
             sortedPaths({tree.path("a/rose.pes"), tree.path("a/sub/tulip.pes")}));
    QCOMPARE(stack->count(), 2);

    // A folder inside a watched one changes no list and records no undo step, but is scanned.
    tree.write("a/sub/lily.pes", "lily");
    // The list and the undo stack stay as they are, but the scan still finds the new design.
    controller->addDirectories({tree.path("a/sub")});
    QCOMPARE(controller->project()->smartFolders(), QStringList({tree.path("a")}));
    QCOMPARE(stack->count(), 2);
    QVERIFY(findRecord(*controller->project(), tree.path("a/sub/lily.pes")));

    // Folder operations save behind the window.
    controller->finishPendingSaves();
    Project saved;
    saved.load(catalogPath());
    // Three records: rose, tulip and lily.
    QCOMPARE(recordPaths(saved).size(), 3);
}

// Each scan replaces what was known of the folders it listed, and only of those; a folder
// that leaves the library takes its unreadable folders with it.
void TestProjectController::unreadableFoldersFollowTheScans()
{
    DesignTree tree;
    tree.write("a/rose.pes", "rose");
    tree.write("a/locked/tulip.pes", "tulip");
    tree.write("b/daisy.dst", "daisy");
    auto controller = loadedController();
    Project* project = controller->project().data();

    {
        // The denial lives only in this block, so it covers the scan inside it.
        const UnlistableFolder denied(tree.path("a/locked"));
        controller->addDirectories({tree.path("a"), tree.path("b")});
    }
    QCOMPARE(project->unreadableFolders(), QStringList{tree.path("a/locked")});
    // The controller's query keeps only unreadable folders below the folders it is given.
    QCOMPARE(controller->unreadableFolders({tree.path("a")}), QStringList{tree.path("a/locked")});
    QCOMPARE(controller->unreadableFolders({tree.path("b")}), QStringList());
    QCOMPARE(recordPaths(*project), sortedPaths({tree.path("a/rose.pes"), tree.path("b/daisy.dst")}));

    {
        const UnlistableFolder denied(tree.path("b"));
        controller->rescanFolders({tree.path("b")});
    }
    // A rescan of b adds b as unreadable and keeps a/locked, since a was not listed again.
    QCOMPARE(project->unreadableFolders(), (QStringList{tree.path("a/locked"), tree.path("b")}));

    // The whole library listed again: only what is still locked stays.
    {
        const UnlistableFolder denied(tree.path("b"));
        controller->beginScan();
        controller->finishScan(true);
    }
    // A full scan replaces the whole list: a/locked is readable again and leaves, while b stays.
    QCOMPARE(project->unreadableFolders(), QStringList{tree.path("b")});
    // Now that a/locked is readable, tulip is found too: three records.
    QCOMPARE(recordPaths(*project).size(), 3);

    controller->selectionModel()->filter()->setDirectory(tree.path("b"));
    // Removing b from the library also drops b from the unreadable list.
    controller->removeSelectedDirectory();
    QCOMPARE(project->unreadableFolders(), QStringList());
}

void TestProjectController::undoingAFolderRemovalBringsItsRecordsBack()
{
    DesignTree tree;
    tree.write("a/rose.pes", "rose");
    tree.write("b/daisy.dst", "daisy");
    auto controller = loadedController();
    controller->addDirectories({tree.path("a"), tree.path("b")});
    IFilePtr rose = findRecord(*controller->project(), tree.path("a/rose.pes"));
    QVERIFY(rose);
    rose->setNotes("gift for Anna");
    rose->setTags({"flowers", "spring"});
    rose->setFavorite(true);
    // Marked missing so that the check below shows the removal clears the mark.
    controller->setMissingSmartFolders({tree.path("a")});

    // The directory filter chooses which watched folder removeSelectedDirectory removes.
    filterOf(*controller)->setDirectoryFilter(tree.path("a"));
    controller->removeSelectedDirectory();
    QCOMPARE(controller->project()->smartFolders(), QStringList({tree.path("b")}));
    QCOMPARE(recordPaths(*controller->project()), QStringList({tree.path("b/daisy.dst")}));
    QVERIFY(controller->project()->missingSmartFolders().isEmpty());
    QCOMPARE(controller->project()->undoStack()->undoText(), QStringLiteral("remove directory"));

    controller->project()->undoStack()->undo();
    QCOMPARE(controller->project()->smartFolders(),
             sortedPaths({tree.path("a"), tree.path("b")}));
    const IFilePtr back = findRecord(*controller->project(), tree.path("a/rose.pes"));
    QVERIFY(back);
    // The record comes back with its notes, tags and favourite mark.
    QCOMPARE(back->notes(), QStringLiteral("gift for Anna"));
    QCOMPARE(back->tags(), QStringList({"flowers", "spring"}));
    QVERIFY(back->isFavorite());
    // The catalog written after the undo holds both records.
    QVERIFY(controller->saveProjectIfModified());
    Project saved;
    saved.load(catalogPath());
    QCOMPARE(recordPaths(saved).size(), 2);

    controller->project()->undoStack()->redo();
    QCOMPARE(recordPaths(*controller->project()), QStringList({tree.path("b/daisy.dst")}));

    // A folder that is not watched, or none chosen: nothing happens.
    filterOf(*controller)->setDirectoryFilter(tree.path("a/sub"));
    controller->removeSelectedDirectory();
    QCOMPARE(controller->project()->smartFolders(), QStringList({tree.path("b")}));
}

void TestProjectController::undoingAFolderRemovalKeepsRecordsAddedSince()
{
    DesignTree tree;
    tree.write("a/rose.pes", "rose");
    tree.write("b/daisy.dst", "daisy");
    auto controller = loadedController();
    controller->addDirectories({tree.path("a"), tree.path("b")});
    filterOf(*controller)->setDirectoryFilter(tree.path("a"));
    controller->removeSelectedDirectory();

    tree.write("b/lily.pes", "lily");
    controller->beginScan();
    // A full scan finds lily, which has been in the catalog ever since the folder removal.
    controller->finishScan(false);
    IFilePtr lily = findRecord(*controller->project(), tree.path("b/lily.pes"));
    QVERIFY(lily);
    lily->setNotes("added after the removal");

    // Back past the note and the removal: the folder's record returns, the new one stays.
    GUndoStack* undo = controller->project()->undoStack();
    // The first undo reverts the note on lily; the second reverts the removal.
    undo->undo();
    QCOMPARE(undo->undoText(), QStringLiteral("remove directory"));
    undo->undo();
    QCOMPARE(recordPaths(*controller->project()),
             sortedPaths({tree.path("a/rose.pes"), tree.path("b/daisy.dst"),
                          tree.path("b/lily.pes")}));
    // The same lily object stays in the catalog while the removed folder's record returns.
    QCOMPARE(findRecord(*controller->project(), tree.path("b/lily.pes")), lily);

    // And forward again: the note lands on the record that is still in the catalog.
    undo->redo();
    undo->redo();
    QCOMPARE(recordPaths(*controller->project()),
             sortedPaths({tree.path("b/daisy.dst"), tree.path("b/lily.pes")}));
    QCOMPARE(findRecord(*controller->project(), tree.path("b/lily.pes"))->notes(),
             QStringLiteral("added after the removal"));
}

void TestProjectController::undoingAFolderAdditionTakesItsRecordsAlong_data()
{
    // Folders added before the folder under test, relative to the tree.
    QTest::addColumn<QStringList>("watched");
    // The records expected once the addition of a is undone.
    QTest::addColumn<QStringList>("recordsBefore");
    QTest::newRow("a folder beside the watched one") << QStringList{"b"}
                                                     << QStringList{"b/daisy.dst"};
    // Adding a replaces a/sub in the list; undoing brings a/sub back along with its tulip record.
    QTest::newRow("the parent of a watched folder") << QStringList{"a/sub"}
                                                    << QStringList{"a/sub/tulip.pes"};
    // With no earlier folder, undoing the addition leaves neither folders nor records.
    QTest::newRow("the first folder") << QStringList() << QStringList();
}

void TestProjectController::undoingAFolderAdditionTakesItsRecordsAlong()
{
    QFETCH(QStringList, watched);
    QFETCH(QStringList, recordsBefore);
    DesignTree tree;
    tree.write("a/rose.pes", "rose");
    tree.write("a/sub/tulip.pes", "tulip");
    tree.write("b/daisy.dst", "daisy");
    const auto paths = [&tree](const QStringList& relative) {
        QStringList result;
        for (const QString& path : relative)
            result.append(tree.path(path));
        return result;
    };
    auto controller = loadedController();
    Project& project = *controller->project();
    GUndoStack* stack = project.undoStack();
    if (!watched.isEmpty())
        controller->addDirectories(paths(watched));
    const QStringList foldersBefore = project.smartFolders();
    controller->addDirectories({tree.path("a")});
    const QStringList foldersAfter = project.smartFolders();
    IFilePtr rose = findRecord(project, tree.path("a/rose.pes"));
    QVERIFY(rose);
    rose->setNotes("gift for Anna");
    // A design that turns up in the added folder later, found by a rescan.
    tree.write("a/lily.pes", "lily");
    // The rescan records no undo step of its own, so two undos below take back the note and then
    // the addition.
    controller->beginScan();
    controller->finishScan(false);
    QVERIFY(findRecord(project, tree.path("a/lily.pes")));
    const QStringList recordsAfter = recordPaths(project);

    stack->undo();
    // The first undo clears the note.
    QCOMPARE(rose->notes(), QString());
    QCOMPARE(stack->undoText(), QStringLiteral("add directory"));
    stack->undo();
    QCOMPARE(project.smartFolders(), foldersBefore);
    // Lily, found by the rescan after the addition, leaves with the folder too.
    QCOMPARE(recordPaths(project), sortedPaths(paths(recordsBefore)));
    // The catalog as written holds what it shows.
    QVERIFY(controller->saveProjectIfModified());
    Project saved;
    saved.load(catalogPath());
    QCOMPARE(recordPaths(saved), sortedPaths(paths(recordsBefore)));

    // Forward again: the same records return, and the note lands on the one shown.
    stack->redo();
    stack->redo();
    QCOMPARE(project.smartFolders(), foldersAfter);
    // Lily comes back as well, as the same set of records as before the undos.
    QCOMPARE(recordPaths(project), recordsAfter);
    QCOMPARE(findRecord(project, tree.path("a/rose.pes")), rose);
    QCOMPARE(rose->notes(), QStringLiteral("gift for Anna"));
}

void TestProjectController::aFolderStepUndoneWhileTheFolderIsAbsentLeavesItMissing()
{
    DesignTree tree;
    tree.write("a/rose.pes", "rose");
    tree.write("b/daisy.dst", "daisy");
    auto controller = loadedController();
    Project& project = *controller->project();
    GUndoStack* stack = project.undoStack();
    controller->addDirectories({tree.path("a")});
    controller->addDirectories({tree.path("b")});
    QVERIFY(QDir(tree.path("a")).removeRecursively());
    // Folder a is gone from the disk, so it is marked missing.
    controller->markAbsentSmartFoldersMissing();
    QCOMPARE(project.missingSmartFolders(), QStringList{tree.path("a")});

    filterOf(*controller)->setDirectoryFilter(tree.path("a"));
    controller->removeSelectedDirectory();
    // Removing a clears its missing mark; undoing the removal marks it again, since the folder is
    // still absent.
    QVERIFY(project.missingSmartFolders().isEmpty());
    stack->undo();
    QCOMPARE(project.missingSmartFolders(), QStringList{tree.path("a")});
    QVERIFY(findRecord(project, tree.path("a/rose.pes")));

    // Back past the addition of the absent folder: no longer watched, no longer missing.
    stack->undo();
    stack->undo();
    QCOMPARE(project.smartFolders(), QStringList());
    QVERIFY(project.missingSmartFolders().isEmpty());
    stack->redo();
    QCOMPARE(project.missingSmartFolders(), QStringList{tree.path("a")});
}

void TestProjectController::scanRemovesVanishedDesignsOnlyWhenAsked()
{
    DesignTree tree;
    tree.write("a/rose.pes", "rose");
    tree.write("a/tulip.pes", "tulip");
    auto controller = loadedController();
    controller->addDirectories({tree.path("a")});
    tree.remove("a/tulip.pes");
    tree.write("a/lily.pes", "lily");

    // finishScan with no scan begun leaves the catalog as it is.
    controller->finishScan(true); // nothing begun: nothing happens
    QCOMPARE(recordPaths(*controller->project()).size(), 2);

    controller->beginScan();
    // The scan that was begun counts tulip as gone.
    QCOMPARE(controller->disappearedFileCount(), 1);
    controller->finishScan(false);
    // With false, the vanished tulip is kept and the new lily is added.
    QCOMPARE(recordPaths(*controller->project()),
             sortedPaths({tree.path("a/lily.pes"), tree.path("a/rose.pes"),
                          tree.path("a/tulip.pes")}));
    QCOMPARE(controller->disappearedFileCount(), 0);

    controller->beginScan();
    controller->beginScan(); // the first running scan is discarded unapplied
    // With true, the vanished tulip is removed.
    controller->finishScan(true);
    QCOMPARE(recordPaths(*controller->project()),
             sortedPaths({tree.path("a/lily.pes"), tree.path("a/rose.pes")}));
    controller->finishPendingSaves();
    Project saved;
    saved.load(catalogPath());
    QCOMPARE(recordPaths(saved), recordPaths(*controller->project()));
}

void TestProjectController::relocationMovesTheFolderAndItsRecords()
{
    DesignTree tree;
    tree.write("old/rose.pes", "rose");
    auto controller = loadedController();
    controller->addDirectories({tree.path("old")});
    findRecord(*controller->project(), tree.path("old/rose.pes"))->setNotes("kept");
    tree.move("old", "new");

    // The new root is given with a trailing separator and is stored without it.
    const RelocationPlan plan = controller->planRelocation(tree.path("old"), tree.path("new") + "/");
    QVERIFY(!plan.aborted);
    controller->applyRelocation(plan);
    QCOMPARE(controller->project()->smartFolders(), QStringList({tree.path("new")}));
    const IFilePtr moved = findRecord(*controller->project(), tree.path("new/rose.pes"));
    QVERIFY(moved);
    QCOMPARE(moved->notes(), QStringLiteral("kept"));
    QVERIFY(controller->project()->undoStack()->isSaved());
    // Undoing the addition of the old folder would now take the moved records away.
    QVERIFY(!controller->project()->undoStack()->canUndo());

    RelocationPlan refused;
    refused.oldRoot = tree.path("new");
    refused.newRoot = tree.path("elsewhere");
    // An aborted plan is ignored entirely.
    refused.aborted = true;
    controller->applyRelocation(refused);
    QCOMPARE(controller->project()->smartFolders(), QStringList({tree.path("new")}));
}

void TestProjectController::reentryDuringAScanIsTurnedAway()
{
    DesignTree tree;
    tree.write("a/rose.pes", "rose");
    tree.write("b/daisy.pes", "daisy");
    auto controller = loadedController();
    ReentrantProgress progress;
    progress.controller = controller.get();
    controller->setProgressAbortListener(&progress);
    // This runs once, at the first progress step inside the scan of a. Every call in it meets the
    // sync guard: nothing is added or scanned, and the relocation plan comes back aborted.
    progress.onProceed = [&] {
        controller->addDirectories({tree.path("b")});
        controller->rescanFolders({tree.path("b")});
        controller->beginScan();
        controller->finishScan(true);
        QVERIFY(controller->planRelocation(tree.path("a"), tree.path("b")).aborted);
        controller->reloadProjectIfNewerOnDisk();
    };

    controller->addDirectories({tree.path("a")});
    QVERIFY(!progress.guardSeen.isEmpty());
    // The guard was already up at the first progress step.
    QVERIFY(progress.guardSeen.first());
    QCOMPARE(controller->project()->smartFolders(), QStringList({tree.path("a")}));
    QCOMPARE(recordPaths(*controller->project()), QStringList({tree.path("a/rose.pes")}));
    // The turned-away beginScan did not count anything as gone.
    QCOMPARE(controller->disappearedFileCount(), 0);
    QVERIFY(!controller->isSyncInProgress());
}

void TestProjectController::reappearedFolderIsReportedOnce()
{
    DesignTree tree;
    tree.write("stick/rose.pes", "rose");
    auto controller = loadedController();
    controller->addDirectories({tree.path("stick")});
    // Moving the folder away makes it absent, as an unplugged drive would.
    tree.move("stick", "unplugged");
    controller->markAbsentSmartFoldersMissing();
    QCOMPARE(controller->project()->missingSmartFolders(), QStringList({tree.path("stick")}));

    QVERIFY(controller->reappearedSmartFolders().isEmpty());
    tree.move("unplugged", "stick");
    // The folder is reported while it is still marked missing; once the rescan clears the mark, it
    // is no longer reported.
    QCOMPARE(controller->reappearedSmartFolders(), QStringList({tree.path("stick")}));
    controller->rescanFolders({tree.path("stick")});
    QVERIFY(controller->project()->missingSmartFolders().isEmpty());
    QVERIFY(controller->reappearedSmartFolders().isEmpty());
}

void TestProjectController::reloadOfAllDesignsDropsThePreviews()
{
    DesignTree tree;
    tree.write("a/rose.pes", "rose");
    auto controller = loadedController();
    controller->addDirectories({tree.path("a")});
    IFilePtr rose = findRecord(*controller->project(), tree.path("a/rose.pes"));
    rose->setContentHash(QByteArray(16, 'h'));
    // An empty hash gives the preview folder's path prefix, which the file names below are
    // appended to.
    const QString previews = GlobalSettings().previewImagePath(QByteArray());
    writeFile(previews + "0123.png", "png");
    writeFile(previews + "4567.PNG", "png");
    writeFile(previews + ".hidden.png", "png");
    writeFile(previews + "sub/89ab.png", "png");
    writeFile(previews + "notes.txt", "txt");

    controller->beginReload();
    // beginReload deletes only the top-level .png files, in any letter case; hidden files,
    // subfolders and other files stay.
    QCOMPARE(QDir(previews).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({".hidden.png", "notes.txt", "sub"}));
    controller->finishScan(true);
    // The reload also drops the record's content hash.
    QVERIFY(findRecord(*controller->project(), tree.path("a/rose.pes"))->contentHash().isEmpty());
}

// A catalog of several mebibytes is read while the text behind the reading is given back.
void TestProjectController::exportThenRestoreGivesAnEqualCatalog_data()
{
    QTest::addColumn<int>("moreFolders");
    QTest::addColumn<int>("notesLength");
    QTest::newRow("small") << 0 << 0;
    QTest::newRow("several mebibytes") << 300 << 20000;
}

void TestProjectController::exportThenRestoreGivesAnEqualCatalog()
{
    QFETCH(int, moreFolders);
    QFETCH(int, notesLength);
    auto controller = loadedController();
    QStringList folders{"/nowhere/a", "/nowhere/b"};
    for (int i = 0; i < moreFolders; ++i)
        folders.append(QStringLiteral("/nowhere/more %1").arg(i));
    fillCatalog(*controller->project(), folders);
    // A backup holds the thread pool as it stands: also a thread no record uses any more.
    ThreadPool* pool = controller->project()->threadPool();
    controller->project()->files().first()->setThreadIds(
        {pool->getOrAddThread(QColor("#aa0000"), "Red", "Madeira")->id()});
    pool->getOrAddThread(QColor("#0000aa"), "Blue", "Madeira");
    // 2000 repetitions of a line of about ten bytes come to about 20 KB of notes per record. With
    // 300 extra folders that is roughly 6 MB of catalog; arg fills every %1 with the record's
    // index.
    const QString notes = QStringLiteral("line \"%1\"\n").repeated(notesLength / 10);
    for (int i = 2; i < folders.size(); ++i)
        controller->project()->files().at(i)->setNotes(notes.arg(i));
    // Marked unsaved so that the catalog counts as modified.
    controller->project()->undoStack()->markUnsaved();
    const QByteArray before = catalogText(*controller->project());
    // Neither this folder nor its parent exists beforehand, so the backup creates them.
    const QString archive = mHome->filePath("backups/deep/quillory-backup-2026-01-02-030405.qlb");

    // An empty string means the backup succeeded.
    QCOMPARE(controller->backupProject(archive), QString());
    QZipReader zip(archive);
    QCOMPARE(zip.fileInfoList().size(), 1);
    QCOMPARE(zip.fileInfoList().first().filePath, QStringLiteral("quillory-organizer.qkl"));
    QCOMPARE(zip.fileData("quillory-organizer.qkl"), before);
    // The unused thread is part of the backup.
    QVERIFY(before.contains("Blue"));

    // One saved change and one unsaved change; the restore must replace both.
    controller->project()->setSmartFolders({"/changed"}, "add directory");
    QVERIFY(controller->saveProjectIfModified());
    controller->project()->setSmartFolders({"/unsaved"}, "add directory");

    QCOMPARE(controller->restoreProject(archive, mHome->path()), QString());
    controller->finishScan(false);
    // The restored catalog produces the same bytes as the one backed up.
    QCOMPARE(catalogText(*controller->project()), before);
    QCOMPARE(controller->project()->files().first()->notes(), QStringLiteral("my notes on /nowhere/a"));
    QVERIFY(controller->project()->files().first()->isFavorite());
}

void TestProjectController::brokenBackupKeepsTheCatalog_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QString>("error");
    Project sample;
    fillCatalog(sample, {"/x"});
    QByteArray truncatedBody = catalogText(sample);
    truncatedBody.truncate(truncatedBody.size() / 2);
    truncatedBody += "\n}}}";

    // Starts with the signature letters but is no archive.
    QTest::newRow("not an archive") << QByteArray("PK but not a zip at all")
                                    << "Cannot read backup file.";
    QTest::newRow("no catalog entry")
        << zipOf({{"readme.txt", "hello"}}) << "Backup file does not contain project data.";
    QTest::newRow("empty catalog entry")
        << zipOf({{"quillory-organizer.qkl", ""}}) << "Backup file does not contain project data.";
    QTest::newRow("foreign text file")
        << zipOf({{"quillory-organizer.qkl", "hello"}})
        << "Backup file is not a valid QuilloryOrganizer backup.";
    QTest::newRow("header fine, body broken")
        << zipOf({{"quillory-organizer.qkl", truncatedBody}})
        << "Backup file is not a valid QuilloryOrganizer backup.";
    // A backup holds one catalog: with two, which is meant is unknown.
    const QByteArray valid = catalogText(sample);
    // Two entries with the same name are refused as a whole, even though each holds a valid
    // catalog.
    QTest::newRow("two catalog entries")
        << zipOf({{"quillory-organizer.qkl", valid}, {"quillory-organizer.qkl", valid}})
        << "Backup file is not a valid QuilloryOrganizer backup.";
    QTest::newRow("empty catalog entry before a valid one")
        << zipOf({{"quillory-organizer.qkl", ""}, {"quillory-organizer.qkl", valid}})
        << "Backup file is not a valid QuilloryOrganizer backup.";
    QTest::newRow("text and XML catalog")
        << zipOf({{"quillory-organizer.xml",
                   "<quillory_organizer version=\"1.0\"></quillory_organizer>"},
                  {"quillory-organizer.qkl", valid}})
        << "Backup file is not a valid QuilloryOrganizer backup.";
    QTest::newRow("newer XML")
        << zipOf({{"quillory-organizer.xml", "<quillory_organizer version=\"1.2\"></quillory_organizer>"}})
        << "This backup uses project format 1.2; this build restores up to format 1.1.";

    // A backup cut short (a copy or download that did not finish) or changed on the way is
    // damaged, whether it has lost its directory, part of its catalog too, or a byte inside.
    const QString damaged = "Backup file is damaged.";
    const QByteArray whole = zipOf({{"quillory-organizer.qkl", valid}});
    // The archive is cut where the central directory would begin.
    QTest::newRow("cut before its directory")
        << whole.left(whole.indexOf(QByteArray("PK\x01\x02", 4))) << damaged;
    QTest::newRow("cut half-way") << whole.left(whole.size() / 2) << damaged;
    // Eight bytes hold only part of the first local header.
    QTest::newRow("cut after its first bytes") << whole.left(8) << damaged;
    // A byte 20 bytes into the compressed catalog is changed.
    QTest::newRow("a byte of the compressed catalog changed")
        << withDataByteChanged(whole, 20) << damaged;
    // Read without a complaint, the catalog would come back with the notes changed.
    QTest::newRow("a byte of the stored catalog changed")
        << withDataByteChanged(storedZipOf("quillory-organizer.qkl", valid),
                               valid.indexOf("my notes on"))
        << damaged;
}

void TestProjectController::brokenBackupKeepsTheCatalog()
{
    QFETCH(QByteArray, archive);
    QFETCH(QString, error);
    auto controller = loadedController();
    fillCatalog(*controller->project(), {"/designs/kept"});
    controller->project()->undoStack()->markUnsaved();
    QVERIFY(controller->saveProjectIfModified());
    const QByteArray onDisk = readFile(catalogPath());
    const QString path = mHome->filePath("broken.qlb");
    writeFile(path, archive);

    // A refused backup leaves the catalog file and the records in memory exactly as they were.
    QCOMPARE(controller->restoreProject(path, mHome->path()), error);
    QCOMPARE(readFile(catalogPath()), onDisk);
    QCOMPARE(recordPaths(*controller->project()), QStringList({"/designs/kept/rose.pes"}));
    // An absent archive gives the same message as an unreadable one.
    QCOMPARE(controller->restoreProject(mHome->filePath("absent.qlb"), mHome->path()),
             QStringLiteral("Cannot read backup file."));
}

void TestProjectController::oversizedBackupEntryIsRefusedUninflated()
{
    Project sample;
    // Claim an uncompressed size of 3 GiB in the local and the central header.
    const QByteArray zip =
        withDeclaredSize(zipOf({{"quillory-organizer.qkl", catalogText(sample)}}), 3u << 30);
    const QString path = mHome->filePath("huge.qlb");
    writeFile(path, zip);
    auto controller = loadedController();
    // The message names the claimed size and the bound.
    QCOMPARE(controller->restoreProject(path, mHome->path()), tooLargeBackup(3u << 30));
}

// A valid catalog whose headers claim 10 bytes: inflating must stop at the claim, so the
// catalog behind it is never taken.
void TestProjectController::entryHoldingMoreThanItDeclaresIsRefused()
{
    Project sample;
    fillCatalog(sample, {"/restored"});
    // The catalog is longer than the 10 bytes its headers claim.
    const QByteArray zip = withDeclaredSize(zipOf({{"quillory-organizer.qkl", catalogText(sample)}}), 10);
    const QString path = mHome->filePath("lying.qlb");
    writeFile(path, zip);
    auto controller = loadedController();
    QCOMPARE(controller->restoreProject(path, mHome->path()),
             QStringLiteral("Backup file is damaged."));
    // Nothing from the backup reaches the catalog.
    QCOMPARE(recordPaths(*controller->project()), QStringList());
}

// The headers' claim alone decides: the catalog behind a claim beyond the bound is never read,
// while the same catalog under a claim at the bound is restored.
void TestProjectController::declaredSizeBeyondAnyCatalogIsRefused_data()
{
    QTest::addColumn<quint32>("claimed");
    QTest::addColumn<bool>("refused");
    const quint32 bound = quint32(ProjectController::kMaxBackupEntrySize);
    QTest::newRow("3 GiB") << (3u << 30) << true;
    QTest::newRow("one byte beyond the bound") << bound + 1 << true;
    // A claim equal to the bound is accepted, so the bound itself is allowed.
    QTest::newRow("at the bound") << bound << false;
}

void TestProjectController::declaredSizeBeyondAnyCatalogIsRefused()
{
    QFETCH(quint32, claimed);
    QFETCH(bool, refused);
    // The bound is at least 64 MiB (67,108,864 bytes), far above the small sample, so under the
    // claim at the bound the data is shorter than claimed and is restored.
    QVERIFY(ProjectController::kMaxBackupEntrySize >= 64 << 20);
    Project sample;
    fillCatalog(sample, {"/restored"});
    const QString path = mHome->filePath("claims.qlb");
    writeFile(path,
              withDeclaredSize(zipOf({{"quillory-organizer.qkl", catalogText(sample)}}), claimed));
    auto controller = loadedController();
    QCOMPARE(controller->restoreProject(path, mHome->path()),
             refused ? tooLargeBackup(claimed) : QString());
    controller->finishScan(false);
    QCOMPARE(recordPaths(*controller->project()),
             refused ? QStringList() : QStringList({"/restored/rose.pes"}));
}

// What the export writes, the restore takes: a catalog is refused at both ends or at neither,
// and a refusal names the bound. The catalog of 842,559 designs (283 MB) that a backup once
// held and the restore then refused is among them.
void TestProjectController::everyCatalogABackupTakesIsRestored_data()
{
    QTest::addColumn<qint64>("catalogBytes");
    const qint64 bound = ProjectController::kMaxBackupEntrySize;
    // 283 MB is the catalog size named in the comment above.
    QTest::newRow("842,559 designs") << qint64(283'000'000);
    QTest::newRow("at the bound") << bound;
    QTest::newRow("one byte beyond the bound") << bound + 1;
    QTest::newRow("3 GiB") << (qint64(3) << 30);
}

void TestProjectController::everyCatalogABackupTakesIsRestored()
{
    QFETCH(qint64, catalogBytes);
    // An empty result means the export accepts a catalog of this size.
    const QString exportProblem = ProjectController::backupSizeProblem(catalogBytes);
    // The restore sees the catalog's size as its entry's claim, which is all it goes by
    // before inflating.
    Project sample;
    fillCatalog(sample, {"/restored"});
    const QString path = mHome->filePath("sized.qlb");
    writeFile(path, withDeclaredSize(zipOf({{"quillory-organizer.qkl", catalogText(sample)}}),
                                     quint32(catalogBytes)));
    auto controller = loadedController();
    const QString restoreProblem = controller->restoreProject(path, mHome->path());
    // Export and restore refuse the same sizes.
    QCOMPARE(restoreProblem.isEmpty(), exportProblem.isEmpty());
    if (exportProblem.isEmpty())
        return;
    const QString bound = QLocale().formattedDataSize(ProjectController::kMaxBackupEntrySize, 0);
    // The export's wording speaks of the library's data, the restore's of the backup's library
    // data.
    QCOMPARE(exportProblem, QStringLiteral("The library's data is %1, more than the %2 a backup can hold.")
                                .arg(QLocale().formattedDataSize(catalogBytes), bound));
    QCOMPARE(restoreProblem, tooLargeBackup(quint32(catalogBytes)));
}

// A restore that cannot unpack the catalog into the temporary folder says why, in the
// system's words.
void TestProjectController::restoreNamesWhyTheCatalogCannotBeUnpacked_data()
{
    QTest::addColumn<bool>("fileInPlace");
    QTest::addColumn<int>("error");
    // The file-size limit below makes unpacking fail with EFBIG.
    QTest::newRow("temporary folder full") << false << EFBIG;
    // A plain file stands at the temporary folder's path, so unpacking fails with ENOTDIR.
    QTest::newRow("a file in the temporary folder's place") << true << ENOTDIR;
}

void TestProjectController::restoreNamesWhyTheCatalogCannotBeUnpacked()
{
    QFETCH(bool, fileInPlace);
    QFETCH(int, error);
    Project sample;
    fillCatalog(sample, {"/restored/a", "/restored/b", "/restored/c"});
    const QByteArray catalog = catalogText(sample);
    const QString path = mHome->filePath("unpack.qlb");
    writeFile(path, zipOf({{"quillory-organizer.qkl", catalog}}));
    auto controller = loadedController();
    fillCatalog(*controller->project(), {"/designs/kept"});
    controller->project()->undoStack()->markUnsaved();
    QVERIFY(controller->saveProjectIfModified());

    QString problem;
    QString folder = mHome->tempPath();
    if (fileInPlace) {
        folder = mHome->filePath("not-a-folder");
        writeFile(folder, "x");
        const QByteArray saved = qgetenv("TMPDIR");
        // The temporary folder is taken from TMPDIR here; the old value is put back right after
        // the restore.
        qputenv("TMPDIR", QFile::encodeName(folder));
        problem = controller->restoreProject(path, mHome->path());
        qputenv("TMPDIR", saved);
    } else {
        // Room for a part of the catalog only.
        FileSizeLimit limit(rlim_t(catalog.size() / 2));
        QVERIFY(limit.isActive());
        problem = controller->restoreProject(path, mHome->path());
    }
    // The folder appears with native separators, followed by the system's text for the error.
    QCOMPARE(problem, QStringLiteral("Cannot unpack the backup into the temporary folder %1: %2")
                          .arg(QDir::toNativeSeparators(folder), qt_error_string(error)));
    // The current catalog stays as it was.
    QCOMPARE(recordPaths(*controller->project()), QStringList({"/designs/kept/rose.pes"}));
    // Nothing of the attempt is left in the temporary folder.
    QCOMPARE(QDir(mHome->tempPath()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The archive is read while the event loop runs: what is due meanwhile (a repaint, a timer)
// is served before the restore returns.
void TestProjectController::windowKeepsPaintingWhileABackupIsRead()
{
    Project sample;
    fillCatalog(sample, {"/restored"});
    const QString path = mHome->filePath("plain.qlb");
    writeFile(path, zipOf({{"quillory-organizer.qkl", catalogText(sample)}}));
    auto controller = loadedController();
    bool restoring = false;
    QList<bool> seen;
    // Fires inside the restore's event loop; had it fired after the restore returned, seen would
    // hold false and false.
    QTimer::singleShot(0, this, [&] { seen << restoring << controller->isSyncInProgress(); });
    restoring = true;
    QCOMPARE(controller->restoreProject(path, mHome->path()), QString());
    restoring = false;
    // Folder operations were kept out while it waited, and are welcome again.
    QCOMPARE(seen, QList<bool>({true, true}));
    QVERIFY(!controller->isSyncInProgress());
    controller->finishScan(false);
    QCOMPARE(recordPaths(*controller->project()), QStringList({"/restored/rose.pes"}));
}

// A restored catalog, or one another program wrote, is read into the window's catalog with
// pauses in which the event loop runs: what is due is served while the catalog is half read,
// and what would change it (a folder operation, a reload) is turned away until the read is
// done.
void TestProjectController::windowKeepsPaintingWhileACatalogIsRead_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("restore of a backup") << true;
    QTest::newRow("reload of a newer file") << false;
}

void TestProjectController::windowKeepsPaintingWhileACatalogIsRead()
{
    QFETCH(bool, restore);
    const QStringList folders = {"/read/a", "/read/b", "/read/c"};
    Project sample;
    fillCatalog(sample, folders);
    const QString archive = mHome->filePath("paced.qlb");
    writeFile(archive, zipOf({{"quillory-organizer.qkl", catalogText(sample)}}));
    auto controller = loadedController();
    if (!restore) {
        writeFile(catalogPath(), catalogText(sample));
        // For a reload, the same catalog is written to the file with a newer time.
        touchLater(catalogPath());
    }
    const QString other = mHome->filePath("added-while-reading");
    // A folder that is offered during the read and must not be added.
    writeFile(other + "/daisy.pes", "daisy");

    const std::chrono::milliseconds interval = ProjectController::readPauseInterval();
    // The scope guard puts the old interval back however the test ends.
    const auto resetInterval =
        qScopeGuard([interval] { ProjectController::setReadPauseInterval(interval); });
    ProjectController::setReadPauseInterval(std::chrono::milliseconds(0));
    const QStringList restored = {"/read/a/rose.pes", "/read/b/rose.pes", "/read/c/rose.pes"};
    int halfReadTicks = 0;
    int afterReadTicks = 0;
    bool guarded = true;
    QTimer tick;
    tick.setInterval(0);
    connect(&tick, &QTimer::timeout, this, [&] {
        // The catalog is read inside a bulk operation of the window's registry.
        if (ChangeManager::instance()->bulkDepth() == 0) {
            // Once read, the restored catalog's folders are looked for on this machine and
            // scanned, which for a large catalog takes as long as a good part of the read.
            if (restore && recordPaths(*controller->project()) == restored) {
                ++afterReadTicks;
                guarded = guarded && controller->isSyncInProgress();
                controller->addDirectories({other});
            }
            return;
        }
        ++halfReadTicks;
        guarded = guarded && controller->isSyncInProgress();
        controller->addDirectories({other});
        // Every tick moves the file's time further on (61 s, then 62 s, and so on), so each reload
        // attempt finds the file newer and must still be turned away.
        touchLater(catalogPath(), 60 + halfReadTicks);
        controller->reloadProjectIfNewerOnDisk();
    });
    tick.start();
    if (restore)
        QCOMPARE(controller->restoreProject(archive, mHome->path()), QString());
    else
        controller->reloadProjectIfNewerOnDisk();
    tick.stop();

    QVERIFY(halfReadTicks > 0);
    // Only a restore scans after the read; a reload has no after-read ticks.
    QCOMPARE(afterReadTicks > 0, restore);
    // The guard was up at every tick that tried to change the catalog.
    QVERIFY(guarded);
    QVERIFY(!controller->isSyncInProgress());
    if (restore)
        controller->finishScan(false);
    // The folder offered during the read was never added.
    QCOMPARE(controller->project()->smartFolders(), folders);
    QCOMPARE(recordPaths(*controller->project()), restored);
}

// The views hear of the restored records once their absent folders are marked missing: before,
// every design of such a folder would fill the window for a moment.
void TestProjectController::restoredRecordsReachTheViewsWithTheirFoldersMarked()
{
    const QStringList folders = {"/absent/a", "/absent/b"};
    Project sample;
    fillCatalog(sample, folders);
    const QString archive = mHome->filePath("marked.qlb");
    writeFile(archive, zipOf({{"quillory-organizer.qkl", catalogText(sample)}}));
    auto controller = loadedController();

    struct View : Observer
    {
        Project* project = nullptr;
        int restoredSeen = 0;
        int restoredSeenUnmarked = 0;
        void observedObjectChanged(const Observable*) override
        {
            // Notifications that come while the catalog is still empty are not counted.
            if (project->files().isEmpty())
                return;
            ++restoredSeen;
            if (project->missingSmartFolders().isEmpty())
                ++restoredSeenUnmarked;
        }
    } view;
    view.project = controller->project().data();
    view.project->filesProp()->registerObserver(&view);
    view.project->missingSmartFoldersProp()->registerObserver(&view);
    // The scope guard unregisters the view however the test ends.
    const auto stopWatching = qScopeGuard([&] {
        view.project->filesProp()->unregister(&view);
        view.project->missingSmartFoldersProp()->unregister(&view);
    });

    QCOMPARE(controller->restoreProject(archive, mHome->path()), QString());
    controller->finishScan(false);
    QVERIFY(view.restoredSeen > 0);
    // No notification showed restored records without their folders marked missing.
    QCOMPARE(view.restoredSeenUnmarked, 0);
    QCOMPARE(controller->project()->missingSmartFolders(), folders);
}

void TestProjectController::boundedEntryRead_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("bound");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("data");
    using R = ZipEntryReader::Result;
    // A 26-byte line repeated 200 times gives 5,200 bytes.
    const QByteArray text = QByteArray("!ptf 1 quillory_organizer\n").repeated(200);
    // 20 << 20 is 20 MiB of zeros, which deflate to a small entry.
    const QByteArray zeros(20 << 20, '\0');
    const QByteArray both = zipOf({{"readme.txt", "hello"}, {"quillory-organizer.qkl", text}});

    QTest::newRow("deflated entry") << both << "quillory-organizer.qkl" << qint64(text.size())
                                    << int(R::Ok) << text;
    QTest::newRow("stored entry") << zipOf({{"a.txt", "x"}}) << "a.txt" << qint64(1) << int(R::Ok)
                                  << QByteArray("x");
    QTest::newRow("absent entry") << both << "other.qkl" << qint64(100) << int(R::Missing)
                                  << QByteArray();
    // A bound one byte below the entry's size is refused, so a size equal to the bound is allowed.
    QTest::newRow("holds more than the bound")
        << both << "quillory-organizer.qkl" << qint64(text.size() - 1) << int(R::TooLarge)
        << QByteArray();
    QTest::newRow("larger than the reader's steps")
        << zipOf({{"quillory-organizer.qkl", zeros}}) << "quillory-organizer.qkl"
        << qint64(zeros.size()) << int(R::Ok) << zeros;
    // The claim and the bound agree at 10 bytes, but the data holds far more, so the read stops.
    QTest::newRow("20 MiB of zeros declared as 10 bytes")
        << withDeclaredSize(zipOf({{"quillory-organizer.qkl", zeros}}), 10)
        << "quillory-organizer.qkl" << qint64(10) << int(R::TooLarge) << QByteArray();
    QByteArray cut = both;
    // The archive is cut where the central directory begins.
    cut.truncate(cut.indexOf(QByteArray("PK\x01\x02", 4)));
    QTest::newRow("no directory") << cut << "quillory-organizer.qkl" << qint64(100000)
                                  << int(R::Broken) << QByteArray();
    QTest::newRow("not an archive") << QByteArray("PK\x03\x04 and nothing else")
                                    << "quillory-organizer.qkl" << qint64(100000)
                                    << int(R::Broken) << QByteArray();
    // A byte of the stored "hello" is changed while its checksum stays the same.
    QTest::newRow("stored data not as packed")
        << withDataByteChanged(storedZipOf("a.txt", "hello"), 1) << "a.txt" << qint64(100)
        << int(R::Broken) << QByteArray();
}

void TestProjectController::boundedEntryRead()
{
    QFETCH(QByteArray, archive);
    QFETCH(QString, name);
    QFETCH(qint64, bound);
    QFETCH(int, result);
    QFETCH(QByteArray, data);
    const QString path = mHome->filePath("entry.zip");
    writeFile(path, archive);
    // Primed with junk to check that readWhole clears it.
    QByteArray read = "stale";
    QCOMPARE(int(readWhole(path, name, bound, read)), result);
    QCOMPARE(read, data);
}

// An entry is handed on as it is inflated, never whole: what is held at once is a piece, not
// the entry or what it claims.
void TestProjectController::entryIsHandedOnInPieces()
{
    QByteArray text;
    // The loop builds at least 8 << 20 bytes, 8,388,608, of numbered lines.
    for (int i = 0; text.size() < (8 << 20); ++i)
        text += "record " + QByteArray::number(i) + '\n';
    const QString path = mHome->filePath("pieces.zip");
    writeFile(path, zipOf({{"quillory-organizer.qkl", text}}));
    QByteArray joined;
    qint64 largest = 0;
    const auto result = ZipEntryReader::read(path, "quillory-organizer.qkl", text.size(),
                                             [&](const char* piece, qint64 size) {
                                                 joined.append(piece, size);
                                                 largest = std::max(largest, size);
                                                 return true;
                                             });
    QCOMPARE(int(result), int(ZipEntryReader::Result::Ok));
    QCOMPARE(joined, text);
    // No piece was as large as the whole entry.
    QVERIFY(largest < text.size());

    // A sink that stops the read stops it.
    bool stopped = false;
    bool handedAfterStop = false;
    QCOMPARE(int(ZipEntryReader::read(path, "quillory-organizer.qkl", text.size(),
                                      [&](const char*, qint64) {
                                          // Becomes true if the sink is called again after it
                                          // returned false.
                                          handedAfterStop = handedAfterStop || stopped;
                                          stopped = true;
                                          return false;
                                      })),
             int(ZipEntryReader::Result::Refused));
    QVERIFY(stopped);
    QVERIFY(!handedAfterStop);
}

void TestProjectController::backupPayloadChecks_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("error");
    Project sample;
    const QByteArray text = catalogText(sample);
    const QString invalid = "Backup file is not a valid QuilloryOrganizer backup.";
    QByteArray schema2 = text;
    const qsizetype lineEnd = schema2.indexOf('\n');
    QVERIFY(lineEnd > 0);
    QByteArray header = schema2.left(lineEnd);
    // Only the header line is changed, from schema=1 to schema=2.
    header = QByteArray(header).replace(QByteArray("schema=1"), QByteArray("schema=2"));

    QTest::newRow("text catalog") << text << QString();
    // A byte-order mark and whitespace before the text are accepted.
    QTest::newRow("byte-order mark and whitespace")
        << QByteArray("\xEF\xBB\xBF \t\r\n") + text << QString();
    QTest::newRow("empty") << QByteArray() << invalid;
    QTest::newRow("only whitespace") << QByteArray(" \n\t") << invalid;
    QTest::newRow("other first byte") << QByteArray("{\"json\":1}") << invalid;
    QTest::newRow("text, other root") << QByteArray("!ptf 1 other_app\n") << invalid;
    QVERIFY(header.contains("schema=2"));
    // Removes " schema=1" from the header line, leaving no schema field at all.
    QByteArray noSchema = schema2.left(lineEnd).replace(QByteArray(" schema=1"), QByteArray());
    QVERIFY(!noSchema.contains("schema"));
    // The catalog reader insists on the schema field, so such a backup could not be read back.
    QTest::newRow("text header without schema") << noSchema + schema2.mid(lineEnd) << invalid;
    QTest::newRow("text schema 2")
            << header + schema2.mid(lineEnd)
            << "This backup uses text schema 2; this build restores up to schema 1.";
    QTest::newRow("xml 1.0") << QByteArray("<?xml version=\"1.0\"?>\n<quillory_organizer version=\"1.0\">")
                             << QString();
    // Three-part versions count as newer than 1.1; the two spaces before the attribute are still
    // read.
    QTest::newRow("xml 1.1.0 counts as newer")
        << QByteArray("<quillory_organizer  version=\"1.1.0\">")
        << "This backup uses project format 1.1.0; this build restores up to format 1.1.";
    // A version with no digits is accepted.
    QTest::newRow("xml version without digits")
        << QByteArray("<quillory_organizer version=\"beta\">") << QString();
    // The root starts after 4 + 520 + 3 = 527 bytes, beyond the first 512, so it is not found.
    QTest::newRow("xml root after byte 512")
        << QByteArray("<!--") + QByteArray(520, 'x') + "--><quillory_organizer version=\"1.0\">"
        << invalid;
    QTest::newRow("xml of another program") << QByteArray("<html version=\"1.0\">") << invalid;
}

void TestProjectController::backupPayloadChecks()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, error);
    QCOMPARE(ProjectController::validateBackupPayload(payload), error);
}

void TestProjectController::exportBackupFailsCleanly()
{
    auto controller = loadedController();
    fillCatalog(*controller->project(), {"/designs/a"});
    // Notes that do not compress away, so that the archive outgrows the limit below.
    QRandomGenerator random(42);
    for (int i = 0; i < 200; ++i) {
        QByteArray noise(48, Qt::Uninitialized);
        // Fills 48 bytes as 12 32-bit words; toHex turns them into 96 characters of notes per
        // record, for 200 records.
        random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        addRecord(*controller->project(), QStringLiteral("/designs/a/%1.pes").arg(i), i, i)
            ->setNotes(QString::fromLatin1(noise.toHex()));
    }

    // A full disk: the write runs into a file-size limit part-way.
    const QString full = mHome->filePath("full/backup.qlb");
    QDir().mkpath(QFileInfo(full).absolutePath());
    QString problem;
    {
        // The limit is 4096 bytes while the export runs and ends with the block.
        FileSizeLimit limit(4096);
        QVERIFY(limit.isActive());
        problem = controller->exportBackup(full);
    }
    // The system's reason.
    QVERIFY2(problem.contains(qt_error_string(EFBIG)), qPrintable(problem));
    // No partial archive or temporary file is left in the folder.
    QCOMPARE(QDir(QFileInfo(full).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList());

    // A folder that cannot be created.
    writeFile(mHome->filePath("plainfile"), "x");
    // The target lies below a plain file, so its folder cannot be made.
    QVERIFY(!controller->exportBackup(mHome->filePath("plainfile/sub/backup.qlb")).isEmpty());
    QVERIFY(!QFileInfo::exists(mHome->filePath("plainfile/sub/backup.qlb")));
}

void TestProjectController::rebaseOntoHome_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // A path below another user's home, on any of these home roots, is moved onto the given home.
    QTest::newRow("other user's home") << "/Users/anna/Designs" << "/home/bob/Designs";
    QTest::newRow("linux home") << "/home/anna/a/b" << "/home/bob/a/b";
    // The home itself maps to the given home without a trailing separator.
    QTest::newRow("home itself") << "/home/anna" << "/home/bob";
    QTest::newRow("any letter case") << "/users/Anna/x" << "/home/bob/x";
    QTest::newRow("drive letter") << "C:/Users/anna/x" << "/home/bob/x";
    // Paths not below a home give an empty result.
    QTest::newRow("other volume") << "/Volumes/Stick/Designs" << "";
    QTest::newRow("no user name") << "/home/" << "";
    // A root that only starts like a home root is not one.
    QTest::newRow("prefix only") << "/homes/anna/x" << "";
}

void TestProjectController::rebaseOntoHome()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(ProjectController::rebaseOntoHome(path, "/home/bob/"), expected);
}

void TestProjectController::restoreMovesFoldersHoldingMostDesigns_data()
{
    QTest::addColumn<int>("present");
    QTest::addColumn<bool>("moved");
    QTest::newRow("9 of 10") << 9 << true;
    // With 9 of 10 designs present the folder moves; with 8 of 10 it does not.
    QTest::newRow("8 of 10") << 8 << false;
}

void TestProjectController::restoreMovesFoldersHoldingMostDesigns()
{
    QFETCH(int, present);
    QFETCH(bool, moved);
    DesignTree home;
    Project backup;
    // A design folder and an empty folder below another user's home, and one folder on a separate
    // volume.
    backup.smartFoldersProp()->setValueWithoutUndoAndAnnounceChange(
        {"/Users/anna/Designs", "/Users/anna/Empty", "/Volumes/Stick/Designs"});
    for (int i = 0; i < 10; ++i) {
        addRecord(backup, QStringLiteral("/Users/anna/Designs/d%1.pes").arg(i), 1, 1)
            ->setNotes(QStringLiteral("note %1").arg(i));
        if (i < present)
            home.write(QStringLiteral("Designs/d%1.pes").arg(i), "d");
    }
    // The empty folder exists in the new home and is moved in both rows.
    home.mkdir("Empty");
    const QString archive = mHome->filePath("move.qlb");
    writeFile(archive, zipOf({{"quillory-organizer.qkl", catalogText(backup)}}));

    auto controller = loadedController();
    // The tree's root serves as the home the restore moves folders onto.
    QCOMPARE(controller->restoreProject(archive, home.root()), QString());
    const QString designs = moved ? home.path("Designs") : QStringLiteral("/Users/anna/Designs");
    QCOMPARE(sortedPaths(controller->project()->smartFolders()),
             sortedPaths({designs, home.path("Empty"), "/Volumes/Stick/Designs"}));
    const IFilePtr first = findRecord(*controller->project(), designs + "/d0.pes");
    QVERIFY(first);
    QCOMPARE(first->notes(), QStringLiteral("note 0"));
    controller->finishScan(false);
    // The volume folder stays as it was and is marked missing after the scan.
    QVERIFY(controller->project()->missingSmartFolders().contains("/Volumes/Stick/Designs"));
}

void TestProjectController::exportPreparationWithNothingPending()
{
    auto controller = loadedController();
    // The record already carries a content hash, so there is nothing to prepare.
    IFilePtr record = addRecord(*controller->project(), "/d/a.pes", 1, 1, QByteArray(16, 'x'));
    controller->project()->undoStack()->markUnsaved();
    QVERIFY(!controller->processPendingFilesForExport({record}));
    // No save happens: the catalog stays unsaved.
    QVERIFY(!controller->project()->undoStack()->isSaved());
}

void TestProjectController::exportPreparationStopsWhenCancelled()
{
    DesignTree tree;
    auto controller = loadedController();
    IFilePtr done = addRecord(*controller->project(), tree.write("a/done.pes", "d"), 1, 1,
                              QByteArray(16, 'x'));
    // These two records are added with false, so both are still pending preparation.
    IFilePtr first = addRecordForFile(*controller->project(), tree.write("a/first.pes", "f"), false);
    IFilePtr second = addRecordForFile(*controller->project(), tree.write("a/second.pes", "s"), false);
    controller->project()->undoStack()->markUnsaved();
    RecordingProgress progress;
    // Asks for an abort after the first step, so only first.pes is prepared.
    progress.abortAfter(1);
    controller->setProgressAbortListener(&progress);

    QVERIFY(controller->processPendingFilesForExport({done, first, second}));
    // One step count of 2: only the two pending records are counted, and the record that already
    // has a hash is skipped.
    QCOMPARE(progress.steps(), QList<int>({2}));
    QCOMPARE(progress.texts(), QStringList({"Preparing first.pes"}));
    // What was gathered is saved also after a cancel.
    QVERIFY(controller->project()->undoStack()->isSaved());
}

QY_TEST_MAIN(TestProjectController)
#include "test_project_controller.moc"
