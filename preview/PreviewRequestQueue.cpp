#include "preview/PreviewRequestQueue.h"

PreviewRequestQueue::ActiveRequest::ActiveRequest(PreviewRequestQueue* queue,
                                                  const Request& request)
    : mQueue(queue), mRequest(request)
{
}

PreviewRequestQueue::ActiveRequest::ActiveRequest(ActiveRequest&& other) noexcept
    : mQueue(other.mQueue), mRequest(std::move(other.mRequest))
{
    other.mQueue = nullptr;
}

PreviewRequestQueue::ActiveRequest&
PreviewRequestQueue::ActiveRequest::operator=(ActiveRequest&& other) noexcept
{
    if (this != &other) {
        release();
        mQueue = other.mQueue;
        mRequest = std::move(other.mRequest);
        other.mQueue = nullptr;
    }
    return *this;
}

PreviewRequestQueue::ActiveRequest::~ActiveRequest()
{
    release();
}

void PreviewRequestQueue::ActiveRequest::release()
{
    if (!mQueue)
        return;
    mQueue->markDone(mRequest.key);
    mQueue = nullptr;
}

PreviewRequestQueue::PreviewRequestQueue(int capacity) : mCapacity(capacity < 2 ? 1 : capacity) {}

QByteArray PreviewRequestQueue::provisionalKeyForPath(const QString& path)
{
    return QByteArray(kProvisionalPrefix) + path.toUtf8();
}

bool PreviewRequestQueue::isProvisionalKey(const QByteArray& key)
{
    return key.startsWith(kProvisionalPrefix);
}

void PreviewRequestQueue::refreshLocked(const QByteArray& key, Entry& entry,
                                        const QString& previewDir, const QString& filePath,
                                        int targetSize)
{
    renumberLocked(key, entry, ++nextSeq);
    entry.request.previewDir = previewDir;
    entry.request.filePath = filePath;
    entry.request.targetSize = targetSize;
    wakeup.wakeOne();
}

PreviewRequestQueue::Eviction PreviewRequestQueue::push(const QByteArray& key,
                                                        const QString& previewDir,
                                                        const QString& filePath, int targetSize)
{
    QMutexLocker lock(&mutex);
    if (active.contains(key))
        return {};
    auto it = entries.find(key);
    if (it != entries.end()) {
        refreshLocked(key, *it, previewDir, filePath, targetSize);
        return {};
    }
    if (!isProvisionalKey(key) && !filePath.isEmpty()) {
        const QByteArray provisional = provisionalKeyForPath(filePath);
        auto pit = entries.find(provisional);
        if (pit != entries.end()) {
            refreshLocked(provisional, *pit, previewDir, filePath, targetSize);
            return {};
        }
    }

    Entry entry;
    entry.request = Request{key, previewDir, filePath, targetSize};
    entry.seq = ++nextSeq;
    entries.insert(key, entry);
    order.insert(entry.seq, key);
    foregroundOrder.insert(entry.seq, key);

    Eviction eviction;
    if (foregroundOrder.size() > mCapacity) {
        const QByteArray oldest = foregroundOrder.first();
        removeLocked(oldest);
        eviction.evicted = true;
        eviction.key = oldest;
    }
    wakeup.wakeOne();
    return eviction;
}

PreviewRequestQueue::ActiveRequest PreviewRequestQueue::takeBlocking()
{
    QMutexLocker lock(&mutex);
    for (;;) {
        if (stopped)
            return ActiveRequest();
        if (!order.isEmpty()) {
            const QByteArray key = order.last();
            const Request request = entries.value(key).request;
            removeLocked(key);
            active.insert(key);
            return ActiveRequest(this, request);
        }
        wakeup.wait(&mutex);
    }
}

QList<QByteArray> PreviewRequestQueue::setBackground(const QList<Request>& requests)
{
    QMutexLocker lock(&mutex);
    dropBackgroundLocked();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->background) {
            it->background = false;
            foregroundOrder.insert(it->seq, it.key());
        }
    }
    nextBackgroundSeq = 0;
    QList<QByteArray> refused;
    for (const Request& request : requests) {
        if (!addBackgroundLocked(request))
            refused.append(request.key);
    }
    wakeup.wakeAll();
    return refused;
}

