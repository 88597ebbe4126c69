#pragma once

#include "catalog/DesignMetaData.h"
#include "catalog/IFile.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <functional>

class Project;

// Stores on the catalog records what the preview pipeline learnt while reading designs (name,
// size, stitch count, threads, content hash), without undo, marking the catalog modified.
// Deliveries for a file version other than the record's are dropped; while a folder sync runs
// they are held back. During a background pass the catalog is saved at checkpoints. GUI thread.
class MetaDataUpdater : public QObject
{
    Q_OBJECT
public:
    struct Callbacks
    {
        std::function<bool()> isSyncInProgress;
        std::function<void()> saveCheckpoint;
        std::function<bool()> isBackgroundPassActive;
    };

    struct BufferedDelivery
    {
        quint8 kind = 1; // 1 metadata, 0 design processed
        DesignMetaData metadata;
        QByteArray requestKey;
        QByteArray contentHash;
        quint64 statFileSize = 0;
        quint64 statModificationDate = 0;
    };

    // Where the end-of-pass usage event goes (name, properties); nothing is sent without one.
    using UsageEventSink = std::function<void(const QString&, const QHash<QString, QVariant>&)>;

    MetaDataUpdater(QSharedPointer<Project> project, Callbacks callbacks,
                    QObject* parent = nullptr);
    ~MetaDataUpdater() override;

    void setCheckpointPolicy(qint64 intervalMs, int deliveries);
    void setUsageEventSink(UsageEventSink sink);
    void flushBufferedDeliveries();
    void invalidatePathIndex();

    int processedCount() const { return mProcessedCount; }
    int formatErrorCount() const { return mFormatErrorCount; }
    int bufferedCount() const { return int(mBuffered.size()); }

public Q_SLOTS:
    void applyMetadata(const DesignMetaData& metadata);
    void onDesignProcessed(const QByteArray& requestKey, const QByteArray& contentHash,
                           quint64 statFileSize, quint64 statModificationDate);
    void onPreviewWorkStarted();
    void onPreviewWorkFinished();

private:
    void applyMetadataNow(const DesignMetaData& metadata);
    void applyDesignProcessedNow(const QByteArray& requestKey, const QByteArray& contentHash,
                                 quint64 statFileSize, quint64 statModificationDate);
    IFilePtr lookupBySourcePath(const QString& path);
    static bool statMatches(const IFilePtr& record, quint64 size, quint64 time);
    void countDeliveryAndMaybeCheckpointSave();

    QSharedPointer<Project> mProject;
    Callbacks mCallbacks;
    QList<BufferedDelivery> mBuffered;
    QHash<QString, IFilePtr> mPathIndex;
    int mProcessedCount = 0;
    int mFormatErrorCount = 0;
    int mDeliveriesSinceCheckpoint = 0;
    qint64 mCheckpointIntervalMs = 60000;
    int mCheckpointDeliveries = 500;
    QElapsedTimer mCheckpointTimer;
    UsageEventSink mUsageEvent;
};
