#include "app/OnboardingTracker.h"
#include "app/SingleApplication.h"
#include "app/TerminationSignals.h"
#include "appframe/GApplicationAddons.h"
#include "appframe/GTranslationLoader.h"
#include "catalog/GlobalSettings.h"
#include "catalog/Project.h"
#include "foundation/Metrics.h"
#include "preview/PreviewCache.h"
#include "preview/RenderDiagnostics.h"
#include "foundation/GLogServer.h"
#include "foundation/GSettings.h"
#include "foundation/GSettingsBase.h"
#include "foundation/GDebug.h"
#include "platform/SessionBusProbe.h"
#include "preview/PreviewVerifier.h"
#include "preview/RenderServer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QString>

#include <cstdio>
#include <cstring>
#include <memory>

// The program's entry: chooses its mode from the raw command line. Only the exact forms below
// select a console mode; anything else is the interactive application.
namespace {

const char* const kApplicationName = "QuilloryOrganizer";
// Warnings only: the child modes write nothing else to a log nobody watches.
constexpr int kChildLogMask = 2;

void setNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral(QY_ORGANIZATION_NAME));
    QCoreApplication::setApplicationName(QLatin1String(kApplicationName));
}

void useTestSettingsFile()
{
    const QString ini = qEnvironmentVariable("PVW_TEST_SETTINGS_INI");
    if (!ini.isEmpty())
        GSettingsBase::setIniFile(ini);
}

bool firstArgumentIs(int argc, char** argv, const char* option)
{
    return argc >= 2 && QString::fromUtf8(argv[1]) == QLatin1String(option);
}

int flushSettings(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    setNames();
    const QByteArray line = QObject::tr("Flushing all settings").toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
    GSettings().flushSettings({});
    return 0;
}

int verifyFiles(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    setNames();
    theLogServer()->setGlobalLogLevel(kChildLogMask);
    useTestSettingsFile();
    return PreviewVerifier::run(QCoreApplication::arguments().value(2), stdout);
}

int renderServer(int argc, char** argv)
{
    // The server never shows a window; it must also run where no display is reachable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    setNames();
    theLogServer()->setGlobalLogLevel(kChildLogMask);
    useTestSettingsFile();

    const QString name = argc == 3 ? QString::fromLocal8Bit(argv[2]) : RenderServer::pipeName();
    if (!RenderServer::isOwnPipeName(name))
        return 0;

    GlobalSettings settings;
    const QString previews = settings.previewImagePath(QByteArray());
    const QString logPath = settings.applicationDataPath() + QStringLiteral("/render-server.log");
    RenderServer server(previews, logPath);
    if (!server.listen(name))
        return 0;
    QObject::connect(&server, &RenderServer::exitRequested, &app, &QCoreApplication::exit);
    return app.exec();
}

// The usage-metrics service's name for this product.
const char* const kMetricsSiteId = "10000001";
constexpr int kGuardMode = SingleApplication::UserScope | SingleApplication::IgnoreAppVersion
                           | SingleApplication::IgnoreAppPath;
// How often a later start, waiting for the running instance's window to take it, looks whether
// that window still makes progress (PrimaryPatience).
constexpr int kGuardTimeoutMs = 1000;

// Runs while the event loop shuts down: the preview threads stop before anything they report
// to goes away, and a normal end is not taken for a crash at the next start.
void onQuit()
{
    PreviewCache::shutdown();
    RenderDiagnostics::clearCrashFlag();
    if (RenderDiagnostics::unexplainedCrashCount() > 0)
        RenderDiagnostics::resetUnexplainedCrashCount();
}

// Qt's accessibility bridge connects to the session bus while the application object is
// made, before any window, and the platform theme, the file manager's reveal and the desktop's
// helpers use it later: each waits for the bus on the GUI thread without a time limit. A bus
// that takes connections and never answers would keep the window from ever showing, so it is
// asked first, with a time limit, and a silent one is left out of this run (and of the
// programs it starts): an address of no known kind makes every client fail at once.
void leaveOutASilentSessionBus()
{
    if (SessionBusProbe().waitForAnswer(SessionBusProbe::kAnswerTimeoutMs) != SessionBusProbe::Silent)
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    GDebug("main", GDebug::Warning)
        << "the session bus does not answer: starting without it (no accessibility bridge, "
           "folders are opened instead of revealed)";
}

int interactive(int argc, char** argv)
{
    leaveOutASilentSessionBus();
    // A second start hands over to the running program and ends inside this constructor.
    auto* app = new SingleApplication(argc, argv, false, kGuardMode, kGuardTimeoutMs, QString());
    GTranslationLoader::instance()->setTranslations(app);
    registerDataModelPrototypes();
    QObject::connect(app, &SingleApplication::instanceStarted, app, &GApplication::onClickOnDock,
                     Qt::QueuedConnection);
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, &onQuit, Qt::DirectConnection);

    Metrics::createInstance(QLatin1String(kMetricsSiteId));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--enable-tracking")))
        Metrics::instance()->setTrackingEnabled(true);
    if (arguments.contains(QStringLiteral("--disable-tracking")))
        Metrics::instance()->setTrackingEnabled(false);

    // A logout, Ctrl+C or a closed terminal ends the program as Quit does: the window saves the
    // library and the quit handler above runs.
    auto termination = std::make_unique<TerminationSignals>(
        [app] { return app->closeAllWindowsAndQuit(); });

    const int status = app->exec();
    termination.reset();
    OnboardingTracker::shutdown();
    delete app;
    Metrics::deleteInstance();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    GApplicationAddons::basicInitialization();
    theLogServer()->setGlobalLogLevel(0x7FFFFFFF);

    if (argc == 2 && firstArgumentIs(argc, argv, "--flushsettings"))
        return flushSettings(argc, argv);
    if (argc == 3 && firstArgumentIs(argc, argv, "--verify-files"))
        return verifyFiles(argc, argv);
    if ((argc == 2 || argc == 3) && firstArgumentIs(argc, argv, "--render-server"))
        return renderServer(argc, argv);
    return interactive(argc, argv);
}
