#include "ProcessThreads.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/syscall.h>
#include <unistd.h>

namespace ProcessThreads {

namespace {

QByteArray taskFile(qint64 id, const char* name)
{
    QFile file(QStringLiteral("/proc/self/task/%1/%2").arg(id).arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

template <typename Condition> bool pollUntil(Condition condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qSleep(2);
    }
    return true;
}

} // namespace

QSet<qint64> ids()
{
    QSet<qint64> result;
    const QStringList entries =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool ok = false;
        const qint64 id = entry.toLongLong(&ok);
        if (ok)
            result.insert(id);
    }
    return result;
}

qint64 currentId()
{
    return qint64(::syscall(SYS_gettid));
}

QByteArray name(qint64 id)
{
    return taskFile(id, "comm").trimmed();
}

bool isAsleep(qint64 id)
{
    // "id (name) state ...": the name may hold spaces and brackets, the state follows the last.
    const QByteArray stat = taskFile(id, "stat");
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0 || close + 2 >= stat.size())
        return false;
    const char state = stat.at(close + 2);
    return state == 'S' || state == 'D';
}

bool waitUntilEnded(const QSet<qint64>& threads, int timeoutMs)
{
    return pollUntil([&] { return !ids().intersects(threads); }, timeoutMs);
}

bool waitUntilAsleep(const QSet<qint64>& threads, int timeoutMs)
{
    return pollUntil(
        [&] {
            for (qint64 id : threads) {
                if (!isAsleep(id))
                    return false;
            }
            return true;
        },
        timeoutMs);
}

} // namespace ProcessThreads
