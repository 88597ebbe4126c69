#include "app/QuilloryApplication.h"

#include "app/Contexts.h"
#include "app/InstallationMigration.h"
#include "app/MainWindow.h"
#include "app/OnboardingTracker.h"
#include "app/PreferencesDialog.h"
#include "app/ProgressDialogSheet.h"

#include "appframe/AutoUpdater.h"
#include "appframe/DesktopInteraction.h"
#include "appframe/FeedbackDialog.h"
#include "appframe/GFileDialog.h"
#include "appframe/GTranslationLoader.h"
#include "browser/DesignActionsMenu.h"
#include "browser/FilterModel.h"
#include "browser/WidgetStyles.h"
#include "catalog/FileSync.h"
#include "catalog/GlobalSettings.h"
#include "catalog/Project.h"
#include "editors/FilePathDialogs.h"
#include "foundation/Error.h"
#include "foundation/GDebug.h"
#include "foundation/GpuInfo.h"
#include "foundation/GpuMetrics.h"
#include "foundation/Metrics.h"
#include "foundation/SystemInquiry.h"
#include "preview/PreviewCache.h"
#include "preview/QuarantineList.h"
#include "preview/RecoveryStartupPolicy.h"
#include "preview/RenderCrashMetrics.h"
#include "preview/RenderCrashUploader.h"
#include "preview/RenderDiagnostics.h"
#include "preview/VerificationDialog.h"
#include "preview/VerificationScanController.h"
#include "transfer/TransferServices.h"
#include "uikit/GAction.h"
#include "uikit/GMessageBox.h"
#include "uikit/GSvgIconEngine.h"

#include <QIcon>
#include <QMessageBox>
#include <QSet>
#include <QTimer>

#include <exception>

// The program's own pictures live in a static library: registered explicitly.
static void initApplicationResources()
{
    Q_INIT_RESOURCE(app);
    // The interface's catalogues: nothing else refers to their library, so a linker that drops
    // unreferenced libraries would leave them out.
    Q_INIT_RESOURCE(catalogues);
    Q_INIT_RESOURCE(framework_catalogues);
}

namespace {

const char* const kApplicationName = "QuilloryOrganizer";
const char* const kAccentColour = "#003d7b";
constexpr int kNetworkTasksDelayMs = 100;

QuilloryApplication::BoxRunner& boxRunner()
{
    static QuilloryApplication::BoxRunner runner;
    return runner;
}

KeyValueList<QString> fileTypes(const FileDialogFilters& filters)
{
    KeyValueList<QString> types;
    for (const auto& [extension, description] : filters)
        types.append(extension, description);
    return types;
}

template <typename FrameDialog>
FilePathDialogs::FileFn frameFileDialog(FrameDialog dialog)
{
    return [dialog](QWidget* parent, const QString& title, const QString& start,
                    const FileDialogFilters& filters, bool addMatchAll, bool addAllSupported,
                    QFileDialog::Options options) {
        return dialog(parent, title, start, fileTypes(filters), addMatchAll, addAllSupported,
                      options);
    };
}

// The path edits of the editor widgets know nothing of the frame; their dialogs become the
// program's own (its filter texts, a save's default suffix, the frame's result observer).
void installPathEditDialogs()
{
    FilePathDialogs::getExistingDirectory = &GFileDialog::getExistingDirectory;
    FilePathDialogs::getOpenFileName = frameFileDialog(&GFileDialog::getOpenFileName);
    FilePathDialogs::getSaveFileName = frameFileDialog(&GFileDialog::getSaveFileName);
}

} // namespace

