/*
 * Exercises the preview request queue through its public calls. push adds or refreshes a
 * visible-tile request under a bounded capacity and reports what it evicted. setBackground
 * replaces a separate fill list that is served only after the visible requests. takeBlocking hands
 * out the newest request in an ActiveRequest handle, which keeps its key active until it is
 * released, moved from or destroyed. Every test builds its own queue, so no state is shared
 * between them.
 */
#include "preview/PreviewRequestQueue.h"
#include "support/ProcessThreads.h"
#include "support/main/TestMain.h"

#include <QThread>
#include <QtTest>

#include <atomic>

using Queue = PreviewRequestQueue;

namespace {

const QString kDir = QStringLiteral("/p/");

// Yields the key of the next request, or the marker "<invalid>" when the handle is not valid, so a
// stopped queue shows up as a readable value in a comparison; the handle dies on return, releasing
// the key.
QByteArray take(Queue& q)
{
    Queue::ActiveRequest a = q.takeBlocking();
    return a.isValid() ? a.request().key : QByteArray("<invalid>");
}

Queue::Request req(const QByteArray& key)
{
    // Builds a background request whose file path is "/d/" followed by the key, so req("X") points
    // at "/d/X", with target size 0.
    return Queue::Request{key, kDir, QStringLiteral("/d/") + QString::fromLatin1(key), 0};
}

} // namespace

class TestRequestQueue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void capacityEvictsTheOldestAndNewestIsServedFirst();
    void pushingAgainMovesToTheFront();
    void activeKeysAreNotQueuedAgain();
    void contentHashRefreshesAQueuedPathRequest();
    void backgroundRunsAfterForegroundInFillOrder();
    void backgroundRefusesFailedAcceptsActive();
    void secondFillDropsTheFirstExceptRefreshed();
    void setCapacity_data();
    void setCapacity();
    void stopAndResume();
    void takeBlocksUntilWorkArrives();
    void keyStates();
    void clearKeepsActiveKeys();
    void handleMovesAndReleasesOnce();
};

void TestRequestQueue::capacityEvictsTheOldestAndNewestIsServedFirst()
{
    Queue q(2);
    QVERIFY(!q.push("A", kDir, "/a", 0).evicted);
    QVERIFY(!q.push("B", kDir, "/b", 0).evicted);
    // A and B fill capacity 2, so this push drops A, the oldest, and names it; C is then served
    // first with the path and size it was pushed with.
    const Queue::Eviction e = q.push("C", kDir, "/c", 64);
    QVERIFY(e.evicted);
    QCOMPARE(e.key, QByteArray("A"));
    QCOMPARE(q.queuedCount("A"), 0);
    Queue::ActiveRequest c = q.takeBlocking();
    QCOMPARE(c.request().key, QByteArray("C"));
    QCOMPARE(c.request().filePath, QStringLiteral("/c"));
    QCOMPARE(c.request().targetSize, 64);
    QCOMPARE(take(q), QByteArray("B"));
}

void TestRequestQueue::pushingAgainMovesToTheFront()
{
    Queue q(10);
    q.push("A", kDir, "/a", 0);
    q.push("B", kDir, "/b", 0);
    // Pushing a queued key again is not an eviction: A moves ahead of B, and the later path and
    // size replace the first ones.
    const Queue::Eviction e = q.push("A", kDir, "/a2", 128);
    QVERIFY(!e.evicted);
    Queue::ActiveRequest a = q.takeBlocking();
    QCOMPARE(a.request().key, QByteArray("A"));
    QCOMPARE(a.request().filePath, QStringLiteral("/a2"));
    QCOMPARE(a.request().targetSize, 128);
    QCOMPARE(take(q), QByteArray("B"));
}

void TestRequestQueue::activeKeysAreNotQueuedAgain()
{
    Queue q(10);
    q.push("A", kDir, "/a", 0);
    Queue::ActiveRequest a = q.takeBlocking();
    // A stays active while the handle a holds it, so this push queues nothing; after release the
    // next push queues it.
    q.push("A", kDir, "/a", 0);
    QCOMPARE(q.queuedCount("A"), 0);
    a.release();
    q.push("A", kDir, "/a", 0);
    QCOMPARE(q.queuedCount("A"), 1);
}

