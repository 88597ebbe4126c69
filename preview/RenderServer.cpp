#include "preview/RenderServer.h"

#include "catalog/GlobalSettings.h"
#include "embroidery/DesignFileReader.h"
#include "preview/DiskWriter.h"
#include "preview/PreviewDiskGC.h"
#include "preview/QuarantineList.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QtEndian>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

// The server renders no larger designs than the program reads from disk.
static_assert(RenderServer::kMaxDesignBytes == Embroidery::DesignFileReader::kMaxBytes);

namespace {

QString statusName(int status)
{
    switch (status) {
    case RenderServer::Ok:
        return QStringLiteral("ok");
    case RenderServer::Unsupported:
        return QStringLiteral("unsupported");
    case RenderServer::Failed:
        return QStringLiteral("failed");
    case RenderServer::Quarantined:
        return QStringLiteral("quarantined");
    default:
        return QString();
    }
}

bool isAsciiAlnum(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

quint32 readU32(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// The size of the whole request as its header announces it, or what has arrived while the
// header is incomplete. Bytes a client sends beyond its request are not counted: at most one
// read-ahead of them is ever taken in.
qint64 announcedBytes(const QByteArray& buffer)
{
    if (buffer.size() < 5)
        return buffer.size();
    const qint64 payloadOffset = 2 * qint64(readU32(buffer, 1)) + 9;
    if (buffer.size() < payloadOffset)
        return buffer.size();
    return payloadOffset + readU32(buffer, payloadOffset - 4);
}

} // namespace

RenderServer::RenderServer(const QString& previewsFolder, const QString& logPath, QObject* parent)
    : QObject(parent), previewsFolder(previewsFolder), renderLog(logPath),
      diskWriter(std::make_unique<DiskWriter>())
{
    exitProcess = [](int code) { std::_Exit(code); };
    render = [this](const QString& name, const QByteArray& bytes) {
        return PreviewRender::renderBytesWithin(name, bytes, maxDesignPoints);
    };
    pool.setMaxThreadCount(2);
    diskWriter->start(QThread::InheritPriority);
    connect(&server, &QLocalServer::newConnection, this, &RenderServer::onNewConnection);
    idleTimer.setSingleShot(true);
    idleTimer.setInterval(kIdleMs);
    connect(&idleTimer, &QTimer::timeout, this, &RenderServer::onIdle);
    watchdogTimer.setInterval(kWatchdogTickMs);
    connect(&watchdogTimer, &QTimer::timeout, this, &RenderServer::checkWatchdog);
    watchdogTimer.start();
}

RenderServer::~RenderServer()
{
    // A render that hangs here would keep the process alive for good: past the wait it is
    // treated as the watchdog treats it.
    if (!pool.waitForDone(shutdownWaitMs)) {
        int oldest = 0;
        for (auto it = jobs.cbegin(); it != jobs.cend(); ++it) {
            if (it->timer.isValid() &&
                (!oldest || it->timer.elapsed() > jobs.value(oldest).timer.elapsed()))
                oldest = it.key();
        }
        if (oldest) {
            const Job job = jobs.value(oldest);
            quarantineAndExit(oldest, QStringLiteral("shutdown: render of %1 still running after "
                                                     "%2 ms, quarantining and exiting")
                                          .arg(RenderLog::describe(job.name, job.md5))
                                          .arg(shutdownWaitMs));
        } else {
            log(QStringLiteral("shutdown: renders still running after %1 ms, exiting")
                    .arg(shutdownWaitMs));
            answerUnfinished(0, false);
            exitProcess(kWatchdogExitCode);
        }
        pool.waitForDone();
    }
    // Renders that came back after the event loop stopped (a shutdown while they ran) are
    // answered still.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // The open connections are children of the listening socket, which dies after the tables
    // their disconnect handling would update.
    for (QLocalSocket* socket : server.findChildren<QLocalSocket*>())
        socket->disconnect(this);
    for (int waited = 0; diskWriter->pendingCount() > 0 && waited < 2000; waited += 10)
        QThread::msleep(10);
    diskWriter->stop();
    diskWriter->wait();
    if (lockFile)
        lockFile->unlock();
}

QString RenderServer::safeUserName()
{
    const QString user = qEnvironmentVariable("USER");
    bool safe = !user.startsWith(QLatin1Char('.')) && !user.startsWith(QLatin1Char('-'));
    for (QChar c : user) {
        if (!isAsciiAlnum(c) && c != QLatin1Char('.') && c != QLatin1Char('_') &&
            c != QLatin1Char('-'))
            safe = false;
    }
    return safe ? user : QString::number(geteuid());
}

QString RenderServer::pipeName()
{
    return QStringLiteral("quillory-render-") + safeUserName();
}

bool RenderServer::isOwnPipeName(const QString& name)
{
    const QString own = pipeName();
    if (name == own)
        return true;
    if (!name.startsWith(own + QLatin1Char('-')) || name.size() <= own.size() + 1)
        return false;
    for (qsizetype i = own.size() + 1; i < name.size(); ++i) {
        if (!isAsciiAlnum(name.at(i)))
            return false;
    }
    return true;
}

QString RenderServer::socketFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime)) {
        struct stat st;
        const QByteArray native = QFile::encodeName(runtime);
        if (::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
            (st.st_mode & 077) == 0)
            return QDir::cleanPath(runtime);
    }
    return QDir::tempPath();
}

