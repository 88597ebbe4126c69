#include "catalog/controller/ProjectController.h"
#include "catalog/controller/ZipEntryReader.h"

#include "catalog/CatalogSnapshot.h"
#include "catalog/DataModelReader.h"
#include "catalog/DataModelWriter.h"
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
#include "properties/PropertyTextSourceBuffer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <QUndoCommand>
#include <QVersionNumber>
#include <QtConcurrent/QtConcurrentRun>

#include <private/qzipreader_p.h>
#include <private/qzipwriter_p.h>

#include <algorithm>
#include <cerrno>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <limits>
#include <optional>
#include <unistd.h>
#include <utility>

namespace {

const char* const kProjectControllerFacility = "ProjectController";
// About three frames: the window stays responsive to the eye, and the read is not slowed much.
std::chrono::milliseconds gReadPauseInterval{50};
const QString kCatalogEntry = QStringLiteral("quillory-organizer.qkl");
const QString kLegacyEntry = QStringLiteral("quillory-organizer.xml");
constexpr int kLargestRestoredSchema = 1;

QString notABackup()
{
    return ProjectController::tr("Backup file is not a valid QuilloryOrganizer backup.");
}

// A turn of the event loop in long work on the catalog: the window paints and what is due is
// served, but user input waits. The work's caller holds a SyncGuard, which keeps the saves,
// the reload and the folder operations away from the catalog meanwhile.
void letWindowPaint()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QDateTime modificationTime(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.lastModified() : QDateTime();
}

// Whether a catalog reads in full, told by reading it with read into a project of this call's
// own; the reader's complaint, or nothing. Runs on any thread: the project and the registry its
// observers are in belong to this call alone, so the window's observers hear nothing of it.
template <typename Read> std::optional<QString> problemReadingWith(Read&& read)
{
    const ChangeManager::ThreadScope registry;
    std::optional<QString> problem;
    try {
        Project scratch;
        DataModelReader reader;
        read(reader, &scratch);
    } catch (const Error& e) {
        problem = e.toString();
    }
#if defined(__GLIBC__)
    // The project was made in this thread's memory arena, which the reads on the GUI thread
    // do not reuse: its memory goes back to the system rather than stand beside the catalog
    // that is read next.
    malloc_trim(0);
#endif
    return problem;
}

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

// The ZIP reader takes a file that is no archive at all for an archive without entries.
bool looksLikeZip(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray magic = file.read(4);
    return magic == QByteArray("PK\x03\x04", 4) || magic == QByteArray("PK\x05\x06", 4);
}

// Runs work on another thread while the event loop goes on serving the window (user input
// aside), and gives its result once it is done.
template <typename Work>
auto runWhileWindowPaints(Work work) -> decltype(work())
{
    QFutureWatcher<decltype(work())> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    // A future that has already finished still reports it, so the loop always ends.
    watcher.setFuture(QtConcurrent::run(std::move(work)));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Taken, not copied: a result that holds a catalog is then held only by the caller.
    return watcher.future().takeResult();
}

// The part of a backup's catalog that tells what it is: after a byte-order mark and white space,
// a text catalog's header line, or the start of an XML one; empty when nothing follows.
QByteArrayView backupHead(QByteArrayView bytes)
{
    qsizetype start = 0;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        start = 3;
    while (start < bytes.size()) {
        const uchar c = uchar(bytes.at(start));
        if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0)
            ++start;
        else
            break;
    }
    const QByteArrayView content = bytes.sliced(start);
    if (content.startsWith('!')) {
        const qsizetype lineEnd = content.indexOf('\n');
        return lineEnd < 0 ? content : content.first(lineEnd + 1);
    }
    return content.first(std::min<qsizetype>(content.size(), 512));
}

// What the backup archive holds for the catalog. Runs off the GUI thread: no texts here.
struct BackupRead
{
    enum Outcome
    {
        Read,
        Unreadable,
        NoCatalog,
        NotABackup,
        NoCopy,
    };
    Outcome outcome = Unreadable;
    QByteArray payload;
    // The payload in a temporary file of its own, for the catalog reader, which reads files.
    QString copyPath;
};

