#include "foundation/GSettingsBase.h"
#include "preview/QuarantineList.h"
#include "preview/RenderServer.h"
#include "tests/preview/preview_fixture.h"

#include "support/EventWaits.h"
#include "support/ScopedEnv.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <QLocalSocket>
#include <QSemaphore>
#include <QtEndian>

#include <atomic>
#include <vector>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray request(const QString& name, const QByteArray& payload, quint8 version = 1)
{
    QByteArray r;
    r.append(char(version));
    QByteArray n(4, '\0');
    qToLittleEndian<quint32>(quint32(name.size()), n.data());
    r += n;
    for (QChar c : name) {
        QByteArray unit(2, '\0');
        qToLittleEndian<quint16>(c.unicode(), unit.data());
        r += unit;
    }
    QByteArray p(4, '\0');
    qToLittleEndian<quint32>(quint32(payload.size()), p.data());
    return r + p + payload;
}

// A request header that announces lengths without carrying the bytes.
QByteArray announce(quint32 nameUnits, quint32 payloadBytes)
{
    QByteArray r(1, '\1');
    QByteArray n(4, '\0');
    qToLittleEndian<quint32>(nameUnits, n.data());
    r += n;
    r += QByteArray(2 * qsizetype(nameUnits), 'a');
    QByteArray p(4, '\0');
    qToLittleEndian<quint32>(payloadBytes, p.data());
    return r + p;
}

// A request header with the given name that announces a payload without carrying it.
QByteArray announce(const QString& name, quint32 payloadBytes)
{
    QByteArray r = request(name, QByteArray());
    qToLittleEndian<quint32>(payloadBytes, r.data() + r.size() - 4);
    return r;
}

struct Response
{
    bool complete = false;
    quint8 version = 0;
    quint8 status = 255;
    QByteArray image;
};

Response parse(const QByteArray& bytes)
{
    Response r;
    if (bytes.size() < 6)
        return r;
    r.version = quint8(bytes.at(0));
    r.status = quint8(bytes.at(1));
    const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + 2);
    r.image = bytes.mid(6);
    r.complete = r.image.size() == qsizetype(length);
    return r;
}

// Sends the request in chunks of the given size (0: all at once) and reads until the server
// closes the connection. The event loop runs meanwhile, so an in-process server works too.
QByteArray exchange(const QString& name, const QByteArray& bytes, int chunk = 0,
                    int timeoutMs = 20000)
{
    QLocalSocket socket;
    socket.connectToServer(RenderServer::socketPath(name));
    if (!socket.waitForConnected(5000))
        return "no connection";
    QByteArray answer;
    QEventLoop closed;
    QObject::connect(&socket, &QLocalSocket::readyRead, [&] { answer += socket.readAll(); });
    QObject::connect(&socket, &QLocalSocket::stateChanged, &closed,
                     [&closed](QLocalSocket::LocalSocketState state) {
                         if (state == QLocalSocket::UnconnectedState)
                             closed.quit();
                     });
    if (chunk <= 0) {
        socket.write(bytes);
    } else {
        for (qsizetype i = 0; i < bytes.size(); i += chunk) {
            socket.write(bytes.mid(i, chunk));
            socket.flush();
            // Not a wait for an event: a slow sender's pause, so that the pieces reach the
            // server apart; the answer must be the same however they arrive.
            QTest::qWait(1);
        }
    }
    socket.flush();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        QTimer::singleShot(timeoutMs, &closed, &QEventLoop::quit);
        closed.exec();
    }
    answer += socket.readAll();
    return answer;
}

// Opens a connection and sends bytes without waiting for the answer.
bool connectAndSend(QLocalSocket& socket, const QString& name, const QByteArray& bytes)
{
    socket.connectToServer(RenderServer::socketPath(name));
    if (!socket.waitForConnected(2000))
        return false;
    socket.write(bytes);
    return socket.flush() || bytes.isEmpty();
}

// The exchanges run the event loop, so a child may already have been reaped.
bool finished(QProcess& process)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(10000);
}

