#include "foundation/MacHelper.h"

#include "foundation/GSettingsBase.h"

#include <QSysInfo>
#include <QWidget>
#include <QWindow>

bool MacHelper::isMacWindowMainWindow(const QWidget* widget)
{
    if (!widget)
        return false;
    const QWindow* window = widget->windowHandle();
    if (!window || !window->handle())
        return false;
    return widget->isActiveWindow();
}

QColor MacHelper::uiColor(const QString&, Effect)
{
    return QColor();
}

QString MacHelper::getHostName()
{
    return QSysInfo::machineHostName();
}

QUrl MacHelper::fileIdUrlToPath(const QUrl& url)
{
    return url;
}

void MacHelper::disableAutomaticWindowTabbing()
{
}

bool MacHelper::uiDesignRequiresCompatibility()
{
    GSettingsBase settings;
    return settings.value(QStringLiteral("uiDesignRequiresCompatibility"), false).toBool();
}

bool MacHelper::registerDockClick()
{
    return false;
}
