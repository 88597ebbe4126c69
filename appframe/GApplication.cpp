/*
 * Implements the framework's application object. The constructor sets names, style, the metrics
 * callbacks and the crash presenter; a start with --report-crash only shows the crash report and
 * exits. The launch waits until the application is active or 200 ms have passed. It then records
 * the first start, submits metrics, presents crash reports and builds the menu bar. Until
 * openQueuedFiles runs, open requests collect in mLaunchQueue. Windows register and unregister
 * here, openFile chooses an existing or new window, and exceptions escaping event delivery become
 * a modal critical-error box on the GUI thread.
 */
#include "appframe/GApplication.h"
#include "appframe/About.h"
#include "appframe/AutoUpdater.h"
#include "appframe/DesktopInteraction.h"
#include "appframe/FeedbackDialog.h"
#include "appframe/GCrashLogCollector.h"
#include "appframe/GFileAssociationHandler.h"
#include "appframe/GFileDialog.h"
#include "appframe/GFileType.h"
#include "appframe/GFileTypeRegistry.h"
#include "appframe/GMainWindow.h"
#include "appframe/GTranslationLoader.h"
#include "appframe/GUrlProvider.h"
#include "appframe/PlainMessageBox.h"
#include "appframe/WebServiceEntries.h"

#include "foundation/Error.h"
#include "foundation/GDebug.h"
#include "foundation/GSettings.h"
#include "foundation/MacHelper.h"
#include "foundation/Metrics.h"
#include "platform/ApplicationIdentity.h"
#include "uikit/GAction.h"
#include "uikit/GRecentFileProvider.h"
#include "uikit/GSvgIcon.h"
#include "uikit/Icons.h"
#include "uikit/KitServices.h"
#include "uikit/PvwMacOS26Style.h"
#include "uikit/PvwMacStyle.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>

#include <cstdlib>
#include <exception>
#include <memory>

namespace {

// A function-local static, so the presenter exists before any GApplication does: a test can set it
// ahead of construction, and the constructor installs the default only when it is still empty.
GApplication::CrashReportPresenter& crashReportPresenter()
{
    static GApplication::CrashReportPresenter presenter;
    return presenter;
}

// An empty icon path selects the constructor without an icon, so no empty SVG is loaded.
GAction* makeAction(GApplication* application, const QString& iconPath, const QString& text,
                    const QString& statusTip)
{
    GAction* action = iconPath.isEmpty() ? new GAction(text, application, nullptr)
                                         : new GAction(GSvgIcon(iconPath), text, application, nullptr);
    action->setStatusTip(statusTip);
    return action;
}

// The registered type of a file name, else the default type; null when neither exists.
GFileType* documentTypeFor(const QString& fileName)
{
    GFileType* type = theFileTypeRegistry()->typeForFileName(fileName);
    return type ? type : theFileTypeRegistry()->defaultFileType();
}

void openIfSet(const QUrl& url)
{
    // An empty address means the feature is not configured: nothing is opened.
    if (!url.isEmpty())
        QDesktopServices::openUrl(url);
}

} // namespace