// Writes the payload into a temporary file that outlives this call; its path, or nothing.
QString copyForReading(const QByteArray& payload)
{
    QTemporaryFile copy;
    copy.setAutoRemove(false);
    if (!copy.open())
        return QString();
    if (copy.write(payload) != payload.size() || !copy.flush()) {
        copy.remove();
        return QString();
    }
    return copy.fileName();
}

BackupRead readBackupEntry(const QString& archivePath)
{
    BackupRead read;
    if (!QFileInfo(archivePath).isFile())
        return read;
    QZipReader zip(archivePath);
    // The directory of the archive is read on first use; only then is a broken one known.
    const QList<QZipReader::FileInfo> entries = zip.fileInfoList();
    if (!zip.isReadable() || zip.status() != QZipReader::NoError || !looksLikeZip(archivePath))
        return read;

    // The entry is outside input: its declared size is checked before anything is inflated,
    // and it is a claim too: inflating stops as soon as the data holds more than it.
    for (const QString& name : {kCatalogEntry, kLegacyEntry}) {
        for (const QZipReader::FileInfo& entry : entries) {
            if (entry.filePath != name || !entry.isFile)
                continue;
            if (entry.size < 0 || entry.size > ProjectController::kMaxBackupEntrySize) {
                read.outcome = BackupRead::NotABackup;
                return read;
            }
            if (ZipEntryReader::read(archivePath, name, entry.size, read.payload)
                != ZipEntryReader::Result::Ok) {
                read.outcome = BackupRead::NotABackup;
                read.payload.clear();
                return read;
            }
            break;
        }
        if (!read.payload.isEmpty()) {
            read.outcome = BackupRead::Read;
            return read;
        }
    }
    read.outcome = BackupRead::NoCatalog;
    return read;
}

BackupRead readBackupPayload(const QString& archivePath)
{
    BackupRead read = readBackupEntry(archivePath);
    if (read.outcome != BackupRead::Read)
        return read;
    read.copyPath = copyForReading(read.payload);
    if (read.copyPath.isEmpty())
        read.outcome = BackupRead::NoCopy;
    // The catalog is read from the copy: only the head is kept, for the check of what it is.
    read.payload = backupHead(read.payload).toByteArray();
    return read;
}

// Removes a file when it goes out of scope.
class RemoveOnExit
{
public:
    explicit RemoveOnExit(const QString& path) : mPath(path) {}
    ~RemoveOnExit()
    {
        if (!mPath.isEmpty())
            QFile::remove(mPath);
    }
    RemoveOnExit(const RemoveOnExit&) = delete;
    RemoveOnExit& operator=(const RemoveOnExit&) = delete;

private:
    QString mPath;
};

// The filter's bulk bracket around a change of the file list; it closes also when the change
// throws.
class FilterBracket
{
public:
    explicit FilterBracket(FilterSelectionModel* selection)
        : mFilter(selection ? selection->filter() : nullptr)
    {
        if (mFilter)
            mFilter->beginBulkUpdate();
    }
    ~FilterBracket()
    {
        if (mFilter)
            mFilter->endBulkUpdate();
    }
    FilterBracket(const FilterBracket&) = delete;
    FilterBracket& operator=(const FilterBracket&) = delete;

private:
    IFilterModel* mFilter;
};

// The property model's bulk operation, which holds change notifications back until it ends.
class BulkOperation
{
public:
    BulkOperation() { ChangeManager::instance()->startBulkOperation(); }
    ~BulkOperation()
    {
        if (ChangeManager* changes = ChangeManager::instanceIfAlive())
            changes->finishBulkOperation();
    }
    BulkOperation(const BulkOperation&) = delete;
    BulkOperation& operator=(const BulkOperation&) = delete;
};

