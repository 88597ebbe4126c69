#include "catalog/controller/ProjectController.h"
#include "catalog/controller/ProjectControllerShared.h"

#include "catalog/CatalogSnapshot.h"
#include "catalog/DataModelReader.h"
#include "catalog/EmptyProgressListener.h"
#include "catalog/FileSync.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/FolderPath.h"
#include "catalog/GlobalSettings.h"
#include "catalog/LocaleAwareFunctions.h"
#include "catalog/MetaDataUpdater.h"
#include "catalog/Project.h"

#include "embroidery/EmbroideryIO.h"
#include "foundation/Error.h"
#include "foundation/FileTools.h"
#include "foundation/GDebug.h"
#include "foundation/IProgressAbortListener.h"
#include "foundation/Metrics.h"
#include "foundation/PausePoints.h"
#include "platform/NativeDirectory.h"
#include "preview/PreviewCache.h"
#include "preview/PreviewDiskGC.h"
#include "properties/ChangeManager.h"
#include "properties/GUndoStack.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <unistd.h>
#include <utility>

using namespace ProjectControllerShared;

namespace {

// About three frames: the window stays responsive to the eye, and the read is not slowed much.
std::chrono::milliseconds gReadPauseInterval{50};

std::optional<QString> problemReading(QByteArray bytes, const QString& name)
{
    return problemReadingWith([&](DataModelReader& reader, Project* scratch) {
        reader.readFromBytes(scratch, std::move(bytes), name);
    });
}

QByteArray readCatalogFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ErrorDoesNotExist(ProjectController::tr("Failed to open file '%1'").arg(path));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Error(
            ProjectController::tr("Failed to read file '%1': %2").arg(path, file.errorString()),
            QString(), -1);
    return bytes;
}

} // namespace

DataFolderUnavailable::DataFolderUnavailable(const QString& folder, const QString& reason)
    : Error(ProjectController::tr("Cannot open the library folder %1: %2").arg(folder, reason),
            QString(), -1),
      mFolder(folder), mReason(reason)
{
}

DataFolderUnavailable::~DataFolderUnavailable() = default;

namespace {

// Why the data folder cannot serve as the catalog's home; empty when it can. A missing folder
// is made, as at a first start. A folder that cannot be searched hides whether a catalog lies
// in it: taken for empty, a fresh catalog would be shown and later written over the library.
QString dataFolderProblem(const QString& folder)
{
    QString reason;
    if (!FileTools::makeFolder(folder, reason))
        return reason;
    if (::access(NativeDirectory::encodePath(folder).constData(), R_OK | X_OK) != 0)
        return qt_error_string(errno);
    return QString();
}

} // namespace

ProjectController::ProjectController()
    : mWriter(std::make_unique<CatalogWriter>(
          [this](const CatalogWriter::Outcome& outcome) { takeWriteOutcome(outcome); }))
{
}

ProjectController::~ProjectController()
{
    // A write under way finishes before the program goes: it may hold the last edits, and so
    // may a save that waits for it.
    finishPendingSaves();
    mUnreachableSeen.clear();
    delete mRunningSync;
    delete mUpdater;
    delete mSelectionModel;
}

ProjectController::DatabasePaths ProjectController::resolveDatabasePaths()
{
    GlobalSettings settings;
    const QString folder = settings.applicationDataPath();
    DatabasePaths paths;
    paths.current = folder + QStringLiteral("/quillory-organizer.qkl");
    paths.legacy = folder + QStringLiteral("/quillory-organizer.xml");
    paths.retired = folder + QStringLiteral("/quillory-organizer.xml.old");
    return paths;
}

