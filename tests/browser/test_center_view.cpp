/*
 * Checks that the centre view stacks a filter bar, a grid of previews and a news area, and that it
 * passes select-all, zoom and the grid's requests between the grid and the window. Each test gets
 * a fresh temporary home and a catalog with four designs under one smart folder. build() then
 * makes a filter-and-selection model and the view over it. cleanup() drops the view, model,
 * catalog and home in that order, because the view is handed the model as a raw pointer and both
 * use the catalog's project. The last tests check that the grid draws the pictures in its hints
 * when no folder is shown, with or without the view around it.
 */
#include "browser/CenterView.h"
#include "browser/FilterBar.h"
#include "browser/FilterModel.h"
#include "browser/GridListView.h"
#include "browser/NewsArea.h"
#include "browser/PreviewBrowser.h"
#include "browser/PreviewSheet.h"
#include "browser_fixture.h"

#include "catalog/FilterSelectionModel.h"
#include "catalog/ISelectionModel.h"
#include "preview/PreviewCache.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

class TestCenterView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void stacksFilterBarGridAndNewsArea();
    void selectAllTakesTheShownDesigns_data();
    void selectAllTakesTheShownDesigns();
    void requestsOfTheGridReachTheWindow();
    void zoomReachesTheGrid();
    void gridOpensTheSafePreviewSheet();
    void gridHintsCarryTheDrawnPictures();
    void gridServicesServeAGridOfItsOwn();

private:
    // Makes a new model and a view over it, then applies the folder and the search through the
    // model's filter. The filter is set after the view exists, so the view takes these as filter
    // changes. An empty folder or search is left unset. The view is sized and shown so its layout
    // and child widgets are in place before a test inspects them.
    void build(const QString& folder, const QString& search = QString());

    std::unique_ptr<TempHome> mHome;
    std::unique_ptr<CatalogFixture> mCatalog;
    std::unique_ptr<FilterSelectionModel> mModel;
    std::unique_ptr<CenterView> mView;
    // The designs init() adds to the catalog; tests pick single designs from it by index.
    IFileList mFiles;
};

void TestCenterView::initTestCase()
{
    // The registration lets IFileList travel as a signal argument and be read back from a
    // QSignalSpy's QVariant, as requestsOfTheGridReachTheWindow does with value<IFileList>().
    qRegisterMetaType<IFileList>();
    // Done once for the whole run, before any FilterSelectionModel is built.
    FilterModel::installAsCatalogFilter();
}

// The grid's previews come from the shared cache; its workers stop before the application
// object goes, as the program stops them when it quits.
void TestCenterView::cleanupTestCase()
{
    PreviewCache::shutdown();
}

void TestCenterView::init()
{
    mHome = std::make_unique<TempHome>();
    mCatalog = std::make_unique<CatalogFixture>();
    // /lib becomes the library's only smart folder, and every design added below lies under it.
    mCatalog->project->setSmartFolders({"/lib"}, "add directory");
    // Three designs go under Flowers and one under Animals. The rows of
    // selectAllTakesTheShownDesigns_data depend on exactly this set.
    mFiles = mCatalog->addAll({"/lib/Flowers/rose.pes", "/lib/Flowers/tulip.pes",
                               "/lib/Flowers/rosebud.dst", "/lib/Animals/cat.jef"});
}

void TestCenterView::cleanup()
{
    // The view goes first because it holds a raw pointer to the model; the home goes last so
    // nothing still uses its files.
    mView.reset();
    mModel.reset();
    mCatalog.reset();
    mHome.reset();
}

void TestCenterView::build(const QString& folder, const QString& search)
{
    mModel = std::make_unique<FilterSelectionModel>(mCatalog->project);
    mView = std::make_unique<CenterView>(nullptr, mCatalog->project, mModel.get());
    if (!folder.isEmpty())
        mModel->filter()->setDirectory(folder);
    if (!search.isEmpty())
        mModel->filter()->setSearchSubstring(search);
    mView->resize(800, 600);
    mView->show();
}

void TestCenterView::stacksFilterBarGridAndNewsArea()
{
    build("/lib");
    // The view's own layout must be a vertical box; any other layout type fails here as a null
    // pointer.
    auto* layout = qobject_cast<QVBoxLayout*>(mView->layout());
    QVERIFY(layout);
    // Exactly three items: the filter bar, then the grid, then the news area, with no margins or
    // spacing between them.
    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(layout->itemAt(0)->widget(), static_cast<QWidget*>(mView->filterBar()));
    QCOMPARE(layout->itemAt(1)->widget(), static_cast<QWidget*>(mView->previewBrowser()));
    // The news area is checked only by its type, since the view is not asked for it.
    QVERIFY(qobject_cast<NewsArea*>(layout->itemAt(2)->widget()));
    // Nothing to tell: the news area takes no room.
    QVERIFY(layout->itemAt(2)->widget()->isHidden());
}

void TestCenterView::selectAllTakesTheShownDesigns_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("selected");
    // In Flowers, "rose" matches rose.pes and rosebud.dst but not tulip.pes. The expected list is
    // already in sorted order, matching the sort applied at the check.
    QTest::newRow("folder and search")
        << "/lib/Flowers" << "rose"
        << QStringList{"/lib/Flowers/rose.pes", "/lib/Flowers/rosebud.dst"};
    QTest::newRow("folder") << "/lib/Animals" << "" << QStringList{"/lib/Animals/cat.jef"};
    // With no folder set, nothing is shown, so select-all must still emit one change while the
    // selection stays empty.
    QTest::newRow("no folder") << "" << "" << QStringList{};
}

