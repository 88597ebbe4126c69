#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// How long a later start waits for the primary instance's answer: a round of the guard's
// timeout, then another while the primary's process lives and has run during the round
// before, up to kLongestWaitMs in all. An answer that is only late (a loaded machine, a
// primary swapped out) is so still taken; a primary that is stopped, or has not run for a
// whole round, is hung.
class PrimaryPatience
{
public:
    static constexpr int kLongestWaitMs = 30000;

    // primaryPid <= 0: a single round.
    PrimaryPatience(int roundMs, qint64 primaryPid);

    // Time left to wait, starting another round when this one is over and the primary has
    // run during it; 0 once waiting is over.
    int remainingMs();

private:
    static qint64 processorTicks(qint64 pid);

    int mRoundMs;
    qint64 mPid;
    QElapsedTimer mTotal;
    QElapsedTimer mRound;
    qint64 mTicksAtRoundStart = -1;
};