QSharedPointer<Project> ProjectController::loadOrCreateProject()
{
    finishPendingSaves();
    const DatabasePaths paths = resolveDatabasePaths();
    mProjectFilePath = paths.current;
    const QString folder = QFileInfo(paths.current).absolutePath();
    const QString problem = dataFolderProblem(folder);
    if (!problem.isEmpty()) {
        GDebug(kProjectControllerFacility, GDebug::Warning)
            << "data folder unavailable:" << folder << problem;
        throw DataFolderUnavailable(folder, problem);
    }
    mProject.reset(new Project);

    delete mSelectionModel;
    mSelectionModel = new FilterSelectionModel(mProject);

    delete mUpdater;
    MetaDataUpdater::Callbacks callbacks;
    callbacks.isSyncInProgress = [this] { return mSyncInProgress; };
    callbacks.saveCheckpoint = [this] { saveProjectInBackground(); };
    callbacks.isBackgroundPassActive = [] {
        PreviewCache* cache = PreviewCache::liveInstance();
        return cache && cache->backgroundPassActive();
    };
    mUpdater = new MetaDataUpdater(mProject, callbacks);
    // The end of every preview pass ("qy sweep finished") is a usage event.
    mUpdater->setUsageEventSink(&Metrics::submitEvent);

    PreviewCache* cache = PreviewCache::instance();
    QObject::connect(cache, &PreviewCache::metadataReady, mUpdater,
                     &MetaDataUpdater::applyMetadata);
    QObject::connect(cache, &PreviewCache::designProcessed, mUpdater,
                     &MetaDataUpdater::onDesignProcessed);
    QObject::connect(cache, &PreviewCache::previewWorkStarted, mUpdater,
                     &MetaDataUpdater::onPreviewWorkStarted);
    QObject::connect(cache, &PreviewCache::previewWorkFinished, mUpdater,
                     &MetaDataUpdater::onPreviewWorkFinished);
    // After the updater has saved and reported the finished pass, the previews folder is
    // trimmed of previews that belong to no record.
    const QWeakPointer<Project> weakProject = mProject;
    QObject::connect(cache, &PreviewCache::previewWorkFinished, mUpdater, [weakProject] {
        const QSharedPointer<Project> project = weakProject.toStrongRef();
        if (!project)
            return;
        // The folder is looked at first: listing a large catalog's records for nothing would
        // hold the window at the end of every pass.
        PreviewDiskGC gc;
        if (gc.isOverLimit())
            gc.removeOrphanedPreviews(project->files());
    });

    if (QFileInfo::exists(paths.current)) {
        mProject->load(paths.current);
        mCatalogFileTime = modificationTime(mProjectFilePath);
    } else if (QFileInfo::exists(paths.legacy)) {
        mProject->load(paths.legacy);
        if (migrateLegacyXmlDatabase(paths))
            mCatalogFileTime = modificationTime(mProjectFilePath);
    } else {
        try {
            mProject->save(paths.current);
            mCatalogFileTime = modificationTime(mProjectFilePath);
        } catch (const Error& e) {
            GDebug(kProjectControllerFacility, GDebug::Warning) << "initial project save failed:" << e.toString();
        }
    }

    normaliseSmartFolders();
    prepareSnapshotMemory();
    startBackgroundPass();
    return mProject;
}

void ProjectController::normaliseSmartFolders()
{
    const QStringList stored = mProject->smartFolders();
    const QStringList normalised = sortAndRemoveSubdirectories(canonicalizePaths(stored));
    if (normalised == stored)
        return;
    mProject->smartFoldersProp()->setValueWithoutUndoAndAnnounceChange(normalised);
    mProject->undoStack()->markUnsaved();
}

QStringList ProjectController::sortAndRemoveSubdirectories(QStringList list)
{
    list.removeDuplicates();
    LocaleAwareFunctions::sort(list);
    QStringList result;
    for (const QString& entry : std::as_const(list)) {
        bool inside = false;
        for (const QString& other : std::as_const(list)) {
            if (FolderPath::isBelow(entry, other)) {
                inside = true;
                break;
            }
        }
        if (!inside)
            result.append(entry);
    }
    return result;
}

QStringList ProjectController::canonicalizePaths(const QStringList& list)
{
    QStringList result;
    result.reserve(list.size());
    for (const QString& entry : list)
        result.append(QDir::cleanPath(entry));
    return result;
}