void TestCenterView::selectAllTakesTheShownDesigns()
{
    QFETCH(QString, folder);
    QFETCH(QString, search);
    QFETCH(QStringList, selected);
    build(folder, search);
    ISelectionModel* selection = mModel->selection();
    QSignalSpy changed(selection, &ISelectionModel::selectionChanged);
    mView->selectAll();
    // Select-all sends one change for the whole set, including when the set is empty.
    QCOMPARE(changed.size(), 1);
    // The selection holds exactly what the filter shows, in the filter's order.
    QCOMPARE(pathsOf(selection->selectedFiles()), pathsOf(mModel->filter()->filteredFiles()));
    QStringList paths = pathsOf(selection->selectedFiles());
    // Sorting makes the comparison with the data row independent of the filter's order.
    paths.sort();
    QCOMPARE(paths, selected);
}

void TestCenterView::requestsOfTheGridReachTheWindow()
{
    build("/lib");
    QSignalSpy usb(mView.get(), &CenterView::copyToUsbRequested);
    QSignalSpy add(mView.get(), &CenterView::addFolderRequested);
    QSignalSpy relocate(mView.get(), &CenterView::selectNewLocationRequested);
    QSignalSpy remove(mView.get(), &CenterView::removeFolderRequested);
    // Two designs from different folders, so the view has to forward the list as it came.
    const IFileList files{mFiles[0], mFiles[3]};
    // The grid's signals are emitted directly. The view must pass each one on once, with its
    // argument unchanged.
    Q_EMIT mView->previewBrowser()->copyToUsbRequested(files);
    Q_EMIT mView->previewBrowser()->addFolderRequested();
    Q_EMIT mView->previewBrowser()->selectNewLocationRequested("/gone");
    Q_EMIT mView->previewBrowser()->removeFolderRequested();
    QCOMPARE(usb.size(), 1);
    QCOMPARE(pathsOf(usb.first().first().value<IFileList>()), pathsOf(files));
    QCOMPARE(add.size(), 1);
    QCOMPARE(relocate.first().first().toString(), QStringLiteral("/gone"));
    QCOMPARE(remove.size(), 1);
}

void TestCenterView::zoomReachesTheGrid()
{
    build("/lib");
    const int before = mView->previewBrowser()->zoomPercent();
    // One step in and one step out must return the grid to its starting percent, so the two steps
    // have to match.
    mView->zoomIn();
    const int larger = mView->previewBrowser()->zoomPercent();
    QVERIFY(larger > before);
    mView->zoomOut();
    QCOMPARE(mView->previewBrowser()->zoomPercent(), before);
}

void TestCenterView::gridOpensTheSafePreviewSheet()
{
    build("/lib/Flowers");
    // With one design selected, openSelection has something to open.
    mModel->selection()->setSelection({mFiles[0]});
    // The design does not exist: the sheet shows the loading tile at once and the error tile
    // when the off-thread read has failed; the window never waits for it.
    bool sawSheet = false;
    // The sheet is modal, so this zero-delay timer fires inside its event loop once it is showing.
    // The timer closes the sheet, which lets openSelection return. If no sheet was shown, the flag
    // is still false when the check runs.
    QTimer::singleShot(0, [&sawSheet] {
        auto* sheet = qobject_cast<PreviewSheet*>(QApplication::activeModalWidget());
        if (!sheet)
            return;
        sawSheet = true;
        sheet->close();
    });
    // The method is called by name through the meta-object; on the same thread the call runs at
    // once, so the check below follows it.
    QMetaObject::invokeMethod(mView->previewBrowser()->view(), "openSelection");
    QVERIFY(sawSheet);
}

void TestCenterView::gridHintsCarryTheDrawnPictures()
{
    // With no smart folders left, the grid shows a hint with a picture instead of designs.
    mCatalog->project->setSmartFolders({}, "remove directory");
    build("");
    auto* picture = mView->previewBrowser()->view()->findChild<QLabel*>("hintIllustration");
    QVERIFY(picture);
    // The picture may be ready only after events have run, so the check is retried until the
    // pixmap is set.
    QTRY_VERIFY(!picture->pixmap().isNull());
    // 460 device-independent pixels wide, whatever the screen's pixel ratio.
    QCOMPARE(picture->pixmap().deviceIndependentSize().width(), 460.0);
}

// A grid shown without the centre view (as the test gallery shows it) gets its pictures too.
void TestCenterView::gridServicesServeAGridOfItsOwn()
{
    // The renderers are emptied first, so the picture checked below depends on what
    // installGridServices sets up.
    PreviewBrowser::setIllustrationRenderers({}, {});
    CenterView::installGridServices();
    mCatalog->project->setSmartFolders({}, "remove directory");
    mModel = std::make_unique<FilterSelectionModel>(mCatalog->project);
    // The grid is built on its own, with no CenterView around it.
    PreviewBrowser browser(nullptr, mCatalog->project, mModel.get());
    browser.resize(800, 600);
    browser.show();
    auto* picture = browser.view()->findChild<QLabel*>("hintIllustration");
    QVERIFY(picture);
    QTRY_VERIFY(!picture->pixmap().isNull());
}

QY_TEST_MAIN(TestCenterView)
#include "test_center_view.moc"
