#include "preview/PreviewPipelineWorker.h"

#include "catalog/GlobalSettings.h"
#include "embroidery/DesignFileReader.h"
#include "embroidery/EmbroideryIO.h"
#include "foundation/GDebug.h"
#include "platform/FileStatus.h"
#include "preview/DiskWriter.h"
#include "preview/PreviewPlaceholders.h"
#include "preview/PreviewRender.h"
#include "preview/PreviewRenderer.h"
#include "preview/QuarantineList.h"
#include "preview/RenderDiagnostics.h"

#include <QCryptographicHash>
#include <QFileInfo>

using namespace Embroidery;

namespace {

// Ends the decode bracket on every way out of processRequest, exceptions included.
struct DecodeWork
{
    DecodeWork() { RenderDiagnostics::beginDecodeWork(); }
    ~DecodeWork() { RenderDiagnostics::endDecodeWork(); }
    DecodeWork(const DecodeWork&) = delete;
    DecodeWork& operator=(const DecodeWork&) = delete;
};

QByteArray md5Of(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

QImage paint(const EmbPatternPtr& pattern, const PreviewPipelineWorker::RenderFunction& render)
{
    if (render)
        return render(pattern, int(PreviewRender::kPreviewSize));
    return PreviewRenderer().render(pattern, PreviewRender::kPreviewSize);
}

// Encoded here, on the worker, so that both workers share the encoding; the writer thread
// only puts the bytes on disk.
void store(DiskWriter* diskWriter, const QString& pngPath, const QImage& full)
{
    const QByteArray png = PreviewRender::encodePng(full);
    if (png.isEmpty())
        diskWriter->enqueue(pngPath, full);
    else
        diskWriter->enqueuePng(pngPath, png);
}

// Why a design's bytes could not be read, for the user: the system's own words where it gave
// any ("Permission denied"), else what the reader found.
QString readFailureReason(const DesignFileReader::Result& read)
{
    if (!read.reason.isEmpty())
        return read.reason;
    switch (read.status) {
    case DesignFileReader::Status::NotRegularFile:
        //: Why a design cannot be read: its name stands for a folder, a device or the like.
        return PreviewPipelineWorker::tr("not a regular file");
    case DesignFileReader::Status::TooLarge:
        return PreviewPipelineWorker::tr("larger than any design file");
    case DesignFileReader::Status::TimedOut:
        return PreviewPipelineWorker::tr("reading it did not finish in time; its drive may be "
                                         "slow or unreachable");
    default:
        return QString();
    }
}

// The error tile stands for the design from now on: the reason goes with it, and to the log.
void markUnreadable(PreviewRequestQueue* queue, const QByteArray& key,
                    const DesignFileReader::Result& read)
{
    GDebug("PreviewPipelineWorker", GDebug::Warning)
        << "read failed, rendering error tile:" << read.message;
    queue->markFailed(key, readFailureReason(read));
}

} // namespace

PreviewPipelineWorker::PreviewPipelineWorker(PreviewRequestQueue* queue, DiskWriter* diskWriter)
    : queue(queue), diskWriter(diskWriter)
{
}

PreviewPipelineWorker::~PreviewPipelineWorker() = default;

void PreviewPipelineWorker::run()
{
    for (;;) {
        PreviewRequestQueue::ActiveRequest active = queue->takeBlocking();
        if (!active.isValid())
            return;
        const PreviewRequestQueue::Request& request = active.request();
        ProcessResult result = processRequest(request, diskWriter, queue, RenderFunction());
        if (result.hasMetadata)
            Q_EMIT metadataReady(result.metadata);
        const int targetSize = request.targetSize < 400 ? request.targetSize : 0;
        Q_EMIT previewLoaded(request.key, result.contentHash, result.image, targetSize,
                             result.statFileSize, result.statModificationDate);
        active.release();
    }
}

PreviewPipelineWorker::ProcessResult
PreviewPipelineWorker::processRequest(const PreviewRequestQueue::Request& request,
                                      DiskWriter* diskWriter, PreviewRequestQueue* queue,
                                      RenderFunction render)
{
    DecodeWork decodeWork;
    ProcessResult result;
    try {
        if (!PreviewRequestQueue::isProvisionalKey(request.key)) {
            result.contentHash = request.key;
            result.image = loadOrRender(request, diskWriter, queue);
            return result;
        }

        const DesignFileReader::Result read = DesignFileReader::read(request.filePath);
        if (!read.ok()) {
            markUnreadable(queue, request.key, read);
            result.image = makeErrorImage();
            return result;
        }
        const QByteArray& bytes = read.bytes;
        // Size and time without a date in the local time zone, which looked the zone file up
        // twice for every design.
        FileStatus status;
        FileStatus::read(request.filePath, status);
        result.statFileSize = quint64(status.size);
        result.statModificationDate = status.modificationSeconds;
        result.contentHash = md5Of(bytes);

        if (QuarantineList::instance()->contains(result.contentHash)) {
            QuarantineList::instance()->updatePath(result.contentHash, request.filePath);
            result.image = makeErrorImage();
            return result;
        }

        RenderDiagnostics::simulateCrashIfRequested(request.filePath);
        const EmbPatternPtr pattern = EmbroideryIO::readByteArray(request.filePath, bytes);
        if (!pattern) {
            GDebug("PreviewPipelineWorker", GDebug::Warning)
                << "parse failed, rendering error tile for" << request.filePath;
            queue->markFailed(result.contentHash);
            result.hasMetadata = true;
            result.metadata.sourcePath = request.filePath;
            result.metadata.requestKey = request.key;
            result.metadata.readFailed = true;
            result.metadata.fileSize = result.statFileSize;
            result.metadata.modificationTime = result.statModificationDate;
            result.image = makeErrorImage();
            return result;
        }

        result.hasMetadata = true;
        result.metadata =
            buildMetaData(pattern, request, result.statFileSize, result.statModificationDate);

        const QString pngPath = GlobalSettings::previewImagePath(request.previewDir,
                                                                 result.contentHash);
        if (QImage* stored = loadScaledPngIfUsable(pngPath, request.targetSize)) {
            result.image = stored;
            return result;
        }

        const QImage full = paint(pattern, render);
        if (full.isNull()) {
            queue->markFailed(result.contentHash);
            result.image = makeErrorImage();
            return result;
        }
        store(diskWriter, pngPath, full);
        result.image = new QImage(scaledToTarget(full, request.targetSize));
        return result;
    } catch (...) {
        queue->markFailed(result.contentHash.isEmpty() ? request.key : result.contentHash);
        delete result.image;
        result.image = makeErrorImage();
        return result;
    }
}

QImage* PreviewPipelineWorker::loadOrRender(const PreviewRequestQueue::Request& request,
                                            DiskWriter* diskWriter, PreviewRequestQueue* queue)
{
    const QString keyedPng = GlobalSettings::previewImagePath(request.previewDir, request.key);
    if (QImage* stored = loadScaledPngIfUsable(keyedPng, request.targetSize))
        return stored;
    QuarantineList* quarantine = QuarantineList::instance();
    if (quarantine->contains(request.key)) {
        quarantine->updatePath(request.key, request.filePath);
        return makeErrorImage();
    }

    RenderDiagnostics::simulateCrashIfRequested(request.filePath);
    const DesignFileReader::Result read = DesignFileReader::read(request.filePath);
    if (!read.ok()) {
        markUnreadable(queue, request.key, read);
        return makeErrorImage();
    }
    const QByteArray& bytes = read.bytes;

    // The catalog's key may be stale: the file can have changed since it was hashed. What is
    // decoded, checked against the quarantine and stored is the content actually read, so a
    // PNG never carries another content's picture and a quarantined content is never decoded.
    const QByteArray md5 = md5Of(bytes);
    QString pngPath = keyedPng;
    if (md5 != request.key) {
        if (quarantine->contains(md5)) {
            quarantine->updatePath(md5, request.filePath);
            return makeErrorImage();
        }
        pngPath = GlobalSettings::previewImagePath(request.previewDir, md5);
        if (QImage* stored = loadScaledPngIfUsable(pngPath, request.targetSize))
            return stored;
    }

    const EmbPatternPtr pattern = EmbroideryIO::readByteArray(request.filePath, bytes);
    if (pattern) {
        const QImage full = PreviewRenderer().render(pattern, PreviewRender::kPreviewSize);
        if (!full.isNull()) {
            store(diskWriter, pngPath, full);
            return new QImage(scaledToTarget(full, request.targetSize));
        }
    }
    queue->markFailed(request.key);
    return makeErrorImage();
}

DesignMetaData PreviewPipelineWorker::buildMetaData(const EmbPatternPtr& pattern,
                                                    const PreviewRequestQueue::Request& request,
                                                    quint64 statFileSize,
                                                    quint64 statModificationDate)
{
    DesignMetaData m;
    m.sourcePath = request.filePath;
    m.requestKey = request.key;
    m.name = pattern->getName();
    m.designSize = pattern->designSizeMm();
    m.stitchCount = pattern->getStitchCount();
    const auto threads = pattern->threadList();
    for (const auto& thread : threads) {
        if (!thread)
            continue;
        DesignThreadTuple t;
        t.rgb = thread->getRGB();
        t.name = thread->getDescription();
        t.chart = thread->getChart().isEmpty() ? thread->getBrand() : thread->getChart();
        m.threads.append(t);
    }
    m.fileSize = statFileSize;
    m.modificationTime = statModificationDate;
    return m;
}

QImage* PreviewPipelineWorker::loadScaledPngIfUsable(const QString& path, int targetSize)
{
    if (!QFileInfo::exists(path))
        return nullptr;
    QImage image;
    if (!image.load(path) || image.isNull())
        return nullptr;
    return new QImage(scaledToTarget(image, targetSize));
}

QImage PreviewPipelineWorker::scaledToTarget(const QImage& image, int targetSize)
{
    if (targetSize > 0 && targetSize < std::max(image.width(), image.height()))
        return image.scaled(targetSize, targetSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage* PreviewPipelineWorker::makeErrorImage()
{
    return new QImage(PreviewPlaceholders::errorImage());
}