bool ProjectController::migrateLegacyXmlDatabase(const DatabasePaths& paths)
{
    try {
        mProject->save(paths.current);
    } catch (const Error& e) {
        GDebug(kProjectControllerFacility, GDebug::Warning)
            << "legacy XML migration write failed:" << e.toString();
        return false;
    }
    if (QFileInfo::exists(paths.retired))
        QFile::remove(paths.retired);
    if (!QFile::rename(paths.legacy, paths.retired)) {
        GDebug(kProjectControllerFacility, GDebug::Warning)
            << "legacy XML retire (rename) failed; .xml left in place:" << paths.legacy;
    }
    return true;
}

void ProjectController::rememberFileTime()
{
    mCatalogFileTime = modificationTime(mProjectFilePath);
}

void ProjectController::setSaveFailureObserver(SaveFailureObserver observer)
{
    mSaveFailureObserver = std::move(observer);
}

void ProjectController::reportSaveFailure(const QString& reason)
{
    // The catalog stays modified, so the next save tries again; until one succeeds the edits
    // live in memory only.
    mSaveFailureStands = true;
    GDebug(kProjectControllerFacility, GDebug::Warning)
        << "project save failed:" << mProjectFilePath << reason;
    if (mSaveFailureObserver)
        mSaveFailureObserver(true, reason);
}

void ProjectController::reportSaved()
{
    if (!mSaveFailureStands)
        return;
    mSaveFailureStands = false;
    GDebug(kProjectControllerFacility, GDebug::Warning)
        << "project saved again after a failed save";
    if (mSaveFailureObserver)
        mSaveFailureObserver(false, QString());
}

bool ProjectController::saveProjectIfModified()
{
    if (!mProject)
        return false;
    // A write still under way would otherwise land after this one, with an older catalog.
    finishPendingSaves();
    GUndoStack* stack = mProject->undoStack();
    // Undoing back to what was last written leaves nothing unsaved either; a save that still
    // waits for the writer (held by a sync) has not written its edits yet.
    if (stack->isSaved() && !mSaveWaitsForWriter) {
        reportSaved();
        return true;
    }
    try {
        mProject->save(mProjectFilePath);
    } catch (const Error& e) {
        if (mSaveWaitsForWriter)
            stack->markUnsaved();
        mSaveWaitsForWriter = false;
        reportSaveFailure(e.toString());
        return false;
    }
    mSaveWaitsForWriter = false;
    stack->markSaved();
    rememberFileTime();
    reportSaved();
    return true;
}

void ProjectController::prepareSnapshotMemory()
{
    // The first save of a session would otherwise wait on the GUI thread for the system to
    // hand over every page of its copy; a worker touches them now.
    mSnapshotMemory = std::make_shared<CatalogSnapshotMemory>();
    QtConcurrent::run(
        [memory = mSnapshotMemory, count = qsizetype(mProject->filesProp()->count())] {
            memory->prepare(count);
        });
}

void ProjectController::saveProjectInBackground()
{
    if (!mProject)
        return;
    GUndoStack* stack = mProject->undoStack();
    if (stack->isSaved() && !mSaveWaitsForWriter) {
        // A write under way reports its own outcome.
        if (!mWriter->isBusy())
            reportSaved();
        return;
    }
    // Clean from here on means "on its way to disk"; a failed write makes it modified again.
    // While an earlier save is still written, the copy waits for it to end: a save asked for
    // meanwhile could only be written after it anyway, and then holds every edit made until
    // then, while copies made in between would only take memory and time.
    if (mWriter->isBusy()) {
        stack->markSaved();
        mSaveWaitsForWriter = true;
        return;
    }
    mSaveWaitsForWriter = false;
    // The catalog is copied here, at the moment of the save, and its text is made and written
    // on the writer's thread: the window is held for the copy only. A catalog the copy cannot
    // carry has its text made here.
    CatalogWriter::Content content;
    if (std::shared_ptr<const CatalogSnapshot> snapshot =
            CatalogSnapshot::take(*mProject, mSnapshotMemory)) {
        // About the size of the file written last time.
        const qsizetype expected =
            qsizetype(std::max<qint64>(0, QFileInfo(mProjectFilePath).size()));
        // The writer's thread lets go of the copy, and so gives its memory back, not this one.
        content = [snapshot = std::move(snapshot), expected](QByteArray memory) {
            return snapshot->catalogBytes(std::move(memory), expected);
        };
    } else {
        content = [bytes = mProject->catalogBytes()](QByteArray) { return bytes; };
    }
    // The copy may hold edits made while it waited for the writer.
    stack->markSaved();
    mLastSaveTicket = mWriter->submit(mProjectFilePath, std::move(content));
}

