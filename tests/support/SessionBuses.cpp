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
#include <map>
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

SilentSessionBus::SilentSessionBus(int letGoAfterMs, SignIn signIn) : mSignIn(signIn)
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

void SilentSessionBus::answerSignIn(int fd, QByteArray& said, bool& begun)
{
    // The sign-in is lines of text, after one byte of nothing; after BEGIN come the client's
    // messages, which stay unanswered.
    for (qsizetype end = said.indexOf("\r\n"); !begun && end >= 0; end = said.indexOf("\r\n")) {
        QByteArray line = said.left(end);
        said.remove(0, end + 2);
        if (line.startsWith('\0'))
            line.remove(0, 1);
        QByteArray reply;
        if (line.startsWith("AUTH"))
            reply = "OK 0123456789abcdef0123456789abcdef\r\n";
        else if (line == "NEGOTIATE_UNIX_FD")
            reply = "AGREE_UNIX_FD\r\n";
        else if (line == "BEGIN")
            begun = true;
        else
            reply = "ERROR\r\n";
        if (!reply.isEmpty())
            (void)!::write(fd, reply.constData(), size_t(reply.size()));
    }
    if (begun)
        said.clear();
}

void SilentSessionBus::run(int letGoAfterMs)
{
    struct SignInState
    {
        QByteArray said;
        bool begun = false;
    };
    std::map<int, SignInState> signIns;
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
        // Whatever a client says is read and left unanswered, but for the sign-in when it is
        // to be answered.
        for (size_t i = 2; i < watched.size(); ++i) {
            if (watched[i].revents & (POLLIN | POLLHUP)) {
                char buffer[256];
                const ssize_t got = ::read(watched[i].fd, buffer, sizeof(buffer));
                if (got <= 0) {
                    ::close(watched[i].fd);
                    std::erase(held, watched[i].fd);
                    signIns.erase(watched[i].fd);
                } else if (mSignIn == SignIn::Answered) {
                    SignInState& state = signIns[watched[i].fd];
                    if (!state.begun) {
                        state.said.append(buffer, qsizetype(got));
                        answerSignIn(watched[i].fd, state.said, state.begun);
                    }
                }
            }
        }
    }
    for (int fd : held)
        ::close(fd);
    ::close(mListener);
    mLetGo = true;
}
