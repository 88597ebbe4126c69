/*
 * Tests PreviewRenderer, which draws an embroidery pattern as a shaded preview. buildGradient
 * shades a stitch segment from a lighter tone at its start to a darker one at its end, shadeColor
 * lights a thread colour by a surface normal, and static helpers convert colours between vectors
 * and packed ARGB integers. render fits the pattern's bounds to the given size on the longer side,
 * rounds the other side up, and returns a null image when nothing would be painted. paintOnto
 * draws the same blocks through a caller's QPainter. Patterns are built by the local pattern
 * helper from lists of point blocks, and the checks sample pixels or count them by alpha.
 */
#include "preview/PreviewRenderer.h"

#include "embroidery/EmbPattern.h"
#include "embroidery/EmbThread.h"
#include "support/main/TestMain.h"

#include <QtTest>

using namespace Embroidery;

namespace {

// The four text fields of the thread are left empty; only its colour matters to these tests.
EmbThreadPtr makeThread(int r, int g, int b)
{
    return EmbThreadPtr(new EmbThread(r, g, b, QString(), QString(), QString(), QString()));
}

// A pattern of stitch blocks; each block starts with a move to its first point.
EmbPatternPtr pattern(const QList<QList<QPointF>>& blocks, const QList<EmbThreadPtr>& threads)
{
    // Two blocks, for example, give MOVE, STITCH…, COLOR_CHANGE, MOVE, STITCH…; a block of a
    // single point yields only its MOVE.
    EmbPatternPtr p = EmbPattern::create();
    for (int b = 0; b < blocks.size(); ++b) {
        if (b > 0)
            p->addStitchAbs(float(blocks[b].first().x()), float(blocks[b].first().y()),
                            COLOR_CHANGE);
        const QList<QPointF>& points = blocks.at(b);
        p->addStitchAbs(float(points.first().x()), float(points.first().y()), MOVE);
        for (int i = 1; i < points.size(); ++i)
            p->addStitchAbs(float(points[i].x()), float(points[i].y()), STITCH);
    }
    // Threads are added after all the stitches, and fixupThreadList is then run on the finished
    // pattern.
    for (const auto& t : threads)
        p->addThread(t);
    p->fixupThreadList();
    return p;
}

// Counts pixels whose alpha is not zero, that is, every pixel painted onto a transparent
// background.
int opaquePixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) != 0;
    return n;
}

} // namespace

class TestPreviewRenderer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shadingOfAKnownSegment();
    void shadeFollowsTheLight_data();
    void shadeFollowsTheLight();
    void colourPacking_data();
    void colourPacking();
    void aspectFitting_data();
    void aspectFitting();
    void designsWithoutAPictureGiveNoImage_data();
    void designsWithoutAPictureGiveNoImage();
    void designsOnOneLineAreDrawn_data();
    void designsOnOneLineAreDrawn();
    void laterBlocksPaintOverEarlierOnes();
    void blockWithOnePointPaintsNothing();
    void pixelsMatchPaintingThroughAPainter();
    void memoryOfAFormerPictureStartsClear();
};

void TestPreviewRenderer::shadingOfAKnownSegment()
{
    PreviewRenderer r;
    // A horizontal segment 10 units long, in thread colour (100, 150, 200).
    const QLinearGradient g = r.buildGradient(QPointF(0, 0), QPointF(10, 0), QColor(100, 150, 200));
    QCOMPARE(g.start(), QPointF(0, 0));
    QCOMPARE(g.finalStop(), QPointF(10, 0));
    const QGradientStops stops = g.stops();
    // There are exactly two stops. The start is the thread scaled by about 1.32, with blue capped
    // at 255; the end is the thread scaled by 0.7, so 100, 150, 200 give 70, 105, 140.
    QCOMPARE(stops.size(), 2);
    QCOMPARE(stops.at(0).first, 0.0);
    QCOMPARE(stops.at(0).second, QColor(132, 199, 255));
    QCOMPARE(stops.at(1).first, 1.0);
    QCOMPARE(stops.at(1).second, QColor(70, 105, 140));
}

