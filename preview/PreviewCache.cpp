#include "preview/PreviewCache.h"

#include "catalog/GlobalSettings.h"
#include "preview/PreviewCacheListener.h"
#include "preview/PreviewPipelineWorker.h"
#include "preview/PreviewPlaceholders.h"
#include "preview/PreviewSweeper.h"

#include "foundation/PausePoints.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <atomic>

namespace {

std::atomic<PreviewCache*> sLiveCache{nullptr};

} // namespace

PreviewCache::PreviewCache()
    : loadingImage(PreviewPlaceholders::loadingImage()),
      errorImage(PreviewPlaceholders::errorImage()),
      queue(kQueueCapacity)
{
    memoryCache.setMaxCost(kMemoryCachePixels);
    qRegisterMetaType<QSet<QByteArray>>("QSet<QByteArray>");
    qRegisterMetaType<QList<PreviewRequestQueue::Request>>("QList<PreviewRequestQueue::Request>");
    qRegisterMetaType<DesignMetaData>("DesignMetaData");
    qRegisterMetaType<QImage*>("QImage*");
    createWorkers();
    sLiveCache.store(this);
}

PreviewCache::~PreviewCache()
{
    PreviewCache* self = this;
    sLiveCache.compare_exchange_strong(self, nullptr);
    if (!shutDown) {
        stopThreads();
        shutDown = true;
        dropPostedResults();
    }
    waiting.clear();
}

PreviewCache* PreviewCache::instance()
{
    static PreviewCache cache;
    return &cache;
}

PreviewCache* PreviewCache::liveInstance()
{
    PreviewCache* cache = sLiveCache.load();
    return cache && !cache->shutDown ? cache : nullptr;
}

void PreviewCache::shutdown()
{
    PreviewCache* cache = liveInstance();
    if (!cache)
        return;
    cache->stopThreads();
    // Results still travelling in queued signals must not reach listeners that no longer
    // unregister themselves.
    cache->waiting.clear();
    cache->shutDown = true;
    cache->dropPostedResults();
}

