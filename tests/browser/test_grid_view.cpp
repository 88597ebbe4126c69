/*
 * Tests GridListView together with EmbroideryGridDelegate and EmbroideryGridModel: keys and mouse
 * clicks, the visible capacity (columns times rows) it computes and reports, the centred hint
 * panel, the bottom strip under the last tile, and tile tooltips. Most cases build a GridFixture,
 * which fills a catalog with numbered designs, shows the view at a fixed size and forces a layout,
 * so visualRect and tile positions can be used at once. The shared PreviewCache is marked paused
 * before the first case and shut down after the last. Hint cases reach the panel's widgets through
 * their object names, and they check visibility, text, font and geometry.
 */
#include "browser/EmbroideryGridDelegate.h"
#include "browser/EmbroideryGridModel.h"
#include "browser/GridListView.h"
#include "browser_fixture.h"

#include "preview/PreviewCache.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

namespace {

// A grid of named designs at 100 %, laid out in a viewport of the given size.
struct GridFixture
{
    // Paths are numbered with three zero-padded digits, so 7 gives /d/design007.pes. doItemsLayout
    // lays out the tiles before any event is processed, so the visualRect of any row is ready when
    // the constructor returns.
    explicit GridFixture(int count, const QSize& size = QSize(760, 600))
    {
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths.append(QStringLiteral("/d/design%1.pes").arg(i, 3, 10, QLatin1Char('0')));
        files = catalog.addAll(paths);
        model.setFiles(files);
        view.setModel(&model);
        view.resize(size);
        view.show();
        view.doItemsLayout();
    }

    // Returns the tile centre in viewport coordinates, where the mouse events in these cases are
    // sent.
    QPoint tileCentre(int row) const { return view.visualRect(model.index(row)).center(); }
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
            rows.append(index.row());
        // selectedIndexes gives no set order, so the rows are sorted before they are compared with
        // expected lists.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // Members are built in declaration order and destroyed in reverse, so the view, which points
    // at the model, goes before the model, and the model goes before the catalog that holds the
    // files.
    CatalogFixture catalog;
    IFileList files;
    EmbroideryGridModel model{nullptr};
    GridListView view{nullptr};
};

} // namespace

class TestGridView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keys_data();
    void keys();
    void arrowKeysMoveThroughRowsAndColumns_data();
    void arrowKeysMoveThroughRowsAndColumns();
    void doubleClickOpensOnlyWithLeftButton_data();
    void doubleClickOpensOnlyWithLeftButton();
    void overlayClicksLeaveSelection_data();
    void overlayClicksLeaveSelection();
    void capacityFormula_data();
    void capacityFormula();
    void capacityIsReportedOnResizeAndZoom();
    void centredHintShowsWhatItHolds_data();
    void centredHintShowsWhatItHolds();
    void hintTextsWrapOnlyWhenTheViewIsNarrow_data();
    void hintTextsWrapOnlyWhenTheViewIsNarrow();
    void secondaryButtonsAreReusedAndReportTheirIndex();
    void bottomStripSitsBelowTheLastTile();
    void bottomStripWithoutRowsIsNotDrawn();
    void tileToolTipShowsTheWholeName_data();
    void tileToolTipShowsTheWholeName();

private:
    TempHome mHome;
};

void TestGridView::initTestCase()
{
    // Set once on the shared cache before any view exists, so it holds for every case.
    PreviewCache::instance()->paused = true;
}

void TestGridView::cleanupTestCase()
{
    // Runs after every case, once the last view is gone.
    PreviewCache::shutdown();
}

void TestGridView::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("clears");
    QTest::addColumn<bool>("opens");

    // Ctrl+D and Escape clear the selection, but not when Shift is added. Space opens the
    // selection with or without Shift, and D alone does nothing.
    QTest::newRow("Ctrl+D") << int(Qt::Key_D) << Qt::KeyboardModifiers(Qt::ControlModifier) << true
                            << false;
    QTest::newRow("Ctrl+Shift+D") << int(Qt::Key_D)
                                  << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
                                  << false << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true << false;
    QTest::newRow("Shift+Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << false << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << false << true;
    QTest::newRow("Shift+Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << false << true;
    QTest::newRow("D alone") << int(Qt::Key_D) << Qt::KeyboardModifiers() << false << false;
}

void TestGridView::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, clears);
    QFETCH(bool, opens);

    GridFixture grid(6);
    // Rows 1 and 4 are selected without moving the current index, so a key that leaves the
    // selection must keep exactly these two.
    grid.view.selectionModel()->select(grid.model.index(1), QItemSelectionModel::Select);
    grid.view.selectionModel()->select(grid.model.index(4), QItemSelectionModel::Select);
    QSignalSpy open(&grid.view, &GridListView::openSelection);
    QTest::keyClick(&grid.view, Qt::Key(key), modifiers);
    // Opening leaves the selection as it is.
    QCOMPARE(grid.selectedRows(), clears ? QList<int>() : (QList<int>{1, 4}));
    QCOMPARE(open.size(), opens ? 1 : 0);
}

