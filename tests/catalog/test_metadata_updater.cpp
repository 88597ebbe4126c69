/*
 * Checks how MetaDataUpdater writes delivered design metadata and content hashes into a Project's
 * file records, and when it saves. init builds a fresh Project for each test, addRecord adds File
 * records to it, and updater constructs the object under test with three callbacks that read
 * mSyncing, count saves in mSaves and report mPass. The tests cover several cases: changes are
 * made without undo commands but still leave the project unsaved; deliveries for another file
 * version are dropped; read failures are only counted; deliveries are held while syncing and later
 * applied in order; checkpoint saves happen within a pass; and the end of a pass saves and sends a
 * usage event.
 */
#include "catalog/MetaDataUpdater.h"

#include "catalog/File.h"
#include "catalog/Project.h"
#include "catalog/ThreadPool.h"
#include "properties/GUndoStack.h"
#include "support/main/TestMain.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

const QString kPath = QStringLiteral("/designs/rose.pes");
// An interval long enough that it cannot elapse during the test.
constexpr qint64 kHourMs = 60 * 60 * 1000;
constexpr qint64 kShortMs = 50;

// The updater reads the monotonic clock and nothing tells when its interval is over, so the
// interval has to pass in earnest; timed from a moment after the updater's own clock started.
void letIntervalPass(const QElapsedTimer& since, qint64 intervalMs)
{
    // Loops rather than sleeping once, until strictly more than intervalMs has elapsed, in case
    // one sleep ends early.
    while (since.elapsed() <= intervalMs)
        QTest::qSleep(int(intervalMs + 1 - since.elapsed()));
}

DesignMetaData metadataFor(const QString& path, quint64 size = 100, quint64 time = 200)
{
    DesignMetaData m;
    m.sourcePath = path;
    // Request keys for a path are "path:" followed by the UTF-8 path; onDesignProcessed is handed
    // keys of this form below.
    m.requestKey = QByteArray("path:") + path.toUtf8();
    m.name = QStringLiteral("Rose");
    m.designSize = QSizeF(12.5, 30);
    m.stitchCount = 4321;
    // The first and third threads are identical, so they should map to one pool thread with the
    // same id.
    m.threads = {{0xFF0000, "Red", "Madeira"}, {0x00FF00, "Green", "Madeira"},
                 {0xFF0000, "Red", "Madeira"}};
    // The default size and time match addRecord's defaults, so metadataFor(path) matches a record
    // added with defaults.
    m.fileSize = size;
    m.modificationTime = time;
    return m;
}

} // namespace

class TestMetaDataUpdater : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void metadataIsStoredWithoutUndo();
    void otherFileVersionIsDropped_data();
    void otherFileVersionIsDropped();
    void readFailureOnlyCounts();
    void contentHashOfAProvisionalRequest();
    void designProcessedIgnoresNothingNew_data();
    void designProcessedIgnoresNothingNew();
    void syncHoldsDeliveriesBackInOrder();
    void checkpointsNeedBothThresholds();
    void passEndSavesAndReports();

private:
    QSharedPointer<File> addRecord(const QString& path, quint64 size = 100, quint64 time = 200);
    std::unique_ptr<MetaDataUpdater> updater();

    QSharedPointer<Project> mProject;
    bool mSyncing = false;
    bool mPass = false;
    int mSaves = 0;
};

void TestMetaDataUpdater::init()
{
    mProject.reset(new Project);
    mSyncing = false;
    mPass = false;
    mSaves = 0;
}

QSharedPointer<File> TestMetaDataUpdater::addRecord(const QString& path, quint64 size,
                                                    quint64 time)
{
    QSharedPointer<File> file(new File(mProject.data()));
    file->setAbsoluteFilePath(path);
    file->setFileSize(size);
    file->setModificationDate(time);
    // setFiles replaces the whole list, so the current list is copied, extended and set back.
    IFileList files = mProject->files();
    files.append(file);
    mProject->setFiles(files);
    return file;
}

std::unique_ptr<MetaDataUpdater> TestMetaDataUpdater::updater()
{
    // The callbacks are, in order: whether a sync is running, a save that counts itself and
    // reports success, and whether a preview pass is active.
    return std::make_unique<MetaDataUpdater>(
        mProject, MetaDataUpdater::Callbacks{[this] { return mSyncing; },
                                             [this] { ++mSaves; return true; },
                                             [this] { return mPass; }});
}

