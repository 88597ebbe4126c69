#include "preview/PreviewCache.h"

#include "catalog/MetaDataUpdater.h"
#include "preview/PreviewPlaceholders.h"
#include "preview/PreviewSweeper.h"
#include "preview/QuarantineList.h"
#include "preview/RenderDiagnostics.h"
#include "preview_fixture.h"
#include "support/ProcessThreads.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace pvtest;

namespace {

// A cache's preview workers: two threads that take their class's name, cut to 15 bytes.
constexpr int kWorkerCount = 2;
const QByteArray kWorkerThreadName = QByteArrayLiteral("PreviewPipeline");

QImage solid(int w, int h, QRgb colour)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(colour);
    return img;
}

QList<IFilePtr> asFiles(const QList<QSharedPointer<File>>& records)
{
    QList<IFilePtr> files;
    for (const auto& r : records)
        files.append(r);
    return files;
}

} // namespace

class TestPreviewCache : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Before any cache exists in this process.
    void listenerNeverCreatesTheCache();
    void shutdownWithoutCacheDoesNothing();

    void init();
    void cleanup();
    void sizesAskForTiles_data();
    void sizesAskForTiles();
    void firstRequestQueuesOnceAndAnswersLoading();
    void provisionalResultReachesListenersUnderTheHash();
    void otherSizeIsShownWhileTheRightOneIsMade();
    void pausedLeavesUnreadFilesAlone();
    void failedKeyAnswersErrorUntilClear();
    void capacityDropsOldestRequestsAndTheirListeners();
    void destroyedListenerIsNeverCalled();
    void shutdownForgetsListeners();
    void synchronousAnswers();
    void synchronousNewFileReportsWhatItLearnt();
    void diagnosticsLine();

    void fillCountsProgressAt50And100And120();
    void fillWithNothingMissingJustStartsAndFinishes_data();
    void fillWithNothingMissingJustStartsAndFinishes();
    void emptyPreviewFileIsPaintedAgain();
    void pausedFillLeavesOutUnreadFiles();
    void tileDoneBeforeTheTotalIsNotCounted();
    void keyFailedBeforeTheAnswerCountsAsDone();
    void newerFillReplacesTheOlder();
    void folderOfDesignsEndToEnd();

private:
    // A cache whose workers are stopped, so that the test takes and answers requests itself.
    std::unique_ptr<PreviewCache> manualCache();
    QSharedPointer<File> designFile(const QString& name, const QByteArray& bytes,
                                    bool hashed = false);

    std::unique_ptr<DataHome> mHome;
    std::unique_ptr<Catalog> mCatalog;
};

void TestPreviewCache::listenerNeverCreatesTheCache()
{
    QVERIFY(!PreviewCache::liveInstance());
    delete new RecordingListener;
    QVERIFY(!PreviewCache::liveInstance());
}

void TestPreviewCache::shutdownWithoutCacheDoesNothing()
{
    PreviewCache::shutdown();
    QVERIFY(!PreviewCache::liveInstance());
}

void TestPreviewCache::init()
{
    mHome.reset();
    mHome = std::make_unique<DataHome>();
    mCatalog = std::make_unique<Catalog>();
    QuarantineList::instance()->reload();
    RenderDiagnostics::resetForTest();
}

void TestPreviewCache::cleanup()
{
    mCatalog.reset();
}

std::unique_ptr<PreviewCache> TestPreviewCache::manualCache()
{
    const QSet<qint64> before = ProcessThreads::ids();
    auto cache = std::make_unique<PreviewCache>();
    // The workers are the cache's threads that take the class's name as they start.
    QSet<qint64> workers;
    const bool started = QTest::qWaitFor(
        [&] {
            workers.clear();
            for (qint64 id : ProcessThreads::ids() - before) {
                if (ProcessThreads::name(id) == kWorkerThreadName)
                    workers.insert(id);
            }
            return workers.size() == kWorkerCount;
        },
        10000);
    // The workers end their loops; the queue takes work again only once they have gone.
    cache->requestQueue().stop();
    if (!started || !ProcessThreads::waitUntilEnded(workers))
        return nullptr;
    cache->requestQueue().resume();
    return cache;
}

