/*
 * Drives the onboarding monitor window against a live recorder. Actions recorded before and after
 * the window opens must appear in its table, its button clears only the table, and a disabled
 * session shows a reason label instead of a table. Each test gets its own temporary home and
 * metrics instance from init, and the recorder is created only through startSession, after the log
 * mode is set in the environment. cleanup tears these down in reverse order, recorder before
 * metrics, and clears the variable so the next test starts with it unset.
 */
#include "app/Contexts.h"
#include "app/OnboardingMonitorWindow.h"
#include "app/OnboardingRecorder.h"
#include "app/OnboardingTracker.h"
#include "foundation/Metrics.h"

#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

class TestOnboardingMonitor : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempHome> mHome;

    void startSession(const QByteArray& logMode)
    {
        // The variable must be set before the recorder exists, since the tests expect the mode to
        // be fixed when the recorder is created.
        qputenv("QY_ONBOARDING_LOG", logMode);
        OnboardingRecorder::createInstance(Metrics::instance());
    }

private slots:
    void init()
    {
        mHome = std::make_unique<TempHome>();
        Metrics::createInstance(QStringLiteral("test"));
    }

    void cleanup()
    {
        OnboardingRecorder::deleteInstance();
        Metrics::deleteInstance();
        qunsetenv("QY_ONBOARDING_LOG");
        mHome.reset();
    }

    void showsEarlierAndNewActions()
    {
        startSession("file:" + mHome->filePath(QStringLiteral("o.json")).toLocal8Bit());
        OnboardingTracker::record(Contexts::Tags, QStringLiteral("added tag"),
                                  {{QStringLiteral("b"), QStringLiteral("2")},
                                   {QStringLiteral("a"), QStringLiteral("1")}});
        OnboardingMonitorWindow window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Onboarding Monitor"));
        QTableWidget* table = window.table();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Tags"));
        // Details are shown sorted by key and separated by commas, whatever order they were passed
        // in.
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("a=1, b=2"));

        OnboardingTracker::record(Contexts::Metrics, QStringLiteral("save as pdf"));
        // The new row arrives after the window is built, so the check waits with QTRY instead of
        // reading at once.
        QTRY_COMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("save as pdf"));
        for (int column = 0; column < 4; ++column)
            QCOMPARE(table->item(1, column)->foreground().color(), QColor(0x88, 0x88, 0x88));
        // A row recorded after the window opened is grey in all four columns, while the row
        // present at opening keeps the default foreground.
        QVERIFY(table->item(0, 0)->foreground().style() == Qt::NoBrush);

        window.findChild<QPushButton*>()->click();
        // The button empties only the table; the recorder still holds all three actions, as
        // checked below.
        QCOMPARE(table->rowCount(), 0);
        OnboardingTracker::record(Contexts::Folders, QStringLiteral("next"));
        QTRY_COMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("next"));
        QCOMPARE(OnboardingRecorder::instance()->actions().size(), 3);

        // Columns never shrink below their minimum widths.
        window.fitColumns();
        QVERIFY(table->columnWidth(2) >= 350);

        window.show();
        if (qEnvironmentVariableIsSet("QY_SHOT_DIR"))
            window.grab().save(qEnvironmentVariable("QY_SHOT_DIR") +
                               QStringLiteral("/onboarding-monitor.png"));
    }

    void reasons_data()
    {
        QTest::addColumn<QByteArray>("logMode");
        QTest::addColumn<QString>("reason");
        // Neither row yields a table. off names the variable as the reason, while an empty value
        // falls back to submit mode and then stops because no opt-in was made.
        QTest::newRow("off") << QByteArray("off") << QStringLiteral("QY_ONBOARDING_LOG=off");
        QTest::newRow("not opted in") << QByteArray()
                                      << QStringLiteral("user has not opted in to tracking");
    }

    void reasons()
    {
        QFETCH(QByteArray, logMode);
        QFETCH(QString, reason);
        startSession(logMode);
        OnboardingMonitorWindow window;
        QVERIFY(!window.table());
        QVERIFY(window.reasonLabel()->text().startsWith(
            QStringLiteral("Onboarding tracking is disabled this session.\n\nReason: ")));
        QVERIFY(window.reasonLabel()->text().endsWith(reason));
    }

    void withoutRecorderItStillOpens()
    {
        // No session was started here, so there is no recorder, yet the window must still build
        // its reason label.
        OnboardingMonitorWindow window;
        QVERIFY(window.reasonLabel());
    }

    void createdByClassName()
    {
        // The window is looked up by its registered pointer type name and built through its
        // meta-object. This needs the type registered and given an invokable constructor.
        const QMetaType type = QMetaType::fromName("OnboardingMonitorWindow*");
        QVERIFY(type.isValid());
        std::unique_ptr<QObject> window(type.metaObject()->newInstance());
        QVERIFY(qobject_cast<OnboardingMonitorWindow*>(window.get()));
    }
};

QY_TEST_MAIN(TestOnboardingMonitor)
#include "test_onboarding_monitor.moc"
