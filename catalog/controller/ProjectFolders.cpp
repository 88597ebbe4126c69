// The folder steps of the catalog controller: adding and removing watched folders as undo steps,
// and setting the folders that an undo or redo brings back against the disk.
#include "catalog/controller/ProjectController.h"
#include "catalog/controller/ProjectControllerShared.h"

#include "catalog/FileSync.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/FolderPath.h"
#include "catalog/IFilterModel.h"
#include "catalog/MetaDataUpdater.h"
#include "catalog/Project.h"

#include "foundation/PausePoints.h"
#include "properties/GUndoStack.h"

#include <QPointer>
#include <QSet>
#include <QUndoCommand>

#include <memory>
#include <utility>

namespace {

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
QStringList missingWatchedFolders(const QStringList& folders, const QStringList& knownMissing = {})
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
        const QStringList missing = missingWatchedFolders(mProject->smartFolders(), wasMissing);
        if (missing != wasMissing)
            mProject->missingSmartFoldersProp()->setValueWithoutUndoAndAnnounceChange(missing);
    }

    Project* mProject;
};

// The records a step brings back are those of the moment the folder left the list: files
// deleted or added on disk since, and designs changed, are not in them. Each time the step
// is undone or redone, the folders it puts into the list are noted, for the controller to
// set against the disk once the step is over (a scan lets the window paint, which an undo
// command may not). The first redo is the operation itself, which scans on its own.
class FoldersToSyncUndoCommand : public QUndoCommand
{
public:
    FoldersToSyncUndoCommand(std::shared_ptr<QStringList> toSync, QStringList before,
                             QStringList after, const QString& text)
        : QUndoCommand(text), mToSync(std::move(toSync)), mBefore(std::move(before)),
          mAfter(std::move(after))
    {
    }
    void redo() override
    {
        if (std::exchange(mFirstRedo, false))
            return;
        note(mAfter, mBefore);
    }
    void undo() override { note(mBefore, mAfter); }

private:
    void note(const QStringList& now, const QStringList& was)
    {
        for (const QString& folder : now) {
            if (!was.contains(folder) && !mToSync->contains(folder))
                mToSync->append(folder);
        }
    }

    std::shared_ptr<QStringList> mToSync;
    QStringList mBefore;
    QStringList mAfter;
    bool mFirstRedo = true;
};

} // namespace

void ProjectController::markAbsentSmartFoldersMissing()
{
    setMissingSmartFolders(missingWatchedFolders(mProject->smartFolders()));
}

void ProjectController::addDirectories(const QStringList& paths)
{
    if (refuseReentry("addDirectories"))
        return;
    SyncGuard guard(*this);
    const QStringList added = canonicalizePaths(paths);
    const QStringList before = mProject->smartFolders();
    const QStringList folders = sortAndRemoveSubdirectories(before + added);
    {
        ProjectControllerShared::BulkBracket bulk(mSelectionModel);
        if (folders != before) {
            // The records the scan adds leave again when the addition is undone.
            const QString text = QStringLiteral("add directory");
            GUndoStack* stack = mProject->undoStack();
            stack->beginMacro(text);
            stack->push(new MissingFoldersUndoCommand(mProject.data(), text));
            stack->push(new FolderRecordsUndoCommand(
                mProject.data(), mUpdater, FolderRecordsUndoCommand::FoldersLeave::OnUndo, text));
            mProject->setSmartFolders(folders, text);
            stack->push(new MissingFoldersUndoCommand(mProject.data(), text));
            stack->push(new FoldersToSyncUndoCommand(mFoldersToSync, before, folders, text));
            stack->endMacro();
        }
        scanFoldersInBulk(added);
    }
    finishOperation();
}

void ProjectController::removeSelectedDirectory()
{
    if (mSyncInProgress || !mSelectionModel)
        return;
    const QString folder = mSelectionModel->filter()->directoryFilter();
    const QStringList before = mProject->smartFolders();
    QStringList folders = before;
    if (folder.isEmpty() || !folders.contains(folder))
        return;
    folders.removeOne(folder);
    {
        ProjectControllerShared::BulkBracket bulk(mSelectionModel);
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
        stack->push(new FoldersToSyncUndoCommand(mFoldersToSync, before, folders, text));
        stack->endMacro();
        forgetUnreadableFolders({folder});
    }
    saveProjectInBackground();
}

bool ProjectController::hasFoldersToSync() const
{
    return !mFoldersToSync->isEmpty();
}

QStringList ProjectController::syncFoldersBroughtBack()
{
    if (mFoldersToSync->isEmpty() || refuseReentry("syncFoldersBroughtBack"))
        return {};
    // A later step may have taken a folder out of the list again before this could run.
    QStringList folders = std::exchange(*mFoldersToSync, QStringList());
    const QStringList watched = mProject->smartFolders();
    folders.removeIf([&watched](const QString& folder) { return !watched.contains(folder); });
    if (folders.isEmpty())
        return {};
    SyncGuard guard(*this);
    // Listing the folders and setting a large catalog against them takes a while.
    const PausePoints::Scope pauses(readPauseInterval(), ProjectControllerShared::letWindowPaint);
    {
        ProjectControllerShared::BulkBracket bulk(mSelectionModel);
        // As a rescan of these folders, but without asking: the records of designs deleted
        // meanwhile left the library with the folder, and stay out of it.
        scanFoldersInBulk(folders, true);
    }
    // The views have followed the catalog; the window may paint before it is saved.
    PausePoints::whenDue();
    finishOperation();
    return folders;
}
