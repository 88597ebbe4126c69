/*
 * Tests the news request of IssuesFromWebpageReceiver against a local HTTP stub server. The checks
 * cover the shape of the request, how the JSON body becomes the GHelpItem list sent with
 * updateHelpItems, what gets logged and when nothing is sent, filtering by days since first start,
 * and split-test variants stored in settings and reported through the event observer. init gives
 * each test a new temporary home and stub, points the base URL setting at the stub, resets
 * SplitTestManager and records events. cleanup undoes all of this. deliver queues one reply, makes
 * one request and waits for the answer.
 */
#include "foundation/GSettings.h"
#include "foundation/GLogServer.h"
#include "support/HttpStubServer.h"
#include "support/TempHome.h"
#include "uikit/GGlobalIgnoreList.h"
#include "uikit/IssuesFromWebpageReceiver.h"
#include "uikit/KitServices.h"
#include "uikit/SplitTestManager.h"
#include "support/main/TestMain.h"

#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Collects what the logger writes while it lives.
class LogCapture
{
public:
    // Sends the log server's output to the given file for as long as the object lives. The
    // destructor sets an empty path again.
    explicit LogCapture(const QString& path) : mPath(path) { theLogServer()->setOutputFile(path); }
    ~LogCapture() { theLogServer()->setOutputFile(QString()); }
    QString text() const
    {
        QFile f(mPath);
        // If the file is missing or cannot be read, the text is empty.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QString mPath;
};

class TestNewsFeed : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void noAddressNoRequest();
    void requestCarriesHeadersAndQuery();
    void entriesParsedInNameOrder();
    void entryFields_data();
    void entryFields();
    void topLevel_data();
    void topLevel();
    void notJsonKeepsItems();
    void networkErrorKeepsItems();
    void daysSinceFirstStart_data();
    void daysSinceFirstStart();
    void splitTestStoredAndReportedOnceWhenShown();
    void splitTestNotShownIsNotStored();
    void storedTreatmentIsKept();
    void staleTreatmentIsReplacedOnce();
    void secondFeedKeepsFirstChoice();
    void brokenSplitTestsDropOnlyThemselves_data();
    void brokenSplitTestsDropOnlyThemselves();
    void onlyTheLatestReplyCounts();

private:
    // Sends one feed body through a receiver and returns the delivered items.
    QList<GHelpItem> deliver(const QByteArray& body, bool* delivered = nullptr);
    void setFirstStartDaysAgo(int days);

    std::unique_ptr<TempHome> mHome;
    std::unique_ptr<HttpStubServer> mServer;
    // Each entry is an event name with its properties, appended by the observer that init
    // installs.
    QList<QPair<QString, QHash<QString, QVariant>>> mEvents;
};

void TestNewsFeed::init()
{
    mHome = std::make_unique<TempHome>();
    QVERIFY(mHome->isValid());
    mServer = std::make_unique<HttpStubServer>();
    QVERIFY(mServer->isListening());
    // The receiver reads this setting to know where to send the request. noAddressNoRequest
    // removes it to show that no request is made without it.
    GSettingsBase().setValue(QStringLiteral("secureWebsiteBaseUrl"), mServer->url(QString()).toString());
    // Choices held in memory are cleared so that no test sees the split-test draw of an earlier
    // one.
    SplitTestManager::reset();
    mEvents.clear();
    KitServices::setEventObserver([this](const QString& name, const QHash<QString, QVariant>& p) {
        mEvents.append({name, p});
    });
}

void TestNewsFeed::cleanup()
{
    // The observer captures this, so it is cleared before the test object moves on to the next
    // test.
    KitServices::setEventObserver({});
    KitServices::setUnitTest(false);
    mServer.reset();
    mHome.reset();
}

void TestNewsFeed::setFirstStartDaysAgo(int days)
{
    // Stores today's date minus the given number of days, so a value of 3 means three days ago.
    GSettingsBase().setValue(QStringLiteral("firstStartDate"), QDate::currentDate().addDays(-days));
}

