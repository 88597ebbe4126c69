#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace Embroidery {

// The one way the bytes of a design file, or of a colour file beside it, come off the disk.
//
// Designs come from folders the user downloaded or mounted, so a name may stand for anything:
// a FIFO that never delivers, a link to /dev/zero that never ends, a folder, a socket, or a
// file on a network share that stopped answering. Only regular files are read (links are
// followed first), never more than kMaxBytes, and the whole read runs on a helper thread the
// caller waits for at most a deadline, so no caller can block forever or run out of memory.
class DesignFileReader
{
public:
    // Real designs stay far below this (the largest are a few hundred KiB).
    static constexpr qint64 kMaxBytes = 8 * 1024 * 1024;
    // How long one read may take before the caller gives up on it.
    static constexpr int kTimeoutMs = 20000;

    enum class Status
    {
        Ok,
        OpenFailed,     // missing, dangling link, no permission
        NotRegularFile, // folder, FIFO, device, socket
        TooLarge,       // above kMaxBytes, by its size or while being read
        ReadFailed,     // the system reported an error while reading
        TimedOut,       // the read did not come back in time, or its folder is known stuck
    };

    struct Result
    {
        Status status = Status::OpenFailed;
        QByteArray bytes; // the whole content when status is Ok
        QString message;  // why not, naming the path; empty when status is Ok
        QString reason;   // the system's own words for why not, where it gave any
        bool ok() const { return status == Status::Ok; }
    };

    // Reads the whole file. Never throws.
    static Result read(const QString& path, int timeoutMs = kTimeoutMs);
    // As read(), but a failure throws IOException with the result's message.
    static QByteArray readAll(const QString& path);

    // Runs job, the read of path, on a helper thread and waits at most timeoutMs for its
    // result. A job that does not come back in time is left running on its own and gives
    // TimedOut; until it returns, further calls for a path in the same folder (and, once too
    // many jobs are stuck, any call) give TimedOut at once instead of tying up another thread.
    static Result runWithDeadline(const QString& path, const std::function<Result()>& job,
                                  int timeoutMs);
};

} // namespace Embroidery

Q_DECLARE_METATYPE(Embroidery::DesignFileReader::Status)
