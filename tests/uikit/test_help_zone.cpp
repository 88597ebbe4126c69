#include "foundation/GSettings.h"
#include "support/TempHome.h"
#include "support/UrlRecorder.h"
#include "uikit/DesktopLinks.h"
#include "uikit/GGlobalIgnoreList.h"
#include "uikit/GHelpBox.h"
#include "uikit/GHelpItemProvider.h"
#include "uikit/GHelpZone.h"
#include "uikit/GLinkDispatcher.h"
#include "uikit/GWidgetStyles.h"
#include "uikit/IProjectIgnoreList.h"
#include "uikit/KitServices.h"
#include "support/main/TestMain.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

class FakeProjectList : public IProjectIgnoreList
{
public:
    QStringList ids;
    bool isIgnored(const QString& id) override { return ids.contains(id); }
    void ignore(const QString& id) override { ids.append(id); }
};

class TestHelpZone : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void itemToString_data();
    void itemToString();
    void itemValidity();
    void propertySolutionSetsTheProperty();

    void errorBoxHasNoCloseButton();
    void closeWithoutProjectListIgnoresAtOnce();
    void closeMenuEntries_data();
    void closeMenuEntries();
    void solutionHidesFirstAndRunsQueued();
    void displayedEventOnlyOnce();
    void linksTakeTheLinkColour();
    void typeOutsideTheTableUsesTheFirstColour();
    void linkClickOpensOnlyWebAndMail_data();
    void linkClickOpensOnlyWebAndMail();

    void providersInKeyOrder();
    void emptyDeliveryRemovesOnlyThatProvider();
    void ignoredItemsGetNoBox();
    void remindLaterUntilTimerFires();
    void sameItemsAgainEmitNothing();
    void projectListHidesItems();
    void rebuildAfterParentGone();

    void ignoreWarningOnlyOnce();
    void resetOfPostponedIdStoresAndSignals();
    void resetAllClearsBoth();
    void linkDispatcherRoutesKnownLinks();

private:
    static GHelpItem item(const QString& id, int type = GHelpItem::Info,
                          int ignore = GHelpItem::IgnoreGloballyOrInProject)
    {
        return GHelpItem(type, id, QStringLiteral("Message ") + id, {}, ignore);
    }
    // A zone in a laid-out parent, with providers added in the given order.
    struct ZoneFixture
    {
        QWidget parent;
        GHelpZone* zone;
        QList<GHelpItemProvider*> providers;
        explicit ZoneFixture(int providerCount) : zone(new GHelpZone(&parent))
        {
            (new QVBoxLayout(&parent))->addWidget(zone);
            for (int i = 0; i < providerCount; ++i) {
                providers << new GHelpItemProvider;
                zone->addHelpItemProvider(providers.last());
            }
        }
    };
    static QStringList ids(const GHelpZone& zone)
    {
        QStringList out;
        for (GHelpBox* box : zone.boxes())
            out << box->item().id();
        return out;
    }

    std::unique_ptr<TempHome> mHome;
    std::unique_ptr<UrlRecorder> mSink;
    QList<QPair<QString, QHash<QString, QVariant>>> mEvents;
};

void TestHelpZone::init()
{
    mHome = std::make_unique<TempHome>();
    QVERIFY(mHome->isValid());
    GGlobalIgnoreList::instance()->resetIgnoredWarnings();
    mSink = std::make_unique<UrlRecorder>();
    mEvents.clear();
    KitServices::setEventObserver([this](const QString& name, const QHash<QString, QVariant>& p) {
        mEvents.append({name, p});
    });
}

void TestHelpZone::cleanup()
{
    KitServices::setEventObserver({});
    mSink.reset();
    GGlobalIgnoreList::instance()->resetIgnoredWarnings();
    mHome.reset();
}

void TestHelpZone::itemToString_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("info") << 0 << "Info: a\nb\n - Solution: Fix";
    QTest::newRow("warning") << 1 << "Warning: a\nb\n - Solution: Fix";
    QTest::newRow("error") << 2 << "Error: a\nb\n - Solution: Fix";
    QTest::newRow("other") << 5 << "a\nb\n - Solution: Fix";
}

