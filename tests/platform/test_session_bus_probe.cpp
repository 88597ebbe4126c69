#include "platform/SessionBusProbe.h"
#include "support/SessionBuses.h"
#include "support/main/TestMain.h"

#include <QSocketNotifier>
#include <QtTest>

#include <memory>
#include <optional>

// The probe that decides whether the program may talk to the session bus: only a bus that
// answers a call is used; one that holds its connections in silence, or lets a client sign
// in and then answers nothing, is left out within the probe's time.
class TestSessionBusProbe : public QObject
{
    Q_OBJECT

    // The fake buses hold their connections longer than any wait of the probe.
    static constexpr int kLetGoAfterMs = 120000;

private slots:
    void answersOnlyWhenTheBusAnswersACall_data()
    {
        QTest::addColumn<QString>("bus");
        QTest::addColumn<int>("expected");
        QTest::newRow("a bus daemon") << "daemon" << int(SessionBusProbe::Answered);
        QTest::newRow("silent") << "silent" << int(SessionBusProbe::Silent);
        QTest::newRow("answers only the sign-in") << "sign-in" << int(SessionBusProbe::Silent);
        QTest::newRow("none") << "none" << int(SessionBusProbe::NoBus);
    }

    void answersOnlyWhenTheBusAnswersACall()
    {
        QFETCH(QString, bus);
        QFETCH(int, expected);
        std::unique_ptr<PrivateSessionBus> daemon;
        std::unique_ptr<SilentSessionBus> fake;
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (bus == "daemon") {
            daemon = std::make_unique<PrivateSessionBus>();
            if (!daemon->isValid())
                QSKIP(qPrintable(daemon->whyNot()));
        } else if (bus == "none") {
            qputenv("XDG_RUNTIME_DIR", "/nonexistent");
        } else {
            fake = std::make_unique<SilentSessionBus>(
                kLetGoAfterMs, bus == "sign-in" ? SilentSessionBus::SignIn::Answered
                                                : SilentSessionBus::SignIn::Unanswered);
            QVERIFY(fake->isValid());
        }
        SessionBusProbe probe;
        const SessionBusProbe::Answer answer =
            probe.waitForAnswer(SessionBusProbe::kAnswerTimeoutMs);
        qputenv("XDG_RUNTIME_DIR", runtime);
        QCOMPARE(int(answer), expected);
        if (fake)
            QCOMPARE(fake->connections(), 1);
    }

    // The event loop's way (the file manager's reveal): the sign-in and the call's answer each
    // arrive as the socket becomes readable.
    void answerArrivesThroughTheEventLoop()
    {
        PrivateSessionBus daemon;
        if (!daemon.isValid())
            QSKIP(qPrintable(daemon.whyNot()));
        SessionBusProbe probe;
        QVERIFY(probe.hasAsked());
        std::optional<SessionBusProbe::Answer> answer;
        QSocketNotifier notifier(probe.descriptor(), QSocketNotifier::Read);
        connect(&notifier, &QSocketNotifier::activated, this, [&] {
            const SessionBusProbe::Answer read = probe.readAnswer();
            if (read != SessionBusProbe::Silent) {
                answer = read;
                notifier.setEnabled(false);
            }
        });
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, SessionBusProbe::Answered);
    }
};

QY_TEST_GUILESS_MAIN(TestSessionBusProbe)
#include "test_session_bus_probe.moc"
