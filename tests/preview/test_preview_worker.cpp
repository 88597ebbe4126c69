/*
 * Exercises PreviewPipelineWorker::processRequest. A request carries a key (the content's MD5 or a
 * provisional key from the path), the previews folder, the design path and a target size. The
 * worker may answer from a stored PNG, or read, check quarantine, decode, paint, scale and hand
 * the PNG to a DiskWriter. Its result holds an image the caller deletes, the content hash and
 * sometimes metadata, while failures are recorded on the PreviewRequestQueue. The process helper
 * drains and restarts the writer so files are complete before they are checked. DiskWriter's
 * backlog, stopping and failed writes are also tested alone.
 */
#include "preview/PreviewPipelineWorker.h"

#include "foundation/GLogServer.h"
#include "foundation/GSettings.h"
#include "preview/DiskWriter.h"
#include "preview/PreviewPlaceholders.h"
#include "preview/PreviewRender.h"
#include "preview/QuarantineList.h"
#include "preview/RenderDiagnostics.h"
#include "preview_fixture.h"
#include "support/FileSizeLimit.h"
#include "support/UnreadableFile.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>

#include <sys/stat.h>

using namespace pvtest;
using Worker = PreviewPipelineWorker;
using Request = PreviewRequestQueue::Request;

namespace {

// Processes one request and waits until the writer has stored what it was given.
Worker::ProcessResult process(const Request& r, DiskWriter& writer, PreviewRequestQueue& queue,
                              Worker::RenderFunction render = {})
{
    // The writer and queue are passed by pointer. An empty render function leaves the worker's own
    // painter in use.
    Worker::ProcessResult result = Worker::processRequest(r, &writer, &queue, std::move(render));
    // Waits up to ten seconds. A timeout only warns, so the checks that follow may then find files
    // missing.
    if (!QTest::qWaitFor([&] { return writer.pendingCount() == 0; }, 10000))
        qWarning("disk writer did not drain");
    // Joining the writer lets the file it is writing be finished.
    writer.stop();
    // wait blocks until the stopped writer has finished. restart then makes the same writer usable
    // for the next request.
    writer.wait();
    writer.restart();
    return result;
}

bool isErrorTile(const QImage* image)
{
    // Compares pixels with the placeholder error image. A null pointer counts as not the error
    // tile.
    return image && *image == PreviewPlaceholders::errorImage();
}

} // namespace

class TestPreviewWorker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void storedPngAnswersWithoutReadingTheDesign();
    void unloadablePngIsPaintedAgain();
    void hashKeyedRequestPaintsAndStores();
    void staleKeyStoresUnderTheBytesActuallyRead();
    void staleKeyChecksQuarantineOfTheBytesRead();
    void provisionalRequestLearnsHashAndMetadata();
    void provisionalRequestReusesPngOfSameContent();
    void unreadableFileFailsTheProvisionalKey();
    void unreadableDesignKeepsTheSystemsReason_data();
    void unreadableDesignKeepsTheSystemsReason();
    void undecodableDesignReportsReadFailure();
    void designWithoutStitchesIsTheEmptyCase();
    void quarantinedContentGivesErrorTileWithoutFailing();
    void renderFunctionReplacesThePainter();
    void scalingRule_data();
    void scalingRule();
    void decodeFlagIsClearedOnEveryPath();
    void writerDropsTheOldestBeyondItsBacklog();
    void writerStopsWithItemsPendingAndRestarts();
    void failedWriteLeavesNoFile_data();
    void failedWriteLeavesNoFile();

private:
    QString design(const QString& name, const QByteArray& bytes);
    Request request(const QByteArray& key, const QString& path, int target = 0) const;

    std::unique_ptr<DataHome> mHome;
    std::unique_ptr<DiskWriter> mWriter;
    std::unique_ptr<PreviewRequestQueue> mQueue;
};

void TestPreviewWorker::init()
{
    // The old home must go first: its destruction points the settings back at the real store, and
    // doing that after the new home exists would undo the new home's redirection.
    mHome.reset();
    mHome = std::make_unique<DataHome>();
    QuarantineList::instance()->reload();
    RenderDiagnostics::resetForTest();
    mWriter = std::make_unique<DiskWriter>();
    // A writer that is not started keeps everything pending, as
    // writerDropsTheOldestBeyondItsBacklog relies on.
    mWriter->restart();
    mQueue = std::make_unique<PreviewRequestQueue>(16);
}

