/*
 * Checks EmbroideryGridDelegate, which paints each grid tile: a square canvas with the preview
 * fitted into its box, a footer with the file's name and, when there is room, its size, and heart
 * and menu buttons in the top corners. Every size comes from the zoom given to setZoom, so each
 * test sets it before reading geometry or painting. Painting reads previews from PreviewCache,
 * which stays paused, so a tile shows either a preview seeded for its file or the loading or error
 * placeholder. Mouse events reach the delegate through editorEvent, which toggles the favourite or
 * emits menuButtonPressed.
 */
#include "browser/EmbroideryGridDelegate.h"
#include "browser/EmbroideryGridModel.h"
#include "browser/WidgetStyles.h"
#include "browser_fixture.h"

#include "preview/PreviewCache.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {

// The option covers one whole cell at the given top-left, as the view passes it to the delegate.
QStyleOptionViewItem tileOption(const EmbroideryGridDelegate& delegate, QStyle::State state,
                                const QPoint& topLeft = QPoint(0, 0))
{
    QStyleOptionViewItem option;
    option.rect = QRect(topLeft, QSize(delegate.cellWidth(), delegate.cellHeight()));
    option.state = state;
    return option;
}

QImage paintTile(const EmbroideryGridDelegate& delegate, const QModelIndex& index,
                 QStyle::State state = QStyle::State_Enabled)
{
    // The canvas starts magenta, so pixels the delegate leaves untouched cannot pass for its white
    // canvas or footer colours.
    QImage canvas(delegate.cellWidth(), delegate.cellHeight(), QImage::Format_ARGB32);
    canvas.fill(Qt::magenta);
    QPainter painter(&canvas);
    delegate.paint(&painter, tileOption(delegate, state), index);
    return canvas;
}

bool sameRegion(const QImage& a, const QImage& b, const QRect& region)
{
    // Comparing the copies compares every pixel of the region in both images.
    return a.copy(region) == b.copy(region);
}

// The rows and columns of the region that hold text drawn over the background: a null
// rectangle when none do.
QRect inkIn(const QImage& image, const QRect& region, const QColor& background)
{
    // A default QRect is null, and uniting a null rectangle with one pixel gives that pixel, so
    // the result grows into the bounding box of all ink pixels.
    QRect ink;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (qAbs(qGray(image.pixel(x, y)) - qGray(background.rgb())) > 48)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

class TestGridDelegate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void geometryFollowsZoom_data();
    void geometryFollowsZoom();
    void previewIsFittedAndCentred_data();
    void previewIsFittedAndCentred();
    void requestedSizeFollowsPixelRatio_data();
    void requestedSizeFollowsPixelRatio();
    void hitAreasSitInTheCorners_data();
    void hitAreasSitInTheCorners();
    void paintsPreviewOrPlaceholder_data();
    void paintsPreviewOrPlaceholder();
    void footerShowsSelectionAndTexts();
    void namesInEveryScriptAreDrawnWhole_data();
    void namesInEveryScriptAreDrawnWhole();
    void overlaysFollowHoverFavouriteAndOpenMenu_data();
    void overlaysFollowHoverFavouriteAndOpenMenu();
    void overlayClicksAreConsumed_data();
    void overlayClicksAreConsumed();

private:
    TempHome mHome;
};

void TestGridDelegate::initTestCase()
{
    // Nothing here may start a real render; unseeded tiles get the loading placeholder.
    PreviewCache::instance()->paused = true;
}

void TestGridDelegate::cleanupTestCase()
{
    PreviewCache::shutdown();
}

// In these rows the box is 200 × zoom, and padding and inset are 10 × zoom and 5 × zoom truncated;
// at 0.75 they give 7 and 3. The cell width is the box plus two paddings, 150 + 2 × 7 = 164. Up to
// 50 % the footer has one line and padding 5; above that it has two lines and padding 10.
void TestGridDelegate::geometryFollowsZoom_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("padding");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("footerPadding");
    QTest::addColumn<int>("inset");

    QTest::newRow("33 %") << 0.33 << 66 << 3 << 72 << 1 << 5 << 1;
    QTest::newRow("50 %") << 0.5 << 100 << 5 << 110 << 1 << 5 << 2;
    QTest::newRow("75 %") << 0.75 << 150 << 7 << 164 << 2 << 10 << 3;
    QTest::newRow("100 %") << 1.0 << 200 << 10 << 220 << 2 << 10 << 5;
    QTest::newRow("150 %") << 1.5 << 300 << 15 << 330 << 2 << 10 << 7;
    QTest::newRow("200 %") << 2.0 << 400 << 20 << 440 << 2 << 10 << 10;
}