void PreviewRequestQueue::markFailed(const QByteArray& key, const QString& reason)
{
    QMutexLocker lock(&mutex);
    failed.insert(key);
    if (!reason.isEmpty())
        failureReasons.insert(key, reason);
}

QString PreviewRequestQueue::failureReason(const QByteArray& key) const
{
    QMutexLocker lock(&mutex);
    return failed.contains(key) ? failureReasons.value(key) : QString();
}

bool PreviewRequestQueue::isFailed(const QByteArray& key) const
{
    QMutexLocker lock(&mutex);
    return failed.contains(key);
}

QSet<QByteArray> PreviewRequestQueue::failedKeys() const
{
    QMutexLocker lock(&mutex);
    return failed;
}

int PreviewRequestQueue::queuedCount(const QByteArray& key) const
{
    QMutexLocker lock(&mutex);
    return entries.contains(key) ? 1 : 0;
}

QString PreviewRequestQueue::keyStateName(const QByteArray& key) const
{
    QMutexLocker lock(&mutex);
    if (active.contains(key))
        return QStringLiteral("active");
    if (entries.contains(key))
        return QStringLiteral("queued");
    if (failed.contains(key))
        return QStringLiteral("failed");
    return QStringLiteral("unknown");
}

QList<QByteArray> PreviewRequestQueue::setCapacity(int capacity)
{
    QMutexLocker lock(&mutex);
    mCapacity = capacity >= 2 ? capacity : 1;
    QList<QByteArray> evicted;
    while (foregroundOrder.size() > mCapacity) {
        const QByteArray oldest = foregroundOrder.first();
        evicted.append(oldest);
        removeLocked(oldest);
    }
    return evicted;
}

int PreviewRequestQueue::capacity() const
{
    QMutexLocker lock(&mutex);
    return mCapacity;
}

void PreviewRequestQueue::markDone(const QByteArray& key)
{
    QMutexLocker lock(&mutex);
    active.remove(key);
}

void PreviewRequestQueue::clear()
{
    QMutexLocker lock(&mutex);
    entries.clear();
    order.clear();
    foregroundOrder.clear();
    failed.clear();
    failureReasons.clear();
    nextBackgroundSeq = 0;
}

void PreviewRequestQueue::stop()
{
    QMutexLocker lock(&mutex);
    stopped = true;
    wakeup.wakeAll();
}

void PreviewRequestQueue::resume()
{
    QMutexLocker lock(&mutex);
    stopped = false;
}

void PreviewRequestQueue::removeLocked(const QByteArray& key)
{
    auto it = entries.find(key);
    if (it == entries.end())
        return;
    order.remove(it->seq);
    foregroundOrder.remove(it->seq);
    entries.erase(it);
}

qint64 PreviewRequestQueue::renumberLocked(const QByteArray& key, Entry& entry, qint64 seq)
{
    order.remove(entry.seq);
    foregroundOrder.remove(entry.seq);
    entry.seq = seq;
    order.insert(seq, key);
    if (!entry.background)
        foregroundOrder.insert(seq, key);
    return seq;
}

void PreviewRequestQueue::dropBackgroundLocked()
{
    QList<QByteArray> doomed;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (it->background && it->seq < 0)
            doomed.append(it.key());
    }
    for (const QByteArray& key : doomed)
        removeLocked(key);
}

bool PreviewRequestQueue::addBackgroundLocked(const Request& request)
{
    if (active.contains(request.key))
        return true;
    if (failed.contains(request.key))
        return false;
    auto it = entries.find(request.key);
    if (it != entries.end()) {
        if (!it->background) {
            it->background = true;
            foregroundOrder.remove(it->seq);
        }
        return true;
    }
    Entry entry;
    entry.request = request;
    entry.seq = --nextBackgroundSeq;
    entry.background = true;
    entries.insert(request.key, entry);
    order.insert(entry.seq, request.key);
    return true;
}