QString RenderServer::socketPath(const QString& name)
{
    return socketFolder() + QLatin1Char('/') + name;
}

QString RenderServer::lockFilePath(const QString& name)
{
    return socketFolder() + QLatin1Char('/') + name + QStringLiteral(".lock");
}

bool RenderServer::listen(const QString& name)
{
    lockFile = std::make_unique<QLockFile>(lockFilePath(name));
    lockFile->setStaleLockTime(0);
    if (!lockFile->tryLock(0)) {
        lockFile.reset();
        return false;
    }
    // Holding the lock proves no server of this name runs; a socket file still there was left
    // by one that crashed or was ended by its watchdog, and would make listening fail.
    const QString path = socketPath(name);
    QLocalServer::removeServer(path);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(path)) {
        log(QStringLiteral("listen failed: %1").arg(server.errorString()));
        lockFile->unlock();
        lockFile.reset();
        return false;
    }
    listening = true;
    listeningPath = path;
    log(QStringLiteral("start pid=%1").arg(QCoreApplication::applicationPid()));
    idleTimer.start();
    return true;
}

void RenderServer::log(const QString& text)
{
    renderLog.write(text);
}

bool RenderServer::peerIsSameUser(QLocalSocket* socket) const
{
    struct ucred credentials;
    socklen_t length = sizeof(credentials);
    const int fd = int(socket->socketDescriptor());
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == geteuid();
}

int RenderServer::connectionLimit() const
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY
        || limit.rlim_cur > rlim_t(INT_MAX))
        return INT_MAX;
    const qint64 left =
        qint64(limit.rlim_cur) - kReservedDescriptors - server.maxPendingConnections() - 1;
    return int(std::max<qint64>(left, 1));
}

void RenderServer::onNewConnection()
{
    // After a failed accept Qt has let go of its listening socket, and handing over a pending
    // connection would reach for it.
    if (!server.errorString().isEmpty()) {
        keepListening();
        return;
    }
    const int limit = connectionLimit();
    while (openConnections < limit) {
        QLocalSocket* socket = server.nextPendingConnection();
        if (!socket)
            break;
        ++openConnections;
        connect(socket, &QObject::destroyed, this, &RenderServer::onConnectionGone);
        if (socket->state() != QLocalSocket::ConnectedState) {
            // The client left while the connection waited.
            socket->deleteLater();
            continue;
        }
        if (!peerIsSameUser(socket)) {
            log(QStringLiteral("refused: connection of another user"));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Without a limit the socket would take in whatever the client sends, also after its
        // request was accepted, beside the bytes this server counts.
        socket->setReadBufferSize(kSocketReadAheadBytes);
        buffers.insert(socket, QByteArray());
        bufferAge[socket].start();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, this,
                [this, socket] { onDisconnected(socket); });
        idleTimer.stop();
        onReadyRead(socket);
    }
    if (server.hasPendingConnections() && !atConnectionLimit) {
        atConnectionLimit = true;
        log(QStringLiteral("%1 connections open, as many as the descriptor limit allows: new "
                           "ones wait")
                .arg(openConnections));
    }
}

