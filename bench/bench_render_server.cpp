// Memory of the render server under many large requests at once: twelve clients each send one
// DST design of the given size (MiB) to a server in a process of its own, as the program's
// --render-server mode runs it. Reported: the server's peak resident memory, how the twelve
// requests were answered, whether the server was still running at the end (its exit code
// otherwise; 3 is its watchdog) and the wall time until every connection had closed.
//
// Goals: the server's peak stays within a few hundred MiB whatever the clients send, and every
// request ends with an answer (unanswered = 0), none cut off by the process ending. 64 MiB is
// the most the protocol lets a request carry; 8 MiB the largest design the program reads.

#include "foundation/GSettingsBase.h"
#include "preview/RenderServer.h"

#include "support/embroidery/builders_formats.h"

#include "bench/BenchMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kClients = 12;
constexpr qint64 kChunkBytes = 1 << 20;

// A DST file of about the given size: header, wobbly stitches, end.
QByteArray dstOfSize(qint64 bytes)
{
    QByteArray out =
        ebtest::dstHeader({QStringLiteral("LA:Large"), QStringLiteral("TC:#2255aa,Blue,1")});
    const qint64 records = (bytes - out.size()) / 3 - 1;
    out.reserve(out.size() + 3 * (records + 1));
    quint32 state = 1;
    for (qint64 i = 0; i < records; ++i) {
        state = state * 1664525u + 1013904223u;
        out += ebtest::dstRecord(int((state >> 16) % 61) - 30 + ((i / 40) % 2 ? 4 : -4),
                                 int((state >> 8) % 61) - 30 + 1);
    }
    out += ebtest::dstRecord(0, 0, 'E');
    return out;
}

QByteArray requestHeader(const QString& name, quint32 payloadBytes)
{
    QByteArray r(1, '\1');
    QByteArray field(4, '\0');
    qToLittleEndian<quint32>(quint32(name.size()), field.data());
    r += field;
    for (QChar c : name) {
        QByteArray unit(2, '\0');
        qToLittleEndian<quint16>(c.unicode(), unit.data());
        r += unit;
    }
    qToLittleEndian<quint32>(payloadBytes, field.data());
    return r + field;
}

// One client on a plain socket: sends its request as fast as the connection takes it, stops
// sending once an answer has begun (an early answer is a refusal), and reads until the server
// closes the connection. Plain sockets, so that an answer is read even when sending failed.
struct Client
{
    int fd = -1;
    QByteArray header;
    const QByteArray* payload = nullptr;
    qint64 sent = 0;
    bool sending = true;
    QByteArray answer;
    bool closed = false;

    ~Client()
    {
        if (fd >= 0)
            ::close(fd);
    }

    void connectTo(const QString& path)
    {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        std::memcpy(address.sun_path, native.constData(),
                    std::min(size_t(native.size()), sizeof(address.sun_path) - 1));
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            closed = true;
    }

    void send()
    {
        while (sending && answer.isEmpty()) {
            const qint64 total = header.size() + payload->size();
            if (sent >= total) {
                sending = false;
                return;
            }
            const char* from = sent < header.size() ? header.constData() + sent
                                                    : payload->constData() + (sent - header.size());
            const qint64 left = sent < header.size() ? header.size() - sent : total - sent;
            const ssize_t n = ::send(fd, from, size_t(std::min(left, kChunkBytes)), MSG_NOSIGNAL);
            if (n > 0) {
                sent += n;
            } else {
                if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                    sending = false;
                return;
            }
        }
        sending = false;
    }

    void receive()
    {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
            if (n > 0) {
                answer.append(buffer, n);
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                closed = true;
            return;
        }
    }
};

qint64 peakResidentBytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

void BM_RenderServerConcurrent(benchmark::State& state)
{
    const QByteArray design = dstOfSize(qint64(state.range(0)) << 20);
    QTemporaryDir dir;
    for (auto _ : state) {
        const QString name = RenderServer::pipeName() +
                             QStringLiteral("-bench%1").arg(QCoreApplication::applicationPid());
        QProcess server;
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--serve"), name, dir.path()});
        if (!server.waitForStarted(5000)) {
            state.SkipWithError("server did not start");
            return;
        }
        const QString path = RenderServer::socketPath(name);
        QDeadlineTimer ready(10000);
        while (!QFile::exists(path) && !ready.hasExpired())
            QThread::msleep(10);
        const qint64 pid = server.processId();

        QElapsedTimer clock;
        clock.start();
        std::vector<std::unique_ptr<Client>> clients;
        for (int i = 0; i < kClients; ++i) {
            auto client = std::make_unique<Client>();
            client->header =
                requestHeader(QStringLiteral("large%1.dst").arg(i), quint32(design.size()));
            client->payload = &design;
            client->connectTo(path);
            clients.push_back(std::move(client));
        }
        qint64 peak = 0;
        QDeadlineTimer deadline(180000);
        for (;;) {
            std::vector<pollfd> waits;
            std::vector<Client*> owners;
            for (const auto& c : clients) {
                if (c->closed)
                    continue;
                waits.push_back(pollfd{c->fd, short(POLLIN | (c->sending ? POLLOUT : 0)), 0});
                owners.push_back(c.get());
            }
            if (waits.empty() || deadline.hasExpired())
                break;
            ::poll(waits.data(), waits.size(), 20);
            for (size_t i = 0; i < waits.size(); ++i) {
                if (waits[i].revents & POLLOUT)
                    owners[i]->send();
                if (waits[i].revents & (POLLIN | POLLHUP | POLLERR))
                    owners[i]->receive();
            }
            peak = std::max(peak, peakResidentBytes(pid));
        }
        const double seconds = double(clock.elapsed()) / 1000.0;
        peak = std::max(peak, peakResidentBytes(pid));

        int ok = 0;
        int refused = 0;
        int other = 0;
        int unanswered = 0;
        for (const auto& c : clients) {
            if (c->answer.size() < 6)
                ++unanswered;
            else if (c->answer.at(1) == 0)
                ++ok;
            else if (c->answer.at(1) == 1)
                ++refused;
            else
                ++other;
        }
        const bool running = !server.waitForFinished(500);
        const int exitCode = running ? -1 : server.exitCode();
        server.kill();
        server.waitForFinished(5000);
        QFile::remove(path);
        QFile::remove(RenderServer::lockFilePath(name));

        state.counters["server_peak_MiB"] = double(peak) / (1024.0 * 1024.0);
        state.counters["answered_ok"] = ok;
        state.counters["refused"] = refused;
        state.counters["answered_other"] = other;
        state.counters["unanswered"] = unanswered;
        state.counters["server_exit"] = exitCode;
        state.counters["seconds"] = seconds;
    }
}
BENCHMARK(BM_RenderServerConcurrent)
    ->Arg(64)
    ->Arg(8)
    ->Arg(4)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The server process of the benchmark: the render server on name, with its data in dir.
int serve(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[3]);
    GSettingsBase::setIniFile(dir + QStringLiteral("/settings.ini"));
    RenderServer server(dir + QStringLiteral("/previews/"),
                        dir + QStringLiteral("/render-server.log"));
    if (!server.listen(QString::fromLocal8Bit(argv[2])))
        return 9;
    QObject::connect(&server, &RenderServer::exitRequested, &app, &QCoreApplication::exit);
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--serve")
        return serve(argc, argv);
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
