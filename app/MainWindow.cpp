#include "app/MainWindow.h"

#include "app/Contexts.h"
#include "app/LibraryOperations.h"
#include "app/OnboardingTracker.h"
#include "app/ProgressDialog.h"
#include "app/StatusBar.h"
#include "app/UndoRedoActions.h"

#include "appframe/DesktopInteraction.h"
#include "appframe/GApplication.h"
#include "browser/CenterView.h"
#include "browser/LeftSidebar.h"
#include "browser/GridListView.h"
#include "browser/PreviewBrowser.h"
#include "browser/RightSidebar.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/IFilterModel.h"
#include "catalog/ISelectionModel.h"
#include "catalog/Project.h"
#include "catalog/controller/ProjectController.h"
#include "properties/GUndoStack.h"
#include "foundation/Error.h"
#include "foundation/GDebug.h"
#include "foundation/GSettings.h"
#include "foundation/Metrics.h"
#include "preview/PreviewCache.h"
#include "transfer/CatalogExportController.h"
#include "transfer/DropClassifier.h"
#include "transfer/DropController.h"
#include "transfer/ExportDialog.h"
#include "uikit/GAction.h"
#include "uikit/GMessageBox.h"
#include "uikit/GSvgIcon.h"
#include "uikit/GToolBar.h"
#include "uikit/GWidgetStyles.h"
#include "uikit/Icons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDir>
#include <QDropEvent>
#include <QEventLoop>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSplashScreen>
#include <QSplitter>
#include <QToolBar>

#include <algorithm>
#include <cstdlib>

// The program's own pictures (icon, splash) live in a static library: registered explicitly.
static void initApplicationResources()
{
    Q_INIT_RESOURCE(app);
}

namespace {

const char* const kMainWindowFacility = "MainWindow";
const QString kSplitterKey = QStringLiteral("mainWindowSplitter");
constexpr int kFolderPollMs = 3000;

MainWindow::ExitFunction& exitFunction()
{
    static MainWindow::ExitFunction exit = [](int status) { std::exit(status); };
    return exit;
}

QPixmap splashPixmap()
{
    const QPixmap image(QStringLiteral(":/SplashScreen@2x.png"));
    if (!image.isNull())
        return image;
    return QIcon(QStringLiteral(":/app/quillory-organizer.svg")).pixmap(256, 256);
}

} // namespace

void MainWindow::setExitFunction(ExitFunction exit)
{
    exitFunction() = std::move(exit);
}

