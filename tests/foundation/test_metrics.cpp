/*
 * Checks the metrics client end to end against a local HTTP stub server that records each request
 * it receives. Each test gets a fresh temporary home and server from init. startClient writes the
 * service address and opt-in into GSettings, creates the Metrics singleton and by default starts
 * its network. The tests then submit records and compare the bodies the stub received. The
 * singleton, its event observer and its host hooks are process-wide, so cleanup clears the hooks
 * and deletes the instance before dropping the server and home.
 */
#include "foundation/Error.h"
#include "foundation/GSettings.h"
#include "foundation/Metrics.h"

#include "support/EventWaits.h"
#include "support/HttpStubServer.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpServer>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

const QString kSite = QStringLiteral("12345678");

// fromJson gives a null document for a body that is not JSON, and object() of that is empty, so a
// malformed body fails the comparisons instead of crashing.
QJsonObject parse(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}

// The exact bytes the client must send for a record: the expected keys and values with the
// timestamp the client chose, written compactly.
QByteArray expectedBody(QJsonObject expected, const QByteArray& sent)
{
    // The timestamp varies from run to run, so it is copied from the sent body and everything else
    // must match byte for byte. QJsonObject keeps its keys sorted, so the expected bytes have
    // ascending keys.
    expected.insert("ts", parse(sent).value("ts"));
    return QJsonDocument(expected).toJson(QJsonDocument::Compact);
}

} // namespace

class TestMetrics : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void freshStoreCreatesIdentifier();
    void recordsArriveExactly();
    void requestHeadersAndAddress();
    void queuedUntilNetworkStarts();
    void forceSyncGivesUpOnSilentService();
    void trackingOffSendsNoEvents();
    void neverOptedInSendsNoOptOut();
    void optOutAfterOptIn();
    void emptyServiceAddressSendsNothing();
    void unsafeServiceAddressIsRefused();
    void emptySiteSendsNothing();
    void timestampsWithinOneSecond();
    void observerSeesAcceptedEventsOnly();
    void eventFromWorkerThread();
    void startEventAndProfile();
    void firstStartEvent();
    void submitWithoutClientDoesNothing();
    void buildSegments_data();
    void buildSegments();
    void decorateLinkAndId();
    void agreementText();

private:
    // A client with the stub server as its service and the given opt-in; network started.
    void startClient(bool tracking, bool startNetwork = true);
    // QList::value returns an empty request for an index past the end, so a missing request shows
    // up as an empty body rather than an out-of-range access.
    QByteArray bodyAt(int index) const;

    // Recreated by init for every test, so settings written by one test never reach the next.
    std::unique_ptr<TempHome> mHome;
    std::unique_ptr<HttpStubServer> mServer;
};

void TestMetrics::init()
{
    mHome = std::make_unique<TempHome>();
    mServer = std::make_unique<HttpStubServer>();
    QVERIFY(mServer->isListening());
}

void TestMetrics::cleanup()
{
    // The observer and host are static and outlive the instance; clearing them keeps one test's
    // lambdas, which capture its locals, from being called in the next test.
    Metrics::setEventObserver({});
    Metrics::setHost({});
    Metrics::deleteInstance();
    mServer.reset();
    mHome.reset();
}

void TestMetrics::startClient(bool tracking, bool startNetwork)
{
    {
        // The settings handle is scoped so it is destroyed before createInstance reads the same
        // settings.
        GSettings settings;
        settings.setMetricsServiceUrl(mServer->url("/").toString());
        settings._setSendStatisticsEnabled(tracking);
    }
    Metrics::createInstance(kSite);
    if (startNetwork)
        Metrics::instance()->initNetworkAccessManager();
}

QByteArray TestMetrics::bodyAt(int index) const
{
    return mServer->requests().value(index).body;
}

