#pragma once

#include <QByteArray>
#include <QSet>
#include <QtGlobal>

// The threads of this process as Linux lists them (/proc/self/task), for tests that wait for
// a thread of the code under test to end or to block, which no signal reports. The waits poll
// and do not run the event loop, so events meant for later stay queued.
namespace ProcessThreads {

// The kernel's ids of the threads that run now.
QSet<qint64> ids();
// The kernel's id of the calling thread.
qint64 currentId();
// The thread's name (a QThread takes its class name, cut to 15 bytes); empty once it ended.
QByteArray name(qint64 id);
// Asleep in the kernel: blocked on a lock, a condition, a semaphore or a read.
bool isAsleep(qint64 id);

// Until none of the threads runs any longer; false after the timeout.
bool waitUntilEnded(const QSet<qint64>& threads, int timeoutMs = 10000);
// Until every one of the threads is asleep at the same moment; false after the timeout.
bool waitUntilAsleep(const QSet<qint64>& threads, int timeoutMs = 10000);

} // namespace ProcessThreads