QString uniqueName()
{
    static int counter = 0;
    return RenderServer::pipeName() +
           QStringLiteral("-t%1x%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

QByteArray readLog(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A process that serves name with a render that never returns and a short watchdog, ending
// the way a real server's watchdog ends it.
int runHangingServer(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    GSettingsBase::setIniFile(qEnvironmentVariable("PVW_TEST_SETTINGS_INI"));
    RenderServer server(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    server.watchdogTimeoutMs = 300;
    server.render = [](const QString&, const QByteArray&) {
        QSemaphore never;
        never.acquire();
        return PreviewRender::Result();
    };
    if (!server.listen(QString::fromLocal8Bit(argv[2])))
        return 9;
    QObject::connect(&server, &RenderServer::exitRequested, &app, &QCoreApplication::exit);
    return app.exec();
}

// Idle connections to a server, opened as fast as the server's queue takes them and held
// until it goes.
class ConnectionFlood
{
public:
    explicit ConnectionFlood(const QString& path) : mPath(QFile::encodeName(path)) {}
    ~ConnectionFlood() { closeAll(); }

    // Opens connections until the server's queue is full or the socket is not there.
    void openMore()
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, mPath.constData(), size_t(mPath.size()));
        for (;;) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd < 0)
                return;
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
                ::close(fd);
                return;
            }
            mHeld.push_back(fd);
        }
    }
    qsizetype size() const { return qsizetype(mHeld.size()); }
    void closeAll()
    {
        for (const int fd : mHeld)
            ::close(fd);
        mHeld.clear();
    }

private:
    QByteArray mPath;
    std::vector<int> mHeld;
};

int openDescriptors(qint64 pid)
{
    return int(QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size());
}

} // namespace

class TestRenderServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pipeNames_data();
    void pipeNames();
    void unsafeUserNameStaysOutOfPaths();
    void socketInPrivateRuntimeFolder();
    void answersAllAtOnceAndByteByByte();
    void limits_data();
    void limits();
    void fullPathIsReducedToItsName();
    void renderStatuses_data();
    void renderStatuses();
    void existingPreviewIsNotWrittenAgain();
    void versionMismatchDrainsAndLeaves();
    void secondServerFailsAtTheLock();
    void incompleteRequestIsDropped();
    void heldBytesAreBoundedAcrossConnections();
    void requestLargerThanTheReadAheadIsServed();
    void thirdRequestWaitsWithoutCountingForTheWatchdog();
    void watchdogQuarantinesAndExits();
    void watchdogAnswersEveryAcceptedRequest();
    void shutdownAnswersTheRenderStillRunning();
    void decodedDesignIsBounded_data();
    void decodedDesignIsBounded();
    void idleTimerRestartsWhilePending();
    void leavingDoesNotWaitForeverOnAHungRender();
    void programServesAndLeavesOnVersionMismatch();
    void hungRenderEndsWithThreeAndNextServerStarts();
    void connectionFloodAtTheDescriptorLimit_data();
    void connectionFloodAtTheDescriptorLimit();

private:
    std::unique_ptr<pvtest::DataHome> home;
    QString logPath() const { return home->dataPath() + "/render-server.log"; }
    std::unique_ptr<RenderServer> makeServer(const QString& name);
};

void TestRenderServer::init()
{
    home = std::make_unique<pvtest::DataHome>();
    QuarantineList::instance()->reload();
}

void TestRenderServer::cleanup()
{
    home.reset();
}

std::unique_ptr<RenderServer> TestRenderServer::makeServer(const QString& name)
{
    auto server = std::make_unique<RenderServer>(home->previewsDir(), logPath());
    server->exitProcess = [](int code) { QFAIL(qPrintable(QString("exit %1").arg(code))); };
    if (!server->listen(name))
        return nullptr;
    return server;
}

void TestRenderServer::pipeNames_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("own");
    QTest::newRow("exact") << "" << true;
    QTest::newRow("digit") << "-2" << true;
    QTest::newRow("letters and digits") << "-B7" << true;
    QTest::newRow("dash alone") << "-" << false;
    QTest::newRow("underscore") << "-x_1" << false;
    QTest::newRow("slash") << "-a/b" << false;
    QTest::newRow("no dash") << "x" << false;
}

void TestRenderServer::pipeNames()
{
    QFETCH(QString, suffix);
    ScopedEnv user("USER", "ann");
    QCOMPARE(RenderServer::pipeName(), QStringLiteral("quillory-render-ann"));
    QVERIFY(!RenderServer::isOwnPipeName("quillory-render-bob"));
    QTEST(RenderServer::isOwnPipeName("quillory-render-ann" + suffix), "own");
}

void TestRenderServer::unsafeUserNameStaysOutOfPaths()
{
    for (const QByteArray& user : {QByteArray("../../etc"), QByteArray("a/b"), QByteArray("..")}) {
        ScopedEnv unsafe("USER", user);
        const QString name = RenderServer::pipeName();
        QVERIFY2(!name.contains('/') && !name.contains(".."), qPrintable(name));
        QCOMPARE(name, QStringLiteral("quillory-render-%1").arg(geteuid()));
        QVERIFY(RenderServer::isOwnPipeName(name));
    }
    ScopedEnv plain("USER", "ann.lee-2");
    QCOMPARE(RenderServer::pipeName(), QStringLiteral("quillory-render-ann.lee-2"));
}