void TestMetrics::freshStoreCreatesIdentifier()
{
    Metrics::createInstance(kSite);
    GSettings settings;
    const QString id = settings.statisticsUUID();
    // A fresh store gets an identifier of exactly 32 lowercase hex digits.
    QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(id).hasMatch());
    // The opt-in key is written, and written as off, so the client starts with tracking disabled.
    QVERIFY(settings.contains("sendStatisticsEnabled"));
    QVERIFY(!settings.sendStatisticsEnabled());
    QVERIFY(!Metrics::instance()->trackingEnabled());
    // Creating the instance again must keep the stored identifier, not make a new one.
    Metrics::createInstance(kSite);
    QCOMPARE(GSettings().statisticsUUID(), id);
}

void TestMetrics::recordsArriveExactly()
{
    startClient(true);
    const QString user = GSettings().statisticsUUID();
    // Mixed property types; the QStringList must arrive as a JSON array.
    Metrics::submitEvent(
        "qy thing",
        {{"count", 3}, {"name", "rose"}, {"on", true}, {"list", QStringList{"a", "b"}}});
    Metrics::submitProperties({{"num files", "2-9"}});
    Metrics::submitEvent("qy empty", {});
    // 5000000000 is above the 32-bit limit of 2147483647, so this checks that the value reaches
    // the body as an exact integer.
    Metrics::submitProperty("big", QJsonValue(qint64(5000000000)));
    // One request per record: two events, one set of profile properties and one single property.
    QVERIFY(mServer->waitForRequests(4));

    QCOMPARE(bodyAt(0), expectedBody({{"c", kSite},
                                      {"u", user},
                                      {"e", "qy thing"},
                                      {"p", QJsonObject{{"count", 3},
                                                        {"name", "rose"},
                                                        {"on", true},
                                                        {"list", QJsonArray{"a", "b"}}}}},
                                     bodyAt(0)));
    // A profile record has no event name; an event without properties has no "p".
    QCOMPARE(bodyAt(1),
             expectedBody({{"c", kSite}, {"u", user}, {"p", QJsonObject{{"num files", "2-9"}}}},
                          bodyAt(1)));
    QCOMPARE(bodyAt(2), expectedBody({{"c", kSite}, {"u", user}, {"e", "qy empty"}}, bodyAt(2)));
    QVERIFY(bodyAt(3).contains("\"p\":{\"big\":5000000000}"));
    // Keys in ascending order, no blanks.
    QVERIFY(bodyAt(0).startsWith("{\"c\":\"12345678\",\"e\":\"qy thing\",\"p\":{"));
}

