#pragma once

#include "preview/PreviewRender.h"
#include "preview/RenderLog.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>

class DiskWriter;
class QLocalSocket;
class QLockFile;

// The windowless render server: accepts design files on a local socket of the current user,
// renders each on a small pool and answers with a PNG. A design that hangs the decoder is
// quarantined by the watchdog and ends the process; the server also leaves after a minute
// without work.
//
// Request: version (1 byte, 1), n (u32 LE, at most 260), file name (n UTF-16LE units),
// p (u32 LE, at most 64 MiB), p payload bytes. Response: version 1, status, L (u32 LE), L bytes
// of PNG when status is 0. One request and one response per connection. A request is refused
// with status 1 as soon as its header shows that it breaks a limit (a name of no design format,
// a design above 8 MiB) or would make the server hold too much; every accepted one is
// answered, also when the watchdog ends the process.
class RenderServer : public QObject
{
    Q_OBJECT
public:
    enum WireStatus : quint8
    {
        Ok = 0,
        Unsupported = 1,
        Failed = 2,
        Quarantined = 3,
        VersionMismatch = 4,
    };

    struct Job
    {
        QElapsedTimer timer;
        QByteArray md5;
        QString name;
        qint64 size = 0;
        QPointer<QLocalSocket> socket;
        // Answered already, by the server leaving before the render came back.
        bool answered = false;
    };

    static constexpr quint8 kVersion = 1;
    static constexpr quint32 kMaxNameUnits = 260;
    static constexpr quint32 kMaxPayloadBytes = 67108864;
    static constexpr quint32 kMaxPngBytes = 16777216;
    // A request of the longest name and the largest payload.
    static constexpr qint64 kMaxRequestBytes = 9 + 2 * qint64(kMaxNameUnits) + kMaxPayloadBytes;
    // The largest design rendered: as large as any design file the program reads (real ones
    // stay far below). A larger payload is refused before it is read, as breaking a limit.
    static constexpr quint32 kMaxDesignBytes = 8388608;
    static constexpr qint64 kMaxDesignRequestBytes =
        9 + 2 * qint64(kMaxNameUnits) + kMaxDesignBytes;
    // The most points a design may decode to: some ten times the largest real designs. A
    // design past it stops being read there and is refused, which bounds the memory and the
    // time of a render well inside the watchdog's limit.
    static constexpr qsizetype kMaxDesignPoints = 2000000;
    static constexpr int kMaxImageSide = int(PreviewRender::kPreviewSize) + 1;
    // What a connection's socket reads ahead of the server; data beyond it waits in the system.
    static constexpr qint64 kSocketReadAheadBytes = 262144;
    static constexpr int kIdleMs = 60000;
    static constexpr int kWatchdogTickMs = 1000;
    // Descriptors kept free for what the server opens besides its connections (the log, the
    // previews it writes, the quarantine list, Qt's own).
    static constexpr int kReservedDescriptors = 64;
    // Exit status when the watchdog caught a hung render.
    static constexpr int kWatchdogExitCode = 3;

    RenderServer(const QString& previewsFolder, const QString& logPath, QObject* parent = nullptr);
    ~RenderServer() override;

    bool listen(const QString& name);
    void shutdown();
    void requestExit();
    bool isQuiet() const;
    // The bytes held for requests: those still arriving, counted at their announced size once
    // their header is in, and the payloads waiting for or in a render.
    qint64 heldBytes() const;
    void log(const QString& text);
    void respond(QLocalSocket* socket, quint8 status, const QByteArray& payload);
    void onDisconnected(QLocalSocket* socket);

    static QString pipeName();
    static bool isOwnPipeName(const QString& name);
    // The user name as it may appear in a file name; anything else becomes the numeric user id.
    static QString safeUserName();
    // The folder of the socket and its lock: the per-user runtime folder when the system has a
    // private one, else the temporary folder.
    static QString socketFolder();
    static QString socketPath(const QString& name);
    static QString lockFilePath(const QString& name);
    // The most connections held open at once: what the process's descriptor limit leaves
    // beside the reserve and the connections Qt takes in before they are handed over. Those
    // beyond wait in the system until one closes; a connection accepted without a descriptor
    // left would make the listening socket close itself.
    int connectionLimit() const;

    // Replaceable by the owner before listen(). The default reads a design up to
    // maxDesignPoints points.
    std::function<PreviewRender::Result(const QString&, const QByteArray&)> render;
    std::function<void(int)> exitProcess;
    int watchdogTimeoutMs = 15000;
    qint64 cacheByteCap = 262144000;
    // A request must be complete this long after its connection opened.
    int requestTimeoutMs = 10000;
    // The bytes all connections together may hold (heldBytes()); a request that would go
    // beyond is refused as too large. Two of the largest requests fit, one per render thread.
    qint64 maxHeldBytes = 2 * kMaxDesignRequestBytes;
    qsizetype maxDesignPoints = kMaxDesignPoints;
    // How long leaving waits for renders still running before it ends the process.
    int shutdownWaitMs = 20000;

signals:
    void exitRequested(int code);

private:
    void onNewConnection();
    void onConnectionGone();
    // Listens again when the listening socket has closed itself (an accept that failed).
    void keepListening();
    void onReadyRead(QLocalSocket* socket);
    void refuse(QLocalSocket* socket, quint8 status);
    void startJob(QLocalSocket* socket, const QString& name, const QByteArray& payload);
    void finishJob(int id, QLocalSocket* socket, const PreviewRender::Result& result,
                   const QByteArray& png);
    void saveToCache(const PreviewRender::Result& result, qint64 bytes);
    void restartIdleTimerOrExit();
    void onIdle();
    void checkWatchdog();
    void quarantineAndExit(int id, const QString& why);
    // Answers the accepted requests whose render has not come back; culprit is the job id of
    // the render that hung (0: none).
    void answerUnfinished(int culprit, bool culpritQuarantined);
    void leave();
    bool peerIsSameUser(QLocalSocket* socket) const;

    QString previewsFolder;
    RenderLog renderLog;
    QLocalServer server;
    std::unique_ptr<DiskWriter> diskWriter;
    QThreadPool pool;
    QTimer idleTimer;
    QTimer watchdogTimer;
    QHash<QLocalSocket*, QByteArray> buffers;
    QHash<QLocalSocket*, QElapsedTimer> bufferAge;
    QSet<QLocalSocket*> busySockets;
    QHash<int, Job> jobs;
    int lastJobId = 0;
    bool exitWhenQuiet = false;
    qint64 cachedBytes = -1;
    std::unique_ptr<QLockFile> lockFile;
    QString listeningPath;
    int openConnections = 0;
    bool atConnectionLimit = false;
    bool listening = false;
    bool hasLeft = false;
};