QSharedPointer<File> TestPreviewCache::designFile(const QString& name, const QByteArray& bytes,
                                                  bool hashed)
{
    const QString path = writeFile(mHome->designsDir() + QLatin1Char('/') + name, bytes);
    return mCatalog->add(path, hashed ? md5(bytes) : QByteArray());
}

void TestPreviewCache::sizesAskForTiles_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("target");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("400") << 400 << 0;
    QTest::newRow("1000") << 1000 << 0;
    QTest::newRow("128") << 128 << 128;
}

void TestPreviewCache::sizesAskForTiles()
{
    QFETCH(int, size);
    QFETCH(int, target);
    auto cache = manualCache();
    QVERIFY(cache);
    const auto file = designFile("a.dst", dstDesign(50, 1), true);
    RecordingListener listener;
    cache->previewImage(file, size, &listener);
    PreviewRequestQueue::ActiveRequest taken = cache->requestQueue().takeBlocking();
    QCOMPARE(taken.request().targetSize, target);
    QCOMPARE(taken.request().key, file->contentHash());
    QCOMPARE(taken.request().previewDir, mHome->previewsDir());
}

void TestPreviewCache::firstRequestQueuesOnceAndAnswersLoading()
{
    auto cache = manualCache();
    QVERIFY(cache);
    const auto file = designFile("a.dst", dstDesign(50, 1), true);
    RecordingListener listener;
    QCOMPARE(cache->previewImage(file, 128, &listener), PreviewPlaceholders::loadingImage());
    QCOMPARE(cache->previewImage(file, 128, &listener), PreviewPlaceholders::loadingImage());
    QCOMPARE(cache->waitingCount(), 1);
    QCOMPARE(cache->requestQueue().queuedCount(file->contentHash()), 1);
}

void TestPreviewCache::provisionalResultReachesListenersUnderTheHash()
{
    auto cache = manualCache();
    QVERIFY(cache);
    const QByteArray bytes = dstDesign(50, 2);
    const auto file = designFile("new.dst", bytes);
    RecordingListener a, b;
    cache->previewImage(file, 64, &a);
    cache->previewImage(file, 64, &b);
    const QByteArray provisional = PreviewRequestQueue::provisionalKeyForPath(file->absoluteFilePath());
    QCOMPARE(cache->requestQueue().queuedCount(provisional), 1);
    QSignalSpy processed(cache.get(), &PreviewCache::designProcessed);

    cache->previewLoaded(provisional, md5(bytes), new QImage(solid(64, 32, 0xff112233)), 64, 77, 88);
    QCOMPARE(a.calls.size(), 1);
    QCOMPARE(b.calls.size(), 1);
    QCOMPARE(cache->waitingCount(), 0);
    QCOMPARE(processed.size(), 1);
    QCOMPARE(processed.first().at(0).toByteArray(), provisional);
    QCOMPARE(processed.first().at(1).toByteArray(), md5(bytes));
    QCOMPARE(processed.first().at(2).toULongLong(), 77ull);
    // Once the catalog knows the hash, the tile is there.
    file->setContentHash(md5(bytes));
    QCOMPARE(cache->previewImage(file, 64, &a), solid(64, 32, 0xff112233));
}

void TestPreviewCache::otherSizeIsShownWhileTheRightOneIsMade()
{
    auto cache = manualCache();
    QVERIFY(cache);
    const auto file = designFile("a.dst", dstDesign(50, 3), true);
    RecordingListener l;
    cache->previewImage(file, 128, &l);
    { auto t = cache->requestQueue().takeBlocking(); }
    cache->previewLoaded(file->contentHash(), file->contentHash(),
                         new QImage(solid(128, 128, 0xff00ff00)), 128, 0, 0);
    QCOMPARE(cache->previewImage(file, 256, &l), solid(128, 128, 0xff00ff00));
    PreviewRequestQueue::ActiveRequest t = cache->requestQueue().takeBlocking();
    QCOMPARE(t.request().targetSize, 256);
    t.release();
    QCOMPARE(cache->previewImage(file, 128, &l), solid(128, 128, 0xff00ff00));
    QCOMPARE(cache->requestQueue().queuedCount(file->contentHash()), 0);
}

