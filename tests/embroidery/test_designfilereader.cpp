/*
 * Checks DesignFileReader. read returns a Result with a status, bytes, reason and message instead
 * of throwing, and readAll throws IOException carrying that message. runWithDeadline runs a read
 * job under a deadline in milliseconds and remembers folders whose reads got stuck. The tests
 * build real file-system objects in temporary folders: chains of links, FIFOs, a device link, a
 * bound Unix socket, sparse files and an unreadable file. The deadline tests use jobs blocked on a
 * shared future and release it at the end, so the threads left behind can return.
 */
#include "embroidery/DesignFileReader.h"
#include "embroidery/IOException.h"

#include "support/embroidery/builders.h"
#include "support/UnreadableFile.h"
#include "support/main/TestMain.h"

#include <cerrno>
#include <QtTest>

#include <atomic>
#include <future>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Embroidery;
using Status = DesignFileReader::Status;

namespace {

// A Unix socket bound to a name in the folder; closed with the object (the name stays).
class BoundSocket
{
public:
    // Binds a socket to the path, or leaves mFd at -1 so that ok() reports false. The socket file
    // stays on disk after close and goes away with its temporary folder.
    explicit BoundSocket(const QString& path)
    {
        const QByteArray native = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The >= check keeps at least one zero byte after the name in the zeroed address, and it
        // refuses names that sun_path cannot hold.
        if (size_t(native.size()) >= sizeof(address.sun_path))
            return;
        memcpy(address.sun_path, native.constData(), size_t(native.size()));
        mFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // On a failed bind the descriptor is closed and reset, so ok() is false and the destructor
        // does not close it a second time.
        if (mFd >= 0 && ::bind(mFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(mFd);
            mFd = -1;
        }
    }
    ~BoundSocket()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    // Copies are deleted because two objects would close the same descriptor twice.
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;
    bool ok() const { return mFd >= 0; }

private:
    int mFd = -1;
};

} // namespace

class TestDesignFileReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsRegularFilesAndLinksToThem();
    void refusesWhatIsNotARegularFile_data();
    void refusesWhatIsNotARegularFile();
    void missingFilesFailToOpen();
    void unreadableFileSaysWhy();
    void sizeLimit();
    void statedSizeIsNotTrusted();
    void readAllThrowsTheMessage();
    void stuckReadTimesOutAndHoldsItsFolder();
    void tooManyStuckReadsHoldEveryFolder();
};

void TestDesignFileReader::readsRegularFilesAndLinksToThem()
{
    QTemporaryDir dir;
    // The length of 23 is given explicitly so the bytes after the NUL are kept. Built from the
    // pointer alone, the array would stop at the NUL.
    const QByteArray content("design bytes\0with a NUL", 23);
    const QString path = writeFile(dir.filePath("rose.dst"), content);
    QVERIFY(QFile::link(path, dir.filePath("link.dst")));
    QVERIFY(QFile::link(dir.filePath("link.dst"), dir.filePath("link2.dst")));
    // The file is reached directly, through one link and through a link to that link. Each way
    // yields the same bytes and no message.
    for (const QString& name : {path, dir.filePath("link.dst"), dir.filePath("link2.dst")}) {
        const DesignFileReader::Result result = DesignFileReader::read(name);
        QVERIFY2(result.ok(), qPrintable(result.message));
        QCOMPARE(result.bytes, content);
        QVERIFY(result.message.isEmpty());
    }
    // An empty regular file is not an error: the result is ok with no bytes.
    const DesignFileReader::Result empty =
        DesignFileReader::read(writeFile(dir.filePath("empty.exp"), QByteArray()));
    QVERIFY(empty.ok());
    QVERIFY(empty.bytes.isEmpty());
}

void TestDesignFileReader::refusesWhatIsNotARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("word");
    // Each kind is paired with the words the message uses. Links are described by what they
    // finally point to.
    QTest::newRow("folder") << "folder"
                            << "a folder";
    QTest::newRow("link to folder") << "link to folder"
                                    << "a folder";
    QTest::newRow("fifo") << "fifo"
                          << "a FIFO (named pipe)";
    QTest::newRow("link to fifo") << "link to fifo"
                                  << "a FIFO (named pipe)";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero"
                                       << "a character device";
    QTest::newRow("socket") << "socket"
                            << "a socket";
}

