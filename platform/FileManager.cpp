#include "platform/FileManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#if QY_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>
#include <utility>
#endif

namespace {

// How long a file manager may take to answer, the bus included, before its folders are
// opened instead.
constexpr int kAnswerTimeoutMs = 3000;

FileManager::Hooks& hooks()
{
    static FileManager::Hooks h;
    return h;
}

} // namespace

void FileManager::setHooks(const Hooks& h)
{
    hooks() = h;
}

namespace {

void openFolders(const QStringList& paths, const FileManager::Failure& failed)
{
    QStringList opened;
    for (const QString& p : paths) {
        const QString folder = QFileInfo(p).absolutePath();
        if (!opened.contains(folder)) {
            opened << folder;
            FileManager::open(folder, failed);
        }
    }
}

#if QY_HAVE_DBUS
// The freedesktop file manager call that shows the items selected.
QDBusMessage showItemsCall(const QStringList& paths)
{
    QStringList uris;
    for (const QString& p : paths)
        uris << QUrl::fromLocalFile(p).toString(QUrl::FullyEncoded);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << uris << QString();
    return call;
}

// The local socket of the session bus as libdbus finds it: the first address of
// DBUS_SESSION_BUS_ADDRESS, else the user's bus socket in XDG_RUNTIME_DIR. None for an address
// of another kind (TCP, autolaunch), whose bus is then not used.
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

// Asks the bus, over a socket of its own, the first question of the D-Bus handshake (which
// ways of signing in it takes). Qt opens its connection to the bus on the calling thread and
// waits for the bus without a time limit, also when quitting; so the bus is asked this way
// first, from the event loop and for a few seconds, and Qt's connection is made only to a bus
// that answered. done is called once, with whether the bus answered.
class BusProbe : public QObject
{
public:
    static void start(const std::function<void(bool answered)>& done)
    {
        auto* probe = new BusProbe(done);
        if (!probe->ask())
            probe->finish(false);
    }

private:
    explicit BusProbe(const std::function<void(bool)>& done) : mDone(done)
    {
        mTimer.setSingleShot(true);
        connect(&mTimer, &QTimer::timeout, this, [this] { finish(false); });
    }
    ~BusProbe() override
    {
        delete mNotifier; // before its socket goes
        if (mSocket >= 0)
            ::close(mSocket);
    }

    bool ask()
    {
        const std::optional<BusSocket> bus = sessionBusSocket();
        if (!bus)
            return false;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const qsizetype offset = bus->abstract ? 1 : 0;
        if (bus->name.isEmpty() || size_t(bus->name.size() + offset) >= sizeof(address.sun_path))
            return false;
        std::memcpy(address.sun_path + offset, bus->name.constData(), size_t(bus->name.size()));
        const socklen_t length =
            socklen_t(offsetof(sockaddr_un, sun_path) + offset + bus->name.size() + (bus->abstract ? 0 : 1));
        mSocket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (mSocket < 0 || ::connect(mSocket, reinterpret_cast<sockaddr*>(&address), length) != 0)
            return false;
        // The byte that opens every D-Bus connection, then the question.
        static const char question[] = {'\0', 'A', 'U', 'T', 'H', '\r', '\n'};
        if (::send(mSocket, question, sizeof(question), MSG_NOSIGNAL) != qsizetype(sizeof(question)))
            return false;
        mNotifier = new QSocketNotifier(mSocket, QSocketNotifier::Read, this);
        connect(mNotifier, &QSocketNotifier::activated, this, [this] {
            char answer[256];
            const ssize_t got = ::recv(mSocket, answer, sizeof(answer), 0);
            if (got < 0 && (errno == EAGAIN || errno == EINTR))
                return;
            finish(got > 0);
        });
        mTimer.start(kAnswerTimeoutMs);
        return true;
    }

    void finish(bool answered)
    {
        if (mFinished)
            return;
        mFinished = true;
        mTimer.stop();
        if (mNotifier)
            mNotifier->setEnabled(false);
        deleteLater();
        const std::function<void(bool)> done = mDone;
        done(answered);
    }

    std::function<void(bool)> mDone;
    QTimer mTimer;
    QSocketNotifier* mNotifier = nullptr;
    int mSocket = -1;
    bool mFinished = false;
};

// One request to show items: settled once, by the file manager's answer, by its failure or
// by the end of the time it has.
class RevealRequest : public QObject
{
public:
    RevealRequest(const QStringList& paths, const FileManager::Failure& failed,
                  const std::function<void()>& handedOver)
        : mPaths(paths), mFailed(failed), mHandedOver(handedOver)
    {
        mDeadline.setSingleShot(true);
        connect(&mDeadline, &QTimer::timeout, this, [this] { settle(false); });
        mDeadline.start(kAnswerTimeoutMs);
    }

