#pragma once

#include <QColor>
#include <QString>
#include <QUrl>

class QWidget;

// Answers about the desktop that the interface kit and the application frame share. It sits
// below both, so that each can ask without depending on the other. Where the desktop has no
// counterpart of the wanted facility the answer says "not available" plainly (false, an
// invalid colour, the input unchanged) rather than imitating one.
class MacHelper
{
public:
    MacHelper() = delete;

    enum Effect
    {
        NoEffect = 0,
        Pressed = 1,
        Disabled = 2,
    };

    // Whether the window is the one that receives the menu commands: on this desktop the
    // active window. False for a widget that has no native window yet.
    static bool isMacWindowMainWindow(const QWidget* widget);

    // Named system colours are not available here: always an invalid colour.
    static QColor uiColor(const QString& name, Effect effect);

    static QString getHostName();

    // Local files have no reference addresses here: the address comes back unchanged.
    static QUrl fileIdUrlToPath(const QUrl& url);

    // Desktops here do not merge windows into tabs: nothing to switch off.
    static void disableAutomaticWindowTabbing();

    // Whether the classic look of the widgets is wanted rather than the newer one. Linux has
    // no system answer: the setting "uiDesignRequiresCompatibility" decides, and it is false
    // (the newer look) unless set.
    static bool uiDesignRequiresCompatibility();

    // There is no dock whose icon could be clicked: false (nothing registered). A second start
    // of the program reaches the application through its single-instance guard instead.
    static bool registerDockClick();
};