void ProjectController::finishPendingSaves()
{
    // The end of a write starts the save that waited for it.
    do
        mWriter->finish();
    while (mWriter->isBusy());
}

void ProjectController::setCatalogWriteFunction(CatalogWriter::WriteFunction write)
{
    mWriter->setWriteFunction(std::move(write));
}

void ProjectController::setAfterCatalogWriteHandOver(std::function<void()> pause)
{
    mWriter->setAfterHandOver(std::move(pause));
}

void ProjectController::takeWriteOutcome(const CatalogWriter::Outcome& outcome)
{
    // Only the last write asked for says whether the catalog in memory is on disk: a later
    // one holds every edit of an earlier one.
    const bool last = outcome.ticket == mLastSaveTicket;
    if (outcome.written) {
        // Our own write, not another program's change to be read back.
        mCatalogFileTime = outcome.fileTime;
        if (last)
            reportSaved();
    } else {
        if (last && mProject)
            mProject->undoStack()->markUnsaved();
        reportSaveFailure(outcome.reason);
    }
    // Not into a catalog a sync is half-way through: the sync's end saves.
    if (mSaveWaitsForWriter && !mWriter->isBusy() && !mSyncInProgress)
        saveProjectInBackground();
}

void ProjectController::reloadProjectIfNewerOnDisk()
{
    // The file of a write under way is the catalog in memory, not someone else's change; a
    // save that waits for the writer holds edits marked saved but not yet written.
    if (mSyncInProgress || !mProject || mWriter->isBusy() || mSaveWaitsForWriter)
        return;
    const QDateTime onDisk = modificationTime(mProjectFilePath);
    if (!onDisk.isValid())
        return;
    if (mCatalogFileTime.isValid() && !(mCatalogFileTime < onDisk))
        return;
    // Another process's catalog must not silently replace edits that were never saved; the
    // in-memory catalog is kept and written out by the next save.
    if (!mProject->undoStack()->isSaved()) {
        GDebug(kProjectControllerFacility, GDebug::Warning)
            << "reload skipped:" << QStringLiteral("the catalog in memory has unsaved changes");
        return;
    }
    try {
        // Read and checked beside the window; only a catalog that reads in full replaces the
        // one in memory (the reader empties the project it fails on, and an emptied catalog
        // would be written out by the next save). The bytes are read once, so the check and
        // the real read see the same catalog.
        const SyncGuard guard(*this);
        struct Checked
        {
            QByteArray bytes;
            std::optional<QString> problem;
        };
        Checked checked = runWhileWindowPaints([path = mProjectFilePath] {
            Checked result;
            try {
                result.bytes = readCatalogFile(path);
                result.problem = problemReading(result.bytes, path);
            } catch (const Error& e) {
                result.problem = e.toString();
            }
            return result;
        });
        if (checked.problem)
            throw Error(*checked.problem, QString(), -1);
        readIntoCatalog(std::move(checked.bytes), mProjectFilePath);
        markAbsentSmartFoldersMissing();
    } catch (const Error& e) {
        GDebug(kProjectControllerFacility, GDebug::Warning) << "reload skipped:" << e.toString();
    }
    // What the previews delivered meanwhile was kept back from the catalog being read.
    if (mUpdater)
        mUpdater->flushBufferedDeliveries();
    mCatalogFileTime = onDisk;
}

void ProjectController::readIntoCatalog(QByteArray bytes, const QString& name)
{
    readIntoCatalog([&](DataModelReader& reader, Project* project) {
        reader.readFromBytes(project, std::move(bytes), name);
    });
}

void ProjectController::readIntoCatalog(const std::function<void(DataModelReader&, Project*)>& read)
{
    Q_ASSERT(mSyncInProgress);
    // A large catalog takes seconds to read. The window paints meanwhile, input held back;
    // the guard keeps the saves, the reload and the folder operations away from the half-read
    // catalog, and the metadata that arrives is kept for afterwards.
    DataModelReader reader;
    reader.setPause(gReadPauseInterval, letWindowPaint);
    read(reader, mProject.data());
}

