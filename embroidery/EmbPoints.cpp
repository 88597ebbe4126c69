#include "embroidery/EmbPoints.h"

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
    const qint64 at = qint64(index) * 2;
    if (at < 0 || at >= mCount)
        return 0.0f;
    return mCoords.at(at);
}

float PointsDirect::getY(int index) const
{
    const qint64 at = qint64(index) * 2 + 1;
    if (at < 0 || at >= mCount)
        return 0.0f;
    return mCoords.at(at);
}

void PointsDirect::setLocation(int index, float x, float y)
{
    Q_ASSERT(index >= 0 && qint64(index) * 2 + 1 < mCount);
    // Moving a point off the edge may shrink the bounds, so the old position counts as well.
    if (isBoundEdge(x, y) || isBoundEdge(getX(index), getY(index)))
        mEdge = true;
    mCoords[qsizetype(index) * 2] = x;
    mCoords[qsizetype(index) * 2 + 1] = y;
    checkBounds(x, y);
}

int PointsDirect::size() const
{
    return mCount / 2;
}

void PointsDirect::add(float x, float y)
{
    if (mCount + 2 >= mCoords.size()) {
        // Grow geometrically ourselves: appends stay amortised constant time.
        if (mCoords.capacity() < mCount + 4)
            mCoords.reserve(qMax<qsizetype>(16, mCoords.capacity() * 2));
        mCoords.resize(mCount + 4);
    }
    mCoords[mCount] = x;
    mCoords[mCount + 1] = y;
    mCount += 2;
    checkBounds(x, y);
}

void PointsDirect::add(float x, float y, int data)
{
    Q_UNUSED(data);
    add(x, y);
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
    if (!force || !mEdge)
        return;
    resetBounds();
    for (int i = 0; i + 1 < mCount; i += 2)
        checkBounds(mCoords.at(i), mCoords.at(i + 1));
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
    bool changed = false;
    if (x < mMinX) {
        mMinX = x;
        changed = true;
    }
    if (x > mMaxX) {
        mMaxX = x;
        changed = true;
    }
    if (y < mMinY) {
        mMinY = y;
        changed = true;
    }
    if (y > mMaxY) {
        mMaxY = y;
        changed = true;
    }
    return changed;
}

bool PointsDirect::isBoundEdge(float x, float y) const
{
    return x == mMinX || x == mMaxX || y == mMinY || y == mMaxY;
}

void PointsDirect::ensureCapacity(int n)
{
    if (n >= mCoords.size())
        mCoords.resize(n);
}

// ---------------------------------------------------------------------------------------------

DataPoints::DataPoints() = default;
DataPoints::~DataPoints() = default;

int DataPoints::getData(int index) const
{
    Q_ASSERT(index >= 0 && index < mData.size());
    return mData.at(index);
}

void DataPoints::add(float x, float y, int data)
{
    PointsDirect::add(x, y);
    mData.append(data);
}

void DataPoints::setData(int data)
{
    mData.append(data);
}

void DataPoints::setData(int index, int data)
{
    Q_ASSERT(index >= 0 && index < mData.size());
    mData[index] = data;
}

} // namespace Embroidery
