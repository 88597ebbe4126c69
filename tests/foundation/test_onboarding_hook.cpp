/*
 * Tests a process-wide recorder hook: record forwards a context, an action and a string map to
 * whichever recorder is installed, and does nothing when none is. cleanup clears the recorder, so
 * no lambda that captures a finished test's locals stays installed.
 */
#include "foundation/OnboardingHook.h"
#include "support/main/TestMain.h"

#include <QStringList>
#include <QTest>
#include <QThread>

class TestOnboardingHook : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { OnboardingHook::setRecorder({}); }

    void recordsReachTheInstalledRecorderOnly()
    {
        QStringList seen;
        // Records made before a recorder is installed are lost, as are those made after it is
        // cleared.
        OnboardingHook::record("Tags", "before");
        OnboardingHook::setRecorder(
            [&](const QString& context, const QString& action, const QMap<QString, QString>& d) {
                seen.append(context + "|" + action + "|" + d.value("n"));
            });
        OnboardingHook::record("Tags", "tag added", {{"n", "1"}});
        OnboardingHook::setRecorder({});
        OnboardingHook::record("Tags", "after");
        QCOMPARE(seen, QStringList{"Tags|tag added|1"});
    }

    void recorderMayReportThroughTheHook()
    {
        QStringList seen;
        OnboardingHook::setRecorder(
            [&](const QString&, const QString& action, const QMap<QString, QString>&) {
                seen.append(action);
                // A record made from inside the recorder must be delivered too, after the outer
                // one.
                if (action == "outer")
                    OnboardingHook::record("Folders", "inner");
            });
        OnboardingHook::record("Folders", "outer");
        QCOMPARE(seen, (QStringList{"outer", "inner"}));
    }

    void recordsFromAnotherThread()
    {
        // Atomic because the recorder runs on both threads at once; 100 calls from each gives 200.
        QAtomicInt count = 0;
        OnboardingHook::setRecorder(
            [&](const QString&, const QString&, const QMap<QString, QString>&) { ++count; });
        QThread* worker = QThread::create([] {
            for (int i = 0; i < 100; ++i)
                OnboardingHook::record("Folders", "x");
        });
        worker->start();
        for (int i = 0; i < 100; ++i)
            OnboardingHook::record("Folders", "y");
        worker->wait();
        delete worker;
        QCOMPARE(count.loadRelaxed(), 200);
    }
};

QY_TEST_GUILESS_MAIN(TestOnboardingHook)
#include "test_onboarding_hook.moc"