void TestMetaDataUpdater::metadataIsStoredWithoutUndo()
{
    const auto record = addRecord(kPath);
    auto u = updater();
    // Precondition: the new project starts with a clean undo stack.
    QVERIFY(mProject->undoStack()->isSaved());
    u->applyMetadata(metadataFor(kPath));
    QCOMPARE(record->name(), QStringLiteral("Rose"));
    QCOMPARE(record->designSize(), QSizeF(12.5, 30));
    QCOMPARE(record->stitchCount(), 4321);
    const QList<int> ids = record->threadIds();
    QCOMPARE(ids.size(), 3);
    QCOMPARE(ids.at(0), ids.at(2)); // the same thread twice gives its id twice
    QVERIFY(ids.at(0) != ids.at(1));
    QCOMPARE(mProject->threadPool()->threadById(ids.at(1))->color(), QColor(0, 255, 0));
    QCOMPARE(mProject->undoStack()->count(), 0);
    // No undo command is pushed, yet the project still counts as changed and unsaved.
    QVERIFY(!mProject->undoStack()->isSaved());
    // The processed count rises only for metadata that was actually applied.
    QCOMPARE(u->processedCount(), 1);
}

void TestMetaDataUpdater::otherFileVersionIsDropped_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<quint64>("size");
    QTest::addColumn<quint64>("time");
    // A timestamp one unit off or a size one byte off marks another version of the file; a path
    // differing only in case finds no record at all.
    QTest::newRow("other time") << kPath << quint64(100) << quint64(201);
    QTest::newRow("other size") << kPath << quint64(101) << quint64(200);
    QTest::newRow("not in catalog") << QStringLiteral("/designs/ROSE.pes") << quint64(100)
                                    << quint64(200);
}

void TestMetaDataUpdater::otherFileVersionIsDropped()
{
    QFETCH(QString, path);
    QFETCH(quint64, size);
    QFETCH(quint64, time);
    const auto record = addRecord(kPath);
    auto u = updater();
    DesignMetaData m = metadataFor(path, size, time);
    u->applyMetadata(m);
    // The failed read for the wrong version is dropped as well, so the format-error count stays 0:
    // the version check comes before failures are counted.
    m.readFailed = true;
    u->applyMetadata(m);
    QCOMPARE(record->stitchCount(), 0);
    QVERIFY(mProject->undoStack()->isSaved());
    QCOMPARE(u->processedCount(), 0);
    QCOMPARE(u->formatErrorCount(), 0);
}

void TestMetaDataUpdater::readFailureOnlyCounts()
{
    const auto record = addRecord(kPath);
    // The name is set before the failed delivery, so the test can show it survives.
    record->setName(QStringLiteral("Old"));
    auto u = updater();
    DesignMetaData m = metadataFor(kPath);
    m.readFailed = true;
    u->applyMetadata(m);
    QCOMPARE(record->name(), QStringLiteral("Old"));
    QCOMPARE(u->formatErrorCount(), 1);
    QCOMPARE(u->processedCount(), 0);
    QVERIFY(mProject->undoStack()->isSaved());
}

void TestMetaDataUpdater::contentHashOfAProvisionalRequest()
{
    const auto record = addRecord(kPath, 5, 6);
    auto u = updater();
    const QByteArray hash(16, '\x5a');
    // The size and time match the record's 5 and 6, so the hash is applied, again without an undo
    // entry but marking the project unsaved.
    u->onDesignProcessed(QByteArray("path:") + kPath.toUtf8(), hash, 5, 6);
    QCOMPARE(record->contentHash(), hash);
    QVERIFY(!mProject->undoStack()->isSaved());
    QCOMPARE(mProject->undoStack()->count(), 0);
    // A stale stat leaves the record alone.
    const auto other = addRecord(QStringLiteral("/designs/b.pes"), 5, 6);
    // The record was added after the updater's path index was built, so the index is rebuilt to
    // make the record findable.
    u->invalidatePathIndex();
    // The time 7 differs from the record's 6, so the stat is stale and the hash is not stored.
    u->onDesignProcessed("path:/designs/b.pes", hash, 5, 7);
    QVERIFY(other->contentHash().isEmpty());
}

void TestMetaDataUpdater::designProcessedIgnoresNothingNew_data()
{
    QTest::addColumn<QByteArray>("requestKey");
    QTest::addColumn<QByteArray>("contentHash");
    QTest::newRow("empty hash") << QByteArray("path:") + kPath.toUtf8() << QByteArray();
    // A hash equal to its own request key brings nothing new, just like an empty hash.
    QTest::newRow("hash equals key") << QByteArray(16, '\x11') << QByteArray(16, '\x11');
}

void TestMetaDataUpdater::designProcessedIgnoresNothingNew()
{
    QFETCH(QByteArray, requestKey);
    QFETCH(QByteArray, contentHash);
    const auto record = addRecord(kPath, 0, 0);
    auto u = updater();
    // Even while syncing, such deliveries are not buffered; they are dropped at once.
    mSyncing = true; // not even buffered
    u->onDesignProcessed(requestKey, contentHash, 0, 0);
    QCOMPARE(u->bufferedCount(), 0);
    QVERIFY(mProject->undoStack()->isSaved());
}

