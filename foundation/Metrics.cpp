#include "foundation/Metrics.h"

#include "foundation/DownloadChannel.h"
#include "foundation/FileTools.h"
#include "foundation/GDebug.h"
#include "foundation/GSettings.h"
#include "foundation/SecureAddress.h"
#include "foundation/SystemInquiry.h"
#include "platform/ApplicationIdentity.h"
#include "platform/ColorScheme.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScreen>
#include <QThread>
#include <QUrl>
#include <QUuid>

static void initTrackingResources()
{
    // The agreement texts live in this static library; without a reference the linker would
    // drop them.
    Q_INIT_RESOURCE(tracking);
}

namespace {

Metrics* sInstance = nullptr;

QMutex sObserverLock;
Metrics::EventObserver sObserver;

Metrics::Host& host()
{
    static Metrics::Host theHost;
    return theHost;
}

QByteArray compact(const QJsonObject& record)
{
    return QJsonDocument(record).toJson(QJsonDocument::Compact);
}

} // namespace

void Metrics::setHost(const Host& newHost)
{
    host() = newHost;
}

Metrics::Metrics(const QString& siteId) : QObject(nullptr), mSiteId(siteId)
{
    connect(this, &Metrics::threadSafeSubmit, this, &Metrics::submit);
    initUser();
}

Metrics::~Metrics() = default;

void Metrics::initUser()
{
    GSettings settings;
    mUserId = settings.statisticsUUID();
    mTrackingEnabled = settings.sendStatisticsEnabled();
    mServiceUrl = settings.metricsServiceUrl().trimmed();
    if (mUserId.isEmpty()) {
        mUserId = QUuid::createUuid()
                      .toString()
                      .remove(QLatin1Char('-'))
                      .remove(QLatin1Char('{'))
                      .remove(QLatin1Char('}'));
        settings.setStatisticsUUID(mUserId);
        settings._setSendStatisticsEnabled(mTrackingEnabled);
    }
}

void Metrics::createInstance(const QString& siteId)
{
    delete sInstance;
    sInstance = new Metrics(siteId);
}

void Metrics::deleteInstance()
{
    delete sInstance;
    sInstance = nullptr;
}

Metrics* Metrics::instance()
{
    return sInstance;
}

void Metrics::submitEvent(const QString& name, const QHash<QString, QVariant>& properties)
{
    Metrics* client = sInstance;
    if (!client)
        return;
    emit client->threadSafeSubmit(name, QJsonObject::fromVariantHash(properties));
}

void Metrics::submitProperty(const QString& name, const QJsonValue& value)
{
    submitEvent(QString(), {{name, value.toVariant()}});
}

void Metrics::submitProperties(const QHash<QString, QVariant>& properties)
{
    submitEvent(QString(), properties);
}

void Metrics::setEventObserver(EventObserver observer)
{
    QMutexLocker locker(&sObserverLock);
    sObserver = std::move(observer);
}

QString Metrics::buildSegments(int value, const QList<int>& limits)
{
    int lower = 0;
    for (int limit : limits) {
        if (limit >= value) {
            if (lower == limit)
                return QString::number(lower);
            return QStringLiteral("%1-%2").arg(lower).arg(limit);
        }
        lower = limit + 1;
    }
    return QStringLiteral(">%1").arg(limits.isEmpty() ? 0 : limits.last());
}

void Metrics::enrichHardwareDetails(QHash<QString, QVariant>& properties)
{
    SystemInquiry* system = theSystemInquiry();
    properties.insert(QStringLiteral("os type"), system->osType());
    properties.insert(QStringLiteral("cpu"), system->cpuArchitecture(nullptr));
    properties.insert(QStringLiteral("cpu name"), system->processorName());
    properties.insert(QStringLiteral("cpu cores"), QThread::idealThreadCount());
    properties.insert(QStringLiteral("system memory"), system->systemMemoryMB());
    properties.insert(QStringLiteral("form factor"), system->formFactor());
    QSize screenSize(0, 0);
    // Without a GUI application there is no screen to ask.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            screenSize = screen->size();
    }
    properties.insert(QStringLiteral("screen width"), screenSize.width());
    properties.insert(QStringLiteral("screen height"), screenSize.height());
}

