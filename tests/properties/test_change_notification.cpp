#include "model_fixture.h"

#include "foundation/GLogServer.h"
#include "properties/BulkChangeQueue.h"
#include "properties/ChangeManager.h"
#include "properties/Observable.h"
#include "properties/Observer.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <memory>
#include <thread>
#include <typeinfo>
#include <vector>

namespace {

class Thing : public Observable
{
public:
    void touch() const { announceChange(); }
};

class OtherThing : public Observable
{
};

} // namespace

class TestChangeNotification : public QObject
{
    Q_OBJECT

private slots:
    void init() { ChangeManager::resetInstance(); }

    void unobservedObjectNeverReachesManager()
    {
        RecordingObserver watcher;
        {
            Thing never;
            ChangeManager::instance()->startBulkOperation();
            never.touch();
            ChangeManager::instance()->finishBulkOperation();
        }
        QVERIFY(watcher.events.isEmpty());
        QCOMPARE(ChangeManager::instance()->indexEntryCount(), 0);
    }

    void doubleRegistrationConnectsOnce()
    {
        Thing x;
        RecordingObserver o;
        x.registerObserver(&o);
        x.registerObserver(&o);
        x.touch();
        QCOMPARE(o.changedCount(), 1);
        x.unregister(&o);
        x.touch();
        QCOMPARE(o.changedCount(), 1);
    }

    void reRegistrationWithoutPurgeCallsOnce()
    {
        Thing x;
        RecordingObserver o;
        x.registerObserver(&o);
        x.unregister(&o);
        x.registerObserver(&o);
        // Two index entries for one live pair now.
        QCOMPARE(ChangeManager::instance()->indexEntryCount(), 2);
        x.touch();
        QCOMPARE(o.changedCount(), 1);
    }

    void newestRegistrationIsCalledFirst()
    {
        Thing x;
        QList<int> calls;
        RecordingObserver a, b, c;
        a.onChanged = [&](const Observable*) { calls << 1; };
        b.onChanged = [&](const Observable*) { calls << 2; };
        c.onChanged = [&](const Observable*) { calls << 3; };
        x.registerObserver(&a);
        x.registerObserver(&b);
        x.registerObserver(&c);
        x.touch();
        QCOMPARE(calls, (QList<int>{3, 2, 1}));
    }

    void callbackUnregisteringAnotherObserverSkipsIt()
    {
        Thing x;
        RecordingObserver first, second;
        x.registerObserver(&second);
        x.registerObserver(&first); // newest: called first
        first.onChanged = [&](const Observable*) { x.unregister(&second); };
        x.touch();
        QCOMPARE(first.changedCount(), 1);
        QCOMPARE(second.changedCount(), 0);
    }

    void callbackDestroyingAnotherObserverSkipsIt()
    {
        Thing x;
        RecordingObserver first;
        auto second = std::make_unique<RecordingObserver>();
        x.registerObserver(second.get());
        x.registerObserver(&first);
        first.onChanged = [&](const Observable*) { second.reset(); };
        x.touch(); // must not call the destroyed observer
        QCOMPARE(first.changedCount(), 1);
    }

    void observerRegisteredDuringDeliveryWaitsForNextAnnouncement()
    {
        Thing x;
        RecordingObserver first, late;
        x.registerObserver(&first);
        first.onChanged = [&](const Observable*) { x.registerObserver(&late); };
        x.touch();
        QCOMPARE(late.changedCount(), 0);
        x.touch();
        QCOMPARE(late.changedCount(), 1);
    }

    void bulkAnnouncesInOrderOfLastChange()
    {
        Thing a, b;
        RecordingObserver o;
        a.registerObserver(&o);
        b.registerObserver(&o);
        ChangeManager* m = ChangeManager::instance();
        m->startBulkOperation();
        a.touch();
        b.touch();
        a.touch();
        QVERIFY(o.events.isEmpty());
        m->finishBulkOperation();
        QCOMPARE(o.changedOrder(), (QList<const Observable*>{&b, &a}));
    }

    void squashKeepsLastPositionAndDropsRemoved()
    {
        Thing a, b, c;
        BulkChangeQueue q;
        q.append(&a);
        q.append(&b);
        q.append(&a);
        q.append(&c);
        q.append(&b);
        q.remove(&c);
        q.squash();
        QCOMPARE(q.list(), (QList<const Observable*>{&a, &b}));
        QCOMPARE(q.count(), 2);
        q.clear();
        QVERIFY(q.isEmpty());
    }

