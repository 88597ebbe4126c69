/*
 * Tests NewsArea, a strip that shows a background-import notice while the PreviewCache runs
 * preview work, plus news items fetched from a local HTTP stub server. Fills are simulated by
 * emitting the cache singleton's started and finished signals. News requests are turned on by
 * pointing the secureWebsiteBaseUrl setting at the stub. init gives each test a fresh home, an
 * empty ignore list and a server whose default reply is an empty JSON object, and cleanup tears
 * these down in reverse order.
 */
#include "browser/BackgroundImportHelpProvider.h"
#include "browser/NewsArea.h"

#include "foundation/GSettingsBase.h"
#include "preview/PreviewCache.h"
#include "support/EventWaits.h"
#include "support/HttpStubServer.h"
#include "support/TempHome.h"
#include "uikit/GGlobalIgnoreList.h"
#include "uikit/GHelpBox.h"
#include "uikit/GHelpZone.h"
#include "uikit/IssuesFromWebpageReceiver.h"
#include "support/main/TestMain.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class TestNewsArea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void staysHiddenWithoutNewsOrImport();
    void importNoticeShowsWhileAFillRuns();
    void closingTheImportNoticeKeepsItAway();
    void aFillRunningBeforeTheAreaShowsAtOnce();
    void importNoticeText();
    void asksForNewsAtStartAndEveryFourHours();
    void serverItemsShowBelowTheImportNotice();

private:
    // These emit the cache's signals directly, so a fill can start and end without any preview
    // work.
    static void startFill() { Q_EMIT PreviewCache::instance()->previewWorkStarted(); }
    static void finishFill() { Q_EMIT PreviewCache::instance()->previewWorkFinished(); }

    // Held by pointer so that init and cleanup can make a new one for each test.
    std::unique_ptr<TempHome> mHome;
    std::unique_ptr<HttpStubServer> mServer;
};

void TestNewsArea::init()
{
    mHome = std::make_unique<TempHome>();
    // The ignore list is a process-wide singleton and would otherwise carry a closed notice into
    // the next test.
    GGlobalIgnoreList::instance()->resetIgnoredWarnings();
    mServer = std::make_unique<HttpStubServer>();
    QVERIFY(mServer->isListening());
    // Any request with nothing enqueued gets an empty JSON object, which means no news items.
    mServer->setDefaultReply({200, {{"Content-Type", "application/json"}}, "{}", false});
}

void TestNewsArea::cleanup()
{
    // Cleared before the home goes away, in the reverse order of init.
    GGlobalIgnoreList::instance()->resetIgnoredWarnings();
    mServer.reset();
    mHome.reset();
}

void TestNewsArea::staysHiddenWithoutNewsOrImport()
{
    QWidget window;
    auto* area = new NewsArea(&window);
    window.show();
    QVERIFY(EventWaits::drainPostedEvents()); // the first look for news is queued
    QVERIFY(area->isHidden());
    QVERIFY(area->helpZone()->isEmpty());
    // No news address is set: no request goes anywhere.
    QCOMPARE(mServer->requestCount(), 0);
}

void TestNewsArea::importNoticeShowsWhileAFillRuns()
{
    QWidget window;
    auto* area = new NewsArea(&window);
    window.show();
    // The notice appears as soon as the started signal is emitted, without waiting for the event
    // loop.
    startFill();
    QVERIFY(!area->isHidden());
    QCOMPARE(area->helpZone()->boxes().size(), 1);
    finishFill();
    // Finishing removes the only box, so the whole area hides, and a second fill brings it back.
    QVERIFY(area->isHidden());
    startFill();
    QVERIFY(!area->isHidden());
    finishFill();
}

void TestNewsArea::closingTheImportNoticeKeepsItAway()
{
    {
        QWidget window;
        auto* area = new NewsArea(&window);
        window.show();
        startFill();
        QCOMPARE(area->helpZone()->boxes().size(), 1);
        // Closing the notice's box records its id in the global ignore list.
        QTest::mouseClick(area->helpZone()->boxes().first()->closeButton(), Qt::LeftButton);
        QVERIFY(GGlobalIgnoreList::instance()->isWarningIgnored("backgroundImportRunning"));
        // No empty strip is left behind.
        QVERIFY(area->isHidden());
        finishFill();
        startFill();
        QVERIFY(area->isHidden());
        finishFill();
    }
    // A later start of the program reads the ignore list back from the settings.
    QVERIFY(GSettingsBase().value("ignoredWarnings").toStringList().contains(
        "backgroundImportRunning"));
    // Same test, new area: the ignore list was not reset in between, and the check above shows the
    // id also reached the settings.
    QWidget window;
    auto* area = new NewsArea(&window);
    window.show();
    startFill();
    QVERIFY(area->isHidden());
    finishFill();
}