MainWindow::MainWindow() : GMainWindow(nullptr), mController(std::make_unique<ProjectController>())
{
    initApplicationResources();
    QSplashScreen splash(splashPixmap());
    splash.show();
    splash.showMessage(tr("Loading..."), Qt::AlignHCenter | Qt::AlignBottom, Qt::black);
    QCoreApplication::processEvents();

    try {
        mProject = mController->loadOrCreateProject();
    } catch (const DataFolderUnavailable& error) {
        splash.close();
        showDataFolderUnavailableAndExit(error);
    } catch (const Error& error) {
        splash.close();
        showLoadFailedAndExit(error);
    }
    mController->markAbsentSmartFoldersMissing();

    mProgress = new ProgressDialog(this);
    mController->setProgressAbortListener(mProgress);
    mOperations = new LibraryOperations(this, mController.get(), mProgress, this);

    mSplitter = new QSplitter(Qt::Horizontal, this);
    mSplitter->setChildrenCollapsible(false);
    GWidgetStyles::set(mSplitter, &GWidgetStyles::MainWindow_SplitterStyle, false);
    setCentralWidget(mSplitter, TopBorder);

    createPanes();
    mProgress->setFallbackFocus(mCenterView->previewBrowser()->view());

    mStatusBar = new StatusBar(this);
    setStatusBar(mStatusBar);
    connect(mStatusBar, &StatusBar::noteChanged, this, &MainWindow::refreshStatusBar);
    // Whoever saved (an edit, a folder operation, the end of a preview pass), a failed save
    // stays in view until a later one succeeds: until then the edits live in memory only.
    mController->setSaveFailureObserver([this](bool failing, const QString& reason) {
        mSaveFailure = failing ? reason : QString();
        mStatusBar->setWarning(
            //: Status bar message; the library is saved again after the user's next change.
            failing ? tr("Couldn't save your library \u2014 will retry on the next change.")
                    : QString());
        refreshStatusBar();
    });
    PreviewCache* cache = PreviewCache::instance();
    connect(cache, &PreviewCache::previewWorkStarted, this, [this] {
        mStatusBar->showPreparing();
        refreshStatusBar();
    });
    connect(cache, &PreviewCache::previewRenderTotal, this, [this](int total) {
        mStatusBar->showRenderProgress(0, total);
        refreshStatusBar();
    });
    connect(cache, &PreviewCache::previewRenderProgress, mStatusBar,
            &StatusBar::showRenderProgress);
    connect(cache, &PreviewCache::previewWorkFinished, this, [this] {
        mStatusBar->hideRenderProgress();
        refreshStatusBar();
    });
    if (cache->backgroundPassActive()) {
        const RenderProgressTracker& fill = cache->renderProgress();
        if (fill.totalKnown)
            mStatusBar->showRenderProgress(fill.completed, fill.total);
        else
            mStatusBar->showPreparing();
    }
    refreshStatusBar();

    createActions();
    createMenus();
    createToolbars();
    connectPanes();
    setupInitialLayout();
    restoreWindowState(QString());
    fitToolbarAfterRestore();

    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            &MainWindow::applicationStateChanged);
    mFolderPollTimer.setInterval(kFolderPollMs);
    connect(&mFolderPollTimer, &QTimer::timeout, this, &MainWindow::pollReappearedFolders);
    mFolderPollTimer.start();

    // Every edit of the user goes through the undo stack; a pause after the last one saves, and
    // so does a stream of edits that has gone on for a while.
    connect(&mEditSaveTimer, &EditSaveTimer::due, this, &MainWindow::saveAfterEdits);
    connect(mProject->undoStack(), &QUndoStack::indexChanged, this, [this] {
        if (!mProject->undoStack()->isSaved())
            mEditSaveTimer.editMade();
    });
    connect(mProject->undoStack(), &GUndoStack::savedChanged, this, [this](bool saved) {
        if (saved)
            mEditSaveTimer.allSaved();
    });
    // Designs that leave the library outside the history (a rescan, the sync after a folder
    // step) take their changes out of it: Undo no longer offers them, and says so.
    connect(mProject->undoStack(), &GUndoStack::stepsDropped, this, [this](int count) {
        //: Status bar note after designs left the library (a rescan removed files that are
        //: gone); their earlier changes left the Undo history with them.
        mStatusBar->showNote(
            tr("%Ln change(s) to designs no longer in your library can no longer be undone.",
               nullptr, count));
    });

    IFilterModel* filter = filterSelectionModel()->filter();
    connect(filter, &IFilterModel::directoryFilterChanged, this, &MainWindow::updateUI);
    const QStringList folders = mProject->smartFolders();
    if (!folders.isEmpty())
        filter->setDirectory(folders.first());
    else
        updateUI();
}

MainWindow::~MainWindow()
{
    mFolderPollTimer.stop();
    mEditSaveTimer.stop();
    // The stack empties itself when the catalog goes below: nothing is left to save then.
    if (mProject)
        disconnect(mProject->undoStack(), nullptr, this, nullptr);
    if (mProject)
        Metrics::submitProperty(
            QStringLiteral("num tags"),
            Metrics::buildSegments(int(mProject->allTags().size()), {0, 9, 49, 99, 499, 999}));
    PreviewCache::instance()->clear();
    // The panes observe the catalog; they go before the controller and the catalog do.
    delete mSplitter;
    mSplitter = nullptr;
    mController->setSaveFailureObserver({});
    mController.reset();
    mProject.reset();
}