QList<GHelpItem> TestNewsFeed::deliver(const QByteArray& body, bool* delivered)
{
    mServer->enqueueReply(200, body, "application/json");
    IssuesFromWebpageReceiver receiver;
    QSignalSpy spy(&receiver, &GHelpItemProvider::updateHelpItems);
    // The request is made with an empty first argument and 2, which appears in the query as api=2.
    receiver.requestNews(QString(), 2);
    // Without a current reply no request was started, so nothing can arrive.
    if (!receiver.currentReply())
        return {};
    // currentReply goes back to null once the reply has been handled, and the wait gives up after
    // 5 seconds.
    const bool answered = QTest::qWaitFor([&receiver] { return !receiver.currentReply(); }, 5000);
    if (delivered)
        *delivered = answered && !spy.isEmpty();
    if (!answered || spy.isEmpty())
        return {};
    // QCOMPARE returns void when it fails, and this function returns a list, so the check runs in
    // an immediately called lambda.
    [&] { QCOMPARE(spy.last().at(0).toString(), QStringLiteral("server feed")); }();
    // The second signal argument is the list of items.
    return spy.last().at(1).value<QList<GHelpItem>>();
}

void TestNewsFeed::noAddressNoRequest()
{
    GSettingsBase().remove(QStringLiteral("secureWebsiteBaseUrl"));
    IssuesFromWebpageReceiver receiver;
    receiver.requestNews(QString(), 2);
    // A request would be under way from the call on.
    QVERIFY(!receiver.currentReply());
    // No QNetworkReply child exists, so no request was even started and left pending.
    QVERIFY(receiver.findChildren<QNetworkReply*>().isEmpty());
    QCOMPARE(mServer->requestCount(), 0);
}

void TestNewsFeed::requestCarriesHeadersAndQuery()
{
    // The application name appears in lower case in the request path, and the version goes into
    // the query.
    QCoreApplication::setApplicationName(QStringLiteral("QuilloryOrganizer"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    deliver("[]");
    QCOMPARE(mServer->requestCount(), 1);
    const HttpStubServer::Request r = mServer->lastRequest();
    QCOMPARE(r.method, QByteArray("GET"));
    QCOMPARE(r.path, QStringLiteral("/api/quilloryorganizer/news"));
    QCOMPARE(r.header("User-Agent"), QByteArray("ombrix"));
    QCOMPARE(r.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(r.query.queryItemValue(QStringLiteral("version")), QStringLiteral("1.2.3"));
    QCOMPARE(r.query.queryItemValue(QStringLiteral("exporter")), QString());
    QCOMPARE(r.query.queryItemValue(QStringLiteral("api")), QStringLiteral("2"));
    QVERIFY(r.query.hasQueryItem(QStringLiteral("lang")));
}

void TestNewsFeed::entriesParsedInNameOrder()
{
    // Items come out in key order with upper case first, so "B" comes before "a". The non-object
    // value "n" is skipped, and "warning" maps to type 1.
    const QList<GHelpItem> items = deliver(R"({"b": {"message": "B"}, "B": {"message": "upper"},
        "a": {"message": "A", "type": "warning"}, "n": 5})");
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0).id(), QStringLiteral("B"));
    QCOMPARE(items.at(1).id(), QStringLiteral("a"));
    QCOMPARE(items.at(1).type(), 1);
    QCOMPARE(items.at(2).message(), QStringLiteral("B"));
}