void TestGridView::arrowKeysMoveThroughRowsAndColumns_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    // 760 pixels hold three tiles of 220 with 20 between and around them.
    QTest::newRow("right") << 0 << int(Qt::Key_Right) << 1;
    // Three columns need 3·220 + 4·20 = 740 pixels, and four would need 980, so the rows hold
    // tiles 0–2, 3–5, 6–8 and 9.
    QTest::newRow("left") << 4 << int(Qt::Key_Left) << 3;
    // Down from 1 lands on 4 and Up from 5 on 2, one column below or above. End reaches the last
    // tile, 9, and Home the first.
    QTest::newRow("down one row") << 1 << int(Qt::Key_Down) << 4;
    QTest::newRow("up one row") << 5 << int(Qt::Key_Up) << 2;
    QTest::newRow("end") << 2 << int(Qt::Key_End) << 9;
    QTest::newRow("home") << 7 << int(Qt::Key_Home) << 0;
}

void TestGridView::arrowKeysMoveThroughRowsAndColumns()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);

    GridFixture grid(10);
    // Tile 3 starting under tile 0 confirms the three-column layout that the data rows count on.
    QCOMPARE(grid.view.visualRect(grid.model.index(3)).left(),
             grid.view.visualRect(grid.model.index(0)).left());
    grid.view.setCurrentIndex(grid.model.index(start));
    QTest::keyClick(&grid.view, Qt::Key(key));
    QCOMPARE(grid.view.currentIndex().row(), expected);
    // Each key move also makes the new current row the only selected one.
    QCOMPARE(grid.selectedRows(), QList<int>{expected});
}

void TestGridView::doubleClickOpensOnlyWithLeftButton_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("opened");

    QTest::newRow("left") << Qt::LeftButton << 1;
    QTest::newRow("right") << Qt::RightButton << 0;
    QTest::newRow("middle") << Qt::MiddleButton << 0;
}

void TestGridView::doubleClickOpensOnlyWithLeftButton()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, opened);

    GridFixture grid(4);
    QSignalSpy open(&grid.view, &GridListView::openSelection);
    // Only a left double-click on a tile emits openSelection.
    QTest::mouseDClick(grid.view.viewport(), button, Qt::NoModifier, grid.tileCentre(2));
    QCOMPARE(open.size(), opened);
}

void TestGridView::overlayClicksLeaveSelection_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QList<int>>("selectedAfter");
    QTest::addColumn<bool>("favoriteAfter");
    QTest::addColumn<int>("menuSignals");

    // The heart turns on tile 2's favorite flag, and the menu button reports tile 2. Neither
    // changes the selection, so row 0 stays selected. A click elsewhere on the tile selects tile 2
    // alone.
    QTest::newRow("heart") << "heart" << QList<int>{0} << true << 0;
    QTest::newRow("menu") << "menu" << QList<int>{0} << false << 1;
    QTest::newRow("preview") << "preview" << QList<int>{2} << false << 0;
}

void TestGridView::overlayClicksLeaveSelection()
{
    QFETCH(QString, area);
    QFETCH(QList<int>, selectedAfter);
    QFETCH(bool, favoriteAfter);
    QFETCH(int, menuSignals);

    GridFixture grid(4);
    grid.view.selectionModel()->select(grid.model.index(0), QItemSelectionModel::Select);
    QSignalSpy menu(&grid.view, &GridListView::tileMenuButtonPressed);

    // Only rect is set, since the delegate's favoriteRect and menuRect are worked out from it.
    // visualRect is in viewport coordinates, so the click point is too.
    QStyleOptionViewItem option;
    option.rect = grid.view.visualRect(grid.model.index(2));
    EmbroideryGridDelegate* delegate = grid.view.gridDelegate();
    const QPoint pos = area == "heart"  ? delegate->favoriteRect(option).center()
                       : area == "menu" ? delegate->menuRect(option).center()
                                        : option.rect.center();
    QTest::mouseClick(grid.view.viewport(), Qt::LeftButton, Qt::NoModifier, pos);

    QCOMPARE(grid.selectedRows(), selectedAfter);
    QCOMPARE(grid.files.at(2)->isFavorite(), favoriteAfter);
    QCOMPARE(menu.size(), menuSignals);
    if (menuSignals)
        QCOMPARE(menu.first().at(0).toModelIndex().row(), 2);
}

