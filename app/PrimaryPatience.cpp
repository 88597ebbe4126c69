#include "app/PrimaryPatience.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>

PrimaryPatience::PrimaryPatience(int roundMs, qint64 primaryPid)
    : mRoundMs(qMax(0, roundMs)), mPid(primaryPid)
{
    mTotal.start();
    mRound.start();
    mSinceProgress.start();
    if (mPid > 0)
        mTicks = mainThreadTicks(mPid);
}

int PrimaryPatience::remainingMs()
{
    const qint64 left = mRoundMs - mRound.elapsed();
    if (left > 0)
        return int(left);
    if (mPid <= 0 || mTicks < 0)
        return 0;
    const qint64 ticks = mainThreadTicks(mPid);
    if (ticks < 0)
        return 0;
    if (ticks > mTicks) {
        mTicks = ticks;
        mSinceProgress.start();
        qInfo().noquote() << "SingleApplication: the primary instance (PID:" << mPid
                          << ") has not taken the start yet but is running; waiting on.";
    }
    const qint64 wait =
        qMin<qint64>(kNoProgressMs - mSinceProgress.elapsed(), kLongestWaitMs - mTotal.elapsed());
    if (wait <= 0)
        return 0;
    mRound.start();
    return int(qMin<qint64>(mRoundMs, wait));
}

qint64 PrimaryPatience::mainThreadTicks(qint64 pid)
{
    // The main thread's own entry: the process's figures would count its other threads, which
    // run whether or not the window does (the previews, the guard's server).
    QFile file(QStringLiteral("/proc/%1/task/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = file.readAll();
    // The command name in parentheses may hold spaces and parentheses itself.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // From the state on: state, then ten fields, then the user and the system time.
    if (fields.size() < 13)
        return -1;
    // A stopped process is still there: it makes no progress until someone lets it go on.
    const QByteArray state = fields.at(0);
    if (state == "Z" || state == "X" || state == "x")
        return -1;
    bool userOk = false;
    bool systemOk = false;
    const qint64 ticks = fields.at(11).toLongLong(&userOk) + fields.at(12).toLongLong(&systemOk);
    return userOk && systemOk ? ticks : -1;
}
