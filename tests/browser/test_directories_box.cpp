/*
 * Tests for the folder tree panel. The Box fixture builds a catalog with the watched folders /lib
 * and /usb and files below them, then a FilterModel over its project and a DirectoriesBox joined
 * to both. Each test drives one side and checks that the other follows: the tree selection, the
 * filter's directory, or the catalog's watched and missing folders. Other tests cover expanded
 * folders saved to GSettings and read back, the Delete key signal, the folder context menu, and
 * the lines that RecordedActions collects for selections, clicks and model rebuilds.
 */
#include "browser/DirectoriesBox.h"
#include "browser/FilterModel.h"
#include "browser_fixture.h"

#include "editors/GTreeView.h"
#include "foundation/GSettings.h"
#include "browser/FolderActionsMenu.h"
#include "support/TempHome.h"
#include "widget_fixture.h"
#include "support/main/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// The shared scene: the files give the tree the rows /lib/a, /lib/a/b, /lib/c and /usb/x below the
// two watched folders. The filter needs the project and the box needs both, so they are made in
// that order.
struct Box
{
    Box()
    {
        catalog.project->setSmartFolders({"/lib", "/usb"}, "add directory");
        catalog.addAll({"/lib/a/1.pes", "/lib/a/b/2.pes", "/lib/c/3.pes", "/usb/x/4.pes"});
        filter.reset(new FilterModel(catalog.project));
        box.reset(new DirectoriesBox(nullptr, catalog.project, filter.get()));
    }

    // Reads only column 0 and the first selected row, and returns an empty string when nothing is
    // selected, so tests can compare against QString().
    QString selectedPath() const
    {
        const QModelIndexList rows = box->tree()->selectionModel()->selectedRows(0);
        return rows.isEmpty() ? QString() : box->model().absoluteFilePath(rows.first());
    }
    // An invalid index means the path has no row in the box's model, for example a folder below a
    // missing watched folder.
    QModelIndex row(const QString& path) const { return box->model().indexForPath(path); }

    // Declared first so it is destroyed last, after the box and the filter that were built on its
    // project; members go in reverse order, box before filter.
    CatalogFixture catalog;
    std::unique_ptr<FilterModel> filter;
    std::unique_ptr<DirectoriesBox> box;
};

} // namespace

class TestDirectoriesBox : public QObject
{
    Q_OBJECT

private slots:
    void emptyCatalogShowsPlaceholderModel();
    void watchedFoldersStartExpanded();
    void choosingARowSetsTheFilter();
    void filterFolderSelectsItsRow();
    void rebuildSelectsTheCurrentRowAgain();
    void folderGoingMissingMovesTheFilter();
    void folderLeavingTheLibraryMovesTheFilter_data();
    void folderLeavingTheLibraryMovesTheFilter();
    void expandedFoldersAcrossRuns();
    void deleteKeyRequestsRemoval();
    void missingWatchedFolderInTheTree();
    void folderMenu_data();
    void folderMenu();
    void folderRecords();
    void modelSizeRecordedAfterRebuilds();

private:
    TempHome mHome;
};

// With no watched folders the model has no rows, and the first QAction child of the box must be
// the one labelled Add folder.
void TestDirectoriesBox::emptyCatalogShowsPlaceholderModel()
{
    CatalogFixture catalog;
    FilterModel filter(catalog.project);
    DirectoriesBox box(nullptr, catalog.project, &filter);
    QCOMPARE(box.model().rowCount(), 0);
    QCOMPARE(box.findChildren<QAction*>().first()->text(), QString("Add folder"));
}

// Only the watched folders start open; /lib/a, one level down, starts closed.
void TestDirectoriesBox::watchedFoldersStartExpanded()
{
    Box b;
    QVERIFY(b.box->tree()->isExpanded(b.row("/lib")));
    QVERIFY(b.box->tree()->isExpanded(b.row("/usb")));
    QVERIFY(!b.box->tree()->isExpanded(b.row("/lib/a")));
}