void TestGridDelegate::geometryFollowsZoom()
{
    QFETCH(double, zoom);
    QFETCH(int, box);
    QFETCH(int, padding);
    QFETCH(int, cellWidth);
    QFETCH(int, lines);
    QFETCH(int, footerPadding);
    QFETCH(int, inset);

    EmbroideryGridDelegate delegate(nullptr);
    delegate.setZoom(zoom);
    // A footer line holds the default font's line, and a taller one where other scripts need it.
    const int spacing = EmbroideryGridDelegate::lineSpacing();
    QVERIFY(spacing >= QFontMetrics(QFont()).lineSpacing());
    QCOMPARE(delegate.scaledPreviewSize(), box);
    QCOMPARE(delegate.scaledPreviewPadding(), padding);
    QCOMPARE(delegate.cellWidth(), cellWidth);
    // The canvas is the square top of the cell, as wide as the cell.
    QCOMPARE(delegate.canvasSize(), cellWidth);
    QCOMPARE(delegate.footerLines(), lines);
    QCOMPARE(delegate.footerPadding(), footerPadding);
    // The footer adds its lines to the padding above and below them. At 100 %, with a line spacing
    // of 20, that is 2 × 20 + 2 × 10 = 60.
    QCOMPARE(delegate.footerHeight(), lines * spacing + 2 * footerPadding);
    QCOMPARE(delegate.cellHeight(), cellWidth + lines * spacing + 2 * footerPadding);
    QCOMPARE(delegate.overlayInset(), inset);
    QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()),
             QSize(cellWidth, delegate.cellHeight()));
}

// At 100 % the box is 200 square at offset 10. A 400 × 100 image is halved to 200 × 50 and centred
// at y = 10 + (200 − 50) / 2 = 85, and a 20 × 10 image is scaled up to 200 × 100 at y = 60. At 75
// % the box is 150 at offset 7, so 300 × 200 becomes 150 × 100 at y = 7 + 25 = 32.
void TestGridDelegate::previewIsFittedAndCentred_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QRect>("target");

    QTest::newRow("wide") << 1.0 << QSize(400, 100) << QRect(10, 85, 200, 50);
    QTest::newRow("tall") << 1.0 << QSize(100, 400) << QRect(85, 10, 50, 200);
    QTest::newRow("small is scaled up") << 1.0 << QSize(20, 10) << QRect(10, 60, 200, 100);
    QTest::newRow("square at 33 %") << 0.33 << QSize(400, 400) << QRect(3, 3, 66, 66);
    QTest::newRow("odd remainder") << 0.75 << QSize(300, 200) << QRect(7, 32, 150, 100);
    QTest::newRow("null image") << 1.0 << QSize() << QRect();
    QTest::newRow("no height") << 1.0 << QSize(10, 0) << QRect();
}

void TestGridDelegate::previewIsFittedAndCentred()
{
    QFETCH(double, zoom);
    QFETCH(QSize, imageSize);
    QFETCH(QRect, target);

    EmbroideryGridDelegate delegate(nullptr);
    delegate.setZoom(zoom);
    // A size with no area becomes a null image, so the null and no-height rows both pass a null
    // image and expect a null rectangle.
    const QImage image =
        imageSize.isValid() && !imageSize.isEmpty() ? solidImage(imageSize, Qt::red) : QImage();
    QCOMPARE(delegate.previewTargetRect(image), target);
}

// Each row asks for the box size times the ratio, capped at 400. 200 % at 2x would be 800 but
// gives 400, and 33 % at 1.5x gives 66 × 1.5 = 99.
void TestGridDelegate::requestedSizeFollowsPixelRatio_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("requested");

    QTest::newRow("100 % at 1x") << 1.0 << 1.0 << 200;
    QTest::newRow("100 % at 2x is full size") << 1.0 << 2.0 << 400;
    QTest::newRow("200 % at 2x is capped") << 2.0 << 2.0 << 400;
    QTest::newRow("50 % at 2x") << 0.5 << 2.0 << 200;
    QTest::newRow("33 % at 1.5x") << 0.33 << 1.5 << 99;
}

