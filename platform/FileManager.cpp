#include "platform/FileManager.h"

#include "platform/SessionBusProbe.h"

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

#include <utility>
#endif

namespace {

// How long a file manager may take to answer, the bus included, before its folders are
// opened instead.
constexpr int kAnswerTimeoutMs = SessionBusProbe::kAnswerTimeoutMs;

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

// Asks the bus from the event loop, for a few seconds, before Qt's connection is made (see
// SessionBusProbe). done is called once, with whether the bus answered.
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
    }

    bool ask()
    {
        if (!mQuestion.hasAsked())
            return false;
        mNotifier = new QSocketNotifier(mQuestion.descriptor(), QSocketNotifier::Read, this);
        connect(mNotifier, &QSocketNotifier::activated, this, [this] {
            const SessionBusProbe::Answer answer = mQuestion.readAnswer();
            if (answer != SessionBusProbe::Silent)
                finish(answer == SessionBusProbe::Answered);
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
    SessionBusProbe mQuestion;
    QTimer mTimer;
    QSocketNotifier* mNotifier = nullptr;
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
