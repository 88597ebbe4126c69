#pragma once

#include "catalog/DesignMetaData.h"
#include "catalog/IFile.h"
#include "preview/DiskWriter.h"
#include "preview/PreviewRequestQueue.h"
#include "preview/RenderProgressTracker.h"

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QList>
#include <QMultiHash>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>

class PreviewCacheListener;
class PreviewPipelineWorker;
class PreviewSweeper;

// The process-wide preview service on the GUI thread. Answers every request at once (a
// finished image, the loading tile or the error tile) and calls the listener when the real
// preview is ready. Behind it: the request queue, two workers, the disk writer and the
// background fill. Without a listener it renders synchronously in the calling thread.
class PreviewCache : public QObject
{
    Q_OBJECT
public:
    struct CacheEntry
    {
        QImage image;
        int size = 0; // the target size it was made for; 0 for the full preview
    };

    static constexpr int kQueueCapacity = 512;
    static constexpr qint64 kMemoryCachePixels = 131072000;

    PreviewCache();
    ~PreviewCache() override;

    // The one cache, created on first use.
    static PreviewCache* instance();
    // The live cache, or null when none exists or it has shut down; never creates one.
    static PreviewCache* liveInstance();
    // Stops and joins the threads of the live cache, if there is one.
    static void shutdown();

    QImage previewImage(const IFilePtr& file, int size, PreviewCacheListener* listener);
    // Why the file's design could not be read, for the user, while its error tile stands;
    // empty when it was read or the reason is not known.
    QString failureReason(const IFilePtr& file) const;
    void startBackgroundFill(const QList<IFilePtr>& files);
    void setRequestQueueCapacity(int capacity);
    void dropRequestsOfListener(PreviewCacheListener* listener);
    void stopSweeper();
    void clear();
    QString renderProgressDiagnostics() const;
    // A background fill has begun a pass that has not finished.
    bool backgroundPassActive() const { return progress.active; }
    // The count of the running fill, for a view that appears while it runs.
    const RenderProgressTracker& renderProgress() const { return progress; }

    void advanceRenderProgress(const QByteArray& key);
    void finishWork();

    // Set by the application when it starts after a crash: files never read get the loading
    // tile and stay out of background fills.
    bool paused = false;

    // For tests and diagnostics.
    PreviewRequestQueue& requestQueue() { return queue; }
    DiskWriter& writer() { return diskWriter; }
    int waitingCount() const { return int(waiting.size()); }
    QImage loadingTile() const { return loadingImage; }
    QImage errorTile() const { return errorImage; }

Q_SIGNALS:
    void previewWorkStarted();
    void previewRenderTotal(int total);
    void previewRenderProgress(int done, int total);
    void previewWorkFinished();
    void metadataReady(DesignMetaData metadata);
    void designProcessed(QByteArray requestKey, QByteArray contentHash, quint64 statFileSize,
                         quint64 statModificationDate);

public Q_SLOTS:
    void previewLoaded(QByteArray requestKey, QByteArray contentHash, QImage* image,
                       int targetSize, quint64 statFileSize, quint64 statModificationDate);
    void onSweeperRenderTotal(QSet<QByteArray> missingKeys,
                              QList<PreviewRequestQueue::Request> missingRequests,
                              int generation);

private:
    using Waiter = QPair<PreviewCacheListener*, IFilePtr>;

    void createWorkers();
    void stopThreads();
    void dropPostedResults();
    QString previewDir();
    void enqueueRender(const QByteArray& key, const IFilePtr& file, int targetSize,
                       PreviewCacheListener* listener);
    QImage renderSynchronously(const QByteArray& key, const IFilePtr& file);
    QImage renderNewFileSynchronously(const IFilePtr& file);
    void insertCached(const QByteArray& key, const QImage& image, int size);
    void countCompleted(const QByteArray& key);
    void reportProgress();

    QImage loadingImage;
    QImage errorImage;
    PreviewRequestQueue queue;
    DiskWriter diskWriter;
    QList<PreviewPipelineWorker*> workers;
    PreviewSweeper* sweeper = nullptr;
    RenderProgressTracker progress;
    int fillGeneration = 0;
    int lastReportedDone = 0;
    QCache<QByteArray, CacheEntry> memoryCache;
    QMultiHash<QByteArray, Waiter> waiting;
    bool shutDown = false;
};
