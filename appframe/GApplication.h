#pragma once

#include "appframe/GApplicationAddons.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QList>
#include <QMetaObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

#include <exception>
#include <functional>

class AutoUpdater;
class GAction;
class QAction;
class GMainWindow;
class QMenu;
class QMenuBar;
class QMessageBox;

// The framework's process-wide application object, from which the application class derives.
// It runs the launch in two phases behind a gate that opens once the application is active,
// keeps escaped exceptions from ending the process, keeps the registry of document windows and
// closes them all in order before quitting, and holds the application-level actions and menus.
class GApplication : public QApplication, public GApplicationAddons, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    GApplication(int& argc, char** argv, const char* applicationName, const char* organizationName,
                 const QString& applicationShortName, bool singleProject);
    ~GApplication() override;

    // What the launch and a start with "--report-crash" show when new crash logs exist. The
    // application object installs the feedback dialog's crash report unless one was set before
    // it was made; unset (a test that unset it), only the crash flag is kept.
    using CrashReportPresenter = std::function<void()>;
    static void setCrashReportPresenter(CrashReportPresenter presenter);
    // Runs the presenter, or else notes whether crash logs newer than the last look exist.
    static void presentCrashReportIfCrashed();

    static GApplication* instance();

    // The text of the box that reports an exception that escaped an event handler: the
    // exception's own text escaped, then the request to report it.
    static QString criticalErrorMessage(const std::exception& exception);
    // The modal "Critical Exception" box with that text; the caller owns it.
    static QMessageBox* createCriticalErrorBox(const QString& message);

    // Launch.
    void openQueuedFiles();

    // Files and windows.
    GMainWindow* newFile(const QString& filename);
    void registerMainWindow(GMainWindow* window);
    void unregisterMainWindow(GMainWindow* window);
    GMainWindow* currentWindow() const;
    GMainWindow* lastCreatedWindow() const;
    int mainWindowCount() const { return int(mWindows.size()); }
    QList<GMainWindow*> mainWindows() const { return mWindows; }
    bool shutdownInProgress() const { return mShutdownInProgress; }
    void savePathsOfOpenProjects();
    QList<QString> openFilePaths() const { return mOpenFilePaths; }
    QList<QString> launchQueue() const { return mLaunchQueue; }
    void onClickOnDock();
    void handleDockClick();

    bool isFirstStart() const { return mFirstStart; }
    void onTrackingAccepted();
    static void setDefaultDirectory();

    // Application-level actions and menus.
    virtual QList<GAction*> applicationMenuActions() const;
    virtual QList<GAction*> applicationLevelFileActions() const;
    virtual QList<GAction*> applicationLevelHelpActions() const;
    virtual QList<GAction*> applicationLevelToolbarActions() const;
    GAction* newAction() const { return mNewAction; }
    GAction* openAction() const { return mOpenAction; }
    GAction* preferencesAction() const { return mPreferencesAction; }
    GAction* aboutAction() const { return mAboutAction; }
    GAction* tutorialAction() const { return mTutorialsAction; }
    GAction* feedbackAction() const { return mFeedbackAction; }
    GAction* updateCheckAction() const { return mCheckForUpdatesAction; }
    // Ends the program through the orderly close of every window (Ctrl+Q). The desktop has no
    // application menu that would offer this, so the main window's File menu carries it.
    GAction* quitAction() const { return mQuitAction; }
    QMenu* windowMenu() const { return mWindowMenu; }
    QMenuBar* applicationMenuBar() const { return mMenuBar; }
    // Puts the items that a desktop with an application menu would show there into ordinary
    // menus: Preferences and Quit at the end of the first, About at the end of the second.
    void addApplicationMenuItems(QMenu* fileMenu, QMenu* helpMenu) const;
    // Offers the Help entries that need the maker's web service only where its address is
    // configured; the others are disabled and say why. Run again whenever a help menu opens.
    void refreshWebServiceEntries();
    // Makes a help menu show why its web service entries are disabled, and refresh them as it
    // opens.
    void prepareHelpMenu(QMenu* helpMenu);

    bool event(QEvent* event) override;
    bool notify(QObject* receiver, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    void activate();
    void fileOpenRequest();
    void syncSettings();
    void paletteChanged();
    void criticalError(QString error);

public Q_SLOTS:
    void openFile(QString filename);
    void queueOpenFile(QString filename);
    bool closeAllWindowsAndQuit();
    virtual void newDocument();
    virtual void openDocument();
    virtual void showFeedbackDialog() = 0;
    void emitSyncSettings();

protected Q_SLOTS:
    void delayedLaunchAsync();
    virtual void launchAsync();
    virtual void launchAsyncNetworkTasks();
    void recentFileListRefreshed();
    void updateWindowMenu();
    virtual void showPreferences() = 0;
    virtual void updateCheck() = 0;
    virtual void showAbout();
    virtual void showDocumentation();
    virtual void showTutorials();
    virtual void showLicenseAgreements();
    virtual void showAcknowledgements();

protected:
    void createApplicationLevelActions();
    // Ends the event loop; the one place where this object quits, so that a test can watch it.
    virtual void quitEventLoop();
    // The line that asks users to report a problem, or empty without a support address.
    static QString supportLine();

    QSharedPointer<AutoUpdater> mUpdater;

private Q_SLOTS:
    void createApplicationLevelMenuBar();
    void displayCriticalError(QString error);

private:
    void launchOnActivation();
    void launchOnTimeout();

    QList<QString> mLaunchQueue;
    bool mSingleProject;
    bool mQueueFiles = true;

    GAction* mNewAction = nullptr;
    GAction* mOpenAction = nullptr;
    GAction* mPreferencesAction = nullptr;
    GAction* mAboutAction = nullptr;
    GAction* mDocumentationAction = nullptr;
    GAction* mTutorialsAction = nullptr;
    GAction* mLicenseAgreementsAction = nullptr;
    GAction* mAcknowledgementsAction = nullptr;
    GAction* mFeedbackAction = nullptr;
    GAction* mCheckForUpdatesAction = nullptr;
    GAction* mQuitAction = nullptr;

    QList<QAction*> mWindowActions;
    QMenu* mWindowMenu = nullptr;
    QMenuBar* mMenuBar = nullptr;

    bool mQuitWhenEmpty = false;
    QList<GMainWindow*> mWindows;
    QList<QString> mOpenFilePaths;
    bool mFirstStart = false;
    bool mShutdownInProgress = false;
    QMetaObject::Connection mLaunchConnection;
    QTimer mLaunchTimer;
};
