/*
 * Drives FeedbackDialog end to end: it fills widgets by object name, compares the XML document the
 * dialog builds byte for byte, and sends it to a local HttpStubServer whose address is stored in
 * settings. The document helper rebuilds the expected XML around each row's parts, using the
 * operating system string and the application name and version set in initTestCase.
 * ModalBoxWatcher records the message boxes the dialog opens, so tests read their titles and text
 * instead of answering them. Most tests start with a TempHome before writing settings.
 * RedirectGuard's rules, the mail check and the crash reporter's choice of log are also tested on
 * their own.
 */
#include "appframe/FeedbackDialog.h"
#include "appframe/GApplicationAddons.h"
#include "appframe/GTranslationLoader.h"
#include "appframe/RedirectGuard.h"
#include "foundation/GSettings.h"
#include "foundation/SystemInquiry.h"

#include "modalbox_fixture.h"
#include "support/FixedTexts.h"
#include "support/EventWaits.h"
#include "support/HttpStubServer.h"
#include "tests/support/TempHome.h"
#include "support/main/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

namespace {

using Fields = QMap<QString, QString>;

// Fills the dialog's inputs by object name: text edits, line edits, the urgency (an index) and
// the critical box ("yes").
void fill(FeedbackDialog& dialog, const Fields& fields)
{
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        // A widget that is not found fails the test with its name. QVERIFY2 returns only from
        // fill, so the remaining fields are skipped and the calling test goes on.
        QObject* widget = dialog.findChild<QObject*>(it.key());
        QVERIFY2(widget, qPrintable(it.key()));
        // A widget of any type other than the four handled here is found but left unchanged.
        if (auto* text = qobject_cast<QTextEdit*>(widget))
            text->setPlainText(it.value());
        else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            line->setText(it.value());
            // setText does not emit textEdited, which Qt sends only for user edits, so it is
            // emitted by hand to trigger the dialog's reaction to typing.
            emit line->textEdited(it.value());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget))
            combo->setCurrentIndex(it.value().toInt());
        else if (auto* check = qobject_cast<QCheckBox*>(widget))
            check->setChecked(it.value() == "yes");
    }
}

QString os()
{
    // Used by document for the os element, and checked in initTestCase for characters that would
    // need escaping.
    return theSystemInquiry()->osString();
}

QByteArray document(const QByteArray& mail, const QByteArray& additional, const QByteArray& type,
                    const QByteArray& content)
{
    // Builds the expected document: header, os, mail (an empty element when there is none), the
    // application name and version also set in initTestCase, the additional element, type, and the
    // tab's content. Every argument is inserted as is, so callers pass text already escaped and
    // indented with tabs.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<feedback version=\"1.0\">\n"
           "\t<os>" +
           os().toUtf8() +
           "</os>\n"
           "\t" +
           (mail.isEmpty() ? QByteArray("<mail></mail>") : "<mail>" + mail + "</mail>") +
           "\n"
           "\t<appName>QuilloryOrganizer</appName>\n"
           "\t<appVersion>2.4.0</appVersion>\n"
           "\t" +
           additional +
           "\n"
           "\t<type>" +
           type + "</type>\n" + content + "</feedback>\n";
}

void configureServer(const HttpStubServer& server)
{
    GSettings settings;
    // The dialog reads this base address when it is built, as noAddressNoRequest shows by checking
    // the notice right after construction, so this call must come before the dialog is created.
    settings.setValue("secureWebsiteBaseUrl", server.url("/").toString());
}

// The dialog offers Send only where an address is configured; the rules of a complete form
// are seen where one is.
void configureSomeAddress()
{
    // Any https value works here, because the tests that use it only look at widgets and never
    // send.
    GSettings().setValue("secureWebsiteBaseUrl", QStringLiteral("https://maker.example/"));
}

// A dialog ready to send quick feedback.
void prepareQuickFeedback(FeedbackDialog& dialog)
{
    // This mail is the one that the sent-message text names and that replyShownAsPlainText expects
    // to be remembered.
    fill(dialog, {{"feedbackMessage", "Nice"}, {"feedbackMail", "me@example.org"}});
}

} // namespace

class TestFeedbackDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The name appears in the appName element and in the p and utm_source query items. The
        // version appears in appVersion.
        QCoreApplication::setApplicationName("QuilloryOrganizer");
        QCoreApplication::setApplicationVersion("2.4.0");
        // The display name appears in the crash reporter's title and in the crash prompt's %1.
        QGuiApplication::setApplicationDisplayName("Quillory Organizer");
        // English texts, so that titles, notices and placeholders match the strings compared
        // below.
        GTranslationLoader::instance()->switchLanguage("en");
        // The document carries the system's name as it is; markup in it would change the bytes.
        QVERIFY(!os().contains('<') && !os().contains('&') && !os().contains('>'));
    }

    void documentByteForByte_data()
    {
        // Tab indexes as the rows use them: 0 is quick feedback, 1 support, 2 feature and 3 bug.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("crashLog");
        QTest::addColumn<QVariantMap>("additional");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QByteArray>("expected");
        const QString noCrash;
        // The mail is trimmed before it goes into the mail element. The message keeps its outer
        // spaces and its line break, and only < and & are escaped.
        QTest::newRow("quick feedback, markup escaped, texts untrimmed, mail trimmed")
            << 0 << noCrash << QVariantMap()
            << Fields{{"feedbackMessage", " I <3 it & more\nline 2 "},
                      {"feedbackMail", "  me@example.org "}}
            << document("me@example.org", "<additional/>", "feedback",
                        "\t<feedback>\n\t\t<message> I &lt;3 it &amp; more\nline 2 "
                        "</message>\n\t</feedback>\n");
        QTest::newRow("support question")
            << 1 << noCrash << QVariantMap()
            << Fields{{"supportQuestion", "How?"},
                      {"supportTopic", "Import"},
                      {"feedbackMail", "a@b.cd"}}
            << document("a@b.cd", "<additional/>", "question",
                        "\t<support>\n\t\t<question>How?</question>\n\t\t<topic>Import</"
                        "topic>\n\t</support>\n");
        // featureUrgency is set by combo index, and index 2 goes into the document as its visible
        // label, not as the number.
        QTest::newRow("feature request with its urgency as shown")
            << 2 << noCrash << QVariantMap()
            << Fields{{"featureRequest", "Zoom"}, {"featureTopic", "View"}, {"featureUrgency", "2"}}
            << document(
                   "", "<additional/>", "feature",
                   "\t<feature>\n\t\t<request>Zoom</request>\n\t\t<urgency>Deal breaker</urgency>\n"
                   "\t\t<topic>View</topic>\n\t</feature>\n");
        // An unchecked box is written as no, and topic comes after critical in the element order.
        QTest::newRow("bug report, not critical")
            << 3 << noCrash << QVariantMap()
            << Fields{{"bugExpected", "A"}, {"bugSteps", "B"}, {"bugTopic", "C"}}
            << document("", "<additional/>", "bug",
                        "\t<bug>\n\t\t<expected>A</expected>\n\t\t<reproduce>B</reproduce>\n"
                        "\t\t<critical>no</critical>\n\t\t<topic>C</topic>\n\t</bug>\n");
        QTest::newRow("bug report, critical")
            << 3 << noCrash << QVariantMap()
            << Fields{{"bugExpected", "A"},
                      {"bugSteps", "B"},
                      {"bugTopic", "C"},
                      {"bugCritical", "yes"}}
            << document("", "<additional/>", "bug",
                        "\t<bug>\n\t\t<expected>A</expected>\n\t\t<reproduce>B</reproduce>\n"
                        "\t\t<critical>yes</critical>\n\t\t<topic>C</topic>\n\t</bug>\n");
        // A non-null crash log puts the dialog in crash mode, which has no tab widget, so the tab
        // value is not applied. The description gains an empty OverlayIcons line, and the log is
        // escaped like any text.
        QTest::newRow("crash report")
            << 0 << QStringLiteral("Thread 0 <crashed>\n  at 0x1") << QVariantMap()
            << Fields{{"crashDescription", "Opened a file"}}
            << document(
                   "", "<additional/>", "crash",
                   "\t<crash>\n\t\t<description>Opened a file\n\nOverlayIcons: </description>\n"
                   "\t\t<log>Thread 0 &lt;crashed&gt;\n  at 0x1</log>\n\t</crash>\n");
        // An empty but non-null log still means crash mode, unlike the null noCrash. Both empty
        // parts still produce their elements.
        QTest::newRow("crash report with an empty log and description")
            << 0 << QStringLiteral("") << QVariantMap() << Fields()
            << document("", "<additional/>", "crash",
                        "\t<crash>\n\t\t<description>\n\nOverlayIcons: </description>\n"
                        "\t\t<log></log>\n\t</crash>\n");
        // QVariantMap keeps its keys sorted, so alpha is written before zeta whatever order the
        // row gives. Values are converted to text and escaped.
        QTest::newRow("additional items in key order")
            << 0 << noCrash << QVariantMap{{"zeta", 3}, {"alpha", "x<y"}}
            << Fields{{"feedbackMessage", "Hi"}}
            << document("",
                        "<additional>\n\t\t<key>alpha</key>\n\t\t<value>x&lt;y</value>\n"
                        "\t\t<key>zeta</key>\n\t\t<value>3</value>\n\t</additional>",
                        "feedback", "\t<feedback>\n\t\t<message>Hi</message>\n\t</feedback>\n");
    }
    void documentByteForByte()
    {
        QFETCH(int, tab);
        QFETCH(QString, crashLog);
        QFETCH(QVariantMap, additional);
        QFETCH(Fields, fields);
        QFETCH(QByteArray, expected);
        TempHome home;
        HttpStubServer server;
        QVERIFY(server.isListening());
        configureServer(server);
        // Any request gets status 200 with body OK, which the dialog counts as sent.
        server.setDefaultReply({200, {}, "OK"});

        FeedbackDialog dialog(nullptr, additional, {}, crashLog);
        // Crash mode has no tab widget, so the tab is set only when a widget exists.
        if (dialog.tabWidget())
            dialog.tabWidget()->setCurrentIndex(tab);
        fill(dialog, fields);
        // Every row must be complete enough to send; otherwise the click below would post nothing
        // and the wait would time out.
        QVERIFY(dialog.sendButton()->isEnabled());
        // The document is checked before sending and again as the request body, so both the
        // builder and what goes out are covered.
        QCOMPARE(dialog.feedbackDocument(), expected);

        // Created before the click so that it records the box the reply opens.
        ModalBoxWatcher boxes;
        dialog.sendButton()->click();
        QVERIFY(server.waitForRequests(1));
        const HttpStubServer::Request request = server.lastRequest();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/api/feedback"));
        // The query carries the application name twice and the language chosen in initTestCase.
        QCOMPARE(request.query.queryItemValue("p"), QStringLiteral("QuilloryOrganizer"));
        QCOMPARE(request.query.queryItemValue("utm_source"), QStringLiteral("QuilloryOrganizer"));
        QCOMPARE(request.query.queryItemValue("lang"), QStringLiteral("en"));
        QCOMPARE(request.header("content-type"), QByteArray("text/xml"));
        QCOMPARE(request.body, expected);
        // QTRY waits until the reply has arrived and the dialog has closed as accepted.
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(boxes.titles(), QStringList{"Message sent"});
    }

    void replyShownAsPlainText_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("boxText");
        const QString thanks =
            "Thank you! Your message has been sent.\n\nReplies will go to: me@example.org";
        QTest::newRow("OK") << 200 << QByteArray("OK") << true << thanks;
        // After trimming white space, a body of OK counts as sent, and so does an empty body.
        QTest::newRow("OK with white space") << 200 << QByteArray(" \n OK\r\n") << true << thanks;
        QTest::newRow("empty") << 200 << QByteArray() << true << thanks;
        // The comparison is case-sensitive. Any other body with status 200 is a failure whose text
        // is shown in the box as received.
        QTest::newRow("lower-case ok is not OK") << 200 << QByteArray("ok") << false << "ok";
        QTest::newRow("markup stays text")
            << 200 << QByteArray("<b>Database down</b> <a href='x'>retry</a>") << false
            << "<b>Database down</b> <a href='x'>retry</a>";
        // For an error status, only the title and the result are checked; the box text is not
        // compared.
        QTest::newRow("server error") << 500 << QByteArray("<h1>boom</h1>") << false << "";
    }
    void replyShownAsPlainText()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, sent);
        QFETCH(QString, boxText);
        TempHome home;
        HttpStubServer server;
        configureServer(server);
        // The reply claims text/html, yet the box must still show the markup as plain text.
        server.setDefaultReply({status, {{"Content-Type", "text/html"}}, body});
        FeedbackDialog dialog(nullptr);
        prepareQuickFeedback(dialog);
        ModalBoxWatcher boxes;
        dialog.sendButton()->click();
        // Waits for the single box. Its plain-text format keeps server markup from being rendered.
        QTRY_COMPARE(boxes.seen.size(), 1);
        const ModalBoxWatcher::Seen box = boxes.seen[0];
        QCOMPARE(box.format, Qt::PlainText);
        QCOMPARE(box.title,
                 sent ? QStringLiteral("Message sent") : QStringLiteral("Sending message failed"));
        if (!boxText.isEmpty())
            QCOMPARE(box.text, boxText);
        // Success accepts the dialog. A failure leaves it rejected, and the progress sheet is gone
        // in both cases.
        QCOMPARE(dialog.result(), sent ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QVERIFY(!dialog.progressSheet()->isVisible());
        if (!sent) {
            // The input stays for another try, which sends again.
            QCOMPARE(dialog.findChild<QTextEdit*>("feedbackMessage")->toPlainText(),
                     QStringLiteral("Nice"));
            dialog.sendButton()->click();
            // The second click reaches the server, so a failed send leaves the dialog usable.
            QVERIFY(server.waitForRequests(2));
        }
        // The mail is remembered in settings whether or not the send succeeded.
        QCOMPARE(GSettings().feedbackMailAddress(), QStringLiteral("me@example.org"));
    }

    void secondClickWhileSendingSendsNothing()
    {
        TempHome home;
        HttpStubServer server;
        configureServer(server);
        server.setDefaultReply({200, {}, "OK"});
        FeedbackDialog dialog(nullptr);
        prepareQuickFeedback(dialog);
        ModalBoxWatcher boxes;
        dialog.sendButton()->click();
        // The second click comes while the first post is still waiting for its answer.
        dialog.sendButton()->click();
        // accept during the send does not close the dialog at once: the sheet is still visible
        // right after, and the result becomes Accepted only once the answer is in.
        dialog.accept();
        QVERIFY(dialog.progressSheet()->isVisible());
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        // No post is under way: each one shows the sheet until its answer is in.
        QVERIFY(!dialog.progressSheet()->isVisible());
        // Only one request arrives, despite two clicks and an accept.
        QCOMPARE(server.requestCount(), 1);
        QCOMPARE(boxes.titles(), QStringList{"Message sent"});
    }

    // Without an address the dialog says so before anything is written, and offers no Send:
    // nothing is refused after the user wrote it, and nothing leaves the machine.
    void noAddressNoRequest_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::newRow("no address") << false;
        QTest::newRow("an address") << true;
    }
    void noAddressNoRequest()
    {
        QFETCH(bool, configured);
        TempHome home;
        HttpStubServer server;
        server.setDefaultReply({200, {}, "OK"});
        if (configured)
            configureServer(server);
        FeedbackDialog dialog(nullptr);
        auto* notice = dialog.findChild<QLabel*>(QStringLiteral("noAddressNotice"));
        // The notice label exists only when no address is configured.
        QCOMPARE(notice != nullptr, !configured);
        if (notice)
            QCOMPARE(notice->text(), QStringLiteral("This copy of the program has no address to "
                                                    "send messages to: what you write here "
                                                    "cannot be sent."));
        prepareQuickFeedback(dialog);
        // Send is enabled only with an address, even though the form is complete.
        QCOMPARE(dialog.sendButton()->isEnabled(), configured);
        if (configured)
            return; // sending: the other tests
        ModalBoxWatcher boxes;
        dialog.sendButton()->click();
        // Lets any queued reaction to the click run before checking that nothing happened.
        EventWaits::drainPostedEvents();
        QCOMPARE(boxes.titles(), QStringList{});
        // No progress sheet is ever created, since no post was started.
        QVERIFY(dialog.progressSheet() == nullptr);
        QCOMPARE(server.requestCount(), 0);
        // What the user wrote is still there.
        QCOMPARE(dialog.findChild<QTextEdit*>(QStringLiteral("feedbackMessage"))->toPlainText(),
                 QStringLiteral("Nice"));
    }

    // The dialog promises an encrypted connection: plain http goes to this machine alone.
    void unencryptedAddressSendsNothing_data()
    {
        QTest::addColumn<QString>("base");
        QTest::newRow("http to another host") << "http://feedback.example";
        QTest::newRow("http to the local network") << "http://192.168.1.20:8080";
        QTest::newRow("not a web address") << "ftp://127.0.0.1";
    }
    void unencryptedAddressSendsNothing()
    {
        QFETCH(QString, base);
        TempHome home;
        HttpStubServer server;
        server.setDefaultReply({200, {}, "OK"});
        // Whatever would leave the machine arrives at the stub instead.
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), server.port()));
        // Removes the proxy when the test returns or fails, so other tests connect directly.
        auto restore = qScopeGuard([] { QNetworkProxy::setApplicationProxy(QNetworkProxy()); });
        GSettings().setValue("secureWebsiteBaseUrl", base);
        FeedbackDialog dialog(nullptr);
        prepareQuickFeedback(dialog);
        ModalBoxWatcher boxes;
        dialog.sendButton()->click();
        // Each base is refused before any connection is made. The stub, which any outgoing request
        // would reach through the proxy, counts none.
        QTRY_COMPARE(boxes.titles(), QStringList{"Sending message failed"});
        QCOMPARE(boxes.seen[0].text,
                 QStringLiteral("Messages are sent only over an encrypted connection (https). "
                                "The configured address does not use one, so nothing was sent."));
        QVERIFY(dialog.progressSheet() == nullptr);
        QCOMPARE(server.requestCount(), 0);
        // A refused send leaves the dialog rejected, as in the other failures.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void refusedRedirectsSendNothingMore_data()
    {
        QTest::addColumn<QByteArray>("location");
        QTest::newRow("plain http on the same host")
            << QByteArray("http://127.0.0.1:%1/api/feedback2");
        QTest::newRow("relative, so still plain http") << QByteArray("/api/feedback2");
        QTest::newRow("https on another host")
            << QByteArray("https://collector.example/api/feedback");
        QTest::newRow("not a web address") << QByteArray("file:///tmp/feedback");
    }
    void refusedRedirectsSendNothingMore()
    {
        QFETCH(QByteArray, location);
        TempHome home;
        HttpStubServer server;
        configureServer(server);
        HttpStubServer::Reply moved;
        moved.status = 307;
        // Rows with %1 get the stub's port, so the redirect points back to the same server over
        // plain http. replace also changes location in place.
        moved.headers = {{"Location", location.replace("%1", QByteArray::number(server.port()))}};
        server.setDefaultReply(moved);
        FeedbackDialog dialog(nullptr);
        prepareQuickFeedback(dialog);
        ModalBoxWatcher boxes;
        dialog.sendButton()->click();
        QTRY_COMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Sending message failed"));
        QCOMPARE(
            boxes.seen[0].text,
            QStringLiteral("The server redirected the request to an address that is not allowed."));
        // No post is under way: each one shows the sheet until its answer is in.
        QVERIFY(!dialog.progressSheet() || !dialog.progressSheet()->isVisible());
        // Exactly one request arrives: the first post reached the stub, and the refused redirect
        // was not followed.
        QCOMPARE(server.requestCount(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void redirectRule_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("next");
        // SecureSameHost allows only https on the same host, with the host compared without case.
        // WebAddress allows an http or https address on any host and refuses other schemes.
        const int secure = RedirectGuard::SecureSameHost;
        const int web = RedirectGuard::WebAddress;
        const QString base = "https://site.example/api/feedback?p=1";
        QTest::newRow("https, same host") << secure << base << "https://site.example/v2/feedback"
                                          << "https://site.example/v2/feedback";
        QTest::newRow("host compared without case") << secure << base << "https://SITE.example/x"
                                                    << "https://SITE.example/x";
        // A relative target resolves against from and drops from's query: ../v2/feedback from
        // /api/feedback gives /v2/feedback.
        QTest::newRow("relative path") << secure << base << "../v2/feedback"
                                       << "https://site.example/v2/feedback";
        // A target starting with // keeps the scheme but names another host, so it is refused.
        QTest::newRow("protocol-relative to another host") << secure << base << "//other.example/x"
                                                           << "";
        QTest::newRow("down to http") << secure << base << "http://site.example/api/feedback"
                                      << "";
        // The host must match as a whole; a host that only starts with the same name is refused.
        QTest::newRow("look-alike host") << secure << base << "https://site.example.evil.test/x"
                                         << "";
        QTest::newRow("javascript") << secure << base << "javascript:alert(1)"
                                    << "";
        QTest::newRow("download moves to a mirror") << web << "https://site.example/f.bin"
                                                    << "http://mirror.example/f.bin"
                                                    << "http://mirror.example/f.bin";
        // From /a/b/f.bin, the target ../c/g.bin resolves to /a/c/g.bin.
        QTest::newRow("download relative") << web << "http://site.example/a/b/f.bin"
                                           << "../c/g.bin"
                                           << "http://site.example/a/c/g.bin";
        QTest::newRow("download off the web") << web << "https://site.example/f.bin"
                                              << "file:///etc/passwd"
                                              << "";
    }
    void redirectRule()
    {
        QFETCH(int, rule);
        QFETCH(QString, from);
        QFETCH(QString, target);
        QFETCH(QString, next);
        RedirectGuard guard(static_cast<RedirectGuard::Rule>(rule));
        QString refusal;
        // follow returns the next URL, or an empty one when it refuses. An empty next in the row
        // builds an empty QUrl to compare against.
        QCOMPARE(guard.follow(QUrl(from), QUrl(target), &refusal), QUrl(next));
        // A refusal text is set exactly when no URL is returned.
        QCOMPARE(refusal.isEmpty(), !next.isEmpty());
    }

    void redirectLimit()
    {
        // The second argument allows 3 redirects, so the fourth follow is refused even for an
        // allowed target.
        RedirectGuard guard(RedirectGuard::WebAddress, 3);
        const QUrl from("https://site.example/a");
        QString refusal;
        for (int i = 0; i < 3; ++i)
            QVERIFY(!guard.follow(from, QUrl("/b"), &refusal).isEmpty());
        QVERIFY(guard.follow(from, QUrl("/b"), &refusal).isEmpty());
        QCOMPARE(refusal, QStringLiteral("The server redirected the request too often."));
        // reset clears the count, so a new request can be redirected again.
        guard.reset();
        QVERIFY(!guard.follow(from, QUrl("/b"), &refusal).isEmpty());
    }

    void sendButtonRule_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<bool>("enabled");
        // Quick feedback accepts an empty mail; only a mail that is given must be valid.
        QTest::newRow("quick feedback, empty mail")
            << 0 << Fields{{"feedbackMessage", "x"}} << true;
        QTest::newRow("quick feedback, white space only")
            << 0 << Fields{{"feedbackMessage", " \n\t"}} << false;
        // a@b is refused because it has no dot after the at sign.
        QTest::newRow("quick feedback, bad mail")
            << 0 << Fields{{"feedbackMessage", "x"}, {"feedbackMail", "a@b"}} << false;
        // A support question requires a mail, since answers go by email.
        QTest::newRow("support needs a mail")
            << 1 << Fields{{"supportQuestion", "q"}, {"supportTopic", "t"}} << false;
        QTest::newRow("support with mail")
            << 1
            << Fields{{"supportQuestion", "q"}, {"supportTopic", "t"}, {"feedbackMail", "a@b.c"}}
            << true;
        QTest::newRow("support without topic")
            << 1 << Fields{{"supportQuestion", "q"}, {"feedbackMail", "a@b.c"}} << false;
        QTest::newRow("feature without topic") << 2 << Fields{{"featureRequest", "r"}} << false;
        QTest::newRow("feature complete")
            << 2 << Fields{{"featureRequest", "r"}, {"featureTopic", "t"}} << true;
        QTest::newRow("bug without steps")
            << 3 << Fields{{"bugExpected", "e"}, {"bugTopic", "t"}} << false;
        QTest::newRow("bug complete")
            << 3 << Fields{{"bugExpected", "e"}, {"bugSteps", "s"}, {"bugTopic", "t"}} << true;
        // Tab -1 selects crash mode in sendButtonRule, where Send is enabled even with nothing
        // entered. A mail that is given must still be valid.
        QTest::newRow("crash mode, nothing entered") << -1 << Fields() << true;
        QTest::newRow("crash mode, bad mail") << -1 << Fields{{"feedbackMail", "no mail"}} << false;
    }
    void sendButtonRule()
    {
        QFETCH(int, tab);
        QFETCH(Fields, fields);
        QFETCH(bool, enabled);
        TempHome home;
        configureSomeAddress();
        // A non-null log turns on crash mode. The null QString gives the tabbed dialog.
        FeedbackDialog dialog(nullptr, {}, {}, tab < 0 ? QStringLiteral("log") : QString());
        if (tab >= 0)
            dialog.tabWidget()->setCurrentIndex(tab);
        fill(dialog, fields);
        QCOMPARE(dialog.sendButton()->isEnabled(), enabled);
    }

    void mailAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "a@b.c" << true;
        // White space around the address is trimmed before the check; white space inside makes the
        // address invalid.
        QTest::newRow("white space around") << "  me@example.org \t" << true;
        QTest::newRow("sub-domains") << "first.last@mail.example.co.uk" << true;
        QTest::newRow("no dot after the at sign") << "me@example" << false;
        QTest::newRow("white space inside") << "me @example.org" << false;
        QTest::newRow("second at sign") << "me@home@example.org" << false;
        QTest::newRow("nothing before the at sign") << "@example.org" << false;
        QTest::newRow("nothing after the dot") << "me@example." << false;
        QTest::newRow("empty") << "" << false;
    }
    void mailAddress()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QCOMPARE(FeedbackDialog::isValidMailAddress(address), valid);
    }

    void mailErrorShowsAfterTypingStops()
    {
        TempHome home;
        configureSomeAddress();
        FeedbackDialog dialog(nullptr);
        fill(dialog, {{"feedbackMessage", "x"}});
        auto* mail = dialog.findChild<QLineEdit*>("feedbackMail");
        auto* error = dialog.findChild<QLabel*>("feedbackMailError");
        QCOMPARE(mail->placeholderText(), QStringLiteral("Optional"));
        // Send turns off at once for the incomplete address, while the error label is still
        // hidden.
        mail->setText("me@exa");
        QVERIFY(!dialog.sendButton()->isEnabled());
        QVERIFY(error->isHidden());
        // The error appears only after a pause in typing. Up to five seconds are allowed here.
        QTRY_VERIFY_WITH_TIMEOUT(!error->isHidden(), 5000);
        QCOMPARE(error->text(),
                 QStringLiteral("Please enter a valid email address or leave the field empty:"));
        // A valid address hides the error at once, without a delay, and enables Send again.
        mail->setText("me@example.org");
        QVERIFY(error->isHidden());
        QVERIFY(dialog.sendButton()->isEnabled());
        // The support tab makes the mail required, so the placeholder and the error wording
        // change.
        dialog.tabWidget()->setCurrentIndex(FeedbackDialog::SupportQuestionTab);
        QCOMPARE(mail->placeholderText(), QStringLiteral("Required: we answer by email"));
        QCOMPARE(error->text(), QStringLiteral("Please enter a valid email address:"));
    }

    void rememberedMailAndLabels()
    {
        TempHome home;
        GSettings().setFeedbackMailAddress("kept@example.org");
        GSettings().setValue("privacyPolicyUrl", "https://site.example/privacy?a=1&b=2");
        // The third argument lists the other items that are sent. They appear in the consent note
        // with their markup escaped.
        FeedbackDialog dialog(nullptr, {}, {"the <log> file", "your settings"});
        QCOMPARE(dialog.findChild<QLineEdit*>("feedbackMail")->text(),
                 QStringLiteral("kept@example.org"));
        const QString note = dialog.findChild<QLabel*>("consentNote")->text();
        QVERIFY(
            note.contains("the operating system, the &lt;log&gt; file, your settings, is sent"));
        // The & in the privacy link is escaped inside the href as well.
        QVERIFY(
            note.contains("<a href='https://site.example/privacy?a=1&amp;b=2'>privacy policy</a>"));
    }

    void crashPromptWrapsInsteadOfWideningTheDialog_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::newRow("German") << QStringLiteral(
            "<b>%1 ist leider abgest\u00fcrzt.</b><br><br>Bitte beschreiben Sie, was Sie "
            "unmittelbar vor dem Absturz getan haben. (optional)");
        QTest::newRow("English with a long last line")
            << QStringLiteral("<b>Sorry, %1 crashed!</b><br><br>Please describe what you did just "
                              "before the crash, which window was open and what you clicked last. "
                              "(optional)");
    }
    void crashPromptWrapsInsteadOfWideningTheDialog()
    {
        QFETCH(QString, prompt);
        TempHome home;
        // The English prompt the dialog asks for. FixedTexts maps it to the row's text, which the
        // label then shows with %1 filled in.
        const QString source = QStringLiteral("<b>Sorry, %1 crashed!</b><br><br>Please describe "
                                              "what you did just before the crash. (optional)");
        // The prompt, and one with its last line twice as long: the second dialog is no wider.
        int width = 0;
        for (const QString& text :
             {prompt, prompt + QStringLiteral(" ") + prompt.section('>', -1)}) {
            FixedTexts texts({{source, text}});
            FeedbackDialog dialog(nullptr, {}, {}, QStringLiteral("log"));
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // The first dialog's width is the reference that the longer text must match exactly.
            if (width == 0)
                width = dialog.width();
            QCOMPARE(dialog.width(), width);
            auto* label = dialog.findChild<QLabel*>("crashPrompt");
            QVERIFY(label);
            QCOMPARE(label->text(), QString(text).arg(QStringLiteral("Quillory Organizer")));
            // Every line of it is shown.
            QVERIFY(label->heightForWidth(label->width()) <= label->height());
        }
    }

    void mailFieldToolTipShowsThePlaceholderWhole_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("quick feedback") << int(FeedbackDialog::QuickFeedbackTab) << "Optional";
        QTest::newRow("support question")
            << int(FeedbackDialog::SupportQuestionTab) << "Required: we answer by email";
        QTest::newRow("bug report")
            << int(FeedbackDialog::BugReportTab) << "Optional: so we can ask follow-up questions";
        QTest::newRow("crash report") << -1 << "Optional: so we can tell you when it's fixed";
    }
    void mailFieldToolTipShowsThePlaceholderWhole()
    {
        QFETCH(int, tab);
        QFETCH(QString, placeholder);
        TempHome home;
        FeedbackDialog dialog(nullptr, {}, {}, tab < 0 ? QStringLiteral("log") : QString());
        if (tab >= 0)
            dialog.tabWidget()->setCurrentIndex(tab);
        const auto* mail = dialog.findChild<QLineEdit*>("feedbackMail");
        QCOMPARE(mail->placeholderText(), placeholder);
        // The tooltip repeats the placeholder, so a placeholder too long for the field can still
        // be read in full.
        QCOMPARE(mail->toolTip(), placeholder);
    }

    void crashReporterShowsTheFirstNewLog()
    {
        TempHome home;
        configureSomeAddress();
        const QString folder = home.filePath("reports");
        QDir().mkpath(folder);
        // The last look was ten minutes ago. Reports dated 60 s after it count as new; the one
        // dated 60 s before it does not.
        const QDateTime lastLook = QDateTime::currentDateTime().addSecs(-600);
        {
            GSettings s;
            s.setValue("crashReportFolders", QStringList{folder});
            s.setCrashLoggerLastCheck(lastLook);
        }
        const QList<std::pair<QString, QByteArray>> reports{
            {"QuilloryOrganizer_1.crash", "first <log>"},
            {"QuilloryOrganizer_2.crash", "second log"},
            {"QuilloryOrganizer_0.crash", "before the last look"}};
        for (const auto& [name, text] : reports) {
            QFile file(folder + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
            // Flushed before the time is set, so that writing the buffered bytes at close cannot
            // change the time again.
            file.flush();
            // Written between the last look and this start.
            const int offset = text.startsWith("before") ? -60 : 60;
            QVERIFY(file.setFileTime(lastLook.addSecs(offset), QFileDevice::FileModificationTime));
        }

        QStringList shown;
        QTimer closer;
        // presentDialogIfCrashed returns only after its dialog is closed, so this timer checks the
        // dialog, records the log it shows and rejects it from inside that wait.
        connect(&closer, &QTimer::timeout, this, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<FeedbackDialog*>(widget);
                if (!dialog || !dialog->isVisible())
                    continue;
                QVERIFY(dialog->isCrashMode());
                QVERIFY(dialog->tabWidget() == nullptr);
                QCOMPARE(dialog->windowTitle(),
                         QStringLiteral("Quillory Organizer crash reporter"));
                QCOMPARE(dialog->findChild<QLineEdit*>("feedbackMail")->placeholderText(),
                         QStringLiteral("Optional: so we can tell you when it's fixed"));
                QVERIFY(dialog->sendButton()->isEnabled());
                shown << dialog->findChild<QTextEdit*>("crashInformation")->toPlainText();
                dialog->reject();
            }
        });
        // Every 10 ms the closer looks for a visible FeedbackDialog among the top-level widgets.
        closer.start(10);
        // Cleared first, so the check after the call shows that the call set the flag.
        GApplicationAddons::setCrashDetected(false);
        FeedbackDialog::presentDialogIfCrashed();
        // Only the first of the two new reports is offered, and its text is shown as written,
        // markup included.
        QCOMPARE(shown, QStringList{"first <log>"});
        QVERIFY(GApplicationAddons::crashDetected());

        // The second report of that look is not offered on a later start either.
        FeedbackDialog::presentDialogIfCrashed();
        // shown stays at one entry, which means no dialog appeared on the second call.
        QCOMPARE(shown.size(), 1);
    }
};

QY_TEST_MAIN(TestFeedbackDialog)
#include "test_feedbackdialog.moc"