void TestPreviewCache::pausedLeavesUnreadFilesAlone()
{
    auto cache = manualCache();
    QVERIFY(cache);
    cache->paused = true;
    const auto unread = designFile("u.dst", dstDesign(50, 4));
    const auto known = designFile("k.dst", dstDesign(50, 5), true);
    RecordingListener l;
    QCOMPARE(cache->previewImage(unread, 128, &l), PreviewPlaceholders::loadingImage());
    QCOMPARE(cache->previewImage(unread, 0, nullptr), PreviewPlaceholders::loadingImage());
    QCOMPARE(cache->waitingCount(), 0);
    cache->previewLoaded(known->contentHash(), known->contentHash(),
                         new QImage(solid(128, 64, 0xff0000ff)), 128, 0, 0);
    QCOMPARE(cache->previewImage(known, 128, &l), solid(128, 64, 0xff0000ff));
}

void TestPreviewCache::failedKeyAnswersErrorUntilClear()
{
    auto cache = manualCache();
    QVERIFY(cache);
    const auto file = designFile("f.dst", dstDesign(50, 6), true);
    cache->requestQueue().markFailed(file->contentHash());
    RecordingListener l;
    for (int size : {32, 128, 400})
        QCOMPARE(cache->previewImage(file, size, &l), PreviewPlaceholders::errorImage());
    QCOMPARE(cache->previewImage(file, 0, nullptr), PreviewPlaceholders::errorImage());
    cache->clear();
    QCOMPARE(cache->previewImage(file, 128, &l), PreviewPlaceholders::loadingImage());
}

void TestPreviewCache::capacityDropsOldestRequestsAndTheirListeners()
{
    auto cache = manualCache();
    QVERIFY(cache);
    RecordingListener l;
    QList<QSharedPointer<File>> files;
    for (int i = 0; i < 4; ++i) {
        files.append(designFile(QStringLiteral("c%1.dst").arg(i), dstDesign(40, 10 + i), true));
        cache->previewImage(files.last(), 96, &l);
    }
    cache->setRequestQueueCapacity(2);
    QCOMPARE(cache->waitingCount(), 2);
    QCOMPARE(cache->requestQueue().queuedCount(files[0]->contentHash()), 0);
    QCOMPARE(cache->requestQueue().queuedCount(files[1]->contentHash()), 0);
    QCOMPARE(cache->requestQueue().queuedCount(files[3]->contentHash()), 1);
    cache->previewLoaded(files[0]->contentHash(), files[0]->contentHash(),
                         new QImage(solid(8, 8, 0xff000000)), 96, 0, 0);
    QVERIFY(l.calls.isEmpty());
}

void TestPreviewCache::destroyedListenerIsNeverCalled()
{
    auto cache = manualCache();
    QVERIFY(cache);
    const auto file = designFile("d.dst", dstDesign(50, 7), true);
    auto* doomed = new RecordingListener;
    RecordingListener survivor;
    cache->previewImage(file, 64, doomed);
    cache->previewImage(file, 64, &survivor);
    delete doomed;
    QCOMPARE(cache->waitingCount(), 1);
    cache->previewLoaded(file->contentHash(), file->contentHash(),
                         new QImage(solid(8, 8, 0xff000000)), 64, 0, 0);
    QCOMPARE(survivor.calls.size(), 1);
}

