/*
 * Tests FileWatcher, which scans watch folders into a snapshot of each file's path, size and
 * modification time, compares it with the previous snapshot, and emits the difference as
 * FileChanges through filesChanged. The tests cover the synchronous refresh, direct calls to
 * refreshInternal on ScannerData, and refreshAsync on a worker thread. The abort check is
 * consulted during a scan, and an aborted scan keeps the old snapshot. Each test gets a fresh
 * TempHome with a "watched" folder from init, which cleanup deletes. The helpers fix both content
 * and modification time, so the expected results do not depend on the clock.
 */
#include "foundation/FileWatcher.h"

#include "support/RecordingProgress.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>

namespace {

// Creates parent folders first, so nested targets such as sub/resized.pes work; if the open fails,
// nothing is written and the test's comparisons catch it later.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

// Must run after writeFile, because writing resets the modification time; ReadWrite is used
// because setFileTime needs an open file.
void setModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(time, QFileDevice::FileModificationTime);
}

// Holds a refresh on its worker thread until released.
class GateCheck : public IAbortCheck
{
public:
    // Counts the call, then blocks until open() releases the semaphore. It puts the token back at
    // once, so after opening, every later call passes straight through. Returning 0 lets the scan
    // continue.
    int abortState() const override
    {
        ++mCalls;
        mGate.acquire();
        mGate.release();
        return 0;
    }
    void open() { mGate.release(); }
    int calls() const { return mCalls.load(); }

private:
    // Mutable because abortState is const; the semaphore starts at zero, so the first check
    // blocks.
    mutable QSemaphore mGate{0};
    mutable std::atomic<int> mCalls{0};
};

} // namespace

class TestFileWatcher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void fileInfoValues();
    void changeDetection();
    void nestedWatchFoldersListTwice();
    void filtersAndWatchFolders();
    void abortKeepsSnapshot();
    void abortAfterScanning();
    void asyncRequestsFoldIntoOneFollowUp();
    void changesTravelInQueuedSignals();
    void creatableByTypeName();

private:
    TempHome* mHome = nullptr;
    QString mRoot;
};

void TestFileWatcher::init()
{
    mHome = new TempHome;
    mRoot = mHome->path() + QStringLiteral("/watched");
    QDir().mkpath(mRoot);
}

void TestFileWatcher::cleanup()
{
    delete mHome;
    mHome = nullptr;
}

void TestFileWatcher::fileInfoValues()
{
    // A default FileInfo has an invalid time, size -1 and a null path.
    const FileWatcher::FileInfo none;
    QVERIFY(!none.lastModified().isValid());
    QCOMPARE(none.size(), qint64(-1));
    QVERIFY(none.absoluteFilePath().isNull());

    const QString a = mRoot + QStringLiteral("/a.pes"), b = mRoot + QStringLiteral("/b.pes");
    writeFile(a, "123");
    writeFile(b, "456");
    // Both files get the same time, so their equality depends only on size and time.
    const QDateTime time = QDateTime::currentDateTime().addSecs(-100);
    setModified(a, time);
    setModified(b, time);
    FileWatcher::FileInfo info{QFileInfo(a)};
    QCOMPARE(info.absoluteFilePath(), a);
    QCOMPARE(info.size(), qint64(3));
    // Another path with equal time and size compares equal.
    QVERIFY(info == QFileInfo(b));
    // Assigning a QFileInfo replaces the stored path as well.
    info = QFileInfo(b);
    QCOMPARE(info.absoluteFilePath(), b);
    // The size goes from 3 to 4 bytes at the same time, which makes the two unequal.
    writeFile(b, "4567");
    setModified(b, time);
    QVERIFY(info != QFileInfo(b));
}