void TestGridView::capacityFormula_data()
{
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");

    // At 100 % a cell is the 220-pixel tile, two text lines and 20 pixels more.
    const int cellHeight100 = 220 + 2 * EmbroideryGridDelegate::lineSpacing() + 20;
    // A height of 2·cell + 40 holds a 20-pixel margin, two cells and the 20 between them, yet
    // three rows are expected, so one spare row is counted.
    QTest::newRow("three columns, two rows and a spare")
        << QSize(760, 20 + 2 * (cellHeight100 + 20) - 20) << 1.0 << 3 << 3;
    // 60 + cell shows one whole row and 20 pixels of the next. That partial row and a spare make
    // three.
    QTest::newRow("a partly visible row counts") << QSize(760, 60 + cellHeight100) << 1.0 << 3 << 3;
    // Capacity never drops below one column or one row: 10 pixels of width give 1 column, and 15
    // pixels of height give 1 row.
    QTest::newRow("too narrow for one tile")
        << QSize(10, 600) << 1.0 << 1 << GridListView::rowsForHeight(600, cellHeight100, 20, 20);
    QTest::newRow("lower than the margins") << QSize(760, 15) << 1.0 << 3 << 1;
    // At 0.33 the expected cell uses a 72-pixel tile, one text line and 10 pixels, and 1000 pixels
    // hold 10 columns.
    QTest::newRow("33 %") << QSize(1000, 400) << 0.33 << 10
                          << GridListView::rowsForHeight(
                                 400, 72 + EmbroideryGridDelegate::lineSpacing() + 10, 20, 20);
}

void TestGridView::capacityFormula()
{
    QFETCH(QSize, viewport);
    QFETCH(double, zoom);
    QFETCH(int, columns);
    QFETCH(int, rows);

    EmbroideryGridDelegate delegate(nullptr);
    delegate.setZoom(zoom);
    // The static formulas are checked first. The same numbers must then come out of a shown view,
    // whose visibleItemCapacity is their product.
    QCOMPARE(GridListView::columnsForWidth(viewport.width(), delegate.cellWidth(), 20, 20),
             columns);
    QCOMPARE(GridListView::rowsForHeight(viewport.height(), delegate.cellHeight(), 20, 20), rows);

    GridListView view(nullptr);
    // Both scroll bars are off, so they take none of the viewport size the formulas are given.
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setZoomScale(zoom);
    view.resize(viewport);
    view.show();
    // The style sheet may add a border; size the viewport itself.
    view.resize(viewport + (view.size() - view.viewport()->size()));
    QCOMPARE(view.viewport()->size(), viewport);
    QCOMPARE(view.visibleItemCapacity(), columns * rows);
}

void TestGridView::capacityIsReportedOnResizeAndZoom()
{
    GridListView view(nullptr);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QSignalSpy capacity(&view, &GridListView::visibleCapacityChanged);
    // Showing the view reports a capacity at least once, and the last report equals the current
    // capacity.
    view.resize(760, 600);
    view.show();
    QVERIFY(!capacity.isEmpty());
    QCOMPARE(capacity.last().at(0).toInt(), view.visibleItemCapacity());
    const int reports = int(capacity.size());

    // A report is emitted only when the capacity changes. Halving the zoom changes it, so exactly
    // one more report follows.
    view.resize(760, 601); // the same capacity is not reported again
    QCOMPARE(capacity.size(), reports);
    view.setZoomScale(0.5);
    QCOMPARE(capacity.size(), reports + 1);
    QCOMPARE(capacity.last().at(0).toInt(), view.visibleItemCapacity());
}