QuilloryApplication::QuilloryApplication(int& argc, char** argv, bool deferStartUp)
    : GApplication(argc, argv, kApplicationName, QY_ORGANIZATION_NAME, QStringLiteral("qy"),
                   true)
{
    initApplicationResources();
    setWindowIcon(QIcon(QStringLiteral(":/app/quillory-organizer.svg")));
    WidgetStyles::init(this);
    GSvgIconEngine::init(kAccentColour);
    // The grid, the filter bar and the folder tree filter through the browsing interface's
    // filter; every catalog loaded from here on gets it.
    FilterModel::installAsCatalogFilter();
    // The catalog library has no widgets: an error of a folder sync reaches the user here, in
    // the kit's critical box (plain text: it names files).
    FileSync::sShowImporterError = [](const QString& title, const QString& text) {
        GMessageBox::critical(title, text);
    };
    TransferServices::setProgressFactory(
        [](QWidget* parent) { return std::make_unique<ProgressDialogSheet>(parent); });
    installPathEditDialogs();
    // The application owns the translators that a language choice replaces.
    PreferencesDialog::setLanguageSwitcher(
        [](const QString& code) { GTranslationLoader::instance()->switchLanguage(code); });
    // "Show in File Manager" shows the designs selected, not just their folders.
    DesignActionsMenu::setRevealer([](const QList<QString>& paths) {
        DesktopInteraction::revealFilesInFinder(nullptr, paths);
    });

    mRevealAction = new GAction(this);
    mRevealAction->setText(tr("Reveal Diagnostic Log"));
    connect(mRevealAction, &QAction::triggered, this, [] {
        DesktopInteraction::revealInFinder(
            nullptr, GlobalSettings().applicationDataPath()
                         + QStringLiteral("/render-diagnostic.log"));
    });

    if (!deferStartUp)
        startUp();
}

QuilloryApplication::~QuilloryApplication()
{
    Metrics::submitEvent(QStringLiteral("qy quit"),
                         {{QStringLiteral("grid scale factor"),
                           GlobalSettings().gridScaleFactor()}});
    if (Metrics* metrics = Metrics::instance())
        metrics->forceSync();
}

MainWindow* QuilloryApplication::mainWindow() const
{
    return mMainWindow;
}

void QuilloryApplication::startUp()
{
    if (mStartedUp)
        return;
    mStartedUp = true;
    migrateFromOldInstallation();
    delayedLaunchAsync();
}

QuilloryApplication* QuilloryApplication::instance()
{
    return qobject_cast<QuilloryApplication*>(GApplication::instance());
}

void QuilloryApplication::setBoxRunner(BoxRunner runner)
{
    boxRunner() = std::move(runner);
}

void QuilloryApplication::showBox(QMessageBox& box)
{
    // These boxes carry paths, system error texts and the messages of errors thrown anywhere:
    // shown as written, never as markup.
    GMessageBox::makePlainText(box);
    if (boxRunner())
        boxRunner()(box);
    else
        box.exec();
}

QList<GAction*> QuilloryApplication::applicationLevelFileActions() const
{
    return {};
}

QList<GAction*> QuilloryApplication::applicationLevelToolbarActions() const
{
    return {};
}

QList<GAction*> QuilloryApplication::applicationLevelHelpActions() const
{
    QList<GAction*> actions = GApplication::applicationLevelHelpActions();
    actions.removeIf([](GAction* action) {
        return action && action->objectName() == QLatin1String("documentation");
    });
    actions.append(mRevealAction);
    return actions;
}

void QuilloryApplication::emitSyncGlobalSettings()
{
    Q_EMIT syncGlobalSettings();
}

void QuilloryApplication::migrateFromOldInstallation()
{
    mMigrationFailure = InstallationMigration::run().failure;
}

QString QuilloryApplication::keepsCrashingText()
{
    QString text = tr("Preview generation keeps crashing and has been paused.");
    const QString address = supportAddress();
    if (!address.isEmpty())
        //: %1 is the support's e-mail address.
        text += QLatin1Char('\n') + tr("Please contact %1.").arg(address);
    return text;
}

QString QuilloryApplication::cancelledText()
{
    return tr("Preview generation stays paused for this session.") + QLatin1Char('\n')
           + tr("Verification will be offered again on the next launch.");
}

