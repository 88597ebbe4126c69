#pragma once

#include <QDir>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>

class GFileAssociationHandler;
class GUrlProvider;

// Services of the framework application that other framework code reaches without knowing the
// application class: it is the second base of the application object, found by casting the
// application instance (instance()).
class GApplicationAddons
{
public:
    // The registry name under which a replacement URL provider may be registered.
    static const QString di_UrlProvider;

    // The first parameter has no effect.
    GApplicationAddons(bool, const QString& applicationName, const QString& applicationShortName);
    virtual ~GApplicationAddons();
    GApplicationAddons(const GApplicationAddons&) = delete;
    GApplicationAddons& operator=(const GApplicationAddons&) = delete;

    // Run by the program entry before any application object exists.
    static void basicInitialization();

    // The running application as add-ons; null without one or when it is of another kind.
    static GApplicationAddons* instance();
    // True when the application name ends with "unit_tests".
    static bool isUnitTest();

    // The process's one URL provider: the one made for the running application, else one made
    // on first use for the application name.
    static QSharedPointer<GUrlProvider> urlProvider();

    QString applicationShortName() const { return mApplicationShortName; }
    GFileAssociationHandler* fileAssocHandler() { return mFileAssocHandler; }

    // Set when crash reports of an earlier run were found at launch; one flag for the process,
    // so that the crash reporter can set it before or without an application object.
    static void setCrashDetected(bool detected);
    static bool crashDetected();
    void setHasTrackingAgreement(bool agreement) { mHasTrackingAgreement = agreement; }
    bool hasTrackingAgreement() const { return mHasTrackingAgreement; }

    // The picture of the application shown by the update download dialog.
    static QPixmap updaterPixmap();

    // The mail address that error boxes ask users to report problems to, from the setting
    // "supportAddress"; empty (the default) leaves the request out.
    static QString supportAddress();

    // The folder of the documents shipped with the program: "../share/<name in lower case>"
    // beside the executable unless set.
    static QDir resourcesDirectory();
    static void setResourcesDirectory(const QString& path);

private:
    GFileAssociationHandler* mFileAssocHandler = nullptr;
    QSharedPointer<GUrlProvider> mUrlProvider;
    QString mApplicationShortName;
    bool mHasTrackingAgreement = true;
};