void TestNewsArea::aFillRunningBeforeTheAreaShowsAtOnce()
{
    PreviewCache* cache = PreviewCache::instance();
    // Even an empty file list marks a background pass active at once, before any area exists.
    cache->startBackgroundFill({});
    QVERIFY(cache->backgroundPassActive());
    QWidget window;
    auto* area = new NewsArea(&window);
    window.show();
    // The area checks for a running pass when it is built, not only on later signals.
    QVERIFY(!area->isHidden());
    // The empty fill ends in the event loop.
    QTRY_VERIFY(area->isHidden());
}

void TestNewsArea::importNoticeText()
{
    BackgroundImportHelpProvider provider;
    const GHelpItem item = provider.infoItem();
    QCOMPARE(BackgroundImportHelpProvider::ProviderId, QStringLiteral("backgroundImport"));
    QCOMPARE(item.id(), QStringLiteral("backgroundImportRunning"));
    QCOMPARE(item.type(), 0);
    QCOMPARE(item.ignoreActions(), 0);
    QVERIFY(item.solutions().isEmpty());
    // Only the start and end of the message are pinned.
    QVERIFY(item.message().startsWith(
        QStringLiteral("We're importing your designs \u2014 feel free to start browsing")));
    QVERIFY(item.message().endsWith("picks up again the next time you open it."));
}

void TestNewsArea::asksForNewsAtStartAndEveryFourHours()
{
    // Pointing the news base address at the stub turns requests on. Without it, as in
    // staysHiddenWithoutNewsOrImport, none are sent.
    GSettingsBase().setValue("secureWebsiteBaseUrl", mServer->url(QString()).toString());
    QWidget window;
    auto* area = new NewsArea(&window);
    QCOMPARE(mServer->requestCount(), 0); // not before the event loop runs
    // Exactly one request goes out once the event loop runs.
    QTRY_COMPARE(mServer->requestCount(), 1);
    const HttpStubServer::Request request = mServer->lastRequest();
    QCOMPARE(request.query.queryItemValue("api"), QStringLiteral("2"));
    QCOMPARE(request.query.queryItemValue("exporter"), QString());
    // 14,400,000 ms is 4 h × 3,600 s × 1,000, and the timer repeats rather than firing once.
    QCOMPARE(area->refreshTimer()->interval(), 14400000);
    QVERIFY(area->refreshTimer()->isActive());
    QVERIFY(!area->refreshTimer()->isSingleShot());
    // Each time the timer runs out, another request goes out.
    area->refreshTimer()->setInterval(20);
    // At least three requests: the one at start plus two or more timer ticks at 20 ms.
    QTRY_VERIFY(mServer->requestCount() >= 3);
}

void TestNewsArea::serverItemsShowBelowTheImportNotice()
{
    GSettingsBase().setValue("secureWebsiteBaseUrl", mServer->url(QString()).toString());
    // A single news item with id a-news answers the first request, and later requests get the
    // default empty reply.
    mServer->enqueueReply(200, R"({"a-news": {"message": "New designs in the shop"}})",
                          "application/json");
    QWidget window;
    auto* area = new NewsArea(&window);
    window.show();
    // The area becomes visible only once the reply has arrived and been read, hence the polling.
    QTRY_VERIFY(!area->isHidden());
    startFill();
    const QList<GHelpBox*> boxes = area->helpZone()->boxes();
    QCOMPARE(boxes.size(), 2);
    // The import notice is placed first, above the server's items.
    QCOMPARE(boxes.at(0)->item().id(), QStringLiteral("backgroundImportRunning"));
    QCOMPARE(boxes.at(1)->item().id(), QStringLiteral("a-news"));
    finishFill();
    // Finishing removes only the import notice, and the news box keeps the area open.
    QVERIFY(!area->isHidden());
    QCOMPARE(area->helpZone()->boxes().size(), 1);
}

QY_TEST_MAIN(TestNewsArea)
#include "test_news_area.moc"