    void send(const QDBusConnection& bus)
    {
        if (mSettled)
            return;
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(showItemsCall(mPaths), kAnswerTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
            settle(!call->isError());
        });
    }

    // shown: the file manager showed the items; else their folders are opened.
    void settle(bool shown)
    {
        if (mSettled)
            return;
        mSettled = true;
        mDeadline.stop();
        deleteLater();
        // Opening may show a box that waits for the user: what is needed afterwards is kept
        // apart from this object.
        const std::function<void()> handedOver = mHandedOver;
        if (!shown)
            openFolders(mPaths, mFailed);
        if (handedOver)
            handedOver();
    }

private:
    QStringList mPaths;
    FileManager::Failure mFailed;
    std::function<void()> mHandedOver;
    QTimer mDeadline;
    bool mSettled = false;
};

// The session bus as this program knows it, on the GUI thread. Requests wait here while the
// bus is asked and Qt's connection is made; that connection is opened on a thread of its own.
class SessionBus
{
public:
    static void whenReady(RevealRequest* request)
    {
        switch (state()) {
        case Connected:
            request->send(QDBusConnection::sessionBus()); // Qt has it already: no wait
            return;
        case Unreachable:
            request->settle(false);
            return;
        case Asking:
        case Connecting:
            waiting().append(request);
            return;
        case Unknown:
            waiting().append(request);
            state() = Asking;
            BusProbe::start([](bool answered) {
                if (answered)
                    openConnection();
                else
                    // The bus is not used, so nothing is left in Qt's hands: the next request
                    // asks again.
                    settleAll(Unknown);
            });
            return;
        }
    }

private:
    enum State
    {
        Unknown,
        Asking,
        Connecting,
        Connected,
        Unreachable,
    };

    static State& state()
    {
        static State s = Unknown;
        return s;
    }
    static QList<QPointer<RevealRequest>>& waiting()
    {
        static QList<QPointer<RevealRequest>> w;
        return w;
    }

    static void openConnection()
    {
        state() = Connecting;
        QThread* thread = QThread::create([] {
            const bool connected = QDBusConnection::sessionBus().isConnected();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [connected] {
                    // Qt keeps the connection it made, or the failure, for the whole run.
                    settleAll(connected ? Connected : Unreachable);
                },
                Qt::QueuedConnection);
        });
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->start();
    }

    static void settleAll(State reached)
    {
        state() = reached;
        const QList<QPointer<RevealRequest>> requests = std::exchange(waiting(), {});
        for (const QPointer<RevealRequest>& request : requests) {
            if (!request)
                continue;
            if (reached == Connected)
                request->send(QDBusConnection::sessionBus());
            else
                request->settle(false);
        }
    }
};
#endif

} // namespace

void FileManager::open(const QString& path, const Failure& failed)
{
    const auto fail = [failed, path] {
        if (failed)
            failed(path);
    };
    if (hooks().open) {
        if (!hooks().open(path))
            fail();
        return;
    }
    // xdg-open itself, not QDesktopServices: only its exit status tells whether a program
    // took the item, and Qt reports a started xdg-open as success.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        fail();
        return;
    }
    // Without a parent: quitting the program must not end an xdg-open that still waits for
    // the program it started.
    auto* process = new QProcess;
    process->setProgram(xdgOpen);
    process->setArguments({path});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, fail](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return; // a crash also ends in finished()
                         fail();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, fail](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0)
                             fail();
                         process->deleteLater();
                     });
    process->start();
}

void FileManager::reveal(const QStringList& paths, const Failure& failed,
                         const std::function<void()>& handedOver)
{
    const auto done = [&handedOver] {
        if (handedOver)
            handedOver();
    };
    if (paths.isEmpty()) {
        done();
        return;
    }
    if (hooks().showItems) {
        if (!hooks().showItems(paths))
            openFolders(paths, failed);
        done();
        return;
    }
#if QY_HAVE_DBUS
    if (QCoreApplication::instance()) {
        // The answer, and the bus itself, are awaited in the event loop, never on the caller's
        // thread: a file manager or a bus that is slow or hangs must not freeze the window
        // that asked.
        SessionBus::whenReady(new RevealRequest(paths, failed, handedOver));
        return;
    }
#endif
    openFolders(paths, failed);
    done();
}

QString FileManager::defaultApplicationForExtension(const QString& extension, QString* applicationId)
{
    const QMimeType mime =
        QMimeDatabase().mimeTypeForFile(QStringLiteral("file.") + extension, QMimeDatabase::MatchExtension);
    if (!mime.isValid() || mime.isDefault())
        return QString();
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return QString();
    QProcess process;
    process.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mime.name()});
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    const QString id = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    if (id.isEmpty())
        return QString();
    const QString desktopFile = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
    if (desktopFile.isEmpty())
        return QString();
    if (applicationId)
        *applicationId = id;
    return desktopFile;
}