void TestPreviewCache::shutdownForgetsListeners()
{
    auto cache = std::make_unique<PreviewCache>();
    QCOMPARE(PreviewCache::liveInstance(), cache.get());
    const auto file = designFile("s.dst", dstDesign(50, 8), true);
    auto* listener = new RecordingListener;
    cache->requestQueue().stop(); // keep the request from being served before shutdown
    cache->previewImage(file, 64, listener);
    PreviewCache::shutdown();
    QVERIFY(!PreviewCache::liveInstance());
    QCOMPARE(cache->waitingCount(), 0);
    delete listener; // must not reach the stopped cache
    // A result that was still on its way is dropped.
    cache->previewLoaded(file->contentHash(), file->contentHash(),
                         new QImage(solid(8, 8, 0xff000000)), 64, 0, 0);
    PreviewCache::shutdown(); // a second call does nothing
}

void TestPreviewCache::synchronousAnswers()
{
    auto cache = manualCache();
    QVERIFY(cache);
    const QByteArray bytes = dstDesign(200, 9);
    const auto file = designFile("sync.dst", bytes, true);
    cache->previewLoaded(file->contentHash(), file->contentHash(),
                         new QImage(solid(50, 50, 0xff00ffff)), 50, 0, 0);
    // A smaller cached tile does not answer a full-size request: that is rendered, not cached.
    const QImage full = cache->previewImage(file, 0, nullptr);
    QVERIFY(std::max(full.width(), full.height()) >= 400);
    RecordingListener l;
    QCOMPARE(cache->previewImage(file, 50, &l), solid(50, 50, 0xff00ffff));
    // A cached full-size entry is answered as it is.
    const auto other = designFile("other.dst", dstDesign(200, 19), true);
    cache->previewLoaded(other->contentHash(), other->contentHash(),
                         new QImage(solid(400, 200, 0xffabcdef)), 0, 0, 0);
    QCOMPARE(cache->previewImage(other, 0, nullptr), solid(400, 200, 0xffabcdef));
}

void TestPreviewCache::synchronousNewFileReportsWhatItLearnt()
{
    auto cache = manualCache();
    QVERIFY(cache);
    const QByteArray bytes = dstDesign(200, 20);
    const auto file = designFile("fresh.dst", bytes);
    QSignalSpy meta(cache.get(), &PreviewCache::metadataReady);
    QSignalSpy processed(cache.get(), &PreviewCache::designProcessed);
    const QImage image = cache->previewImage(file, 0, nullptr);
    QVERIFY(!image.isNull());
    QCOMPARE(meta.size(), 1);
    QCOMPARE(meta.first().first().value<DesignMetaData>().sourcePath, file->absoluteFilePath());
    QCOMPARE(processed.size(), 1);
    QCOMPARE(processed.first().at(1).toByteArray(), md5(bytes));
    file->setContentHash(md5(bytes));
    QCOMPARE(cache->previewImage(file, 0, nullptr), image);

    const auto broken = designFile("broken.pes", "nonsense");
    QCOMPARE(cache->previewImage(broken, 0, nullptr), PreviewPlaceholders::errorImage());
}

void TestPreviewCache::diagnosticsLine()
{
    auto cache = manualCache();
    QVERIFY(cache);
    QCOMPARE(cache->renderProgressDiagnostics(), QStringLiteral("no fill active"));
    const auto a = designFile("a.dst", dstDesign(30, 1), true);
    const auto b = designFile("b.dst", dstDesign(30, 2));
    cache->startBackgroundFill(asFiles({a, b}));
    QVERIFY(cache->renderProgressDiagnostics().startsWith("still counting (generation 1)"));
    QSignalSpy total(cache.get(), &PreviewCache::previewRenderTotal);
    QVERIFY(total.wait(5000));
    const QString line = cache->renderProgressDiagnostics();
    QVERIFY2(line.startsWith("generation 1, 0 of 2 rendered, 2 still missing: "), qPrintable(line));
    QVERIFY(line.contains(QString::fromLatin1(a->contentHash().toHex()) + " [queued]"));
    QVERIFY(line.contains(b->absoluteFilePath() + " [queued]"));
}

