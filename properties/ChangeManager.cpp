#include "properties/ChangeManager.h"

#include "foundation/GDebug.h"

#include <QVarLengthArray>

#include <algorithm>
#include <memory>
#include <typeinfo>

namespace {

bool gManagerAlive = false;
bool gManagerDestroyed = false;
thread_local ChangeManager* tThreadManager = nullptr;

} // namespace

ChangeManager::ChangeManager() = default;

ChangeManager::~ChangeManager() = default;

namespace {

// Destroyed at process exit; the flag tells late destructors of observers and observables that
// the registry is gone.
struct ManagerHolder
{
    ManagerHolder() : manager(std::make_unique<ChangeManager>()) { gManagerAlive = true; }
    ~ManagerHolder()
    {
        gManagerAlive = false;
        gManagerDestroyed = true;
    }
    std::unique_ptr<ChangeManager> manager;
};

} // namespace

ChangeManager::ThreadScope::ThreadScope()
    : mManager(std::make_unique<ChangeManager>()), mPrevious(tThreadManager)
{
    tThreadManager = mManager.get();
}

ChangeManager::ThreadScope::~ThreadScope()
{
    tThreadManager = mPrevious;
}

ChangeManager* ChangeManager::instance()
{
    if (tThreadManager)
        return tThreadManager;
    static ManagerHolder holder;
    return holder.manager.get();
}

ChangeManager* ChangeManager::instanceIfAlive()
{
    if (tThreadManager)
        return tThreadManager;
    return gManagerDestroyed ? nullptr : instance();
}

bool ChangeManager::isAlive()
{
    return gManagerAlive;
}

void ChangeManager::resetInstance()
{
    instance()->reset();
}

void ChangeManager::reset()
{
    mObservableIndex.clear();
    mObserverIndex.clear();
    mLiveConnections.clear();
    mRemovalCounter = 0;
    mBulkDepth = 0;
    mBulkQueue.clear();
    mDroppedObservers.clear();
    mTraceIndent.clear();
}

bool ChangeManager::isConnected(Observer* observer, const Observable* observable) const
{
    return mLiveConnections.contains(Connection(observer, observable));
}

void ChangeManager::registerObserver(Observer* observer, const Observable* observable)
{
    const Connection pair(observer, observable);
    if (mLiveConnections.contains(pair))
        return;
    mObservableIndex.insert(observable, observer);
    mObserverIndex.insert(observer, observable);
    mLiveConnections.insert(pair);
}

void ChangeManager::unregister(Observer* observer, const Observable* observable)
{
    mLiveConnections.remove(Connection(observer, observable));
    ++mRemovalCounter;
}

void ChangeManager::unregister(const Observable* observable)
{
    const QList<Observer*> observers = mObservableIndex.values(observable);
    for (Observer* o : observers) {
        mLiveConnections.remove(Connection(o, observable));
        ++mRemovalCounter;
    }
}

void ChangeManager::unregister(Observer* observer)
{
    const QList<const Observable*> observables = mObserverIndex.values(observer);
    for (const Observable* x : observables) {
        mLiveConnections.remove(Connection(observer, x));
        ++mRemovalCounter;
    }
}

namespace {

using Snapshot = QVarLengthArray<Observer*, 8>;

// The observers of one observable as the index holds them now (QMultiHash hands out the
// values of one key newest first), so that a delivery is not disturbed by observers added or
// removed during it.
Snapshot snapshotOf(const QMultiHash<const Observable*, Observer*>& index,
                    const Observable* observable)
{
    Snapshot snapshot;
    for (auto it = index.constFind(observable); it != index.constEnd() && it.key() == observable;
         ++it)
        snapshot.append(it.value());
    return snapshot;
}

// Tracks who was called during one delivery; duplicates in the index must not call twice.
class CalledSet
{
public:
    bool contains(Observer* o) const
    {
        if (mLarge)
            return mSet.contains(o);
        return std::find(mSmall.begin(), mSmall.end(), o) != mSmall.end();
    }
    void insert(Observer* o)
    {
        if (!mLarge && mSmall.size() < 16) {
            mSmall.append(o);
            return;
        }
        if (!mLarge) {
            for (Observer* s : mSmall)
                mSet.insert(s);
            mLarge = true;
        }
        mSet.insert(o);
    }

private:
    QVarLengthArray<Observer*, 16> mSmall;
    QSet<Observer*> mSet;
    bool mLarge = false;
};

} // namespace

void ChangeManager::announceChange(const Observable* observable)
{
    if (mBulkDepth != 0) {
        mBulkQueue.append(observable);
        return;
    }

    const Snapshot snapshot = snapshotOf(mObservableIndex, observable);

    CalledSet called;
    for (Observer* o : snapshot) {
        if (!mLiveConnections.contains(Connection(o, observable)) || called.contains(o) ||
            mDroppedObservers.contains(o))
            continue;
        called.insert(o);
        o->observedObjectChanged(observable);
    }
}