void TestRequestQueue::contentHashRefreshesAQueuedPathRequest()
{
    Queue q(10);
    const QByteArray provisional = Queue::provisionalKeyForPath("/d/rose.pes");
    QCOMPARE(provisional, QByteArray("path:/d/rose.pes"));
    q.push(provisional, kDir, "/d/rose.pes", 0);
    q.push("other", kDir, "/d/other.pes", 0);
    // Same file path under a different key: no entry is added. The provisional request, though
    // pushed before "other", moves to the front and takes the new target size while keeping its
    // provisional key.
    q.push(QByteArray(16, '\x11'), kDir, "/d/rose.pes", 96);
    QCOMPARE(q.queuedCount(QByteArray(16, '\x11')), 0);
    Queue::ActiveRequest a = q.takeBlocking();
    QCOMPARE(a.request().key, provisional);
    QCOMPARE(a.request().targetSize, 96);
}

void TestRequestQueue::backgroundRunsAfterForegroundInFillOrder()
{
    Queue q(10);
    QVERIFY(q.setBackground({req("X"), req("Y"), req("Z")}).isEmpty());
    QCOMPARE(take(q), QByteArray("X"));
    // A visible-tile push made while the fill is being served goes ahead of the fill's remaining Y
    // and Z.
    q.push("W", kDir, "/w", 0);
    QCOMPARE(take(q), QByteArray("W"));
    QCOMPARE(take(q), QByteArray("Y"));
    QCOMPARE(take(q), QByteArray("Z"));
}

void TestRequestQueue::backgroundRefusesFailedAcceptsActive()
{
    Queue q(10);
    q.markFailed("F");
    q.push("H", kDir, "/h", 0);
    // held keeps H active for the rest of the test.
    Queue::ActiveRequest held = q.takeBlocking();
    // Only the failed key is refused and returned; the active H is accepted but not queued again,
    // leaving N as the one queued entry.
    const QList<QByteArray> refused = q.setBackground({req("F"), req("H"), req("N")});
    QCOMPARE(refused, QList<QByteArray>{"F"});
    QCOMPARE(q.queuedCount("F"), 0);
    QCOMPARE(q.queuedCount("H"), 0);
    QCOMPARE(take(q), QByteArray("N"));
}

void TestRequestQueue::secondFillDropsTheFirstExceptRefreshed()
{
    Queue q(2);
    q.setBackground({req("X"), req("Y"), req("Z")});
    q.push("Y", kDir, "/y", 0); // refreshed by a visible tile: moves to the front
    // The new fill replaces the old one, so X and Z go, but Y survives because the push above made
    // it a visible-tile request.
    q.setBackground({req("P")});
    QCOMPARE(q.queuedCount("X"), 0);
    QCOMPARE(q.queuedCount("Z"), 0);
    QCOMPARE(take(q), QByteArray("Y"));
    QCOMPARE(take(q), QByteArray("P"));
    // Y became an ordinary visible-tile request again and counts against the capacity.
    q.setBackground({req("B1"), req("B2"), req("B3")});
    q.push("Y2", kDir, "/y2", 0);
    q.push("Y3", kDir, "/y3", 0);
    // Y2 and Y3 fill capacity 2, so Y4 forces an eviction, and the evicted key is none of the
    // background entries.
    QVERIFY(!q.push("Y4", kDir, "/y4", 0).key.startsWith("B"));
}

void TestRequestQueue::setCapacity_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QList<QByteArray>>("evicted");
    // With A, B and C pushed in that order, a capacity below one acts as one, so the two oldest, A
    // then B, are evicted.
    QTest::newRow("zero means one") << 0 << QList<QByteArray>{"A", "B"};
    QTest::newRow("negative means one") << -5 << QList<QByteArray>{"A", "B"};
    QTest::newRow("two") << 2 << QList<QByteArray>{"A"};
    QTest::newRow("larger") << 10 << QList<QByteArray>{};
}

void TestRequestQueue::setCapacity()
{
    QFETCH(int, capacity);
    QFETCH(QList<QByteArray>, evicted);
    Queue q(100);
    q.setBackground({req("BG")});
    q.push("A", kDir, "/a", 0);
    q.push("B", kDir, "/b", 0);
    q.push("C", kDir, "/c", 0);
    // setCapacity returns the evicted keys oldest first; the background entry BG stays queued
    // whatever the new capacity.
    QCOMPARE(q.setCapacity(capacity), evicted);
    QCOMPARE(q.capacity(), std::max(capacity, 1));
    QCOMPARE(q.queuedCount("BG"), 1);
}