void TestFileWatcher::changeDetection()
{
    const QString same = mRoot + QStringLiteral("/same.pes");
    const QString retimed = mRoot + QStringLiteral("/retimed.pes");
    const QString resized = mRoot + QStringLiteral("/sub/resized.pes");
    const QString gone = mRoot + QStringLiteral("/gone.pes");
    const QDateTime time = QDateTime::currentDateTime().addSecs(-1000);
    // All four files start with equal content and time, so any later difference comes from the
    // edits below.
    for (const QString& path : {same, retimed, resized, gone}) {
        writeFile(path, "abc");
        setModified(path, time);
    }
    FileWatcher watcher;
    watcher.setWatchDirs({mRoot});
    QSignalSpy spy(&watcher, &FileWatcher::filesChanged);

    watcher.refresh();
    QCOMPARE(spy.size(), 1);
    auto changes = spy.takeFirst().at(0).value<FileWatcher::FileChanges>();
    // The root's files come first in name order, then the entry from the sub folder.
    QCOMPARE(changes.newFiles(), (QStringList{gone, retimed, same, resized}));
    QCOMPARE(changes.allFiles(), changes.newFiles());
    QVERIFY(!changes.wasAborted());

    // With nothing touched on disk, nothing counts as changed, but allFiles still lists all four.
    watcher.refresh();
    changes = spy.takeFirst().at(0).value<FileWatcher::FileChanges>();
    QVERIFY(changes.nothingChanged());
    QCOMPARE(changes.allFiles().size(), 4);

    // Rewritten with the same bytes and time: not a change.
    writeFile(same, "abc");
    setModified(same, time);
    // retimed changes only its time by 5 s; resized gains a byte at the old time. Both count as
    // changed.
    setModified(retimed, time.addSecs(5));
    writeFile(resized, "abcd");
    setModified(resized, time);
    QFile::remove(gone);
    const QString added = mRoot + QStringLiteral("/added.pes");
    writeFile(added, "new");
    watcher.refresh();
    changes = spy.takeFirst().at(0).value<FileWatcher::FileChanges>();
    QCOMPARE(changes.newFiles(), QStringList{added});
    QCOMPARE(changes.changedFiles(), (QStringList{retimed, resized}));
    QCOMPARE(changes.deletedFiles(), QStringList{gone});
    // allFiles leaves out the deleted gone and keeps the unchanged same.
    QCOMPARE(changes.allFiles(), (QStringList{added, retimed, same, resized}));
    QVERIFY(!changes.nothingChanged());
}

void TestFileWatcher::nestedWatchFoldersListTwice()
{
    // inner is reached both through the recursive scan of mRoot and as its own watch folder, so
    // x.pes shows up twice in every list.
    const QString inner = mRoot + QStringLiteral("/inner");
    const QString file = inner + QStringLiteral("/x.pes");
    writeFile(file, "x");
    FileWatcher watcher;
    watcher.setWatchDirs({mRoot});
    watcher.addWatchDir(inner);
    QSignalSpy spy(&watcher, &FileWatcher::filesChanged);
    watcher.refresh();
    auto changes = spy.takeFirst().at(0).value<FileWatcher::FileChanges>();
    QCOMPARE(changes.allFiles(), (QStringList{file, file}));
    QCOMPARE(changes.newFiles(), (QStringList{file, file}));

    // A new time reports both copies as changed.
    setModified(file, QDateTime::currentDateTime().addSecs(-50));
    watcher.refresh();
    changes = spy.takeFirst().at(0).value<FileWatcher::FileChanges>();
    QCOMPARE(changes.changedFiles(), (QStringList{file, file}));
    QVERIFY(changes.deletedFiles().isEmpty());

    // Every equal entry goes.
    watcher.addWatchDir(inner);
    watcher.removeWatchDir(inner);
    watcher.refresh();
    changes = spy.takeFirst().at(0).value<FileWatcher::FileChanges>();
    QCOMPARE(changes.allFiles(), QStringList{file});
}

void TestFileWatcher::filtersAndWatchFolders()
{
    const QString second = mHome->path() + QStringLiteral("/second");
    for (const char* name : {"/a.pes", "/b.txt", "/skip.pes", "/.git/c.pes"})
        writeFile(mRoot + QString::fromLatin1(name), "x");
    writeFile(second + QStringLiteral("/d.pes"), "x");
    FileWatcher watcher;
    watcher.setFilters({"*.pes"}, {"*/skip.pes"}, {".git"});
    watcher.setWatchDirs({second, mRoot});
    QSignalSpy spy(&watcher, &FileWatcher::filesChanged);
    watcher.refresh();
    const auto changes = spy.takeFirst().at(0).value<FileWatcher::FileChanges>();
    // The order follows the order given to setWatchDirs, not path order; b.txt, skip.pes and the
    // .git folder are left out by the three filter lists.
    QCOMPARE(changes.allFiles(),
             (QStringList{second + QStringLiteral("/d.pes"), mRoot + QStringLiteral("/a.pes")}));
}

void TestFileWatcher::abortKeepsSnapshot()
{
    const QString a = mRoot + QStringLiteral("/a.pes"), b = mRoot + QStringLiteral("/b.pes");
    writeFile(a, "1");
    RecordingProgress check;
    FileWatcher watcher;
    watcher.setWatchDirs({mRoot});
    watcher.setAbortCheck(&check);
    QSignalSpy spy(&watcher, &FileWatcher::filesChanged);
    watcher.refresh();
    // The first refresh runs with no abort and fills the snapshot with a.
    QCOMPARE(spy.takeFirst().at(0).value<FileWatcher::FileChanges>().newFiles(), QStringList{a});

    writeFile(b, "2");
    // Folder check and the check after scanning pass; the one after the first entry stops.
    check.abortAfter(2);
    watcher.refresh();
    auto changes = spy.takeFirst().at(0).value<FileWatcher::FileChanges>();
    QVERIFY(changes.wasAborted());
    // An aborted refresh reports no changes and an empty allFiles. In the next refresh, only b is
    // new and a is not changed, which shows the earlier snapshot survived.
    QVERIFY(changes.nothingChanged());
    QVERIFY(changes.allFiles().isEmpty());

    check.setAbortState(0);
    watcher.refresh();
    changes = spy.takeFirst().at(0).value<FileWatcher::FileChanges>();
    QVERIFY(!changes.wasAborted());
    QCOMPARE(changes.newFiles(), QStringList{b});
    QVERIFY(changes.changedFiles().isEmpty());
}