void TestHelpZone::itemToString()
{
    QFETCH(int, type);
    QFETCH(QString, expected);
    const GHelpItem it(type, QStringLiteral("x"), QStringLiteral("a<br/>b"),
                       {GHelpItem::Solution(QStringLiteral("Fix"), [] {})});
    QCOMPARE(it.toString(), expected);
}

void TestHelpZone::itemValidity()
{
    const GHelpItem empty;
    QCOMPARE(empty.type(), 0);
    QCOMPARE(empty.ignoreActions(), 1);
    QVERIFY(!empty.isValid());
    QVERIFY(!GHelpItem(0, QStringLiteral("id"), QString()).isValid());
    QVERIFY(!GHelpItem(0, QString(), QStringLiteral("m")).isValid());
    QVERIFY(GHelpItem(0, QStringLiteral("id"), QStringLiteral("m")).isValid());
}

void TestHelpZone::propertySolutionSetsTheProperty()
{
    QObject target;
    const GHelpItem::Solution s(QStringLiteral("Do"), &target, QStringLiteral("flag"), 42);
    s.exec();
    QCOMPARE(target.property("flag").toInt(), 42);
}

void TestHelpZone::errorBoxHasNoCloseButton()
{
    QWidget parent;
    GHelpBox error(item(QStringLiteral("e"), GHelpItem::Error), nullptr, &parent);
    QVERIFY(!error.closeButton());
    GHelpBox warning(item(QStringLiteral("w"), GHelpItem::Warning), nullptr, &parent);
    QVERIFY(warning.closeButton());
}

void TestHelpZone::closeWithoutProjectListIgnoresAtOnce()
{
    QWidget parent;
    GHelpBox box(item(QStringLiteral("w1")), nullptr, &parent);
    parent.show();
    QSignalSpy dismissed(&box, &GHelpBox::dismissed);
    box.closeButton()->click();
    QVERIFY(!box.lastMenu());
    QVERIFY(box.isHidden());
    QCOMPARE(dismissed.size(), 1);
    QCOMPARE(dismissed.first().at(1).toString(), QStringLiteral("global"));
    QCOMPARE(GSettingsBase().value(QStringLiteral("ignoredWarnings")).toStringList(),
             QStringList{QStringLiteral("w1")});
}

void TestHelpZone::closeMenuEntries_data()
{
    QTest::addColumn<int>("ignoreActions");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("how");
    QTest::newRow("project") << 1 << 0 << "Ignore in project" << "project";
    QTest::newRow("always") << 1 << 1 << "Ignore always" << "global";
    QTest::newRow("later") << 2 << 0 << "Remind me later" << "later";
    QTest::newRow("never again") << 2 << 1 << "Don't show again" << "global";
}

void TestHelpZone::closeMenuEntries()
{
    QFETCH(int, ignoreActions);
    QFETCH(int, entry);
    QFETCH(QString, text);
    QFETCH(QString, how);
    FakeProjectList project;
    QWidget parent;
    GHelpBox box(item(QStringLiteral("m"), GHelpItem::Info, ignoreActions), &project, &parent);
    parent.show();
    QSignalSpy dismissed(&box, &GHelpBox::dismissed);
    box.closeButton()->click();
    QVERIFY(box.lastMenu());
    const QList<QAction*> actions = box.lastMenu()->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(entry)->text(), text);
    box.lastMenu()->hide();
    actions.at(entry)->trigger();
    QVERIFY(box.isHidden());
    QCOMPARE(dismissed.size(), 0); // the action itself runs queued
    QTRY_COMPARE(dismissed.size(), 1);
    QCOMPARE(dismissed.first().at(1).toString(), how);
    auto* list = GGlobalIgnoreList::instance();
    QCOMPARE(project.ids.contains(QStringLiteral("m")), how == QLatin1String("project"));
    QCOMPARE(list->ignoredWarnings().contains(QStringLiteral("m")), how == QLatin1String("global"));
    QCOMPARE(list->remindLaterIds().contains(QStringLiteral("m")), how == QLatin1String("later"));
}