void TestGridDelegate::requestedSizeFollowsPixelRatio()
{
    QFETCH(double, zoom);
    QFETCH(double, ratio);
    QFETCH(int, requested);

    EmbroideryGridDelegate delegate(nullptr);
    delegate.setZoom(zoom);
    QCOMPARE(delegate.requestedPreviewSize(ratio), requested);
}

// Both rects are 20 square, inset from the tile's top corners. At 100 % the inset is 5, so the
// menu starts at 220 − 5 − 20 = 195. At 33 %, on a tile at 100, 50, the cell is 72 wide with inset
// 1, so the menu starts at 100 + 72 − 1 − 20 = 151.
void TestGridDelegate::hitAreasSitInTheCorners_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("tileTopLeft");
    QTest::addColumn<QRect>("favorite");
    QTest::addColumn<QRect>("menu");

    QTest::newRow("33 %") << 0.33 << QPoint(100, 50) << QRect(101, 51, 20, 20)
                          << QRect(151, 51, 20, 20);
    QTest::newRow("100 %") << 1.0 << QPoint(0, 0) << QRect(5, 5, 20, 20) << QRect(195, 5, 20, 20);
    QTest::newRow("200 %") << 2.0 << QPoint(460, 0) << QRect(470, 10, 20, 20)
                           << QRect(870, 10, 20, 20);
}

void TestGridDelegate::hitAreasSitInTheCorners()
{
    QFETCH(double, zoom);
    QFETCH(QPoint, tileTopLeft);
    QFETCH(QRect, favorite);
    QFETCH(QRect, menu);

    EmbroideryGridDelegate delegate(nullptr);
    delegate.setZoom(zoom);
    const QStyleOptionViewItem option = tileOption(delegate, QStyle::State_Enabled, tileTopLeft);
    QCOMPARE(delegate.favoriteRect(option), favorite);
    QCOMPARE(delegate.menuRect(option), menu);
    // Hit testing takes in each rect's edge pixels, misses the pixel diagonally past the menu's
    // bottom-right, and finds nothing in the tile's middle.
    QVERIFY(delegate.isButtonAt(option, favorite.topLeft()));
    QVERIFY(delegate.isButtonAt(option, favorite.bottomRight()));
    QVERIFY(delegate.isButtonAt(option, menu.topRight()));
    QVERIFY(!delegate.isButtonAt(option, menu.bottomRight() + QPoint(1, 1)));
    QVERIFY(!delegate.isButtonAt(option, option.rect.center()));
}

void TestGridDelegate::paintsPreviewOrPlaceholder_data()
{
    QTest::addColumn<bool>("seeded");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QSize>("previewSize");

    QTest::newRow("cached square preview") << true << false << QSize(100, 100);
    QTest::newRow("cached wide preview") << true << false << QSize(400, 100);
    QTest::newRow("not yet rendered") << false << false << QSize(100, 100);
    QTest::newRow("render failed") << false << true << QSize(100, 100);
}

void TestGridDelegate::paintsPreviewOrPlaceholder()
{
    QFETCH(bool, seeded);
    QFETCH(bool, failed);
    QFETCH(QSize, previewSize);

    CatalogFixture catalog;
    // The row's tag goes into the path, so each row has its own file.
    IFilePtr file = catalog.add(QStringLiteral("/d/%1.pes").arg(QTest::currentDataTag()));
    if (seeded)
        seedPreview(file, solidImage(previewSize, QColor(200, 0, 0)), 200);
    if (failed) {
        // A content hash is set first, because the failure is recorded against the file's hash.
        file->setContentHash("a failed design");
        PreviewCache::instance()->requestQueue().markFailed(file->contentHash());
    }
    EmbroideryGridModel model(nullptr);
    model.setFiles({file});
    EmbroideryGridDelegate delegate(nullptr);

    const QImage tile = paintTile(delegate, model.index(0));
    // The canvas corners stay white in every case. At 100 % the cell is 220 wide, so 219, 219 is
    // the canvas's last pixel.
    QCOMPARE(tile.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(tile.pixelColor(delegate.cellWidth() - 1, delegate.cellWidth() - 1),
             QColor(Qt::white));
    // The middle of the box at 100 %: offset 10 plus half of 200.
    const QPoint centre(110, 110);
    if (seeded) {
        QCOMPARE(tile.pixelColor(centre), QColor(200, 0, 0));
        // For the wide preview the target starts at y = 85, so y = 83 lies above it on the white
        // canvas. For the square one the target starts at 10, so y = 8 lies in the padding.
        const QRect target = delegate.previewTargetRect(solidImage(previewSize, Qt::red));
        // Outside the fitted preview the canvas stays white.
        QCOMPARE(tile.pixelColor(centre.x(), target.top() - 2), QColor(Qt::white));
    } else {
        const QImage placeholder = failed ? PreviewCache::instance()->errorTile()
                                          : PreviewCache::instance()->loadingTile();
        QVERIFY(!placeholder.isNull());
        // The placeholder is expected scaled smoothly into the same fitted rect on white. Only the
        // preview box is compared, which leaves out the footer.
        QImage expected(tile.size(), QImage::Format_ARGB32);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(delegate.previewTargetRect(placeholder)), placeholder,
                              QRectF(placeholder.rect()));
        }
        const QRect box(10, 10, 200, 200);
        QVERIFY(sameRegion(tile, expected, box));
    }
}