GApplication::GApplication(int& argc, char** argv, const char* applicationName, const char* organizationName,
                           const QString& applicationShortName, bool singleProject)
    : QApplication(argc, argv)
    , GApplicationAddons(true, QString::fromUtf8(applicationName), applicationShortName)
    , mSingleProject(singleProject)
{
    setApplicationName(QString::fromUtf8(applicationName));
    setApplicationVersion(ApplicationIdentity::shortVersion());
    setApplicationDisplayName(QString::fromUtf8(applicationName));
    setOrganizationName(QString::fromUtf8(organizationName));
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);

    GTranslationLoader::instance()->setTranslations(this);
    // Native events then reach nativeEventFilter, which hands them to the file association
    // handler; the destructor removes the filter again.
    installNativeEventFilter(this);

    if (MacHelper::uiDesignRequiresCompatibility())
        QApplication::setStyle(new PvwMacStyle(this));
    else
        QApplication::setStyle(new PvwMacOS26Style(this));
    MacHelper::disableAutomaticWindowTabbing();

    // criticalError is emitted from notify, which can run on any thread; the automatic connection
    // queues it to this object's thread when it is emitted elsewhere.
    connect(this, &GApplication::criticalError, this, &GApplication::displayCriticalError);

    // Metrics reaches the application only through these callbacks, and each one looks up the
    // addons instance at call time. Without an instance, the short name falls back to "qy" and the
    // tracking agreement counts as given.
    Metrics::Host host;
    host.applicationShortName = [] {
        GApplicationAddons* addons = GApplicationAddons::instance();
        return addons ? addons->applicationShortName() : QStringLiteral("qy");
    };
    host.hasTrackingAgreement = [] {
        GApplicationAddons* addons = GApplicationAddons::instance();
        return addons ? addons->hasTrackingAgreement() : true;
    };
    host.localizedFilename = [](const QString& fileName) {
        return GTranslationLoader::instance()->localizedFilename(fileName);
    };
    Metrics::setHost(host);
    // The interface kit builds its news and redirect addresses through the same provider.
    urlProvider()->installIntoKit();
    KitServices::setUnitTest(isUnitTest());
    // The crash reporter is the feedback dialog in crash mode; a presenter set before the
    // application object (a test's) stays.
    if (!crashReportPresenter())
        crashReportPresenter() = &FeedbackDialog::presentDialogIfCrashed;

    // A run started with --report-crash exists only to show the crash report. It exits with status
    // 1 before the updater, actions, menus or any window are made.
    if (QCoreApplication::arguments().contains(QStringLiteral("--report-crash"))) {
        presentCrashReportIfCrashed();
        std::exit(1);
    }

    mUpdater = QSharedPointer<AutoUpdater>(new AutoUpdater);
    MacHelper::registerDockClick();
    setDefaultDirectory();
    // The application outlives its last window; unregisterMainWindow decides when to quit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    createApplicationLevelActions();

    // Recent files and the Window menu exist only when several projects can be open. In
    // single-project mode mWindowMenu stays null, which updateWindowMenu checks.
    if (!mSingleProject) {
        GRecentFileProvider* recent = GRecentFileProvider::instance();
        connect(recent, &GRecentFileProvider::loadFile, this, &GApplication::openFile);
        connect(recent, &GRecentFileProvider::fileListRefreshed, this, &GApplication::recentFileListRefreshed);
        recentFileListRefreshed();
        // The menu has no parent; the destructor deletes it.
        mWindowMenu = new QMenu(tr("&Window"));
        connect(mWindowMenu, &QMenu::aboutToShow, this, &GApplication::updateWindowMenu);
    }

    // Read once here. launchAsync later calls getAndSetFirstStart, so this cached value still
    // tells onTrackingAccepted whether this run was the first.
    mFirstStart = GSettings().firstStart();
}

GApplication::~GApplication()
{
    removeNativeEventFilter(this);
    delete mMenuBar;
    delete mWindowMenu;
    // Empty paths, such as an untitled last window leaves in mOpenFilePaths, are removed before
    // the list is stored for the next start.
    QList<QString> paths = mOpenFilePaths;
    paths.removeAll(QString());
    GSettings().setOpenFiles(paths);
}

void GApplication::setCrashReportPresenter(CrashReportPresenter presenter)
{
    crashReportPresenter() = std::move(presenter);
}

// With a presenter set, it alone handles the crash logs. Without one, the flag records whether
// logs exist: two logs newer than the last check give true, none gives false.
void GApplication::presentCrashReportIfCrashed()
{
    if (const CrashReportPresenter& presenter = crashReportPresenter()) {
        presenter();
        return;
    }
    // Without a dialog to present them the reports stay unread for a later run.
    if (GApplicationAddons* addons = GApplicationAddons::instance())
        addons->setCrashDetected(!GCrashLogCollector().logsSince(GSettings().crashLoggerLastCheck()).isEmpty());
}