void TestNewsFeed::entryFields_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("ignore");
    // The columns are: whether the entry is kept, its type and its ignore actions. The default
    // ignore value is 1, IgnoreGlobally gives 0 and IgnoreGloballyOrRemindMeLater gives 2. Type
    // strings are case-sensitive: "Info" is dropped, while a numeric type counts as info.
    QTest::newRow("defaults") << QByteArray(R"({"message": "m"})") << true << 0 << 1;
    QTest::newRow("warning") << QByteArray(R"({"message": "m", "type": "warning"})") << true << 1 << 1;
    QTest::newRow("type error dropped") << QByteArray(R"({"message": "m", "type": "error"})") << false << 0 << 0;
    QTest::newRow("type other dropped") << QByteArray(R"({"message": "m", "type": "Info"})") << false << 0 << 0;
    QTest::newRow("numeric type is info") << QByteArray(R"({"message": "m", "type": 1})") << true << 0 << 1;
    QTest::newRow("no message") << QByteArray(R"({"type": "info"})") << false << 0 << 0;
    QTest::newRow("empty message") << QByteArray(R"({"message": ""})") << false << 0 << 0;
    QTest::newRow("ignore globally") << QByteArray(R"({"message": "m", "ignoreAction": "IgnoreGlobally"})") << true << 0 << 0;
    QTest::newRow("remind later") << QByteArray(R"({"message": "m", "ignoreAction": "IgnoreGloballyOrRemindMeLater"})") << true << 0 << 2;
    QTest::newRow("unknown ignore") << QByteArray(R"({"message": "m", "ignoreAction": "Whatever"})") << true << 0 << 1;
}

void TestNewsFeed::entryFields()
{
    QFETCH(QByteArray, entry);
    QFETCH(bool, kept);
    QFETCH(int, type);
    QFETCH(int, ignore);
    // The entry under "x" is paired with a valid entry "z" that is always kept, so the item count
    // shows whether "x" survived.
    const QList<GHelpItem> items = deliver("{\"x\": " + entry + ", \"z\": {\"message\": \"other\"}}");
    QCOMPARE(items.size(), kept ? 2 : 1);
    QCOMPARE(items.last().id(), QStringLiteral("z"));
    if (kept) {
        QCOMPARE(items.first().id(), QStringLiteral("x"));
        QCOMPARE(items.first().type(), type);
        QCOMPARE(items.first().ignoreActions(), ignore);
        QVERIFY(items.first().solutions().isEmpty());
    }
}

void TestNewsFeed::topLevel_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("warns");
    // Both kinds of array deliver an empty list, but only a non-empty array logs the warning.
    QTest::newRow("empty array") << QByteArray("[]") << false;
    QTest::newRow("non-empty array") << QByteArray(R"([{"message": "m"}])") << true;
}

void TestNewsFeed::topLevel()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, warns);
    LogCapture log(mHome->filePath(QStringLiteral("log.txt")));
    bool delivered = false;
    const QList<GHelpItem> items = deliver(body, &delivered);
    QVERIFY(delivered); // an empty list replaces the earlier items
    QVERIFY(items.isEmpty());
    QCOMPARE(log.text().contains(QStringLiteral("expected object or empty list")), warns);
}

void TestNewsFeed::notJsonKeepsItems()
{
    LogCapture log(mHome->filePath(QStringLiteral("log.txt")));
    bool delivered = true;
    // A body that is not JSON sends no signal, and the log shows the parser error together with
    // the body.
    deliver("not json", &delivered);
    QVERIFY(!delivered);
    QVERIFY(log.text().contains(QRegularExpression("JSON parser error:.*\"not json\"")));
}

void TestNewsFeed::networkErrorKeepsItems()
{
    LogCapture log(mHome->filePath(QStringLiteral("log.txt")));
    for (bool unitTest : {false, true}) {
        KitServices::setUnitTest(unitTest);
        // The server answers 500 and the signal must not be sent, with unit-test mode on and off.
        mServer->enqueueReply(500, "oops");
        IssuesFromWebpageReceiver receiver;
        QSignalSpy spy(&receiver, &GHelpItemProvider::updateHelpItems);
        receiver.requestNews(QString(), 2);
        QTRY_VERIFY(!receiver.currentReply());
        QVERIFY(spy.isEmpty());
        // Logged only in unit-test mode.
        QCOMPARE(log.text().contains(QRegularExpression("connection error: .*\\(500\\)")), unitTest);
    }
}