void TestHelpZone::solutionHidesFirstAndRunsQueued()
{
    QWidget parent;
    int runs = 0;
    bool hiddenWhenRun = false;
    GHelpBox* boxPtr = nullptr;
    GHelpItem it(0, QStringLiteral("s"), QStringLiteral("m"),
                 {GHelpItem::Solution(QStringLiteral("A"), [] {}),
                  GHelpItem::Solution(QStringLiteral("B"), [&] {
                      ++runs;
                      hiddenWhenRun = boxPtr->isHidden();
                  })});
    GHelpBox box(it, nullptr, &parent);
    boxPtr = &box;
    parent.show();
    QSignalSpy triggered(&box, &GHelpBox::solutionTriggered);
    const QList<QAbstractButton*> buttons = box.solutionButtons();
    QCOMPARE(buttons.size(), 2);
    buttons.at(1)->click();
    QVERIFY(box.isHidden());
    QCOMPARE(runs, 0);
    QTRY_COMPARE(runs, 1);
    QVERIFY(hiddenWhenRun);
    QCOMPARE(triggered.size(), 1);
    QCOMPARE(triggered.first().at(1).toInt(), 1);
}

void TestHelpZone::displayedEventOnlyOnce()
{
    QWidget parent;
    { GHelpBox first(item(QStringLiteral("news1")), nullptr, &parent); }
    { GHelpBox again(item(QStringLiteral("news1")), nullptr, &parent); }
    QCOMPARE(mEvents.size(), 1);
    QCOMPARE(mEvents.first().first, QStringLiteral("help item displayed"));
    QCOMPARE(mEvents.first().second.value(QStringLiteral("id")).toString(),
             QStringLiteral("news1"));
    QVERIFY(!GSettings().isNewHelpItem(QStringLiteral("news1")));
}

void TestHelpZone::linksTakeTheLinkColour()
{
    QWidget parent;
    GHelpBox linked(GHelpItem(0, QStringLiteral("l"),
                              QStringLiteral("see <a href='https://example.org/'>here</a>")),
                    nullptr, &parent);
    QVERIFY(linked.label()->text().contains(
        QStringLiteral("<a style='color: %1' href").arg(GWidgetStyles::HelpBoxLinkColor())));
    GHelpBox plain(GHelpItem(0, QStringLiteral("p"), QStringLiteral("no links<br/>here")),
                   nullptr, &parent);
    QCOMPARE(plain.label()->text(), QStringLiteral("no links<br/>here"));
}

void TestHelpZone::typeOutsideTheTableUsesTheFirstColour()
{
    QWidget parent;
    GHelpBox odd(item(QStringLiteral("odd"), 7), nullptr, &parent);
    QVERIFY(odd.closeButton());
    QVERIFY(odd.styleSheet().contains(GWidgetStyles::HelpBoxColors().first()));
    GHelpBox negative(item(QStringLiteral("neg"), -1), nullptr, &parent);
    QVERIFY(negative.styleSheet().contains(GWidgetStyles::HelpBoxColors().first()));
}

void TestHelpZone::linkClickOpensOnlyWebAndMail_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://example.org/news" << true;
    QTest::newRow("http") << "http://example.org/" << true;
    QTest::newRow("mailto") << "mailto:help@example.org" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("bare path") << "/usr/bin/xterm" << false;
    QTest::newRow("ftp") << "ftp://example.org/x" << false;
    QTest::newRow("smb") << "smb://server/share" << false;
    QTest::newRow("empty host") << "http:///x" << false;
}

void TestHelpZone::linkClickOpensOnlyWebAndMail()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    QWidget parent;
    GHelpBox box(GHelpItem(0, QStringLiteral("u"),
                           QStringLiteral("<a href='%1'>x</a>").arg(link)),
                 nullptr, &parent);
    QSignalSpy clicked(&box, &GHelpBox::urlClicked);
    QMetaObject::invokeMethod(box.label(), "linkActivated", Q_ARG(QString, link));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().at(1).toString(), link);
    QCOMPARE(mSink->opened.size(), opened ? 1 : 0);
    QCOMPARE(mEvents.last().first, QStringLiteral("help item url clicked"));
    QCOMPARE(mEvents.last().second.value(QStringLiteral("url")).toString(), link);
}

