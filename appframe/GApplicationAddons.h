#pragma once

#include <QDir>
#include <QPixmap>
#include <QString>

#include <memory>

class GUrlProvider;

// Services of the framework application that other framework code reaches without knowing the
// application class.
class GApplicationAddons
{
public:
    // The folder of the documents shipped with the program: "../share/<name in lower case>"
    // beside the executable unless set.
    static QDir resourcesDirectory();
    static void setResourcesDirectory(const QString& path);

    // The process's one URL provider, created on first use for the application name.
    static std::shared_ptr<GUrlProvider> urlProvider();

    // The application picture of the update download dialog.
    static QPixmap updaterPixmap();

    // Set when crash reports of an earlier run were found at launch.
    static void setCrashDetected(bool detected);
    static bool crashDetected();
};
