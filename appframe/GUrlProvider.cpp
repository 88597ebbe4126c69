/*
 * Builds the program's web links from two base addresses kept in settings: a secure one for most
 * links and a plain one for the update check. Query items add the application name and interface
 * language, and most links also add the current window's data format. Redirect links name their
 * target by the item "s", while news, feedback and update-check links have paths of their own.
 * Each builder returns an empty QUrl when its base setting is empty. installIntoKit passes news
 * and link builders on to the UI kit.
 */
#include "appframe/GUrlProvider.h"

#include "appframe/GApplication.h"
#include "appframe/GApplicationAddons.h"
#include "appframe/GMainWindow.h"
#include "appframe/GTranslationLoader.h"
#include "foundation/GSettingsBase.h"
#include "foundation/SystemInquiry.h"
#include "uikit/KitServices.h"

#include <QCoreApplication>

namespace {

QString baseSetting(const char* key)
{
    GSettingsBase settings;
    QString base = settings.value(QString::fromLatin1(key)).toString().trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QString language()
{
    return GTranslationLoader::instance()->languageCode();
}

} // namespace

GUrlProvider::GUrlProvider(const QString& applicationName)
    : mApplicationName(applicationName)
{
}

GUrlProvider::~GUrlProvider() = default;

void GUrlProvider::addApplicationName(QUrlQuery& query) const
{
    // The application name goes in twice, as "p" and as "utm_source".
    query.addQueryItem(QStringLiteral("p"), mApplicationName);
    query.addQueryItem(QStringLiteral("utm_source"), mApplicationName);
    query.addQueryItem(QStringLiteral("lang"), language());
}

void GUrlProvider::addExporter(QMap<QString, QString>& items, const QString& exporter) const
{
    // A given exporter wins. An empty one falls back to the current window's format, and when that
    // is empty too, no exporter item is sent.
    const QString format = exporter.isEmpty() ? currentDataFormat() : exporter;
    if (!format.isEmpty())
        items.insert(QStringLiteral("exporter"), format);
}

QString GUrlProvider::currentDataFormat() const
{
    if (GApplication* application = GApplication::instance()) {
        // With no application or no current window, the format is empty.
        if (GMainWindow* window = application->currentWindow())
            return window->currentDataFormat();
    }
    return QString();
}

QUrl GUrlProvider::url(const QString& key, const QMap<QString, QString>& items) const
{
    const QString base = secureUrlString();
    if (base.isEmpty())
        return QUrl();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("s"), key);
    addApplicationName(query);
    // Map items follow s, p, utm_source and lang in key order. A key that repeats one of those is
    // added a second time, not replaced.
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        query.addQueryItem(it.key(), it.value());
    QUrl result(base + QStringLiteral("/api/redirect"), QUrl::TolerantMode);
    result.setQuery(query);
    return result;
}

QUrl GUrlProvider::documentationUrl() const
{
    QMap<QString, QString> items;
    addExporter(items, QString());
    return url(QStringLiteral("documentation"), items);
}

QUrl GUrlProvider::supportUrl() const
{
    QMap<QString, QString> items;
    addExporter(items, QString());
    return url(QStringLiteral("support"), items);
}

QUrl GUrlProvider::tutorialsUrl(bool firstSteps, const QString& exporter) const
{
    QMap<QString, QString> items;
    addExporter(items, exporter);
    return url(firstSteps ? QStringLiteral("getting-started") : QStringLiteral("tutorials"), items);
}

QUrl GUrlProvider::shareUrl(const QString& service) const
{
    QMap<QString, QString> items;
    items.insert(QStringLiteral("service"), service);
    addExporter(items, QString());
    return url(QStringLiteral("share"), items);
}

QUrl GUrlProvider::downloadUrl() const
{
    // Download links carry no exporter item.
    return url(QStringLiteral("download"), {});
}

QUrl GUrlProvider::feedBackUrl() const
{
    const QString base = secureUrlString();
    if (base.isEmpty())
        return QUrl();
    QUrlQuery query;
    addApplicationName(query);
    // Feedback links carry only the name and language items and no "s" key.
    QUrl result(base + QStringLiteral("/api/feedback"));
    result.setQuery(query);
    return result;
}

QUrl GUrlProvider::newsUrl(const QString& exporter, int api) const
{
    const QString base = secureUrlString();
    if (base.isEmpty())
        return QUrl();
    // The application name is lower-cased in the path, just as in the update-check path.
    QUrl result(QStringLiteral("%1/api/%2/news").arg(base, mApplicationName.toLower()));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("version"), QCoreApplication::applicationVersion());
    // An empty exporter is still sent, as "exporter=" (a null text would drop the "=").
    query.addQueryItem(QStringLiteral("exporter"), exporter.isNull() ? QString(QLatin1String("")) : exporter);
    query.addQueryItem(QStringLiteral("lang"), language());
    query.addQueryItem(QStringLiteral("api"), QString::number(api));
    result.setQuery(query);
    return result;
}

QUrl GUrlProvider::updateCheckUrl(bool beta) const
{
    // The update check reads the plain base address, not the secure one.
    const QString base = baseUrlString();
    if (base.isEmpty())
        return QUrl();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("v"), QCoreApplication::applicationVersion());
    query.addQueryItem(QStringLiteral("b"), beta ? QStringLiteral("yes") : QStringLiteral("no"));
    // The system name is fixed to "linux"; only its version comes from the system inquiry.
    query.addQueryItem(QStringLiteral("o"), QStringLiteral("linux"));
    query.addQueryItem(QStringLiteral("ov"), theSystemInquiry()->osVersion());
    query.addQueryItem(QStringLiteral("lang"), language());
    QUrl result(QStringLiteral("%1/releases/%2/updatecheck.php").arg(base, mApplicationName.toLower()));
    result.setQuery(query);
    return result;
}

QUrl GUrlProvider::licenseAgreementUrl() const
{
    const QString path =
        GApplicationAddons::resourcesDirectory().absoluteFilePath(QStringLiteral("documents/LicenseAgreement.html"));
    // A translated copy such as LicenseAgreement.de.html is used when it exists; otherwise the
    // file without a language code is used.
    return QUrl::fromLocalFile(GTranslationLoader::instance()->localizedFilename(path));
}

QUrl GUrlProvider::acknowledgementsUrl() const
{
    // The acknowledgements file is never localized.
    return QUrl::fromLocalFile(
        GApplicationAddons::resourcesDirectory().absoluteFilePath(QStringLiteral("documents/Acknowledgements.html")));
}

QString GUrlProvider::baseUrlString() const
{
    return baseSetting("websiteBaseUrl");
}

QString GUrlProvider::secureUrlString() const
{
    return baseSetting("secureWebsiteBaseUrl");
}

void GUrlProvider::installIntoKit() const
{
    // The kit keeps the builders for the whole process; the provider is shared and lives as
    // long, so a copy of its name is all the builders need.
    const QString name = mApplicationName;
    // Each call builds a temporary provider from the copied name. Settings are read at call time,
    // so later changes to the base addresses apply to links built afterwards.
    KitServices::setNewsUrlBuilder([name](const QString& exporter, int api) {
        return GUrlProvider(name).newsUrl(exporter, api);
    });
    KitServices::setLinkBuilder([name](const QString& key) { return GUrlProvider(name).url(key, {}); });
}