void TestPreviewCache::fillCountsProgressAt50And100And120()
{
    PreviewCache cache;
    QList<QSharedPointer<File>> files;
    for (int i = 0; i < 120; ++i)
        files.append(designFile(QStringLiteral("p/%1.dst").arg(i), dstDesign(30, 100 + i), i % 2));
    QSignalSpy started(&cache, &PreviewCache::previewWorkStarted);
    QSignalSpy total(&cache, &PreviewCache::previewRenderTotal);
    QSignalSpy progress(&cache, &PreviewCache::previewRenderProgress);
    QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
    cache.startBackgroundFill(asFiles(files));
    QCOMPARE(started.size(), 1);
    QVERIFY(finished.wait(60000));
    QCOMPARE(total.size(), 1);
    QCOMPARE(total.first().first().toInt(), 120);
    QList<QPair<int, int>> seen;
    for (const auto& args : progress)
        seen.append({args.at(0).toInt(), args.at(1).toInt()});
    QCOMPARE(seen, (QList<QPair<int, int>>{{50, 120}, {100, 120}, {120, 120}}));
    QCOMPARE(finished.size(), 1);
}

void TestPreviewCache::fillWithNothingMissingJustStartsAndFinishes_data()
{
    QTest::addColumn<bool>("empty");
    QTest::newRow("all stored") << false;
    QTest::newRow("empty list") << true;
}

void TestPreviewCache::fillWithNothingMissingJustStartsAndFinishes()
{
    QFETCH(bool, empty);
    PreviewCache cache;
    QList<QSharedPointer<File>> files;
    if (!empty) {
        for (int i = 0; i < 3; ++i) {
            files.append(designFile(QStringLiteral("s%1.dst").arg(i), dstDesign(30, i), true));
            writeFile(mHome->pngPath(files.last()->contentHash()), "whatever is stored");
        }
    }
    QSignalSpy total(&cache, &PreviewCache::previewRenderTotal);
    QSignalSpy progress(&cache, &PreviewCache::previewRenderProgress);
    QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
    cache.startBackgroundFill(asFiles(files));
    QVERIFY(finished.wait(10000));
    QCOMPARE(total.size(), 0);
    QCOMPARE(progress.size(), 0);
}

// An empty file is what a full disk left behind: the next fill paints its design again.
void TestPreviewCache::emptyPreviewFileIsPaintedAgain()
{
    PreviewCache cache;
    QList<QSharedPointer<File>> files;
    for (int i = 0; i < 3; ++i)
        files.append(designFile(QStringLiteral("s%1.dst").arg(i), dstDesign(30, i), true));
    writeFile(mHome->pngPath(files.at(0)->contentHash()), "whatever is stored");
    writeFile(mHome->pngPath(files.at(1)->contentHash()), QByteArray());
    writeFile(mHome->pngPath(files.at(2)->contentHash()), "x");
    QCOMPARE(PreviewSweeper::listCachedKeys(mHome->previewsDir(), nullptr),
             QSet<QByteArray>({files.at(0)->contentHash(), files.at(2)->contentHash()}));

    QSignalSpy total(&cache, &PreviewCache::previewRenderTotal);
    QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
    cache.startBackgroundFill(asFiles(files));
    QVERIFY(finished.wait(10000));
    QCOMPARE(total.size(), 1);
    QCOMPARE(total.first().first().toInt(), 1);
    QTRY_VERIFY(!QImage(mHome->pngPath(files.at(1)->contentHash())).isNull());
}

void TestPreviewCache::pausedFillLeavesOutUnreadFiles()
{
    auto cache = manualCache();
    QVERIFY(cache);
    cache->paused = true;
    const auto known = designFile("k.dst", dstDesign(30, 1), true);
    const auto unread = designFile("u.dst", dstDesign(30, 2));
    QSignalSpy total(cache.get(), &PreviewCache::previewRenderTotal);
    cache->startBackgroundFill(asFiles({known, unread}));
    QVERIFY(total.wait(5000));
    QCOMPARE(total.first().first().toInt(), 1);
    QCOMPARE(cache->requestQueue().queuedCount(known->contentHash()), 1);
}

