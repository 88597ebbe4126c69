/*
 * Checks MacHelper's desktop answers from a test process. Functions with no counterpart return
 * invalid, unchanged or false results. Main-window detection is checked against real, shown
 * widgets. The look choice follows a stored setting that is written inside a temporary home.
 */
#include "foundation/MacHelper.h"

#include "support/TempHome.h"
#include "foundation/GSettingsBase.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QSysInfo>
#include <QWidget>
#include <QtTest>

// The desktop answers shared by the interface kit and the application frame: real ones where
// Linux has a counterpart, plain "not available" answers where it has none.
class TestMacHelper : public QObject
{
    Q_OBJECT
private slots:
    void answersWithoutACounterpart()
    {
        QVERIFY(!MacHelper::uiColor(QStringLiteral("controlAccentColor"), MacHelper::Pressed).isValid());
        const QUrl url(QStringLiteral("file:///.file/id=6571367.2773272"));
        // A file-id URL comes back unchanged rather than resolved to a path.
        QCOMPARE(MacHelper::fileIdUrlToPath(url), url);
        QVERIFY(!MacHelper::registerDockClick());
        MacHelper::disableAutomaticWindowTabbing(); // nothing to switch off; must not fail
        // The host name is the same as Qt's machine host name.
        QCOMPARE(MacHelper::getHostName(), QSysInfo::machineHostName());
    }

    void mainWindowIsTheActiveWindow()
    {
        QVERIFY(!MacHelper::isMacWindowMainWindow(nullptr));
        QWidget never;
        QVERIFY(!MacHelper::isMacWindowMainWindow(&never));
        QWidget other;
        other.show();
        // The other window is exposed first, so that activating the second window later takes the
        // active state away from it.
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QWidget shown;
        shown.show();
        shown.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shown));
        // Only the window that is currently active counts as the main window.
        QVERIFY(MacHelper::isMacWindowMainWindow(&shown));
        QVERIFY(!MacHelper::isMacWindowMainWindow(&other));
    }

    void lookFollowsTheSetting_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("classic");
        QTest::newRow("unset: the newer look") << QVariant() << false;
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("false") << QVariant(false) << false;
    }
    void lookFollowsTheSetting()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, classic);
        // A fresh temporary home for each row, so the unset row does not see a value stored by an
        // earlier row.
        TempHome home;
        if (stored.isValid())
            GSettingsBase().setValue(QStringLiteral("uiDesignRequiresCompatibility"), stored);
        QCOMPARE(MacHelper::uiDesignRequiresCompatibility(), classic);
    }
};

QY_TEST_MAIN(TestMacHelper)
#include "test_machelper.moc"
