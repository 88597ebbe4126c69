#include "app/TerminationSignals.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <csignal>

class TestTerminationSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalAsksToQuitInTheEventLoop_data();
    void signalAsksToQuitInTheEventLoop();
    void refusedQuitIsAskedAgainUntilAccepted();
    void previousHandlingComesBack();
};

void TestTerminationSignals::signalAsksToQuitInTheEventLoop_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM (logout)") << int(SIGTERM);
    QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
    QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP);
}

// The process survives the signal; the quit runs later, from the event loop, exactly once.
void TestTerminationSignals::signalAsksToQuitInTheEventLoop()
{
    QFETCH(int, signal);
    int asked = 0;
    TerminationSignals termination([&asked] {
        ++asked;
        return true;
    });
    QVERIFY(termination.isActive());
    QCOMPARE(::raise(signal), 0);
    QCOMPARE(asked, 0);
    QTRY_COMPARE(asked, 1);
    // A second signal asks again; nothing is left over from the first.
    QCOMPARE(::raise(signal), 0);
    QTRY_COMPARE(asked, 2);
}

// An operation behind the progress sheet refuses the close; the quit follows once it ended.
void TestTerminationSignals::refusedQuitIsAskedAgainUntilAccepted()
{
    int asked = 0;
    TerminationSignals termination([&asked] { return ++asked >= 3; });
    QCOMPARE(::raise(SIGTERM), 0);
    QTRY_COMPARE_WITH_TIMEOUT(asked, 3, 20 * TerminationSignals::kRetryMs);
    // Signals that arrive while a request waits are answered by it.
    asked = 0;
    QCOMPARE(::raise(SIGTERM), 0);
    QCOMPARE(::raise(SIGHUP), 0);
    QTRY_COMPARE_WITH_TIMEOUT(asked, 3, 20 * TerminationSignals::kRetryMs);
    QCoreApplication::processEvents();
    QCOMPARE(asked, 3);
}

void TestTerminationSignals::previousHandlingComesBack()
{
    struct sigaction before = {};
    QCOMPARE(::sigaction(SIGTERM, nullptr, &before), 0);
    {
        TerminationSignals termination([] { return true; });
        struct sigaction during = {};
        QCOMPARE(::sigaction(SIGTERM, nullptr, &during), 0);
        QVERIFY(during.sa_handler != before.sa_handler);
    }
    struct sigaction after = {};
    QCOMPARE(::sigaction(SIGTERM, nullptr, &after), 0);
    QVERIFY(after.sa_handler == before.sa_handler);
}

QY_TEST_GUILESS_MAIN(TestTerminationSignals)
#include "test_termination_signals.moc"