void TestGridView::centredHintShowsWhatItHolds_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("footnote");
    QTest::addColumn<int>("pictureWidth");
    QTest::addColumn<int>("viewWidth");
    QTest::addColumn<bool>("panelShown");
    QTest::addColumn<bool>("pictureShown");
    QTest::addColumn<bool>("bold");

    // A title alone shows the panel with a plain title in the placeholder colour. Given a picture,
    // the title is bold and in the text colour, even when the picture itself is hidden.
    QTest::newRow("title only") << "Select a folder"
                                << ""
                                << "" << 0 << 700 << true << false << false;
    QTest::newRow("with picture") << "Add the folder"
                                  << "Add folder..."
                                  << "or drop" << 300 << 700 << true << true << true;
    // The picture shows only when the view is at least 80 pixels wider than it: 380 shows a
    // 300-pixel picture, and 379 hides it.
    QTest::newRow("picture wider than the view allows")
        << "Add the folder"
        << "Add folder..."
        << "" << 300 << 379 << true << false << true;
    QTest::newRow("picture just fits") << "Add the folder"
                                       << ""
                                       << "" << 300 << 380 << true << true << true;
    // A hint with nothing in it hides the whole panel.
    QTest::newRow("empty record hides the panel") << ""
                                                  << ""
                                                  << "" << 0 << 700 << false << false << false;
}

void TestGridView::centredHintShowsWhatItHolds()
{
    QFETCH(QString, title);
    QFETCH(QString, button);
    QFETCH(QString, footnote);
    QFETCH(int, pictureWidth);
    QFETCH(int, viewWidth);
    QFETCH(bool, panelShown);
    QFETCH(bool, pictureShown);
    QFETCH(bool, bold);

    GridListView view(nullptr);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(viewWidth, 900);
    view.show();
    GridListView::CenteredHint hint;
    hint.title = title;
    hint.buttonText = button;
    hint.footnote = footnote;
    if (pictureWidth > 0) {
        hint.pixmap = QPixmap(pictureWidth, 100);
        hint.pixmap.fill(Qt::darkGreen);
    }
    view.setCenteredHint(hint);

    // The panel and its parts are found by object name under the view.
    auto* panel = view.findChild<QWidget*>("hintPanel");
    auto* titleLabel = view.findChild<QLabel*>("hintTitle");
    QVERIFY(panel && titleLabel);
    QCOMPARE(panel->isVisible(), panelShown);
    QCOMPARE(titleLabel->text(), title);
    QCOMPARE(view.findChild<QLabel*>("hintIllustration")->isVisible(), pictureShown);
    // The button and footnote show only when the panel shows and their text is not empty. The
    // subtitle is never set here, so it stays hidden.
    QCOMPARE(view.findChild<QPushButton*>("hintButton")->isVisible(),
             panelShown && !button.isEmpty());
    QCOMPARE(view.findChild<QLabel*>("hintFootnote")->isVisible(),
             panelShown && !footnote.isEmpty());
    QCOMPARE(view.findChild<QLabel*>("hintSubtitle")->isVisible(), false);
    QCOMPARE(titleLabel->font().weight(), bold ? QFont::Bold : QFont::Normal);
    QCOMPARE(titleLabel->foregroundRole(),
             pictureWidth > 0 ? QPalette::Text : QPalette::PlaceholderText);
    if (panelShown) {
        // Centred in the viewport.
        const QRect geometry = panel->geometry();
        // Halving an odd width rounds down, so the centre may be off by one pixel. At least 20
        // pixels stay free on each side.
        QVERIFY(qAbs(geometry.center().x() - view.viewport()->width() / 2) <= 1);
        QVERIFY(geometry.width() <= view.viewport()->width() - 40);
    }
}

void TestGridView::hintTextsWrapOnlyWhenTheViewIsNarrow_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<int>("viewWidth");
    QTest::addColumn<bool>("oneLine");

    const QString empty = QStringLiteral("This folder contains no embroidery files");
    const QString firstStart = QStringLiteral(
        "QuilloryOrganizer finds all designs in that folder and in all its subfolders.");
    // At 760 pixels, short titles, a title a third longer, a Japanese title, a title with a count
    // and a subtitle each fit on one line.
    QTest::newRow("short title") << empty << QString() << 760 << true;
    QTest::newRow("title a third longer")
        << QStringLiteral("Dieser Ordner enth\u00e4lt leider keine einzige Stickdatei") << QString()
        << 760 << true;
    QTest::newRow("Japanese title")
        << QStringLiteral("\u3053\u306e\u30d5\u30a9\u30eb\u30c0\u306b\u306f\u523a\u3057"
                          "\u3085\u3046\u30d5\u30a1\u30a4\u30eb\u304c\u3042\u308a\u307e"
                          "\u305b\u3093")
        << QString() << 760 << true;
    QTest::newRow("title with a count")
        << QStringLiteral("All 1,284 files are hidden by active filters") << QString() << 760
        << true;
    QTest::newRow("subtitle") << QStringLiteral("Add the folder") << firstStart << 760 << true;
    // At 220 pixels the texts wrap. The four-times repeated paragraph also wraps at 2400 pixels,
    // because the panel keeps to a reading width.
    QTest::newRow("narrow view") << empty << firstStart << 220 << false;
    QTest::newRow("paragraph wider than a reading line")
        << QString(firstStart + ' ').repeated(4) << QString() << 2400 << false;
}

