#include "catalog/controller/CatalogWriter.h"

#include "foundation/Error.h"
#include "foundation/FileTools.h"

#include <QFileInfo>

#include <utility>

CatalogWriter::CatalogWriter(OutcomeHandler handler, QObject* parent)
    : QObject(parent), mHandler(std::move(handler)), mWrite(&FileTools::writeAllAtomic)
{
    mPool.setMaxThreadCount(1);
}

CatalogWriter::~CatalogWriter()
{
    finish();
    // The thread may still be on its way out after its last outcome; it touches this object.
    mPool.waitForDone();
}

void CatalogWriter::setAfterHandOver(std::function<void()> pause)
{
    finish();
    mAfterHandOver = std::move(pause);
}

void CatalogWriter::setWriteFunction(WriteFunction write)
{
    finish();
    mWrite = write ? std::move(write) : WriteFunction(&FileTools::writeAllAtomic);
}

quint64 CatalogWriter::submit(const QString& path, QByteArray bytes)
{
    return submit(path, Content([bytes = std::move(bytes)](QByteArray) { return bytes; }));
}

quint64 CatalogWriter::submit(const QString& path, Content content)
{
    std::lock_guard lock(mMutex);
    const quint64 ticket = ++mLastTicket;
    if (mWaiting)
        mReplaced.push_back(std::move(mWaiting->content));
    mWaiting = Job{ticket, path, std::move(content)};
    if (!mRunning) {
        mRunning = true;
        mPool.start([this] { drain(); });
    }
    return ticket;
}

bool CatalogWriter::isBusy() const
{
    std::lock_guard lock(mMutex);
    return mRunning || mWaiting || !mOutcomes.empty();
}

void CatalogWriter::finish()
{
    {
        std::unique_lock lock(mMutex);
        mIdle.wait(lock, [this] { return !mRunning; });
    }
    deliver();
}

void CatalogWriter::drain()
{
    for (;;) {
        Job job;
        std::vector<Content> replaced;
        {
            std::lock_guard lock(mMutex);
            replaced.swap(mReplaced);
            if (!mWaiting) {
                mRunning = false;
                mIdle.notify_all();
                return;
            }
            job = std::move(*mWaiting);
            mWaiting.reset();
        }
        replaced.clear();
        Outcome outcome;
        outcome.ticket = job.ticket;
        try {
            QByteArray bytes = job.content(std::exchange(mWrittenMemory, QByteArray()));
            job.content = nullptr;
            mWrite(job.path, bytes);
            outcome.written = true;
            outcome.fileTime = QFileInfo(job.path).lastModified();
            mWrittenMemory = std::move(bytes);
        } catch (const Error& e) {
            outcome.reason = e.toString();
        } catch (const std::exception& e) {
            outcome.reason = QString::fromLocal8Bit(e.what());
        }
        job.content = nullptr;
        // The outcome and whether more follows are published together: whoever takes the
        // outcome and finds the writer idle may count on no outcome coming after it (a save
        // that waits for the writer is started then, or never).
        bool idle = false;
        {
            std::lock_guard lock(mMutex);
            mOutcomes.push_back(std::move(outcome));
            if (!mWaiting) {
                replaced.swap(mReplaced);
                mRunning = false;
                idle = true;
                mIdle.notify_all();
            }
        }
        QMetaObject::invokeMethod(this, &CatalogWriter::deliver, Qt::QueuedConnection);
        if (mAfterHandOver)
            mAfterHandOver();
        if (idle)
            return;
    }
}

void CatalogWriter::deliver()
{
    std::vector<Outcome> outcomes;
    {
        std::lock_guard lock(mMutex);
        outcomes.swap(mOutcomes);
    }
    for (const Outcome& outcome : outcomes)
        mHandler(outcome);
}