int Metrics::versionNumber()
{
    const QStringList parts = ApplicationIdentity::shortVersion().split(QLatin1Char('.'));
    int number = 0;
    for (int i = 0; i < 3; ++i)
        number = number * 100 + (i < parts.size() ? parts.at(i).toInt() : 0);
    return number;
}

QString Metrics::productCode()
{
    const Host& h = host();
    return h.applicationShortName ? h.applicationShortName() : QStringLiteral("qy");
}

void Metrics::submitStartEvent()
{
    Metrics* client = sInstance;
    if (!client)
        return;
    SystemInquiry* system = theSystemInquiry();
    const QLocale locale;
    QString language = QLocale::languageToCode(locale.language());
    const QString script = QLocale::scriptToCode(locale.script());
    if (language == QLatin1String("zh") && !script.isEmpty())
        language += QLatin1Char('-') + script;
    const QDate firstStart = GSettings().firstStartDate();
    const qint64 days = firstStart.isValid() ? firstStart.daysTo(QDate::currentDate()) : 0;

    QHash<QString, QVariant> properties{
        {QStringLiteral("version"), QCoreApplication::applicationVersion()},
        {QStringLiteral("version number"), versionNumber()},
        {QStringLiteral("os"), system->osName()},
        {QStringLiteral("os version"), system->osVersion()},
        {QStringLiteral("os main version"), system->osMainVersion()},
        {QStringLiteral("os language"), language},
        {QStringLiteral("country="), QStringLiteral("country_iso")},
        {QStringLiteral("dark mode"), ColorScheme::isDark() ? 1 : 0},
        {QStringLiteral("days since first start"), days},
    };
    enrichHardwareDetails(properties);
    submitEvent(productCode() + QStringLiteral(" start"), properties);
    properties.insert(QStringLiteral("jx user id"), client->mUserId);
    submitProperties(properties);
}

void Metrics::submitFirstStartEvent()
{
    Metrics* client = sInstance;
    if (!client)
        return;
    QHash<QString, QVariant> event{
        {QStringLiteral("version"), QCoreApplication::applicationVersion()},
        {QStringLiteral("version number"), versionNumber()},
    };
    QHash<QString, QVariant> profile{
        {QStringLiteral("tracking session"), QStringLiteral("new-user")},
        {QStringLiteral("jx user id"), client->mUserId},
    };
    const QString channel = DownloadChannel::detect();
    if (!channel.isEmpty()) {
        event.insert(QStringLiteral("download channel"), channel);
        profile.insert(QStringLiteral("download channel"), channel);
    }
    submitEvent(QStringLiteral("first start"), event);
    submitProperties(profile);
}

QPair<qint64, double> Metrics::timestamp()
{
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    int n = 0;
    if (second == mLastSecond) {
        n = ++mCounter;
    } else {
        mLastSecond = second;
        mCounter = 0;
    }
    return {second, double(second) + n * 0.001};
}

void Metrics::submit(const QString& name, const QJsonObject& properties)
{
    if (!mTrackingEnabled)
        return;
    EventObserver observer;
    {
        QMutexLocker locker(&sObserverLock);
        observer = sObserver;
    }
    if (observer)
        observer(name, properties);
    QJsonObject record{
        {QStringLiteral("c"), mSiteId},
        {QStringLiteral("u"), mUserId},
        {QStringLiteral("ts"), timestamp().second},
    };
    if (!name.isEmpty())
        record.insert(QStringLiteral("e"), name);
    if (!properties.isEmpty())
        record.insert(QStringLiteral("p"), properties);
    sendToServer(record);
}

QUrl Metrics::endpoint() const
{
    if (mServiceUrl.isEmpty())
        return QUrl();
    QString address = mServiceUrl;
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return QUrl(address + QStringLiteral("/p"));
}

