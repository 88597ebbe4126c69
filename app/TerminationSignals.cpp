#include "app/TerminationSignals.h"

#include "foundation/GDebug.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const char* const kTerminationSignalsFacility = "TerminationSignals";
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Read end [0] and write end [1]; the write end is all the signal handler touches.
int gPipe[2] = {-1, -1};
struct sigaction gPrevious[sizeof(kSignals) / sizeof(kSignals[0])];

extern "C" void onSignal(int signal)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a request to end; nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = ::write(gPipe[1], &number, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(Quit quit, QObject* parent)
    : QObject(parent), mQuit(std::move(quit))
{
    // Also the first attempt goes through the timer: the quit may open a question of its own,
    // which is better not run from inside the notifier's call.
    mRetry.setSingleShot(true);
    connect(&mRetry, &QTimer::timeout, this, &TerminationSignals::tryToQuit);
    if (gPipe[0] >= 0) {
        GDebug(kTerminationSignalsFacility, GDebug::Warning) << "termination signals are handled already";
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, gPipe) != 0) {
        GDebug(kTerminationSignalsFacility, GDebug::Warning) << "no pipe for termination signals:" << errno;
        gPipe[0] = gPipe[1] = -1;
        return;
    }
    mNotifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignals);

    struct sigaction action = {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &gPrevious[i]);
}

TerminationSignals::~TerminationSignals()
{
    if (!mNotifier)
        return;
    for (size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &gPrevious[i], nullptr);
    delete mNotifier;
    mNotifier = nullptr;
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
}

void TerminationSignals::readSignals()
{
    unsigned char numbers[16];
    ssize_t count;
    while ((count = ::read(gPipe[0], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            GDebug(kTerminationSignalsFacility, GDebug::Info) << "ending on signal" << int(numbers[i]);
        // A request that waits already covers this one.
        if (!mRetry.isActive())
            mRetry.start(0);
    }
}

void TerminationSignals::tryToQuit()
{
    // A quit that asks a question runs the event loop; a signal meanwhile is answered by it.
    if (mQuitting || !mQuit)
        return;
    mQuitting = true;
    const bool accepted = mQuit();
    mQuitting = false;
    if (!accepted)
        mRetry.start(kRetryMs);
}