GApplication* GApplication::instance()
{
    // Null when the application object is not a GApplication or has not been created.
    return qobject_cast<GApplication*>(QCoreApplication::instance());
}

// ---- launch ----

void GApplication::delayedLaunchAsync()
{
    // Already active: launch on the next turn of the event loop. Otherwise launch on whichever
    // comes first, activation or a 200 ms timeout, and each path cancels the other.
    if (QGuiApplication::applicationState() == Qt::ApplicationActive) {
        QTimer::singleShot(0, this, [this] { launchAsync(); });
        return;
    }
    // The connection is kept so it can be removed after the first launch; otherwise every later
    // activation would launch again.
    mLaunchConnection = connect(this, &GApplication::activate, this, &GApplication::launchOnActivation);
    // UniqueConnection keeps repeated calls from connecting the timeout twice, which would launch
    // twice per timeout.
    connect(&mLaunchTimer, &QTimer::timeout, this, &GApplication::launchOnTimeout, Qt::UniqueConnection);
    mLaunchTimer.setSingleShot(true);
    mLaunchTimer.start(200);
}

void GApplication::launchOnActivation()
{
    // Stopping the timer keeps the pending timeout from launching a second time.
    mLaunchTimer.stop();
    disconnect(mLaunchConnection);
    launchAsync();
}

void GApplication::launchOnTimeout()
{
    // Removes the activation hook so that a later activation does not launch again.
    disconnect(mLaunchConnection);
    launchAsync();
}

void GApplication::launchAsync()
{
    // Updates the stored first-start flag; mFirstStart keeps the value read at construction.
    GSettings().getAndSetFirstStart();
    Metrics::submitStartEvent();
    presentCrashReportIfCrashed();
    // The menu bar is built last, after a possible crash dialog.
    createApplicationLevelMenuBar();
}

void GApplication::launchAsyncNetworkTasks()
{
    // The update check runs only when automatic updates are enabled and an updater exists.
    if (GSettings().autoUpdatesEnabled() && mUpdater)
        mUpdater->checkForUpdates();
    // Metrics may not exist; its network manager is created here, in the network phase, not at
    // construction.
    if (Metrics* metrics = Metrics::instance())
        metrics->initNetworkAccessManager();
}

void GApplication::openQueuedFiles()
{
    // Cleared first, so that openFile opens each path instead of putting it back into the queue.
    mQueueFiles = false;
    // A copy is iterated, so changes to mLaunchQueue during an open cannot disturb the loop.
    const QList<QString> queue = mLaunchQueue;
    for (const QString& path : queue)
        openFile(path);
}

void GApplication::queueOpenFile(QString filename)
{
    mLaunchQueue.append(filename);
}

// ---- files and windows ----

