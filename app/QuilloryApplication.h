#pragma once

#include "appframe/GApplication.h"

#include <QPointer>
#include <QString>

class GAction;
class MainWindow;

// The application object of the interactive program: the launch that opens the main window
// in the start mode chosen after a crash, the crash recovery, the help, preferences, feedback
// and update actions, and a last-resort handler for exceptions that escape event handlers.
class QuilloryApplication : public GApplication
{
    Q_OBJECT
public:
    // With deferStartUp the constructor leaves out everything that changes stored state or
    // schedules the launch; startUp() does it once the caller knows this process is the one
    // that runs (the single-instance guard asks first).
    QuilloryApplication(int& argc, char** argv, bool deferStartUp = false);
    ~QuilloryApplication() override;

    static QuilloryApplication* instance();

    QList<GAction*> applicationLevelFileActions() const override;
    QList<GAction*> applicationLevelHelpActions() const override;
    QList<GAction*> applicationLevelToolbarActions() const override;

    bool notify(QObject* receiver, QEvent* event) override;

    void emitSyncGlobalSettings();
    void runRenderCrashRecovery(MainWindow* window);
    void enterPausedMode(const QString& reason, const QString& text);

    // The window the launch created, while it lives.
    MainWindow* mainWindow() const;
    GAction* revealDiagnosticLogAction() const { return mRevealAction; }
    bool isStartedUp() const { return mStartedUp; }
    // The texts of the two paused-previews warnings.
    static QString keepsCrashingText();
    static QString cancelledText();

    // Replaces the modal boxes of the launch and of the crash recovery (tests).
    using BoxRunner = std::function<void(QMessageBox& box)>;
    static void setBoxRunner(BoxRunner runner);

Q_SIGNALS:
    void syncGlobalSettings();

public Q_SLOTS:
    void newDocument() override;
    void showFeedbackDialog() override;

protected Q_SLOTS:
    void launchAsync() override;
    void launchAsyncNetworkTasks() override;
    void showPreferences() override;
    void updateCheck() override;

protected:
    void startUp();

private:
    void migrateFromOldInstallation();
    MainWindow* createMainWindow();
    void showBox(QMessageBox& box);

    GAction* mRevealAction = nullptr;
    QPointer<MainWindow> mMainWindow;
    QString mMigrationFailure;
    bool mStartedUp = false;
};