void TestMetrics::requestHeadersAndAddress()
{
    {
        GSettings settings;
        settings.setMetricsServiceUrl(mServer->url("/collect/").toString());
        settings._setSendStatisticsEnabled(true);
    }
    Metrics::createInstance(kSite);
    Metrics::instance()->initNetworkAccessManager();
    Metrics::submitEvent("qy ping", {});
    QVERIFY(mServer->waitForRequests(1));
    const HttpStubServer::Request request = mServer->lastRequest();
    QCOMPARE(request.method, QByteArray("POST"));
    // The record path is the service address with "p" appended, so "/collect/" becomes
    // "/collect/p".
    QCOMPARE(request.path, QString("/collect/p"));
    QCOMPARE(request.header("User-Agent"), QByteArray("jx-qt"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // The JSON goes out as it is, not form-encoded.
    QVERIFY(request.body.startsWith("{\"c\":"));
}

void TestMetrics::queuedUntilNetworkStarts()
{
    // Tracking is on but the network is not started, so the three events must wait in the client.
    startClient(true, false);
    Metrics::submitEvent("qy one", {});
    Metrics::submitEvent("qy two", {});
    Metrics::submitEvent("qy three", {});
    // Waits for any reply under way; none may be, without the network started.
    Metrics::instance()->forceSync();
    QCOMPARE(mServer->requestCount(), 0);
    Metrics::instance()->initNetworkAccessManager();
    // A second start must not send the queue twice; the count of three after the final forceSync
    // checks that.
    Metrics::instance()->initNetworkAccessManager();
    QVERIFY(mServer->waitForRequests(3));
    // The queued events go out in submission order.
    QCOMPARE(parse(bodyAt(0)).value("e").toString(), QString("qy one"));
    QCOMPARE(parse(bodyAt(1)).value("e").toString(), QString("qy two"));
    QCOMPARE(parse(bodyAt(2)).value("e").toString(), QString("qy three"));
    Metrics::instance()->forceSync();
    QCOMPARE(mServer->requestCount(), 3);
}

void TestMetrics::forceSyncGivesUpOnSilentService()
{
    // A service that takes the connection and never answers.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    {
        GSettings settings;
        // The client is pointed at the silent server over plain HTTP to 127.0.0.1.
        settings.setMetricsServiceUrl(QString("http://127.0.0.1:%1").arg(silent.serverPort()));
        settings._setSendStatisticsEnabled(true);
    }
    Metrics::createInstance(kSite);
    Metrics::instance()->initNetworkAccessManager();
    Metrics::submitEvent("qy unanswered", {});
    // Returns after its bounded number of waits instead of hanging on the open request.
    Metrics::instance()->forceSync();
    // Proves the client really opened a connection, so forceSync returned while its request was
    // still open.
    QVERIFY(silent.hasPendingConnections() || silent.waitForNewConnection(0));
}

void TestMetrics::trackingOffSendsNoEvents()
{
    startClient(false);
    bool observed = false;
    // With tracking off the observer must not fire either.
    Metrics::setEventObserver([&](const QString&, const QJsonObject&) { observed = true; });
    Metrics::submitEvent("qy hidden", {{"a", 1}});
    // The start event is dropped as well, not just named events.
    Metrics::submitStartEvent();
    Metrics::instance()->forceSync(); // waits for any reply under way
    QCOMPARE(mServer->requestCount(), 0);
    QVERIFY(!observed);
}

void TestMetrics::neverOptedInSendsNoOptOut()
{
    startClient(false);
    // Turning off tracking that was never on sends no opt-out record and leaves the setting off.
    Metrics::instance()->setTrackingEnabled(false);
    Metrics::instance()->forceSync(); // waits for any reply under way
    QCOMPARE(mServer->requestCount(), 0);
    QVERIFY(!GSettings().sendStatisticsEnabled());
}

void TestMetrics::optOutAfterOptIn()
{
    startClient(false);
    const QString user = GSettings().statisticsUUID();
    Metrics* client = Metrics::instance();
    bool observed = false;
    Metrics::setEventObserver([&](const QString&, const QJsonObject&) { observed = true; });
    // Opting in and then out gives exactly two opt records, and the observer is not called for
    // either.
    client->setTrackingEnabled(true);
    QVERIFY(GSettings().sendStatisticsEnabled());
    client->setTrackingEnabled(false);
    QVERIFY(!GSettings().sendStatisticsEnabled());
    QVERIFY(mServer->waitForRequests(2));
    QCOMPARE(bodyAt(0), expectedBody({{"c", kSite}, {"u", user}, {"opt", "in"}}, bodyAt(0)));
    QCOMPARE(bodyAt(1), expectedBody({{"c", kSite}, {"u", user}, {"opt", "out"}}, bodyAt(1)));
    QVERIFY(!observed);
    // Opt records take their timestamps from the same counter as events.
    const double first = parse(bodyAt(0)).value("ts").toDouble();
    const double second = parse(bodyAt(1)).value("ts").toDouble();
    // Example: two calls in second 100 give 100.0 and 100.001; if the second call lands in second
    // 101 it gets exactly 101.0.
    if (qint64(first) == qint64(second))
        QCOMPARE(second, first + 0.001);
    else
        QCOMPARE(second, double(qint64(second)));
}

void TestMetrics::emptyServiceAddressSendsNothing()
{
    // With an empty service address, neither the event nor the opt-out from turning tracking off
    // may be sent.
    GSettings().setMetricsServiceUrl(QString());
    GSettings()._setSendStatisticsEnabled(true);
    Metrics::createInstance(kSite);
    Metrics::instance()->initNetworkAccessManager();
    Metrics::submitEvent("qy quiet", {});
    Metrics::instance()->setTrackingEnabled(false);
    Metrics::instance()->forceSync(); // waits for any reply under way
    QCOMPARE(mServer->requestCount(), 0);
}

void TestMetrics::unsafeServiceAddressIsRefused()
{
    {
        GSettings settings;
        // Another scheme than HTTPS (or HTTP to this machine) is never used.
        settings.setMetricsServiceUrl(QString("ftp://127.0.0.1:%1").arg(mServer->port()));
        settings._setSendStatisticsEnabled(true);
    }
    Metrics::createInstance(kSite);
    Metrics::instance()->initNetworkAccessManager();
    Metrics::submitEvent("qy refused", {});
    Metrics::instance()->forceSync(); // waits for any reply under way
    // The ftp address points at the stub's own port, so any request that went out would have been
    // counted here.
    QCOMPARE(mServer->requestCount(), 0);
}

void TestMetrics::emptySiteSendsNothing()
{
    GSettings().setMetricsServiceUrl(mServer->url("/").toString());
    GSettings()._setSendStatisticsEnabled(true);
    // With an empty site nothing is sent, even with tracking on and the network started.
    Metrics::createInstance(QString());
    Metrics::instance()->initNetworkAccessManager();
    Metrics::submitEvent("qy nobody", {});
    Metrics::instance()->forceSync(); // waits for any reply under way
    QCOMPARE(mServer->requestCount(), 0);
}

void TestMetrics::timestampsWithinOneSecond()
{
    Metrics::createInstance(kSite);
    Metrics* client = Metrics::instance();
    // Retried when a second boundary falls between the calls.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // timestamp returns the whole second and the record's stamp. The first call in a second
        // gives the second itself, and each later call in the same second adds 0.001.
        const auto first = client->timestamp();
        const auto second = client->timestamp();
        const auto third = client->timestamp();
        // The second changed between the first and third call, so the counts would not line up;
        // try again.
        if (first.first != third.first)
            continue;
        // Example: three calls in second 100 give 100.0, 100.001 and 100.002.
        QCOMPARE(first.second, double(first.first));
        QCOMPARE(second.second, double(first.first) + 0.001);
        QCOMPARE(third.second, double(first.first) + 0.002);
        // The numbering starts again with the next second of the clock, which has to come.
        while (QDateTime::currentSecsSinceEpoch() == first.first)
            QThread::msleep(20);
        const auto next = client->timestamp();
        QVERIFY(next.first > first.first);
        QCOMPARE(next.second, double(next.first));
        return;
    }
    QFAIL("no three timestamps within one second");
}