void GApplication::openFile(QString filename)
{
    // Separators are normalised so that the comparison with window file names matches; for
    // example, C:\a\b.prj becomes C:/a/b.prj.
    const QString path = QDir::fromNativeSeparators(filename);
    // Before the launch opens the gate, requests are stored and opened later by openQueuedFiles.
    if (mQueueFiles) {
        mLaunchQueue.append(path);
        return;
    }
    // While a modal dialog is up, the request is dropped, not queued.
    if (QApplication::activeModalWidget())
        return;

    GMainWindow* active = qobject_cast<GMainWindow*>(QApplication::activeWindow());
    // An active window that has no document yet and accepts this file is preferred over any other
    // target.
    const bool reuseActive = active && !active->isUsed() && active->canOpenFile(path);

    // A file that is already open is only brought forward. A reusable empty active window is then
    // closed, since the document lives elsewhere.
    for (GMainWindow* window : std::as_const(mWindows)) {
        if (window->fileName() == path) {
            window->showRaiseActivateWindow();
            if (reuseActive)
                active->closeWindow();
            return;
        }
    }

    // The second choice is any unused window that accepts the file; the last choice is a new
    // window from the file's type.
    GMainWindow* target = reuseActive ? active : nullptr;
    if (!target) {
        for (GMainWindow* window : std::as_const(mWindows)) {
            if (!window->isUsed() && window->canOpenFile(path)) {
                target = window;
                break;
            }
        }
    }
    bool created = false;
    if (!target) {
        GFileType* type = documentTypeFor(path);
        // With no registered type and no default type, nothing is opened.
        if (!type)
            return;
        target = type->newWindow();
        if (!target)
            return;
        created = true;
    }

    target->raise();
    // Emitted before loading, once per attempt, whether or not the load succeeds.
    Q_EMIT fileOpenRequest();
    // On success, the window takes the path, restores its state and shows. A new window that
    // failed to load is closed, while a reused one only restores its state.
    if (target->loadFile(path)) {
        target->setCurrentFileName(path);
        target->restoreWindowState(QString());
        target->show();
        target->raise();
    } else if (created) {
        target->closeWindow();
    } else {
        target->restoreWindowState(QString());
    }
}

// Returns the new window without showing it, or null when no type fits.
GMainWindow* GApplication::newFile(const QString& filename)
{
    GFileType* type = documentTypeFor(filename);
    return type ? type->newWindow() : nullptr;
}

void GApplication::registerMainWindow(GMainWindow* window)
{
    // With a window open again, the paths remembered when the last window closed no longer apply,
    // so they are cleared.
    mWindows.append(window);
    updateWindowMenu();
    mOpenFilePaths.clear();
}

void GApplication::unregisterMainWindow(GMainWindow* window)
{
    mWindows.removeAll(window);
    // When the last window goes and no paths were saved, its file name is kept for the destructor
    // to store; an untitled one is dropped there.
    if (mWindows.isEmpty() && mOpenFilePaths.isEmpty())
        mOpenFilePaths = {window->fileName()};
    // Without an application menu or dock to stay in, the program ends with its last window
    // once it has been launched, as desktop programs here do.
    if (mWindows.isEmpty() && (mQuitWhenEmpty || !mQueueFiles))
        quitEventLoop();
}

GMainWindow* GApplication::currentWindow() const
{
    return qobject_cast<GMainWindow*>(QApplication::activeWindow());
}

GMainWindow* GApplication::lastCreatedWindow() const
{
    // The most recently registered window, since registerMainWindow appends to the end.
    return mWindows.isEmpty() ? nullptr : mWindows.last();
}

// Rebuilds the list from the open windows for the destructor to store. Untitled windows have no
// path and are skipped.
void GApplication::savePathsOfOpenProjects()
{
    mOpenFilePaths.clear();
    for (const GMainWindow* window : std::as_const(mWindows)) {
        if (!window->fileName().isEmpty())
            mOpenFilePaths.append(window->fileName());
    }
}

// Windows are closed one by one from a copy, because each close can unregister its window from
// mWindows. The first window that refuses stops the quit and clears the shutdown flag; windows
// closed before it stay closed.
bool GApplication::closeAllWindowsAndQuit()
{
    mShutdownInProgress = true;
    savePathsOfOpenProjects();
    const QList<GMainWindow*> windows = mWindows;
    for (GMainWindow* window : windows) {
        if (!window->closeWindow()) {
            mShutdownInProgress = false;
            return false;
        }
    }
    // With mQuitWhenEmpty set, unregisterMainWindow quits when the last window goes. If every
    // window is already gone, the quit happens here.
    mQuitWhenEmpty = true;
    if (mWindows.isEmpty())
        quitEventLoop();
    return true;
}

void GApplication::quitEventLoop()
{
    QCoreApplication::quit();
}

void GApplication::onClickOnDock()
{
    // Before the launch, a dock click does nothing.
    if (mQueueFiles)
        return;
    bool any = false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<GMainWindow*>(widget)) {
            window->showRaiseActivateWindow();
            any = true;
        }
    }
    // With no main window anywhere, a click opens a new document instead.
    if (!any)
        newDocument();
}

