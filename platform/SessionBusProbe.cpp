#include "platform/SessionBusProbe.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>

namespace {

struct BusSocket
{
    QByteArray name;
    bool abstract = false;
};

std::optional<BusSocket> sessionBusSocket()
{
    const QByteArray runtimeBus = QFile::encodeName(qEnvironmentVariable("XDG_RUNTIME_DIR"))
        + QByteArrayLiteral("/bus");
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") || !QFileInfo::exists(QFile::decodeName(runtimeBus)))
            return std::nullopt;
        return BusSocket{runtimeBus, false};
    }
    const QByteArray first = qgetenv("DBUS_SESSION_BUS_ADDRESS").split(';').value(0);
    if (!first.startsWith("unix:"))
        return std::nullopt;
    for (const QByteArray& pair : first.mid(5).split(',')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = pair.left(equals);
        const QByteArray value = QByteArray::fromPercentEncoding(pair.mid(equals + 1));
        if (key == "path")
            return BusSocket{value, false};
        if (key == "abstract")
            return BusSocket{value, true};
        if (key == "runtime" && value == "yes" && !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            return BusSocket{runtimeBus, false};
    }
    return std::nullopt;
}

} // namespace

SessionBusProbe::SessionBusProbe()
{
    const std::optional<BusSocket> bus = sessionBusSocket();
    if (!bus)
        return;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const qsizetype offset = bus->abstract ? 1 : 0;
    if (bus->name.isEmpty() || size_t(bus->name.size() + offset) >= sizeof(address.sun_path))
        return;
    std::memcpy(address.sun_path + offset, bus->name.constData(), size_t(bus->name.size()));
    const socklen_t length =
        socklen_t(offsetof(sockaddr_un, sun_path) + offset + bus->name.size() + (bus->abstract ? 0 : 1));
    mSocket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (mSocket < 0)
        return;
    if (::connect(mSocket, reinterpret_cast<sockaddr*>(&address), length) != 0) {
        // A bus whose queue of connections is full takes no more: libdbus, which connects
        // without a time limit, would wait there.
        if (errno == EAGAIN)
            mWithoutAsking = Silent;
        return;
    }
    // The byte that opens every D-Bus connection, then the question.
    static const char question[] = {'\0', 'A', 'U', 'T', 'H', '\r', '\n'};
    if (::send(mSocket, question, sizeof(question), MSG_NOSIGNAL) != qsizetype(sizeof(question)))
        return;
    mAsked = true;
}

SessionBusProbe::~SessionBusProbe()
{
    if (mSocket >= 0)
        ::close(mSocket);
}

SessionBusProbe::Answer SessionBusProbe::readAnswer()
{
    if (!mAsked)
        return mWithoutAsking;
    char answer[256];
    const ssize_t got = ::recv(mSocket, answer, sizeof(answer), 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return Silent;
    return got > 0 ? Answered : Closed;
}

SessionBusProbe::Answer SessionBusProbe::waitForAnswer(int timeoutMs)
{
    if (!mAsked)
        return mWithoutAsking;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        pollfd watched{mSocket, POLLIN, 0};
        const int ready = ::poll(&watched, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return Silent;
        const Answer answer = readAnswer();
        if (answer != Silent)
            return answer;
        if (deadline.hasExpired())
            return Silent;
    }
}
