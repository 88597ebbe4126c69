/*
 * Tests the application frame: names and language at construction, the two launch phases, the
 * catching of exceptions thrown by event handlers, the window registry and quitting, opening
 * files, menus and Help entries, the file type registry, and stored window state. All the tests
 * share the one TestApplication that main builds with --language=fr in single-project mode, and
 * the .qyt type that main registers for TestWindow. cleanup closes every window and flushes
 * deletions so that each test starts with none. Several tests depend on running in declaration
 * order. Modal boxes are answered by polling timers, because they block inside the call under
 * test.
 */
#include "application_fixture.h"

#include "appframe/GApplication.h"
#include "appframe/GApplicationAddons.h"
#include "appframe/GFileType.h"
#include "appframe/GFileTypeRegistry.h"
#include "appframe/GMainWindow.h"
#include "appframe/GTranslationLoader.h"

#include "foundation/Error.h"
#include "foundation/GSettings.h"
#include "foundation/Metrics.h"
#include "platform/ApplicationIdentity.h"
#include "support/EventWaits.h"
#include "support/HttpStubServer.h"
#include "support/TempHome.h"
#include "uikit/GAction.h"
#include "uikit/KitServices.h"
#include "support/main/TestMain.h"

#include <QFileOpenEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSplitter>
#include <QDialog>
#include <QFrame>
#include <QLayout>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <stdexcept>


// An object whose handler of user events throws what the test asks for.
class Thrower : public QObject
{
public:
    // Chooses what event() throws: an Error, a std::runtime_error, an int as an exception of no
    // class the catcher knows, or nothing.
    enum Kind
    {
        Nothing,
        ErrorKind,
        StandardKind,
        UnknownKind,
    };

    // Only QEvent::User is handled here; every other event goes to QObject, so the object behaves
    // as usual otherwise.
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        // Counted before the throw, so handled counts every delivery, including those that throw;
        // the tests compare it after each one.
        ++handled;
        switch (kind) {
        case ErrorKind:
            throw Error(message, QString(), -1);
        case StandardKind:
            throw std::runtime_error(message.toStdString());
        case UnknownKind:
            throw 42;
        case Nothing:
            break;
        }
        // Returning true marks the event as handled, so sendEvent returns true for a delivery that
        // did not throw.
        return true;
    }

    Kind kind = Nothing;
    // The text of the thrown exception; the GUI-thread test puts HTML characters in it to check
    // how the box shows them.
    QString message;
    // Atomic because the worker-thread test increments it on the worker while the GUI thread reads
    // it in QTRY_COMPARE.
    std::atomic<int> handled{0};
};

namespace {

// Answers the next modal box with the given button and keeps what it showed.
struct BoxAnswer
{
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QString title;
    // Set once a box has been answered, so a test can tell that the box appeared at all.
    bool seen = false;
};

// Starts a 10 ms polling timer that waits for the next active modal widget that is a QMessageBox,
// copies its title, text and format into answer, and closes it with button. The timer deletes
// itself after that first box, so each call answers exactly one box. answer must outlive the box.
// Polling is needed because the box runs its own event loop inside the call under test.
void answerNextBox(BoxAnswer* answer, QMessageBox::StandardButton button)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [answer, button, timer] {
        // A tick with no modal widget, or with a modal widget that is no message box, changes
        // nothing; the timer keeps polling.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer->text = box->text();
        answer->format = box->textFormat();
        answer->title = box->windowTitle();
        answer->seen = true;
        // done() with the StandardButton value makes the box's exec() return it, so the code under
        // test sees this answer.
        box->done(button);
        // deleteLater rather than delete, because the timer is still inside its own timeout signal
        // here.
        timer->deleteLater();
    });
    timer->start();
}

// Flattens actions to their texts, with "|" for each separator, so that a whole menu's layout
// compares as one string list.
QStringList actionTexts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions)
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

} // namespace

// Qt Test runs the slots in declaration order, and some of them depend on it:
// filesBeforeTheLaunchAreQueued needs the file gate still closed, and the tests after it find it
// open.
class TestApplicationFrame : public QObject
{
    Q_OBJECT
private slots:
    // Removes stored window geometry, so that no new window restores a layout left by an earlier
    // test.
    void init()
    {
        GSettings settings;
        settings.remove(QStringLiteral("windowSettings"));
    }

