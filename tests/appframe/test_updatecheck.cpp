/*
 * Tests the update check from version comparison through feed parsing to the network request and
 * the hand-over to the native updater. item() and feed() build RSS text with one release per item;
 * UpdateFeed::parseXML reads it, keeps the newest version with its download, notes and signature
 * addresses, and emits updateAvailable or shows a message box. ModalBoxWatcher collects the
 * summaries of the boxes shown, and TempHome gives each test fresh settings. init() sets the
 * application version to 2.4.0 before every test, so each feed is judged against that version.
 */
#include "appframe/AutoUpdater.h"
#include "appframe/GTranslationLoader.h"
#include "appframe/NativeAutoUpdater.h"
#include "appframe/UpdateFeed.h"
#include "appframe/VersionCompare.h"

#include "foundation/GSettings.h"
#include "modalbox_fixture.h"
#include "support/HttpStubServer.h"
#include "tests/support/TempHome.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// One release item: the version and suffix fill the notes address, the download address and the
// signature, so a suffix tells apart items of equal version.
QByteArray item(const QString& version, const QString& suffix = QString())
{
    return QStringLiteral("<item><title>Release</title>"
                          "<sparkle:releaseNotesLink>https://notes.example/%1%2</sparkle:releaseNotesLink>"
                          "<enclosure url=\"https://dl.example/%1%2.tar.gz\" sparkle:version=\"%1\" "
                          "sparkle:edSignature=\"sig-%1%2\"/></item>")
        .arg(version, suffix)
        .toUtf8();
}

