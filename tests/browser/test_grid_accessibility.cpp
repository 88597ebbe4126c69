/*
 * Checks the accessibility interfaces of the grid view. gridListViewA11yFactory answers only when
 * the object is a GridListView and the class name asked for is exactly that name, and it gives a
 * GridListViewAccessible with the List role. That interface hands out GridItemAccessible items by
 * row: childCount reports none, each item is made once per list interface and found again by
 * indexOfChild, and an item describes whatever file stands at its row, outliving model resets and
 * the view. The AccessibleGrid fixture builds the catalog, model and shown view that each test
 * queries.
 */
#include "browser/EmbroideryGridModel.h"
#include "browser/GridItemAccessible.h"
#include "browser/GridListView.h"
#include "browser/GridListViewAccessible.h"
#include "browser_fixture.h"

#include "preview/PreviewCache.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QAccessible>
#include <QListView>
#include <QTest>

#include <memory>

namespace {

// Builds a grid of the given paths that is shown and laid out, so item rectangles and texts come
// from real tiles.
struct AccessibleGrid
{
    explicit AccessibleGrid(const QStringList& paths)
    {
        files = catalog.addAll(paths);
        model.setFiles(files);
        // The view is held by pointer, so a test can destroy it while the model lives on.
        view = std::make_unique<GridListView>(nullptr);
        view->setModel(&model);
        view->resize(760, 600);
        view->show();
        // Lays the items out at once instead of waiting for the event loop, so visualRect is valid
        // right away.
        view->doItemsLayout();
    }

    // QAccessible caches the interface it builds for a widget, so every call gives the same list
    // interface until that one is deleted.
    QAccessibleInterface* list() const { return QAccessible::queryAccessibleInterface(view.get()); }

    // Members are destroyed in reverse order, so the view goes first, before the model it shows
    // and the catalog its files come from.
    CatalogFixture catalog;
    IFileList files;
    EmbroideryGridModel model{nullptr};
    std::unique_ptr<GridListView> view;
};

// A widget whose class claims to be something else entirely.
class NotAGrid : public QListView
{
    Q_OBJECT
};

} // namespace

class TestGridAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void factoryAnswersOnlyTheGrid_data();
    void factoryAnswersOnlyTheGrid();
    void gridIsAListOfNamedItems_data();
    void gridIsAListOfNamedItems();
    void itemsAreMadeOnceAndFoundAgain();
    void childrenOutsideTheRowsAreNull_data();
    void childrenOutsideTheRowsAreNull();
    void statesFollowSelectionAndCurrent_data();
    void statesFollowSelectionAndCurrent();
    void rectIsTheTileOnScreen();
    void itemsOutliveTheirRowsAndView();

private:
    TempHome mHome;
};

void TestGridAccessibility::initTestCase()
{
    // Pausing the preview cache keeps real renders from starting while the grids paint.
    PreviewCache::instance()->paused = true;
    // The grid view installs its factory on first construction.
    GridListView first(nullptr);
    // Accessibility is switched on for the whole run, before any test queries an interface.
    QAccessible::setActive(true);
}

void TestGridAccessibility::cleanupTestCase()
{
    // Ends the preview cache after the last test.
    PreviewCache::shutdown();
}

// Only the exact class name together with a real GridListView gives an interface. A longer name,
// other letter case, another class name, a plain QObject, no object or a NotAGrid all give null;
// NotAGrid's Q_OBJECT gives it a class name of its own.
void TestGridAccessibility::factoryAnswersOnlyTheGrid_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("object");
    QTest::addColumn<bool>("answered");

    QTest::newRow("the grid") << "GridListView"
                              << "grid" << true;
    QTest::newRow("longer name") << "GridListViewX"
                                 << "grid" << false;
    QTest::newRow("other case") << "gridlistview"
                                << "grid" << false;
    QTest::newRow("plain list view") << "QListView"
                                     << "grid" << false;
    QTest::newRow("not a widget") << "GridListView"
                                  << "object" << false;
    QTest::newRow("no object") << "GridListView"
                               << "null" << false;
    QTest::newRow("widget of another class") << "GridListView"
                                             << "other" << false;
}

