#include "app/EditSaveTimer.h"

#include <algorithm>

EditSaveTimer::EditSaveTimer(int pauseMs, int longestWaitMs, QObject* parent)
    : QObject(parent), mPauseMs(pauseMs), mLongestWaitMs(longestWaitMs)
{
    mTimer.setSingleShot(true);
    connect(&mTimer, &QTimer::timeout, this, &EditSaveTimer::due);
}

void EditSaveTimer::editMade()
{
    if (!mFirstUnsaved.isValid())
        mFirstUnsaved.start();
    // Each edit pushes the save back by a pause, but not past the longest wait of the first.
    const qint64 left = mLongestWaitMs - mFirstUnsaved.elapsed();
    mTimer.start(int(std::clamp<qint64>(left, 0, mPauseMs)));
}

void EditSaveTimer::allSaved()
{
    mFirstUnsaved.invalidate();
}

void EditSaveTimer::retryLater()
{
    mTimer.start(mPauseMs);
}

void EditSaveTimer::stop()
{
    mTimer.stop();
}
