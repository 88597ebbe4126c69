#include "support/RecordingProgress.h"

#include <QMutexLocker>

void RecordingProgress::setSteps(int steps)
{
    QMutexLocker locker(&mLock);
    mSteps.append(steps);
}

void RecordingProgress::proceed(const QString& text)
{
    QMutexLocker locker(&mLock);
    mTexts.append(text);
}

int RecordingProgress::abortState() const
{
    const int call = mAbortChecks.fetch_add(1);
    const int zeroFor = mAnswerZeroFor.load();
    if (zeroFor >= 0 && call < zeroFor)
        return 0;
    return mState.load();
}

void RecordingProgress::setAbortState(int state)
{
    mAnswerZeroFor = -1;
    mState = state;
}

void RecordingProgress::abortAfter(int calls, int state)
{
    mAbortChecks = 0;
    mAnswerZeroFor = calls;
    mState = state;
}

QList<int> RecordingProgress::steps() const
{
    QMutexLocker locker(&mLock);
    return mSteps;
}

QStringList RecordingProgress::texts() const
{
    QMutexLocker locker(&mLock);
    return mTexts;
}

void RecordingProgress::clear()
{
    QMutexLocker locker(&mLock);
    mSteps.clear();
    mTexts.clear();
    mAbortChecks = 0;
}
