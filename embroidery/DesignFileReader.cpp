#include "embroidery/DesignFileReader.h"

#include "embroidery/IOException.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Embroidery {

namespace {

using Result = DesignFileReader::Result;
using Status = DesignFileReader::Status;

// Beyond this many reads that never came back, no further helper thread is started at all.
constexpr int kMaxStuckReads = 16;

Result failure(Status status, const QString& message)
{
    Result result;
    result.status = status;
    result.message = message;
    return result;
}

QString describeType(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO (named pipe)");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a special file");
}

Result notRegular(const QString& path, mode_t mode)
{
    return failure(Status::NotRegularFile,
                   QStringLiteral("%1 is %2, not a regular file").arg(path, describeType(mode)));
}

Result tooLarge(const QString& path, qint64 size)
{
    return failure(Status::TooLarge,
                   QStringLiteral("%1 is %2 bytes, above the %3 byte limit for design files")
                       .arg(path)
                       .arg(size)
                       .arg(DesignFileReader::kMaxBytes));
}

Result systemFailure(Status status, const char* what, const QString& path, int error)
{
    Result result = failure(
        status,
        QStringLiteral("%1 %2 (%3)").arg(QLatin1String(what), path, qt_error_string(error)));
    result.reason = qt_error_string(error);
    return result;
}

class FdCloser
{
public:
    explicit FdCloser(int fd) : mFd(fd) {}
    ~FdCloser() { ::close(mFd); }
    FdCloser(const FdCloser&) = delete;
    FdCloser& operator=(const FdCloser&) = delete;

private:
    int mFd;
};

// The blocking part, run on a helper thread.
Result readNow(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    // Look before opening: opening a device can have effects of its own (a tape rewinds, a
    // serial line drops), and a FIFO opened for reading waits for a writer.
    if (native.isEmpty())
        return failure(Status::OpenFailed, QStringLiteral("Failed to open file: "));
    // The system's reason goes with the failure: a file the user may not read must not look
    // like one that is not there.
    if (::stat(native.constData(), &info) != 0)
        return systemFailure(Status::OpenFailed, "Failed to open file:", path, errno);
    if (!S_ISREG(info.st_mode))
        return notRegular(path, info.st_mode);
    if (info.st_size > DesignFileReader::kMaxBytes)
        return tooLarge(path, info.st_size);

    // The name may be swapped for something else between the look and the open: O_NONBLOCK
    // keeps a FIFO from blocking the open, and the open file itself is checked again.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return systemFailure(Status::OpenFailed, "Failed to open file:", path, errno);
    const FdCloser closer(fd);
    if (::fstat(fd, &info) != 0)
        return systemFailure(Status::ReadFailed, "Failed to read file:", path, errno);
    if (!S_ISREG(info.st_mode))
        return notRegular(path, info.st_mode);
    if (info.st_size > DesignFileReader::kMaxBytes)
        return tooLarge(path, info.st_size);

    // The stated size is only a hint: the file may grow while being read, and some file
    // systems state 0 for files with content. One byte beyond the limit tells it was crossed.
    const qint64 cap = DesignFileReader::kMaxBytes + 1;
    QByteArray bytes;
    bytes.resize(qsizetype(qMin<qint64>(qint64(info.st_size) + 1, cap)));
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled >= cap)
                break;
            bytes.resize(qsizetype(qMin<qint64>(cap, filled * 2 + 4096)));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return systemFailure(Status::ReadFailed, "Failed to read file:", path, errno);
        }
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > DesignFileReader::kMaxBytes) {
        return failure(Status::TooLarge,
                       QStringLiteral("%1 grew above the %2 byte limit for design files while "
                                      "being read")
                           .arg(path)
                           .arg(DesignFileReader::kMaxBytes));
    }
    bytes.truncate(qsizetype(filled));
    Result result;
    result.status = Status::Ok;
    result.bytes = std::move(bytes);
    return result;
}

// Reads that did not come back in time, by folder. Held on the heap and never freed: helper
// threads still stuck in the kernel may touch it after static destruction at exit.
class StuckReads
{
public:
    static StuckReads& instance()
    {
        static StuckReads* reads = new StuckReads;
        return *reads;
    }

    bool blocks(const QString& folder)
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        return mTotal >= kMaxStuckReads || mByFolder.contains(folder);
    }

    void hold(const QString& folder)
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        ++mByFolder[folder];
        ++mTotal;
    }

    void release(const QString& folder)
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        --mTotal;
        auto it = mByFolder.find(folder);
        if (it != mByFolder.end() && --it.value() <= 0)
            mByFolder.erase(it);
    }