void TestGridAccessibility::factoryAnswersOnlyTheGrid()
{
    QFETCH(QString, className);
    QFETCH(QString, object);
    QFETCH(bool, answered);

    GridListView grid(nullptr);
    NotAGrid other;
    QObject plain;
    // The word in the object column picks what the factory receives, and any other word means no
    // object.
    QObject* target = object == "grid"     ? static_cast<QObject*>(&grid)
                      : object == "object" ? &plain
                      : object == "other"  ? static_cast<QObject*>(&other)
                                           : nullptr;
    QAccessibleInterface* iface = gridListViewA11yFactory(className, target);
    QCOMPARE(iface != nullptr, answered);
    if (iface) {
        // Registering hands the interface to QAccessible's cache, so it can be deleted by id once
        // checked.
        const QAccessible::Id id = QAccessible::registerAccessibleInterface(iface);
        QCOMPARE(iface->role(), QAccessible::List);
        QCOMPARE(static_cast<GridListViewAccessible*>(iface)->gridView(), &grid);
        QAccessible::deleteAccessibleInterface(id);
    }
}

// Each expected name is the path's last part, with spaces, letter case and non-Latin letters kept
// as they are.
void TestGridAccessibility::gridIsAListOfNamedItems_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << "/d/Rose.pes"
                           << "Rose.pes";
    QTest::newRow("blanks and case") << "/home/user/My Designs/big HEART.DST"
                                     << "big HEART.DST";
    QTest::newRow("non-Latin") << "/d/Роза.jef"
                               << "Роза.jef";
}

void TestGridAccessibility::gridIsAListOfNamedItems()
{
    QFETCH(QString, path);
    QFETCH(QString, name);

    // A second file comes along, so the tested item is not the only row.
    AccessibleGrid grid({"/d/aaa first.pes", path});
    QAccessibleInterface* list = grid.list();
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QVERIFY(dynamic_cast<GridListViewAccessible*>(list));
    // The rows are reached one by one, never counted as children.
    QCOMPARE(list->childCount(), 0);

    // The model decides the row order, so the row is looked up from the file instead of being
    // assumed.
    const int row = grid.model.rowsForFiles({grid.files.at(1)}).first();
    QAccessibleInterface* item = list->child(row);
    QVERIFY(item);
    QVERIFY(item->isValid());
    QCOMPARE(item->role(), QAccessible::ListItem);
    QCOMPARE(item->text(QAccessible::Name), name);
    QCOMPARE(item->text(QAccessible::Description), QString());
    QCOMPARE(item->parent(), list);
    // An item has no QObject behind it and no children of its own, so every child query gives null
    // or -1.
    QCOMPARE(item->object(), nullptr);
    QCOMPARE(item->childCount(), 0);
    QCOMPARE(item->child(0), nullptr);
    QCOMPARE(item->childAt(0, 0), nullptr);
    QCOMPARE(item->indexOfChild(list), -1);
    // Setting the name has no effect; it stays the file's name.
    item->setText(QAccessible::Name, "renamed");
    QCOMPARE(item->text(QAccessible::Name), name);
}

void TestGridAccessibility::itemsAreMadeOnceAndFoundAgain()
{
    AccessibleGrid grid({"/d/a.pes", "/d/b.pes", "/d/c.pes"});
    QAccessibleInterface* list = grid.list();
    // Asking twice for the same row gives the same pointer, so the list keeps the items it made.
    QAccessibleInterface* item = list->child(0);
    QCOMPARE(list->child(0), item);
    QCOMPARE(list->indexOfChild(item), 0);
    QCOMPARE(list->indexOfChild(list->child(2)), 2);

    // An item made outside the list is not one of its children, even for a valid row.
    GridItemAccessible stranger(grid.view.get(), 1);
    QCOMPARE(list->indexOfChild(&stranger), -1);

    // A new list interface makes new items.
    const QAccessible::Id listId = QAccessible::uniqueId(list);
    // Deleting the list interface by id makes the next query build a new list with items of its
    // own.
    QAccessible::deleteAccessibleInterface(listId);
    QAccessibleInterface* again = grid.list();
    QVERIFY(again);
    QAccessibleInterface* fresh = again->child(0);
    QVERIFY(fresh);
    QCOMPARE(again->indexOfChild(fresh), 0);
    QCOMPARE(fresh->text(QAccessible::Name), QString("a.pes"));
}

void TestGridAccessibility::childrenOutsideTheRowsAreNull_data()
{
    QTest::addColumn<int>("index");

    // For a grid of three files, -1, the row count 3 and a far index are all outside the rows.
    QTest::newRow("negative") << -1;
    QTest::newRow("row count") << 3;
    QTest::newRow("far beyond") << 1000;
}

