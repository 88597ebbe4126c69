#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// How long a later start waits for the primary instance to take it. The primary's window takes
// the start on its GUI thread, the main thread of its process; a thread that runs (a large
// catalog loading or saving) will get to it, so the start waits while that thread makes
// progress, up to kLongestWaitMs in all. A thread that has not run for kNoProgressMs (stopped,
// deadlocked, waiting on something that does not come) is taken to be hung, as desktops ask
// whether to end a window that has not answered for about that long; a stop shorter than that
// is waited out. The primary is looked at once per round (the guard's timeout).
class PrimaryPatience
{
public:
    static constexpr int kNoProgressMs = 5000;
    static constexpr int kLongestWaitMs = 30000;

    // primaryPid <= 0: a single round.
    PrimaryPatience(int roundMs, qint64 primaryPid);

    // Time left to wait, starting another round when this one is over and the primary has not
    // been without progress for too long; 0 once waiting is over.
    int remainingMs();

private:
    // The processor time the primary's main thread has used so far, in clock ticks; -1 when
    // the process is gone.
    static qint64 mainThreadTicks(qint64 pid);

    int mRoundMs;
    qint64 mPid;
    QElapsedTimer mTotal;
    QElapsedTimer mRound;
    QElapsedTimer mSinceProgress;
    qint64 mTicks = -1;
};
