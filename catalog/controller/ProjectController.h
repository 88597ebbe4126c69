#pragma once

#include "catalog/IFile.h"
#include "catalog/RelocationPlan.h"
#include "catalog/controller/CatalogWriter.h"

#include "foundation/Error.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

class CatalogSnapshotMemory;
class DataModelReader;
class FileSync;
class FilterSelectionModel;
class IProgressAbortListener;
class MetaDataUpdater;
class Project;

// The data folder that should hold the catalog cannot be made or opened (a drive not
// connected, a folder without access, a file in its place). Whether a catalog lies there is
// unknown, so nothing is loaded and nothing may be written in its stead.
class DataFolderUnavailable : public Error
{
public:
    DataFolderUnavailable(const QString& folder, const QString& reason);
    ~DataFolderUnavailable() override;

    QString folder() const { return mFolder; }
    QString reason() const { return mReason; }

private:
    QString mFolder;
    QString mReason;
};

// Owns the catalog on disk and in memory for the whole run: loading, migrating or creating it,
// saving and reloading it, the operations on the watched folders and the backups. GUI thread.
class ProjectController
{
    Q_DECLARE_TR_FUNCTIONS(ProjectController)

public:
    struct DatabasePaths
    {
        QString current;
        QString legacy;
        QString retired;
    };

    // The largest catalog a backup holds. A backup of a larger one is refused when it would be
    // made; a backup entry claiming more is refused before it is inflated, and inflating stops
    // as soon as an entry's data passes its claim. A catalog of 100,000 designs is about
    // 30 MB, so this is some three million designs.
    static constexpr qint64 kMaxBackupEntrySize = qint64(1) << 30;

    ProjectController();
    virtual ~ProjectController();
    ProjectController(const ProjectController&) = delete;
    ProjectController& operator=(const ProjectController&) = delete;

    void setProgressAbortListener(IProgressAbortListener* listener) { mListener = listener; }
    QString projectFilePath() const { return mProjectFilePath; }
    bool isSyncInProgress() const { return mSyncInProgress; }
    FilterSelectionModel* selectionModel() const { return mSelectionModel; }
    MetaDataUpdater* metaDataUpdater() const { return mUpdater; }
    QSharedPointer<Project> project() const { return mProject; }
    static DatabasePaths resolveDatabasePaths();

    // Told when a save of the catalog fails (with the reason) and when the catalog is in step
    // with its file again after one failed (an empty reason): the user has to learn that edits
    // are not on disk yet, whichever of the many callers saved.
    using SaveFailureObserver = std::function<void(bool failing, const QString& reason)>;
    void setSaveFailureObserver(SaveFailureObserver observer);
    // Whether the last save failed and no save has succeeded since.
    bool saveFailureStands() const { return mSaveFailureStands; }

    // Throws DataFolderUnavailable when the data folder cannot be made or opened, and Error
    // when the catalog in it cannot be read.
    QSharedPointer<Project> loadOrCreateProject();
    void markAbsentSmartFoldersMissing();
    // Saves on this thread after the writes still under way; whether the catalog is on disk.
    bool saveProjectIfModified();
    // Copies the catalog now (or, while an earlier save is still written, once it is) and
    // makes its text and writes it on the writer's thread, so that the window is held neither
    // while the text is made nor while the file is written and synced; edits made after the
    // copy are left for the next save. A failure is reported through the
    // observer once it is known, and leaves the catalog modified for the next save to retry.
    void saveProjectInBackground();
    // Waits for the writes under way, and the saves that wait for them, and reports their
    // outcomes.
    void finishPendingSaves();
    // Replaces how the catalog file is written (a slow or failing disk).
    void setCatalogWriteFunction(CatalogWriter::WriteFunction write);
    // Holds the writer's thread right after each outcome it hands over (tests of the hand-over).
    void setAfterCatalogWriteHandOver(std::function<void()> pause);
    void reloadProjectIfNewerOnDisk();
    bool processPendingFilesForExport(const IFileList& files);
    void setMissingSmartFolders(const QStringList& list);
    // The folders that a scan could not list, at or below the given watched folders (all of
    // them when none are given): what the user is told after an operation.
    QStringList unreadableFolders(const QStringList& below = {}) const;

    static QStringList sortAndRemoveSubdirectories(QStringList list);
    static QStringList canonicalizePaths(const QStringList& list);
    bool migrateLegacyXmlDatabase(const DatabasePaths& paths);