void TestHelpZone::providersInKeyOrder()
{
    ZoneFixture f(3);
    GHelpZone* zone = f.zone;
    auto* b = f.providers.at(0);
    auto* a = f.providers.at(1);
    auto* upper = f.providers.at(2);
    emit a->updateHelpItems(QStringLiteral("a"), {item(QStringLiteral("a1")), item(QStringLiteral("a2"))});
    emit b->updateHelpItems(QStringLiteral("b"), {item(QStringLiteral("b1"))});
    QCOMPARE(ids(*zone), (QStringList{"a1", "a2", "b1"}));
    emit upper->updateHelpItems(QStringLiteral("B"), {item(QStringLiteral("B1"))});
    QCOMPARE(ids(*zone), (QStringList{"B1", "a1", "a2", "b1"}));
}

void TestHelpZone::emptyDeliveryRemovesOnlyThatProvider()
{
    ZoneFixture f(2);
    GHelpZone* zone = f.zone;
    auto* a = f.providers.at(0);
    auto* b = f.providers.at(1);
    QSignalSpy hidden(zone, &GHelpZone::helpItemHidden);
    emit a->updateHelpItems(QStringLiteral("a"), {item(QStringLiteral("a1"))});
    emit b->updateHelpItems(QStringLiteral("b"), {item(QStringLiteral("b1"))});
    const QList<GHelpBox*> before = zone->boxes();
    emit a->updateHelpItems(QStringLiteral("a"), {});
    QCOMPARE(ids(*zone), QStringList{QStringLiteral("b1")});
    QVERIFY(!before.contains(zone->boxes().first())); // rebuilt, not kept
    QCOMPARE(hidden.size(), 1);
    QCOMPARE(hidden.first().first().toString(), QStringLiteral("a1"));
    emit b->updateHelpItems(QStringLiteral("b"), {});
    QVERIFY(zone->isEmpty());
}

void TestHelpZone::ignoredItemsGetNoBox()
{
    GGlobalIgnoreList::instance()->ignoreWarning(QStringLiteral("gone"));
    QWidget parent;
    auto* zone = new GHelpZone(&parent);
    QSignalSpy shown(zone, &GHelpZone::helpItemShown);
    zone->onHelpItemsUpdated(QStringLiteral("k"), {item(QStringLiteral("gone"))});
    QVERIFY(zone->isEmpty());
    QCOMPARE(shown.size(), 0);
    zone->onHelpItemsUpdated(QStringLiteral("k"),
                             {item(QStringLiteral("gone")), item(QStringLiteral("here"), 1)});
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().at(0).toString(), QStringLiteral("here"));
    QCOMPARE(shown.first().at(1).toInt(), 1);
}

void TestHelpZone::remindLaterUntilTimerFires()
{
    QWidget parent;
    auto* zone = new GHelpZone(&parent);
    auto* list = GGlobalIgnoreList::instance();
    QSignalSpy changed(list, &GGlobalIgnoreList::ignoredWarningsChanged);
    list->remindMeLater(QStringLiteral("later"));
    list->remindMeLater(QStringLiteral("later"));
    QCOMPARE(changed.size(), 1);
    QVERIFY(list->resetTimer()->isActive());
    QCOMPARE(list->resetTimer()->interval(), 86400000);
    zone->onHelpItemsUpdated(QStringLiteral("k"), {item(QStringLiteral("later"))});
    QVERIFY(zone->isEmpty());
    // Postponements live in memory only.
    QVERIFY(list->ignoredWarnings().isEmpty());
    QMetaObject::invokeMethod(list, "onResetTimerTimeout");
    QCOMPARE(changed.size(), 2);
    zone->onHelpItemsUpdated(QStringLiteral("k"), {item(QStringLiteral("later"))});
    QCOMPARE(ids(*zone), QStringList{QStringLiteral("later")});
}

void TestHelpZone::sameItemsAgainEmitNothing()
{
    QWidget parent;
    auto* zone = new GHelpZone(&parent);
    QSignalSpy shown(zone, &GHelpZone::helpItemShown);
    QSignalSpy hidden(zone, &GHelpZone::helpItemHidden);
    const QList<GHelpItem> items{item(QStringLiteral("x")), item(QStringLiteral("y"))};
    zone->onHelpItemsUpdated(QStringLiteral("k"), items);
    QCOMPARE(shown.size(), 2);
    zone->onHelpItemsUpdated(QStringLiteral("k"), items);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(hidden.size(), 0);
}