// The link runs from tree to filter: selecting a row sets the filter's directory to that row's
// path, and clearing the selection sets it back to an empty string.
void TestDirectoriesBox::choosingARowSetsTheFilter()
{
    Box b;
    b.box->tree()->selectionModel()->select(b.row("/lib/a/b"), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(b.filter->directoryFilter(), QString("/lib/a/b"));
    b.box->tree()->selectionModel()->clearSelection();
    QCOMPARE(b.filter->directoryFilter(), QString());
}

// The link also runs from filter to tree. A directory with no row in the tree leaves the old
// selection in place, so /lib/c stays selected.
void TestDirectoriesBox::filterFolderSelectsItsRow()
{
    Box b;
    b.filter->setDirectory("/lib/c");
    QCOMPARE(b.selectedPath(), QString("/lib/c"));
    b.filter->setDirectory("/not/in/tree");
    QCOMPARE(b.selectedPath(), QString("/lib/c"));
}

// Adding a file under the new folder /lib/d rebuilds the model; afterwards /lib/a must be both
// selected and current again, and the filter must not have moved.
void TestDirectoriesBox::rebuildSelectsTheCurrentRowAgain()
{
    Box b;
    b.filter->setDirectory("/lib/a");
    b.catalog.addAll({"/lib/d/5.pes"});
    QVERIFY(b.row("/lib/d").isValid());
    QCOMPARE(b.selectedPath(), QString("/lib/a"));
    QCOMPARE(b.box->tree()->currentIndex(), b.row("/lib/a"));
    QCOMPARE(b.filter->directoryFilter(), QString("/lib/a"));
}

// Once /usb is missing its children leave the tree, so a filter on /usb/x moves up to the watched
// folder /usb. A later update that still lists /usb as missing leaves the filter there; /other has
// no row at all.
void TestDirectoriesBox::folderGoingMissingMovesTheFilter()
{
    Box b;
    b.filter->setDirectory("/usb/x");
    b.catalog.setMissing({"/usb"});
    QCOMPARE(b.filter->directoryFilter(), QString("/usb"));
    QCOMPARE(b.selectedPath(), QString("/usb"));
    b.catalog.setMissing({"/usb", "/other"});
    QCOMPARE(b.filter->directoryFilter(), QString("/usb"));
}

// Worked rows: with /usb/x shown and only /lib watched, the filter moves to /lib. With /gone and
// /lib watched and /gone missing, the present /lib wins although /gone comes first. With only the
// missing /gone left, the filter goes to /gone. Emptying the folders and then watching /new ends
// on /new. If /lib/a is still under a watched folder, it stays.
void TestDirectoriesBox::folderLeavingTheLibraryMovesTheFilter_data()
{
    QTest::addColumn<QString>("shown");
    // Each step: the watched folders, then the missing ones.
    QTest::addColumn<QList<QStringList>>("steps");
    QTest::addColumn<QString>("expected");
    QTest::newRow("its watched folder leaves")
        << "/usb/x" << QList<QStringList>{{"/lib"}, {}} << "/lib";
    QTest::newRow("a folder that is there before a missing one")
        << "/usb" << QList<QStringList>{{"/gone", "/lib"}, {"/gone"}} << "/lib";
    QTest::newRow("only missing folders left")
        << "/usb" << QList<QStringList>{{"/gone"}, {"/gone"}} << "/gone";
    QTest::newRow("emptied, then read anew")
        << "/lib/a" << QList<QStringList>{{}, {}, {"/new"}, {}} << "/new";
    QTest::newRow("its folder stays") << "/lib/a" << QList<QStringList>{{"/lib"}, {}} << "/lib/a";
}

void TestDirectoriesBox::folderLeavingTheLibraryMovesTheFilter()
{
    QFETCH(QString, shown);
    QFETCH(QList<QStringList>, steps);
    QFETCH(QString, expected);
    Box b;
    b.filter->setDirectory(shown);
    // Steps are taken in pairs, so a trailing watched list without a missing list would be
    // skipped.
    for (qsizetype i = 0; i + 1 < steps.size(); i += 2) {
        // The watched folders are set on the property itself rather than through setSmartFolders.
        b.catalog.project->smartFoldersProp()->setValueWithoutUndoAndAnnounceChange(steps.at(i));
        b.catalog.setMissing(steps.at(i + 1));
    }
    QCOMPARE(b.filter->directoryFilter(), expected);
    // The selection is compared only when the expected folder has a row in the tree.
    if (b.row(expected).isValid())
        QCOMPARE(b.selectedPath(), expected);
}

// The inner block ends the first box before the second is built, so the second box reads what the
// first saved. The saved list holds only the open folders: /usb was collapsed, so it is left out.
// A watched folder added later, /new, was never saved and must still start open.
void TestDirectoriesBox::expandedFoldersAcrossRuns()
{
    {
        Box b;
        b.box->tree()->collapse(b.row("/usb"));
        b.box->tree()->expand(b.row("/lib/a"));
        GSettings settings;
        b.box->saveFolderState(settings);
        QCOMPARE(settings.value("expandedFolders").toStringList(), (QStringList{"/lib", "/lib/a"}));
    }
    Box b;
    GSettings settings;
    b.box->restoreFolderState(settings);
    b.catalog.project->setSmartFolders({"/lib", "/usb", "/new"}, "add directory");
    QVERIFY(!b.box->tree()->isExpanded(b.row("/usb")));
    QVERIFY(b.box->tree()->isExpanded(b.row("/lib/a")));
    QVERIFY(b.box->expandedFolders().contains("/new"));
}

// The box is shown and the tree focused so the key press reaches it; the spy counts one
// removeSelectedDirectory per Delete.
void TestDirectoriesBox::deleteKeyRequestsRemoval()
{
    Box b;
    b.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.box.get()));
    b.box->tree()->setFocus();
    QSignalSpy removal(b.box.get(), &DirectoriesBox::removeSelectedDirectory);
    QTest::keyClick(b.box->tree(), Qt::Key_Delete);
    QCOMPARE(removal.size(), 1);
}