void TestRenderServer::socketInPrivateRuntimeFolder()
{
    const QString runtime = home->dataPath() + "/runtime";
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ScopedEnv env("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    QCOMPARE(RenderServer::socketFolder(), runtime);
    // A folder others may enter is not private: the temporary folder is used instead.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                       QFile::ReadOther | QFile::ExeOther);
    QCOMPARE(RenderServer::socketFolder(), QDir::tempPath());
}

void TestRenderServer::answersAllAtOnceAndByteByByte()
{
    const QString name = uniqueName();
    auto server = makeServer(name);
    QVERIFY(server);
    const QByteArray design = pvtest::dstDesign(120, 7);
    const Response whole = parse(exchange(name, request("rose.dst", design)));
    QVERIFY(whole.complete);
    QCOMPARE(whole.version, quint8(1));
    QCOMPARE(whole.status, quint8(RenderServer::Ok));
    QImage image;
    QVERIFY(image.loadFromData(whole.image, "PNG"));
    QVERIFY(!image.isNull());

    const Response single = parse(exchange(name, request("rose.dst", design), 1));
    QVERIFY(single.complete);
    QCOMPARE(single.status, quint8(RenderServer::Ok));
    QCOMPARE(single.image, whole.image);
    // Stored once in the shared previews folder.
    QTRY_VERIFY(QFileInfo::exists(home->pngPath(pvtest::md5(design))));
    const QByteArray log = readLog(logPath());
    QVERIFY(log.contains("start pid="));
    QVERIFY(!log.contains("render "));
}

void TestRenderServer::limits_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("logLine");
    const QString longest = QString(256, 'a') + ".dst";
    QTest::newRow("name 261") << announce(261u, 0u) << QByteArray("refused: oversize request");
    QTest::newRow("payload 64 MiB + 1")
        << announce("rose.dst", 67108865u) << QByteArray("refused: oversize request");
    // Refused from the header alone, before any of the payload is read.
    QTest::newRow("payload 64 MiB")
        << announce("rose.dst", 67108864u)
        << QByteArray("refused: design of 67108864 bytes, above the 8388608 byte limit");
    QTest::newRow("design 8 MiB + 1")
        << announce("rose.dst", RenderServer::kMaxDesignBytes + 1)
        << QByteArray("refused: design of 8388609 bytes, above the 8388608 byte limit");
    QTest::newRow("name of no design format")
        << announce("/home/ann/notes.txt", 1000u) << QByteArray("refused: unsupported suffix .txt");
    QTest::newRow("name 260, design 8 MiB")
        << announce(longest, RenderServer::kMaxDesignBytes) << QByteArray();
}

void TestRenderServer::limits()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, logLine);
    const QString name = uniqueName();
    auto server = makeServer(name);
    QVERIFY(server);
    server->requestTimeoutMs = 1500;
    // Only the header is sent: a refusal needs no more, an accepted header waits.
    const QByteArray answer = exchange(name, header, 0, 4000);
    if (!logLine.isEmpty()) {
        QCOMPARE(answer, QByteArray("\x01\x01\x00\x00\x00\x00", 6));
        QVERIFY2(readLog(logPath()).contains(logLine), readLog(logPath()).constData());
    } else {
        QVERIFY(answer.isEmpty());
        QVERIFY(!readLog(logPath()).contains("refused"));
    }
}

void TestRenderServer::fullPathIsReducedToItsName()
{
    const QString name = uniqueName();
    auto server = makeServer(name);
    QVERIFY(server);
    QStringList seen;
    server->render = [&seen](const QString& fileName, const QByteArray&) {
        seen << fileName;
        PreviewRender::Result r;
        r.status = PreviewRender::NoReader;
        return r;
    };
    QCOMPARE(parse(exchange(name, request("/home/ann/Secret Folder/Rose.TXT", "x"))).status,
             quint8(RenderServer::Unsupported));
    const QByteArray log = readLog(logPath());
    QVERIFY(log.contains("refused: unsupported suffix .txt"));
    QVERIFY(!log.contains("Secret"));
    QCOMPARE(parse(exchange(name, request("/home/ann/Secret Folder/Rose.PES", "x"))).status,
             quint8(RenderServer::Unsupported));
    QCOMPARE(seen, QStringList{"Rose.PES"});
}

