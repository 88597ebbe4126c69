#include "app/LibraryOperations.h"

#include "app/ProgressDialog.h"

#include "appframe/GFileDialog.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/FolderPath.h"
#include "catalog/GlobalSettings.h"
#include "catalog/IFilterModel.h"
#include "catalog/Project.h"
#include "catalog/controller/ProjectController.h"
#include "properties/GUndoStack.h"
#include "foundation/GDebug.h"
#include "uikit/GMessageBox.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace {

const char* const kLibraryOperationsFacility = "LibraryOperations";
// How soon a sync of folders brought back by an undo step is tried again behind another
// operation.
constexpr int kFolderSyncRetryMs = 200;

KeyValueList<QString> backupTypes()
{
    KeyValueList<QString> types;
    types.append(QStringLiteral(".qlb"),
                 LibraryOperations::tr("QuilloryOrganizer Backup files"));
    return types;
}

LibraryOperations::Prompts defaultPrompts()
{
    LibraryOperations::Prompts prompts;
    prompts.chooseFolder = [](QWidget* parent, const QString& title, const QString& start) {
        return GFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
    };
    prompts.chooseSaveFile = [](QWidget* parent, const QString& title, const QString& suggested) {
        return GFileDialog::getSaveFileName(parent, title, suggested, backupTypes(), false, false);
    };
    prompts.chooseOpenFile = [](QWidget* parent, const QString& title, const QString& start) {
        return GFileDialog::getOpenFileName(parent, title, start, backupTypes(), false, false);
    };
    prompts.runBox = [](GMessageBox& box) { box.exec(); };
    return prompts;
}

// The answer of a box run by the prompts: the standard button that closed it, No when none did.
int answerOf(GMessageBox& box)
{
    QAbstractButton* clicked = box.box().clickedButton();
    if (!clicked)
        return QMessageBox::No;
    const QMessageBox::StandardButton button = box.box().standardButton(clicked);
    return button == QMessageBox::NoButton ? int(QMessageBox::No) : int(button);
}

// The same folder seen through symbolic links and spelling: a target that reaches a watched
// folder through a link lies in the library all the same.
QString resolved(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

// The records shown in the grid before a scan, to follow them when the scan finds that their
// folder was renamed on disk (it reconnects the records to their new paths).
struct ShownRecords
{
    QString folder;
    QList<QPair<IFilePtr, QString>> records; // each with its path before the scan
};

ShownRecords recordsBelow(const IProject& project, const QString& folder)
{
    ShownRecords shown{folder, {}};
    if (folder.isEmpty())
        return shown;
    const IFileList files = project.files();
    for (const IFilePtr& file : files) {
        const QString path = file->absoluteFilePath();
        if (FolderPath::isBelow(path, folder))
            shown.records.append({file, path});
    }
    return shown;
}

// Where the records of a folder that is gone from disk are now: the folder that holds them
// at the same place below it. Empty when the folder is still there or none of them moved so.
QString folderRecordsMovedTo(const ShownRecords& shown)
{
    if (shown.folder.isEmpty() || QFileInfo(shown.folder).isDir())
        return QString();
    for (const auto& [file, oldPath] : shown.records) {
        const QString newPath = file->absoluteFilePath();
        if (newPath == oldPath)
            continue;
        const QString below = QLatin1Char('/') + FolderPath::relative(oldPath, shown.folder);
        if (newPath.endsWith(below)) {
            const QString target = newPath.left(newPath.size() - below.size());
            if (QFileInfo(target).isDir())
                return target;
        }
    }
    return QString();
}

} // namespace

LibraryOperations::Busy::Busy(LibraryOperations& operations)
    : mOperations(operations), mEngaged(!operations.mBusy)
{
    if (mEngaged)
        mOperations.mBusy = true;
}

LibraryOperations::Busy::~Busy()
{
    if (mEngaged)
        mOperations.mBusy = false;
}

LibraryOperations::LibraryOperations(QWidget* window, ProjectController* controller,
                                     ProgressDialog* progress, QObject* parent)
    : QObject(parent), mWindow(window), mController(controller), mProgress(progress),
      mPrompts(defaultPrompts()), mDisplayName(&FolderPath::displayName)
{
    // Once the step is over: Undo and Redo come from a key or a menu, and the scan lets the
    // window paint, which the stack's own signal must not do in the middle of the step.
    if (const QSharedPointer<Project> project = controller->project())
        connect(project->undoStack(), &QUndoStack::indexChanged, this,
                &LibraryOperations::syncFoldersBroughtBack, Qt::QueuedConnection);
}