FilterSelectionModel* MainWindow::filterSelectionModel() const
{
    return mController->selectionModel();
}

GAction* MainWindow::action(const QString& objectName) const
{
    return findChild<GAction*>(objectName, Qt::FindDirectChildrenOnly);
}

bool MainWindow::loadFile(const QString&)
{
    return false;
}

bool MainWindow::saveFile(const QString&)
{
    return false;
}

bool MainWindow::isModified() const
{
    return false;
}

void MainWindow::showLoadFailedAndExit(const Error& error)
{
    GMessageBox box(GMessageBox::Critical);
    box.setButtons(QMessageBox::NoButton, QMessageBox::NoButton);
    //: Followed by the reader's error and the path of the library file.
    box.setMessage(tr("Failed to load configuration:"),
                   error.toString() + QStringLiteral("\n\n") + mController->projectFilePath()
                       + QStringLiteral("\n\n")
                       + tr("To start fresh, delete this file and restart the application.\n"
                            "This will remove your folder list, tags, and favorites."));
    box.addButton(tr("Quit"), QMessageBox::RejectRole);
    box.addButton(DesktopInteraction::revealActionTextString(), QMessageBox::ActionRole);
    // The catalog's path and the reader's error are shown as written.
    GMessageBox::makePlainText(box.box());
    mOperations ? mOperations->prompts().runBox(box) : void(box.exec());
    if (box.clickedButtonRole() == QMessageBox::ActionRole) {
        // The file manager answers from the event loop, and its folder is opened only when it
        // does not: the program ends once the catalog is with the desktop, not before.
        QEventLoop waitForDesktop;
        bool handedOver = false;
        DesktopInteraction::revealFilesInFinder(nullptr, {mController->projectFilePath()},
                                                [&handedOver, &waitForDesktop] {
                                                    handedOver = true;
                                                    waitForDesktop.quit();
                                                });
        if (!handedOver)
            waitForDesktop.exec();
    }
    exitAfterLoadFailure("catalog could not be read:");
}

void MainWindow::showDataFolderUnavailableAndExit(const DataFolderUnavailable& error)
{
    GMessageBox box(GMessageBox::Critical);
    box.setButtons(QMessageBox::NoButton, QMessageBox::NoButton);
    box.setMessage(tr("Couldn't open your library"),
                   //: Followed by the path of the folder and the system's reason.
                   tr("Your library is kept in this folder, which cannot be opened:")
                       + QStringLiteral("\n\n") + QDir::toNativeSeparators(error.folder())
                       + QStringLiteral("\n") + error.reason() + QStringLiteral("\n\n")
                       + tr("Connect the drive that holds it or make the folder accessible, "
                            "then start the application again."));
    box.addButton(tr("Quit"), QMessageBox::RejectRole);
    GMessageBox::makePlainText(box.box());
    mOperations ? mOperations->prompts().runBox(box) : void(box.exec());
    // Quitting, not starting with an empty library: its first save would go over the library
    // once the folder is back.
    exitAfterLoadFailure("data folder could not be opened:");
}

void MainWindow::exitAfterLoadFailure(const char* what)
{
    const QString catalog = mController->projectFilePath();
    mController.reset();
    GDebug(kMainWindowFacility, GDebug::Critical) << what << catalog;
    exitFunction()(1);
    std::abort(); // the exit function must not return
}

