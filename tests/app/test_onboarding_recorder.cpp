/*
 * Tests the onboarding recorder end to end: how the log mode variable is read, when a session
 * counts as eligible, and when recorded actions go to a local HTTP stub. The stub answers both the
 * killswitch query and the upload. A submit-mode session sends nothing until the killswitch query
 * answers enabled, and each flush posts only the actions not yet accepted. FakeTransport lets the
 * submitter test hold a post open and finish it by hand. Each test gets a fresh home, stub server
 * and metrics instance, and cleanup removes the recorder before the metrics it was created from.
 */
#include "app/OnboardingKillswitch.h"
#include "app/OnboardingLogMode.h"
#include "app/OnboardingRecorder.h"
#include "app/OnboardingSubmitter.h"
#include "app/OnboardingTransport.h"
#include "catalog/GlobalSettings.h"
#include "foundation/GSettingsBase.h"
#include "foundation/Metrics.h"

#include "support/HttpStubServer.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Keeps every post and lets the test decide when and how it completes.
class FakeTransport : public OnboardingTransport
{
public:
    // The callback is stored, not called, so the post stays in flight until the test calls
    // complete.
    void postPayload(const QByteArray& payload, std::function<void(bool)> done) override
    {
        posts << payload;
        pending = std::move(done);
    }
    void complete(bool ok)
    {
        // The callback is moved out and pending is cleared before the call, so a post started from
        // inside the callback keeps its own stored callback. This must follow a post, since
        // pending is otherwise empty.
        auto done = std::move(pending);
        pending = nullptr;
        done(ok);
    }
    QList<QByteArray> posts;
    std::function<void(bool)> pending;
};

// An unparsable payload gives an empty array, so size checks on it fail instead of crashing.
QJsonArray eventsOf(const QByteArray& payload)
{
    return QJsonDocument::fromJson(payload).object().value(QStringLiteral("events")).toArray();
}

class LogModeEnv
{
public:
    // Sets the log mode for one test and unsets it when the scope ends, including when a check
    // returns early.
    explicit LogModeEnv(const QByteArray& value) { qputenv("QY_ONBOARDING_LOG", value); }
    ~LogModeEnv() { qunsetenv("QY_ONBOARDING_LOG"); }
};

} // namespace

class TestOnboardingRecorder : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempHome> mHome;
    std::unique_ptr<HttpStubServer> mServer;

    // A user who opted in and was shown the agreement, on a fresh installation.
    void makeEligible(bool serviceAddress = true)
    {
        // All three flags are needed for submit mode. Leaving out the base URL, as serviceAddress
        // false does, makes the recorder disable itself.
        GlobalSettings().setValue(QStringLiteral("onboarding/freshInstall"), true);
        Metrics::instance()->setTrackingEnabled(true);
        Metrics::instance()->setTrackingAgreementPresented();
        if (serviceAddress)
            GSettingsBase().setValue(QString::fromLatin1(OnboardingKillswitch::kBaseUrlKey),
                                     mServer->url(QString()).toString());
    }