    // Closes every window a test left open, then runs deferred deletions so the registry is empty
    // for the next test.
    void cleanup()
    {
        for (GMainWindow* window : app()->mainWindows()) {
            // Cleared first so that no window refuses and outlives the test. The cast holds
            // because every window here is a TestWindow.
            static_cast<TestWindow*>(window)->refuseClose = false;
            window->closeWindow();
        }
        flushDeletes();
        // A modal widget still open here means that a box was never answered; it would block the
        // next test.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // ---- construction ----

    void constructionSetsNamesAndLanguage()
    {
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("appframe_unit_tests"));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("QuilloryTests"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.4.0"));
        // One version for the whole program: the build's, which the helper programs report too.
        QCOMPARE(ApplicationIdentity::shortVersion(), QCoreApplication::applicationVersion());
        QCOMPARE(app()->applicationShortName(), QStringLiteral("qy"));
        QVERIFY(GApplicationAddons::isUnitTest());
        QVERIFY(KitServices::isUnitTest());
        // The frame decides when to quit, through quitEventLoop, instead of Qt quitting when the
        // last window closes; lastWindowClosedQuits checks that path.
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
        // After construction the working directory is the home directory.
        QCOMPARE(QDir::currentPath(), QDir::homePath());
        // The command line of this run carries a language (see main): it wins over everything.
        QCOMPARE(GTranslationLoader::instance()->languageCode(), QStringLiteral("fr"));
        QVERIFY(app()->isFirstStart());
        QVERIFY(!app()->windowMenu()); // one project at a time: no window menu
    }

    // The rows cover the rules for --language=: the prefix must match exactly, including case; the
    // first match wins; an empty value still counts as found; and the value is everything after
    // the first equals sign. The last row shows that the first argument is searched too.
    void languageFromArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("language");
        QTest::newRow("none") << QStringList{"prog", "--other"} << false << QString();
        QTest::newRow("code") << QStringList{"prog", "--language=de"} << true << "de";
        QTest::newRow("first one wins") << QStringList{"prog", "--language=ja", "--language=de"} << true << "ja";
        QTest::newRow("empty is taken as it is") << QStringList{"prog", "--language="} << true << QString();
        QTest::newRow("everything after the first equals sign")
            << QStringList{"prog", "--language=pt-BR=x"} << true << "pt-BR=x";
        QTest::newRow("case matters") << QStringList{"prog", "--Language=de"} << false << QString();
        QTest::newRow("program path counts") << QStringList{"--language=it"} << true << "it";
    }
    void languageFromArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, found);
        QFETCH(QString, language);
        // Seeded with a marker so that the test sees a failed search leave the output untouched.
        QString result = QStringLiteral("unchanged");
        QCOMPARE(GTranslationLoader::languageFromArguments(arguments, &result), found);
        QCOMPARE(result, found ? language : QStringLiteral("unchanged"));
    }

    // isUnitTest looks at the application name: only a name ending in _unit_tests, in lower case,
    // counts.
    void unitTestName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("unitTest");
        QTest::newRow("ends with it") << "frame_unit_tests" << true;
        QTest::newRow("elsewhere") << "unit_tests_frame" << false;
        QTest::newRow("capitals") << "frame_UNIT_TESTS" << false;
    }
    void unitTestName()
    {
        QFETCH(QString, name);
        QFETCH(bool, unitTest);
        // The name is restored before the comparison, so a failing QCOMPARE cannot leave the wrong
        // name to later tests.
        const QString saved = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(name);
        const bool result = GApplicationAddons::isUnitTest();
        QCoreApplication::setApplicationName(saved);
        QCOMPARE(result, unitTest);
    }

    // Starts this same test program again with QY_FRAME_TEST_REPORT_CRASH set. main then adds
    // --report-crash to the application's arguments and installs a presenter that prints one line.
    // The test expects the constructor to present the report and end the process with exit code 1,
    // so main never returns normally in that run.
    void reportCrashEndsAfterTheReport()
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QY_FRAME_TEST_REPORT_CRASH"), QStringLiteral("1"));
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--report-crash")});
        // Allows 30 seconds for a whole process start and run, which leaves room on a loaded
        // machine.
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardOutput().trimmed(), QByteArray("crash report presented"));
    }

    // ---- launch ----

    void firstPhaseRunsOnceInOrder_data()
    {
        QTest::addColumn<bool>("activate");
        QTest::newRow("on the first activation") << true;
        QTest::newRow("200 ms later without activation") << false;
    }
    // delayedLaunchAsync arms the first phase for the first application activation or for a 200 ms
    // timer, whichever comes first. Whichever one runs it, the other must then do nothing.
    void firstPhaseRunsOnceInOrder()
    {
        QFETCH(bool, activate);
        QStringList steps;
        Metrics::createInstance(QStringLiteral("test"));
        Metrics::instance()->setTrackingEnabled(true);
        // Each event is recorded together with whether firstStart was still stored at that moment.
        // This shows the order: the stored flag is cleared before the start event is sent.
        Metrics::setEventObserver([&steps](const QString& name, const QJsonObject&) {
            if (name.isEmpty())
                return; // a profile property, not an event
            steps << name + (GSettings().firstStart() ? " (first start stored)" : " (first start cleared)");
        });
        // Replaces the crash report presenter with a step in the same list, so the test sees where
        // the report step comes relative to the start event.
        GApplication::setCrashReportPresenter([&steps] { steps << QStringLiteral("crash report"); });
        app()->phases.clear();
        // Stored so that this launch counts as a first start, whatever earlier tests left in the
        // settings.
        GSettings().setValue(QStringLiteral("firstStart"), true);

        QElapsedTimer clock;
        clock.start();
        // This only arms the phase; the empty phases right after prove that nothing ran at once.
        app()->delayedLaunchAsync();
        QVERIFY(app()->phases.isEmpty());
        if (activate) {
            QEvent activation(QEvent::ApplicationActivate);
            QCoreApplication::sendEvent(app(), &activation);
            // Sent, not posted: the phase ran at the activation itself, with no turn of the
            // event loop in which the timer could have fired, however loaded the machine is.
            QCOMPARE(app()->phases, QStringList{"first phase"});
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(app()->phases, QStringList{"first phase"}, 5000);
            // 190 rather than 200 allows for coarse timers; the phase may not run earlier than the
            // timer.
            QVERIFY(clock.elapsed() >= 190);
        }
        // Neither the timer (200 ms) nor a later activation runs it again.
        EventWaits::letTimersFire(300);
        QEvent activation(QEvent::ApplicationActivate);
        QCoreApplication::sendEvent(app(), &activation);
        QCOMPARE(app()->phases, QStringList{"first phase"});

        // Exactly one start event, then the crash report step, and the stored flag was already
        // cleared when the event went out.
        QCOMPARE(steps, (QStringList{"qy start (first start cleared)", "crash report"}));
        QVERIFY(app()->menuBarAfterFirstPhase);
        QVERIFY(app()->isFirstStart()); // stays true for the whole first run
        QVERIFY(!GSettings().firstStart());

        // The observers capture steps by reference, so they are removed before steps goes out of
        // scope.
        GApplication::setCrashReportPresenter({});
        Metrics::setEventObserver({});
        Metrics::deleteInstance();
    }

    void secondPhaseChecksForUpdatesWhenEnabled_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }
    void secondPhaseChecksForUpdatesWhenEnabled()
    {
        QFETCH(bool, enabled);
        // A local HTTP server answers every request with an empty RSS feed, so the update check
        // runs without leaving the machine.
        HttpStubServer server;
        QVERIFY(server.isListening());
        server.setDefaultReply({200, {{"Content-Type", "application/rss+xml"}}, "<rss><channel/></rss>"});
        GSettings settings;
        // The update check builds its address from websiteBaseUrl; pointing it at the server makes
        // its request visible here.
        settings.setValue(QStringLiteral("websiteBaseUrl"), server.url(QString()).toString());
        settings.setAutoUpdatesEnabled(enabled);
        app()->phases.clear();
        // Requests still pending from earlier tests are noted, so the disabled case compares
        // against them and not against an empty list.
        const QList<QNetworkReply*> before = app()->updateRequests();
        app()->launchAsyncNetworkTasks();
        QCOMPARE(app()->phases, QStringList{"network phase"});
        if (enabled) {
            QVERIFY(server.waitForRequests(1));
            // The request path carries the application name, here appframe_unit_tests.
            QCOMPARE(server.lastRequest().path, QStringLiteral("/releases/appframe_unit_tests/updatecheck.php"));
        } else {
            // The check would have posted at once: no request of the feed is under way.
            QCOMPARE(app()->updateRequests(), before);
            QCOMPARE(server.requestCount(), 0);
        }
        // Removed because later Help-entry tests expect no configured address unless they set one.
        settings.remove(QStringLiteral("websiteBaseUrl"));
    }

    // ---- exception catcher ----

    void exceptionOnGuiThreadIsBoxedAndEscaped_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        // The expected text has <, > and & of the message escaped, so the message shows as text in
        // the rich-text box. Lines are joined with <br/>.
        QTest::newRow("error") << int(Thrower::ErrorKind) << "Caught unhandled error:<br/>&lt;b&gt;bad&lt;/b&gt; &amp; more<br/>";
        QTest::newRow("standard exception")
            << int(Thrower::StandardKind) << "Caught unhandled exception:<br/>&lt;b&gt;bad&lt;/b&gt; &amp; more<br/>";
    }
    void exceptionOnGuiThreadIsBoxedAndEscaped()
    {
        QFETCH(int, kind);
        QFETCH(QString, expected);
        // The support address becomes the mailto link at the end of the box.
        GSettings().setValue(QStringLiteral("supportAddress"), QStringLiteral("help@example.org"));
        Thrower thrower;
        thrower.kind = Thrower::Kind(kind);
        thrower.message = QStringLiteral("<b>bad</b> & more");
        BoxAnswer answer;
        // Armed before sending, because the box opens inside sendEvent and would block the test if
        // nobody answered it.
        answerNextBox(&answer, QMessageBox::Ok);
        QEvent event(QEvent::User);
        // The catcher makes the delivery return false, since the handler threw before it could
        // return true.
        QCOMPARE(QCoreApplication::sendEvent(&thrower, &event), false);
        QVERIFY(answer.seen);
        QCOMPARE(answer.title, QStringLiteral("Critical Exception"));
        QCOMPARE(answer.format, Qt::RichText);
        QCOMPARE(answer.text,
                 expected + "Please report to <a href=\"mailto:help@example.org\">help@example.org</a>");

        // The program goes on: the next event is delivered as usual.
        thrower.kind = Thrower::Nothing;
        QEvent next(QEvent::User);
        QVERIFY(QCoreApplication::sendEvent(&thrower, &next));
        // Two, because the throwing delivery was counted as well.
        QCOMPARE(thrower.handled.load(), 2);
        GSettings().remove(QStringLiteral("supportAddress"));
    }

    // An exception of no known class is expected to raise neither the criticalError signal nor a
    // modal box.
    void exceptionOfUnknownTypeIsOnlyLogged()
    {
        QSignalSpy errors(app(), &GApplication::criticalError);
        Thrower thrower;
        thrower.kind = Thrower::UnknownKind;
        QEvent event(QEvent::User);
        QCOMPARE(QCoreApplication::sendEvent(&thrower, &event), false);
        QCOMPARE(errors.count(), 0);
        QVERIFY(!QApplication::activeModalWidget());
        thrower.kind = Thrower::Nothing;
        // The same event object is delivered again and is now handled normally, so the earlier
        // throw left nothing behind.
        QVERIFY(QCoreApplication::sendEvent(&thrower, &event));
    }

    void exceptionOnWorkerThreadShowsNoBoxThere()
    {
        QThread worker;
        worker.start();
        Thrower thrower;
        thrower.kind = Thrower::StandardKind;
        thrower.message = QStringLiteral("from the worker");
        // From here on, thrower's events are handled on the worker thread.
        thrower.moveToThread(&worker);

        QThread* reportingThread = nullptr;
        // Starts true so that the check can only pass if the slot really ran and saw no modal
        // widget.
        bool boxWhileReporting = true;
        // A direct connection runs the slot in the emitting thread, so reportingThread shows which
        // thread emitted criticalError and whether a box was up at that moment.
        connect(app(), &GApplication::criticalError, &thrower,
                [&](const QString&) {
                    reportingThread = QThread::currentThread();
                    boxWhileReporting = QApplication::activeModalWidget() != nullptr;
                },
                Qt::DirectConnection);

        // The box comes on the GUI thread once its event loop runs; it is answered there.
        BoxAnswer answer;
        // The answering timer belongs to the GUI thread and only fires while that thread's event
        // loop runs, which the QTRY loops below provide.
        answerNextBox(&answer, QMessageBox::Ok);
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QTRY_COMPARE(thrower.handled.load(), 1);
        // The worker went on at once, while the box waits for the GUI thread.
        thrower.kind = Thrower::Nothing;
        // This second event is handled before the box has been answered, which shows that the box
        // never blocked the worker.
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QTRY_COMPARE(thrower.handled.load(), 2);
        QCOMPARE(reportingThread, &worker);
        QVERIFY(!boxWhileReporting);

        QTRY_VERIFY(answer.seen);
        QVERIFY(answer.text.startsWith("Caught unhandled exception:<br/>from the worker<br/>"));
        disconnect(app(), &GApplication::criticalError, &thrower, nullptr);
        // The thread is stopped and joined before the QThread object is destroyed at the end of
        // the scope.
        worker.quit();
        worker.wait();
    }

    void applicationEventsBecomeSignals()
    {
        QSignalSpy activations(app(), &GApplication::activate);
        QSignalSpy palettes(app(), &GApplication::paletteChanged);
        QSignalSpy syncs(app(), &GApplication::syncSettings);
        QEvent activation(QEvent::ApplicationActivate);
        QCoreApplication::sendEvent(app(), &activation);
        // The palette is changed and then set back, which leaves the application as it was; only
        // the signal counts matter.
        const QPalette saved = QApplication::palette();
        QPalette changed = saved;
        changed.setColor(QPalette::Window, Qt::darkRed);
        QApplication::setPalette(changed);
        QApplication::setPalette(saved);
        app()->emitSyncSettings();
        QCOMPARE(activations.count(), 1);
        // At least one, because how many palette notifications the two changes produce is up to
        // Qt.
        QVERIFY(palettes.count() >= 1);
        QCOMPARE(syncs.count(), 1);
    }

    // ---- window registry and quitting ----

    void registryKeepsOrder()
    {
        // Relies on cleanup having closed every window of earlier tests.
        QVERIFY(!app()->lastCreatedWindow());
        auto* first = new TestWindow;
        auto* second = new TestWindow;
        QCOMPARE(app()->mainWindowCount(), 2);
        // The registry keeps construction order, not the order in which file names were set.
        QCOMPARE(app()->mainWindows(), (QList<GMainWindow*>{first, second}));
        QCOMPARE(app()->lastCreatedWindow(), second);
        second->setCurrentFileName(QStringLiteral("/data/b.qyt"));
        first->setCurrentFileName(QStringLiteral("/data/a.qyt"));
        // What quitting remembers: the documents of the open windows, in registry order.
        app()->savePathsOfOpenProjects();
        QCOMPARE(app()->openFilePaths(), (QList<QString>{"/data/a.qyt", "/data/b.qyt"}));
        delete second;
        QCOMPARE(app()->mainWindows(), QList<GMainWindow*>{first});
        delete first;
        QCOMPARE(app()->mainWindowCount(), 0);
        QVERIFY(!app()->lastCreatedWindow());
        // Deleting the windows after the save leaves the saved list as it was.
        QCOMPARE(app()->openFilePaths(), (QList<QString>{"/data/a.qyt", "/data/b.qyt"}));

        // Without remembered paths the last window to go leaves its own name.
        auto* third = new TestWindow;
        QVERIFY(app()->openFilePaths().isEmpty()); // a registration forgets them
        third->setCurrentFileName(QStringLiteral("/data/c.qyt"));
        delete third;
        // With no paths saved, deleting the last window records that window's own file name.
        QCOMPARE(app()->openFilePaths(), QList<QString>{"/data/c.qyt"});
    }

    void closeAllWindowsAndQuit_data()
    {
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("refusing");  // index of the window that refuses, -1 for none
        QTest::addColumn<bool>("modifiedAsks"); // the refusal comes from the user's answer
        QTest::newRow("no window") << 0 << -1 << false;
        QTest::newRow("three windows close") << 3 << -1 << false;
        QTest::newRow("second of three refuses") << 3 << 1 << false;
        QTest::newRow("user cancels the save question") << 3 << 1 << true;
        QTest::newRow("first refuses") << 2 << 0 << false;
    }
    // Traced for "second of three refuses": window 0 closes, window 1 refuses, and window 2 is
    // never asked. The call returns false, no shutdown is in progress and no quit is counted.
    void closeAllWindowsAndQuit()
    {
        QFETCH(int, windows);
        QFETCH(int, refusing);
        QFETCH(bool, modifiedAsks);
        app()->quits = 0;
        QList<QPointer<TestWindow>> list;
        for (int i = 0; i < windows; ++i) {
            auto* window = new TestWindow;
            window->show();
            list << window;
        }
        BoxAnswer answer;
        if (refusing >= 0) {
            if (modifiedAsks) {
                // A modified window asks the save question, and the Cancel answer turns the close
                // down.
                list[refusing]->modified = true;
                answerNextBox(&answer, QMessageBox::Cancel);
            } else {
                list[refusing]->refuseClose = true;
            }
        }

        const bool result = app()->closeAllWindowsAndQuit();
        // Closed windows are deleted later; the flush makes their QPointers null before the
        // checks.
        flushDeletes();
        QCOMPARE(result, refusing < 0);
        QCOMPARE(answer.seen, modifiedAsks);
        QCOMPARE(app()->shutdownInProgress(), refusing < 0);
        QCOMPARE(app()->quits, refusing < 0 ? 1 : 0);
        for (int i = 0; i < windows; ++i) {
            // Windows before the refusing one are already closed, and the refusal does not bring
            // them back.
            const bool closed = refusing < 0 || i < refusing;
            QCOMPARE(list[i].isNull(), closed);
            if (!closed)
                QCOMPARE(list[i]->closeRequests, i == refusing ? 1 : 0); // later ones not asked
        }
        // Cleared so that cleanup's close of this window asks no save question that nobody would
        // answer.
        if (refusing >= 0)
            list[refusing]->modified = false;
    }

    void closeEventOfTheApplicationClosesAll()
    {
        app()->quits = 0;
        QPointer<TestWindow> window = new TestWindow;
        window->refuseClose = true;
        QEvent close(QEvent::Close);
        // sendEvent reports the event as handled, while the refusal shows as the close event not
        // being accepted.
        QVERIFY(QCoreApplication::sendEvent(app(), &close));
        QVERIFY(!close.isAccepted());
        QVERIFY(window);
        QCOMPARE(app()->quits, 0);
        window->refuseClose = false;
        // The same event is sent again; now every window closes and exactly one quit is counted.
        QCoreApplication::sendEvent(app(), &close);
        flushDeletes();
        QVERIFY(!window);
        QCOMPARE(app()->quits, 1);
    }

    // Runs after the launch tests, whose first phase leaves opening files to the application
    // class: the gate for files is still closed here.
    void filesBeforeTheLaunchAreQueued()
    {
        app()->newDocuments = 0;
        app()->onClickOnDock(); // before the launch: nothing happens
        QCOMPARE(app()->newDocuments, 0);
        // Before the launch, openFile only queues the file; no window is made.
        app()->openFile(QStringLiteral("/q/first.qyt"));
        QCOMPARE(app()->launchQueue(), QList<QString>{"/q/first.qyt"});
        // Files sent by the system replace what waited: only the last one is opened.
        for (const char* name : {"/q/a.qyt", "/q/b.qyt", "/q/c.qyt"}) {
            // QFileOpenEvent is how the system hands a file to the application.
            QFileOpenEvent event{QString::fromLatin1(name)};
            QVERIFY(QCoreApplication::sendEvent(app(), &event));
        }
        QCOMPARE(app()->launchQueue(), QList<QString>{"/q/c.qyt"});
        QCOMPARE(app()->mainWindowCount(), 0);

        // Opens what waited in the queue, and from here on the gate for files stays open for the
        // tests that follow.
        app()->openQueuedFiles();
        QCOMPARE(app()->mainWindowCount(), 1);
        QCOMPARE(app()->lastCreatedWindow()->fileName(), QStringLiteral("/q/c.qyt"));

        // After the launch a file sent by the system opens at once.
        QFileOpenEvent event{QStringLiteral("/q/d.qyt")};
        QCoreApplication::sendEvent(app(), &event);
        QCOMPARE(app()->mainWindowCount(), 2);
        QCOMPARE(app()->lastCreatedWindow()->fileName(), QStringLiteral("/q/d.qyt"));
        QVERIFY(app()->launchQueue().isEmpty());
    }

    // The gate is open from here on.
    void lastWindowClosedQuits()
    {
        app()->quits = 0;
        QPointer<TestWindow> first = new TestWindow;
        QPointer<TestWindow> second = new TestWindow;
        first->show();
        second->show();
        // Closing one of two windows leaves one open, so no quit is counted yet.
        QVERIFY(first->closeWindow());
        flushDeletes();
        QCOMPARE(app()->quits, 0);
        // close() on the last window takes the path Qt's own close takes, and it too ends in a
        // quit.
        second->close();
        flushDeletes();
        QVERIFY(!second);
        QCOMPARE(app()->quits, 1);
    }

    // ---- opening files ----

    void openFileChoosesTheWindow()
    {
        auto* first = static_cast<TestWindow*>(app()->newFile(QStringLiteral("/x/one.qyt")));
        QVERIFY(first);
        QVERIFY(!first->isVisible()); // newFile does not show it
        // Deleted so that the registry is empty again before openFile.
        delete first;

        app()->openFile(QStringLiteral("/x/one.qyt"));
        auto* window = static_cast<TestWindow*>(app()->lastCreatedWindow());
        QVERIFY(window);
        QCOMPARE(window->loaded, QStringList{"/x/one.qyt"});
        QCOMPARE(window->fileName(), QStringLiteral("/x/one.qyt"));
        QVERIFY(window->isVisible());
        QTRY_COMPARE(window->windowFilePath(), QStringLiteral("/x/one.qyt")); // the title follows

        // The same file again raises its window; no second window.
        app()->openFile(QStringLiteral("/x/one.qyt"));
        QCOMPARE(app()->mainWindowCount(), 1);
        // The window that already has the file is not asked to load it a second time.
        QCOMPARE(window->loaded.size(), 1);

        // A failed load closes the new window again.
        TestWindow::loadSucceeds = false;
        app()->openFile(QStringLiteral("/x/two.qyt"));
        // The failed window is deleted later; the flush brings the count back to one.
        flushDeletes();
        // loadSucceeds is static and shared by every TestWindow, so it is reset at once.
        TestWindow::loadSucceeds = true;
        QCOMPARE(app()->mainWindowCount(), 1);

        // A file of no known type and no default type would be dropped; here the default
        // type takes it.
        QVERIFY(theFileTypeRegistry()->defaultFileType());
    }

    // The single shot fires inside dialog.exec(), so openFile runs while a modal dialog is active;
    // the expected result is that no window is made.
    void openFileWhileModalIsDropped()
    {
        QDialog dialog;
        QTimer::singleShot(0, &dialog, [&dialog] {
            app()->openFile(QStringLiteral("/x/modal.qyt"));
            dialog.accept();
        });
        dialog.exec();
        QCOMPARE(app()->mainWindowCount(), 0);
    }

    // With no visible window, a click on the dock asks for a new document; with a window shown, it
    // creates nothing.
    void dockClickRaisesOrCreates()
    {
        app()->newDocuments = 0;
        app()->onClickOnDock();
        QCOMPARE(app()->newDocuments, 1);
        auto* window = new TestWindow;
        window->show();
        app()->onClickOnDock();
        QCOMPARE(app()->newDocuments, 1);
    }

    // A second start brings the window back as the user left it before minimizing it:
    // maximized, full screen or at its own size and place.
    void bringingBackKeepsTheWindowsState_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("maximized") << int(Qt::WindowMaximized);
        QTest::newRow("full screen") << int(Qt::WindowFullScreen);
        QTest::newRow("normal") << int(Qt::WindowNoState);
    }
    void bringingBackKeepsTheWindowsState()
    {
        QFETCH(int, state);
        const Qt::WindowStates kept(state);
        auto* window = new TestWindow;
        // The guard closes and deletes the window even when a check ends the test early.
        const auto close = qScopeGuard([window] {
            window->close();
            flushDeletes();
        });
        window->setGeometry(70, 80, 640, 480);
        window->setWindowState(kept);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(window->windowState(), kept);
        // normalGeometry is the size and place the window has when it is neither maximized nor
        // full screen; it must survive the minimize and the return.
        const QRect normal = window->normalGeometry();

        // Minimized is added to the state, so maximized or full screen stays set beside it.
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
        QTRY_VERIFY(window->isMinimized());
        app()->onClickOnDock();
        QTRY_VERIFY(!window->isMinimized());
        // WindowActive is masked out because whether the window ends up active depends on the
        // platform.
        QCOMPARE(window->windowState() & ~Qt::WindowActive, kept);
        QVERIFY(window->isVisible());
        QCOMPARE(window->normalGeometry(), normal);
        if (kept == Qt::WindowNoState)
            QCOMPARE(window->geometry(), QRect(70, 80, 640, 480));
    }

    // ---- menus ----

    void applicationLevelActions()
    {
        QCOMPARE(app()->applicationLevelFileActions().size(), 0);
        QCOMPARE(app()->applicationLevelToolbarActions().size(), 0);
        QStringList help;
        for (GAction* action : app()->applicationLevelHelpActions())
            help << action->text();
        // This order is the Help menu's order; helpEntriesSayWhyTheyCannotOpen picks entries 2 and
        // 3 from it by index.
        QCOMPARE(help, (QStringList{"Documentation...", "Tutorials...", "License Agreements...",
                                    "Acknowledgements...", "Send feedback...", "Check for updates..."}));
        QCOMPARE(app()->applicationLevelHelpActions().first()->objectName(), QStringLiteral("documentation"));
        QCOMPARE(app()->feedbackAction()->objectName(), QStringLiteral("feedback"));
        QCOMPARE(app()->feedbackAction()->iconText(), QStringLiteral("Feedback"));
        // The About text carries the application name.
        QCOMPARE(app()->aboutAction()->text(), QStringLiteral("&About appframe_unit_tests"));
        QCOMPARE(app()->aboutAction()->menuRole(), QAction::AboutRole);
        QCOMPARE(app()->preferencesAction()->menuRole(), QAction::PreferencesRole);
        QCOMPARE(app()->newAction()->shortcut(), QKeySequence(QKeySequence::New));
        QCOMPARE(app()->openAction()->shortcut(), QKeySequence(QKeySequence::Open));
    }

    // The Help entries that need the maker's web service say before they are chosen that this
    // copy has no address for it, in the menu and on the toolbar: no box after the choice, no
    // form filled in for nothing. With the addresses they are offered as ever.
    void webServiceEntriesSayUpFrontThatNoAddressIsConfigured()
    {
        GSettings settings;
        settings.remove(QStringLiteral("websiteBaseUrl"));
        settings.remove(QStringLiteral("secureWebsiteBaseUrl"));
        // Index 0 is the documentation entry, as applicationLevelActions shows.
        const QList<GAction*> entries{app()->applicationLevelHelpActions().at(0),
                                      app()->tutorialAction(), app()->feedbackAction(),
                                      app()->updateCheckAction()};
        // A help menu as the windows make theirs.
        QMenu help;
        // Emitting aboutToShow below is what makes the entries look at the configured addresses
        // again in this test.
        app()->prepareHelpMenu(&help);
        QVERIFY(help.toolTipsVisible());
        emit help.aboutToShow();
        const QString reason = QStringLiteral(
            "Not available: no web address is configured for this copy of the program.");
        for (GAction* entry : entries) {
            QVERIFY2(!entry->isEnabled(), qPrintable(entry->text()));
            QCOMPARE(entry->toolTip(), reason);
            QCOMPARE(entry->statusTip(), reason);
        }
        const int feedbackShown = app()->feedbackShown;
        // Triggering the disabled feedback entry must not open the form, so the counter stays
        // where it was.
        app()->feedbackAction()->trigger();
        QCOMPARE(app()->feedbackShown, feedbackShown);

        settings.setValue(QStringLiteral("websiteBaseUrl"), QStringLiteral("https://maker.example"));
        settings.setValue(QStringLiteral("secureWebsiteBaseUrl"),
                          QStringLiteral("https://maker.example"));
        emit help.aboutToShow();
        const QStringList ownTips{"Documentation", "Tutorials",
                                  "Send feedback, feature requests, bug reports",
                                  "Check for updates"};
        for (int i = 0; i < entries.size(); ++i) {
            QVERIFY2(entries.at(i)->isEnabled(), qPrintable(entries.at(i)->text()));
            QCOMPARE(entries.at(i)->statusTip(), ownTips.at(i));
            QVERIFY(entries.at(i)->toolTip() != reason);
        }
        app()->feedbackAction()->trigger();
        QCOMPARE(app()->feedbackShown, feedbackShown + 1);
        settings.remove(QStringLiteral("websiteBaseUrl"));
        settings.remove(QStringLiteral("secureWebsiteBaseUrl"));
        // With the addresses removed, this leaves the entries in the state that later tests
        // expect, without going through a menu.
        app()->refreshWebServiceEntries();
    }

    // Help entries that cannot do their work say why instead of doing nothing: no program of
    // the desktop (here not even xdg-open) for the documents.
    void helpEntriesSayWhyTheyCannotOpen_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("license agreement") << 2 << "Could not open"
                                           << "documents/LicenseAgreement.html";
        QTest::newRow("acknowledgements") << 3 << "Could not open"
                                          << "documents/Acknowledgements.html";
    }
    void helpEntriesSayWhyTheyCannotOpen()
    {
        QFETCH(int, entry);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QTemporaryDir noPrograms;
        const QByteArray path = qgetenv("PATH");
        // PATH points at an empty folder, so no desktop program for opening documents is found.
        qputenv("PATH", noPrograms.path().toUtf8());
        BoxAnswer answer;
        answerNextBox(&answer, QMessageBox::Ok);
        app()->applicationLevelHelpActions().at(entry)->trigger();
        // PATH is restored at once, before any check can end the test early.
        qputenv("PATH", path);
        QVERIFY(answer.seen);
        QCOMPARE(answer.title, title);
        QCOMPARE(answer.format, Qt::PlainText);
        // For a document, the message must end with a blank line and the document's full path in
        // the resources.
        if (text.startsWith("documents/"))
            QVERIFY2(answer.text.endsWith(
                         "\n\n" + GApplicationAddons::resourcesDirectory().absoluteFilePath(text)),
                     qPrintable(answer.text));
        else
            QCOMPARE(answer.text, text);
    }

    void mainWindowMenusGetQuitPreferencesAbout()
    {
        auto* window = new TestWindow;
        QMenu* file = window->menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("Add folder"));
        QMenu* help = window->menuBar()->addMenu(QStringLiteral("&Help"));
        for (GAction* action : app()->applicationLevelHelpActions())
            help->addAction(action);
        // Appends Preferences and Quit, each after a separator, to the File menu, and About after
        // a separator at the end of Help.
        window->installApplicationMenuItems(file, help);

        QCOMPARE(actionTexts(file->actions()), (QStringList{"Add folder", "|", "Preferences...", "|", "&Quit"}));
        QAction* quit = file->actions().last();
        QCOMPARE(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(help->actions().last()->text(), QStringLiteral("&About appframe_unit_tests"));
        QCOMPARE(help->actions().at(help->actions().size() - 2)->isSeparator(), true);

        app()->preferencesShown = 0;
        // Index 2 is Preferences, after "Add folder" and a separator.
        file->actions().at(2)->trigger();
        QCOMPARE(app()->preferencesShown, 1);

        app()->quits = 0;
        QPointer<TestWindow> guard = window;
        // Quit closes every window and counts one quit.
        quit->trigger();
        flushDeletes();
        QVERIFY(!guard);
        QCOMPARE(app()->quits, 1);
    }

    void applicationMenuBarAfterLaunch()
    {
        // The menu bar for when no window is open; the first launch phase has made it by now.
        QMenuBar* bar = app()->applicationMenuBar();
        QVERIFY(bar);
        const QList<QAction*> menus = bar->actions();
        QCOMPARE(actionTexts(menus), (QStringList{"&File", "&Help"}));
        QCOMPARE(actionTexts(menus.at(0)->menu()->actions()), (QStringList{"Preferences...", "|", "&Quit"}));
        QCOMPARE(menus.at(1)->menu()->actions().size(), 8); // six help actions, separator, About
    }

    // ---- document types ----

    void fileTypeRegistry_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("typeName");
        QTest::newRow("registered type") << "/x/a.qyt" << "test";
        QTest::newRow("case does not matter") << "/x/CATALOG.QKL" << "catalog";
        // b.qkl matches both .qkl and qkl; catalog was registered first, so it wins.
        QTest::newRow("first registered wins") << "/x/b.qkl" << "catalog";
        // aqkl has no dot before qkl, so only the type whose extension has no dot matches.
        QTest::newRow("extension without dot matches bare endings") << "/x/aqkl" << "plain";
        QTest::newRow("unknown") << "/x/a.pdf" << QString();
    }
    void fileTypeRegistry()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, typeName);
        GFileTypeRegistry* registry = theFileTypeRegistry();
        // Registered only on the first row; the registry keeps the types for the later rows.
        if (!registry->typeForFileName(QStringLiteral("x.qkl"))) {
            registry->registerType(QStringLiteral("catalog"), QStringLiteral("Catalogs"), QStringLiteral(".qkl"),
                                   QString(), true, true, false, QObject::staticMetaObject);
            registry->registerType(QStringLiteral("plain"), QStringLiteral("Plain"), QStringLiteral("qkl"),
                                   QString(), false, false, true, QObject::staticMetaObject);
        }
        const GFileType* type = registry->typeForFileName(fileName);
        QCOMPARE(type ? type->typeName() : QString(), typeName);

        QCOMPARE(registry->defaultFileType()->typeName(), QStringLiteral("test"));
        // The read extensions are .qyt and .qkl only; the bare qkl is not among them.
        QCOMPARE(registry->getReadExtensions().keys(), (QList<QString>{".qyt", ".qkl"}));
        TestWindow window;
        // The write extensions depend on the object asked: a TestWindow gets .qyt, a plain QObject
        // gets qkl.
        QCOMPARE(registry->getWriteExtensions(&window).keys(), QList<QString>{".qyt"});
        QObject other;
        QCOMPARE(registry->getWriteExtensions(&other).keys(), QList<QString>{"qkl"});
        QCOMPARE(registry->typeForFileName(QStringLiteral("/x/a.qyt"))->windowClassName(),
                 QStringLiteral("TestWindow"));
        // A class that is no document window gives no window.
        QVERIFY(!registry->typeForFileName(QStringLiteral("/x/a.qkl"))->newWindow());
    }

    void resizeHonoringScreenDimensions_data()
    {
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QRect>("geometry");
        // The offscreen screen offers 800 by 800 pixels.
        QTest::newRow("too large: screen less 20, centred") << QSize(5000, 5000) << QRect(10, 10, 780, 780);
        // Centred: (800 - 400) / 2 = 200 and (800 - 300) / 2 = 250.
        QTest::newRow("fits: centred") << QSize(400, 300) << QRect(200, 250, 400, 300);
        // (800 - 401) / 2 = 199.5 truncates to 199, and (800 - 301) / 2 = 249.5 truncates to 249.
        QTest::newRow("odd sizes truncate") << QSize(401, 301) << QRect(199, 249, 401, 301);
    }
    void resizeHonoringScreenDimensions()
    {
        QFETCH(QSize, wanted);
        QFETCH(QRect, geometry);
        TestWindow window;
        QCOMPARE(window.screen()->availableGeometry(), QRect(0, 0, 800, 800));
        window.resizeHonoringScreenDimensions(wanted.width(), wanted.height());
        QCOMPARE(window.geometry(), geometry);
    }

    // ---- window state ----

    void windowStateGroups_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("group");
        QTest::newRow("nothing: the group itself") << QString() << QString() << "windowSettings/";
        // Every character that is not a letter or a digit is dropped: "/Users/a/My Design.qkl"
        // gives UsersaMyDesignqkl.
        QTest::newRow("file name filtered")
            << "/Users/a/My Design.qkl" << QString() << "windowSettings/UsersaMyDesignqkl/";
        // A given name is used as it stands; its slash makes a nested settings group.
        QTest::newRow("given name kept") << "/Users/a/x.qkl" << "some/name x" << "windowSettings/some/name x/";
    }
    void windowStateGroups()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, name);
        QFETCH(QString, group);

        auto makeWindow = [] {
            auto* window = new TestWindow;
            auto* outer = new QSplitter(Qt::Horizontal);
            outer->setObjectName(QStringLiteral("outerSplitter"));
            auto* inner = new QSplitter(Qt::Vertical);
            inner->setObjectName(QStringLiteral("innerSplitter"));
            // The unnamed splitter gets no key, since the keys are named after objectName.
            auto* unnamed = new QSplitter(Qt::Horizontal);
            for (QSplitter* splitter : {inner, unnamed}) {
                splitter->addWidget(new QWidget);
                splitter->addWidget(new QWidget);
            }
            outer->addWidget(inner);
            outer->addWidget(unnamed);
            outer->addWidget(new QWidget);
            window->setCentralWidget(outer, TopBorder);
            window->resize(800, 600);
            return window;
        };

        TestWindow* window = makeWindow();
        window->setCurrentFileName(fileName);
        // Hidden, nothing is written.
        window->saveWindowState(name);
        QVERIFY(GSettings().allKeys().filter("windowSettings").isEmpty());

        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->setGeometry(40, 50, 700, 500);
        auto* outer = window->findChild<QSplitter*>(QStringLiteral("outerSplitter"));
        auto* inner = window->findChild<QSplitter*>(QStringLiteral("innerSplitter"));
        outer->setSizes({300, 100, 300});
        inner->setSizes({50, 400});
        // The sizes are read back, because the splitter may adjust the values it was asked for.
        const QList<int> outerSizes = outer->sizes();
        const QList<int> innerSizes = inner->sizes();
        window->ownValue = QStringLiteral("mine");
        window->saveWindowState(name);

        QStringList keys = GSettings().allKeys().filter(QRegularExpression("^windowSettings/"));
        keys.sort();
        // Keys for geometry and window state, one per named splitter, and the window's own value
        // from writeSettings.
        QStringList expected{group + "geometry", group + "innerSplitter", group + "outerSplitter", group + "own",
                             group + "windowState"};
        expected.sort();
        QCOMPARE(keys, expected);

        // A new window, not yet shown, takes the stored layout.
        TestWindow* restored = makeWindow();
        restored->setCurrentFileName(fileName);
        // Restored before show, as a newly made window would be.
        restored->restoreWindowState(name);
        QCOMPARE(restored->ownValue, QStringLiteral("mine"));
        restored->show();
        QVERIFY(QTest::qWaitForWindowExposed(restored));
        QCOMPARE(restored->size(), QSize(700, 500));
        QCOMPARE(restored->findChild<QSplitter*>(QStringLiteral("outerSplitter"))->sizes(), outerSizes);
        QCOMPARE(restored->findChild<QSplitter*>(QStringLiteral("innerSplitter"))->sizes(), innerSizes);
        GSettings().remove(QStringLiteral("windowSettings"));
    }

    void missingKeysKeepTheLayout()
    {
        auto* window = new TestWindow;
        auto* splitter = new QSplitter;
        splitter->setObjectName(QStringLiteral("split"));
        splitter->addWidget(new QWidget);
        splitter->addWidget(new QWidget);
        window->setCentralWidget(splitter, NoTopBorder);
        QCOMPARE(window->centralWidget(), splitter);
        window->resize(640, 480);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        splitter->setSizes({100, 500});
        const QList<int> sizes = splitter->sizes();
        // init removed windowSettings, so nothing is stored: the splitter sizes and the window
        // size stay as they are.
        window->restoreWindowState(QString());
        QCOMPARE(splitter->sizes(), sizes);
        QCOMPARE(window->size(), QSize(640, 480));
    }

    void topBorderFramesTheCentralWidget()
    {
        auto* window = new TestWindow;
        auto* content = new QWidget;
        window->setCentralWidget(content, TopBorder);
        auto* frame = qobject_cast<QFrame*>(window->centralWidget());
        QVERIFY(frame);
        // TopBorder wraps the content in a QFrame with no margins and sets the border-top property
        // on it.
        QCOMPARE(frame->property("border-top"), QVariant(true));
        QCOMPARE(content->parentWidget(), frame);
        QCOMPARE(frame->layout()->contentsMargins(), QMargins());
        delete window;
    }

    void closeWindowWithoutChangesAsksNothing()
    {
        QPointer<TestWindow> window = new TestWindow;
        window->show();
        QVERIFY(!window->isUsed());
        // canOpenFile compares extensions without regard to case, as the next line shows.
        QVERIFY(!window->canOpenFile(QStringLiteral("/x/file.pdf")));
        QVERIFY(window->canOpenFile(QStringLiteral("/x/FILE.QYT")));
        // An unmodified window closes without a question; a box would hang here, since none is
        // answered.
        QVERIFY(window->closeWindow());
        flushDeletes();
        QVERIFY(!window);
    }

    // A window that turns the close event down stays open, and the close says so: a quit on a
    // termination signal is then asked again instead of waiting for a window that never goes.
    void closeTurnedDownByTheWindowIsNotDone()
    {
        QPointer<TestWindow> window = new TestWindow;
        window->ignoreCloseEvent = true;
        window->show();
        // closeWindow reports false when the window ignores its close event, and the window stays
        // visible.
        QVERIFY(!window->closeWindow());
        flushDeletes();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        window->ignoreCloseEvent = false;
        QVERIFY(window->closeWindow());
        flushDeletes();
        QVERIFY(!window);
    }

    void saveQuestionAnswers_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("closes");
        QTest::newRow("discard closes") << int(QMessageBox::Discard) << true;
        QTest::newRow("cancel keeps") << int(QMessageBox::Cancel) << false;
        // saveFile returns true, but modified stays true, so the window still counts as modified
        // and stays open.
        QTest::newRow("save that leaves it modified keeps") << int(QMessageBox::Save) << false;
    }
    void saveQuestionAnswers()
    {
        QFETCH(int, button);
        QFETCH(bool, closes);
        QPointer<TestWindow> window = new TestWindow;
        window->setCurrentFileName(QStringLiteral("/x/doc.qyt"));
        window->modified = true;
        window->show();
        BoxAnswer answer;
        answerNextBox(&answer, QMessageBox::StandardButton(button));
        QCOMPARE(window->closeWindow(), closes);
        flushDeletes();
        QVERIFY(answer.seen);
        QCOMPARE(answer.text, QStringLiteral("The document has been modified."));
        QCOMPARE(window.isNull(), closes);
        // Cleared so that cleanup's close of this window asks no question.
        if (window)
            window->modified = false;
    }
};