private:
    std::mutex mMutex;
    QHash<QString, int> mByFolder;
    int mTotal = 0;
};

// Helper threads are kept for a while after a read and handed the next one, since starting a
// thread costs more than most reads. A helper stuck in a read is simply never idle again.
class Helpers
{
public:
    static Helpers& instance()
    {
        // Never freed, for the same reason as StuckReads.
        static Helpers* helpers = new Helpers;
        return *helpers;
    }

    // Runs task on an idle helper, or on a new one; throws std::system_error when no thread
    // can be started.
    void post(std::function<void()> task)
    {
        {
            const std::lock_guard<std::mutex> lock(mMutex);
            if (!mIdle.empty()) {
                Idle* helper = mIdle.back();
                mIdle.pop_back();
                helper->task = std::move(task);
                helper->wake.notify_one();
                return;
            }
        }
        std::thread([this, task = std::move(task)]() mutable { serve(std::move(task)); }).detach();
    }

private:
    // How long a helper waits for the next read before it ends.
    static constexpr std::chrono::seconds kIdleTime{10};

    struct Idle
    {
        std::condition_variable wake;
        std::function<void()> task;
    };

    void serve(std::function<void()> task)
    {
        Idle self;
        for (;;) {
            task();
            task = nullptr;
            std::unique_lock<std::mutex> lock(mMutex);
            mIdle.push_back(&self);
            if (!self.wake.wait_for(lock, kIdleTime, [&self]() { return bool(self.task); })) {
                mIdle.erase(std::find(mIdle.begin(), mIdle.end(), &self));
                return;
            }
            task = std::move(self.task);
            self.task = nullptr;
        }
    }

    std::mutex mMutex;
    std::vector<Idle*> mIdle;
};

// What the waiting caller and the helper thread share. Lock order: this mutex, then the one
// of StuckReads.
struct PendingRead
{
    std::mutex mutex;
    std::condition_variable finishedChanged;
    bool finished = false;
    bool abandoned = false;
    QString folder;
    Result result;
};

} // namespace

DesignFileReader::Result DesignFileReader::read(const QString& path, int timeoutMs)
{
    return runWithDeadline(
        path, [path]() { return readNow(path); }, timeoutMs);
}

QByteArray DesignFileReader::readAll(const QString& path)
{
    Result result = read(path);
    if (!result.ok())
        throw IOException(result.message);
    return std::move(result.bytes);
}

DesignFileReader::Result DesignFileReader::runWithDeadline(const QString& path,
                                                           const std::function<Result()>& job,
                                                           int timeoutMs)
{
    const QString folder = QFileInfo(path).absolutePath();
    StuckReads& stuck = StuckReads::instance();
    if (stuck.blocks(folder)) {
        return failure(Status::TimedOut,
                       QStringLiteral("Not reading %1: an earlier read in its folder has not "
                                      "finished; the folder may be on a slow or unreachable "
                                      "drive")
                           .arg(path));
    }

    auto pending = std::make_shared<PendingRead>();
    pending->folder = folder;
    try {
        Helpers::instance().post([pending, job, path]() {
            Result result;
            try {
                result = job();
            } catch (...) {
                result =
                    failure(Status::ReadFailed, QStringLiteral("Failed to read file: ") + path);
            }
            const std::lock_guard<std::mutex> lock(pending->mutex);
            pending->result = std::move(result);
            pending->finished = true;
            if (pending->abandoned)
                StuckReads::instance().release(pending->folder);
            pending->finishedChanged.notify_all();
        });
    } catch (const std::system_error&) {
        return failure(Status::ReadFailed,
                       QStringLiteral("Failed to read file: %1 (no thread to read it)").arg(path));
    }

    std::unique_lock<std::mutex> lock(pending->mutex);
    const bool finished =
        pending->finishedChanged.wait_for(lock, std::chrono::milliseconds(qMax(0, timeoutMs)),
                                          [&pending]() { return pending->finished; });
    if (!finished) {
        pending->abandoned = true;
        stuck.hold(folder);
        return failure(Status::TimedOut,
                       QStringLiteral("Reading %1 did not finish within %2 seconds; the folder "
                                      "may be on a slow or unreachable drive")
                           .arg(path)
                           .arg(double(timeoutMs) / 1000.0));
    }
    return std::move(pending->result);
}

} // namespace Embroidery