// Wraps the items in an rss root and a channel, declaring the sparkle prefix that the item
// attributes use.
QByteArray feed(const QByteArray& items)
{
    return "<?xml version=\"1.0\"?><rss version=\"2.0\" "
           "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel>"
           + items + "</channel></rss>";
}

} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The display name appears in the expected box texts below.
        QCoreApplication::setApplicationName("QuilloryOrganizer");
        QGuiApplication::setApplicationDisplayName("Quillory Organizer");
        // English is loaded so the box texts match the expected strings.
        GTranslationLoader::instance()->switchLanguage("en");
    }
    void init() { QCoreApplication::setApplicationVersion("2.4.0"); }

    void compare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        // compare() returns -1, 0 or 1 from the numeric parts: 2.04 equals 2.4, 2.10 beats 2.9, an
        // extra part makes a version newer, and words only separate numbers, so 2.5 beta 3 reads
        // as parts 2, 5, 3 and beats 2.5.2.
        QTest::newRow("equal") << "2.4.0" << "2.4.0" << 0;
        QTest::newRow("more parts is newer") << "2.4.0" << "2.4" << 1;
        QTest::newRow("leading zeros") << "2.04" << "2.4" << 0;
        QTest::newRow("numeric, not text") << "2.10" << "2.9" << 1;
        QTest::newRow("beta words are separators") << "2.5 beta 3" << "2.5.2" << 1;
        // A string without digits equals an empty one, and any digits beat none.
        QTest::newRow("no digits") << "abc" << "" << 0;
        QTest::newRow("digits beat none") << "" << "1" << -1;
        // A part beyond the int range, 2147483648, counts as 0 and so ties with 2.0, while
        // 2147483647 still counts as a number.
        QTest::newRow("overflowing part counts as 0") << "2.2147483648" << "2.0" << 0;
        QTest::newRow("largest int part") << "2.2147483647" << "2.0" << 1;
    }
    void compare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(VersionCompare::compare(a, b), expected);
        // Swapping the arguments must negate the result, so every row also checks symmetry.
        QCOMPARE(VersionCompare::compare(b, a), -expected);
    }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QString>("newest");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("box");
        QTest::newRow("2.4.0.0 is newer than 2.4.0") << feed(item("2.4.0.0")) << false << "2.4.0.0" << true << "";
        QTest::newRow("2.4 is older, manual says so")
            << feed(item("2.4")) << true << "2.4.0" << false
            << "No new updates available | There are no new updates available for Quillory Organizer";
        // Among equal newest versions the first item wins, 3.0 with suffix a, and the 2.9 between
        // them changes nothing.
        QTest::newRow("first of equal versions wins")
            << feed(item("3.0", "a") + item("2.9") + item("3.0", "b")) << false << "3.0" << true << "";
        // The walk over the items stops at the comment, so the 9.0 after it is never seen.
        QTest::newRow("comment ends the walk")
            << feed(item("2.5") + "<!-- later -->" + item("9.0")) << false << "2.5" << true << "";
        // Items without a version are passed over, so the newest stays at 2.4.0 and nothing is
        // offered.
        QTest::newRow("enclosure without version never chosen")
            << feed("<item><enclosure url=\"x\"/></item><item/>") << false << "2.4.0" << false << "";
        // The same namespace address under the prefix s gives no version, so the parser goes by
        // the sparkle prefix rather than the address.
        QTest::newRow("other prefix has no versions")
            << QByteArray("<rss xmlns:s=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel>"
                          "<item><enclosure s:version=\"9.0\"/></item></channel></rss>")
            << true << "2.4.0" << false
            << "No new updates available | There are no new updates available for Quillory Organizer";
        // A parse that stops before the channel leaves the previous (here: no) results.
        QTest::newRow("empty body, manual") << QByteArray() << true << "" << false
                                            << "Update check failed | Can't read app cast feed. (No XML)";
        // Read errors show a box only for a manual check; the automatic check stays silent.
        QTest::newRow("empty body, automatic is silent") << QByteArray() << false << "" << false << "";
        QTest::newRow("not rss") << QByteArray("<html/>") << true << "" << false
                                 << "Update check failed | Can't read app cast feed. (Not RSS)";
        QTest::newRow("no channel") << QByteArray("<rss/>") << true << "" << false
                                    << "Update check failed | Can't read app cast feed. (No channel found)";
    }
    void parse()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, manual);
        QFETCH(QString, newest);
        QFETCH(bool, offered);
        QFETCH(QString, box);
        TempHome home;
        // A fresh feed for each row, so newestVersion reflects only this parse.
        UpdateFeed feed;
        QSignalSpy spy(&feed, &UpdateFeed::updateAvailable);
        ModalBoxWatcher boxes;
        feed.parseXML(data, manual);
        QCOMPARE(feed.newestVersion(), newest);
        QCOMPARE(spy.size(), offered ? 1 : 0);
        // Each box is summarised as title | text; a row with an empty box column expects no box at
        // all.
        QCOMPARE(boxes.summaries(), box.isEmpty() ? QStringList() : QStringList{box});
    }

    void firstOfEqualKeepsItsAddresses()
    {
        TempHome home;
        UpdateFeed feed;
        // The :: prefix picks the helper function, since the local variable named feed hides it.
        feed.parseXML(::feed(item("3.0", "a") + item("3.0", "b")), false);
        // All three addresses come from the first 3.0 item, the one with suffix a.
        QCOMPARE(feed.newestDownloadUrl(), QStringLiteral("https://dl.example/3.0a.tar.gz"));
        QCOMPARE(feed.newestReleaseNotesUrl(), QStringLiteral("https://notes.example/3.0a"));
        QCOMPARE(feed.newestDownloadSignature(), QStringLiteral("sig-3.0a"));
    }

    void skippedVersionOnlyForAutomatic()
    {
        TempHome home;
        {
            GSettings s;
            // Skipped versions are stored as a list under updater/skippedversions.
            s.setValue("updater/skippedversions", QStringList{"2.5"});
        }
        UpdateFeed feed;
        QSignalSpy spy(&feed, &UpdateFeed::updateAvailable);
        // The automatic check stays silent for the skipped 2.5; the manual check below offers it
        // anyway and passes true as the signal's first argument.
        feed.parseXML(::feed(item("2.5")), false);
        QCOMPARE(spy.size(), 0);
        feed.parseXML(::feed(item("2.5")), true);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
    }

    void feedFromStubServerAndHandOver()
    {
        TempHome home;
        HttpStubServer server;
        QVERIFY(server.isListening());
        {
            GSettings s;
            // Points the base address at the local stub so the request lands there;
            // enableBetaUpdates shows up as b=yes in the query.
            s.setValue("websiteBaseUrl", server.url("/").toString());
            s.setValue("enableBetaUpdates", true);
        }
        // Replies are served in order: the first check gets 2.5, the second 2.6.
        server.enqueueReply(200, feed(item("2.5")), "application/rss+xml");
        server.enqueueReply(200, feed(item("2.6")), "application/rss+xml");
        AutoUpdater updater;
        ModalBoxWatcher boxes;
        // The menu item starts a manual check; the reply arrives asynchronously, hence the waits
        // and QTRY macros.
        updater.checkForUpdatesMenuItem();
        QVERIFY(server.waitForRequests(1));
        QTRY_VERIFY(updater.nativeUpdater() != nullptr);
        const HttpStubServer::Request r = server.lastRequest();
        // A POST with its parameters in the query string and an empty body, though the content
        // type says text/xml.
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QStringLiteral("/releases/quilloryorganizer/updatecheck.php"));
        QCOMPARE(r.query.queryItemValue("b"), QStringLiteral("yes"));
        QCOMPARE(r.query.queryItemValue("o"), QStringLiteral("linux"));
        QCOMPARE(r.header("content-type"), QByteArray("text/xml"));
        QVERIFY(r.body.isEmpty());
        // The offer box names the version and both addresses from the feed.
        QTRY_COMPARE(boxes.summaries().size(), 1);
        QVERIFY(boxes.summaries()[0].contains("Version 2.5 of Quillory Organizer is available."));
        QVERIFY(boxes.summaries()[0].contains("https://notes.example/2.5"));
        QVERIFY(boxes.summaries()[0].contains("https://dl.example/2.5.tar.gz"));
        NativeAutoUpdater* first = updater.nativeUpdater();
        // The native updater is given the check address carrying version, beta flag and system as
        // query parameters.
        QVERIFY(first->feedUrl().contains("updatecheck.php?v=2.4.0&b=yes&o=linux"));

        // A second offer reuses the hand-over point.
        updater.checkForUpdates();
        QTRY_COMPARE(boxes.summaries().size(), 2);
        QCOMPARE(updater.nativeUpdater(), first);
        // checkCount rises to 2, one for each offer handed over.
        QCOMPARE(first->checkCount(), 2);
    }

    // Without an address nothing is asked; the user who asked is told why, the check at
    // launch stays silent.
    void noAddressNoRequest_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("manual") << true
                                << QStringList{"Update check failed | No address is configured "
                                               "for the update check."};
        QTest::newRow("automatic") << false << QStringList{};
    }
    void noAddressNoRequest()
    {
        QFETCH(bool, manual);
        QFETCH(QStringList, boxes);
        TempHome home;
        AutoUpdater updater;
        ModalBoxWatcher watcher;
        if (manual)
            updater.checkForUpdatesMenuItem();
        else
            updater.checkForUpdates();
        // The box of a manual check is modal: it has come and gone when the call returns.
        QCOMPARE(watcher.summaries(), boxes);
        // With no address no native updater is created.
        QVERIFY(updater.nativeUpdater() == nullptr);
    }
};

QY_TEST_MAIN(TestUpdateCheck)
#include "test_updatecheck.moc"