void TestDesignFileReader::refusesWhatIsNotARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, word);
    QTemporaryDir dir;
    const QString name = dir.filePath("x.pes");
    std::unique_ptr<BoundSocket> socket;
    // The socket must stay bound while it is read, so it is held here rather than made by the
    // helper. If binding fails, the test is skipped.
    if (kind == "socket") {
        socket = std::make_unique<BoundSocket>(name);
        if (!socket->ok())
            QSKIP("cannot bind a Unix socket here");
    } else {
        QVERIFY(makeNonRegular(kind, name));
    }
    // A short deadline: a read that blocked would show up as a time-out, not as a hang.
    const DesignFileReader::Result result = DesignFileReader::read(name, 5000);
    QCOMPARE(result.status, Status::NotRegularFile);
    QVERIFY(result.bytes.isEmpty());
    QCOMPARE(result.message, name + " is " + word + ", not a regular file");
}

void TestDesignFileReader::missingFilesFailToOpen()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.pes");
    const QString dangling = dir.filePath("dangling.pes");
    QVERIFY(QFile::link(dir.filePath("gone.pes"), dangling));
    // A missing name and a dangling link both fail with the ENOENT text. The message is "Failed to
    // open file: <name> (<reason>)".
    for (const QString& name : {missing, dangling}) {
        const DesignFileReader::Result result = DesignFileReader::read(name);
        QCOMPARE(result.status, Status::OpenFailed);
        QCOMPARE(result.reason, qt_error_string(ENOENT));
        QCOMPARE(result.message, "Failed to open file: " + name + " (" + result.reason + ")");
    }
    const DesignFileReader::Result unnamed = DesignFileReader::read(QString());
    QCOMPARE(unnamed.status, Status::OpenFailed);
    // With an empty name the message is just the prefix, with no parenthesised reason.
    QCOMPARE(unnamed.message, QStringLiteral("Failed to open file: "));
}

// A design the user may not read fails with the system's reason, not as a missing file.
void TestDesignFileReader::unreadableFileSaysWhy()
{
    QTemporaryDir dir;
    const QString locked = dir.filePath("locked.dst");
    QString why;
    // When the helper cannot make an unreadable file, it reports why, and that reason becomes the
    // skip message.
    if (!makeUnreadableFile(locked, "LA:locked", &why))
        QSKIP(qPrintable(why));
    const DesignFileReader::Result result = DesignFileReader::read(locked);
    QCOMPARE(result.status, Status::OpenFailed);
    QVERIFY(result.bytes.isEmpty());
    QCOMPARE(result.reason, qt_error_string(EACCES));
    QCOMPARE(result.message,
             "Failed to open file: " + locked + " (" + qt_error_string(EACCES) + ")");
}

void TestDesignFileReader::sizeLimit()
{
    QTemporaryDir dir;
    const QString atLimit = dir.filePath("at.pes");
    const QString above = dir.filePath("above.pes");
    // Sparse files give the needed sizes without writing their bytes. File systems that cannot
    // hold them skip the test.
    if (!makeSparseFile(atLimit, DesignFileReader::kMaxBytes) ||
        !makeSparseFile(above, DesignFileReader::kMaxBytes + 1))
        QSKIP("file system cannot hold sparse files");

    const DesignFileReader::Result ok = DesignFileReader::read(atLimit);
    QVERIFY2(ok.ok(), qPrintable(ok.message));
    QCOMPARE(ok.bytes.size(), DesignFileReader::kMaxBytes);

    const DesignFileReader::Result refused = DesignFileReader::read(above);
    QCOMPARE(refused.status, Status::TooLarge);
    QVERIFY(refused.bytes.isEmpty());
    // The message fixes kMaxBytes at 8388608 (8 MiB): one byte more, 8388609, is refused.
    QCOMPARE(refused.message, QString("%1 is 8388609 bytes, above the 8388608 byte limit for "
                                      "design files")
                                  .arg(above));

    // Far above the limit (a link to a huge file): refused by its size, nothing is read.
    const QString huge = dir.filePath("huge.bin");
    // qint64(64) << 30 is 68719476736 bytes (64 GiB). If such a file cannot be made, this part is
    // passed over without failing.
    if (makeSparseFile(huge, qint64(64) << 30)) {
        QVERIFY(QFile::link(huge, dir.filePath("huge.pes")));
        QCOMPARE(DesignFileReader::read(dir.filePath("huge.pes")).status, Status::TooLarge);
    }
}

void TestDesignFileReader::statedSizeIsNotTrusted()
{
    // Files of /proc state a size of 0 yet have content: the read goes on to the real end.
    const QString status = "/proc/self/status";
    // Where there is no /proc the test is skipped.
    if (!QFileInfo(status).isFile())
        QSKIP("no /proc");
    const DesignFileReader::Result result = DesignFileReader::read(status);
    QVERIFY2(result.ok(), qPrintable(result.message));
    // "Name:" at the start and a Pid line later show that content was read beyond the stated size
    // of 0.
    QVERIFY(result.bytes.startsWith("Name:"));
    QVERIFY(result.bytes.contains("\nPid:"));
}

