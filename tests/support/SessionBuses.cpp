#include "support/SessionBuses.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

void pointSessionBusAt(const QByteArray& address, QByteArray* oldAddress, bool* hadAddress)
{
    *hadAddress = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    *oldAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

void restoreSessionBus(const QByteArray& oldAddress, bool hadAddress)
{
    if (hadAddress)
        qputenv("DBUS_SESSION_BUS_ADDRESS", oldAddress);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

} // namespace

PrivateSessionBus::PrivateSessionBus()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        mWhyNot = QStringLiteral("no dbus-daemon to run a private session bus");
        return;
    }
    if (!mDir.isValid()) {
        mWhyNot = QStringLiteral("no temporary folder for the bus");
        return;
    }
    const QString config = mDir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        mWhyNot = QStringLiteral("cannot write the bus configuration");
        return;
    }
    file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:dir="
               + QFile::encodeName(mDir.path())
               + "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                 "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                 "<allow own=\"*\"/></policy></busconfig>\n");
    file.close();
    mDaemon = std::make_unique<QProcess>();
    mDaemon->start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                            QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    if (!mDaemon->waitForStarted()) {
        mWhyNot = QStringLiteral("dbus-daemon did not start");
        return;
    }
    const QDeadlineTimer deadline(10000);
    while (!mDaemon->canReadLine() && !deadline.hasExpired())
        mDaemon->waitForReadyRead(int(deadline.remainingTime()));
    const QByteArray address = mDaemon->readLine().trimmed();
    if (address.isEmpty()) {
        mWhyNot = QStringLiteral("dbus-daemon gave no address");
        return;
    }
    mAddress = address;
    pointSessionBusAt(mAddress, &mOldAddress, &mHadAddress);
}

PrivateSessionBus::~PrivateSessionBus()
{
    if (isValid())
        restoreSessionBus(mOldAddress, mHadAddress);
    if (mDaemon) {
        mDaemon->terminate();
        mDaemon->waitForFinished();
    }
}

SilentSessionBus::SilentSessionBus(int letGoAfterMs)
{
    if (!mDir.isValid())
        return;
    const QByteArray path = QFile::encodeName(mDir.filePath(QStringLiteral("bus")));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
        || ::listen(listener, 16) != 0 || ::pipe2(mWake, O_CLOEXEC) != 0) {
        ::close(listener);
        return;
    }
    mListener = listener;
    pointSessionBusAt("unix:path=" + path, &mOldAddress, &mHadAddress);
    mThread = std::thread([this, letGoAfterMs] { run(letGoAfterMs); });
}

SilentSessionBus::~SilentSessionBus()
{
    if (!isValid())
        return;
    restoreSessionBus(mOldAddress, mHadAddress);
    const char wake = 1;
    (void)!::write(mWake[1], &wake, 1);
    mThread.join();
    ::close(mWake[0]);
    ::close(mWake[1]);
}

void SilentSessionBus::run(int letGoAfterMs)
{
    std::vector<int> held;
    const QDeadlineTimer deadline(letGoAfterMs);
    for (;;) {
        std::vector<pollfd> watched{{mListener, POLLIN, 0}, {mWake[0], POLLIN, 0}};
        for (int fd : held)
            watched.push_back({fd, POLLIN, 0});
        const int ready = ::poll(watched.data(), nfds_t(watched.size()), int(deadline.remainingTime()));
        if (ready == 0 || (watched[1].revents & POLLIN))
            break;
        if (watched[0].revents & POLLIN) {
            const int fd = ::accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                held.push_back(fd);
                ++mConnections;
            }
        }
        // Whatever a client says is read and left unanswered.
        for (size_t i = 2; i < watched.size(); ++i) {
            if (watched[i].revents & (POLLIN | POLLHUP)) {
                char buffer[256];
                if (::read(watched[i].fd, buffer, sizeof(buffer)) <= 0) {
                    ::close(watched[i].fd);
                    std::erase(held, watched[i].fd);
                }
            }
        }
    }
    for (int fd : held)
        ::close(fd);
    ::close(mListener);
    mLetGo = true;
}
