#include "appframe/GApplicationAddons.h"
#include "appframe/GFileAssociationHandler.h"
#include "appframe/GUrlProvider.h"
#include "appframe/MakerContact.h"

#include "foundation/DependencyRegistry.h"
#include "foundation/GDebug.h"
#include "foundation/GLogServer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QNetworkProxyFactory>

// Outside any namespace, as the resource initialiser requires.
static void initFrameworkResources()
{
    Q_INIT_RESOURCE(appframe);
    Q_INIT_RESOURCE(pvw_icons);
}

namespace {

bool& storedCrashDetected()
{
    static bool detected = false;
    return detected;
}

QString& storedResources()
{
    static QString path;
    return path;
}

QSharedPointer<GUrlProvider>& sharedUrlProvider()
{
    static QSharedPointer<GUrlProvider> provider;
    return provider;
}

} // namespace

const QString GApplicationAddons::di_UrlProvider = QStringLiteral("GApplication::UrlProvider");

GApplicationAddons::GApplicationAddons(bool, const QString& applicationName,
                                       const QString& applicationShortName)
    : mApplicationShortName(applicationShortName)
{
    mFileAssocHandler = new GFileAssociationHandler;
    mUrlProvider = DI::newObject1<GUrlProvider, GUrlProvider, QString>(di_UrlProvider, applicationName);
    sharedUrlProvider() = mUrlProvider;
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

GApplicationAddons::~GApplicationAddons()
{
    delete mFileAssocHandler;
    if (sharedUrlProvider() == mUrlProvider)
        sharedUrlProvider().reset();
}

void GApplicationAddons::basicInitialization()
{
    qputenv("QT_BEARER_POLL_TIMEOUT", QByteArray::number(864000000));
    qputenv("QML_BAD_GUI_RENDER_LOOP", "yes");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL, false);
    QImageReader::setAllocationLimit(1024);
    theLogServer()->setGlobalLogLevel(GDebug::Info | GDebug::Critical | GDebug::Warning);
    theLogServer()->setFacilityWidth(32);
    theLogServer()->addSuppression(QStringLiteral("libpng warning: iCCP: known incorrect sRGB profile"));
    theLogServer()->addSuppression(QStringLiteral("Failed to load libssl/libcrypto."));
    qInstallMessageHandler(GDebug::redirectQDebug);
    initFrameworkResources();
}

GApplicationAddons* GApplicationAddons::instance()
{
    return dynamic_cast<GApplicationAddons*>(QCoreApplication::instance());
}

bool GApplicationAddons::isUnitTest()
{
    return QCoreApplication::applicationName().endsWith(QLatin1String("unit_tests"));
}

QSharedPointer<GUrlProvider> GApplicationAddons::urlProvider()
{
    QSharedPointer<GUrlProvider>& provider = sharedUrlProvider();
    if (!provider)
        provider = DI::newObject1<GUrlProvider, GUrlProvider, QString>(di_UrlProvider,
                                                                       QCoreApplication::applicationName());
    return provider;
}

QPixmap GApplicationAddons::updaterPixmap()
{
    // The picture is a resource of this static library, registered only when asked for.
    initFrameworkResources();
    return QPixmap(QStringLiteral(":/full@2x.png"));
}

void GApplicationAddons::setCrashDetected(bool detected)
{
    storedCrashDetected() = detected;
}

bool GApplicationAddons::crashDetected()
{
    return storedCrashDetected();
}

QString GApplicationAddons::supportAddress()
{
    return MakerContact::supportAddress();
}

QDir GApplicationAddons::resourcesDirectory()
{
    QString& path = storedResources();
    if (path.isEmpty())
        path = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/")
                    + QCoreApplication::applicationName().toLower())
                   .absolutePath();
    return QDir(path);
}

void GApplicationAddons::setResourcesDirectory(const QString& path)
{
    storedResources() = path;
}