void RenderServer::onConnectionGone()
{
    --openConnections;
    if (!server.hasPendingConnections())
        atConnectionLimit = false;
    else
        // Not from inside the socket's destruction.
        QMetaObject::invokeMethod(this, &RenderServer::onNewConnection, Qt::QueuedConnection);
}

void RenderServer::keepListening()
{
    // Qt closes the listening socket when an accept fails (no descriptor left, say) and takes
    // its file with it, and tells so only by the error text it keeps (the error itself stays
    // "unknown"): no client could reach this server any more, and its lock would keep a new
    // one from starting. A socket file taken away by someone else leaves it as unreachable.
    if (!listening || hasLeft)
        return;
    const bool failed = !server.errorString().isEmpty();
    if (!failed && QFileInfo::exists(listeningPath))
        return;
    log(QStringLiteral("stopped listening (%1): listening again")
            .arg(failed ? server.errorString() : QStringLiteral("socket file gone")));
    server.close();
    QLocalServer::removeServer(listeningPath);
    if (server.listen(listeningPath))
        return;
    log(QStringLiteral("listen failed: %1").arg(server.errorString()));
    leave();
}

void RenderServer::refuse(QLocalSocket* socket, quint8 status)
{
    respond(socket, status, QByteArray());
}

void RenderServer::onReadyRead(QLocalSocket* socket)
{
    auto it = buffers.find(socket);
    if (it == buffers.end())
        return;
    it->append(socket->readAll());
    const QByteArray& buffer = *it;
    if (buffer.isEmpty())
        return;

    if (quint8(buffer.at(0)) != kVersion) {
        log(QStringLiteral("version mismatch: request version %1, helper version %2, exiting")
                .arg(quint8(buffer.at(0)))
                .arg(kVersion));
        exitWhenQuiet = true;
        refuse(socket, VersionMismatch);
        return;
    }
    if (buffer.size() < 5)
        return;
    const quint32 n = readU32(buffer, 1);
    if (n > kMaxNameUnits) {
        log(QStringLiteral("refused: oversize request"));
        refuse(socket, Unsupported);
        return;
    }
    const qsizetype payloadOffset = 2 * qsizetype(n) + 9;
    if (buffer.size() < payloadOffset)
        return;
    const quint32 p = readU32(buffer, 2 * qsizetype(n) + 5);
    if (p > kMaxPayloadBytes) {
        log(QStringLiteral("refused: oversize request"));
        refuse(socket, Unsupported);
        return;
    }
    // Everything that can refuse the request is known before its payload: none of that is
    // read only to be refused.
    QString name(qsizetype(n), Qt::Uninitialized);
    for (quint32 i = 0; i < n; ++i)
        name[i] = QChar(qFromLittleEndian<quint16>(buffer.constData() + 5 + 2 * i));
    name = QFileInfo(name).fileName();
    if (!PreviewRender::isSupportedName(name)) {
        log(QStringLiteral("refused: unsupported suffix %1").arg(RenderLog::describe(name, {})));
        refuse(socket, Unsupported);
        return;
    }
    if (p > kMaxDesignBytes) {
        log(QStringLiteral("refused: design of %1 bytes, above the %2 byte limit")
                .arg(p)
                .arg(kMaxDesignBytes));
        refuse(socket, Unsupported);
        return;
    }
    // Each connection is bounded by the limits above, but many of them at once could still
    // take all memory.
    const qint64 requestBytes = payloadOffset + qint64(p);
    const qint64 heldByOthers = heldBytes() - announcedBytes(buffer);
    if (heldByOthers + requestBytes > maxHeldBytes) {
        log(QStringLiteral("refused: busy, %1 bytes held by other requests").arg(heldByOthers));
        refuse(socket, Unsupported);
        return;
    }
    if (buffer.size() < requestBytes) {
        // The request fits: the rest arrives into room taken once, not into a buffer that
        // doubles as it grows.
        if (it->capacity() < requestBytes)
            it->reserve(requestBytes);
        return;
    }

    // The payload is the request's buffer without its header: no second copy of it is made.
    QByteArray payload = std::move(*it);
    buffers.erase(it);
    bufferAge.remove(socket);
    payload.truncate(requestBytes);
    payload.remove(0, payloadOffset);
    busySockets.insert(socket);
    startJob(socket, name, payload);
}