void TestGridAccessibility::childrenOutsideTheRowsAreNull()
{
    QFETCH(int, index);

    AccessibleGrid grid({"/d/a.pes", "/d/b.pes", "/d/c.pes"});
    QCOMPARE(grid.list()->child(index), nullptr);

    // A view with no model gives null for any row.
    GridListView withoutModel(nullptr);
    QAccessibleInterface* empty = QAccessible::queryAccessibleInterface(&withoutModel);
    QCOMPARE(empty->child(0), nullptr);
}

void TestGridAccessibility::statesFollowSelectionAndCurrent_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("focused");

    // Rows 1 and 2 are selected, row 2 is current.
    QTest::newRow("unselected") << 0 << false << false;
    QTest::newRow("selected") << 1 << true << false;
    QTest::newRow("selected and current") << 2 << true << true;
    QTest::newRow("last") << 3 << false << false;
}

void TestGridAccessibility::statesFollowSelectionAndCurrent()
{
    QFETCH(int, row);
    QFETCH(bool, selected);
    QFETCH(bool, focused);

    AccessibleGrid grid({"/d/a.pes", "/d/b.pes", "/d/c.pes", "/d/d.pes"});
    // setCurrentIndex with Select both selects row 2 and makes it current, so rows 1 and 2 end up
    // selected.
    grid.view->selectionModel()->select(grid.model.index(1), QItemSelectionModel::Select);
    grid.view->selectionModel()->setCurrentIndex(grid.model.index(2), QItemSelectionModel::Select);
    const QAccessible::State state = grid.list()->child(row)->state();
    // Every item is focusable and selectable, whatever its state.
    QVERIFY(state.focusable);
    QVERIFY(state.selectable);
    QCOMPARE(bool(state.selected), selected);
    QCOMPARE(bool(state.focused), focused);
}

void TestGridAccessibility::rectIsTheTileOnScreen()
{
    AccessibleGrid grid({"/d/a.pes", "/d/b.pes", "/d/c.pes", "/d/d.pes", "/d/e.pes"});
    // The first and the last of five rows are checked; the last lies away from the viewport's
    // origin.
    for (int row : {0, 4}) {
        const QRect tile = grid.view->visualRect(grid.model.index(row));
        // visualRect is in viewport coordinates. The item's rect moves its top-left to global
        // screen coordinates and keeps the tile's size.
        const QRect expected(grid.view->viewport()->mapToGlobal(tile.topLeft()), tile.size());
        QCOMPARE(grid.list()->child(row)->rect(), expected);
    }
}

void TestGridAccessibility::itemsOutliveTheirRowsAndView()
{
    AccessibleGrid grid({"/d/a.pes", "/d/b.pes", "/d/c.pes"});
    QAccessibleInterface* third = grid.list()->child(2);
    QAccessibleInterface* first = grid.list()->child(0);
    const QAccessible::Id firstId = QAccessible::uniqueId(first);

    // After a reset an item describes what now stands at its row, or nothing.
    grid.model.setFiles({grid.files.at(1), grid.files.at(0)});
    // The model now holds two rows, so row 2 is gone: its item is invalid, with no name and a null
    // rect. Row 0 now holds b.pes, and its item reports that name.
    QVERIFY(!third->isValid());
    QCOMPARE(third->text(QAccessible::Name), QString());
    QVERIFY(third->rect().isNull());
    QCOMPARE(first->text(QAccessible::Name), QString("b.pes"));

    // Only the view is destroyed; the model and catalog live on in the fixture.
    grid.view.reset();
    // The view's list interface went with the view and released its items.
    QCOMPARE(QAccessible::accessibleInterface(firstId), nullptr);

    // An item with no view is invalid and empty, but it keeps the focusable and selectable flags
    // and is never selected or focused.
    GridItemAccessible orphan(nullptr, 0);
    QVERIFY(!orphan.isValid());
    QVERIFY(orphan.rect().isNull());
    QCOMPARE(orphan.text(QAccessible::Name), QString());
    const QAccessible::State state = orphan.state();
    QVERIFY(state.focusable && state.selectable && !state.selected && !state.focused);
}

QY_TEST_MAIN(TestGridAccessibility)
#include "test_grid_accessibility.moc"