// Both brackets, the filter's inside the bulk operation.
class BulkBracket
{
public:
    explicit BulkBracket(FilterSelectionModel* selection) : mFilter(selection) {}

private:
    BulkOperation mOperation;
    FilterBracket mFilter;
};

// The records of a folder step follow the watched folders through undo and redo. When the
// step takes folders out of the list, the records below them leave with them and are kept
// here; when it brings the folders back, their records return with their notes, tags and
// favourites, without a scan. Records of other folders (scans after the step may have added
// some) are left as they are, and a design scanned anew at the same path in the meantime keeps
// its newer record.
class FolderRecordsUndoCommand : public QUndoCommand
{
public:
    // When the step's folders leave the list: a removal on redo, an addition on undo. The
    // command sits in the step's macro on the side of the list's change where it runs after
    // the list has changed: after it for a removal, before it for an addition (a macro is
    // undone backwards).
    enum class FoldersLeave { OnRedo, OnUndo };

    FolderRecordsUndoCommand(Project* project, MetaDataUpdater* updater, FoldersLeave leave,
                             const QString& text)
        : QUndoCommand(text), mProject(project), mUpdater(updater), mLeave(leave)
    {
    }
    void redo() override { mLeave == FoldersLeave::OnRedo ? dropUnwatched() : bringBack(); }
    void undo() override { mLeave == FoldersLeave::OnUndo ? dropUnwatched() : bringBack(); }

private:
    void dropUnwatched()
    {
        const QStringList folders = mProject->smartFolders();
        IFileList kept;
        const IFileList files = mProject->files();
        kept.reserve(files.size());
        for (const IFilePtr& file : files) {
            if (FolderPath::isBelowAny(file->absoluteFilePath(), folders))
                kept.append(file);
            else
                mHeld.append(file);
        }
        if (kept.size() != files.size())
            apply(kept);
    }
    void bringBack()
    {
        if (mHeld.isEmpty())
            return;
        IFileList files = mProject->files();
        QSet<QString> present;
        for (const IFilePtr& file : std::as_const(files))
            present.insert(file->absoluteFilePath());
        for (const IFilePtr& file : std::as_const(mHeld)) {
            if (!present.contains(file->absoluteFilePath()))
                files.append(file);
        }
        mHeld.clear();
        apply(files);
    }
    void apply(const IFileList& files)
    {
        mProject->setFiles(files);
        if (mUpdater)
            mUpdater->invalidatePathIndex();
    }

    Project* mProject;
    QPointer<MetaDataUpdater> mUpdater;
    FoldersLeave mLeave;
    IFileList mHeld;
};

// The watched folders to show as missing: those already known to be, and those absent or
// blocked now.
QStringList missingAmong(const QStringList& folders, const QStringList& knownMissing = {})
{
    QStringList missing;
    for (const QString& folder : folders) {
        if (knownMissing.contains(folder) || FileSync::isAbsent(folder)
            || FileSync::isPrivacyBlocked(folder))
            missing.append(folder);
    }
    return missing;
}

// The missing list names watched folders only, and a folder that a step brings back while it
// is absent is missing again, so that the window offers to look for it. A folder step has one
// of these at each end of its macro: whichever way it goes, one runs after the list changed.
class MissingFoldersUndoCommand : public QUndoCommand
{
public:
    MissingFoldersUndoCommand(Project* project, const QString& text)
        : QUndoCommand(text), mProject(project)
    {
    }
    void redo() override { follow(); }
    void undo() override { follow(); }

private:
    void follow()
    {
        const QStringList wasMissing = mProject->missingSmartFolders();
        const QStringList missing = missingAmong(mProject->smartFolders(), wasMissing);
        if (missing != wasMissing)
            mProject->missingSmartFoldersProp()->setValueWithoutUndoAndAnnounceChange(missing);
    }

    Project* mProject;
};

} // namespace