void Metrics::sendToServer(const QJsonObject& record)
{
    if (mSiteId.isEmpty())
        return;
    const QUrl url = endpoint();
    if (url.isEmpty())
        return;
    if (!SecureAddress::isAllowed(url)) {
        GDebug("Metrics", GDebug::Warning) << "refusing to send usage records to" << url.toString();
        return;
    }
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", "jx-qt");
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    const QByteArray body = compact(record);
    if (mNetwork)
        mPendingReplies.insert(mNetwork->post(request, body));
    else
        mQueue.append({request, body});
}

void Metrics::initNetworkAccessManager()
{
    if (mNetwork)
        return;
    mNetwork = new QNetworkAccessManager(this);
    connect(mNetwork, &QNetworkAccessManager::finished, this, &Metrics::replyFinished);
    connect(mNetwork, &QNetworkAccessManager::sslErrors, this, &Metrics::sslErrors);
    while (!mQueue.isEmpty()) {
        const QPair<QNetworkRequest, QByteArray> next = mQueue.takeFirst();
        mPendingReplies.insert(mNetwork->post(next.first, next.second));
    }
}

void Metrics::replyFinished(QNetworkReply* reply)
{
    mPendingReplies.remove(reply);
    reply->deleteLater();
}

void Metrics::sslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    // A certificate that fails the check is not overridden: the request ends with an error.
}

void Metrics::forceSync()
{
    for (int waits = 0; !mPendingReplies.isEmpty() && waits < 20; ++waits) {
        QThread::msleep(100);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 100);
    }
}

bool Metrics::trackingEnabled() const
{
    return mTrackingEnabled;
}

void Metrics::setTrackingEnabled(bool enabled)
{
    const bool wasEnabled = mTrackingEnabled;
    mTrackingEnabled = enabled;
    GSettings()._setSendStatisticsEnabled(enabled);
    // Someone who never opted in has nothing at the service to opt out of; telling it would
    // hand over an identifier the user never agreed to share.
    if (!enabled && !wasEnabled)
        return;
    const QJsonObject record{
        {QStringLiteral("c"), mSiteId},
        {QStringLiteral("u"), mUserId},
        {QStringLiteral("ts"), timestamp().second},
        {QStringLiteral("opt"), enabled ? QStringLiteral("in") : QStringLiteral("out")},
    };
    sendToServer(record);
}

QString Metrics::id() const
{
    return mTrackingEnabled ? mUserId : QString();
}

QString Metrics::decorateLink(QString link) const
{
    if (!mTrackingEnabled)
        return link;
    const QString separator =
        link.contains(QLatin1Char('?')) ? QStringLiteral("&") : QStringLiteral("?");
    return QStringLiteral("%1%2_jx=%3").arg(link, separator, mUserId);
}

void Metrics::openDecoratedLink(const QString& link)
{
    QDesktopServices::openUrl(QUrl(decorateLink(link), QUrl::TolerantMode));
}

bool Metrics::hasTrackingAgreement() const
{
    const Host& h = host();
    return h.hasTrackingAgreement ? h.hasTrackingAgreement() : true;
}

QString Metrics::trackingAgreementText(bool plainText) const
{
    if (!hasTrackingAgreement())
        return QString();
    initTrackingResources();
    QString name = plainText ? QStringLiteral(":/tracking.txt") : QStringLiteral(":/tracking.html");
    const Host& h = host();
    if (h.localizedFilename)
        name = h.localizedFilename(name);
    return QString::fromUtf8(FileTools::readAll(name, FileTools::Raw));
}

QString Metrics::canonicalAgreementText() const
{
    initTrackingResources();
    for (const char* name : {":/tracking.txt", ":/tracking.html"}) {
        QFile file(QString::fromLatin1(name));
        if (file.open(QIODevice::ReadOnly))
            return QString::fromUtf8(file.readAll());
    }
    return QString();
}

bool Metrics::trackingAgreementPresented() const
{
    return GSettings().trackingAgreementPresented(canonicalAgreementText());
}

void Metrics::setTrackingAgreementPresented()
{
    GSettings().setTrackingAgreementPresented(canonicalAgreementText());
}