void TestPreviewRenderer::shadeFollowsTheLight_data()
{
    // The normal pointing towards the light is (-1, -1, 2) divided by the square root of 6.
    QTest::addColumn<QVector3D>("normal");
    QTest::addColumn<QColor>("thread");
    QTest::addColumn<QColor>("expected");
    // Facing the light fully: factor 1 + 179/255, capped at 255.
    QTest::newRow("towards light") << QVector3D(-0.40824828f, -0.40824828f, 0.81649655f)
                                   << QColor(100, 100, 100) << QColor(170, 170, 170);
    // Facing away: ambient only.
    QTest::newRow("away") << QVector3D(0.0f, 0.0f, -1.0f) << QColor(255, 0, 10)
                          << QColor(179, 0, 7);
    // The thread's alpha passes through unchanged, 128 in and 128 out, while RGB gets only the
    // ambient factor: 255 gives 179.
    QTest::newRow("thread alpha kept") << QVector3D(0.0f, 0.0f, -1.0f)
                                       << QColor(255, 255, 255, 128) << QColor(179, 179, 179, 128);
}

void TestPreviewRenderer::shadeFollowsTheLight()
{
    QFETCH(QVector3D, normal);
    QFETCH(QColor, thread);
    QFETCH(QColor, expected);
    // Worked through: facing the light, 100 × (1 + 179/255) ≈ 170.2 gives 170; facing away, 10 ×
    // 179/255 ≈ 7.02 gives 7.
    QCOMPARE(PreviewRenderer().shadeColor(thread, normal), expected);
}

void TestPreviewRenderer::colourPacking_data()
{
    QTest::addColumn<QVector4D>("v");
    QTest::addColumn<uint>("packed");
    // The vector holds red, green, blue and alpha in 0..1 and is packed as ARGB, so alpha 1
    // becomes the top byte 0xFF; blue 0.5 gives 127.5, which is truncated to 0x7F.
    QTest::newRow("exact") << QVector4D(1, 0, 0.5f, 1) << 0xFFFF007Fu;
    // Red 2 is capped at 0xFF, green -1 is clamped to 0, blue 0.999 × 255 = 254.7 is truncated to
    // 0xFE, and alpha 0 leaves the top byte zero.
    QTest::newRow("capped and clamped") << QVector4D(2.0f, -1.0f, 0.999f, 0) << 0x00FF00FEu;
}

void TestPreviewRenderer::colourPacking()
{
    QFETCH(QVector4D, v);
    QFETCH(uint, packed);
    QCOMPARE(PreviewRenderer::rgbaColor(v), packed);
    // Unpacking runs the other way: alpha 0x80 becomes 128/255, and rgbVector drops the alpha
    // byte.
    QCOMPARE(PreviewRenderer::rgbaVector(0x80FF0000u), QVector4D(1, 0, 0, 128.0f / 255.0f));
    QCOMPARE(PreviewRenderer::rgbVector(0xFF00FF00u), QVector3D(0, 1, 0));
}

void TestPreviewRenderer::aspectFitting_data()
{
    QTest::addColumn<QSizeF>("design");
    QTest::addColumn<QSize>("image");
    // The longer side becomes 400 and the other side scales by the same factor.
    QTest::newRow("wide") << QSizeF(200, 100) << QSize(400, 200);
    // 100 × 400 / 300 = 133.3, which is rounded up to 134, not to the nearest whole number.
    QTest::newRow("tall, rounded up") << QSizeF(100, 300) << QSize(134, 400);
    QTest::newRow("square") << QSizeF(50, 50) << QSize(400, 400);
}

void TestPreviewRenderer::aspectFitting()
{
    QFETCH(QSizeF, design);
    QFETCH(QSize, image);
    // A diagonal from corner to corner, away from the origin so the offset matters too.
    const QPointF a(-37, 12);
    const EmbPatternPtr p = pattern({{a, a + QPointF(design.width(), design.height())}},
                                    {makeThread(10, 20, 30)});
    // The format is plain ARGB32, not premultiplied, so alpha can be read straight from each
    // pixel.
    const QImage img = PreviewRenderer().render(p, 400.0);
    QCOMPARE(img.size(), image);
    QCOMPARE(img.format(), QImage::Format_ARGB32);
    // The stitch runs through the picture: both ends of the diagonal are painted.
    QVERIFY(qAlpha(img.pixel(1, 1)) != 0);
    QVERIFY(qAlpha(img.pixel(img.width() - 2, img.height() - 2)) != 0);
    // Off the diagonal the background stays transparent.
    QCOMPARE(qAlpha(img.pixel(img.width() - 2, 1)), 0);
}