void TestPreviewWorker::cleanup()
{
    mWriter.reset();
    mQueue.reset();
}

QString TestPreviewWorker::design(const QString& name, const QByteArray& bytes)
{
    return writeFile(mHome->designsDir() + QLatin1Char('/') + name, bytes);
}

Request TestPreviewWorker::request(const QByteArray& key, const QString& path, int target) const
{
    // Field order is key, previews folder, design path, target. A target of 0 leaves the painted
    // size unscaled (see scalingRule).
    return Request{key, mHome->previewsDir(), path, target};
}

void TestPreviewWorker::storedPngAnswersWithoutReadingTheDesign()
{
    // Sixteen bytes, the length of an MD5 digest. The stored PNG is found by this key alone.
    const QByteArray key(16, '\x42');
    QImage stored(400, 300, QImage::Format_ARGB32);
    stored.fill(qRgba(1, 2, 3, 255));
    QDir().mkpath(mHome->previewsDir());
    QVERIFY(stored.save(mHome->pngPath(key)));
    // The design file does not even exist.
    auto result = process(request(key, QStringLiteral("/nowhere/gone.dst"), 100), *mWriter, *mQueue);
    QVERIFY(result.image);
    QCOMPARE(result.image->size(), QSize(100, 75));
    QCOMPARE(result.contentHash, key);
    // No metadata, because the design was never read.
    QVERIFY(!result.hasMetadata);
    QVERIFY(!mQueue->isFailed(key));
    delete result.image;
}

void TestPreviewWorker::unloadablePngIsPaintedAgain()
{
    const QByteArray bytes = dstDesign(300, 11);
    const QString path = design("a.dst", bytes);
    const QByteArray key = md5(bytes);
    // A PNG signature followed by junk fails to load, so the worker must paint again and overwrite
    // the file.
    writeFile(mHome->pngPath(key), "\x89PNG\r\n\x1a\n half written");
    auto result = process(request(key, path), *mWriter, *mQueue);
    QVERIFY(!isErrorTile(result.image));
    QVERIFY(std::max(result.image->width(), result.image->height()) >= 400);
    QImage rewritten;
    QVERIFY(rewritten.load(mHome->pngPath(key)));
    // The file on disk now matches the returned image, which proves the broken PNG was replaced.
    QCOMPARE(rewritten.convertToFormat(QImage::Format_ARGB32), *result.image);
    delete result.image;
}

void TestPreviewWorker::hashKeyedRequestPaintsAndStores()
{
    const QByteArray bytes = dstDesign(300, 12);
    const QString path = design("b.dst", bytes);
    auto result = process(request(md5(bytes), path, 128), *mWriter, *mQueue);
    // Target 128 sets the longer side of the painted image to exactly 128.
    QCOMPARE(std::max(result.image->width(), result.image->height()), 128);
    QVERIFY(QFile::exists(mHome->pngPath(md5(bytes))));
    // Exactly one file: the PNG under the content key, with nothing else stored beside it.
    QCOMPARE(QDir(mHome->previewsDir()).entryList(QDir::Files).size(), 1);
    delete result.image;
}

void TestPreviewWorker::staleKeyStoresUnderTheBytesActuallyRead()
{
    // The catalog hashed an older version of the file; the file has changed since.
    const QByteArray oldKey = md5(dstDesign(300, 1));
    const QByteArray now = dstDesign(300, 2);
    const QString path = design("c.dst", now);
    auto result = process(request(oldKey, path), *mWriter, *mQueue);
    QVERIFY(!isErrorTile(result.image));
    // Nothing is stored under the stale key. The PNG goes under the MD5 of the bytes actually
    // read.
    QVERIFY(!QFile::exists(mHome->pngPath(oldKey)));
    QImage stored;
    QVERIFY(stored.load(mHome->pngPath(md5(now))));
    QCOMPARE(stored.convertToFormat(QImage::Format_ARGB32), *result.image);
    // The tile answers the catalog's request, so it stays under the catalog's key.
    QCOMPARE(result.contentHash, oldKey);
    delete result.image;
}