void ChangeManager::announceDestruction(const Observable* observable)
{
    mBulkQueue.remove(observable);

    const Snapshot snapshot = snapshotOf(mObservableIndex, observable);

    CalledSet called;
    for (Observer* o : snapshot) {
        if (!mLiveConnections.contains(Connection(o, observable)) || called.contains(o))
            continue;
        called.insert(o);
        o->observableDestroyed(observable);
    }
}

void ChangeManager::destroy(const Observable* observable)
{
    announceDestruction(observable);
    unregister(observable);
}

void ChangeManager::startBulkOperation()
{
    ++mBulkDepth;
}

void ChangeManager::finishBulkOperation()
{
    if (mRemovalCounter > 10000) {
        clearInactiveConnections();
        mRemovalCounter = 0;
    }

    --mBulkDepth;
    if (mBulkDepth != 0)
        return;

    mBulkQueue.squash();
    const QList<const Observable*> snapshot = mBulkQueue.list();
    for (const Observable* x : snapshot) {
        if (mBulkQueue.isQueued(x))
            announceChange(x);
    }
    mBulkQueue.clear();
    mDroppedObservers.clear();
}

void ChangeManager::clearInactiveConnections()
{
    for (auto it = mObservableIndex.begin(); it != mObservableIndex.end();) {
        if (!mLiveConnections.contains(Connection(it.value(), it.key())))
            it = mObservableIndex.erase(it);
        else
            ++it;
    }
    for (auto it = mObserverIndex.begin(); it != mObserverIndex.end();) {
        if (!mLiveConnections.contains(Connection(it.key(), it.value())))
            it = mObserverIndex.erase(it);
        else
            ++it;
    }
}

bool ChangeManager::dropQueuedAnnouncements(Observer* observer)
{
    if (mBulkQueue.isEmpty())
        return false;
    mDroppedObservers.insert(observer);
    return true;
}

namespace {

const int kThresholds[] = {2, 10, 1000, 10000, 50000, 100000};

template <typename Key, typename Value, typename IsLive>
void printSide(const QMultiHash<Key, Value>& index, const QSet<Key>& keys, IsLive isLive,
               const char* plural, const char* otherPlural, const char* largeLabel,
               const char* countLabel)
{
    // Only the keys that take part in live pairs are looked at; their stale entries are the
    // deleted ones.
    QHash<Key, int> live;
    int deleted = 0;
    for (Key k : keys) {
        for (auto it = index.constFind(k); it != index.constEnd() && it.key() == k; ++it) {
            if (isLive(it.key(), it.value()))
                ++live[k];
            else
                ++deleted;
        }
    }
    GDebug("ChangeManager", GDebug::Warning) << int(keys.size()) << plural;
    for (int t : kThresholds) {
        int n = 0;
        for (Key k : keys) {
            if (live.value(k) >= t)
                ++n;
        }
        GDebug("ChangeManager", GDebug::Warning) << n << countLabel << t << otherPlural;
    }
    QStringList large;
    for (Key k : keys) {
        if (live.value(k) > 99) {
            const QString name = QString::fromUtf8(typeid(*k).name());
            if (!large.contains(name))
                large.append(name);
        }
    }
    // The joined names form one text, which the log stream puts in double quotes.
    GDebug("ChangeManager", GDebug::Warning) << largeLabel << large.join(QStringLiteral(", "));
    GDebug("ChangeManager", GDebug::Warning) << "deleted entries:" << deleted;
}

} // namespace

void ChangeManager::printStats() const
{
    QSet<const Observable*> observables;
    QSet<Observer*> observers;
    for (const Connection& c : mLiveConnections) {
        observers.insert(c.first);
        observables.insert(c.second);
    }
    printSide(
        mObservableIndex, observables,
        [this](const Observable* x, Observer* o) {
            return mLiveConnections.contains(Connection(o, x));
        },
        "observables", "observers", "large observables:", "observables with at least");
    printSide(
        mObserverIndex, observers,
        [this](Observer* o, const Observable* x) {
            return mLiveConnections.contains(Connection(o, x));
        },
        "observers", "observables", "large observers:", "observers with at least");
    GDebug("ChangeManager", GDebug::Warning) << "";
}

void ChangeManager::logObservers(const Observable* observable, QList<Observer*> observers) const
{
    int live = 0;
    for (Observer* o : observers) {
        if (mLiveConnections.contains(Connection(o, observable)))
            ++live;
    }
    Q_UNUSED(live);
}

void ChangeManager::logAnnounce(Observer*, bool)
{
    mTraceIndent += QStringLiteral("    ");
}

void ChangeManager::logAnnounceEnd()
{
    if (mTraceIndent.size() >= 4)
        mTraceIndent.chop(4);
}