void GApplication::handleDockClick()
{
    MacHelper::registerDockClick();
}

void GApplication::onTrackingAccepted()
{
    // Submits the first-start event only on the run where the first-start flag was set when the
    // application was created.
    if (mFirstStart)
        Metrics::submitFirstStartEvent();
}

void GApplication::emitSyncSettings()
{
    Q_EMIT syncSettings();
}

void GApplication::setDefaultDirectory()
{
    // The first home location becomes the working directory, so relative paths resolve against it.
    const QStringList homes = QStandardPaths::standardLocations(QStandardPaths::HomeLocation);
    if (!homes.isEmpty())
        QDir::setCurrent(homes.first());
}

// ---- events ----

bool GApplication::event(QEvent* e)
{
    switch (e->type()) {
    // A close request to the application goes through the orderly close of every window. The event
    // is ignored and reported as handled, so Qt does not close on its own.
    case QEvent::Close:
        closeAllWindowsAndQuit();
        e->ignore();
        return true;
    case QEvent::Quit:
        // Saves the paths of the open projects before quitting, so the destructor can store them.
        savePathsOfOpenProjects();
        break;
    case QEvent::ApplicationPaletteChange:
        Q_EMIT paletteChanged();
        break;
    // A file open event replaces anything queued so far. The queue is cleared, and the file is
    // then opened, or queued again if the launch has not happened.
    case QEvent::FileOpen:
        mLaunchQueue.clear();
        openFile(static_cast<QFileOpenEvent*>(e)->file());
        return true;
    case QEvent::ApplicationActivate:
        // delayedLaunchAsync waits for this signal.
        Q_EMIT activate();
        break;
    default:
        break;
    }
    // Cases that break out of the switch still go to QApplication for default handling.
    return QApplication::event(e);
}

QString GApplication::supportLine()
{
    const QString address = supportAddress();
    // Without a support address the line is empty, and messages simply omit the request.
    if (address.isEmpty())
        return QString();
    const QString escaped = address.toHtmlEscaped();
    return tr("Please report to <a href=\"mailto:%1\">%2</a>")
        .arg(QString::fromUtf8(QUrl::toPercentEncoding(address, "@")), escaped);
}

// The texts of exceptions come from anywhere (file contents, system messages): they are
// escaped, so that only our own line breaks and link are read as markup.
QString GApplication::criticalErrorMessage(const std::exception& exception)
{
    // Framework errors show their toString text; other exceptions show what(), decoded from the
    // local 8-bit encoding.
    if (const auto* error = dynamic_cast<const Error*>(&exception))
        return tr("Caught unhandled error:<br/>%1<br/>").arg(error->toString().toHtmlEscaped()) + supportLine();
    return tr("Caught unhandled exception:<br/>%1<br/>").arg(QString::fromLocal8Bit(exception.what()).toHtmlEscaped())
           + supportLine();
}

QMessageBox* GApplication::createCriticalErrorBox(const QString& message)
{
    auto* box = new QMessageBox(QMessageBox::Critical, tr("Critical Exception"), message, QMessageBox::Ok);
    // Rich text makes the line breaks and the mailto link render, and browser interaction lets the
    // link be clicked.
    box->setTextFormat(Qt::RichText);
    box->setTextInteractionFlags(Qt::TextBrowserInteraction);
    return box;
}

// Exceptions escaping any event handler stop here instead of ending the process. Known ones become
// a criticalError signal; unknown ones only a critical log line naming the support address. The
// event then counts as not handled.
bool GApplication::notify(QObject* receiver, QEvent* e)
{
    try {
        return QApplication::notify(receiver, e);
    } catch (const Error& error) {
        Q_EMIT criticalError(criticalErrorMessage(error));
    } catch (const std::exception& exception) {
        Q_EMIT criticalError(criticalErrorMessage(exception));
    } catch (...) {
        const QString address = supportAddress();
        QString text = tr("Caught unhandled exception of unknown type.");
        if (!address.isEmpty())
            text += QLatin1Char(' ') + tr("Please report this to %1.").arg(address);
        GDebug("GApplication", GDebug::Critical).nospace() << text;
    }
    return false;
}