void PreviewCache::dropPostedResults()
{
    // The workers hand each image over in a queued call whose slot frees it; calls still
    // posted when the cache stops would otherwise die with the event queue and keep them.
    if (QCoreApplication::instance() && thread() == QThread::currentThread())
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void PreviewCache::createWorkers()
{
    diskWriter.restart();
    for (int i = 0; i < 2; ++i) {
        auto* worker = new PreviewPipelineWorker(&queue, &diskWriter);
        connect(worker, &PreviewPipelineWorker::previewLoaded, this, &PreviewCache::previewLoaded);
        // Results still posted when the cache stops are delivered only to be dropped.
        connect(worker, &PreviewPipelineWorker::metadataReady, this,
                [this](const DesignMetaData& metadata) {
                    if (!shutDown)
                        Q_EMIT metadataReady(metadata);
                });
        worker->start(QThread::InheritPriority);
        workers.append(worker);
    }
}

void PreviewCache::stopThreads()
{
    stopSweeper();
    queue.stop();
    for (PreviewPipelineWorker* worker : std::as_const(workers)) {
        worker->wait();
        delete worker;
    }
    workers.clear();
    diskWriter.stop();
    diskWriter.wait();
}

QString PreviewCache::previewDir()
{
    return GlobalSettings().previewImagePath(QByteArray());
}

QImage PreviewCache::previewImage(const IFilePtr& file, int size, PreviewCacheListener* listener)
{
    const int targetSize = size < 400 ? size : 0;
    QByteArray key = file->contentHash();
    if (key.isEmpty()) {
        if (paused)
            return loadingImage;
        if (!listener)
            return renderNewFileSynchronously(file);
        key = PreviewRequestQueue::provisionalKeyForPath(file->absoluteFilePath());
    }

    if (CacheEntry* entry = memoryCache.object(key)) {
        if (listener) {
            if (entry->size != targetSize && !queue.isFailed(key))
                enqueueRender(key, file, targetSize, listener);
            return entry->image;
        }
        if (entry->size == 0)
            return entry->image;
    }
    if (queue.isFailed(key))
        return errorImage;
    if (listener) {
        enqueueRender(key, file, targetSize, listener);
        return loadingImage;
    }
    return renderSynchronously(key, file);
}

QString PreviewCache::failureReason(const IFilePtr& file) const
{
    const QByteArray hash = file->contentHash();
    return queue.failureReason(
        hash.isEmpty() ? PreviewRequestQueue::provisionalKeyForPath(file->absoluteFilePath())
                       : hash);
}

QImage PreviewCache::renderSynchronously(const QByteArray& key, const IFilePtr& file)
{
    const PreviewRequestQueue::Request request{key, previewDir(), file->absoluteFilePath(), 0};
    PreviewPipelineWorker::ProcessResult result = PreviewPipelineWorker::processRequest(
        request, &diskWriter, &queue, PreviewPipelineWorker::RenderFunction());
    const QImage image = *result.image;
    delete result.image;
    if (!image.isNull() && !memoryCache.contains(key))
        insertCached(key, image, 0);
    return image;
}

QImage PreviewCache::renderNewFileSynchronously(const IFilePtr& file)
{
    const QByteArray provisional =
        PreviewRequestQueue::provisionalKeyForPath(file->absoluteFilePath());
    if (queue.isFailed(provisional))
        return errorImage;
    const PreviewRequestQueue::Request request{provisional, previewDir(),
                                               file->absoluteFilePath(), 0};
    PreviewPipelineWorker::ProcessResult result = PreviewPipelineWorker::processRequest(
        request, &diskWriter, &queue, PreviewPipelineWorker::RenderFunction());
    if (result.hasMetadata)
        Q_EMIT metadataReady(result.metadata);
    if (!result.contentHash.isEmpty())
        Q_EMIT designProcessed(provisional, result.contentHash, result.statFileSize,
                               result.statModificationDate);
    const QImage image = *result.image;
    delete result.image;
    if (!image.isNull() && !result.contentHash.isEmpty() &&
        !memoryCache.contains(result.contentHash))
        insertCached(result.contentHash, image, 0);
    return image;
}

void PreviewCache::insertCached(const QByteArray& key, const QImage& image, int size)
{
    auto* entry = new CacheEntry{image, size};
    memoryCache.insert(key, entry, qsizetype(image.width()) * image.height());
}

void PreviewCache::enqueueRender(const QByteArray& key, const IFilePtr& file, int targetSize,
                                 PreviewCacheListener* listener)
{
    const PreviewRequestQueue::Eviction eviction =
        queue.push(key, previewDir(), file->absoluteFilePath(), targetSize);
    if (eviction.evicted)
        waiting.remove(eviction.key);
    if (shutDown)
        return;
    const Waiter pair(listener, file);
    if (!waiting.contains(key, pair))
        waiting.insert(key, pair);
}

void PreviewCache::setRequestQueueCapacity(int capacity)
{
    const QList<QByteArray> evicted = queue.setCapacity(capacity);
    for (const QByteArray& key : evicted)
        waiting.remove(key);
}

void PreviewCache::dropRequestsOfListener(PreviewCacheListener* listener)
{
    for (auto it = waiting.begin(); it != waiting.end();) {
        if (it->first == listener)
            it = waiting.erase(it);
        else
            ++it;
    }
}

void PreviewCache::stopSweeper()
{
    if (!sweeper)
        return;
    sweeper->cancel();
    sweeper->wait();
    delete sweeper;
    sweeper = nullptr;
}

void PreviewCache::clear()
{
    stopSweeper();
    queue.clear();
    memoryCache.clear();
    waiting.clear();
    progress.finish();
}

void PreviewCache::previewLoaded(QByteArray requestKey, QByteArray contentHash, QImage* image,
                                 int targetSize, quint64 statFileSize,
                                 quint64 statModificationDate)
{
    if (shutDown) {
        delete image;
        return;
    }
    if (!image || image->isNull()) {
        delete image;
        countCompleted(requestKey);
        return;
    }
    const QByteArray cacheKey = contentHash.isEmpty() ? requestKey : contentHash;
    if (cacheKey != requestKey && waiting.contains(requestKey)) {
        const QList<Waiter> moved = waiting.values(requestKey);
        for (const Waiter& pair : moved) {
            if (!waiting.contains(cacheKey, pair))
                waiting.insert(cacheKey, pair);
        }
        waiting.remove(requestKey);
    }
    insertCached(cacheKey, *image, targetSize);
    delete image;

    const QList<Waiter> listeners = waiting.values(cacheKey);
    waiting.remove(cacheKey);
    for (const Waiter& pair : listeners)
        pair.first->previewAvailable(pair.second);

    countCompleted(requestKey);
    Q_EMIT designProcessed(requestKey, contentHash, statFileSize, statModificationDate);
}

void PreviewCache::countCompleted(const QByteArray& key)
{
    if (progress.onCompleted(key))
        reportProgress();
}

void PreviewCache::reportProgress()
{
    if (progress.completed == progress.total || progress.completed - lastReportedDone >= 50) {
        lastReportedDone = progress.completed;
        Q_EMIT previewRenderProgress(progress.completed, progress.total);
    }
    if (progress.active && progress.totalKnown && progress.pending.isEmpty())
        finishWork();
}

void PreviewCache::advanceRenderProgress(const QByteArray& key)
{
    countCompleted(key);
}

void PreviewCache::finishWork()
{
    progress.finish();
    Q_EMIT previewWorkFinished();
}

void PreviewCache::startBackgroundFill(const QList<IFilePtr>& files)
{
    stopSweeper();
    const QString dir = previewDir();
    QList<PreviewRequestQueue::Request> requests;
    requests.reserve(files.size());
    for (const IFilePtr& file : files) {
        QByteArray key = file->contentHash();
        if (key.isEmpty()) {
            if (paused)
                continue;
            key = PreviewRequestQueue::provisionalKeyForPath(file->absoluteFilePath());
        }
        requests.append({key, dir, file->absoluteFilePath(), 0});
        PausePoints::whenDue();
    }
    ++fillGeneration;
    lastReportedDone = 0;
    progress.beginPreparing(fillGeneration);
    Q_EMIT previewWorkStarted();

    sweeper = new PreviewSweeper(&queue, requests, dir, fillGeneration);
    connect(sweeper, &PreviewSweeper::renderTotal, this, &PreviewCache::onSweeperRenderTotal);
    sweeper->start(QThread::InheritPriority);
}

void PreviewCache::onSweeperRenderTotal(QSet<QByteArray> missingKeys,
                                        QList<PreviewRequestQueue::Request> missingRequests,
                                        int generation)
{
    if (shutDown)
        return;
    if (!progress.setTotal(generation, missingKeys))
        return;
    // Usually no preview was finished before the total was known, and every missing one is
    // still to make: a large library's list is then handed on as it came.
    QList<PreviewRequestQueue::Request> background;
    if (progress.pending.size() == missingKeys.size()) {
        background = missingRequests;
    } else {
        for (const PreviewRequestQueue::Request& r : std::as_const(missingRequests)) {
            if (progress.pending.contains(r.key))
                background.append(r);
        }
    }
    const QList<QByteArray> refused = queue.setBackground(background);
    if (progress.pending.isEmpty()) {
        finishWork();
        return;
    }
    Q_EMIT previewRenderTotal(progress.total);
    for (const QByteArray& key : refused) {
        countCompleted(key);
        if (!progress.active)
            break;
    }
}

QString PreviewCache::renderProgressDiagnostics() const
{
    if (!progress.active)
        return QStringLiteral("no fill active");
    if (!progress.totalKnown)
        return QStringLiteral("still counting (generation %1): the sweeper's renderTotal never "
                              "landed, so the missing set is unknown")
            .arg(progress.generation);
    QStringList parts;
    for (const QByteArray& key : progress.pending) {
        const QString name = PreviewRequestQueue::isProvisionalKey(key)
                                 ? QString::fromUtf8(key.mid(5))
                                 : QString::fromLatin1(key.toHex());
        parts.append(QStringLiteral("%1 [%2]").arg(name, queue.keyStateName(key)));
    }
    return QStringLiteral("generation %1, %2 of %3 rendered, %4 still missing: %5")
        .arg(progress.generation)
        .arg(progress.completed)
        .arg(progress.total)
        .arg(progress.pending.size())
        .arg(parts.join(QStringLiteral(", ")));
}