void TestRenderServer::renderStatuses_data()
{
    QTest::addColumn<int>("renderStatus");
    QTest::addColumn<int>("imageSide");
    QTest::addColumn<int>("wire");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("image") << int(PreviewRender::Image) << 8 << int(RenderServer::Ok) << "";
    QTest::newRow("image status without image")
        << int(PreviewRender::Image) << 0 << int(RenderServer::Failed) << "render failed: .dst";
    // Previews are 400 pixels across: a larger picture is neither encoded nor sent.
    QTest::newRow("image beyond the preview size")
        << int(PreviewRender::Image) << 4000 << int(RenderServer::Failed) << "render failed: .dst";
    QTest::newRow("no reader") << int(PreviewRender::NoReader) << 0
                               << int(RenderServer::Unsupported) << "render unsupported: .dst";
    QTest::newRow("failure") << int(PreviewRender::Failure) << 0 << int(RenderServer::Failed)
                             << "render failed: .dst";
    QTest::newRow("quarantined") << int(PreviewRender::Quarantined) << 0
                                 << int(RenderServer::Quarantined) << "render quarantined: .dst";
}

void TestRenderServer::renderStatuses()
{
    QFETCH(int, renderStatus);
    QFETCH(int, imageSide);
    QFETCH(int, wire);
    QFETCH(QString, logLine);
    const QString name = uniqueName();
    auto server = makeServer(name);
    QVERIFY(server);
    server->render = [&](const QString&, const QByteArray& bytes) {
        PreviewRender::Result r;
        r.status = renderStatus;
        r.md5 = pvtest::md5(bytes);
        if (imageSide > 0) {
            r.image = QImage(imageSide, imageSide, QImage::Format_ARGB32);
            r.image.fill(Qt::red);
        }
        return r;
    };
    const Response response = parse(exchange(name, request("a.dst", "payload")));
    QVERIFY(response.complete);
    QCOMPARE(int(response.status), wire);
    QCOMPARE(response.image.isEmpty(), wire != RenderServer::Ok);
    const QByteArray log = readLog(logPath());
    if (logLine.isEmpty()) {
        QVERIFY(!log.contains("render "));
    } else {
        const QString expected =
            logLine + " " + QString::fromLatin1(pvtest::md5("payload").toHex().left(8));
        QVERIFY2(log.contains(expected.toUtf8()), log.constData());
    }
}

void TestRenderServer::existingPreviewIsNotWrittenAgain()
{
    const QString name = uniqueName();
    auto server = makeServer(name);
    QVERIFY(server);
    const QByteArray design = pvtest::dstDesign(60, 9);
    const QString png = home->pngPath(pvtest::md5(design));
    pvtest::writeFile(png, "kept");
    QCOMPARE(parse(exchange(name, request("a.dst", design))).status, quint8(RenderServer::Ok));
    server.reset(); // waits for the disk writer
    QFile f(png);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("kept"));
}

void TestRenderServer::versionMismatchDrainsAndLeaves()
{
    const QString name = uniqueName();
    auto server = makeServer(name);
    QVERIFY(server);
    QSignalSpy exits(server.get(), &RenderServer::exitRequested);
    QCOMPARE(exchange(name, QByteArray(1, '\2')), QByteArray("\x01\x04\x00\x00\x00\x00", 6));
    QTRY_COMPARE(exits.size(), 1);
    QCOMPARE(exits.at(0).at(0).toInt(), 0);
    QVERIFY(readLog(logPath()).contains(
        "version mismatch: request version 2, helper version 1, exiting"));
    QVERIFY(!QFileInfo::exists(RenderServer::lockFilePath(name)));
}

void TestRenderServer::secondServerFailsAtTheLock()
{
    const QString name = uniqueName();
    auto first = makeServer(name);
    QVERIFY(first);
    RenderServer second(home->previewsDir(), logPath());
    QVERIFY(!second.listen(name));
    QVERIFY(!readLog(logPath()).contains("listen failed"));
    // The first still answers.
    QCOMPARE(parse(exchange(name, QByteArray(1, '\7'))).status,
             quint8(RenderServer::VersionMismatch));
}

void TestRenderServer::incompleteRequestIsDropped()
{
    const QString name = uniqueName();
    auto server = makeServer(name);
    QVERIFY(server);
    server->requestTimeoutMs = 500;
    QVERIFY(server->isQuiet());
    QElapsedTimer clock;
    clock.start();
    const QByteArray answer = exchange(name, QByteArray("\x01\x05\x00", 3), 0, 10000);
    QVERIFY(answer.isEmpty());
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(readLog(logPath()).contains("dropped: request incomplete"));
    QTRY_VERIFY(server->isQuiet());
}