void TestGridDelegate::footerShowsSelectionAndTexts()
{
    CatalogFixture catalog;
    IFilePtr file = catalog.add("/d/Rose.pes", QSizeF(100, 50));
    EmbroideryGridModel model(nullptr);
    model.setFiles({file});
    EmbroideryGridDelegate delegate(nullptr);

    const QImage plain = paintTile(delegate, model.index(0));
    const QImage selected =
        paintTile(delegate, model.index(0), QStyle::State_Enabled | QStyle::State_Selected);
    // The footer starts right under the square canvas, at y = cellWidth.
    const int footerTop = delegate.cellWidth();
    const QPoint corner(delegate.cellWidth() - 2, delegate.cellHeight() - 2);
    // The footer's background tells a plain tile from a selected one.
    QCOMPARE(plain.pixelColor(corner), WidgetStyles::Primary25);
    QCOMPARE(selected.pixelColor(corner), WidgetStyles::Primary100);
    QCOMPARE(plain.pixelColor(1, footerTop), WidgetStyles::Primary25);

    // Two lines of text at 100 %: the name line and the size line both hold dark pixels.
    const int line = EmbroideryGridDelegate::lineSpacing();
    // Looks for any dark pixel in one line's band, from x = 10 to the cell width less 10.
    auto hasText = [&](const QImage& image, int top) {
        for (int y = top; y < top + line; ++y)
            for (int x = 10; x < delegate.cellWidth() - 10; ++x)
                if (image.pixelColor(x, y).lightness() < 100)
                    return true;
        return false;
    };
    // At 100 % the footer padding is 10, so the name line starts 10 below the footer's top and the
    // size line starts one line lower.
    QVERIFY(hasText(plain, footerTop + 10));
    QVERIFY(hasText(plain, footerTop + 10 + line));

    // At 50 % only the name is drawn.
    delegate.setZoom(0.5);
    const QImage small = paintTile(delegate, model.index(0));
    QVERIFY(hasText(small, delegate.cellWidth() + 5));
    // One line plus 5 of padding above and below gives a cell of the canvas plus line + 10.
    QCOMPARE(small.height(), delegate.cellWidth() + line + 10);
}

void TestGridDelegate::namesInEveryScriptAreDrawnWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cjk");

    QTest::newRow("Latin") << QStringLiteral("Rose.pes") << false;
    QTest::newRow("Japanese") << QStringLiteral("\u685c\u306e\u523a\u3057\u3085\u3046.pes") << true;
    // This name is too long for the line, so it is elided.
    QTest::newRow("Japanese, cut short")
        << QStringLiteral("\u685c\u306e\u523a\u3057\u3085\u3046\u30c7\u30b6\u30a4\u30f3"
                          "\u96c6\u7b2c\u4e00\u5dfb\u6625\u590f\u79cb\u51ac.pes")
        << true;
    QTest::newRow("Chinese") << QStringLiteral("\u73ab\u7470\u82b1.pes") << true;
    QTest::newRow("Korean") << QStringLiteral("\uc7a5\ubbf8\uaf43.pes") << true;
    QTest::newRow("Latin and Japanese") << QStringLiteral("Rose_\u685c.pes") << true;
}

