#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

// Writes the catalog file on a thread of its own, so that a save of a large catalog does not
// hold the window. One write at a time, in the order asked: a write that has not started yet
// is replaced by a later one (each holds the whole catalog), so the file never goes back to an
// older catalog. Outcomes come back on the thread that made the writer, in order.
class CatalogWriter : public QObject
{
    Q_OBJECT
public:
    // Replaces the file as a whole or not at all; throws Error with the reason.
    using WriteFunction = std::function<void(const QString& path, const QByteArray& bytes)>;
    // What a write puts into the file, made on the writer's thread so that the thread that
    // asks is not held while a large file's bytes are made; throws Error with the reason when
    // they cannot be made. It is given the memory of the bytes written before, which nobody
    // else holds any more, to write into (its pages are already the process's).
    using Content = std::function<QByteArray(QByteArray memory)>;

    struct Outcome
    {
        quint64 ticket = 0;
        bool written = false;
        QString reason;
        // The file's time right after this write, before anyone else could touch it.
        QDateTime fileTime;
    };
    using OutcomeHandler = std::function<void(const Outcome&)>;

    explicit CatalogWriter(OutcomeHandler handler, QObject* parent = nullptr);
    // Finishes the write in progress and the one waiting: a quit must not lose them.
    ~CatalogWriter() override;

    // The atomic write of FileTools unless replaced (a slow or failing disk in tests).
    void setWriteFunction(WriteFunction write);

    // Runs on the writer's thread right after each outcome is handed over, before the thread
    // looks for more work or ends: a test holds the thread there, while the thread that asked
    // for the writes takes the outcome.
    void setAfterHandOver(std::function<void()> pause);

    // Queues the bytes for path; the returned ticket names the write in its outcome.
    quint64 submit(const QString& path, QByteArray bytes);
    quint64 submit(const QString& path, Content content);
    // A write is waiting, running, or its outcome has not been handed over yet.
    bool isBusy() const;
    // Blocks until every write asked for is done, then hands over their outcomes.
    void finish();

private:
    struct Job
    {
        quint64 ticket = 0;
        QString path;
        Content content;
    };

    void drain();
    void deliver();

    OutcomeHandler mHandler;
    WriteFunction mWrite;
    QThreadPool mPool;
    mutable std::mutex mMutex;
    std::condition_variable mIdle;
    std::optional<Job> mWaiting;
    // Waiting writes a later one replaced: let go of on the writer's thread, as what they
    // hold can be large.
    std::vector<Content> mReplaced;
    bool mRunning = false;
    std::vector<Outcome> mOutcomes;
    // The bytes of the last write, touched on the writer's thread only.
    QByteArray mWrittenMemory;
    quint64 mLastTicket = 0;
    std::function<void()> mAfterHandOver;
};