QString LibraryOperations::backupFileName(const QDateTime& when)
{
    return QStringLiteral("quillory-backup-%1.qlb")
        .arg(when.toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
}

IFilterModel* LibraryOperations::filter() const
{
    FilterSelectionModel* model = mController->selectionModel();
    return model ? model->filter() : nullptr;
}

void LibraryOperations::runBox(GMessageBox& box)
{
    // Folder paths, file names and error texts are shown as written.
    GMessageBox::makePlainText(box.box());
    mPrompts.runBox(box);
}

int LibraryOperations::askQuestion(const QString& text, const QString& informativeText)
{
    GMessageBox box(GMessageBox::Question);
    box.setMessage(text, informativeText);
    runBox(box);
    return answerOf(box);
}

void LibraryOperations::tell(int type, const QString& text, const QString& informativeText)
{
    GMessageBox box{GMessageBox::MessageType(type)};
    box.setMessage(text, informativeText);
    runBox(box);
}

void LibraryOperations::showProgress()
{
    if (mProgress)
        mProgress->show();
}

void LibraryOperations::hideProgress()
{
    if (mProgress)
        mProgress->hide();
}

// An operation that finds another one running says so in the log and does nothing: the
// running one holds the catalog and the progress sheet.
#define QY_REFUSE_WHILE_BUSY(name)                                                              \
    if (mBusy) {                                                                                \
        GDebug(kLibraryOperationsFacility, GDebug::Warning) << name " refused: another library operation runs"; \
        Q_EMIT refused();                                                                       \
        return;                                                                                 \
    }

void LibraryOperations::addDirectory()
{
    QY_REFUSE_WHILE_BUSY("add folder")
    QString start = GlobalSettings().lastImportPath();
    const int slash = start.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        start = start.left(slash);
    const QString chosen = mPrompts.chooseFolder(
        mWindow, tr("Select the folder with your embroidery files"), start);
    if (chosen.isEmpty())
        return;
    const QString folder = QDir::cleanPath(chosen);
    GlobalSettings().setLastImportPath(folder);
    if (mFolderHandler)
        mFolderHandler({folder});
    else
        addFolders({folder});
}

void LibraryOperations::addFolders(const QStringList& folders)
{
    QY_REFUSE_WHILE_BUSY("add folders")
    if (folders.isEmpty())
        return;
    {
        Busy busy(*this);
        showProgress();
        mController->addDirectories(folders);
        hideProgress();
    }
    GlobalSettings().setLastImportPath(folders.first());
    tellUnreadable(mController->unreadableFolders(ProjectController::canonicalizePaths(folders)));
}

void LibraryOperations::tellUnreadable(const QStringList& folders)
{
    if (folders.isEmpty())
        return;
    // A long list would push the box off the screen: the first few, and all in the details.
    constexpr int kNamed = 5;
    QStringList shown;
    for (const QString& folder : folders.first(std::min<qsizetype>(kNamed, folders.size())))
        shown.append(QDir::toNativeSeparators(folder));
    if (folders.size() > kNamed)
        //: Below a list of folders that could not be read.
        shown.append(tr("and %Ln more", nullptr, int(folders.size() - kNamed)));
    GMessageBox box(GMessageBox::Warning);
    box.setMessage(tr("%Ln folder(s) could not be read.", nullptr, int(folders.size())),
                   tr("The designs in them are not in your library or were not brought up to "
                      "date. Check that you are allowed to open these folders.",
                      nullptr, int(folders.size()))
                       + QStringLiteral("\n\n") + shown.join(QLatin1Char('\n')));
    if (folders.size() > kNamed) {
        QStringList all;
        for (const QString& folder : folders)
            all.append(QDir::toNativeSeparators(folder));
        box.setDetailedText(all.join(QLatin1Char('\n')));
    }
    runBox(box);
}

void LibraryOperations::removeSelectedDirectory()
{
    QY_REFUSE_WHILE_BUSY("remove folder")
    IFilterModel* model = filter();
    const QString folder = model ? model->directoryFilter() : QString();
    if (folder.isEmpty())
        return;
    if (!mController->project()->smartFolders().contains(folder)) {
        tell(GMessageBox::Information, tr("Subfolders cannot be removed"),
             tr("Select the top-level folder to remove it."));
        return;
    }
    //: The folder stays on disk; only the library stops watching it.
    if (askQuestion(tr("Remove selected folder from list?"), folder) == QMessageBox::No)
        return;
    Busy busy(*this);
    showProgress();
    mController->removeSelectedDirectory();
    hideProgress();
    const QStringList remaining = mController->project()->smartFolders();
    model->setDirectory(remaining.isEmpty() ? QString() : remaining.first());
}

void LibraryOperations::syncFoldersBroughtBack()
{
    if (!mController->hasFoldersToSync())
        return;
    if (mBusy || mController->isSyncInProgress()) {
        // Tried again after the running operation has had time to end.
        QTimer::singleShot(kFolderSyncRetryMs, this, &LibraryOperations::syncFoldersBroughtBack);
        return;
    }
    QStringList synced;
    {
        Busy busy(*this);
        showProgress();
        synced = mController->syncFoldersBroughtBack();
        hideProgress();
    }
    if (!synced.isEmpty())
        tellUnreadable(mController->unreadableFolders(synced));
}

void LibraryOperations::rescanDirectories()
{
    QY_REFUSE_WHILE_BUSY("rescan")
    scanWithConfirmation(false);
}

void LibraryOperations::reloadAllFiles()
{
    QY_REFUSE_WHILE_BUSY("reload all files")
    scanWithConfirmation(true);
}

void LibraryOperations::scanWithConfirmation(bool reload)
{
    IFilterModel* model = filter();
    const ShownRecords shown =
        recordsBelow(*mController->project(), model ? model->directoryFilter() : QString());
    {
        Busy busy(*this);
        showProgress();
        if (reload)
            mController->beginReload();
        else
            mController->beginScan();
        finishScanWithConfirmation();
        hideProgress();
    }
    tellUnreadable(mController->unreadableFolders());
    // A subfolder renamed on disk is gone from the tree; the grid follows its designs.
    const QString movedTo = folderRecordsMovedTo(shown);
    if (model && !movedTo.isEmpty())
        model->setDirectory(movedTo);
}

void LibraryOperations::finishScanWithConfirmation()
{
    const int missing = mController->disappearedFileCount();
    if (missing <= 0) {
        mController->finishScan(true);
        return;
    }
    const int answer = askQuestion(
        tr("%Ln file(s) are no longer accessible.", nullptr, missing),
        //: Follows "%Ln file(s) are no longer accessible."; one file is "it" and "this file".
        tr("Remove them from your QuilloryOrganizer library? This will also remove tags, notes, "
           "and favorites for these files.",
           nullptr, missing));
    mController->finishScan(answer == QMessageBox::Yes);
}

void LibraryOperations::selectNewLocation(const QString& missingFolder)
{
    QY_REFUSE_WHILE_BUSY("select new location")
    QString start = missingFolder;
    while (!start.isEmpty() && !QFileInfo(start).isDir()) {
        const QString parent = QFileInfo(start).path();
        if (parent == start)
            break;
        start = parent;
    }
    const QString chosen = mPrompts.chooseFolder(mWindow, tr("Select New Location"), start);
    if (chosen.isEmpty())
        return;
    relocateFolder(missingFolder, QDir::cleanPath(chosen), false);
}

QString LibraryOperations::watchedFolderHolding(const QString& folder) const
{
    const QString target = resolved(folder);
    const QStringList watched = mController->project()->smartFolders();
    for (const QString& root : watched) {
        if (folder == root || FolderPath::isBelow(folder, root))
            return root;
        const QString resolvedRoot = resolved(root);
        if (target == resolvedRoot || FolderPath::isBelow(target, resolvedRoot))
            return root;
    }
    return QString();
}

void LibraryOperations::relocateFolder(const QString& missingFolder, const QString& newFolder,
                                       bool offerAddAsNew)
{
    QY_REFUSE_WHILE_BUSY("relocate folder")
    IFilterModel* model = filter();
    if (newFolder == missingFolder) {
        scanWithConfirmation(false);
        if (model)
            model->setDirectory(missingFolder);
        return;
    }
    // A target inside a watched folder would be swallowed by it: the catalog keeps no watched
    // folder below another, so the moved folder would vanish from the list.
    if (!watchedFolderHolding(newFolder).isEmpty()) {
        tell(GMessageBox::Information,
             tr("'%1' is already in your library").arg(mDisplayName(newFolder)), QString());
        return;
    }

    RelocationPlan plan;
    {
        Busy busy(*this);
        showProgress();
        plan = mController->planRelocation(missingFolder, newFolder);
        hideProgress();
    }
    if (plan.aborted)
        return;
    if (plan.additions.isEmpty() && plan.removals.isEmpty()) {
        applyRelocation(plan);
        return;
    }

    QStringList summary;
    QStringList details;
    auto describe = [&](const QString& line, const QStringList& paths, const QString& root) {
        if (paths.isEmpty())
            return;
        summary.append(line);
        details.append(line);
        for (const QString& path : paths)
            details.append(QStringLiteral("    ")
                           + QDir::toNativeSeparators(FolderPath::relative(path, root)));
        details.append(QString());
    };
    describe(tr("%Ln new design(s) will be added.", nullptr, int(plan.additions.size())),
             plan.additions, newFolder);
    describe(tr("%Ln missing design(s) will be removed.", nullptr, int(plan.removals.size())),
             plan.removals, missingFolder);

    GMessageBox box(GMessageBox::Question);
    box.setButtons(QMessageBox::NoButton, QMessageBox::NoButton);
    //: %1 is the folder just chosen, %2 the missing folder of the library.
    box.setMessage(tr("Use '%1' as the new location of '%2'?")
                       .arg(FolderPath::displayPath(newFolder),
                            FolderPath::displayPath(missingFolder)),
                   summary.join(QLatin1Char('\n')));
    box.setDetailedText(details.join(QLatin1Char('\n')).trimmed());
    //: Button: take the chosen folder as the missing folder's new location.
    box.addButton(tr("Update"), QMessageBox::AcceptRole);
    if (offerAddAsNew)
        box.addButton(tr("Add as New Folder"), QMessageBox::ActionRole);
    box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    runBox(box);

    switch (box.clickedButtonRole()) {
    case QMessageBox::ActionRole:
        addFolders({newFolder});
        if (model)
            model->setDirectory(newFolder);
        break;
    case QMessageBox::AcceptRole: applyRelocation(plan); break;
    default: break;
    }
}

void LibraryOperations::applyRelocation(const RelocationPlan& plan)
{
    {
        Busy busy(*this);
        showProgress();
        mController->applyRelocation(plan);
        hideProgress();
    }
    if (IFilterModel* model = filter())
        model->setDirectory(plan.newRoot);
}

bool LibraryOperations::saveBackup(const QString& title,
                                   QString (ProjectController::*write)(const QString&),
                                   const QString& failure)
{
    const QString suggested = GlobalSettings().lastBackupPath() + QLatin1Char('/')
                              + backupFileName(QDateTime::currentDateTime());
    const QString file = mPrompts.chooseSaveFile(mWindow, title, suggested);
    if (file.isEmpty())
        return false;
    GlobalSettings().setLastBackupPath(QFileInfo(file).absolutePath());
    QString problem;
    {
        // The archive is made and written beside the window, which goes on painting behind
        // the sheet; no other operation, and no close of the window, comes in meanwhile.
        Busy busy(*this);
        if (mProgress) {
            mProgress->setCaption(title);
            mProgress->setSteps(0);
        }
        showProgress();
        problem = (mController->*write)(file);
        hideProgress();
    }
    if (problem.isEmpty())
        return true;
    // What went wrong, then why: a full disk, a folder not writable, a catalog too large.
    tell(GMessageBox::Warning, tr("Backup failed"), failure + QStringLiteral("\n\n") + problem);
    return false;
}

void LibraryOperations::backupProject()
{
    QY_REFUSE_WHILE_BUSY("create backup")
    saveBackup(tr("Create Backup"), &ProjectController::backupProject,
               tr("Could not create backup file."));
}

void LibraryOperations::saveLibraryBackup()
{
    QY_REFUSE_WHILE_BUSY("save library backup")
    saveBackup(tr("Save Library Backup"), &ProjectController::exportBackup,
               tr("Could not write the backup to that location."));
}

void LibraryOperations::restoreProject()
{
    QY_REFUSE_WHILE_BUSY("restore backup")
    const QString file =
        mPrompts.chooseOpenFile(mWindow, tr("Restore Backup"), GlobalSettings().lastBackupPath());
    if (file.isEmpty())
        return;
    GlobalSettings().setLastBackupPath(QFileInfo(file).absolutePath());
    if (askQuestion(tr("Restore backup?"),
                    tr("This will replace your current configuration with the backup."))
        == QMessageBox::No)
        return;

    QString error;
    {
        Busy busy(*this);
        showProgress();
        error = mController->restoreProject(file);
        if (error.isEmpty())
            finishScanWithConfirmation();
        hideProgress();
    }
    if (!error.isEmpty()) {
        tell(GMessageBox::Warning, tr("Restore failed"), error);
        return;
    }
    tellUnreadable(mController->unreadableFolders());
    const QStringList missing = mController->project()->missingSmartFolders();
    if (!missing.isEmpty()) {
        if (IFilterModel* model = filter())
            model->setDirectory(missing.first());
    }
}