void TestRequestQueue::stopAndResume()
{
    Queue q(4);
    q.push("A", kDir, "/a", 0);
    q.stop();
    // Once stopped, takeBlocking returns an invalid handle at once even though A is queued; A is
    // kept for after resume.
    QVERIFY(!q.takeBlocking().isValid());
    QCOMPARE(q.queuedCount("A"), 1);
    q.push("B", kDir, "/b", 0); // still accepted while stopped
    q.resume();
    QCOMPARE(take(q), QByteArray("B"));
    QCOMPARE(take(q), QByteArray("A"));
    q.stop();
    QVERIFY(!q.takeBlocking().isValid()); // empty and stopped: no wait
}

void TestRequestQueue::takeBlocksUntilWorkArrives()
{
    Queue q(4);
    std::atomic<int> taken{0};
    std::atomic<qint64> workerId{0};
    QByteArray got;
    // The worker stores its thread id, blocks, stores the key before setting taken to 1, then
    // blocks again; taken ends at 2 if that second take returns an invalid handle and at 3 if it
    // returns a valid one.
    QThread* worker = QThread::create([&] {
        workerId = ProcessThreads::currentId();
        Queue::ActiveRequest a = q.takeBlocking();
        got = a.request().key;
        taken = 1;
        Queue::ActiveRequest b = q.takeBlocking(); // returns once stopped
        taken = b.isValid() ? 3 : 2;
    });
    worker->start();
    // Blocked in the queue, with nothing taken.
    QTRY_VERIFY(workerId.load() != 0);
    // Makes sure the push below arrives while the worker is blocked in the queue, not before it
    // got there.
    QVERIFY(ProcessThreads::waitUntilAsleep({workerId.load()}));
    QCOMPARE(taken.load(), 0);
    q.push("K", kDir, "/k", 0);
    QTRY_COMPARE(taken.load(), 1);
    QCOMPARE(got, QByteArray("K"));
    q.stop();
    // stop has to wake the second takeBlocking; the five-second bound keeps a hang from stalling
    // the run.
    QVERIFY(worker->wait(5000));
    QCOMPARE(taken.load(), 2);
    delete worker;
}

void TestRequestQueue::keyStates()
{
    Queue q(4);
    QCOMPARE(q.keyStateName("K"), QStringLiteral("unknown"));
    q.markFailed("K");
    QCOMPARE(q.keyStateName("K"), QStringLiteral("failed"));
    QVERIFY(q.isFailed("K"));
    // push accepts a failed key and queues it, yet the failed mark stays: failedKeys below still
    // lists K while it is active.
    q.push("K", kDir, "/k", 0);
    QCOMPARE(q.keyStateName("K"), QStringLiteral("queued"));
    Queue::ActiveRequest a = q.takeBlocking();
    QCOMPARE(q.keyStateName("K"), QStringLiteral("active"));
    QCOMPARE(q.failedKeys(), QSet<QByteArray>{"K"});
}

void TestRequestQueue::clearKeepsActiveKeys()
{
    Queue q(4);
    q.push("A", kDir, "/a", 0);
    q.push("B", kDir, "/b", 0);
    q.markFailed("F");
    Queue::ActiveRequest b = q.takeBlocking();
    // clear drops the queued A and the failed mark on F but not B, which b still holds, so pushing
    // B again queues nothing.
    q.clear();
    QCOMPARE(q.queuedCount("A"), 0);
    QVERIFY(!q.isFailed("F"));
    q.push("B", kDir, "/b", 0);
    QCOMPARE(q.queuedCount("B"), 0);
    // Background numbering starts again: a new fill is served in its own order.
    q.setBackground({req("X"), req("Y")});
    QCOMPARE(take(q), QByteArray("X"));
}

void TestRequestQueue::handleMovesAndReleasesOnce()
{
    Queue q(4);
    q.push("A", kDir, "/a", 0);
    q.push("B", kDir, "/b", 0);
    Queue::ActiveRequest b = q.takeBlocking();
    // Moving the handle leaves the source invalid without releasing B.
    Queue::ActiveRequest moved(std::move(b));
    QVERIFY(!b.isValid());
    QCOMPARE(q.keyStateName("B"), QStringLiteral("active"));
    Queue::ActiveRequest a = q.takeBlocking();
    // Move assignment releases the key the target held before taking over B.
    a = std::move(moved); // releases A, now holds B
    QCOMPARE(q.keyStateName("A"), QStringLiteral("unknown"));
    QCOMPARE(q.keyStateName("B"), QStringLiteral("active"));
    {
        Queue::ActiveRequest gone = std::move(a);
    }
    QCOMPARE(q.keyStateName("B"), QStringLiteral("unknown"));
}

QY_TEST_MAIN(TestRequestQueue)
#include "test_request_queue.moc"