// /usb/x is opened first so the end of the test can show that its open state survives while it is
// out of the tree. Once /usb is missing, its row reads usb [missing], has no children, and uses
// the palette's disabled text colour. /lib is not touched by this.
void TestDirectoriesBox::missingWatchedFolderInTheTree()
{
    Box b;
    b.box->tree()->expand(b.row("/usb/x"));
    b.catalog.setMissing({"/usb"});
    const QModelIndex usb = b.row("/usb");
    QVERIFY(usb.isValid());
    QCOMPARE(usb.data().toString(), QString("usb [missing]"));
    QCOMPARE(b.box->model().rowCount(usb), 0);
    QVERIFY(!b.row("/usb/x").isValid());
    QCOMPARE(usb.data(Qt::ForegroundRole).value<QBrush>().color(),
             QApplication::palette().color(QPalette::Disabled, QPalette::Text));
    QVERIFY(b.box->tree()->isExpanded(b.row("/lib")));
    // The folder below comes back expanded with its watched folder.
    b.catalog.setMissing({});
    QVERIFY(b.box->tree()->isExpanded(b.row("/usb/x")));
}

// Only a folder below a missing watched folder gets a disabled Open entry; the missing watched
// folder itself keeps it enabled.
void TestDirectoriesBox::folderMenu_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("a present folder") << "/lib/a" << true;
    QTest::newRow("the missing watched folder itself") << "/usb" << true;
    QTest::newRow("below the missing watched folder") << "/usb/x" << false;
}

