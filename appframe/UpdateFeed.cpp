#include "appframe/UpdateFeed.h"

#include "appframe/GApplicationAddons.h"
#include "appframe/GUrlProvider.h"
#include "appframe/VersionCompare.h"
#include "foundation/GSettings.h"
#include "foundation/GDebug.h"
#include "uikit/GMessageBox.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

const auto kManualAttribute = static_cast<QNetworkRequest::Attribute>(QNetworkRequest::User + 1);

void failed(bool interactive, const char* reason)
{
    if (interactive)
        GMessageBox::critical(QCoreApplication::translate("UpdateFeed", "Update check failed"),
                              QCoreApplication::translate("UpdateFeed", reason));
}

} // namespace

UpdateFeed::UpdateFeed()
    : mNetwork(new QNetworkAccessManager(this))
{
    connect(mNetwork, &QNetworkAccessManager::finished, this, &UpdateFeed::replyFinished);
}

UpdateFeed::~UpdateFeed() = default;

void UpdateFeed::request(RequestMode mode)
{
    const bool beta = GSettings().betaUpdatesEnabled();
    const QUrl url = GApplicationAddons::urlProvider()->updateCheckUrl(beta);
    if (url.isEmpty()) {
        failed(mode == Manual,
               QT_TRANSLATE_NOOP("UpdateFeed", "No address is configured for the update check."));
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(kManualAttribute, mode == Manual);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml"));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    mNetwork->post(request, QByteArray());
}

void UpdateFeed::replyFinished(QNetworkReply* reply)
{
    const bool manual = reply->request().attribute(kManualAttribute, false).toBool();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    parseXML(body, manual);
}

void UpdateFeed::parseXML(const QByteArray& data, bool interactiveMode)
{
    QDomDocument doc;
    if (!doc.setContent(data, false)) {
        if (interactiveMode) {
            failed(true, QT_TRANSLATE_NOOP("UpdateFeed", "Can't read app cast feed. (No XML)"));
            const QString line = QStringLiteral("Update check failed, can't parse XML: \"%1\"")
                                     .arg(QString::fromUtf8(data));
            GDebug("UpdateFeed", GDebug::Warning) << line.toUtf8().constData();
        }
        return;
    }
    const QDomElement rss = doc.namedItem(QStringLiteral("rss")).toElement();
    if (rss.isNull()) {
        failed(interactiveMode, QT_TRANSLATE_NOOP("UpdateFeed", "Can't read app cast feed. (Not RSS)"));
        return;
    }
    const QDomElement channel = rss.namedItem(QStringLiteral("channel")).toElement();
    if (channel.isNull()) {
        failed(interactiveMode, QT_TRANSLATE_NOOP("UpdateFeed", "Can't read app cast feed. (No channel found)"));
        return;
    }

    const QString running = QCoreApplication::applicationVersion();
    mNewestVersion = running;
    mNewestReleaseNotesUrl.clear();
    mNewestDownloadUrl.clear();
    mNewestDownloadSignature.clear();
    for (QDomElement item = channel.firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSibling().toElement()) {
        const QDomElement enclosure = item.firstChildElement(QStringLiteral("enclosure"));
        const QString version = enclosure.attribute(QStringLiteral("sparkle:version"));
        if (VersionCompare::compare(version, mNewestVersion) != 1)
            continue;
        mNewestVersion = version;
        mNewestReleaseNotesUrl = item.firstChildElement(QStringLiteral("sparkle:releaseNotesLink")).text();
        mNewestDownloadUrl = enclosure.attribute(QStringLiteral("url"));
        mNewestDownloadSignature = enclosure.attribute(QStringLiteral("sparkle:edSignature"));
    }

    if (mNewestVersion == running) {
        if (interactiveMode)
            GMessageBox::information(
                QCoreApplication::translate("UpdateFeed", "No new updates available"),
                QCoreApplication::translate("UpdateFeed", "There are no new updates available for %1")
                    .arg(QGuiApplication::applicationDisplayName()));
        return;
    }
    if (interactiveMode || !GSettings().updaterSkippedVersions().contains(mNewestVersion))
        emit updateAvailable(interactiveMode);
}