void TestFileWatcher::abortAfterScanning()
{
    writeFile(mRoot + QStringLiteral("/a.pes"), "1");
    FileWatcher::ScannerData data;
    data.watchDirs = QStringList{mRoot};
    RecordingProgress check;
    // The first check passes and the second stops the scan, which matches the two counted checks
    // below.
    check.abortAfter(1);
    data.abortCheck = &check;
    data.currentFiles.insert(QStringLiteral("/old"), FileWatcher::FileInfo());
    const FileWatcher::RefreshResult result = FileWatcher::refreshInternal(data);
    QVERIFY(result.changes().wasAborted());
    // The preloaded "/old" entry comes back untouched, so an abort returns the input snapshot
    // instead of the partial scan.
    QCOMPARE(result.currentFiles().keys(), QStringList{"/old"});
    QCOMPARE(check.abortChecks(), 2);
}

void TestFileWatcher::asyncRequestsFoldIntoOneFollowUp()
{
    writeFile(mRoot + QStringLiteral("/a.pes"), "1");
    const QString later = mHome->path() + QStringLiteral("/later");
    writeFile(later + QStringLiteral("/b.pes"), "2");
    GateCheck gate;
    FileWatcher watcher;
    watcher.setWatchDirs({mRoot});
    watcher.setAbortCheck(&gate);
    QSignalSpy spy(&watcher, &FileWatcher::filesChanged);

    watcher.refreshAsync();
    // isScanning is true as soon as refreshAsync returns.
    QVERIFY(watcher.isScanning());
    // Waiting until the worker sits inside the gate makes sure the following requests arrive while
    // a scan is running.
    QTRY_VERIFY(gate.calls() > 0);
    // These three requests, made while the first scan is blocked, produce a single follow-up run.
    watcher.refreshAsync();
    watcher.refreshAsync();
    // The follow-up run sees the configuration of its own start.
    watcher.setWatchDirs({later});
    watcher.refreshAsync();
    // Nothing is emitted while the worker is held.
    QCOMPARE(spy.size(), 0);
    gate.open();

    QTRY_COMPARE(spy.size(), 2);
    QTRY_VERIFY(!watcher.isScanning());
    // Flushes any queued extra emission before checking that only two arrived.
    QCoreApplication::processEvents();
    QCOMPARE(spy.size(), 2);
    const auto first = spy.at(0).at(0).value<FileWatcher::FileChanges>();
    const auto second = spy.at(1).at(0).value<FileWatcher::FileChanges>();
    QCOMPARE(first.newFiles(), QStringList{mRoot + QStringLiteral("/a.pes")});
    QCOMPARE(second.newFiles(), QStringList{later + QStringLiteral("/b.pes")});
    // The follow-up run scans only later, so a.pes from the first snapshot counts as deleted.
    QCOMPARE(second.deletedFiles(), QStringList{mRoot + QStringLiteral("/a.pes")});
}

void TestFileWatcher::changesTravelInQueuedSignals()
{
    // FileChanges must be registered by name so a queued connection can copy it into another
    // thread's event queue.
    QVERIFY(QMetaType::fromName("FileWatcher::FileChanges").isValid());
    writeFile(mRoot + QStringLiteral("/a.pes"), "1");
    FileWatcher watcher;
    watcher.setWatchDirs({mRoot});
    QThread thread;
    QObject receiver;
    receiver.moveToThread(&thread);
    QStringList received;
    QSemaphore done;
    connect(
        &watcher, &FileWatcher::filesChanged, &receiver,
        [&](const FileWatcher::FileChanges& changes) {
            received = changes.newFiles();
            done.release();
        },
        Qt::QueuedConnection);
    thread.start();
    watcher.refresh();
    QVERIFY(done.tryAcquire(1, 10000));
    // The thread is stopped and joined before received is read on this thread.
    thread.quit();
    thread.wait();
    QCOMPARE(received, QStringList{mRoot + QStringLiteral("/a.pes")});
}

void TestFileWatcher::creatableByTypeName()
{
    const QMetaType type = QMetaType::fromName("FileWatcher*");
    QVERIFY(type.isValid());
    QVERIFY(type.metaObject());
    // newInstance returns null unless FileWatcher exposes an invokable constructor, so the cast
    // check covers that as well.
    QScopedPointer<QObject> object(type.metaObject()->newInstance());
    QVERIFY(qobject_cast<FileWatcher*>(object.data()));
}

QY_TEST_GUILESS_MAIN(TestFileWatcher)
#include "test_filewatcher.moc"