MainWindow* QuilloryApplication::createMainWindow()
{
    auto* window = new MainWindow;
    mMainWindow = window;
    // Closing the one window ends the program: this desktop has no dock from which a closed
    // program's window would be opened again.
    connect(window, &QObject::destroyed, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (mainWindowCount() == 0 && !shutdownInProgress())
                quitEventLoop();
        });
    });
    return window;
}

void QuilloryApplication::launchAsync()
{
    GApplication::launchAsync();
    if (shutdownInProgress())
        return;
    try {
        openQueuedFiles();
        // A run killed during its verification scan left the scan's file list behind.
        VerificationScanController::removeStaleListFiles();
        const int mode = RecoveryStartupPolicy::decideStartMode(
            RenderDiagnostics::crashedLastRun(), RenderDiagnostics::unexplainedCrashCount());
        if (mode != RecoveryStartupPolicy::Normal)
            PreviewCache::instance()->paused = true;
        MainWindow* window = createMainWindow();
        switch (mode) {
        case RecoveryStartupPolicy::VerificationScan:
            runRenderCrashRecovery(window);
            window->show();
            break;
        case RecoveryStartupPolicy::PausedPreviews:
            window->show();
            enterPausedMode(RenderCrashMetrics::ReasonUnexplained, keepsCrashingText());
            break;
        default: window->show(); break;
        }
        if (!mMigrationFailure.isEmpty()) {
            QMessageBox box(QMessageBox::Warning, tr("Library not moved"), mMigrationFailure,
                            QMessageBox::Ok, window);
            mMigrationFailure.clear();
            showBox(box);
        }
        QTimer::singleShot(kNetworkTasksDelayMs, this,
                           &QuilloryApplication::launchAsyncNetworkTasks);
    } catch (const Error& error) {
        //: Title of a message box (noun).
        QMessageBox box(QMessageBox::Critical, tr("Error"), error.toString(), QMessageBox::Ok);
        showBox(box);
        closeAllWindowsAndQuit();
    }
}

void QuilloryApplication::launchAsyncNetworkTasks()
{
    GApplication::launchAsyncNetworkTasks();
    GpuMetrics::instance()->start(&GpuInfo::probe);
    OnboardingTracker::startup();
    connect(this, &QGuiApplication::applicationStateChanged, this,
            [](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    OnboardingTracker::flush();
            });
}

void QuilloryApplication::newDocument()
{
    if (mainWindowCount() != 0)
        return;
    createMainWindow()->show();
}

void QuilloryApplication::showPreferences()
{
    OnboardingTracker::record(Contexts::Application, QStringLiteral("preferences dialog opened"));
    PreferencesDialog dialog(currentWindow());
    dialog.exec();
}

void QuilloryApplication::showFeedbackDialog()
{
    FeedbackDialog dialog(currentWindow());
    dialog.exec();
}

void QuilloryApplication::updateCheck()
{
    if (mUpdater)
        mUpdater->checkForUpdatesMenuItem();
}

bool QuilloryApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const Error& error) {
        QMessageBox box(QMessageBox::Critical, tr("Error"), error.toString(), QMessageBox::Ok);
        showBox(box);
    } catch (const std::exception& exception) {
        //: %1 is the technical description of the error (usually English).
        QString text = tr("Caught unhandled exception:<br/>%1<br/>")
                           .arg(QString::fromLocal8Bit(exception.what()).toHtmlEscaped());
        const QString address = supportAddress();
        if (!address.isEmpty())
            text += tr("Please report this problem to <a href=\"mailto:%1\">%1</a>.")
                        .arg(address.toHtmlEscaped());
        Q_EMIT criticalError(text);
    } catch (...) {
        QString text = tr("Caught unhandled exception of unknown type.");
        const QString address = supportAddress();
        if (!address.isEmpty())
            text += QStringLiteral(" Please report to ") + address;
        GDebug("GApplication", GDebug::Critical) << text;
    }
    return false;
}