void TestPreviewRenderer::designsWithoutAPictureGiveNoImage_data()
{
    QTest::addColumn<QList<QList<QPointF>>>("blocks");
    QTest::newRow("no point at all") << QList<QList<QPointF>>{};
    // A single MOVE and no stitch.
    QTest::newRow("one point") << QList<QList<QPointF>>{{QPointF(5, 5)}};
    // Moves spread the bounds, but every stitch stays in place: nothing would be painted.
    QTest::newRow("stitches in place") << QList<QList<QPointF>>{{QPointF(0, 0), QPointF(0, 0)},
                                                                {QPointF(90, 60), QPointF(90, 60)}};
}

void TestPreviewRenderer::designsWithoutAPictureGiveNoImage()
{
    QFETCH(QList<QList<QPointF>>, blocks);
    const EmbPatternPtr p = blocks.isEmpty() ? EmbPattern::create() : pattern(blocks, {});
    QVERIFY(PreviewRenderer().render(p, 400.0).isNull());
    // A null pattern pointer is accepted and also gives a null image.
    QVERIFY(PreviewRenderer().render(EmbPatternPtr(), 400.0).isNull());
}

void TestPreviewRenderer::designsOnOneLineAreDrawn_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QSize>("image");
    // Across the line the picture is as wide as the thread (4 units), so 400 / 665 * 4
    // rounds up to 3 pixels.
    QList<QPointF> horizontal;
    // 24 points spread evenly over 665 units, from x = -120 to 545, all at y = 37.
    for (int i = 0; i < 24; ++i)
        horizontal.append(QPointF(-120 + i * 665.0 / 23, 37));
    QTest::newRow("horizontal, 66.5 mm") << horizontal << QSize(400, 3);
    // 70 units long and 4 wide: 400 / 70 × 4 ≈ 22.9, which rounds up to 23.
    QTest::newRow("vertical") << QList<QPointF>{QPointF(3, 0), QPointF(3, 70)} << QSize(23, 400);
}

void TestPreviewRenderer::designsOnOneLineAreDrawn()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(QSize, image);
    const EmbPatternPtr p = pattern({points}, {makeThread(200, 40, 40)});
    const QImage img = PreviewRenderer().render(p, 400.0);
    QCOMPARE(img.size(), image);
    // The thread runs from end to end through the middle of the picture.
    const bool wide = image.width() >= image.height();
    // Samples the centre line at 1, 200 and 398 along the long side: near both ends and in the
    // middle.
    const int across = (wide ? image.height() : image.width()) / 2;
    for (int along : {1, 200, 398}) {
        const QPoint at = wide ? QPoint(along, across) : QPoint(across, along);
        QVERIFY2(qAlpha(img.pixel(at)) != 0, qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    }
}

void TestPreviewRenderer::laterBlocksPaintOverEarlierOnes()
{
    // Two crossing strokes of different threads: where they cross, the second one shows.
    const EmbPatternPtr p = pattern({{QPointF(0, 50), QPointF(100, 50)},
                                     {QPointF(50, 0), QPointF(50, 100)}},
                                    {makeThread(255, 0, 0), makeThread(0, 0, 255)});
    // The bounds are 100 × 100, so the scale is 4 and the crossing at (50, 50) lands on pixel
    // (200, 200); pixel (40, 200) lies on the red stroke alone, at x = 10.
    const QImage img = PreviewRenderer().render(p, 400.0);
    QCOMPARE(img.size(), QSize(400, 400));
    const QRgb centre = img.pixel(200, 200);
    QVERIFY2(qBlue(centre) > 0 && qRed(centre) == 0, qPrintable(QString::number(centre, 16)));
    const QRgb left = img.pixel(40, 200);
    QVERIFY(qRed(left) > 0 && qBlue(left) == 0);
}

void TestPreviewRenderer::blockWithOnePointPaintsNothing()
{
    // A transparent canvas with no transform, so any painted pixel shows a nonzero alpha.
    QImage img(100, 100, QImage::Format_ARGB32);
    img.fill(0);
    QPainter painter(&img);
    // paintOnto goes through the pattern's blocks; a lone point never forms one.
    const EmbPatternPtr p = pattern({{QPointF(50, 50)}}, {makeThread(0, 255, 0)});
    PreviewRenderer().paintOnto(painter, p);
    painter.end();
    QCOMPARE(opaquePixels(img), 0);
}

