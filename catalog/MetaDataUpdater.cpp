#include "catalog/MetaDataUpdater.h"

#include "catalog/Project.h"
#include "catalog/ThreadPool.h"
#include "properties/ChangeManager.h"
#include "properties/GUndoStack.h"

#include <QColor>

namespace {

// Applies one machine edit inside a bulk operation, so observers hear of it once, and marks the
// catalog modified.
template <typename Edit>
void machineEdit(Project* project, Edit edit)
{
    ChangeManager* changes = ChangeManager::instance();
    changes->startBulkOperation();
    try {
        edit();
    } catch (...) {
        changes->finishBulkOperation();
        throw;
    }
    changes->finishBulkOperation();
    project->undoStack()->markUnsaved();
}

} // namespace

MetaDataUpdater::MetaDataUpdater(QSharedPointer<Project> project, Callbacks callbacks,
                                 QObject* parent)
    : QObject(parent), mProject(std::move(project)), mCallbacks(std::move(callbacks))
{
}

MetaDataUpdater::~MetaDataUpdater() = default;

void MetaDataUpdater::setCheckpointPolicy(qint64 intervalMs, int deliveries)
{
    mCheckpointIntervalMs = intervalMs;
    mCheckpointDeliveries = deliveries;
}

void MetaDataUpdater::setUsageEventSink(UsageEventSink sink)
{
    mUsageEvent = std::move(sink);
}

void MetaDataUpdater::invalidatePathIndex()
{
    mPathIndex.clear();
}

IFilePtr MetaDataUpdater::lookupBySourcePath(const QString& path)
{
    if (mPathIndex.isEmpty()) {
        const IFileList files = mProject->files();
        for (const IFilePtr& file : files)
            mPathIndex.insert(file->absoluteFilePath(), file);
    }
    return mPathIndex.value(path);
}

bool MetaDataUpdater::statMatches(const IFilePtr& record, quint64 size, quint64 time)
{
    return record->fileSize() == size && record->modificationDate() == time;
}

void MetaDataUpdater::applyMetadata(const DesignMetaData& metadata)
{
    if (mCallbacks.isSyncInProgress()) {
        BufferedDelivery delivery;
        delivery.kind = 1;
        delivery.metadata = metadata;
        mBuffered.append(delivery);
        return;
    }
    applyMetadataNow(metadata);
}

void MetaDataUpdater::applyMetadataNow(const DesignMetaData& metadata)
{
    const IFilePtr record = lookupBySourcePath(metadata.sourcePath);
    if (!record || !statMatches(record, metadata.fileSize, metadata.modificationTime))
        return;
    if (metadata.readFailed) {
        ++mFormatErrorCount;
        return;
    }
    machineEdit(mProject.data(), [&] {
        QList<int> ids;
        ids.reserve(metadata.threads.size());
        ThreadPool* pool = mProject->threadPool();
        for (const DesignThreadTuple& t : metadata.threads)
            ids.append(pool->getOrAddThread(QColor::fromRgb(t.rgb), t.name, t.chart)->id());
        record->setName(metadata.name);
        record->setDesignSize(metadata.designSize);
        record->setStitchCount(metadata.stitchCount);
        record->setThreadIds(ids);
    });
    ++mProcessedCount;
    countDeliveryAndMaybeCheckpointSave();
}

void MetaDataUpdater::onDesignProcessed(const QByteArray& requestKey,
                                        const QByteArray& contentHash, quint64 statFileSize,
                                        quint64 statModificationDate)
{
    if (contentHash.isEmpty() || contentHash == requestKey)
        return;
    if (mCallbacks.isSyncInProgress()) {
        BufferedDelivery delivery;
        delivery.kind = 0;
        delivery.requestKey = requestKey;
        delivery.contentHash = contentHash;
        delivery.statFileSize = statFileSize;
        delivery.statModificationDate = statModificationDate;
        mBuffered.append(delivery);
        return;
    }
    applyDesignProcessedNow(requestKey, contentHash, statFileSize, statModificationDate);
}

void MetaDataUpdater::applyDesignProcessedNow(const QByteArray& requestKey,
                                              const QByteArray& contentHash, quint64 statFileSize,
                                              quint64 statModificationDate)
{
    const QString path = QString::fromUtf8(requestKey.mid(5));
    const IFilePtr record = lookupBySourcePath(path);
    if (!record || !statMatches(record, statFileSize, statModificationDate))
        return;
    machineEdit(mProject.data(), [&] { record->setContentHash(contentHash); });
    countDeliveryAndMaybeCheckpointSave();
}

void MetaDataUpdater::flushBufferedDeliveries()
{
    invalidatePathIndex();
    const QList<BufferedDelivery> deliveries = std::exchange(mBuffered, {});
    for (const BufferedDelivery& d : deliveries) {
        if (d.kind == 1)
            applyMetadataNow(d.metadata);
        else
            applyDesignProcessedNow(d.requestKey, d.contentHash, d.statFileSize,
                                    d.statModificationDate);
    }
}

void MetaDataUpdater::countDeliveryAndMaybeCheckpointSave()
{
    ++mDeliveriesSinceCheckpoint;
    if (!mCallbacks.isBackgroundPassActive())
        return;
    if (!mCheckpointTimer.isValid() || mDeliveriesSinceCheckpoint < mCheckpointDeliveries)
        return;
    if (mCheckpointTimer.elapsed() < mCheckpointIntervalMs)
        return;
    mCallbacks.saveCheckpoint();
    mDeliveriesSinceCheckpoint = 0;
    mCheckpointTimer.restart();
}

void MetaDataUpdater::onPreviewWorkStarted()
{
    mProcessedCount = 0;
    mFormatErrorCount = 0;
    mDeliveriesSinceCheckpoint = 0;
    mCheckpointTimer.start();
}

void MetaDataUpdater::onPreviewWorkFinished()
{
    mCallbacks.saveCheckpoint();
    if (mUsageEvent) {
        QHash<QString, QVariant> properties;
        properties.insert(QStringLiteral("num processed"), mProcessedCount);
        properties.insert(QStringLiteral("num format errors"), mFormatErrorCount);
        mUsageEvent(QStringLiteral("qy sweep finished"), properties);
    }
    mCheckpointTimer.invalidate();
    mDeliveriesSinceCheckpoint = 0;
}