void TestMetrics::observerSeesAcceptedEventsOnly()
{
    startClient(true);
    QList<QPair<QString, QJsonObject>> seen;
    // The observer receives the name and properties of each accepted record; a property record
    // arrives with an empty name.
    Metrics::setEventObserver([&](const QString& name, const QJsonObject& properties) {
        seen.append({name, properties});
    });
    Metrics::submitEvent("qy seen", {{"x", 1}});
    Metrics::submitProperty("y", "z");
    // After opting out the next event is dropped, and the count of two also shows the observer did
    // not see the opt-out record.
    Metrics::instance()->setTrackingEnabled(false);
    Metrics::submitEvent("qy unseen", {});
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.at(0).first, QString("qy seen"));
    QCOMPARE(seen.at(0).second, QJsonObject({{"x", 1}}));
    QCOMPARE(seen.at(1).first, QString());
    QCOMPARE(seen.at(1).second, QJsonObject({{"y", "z"}}));
}

void TestMetrics::eventFromWorkerThread()
{
    startClient(true);
    // The event is submitted from a thread that is not the client's; it must still be sent with
    // its properties.
    std::unique_ptr<QThread> worker(QThread::create([] {
        Metrics::submitEvent("qy from worker", {{"n", 7}});
    }));
    worker->start();
    // Waits up to five seconds for the worker before expecting the request.
    QVERIFY(worker->wait(5000));
    QVERIFY(mServer->waitForRequests(1));
    QCOMPARE(parse(bodyAt(0)).value("e").toString(), QString("qy from worker"));
    QCOMPARE(parse(bodyAt(0)).value("p").toObject(), QJsonObject({{"n", 7}}));
}