private slots:
    void init()
    {
        mHome = std::make_unique<TempHome>();
        mServer = std::make_unique<HttpStubServer>();
        // Without a listening stub, none of the request counts below would tell anything.
        QVERIFY(mServer->isListening());
        Metrics::createInstance(QStringLiteral("test"));
    }

    void cleanup()
    {
        OnboardingRecorder::deleteInstance();
        Metrics::deleteInstance();
        mServer.reset();
        mHome.reset();
    }

    void logModes_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("path");
        // An empty value means submit. Mode words are trimmed and matched without regard to case,
        // while a file path keeps its case and inner blanks. Any unknown word turns recording off.
        QTest::newRow("unset") << "" << int(OnboardingLogMode::Submit) << "";
        QTest::newRow("submit") << "Submit" << int(OnboardingLogMode::Submit) << "";
        QTest::newRow("stdout in capitals with blanks") << "  STDOUT " << int(OnboardingLogMode::Stdout)
                                                        << "";
        QTest::newRow("file keeps its capitals") << "File:/Tmp/My Log.json"
                                                 << int(OnboardingLogMode::File)
                                                 << "/Tmp/My Log.json";
        QTest::newRow("off") << "off" << int(OnboardingLogMode::Off) << "";
        QTest::newRow("other word") << "verbose" << int(OnboardingLogMode::Off) << "";
    }

    void logModes()
    {
        QFETCH(QString, value);
        QFETCH(int, mode);
        QFETCH(QString, path);
        const OnboardingLogSetting setting = resolveOnboardingLogMode(value);
        QCOMPARE(int(setting.mode), mode);
        QCOMPARE(setting.path, path);
    }

    void eligibleSessionIsSentOnceTheKillswitchAllows()
    {
        makeEligible();
        // Replies are served in order: the first answers the killswitch query, the second accepts
        // the upload.
        mServer->enqueueReply(200, R"({"enabled": true})", "application/json");
        mServer->enqueueReply(204, QByteArray());
        OnboardingRecorder::createInstance(Metrics::instance());
        OnboardingRecorder* recorder = OnboardingRecorder::instance();
        QVERIFY(OnboardingRecorder::eligibleThisSession());
        QVERIFY(recorder->disabledReason().isEmpty());

        recorder->record(QStringLiteral("Folders"), QStringLiteral("added folder"),
                         {{QStringLiteral("path"), QStringLiteral("/home/anna/roses")}});
        // Nothing goes out before the killswitch answered.
        recorder->flush();
        QTRY_VERIFY(!recorder->killswitchPending());
        QVERIFY(recorder->killswitchEnabled());
        // Only the killswitch query has gone out; the first flush was dropped, not queued.
        QCOMPARE(mServer->requestCount(), 1);

        recorder->flush();
        // The second flush is the upload, so the stub now has two requests.
        QVERIFY(mServer->waitForRequests(2));
        QTRY_VERIFY(!recorder->submitter()->inFlight());
        QCOMPARE(recorder->submitter()->sentCount(), 1);
        const QJsonArray events = eventsOf(
            OnboardingPayload::decompress(mServer->lastRequest().body));
        QCOMPARE(events.size(), 1);
        // The path detail was redacted when recorded, each component masked letter for letter.
        QCOMPARE(events.at(0)["d"]["path"].toString(), QStringLiteral("/xxxx/xxxx/xxxxx"));

        // Nothing new, nothing sent: a flush starts its post at once or not at all.
        recorder->flush();
        QVERIFY(!recorder->submitter()->inFlight());
        QCOMPARE(recorder->submitter()->sentCount(), 1);
        QCOMPARE(mServer->requestCount(), 2);
    }

    void killswitchOffKeepsRecordingButSendsNothing()
    {
        makeEligible();
        mServer->enqueueReply(200, R"({"enabled": false})", "application/json");
        OnboardingRecorder::createInstance(Metrics::instance());
        OnboardingRecorder* recorder = OnboardingRecorder::instance();
        recorder->record(QStringLiteral("Tags"), QStringLiteral("added tag"), {});
        // Recording goes on with the killswitch off, but flushing on quit adds no upload; the
        // single request is the query.
        recorder->flushOnQuit();
        QCOMPARE(recorder->actions().size(), 1);
        QCOMPARE(mServer->requestCount(), 1);
    }

    void withoutOptInNothingIsRecorded()
    {
        OnboardingRecorder::createInstance(Metrics::instance());
        OnboardingRecorder* recorder = OnboardingRecorder::instance();
        recorder->record(QStringLiteral("Tags"), QStringLiteral("added tag"), {});
        QVERIFY(recorder->actions().isEmpty());
        QVERIFY(!OnboardingRecorder::eligibleThisSession());
        QCOMPARE(recorder->disabledReason(), QStringLiteral("user has not opted in to tracking"));
        // Without opt-in, even the killswitch query is never made.
        QCOMPARE(mServer->requestCount(), 0);
    }

    void withoutServiceAddressNothingIsRecordedOrSent()
    {
        makeEligible(false);
        OnboardingRecorder::createInstance(Metrics::instance());
        OnboardingRecorder* recorder = OnboardingRecorder::instance();
        recorder->record(QStringLiteral("Tags"), QStringLiteral("added tag"), {});
        QVERIFY(recorder->actions().isEmpty());
        // Opted in but without a service address, the session is disabled with a reason, and no
        // query is made.
        QVERIFY(!recorder->disabledReason().isEmpty());
        recorder->flushOnQuit();
        QCOMPARE(mServer->requestCount(), 0);
    }

    void withdrawnConsentStopsRecordingAndSending()
    {
        makeEligible();
        mServer->enqueueReply(200, R"({"enabled": true})", "application/json");
        OnboardingRecorder::createInstance(Metrics::instance());
        OnboardingRecorder* recorder = OnboardingRecorder::instance();
        recorder->record(QStringLiteral("Tags"), QStringLiteral("before"), {});
        QTRY_VERIFY(!recorder->killswitchPending());

        // Withdrawing consent mid-session stops new records; the earlier record stays.
        Metrics::instance()->setTrackingEnabled(false);
        recorder->record(QStringLiteral("Tags"), QStringLiteral("after"), {});
        QCOMPARE(recorder->actions().size(), 1);
        // A flush starts its post at once or not at all.
        recorder->flush();
        // The submitter may not exist here, so its absence also counts as not in flight.
        QVERIFY(!recorder->submitter() || !recorder->submitter()->inFlight());
        QCOMPARE(mServer->requestCount(), 1);
    }

    void developerModesRecordOnAnyInstallation()
    {
        LogModeEnv env("  STDOUT ");
        OnboardingRecorder::createInstance(Metrics::instance());
        OnboardingRecorder* recorder = OnboardingRecorder::instance();
        // Blanks and capitals in the variable are ignored. Developer modes are eligible without
        // opt-in or a fresh install.
        QCOMPARE(recorder->logMode(), OnboardingLogMode::Stdout);
        QVERIFY(OnboardingRecorder::eligibleThisSession());
        recorder->record(QStringLiteral("Tags"), QStringLiteral("added tag"), {});
        QCOMPARE(recorder->actions().size(), 1);
    }

    void fileModeWritesEachFlush()
    {
        const QString path = mHome->filePath(QStringLiteral("Logs/Onboarding.json"));
        LogModeEnv env("File:" + path.toLocal8Bit());
        OnboardingRecorder::createInstance(Metrics::instance());
        OnboardingRecorder* recorder = OnboardingRecorder::instance();
        QCOMPARE(recorder->logMode(), OnboardingLogMode::File);
        QCOMPARE(recorder->logFilePath(), path);
        recorder->record(QStringLiteral("Tags"), QStringLiteral("one"), {});
        recorder->flush();
        recorder->flush();
        recorder->record(QStringLiteral("Tags"), QStringLiteral("two"), {});
        recorder->flush();
        // Two posts: the second flush had nothing new.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Each write holds a whole payload with its header, so two headers mean two writes. one
        // and two each appear once, so the second write carried only the new action.
        QCOMPARE(text.count(QStringLiteral("\"startNumber\"")), 2);
        QCOMPARE(text.count(QStringLiteral("\"one\"")), 1);
        QCOMPARE(text.count(QStringLiteral("\"two\"")), 1);
    }

    void offModeRecordsNothing()
    {
        LogModeEnv env("verbose");
        OnboardingRecorder::createInstance(Metrics::instance());
        OnboardingRecorder* recorder = OnboardingRecorder::instance();
        recorder->record(QStringLiteral("Tags"), QStringLiteral("added tag"), {});
        QVERIFY(recorder->actions().isEmpty());
        // An unknown word reports the reason as off, naming the variable with that value instead
        // of the word that was given.
        QCOMPARE(recorder->disabledReason(), QStringLiteral("QY_ONBOARDING_LOG=off"));
        // Off mode builds no submitter at all.
        QVERIFY(!recorder->submitter());
    }

    void listStopsAtItsCap()
    {
        LogModeEnv env("stdout");
        OnboardingRecorder::createInstance(Metrics::instance());
        OnboardingRecorder* recorder = OnboardingRecorder::instance();
        QSignalSpy recorded(recorder, &OnboardingRecorder::actionRecorded);
        // Records one more than the cap. For a cap N, actions 0 to N-1 are kept and N is dropped,
        // and the signal fires only for the kept ones.
        for (int i = 0; i < OnboardingRecorder::kMaxActions + 1; ++i)
            recorder->record(QStringLiteral("Tags"), QString::number(i), {});
        const QList<TrackedAction> actions = recorder->actions();
        QCOMPARE(actions.size(), OnboardingRecorder::kMaxActions);
        QCOMPARE(actions.last().action, QString::number(OnboardingRecorder::kMaxActions - 1));
        QCOMPARE(recorded.count(), OnboardingRecorder::kMaxActions);
    }

    void sessionsAreCountedAndClassifiedOnce()
    {
        OnboardingRecorder::createInstance(Metrics::instance());
        // Each created recorder counts one more start, so the first gives 1 and the next gives 2.
        QCOMPARE(OnboardingRecorder::instance()->buildHeader().startNumber, 1);
        QCOMPARE(OnboardingRecorder::instance()->buildHeader().appVersion, QStringLiteral("2.4.0"));
        OnboardingRecorder::createInstance(Metrics::instance());
        QCOMPARE(OnboardingRecorder::instance()->buildHeader().startNumber, 2);
        // No framework application, so no first start: classified as existing, for ever.
        QCOMPARE(GlobalSettings().onboardingFreshInstall(), false);
        OnboardingRecorder::createInstance(Metrics::instance());
        QCOMPARE(GlobalSettings().onboardingFreshInstall(), false);
    }

    void submitterSendsWhatIsUnsent()
    {
        FakeTransport transport;
        OnboardingSubmitter submitter(&transport);
        OnboardingPayload::Header header;
        QList<TrackedAction> actions(2);
        actions[0].action = QStringLiteral("a");
        actions[1].action = QStringLiteral("b");

        // The two unsent actions make the first post.
        submitter.submit(header, actions);
        QCOMPARE(transport.posts.size(), 1);
        // In flight: the next flush waits.
        submitter.submit(header, actions);
        QCOMPARE(transport.posts.size(), 1);

        // A failed post counts nothing as sent, so the next submit resends both together with the
        // new one: three events.
        transport.complete(false);
        QCOMPARE(submitter.sentCount(), 0);
        actions.append(TrackedAction{0, QStringLiteral("Tags"), QStringLiteral("c"), {}});
        submitter.submit(header, actions);
        QCOMPARE(transport.posts.size(), 2);
        QCOMPARE(eventsOf(transport.posts.last()).size(), 3);

        transport.complete(true);
        // Success marks all three as sent, and submitting the same list again posts nothing.
        QCOMPARE(submitter.sentCount(), 3);
        submitter.submit(header, actions);
        QCOMPARE(transport.posts.size(), 2);

        actions.append(TrackedAction{0, QStringLiteral("Tags"), QStringLiteral("d"), {}});
        submitter.submit(header, actions);
        QCOMPARE(transport.posts.size(), 3);
        const QJsonArray last = eventsOf(transport.posts.last());
        // Only the action added after the last accepted post is sent.
        QCOMPARE(last.size(), 1);
        QCOMPARE(last.at(0)["a"].toString(), QStringLiteral("d"));
    }
};

QY_TEST_MAIN(TestOnboardingRecorder)
#include "test_onboarding_recorder.moc"
