#include "browser/FullPreviewLoader.h"

#include "catalog/GlobalSettings.h"
#include "preview/PreviewCache.h"
#include "preview/PreviewPipelineWorker.h"
#include "preview/PreviewPlaceholders.h"
#include "preview/PreviewRequestQueue.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Never destroyed: a decoder that hangs keeps its thread, and leaving the process must not
// wait for it. Two threads, so one hung design does not stop the next sheet.
QThreadPool* renderPool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(2);
        return p;
    }();
    return pool;
}

} // namespace

FullPreviewLoader::FullPreviewLoader(const IFilePtr& file, QObject* parent) : QObject(parent)
{
    mImmediate = PreviewPlaceholders::loadingImage();
    PreviewCache* cache = PreviewCache::instance();
    if (!file || !cache)
        return;

    QByteArray key = file->contentHash();
    if (key.isEmpty()) {
        // After a crash, files never read stay unread until the verification has run.
        if (cache->paused)
            return;
        key = PreviewRequestQueue::provisionalKeyForPath(file->absoluteFilePath());
    }
    if (cache->requestQueue().isFailed(key)) {
        mImmediate = PreviewPlaceholders::errorImage();
        return;
    }

    const PreviewRequestQueue::Request request{
        key, GlobalSettings().previewImagePath(QByteArray()), file->absoluteFilePath(), 0};
    PreviewRequestQueue* queue = &cache->requestQueue();
    DiskWriter* writer = &cache->writer();
    connect(&mWatcher, &QFutureWatcher<QImage>::finished, this, &FullPreviewLoader::onFinished);
    mLoading = true;
    mWatcher.setFuture(QtConcurrent::run(renderPool(), [request, queue, writer] {
        PreviewPipelineWorker::ProcessResult result = PreviewPipelineWorker::processRequest(
            request, writer, queue, PreviewPipelineWorker::RenderFunction());
        QImage image = result.image ? *result.image : PreviewPlaceholders::errorImage();
        delete result.image;
        return image;
    }));
}

FullPreviewLoader::~FullPreviewLoader()
{
    // The job owns nothing of this object; its result is simply dropped.
    mWatcher.disconnect(this);
}

void FullPreviewLoader::onFinished()
{
    mLoading = false;
    QImage image = mWatcher.future().resultCount() > 0 ? mWatcher.result() : QImage();
    if (image.isNull())
        image = PreviewPlaceholders::errorImage();
    Q_EMIT imageReady(image);
}