void TestMetrics::startEventAndProfile()
{
    // Called before the client exists; the start event must then report 0 days since first start.
    GSettings().getAndSetFirstStart();
    startClient(true);
    Metrics::Host host;
    // The host's short name becomes the event name's prefix: "xy" gives "xy start".
    host.applicationShortName = [] { return QStringLiteral("xy"); };
    Metrics::setHost(host);
    QCoreApplication::setApplicationVersion("2.4.0");
    // One call sends two records: the start event, then a profile with the same properties.
    Metrics::submitStartEvent();
    QVERIFY(mServer->waitForRequests(2));
    const QJsonObject event = parse(bodyAt(0));
    const QJsonObject profile = parse(bodyAt(1));
    QCOMPARE(event.value("e").toString(), QString("xy start"));
    QVERIFY(!profile.contains("e"));
    const QJsonObject properties = event.value("p").toObject();
    const QStringList expectedKeys = {"version",
                                      "version number",
                                      "os",
                                      "os version",
                                      "os main version",
                                      "os language",
                                      "country=",
                                      "dark mode",
                                      "days since first start",
                                      "os type",
                                      "cpu",
                                      "cpu name",
                                      "cpu cores",
                                      "system memory",
                                      "form factor",
                                      "screen width",
                                      "screen height"};
    // QJsonObject::keys returns sorted keys, so the expected list is sorted too; equality means
    // these seventeen keys and no others.
    QStringList keys = properties.keys();
    QStringList sortedExpected = expectedKeys;
    sortedExpected.sort();
    QCOMPARE(keys, sortedExpected);
    QCOMPARE(properties.value("version").toString(), QString("2.4.0"));
    // The build's version 2.4.0 as one number.
    QCOMPARE(properties.value("version number").toInt(), 20400);
    QCOMPARE(properties.value("country=").toString(), QString("country_iso"));
    // Without a GUI application there is no palette to be dark.
    QCOMPARE(properties.value("dark mode").toInt(), 0);
    QCOMPARE(properties.value("days since first start").toInt(), 0);
    // There is no screen either, so the width is 0.
    QCOMPARE(properties.value("screen width").toInt(), 0);
    // Any machine has at least one core, so only the lower bound is checked.
    QVERIFY(properties.value("cpu cores").toInt() >= 1);
    QJsonObject withUser = properties;
    // The profile carries the event's properties plus the user identifier.
    withUser.insert("jx user id", GSettings().statisticsUUID());
    QCOMPARE(profile.value("p").toObject(), withUser);
}

void TestMetrics::firstStartEvent()
{
    startClient(true);
    QCoreApplication::setApplicationVersion("2.4.0");
    // A first start also sends two records: the event and a profile that marks a new user.
    Metrics::submitFirstStartEvent();
    QVERIFY(mServer->waitForRequests(2));
    const QJsonObject event = parse(bodyAt(0));
    QCOMPARE(event.value("e").toString(), QString("first start"));
    const QJsonObject properties = event.value("p").toObject();
    QCOMPARE(properties.value("version").toString(), QString("2.4.0"));
    // On Linux the download channel is "unknown", which is still reported.
    QCOMPARE(properties.value("download channel").toString(), QString("unknown"));
    const QJsonObject profile = parse(bodyAt(1)).value("p").toObject();
    QCOMPARE(profile.value("tracking session").toString(), QString("new-user"));
    QCOMPARE(profile.value("jx user id").toString(), GSettings().statisticsUUID());
}