void GApplication::displayCriticalError(QString error)
{
    // Only the GUI thread may show a box. The signal reaches this slot queued from any other
    // thread; should it ever arrive directly, the display is handed to the GUI thread.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, error] { displayCriticalError(error); }, Qt::QueuedConnection);
        return;
    }
    // The box is deleted when exec returns.
    std::unique_ptr<QMessageBox> box(createCriticalErrorBox(error));
    box->exec();
}

bool GApplication::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result)
{
    // The file association handler decides whether a native event is consumed.
    return fileAssocHandler()->nativeEventFilter(eventType, message, result);
}

// ---- application-level actions and menus ----

void GApplication::createApplicationLevelActions()
{
    // Created once at construction; the getters and menus hand out these same objects.
    mNewAction = makeAction(this, Icons::ToolbarNew, tr("&New project"), tr("Create a new project"));
    mNewAction->setShortcut(QKeySequence::New);
    connect(mNewAction, &QAction::triggered, this, [this] { newDocument(); });

    mOpenAction = makeAction(this, Icons::ToolbarOpen, tr("&Open project..."), tr("Open an existing project"));
    mOpenAction->setShortcut(QKeySequence::Open);
    connect(mOpenAction, &QAction::triggered, this, [this] { openDocument(); });

    mPreferencesAction = makeAction(this, QString(), tr("Preferences..."), tr("Preferences"));
    // addApplicationMenuItems places actions by menu role, About into the help menu and the others
    // into the file menu.
    mPreferencesAction->setMenuRole(QAction::PreferencesRole);
    connect(mPreferencesAction, &QAction::triggered, this, [this] { showPreferences(); });

    mAboutAction = makeAction(this, QString(), tr("&About %1").arg(QCoreApplication::applicationName()),
                              tr("Show the application's About box"));
    mAboutAction->setMenuRole(QAction::AboutRole);
    connect(mAboutAction, &QAction::triggered, this, [this] { showAbout(); });

    mDocumentationAction = makeAction(this, QString(), tr("Documentation..."), tr("Documentation"));
    mDocumentationAction->setObjectName(QStringLiteral("documentation"));
    connect(mDocumentationAction, &QAction::triggered, this, [this] { showDocumentation(); });

    mTutorialsAction = makeAction(this, Icons::ToolbarTutorials, tr("Tutorials..."), tr("Tutorials"));
    connect(mTutorialsAction, &QAction::triggered, this, [this] { showTutorials(); });

    mLicenseAgreementsAction =
        makeAction(this, QString(), tr("License Agreements..."), tr("License Agreements"));
    connect(mLicenseAgreementsAction, &QAction::triggered, this, [this] { showLicenseAgreements(); });

    mAcknowledgementsAction = makeAction(this, QString(), tr("Acknowledgements..."), tr("Acknowledgements"));
    connect(mAcknowledgementsAction, &QAction::triggered, this, [this] { showAcknowledgements(); });

    mFeedbackAction = makeAction(this, Icons::ToolbarComments, tr("Send feedback..."),
                                 tr("Send feedback, feature requests, bug reports"));
    //: Short toolbar label of "Send feedback..." (noun).
    mFeedbackAction->setIconText(tr("Feedback"));
    mFeedbackAction->setObjectName(QStringLiteral("feedback"));
    connect(mFeedbackAction, &QAction::triggered, this, [this] { showFeedbackDialog(); });

    mCheckForUpdatesAction = makeAction(this, QString(), tr("Check for updates..."), tr("Check for updates"));
    connect(mCheckForUpdatesAction, &QAction::triggered, this, [this] { updateCheck(); });

    //: Menu entry: ends the program (verb). The status tip's %1 is the application's name.
    mQuitAction = makeAction(this, QString(), tr("&Quit"), tr("Quit %1").arg(QCoreApplication::applicationName()));
    // Ctrl+Q on every desktop here, also where the platform theme names no quit shortcut.
    mQuitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mQuitAction->setMenuRole(QAction::QuitRole);
    mQuitAction->setObjectName(QStringLiteral("quit"));
    connect(mQuitAction, &QAction::triggered, this, [this] { closeAllWindowsAndQuit(); });
    // Entries get their enabled state now, not only when a help menu first opens.
    refreshWebServiceEntries();
}