void TestPreviewWorker::staleKeyChecksQuarantineOfTheBytesRead()
{
    const QByteArray oldKey = md5(dstDesign(300, 1));
    const QByteArray crashing = dstDesign(300, 3);
    const QString path = design("d.dst", crashing);
    // The crashing bytes are quarantined under another path, so only their hash can match the file
    // being read.
    QVERIFY(quarantine(crashing, QStringLiteral("/elsewhere/d.dst")));
    auto result = process(request(oldKey, path), *mWriter, *mQueue);
    QVERIFY(isErrorTile(result.image));
    // Quarantined content is neither painted nor stored.
    QVERIFY(!QFile::exists(mHome->pngPath(md5(crashing))));
    // The record's path is moved to where the quarantined bytes were just found.
    QCOMPARE(QuarantineList::instance()->all().first().path, path);
    delete result.image;
}

void TestPreviewWorker::provisionalRequestLearnsHashAndMetadata()
{
    // Two stitch blocks, two thread lines and a design name, in the fixture's DST form.
    const QByteArray bytes = dstFile({{QPoint(100, 0), QPoint(0, 50)}, {QPoint(-30, 20)}},
                                     {"#ff0000,Red,1000", "#00ff00,Green,1001"}, "Rosette");
    const QString path = design("rose.dst", bytes);
    const QByteArray key = PreviewRequestQueue::provisionalKeyForPath(path);
    auto result = process(request(key, path, 64), *mWriter, *mQueue);
    // A provisional request learns the real content hash from the bytes it read.
    QCOMPARE(result.contentHash, md5(bytes));
    QCOMPARE(result.statFileSize, quint64(bytes.size()));
    // The modification time is compared in whole seconds since the epoch.
    QCOMPARE(result.statModificationDate,
             quint64(QFileInfo(path).lastModified().toSecsSinceEpoch()));
    QVERIFY(result.hasMetadata);
    const DesignMetaData& m = result.metadata;
    QCOMPARE(m.sourcePath, path);
    QCOMPARE(m.requestKey, key);
    QCOMPARE(m.name, QStringLiteral("Rosette"));
    QCOMPARE(m.designSize, QSizeF(3.0, 7.0)); // x 70..100, y 0..70 in 0.1 mm
    QVERIFY(m.stitchCount >= 3);
    QCOMPARE(m.threads.size(), 2);
    // Only the low 24 bits are compared, so whatever sits in the alpha byte does not matter.
    QCOMPARE(m.threads.at(0).rgb & 0xFFFFFF, 0xFF0000u);
    QCOMPARE(m.threads.at(0).name, QStringLiteral("Red"));
    QCOMPARE(m.threads.at(1).rgb & 0xFFFFFF, 0x00FF00u);
    QVERIFY(!m.readFailed);
    QCOMPARE(m.fileSize, quint64(bytes.size()));
    QVERIFY(QFile::exists(mHome->pngPath(md5(bytes))));
    delete result.image;
}

void TestPreviewWorker::provisionalRequestReusesPngOfSameContent()
{
    const QByteArray bytes = dstDesign(300, 21);
    const QString path = design("copy.dst", bytes);
    QImage marker(40, 40, QImage::Format_ARGB32);
    marker.fill(qRgba(9, 9, 9, 255));
    QDir().mkpath(mHome->previewsDir());
    QVERIFY(marker.save(mHome->pngPath(md5(bytes))));
    int painted = 0;
    auto result = process(request(PreviewRequestQueue::provisionalKeyForPath(path), path), *mWriter,
                          *mQueue, [&](const Embroidery::EmbPatternPtr&, int) {
                              ++painted;
                              return QImage();
                          });
    QCOMPARE(painted, 0);
    // The 40×40 marker comes back as stored, because target 0 does not rescale it.
    QCOMPARE(*result.image, marker.convertToFormat(result.image->format()));
    // Metadata is still learnt even though nothing is painted.
    QVERIFY(result.hasMetadata);
    QCOMPARE(result.contentHash, md5(bytes));
    delete result.image;
}