void TestRenderServer::heldBytesAreBoundedAcrossConnections()
{
    const QString name = uniqueName();
    auto server = makeServer(name);
    QVERIFY(server);
    // Two of the largest designs are announced and still arriving; each connection is within
    // its own limits, but together they hold all the server may hold.
    const QByteArray largest = announce("a.dst", RenderServer::kMaxDesignBytes);
    const qint64 largestBytes = largest.size() + RenderServer::kMaxDesignBytes;
    QLocalSocket first;
    QLocalSocket second;
    QVERIFY(connectAndSend(first, name, largest));
    QVERIFY(connectAndSend(second, name, largest));
    QTRY_COMPARE(server->heldBytes(), 2 * largestBytes);

    // Larger than the room the two leave (twice the longest name they do not use).
    const QByteArray design = pvtest::dstDesign(400, 3);
    QVERIFY(design.size() > 2 * 2 * (qint64(RenderServer::kMaxNameUnits) - 5));
    QCOMPARE(parse(exchange(name, request("rose.dst", design))).status,
             quint8(RenderServer::Unsupported));
    QVERIFY(readLog(logPath()).contains("refused: busy"));

    // Once a connection lets go, the next request is served again.
    first.abort();
    QTRY_COMPARE(server->heldBytes(), largestBytes);
    const Response served = parse(exchange(name, request("rose.dst", design)));
    QVERIFY(served.complete);
    QCOMPARE(served.status, quint8(RenderServer::Ok));
    second.abort();
    QTRY_VERIFY(server->isQuiet());
}

void TestRenderServer::requestLargerThanTheReadAheadIsServed()
{
    const QString name = uniqueName();
    auto server = makeServer(name);
    QVERIFY(server);
    QByteArray payload;
    server->render = [&payload](const QString&, const QByteArray& bytes) {
        payload = bytes;
        PreviewRender::Result r;
        r.status = PreviewRender::NoReader;
        r.md5 = pvtest::md5(bytes);
        return r;
    };
    QByteArray big(int(4 * RenderServer::kSocketReadAheadBytes + 17), '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = char(i * 7);
    QCOMPARE(parse(exchange(name, request("big.dst", big))).status,
             quint8(RenderServer::Unsupported));
    QCOMPARE(payload, big);
}

void TestRenderServer::thirdRequestWaitsWithoutCountingForTheWatchdog()
{
    const QString name = uniqueName();
    auto server = makeServer(name);
    QVERIFY(server);
    server->watchdogTimeoutMs = 700;
    std::atomic<int> running{0};
    server->render = [&running](const QString&, const QByteArray& bytes) {
        ++running;
        // A render that takes this long is the case under test, not a wait.
        QThread::msleep(500);
        --running;
        PreviewRender::Result r;
        r.status = PreviewRender::NoReader;
        r.md5 = pvtest::md5(bytes);
        return r;
    };
    // Three at once: two run, the third waits 500 ms and then runs 500 ms; were its waiting
    // counted it would pass the 700 ms limit.
    QList<QLocalSocket*> sockets;
    for (int i = 0; i < 3; ++i) {
        auto* s = new QLocalSocket(this);
        QVERIFY(
            connectAndSend(*s, name, request(QString("d%1.dst").arg(i), QByteArray(1, char(i)))));
        sockets << s;
    }
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(sockets.begin(), sockets.end(),
                    [](QLocalSocket* s) { return s->state() == QLocalSocket::UnconnectedState; }),
        5000);
    for (QLocalSocket* s : sockets) {
        QCOMPARE(parse(s->readAll()).status, quint8(RenderServer::Unsupported));
        delete s;
    }
    QVERIFY(!readLog(logPath()).contains("watchdog"));
}

void TestRenderServer::watchdogQuarantinesAndExits()
{
    const QString name = uniqueName();
    auto server = makeServer(name);
    QVERIFY(server);
    server->watchdogTimeoutMs = 400;
    QSemaphore release;
    // The render hangs until the test is over, also when a check fails on the way.
    const auto unblock = qScopeGuard([&release] { release.release(); });
    server->render = [&release](const QString&, const QByteArray&) {
        release.acquire();
        return PreviewRender::Result();
    };
    QList<int> codes;
    server->exitProcess = [&codes](int code) { codes << code; };

    const QByteArray payload("hangs the decoder");
    QLocalSocket socket;
    QVERIFY(connectAndSend(socket, name, request("/x/Hang.PES", payload)));
    QTRY_COMPARE_WITH_TIMEOUT(codes, QList<int>{3}, 5000);

    const QByteArray log = readLog(logPath());
    QVERIFY(log.contains("watchdog: render of .pes " + pvtest::md5(payload).toHex().left(8) +
                         " exceeded 400 ms, quarantining and exiting"));
    QuarantineList::instance()->reload();
    QVERIFY(QuarantineList::instance()->contains(pvtest::md5(payload)));
    const QuarantineList::Record record = QuarantineList::instance()->all().at(
        QuarantineList::instance()->indexOfHex(QString::fromLatin1(pvtest::md5(payload).toHex())));
    QCOMPARE(record.path, QStringLiteral("Hang.PES"));
    QCOMPARE(record.size, payload.size());
    // The watchdog stops after its verdict: a tick of it passes while the render still hangs,
    // and gives no second one. Nothing reports a tick, so the tick's time has to pass.
    EventWaits::letTimersFire(RenderServer::kWatchdogTickMs * 3 / 2);
    QCOMPARE(codes.size(), 1);
}