void TestNewsFeed::daysSinceFirstStart_data()
{
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<QByteArray>("bounds");
    QTest::addColumn<bool>("shown");
    // Days since first start are compared inclusively with min and max. A missing date counts as
    // day 0, and a min given as text is ignored.
    QTest::newRow("min 3 on day 2") << 2 << QByteArray(R"("minDaysSinceFirstStart": 3)") << false;
    QTest::newRow("min 3 on day 3") << 3 << QByteArray(R"("minDaysSinceFirstStart": 3)") << true;
    QTest::newRow("max 0 on day 0") << 0 << QByteArray(R"("maxDaysSinceFirstStart": 0)") << true;
    QTest::newRow("max 0 on day 1") << 1 << QByteArray(R"("maxDaysSinceFirstStart": 0)") << false;
    QTest::newRow("window inside") << 5 << QByteArray(R"("minDaysSinceFirstStart": 4, "maxDaysSinceFirstStart": 6)") << true;
    QTest::newRow("no date counts as day 0") << -1 << QByteArray(R"("minDaysSinceFirstStart": 1)") << false;
    QTest::newRow("min as text is ignored") << 0 << QByteArray(R"("minDaysSinceFirstStart": "3")") << true;
}

void TestNewsFeed::daysSinceFirstStart()
{
    QFETCH(int, daysAgo);
    QFETCH(QByteArray, bounds);
    QFETCH(bool, shown);
    // A value of -1 leaves the first start date unset.
    if (daysAgo >= 0)
        setFirstStartDaysAgo(daysAgo);
    const QList<GHelpItem> items = deliver(R"({"n": {"message": "m", )" + bounds + "}}");
    QCOMPARE(items.size(), shown ? 1 : 0);
}

void TestNewsFeed::splitTestStoredAndReportedOnceWhenShown()
{
    // A split test is an array of variants, each with its own treatment. Exactly one variant is
    // shown, its treatment is stored in settings, and one "split test t" event reports it.
    const QByteArray feed = R"({"t": [{"treatment": "A", "message": "variant A"},
                                       {"treatment": "B", "message": "variant B"}]})";
    const QList<GHelpItem> items = deliver(feed);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().id(), QStringLiteral("t"));
    const QString chosen = SplitTestManager::treatmentForTest(QStringLiteral("t"), SplitTestManager::Hidden);
    QCOMPARE(items.first().message(), QStringLiteral("variant ") + chosen);
    QCOMPARE(GSettings().treatmentForTest(QStringLiteral("t")), chosen);
    QCOMPARE(mEvents.size(), 1);
    QCOMPARE(mEvents.first().first, QStringLiteral("split test t"));
    QCOMPARE(mEvents.first().second.value(QStringLiteral("value")).toString(), chosen);
    // A later start: the same group, reported no more.
    SplitTestManager::reset();
    deliver(feed);
    QCOMPARE(SplitTestManager::treatmentForTest(QStringLiteral("t"), SplitTestManager::Hidden), chosen);
    QCOMPARE(mEvents.size(), 1);
}

void TestNewsFeed::splitTestNotShownIsNotStored()
{
    // The variant is held back by its nine-day minimum. The test is still known to the manager,
    // but nothing is stored and nothing is reported.
    const QList<GHelpItem> items = deliver(R"({"t": [{"treatment": "A", "message": "a",
                                                       "minDaysSinceFirstStart": 9}]})");
    QVERIFY(items.isEmpty());
    QVERIFY(SplitTestManager::hasTest(QStringLiteral("t")));
    QVERIFY(!GSettings().hasTreatmentForTest(QStringLiteral("t")));
    QVERIFY(mEvents.isEmpty());
}

void TestNewsFeed::storedTreatmentIsKept()
{
    // The stored treatment is used on each of five runs, so no new draw and no event take place.
    GSettings().setTreatmentForTest(QStringLiteral("t"), QStringLiteral("B"));
    for (int run = 0; run < 5; ++run) {
        SplitTestManager::reset();
        const QList<GHelpItem> items = deliver(R"({"t": [{"treatment": "A", "message": "a"},
                                                          {"treatment": "B", "message": "b"}]})");
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().message(), QStringLiteral("b"));
    }
    QVERIFY(mEvents.isEmpty());
}