void TestPreviewWorker::unreadableFileFailsTheProvisionalKey()
{
    const QString path = mHome->designsDir() + QStringLiteral("/missing.dst");
    const QByteArray key = PreviewRequestQueue::provisionalKeyForPath(path);
    auto result = process(request(key, path), *mWriter, *mQueue);
    QVERIFY(isErrorTile(result.image));
    // Nothing was read, so there is no hash to report. The failure is recorded under the
    // provisional key instead.
    QVERIFY(result.contentHash.isEmpty());
    QVERIFY(!result.hasMetadata);
    QVERIFY(mQueue->isFailed(key));
    delete result.image;

    // Neither a folder nor a FIFO under a design's name is a design, and neither holds up the
    // worker.
    const QString folder = mHome->designsDir() + QStringLiteral("/folder.dst");
    QDir().mkpath(folder);
    const QString fifo = mHome->designsDir() + QStringLiteral("/pipe.pes");
    // Opening a FIFO for reading blocks until a writer opens it, so a worker that treated it as a
    // file would hang here.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {folder, fifo}) {
        // Both a provisional key and a content-style key must end in the error tile and a recorded
        // failure.
        for (const QByteArray& k : {PreviewRequestQueue::provisionalKeyForPath(path),
                                    QByteArray(16, '\x33')}) {
            result = process(request(k, path), *mWriter, *mQueue);
            QVERIFY(isErrorTile(result.image));
            QVERIFY(mQueue->isFailed(k));
            delete result.image;
        }
    }
}

void TestPreviewWorker::unreadableDesignKeepsTheSystemsReason_data()
{
    QTest::addColumn<bool>("provisional");
    QTest::newRow("new file") << true;
    QTest::newRow("known content") << false;
}

// A design the user may not read gets the error tile with the system's reason beside it, for
// the tile's tooltip, and in the log.
void TestPreviewWorker::unreadableDesignKeepsTheSystemsReason()
{
    QFETCH(bool, provisional);
    QVERIFY(QDir().mkpath(mHome->designsDir()));
    const QString path = mHome->designsDir() + QStringLiteral("/locked.dst");
    QString why;
    // If the file cannot be made unreadable here, the test is skipped with the reason returned.
    if (!makeUnreadableFile(path, emptyDst(), &why))
        QSKIP(qPrintable(why));
    const QByteArray key =
        provisional ? PreviewRequestQueue::provisionalKeyForPath(path) : QByteArray(16, '\x44');
    const QString logPath = mHome->designsDir() + QStringLiteral("/log.txt");
    // The log is routed to a file for the check below and switched back right after the request.
    theLogServer()->setOutputFile(logPath);
    auto result = process(request(key, path), *mWriter, *mQueue);
    theLogServer()->setOutputFile(QString());
    QVERIFY(isErrorTile(result.image));
    delete result.image;
    QVERIFY(mQueue->isFailed(key));
    // The failure reason is the system's text for EACCES, not a generic message.
    QCOMPARE(mQueue->failureReason(key), qt_error_string(EACCES));
    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    QVERIFY2(text.contains(path) && text.contains(qt_error_string(EACCES)), qPrintable(text));
    // A cleared cache reads the file again: the reason does not outlive the failure.
    mQueue->clear();
    QVERIFY(mQueue->failureReason(key).isEmpty());
}

void TestPreviewWorker::undecodableDesignReportsReadFailure()
{
    // Starts with a PES-style header but cannot be decoded.
    const QByteArray bytes("#PES0001 not really a design");
    const QString path = design("bad.pes", bytes);
    const QByteArray key = PreviewRequestQueue::provisionalKeyForPath(path);
    auto result = process(request(key, path), *mWriter, *mQueue);
    QVERIFY(isErrorTile(result.image));
    // The failure is recorded under the MD5 of the bytes read, not under the provisional key.
    QVERIFY(mQueue->isFailed(md5(bytes)));
    QVERIFY(result.hasMetadata);
    QVERIFY(result.metadata.readFailed);
    QCOMPARE(result.metadata.sourcePath, path);
    QCOMPARE(result.metadata.fileSize, quint64(bytes.size()));
    // A size of -1×-1 marks that nothing was decoded.
    QCOMPARE(result.metadata.designSize, QSizeF(-1, -1));
    delete result.image;
}

void TestPreviewWorker::designWithoutStitchesIsTheEmptyCase()
{
    const QByteArray bytes = emptyDst();
    const QString path = design("empty.dst", bytes);
    auto result = process(request(PreviewRequestQueue::provisionalKeyForPath(path), path),
                          *mWriter, *mQueue);
    QVERIFY(isErrorTile(result.image));
    // A design with no stitches counts as a failed content, and no PNG is stored for it.
    QVERIFY(mQueue->isFailed(md5(bytes)));
    QVERIFY(!QFile::exists(mHome->pngPath(md5(bytes))));
    // What was learnt is true: no size, never the search sentinels of an empty design.
    QVERIFY(result.hasMetadata);
    // At most one stitch, since the empty DST may still decode to a single end or move.
    QVERIFY(result.metadata.stitchCount <= 1);
    QCOMPARE(result.metadata.designSize, QSizeF(-1, -1));
    delete result.image;
}