class ProjectController::SyncGuard
{
public:
    explicit SyncGuard(ProjectController& controller)
        : mController(controller), mWasInProgress(controller.mSyncInProgress)
    {
        mController.mSyncInProgress = true;
    }
    ~SyncGuard() { mController.mSyncInProgress = mWasInProgress; }
    SyncGuard(const SyncGuard&) = delete;
    SyncGuard& operator=(const SyncGuard&) = delete;

private:
    ProjectController& mController;
    bool mWasInProgress;
};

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
        PreviewDiskGC gc;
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
    mProject->undoStack()->resetClean();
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
    if (stack->isClean() && !mSaveWaitsForWriter) {
        reportSaved();
        return true;
    }
    try {
        mProject->save(mProjectFilePath);
    } catch (const Error& e) {
        if (mSaveWaitsForWriter)
            stack->resetClean();
        mSaveWaitsForWriter = false;
        reportSaveFailure(e.toString());
        return false;
    }
    mSaveWaitsForWriter = false;
    stack->setClean();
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
    if (stack->isClean() && !mSaveWaitsForWriter) {
        // A write under way reports its own outcome.
        if (!mWriter->isBusy())
            reportSaved();
        return;
    }
    // Clean from here on means "on its way to disk"; a failed write makes it modified again.
    stack->setClean();
    // While an earlier save is still written, the copy waits for it to end: a save asked for
    // meanwhile could only be written after it anyway, and then holds every edit made until
    // then, while copies made in between would only take memory and time.
    if (mWriter->isBusy()) {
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
    stack->setClean();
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
            mProject->undoStack()->resetClean();
        reportSaveFailure(outcome.reason);
    }
    // Not into a catalog a sync is half-way through: the sync's end saves.
    if (mSaveWaitsForWriter && !mWriter->isBusy() && !mSyncInProgress)
        saveProjectInBackground();
}

