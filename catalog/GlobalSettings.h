#pragma once

#include "foundation/GSettings.h"

#include <QByteArray>
#include <QString>

// The application's own settings keys. Like its base it is created on the stack where a value
// is needed and dropped at once; it holds nothing of its own.
class GlobalSettings : public GSettings
{
public:
    GlobalSettings() = default;

    // The data folder of the catalog and the previews. Absent (or empty) means the platform's
    // application-data location, which is then stored so that later reads agree.
    QString applicationDataPath();
    void setApplicationDataPath(const QString& path);
    // The data folder for a stored setting value without touching the store: the value when it
    // is not empty, else the platform's application-data location. Shared with the processes
    // that only read the settings (the file-manager thumbnailers).
    static QString applicationDataPathFor(const QString& settingValue);
    static QString applicationDataPathKey();

    // The preview file of a request key in the previews folder; a null key gives the folder.
    QString previewImagePath(const QByteArray& key);
    // The same below an explicit folder, which must end with a separator. Touches no setting,
    // so it is safe on worker threads.
    static QString previewImagePath(const QString& dir, const QByteArray& key);

    QString lastImportPath() const;
    void setLastImportPath(const QString& path);

    QString lastBackupPath() const;
    void setLastBackupPath(const QString& path);

    QString lastCatalogPdfPath() const;
    void setLastCatalogPdfPath(const QString& path);
    QString lastCatalogPdfDirectory() const;

    int gridScaleFactor() const;
    void setGridScaleFactor(int percent);

    bool tagCombineHintDismissed() const;
    void dismissTagCombineHint();

    // Derived from the system locale on the first read and stored then.
    bool imperialUnits();
    void setImperialUnits(bool on);

    // Base address of the maker's web services and pages; empty (the default) means no request
    // goes to the maker and no link points there.
    QString secureWebsiteBaseUrl() const;
    // The maker's privacy policy under that base address; empty while the base is.
    QString privacyPolicyUrl() const;
    static QString privacyPolicyUrl(const QString& base);

    bool onboardingFreshInstall() const;
    void classifyOnboardingInstallOnce(bool fresh);
    int onboardingStartCount() const;
    int incrementOnboardingStartCount();
};
