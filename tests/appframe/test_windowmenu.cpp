/*
 * Tests the menus of an application that keeps several document windows open, using
 * TestApplication and TestWindow from the fixture. cleanup() closes every main window after each
 * test so the window menu only lists the windows a test opens. The main function sets a temporary
 * settings file, creates the application and registers a .qyt document type before the tests run.
 */
#include "application_fixture.h"

#include "appframe/GFileTypeRegistry.h"

#include "support/EventWaits.h"
#include "support/TempHome.h"
#include "uikit/GAction.h"
#include "uikit/GRecentFileProvider.h"
#include "support/main/TestMain.h"

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

// The application-level menus of a program that keeps several documents open at once.
class TestWindowMenu : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Each window is closed, then flushDeletes runs, so windows from one test do not appear in
        // the next test's window menu.
        for (GMainWindow* window : app()->mainWindows())
            window->closeWindow();
        flushDeletes();
    }

    void fileAndToolbarActions()
    {
        // Both lists hold New then Open, the same action objects the application exposes.
        QCOMPARE(app()->applicationLevelFileActions(), (QList<GAction*>{app()->newAction(), app()->openAction()}));
        QCOMPARE(app()->applicationLevelToolbarActions(),
                 (QList<GAction*>{app()->newAction(), app()->openAction()}));
        // The counter is reset so the trigger must add exactly one new document.
        app()->newDocuments = 0;
        app()->newAction()->trigger();
        QCOMPARE(app()->newDocuments, 1);
    }

    void windowMenuListsWindowsAndChecksTheActiveOne()
    {
        QMenu* menu = app()->windowMenu();
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("&Window"));
        auto* untitled = new TestWindow;
        auto* named = new TestWindow;
        named->setCurrentFileName(QStringLiteral("/d/Tom&Jerry.qyt"));
        untitled->show();
        named->show();
        named->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(named));

        // aboutToShow is emitted by hand to make the menu build its entries.
        Q_EMIT menu->aboutToShow();
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("untitled document"));
        // "&" in the name is no shortcut letter.
        QCOMPARE(actions.at(1)->text(), QStringLiteral("/d/Tom&&Jerry.qyt"));
        QVERIFY(!actions.at(0)->isChecked());
        // Only the active window's entry is checked.
        QVERIFY(actions.at(1)->isChecked());

        // An entry brings its window to the front.
        actions.at(0)->trigger();
        QVERIFY(QTest::qWaitForWindowActive(untitled));
        Q_EMIT menu->aboutToShow();
        QCOMPARE(menu->actions().size(), 2); // rebuilt, not added to
        QVERIFY(menu->actions().at(0)->isChecked());
        QVERIFY(!menu->actions().at(1)->isChecked());
    }

    // Launched while the application is already active: the first phase runs once, on the
    // next pass of the event loop.
    void menuBarAfterTheLaunch()
    {
        auto* window = new TestWindow;
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        app()->phases.clear();
        // The application is already active, so delayedLaunchAsync queues the first phase instead
        // of running it during the call.
        app()->delayedLaunchAsync();
        QVERIFY(app()->phases.isEmpty());
        // One pass of the event loop runs the queued first phase.
        QCoreApplication::processEvents();
        QCOMPARE(app()->phases, QStringList{"first phase"});
        QEvent activation(QEvent::ApplicationActivate);
        // An activation event after the launch does not start the first phase again.
        QCoreApplication::sendEvent(app(), &activation);
        // Nor would the launch timer (200 ms) of an inactive start run it again.
        EventWaits::letTimersFire(300);
        QCOMPARE(app()->phases, QStringList{"first phase"});

        QMenuBar* bar = app()->applicationMenuBar();
        QVERIFY(bar);
        QStringList menus;
        for (const QAction* action : bar->actions())
            menus << action->text();
        // Menu titles keep their & shortcut markers.
        QCOMPARE(menus, (QStringList{"&File", "&Window", "&Help"}));
        QStringList file;
        for (const QAction* action : bar->actions().first()->menu()->actions())
            file << (action->isSeparator() ? QStringLiteral("|") : action->text());
        QCOMPARE(file, (QStringList{"&New project", "&Open project...", "Open recent", "|", "Preferences...", "|",
                                    "&Quit"}));
    }

    void recentFileOpensThroughTheApplication()
    {
        app()->openQueuedFiles();
        // The recent-files provider's loadFile signal opens the file through the application,
        // which creates a window holding that file name.
        Q_EMIT GRecentFileProvider::instance()->loadFile(QStringLiteral("/d/three.qyt"));
        QVERIFY(app()->lastCreatedWindow());
        QCOMPARE(app()->lastCreatedWindow()->fileName(), QStringLiteral("/d/three.qyt"));
    }
};

QY_TEST_MAIN_FUNCTION(TestWindowMenu)
{
    TempHome home;
    // Settings go to an ini file inside the temporary home, set before the application is created.
    GSettingsBase::setIniFile(home.settingsIni());
    TestApplication application(argc, argv, false);
    // Registers the .qyt document type with TestWindow as its window class, so the named windows
    // and recent files in these tests have a type.
    theFileTypeRegistry()->registerType(QStringLiteral("test"), QStringLiteral("Test documents"),
                                        QStringLiteral(".qyt"), QString(), true, false, true,
                                        TestWindow::staticMetaObject);
    TestWindowMenu test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_windowmenu.moc"