void GApplication::refreshWebServiceEntries()
{
    // Each web service entry is offered only when its address is non-empty. The update check
    // address depends on whether beta updates are enabled.
    const QSharedPointer<GUrlProvider> urls = urlProvider();
    WebServiceEntries::offer(mDocumentationAction, !urls->documentationUrl().isEmpty());
    WebServiceEntries::offer(mTutorialsAction, !urls->tutorialsUrl(false, QString()).isEmpty());
    WebServiceEntries::offer(mFeedbackAction, !urls->feedBackUrl().isEmpty());
    WebServiceEntries::offer(mCheckForUpdatesAction,
                             !urls->updateCheckUrl(GSettings().betaUpdatesEnabled()).isEmpty());
}

void GApplication::prepareHelpMenu(QMenu* helpMenu)
{
    if (!helpMenu)
        return;
    WebServiceEntries::showReasonsIn(helpMenu);
    // Refreshing on every opening lets a changed setting, such as beta updates, take effect.
    connect(helpMenu, &QMenu::aboutToShow, this, &GApplication::refreshWebServiceEntries);
}

QList<GAction*> GApplication::applicationMenuActions() const
{
    return {mAboutAction, mPreferencesAction};
}

QList<GAction*> GApplication::applicationLevelFileActions() const
{
    // A single-project application has no New and Open entries.
    if (mSingleProject)
        return {};
    return {mNewAction, mOpenAction};
}

QList<GAction*> GApplication::applicationLevelHelpActions() const
{
    return {mDocumentationAction, mTutorialsAction,  mLicenseAgreementsAction,
            mAcknowledgementsAction, mFeedbackAction, mCheckForUpdatesAction};
}

QList<GAction*> GApplication::applicationLevelToolbarActions() const
{
    if (mSingleProject)
        return {};
    return {mNewAction, mOpenAction};
}

void GApplication::addApplicationMenuItems(QMenu* fileMenu, QMenu* helpMenu) const
{
    // With the default actions About and Preferences, a File menu holding New, Open and Open
    // recent gets a separator, Preferences, a separator and Quit. A non-empty Help menu gets a
    // separator and About.
    const QList<GAction*> items = applicationMenuActions();
    if (fileMenu) {
        bool separated = false;
        for (GAction* action : items) {
            if (action->menuRole() == QAction::AboutRole)
                continue;
            // At most one separator goes before the first non-About item, and only when the menu
            // already has entries.
            if (!separated && !fileMenu->isEmpty())
                fileMenu->addSeparator();
            separated = true;
            fileMenu->addAction(action);
        }
        if (!fileMenu->isEmpty())
            fileMenu->addSeparator();
        fileMenu->addAction(mQuitAction);
    }
    if (helpMenu) {
        for (GAction* action : items) {
            if (action->menuRole() != QAction::AboutRole)
                continue;
            if (!helpMenu->isEmpty())
                helpMenu->addSeparator();
            helpMenu->addAction(action);
        }
    }
}

