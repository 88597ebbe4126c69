#include "appframe/GApplicationAddons.h"
#include "appframe/GUrlProvider.h"

#include <QCoreApplication>

static void initAddonResources()
{
    // Resources of a static library must be registered by hand.
    Q_INIT_RESOURCE(appframe);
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

} // namespace

QDir GApplicationAddons::resourcesDirectory()
{
    QString& path = storedResources();
    if (path.isEmpty())
        path = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") +
                    QCoreApplication::applicationName().toLower())
                   .absolutePath();
    return QDir(path);
}

void GApplicationAddons::setResourcesDirectory(const QString& path)
{
    storedResources() = path;
}

std::shared_ptr<GUrlProvider> GApplicationAddons::urlProvider()
{
    static std::shared_ptr<GUrlProvider> provider =
        std::make_shared<GUrlProvider>(QCoreApplication::applicationName());
    return provider;
}

QPixmap GApplicationAddons::updaterPixmap()
{
    initAddonResources();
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