void MainWindow::createPanes()
{
    FilterSelectionModel* model = filterSelectionModel();

    mLeftSidebar = new LeftSidebar(this, mProject, model->filter());
    mSplitter->addWidget(mLeftSidebar);
    connect(mLeftSidebar, &LeftSidebar::removeSelectedDirectory, this,
            &MainWindow::removeSelectedDirectory);

    mDropController = new DropController(this, mProject, model);
    connect(mDropController, &DropController::addFoldersRequested, this,
            &MainWindow::addFolders);
    connect(mDropController, &DropController::rescanRequested, this,
            &MainWindow::rescanDirectories);
    connect(mDropController, &DropController::relocationRequested, this,
            &MainWindow::relocateFolder);
    // A folder chosen with "Add folder" is classified like a dropped one.
    mOperations->setFolderHandler(
        [drops = mDropController](const QStringList& folders) { drops->handleFolders(folders); });
    mOperations->setFolderDisplayName(&DropClassifier::folderDisplayName);

    mExportController =
        new CatalogExportController(this, mProject, model, mController.get(), mProgress);
    connect(mExportController, &CatalogExportController::showProgressRequested, mProgress,
            [progress = mProgress] { progress->show(); });
    connect(mExportController, &CatalogExportController::hideProgressRequested, mProgress,
            [progress = mProgress] { progress->hide(); });

    mCenterView = new CenterView(this, mProject, model);
    mSplitter->addWidget(mCenterView);

    mRightSidebar = new RightSidebar(this, mProject, model->selection());
    mSplitter->addWidget(mRightSidebar);
}

void MainWindow::connectPanes()
{
    mCenterView->setCopyToUsbAction(mCopyToUsbAction);
    connect(mCenterView, &CenterView::copyToUsbRequested, this, &MainWindow::exportFiles);
    connect(mCenterView, &CenterView::addFolderRequested, mAddFolderAction, &QAction::trigger);
    connect(mCenterView, &CenterView::selectNewLocationRequested, this,
            &MainWindow::selectNewLocation);
    connect(mCenterView, &CenterView::removeFolderRequested, this,
            &MainWindow::removeSelectedDirectory);
    connect(mLeftSidebar, &LeftSidebar::addFolderRequested, mAddFolderAction, &QAction::trigger);
}

GAction* MainWindow::makeAction(const QString& icon, const QString& text, const char* name,
                                const char* slot)
{
    GAction* action = icon.isEmpty() ? new GAction(text, this, slot)
                                     : new GAction(GSvgIcon(icon), text, this, slot);
    action->setObjectName(QLatin1String(name));
    return action;
}

void MainWindow::createActions()
{
    //: Menu entry and toolbar button (text under the icon): keep it short.
    mAddFolderAction = makeAction(Icons::ToolbarAddFolder, tr("&Add folder..."), "add-folder",
                                  SLOT(addDirectory()));
    //: Menu entry and toolbar button (text under the icon): keep it short.
    mRemoveFolderAction = makeAction(Icons::ToolbarRemoveFolder, tr("&Remove folder"),
                                     "remove-folder", SLOT(removeSelectedDirectory()));
    // The catalog's steps with the platform's keys; the notes field hands those keys on to
    // them.
    mUndoRedo = new UndoRedoActions(mProject->undoStack(), this);
    mSelectAllAction = makeAction(QString(), tr("Select all"), "select-all", nullptr);
    mSelectAllAction->setShortcut(QKeySequence::SelectAll);
    connect(mSelectAllAction, &QAction::triggered, mCenterView, &CenterView::selectAll);
    //: Toolbar button (text under the icon): keep it short.
    mZoomInAction = makeAction(Icons::ToolbarZoomIn, tr("&Zoom in"), "zoom-in", nullptr);
    connect(mZoomInAction, &QAction::triggered, mCenterView, &CenterView::zoomIn);
    //: Toolbar button (text under the icon): keep it short.
    mZoomOutAction = makeAction(Icons::ToolbarZoomOut, tr("&Zoom out"), "zoom-out", nullptr);
    connect(mZoomOutAction, &QAction::triggered, mCenterView, &CenterView::zoomOut);
    //: Toolbar button (text under the icon) and menu entry: copies the selected design files to
    //: a USB stick.
    mCopyToUsbAction = makeAction(Icons::ToolbarUsbStick, tr("Copy to USB"),
                                  "transfer-to-machine", SLOT(exportSelectedFiles()));
    //: Menu entry and toolbar button (text under the icon): looks for new, changed and missing
    //: designs in the library's folders.
    mRescanAction =
        makeAction(Icons::ToolbarSync, tr("Re&scan"), "rescan", SLOT(rescanDirectories()));
    mRescanAction->setShortcut(QKeySequence::Refresh);
    mReloadAllAction = makeAction(Icons::ToolbarSync, tr("Re&load all files"),
                                  "reload-all-files", SLOT(reloadAllFiles()));
    mReloadAllAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    mCreateBackupAction = makeAction(QString(), tr("Create &Backup..."), "create-backup",
                                     SLOT(backupProject()));
    mRestoreBackupAction = makeAction(QString(), tr("Restore Bac&kup..."), "restore-backup",
                                      SLOT(restoreProject()));
    //: Menu entry and toolbar button (text under the icon): saves the catalog of designs as a PDF.
    mSavePdfAction = makeAction(Icons::ToolbarPdf, tr("Save as PDF..."), "save-catalog-pdf",
                                SLOT(saveCatalogPdf()));
    //: Menu entry and toolbar button (text under the icon): prints the catalog of designs.
    mPrintCatalogAction = makeAction(Icons::ToolbarPrint, tr("Print catalog..."),
                                     "print-catalog", SLOT(printCatalog()));

    auto* close = new QShortcut(QKeySequence::Close, this);
    connect(close, &QShortcut::activated, this, &GMainWindow::closeWindow);
    if (GApplication* app = GApplication::instance()) {
        if (GAction* tutorials = app->tutorialAction())
            tutorials->setIcon(GSvgIcon(Icons::ToolbarTutorials));
    }
}