void TestPreviewRenderer::pixelsMatchPaintingThroughAPainter()
{
    // A zig-zag of two colours with stitches of many lengths and directions.
    QList<QPointF> a, b;
    // The stitch lengths and directions change with i in both blocks, and the two blocks overlap
    // in x.
    for (int i = 0; i < 60; ++i) {
        a.append(QPointF(i * 7.0, (i % 2) * (10 + i)));
        b.append(QPointF(400 - i * 6.0, 150 - (i % 3) * (5 + i)));
    }
    const EmbPatternPtr p = pattern({a, b}, {makeThread(200, 40, 40), makeThread(30, 90, 220)});
    const QImage direct = PreviewRenderer().render(p, 400.0);
    QVERIFY(!direct.isNull());

    // Rebuilds render's placement by hand: the scale maps the larger side of the bounds to 400,
    // and the offset is the bounds' origin, scaled and floored to whole pixels.
    const QRectF bounds = p->boundingRect();
    const double scale = 400.0 / std::max(bounds.width(), bounds.height());
    QImage painted(direct.size(), QImage::Format_ARGB32);
    painted.fill(0);
    QPainter painter(&painted);
    // The translation comes before the scale, so the offset is given in pixels, not in design
    // units.
    painter.translate(-int(std::floor(bounds.x() * scale)), -int(std::floor(bounds.y() * scale)));
    painter.scale(scale, scale);
    PreviewRenderer().paintOnto(painter, p);
    painter.end();

    // both counts pixels painted in both images, either counts those painted in at least one, and
    // farApart counts shared pixels whose RGB differ by more than 60 summed over the three
    // channels.
    int both = 0, either = 0, farApart = 0;
    for (int y = 0; y < direct.height(); ++y) {
        for (int x = 0; x < direct.width(); ++x) {
            const QRgb d = direct.pixel(x, y);
            const QRgb q = painted.pixel(x, y);
            const bool dOn = qAlpha(d) != 0, qOn = qAlpha(q) != 0;
            either += dOn || qOn;
            if (dOn && qOn) {
                ++both;
                const int diff = std::abs(qRed(d) - qRed(q)) + std::abs(qGreen(d) - qGreen(q)) +
                                 std::abs(qBlue(d) - qBlue(q));
                farApart += diff > 60;
            }
        }
    }
    // Makes sure the images are not almost empty, since near-empty images would pass the ratios
    // below trivially.
    QVERIFY(either > 1000);
    // The same pixels are covered, up to the edges of each stroke ...
    QVERIFY2(both >= either * 0.75, qPrintable(QStringLiteral("%1 of %2").arg(both).arg(either)));
    // ... and they carry the same shading.
    QVERIFY2(farApart <= both / 20, qPrintable(QStringLiteral("%1 of %2").arg(farApart).arg(both)));
}

void TestPreviewRenderer::memoryOfAFormerPictureStartsClear()
{
    // Two designs with the same square extent: one painted densely all over, one a single
    // diagonal. The pixel memory of a picture that is gone goes to the next one.
    QList<QPointF> dense;
    // 101 rows, each sewn from x = 0 to 100 and back, so the stroke zig-zags over the whole
    // square.
    for (int i = 0; i <= 100; ++i) {
        dense.append(QPointF(0, i));
        dense.append(QPointF(100, i));
    }
    const EmbPatternPtr full = pattern({dense}, {makeThread(250, 10, 10)});
    const EmbPatternPtr line = pattern({{QPointF(0, 0), QPointF(100, 100)}}, {makeThread(0, 0, 0)});

    const QImage reference = PreviewRenderer().render(line, 400.0);
    QImage painted = PreviewRenderer().render(full, 400.0);
    QCOMPARE(painted.size(), reference.size());
    // More than 150000 of the 160000 pixels are covered.
    QVERIFY(opaquePixels(painted) > 150000);
    // Frees the dense picture's pixel memory before the next render.
    painted = QImage();

    // Nothing of the red square may show through.
    const QImage again = PreviewRenderer().render(line, 400.0);
    // The new render must match the first one pixel for pixel, and fewer than 10000 opaque pixels
    // rules out any leftover of the red square.
    QCOMPARE(again, reference);
    QVERIFY(opaquePixels(again) < 10000);
}

QY_TEST_MAIN(TestPreviewRenderer)
#include "test_preview_renderer.moc"
