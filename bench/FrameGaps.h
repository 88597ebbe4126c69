#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

// The longest time the GUI thread's event loop went without serving a timer due every
// millisecond: what the window feels of work done on its thread.
class FrameGaps
{
public:
    FrameGaps()
    {
        mTimer.setTimerType(Qt::PreciseTimer);
        mTimer.setInterval(1);
        QObject::connect(&mTimer, &QTimer::timeout, [this] { tick(); });
        mClock.start();
        mTimer.start();
    }
    double worstMs()
    {
        tick();
        return mWorst / 1e6;
    }

private:
    void tick()
    {
        const qint64 now = mClock.nsecsElapsed();
        mWorst = std::max(mWorst, now - mLast);
        mLast = now;
    }

    QTimer mTimer;
    QElapsedTimer mClock;
    qint64 mLast = 0;
    qint64 mWorst = 0;
};
