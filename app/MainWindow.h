#pragma once

#include "app/EditSaveTimer.h"
#include "appframe/GMainWindow.h"
#include "catalog/IFile.h"

#include <QSharedPointer>
#include <QTimer>

#include <functional>
#include <memory>

class CatalogExportController;
class CenterView;
class DataFolderUnavailable;
class DropController;
class Error;
class FilterSelectionModel;
class GAction;
class GToolBar;
class LeftSidebar;
class LibraryOperations;
class ProgressDialog;
class Project;
class ProjectController;
class QSplitter;
class RightSidebar;
class StatusBar;
class UndoRedoActions;

// The program's one document window: the folder and tag side bar, the design grid and the
// properties of the selection around the catalog that it loads at construction; its actions,
// menus and toolbar; the saving of the catalog when the program is left and its reloading
// when the program is entered again; the watch for missing folders that come back.
class MainWindow : public GMainWindow
{
    Q_OBJECT
public:
    // Ends the program after a catalog that could not be read was explained; replaceable so
    // that the path can be followed without ending the process.
    using ExitFunction = std::function<void(int status)>;
    static void setExitFunction(ExitFunction exit);

    // Edits are written this long after the last one, so that a crash or a kill loses little,
    // and at the latest this long after the first one not yet written, however many follow.
    static constexpr int kEditSaveDelayMs = 2000;
    static constexpr int kEditSaveLongestWaitMs = 2500;

    MainWindow();
    ~MainWindow() override;

    QSharedPointer<Project> project() const { return mProject; }
    ProjectController* projectController() const { return mController.get(); }
    LibraryOperations* libraryOperations() const { return mOperations; }
    ProgressDialog* progressDialog() const { return mProgress; }
    StatusBar* statusBarWidget() const { return mStatusBar; }
    QSplitter* splitter() const { return mSplitter; }
    LeftSidebar* leftSidebar() const { return mLeftSidebar; }
    CenterView* centerView() const { return mCenterView; }
    RightSidebar* rightSidebar() const { return mRightSidebar; }
    DropController* dropController() const { return mDropController; }
    CatalogExportController* catalogExportController() const { return mExportController; }
    FilterSelectionModel* filterSelectionModel() const;
    // The action with that object name ("add-folder", "rescan", ...), or null.
    GAction* action(const QString& objectName) const;

    bool loadFile(const QString& fileName) override;
    bool saveFile(const QString& fileName) override;
    bool isModified() const override;

public Q_SLOTS:
    void addDirectory();
    void removeSelectedDirectory();
    void rescanDirectories();
    void reloadAllFiles();
    void exportSelectedFiles();
    void exportFiles(const IFileList& files);
    void backupProject();
    void restoreProject();
    void saveCatalogPdf();
    void printCatalog();
    void addFolders(const QStringList& folders);
    void selectNewLocation(const QString& missingFolder);
    void relocateFolder(const QString& missingFolder, const QString& newFolder,
                        bool offerAddAsNew);
    void applicationStateChanged(Qt::ApplicationState state);
    void refreshStatusBar();
    void updateUI();
    void pollReappearedFolders();
    // Saves the edits of the user once they have paused, or have waited long enough (see
    // kEditSaveDelayMs and kEditSaveLongestWaitMs).
    void saveAfterEdits();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void writeSettings(GSettings& settings) override;
    void readSettings(GSettings& settings) override;

private:
    // Saves the catalog when it is modified, unless the window closes or a sync or library
    // operation runs (then false); a failed save is shown in the status bar.
    bool saveUnlessHeld();
    [[noreturn]] void showLoadFailedAndExit(const Error& error);
    [[noreturn]] void showDataFolderUnavailableAndExit(const DataFolderUnavailable& error);
    [[noreturn]] void exitAfterLoadFailure(const char* what);
    void createPanes();
    void connectPanes();
    void createActions();
    void createMenus();
    void createToolbars();
    void setupInitialLayout();
    void fitToolbarAfterRestore();
    GAction* makeAction(const QString& icon, const QString& text, const char* name,
                        const char* slot);

    GAction* mAddFolderAction = nullptr;
    GAction* mRemoveFolderAction = nullptr;
    GAction* mRescanAction = nullptr;
    GAction* mReloadAllAction = nullptr;
    GAction* mSelectAllAction = nullptr;
    UndoRedoActions* mUndoRedo = nullptr;
    GAction* mZoomInAction = nullptr;
    GAction* mZoomOutAction = nullptr;
    GAction* mCopyToUsbAction = nullptr;
    GAction* mCreateBackupAction = nullptr;
    GAction* mRestoreBackupAction = nullptr;
    GAction* mSavePdfAction = nullptr;
    GAction* mPrintCatalogAction = nullptr;
    QMenu* mFileMenu = nullptr;
    QMenu* mHelpMenu = nullptr;
    std::unique_ptr<GToolBar> mToolbar;
    StatusBar* mStatusBar = nullptr;
    ProgressDialog* mProgress = nullptr;
    QSplitter* mSplitter = nullptr;
    LeftSidebar* mLeftSidebar = nullptr;
    CenterView* mCenterView = nullptr;
    RightSidebar* mRightSidebar = nullptr;
    DropController* mDropController = nullptr;
    CatalogExportController* mExportController = nullptr;
    QSharedPointer<Project> mProject;
    std::unique_ptr<ProjectController> mController;
    LibraryOperations* mOperations = nullptr;
    bool mClosing = false;
    // Why the last save failed, in the system's words; empty once a save succeeded.
    QString mSaveFailure;
    QTimer mFolderPollTimer;
    EditSaveTimer mEditSaveTimer{kEditSaveDelayMs, kEditSaveLongestWaitMs};
};
