#include "uikit/GAction.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QMenu>
#include <QtTest>

#include <memory>

// Records the order in which the observer and the receiver hear of a trigger.
class Receiver : public QObject
{
    Q_OBJECT
public:
    QStringList* log = nullptr;
public Q_SLOTS:
    void act() { log->append(QStringLiteral("slot")); }
};

class TestAction : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { GAction::setClickObserver({}); }

    void withoutObserverOnlyTheSlotRuns()
    {
        QStringList log;
        Receiver receiver;
        receiver.log = &log;
        auto* action = new GAction(QStringLiteral("Add"), &receiver, SLOT(act()));
        QCOMPARE(action->parent(), &receiver);
        action->trigger();
        QCOMPARE(log, QStringList{QStringLiteral("slot")});
    }

    void observerHearsFirstAndOnce()
    {
        QStringList log;
        Receiver receiver;
        receiver.log = &log;
        auto* action = new GAction(QStringLiteral("Add"), &receiver, SLOT(act()));
        action->setObjectName(QStringLiteral("add-folder"));
        connect(action, &QAction::triggered, &receiver, [&log] { log << QStringLiteral("later"); });
        GAction::setClickObserver([&log](GAction* a) { log << QStringLiteral("observer ") + a->objectName(); });
        action->trigger();
        QCOMPARE(log, QStringList({QStringLiteral("observer add-folder"), QStringLiteral("slot"),
                                   QStringLiteral("later")}));
    }

    void replacingTheObserverDestroysTheOldOne()
    {
        auto firstState = std::make_shared<int>(0);
        std::weak_ptr<int> watch = firstState;
        GAction::setClickObserver([firstState](GAction*) { ++*firstState; });
        firstState.reset();
        QVERIFY(!watch.expired());
        int second = 0;
        GAction::setClickObserver([&second](GAction*) { ++second; });
        QVERIFY(watch.expired());
        GAction action(nullptr);
        action.trigger();
        QCOMPARE(second, 1);
        GAction::setClickObserver({});
        action.trigger();
        QCOMPARE(second, 1);
    }

    void nullSlotStillReports()
    {
        int reports = 0;
        GAction::setClickObserver([&reports](GAction*) { ++reports; });
        QObject owner;
        auto* action = new GAction(QStringLiteral("Nothing"), &owner, nullptr);
        action->trigger();
        QCOMPARE(reports, 1);
    }

    void separatorHasNoParentAndReports()
    {
        int reports = 0;
        GAction::setClickObserver([&reports](GAction*) { ++reports; });
        std::unique_ptr<GAction> separator(GAction::separator());
        QVERIFY(separator->isSeparator());
        QCOMPARE(separator->parent(), nullptr);
        separator->trigger();
        QCOMPARE(reports, 1);
    }

    void iconsStayOutOfMenus()
    {
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::red);
        QObject owner;
        auto* action = new GAction(QIcon(pixmap), QStringLiteral("Print"), &owner, nullptr);
        QVERIFY(!action->icon().isNull());
        QVERIFY(!action->isIconVisibleInMenu());
        QCOMPARE(action->menuRole(), QAction::NoRole);
        GAction plain(nullptr);
        QVERIFY(!plain.isIconVisibleInMenu());
        QCOMPARE(plain.menuRole(), QAction::NoRole);
    }

    void menuTriggerIsReported()
    {
        QStringList names;
        GAction::setClickObserver([&names](GAction* a) { names << a->objectName(); });
        QMenu menu;
        auto* action = new GAction(QStringLiteral("Zoom in"), &menu, nullptr);
        action->setObjectName(QStringLiteral("zoom-in"));
        menu.addAction(action);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
        QCOMPARE(names, QStringList{QStringLiteral("zoom-in")});
    }
};

QY_TEST_MAIN(TestAction)
#include "test_action.moc"
