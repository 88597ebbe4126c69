/*
 * Checks the tracker's static front end. It forwards records only between startup and shutdown,
 * and hooks in actions, metrics events and folder transfers feed it. init sets file log mode
 * before the metrics instance, so startup gets a session on any installation and keeps its output
 * in the test home; cleanup shuts the tracker down first. recorded reads the recorder's list and
 * is empty when no recorder exists. The last table pins how user text is masked.
 */
#include "app/Contexts.h"
#include "app/OnboardingRecorder.h"
#include "app/OnboardingTracker.h"
#include "foundation/Metrics.h"
#include "transfer/TransferServices.h"
#include "uikit/GAction.h"

#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QJsonArray>
#include <QTest>

#include <memory>

class TestOnboardingTracker : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempHome> mHome;

    QList<TrackedAction> recorded() const
    {
        // Returns an empty list outside a session, so checks after shutdown need no recorder.
        return OnboardingRecorder::instance() ? OnboardingRecorder::instance()->actions()
                                              : QList<TrackedAction>();
    }

private slots:
    void init()
    {
        mHome = std::make_unique<TempHome>();
        // Developer file mode: records on any installation and keeps the output in the test home.
        qputenv("QY_ONBOARDING_LOG",
                "file:" + mHome->filePath(QStringLiteral("onboarding.json")).toLocal8Bit());
        Metrics::createInstance(QStringLiteral("test"));
    }

    void cleanup()
    {
        OnboardingTracker::shutdown();
        Metrics::deleteInstance();
        qunsetenv("QY_ONBOARDING_LOG");
        mHome.reset();
    }

    void callsOutsideASessionRecordNothing()
    {
        OnboardingTracker::record(Contexts::Tags, QStringLiteral("early"));
        OnboardingTracker::flush();
        // Calls made before startup neither record nor create a recorder.
        QVERIFY(!OnboardingRecorder::instance());
        OnboardingTracker::startup();
        OnboardingTracker::record(Contexts::Tags, QStringLiteral("inside"));
        QCOMPARE(recorded().size(), 1);
        OnboardingTracker::shutdown();
        QVERIFY(!OnboardingRecorder::instance());
        OnboardingTracker::record(Contexts::Tags, QStringLiteral("late"));
        // A second shutdown with no session running is called too, and is expected to be harmless.
        OnboardingTracker::shutdown();
    }

    void actionTriggersAreRecordedFirst()
    {
        OnboardingTracker::startup();
        GAction unnamed(QStringLiteral("Unnamed"), nullptr, nullptr);
        // An action without an object name is not recorded.
        unnamed.trigger();
        QVERIFY(recorded().isEmpty());

        GAction feedback(QStringLiteral("Send feedback"), nullptr, nullptr);
        feedback.setObjectName(QStringLiteral("feedback"));
        connect(&feedback, &QAction::triggered, this, [] {
            OnboardingTracker::record(Contexts::Application, QStringLiteral("handler"));
        });
        feedback.trigger();
        const QList<TrackedAction> actions = recorded();
        // The tracker's click record comes before the handler's own record. Index 0 is the click,
        // named by the object name, in context Action and with no details.
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0).context, QStringLiteral("Action"));
        QCOMPARE(actions.at(0).action, QStringLiteral("clicked 'feedback'"));
        QVERIFY(actions.at(0).details.isEmpty());
        QCOMPARE(actions.at(1).action, QStringLiteral("handler"));
    }

    void metricsEventsBecomeRecords()
    {
        OnboardingTracker::startup();
        OnboardingTracker::onMetricsEvent(QStringLiteral("save as pdf"), {});
        OnboardingTracker::onMetricsEvent(
            QStringLiteral("copy to usb"),
            {{QStringLiteral("num files"), 3}, {QStringLiteral("ok"), true},
             {QStringLiteral("list"), QJsonArray{1}}});
        OnboardingTracker::onMetricsEvent(QString(), {{QStringLiteral("num tags"), 12}});
        const QList<TrackedAction> actions = recorded();
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions.at(0).context, QStringLiteral("Metrics"));
        QCOMPARE(actions.at(0).action, QStringLiteral("save as pdf"));
        QVERIFY(actions.at(0).details.isEmpty());
        const QMap<QString, QString> expected{{QStringLiteral("list"), QString()},
                                              {QStringLiteral("num files"), QStringLiteral("3")},
                                              {QStringLiteral("ok"), QStringLiteral("true")}};
        // Property values become text: 3 gives "3", true gives "true", and an array gives an empty
        // string.
        QCOMPARE(actions.at(1).details, expected);
        // An event without a name is recorded as a property: the property's key names the action,
        // and its value goes under value.
        QCOMPARE(actions.at(2).action, QStringLiteral("property 'num tags'"));
        QCOMPARE(actions.at(2).details,
                 (QMap<QString, QString>{{QStringLiteral("value"), QStringLiteral("12")}}));
    }

    void dropsAndOffersAreRecordedAsFolderActions()
    {
        OnboardingTracker::startup();
        TransferServices::recordFolderActivity(QStringLiteral("folder offer shown"),
                                               {{QStringLiteral("folders"), QStringLiteral("2")}});
        const QList<TrackedAction> actions = recorded();
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.at(0).context, QStringLiteral("Folders"));
        QCOMPARE(actions.at(0).action, QStringLiteral("folder offer shown"));
        QCOMPARE(actions.at(0).details.value(QStringLiteral("folders")), QStringLiteral("2"));
        OnboardingTracker::shutdown();
        // After shutdown the folder hook records nothing and creates no recorder.
        TransferServices::recordFolderActivity(QStringLiteral("after the session"));
        QVERIFY(!OnboardingRecorder::instance());
    }

    void hooksRecordNothingWhenTheSessionIsOff()
    {
        // Overrides the file mode set in init; startup reads the variable, so it must be set
        // first.
        qputenv("QY_ONBOARDING_LOG", "off");
        OnboardingTracker::startup();
        GAction named(QStringLiteral("Add"), nullptr, nullptr);
        named.setObjectName(QStringLiteral("add-folder"));
        named.trigger();
        OnboardingTracker::onMetricsEvent(QStringLiteral("save as pdf"), {});
        QVERIFY(recorded().isEmpty());
    }

    void maskUserText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Letters and digits are masked; blanks and punctuation stay.
        QTest::newRow("letters digits punctuation") << QStringLiteral("Rübe 2024!")
                                                    << QStringLiteral("xxxx xxxx!");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("punctuation only") << QStringLiteral("-- ?! ...")
                                          << QStringLiteral("-- ?! ...");
        QTest::newRow("emoji kept") << QStringLiteral("rose \U0001F339") << QStringLiteral("xxxx \U0001F339");
        // A letter outside the BMP takes two UTF-16 units but becomes one x. Here four units give
        // three, so unlike path redaction the output can be shorter than the input.
        QTest::newRow("letter outside the BMP") << QStringLiteral("a\U00020000b")
                                                << QStringLiteral("xxx");
        QTest::newRow("mathematical letters") << QStringLiteral("\U0001D400\U0001D401 1")
                                              << QStringLiteral("xx x");
        // A lone surrogate is not a letter and is kept as it is.
        QTest::newRow("lone surrogate kept") << QString(QChar(0xD800)) + QStringLiteral("a")
                                             << QString(QChar(0xD800)) + QStringLiteral("x");
        QTest::newRow("CJK and Greek") << QStringLiteral("日本 αβ") << QStringLiteral("xx xx");
    }

    void maskUserText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(::maskUserText(text), expected);
    }
};

QY_TEST_MAIN(TestOnboardingTracker)
#include "test_onboarding_tracker.moc"
