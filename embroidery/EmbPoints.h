#pragma once

#include <QPointF>
#include <QRectF>

#include <cstddef>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

namespace Embroidery {

// One stored point: position in 0.1 mm and its command code.
struct EmbPoint
{
    float x;
    float y;
    int command;
};

// Counts colour blocks over a walk of the point commands. Each colour change (low byte 5, or
// the foreign 9 and 0xE2) starts a block; stitches before the first change form a block of
// their own. A design whose first block holds only moves, trims or stops still owns that block:
// the change that ends it starts block 1, so every later block keeps its own thread. A design
// that opens with a colour change before any other point does not gain a block for it.
class ColorBlockCounter
{
public:
    void step(int command)
    {
        const int low = command & 0xFF;
        if (low == 5 || low == 9 || low == 0xE2) {
            mBlock = (mBlock == -1 && mLeadingPoints) ? 1 : mBlock + 1;
        } else if (mBlock == -1) {
            if (low == 0)
                mBlock = 0;
            else if (low != 4)
                mLeadingPoints = true;
        }
    }
    // The block the last stepped point belongs to; -1 before the first stitch or change.
    int block() const { return mBlock; }
    int count() const { return mBlock + 1; }

private:
    int mBlock = -1;
    bool mLeadingPoints = false;
};

// The allocator of the point storage: plain heap memory, with a limit that the vector takes as
// its largest size. The vector's growth stops there, and a point beyond it throws
// std::length_error, while the append itself stays the plain push_back of a vector.
template <typename T>
class PointAllocator
{
public:
    using value_type = T;
    // The limit goes with the storage when a vector is moved into another.
    using propagate_on_container_move_assignment = std::true_type;

    PointAllocator() = default;
    explicit PointAllocator(size_t limit) : mLimit(limit) {}
    template <typename U>
    PointAllocator(const PointAllocator<U>& other) noexcept : mLimit(other.max_size())
    {
    }

    T* allocate(size_t n) { return std::allocator<T>().allocate(n); }
    void deallocate(T* p, size_t n) noexcept { std::allocator<T>().deallocate(p, n); }
    size_t max_size() const noexcept { return mLimit; }

    // Any one frees what another took.
    friend bool operator==(const PointAllocator&, const PointAllocator&) noexcept { return true; }

private:
    size_t mLimit = size_t(std::numeric_limits<std::ptrdiff_t>::max()) / sizeof(T);
};

// Common type of the point containers.
class IPoints
{
public:
    virtual ~IPoints() = default;
};

// Flat storage of points whose bounds are kept up to date while appending, so asking for the
// bounding rectangle costs no pass over the points.
//
// Points, with their command, sit in one contiguous array: an append is one store behind the
// last point, without zero-filling ahead and without a call through the virtual slots (those
// stay for callers that hold the container by its base).
//
// With no point stored the bounds hold the sentinels: minX/minY the largest float, maxX/maxY
// its negation. Widths, heights and centres are computed in double so that the sentinels give
// finite (negative) sizes instead of an overflow to infinity; use hasBounds() to tell whether
// the bounds describe real points at all.
class PointsDirect : public IPoints
{
public:
    PointsDirect();
    ~PointsDirect() override;

    virtual float getX(int index) const;
    virtual float getY(int index) const;
    virtual void setLocation(int index, float x, float y);
    virtual int getData(int index) const = 0;
    virtual int size() const;
    virtual void add(float x, float y);
    virtual void add(float x, float y, int data);

    QPointF pos(int index) const;
    // Number of stored coordinates (twice the number of points).
    int count() const { return int(mPoints.size()) * 2; }
    bool isEmpty() const { return mPoints.empty(); }
    // True once at least one point is stored, so the bounds are those of real points.
    bool hasBounds() const { return !mPoints.empty(); }

    float getMinX() const;
    float getMinY() const;
    float getMaxX() const;
    float getMaxY() const;
    double getWidth() const;
    double getHeight() const;
    double getCenterX() const;
    double getCenterY() const;
    QRectF boundingRect() const;

    void computeBounds(bool force) const;
    void resetBounds() const;
    bool checkBounds(float x, float y) const;
    bool isBoundEdge(float x, float y) const;
    // Makes room for n coordinates (n / 2 points) without storing any.
    void ensureCapacity(int n);
    // Makes room for n points without storing any; never for more than the point limit.
    void reservePoints(qsizetype n);
    qsizetype pointCapacity() const { return qsizetype(mPoints.capacity()); }
    // At most limit points are stored, and the storage never grows beyond them: one more
    // throws std::length_error. Unlimited unless set; set it before points are added.
    void setPointLimit(qsizetype limit);
    bool isAtPointLimit() const { return mPoints.size() >= mPoints.max_size(); }

    // The stored points, in order.
    const EmbPoint* constData() const { return mPoints.data(); }

protected:
    // The append of every add: stores the point and widens the bounds.
    void append(float x, float y, int command)
    {
        mPoints.push_back(EmbPoint{x, y, command});
        widen(x, y);
    }

    void widen(float x, float y) const
    {
        if (x < mMinX)
            mMinX = x;
        if (x > mMaxX)
            mMaxX = x;
        if (y < mMinY)
            mMinY = y;
        if (y > mMaxY)
            mMaxY = y;
    }

    std::vector<EmbPoint, PointAllocator<EmbPoint>> mPoints;
    // Bounds are a cache of the points: refreshed lazily from const queries.
    mutable float mMinX;
    mutable float mMinY;
    mutable float mMaxX;
    mutable float mMaxY;
    mutable bool mEdge = false;
};

// Points with one command code per point. The colour blocks are counted while appending (see
// colorBlockCount()), so asking for them costs no pass over the points either.
class DataPoints : public PointsDirect
{
public:
    DataPoints();
    ~DataPoints() override;

    int getData(int index) const override;
    void add(float x, float y, int data) override;
    using PointsDirect::add;

    // The append behind every point a design adds; not virtual, so readers pay no call
    // through the slots per point.
    void appendPoint(float x, float y, int command)
    {
        append(x, y, command);
        mBlocks.step(command);
    }

    void setData(int index, int data);

    // Colour blocks of the points (see ColorBlockCounter); 0 without points.
    int colorBlockCount() const;

private:
    mutable ColorBlockCounter mBlocks;
    // A replaced command may change the blocks; the next count walks the points once.
    mutable bool mBlocksStale = false;
};

} // namespace Embroidery