void RenderServer::startJob(QLocalSocket* socket, const QString& name, const QByteArray& payload)
{
    const int id = ++lastJobId;
    Job job;
    job.md5 = QCryptographicHash::hash(payload, QCryptographicHash::Md5);
    job.name = name;
    job.size = payload.size();
    job.socket = socket;
    jobs.insert(id, job);

    QPointer<QLocalSocket> guarded(socket);
    auto renderFunction = render;
    pool.start([this, id, guarded, renderFunction, name, payload] {
        QMetaObject::invokeMethod(
            this,
            [this, id] {
                auto found = jobs.find(id);
                if (found != jobs.end())
                    found->timer.start();
            },
            Qt::QueuedConnection);
        PreviewRender::Result result = renderFunction(name, payload);
        QByteArray png;
        // A preview is 400 pixels on its longer side (one more where the scale rounds up); a
        // larger picture is neither encoded nor kept.
        if (result.status == PreviewRender::Image &&
            (result.image.width() > kMaxImageSide || result.image.height() > kMaxImageSide)) {
            result.status = PreviewRender::Failure;
            result.image = QImage();
        }
        if (result.status == PreviewRender::Image)
            png = PreviewRender::encodePng(result.image);
        QMetaObject::invokeMethod(
            this, [this, id, guarded, result, png] { finishJob(id, guarded.data(), result, png); },
            Qt::QueuedConnection);
    });
}

void RenderServer::finishJob(int id, QLocalSocket* socket, const PreviewRender::Result& result,
                             const QByteArray& png)
{
    const Job job = jobs.take(id);
    quint8 status = Failed;
    if (result.status == PreviewRender::Quarantined)
        status = Quarantined;
    else if (result.status == PreviewRender::NoReader || result.status == PreviewRender::TooLarge)
        status = Unsupported;
    else if (result.status == PreviewRender::Image && !png.isEmpty() &&
             png.size() <= qsizetype(kMaxPngBytes))
        status = Ok;
    if (result.status == PreviewRender::TooLarge)
        log(QStringLiteral("render %1: %2 holds more than %3 points")
                .arg(statusName(status), RenderLog::describe(job.name, job.md5))
                .arg(maxDesignPoints));
    else if (status != Ok)
        log(QStringLiteral("render %1: %2")
                .arg(statusName(status), RenderLog::describe(job.name, job.md5)));
    if (socket && !job.answered)
        respond(socket, status, status == Ok ? png : QByteArray());
    if (status == Ok && result.cacheable)
        saveToCache(result, png.size());
    restartIdleTimerOrExit();
}

void RenderServer::respond(QLocalSocket* socket, quint8 status, const QByteArray& payload)
{
    Q_ASSERT(payload.size() <= qsizetype(kMaxPngBytes));
    QByteArray header(6, '\0');
    header[0] = char(kVersion);
    header[1] = char(status);
    qToLittleEndian<quint32>(quint32(payload.size()), header.data() + 2);
    socket->write(header);
    if (!payload.isEmpty())
        socket->write(payload);
    // Out at once, as far as the connection takes it: when the process ends right after (the
    // watchdog), the answer still reaches the client.
    socket->flush();
    buffers.remove(socket);
    bufferAge.remove(socket);
    socket->disconnectFromServer();
}

void RenderServer::saveToCache(const PreviewRender::Result& result, qint64 bytes)
{
    if (cachedBytes < 0)
        cachedBytes = PreviewDiskGC::previewDirectoryBytes(previewsFolder);
    if (cachedBytes >= cacheByteCap)
        return;
    const QString path = GlobalSettings::previewImagePath(previewsFolder, result.md5);
    if (QFileInfo::exists(path))
        return;
    diskWriter->enqueue(path, result.image);
    cachedBytes += bytes;
}