void MainWindow::createMenus()
{
    mFileMenu = menuBar()->addMenu(tr("&File"));
    mFileMenu->addAction(mAddFolderAction);
    mFileMenu->addAction(mRemoveFolderAction);
    mFileMenu->addAction(mRescanAction);
    mFileMenu->addAction(mReloadAllAction);
    mFileMenu->addSeparator();
    mFileMenu->addAction(mCreateBackupAction);
    mFileMenu->addAction(mRestoreBackupAction);
    mFileMenu->addSeparator();
    mFileMenu->addAction(mSavePdfAction);
    mFileMenu->addAction(mPrintCatalogAction);
    mFileMenu->addSeparator();

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(mUndoRedo->undoAction());
    edit->addAction(mUndoRedo->redoAction());
    edit->addSeparator();
    edit->addAction(mSelectAllAction);

    mHelpMenu = menuBar()->addMenu(tr("&Help"));
    if (GApplication* app = GApplication::instance()) {
        const QList<GAction*> help = app->applicationLevelHelpActions();
        for (GAction* action : help)
            mHelpMenu->addAction(action);
        app->prepareHelpMenu(mHelpMenu);
    }
    installApplicationMenuItems(mFileMenu, mHelpMenu);
}

void MainWindow::createToolbars()
{
    //: The name of the window's toolbar.
    mToolbar = std::make_unique<GToolBar>(tr("Toolbar"), this);
    mToolbar->addAction(mAddFolderAction);
    mToolbar->addAction(mRemoveFolderAction);
    mToolbar->addAction(mRescanAction);
    mToolbar->addSeparator(false);
    mToolbar->addAction(mZoomOutAction);
    mToolbar->addAction(mZoomInAction);
    mToolbar->addSeparator(false);
    mToolbar->addAction(mCopyToUsbAction);
    mToolbar->addAction(mSavePdfAction);
    mToolbar->addAction(mPrintCatalogAction);
    mToolbar->addSeparator(true);
    if (GApplication* app = GApplication::instance()) {
        if (GAction* tutorials = app->tutorialAction())
            mToolbar->addAction(tutorials);
        if (GAction* feedback = app->feedbackAction())
            mToolbar->addAction(feedback);
    }
    mToolbar->setUnifiedTitleAndToolBar(true);
    mToolbar->showInWindow(this);
}