// The watchdog ends the process, but not before every accepted request has its answer: the
// design that hung as quarantined, the others (running or still waiting) as failed.
void TestRenderServer::watchdogAnswersEveryAcceptedRequest()
{
    const QString name = uniqueName();
    auto server = makeServer(name);
    QVERIFY(server);
    server->watchdogTimeoutMs = 400;
    QSemaphore started;
    QSemaphore release;
    server->render = [&](const QString&, const QByteArray& bytes) {
        started.release();
        release.acquire();
        PreviewRender::Result r;
        r.status = PreviewRender::NoReader;
        r.md5 = pvtest::md5(bytes);
        return r;
    };
    QList<int> codes;
    server->exitProcess = [&codes](int code) { codes << code; };

    QLocalSocket hung;
    QVERIFY(connectAndSend(hung, name, request("hung.dst", "hangs the decoder")));
    QTRY_COMPARE(started.available(), 1);
    // Not a wait for an event: the first render must be older than the next by this much, so
    // that the watchdog finds it past its time while the next one is not.
    QTest::qWait(200);
    QLocalSocket running;
    QLocalSocket waiting;
    QVERIFY(connectAndSend(running, name, request("running.dst", "runs beside it")));
    QTRY_COMPARE(started.available(), 2);
    QVERIFY(connectAndSend(waiting, name, request("waiting.dst", "waits for a thread")));
    QTRY_COMPARE_WITH_TIMEOUT(codes, QList<int>{3}, 5000);

    for (QLocalSocket* socket : {&hung, &running, &waiting})
        QTRY_COMPARE(socket->state(), QLocalSocket::UnconnectedState);
    QCOMPARE(parse(hung.readAll()).status, quint8(RenderServer::Quarantined));
    const Response runningAnswer = parse(running.readAll());
    QVERIFY(runningAnswer.complete);
    QCOMPARE(runningAnswer.status, quint8(RenderServer::Failed));
    QCOMPARE(parse(waiting.readAll()).status, quint8(RenderServer::Failed));
    QVERIFY(readLog(logPath()).contains("render failed: .dst " +
                                        pvtest::md5("runs beside it").toHex().left(8) +
                                        ", unfinished when the server ended"));
    release.release(3);
}

// Asked to leave while a render runs: the event loop ends, and the render's answer is still
// sent when it comes back.
void TestRenderServer::shutdownAnswersTheRenderStillRunning()
{
    const QString name = uniqueName();
    auto server = makeServer(name);
    QVERIFY(server);
    QSemaphore started;
    server->render = [&](const QString&, const QByteArray& bytes) {
        started.release();
        // A render that takes this long is the case under test, not a wait.
        QThread::msleep(300);
        PreviewRender::Result r;
        r.status = PreviewRender::NoReader;
        r.md5 = pvtest::md5(bytes);
        return r;
    };
    QLocalSocket socket;
    QVERIFY(connectAndSend(socket, name, request("slow.dst", "takes a while")));
    QTRY_COMPARE(started.available(), 1);
    QSignalSpy exits(server.get(), &RenderServer::exitRequested);
    server->shutdown();
    QCOMPARE(exits.size(), 1);
    server.reset();
    QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
    const Response answer = parse(socket.readAll());
    QVERIFY(answer.complete);
    QCOMPARE(answer.status, quint8(RenderServer::Unsupported));
}

void TestRenderServer::decodedDesignIsBounded_data()
{
    QTest::addColumn<int>("stitches");
    QTest::addColumn<int>("wire");
    QTest::newRow("within the limit") << 300 << int(RenderServer::Ok);
    QTest::newRow("beyond the limit") << 3000 << int(RenderServer::Unsupported);
}