void ProjectController::reloadProjectIfNewerOnDisk()
{
    // The file of a write under way is the catalog in memory, not someone else's change.
    if (mSyncInProgress || !mProject || mWriter->isBusy())
        return;
    const QDateTime onDisk = modificationTime(mProjectFilePath);
    if (!onDisk.isValid())
        return;
    if (mCatalogFileTime.isValid() && !(mCatalogFileTime < onDisk))
        return;
    // Another process's catalog must not silently replace edits that were never saved; the
    // in-memory catalog is kept and written out by the next save.
    if (!mProject->undoStack()->isClean()) {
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

void ProjectController::markAbsentSmartFoldersMissing()
{
    setMissingSmartFolders(missingAmong(mProject->smartFolders()));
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
    mProject->undoStack()->resetClean();
    PreviewCache::instance()->clear();
}

void ProjectController::finishOperation()
{
    mUpdater->flushBufferedDeliveries();
    saveProjectInBackground();
    startBackgroundPass();
}

void ProjectController::addDirectories(const QStringList& paths)
{
    if (refuseReentry("addDirectories"))
        return;
    SyncGuard guard(*this);
    const QStringList added = canonicalizePaths(paths);
    const QStringList folders = sortAndRemoveSubdirectories(mProject->smartFolders() + added);
    {
        BulkBracket bulk(mSelectionModel);
        if (folders != mProject->smartFolders()) {
            // The records the scan adds leave again when the addition is undone.
            const QString text = QStringLiteral("add directory");
            GUndoStack* stack = mProject->undoStack();
            stack->beginMacro(text);
            stack->push(new MissingFoldersUndoCommand(mProject.data(), text));
            stack->push(new FolderRecordsUndoCommand(
                mProject.data(), mUpdater, FolderRecordsUndoCommand::FoldersLeave::OnUndo, text));
            mProject->setSmartFolders(folders, text);
            stack->push(new MissingFoldersUndoCommand(mProject.data(), text));
            stack->endMacro();
        }
        scanFoldersInBulk(added);
    }
    finishOperation();
}

void ProjectController::scanFoldersInBulk(const QStringList& folders)
{
    FileSync sync(mProject, mListener, false);
    sync.scanAddedFolders(folders, Embroidery::EmbroideryIO::supportedFormats());
    sync.applyChanges(false);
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

void ProjectController::removeSelectedDirectory()
{
    if (mSyncInProgress || !mSelectionModel)
        return;
    const QString folder = mSelectionModel->filter()->directoryFilter();
    QStringList folders = mProject->smartFolders();
    if (folder.isEmpty() || !folders.contains(folder))
        return;
    folders.removeOne(folder);
    {
        BulkBracket bulk(mSelectionModel);
        // The folder and its records leave in one undo step, so that undoing brings the
        // records back with their notes, tags and favourites.
        const QString text = QStringLiteral("remove directory");
        GUndoStack* stack = mProject->undoStack();
        stack->beginMacro(text);
        stack->push(new MissingFoldersUndoCommand(mProject.data(), text));
        mProject->setSmartFolders(folders, text);
        stack->push(new FolderRecordsUndoCommand(
            mProject.data(), mUpdater, FolderRecordsUndoCommand::FoldersLeave::OnRedo, text));
        stack->push(new MissingFoldersUndoCommand(mProject.data(), text));
        stack->endMacro();
        forgetUnreadableFolders({folder});
    }
    saveProjectInBackground();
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
    mProject->undoStack()->resetClean();
    PreviewCache::instance()->clear();
    finishOperation();
}

bool ProjectController::backupProject(const QString& archivePath)
{
    saveProjectIfModified();
    return exportBackup(archivePath);
}

bool ProjectController::exportBackup(const QString& archivePath)
{
    DataModelWriter writer;
    const QByteArray catalog = writer.writeToByteArray(mProject.data());
    QDir().mkpath(QFileInfo(archivePath).absolutePath());

    // The archive is built in memory and written in one checked, atomic step: a full disk or a
    // short write is a failure, and no partial archive is left behind.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QZipWriter zip(&buffer);
        if (zip.status() != QZipWriter::NoError)
            return false;
        zip.addFile(kCatalogEntry, catalog);
        zip.close();
        if (zip.status() != QZipWriter::NoError)
            return false;
    }
    try {
        FileTools::writeAllAtomic(archivePath, buffer.data());
    } catch (const Error& e) {
        GDebug(kProjectControllerFacility, GDebug::Warning) << "backup write failed:" << e.toString();
        return false;
    }
    return true;
}

QString ProjectController::validateBackupPayload(const QByteArray& bytes)
{
    // Only the head is looked at: the catalog itself is not copied for it.
    const QByteArrayView payload = backupHead(bytes);
    if (payload.isEmpty())
        return notABackup();
    if (payload.at(0) == '!') {
        QByteArrayView rootName;
        QByteArrayView app;
        int format = 0;
        int schema = -1;
        try {
            // The head is the header line.
            PropertyTextSourceBuffer source(payload.toByteArray());
            if (!source.sniffHeader(rootName, format, schema, app) ||
                QString::fromUtf8(rootName) != Project::RootElementName)
                return notABackup();
        } catch (const Error&) {
            return notABackup();
        }
        if (schema < 2)
            return QString();
        return ProjectController::tr(
                   "This backup uses text schema %1; this build restores up to schema %2.")
            .arg(schema)
            .arg(kLargestRestoredSchema);
    }
    if (payload.at(0) == '<') {
        static const QRegularExpression header(
            QStringLiteral("<quillory_organizer\\s+version=\"([^\"]+)\""));
        const QRegularExpressionMatch match = header.match(QString::fromUtf8(payload));
        if (!match.hasMatch())
            return notABackup();
        const QVersionNumber version = QVersionNumber::fromString(match.captured(1));
        if (QVersionNumber::compare(version, DataModelWriter::Version) <= 0)
            return QString();
        return ProjectController::tr(
                   "This backup uses project format %1; this build restores up to format %2.")
            .arg(version.toString(), DataModelWriter::Version.toString());
    }
    return notABackup();
}

QString ProjectController::restoreProject(const QString& archivePath)
{
    return restoreProject(archivePath, QDir::homePath());
}

QString ProjectController::restoreProject(const QString& archivePath, const QString& homeFolder)
{
    // A save still under way would land after the restored catalog.
    finishPendingSaves();
    // Inflating, copying and writing a large catalog take a while: they run on another thread
    // while the window goes on painting. The guard keeps the folder operations, the saves of
    // the window and the reload out meanwhile.
    BackupRead read;
    {
        SyncGuard guard(*this);
        read = runWhileWindowPaints([archivePath] { return readBackupPayload(archivePath); });
        const RemoveOnExit removeCopy(read.copyPath);
        switch (read.outcome) {
        case BackupRead::Unreadable:
            return ProjectController::tr("Cannot read backup file.");
        case BackupRead::NoCatalog:
            return ProjectController::tr("Backup file does not contain project data.");
        case BackupRead::NotABackup:
            return notABackup();
        case BackupRead::NoCopy:
            GDebug(kProjectControllerFacility, GDebug::Warning)
                << "restore refused: no room for a copy of the backup's catalog";
            return ProjectController::tr("Cannot read backup file.");
        case BackupRead::Read:
            break;
        }

        const QString invalid = validateBackupPayload(read.payload);
        if (!invalid.isEmpty())
            return invalid;

        // The backup's catalog must read in full before it replaces the user's catalog. Both
        // reads take it from the copy, whose memory goes back as the reading leaves it behind:
        // the text never stands whole beside the catalog read from it.
        const std::optional<QString> problem =
            runWhileWindowPaints([copyPath = read.copyPath, name = archivePath] {
                return problemReadingWith([&](DataModelReader& reader, Project* scratch) {
                    reader.readFromMappedFile(scratch, copyPath, name);
                });
            });
        if (problem) {
            GDebug(kProjectControllerFacility, GDebug::Warning) << "restore refused:" << *problem;
            return notABackup();
        }

        const QString path = mProjectFilePath;
        const QDateTime writtenAt = runWhileWindowPaints([path, copyPath = read.copyPath] {
            try {
                FileTools::copyFileAtomic(copyPath, path);
                return modificationTime(path);
            } catch (const Error& e) {
                GDebug(kProjectControllerFacility, GDebug::Warning)
                    << "restore not written:" << e.toString();
            }
            return QDateTime();
        });
        if (!writtenAt.isValid())
            return ProjectController::tr("Cannot write project file.");

        // The user chose to replace the catalog, edits in memory included. The bytes are those
        // that just read in full, so the catalog in memory cannot be left half read.
        mProject->undoStack()->setClean();
        reportSaved();
        // The views let go of the catalog in memory first. Then they follow the restored one
        // once, its absent folders already marked missing: shown before, every design of such
        // a folder would fill the window for a moment.
        const PausePoints::Scope pauses(gReadPauseInterval, letWindowPaint);
        DataModelReader::emptyProject(mProject.data());
        const BulkOperation bulk;
        try {
            readIntoCatalog([&](DataModelReader& reader, Project* project) {
                reader.readFromMappedFile(project, read.copyPath, archivePath);
            });
            mCatalogFileTime = writtenAt;
            if (mUpdater)
                mUpdater->invalidatePathIndex();
            markAbsentSmartFoldersMissing();
        } catch (const Error& e) {
            GDebug(kProjectControllerFacility, GDebug::Warning)
                << "restored catalog not taken in:" << e.toString();
            mCatalogFileTime = QDateTime();
        }
    }
    if (!mCatalogFileTime.isValid())
        reloadProjectIfNewerOnDisk();
    {
        // Looking for the restored catalog's folders on this machine walks all its records.
        const SyncGuard guard(*this);
        const PausePoints::Scope pauses(gReadPauseInterval, letWindowPaint);
        relocateMissingSmartFolders(homeFolder);
    }
    beginScan();
    return QString();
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
    mProject->undoStack()->resetClean();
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
