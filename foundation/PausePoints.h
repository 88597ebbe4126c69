#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>

// Gives the event loop a turn now and then during long work on the GUI thread, so that the
// window keeps painting while a large catalog is read or scanned. The work calls whenDue() in
// its loops; the caller that knows the event loop may run (and keeps the work's data out of
// reach meanwhile) opens a Scope around it. Without a scope on the calling thread, on worker
// threads and inside a pause, whenDue() does nothing.
namespace PausePoints {

class Scope
{
public:
    // Has pause called from whenDue() at most once per interval, the interval counting the
    // work and not the pauses. A scope opened inside another replaces it until it closes; one
    // opened inside a pause never pauses.
    Scope(std::chrono::milliseconds interval, std::function<void()> pause);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    friend void whenDue();

    std::function<void()> mPause;
    qint64 mIntervalMs;
    QElapsedTimer mSincePause;
    bool mPausing = false;
    Scope* mOuter;
};

void whenDue();

// std::sort with pause points, for long ranges: blocks are sorted, then merged pairwise, a
// pause point after each.
template <typename Iterator, typename Less> void sort(Iterator first, Iterator last, Less less)
{
    using Distance = typename std::iterator_traits<Iterator>::difference_type;
    constexpr Distance kBlock = Distance(1) << 15;
    const Distance count = last - first;
    for (Distance at = 0; at < count; at += kBlock) {
        std::sort(first + at, first + std::min(at + kBlock, count), less);
        whenDue();
    }
    for (Distance width = kBlock; width < count; width *= 2) {
        for (Distance at = 0; at + width < count; at += 2 * width) {
            std::inplace_merge(first + at, first + at + width,
                               first + std::min(at + 2 * width, count), less);
            whenDue();
        }
    }
}

template <typename Iterator> void sort(Iterator first, Iterator last)
{
    PausePoints::sort(first, last, std::less<>());
}

} // namespace PausePoints
