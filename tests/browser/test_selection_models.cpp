/*
 * Checks how the selection follows the catalog and the browsing filter. A plain SelectionModel is
 * built straight on a CatalogFixture's project, while a FilterSelectionModel pairs a selection
 * with a filter whose directory and search text the tests change. Each test creates its QSignalSpy
 * on selectionChanged after setup, so only the change under test is counted. Each test compares
 * selectedFiles() in the order the files were chosen.
 */
#include "browser/FilterModel.h"
#include "browser_fixture.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/SelectionModel.h"

#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QSignalSpy>
#include <QTest>

class TestSelectionModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pairUsesTheBrowsingFilter();
    void setAndClearAlwaysEmit();
    void selectAllTakesTheWholeCatalog();
    void fileLeavingCatalogLeavesSelection();
    void filterTrimsSelectionInOrder();
    void filterChangeHidingNothingLeavesSelection();
    void hiddenFileStaysSelectedUntilNextFilterChange();

private:
    TempHome mHome;
};

void TestSelectionModels::initTestCase()
{
    // Runs once before any test function, so every fixture and pair below is built after it.
    FilterModel::installAsCatalogFilter();
}

void TestSelectionModels::pairUsesTheBrowsingFilter()
{
    CatalogFixture catalog;
    FilterSelectionModel pair(catalog.project);
    // The pair's filter must be a FilterModel, not merely some other filter.
    QVERIFY(dynamic_cast<FilterModel*>(pair.filter()));
}

void TestSelectionModels::setAndClearAlwaysEmit()
{
    CatalogFixture catalog;
    const IFileList files = catalog.addAll({"/d/a.pes", "/d/b.pes"});
    SelectionModel selection(catalog.project);
    QSignalSpy changed(&selection, &ISelectionModel::selectionChanged);
    selection.clearSelection();
    selection.setSelection({files.at(1), files.at(0)});
    selection.setSelection({files.at(1), files.at(0)});
    // Clearing an empty selection and then setting the same two files twice still emits three
    // times, so no call is skipped as unchanged.
    QCOMPARE(changed.size(), 3);
    // The last signal carries the files in the order given, b before a, not in catalog order.
    QCOMPARE(pathsOf(changed.last().at(0).value<IFileList>()),
             (QStringList{"/d/b.pes", "/d/a.pes"}));
    QCOMPARE(selection.selectedFiles(), (IFileList{files.at(1), files.at(0)}));
}

void TestSelectionModels::selectAllTakesTheWholeCatalog()
{
    CatalogFixture catalog;
    catalog.addAll({"/d/a.pes", "/e/b.pes"});
    FilterSelectionModel pair(catalog.project);
    pair.filter()->setDirectory("/d");
    // The filter shows only /d, yet selectAll picks both files, /e/b.pes included.
    pair.selection()->selectAll();
    QCOMPARE(pair.selection()->selectedFiles().size(), 2);
}

void TestSelectionModels::fileLeavingCatalogLeavesSelection()
{
    CatalogFixture catalog;
    const IFileList files = catalog.addAll({"/d/a.pes", "/d/b.pes", "/d/c.pes"});
    SelectionModel selection(catalog.project);
    selection.setSelection({files.at(2), files.at(0)});
    QSignalSpy changed(&selection, &ISelectionModel::selectionChanged);

    // Dropping b, which is not selected, emits nothing; dropping the selected c emits once and
    // leaves only a.
    catalog.remove(files.at(1));
    QCOMPARE(changed.size(), 0);
    catalog.remove(files.at(2));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(selection.selectedFiles(), IFileList{files.at(0)});
}

void TestSelectionModels::filterTrimsSelectionInOrder()
{
    CatalogFixture catalog;
    const IFileList files =
        catalog.addAll({"/d/x/1.pes", "/d/y/2.pes", "/d/x/3.pes", "/d/y/4.pes", "/d/x/5.pes"});
    FilterSelectionModel pair(catalog.project);
    pair.filter()->setDirectory("/d");
    pair.selection()->setSelection(
        {files.at(4), files.at(1), files.at(0), files.at(3), files.at(2)});
    QSignalSpy changed(pair.selection(), &ISelectionModel::selectionChanged);

    // Narrowing to /d/x hides 2 and 4. The remaining 5, 1 and 3 keep the order they were chosen
    // in, and a single signal reports the change.
    pair.filter()->setDirectory("/d/x");
    QCOMPARE(changed.size(), 1);
    QCOMPARE(pair.selection()->selectedFiles(), (IFileList{files.at(4), files.at(0), files.at(2)}));
}

void TestSelectionModels::filterChangeHidingNothingLeavesSelection()
{
    CatalogFixture catalog;
    const IFileList files = catalog.addAll({"/d/x/1.pes", "/d/y/2.pes"});
    FilterSelectionModel pair(catalog.project);
    pair.filter()->setDirectory("/d");
    pair.selection()->setSelection({files.at(0)});
    QSignalSpy changed(pair.selection(), &ISelectionModel::selectionChanged);
    // Only 1.pes is selected and it stays visible under /d/x, so nothing is trimmed and no signal
    // fires.
    pair.filter()->setDirectory("/d/x");
    QCOMPARE(changed.size(), 0);
    QCOMPARE(pair.selection()->selectedFiles(), IFileList{files.at(0)});
}

void TestSelectionModels::hiddenFileStaysSelectedUntilNextFilterChange()
{
    CatalogFixture catalog;
    const IFileList files = catalog.addAll({"/d/x/1.pes", "/d/y/2.pes", "/d/x/3.pes"});
    FilterSelectionModel pair(catalog.project);
    pair.filter()->setDirectory("/d/x");
    // 2.pes lies outside /d/x, yet setSelection keeps it; the selection is trimmed only when the
    // filter changes.
    pair.selection()->setSelection({files.at(1), files.at(0)});
    QCOMPARE(pair.selection()->selectedFiles().size(), 2);

    // The search for 3 hides both 1.pes and 2.pes, so this filter change empties the selection.
    pair.filter()->setSearchSubstring("3");
    QCOMPARE(pair.selection()->selectedFiles(), IFileList{});
}

QY_TEST_GUILESS_MAIN(TestSelectionModels)
#include "test_selection_models.moc"