void TestNewsFeed::staleTreatmentIsReplacedOnce()
{
    // "old" does not appear among the feed's treatments, so a new one is drawn, stored and
    // reported once.
    GSettings().setTreatmentForTest(QStringLiteral("t"), QStringLiteral("old"));
    const QByteArray feed = R"({"t": [{"treatment": "A", "message": "a"},
                                       {"treatment": "B", "message": "b"},
                                       {"treatment": "C", "message": "c"}]})";
    deliver(feed);
    const QString drawn = GSettings().treatmentForTest(QStringLiteral("t"));
    QVERIFY(QStringList({"A", "B", "C"}).contains(drawn));
    QCOMPARE(mEvents.size(), 1);
    // Every later start keeps the new group instead of drawing again.
    for (int run = 0; run < 8; ++run) {
        SplitTestManager::reset();
        const QList<GHelpItem> items = deliver(feed);
        // The messages are the treatment names in lower case, so each message shows which group
        // was used.
        QCOMPARE(items.first().message(), drawn.toLower());
    }
    QCOMPARE(mEvents.size(), 1);
}

void TestNewsFeed::secondFeedKeepsFirstChoice()
{
    deliver(R"({"t": [{"treatment": "A", "message": "a"}]})");
    QCOMPARE(SplitTestManager::treatmentForTest(QStringLiteral("t"), SplitTestManager::Hidden),
             QStringLiteral("A"));
    // No reset follows this change, so the choice already held in memory wins over the new value
    // in settings.
    GSettings().setTreatmentForTest(QStringLiteral("t"), QStringLiteral("B"));
    const QList<GHelpItem> items = deliver(R"({"t": [{"treatment": "A", "message": "a2"},
                                                      {"treatment": "B", "message": "b"}]})");
    QCOMPARE(items.first().message(), QStringLiteral("a2"));
}

void TestNewsFeed::brokenSplitTestsDropOnlyThemselves_data()
{
    QTest::addColumn<QByteArray>("test");
    // Each broken split test is dropped without taking the valid entry "a" with it. One empty
    // element is enough to drop the whole test, even though its other variant is valid.
    QTest::newRow("empty element") << QByteArray(R"([{"treatment": "A", "message": "a"}, {}])");
    QTest::newRow("missing treatment") << QByteArray(R"([{"message": "a"}])");
    QTest::newRow("empty treatment") << QByteArray(R"([{"treatment": "", "message": "a"}])");
    QTest::newRow("no variants") << QByteArray("[]");
    QTest::newRow("element not an object") << QByteArray(R"([3])");
}

void TestNewsFeed::brokenSplitTestsDropOnlyThemselves()
{
    QFETCH(QByteArray, test);
    const QList<GHelpItem> items = deliver("{\"a\": {\"message\": \"kept\"}, \"t\": " + test + "}");
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().id(), QStringLiteral("a"));
}

void TestNewsFeed::onlyTheLatestReplyCounts()
{
    mServer->enqueueReply(200, R"({"first": {"message": "1"}})", "application/json");
    mServer->enqueueReply(200, R"({"second": {"message": "2"}})", "application/json");
    IssuesFromWebpageReceiver receiver;
    QSignalSpy spy(&receiver, &GHelpItemProvider::updateHelpItems);
    receiver.requestNews(QString(), 2);
    receiver.requestNews(QString(), 2);
    // Both requests reach the server, but only one signal with a single item may follow.
    QVERIFY(mServer->waitForRequests(2));
    QTRY_VERIFY(!receiver.currentReply());
    // Both replies have been handled once they are deleted, the older one too.
    QTRY_VERIFY(receiver.findChildren<QNetworkReply*>().isEmpty());
    QCOMPARE(spy.size(), 1);
    const QList<GHelpItem> items = spy.first().at(1).value<QList<GHelpItem>>();
    QCOMPARE(items.size(), 1);
}

QY_TEST_MAIN(TestNewsFeed)
#include "test_news_feed.moc"