void TestMetaDataUpdater::syncHoldsDeliveriesBackInOrder()
{
    const auto early = addRecord(QStringLiteral("/d/early.pes"));
    auto u = updater();
    // This first delivery is applied while not syncing; it builds the path index before kPath has
    // a record.
    u->applyMetadata(metadataFor(early->absoluteFilePath())); // the path index exists now
    mSyncing = true;
    const QByteArray hash(16, '\x22');
    DesignMetaData first = metadataFor(kPath);
    first.name = QStringLiteral("First");
    DesignMetaData second = metadataFor(kPath);
    second.name = QStringLiteral("Second");
    u->applyMetadata(first);
    u->onDesignProcessed(QByteArray("path:") + kPath.toUtf8(), hash, 100, 200);
    u->applyMetadata(second);
    // All three deliveries, the two metadata and the hash, wait while the sync runs.
    QCOMPARE(u->bufferedCount(), 3);
    // The sync brings the record in while the deliveries wait.
    const auto record = addRecord(kPath);
    mSyncing = false;
    // The flush is called after syncing has ended and replays the deliveries in arrival order, so
    // "Second" overwrites "First".
    u->flushBufferedDeliveries();
    QCOMPARE(u->bufferedCount(), 0);
    QCOMPARE(record->name(), QStringLiteral("Second"));
    QCOMPARE(record->contentHash(), hash);
    QCOMPARE(u->processedCount(), 3);
}

void TestMetaDataUpdater::checkpointsNeedBothThresholds()
{
    QList<QSharedPointer<File>> records;
    for (int i = 0; i < 4; ++i)
        records.append(addRecord(QStringLiteral("/d/%1.pes").arg(i)));
    auto u = updater();
    // Three deliveries within an interval no machine, however busy, lets pass: no checkpoint.
    u->setCheckpointPolicy(kHourMs, 3);
    mPass = true;
    // Starting the pass starts the updater's clock before sinceStart, so once sinceStart passes
    // the interval, the updater's interval has passed too.
    u->onPreviewWorkStarted();
    QElapsedTimer sinceStart;
    sinceStart.start();
    // These three deliveries reach the count, but the interval of an hour has not passed.
    for (int i = 0; i < 3; ++i)
        u->applyMetadata(metadataFor(records[i]->absoluteFilePath()));
    QCOMPARE(mSaves, 0);
    // The interval over as well: the next delivery saves.
    u->setCheckpointPolicy(kShortMs, 3);
    letIntervalPass(sinceStart, kShortMs);
    // The fourth delivery comes after both thresholds are met and triggers the save.
    u->applyMetadata(metadataFor(records[3]->absoluteFilePath()));
    QCOMPARE(mSaves, 1);
    // Time alone is not enough.
    QElapsedTimer sinceCheckpoint;
    sinceCheckpoint.start();
    letIntervalPass(sinceCheckpoint, kShortMs);
    // Only one delivery since the checkpoint is short of the count of 3, so no save happens.
    u->applyMetadata(metadataFor(records[0]->absoluteFilePath()));
    QCOMPARE(mSaves, 1);
    // Outside a pass there is no checkpoint, although both thresholds are passed now.
    mPass = false;
    for (int i = 0; i < 4; ++i)
        u->applyMetadata(metadataFor(records[i]->absoluteFilePath()));
    QCOMPARE(mSaves, 1);
}

void TestMetaDataUpdater::passEndSavesAndReports()
{
    const auto good = addRecord(QStringLiteral("/d/good.pes"));
    const auto good2 = addRecord(QStringLiteral("/d/good2.pes"));
    const auto bad = addRecord(QStringLiteral("/d/bad.pes"));
    auto u = updater();
    QString name;
    QHash<QString, QVariant> props;
    int events = 0;
    // The sink records the last event's name and properties and counts the events.
    u->setUsageEventSink([&](const QString& n, const QHash<QString, QVariant>& p) {
        name = n;
        props = p;
        ++events;
    });
    u->onPreviewWorkStarted();
    u->applyMetadata(metadataFor(good->absoluteFilePath()));
    u->applyMetadata(metadataFor(good2->absoluteFilePath()));
    DesignMetaData failed = metadataFor(bad->absoluteFilePath());
    failed.readFailed = true;
    u->applyMetadata(failed);
    // Ending the pass saves once and reports two processed records and one format error.
    u->onPreviewWorkFinished();
    QCOMPARE(mSaves, 1);
    QCOMPARE(events, 1);
    QCOMPARE(name, QStringLiteral("qy sweep finished"));
    QCOMPARE(props.value("num processed").toInt(), 2);
    QCOMPARE(props.value("num format errors").toInt(), 1);
    // A pass with nothing to do still reports.
    u->onPreviewWorkStarted();
    u->onPreviewWorkFinished();
    QCOMPARE(events, 2);
    QCOMPARE(props.value("num processed").toInt(), 0);
}

QY_TEST_MAIN(TestMetaDataUpdater)
#include "test_metadata_updater.moc"