void TestMetrics::submitWithoutClientDoesNothing()
{
    // The previous test's cleanup deleted the instance, so these static submits have no client.
    QVERIFY(!Metrics::instance());
    Metrics::submitEvent("qy nowhere", {{"a", 1}});
    Metrics::submitProperty("a", 1);
    Metrics::submitStartEvent();
    // Runs any posted events, so a queued submission would have had its chance to send.
    QVERIFY(EventWaits::drainPostedEvents());
    QCOMPARE(mServer->requestCount(), 0);
}

void TestMetrics::buildSegments_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0 << "0";
    QTest::newRow("1") << 1 << "1";
    // With bounds {0, 1, 5, 10}, 3 lies above 1 and at most 5, so it gives "2-5".
    QTest::newRow("3") << 3 << "2-5";
    QTest::newRow("5") << 5 << "2-5";
    QTest::newRow("10") << 10 << "6-10";
    // 11 exceeds the last bound, 10, giving ">10".
    QTest::newRow("11") << 11 << ">10";
    // A value below the first bound lands in that bucket as "0".
    QTest::newRow("negative") << -4 << "0";
}

void TestMetrics::buildSegments()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    QCOMPARE(Metrics::buildSegments(value, {0, 1, 5, 10}), expected);
}

void TestMetrics::decorateLinkAndId()
{
    startClient(false);
    Metrics* client = Metrics::instance();
    const QString user = GSettings().statisticsUUID();
    // With tracking off, links stay unchanged and the id is empty.
    QCOMPARE(client->decorateLink("page"), QString("page"));
    QCOMPARE(client->decorateLink("page?a=1"), QString("page?a=1"));
    QVERIFY(client->id().isEmpty());
    client->setTrackingEnabled(true);
    // With tracking on, the identifier is appended as _jx, after "?" when the link has no query
    // and after "&" when it has one.
    QCOMPARE(client->decorateLink("page"), "page?_jx=" + user);
    QCOMPARE(client->decorateLink("page?a=1"), "page?a=1&_jx=" + user);
    QCOMPARE(client->id(), user);
}

void TestMetrics::agreementText()
{
    Metrics::createInstance(kSite);
    Metrics* client = Metrics::instance();
    // With no host hooks set, an agreement is reported and its English text is an HTML list.
    QVERIFY(client->hasTrackingAgreement());
    const QString english = client->trackingAgreementText(false);
    QVERIFY(english.contains("<ul>"));
    QVERIFY(english.contains("random user identifier"));

    Metrics::Host host;
    // The hook maps only the agreement resource to its German file and leaves other names alone.
    host.localizedFilename = [](const QString& name) {
        return name == ":/tracking.html" ? QStringLiteral(":/tracking.de.html") : name;
    };
    Metrics::setHost(host);
    const QString german = client->trackingAgreementText(false);
    QVERIFY(german.contains(QString::fromUtf8("Benutzerkennung")));
    // There is no plain-text agreement.
    QVERIFY_THROWS_EXCEPTION(Error, client->trackingAgreementText(true));

    // Presentation is remembered by the untranslated text.
    QVERIFY(!client->trackingAgreementPresented());
    // The flag is stored in settings against the English text read above, even though the German
    // text was the last one read.
    client->setTrackingAgreementPresented();
    QVERIFY(client->trackingAgreementPresented());
    QVERIFY(GSettings().trackingAgreementPresented(english));

    // Once the host reports no agreement, the text is empty.
    host.hasTrackingAgreement = [] { return false; };
    Metrics::setHost(host);
    QVERIFY(client->trackingAgreementText(false).isEmpty());
}

QY_TEST_GUILESS_MAIN(TestMetrics)
#include "test_metrics.moc"