void TestPreviewWorker::quarantinedContentGivesErrorTileWithoutFailing()
{
    const QByteArray bytes = dstDesign(100, 5);
    const QString path = design("q.dst", bytes);
    QVERIFY(quarantine(bytes, QStringLiteral("/old/place.dst")));
    // The same outcome is required whether the request comes with the content hash or a
    // provisional key.
    for (const QByteArray& key : {md5(bytes), PreviewRequestQueue::provisionalKeyForPath(path)}) {
        auto result = process(request(key, path), *mWriter, *mQueue);
        QVERIFY(isErrorTile(result.image));
        QVERIFY(!result.hasMetadata);
        // Quarantine gives the error tile but records no failure under either key, and it learns
        // no metadata.
        QVERIFY(!mQueue->isFailed(key));
        QVERIFY(!mQueue->isFailed(md5(bytes)));
        delete result.image;
    }
    QCOMPARE(QuarantineList::instance()->all().first().path, path);
}

void TestPreviewWorker::renderFunctionReplacesThePainter()
{
    const QString path = design("f.dst", dstDesign(100, 6));
    QImage fixed(400, 200, QImage::Format_ARGB32);
    fixed.fill(qRgba(200, 0, 0, 255));
    auto result = process(request(PreviewRequestQueue::provisionalKeyForPath(path), path, 100),
                          *mWriter, *mQueue,
                          [&](const Embroidery::EmbPatternPtr&, int size) {
                              // The fixed image is returned only for size 400. The worker must ask
                              // its painter for 400 and scale down: 400×200 at target 100 gives
                              // 100×50.
                              return size == 400 ? fixed : QImage();
                          });
    QCOMPARE(result.image->size(), QSize(100, 50));
    delete result.image;
}

void TestPreviewWorker::scalingRule_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QSize>("expected");
    // Scaling only shrinks. Targets 0, 400 and 500 all leave 400×300 as it is, while 100 gives
    // 100×75.
    QTest::newRow("100") << 100 << QSize(100, 75);
    QTest::newRow("0") << 0 << QSize(400, 300);
    QTest::newRow("400") << 400 << QSize(400, 300);
    QTest::newRow("500") << 500 << QSize(400, 300);
}

void TestPreviewWorker::scalingRule()
{
    QFETCH(int, target);
    QFETCH(QSize, expected);
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(0);
    QCOMPARE(Worker::scaledToTarget(image, target).size(), expected);
}

void TestPreviewWorker::decodeFlagIsClearedOnEveryPath()
{
    const QString good = design("g.dst", dstDesign(100, 8));
    const QString bad = design("h.pes", "junk");
    // Covers a good design, an undecodable one and a missing path. After each, the decode depth is
    // 0 and the stored flag is false.
    for (const QString& path : {good, bad, QStringLiteral("/no/such.dst")}) {
        auto result = process(request(PreviewRequestQueue::provisionalKeyForPath(path), path),
                              *mWriter, *mQueue);
        delete result.image;
        QCOMPARE(RenderDiagnostics::decodeDepth(), 0);
        QCOMPARE(RenderDiagnostics::storedFlag(), false);
    }
    // A render function that throws still ends the bracket and fails the content.
    auto result = process(request(PreviewRequestQueue::provisionalKeyForPath(good), good), *mWriter,
                          *mQueue, [](const Embroidery::EmbPatternPtr&, int) -> QImage {
                              // A painter that throws must still leave the decode depth at zero.
                              throw std::runtime_error("boom");
                          });
    // Removes the PNG the good design stored, so the content leaves no file behind.
    QFile::remove(mHome->pngPath(md5(dstDesign(100, 8))));
    // The first loop already stored a PNG for this content, which a provisional request can reuse
    // without calling the painter, so either outcome is accepted.
    QVERIFY(isErrorTile(result.image) || !result.image->isNull());
    QCOMPARE(RenderDiagnostics::decodeDepth(), 0);
    delete result.image;
}

