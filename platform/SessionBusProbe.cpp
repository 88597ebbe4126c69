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

void appendUint32(QByteArray& bytes, quint32 value)
{
    while (bytes.size() % 4)
        bytes.append('\0');
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((value >> shift) & 0xff));
}

// One field of a message header: its code, then a variant of one basic type that is written
// as a string (a string or an object path).
void appendHeaderField(QByteArray& bytes, char code, char type, const QByteArray& value)
{
    while (bytes.size() % 8)
        bytes.append('\0');
    bytes.append(code);
    bytes.append('\1');
    bytes.append(type);
    bytes.append('\0');
    appendUint32(bytes, quint32(value.size()));
    bytes.append(value);
    bytes.append('\0');
}

// The call org.freedesktop.DBus.Hello, which the bus answers with the connection's name;
// little-endian, serial 1, no body.
QByteArray helloCall()
{
    QByteArray call;
    call.append('l');  // little-endian
    call.append('\1'); // a method call
    call.append('\0'); // no flags
    call.append('\1'); // protocol version
    appendUint32(call, 0); // length of the body
    appendUint32(call, 1); // serial
    const qsizetype lengthAt = call.size();
    appendUint32(call, 0); // length of the header fields, written below
    const qsizetype fieldsAt = call.size();
    appendHeaderField(call, 1, 'o', QByteArrayLiteral("/org/freedesktop/DBus"));
    appendHeaderField(call, 6, 's', QByteArrayLiteral("org.freedesktop.DBus"));
    appendHeaderField(call, 2, 's', QByteArrayLiteral("org.freedesktop.DBus"));
    appendHeaderField(call, 3, 's', QByteArrayLiteral("Hello"));
    QByteArray length;
    appendUint32(length, quint32(call.size() - fieldsAt));
    call.replace(lengthAt, 4, length);
    while (call.size() % 8)
        call.append('\0');
    return call;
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
    // The byte that opens every D-Bus connection, then the sign-in as this user, as libdbus
    // signs in.
    const QByteArray signIn = QByteArrayLiteral("\0AUTH EXTERNAL ")
        + QByteArray::number(qulonglong(::geteuid())).toHex() + QByteArrayLiteral("\r\n");
    mAsked = send(signIn);
}

bool SessionBusProbe::send(const QByteArray& bytes)
{
    // A few hundred bytes fit the empty buffer of a fresh socket at once.
    return ::send(mSocket, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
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
    for (;;) {
        char answer[256];
        const ssize_t got = ::recv(mSocket, answer, sizeof(answer), 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            return Silent;
        if (got <= 0)
            return Closed;
        // Any word after the call is its answer.
        if (mSignedIn)
            return Answered;
        mSignInAnswer.append(answer, got);
        const qsizetype end = mSignInAnswer.indexOf("\r\n");
        if (end < 0) {
            if (mSignInAnswer.size() > 4096)
                return Closed; // no bus talks like this
            continue;
        }
        // A refused sign-in fails libdbus at once, as it fails this one.
        if (!mSignInAnswer.startsWith("OK "))
            return Answered;
        mSignedIn = true;
        if (!send(QByteArrayLiteral("BEGIN\r\n") + helloCall()))
            return Closed;
        // The bus says nothing more until it answers the call.
        mSignInAnswer.clear();
    }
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