// The menu is checked twice: first built directly, with its third argument true for paths below
// /usb, and then through the box on the row under the mouse.
void TestDirectoriesBox::folderMenu()
{
    QFETCH(QString, path);
    QFETCH(bool, enabled);

    Box b;
    b.catalog.setMissing({"/usb"});
    {
        FolderActionsMenu menu(nullptr, path, path.startsWith("/usb/"));
        QAction* open = menu.findChild<QAction*>("openFolderAction");
        QVERIFY(open);
        QCOMPARE(open->text(), QString("Open in file manager"));
        QCOMPARE(open->isEnabled(), enabled);
    }
    b.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.box.get()));
    // /usb/x has no row once /usb is missing, so its watched folder is the row aimed at; that is
    // why the box's menu shows one enabled entry in every data row.
    const QModelIndex row = b.row(path.startsWith("/usb/") ? "/usb" : path);
    MenuChooser chooser("");
    b.box->showFolderMenu(b.box->tree()->visualRect(row).center());
    QCOMPARE(chooser.entries, QStringList{"Open in file manager"});
    QCOMPARE(chooser.enabled, QList<bool>{true});
}

// The box is sized and shown so rows have real screen rectangles for the mouse and context events.
void TestDirectoriesBox::folderRecords()
{
    Box b;
    b.box->resize(300, 400);
    b.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.box.get()));
    RecordedActions records;
    QWidget* viewport = b.box->tree()->viewport();

    // A selection made through the selection model counts as the user's and is recorded once.
    b.box->tree()->selectionModel()->select(b.row("/lib/a"), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(records.actions, QStringList{"Folders|folder selection changed"});
    // A folder chosen elsewhere selects its row without a record.
    b.filter->setDirectory("/lib/c");
    QCOMPARE(records.actions.size(), 1);

    // A click and then a double-click on /lib/a; the record says it has children because /lib/a/b
    // lies below it.
    const QPoint onA = b.box->tree()->visualRect(b.row("/lib/a")).center();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, onA);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, onA);
    QCOMPARE(records.actions.last(), QString("Folders|folder double-clicked"));
    QCOMPARE(records.details.last(), (QMap<QString, QString>{{"hasChildren", "true"}}));

    // Records are cleared so that the two context events below can be counted apart from the
    // clicks.
    records.actions.clear();
    {
        MenuChooser chooser("");
        QContextMenuEvent onRow(QContextMenuEvent::Mouse, onA, viewport->mapToGlobal(onA));
        QCoreApplication::sendEvent(viewport, &onRow);
        QCOMPARE(chooser.entries.size(), 1);
    }
    // A 400-pixel-high tree with six rows leaves empty space near the bottom-left corner; the next
    // line proves the point is off every row.
    const QPoint beside(5, viewport->height() - 5);
    QVERIFY(!b.box->tree()->indexAt(beside).isValid());
    QContextMenuEvent offRows(QContextMenuEvent::Mouse, beside, viewport->mapToGlobal(beside));
    QCoreApplication::sendEvent(viewport, &offRows);
    // Together the context event on a row and the one beside the rows leave exactly this one
    // record.
    QCOMPARE(records.actions, QStringList{"Folders|folder right-clicked"});
}

// The first rebuild after the box exists records the model size: 2 top-level folders and 4 below
// them (/lib/a, /lib/a/b, /lib/c, /usb/x). Another file in /lib/a leaves the counts at 2 and 4 and
// adds no record. The new folder /lib/e raises the count to 5 and does add one.
void TestDirectoriesBox::modelSizeRecordedAfterRebuilds()
{
    Box b;
    RecordedActions records;
    b.catalog.addAll({"/lib/a/6.pes"});
    QCOMPARE(records.actions, QStringList{"Folders|folder model updated"});
    QCOMPARE(records.details.last(),
             (QMap<QString, QString>{{"toplevel folders", "2"}, {"subfolders", "4"}}));
    b.catalog.addAll({"/lib/a/7.pes"});
    QCOMPARE(records.actions.size(), 1);
    b.catalog.addAll({"/lib/e/8.pes"});
    QCOMPARE(records.actions.size(), 2);
    QCOMPARE(records.details.last(),
             (QMap<QString, QString>{{"toplevel folders", "2"}, {"subfolders", "5"}}));
}

QY_TEST_MAIN(TestDirectoriesBox)
#include "test_directories_box.moc"