void TestDesignFileReader::readAllThrowsTheMessage()
{
    QTemporaryDir dir;
    QVERIFY(makeNonRegular("fifo", dir.filePath("p.dst")));
    try {
        // readAll throws the same message that read would put in its Result, and on success
        // returns the bytes.
        DesignFileReader::readAll(dir.filePath("p.dst"));
        QFAIL("no exception");
    } catch (const IOException& e) {
        QCOMPARE(e.message(),
                 dir.filePath("p.dst") + " is a FIFO (named pipe), not a regular file");
    }
    const QString path = writeFile(dir.filePath("ok.dst"), "abc");
    QCOMPARE(DesignFileReader::readAll(path), QByteArray("abc"));
}

void TestDesignFileReader::stuckReadTimesOutAndHoldsItsFolder()
{
    // A job that blocks until released stands for a read from a share that stopped answering.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The job runs on a thread of its own that outlives the deadline. So it holds its own copy of
    // the shared future rather than a reference to a local.
    auto blocked = [released]() {
        released.wait();
        DesignFileReader::Result result;
        result.status = Status::Ok;
        return result;
    };
    std::atomic<int> ran{0};
    auto quick = [&ran]() {
        ++ran;
        DesignFileReader::Result result;
        result.status = Status::Ok;
        result.bytes = "quick";
        return result;
    };

    const DesignFileReader::Result first =
        DesignFileReader::runWithDeadline("/stuck-share/a.pes", blocked, 50);
    QCOMPARE(first.status, Status::TimedOut);
    QVERIFY(first.message.startsWith("Reading /stuck-share/a.pes did not finish within 0.05 "
                                     "seconds"));

    // Further reads from that folder give up at once, without running their job.
    const DesignFileReader::Result second =
        DesignFileReader::runWithDeadline("/stuck-share/b.pes", quick, 10000);
    QCOMPARE(second.status, Status::TimedOut);
    QVERIFY(second.message.startsWith("Not reading /stuck-share/b.pes: an earlier read"));
    QCOMPARE(ran.load(), 0);

    // Other folders are not held up.
    const DesignFileReader::Result other =
        DesignFileReader::runWithDeadline("/elsewhere/c.pes", quick, 10000);
    QVERIFY(other.ok());
    QCOMPARE(other.bytes, QByteArray("quick"));
    QCOMPARE(ran.load(), 1);

    // Once the stuck read comes back, its folder is read again.
    release.set_value();
    QTRY_VERIFY(DesignFileReader::runWithDeadline("/stuck-share/b.pes", quick, 10000).ok());
}

void TestDesignFileReader::tooManyStuckReadsHoldEveryFolder()
{
    // Each stuck read keeps a thread; past a bound no further thread is tied up anywhere.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto blocked = [released]() {
        released.wait();
        return DesignFileReader::Result();
    };
    auto quick = []() {
        DesignFileReader::Result result;
        result.status = Status::Ok;
        return result;
    };
    int stuck = 0;
    // Each blocked job times out after 1 ms and keeps its thread. The loop stops at the first "Not
    // reading" answer, which comes once the bound on stuck reads is reached.
    for (; stuck < 1000; ++stuck) {
        const QString path = QString("/share-%1/a.pes").arg(stuck);
        const DesignFileReader::Result result = DesignFileReader::runWithDeadline(path, blocked, 1);
        QCOMPARE(result.status, Status::TimedOut);
        if (result.message.startsWith("Not reading"))
            break;
    }
    // Stopping after more than one stuck read and before 1000 places the bound in that range.
    QVERIFY2(stuck > 1 && stuck < 1000, qPrintable(QString::number(stuck)));
    const DesignFileReader::Result fresh =
        DesignFileReader::runWithDeadline("/fresh-folder/a.pes", quick, 10000);
    QCOMPARE(fresh.status, Status::TimedOut);
    // Past the bound, even a folder never read before is refused.
    QVERIFY(fresh.message.startsWith("Not reading /fresh-folder/a.pes"));

    release.set_value();
    // Once released, the stuck threads return and new reads run again.
    QTRY_VERIFY(DesignFileReader::runWithDeadline("/fresh-folder/a.pes", quick, 10000).ok());
}

QY_TEST_GUILESS_MAIN(TestDesignFileReader)
#include "test_designfilereader.moc"