void GApplication::createApplicationLevelMenuBar()
{
    // Each launch rebuilds the bar from scratch, after deleting the old one.
    delete mMenuBar;
    mMenuBar = new QMenuBar;
    mMenuBar->setNativeMenuBar(true);
    QMenu* fileMenu = mMenuBar->addMenu(tr("&File"));
    for (GAction* action : applicationLevelFileActions())
        fileMenu->addAction(action);
    if (!mSingleProject) {
        QMenu* recent = fileMenu->addMenu(tr("Open recent"));
        GRecentFileProvider::instance()->addRecentMenuActions(recent);
        // The shared Window menu is added, not copied; a menu bar does not take ownership of a
        // menu added this way, so the application still deletes it.
        mMenuBar->addMenu(mWindowMenu);
    }
    QMenu* helpMenu = mMenuBar->addMenu(tr("&Help"));
    for (GAction* action : applicationLevelHelpActions())
        helpMenu->addAction(action);
    prepareHelpMenu(helpMenu);
    // No application menu exists here: its items join the ordinary menus.
    addApplicationMenuItems(fileMenu, helpMenu);
}

void GApplication::updateWindowMenu()
{
    if (!mWindowMenu)
        return;
    // Entries are rebuilt each time the menu is about to show, and the old actions are deleted
    // first.
    qDeleteAll(mWindowActions);
    mWindowActions.clear();
    GMainWindow* current = currentWindow();
    for (GMainWindow* window : std::as_const(mWindows)) {
        const QString text = window->fileName().isEmpty()
            //: Window menu entry of a window whose document has no file name yet.
            ? tr("untitled document")
            : GAction::literalText(window->fileName());
        auto* action = new GAction(text, this, nullptr);
        // Only the entry of the active window is checkable and checked.
        if (window == current) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        // Choosing an entry brings its window forward.
        connect(action, &QAction::triggered, window, &GMainWindow::showRaiseActivateWindow);
        mWindowMenu->addAction(action);
        mWindowActions.append(action);
    }
}

void GApplication::recentFileListRefreshed()
{
    // The recent files would go into the dock icon's menu; there is no dock here, and the
    // File menu's "Open recent" submenu already lists them.
}

void GApplication::newDocument()
{
    // With no type available, nothing is created.
    GFileType* type = documentTypeFor(QString());
    if (!type)
        return;
    if (GMainWindow* window = type->newWindow())
        window->show();
}

void GApplication::openDocument()
{
    // The dialog starts at the last opened file.
    const QString last = GRecentFileProvider::instance()->lastFilePath();
    // The dialog is parented to the active window only when it is a main window, else it has no
    // parent.
    QWidget* parent = qobject_cast<GMainWindow*>(QApplication::activeWindow());
    const QString path = GFileDialog::getOpenFileName(parent, tr("Open file"), QFileInfo(last).absoluteFilePath(),
                                                      theFileTypeRegistry()->getReadExtensions(), false, true);
    // A cancelled dialog gives an empty path, and nothing is opened.
    if (!path.isEmpty())
        openFile(path);
}

void GApplication::showAbout()
{
    About about(nullptr);
    about.exec();
}

void GApplication::showDocumentation()
{
    // A missing documentation address is ignored silently, whereas a missing tutorials address is
    // reported.
    openIfSet(urlProvider()->documentationUrl());
}

void GApplication::showTutorials()
{
    const QUrl url = urlProvider()->tutorialsUrl(false, QString());
    // A missing tutorials address is reported in a box instead of being ignored silently.
    if (url.isEmpty()) {
        PlainMessageBox::show(nullptr, QMessageBox::Critical, tr("Opening tutorials failed"),
                              tr("No address is configured for the tutorials."));
        return;
    }
    QDesktopServices::openUrl(url);
}

void GApplication::showLicenseAgreements()
{
    // The license agreement address names a local file, which the desktop opens.
    DesktopInteraction::openLocalPath(nullptr, urlProvider()->licenseAgreementUrl().toLocalFile());
}

void GApplication::showAcknowledgements()
{
    DesktopInteraction::openLocalPath(nullptr, urlProvider()->acknowledgementsUrl().toLocalFile());
}