    void nestedBulkDeliversOnlyAtOutermostFinish()
    {
        Thing a;
        RecordingObserver o;
        a.registerObserver(&o);
        ChangeManager* m = ChangeManager::instance();
        m->startBulkOperation();
        m->startBulkOperation();
        a.touch();
        m->finishBulkOperation();
        QCOMPARE(o.changedCount(), 0);
        a.touch();
        m->finishBulkOperation();
        QCOMPARE(o.changedCount(), 1);
        QCOMPARE(m->bulkDepth(), 0);
    }

    void objectDestroyedInsideBulkAnnouncesOnlyDestruction()
    {
        RecordingObserver o;
        ChangeManager* m = ChangeManager::instance();
        const Observable* address = nullptr;
        m->startBulkOperation();
        {
            Thing doomed;
            address = &doomed;
            doomed.registerObserver(&o);
            doomed.touch();
        }
        QCOMPARE(o.destroyedCount(address), 1);
        m->finishBulkOperation();
        QCOMPARE(o.changedCount(), 0);
    }

    void queuedObjectWithoutObserversDeliversNothing()
    {
        Thing a;
        RecordingObserver o;
        a.registerObserver(&o);
        ChangeManager* m = ChangeManager::instance();
        m->startBulkOperation();
        a.touch();
        a.unregister(&o);
        m->finishBulkOperation();
        QCOMPARE(o.changedCount(), 0);
    }

    void dropQueuedAnnouncementsOnlyWhenSomethingIsQueued()
    {
        Thing a;
        RecordingObserver o;
        a.registerObserver(&o);
        ChangeManager* m = ChangeManager::instance();

        m->startBulkOperation();
        QVERIFY(!o.dropQueuedAnnouncements()); // nothing queued yet: no effect
        a.touch();
        m->finishBulkOperation();
        QCOMPARE(o.changedCount(), 1);

        m->startBulkOperation();
        a.touch();
        QVERIFY(o.dropQueuedAnnouncements());
        m->finishBulkOperation();
        QCOMPARE(o.changedCount(), 1);

        // The drop lasts only until the outermost finish.
        a.touch();
        QCOMPARE(o.changedCount(), 2);
    }

    void observerDroppingAtItsFirstDeliveryHearsOnce()
    {
        Thing a, b, c;
        RecordingObserver summing, plain;
        for (const Thing* x : {&a, &b, &c}) {
            x->registerObserver(&summing);
            x->registerObserver(&plain);
        }
        QList<bool> answers;
        summing.onChanged = [&](const Observable*) {
            answers.append(summing.dropQueuedAnnouncements());
        };
        ChangeManager* m = ChangeManager::instance();
        m->startBulkOperation();
        a.touch();
        b.touch();
        c.touch();
        m->finishBulkOperation();
        QCOMPARE(summing.changedOrder(), QList<const Observable*>{&a});
        QCOMPARE(answers, QList<bool>{true});
        QCOMPARE(plain.changedCount(), 3);

        // Outside a bulk operation each change arrives, and nothing was dropped.
        a.touch();
        b.touch();
        QCOMPARE(summing.changedCount(), 3);
        QCOMPARE(answers, (QList<bool>{true, false, false}));
    }

    void destructionReachesDroppedObserver()
    {
        RecordingObserver o;
        ChangeManager* m = ChangeManager::instance();
        Thing other;
        other.registerObserver(&o);
        m->startBulkOperation();
        other.touch();
        o.dropQueuedAnnouncements();
        {
            Thing doomed;
            doomed.registerObserver(&o);
        }
        QCOMPARE(o.destroyedCount(), 1);
        m->finishBulkOperation();
        QCOMPARE(o.changedCount(), 0);
    }

    // The pairs of an observable that went leave the index with it, not at a later purge:
    // after a large catalog was emptied, that purge would walk every record gone at once.
    void destroyedObservableLeavesTheIndexAtOnce()
    {
        ChangeManager* m = ChangeManager::instance();
        RecordingObserver o, p;
        Thing kept;
        kept.registerObserver(&o);
        {
            Thing doomed;
            doomed.registerObserver(&o);
            doomed.registerObserver(&p);
            doomed.unregister(&p);
        }
        QCOMPARE(o.destroyedCount(), 1);
        QCOMPARE(p.destroyedCount(), 0);
        QCOMPARE(m->indexEntryCount(), 1);
        kept.touch();
        QCOMPARE(o.changedCount(), 1);
    }