void ProjectController::setMissingSmartFolders(const QStringList& list)
{
    if (list == mProject->missingSmartFolders())
        return;
    mProject->missingSmartFoldersProp()->setValueWithoutUndoAndAnnounceChange(list);
}

namespace {

bool isAtOrBelowAny(const QString& path, const QStringList& folders)
{
    return folders.contains(path) || FolderPath::isBelowAny(path, folders);
}

} // namespace

QStringList ProjectController::unreadableFolders(const QStringList& below) const
{
    QStringList result = mProject ? mProject->unreadableFolders() : QStringList();
    if (!below.isEmpty())
        result.removeIf([&below](const QString& folder) { return !isAtOrBelowAny(folder, below); });
    return result;
}

void ProjectController::forgetUnreadableFolders(const QStringList& roots, const QStringList& found)
{
    QStringList list = mProject->unreadableFolders();
    list.removeIf([&roots](const QString& folder) { return isAtOrBelowAny(folder, roots); });
    list.append(found);
    if (list != mProject->unreadableFolders())
        mProject->unreadableFoldersProp()->setValueWithoutUndoAndAnnounceChange(list);
}

void ProjectController::publishUnreadableFolders(const FileSync& sync, const QStringList& roots)
{
    if (sync.scanCompleted())
        forgetUnreadableFolders(roots, sync.unreadableFolders());
}

bool ProjectController::processPendingFilesForExport(const IFileList& files)
{
    IFileList pending;
    for (const IFilePtr& file : files) {
        if (file->contentHash().isEmpty())
            pending.append(file);
    }
    if (pending.isEmpty())
        return false;
    if (mListener)
        mListener->setSteps(int(pending.size()));
    bool aborted = false;
    for (const IFilePtr& file : std::as_const(pending)) {
        if (mListener && mListener->abortState() != 0) {
            aborted = true;
            break;
        }
        if (mListener)
            mListener->proceed(
                tr("Preparing %1").arg(QFileInfo(file->absoluteFilePath()).fileName()));
        PreviewCache::instance()->previewImage(file, 0, nullptr);
    }
    saveProjectInBackground();
    return aborted;
}

void ProjectController::startBackgroundPass()
{
    PreviewCache::instance()->startBackgroundFill(mProject->files());
}

bool ProjectController::refuseReentry(const char* operation) const
{
    if (!mSyncInProgress)
        return false;
    GDebug(kProjectControllerFacility, GDebug::Warning)
        << (QByteArray(operation) + " re-entered during an active sync — ignored").constData();
    return true;
}

void ProjectController::markChangedRecords(const FileSync& sync)
{
    if (sync.numChangedFiles() <= 0)
        return;
    mProject->undoStack()->markUnsaved();
    PreviewCache::instance()->clear();
}

void ProjectController::finishOperation()
{
    mUpdater->flushBufferedDeliveries();
    saveProjectInBackground();
    startBackgroundPass();
}

void ProjectController::scanFoldersInBulk(const QStringList& folders, bool dropVanished)
{
    FileSync sync(mProject, mListener, false);
    if (dropVanished)
        sync.scanWatchedFolders(folders, Embroidery::EmbroideryIO::supportedFormats());
    else
        sync.scanAddedFolders(folders, Embroidery::EmbroideryIO::supportedFormats());
    sync.applyChanges(dropVanished);
    markChangedRecords(sync);
    if (!sync.scanCompleted())
        return;
    publishUnreadableFolders(sync, folders);
    const QStringList listedMissing = sync.missingSmartFolders();
    const QStringList wasMissing = mProject->missingSmartFolders();
    QStringList missing;
    const QStringList smartFolders = mProject->smartFolders();
    for (const QString& folder : smartFolders) {
        const bool scanned = folders.contains(folder);
        if ((scanned && listedMissing.contains(folder)) || (!scanned && wasMissing.contains(folder)))
            missing.append(folder);
    }
    setMissingSmartFolders(missing);
}