    // Folder operations.
    void addDirectories(const QStringList& paths);
    void rescanFolders(const QStringList& folders);
    QStringList reappearedSmartFolders();
    void removeSelectedDirectory();
    // An undo or redo of a folder step puts back the records the folders had when they left
    // the list; the folders it brings back wait to be set against the disk.
    bool hasFoldersToSync() const;
    // Sets the folders that undo and redo brought back against the disk as a rescan of them
    // does, records of designs no longer there dropped without asking; the folders it looked
    // at (none while another operation runs: they keep waiting).
    QStringList syncFoldersBroughtBack();
    void beginScan();
    void beginReload();
    int disappearedFileCount() const;
    void finishScan(bool removeMissing);
    RelocationPlan planRelocation(const QString& oldFolder, const QString& newFolder);
    void applyRelocation(const RelocationPlan& plan);
    void scanSmartFolders();
    // With dropVanished, the records below the folders whose designs are gone leave.
    void scanFoldersInBulk(const QStringList& folders, bool dropVanished = false);
    void publishMissingSmartFolders(const FileSync& sync);
    // The unreadable folders that a completed scan of the roots found take the place of those
    // known at or below the roots.
    void publishUnreadableFolders(const FileSync& sync, const QStringList& roots);

    // Backups.
    // Each gives the reason the backup was not written, or nothing once it is. The catalog is
    // copied when the call comes; the archive is made and written on another thread while the
    // event loop serves the window (user input aside), and the call returns once it is written.
    // backupProject then starts a save of the catalog file in the background, as the autosave
    // does.
    QString backupProject(const QString& archivePath);
    // Without that save: for when saving has just failed.
    QString exportBackup(const QString& archivePath);
    // Replaces how a backup archive is written (a slow or failing disk).
    void setBackupWriteFunction(CatalogWriter::WriteFunction write);
    // Why a catalog of that size cannot be backed up, or nothing when it can.
    static QString backupSizeProblem(qint64 catalogBytes);
    static QString validateBackupPayload(const QByteArray& bytes);
    QString restoreProject(const QString& archivePath);
    QString restoreProject(const QString& archivePath, const QString& homeFolder);
    // How long a catalog is read into the window's catalog, or scanned against the disk,
    // between two chances for the window to paint.
    static void setReadPauseInterval(std::chrono::milliseconds interval);
    static std::chrono::milliseconds readPauseInterval();
    void relocateMissingSmartFolders(const QString& homeFolder);
    static QString rebaseOntoHome(const QString& path, const QString& homeFolder);
    bool holdsMostDesignsOf(const QString& oldFolder, const QString& newFolder) const;

    // The time remembered for the catalog file (for tests and diagnostics).
    QDateTime catalogFileTime() const { return mCatalogFileTime; }

private:
    class SyncGuard;

    bool refuseReentry(const char* operation) const;
    // Reads the catalog into the one in memory, letting the window paint meanwhile; only
    // under a SyncGuard.
    void readIntoCatalog(QByteArray bytes, const QString& name);
    // The same with a read of the reader's own into the given project.
    void readIntoCatalog(const std::function<void(DataModelReader&, Project*)>& read);
    void normaliseSmartFolders();
    void markChangedRecords(const FileSync& sync);
    void finishOperation();
    void startBackgroundPass();
    void rememberFileTime();
    void reportSaved();
    void prepareSnapshotMemory();
    void forgetUnreadableFolders(const QStringList& roots, const QStringList& found = {});
    void reportSaveFailure(const QString& reason);
    void takeWriteOutcome(const CatalogWriter::Outcome& outcome);

    QSharedPointer<Project> mProject;
    IProgressAbortListener* mListener = nullptr;
    QDateTime mCatalogFileTime;
    QString mProjectFilePath;
    bool mSyncInProgress = false;
    FilterSelectionModel* mSelectionModel = nullptr;
    MetaDataUpdater* mUpdater = nullptr;
    FileSync* mRunningSync = nullptr;
    QSet<QString> mUnreachableSeen;
    SaveFailureObserver mSaveFailureObserver;
    bool mSaveFailureStands = false;
    quint64 mLastSaveTicket = 0;
    std::unique_ptr<CatalogWriter> mWriter;
    // Shared with the undo steps of the folders, which may outlive the controller.
    std::shared_ptr<QStringList> mFoldersToSync = std::make_shared<QStringList>();
    // A background save was asked for while the writer was still busy: it is made when the
    // writer's outcome comes in.
    bool mSaveWaitsForWriter = false;
    // Where the background saves copy the catalog's records, kept from one save to the next.
    std::shared_ptr<CatalogSnapshotMemory> mSnapshotMemory;
    // Empty: the atomic write of FileTools.
    CatalogWriter::WriteFunction mBackupWrite;
};