// Builds the application itself so that it gets its own command line, separate from the arguments
// Qt Test reads.
QY_TEST_MAIN_FUNCTION(TestApplicationFrame)
{
    TempHome home;
    // Settings are read from and written to the ini file of this home.
    GSettingsBase::setIniFile(home.settingsIni());
    // The application sees a language on its command line; Qt Test sees its own arguments.
    QList<QByteArray> appArguments{QByteArray(argv[0]), QByteArrayLiteral("--language=fr")};
    // Set only in the child process that reportCrashEndsAfterTheReport starts.
    const bool reportCrash = qEnvironmentVariableIsSet("QY_FRAME_TEST_REPORT_CRASH");
    if (reportCrash) {
        appArguments << QByteArrayLiteral("--report-crash");
        GApplication::setCrashReportPresenter([] {
            std::fputs("crash report presented\n", stdout);
            std::fflush(stdout);
        });
    }
    // The strings in appArguments must stay valid as long as the application does, and the list
    // ends with a null pointer, as argv does in C.
    QVector<char*> appArgv;
    for (QByteArray& argument : appArguments)
        appArgv << argument.data();
    appArgv << nullptr;
    // The count leaves out the trailing null pointer.
    int appArgc = int(appArguments.size());
    // true selects single-project mode, which is why the construction test finds no window menu.
    TestApplication application(appArgc, appArgv.data(), true);
    if (reportCrash)
        return 0; // not reached: the start with --report-crash ends in the constructor

    // The default .qyt type, whose windows are TestWindow; openFile and the registry tests rely on
    // it.
    theFileTypeRegistry()->registerType(QStringLiteral("test"), QStringLiteral("Test documents"),
                                        QStringLiteral(".qyt"), QString(), true, false, true,
                                        TestWindow::staticMetaObject);
    TestApplicationFrame test;
    // Qt Test gets the original argc and argv, so its own options do not reach the application.
    return QTest::qExec(&test, argc, argv);
}

#include "test_application.moc"
