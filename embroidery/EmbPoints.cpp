/*
 * PointsDirect stores points in one vector whose allocator carries an optional point limit, and
 * keeps a bounds cache that each append widens. Because widening cannot shrink the bounds, moving
 * a point that lies on a bound edge sets mEdge, and the next bounds query rescans all points.
 * DataPoints adds a command per point and steps a ColorBlockCounter on each appendPoint; setData
 * marks that count stale, so colorBlockCount walks the points again.
 */
#include "embroidery/EmbPoints.h"

#include <algorithm>
#include <limits>

namespace Embroidery {

namespace {
constexpr float kMaxFloat = std::numeric_limits<float>::max();
}

PointsDirect::PointsDirect()
    : mMinX(kMaxFloat), mMinY(kMaxFloat), mMaxX(-kMaxFloat), mMaxY(-kMaxFloat)
{
}

PointsDirect::~PointsDirect() = default;

float PointsDirect::getX(int index) const
{
    // An index out of range yields 0 here, whereas getData only asserts.
    if (index < 0 || size_t(index) >= mPoints.size())
        return 0.0f;
    return mPoints[size_t(index)].x;
}

float PointsDirect::getY(int index) const
{
    if (index < 0 || size_t(index) >= mPoints.size())
        return 0.0f;
    return mPoints[size_t(index)].y;
}

void PointsDirect::setLocation(int index, float x, float y)
{
    Q_ASSERT(index >= 0 && size_t(index) < mPoints.size());
    EmbPoint& point = mPoints[size_t(index)];
    // Moving a point off the edge may shrink the bounds, so the old position counts as well.
    if (isBoundEdge(x, y) || isBoundEdge(point.x, point.y))
        mEdge = true;
    point.x = x;
    point.y = y;
    // The bounds grow right away, so a move outward needs no rescan.
    widen(x, y);
}

int PointsDirect::size() const
{
    return int(mPoints.size());
}

void PointsDirect::add(float x, float y)
{
    append(x, y, 0);
}

void PointsDirect::add(float x, float y, int data)
{
    Q_UNUSED(data);
    // This base form stores command 0 whatever data says; DataPoints overrides it to keep the
    // command.
    append(x, y, 0);
}

QPointF PointsDirect::pos(int index) const
{
    return QPointF(getX(index), getY(index));
}

float PointsDirect::getMinX() const
{
    computeBounds(true);
    return mMinX;
}

float PointsDirect::getMinY() const
{
    computeBounds(true);
    return mMinY;
}

float PointsDirect::getMaxX() const
{
    computeBounds(true);
    return mMaxX;
}

float PointsDirect::getMaxY() const
{
    computeBounds(true);
    return mMaxY;
}

double PointsDirect::getWidth() const
{
    computeBounds(true);
    return double(mMaxX) - double(mMinX);
}

double PointsDirect::getHeight() const
{
    computeBounds(true);
    return double(mMaxY) - double(mMinY);
}

double PointsDirect::getCenterX() const
{
    computeBounds(true);
    return (double(mMinX) + double(mMaxX)) * 0.5;
}

double PointsDirect::getCenterY() const
{
    computeBounds(true);
    return (double(mMinY) + double(mMaxY)) * 0.5;
}

QRectF PointsDirect::boundingRect() const
{
    computeBounds(true);
    return QRectF(double(mMinX), double(mMinY), double(mMaxX) - double(mMinX),
                  double(mMaxY) - double(mMinY));
}

void PointsDirect::computeBounds(bool force) const
{
    // A rescan happens only when a forced query finds an edge point was moved; otherwise the
    // widened cache stands.
    if (!force || !mEdge)
        return;
    // This also clears mEdge; with no points stored, the rescan leaves the sentinels in place.
    resetBounds();
    for (const EmbPoint& point : mPoints)
        widen(point.x, point.y);
}

void PointsDirect::resetBounds() const
{
    mMinX = kMaxFloat;
    mMinY = kMaxFloat;
    mMaxX = -kMaxFloat;
    mMaxY = -kMaxFloat;
    mEdge = false;
}

bool PointsDirect::checkBounds(float x, float y) const
{
    // Example: with x bounds 0..10, the point x = 12 returns true and maxX becomes 12; it is
    // widened in either case.
    const bool changed = x < mMinX || x > mMaxX || y < mMinY || y > mMaxY;
    widen(x, y);
    return changed;
}

bool PointsDirect::isBoundEdge(float x, float y) const
{
    return x == mMinX || x == mMaxX || y == mMinY || y == mMaxY;
}

void PointsDirect::ensureCapacity(int n)
{
    // Example: 7 coordinates reserve 4 points.
    if (n > 0)
        reservePoints(qsizetype(n) / 2 + 1);
}

void PointsDirect::reservePoints(qsizetype n)
{
    // Capping at max_size, which is the point limit, keeps a large reservation from throwing; with
    // a limit of 1000, a request for 5000 reserves 1000.
    if (n > 0 && size_t(n) > mPoints.capacity())
        mPoints.reserve(std::min(size_t(n), mPoints.max_size()));
}

void PointsDirect::setPointLimit(qsizetype limit)
{
    // Once points exist, or for a negative limit, the call does nothing.
    if (!mPoints.empty() || limit < 0)
        return;
    // The new vector's allocator carries the limit into mPoints through the move, but any capacity
    // reserved earlier is lost, so the limit must be set before reservePoints.
    mPoints = std::vector<EmbPoint, PointAllocator<EmbPoint>>(
        PointAllocator<EmbPoint>(std::min(size_t(limit), PointAllocator<EmbPoint>().max_size())));
}

// ---------------------------------------------------------------------------------------------

DataPoints::DataPoints() = default;
DataPoints::~DataPoints() = default;

int DataPoints::getData(int index) const
{
    Q_ASSERT(index >= 0 && size_t(index) < mPoints.size());
    return mPoints[size_t(index)].command;
}

void DataPoints::add(float x, float y, int data)
{
    appendPoint(x, y, data);
}

void DataPoints::setData(int index, int data)
{
    Q_ASSERT(index >= 0 && size_t(index) < mPoints.size());
    mPoints[size_t(index)].command = data;
    // A replaced command may merge or split blocks, so the next count walks the points again.
    mBlocksStale = true;
}

int DataPoints::colorBlockCount() const
{
    if (mPoints.empty())
        return 0;
    if (mBlocksStale) {
        // Example: MOVE, COLOR_CHANGE, STITCH walked afresh give block 1 and a count of 2.
        mBlocks = ColorBlockCounter();
        for (const EmbPoint& point : mPoints)
            mBlocks.step(point.command);
        mBlocksStale = false;
    }
    return mBlocks.count();
}

} // namespace Embroidery
