/*
 * Unit tests for the geometry value types GCircle and GPolygonF. They cover circle construction,
 * strict containment, equality, a binary stream round trip, and property-level comparison. For
 * polygons they cover signed area and winding order, closing, rotation and flipping. Each slot
 * builds small values by hand and compares them against results worked out in advance.
 */
#include "properties/GCircle.h"
#include "properties/GPolygonF.h"
#include "properties/GProject.h"
#include "properties/PropertyValues.h"
#include "support/main/TestMain.h"

#include <QtTest>

namespace {

// Wraps a brace list in a QList so expected polygons can be written inline in comparisons.
GPolygonF poly(std::initializer_list<QPointF> points)
{
    return GPolygonF(QList<QPointF>(points));
}

} // namespace

class TestGeometry : public QObject
{
    Q_OBJECT

private slots:
    void circleConstruction()
    {
        const GCircle unit;
        QCOMPARE(unit.centre(), QPointF(0, 0));
        QCOMPARE(unit.radius(), 1.0);
        const GCircle fromRect(QRectF(0, 0, 4, 2));
        QCOMPARE(fromRect.centre(), QPointF(2, 1));
        QCOMPARE(fromRect.radius(), 2.0);
        // Centre (1,2) with radius 3 gives a box from (1-3, 2-3) = (-2,-1) with width and height
        // 2*3 = 6.
        QCOMPARE(GCircle(QPointF(1, 2), 3).boundingRect(), QRectF(-2, -1, 6, 6));
    }

    void circleContainsIsStrict()
    {
        const GCircle c(QPointF(0, 0), 1);
        // The point (1,0) lies exactly on the circle, so containment excludes the boundary.
        QVERIFY(!c.contains(QPointF(1, 0)));
        QVERIFY(c.contains(QPointF(0.5, 0.5)));
    }

    void circleEquality()
    {
        // A radius change of 1e-15 makes circles unequal, while a centre shift of 1e-13 leaves
        // them equal, so centre and radius are not compared with the same tolerance.
        QVERIFY(GCircle(QPointF(0, 0), 1) != GCircle(QPointF(0, 0), 1 + 1e-15));
        QVERIFY(GCircle(QPointF(1, 1), 2) == GCircle(QPointF(1 + 1e-13, 1), 2));
        GProject* none = nullptr;
        // Both properties are built with a null project; valueEquals compares only the held
        // circles.
        PropertyCircle a(none, GCircle(QPointF(1, 1), 2)), b(none, GCircle(QPointF(1, 1), 2));
        QVERIFY(a.valueEquals(b));
    }

    void circleStreamRoundTrip()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << GCircle(QPointF(1.5, -2), 3.25);
        }
        QDataStream in(bytes);
        // Reading goes through QDataStreamFixed wrapped around the plain stream, while writing
        // uses QDataStream directly.
        QDataStreamFixed fixed(in);
        GCircle back;
        fixed >> back;
        QCOMPARE(back, GCircle(QPointF(1.5, -2), 3.25));
    }

    void areaAndOrientation()
    {
        const GPolygonF rect = GPolygonF::fromRect(QRectF(0, 0, 2, 3));
        QCOMPARE(rect, poly({{0, 0}, {2, 0}, {2, 3}, {0, 3}}));
        // In this vertex order the area is positive and counts as clockwise; reversing the order
        // flips the sign to -6.
        QCOMPARE(rect.area(), 6.0f);
        QVERIFY(rect.isClockwise());
        QCOMPARE(rect.reversed().area(), -6.0f);
        QVERIFY(!rect.reversed().isClockwise());
        QCOMPARE(rect.makeClockwise(), rect);
        QCOMPARE(rect.reversed().makeClockwise(), rect);
        QCOMPARE(rect.makeCounterClockwise(), rect.reversed());
        // Two points, or no points at all, enclose nothing.
        QCOMPARE(poly({{0, 0}, {1, 1}}).area(), 0.0f);
        QCOMPARE(GPolygonF().area(), 0.0f);
        // Zero area is not clockwise.
        QVERIFY(!poly({{0, 0}, {1, 1}, {2, 2}}).isClockwise());
    }

    void shortPolygonsOrientation()
    {
        const GPolygonF two = poly({{0, 0}, {1, 0}});
        // Two points have zero area, which is not clockwise, so makeClockwise reverses them and
        // makeCounterClockwise leaves them as they are.
        QCOMPARE(two.makeClockwise(), two.reversed());
        QCOMPARE(two.makeCounterClockwise(), two);
    }

    void areaAccumulatesInSinglePrecision()
    {
        // A unit square far from the origin: the running sum rounds to single precision after
        // every term, which turns the exact area 1 into 2.
        const GPolygonF p = GPolygonF::fromRect(QRectF(16777217, 16777217, 1, 1));
        QCOMPARE(p.area(), 2.0f);
    }

    void closedAppendsFirstPoint()
    {
        QVERIFY(GPolygonF().closed().isEmpty());
        // The first point is appended even when the polygon already ends on it, so 3 points become
        // 4.
        QCOMPARE(poly({{0, 0}, {1, 0}, {0, 0}}).closed().size(), 4);
        QCOMPARE(poly({{0, 0}, {1, 0}}).closed(), poly({{0, 0}, {1, 0}, {0, 0}}));
    }

    void rotation()
    {
        // Rotation is about the polygon's own centre, so a single point stays put. For (0,0),(2,0)
        // the centre is (1,0), and the offset (-1,0) turns into (0,1), giving (1,1).
        QCOMPARE(poly({{1, 0}}).rotated(90), poly({{1, 0}}));
        const GPolygonF r = poly({{0, 0}, {2, 0}}).rotated(90);
        QCOMPARE(r.size(), 2);
        QVERIFY(qAbs(r.at(0).x() - 1) < 1e-6 && qAbs(r.at(0).y() - 1) < 1e-6);
        QVERIFY(qAbs(r.at(1).x() - 1) < 1e-6 && qAbs(r.at(1).y() + 1) < 1e-6);
    }

    void flips()
    {
        // Flips mirror inside the bounding box. With x from 0 to 2, x becomes 2-x; with y from 0
        // to 1, y becomes 1-y.
        QCOMPARE(poly({{0, 0}, {2, 0}, {2, 1}}).flippedH(), poly({{2, 0}, {0, 0}, {0, 1}}));
        QCOMPARE(poly({{0, 0}, {2, 0}, {2, 1}}).flippedV(), poly({{0, 1}, {2, 1}, {2, 0}}));
    }
};

QY_TEST_GUILESS_MAIN(TestGeometry)
#include "test_geometry.moc"
