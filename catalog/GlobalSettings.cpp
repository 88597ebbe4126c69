#include "catalog/GlobalSettings.h"

#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace {

const QString kApplicationDataPath = QStringLiteral("applicationDataPath");
const QString kLastImportPath = QStringLiteral("lastImportPath");
const QString kLastBackupPath = QStringLiteral("lastBackupPath");
const QString kLastCatalogPdfPath = QStringLiteral("lastCatalogPdfPath");
const QString kGridScaleFactor = QStringLiteral("gridScaleFactor");
const QString kSecureWebsiteBaseUrl = QStringLiteral("secureWebsiteBaseUrl");
const QString kTagCombineDismissed = QStringLiteral("hints/tagCombineDismissed");
const QString kImperialUnits = QStringLiteral("imperialUnits");
const QString kOnboardingFreshInstall = QStringLiteral("onboarding/freshInstall");
const QString kOnboardingStartCount = QStringLiteral("onboarding/startCount");

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Whether a stored PDF path names a catalog file rather than a folder.
bool isCatalogFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.isFile();
    return info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString GlobalSettings::applicationDataPath()
{
    const QVariant stored = value(kApplicationDataPath);
    // An empty stored path counts as absent: taken literally it would put the catalog and the
    // previews at the file-system root.
    if (stored.isValid() && !stored.toString().isEmpty())
        return stored.toString();
    const QString path = applicationDataPathFor(QString());
    setApplicationDataPath(path);
    return path;
}

QString GlobalSettings::applicationDataPathFor(const QString& settingValue)
{
    if (!settingValue.isEmpty())
        return settingValue;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString GlobalSettings::applicationDataPathKey()
{
    return kApplicationDataPath;
}

void GlobalSettings::setApplicationDataPath(const QString& path)
{
    setValue(kApplicationDataPath, path);
}

QString GlobalSettings::previewImagePath(const QByteArray& key)
{
    return previewImagePath(applicationDataPath() + QStringLiteral("/previews/"), key);
}

QString GlobalSettings::previewImagePath(const QString& dir, const QByteArray& key)
{
    if (key.isNull())
        return dir;
    return dir + QString::fromLatin1(key.toHex()) + QStringLiteral(".png");
}

QString GlobalSettings::lastImportPath() const
{
    return value(kLastImportPath, documentsFolder()).toString();
}

void GlobalSettings::setLastImportPath(const QString& path)
{
    setValue(kLastImportPath, path);
}

QString GlobalSettings::lastBackupPath() const
{
    return value(kLastBackupPath, documentsFolder()).toString();
}

void GlobalSettings::setLastBackupPath(const QString& path)
{
    setValue(kLastBackupPath, path);
}

QString GlobalSettings::lastCatalogPdfPath() const
{
    const QString stored = value(kLastCatalogPdfPath).toString();
    if (stored.isEmpty() || !isCatalogFile(stored))
        return QString();
    return stored;
}

void GlobalSettings::setLastCatalogPdfPath(const QString& path)
{
    setValue(kLastCatalogPdfPath, path);
}

QString GlobalSettings::lastCatalogPdfDirectory() const
{
    const QString stored = value(kLastCatalogPdfPath).toString();
    if (stored.isEmpty())
        return documentsFolder();
    if (isCatalogFile(stored))
        return QFileInfo(stored).absolutePath();
    return stored;
}

QString GlobalSettings::secureWebsiteBaseUrl() const
{
    return value(kSecureWebsiteBaseUrl).toString().trimmed();
}

QString GlobalSettings::privacyPolicyUrl() const
{
    return privacyPolicyUrl(secureWebsiteBaseUrl());
}

QString GlobalSettings::privacyPolicyUrl(const QString& base)
{
    QString address = base.trimmed();
    if (address.isEmpty())
        return QString();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address + QStringLiteral("/privacypolicy");
}

int GlobalSettings::gridScaleFactor() const
{
    return value(kGridScaleFactor, 100).toInt();
}

void GlobalSettings::setGridScaleFactor(int percent)
{
    setValue(kGridScaleFactor, percent);
}

bool GlobalSettings::tagCombineHintDismissed() const
{
    return value(kTagCombineDismissed, false).toBool();
}

void GlobalSettings::dismissTagCombineHint()
{
    setValue(kTagCombineDismissed, true);
}

bool GlobalSettings::imperialUnits()
{
    if (!contains(kImperialUnits)) {
        const bool imperial = QLocale::system().measurementSystem() != QLocale::MetricSystem;
        setImperialUnits(imperial);
    }
    return value(kImperialUnits, false).toBool();
}

void GlobalSettings::setImperialUnits(bool on)
{
    setValue(kImperialUnits, on);
}

bool GlobalSettings::onboardingFreshInstall() const
{
    return value(kOnboardingFreshInstall, false).toBool();
}

void GlobalSettings::classifyOnboardingInstallOnce(bool fresh)
{
    if (!contains(kOnboardingFreshInstall))
        setValue(kOnboardingFreshInstall, fresh);
}

int GlobalSettings::onboardingStartCount() const
{
    return value(kOnboardingStartCount, 0).toInt();
}

int GlobalSettings::incrementOnboardingStartCount()
{
    const int count = onboardingStartCount() + 1;
    setValue(kOnboardingStartCount, count);
    return count;
}