void ProjectController::rescanFolders(const QStringList& folders)
{
    if (folders.isEmpty() || mSyncInProgress)
        return;
    SyncGuard guard(*this);
    {
        BulkBracket bulk(mSelectionModel);
        scanFoldersInBulk(folders);
    }
    finishOperation();
}

QStringList ProjectController::reappearedSmartFolders()
{
    QStringList result;
    const QStringList missing = mProject->missingSmartFolders();
    for (const QString& folder : missing) {
        if (FileSync::isReachable(folder)) {
            if (mUnreachableSeen.remove(folder))
                result.append(folder);
        } else {
            mUnreachableSeen.insert(folder);
        }
    }
    for (auto it = mUnreachableSeen.begin(); it != mUnreachableSeen.end();) {
        if (missing.contains(*it))
            ++it;
        else
            it = mUnreachableSeen.erase(it);
    }
    return result;
}

void ProjectController::beginScan()
{
    if (refuseReentry("beginScan"))
        return;
    SyncGuard guard(*this);
    delete mRunningSync;
    mRunningSync = new FileSync(mProject, mListener, false);
    FilterBracket bracket(mSelectionModel);
    // Sorting a large catalog's paths against the disk's takes seconds.
    const PausePoints::Scope pauses(gReadPauseInterval, letWindowPaint);
    mRunningSync->scanFilesOnDisk(Embroidery::EmbroideryIO::supportedFormats());
}

void ProjectController::beginReload()
{
    if (refuseReentry("beginReload"))
        return;
    SyncGuard guard(*this);
    GlobalSettings settings;
    const QDir previews(settings.previewImagePath(QByteArray()));
    // Name filters match without regard to case; hidden files and folders are left alone.
    const QStringList pngs = previews.entryList({QStringLiteral("*.png")}, QDir::Files);
    for (const QString& name : pngs)
        QFile::remove(previews.filePath(name));
    delete mRunningSync;
    mRunningSync = new FileSync(mProject, mListener, true);
    FilterBracket bracket(mSelectionModel);
    const PausePoints::Scope pauses(gReadPauseInterval, letWindowPaint);
    mRunningSync->scanFilesOnDisk(Embroidery::EmbroideryIO::supportedFormats());
}

int ProjectController::disappearedFileCount() const
{
    return mRunningSync ? mRunningSync->disappearedFileCount() : 0;
}

void ProjectController::publishMissingSmartFolders(const FileSync& sync)
{
    if (sync.scanCompleted())
        setMissingSmartFolders(sync.missingSmartFolders());
}

void ProjectController::finishScan(bool removeMissing)
{
    if (!mRunningSync)
        return;
    if (refuseReentry("finishScan"))
        return;
    SyncGuard guard(*this);
    // Taking in what a scan of a large catalog found, and the views following, take a while.
    const PausePoints::Scope pauses(gReadPauseInterval, letWindowPaint);
    std::unique_ptr<FileSync> sync(mRunningSync);
    mRunningSync = nullptr;
    {
        BulkBracket bulk(mSelectionModel);
        sync->applyChanges(removeMissing);
        publishMissingSmartFolders(*sync);
        publishUnreadableFolders(*sync, mProject->smartFolders());
        markChangedRecords(*sync);
    }
    sync.reset();
    finishOperation();
}

void ProjectController::scanSmartFolders()
{
    if (refuseReentry("scanSmartFolders"))
        return;
    SyncGuard guard(*this);
    {
        BulkBracket bulk(mSelectionModel);
        FileSync sync(mProject, mListener, false);
        sync.scanFilesOnDisk(Embroidery::EmbroideryIO::supportedFormats());
        sync.applyChanges(true);
        publishMissingSmartFolders(sync);
        publishUnreadableFolders(sync, mProject->smartFolders());
        markChangedRecords(sync);
    }
    finishOperation();
}