// A design is read only up to the server's point limit; one beyond it is refused as too large.
void TestRenderServer::decodedDesignIsBounded()
{
    QFETCH(int, stitches);
    QFETCH(int, wire);
    QVERIFY(RenderServer::kMaxDesignPoints >= 1000000);
    const QString name = uniqueName();
    auto server = makeServer(name);
    QVERIFY(server);
    server->maxDesignPoints = 1000;
    const QByteArray design = pvtest::dstDesign(stitches, 5);
    const Response answer = parse(exchange(name, request("big.dst", design)));
    QVERIFY(answer.complete);
    QCOMPARE(int(answer.status), wire);
    const QByteArray line = "render unsupported: .dst " + pvtest::md5(design).toHex().left(8) +
                            " holds more than 1000 points";
    QCOMPARE(readLog(logPath()).contains(line), wire != RenderServer::Ok);
}

void TestRenderServer::idleTimerRestartsWhilePending()
{
    const QString name = uniqueName();
    auto server = makeServer(name);
    QVERIFY(server);
    QSignalSpy exits(server.get(), &RenderServer::exitRequested);
    QLocalSocket socket;
    QVERIFY(connectAndSend(socket, name, QByteArray()));
    QTRY_VERIFY(!server->isQuiet());
    // The idle timer's slot while a connection is open: no exit.
    QTimer* idle = nullptr;
    for (QTimer* t : server->findChildren<QTimer*>())
        if (t->interval() == RenderServer::kIdleMs)
            idle = t;
    if (idle) {
        QMetaObject::invokeMethod(idle, "timeout", Qt::DirectConnection);
        QCOMPARE(exits.size(), 0);
        QVERIFY(!readLog(logPath()).contains("idle exit"));
    }
    socket.disconnectFromServer();
    QTRY_VERIFY(server->isQuiet());
}

void TestRenderServer::leavingDoesNotWaitForeverOnAHungRender()
{
    const QString name = uniqueName();
    auto server = makeServer(name);
    QVERIFY(server);
    server->shutdownWaitMs = 300;
    server->watchdogTimeoutMs = 60000;
    QSemaphore started;
    QSemaphore release;
    server->render = [&](const QString&, const QByteArray&) {
        started.release();
        release.acquire();
        return PreviewRender::Result();
    };
    QList<int> codes;
    server->exitProcess = [&](int code) {
        codes << code;
        release.release();
    };
    const QByteArray payload("never finishes");
    QLocalSocket socket;
    QVERIFY(connectAndSend(socket, name, request("stuck.jef", payload)));
    QTRY_VERIFY(started.available() == 1);
    // The job's clock starts on the server's thread, in a call queued before the render began.
    QVERIFY(EventWaits::drainPostedEvents());
    server->shutdown();
    QElapsedTimer clock;
    clock.start();
    server.reset();
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(codes, QList<int>{3});
    QVERIFY(readLog(logPath()).contains("shutdown requested"));
    QVERIFY(readLog(logPath()).contains("shutdown: render of .jef"));
    QuarantineList::instance()->reload();
    QVERIFY(QuarantineList::instance()->contains(pvtest::md5(payload)));
}

void TestRenderServer::programServesAndLeavesOnVersionMismatch()
{
    const QString name = uniqueName();
    QProcess program;
    program.start(QStringLiteral(QY_PROGRAM_PATH), {"--render-server", name});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(RenderServer::socketPath(name)), 10000);
    // A second program for the same name finds the lock held and ends with 0.
    QProcess second;
    second.start(QStringLiteral(QY_PROGRAM_PATH), {"--render-server", name});
    QVERIFY(finished(second));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    const QByteArray design = pvtest::dstDesign(80, 11);
    const Response ok = parse(exchange(name, request("a.dst", design), 1));
    QCOMPARE(ok.status, quint8(RenderServer::Ok));
    QVERIFY(ok.complete);
    QCOMPARE(exchange(name, QByteArray(1, '\2')), QByteArray("\x01\x04\x00\x00\x00\x00", 6));
    QVERIFY(finished(program));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(readLog(logPath()).contains("version mismatch"));
    QVERIFY(QFileInfo::exists(home->pngPath(pvtest::md5(design))));
    // Not its own name: ends at once with 0 and logs nothing.
    QFile::remove(logPath());
    QProcess foreign;
    foreign.start(QStringLiteral(QY_PROGRAM_PATH), {"--render-server", "quillory-render-bob"});
    QVERIFY(finished(foreign));
    QCOMPARE(foreign.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(logPath()));
}