void TestPreviewCache::tileDoneBeforeTheTotalIsNotCounted()
{
    auto cache = manualCache();
    QVERIFY(cache);
    const auto a = designFile("a.dst", dstDesign(30, 1), true);
    const auto b = designFile("b.dst", dstDesign(30, 2), true);
    QSignalSpy total(cache.get(), &PreviewCache::previewRenderTotal);
    cache->startBackgroundFill(asFiles({a, b}));
    // A visible tile of a finishes before the sweeper's answer is handled.
    cache->previewLoaded(a->contentHash(), a->contentHash(), new QImage(solid(8, 8, 0xff000000)),
                         64, 0, 0);
    QVERIFY(total.wait(5000));
    QCOMPARE(total.first().first().toInt(), 1);
    QCOMPARE(cache->requestQueue().queuedCount(a->contentHash()), 0);
}

void TestPreviewCache::keyFailedBeforeTheAnswerCountsAsDone()
{
    auto cache = manualCache();
    QVERIFY(cache);
    const auto a = designFile("a.dst", dstDesign(30, 1), true);
    const auto b = designFile("b.dst", dstDesign(30, 2), true);
    QSignalSpy total(cache.get(), &PreviewCache::previewRenderTotal);
    QSignalSpy progress(cache.get(), &PreviewCache::previewRenderProgress);
    QSignalSpy finished(cache.get(), &PreviewCache::previewWorkFinished);
    const QSet<qint64> before = ProcessThreads::ids();
    cache->startBackgroundFill(asFiles({a, b}));
    // The sweeper lists and answers at once; its answer waits in the event queue until the
    // test lets events run, and a fails in between. Its thread ends after it answered (it may
    // have ended already: the thread exists once the fill returns, unless it is over).
    const QSet<qint64> sweeper = ProcessThreads::ids() - before;
    QVERIFY(ProcessThreads::waitUntilEnded(sweeper));
    cache->requestQueue().markFailed(a->contentHash());
    QVERIFY(total.wait(5000));
    QCOMPARE(total.first().first().toInt(), 2);
    QCOMPARE(finished.size(), 0);
    PreviewRequestQueue::ActiveRequest t = cache->requestQueue().takeBlocking();
    QCOMPARE(t.request().key, b->contentHash());
    cache->previewLoaded(b->contentHash(), b->contentHash(), nullptr, 0, 0, 0); // failed too
    QCOMPARE(finished.size(), 1);
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress.first().at(0).toInt(), 2);
}

void TestPreviewCache::newerFillReplacesTheOlder()
{
    auto cache = manualCache();
    QVERIFY(cache);
    QList<QSharedPointer<File>> first;
    for (int i = 0; i < 5; ++i)
        first.append(designFile(QStringLiteral("f%1.dst").arg(i), dstDesign(30, i), true));
    const auto second = designFile("second.dst", dstDesign(30, 99), true);
    QSignalSpy total(cache.get(), &PreviewCache::previewRenderTotal);
    cache->startBackgroundFill(asFiles(first));
    cache->startBackgroundFill(asFiles({second}));
    QVERIFY(total.wait(5000));
    // The second fill began after the first one's sweeper had ended: an answer of the first
    // was queued before the second's and has arrived by now.
    QCOMPARE(total.size(), 1);
    QCOMPARE(total.first().first().toInt(), 1);
    QCOMPARE(cache->requestQueue().queuedCount(first.first()->contentHash()), 0);
    QCOMPARE(cache->requestQueue().queuedCount(second->contentHash()), 1);
}