RelocationPlan ProjectController::planRelocation(const QString& oldFolder,
                                                 const QString& newFolder)
{
    if (refuseReentry("planRelocation")) {
        RelocationPlan plan;
        plan.aborted = true;
        return plan;
    }
    SyncGuard guard(*this);
    FileSync sync(mProject, mListener, false);
    return sync.planRelocation(QDir::cleanPath(oldFolder), QDir::cleanPath(newFolder),
                               Embroidery::EmbroideryIO::supportedFormats());
}

void ProjectController::applyRelocation(const RelocationPlan& plan)
{
    if (mSyncInProgress || plan.aborted)
        return;
    SyncGuard guard(*this);
    QStringList folders = mProject->smartFolders();
    folders.removeOne(plan.oldRoot);
    folders.append(plan.newRoot);
    folders = sortAndRemoveSubdirectories(folders);
    {
        BulkBracket bulk(mSelectionModel);
        FileSync sync(mProject, mListener, false);
        sync.applyRelocation(plan);
        mProject->smartFoldersProp()->setValueWithoutUndoAndAnnounceChange(folders);
        mUpdater->invalidatePathIndex();
        QStringList missing;
        const QStringList wasMissing = mProject->missingSmartFolders();
        for (const QString& folder : wasMissing) {
            if (folders.contains(folder))
                missing.append(folder);
        }
        setMissingSmartFolders(missing);
        forgetUnreadableFolders({plan.oldRoot});
    }
    // The folder list changed outside the undo history: undoing an earlier folder step would
    // put back a list without the new folder and take the moved records along with it.
    mProject->undoStack()->clear();
    mProject->undoStack()->markUnsaved();
    PreviewCache::instance()->clear();
    finishOperation();
}

void ProjectController::setReadPauseInterval(std::chrono::milliseconds interval)
{
    gReadPauseInterval = interval;
}

std::chrono::milliseconds ProjectController::readPauseInterval()
{
    return gReadPauseInterval;
}

void ProjectController::relocateMissingSmartFolders(const QString& homeFolder)
{
    QStringList folders = mProject->smartFolders();
    QMap<QString, QString> moves;
    for (QString& folder : folders) {
        if (QFileInfo(folder).isDir())
            continue;
        const QString rebased = rebaseOntoHome(folder, homeFolder);
        if (rebased.isEmpty() || !QFileInfo(rebased).isDir() ||
            !holdsMostDesignsOf(folder, rebased))
            continue;
        moves.insert(folder, rebased);
        folder = rebased;
    }
    if (moves.isEmpty())
        return;
    {
        BulkBracket bulk(mSelectionModel);
        IFileList files = mProject->files();
        for (const IFilePtr& file : std::as_const(files)) {
            PausePoints::whenDue();
            const QString path = file->absoluteFilePath();
            for (auto it = moves.cbegin(); it != moves.cend(); ++it) {
                if (FolderPath::isBelow(path, it.key())) {
                    file->setAbsoluteFilePath(
                        FolderPath::child(it.value(), FolderPath::relative(path, it.key())));
                    break;
                }
            }
        }
        mProject->setFiles(files);
        mProject->smartFoldersProp()->setValueWithoutUndoAndAnnounceChange(
            sortAndRemoveSubdirectories(folders));
        mUpdater->invalidatePathIndex();
    }
    mProject->undoStack()->markUnsaved();
}

QString ProjectController::rebaseOntoHome(const QString& path, const QString& homeFolder)
{
    static const QRegularExpression home(
        QStringLiteral("^(/Users/[^/]+|/home/[^/]+|[A-Za-z]:/Users/[^/]+)(?=/|$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = home.match(path);
    if (!match.hasMatch())
        return QString();
    return QDir::cleanPath(homeFolder + path.mid(match.capturedLength()));
}

bool ProjectController::holdsMostDesignsOf(const QString& oldFolder,
                                           const QString& newFolder) const
{
    int total = 0;
    int found = 0;
    const IFileList files = mProject->files();
    for (const IFilePtr& file : files) {
        PausePoints::whenDue();
        const QString path = file->absoluteFilePath();
        if (!FolderPath::isBelow(path, oldFolder))
            continue;
        ++total;
        if (QFileInfo::exists(FolderPath::child(newFolder, FolderPath::relative(path, oldFolder))))
            ++found;
    }
    return 10 * found >= 9 * total;
}