void MainWindow::setupInitialLayout()
{
    const int width =
        qMax(mLeftSidebar->minimumContentWidth(), mRightSidebar->minimumContentWidth());
    mLeftSidebar->setMinimumWidth(width);
    mRightSidebar->setMinimumWidth(width);
    // Wider than the usual first size when the toolbar's labels need it (German ones do), so
    // that no item starts out behind the toolbar's extension button.
    const int toolbarWidth = mToolbar->nativeToolBar()->toolBar()->sizeHint().width();
    resize(std::max(1024, toolbarWidth), 700);
    mSplitter->setStretchFactor(0, 0);
    mSplitter->setStretchFactor(1, 100);
    mSplitter->setStretchFactor(2, 0);
    mSplitter->setSizes({1, 1000, 1});
}

void MainWindow::fitToolbarAfterRestore()
{
    // A size kept from a session in a language with shorter labels (the usual first size of an
    // English one) would start the toolbar with items behind its extension button: the window
    // grows as the first start's does (the window manager keeps it on its screen). Maximized
    // and full-screen windows have their size.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const int wanted = mToolbar->nativeToolBar()->toolBar()->sizeHint().width();
    if (width() < wanted)
        resize(wanted, height());
}

void MainWindow::writeSettings(GSettings& settings)
{
    settings.setValue(kSplitterKey, mSplitter->saveState());
    mLeftSidebar->saveWidgetState(settings);
    mLeftSidebar->saveFolderState(settings);
    mRightSidebar->saveWidgetState(settings);
}

void MainWindow::readSettings(GSettings& settings)
{
    if (settings.contains(kSplitterKey))
        mSplitter->restoreState(settings.value(kSplitterKey).toByteArray());
    mLeftSidebar->restoreWidgetState(settings);
    mLeftSidebar->restoreFolderState(settings);
    mRightSidebar->restoreWidgetState(settings);
}

void MainWindow::updateUI()
{
    const QString folder = filterSelectionModel()->filter()->directoryFilter();
    mRemoveFolderAction->setEnabled(!folder.isEmpty()
                                    && mProject->smartFolders().contains(folder));
}

void MainWindow::refreshStatusBar()
{
    PreviewCache* cache = PreviewCache::liveInstance();
    mStatusBar->setVisible((cache && cache->backgroundPassActive())
                           || mController->saveFailureStands() || !mStatusBar->note().isEmpty());
}

void MainWindow::applicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive) {
        // Unsaved edits in memory are kept: the controller reads the file again only when
        // the catalog has nothing to save.
        mController->reloadProjectIfNewerOnDisk();
        return;
    }
    saveUnlessHeld();
}

bool MainWindow::saveUnlessHeld()
{
    // A close saves on its own terms; a running sync or operation owns the catalog until it
    // ends.
    if (mClosing || mController->isSyncInProgress() || mOperations->isBusy())
        return false;
    // Written on the controller's writer thread, so that the window goes on answering; a
    // failure is shown by the controller's save observer once it is known.
    mController->saveProjectInBackground();
    return true;
}

void MainWindow::saveAfterEdits()
{
    // Held by a sync or an operation: tried again once more time has passed.
    if (saveUnlessHeld())
        mEditSaveTimer.allSaved();
    else if (!mClosing)
        mEditSaveTimer.retryLater();
}