void TestGridDelegate::namesInEveryScriptAreDrawnWhole()
{
    QFETCH(QString, name);
    QFETCH(bool, cjk);

    CatalogFixture catalog;
    IFilePtr file = catalog.add("/d/" + name, QSizeF(100, 50));
    EmbroideryGridModel model(nullptr);
    model.setFiles({file});
    EmbroideryGridDelegate delegate(nullptr);
    const QImage tile = paintTile(delegate, model.index(0));

    const int width = delegate.cellWidth();
    const int padding = delegate.footerPadding();
    const int line = EmbroideryGridDelegate::lineSpacing();
    // The name line starts after the footer's padding, below the square canvas.
    const int nameTop = width + padding;
    // The name as it is drawn when nothing holds it: on the footer's baseline, uncut.
    QImage whole = tile;
    {
        // The tile is blanked to the footer colour and the name redrawn in the default font,
        // elided to the width inside the paddings. Its ink box is what the delegate's own name
        // must cover exactly.
        QPainter painter(&whole);
        painter.fillRect(whole.rect(), WidgetStyles::Primary25);
        painter.setPen(Qt::black);
        painter.setFont(QFont());
        painter.drawText(
            QPointF(padding, nameTop + EmbroideryGridDelegate::lineAscent()),
            QFontMetrics(QFont()).elidedText(name, Qt::ElideRight, width - 2 * padding));
    }
    const QRect wholeInk = inkIn(whole, whole.rect(), WidgetStyles::Primary25);
    // The name is searched from the footer's top through its first line, and the size from the
    // second line to the cell's bottom, so each ink box holds one text only.
    const QRect nameInk =
        inkIn(tile, QRect(0, width, width, padding + line), WidgetStyles::Primary25);
    const QRect sizeInk =
        inkIn(tile, QRect(0, nameTop + line, width, line + padding), WidgetStyles::Primary25);
    const auto rows = [](const QRect& r) {
        return QStringLiteral("rows %1 to %2").arg(r.top()).arg(r.bottom());
    };
    QVERIFY(!nameInk.isNull());
    QVERIFY(!sizeInk.isNull());
    // All of it, inside its line.
    QVERIFY2(nameInk == wholeInk,
             qPrintable(rows(nameInk) + QStringLiteral(", whole ") + rows(wholeInk)));
    QVERIFY2(nameInk.top() >= nameTop && nameInk.bottom() < nameTop + line,
             qPrintable(rows(nameInk) + QStringLiteral(", line ends at %1").arg(nameTop + line)));
    // A clear row between the name and the size under it.
    QVERIFY2(sizeInk.top() > nameInk.bottom() + 1,
             qPrintable(rows(nameInk) + QStringLiteral(", size from %1").arg(sizeInk.top())));
    // Within the footer's padding, however long the name.
    QVERIFY2(
        nameInk.left() >= padding && nameInk.right() < width - padding,
        qPrintable(QStringLiteral("columns %1 to %2").arg(nameInk.left()).arg(nameInk.right())));

    // Where a CJK font is installed, it draws these names and is taller than the default font:
    // the footer's lines make room for it.
    if (cjk && !QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
        QVERIFY(line > QFontMetrics(QFont()).lineSpacing());
}

void TestGridDelegate::overlaysFollowHoverFavouriteAndOpenMenu_data()
{
    QTest::addColumn<bool>("favorite");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<bool>("menuOpen");
    QTest::addColumn<bool>("heartDrawn");
    QTest::addColumn<bool>("menuDrawn");

    // The heart shows for a favourite or on hover; the menu button shows on hover or while its
    // menu is open.
    QTest::newRow("plain") << false << false << false << false << false;
    QTest::newRow("hovered") << false << true << false << true << true;
    QTest::newRow("favourite") << true << false << false << true << false;
    QTest::newRow("favourite hovered") << true << true << false << true << true;
    QTest::newRow("menu open") << false << false << true << false << true;
}

void TestGridDelegate::overlaysFollowHoverFavouriteAndOpenMenu()
{
    QFETCH(bool, favorite);
    QFETCH(bool, hover);
    QFETCH(bool, menuOpen);
    QFETCH(bool, heartDrawn);
    QFETCH(bool, menuDrawn);

    CatalogFixture catalog;
    IFilePtr file = catalog.add("/d/Rose.pes");
    file->setFavorite(favorite);
    EmbroideryGridModel model(nullptr);
    model.setFiles({file});
    EmbroideryGridDelegate delegate(nullptr);
    // The plain tile is the same file without any overlay.
    EmbroideryGridModel plainModel(nullptr);
    // The same path comes from a second catalog, so this file is not the one made favourite above.
    CatalogFixture other;
    plainModel.setFiles({other.add("/d/Rose.pes")});
    const QImage plain = paintTile(delegate, plainModel.index(0));

    // The open menu index is set only after the plain tile is painted, so the plain tile never
    // shows the menu.
    if (menuOpen)
        delegate.setMenuOpenIndex(model.index(0));
    QStyle::State state = QStyle::State_Enabled;
    if (hover)
        state |= QStyle::State_MouseOver;
    const QImage tile = paintTile(delegate, model.index(0), state);
    const QStyleOptionViewItem option = tileOption(delegate, state);
    QCOMPARE(!sameRegion(tile, plain, delegate.favoriteRect(option)), heartDrawn);
    QCOMPARE(!sameRegion(tile, plain, delegate.menuRect(option)), menuDrawn);
    // Whether the delegate reports the menu button matches whether it was drawn.
    QCOMPARE(delegate.showsMenuButton(option, model.index(0)), menuDrawn);

    // With no menu open, the menu button follows hover alone.
    delegate.setMenuOpenIndex(QModelIndex());
    QCOMPARE(delegate.showsMenuButton(option, model.index(0)), hover);
}

void TestGridDelegate::overlayClicksAreConsumed_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<bool>("favoriteAfter");
    QTest::addColumn<int>("menuSignals");

    // A left click on the heart is consumed and turns the favourite on. A right click there is
    // passed on and changes nothing. A left click on the menu is consumed and signals once, and a
    // click on the preview is passed on.
    QTest::newRow("heart, left") << "heart" << Qt::LeftButton << true << true << 0;
    QTest::newRow("heart, right") << "heart" << Qt::RightButton << false << false << 0;
    QTest::newRow("menu, left") << "menu" << Qt::LeftButton << true << false << 1;
    QTest::newRow("preview, left") << "preview" << Qt::LeftButton << false << false << 0;
}

