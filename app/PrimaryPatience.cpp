#include "app/PrimaryPatience.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>

PrimaryPatience::PrimaryPatience(int roundMs, qint64 primaryPid)
    : mRoundMs(qMax(0, roundMs)), mPid(primaryPid)
{
    mTotal.start();
    mRound.start();
    if (mPid > 0)
        mTicksAtRoundStart = processorTicks(mPid);
}

int PrimaryPatience::remainingMs()
{
    const qint64 left = mRoundMs - mRound.elapsed();
    if (left > 0)
        return int(left);
    if (mPid <= 0 || mTicksAtRoundStart < 0 || mTotal.elapsed() >= kLongestWaitMs)
        return 0;
    const qint64 ticks = processorTicks(mPid);
    if (ticks <= mTicksAtRoundStart)
        return 0;
    qInfo().noquote() << "SingleApplication: the primary instance (PID:" << mPid
                      << ") has not answered yet but is running; waiting on.";
    mTicksAtRoundStart = ticks;
    mRound.start();
    return int(qMin<qint64>(mRoundMs, kLongestWaitMs - mTotal.elapsed()));
}

// The processor time the process has used so far, in clock ticks; -1 when it is gone, a
// zombie or stopped (it then runs no more until someone lets it go on).
qint64 PrimaryPatience::processorTicks(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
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
    const QByteArray state = fields.at(0);
    if (state == "Z" || state == "X" || state == "x" || state == "T" || state == "t")
        return -1;
    bool userOk = false;
    bool systemOk = false;
    const qint64 ticks = fields.at(11).toLongLong(&userOk) + fields.at(12).toLongLong(&systemOk);
    return userOk && systemOk ? ticks : -1;
}