void MainWindow::pollReappearedFolders()
{
    if (mProject->missingSmartFolders().isEmpty() || mController->isSyncInProgress()
        || mOperations->isBusy())
        return;
    if (QApplication::activeModalWidget())
        return;
    const QStringList folders = mController->reappearedSmartFolders();
    if (folders.isEmpty())
        return;
    LibraryOperations::Busy busy(*mOperations);
    mProgress->show();
    mController->rescanFolders(folders);
    mProgress->hide();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (mClosing) {
        event->ignore();
        return;
    }
    // A close that arrives while an operation runs behind the progress sheet would delete the
    // window under it.
    if (mOperations->isBusy() || mController->isSyncInProgress()) {
        event->ignore();
        return;
    }
    mClosing = true;
    while (!mController->saveProjectIfModified()) {
        GMessageBox box(GMessageBox::Warning);
        box.box().setWindowTitle(tr("Couldn't save your library"));
        box.setButtons(QMessageBox::NoButton, QMessageBox::NoButton);
        // The system's reason tells a full disk from a folder that may not be written.
        box.setMessage(tr("Your library could not be saved."),
                       //: Below the system's reason why the library could not be saved.
                       (mSaveFailure.isEmpty() ? QString() : mSaveFailure + QStringLiteral("\n\n"))
                           + tr("Solve the problem and try again, or save a backup of your "
                                "library to another location."));
        //: Button: try to save the library again.
        box.addButton(tr("Retry"), QMessageBox::AcceptRole);
        box.addButton(tr("Save a Backup\u2026"), QMessageBox::ActionRole);
        box.addButton(tr("Quit Without Saving"), QMessageBox::DestructiveRole);
        const QList<QAbstractButton*> buttons = box.box().buttons();
        for (QAbstractButton* button : buttons) {
            if (box.box().buttonRole(button) == QMessageBox::AcceptRole)
                box.box().setDefaultButton(qobject_cast<QPushButton*>(button));
        }
        GMessageBox::makePlainText(box.box());
        mOperations->prompts().runBox(box);
        const QMessageBox::ButtonRole role = box.clickedButtonRole();
        if (role == QMessageBox::DestructiveRole)
            break;
        if (role == QMessageBox::ActionRole) {
            mOperations->saveLibraryBackup();
            continue;
        }
        if (role == QMessageBox::AcceptRole)
            continue;
        event->ignore();
        mClosing = false;
        return;
    }
    GMainWindow::closeEvent(event);
    mClosing = false;
}

void MainWindow::addDirectory()
{
    mOperations->addDirectory();
}

void MainWindow::removeSelectedDirectory()
{
    mOperations->removeSelectedDirectory();
}

void MainWindow::rescanDirectories()
{
    mOperations->rescanDirectories();
}

void MainWindow::reloadAllFiles()
{
    mOperations->reloadAllFiles();
}

void MainWindow::backupProject()
{
    mOperations->backupProject();
}

void MainWindow::restoreProject()
{
    mOperations->restoreProject();
}

void MainWindow::addFolders(const QStringList& folders)
{
    mOperations->addFolders(folders);
}

void MainWindow::selectNewLocation(const QString& missingFolder)
{
    mOperations->selectNewLocation(missingFolder);
}

void MainWindow::relocateFolder(const QString& missingFolder, const QString& newFolder,
                                bool offerAddAsNew)
{
    mOperations->relocateFolder(missingFolder, newFolder, offerAddAsNew);
}

void MainWindow::exportSelectedFiles()
{
    const IFileList files = filterSelectionModel()->selection()->selectedFiles();
    if (!files.isEmpty()) {
        exportFiles(files);
        return;
    }
    GMessageBox box(GMessageBox::Information);
    box.setMessage(tr("No embroidery files selected!"),
                   tr("Please select the files you want to copy to your USB drive."));
    GMessageBox::makePlainText(box.box());
    mOperations->prompts().runBox(box);
}

void MainWindow::exportFiles(const IFileList& files)
{
    if (mOperations->isBusy())
        return;
    OnboardingTracker::record(Contexts::Application, QStringLiteral("export dialog opened"),
                              {{QStringLiteral("designs"), QString::number(files.size())}});
    LibraryOperations::Busy busy(*mOperations);
    ExportDialog dialog(this, files);
    dialog.exec();
}

void MainWindow::saveCatalogPdf()
{
    LibraryOperations::Busy busy(*mOperations);
    if (busy)
        mExportController->exportToPdf();
}

void MainWindow::printCatalog()
{
    LibraryOperations::Busy busy(*mOperations);
    if (busy)
        mExportController->printCatalog();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    mDropController->handleDragEnter(event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    mDropController->handleDragMove(event);
}

void MainWindow::dropEvent(QDropEvent* event)
{
    // A drop while an operation runs behind the progress sheet would start a second one.
    if (mOperations->isBusy()) {
        event->ignore();
        return;
    }
    mDropController->handleDrop(event);
}
