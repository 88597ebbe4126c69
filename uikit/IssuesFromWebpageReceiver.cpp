#include "uikit/IssuesFromWebpageReceiver.h"

#include "foundation/GDebug.h"
#include "uikit/KitServices.h"
#include "uikit/SplitTestManager.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
const char* const kIssuesFromWebpageReceiverFacility = "IssuesFromWebpageReceiver";
const QString kFeedKey = QStringLiteral("server feed");
} // namespace

IssuesFromWebpageReceiver::IssuesFromWebpageReceiver(QObject* parent)
    : GHelpItemProvider(parent), mNetwork(new QNetworkAccessManager(this))
{
    connect(mNetwork, &QNetworkAccessManager::finished, this,
            &IssuesFromWebpageReceiver::replyFinished);
}

void IssuesFromWebpageReceiver::requestNews(const QString& exporter, int api)
{
    const QUrl url = KitServices::newsUrl(exporter, api);
    if (url.isEmpty())
        return;
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", "ombrix");
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    mCurrentReply = mNetwork->get(request);
}

void IssuesFromWebpageReceiver::replyFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != mCurrentReply)
        return;
    mCurrentReply = nullptr;

    if (reply->error() != QNetworkReply::NoError) {
        if (KitServices::isUnitTest())
            GDebug(kIssuesFromWebpageReceiverFacility, GDebug::Warning)
                << QStringLiteral("connection error: %1 (%2)")
                       .arg(reply->errorString(),
                            reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toString());
        return;
    }
    const QByteArray body = reply->readAll();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        GDebug(kIssuesFromWebpageReceiverFacility, GDebug::Warning)
            << "JSON parser error:" << QStringLiteral("\"%1\"").arg(error.errorString())
            << QStringLiteral("\"%1\"").arg(QString::fromUtf8(body));
        return;
    }
    QList<GServerHelpItem> items = parseItems(document);
    filterItems(items);
    if (mPostProcessor)
        mPostProcessor->process(items);
    trackSplitTests(items);
    emit updateHelpItems(kFeedKey, QList<GHelpItem>(items.cbegin(), items.cend()));
}

QList<GServerHelpItem> IssuesFromWebpageReceiver::parseItems(const QJsonDocument& document)
{
    QList<GServerHelpItem> items;
    if (document.isArray() && document.array().isEmpty())
        return items;
    if (!document.isObject()) {
        GDebug(kIssuesFromWebpageReceiverFacility, GDebug::Warning) << "expected object or empty list";
        return items;
    }
    const QJsonObject object = document.object();
    QStringList names = object.keys();
    names.sort(Qt::CaseSensitive);
    for (const QString& name : std::as_const(names)) {
        const QJsonValue value = object.value(name);
        GServerHelpItem item;
        if (value.isObject())
            item = parseHelpItem(name, value.toObject(), false);
        else if (value.isArray())
            item = parseSplitTestItem(name, value.toArray());
        if (item.isValid())
            items.append(item);
    }
    return items;
}

GServerHelpItem IssuesFromWebpageReceiver::parseHelpItem(const QString& id,
                                                         const QJsonObject& object,
                                                         bool splitTestActive)
{
    const QString message = object.value(QStringLiteral("message")).toString();
    if (message.isEmpty())
        return {};
    const QJsonValue typeValue = object.value(QStringLiteral("type"));
    const QString typeText = typeValue.isString() ? typeValue.toString() : QStringLiteral("info");
    int type;
    if (typeText == QLatin1String("info"))
        type = GHelpItem::Info;
    else if (typeText == QLatin1String("warning"))
        type = GHelpItem::Warning;
    else
        return {};
    const QString ignoreText = object.value(QStringLiteral("ignoreAction")).toString();
    int ignore = GHelpItem::IgnoreGloballyOrInProject;
    if (ignoreText == QLatin1String("IgnoreGlobally"))
        ignore = GHelpItem::IgnoreGlobally;
    else if (ignoreText == QLatin1String("IgnoreGloballyOrRemindMeLater"))
        ignore = GHelpItem::IgnoreGloballyOrRemindMeLater;
    const auto integer = [&object](const char* key, int fallback) {
        const QJsonValue v = object.value(QLatin1String(key));
        return v.isDouble() ? v.toInt(fallback) : fallback;
    };
    return GServerHelpItem(type, id, message, ignore, integer("minDaysSinceFirstStart", 0),
                           integer("maxDaysSinceFirstStart", 2147483647), splitTestActive);
}

GServerHelpItem IssuesFromWebpageReceiver::parseSplitTestItem(const QString& name,
                                                              const QJsonArray& array)
{
    QHash<QString, QJsonObject> byTreatment;
    QStringList treatments;
    for (const QJsonValue& value : array) {
        const QJsonObject element = value.toObject();
        const QString treatment = element.value(QStringLiteral("treatment")).toString();
        if (element.isEmpty() || treatment.isEmpty())
            return {};
        if (!byTreatment.contains(treatment))
            treatments.append(treatment);
        byTreatment.insert(treatment, element);
    }
    // A test without variants offers nothing to choose; the rest of the feed still shows.
    if (treatments.isEmpty())
        return {};
    SplitTestManager::addTest(name, treatments);
    const QString treatment = SplitTestManager::treatmentForTest(name, SplitTestManager::Hidden);
    if (!byTreatment.contains(treatment))
        return {};
    return parseHelpItem(name, byTreatment.value(treatment), true);
}

void IssuesFromWebpageReceiver::filterItems(QList<GServerHelpItem>& items)
{
    items.removeIf([](const GServerHelpItem& item) { return !item.hasMatch(); });
}

void IssuesFromWebpageReceiver::trackSplitTests(const QList<GServerHelpItem>& items)
{
    for (const GServerHelpItem& item : items)
        if (item.splitTestActive())
            SplitTestManager::treatmentForTest(item.id(), SplitTestManager::Visible);
}