void RenderServer::onDisconnected(QLocalSocket* socket)
{
    buffers.remove(socket);
    bufferAge.remove(socket);
    busySockets.remove(socket);
    socket->deleteLater();
    restartIdleTimerOrExit();
}

bool RenderServer::isQuiet() const
{
    return buffers.isEmpty() && busySockets.isEmpty() && jobs.isEmpty();
}

qint64 RenderServer::heldBytes() const
{
    qint64 total = 0;
    for (const QByteArray& buffer : buffers)
        total += announcedBytes(buffer);
    for (const Job& job : jobs)
        total += job.size;
    return total;
}

void RenderServer::restartIdleTimerOrExit()
{
    if (!isQuiet())
        return;
    if (exitWhenQuiet) {
        leave();
        return;
    }
    idleTimer.start();
}

void RenderServer::onIdle()
{
    if (isQuiet()) {
        log(QStringLiteral("idle exit"));
        leave();
        return;
    }
    idleTimer.start();
}

void RenderServer::shutdown()
{
    if (!listening)
        return;
    log(QStringLiteral("shutdown requested"));
    leave();
}

void RenderServer::requestExit()
{
    leave();
}

void RenderServer::leave()
{
    // A response can report its disconnect while the caller still goes on to this check.
    if (hasLeft)
        return;
    hasLeft = true;
    idleTimer.stop();
    server.close();
    listening = false;
    if (lockFile) {
        lockFile->unlock();
        lockFile.reset();
    }
    emit exitRequested(0);
}

void RenderServer::checkWatchdog()
{
    keepListening();

    // A client that opened a connection and stopped sending would otherwise hold the server
    // (and keep it from its idle exit) for good.
    const QList<QLocalSocket*> waiting = bufferAge.keys();
    for (QLocalSocket* socket : waiting) {
        if (bufferAge.value(socket).elapsed() > requestTimeoutMs) {
            log(QStringLiteral("dropped: request incomplete after %1 ms").arg(requestTimeoutMs));
            buffers.remove(socket);
            bufferAge.remove(socket);
            socket->abort();
        }
    }

    int worst = 0;
    qint64 worstElapsed = -1;
    for (auto it = jobs.cbegin(); it != jobs.cend(); ++it) {
        if (!it->timer.isValid())
            continue;
        const qint64 elapsed = it->timer.elapsed();
        if (elapsed > watchdogTimeoutMs && elapsed > worstElapsed) {
            worst = it.key();
            worstElapsed = elapsed;
        }
    }
    if (!worst)
        return;
    const Job job = jobs.value(worst);
    quarantineAndExit(
        worst, QStringLiteral("watchdog: render of %1 exceeded %2 ms, quarantining and exiting")
                   .arg(RenderLog::describe(job.name, job.md5))
                   .arg(watchdogTimeoutMs));
    watchdogTimer.stop();
}

void RenderServer::quarantineAndExit(int id, const QString& why)
{
    log(why);
    const Job job = jobs.value(id);
    QuarantineList* quarantine = QuarantineList::instance();
    quarantine->reload();
    const QuarantineList::Record record{QString::fromLatin1(job.md5.toHex()), job.name, job.size,
                                        QDateTime::currentSecsSinceEpoch()};
    const bool stored = quarantine->add(record);
    if (!stored)
        log(QStringLiteral("quarantine write failed for %1")
                .arg(RenderLog::describe(job.name, job.md5)));
    answerUnfinished(id, stored);
    exitProcess(kWatchdogExitCode);
}

void RenderServer::answerUnfinished(int culprit, bool culpritQuarantined)
{
    // The process ends next: every accepted request still open learns now that its render
    // will not come, rather than from a connection cut without an answer. The design that
    // hung is answered as quarantined once it is on the list.
    for (auto it = jobs.begin(); it != jobs.end(); ++it) {
        Job& job = it.value();
        if (job.answered || !job.socket)
            continue;
        job.answered = true;
        const quint8 status = it.key() == culprit && culpritQuarantined ? Quarantined : Failed;
        if (it.key() != culprit)
            log(QStringLiteral("render %1: %2, unfinished when the server ended")
                    .arg(statusName(status), RenderLog::describe(job.name, job.md5)));
        respond(job.socket, status, QByteArray());
    }
}
