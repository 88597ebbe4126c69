#include "EventWaits.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

namespace EventWaits {

bool drainPostedEvents(int timeoutMs)
{
    QEventLoop loop;
    bool reached = false;
    // Posted now, so it is delivered after everything posted before it.
    QMetaObject::invokeMethod(
        &loop,
        [&] {
            reached = true;
            loop.quit();
        },
        Qt::QueuedConnection);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return reached;
}

void letTimersFire(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace EventWaits