void TestGridView::hintTextsWrapOnlyWhenTheViewIsNarrow()
{
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    QFETCH(int, viewWidth);
    QFETCH(bool, oneLine);

    GridListView view(nullptr);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(viewWidth, 700);
    view.show();
    GridListView::CenteredHint hint;
    hint.title = title;
    hint.subtitle = subtitle;
    hint.buttonText = QStringLiteral("Clear Filters");
    view.setCenteredHint(hint);

    auto* panel = view.findChild<QWidget*>("hintPanel");
    QVERIFY(panel->geometry().width() <= view.viewport()->width() - 40);
    QList<QLabel*> labels = {view.findChild<QLabel*>("hintTitle")};
    if (!subtitle.isEmpty())
        labels.append(view.findChild<QLabel*>("hintSubtitle"));
    for (QLabel* label : labels) {
        // heightForWidth at the label's current width gives the height the text needs. Without the
        // margins and divided by the line spacing, this counts lines: 40 pixels at a spacing of 17
        // gives 2.35, which rounds to 2.
        const int needed = label->heightForWidth(label->width());
        // Nothing is cut off at the bottom.
        QVERIFY2(needed <= label->height(), qPrintable(label->text()));
        const QMargins margins = label->contentsMargins();
        const int lines = qRound(double(needed - margins.top() - margins.bottom()) /
                                 label->fontMetrics().lineSpacing());
        if (oneLine)
            QCOMPARE(lines, 1);
        else
            QVERIFY2(lines > 1, qPrintable(label->text()));
    }
    // A long text wraps at a width that can still be read line by line.
    if (!oneLine && viewWidth > 1000)
        QVERIFY(panel->width() < viewWidth / 2);
}

void TestGridView::secondaryButtonsAreReusedAndReportTheirIndex()
{
    GridListView view(nullptr);
    view.resize(700, 500);
    view.show();
    QSignalSpy secondary(&view, &GridListView::hintSecondaryActionClicked);
    QSignalSpy main(&view, &GridListView::hintActionClicked);

    GridListView::CenteredHint hint;
    hint.title = "Folder not available:";
    hint.buttonText = "Open Privacy Settings";
    hint.secondaryButtons = {"Select New Location...", "Remove from Library"};
    view.setCenteredHint(hint);
    // Secondary buttons are named by their place in secondaryButtons. Clicking the second reports
    // index 1, and the main button emits its own signal, once.
    auto* first = view.findChild<QPushButton*>("hintSecondaryButton0");
    auto* second = view.findChild<QPushButton*>("hintSecondaryButton1");
    QVERIFY(first && second);
    QCOMPARE(second->text(), QString("Remove from Library"));
    second->click();
    view.findChild<QPushButton*>("hintButton")->click();
    QCOMPARE(secondary.size(), 1);
    QCOMPARE(secondary.first().at(0).toInt(), 1);
    QCOMPARE(main.size(), 1);

    hint.buttonText = "Select New Location...";
    hint.secondaryButtons = {"Remove from Library"};
    // A shorter list reuses the existing buttons rather than making new ones. The first takes the
    // new text, and the second is hidden with its text cleared, so a click on the first reports
    // index 0.
    view.setCenteredHint(hint);
    QCOMPARE(view.findChildren<QPushButton*>(QRegularExpression("^hintSecondaryButton")).size(), 2);
    QCOMPARE(first->text(), QString("Remove from Library"));
    QVERIFY(first->isVisible());
    QVERIFY(!second->isVisible());
    QVERIFY(second->text().isEmpty());
    first->click();
    QCOMPARE(secondary.last().at(0).toInt(), 0);
}