void TestPreviewCache::folderOfDesignsEndToEnd()
{
    // A folder as a scan finds it: records without content hashes, some designs unreadable.
    QList<QSharedPointer<File>> records;
    QList<QByteArray> contents;
    for (int i = 0; i < 24; ++i) {
        contents.append(dstDesign(150 + 20 * i, 500 + i, i % 3 != 0));
        records.append(designFile(QStringLiteral("folder/design-%1.dst").arg(i), contents.last()));
    }
    const auto copy = designFile("folder/copy-of-0.dst", contents.first());
    const auto broken = designFile("folder/broken.pes", "#PES0001 but nothing else");
    const auto empty = designFile("folder/empty.exp", QByteArray());
    records << copy << broken << empty;

    PreviewCache cache;
    int saves = 0;
    MetaDataUpdater updater(mCatalog->shared(),
                            {[] { return false; }, [&] { ++saves; return true; },
                             [] { return true; }});
    QHash<QString, QVariant> event;
    updater.setUsageEventSink([&](const QString& name, const QHash<QString, QVariant>& props) {
        QCOMPARE(name, QStringLiteral("qy sweep finished"));
        event = props;
    });
    connect(&cache, &PreviewCache::metadataReady, &updater, &MetaDataUpdater::applyMetadata);
    connect(&cache, &PreviewCache::designProcessed, &updater, &MetaDataUpdater::onDesignProcessed);
    connect(&cache, &PreviewCache::previewWorkStarted, &updater,
            &MetaDataUpdater::onPreviewWorkStarted);
    connect(&cache, &PreviewCache::previewWorkFinished, &updater,
            &MetaDataUpdater::onPreviewWorkFinished);
    QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
    cache.startBackgroundFill(asFiles(records));
    QVERIFY(finished.wait(60000));

    for (int i = 0; i < contents.size(); ++i) {
        QCOMPARE(records[i]->contentHash(), md5(contents[i]));
        QImage stored;
        QTRY_VERIFY(stored.load(mHome->pngPath(md5(contents[i]))));
        QVERIFY(std::max(stored.width(), stored.height()) >= 400);
        QVERIFY(records[i]->stitchCount() > 0);
        QCOMPARE(records[i]->name(), QStringLiteral("D%1").arg(500 + i));
        QVERIFY(records[i]->designSize().width() > 0);
        QVERIFY(!records[i]->threadIds().isEmpty());
    }
    QCOMPARE(copy->contentHash(), md5(contents.first()));
    QCOMPARE(broken->contentHash(), md5("#PES0001 but nothing else"));
    QCOMPARE(broken->stitchCount(), 0);
    QVERIFY(!mCatalog->project()->undoStack()->isSaved());
    QCOMPARE(saves, 1);
    QCOMPARE(event.value("num processed").toInt() + event.value("num format errors").toInt(),
             int(records.size()));
    QVERIFY(event.value("num format errors").toInt() >= 1);
    QCOMPARE(RenderDiagnostics::decodeDepth(), 0);

    // Every tile of the folder now answers from the stored previews; the broken ones with the
    // error tile, without a new decode.
    RecordingListener grid;
    for (const auto& r : records)
        cache.previewImage(r, 96, &grid);
    QTRY_COMPARE_WITH_TIMEOUT(grid.calls.size(), int(records.size()) - 2, 20000);
    QCOMPARE(cache.previewImage(broken, 96, &grid), PreviewPlaceholders::errorImage());
    QCOMPARE(cache.previewImage(empty, 96, &grid), PreviewPlaceholders::errorImage());
    for (const auto& r : records.mid(0, 24))
        QCOMPARE(std::max(cache.previewImage(r, 96, &grid).width(),
                          cache.previewImage(r, 96, &grid).height()), 96);

    // A second pass finds nothing to do.
    QSignalSpy total(&cache, &PreviewCache::previewRenderTotal);
    cache.startBackgroundFill(asFiles(records));
    QVERIFY(finished.wait(10000));
    QCOMPARE(total.size(), 0);
}

QY_TEST_MAIN(TestPreviewCache)
#include "test_preview_cache.moc"