void QuilloryApplication::runRenderCrashRecovery(MainWindow* window)
{
    QSet<QString> quarantined;
    const QList<QuarantineList::Record> records = QuarantineList::instance()->all();
    for (const QuarantineList::Record& record : records)
        quarantined.insert(record.path);
    const QSharedPointer<Project> project = window->project();
    const QList<QString> list = RecoveryStartupPolicy::scanList(project->files(), quarantined);
    PreviewCache* cache = PreviewCache::instance();
    if (list.isEmpty()) {
        RenderDiagnostics::clearCrashFlag();
        cache->paused = false;
        return;
    }

    VerificationScanController controller(list);
    VerificationDialog dialog(&controller, int(list.size()));
    Metrics::submitEvent(QStringLiteral("qy render recovery"),
                         RenderCrashMetrics::recoveryPayload(int(list.size())));
    if (Metrics* metrics = Metrics::instance())
        metrics->forceSync();

    auto culpritPaths = [&controller] {
        QList<QString> paths;
        const VerificationScanEngine::Result result = controller.result();
        for (const VerificationScanEngine::Culprit& culprit : result.culprits)
            paths.append(culprit.path);
        return paths;
    };
    connect(&controller, &VerificationScanController::finished, &dialog, [&] {
        const RecoveryStartupPolicy::FinishActions actions =
            RecoveryStartupPolicy::finishActionsFor(controller.result());
        if (actions.culpritsFound)
            dialog.showSummaryState(culpritPaths());
        else
            dialog.accept();
    });
    connect(&dialog, &VerificationDialog::submitRequested, &dialog, [&, this] {
        const QList<QString> paths = culpritPaths();
        Metrics::submitEvent(QStringLiteral("qy render submitted"),
                             RenderCrashMetrics::submittedPayload(int(paths.size())));
        if (Metrics* metrics = Metrics::instance())
            metrics->forceSync();
        auto* uploader = new RenderCrashUploader(paths, applicationVersion(),
                                                 theSystemInquiry()->osString(), this);
        uploader->start();
    });

    dialog.show();
    QTimer::singleShot(0, &controller, &VerificationScanController::start);
    dialog.exec();
    // Whatever the verdict, the files the scan read safely keep their hashes, so that the next
    // scan (after a cancel, an abort or another crash) leaves them out.
    RecoveryStartupPolicy::keepVerifiedHashes(project.data(), controller.result());

    const RecoveryStartupPolicy::FinishActions actions =
        RecoveryStartupPolicy::finishActionsFor(controller.result());
    if (actions.bumpUnexplainedCrashCount)
        RenderDiagnostics::bumpUnexplainedCrashCount();
    if (actions.resetUnexplainedCrashCount)
        RenderDiagnostics::resetUnexplainedCrashCount();
    if (actions.clearCrashFlag)
        RenderDiagnostics::clearCrashFlag();
    if (actions.resumePreviews) {
        cache->paused = false;
        cache->startBackgroundFill(project->files());
    }
    if (!actions.pauseReason.isEmpty()) {
        enterPausedMode(actions.pauseReason,
                        actions.pauseReason == RenderCrashMetrics::ReasonCancelled
                            ? cancelledText()
                            : keepsCrashingText());
    }
}

void QuilloryApplication::enterPausedMode(const QString& reason, const QString& text)
{
    RenderDiagnostics::keepCrashFlagThisSession();
    Metrics::submitEvent(QStringLiteral("qy render paused"),
                         RenderCrashMetrics::pausedPayload(reason));
    if (Metrics* metrics = Metrics::instance())
        metrics->forceSync();
    QMessageBox box(QMessageBox::Warning, tr("Preview generation paused"), text, QMessageBox::Ok);
    showBox(box);
}