void TestGridView::bottomStripSitsBelowTheLastTile()
{
    GridFixture grid(10, QSize(760, 400));
    // The strip has no rect until a hint text is set and the tiles are laid out again.
    QVERIFY(grid.view.bottomStripContentRect().isNull());
    grid.view.setBottomStripHint("7 more files hidden by active filters");
    grid.view.doItemsLayout();
    const QRect strip = grid.view.bottomStripContentRect();
    QVERIFY(!strip.isNull());
    const QScrollBar* bar = grid.view.verticalScrollBar();
    const QRect last = grid.view.visualRect(grid.model.index(9));
    // The strip rect is in content coordinates: the tile's viewport bottom plus the scroll value.
    // QRect::bottom is the last pixel row, so adding 21 leaves a 20-pixel gap.
    QCOMPARE(strip.top(), last.bottom() + bar->value() + 21);
    QCOMPARE(strip.width(), grid.view.viewport()->width());
    // The strip and a margin below it can be scrolled into view.
    QVERIFY(bar->maximum() >= strip.bottom() + 21 - grid.view.viewport()->height());

    // Scrolling leaves the rect unchanged, which shows it does not depend on the scroll position.
    grid.view.verticalScrollBar()->setValue(bar->maximum());
    QCOMPARE(grid.view.bottomStripContentRect(), strip);
    QImage shot(grid.view.viewport()->size(), QImage::Format_ARGB32);
    grid.view.viewport()->render(&shot);
    bool grey = false;
    // The rendered strip must hold at least one pixel of exactly 128, 128, 128 within its
    // on-screen rows.
    const QRect onScreen = strip.translated(0, -bar->value());
    for (int y = onScreen.top(); y <= onScreen.bottom() && !grey; ++y)
        for (int x = 0; x < shot.width() && !grey; ++x)
            grey = shot.pixelColor(x, y) == QColor(128, 128, 128);
    QVERIFY(grey);
}

void TestGridView::bottomStripWithoutRowsIsNotDrawn()
{
    GridFixture grid(0, QSize(760, 400));
    grid.view.setBottomStripHint("3 more files hidden by active filters");
    QCOMPARE(grid.view.bottomStripHint(), QString("3 more files hidden by active filters"));
    // With no rows the hint is kept but not laid out, and nothing can be scrolled.
    QVERIFY(grid.view.bottomStripContentRect().isNull());
    QCOMPARE(grid.view.verticalScrollBar()->maximum(), 0);
}

void TestGridView::tileToolTipShowsTheWholeName_data()
{
    QTest::addColumn<QString>("name");

    // The rows cover a name longer than a tile, a short name, a name with markup characters and a
    // Japanese name.
    QTest::newRow("cut short on the tile")
        << QStringLiteral("embroidery-samples__random_collection_of_designs_number_one.pes");
    QTest::newRow("whole on the tile") << QStringLiteral("Rose.pes");
    QTest::newRow("markup") << QStringLiteral("<b>Rose<i> & leaf.pes");
    QTest::newRow("Japanese") << QStringLiteral("\u685c\u306e\u523a\u3057\u3085\u3046.pes");
}

void TestGridView::tileToolTipShowsTheWholeName()
{
    QFETCH(QString, name);

    CatalogFixture catalog;
    const IFilePtr file = catalog.add("/d/" + name);
    EmbroideryGridModel model(nullptr);
    model.setFiles({file});
    GridListView view(nullptr);
    view.setModel(&model);
    view.resize(760, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QPoint centre = view.visualRect(model.index(0)).center();
    // The tooltip request is sent straight to the viewport at the tile centre, and QTRY_VERIFY
    // waits until the tooltip appears.
    QHelpEvent help(QEvent::ToolTip, centre, view.viewport()->mapToGlobal(centre));
    QApplication::sendEvent(view.viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    // Read as the tooltip shows it: the name as written, never as markup.
    const QString tip = QToolTip::text();
    QTextDocument shown;
    // Qt::mightBeRichText decides how Qt would show the text, so escaped markup compares equal to
    // the literal name.
    if (Qt::mightBeRichText(tip))
        shown.setHtml(tip);
    else
        shown.setPlainText(tip);
    QCOMPARE(shown.toPlainText(), name);
    QToolTip::hideText();

    // The tooltip is no description: assistive technology reads the name alone.
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(&view)->child(0);
    QVERIFY(item);
    QCOMPARE(item->text(QAccessible::Name), name);
    QCOMPARE(item->text(QAccessible::Description), QString());
}

QY_TEST_MAIN(TestGridView)
#include "test_grid_view.moc"