void TestHelpZone::projectListHidesItems()
{
    FakeProjectList project;
    project.ids << QStringLiteral("p");
    QWidget parent;
    auto* zone = new GHelpZone(&parent, &project);
    zone->onHelpItemsUpdated(QStringLiteral("k"), {item(QStringLiteral("p")), item(QStringLiteral("q"))});
    QCOMPARE(ids(*zone), QStringList{QStringLiteral("q")});
}

void TestHelpZone::rebuildAfterParentGone()
{
    // A zone taken out of its window (its parent deleted) must still rebuild safely.
    auto* parent = new QWidget;
    auto* layout = new QVBoxLayout(parent);
    auto* zone = new GHelpZone(parent);
    layout->addWidget(zone);
    zone->setParent(nullptr);
    delete parent;
    zone->onHelpItemsUpdated(QStringLiteral("k"), {item(QStringLiteral("z"))});
    QCOMPARE(ids(*zone), QStringList{QStringLiteral("z")});
    // And in a parent without a layout.
    QWidget bare;
    zone->setParent(&bare);
    zone->onHelpItemsUpdated(QStringLiteral("k"), {});
    QVERIFY(zone->isEmpty());
}

void TestHelpZone::ignoreWarningOnlyOnce()
{
    auto* list = GGlobalIgnoreList::instance();
    QSignalSpy changed(list, &GGlobalIgnoreList::ignoredWarningsChanged);
    list->ignoreWarning(QStringLiteral("a"));
    list->ignoreWarning(QStringLiteral("a"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(list->ignoredWarnings(), QStringList{QStringLiteral("a")});
    QVERIFY(list->isWarningIgnored(QStringLiteral("a")));
    QVERIFY(!list->isWarningIgnored(QStringLiteral("A")));
}

void TestHelpZone::resetOfPostponedIdStoresAndSignals()
{
    auto* list = GGlobalIgnoreList::instance();
    list->ignoreWarning(QStringLiteral("kept"));
    list->remindMeLater(QStringLiteral("p"));
    QSignalSpy changed(list, &GGlobalIgnoreList::ignoredWarningsChanged);
    list->resetIgnoredWarning(QStringLiteral("p"));
    QCOMPARE(changed.size(), 1);
    QVERIFY(!list->isWarningIgnored(QStringLiteral("p")));
    QCOMPARE(list->ignoredWarnings(), QStringList{QStringLiteral("kept")});
    list->resetIgnoredWarning(QStringLiteral("unknown"));
    QCOMPARE(changed.size(), 1);
}

void TestHelpZone::resetAllClearsBoth()
{
    auto* list = GGlobalIgnoreList::instance();
    list->ignoreWarning(QStringLiteral("a"));
    list->remindMeLater(QStringLiteral("b"));
    list->resetIgnoredWarnings();
    QVERIFY(!GSettingsBase().contains(QStringLiteral("ignoredWarnings")));
    QVERIFY(!list->isWarningIgnored(QStringLiteral("a")));
    QVERIFY(!list->isWarningIgnored(QStringLiteral("b")));
}

void TestHelpZone::linkDispatcherRoutesKnownLinks()
{
    GLinkDispatcher dispatcher;
    auto* action = new QAction(&dispatcher);
    QSignalSpy triggered(action, &QAction::triggered);
    dispatcher.setActionForLink(QStringLiteral("#prefs"), action);
    dispatcher.linkActivated(QStringLiteral("#prefs"));
    QCOMPARE(triggered.size(), 1);
    QVERIFY(mSink->opened.isEmpty());
    dispatcher.linkActivated(QStringLiteral("https://example.org/"));
    dispatcher.linkActivated(QStringLiteral("file:///tmp/x"));
    QCOMPARE(mSink->opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/"))});
    delete action;
    dispatcher.linkActivated(QStringLiteral("#prefs")); // a deleted action is skipped
}

QY_TEST_MAIN(TestHelpZone)
#include "test_help_zone.moc"