    void purgeAfterManyUnlinksEvenWhenNested()
    {
        Thing a;
        RecordingObserver o, kept;
        a.registerObserver(&kept);
        ChangeManager* m = ChangeManager::instance();
        a.registerObserver(&o);
        a.unregister(&o);
        // Unlinks of pairs that were never live count as well.
        for (int i = 0; i < 10000; ++i)
            a.unregister(&o);
        QCOMPARE(m->removalCounter(), 10001);
        QCOMPARE(m->indexEntryCount(), 2);
        m->startBulkOperation();
        m->startBulkOperation();
        m->finishBulkOperation(); // nested, still purges
        QCOMPARE(m->removalCounter(), 0);
        QCOMPARE(m->indexEntryCount(), 1);
        m->finishBulkOperation();
        a.touch();
        QCOMPARE(kept.changedCount(), 1);
        QCOMPARE(o.changedCount(), 0);
    }

    // What the purge keeps, it keeps for both ways in: the observable's deliveries and the
    // observer's own unlinking when it goes (one removal per entry the observer still has).
    void purgeKeepsLivePairsForBothSides_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("entriesKept");
        QTest::addColumn<int>("entriesOfObserver");
        QTest::addColumn<bool>("middleLive");
        QTest::newRow("observable destroyed") << "destroy" << 2 << 2 << false;
        QTest::newRow("pair unlinked") << "unlink" << 2 << 2 << false;
        // Both entries of a pair linked again are live, so both stay.
        QTest::newRow("pair linked again") << "relink" << 4 << 4 << true;
        QTest::newRow("another observer destroyed") << "other" << 3 << 3 << true;
    }

    void purgeKeepsLivePairsForBothSides()
    {
        QFETCH(QString, change);
        QFETCH(int, entriesKept);
        QFETCH(int, entriesOfObserver);
        QFETCH(bool, middleLive);
        ChangeManager* m = ChangeManager::instance();
        Thing first, last, never;
        auto middle = std::make_unique<Thing>();
        auto o = std::make_unique<RecordingObserver>();
        auto other = std::make_unique<RecordingObserver>();
        for (const Thing* x : {&first, middle.get(), &last})
            x->registerObserver(o.get());
        if (change == QLatin1String("destroy")) {
            middle.reset();
        } else if (change == QLatin1String("unlink")) {
            middle->unregister(o.get());
        } else if (change == QLatin1String("relink")) {
            middle->unregister(o.get());
            middle->registerObserver(o.get());
        } else {
            first.registerObserver(other.get());
            middle->registerObserver(other.get());
            other.reset();
        }
        for (int i = 0; i <= 10000; ++i)
            never.unregister(o.get());
        m->startBulkOperation();
        m->finishBulkOperation();
        QCOMPARE(m->removalCounter(), 0);
        QCOMPARE(m->indexEntryCount(), entriesKept);

        QVERIFY(m->isConnected(o.get(), &first));
        QVERIFY(m->isConnected(o.get(), &last));
        if (middle)
            QCOMPARE(m->isConnected(o.get(), middle.get()), middleLive);
        for (const Thing* x : {&first, middle.get(), &last}) {
            if (x)
                x->touch();
        }
        QCOMPARE(o->changedCount(), middleLive ? 3 : 2);

        Observer* const address = o.get();
        o.reset();
        QCOMPARE(m->removalCounter(), entriesOfObserver);
        for (const Thing* x : {&first, middle.get(), &last}) {
            if (x) {
                QVERIFY(!m->isConnected(address, x));
                x->touch(); // no call to the observer gone
            }
        }
    }

    void purgeNotBeforeThreshold()
    {
        Thing a;
        RecordingObserver o;
        ChangeManager* m = ChangeManager::instance();
        a.registerObserver(&o);
        for (int i = 0; i < 10000; ++i)
            a.unregister(&o);
        m->startBulkOperation();
        m->finishBulkOperation();
        QCOMPARE(m->removalCounter(), 10000);
        QCOMPARE(m->indexEntryCount(), 1);
    }

    void bulkStartedByCallbackDuringFinishIsOutermost()
    {
        Thing a, b, c;
        RecordingObserver o;
        a.registerObserver(&o);
        b.registerObserver(&o);
        c.registerObserver(&o);
        ChangeManager* m = ChangeManager::instance();
        bool nested = false;
        o.onChanged = [&](const Observable* x) {
            if (x == &a && !nested) {
                nested = true;
                m->startBulkOperation();
                m->finishBulkOperation();
            }
        };
        m->startBulkOperation();
        a.touch();
        b.touch();
        c.touch();
        m->finishBulkOperation();
        // The inner finish redelivers the whole queue (a included); the outer one then finds
        // nothing left.
        QCOMPARE(o.changedOrder(), (QList<const Observable*>{&a, &a, &b, &c}));
    }

    void destroyedObserverIsUnlinked()
    {
        Thing a;
        Observer* address = nullptr;
        {
            RecordingObserver o;
            address = &o;
            a.registerObserver(&o);
            QVERIFY(ChangeManager::instance()->isConnected(address, &a));
        }
        QVERIFY(!ChangeManager::instance()->isConnected(address, &a));
        a.touch(); // no dangling call
        QCOMPARE(ChangeManager::instance()->indexEntryCount(), 1);
    }

    void statisticsCountLiveAndDeletedEntries()
    {
        TempHome home;
        const QString logPath = home.filePath("stats.log");
        Thing a, b;
        OtherThing crowded;
        RecordingObserver o, p;
        a.registerObserver(&o);
        a.registerObserver(&p);
        b.registerObserver(&o);
        b.unregister(&o); // b takes part in no live pair any more
        std::vector<std::unique_ptr<RecordingObserver>> crowd;
        for (int i = 0; i < 100; ++i) {
            crowd.push_back(std::make_unique<RecordingObserver>());
            a.registerObserver(crowd.back().get());
            crowded.registerObserver(crowd.back().get());
        }
        theLogServer()->setOutputFile(logPath);
        ChangeManager::instance()->printStats();
        theLogServer()->setOutputFile(QString());

        QFile file(logPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList texts;
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
            if (!line.isEmpty())
                texts << line.section(QStringLiteral(" | "), 3).trimmed();
        }
        const QString thing = QString::fromUtf8(typeid(Thing).name());
        const QString other = QString::fromUtf8(typeid(OtherThing).name());
        const QString bothLarge =
            texts.value(7) == QStringLiteral("large observables: \"%1, %2\"").arg(thing, other)
                ? texts.value(7)
                : QStringLiteral("large observables: \"%1, %2\"").arg(other, thing);
        const QStringList expected{
            "2 observables",
            "2 observables with at least 2 observers",
            "2 observables with at least 10 observers",
            "0 observables with at least 1000 observers",
            "0 observables with at least 10000 observers",
            "0 observables with at least 50000 observers",
            "0 observables with at least 100000 observers",
            bothLarge,
            // The stale entry of b is not counted: b is in no live pair.
            "deleted entries: 0",
            "102 observers",
            "100 observers with at least 2 observables",
            "0 observers with at least 10 observables",
            "0 observers with at least 1000 observables",
            "0 observers with at least 10000 observables",
            "0 observers with at least 50000 observables",
            "0 observers with at least 100000 observables",
            "large observers: \"\"",
            // o's stale entry for b.
            "deleted entries: 1",
            "",
        };
        QCOMPARE(texts, expected);
    }

    // Another thread reads into objects of its own while this thread is inside a bulk
    // operation: neither registry sees the other's pairs, changes or bulk depth.
    void threadScopeKeepsAnotherThreadsRegistryApart()
    {
        ChangeManager* shared = ChangeManager::instance();
        Thing here;
        RecordingObserver hereWatcher;
        here.registerObserver(&hereWatcher);
        const int sharedEntries = shared->indexEntryCount();
        shared->startBulkOperation();

        bool ownRegistry = false;
        int ownDepthAtStart = -1;
        int heardThere = -1;
        std::thread worker([&] {
            const ChangeManager::ThreadScope scope;
            ChangeManager* own = ChangeManager::instance();
            ownRegistry = own != shared && ChangeManager::instanceIfAlive() == own;
            ownDepthAtStart = own->bulkDepth();
            Thing there;
            RecordingObserver thereWatcher;
            there.registerObserver(&thereWatcher);
            there.touch();
            heardThere = thereWatcher.changedCount();
        });
        worker.join();

        QVERIFY(ownRegistry);
        QCOMPARE(ownDepthAtStart, 0);
        // Outside this thread's bulk operation: heard at once.
        QCOMPARE(heardThere, 1);
        QCOMPARE(shared->indexEntryCount(), sharedEntries);
        QCOMPARE(shared->bulkDepth(), 1);
        here.touch();
        shared->finishBulkOperation();
        QCOMPARE(hereWatcher.changedCount(), 1);
        QCOMPARE(ChangeManager::instance(), shared);
    }

    void resetInstanceForgetsEverything()
    {
        Thing a;
        RecordingObserver o;
        a.registerObserver(&o);
        ChangeManager::instance()->startBulkOperation();
        ChangeManager::resetInstance();
        QCOMPARE(ChangeManager::instance()->bulkDepth(), 0);
        a.touch();
        QCOMPARE(o.changedCount(), 0);
    }
};

QY_TEST_GUILESS_MAIN(TestChangeNotification)
#include "test_change_notification.moc"