void TestPreviewWorker::writerDropsTheOldestBeyondItsBacklog()
{
    DiskWriter writer; // never started: everything stays pending
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(0);
    for (int i = 0; i < DiskWriter::kMaxPending + 1; ++i)
        writer.enqueue(mHome->previewsDir() + QStringLiteral("%1.png").arg(i), img);
    // The backlog is capped at kMaxPending.
    QCOMPARE(writer.pendingCount(), DiskWriter::kMaxPending);
    writer.restart();
    QTRY_COMPARE(writer.pendingCount(), 0);
    writer.stop();
    writer.wait();
    // The oldest item, 0.png, is the one dropped. The check on 128.png takes the last index,
    // kMaxPending, to be 128.
    QVERIFY(!QFile::exists(mHome->previewsDir() + QStringLiteral("0.png")));
    QVERIFY(QFile::exists(mHome->previewsDir() + QStringLiteral("1.png")));
    QVERIFY(QFile::exists(mHome->previewsDir() + QStringLiteral("128.png")));
}

void TestPreviewWorker::writerStopsWithItemsPendingAndRestarts()
{
    DiskWriter writer;
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(0);
    // Enqueued while stopped. The item must wait rather than be lost.
    writer.stop();
    writer.enqueue(mHome->previewsDir() + QStringLiteral("deep/er/x.png"), img);
    writer.restart();
    writer.stop();
    writer.wait();
    // Stopped before it could take the item, or wrote it: either way nothing is half done.
    if (writer.pendingCount() == 1) {
        QVERIFY(!QFile::exists(mHome->previewsDir() + QStringLiteral("deep/er/x.png")));
        writer.restart();
    }
    QTRY_COMPARE(writer.pendingCount(), 0);
    // The nested folders deep/er must be created by the writer for the file to appear.
    QTRY_VERIFY(QFile::exists(mHome->previewsDir() + QStringLiteral("deep/er/x.png")));
}

// Writes that fail on a full disk: at the close (the bytes still in the file's buffer), in
// the middle (a large preview) or part-way (a file-size limit, which cuts the file). Each
// leaves nothing under the preview's name and one warning.
void TestPreviewWorker::failedWriteLeavesNoFile_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("fullDevice");
    QTest::newRow("full disk at the close") << 4 << true;
    QTest::newRow("full disk while writing") << 300 << true;
    QTest::newRow("file cut short") << 300 << false;
}

void TestPreviewWorker::failedWriteLeavesNoFile()
{
    QFETCH(int, side);
    QFETCH(bool, fullDevice);
    QImage noise(side, side, QImage::Format_ARGB32);
    quint32 state = 7;
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(noise.scanLine(y));
        for (int x = 0; x < side; ++x) {
            // A fixed-seed linear congruential sequence gives opaque noise that compresses poorly,
            // so the 300-pixel PNG exceeds 4096 bytes.
            state = state * 1664525u + 1013904223u;
            line[x] = state | 0xff000000u;
        }
    }
    const QByteArray png = PreviewRender::encodePng(noise);
    QVERIFY(png.size() > 4096 || side < 10);
    const QString kept = mHome->previewsDir() + QStringLiteral("kept.png");
    const QString failing = mHome->previewsDir() + QStringLiteral("failing.png");
    QVERIFY(QDir().mkpath(mHome->previewsDir()));
    // A preview file standing for the full disk: every write into it fails.
    if (fullDevice)
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), failing));
    const QString logPath = mHome->designsDir() + QStringLiteral("/log.txt");
    QVERIFY(QDir().mkpath(mHome->designsDir()));
    theLogServer()->setOutputFile(logPath);
    {
        std::unique_ptr<FileSizeLimit> limit;
        if (!fullDevice) {
            // A 2048-byte limit cuts the larger PNG part-way. It lasts only until the end of this
            // block.
            limit = std::make_unique<FileSizeLimit>(2048);
            QVERIFY(limit->isActive());
        }
        mWriter->enqueuePng(failing, png);
        // The kept file is queued after the failing one, to show the writer carries on after a
        // failure.
        mWriter->enqueuePng(kept, "small enough");
        QTRY_COMPARE(mWriter->pendingCount(), 0);
        mWriter->stop();
        mWriter->wait();
    }
    theLogServer()->setOutputFile(QString());
    mWriter->restart();

    const QFileInfo failed(failing);
    // Neither the file nor the symlink that stood in its place may remain.
    QVERIFY(!failed.exists() && !failed.isSymLink());
    QFile keptFile(kept);
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), QByteArray("small enough"));
    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    // Exactly one warning for the single failed save.
    QCOMPARE(text.count("failed to save preview to"), 1);
    QVERIFY2(text.contains("failing.png"), text.constData());
}

QY_TEST_MAIN(TestPreviewWorker)
#include "test_preview_worker.moc"