void TestRenderServer::hungRenderEndsWithThreeAndNextServerStarts()
{
    const QString name = uniqueName();
    QProcess hanging;
    hanging.start(QCoreApplication::applicationFilePath(),
                  {"--hanging-server", name, home->previewsDir(), logPath()});
    QVERIFY(hanging.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(RenderServer::socketPath(name)), 10000);
    const QByteArray payload = pvtest::dstDesign(30, 12);
    // Its request is answered before the process ends: the design is quarantined now.
    const Response answer = parse(exchange(name, request("h.dst", payload), 0, 10000));
    QVERIFY(answer.complete);
    QCOMPARE(answer.status, quint8(RenderServer::Quarantined));
    QVERIFY(finished(hanging));
    QCOMPARE(hanging.exitStatus(), QProcess::NormalExit);
    QCOMPARE(hanging.exitCode(), RenderServer::kWatchdogExitCode);
    QCOMPARE(hanging.exitCode(), 3);
    QuarantineList::instance()->reload();
    QVERIFY(QuarantineList::instance()->contains(pvtest::md5(payload)));
    // Its socket file and lock are left behind; the next server takes both over.
    QVERIFY(QFileInfo::exists(RenderServer::socketPath(name)));

    QProcess next;
    next.start(QStringLiteral(QY_PROGRAM_PATH), {"--render-server", name});
    QVERIFY(next.waitForStarted());
    // Asked again until the next server has taken the socket over.
    Response quarantined;
    QTRY_VERIFY_WITH_TIMEOUT(
        (quarantined = parse(exchange(name, request("h.dst", payload), 0, 5000))).complete, 10000);
    QCOMPARE(quarantined.status, quint8(RenderServer::Quarantined));
    QCOMPARE(exchange(name, QByteArray(1, '\0')), QByteArray("\x01\x04\x00\x00\x00\x00", 6));
    QVERIFY(finished(next));
    QCOMPARE(next.exitCode(), 0);
    QVERIFY(!readLog(logPath()).contains("listen failed"));
}

void TestRenderServer::connectionFloodAtTheDescriptorLimit_data()
{
    QTest::addColumn<bool>("lowerWhileRunning");
    // As a desktop's limit, only smaller.
    QTest::newRow("limit from the start") << false;
    // A limit that leaves the server less than it holds already: an accept fails, and Qt
    // closes the listening socket.
    QTest::newRow("limit lowered while it runs") << true;
}

// More idle connections than the server has descriptors: it keeps listening, and once they
// are gone a request is answered, by the same server.
void TestRenderServer::connectionFloodAtTheDescriptorLimit()
{
    QFETCH(bool, lowerWhileRunning);
    constexpr rlim_t kLimit = 256;
    const QString name = uniqueName();
    const QString path = RenderServer::socketPath(name);
    QProcess program;
    program.setChildProcessModifier([lowerWhileRunning] {
        if (lowerWhileRunning)
            return;
        const rlimit low{kLimit, kLimit};
        ::setrlimit(RLIMIT_NOFILE, &low);
    });
    program.start(QStringLiteral(QY_PROGRAM_PATH), {"--render-server", name});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path), 10000);
    if (lowerWhileRunning) {
        const rlim_t open = rlim_t(openDescriptors(program.processId()));
        QVERIFY(open > 0);
        const rlimit low{open + 8, open + 8};
        QCOMPARE(::prlimit(pid_t(program.processId()), RLIMIT_NOFILE, &low, nullptr), 0);
    }

    ConnectionFlood flood(path);
    // Until the server holds as many as it can and its queue is full, or its socket is gone.
    QTRY_VERIFY_WITH_TIMEOUT(
        (flood.openMore(), !QFileInfo::exists(path)
                               || readLog(logPath()).contains("as the descriptor limit allows")),
        20000);
    QVERIFY(flood.size() > 0);
    flood.closeAll();

    // It answers, or it has ended and given up its lock for the next server.
    const QByteArray design = pvtest::dstDesign(60, 31);
    Response answer;
    QTRY_VERIFY2_WITH_TIMEOUT(
        program.state() == QProcess::NotRunning
            || (answer = parse(exchange(name, request("a.dst", design), 0, 5000))).complete,
        readLog(logPath()).constData(), 20000);
    if (program.state() == QProcess::NotRunning) {
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QProcess next;
        next.start(QStringLiteral(QY_PROGRAM_PATH), {"--render-server", name});
        QVERIFY(next.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            (answer = parse(exchange(name, request("a.dst", design), 0, 5000))).complete, 20000);
        next.terminate();
        QVERIFY(finished(next));
    } else {
        program.terminate();
        QVERIFY(finished(program));
    }
    QCOMPARE(answer.status, quint8(RenderServer::Ok));
}

QY_TEST_MAIN_FUNCTION(TestRenderServer)
{
    if (argc == 5 && QByteArray(argv[1]) == "--hanging-server")
        return runHangingServer(argc, argv);
    QGuiApplication app(argc, argv);
    TestRenderServer test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_render_server.moc"