void TestGridDelegate::overlayClicksAreConsumed()
{
    QFETCH(QString, area);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, consumed);
    QFETCH(bool, favoriteAfter);
    QFETCH(int, menuSignals);

    CatalogFixture catalog;
    IFilePtr file = catalog.add("/d/Rose.pes");
    EmbroideryGridModel model(nullptr);
    model.setFiles({file});
    EmbroideryGridDelegate delegate(nullptr);
    // The tile sits at 40, 30, so the rects and click points are in view coordinates, not at the
    // origin.
    const QStyleOptionViewItem option = tileOption(delegate, QStyle::State_Enabled, {40, 30});
    const QRect menu = delegate.menuRect(option);
    const QPoint pos = area == "heart"  ? delegate.favoriteRect(option).center()
                       : area == "menu" ? menu.center()
                                        : option.rect.center();
    QSignalSpy menuPressed(&delegate, &EmbroideryGridDelegate::menuButtonPressed);

    bool pressConsumed = false;
    bool releaseConsumed = false;
    // Press and release are sent in that order, as one click, and both must be consumed or passed
    // on alike.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The press carries its button among the held buttons and the release carries none, as
        // real mouse events do.
        QMouseEvent event(type, QPointF(pos), QPointF(pos), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        // editorEvent is public on the base class, as the view calls it.
        const bool eaten = static_cast<QAbstractItemDelegate&>(delegate).editorEvent(
            &event, &model, option, model.index(0));
        (type == QEvent::MouseButtonPress ? pressConsumed : releaseConsumed) = eaten;
    }
    QCOMPARE(pressConsumed, consumed);
    QCOMPARE(releaseConsumed, consumed);
    QCOMPARE(file->isFavorite(), favoriteAfter);
    // The menu signal comes once for the whole click, not once for the press and again for the
    // release.
    QCOMPARE(menuPressed.size(), menuSignals);
    // The signal's second argument is the point just below the menu button's bottom-left corner.
    if (menuSignals)
        QCOMPARE(menuPressed.first().at(1).toPoint(), QPoint(menu.left(), menu.bottom() + 1));
}

QY_TEST_MAIN(TestGridDelegate)
#include "test_grid_delegate.moc"
