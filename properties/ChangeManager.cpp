#include "properties/ChangeManager.h"

#include "foundation/GDebug.h"

#include <QVarLengthArray>

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <utility>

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
    mEntryCount = 0;
    mRemovalCounter = 0;
    mBulkDepth = 0;
    mBulkQueue.clear();
    mDroppedObservers.clear();
    mTraceIndent.clear();
}

namespace {

constexpr quintptr kLive = 1;
static_assert(alignof(Observer) > 1, "the lowest bit of an observer's address marks a live pair");

quintptr liveEntry(Observer* observer)
{
    return quintptr(observer) | kLive;
}

quintptr staleEntry(Observer* observer)
{
    return quintptr(observer);
}

Observer* observerOf(quintptr entry)
{
    return reinterpret_cast<Observer*>(entry & ~kLive);
}

} // namespace

ChangeManager::Entries::Entries(const Entries& other)
    : mOne(other.mOne), mMany(other.mMany ? new std::vector<quintptr>(*other.mMany) : nullptr)
{
}

ChangeManager::Entries::Entries(Entries&& other) noexcept
    : mOne(std::exchange(other.mOne, 0)), mMany(std::exchange(other.mMany, nullptr))
{
}

ChangeManager::Entries& ChangeManager::Entries::operator=(Entries other) noexcept
{
    std::swap(mOne, other.mOne);
    std::swap(mMany, other.mMany);
    return *this;
}

ChangeManager::Entries::~Entries()
{
    delete mMany;
}

void ChangeManager::Entries::append(quintptr entry)
{
    if (mMany)
        mMany->push_back(entry);
    else if (!mOne)
        mOne = entry;
    else
        mMany = new std::vector<quintptr>{std::exchange(mOne, 0), entry};
}

qsizetype ChangeManager::Entries::dropStale()
{
    const auto stale = [](quintptr entry) { return !(entry & kLive); };
    if (!mMany) {
        if (!mOne || !stale(mOne))
            return 0;
        mOne = 0;
        return 1;
    }
    const auto kept = std::remove_if(mMany->begin(), mMany->end(), stale);
    const qsizetype dropped = mMany->end() - kept;
    mMany->erase(kept, mMany->end());
    if (mMany->size() <= 1) {
        mOne = mMany->empty() ? 0 : mMany->front();
        delete std::exchange(mMany, nullptr);
    }
    return dropped;
}

bool ChangeManager::isConnected(Observer* observer, const Observable* observable) const
{
    const auto it = mObservableIndex.constFind(observable);
    if (it == mObservableIndex.cend())
        return false;
    const quintptr live = liveEntry(observer);
    return std::find(it->begin(), it->end(), live) != it->end();
}

void ChangeManager::unlink(Entries& entries, Observer* observer)
{
    const quintptr live = liveEntry(observer);
    for (quintptr& entry : entries) {
        if (entry == live) {
            entry = staleEntry(observer);
            ++mUnlinks;
        }
    }
}

void ChangeManager::registerObserver(Observer* observer, const Observable* observable)
{
    Entries& entries = mObservableIndex[observable];
    const quintptr live = liveEntry(observer);
    if (std::find(entries.begin(), entries.end(), live) != entries.end())
        return;
    // A stale pair made live again: the pair is one, so its older entries are live with it.
    for (quintptr& entry : entries) {
        if (entry == staleEntry(observer))
            entry = live;
    }
    entries.append(live);
    ++mEntryCount;
    mObserverIndex[observer].push_back(observable);
}

void ChangeManager::unregister(Observer* observer, const Observable* observable)
{
    ++mRemovalCounter;
    const auto it = mObservableIndex.find(observable);
    if (it != mObservableIndex.end())
        unlink(*it, observer);
}

void ChangeManager::unregister(const Observable* observable)
{
    const auto it = mObservableIndex.find(observable);
    if (it == mObservableIndex.end())
        return;
    for (const quintptr entry : *it) {
        ++mRemovalCounter;
        if (entry & kLive)
            ++mUnlinks;
    }
    // The observable is going: none of its pairs can be live again, so its entries leave the
    // index now, one by one as the observables go, rather than all in the next sweep. After a
    // large catalog was emptied, that sweep would walk every record's stale entries at once.
    mEntryCount -= it->size();
    mObservableIndex.erase(it);
}

void ChangeManager::unregister(Observer* observer)
{
    const auto list = mObserverIndex.constFind(observer);
    if (list == mObserverIndex.cend())
        return;
    for (const Observable* x : *list) {
        ++mRemovalCounter;
        const auto it = mObservableIndex.find(x);
        if (it != mObservableIndex.end())
            unlink(*it, observer);
    }
}

namespace {

using Snapshot = QVarLengthArray<Observer*, 8>;

// The observers of one observable's live pairs as the index holds them now, newest registration
// first, so that a delivery is not disturbed by observers added or removed during it.
template <typename Index>
Snapshot snapshotOf(const Index& index, const Observable* observable)
{
    Snapshot snapshot;
    const auto it = index.constFind(observable);
    if (it == index.cend())
        return snapshot;
    for (const quintptr* entry = it->end(); entry != it->begin();) {
        --entry;
        if (*entry & kLive)
            snapshot.append(observerOf(*entry));
    }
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
    const quint64 unlinks = mUnlinks;

    CalledSet called;
    for (Observer* o : snapshot) {
        // A callback may have unlinked the observers still to come.
        if ((mUnlinks != unlinks && !isConnected(o, observable)) || called.contains(o) ||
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
    const quint64 unlinks = mUnlinks;

    CalledSet called;
    for (Observer* o : snapshot) {
        if ((mUnlinks != unlinks && !isConnected(o, observable)) || called.contains(o))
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
        mEntryCount -= it->dropStale();
        if (it->size() == 0)
            it = mObservableIndex.erase(it);
        else
            ++it;
    }
    // The observer index mirrors the observable index, so what the one keeps the other holds:
    // made anew in one pass instead of a look-up per entry.
    for (std::vector<const Observable*>& list : mObserverIndex)
        list.clear();
    Observer* last = nullptr;
    std::vector<const Observable*>* lastList = nullptr;
    for (auto it = mObservableIndex.cbegin(); it != mObservableIndex.cend(); ++it) {
        for (const quintptr entry : *it) {
            Observer* o = observerOf(entry);
            if (o != last) {
                last = o;
                lastList = &mObserverIndex[o];
            }
            lastList->push_back(it.key());
        }
    }
    for (auto it = mObserverIndex.begin(); it != mObserverIndex.end();) {
        if (it->empty()) {
            it = mObserverIndex.erase(it);
            continue;
        }
        // Room is given back only when far more than the list's growth would leave: a new
        // buffer for a list the size of a large catalog costs more than the sweep itself.
        if (it->capacity() > 4 * it->size() + 64)
            it->shrink_to_fit();
        ++it;
    }
    // After many observables have gone, their room goes back too.
    if (mObservableIndex.size() < mObservableIndex.capacity() / 8)
        mObservableIndex.squeeze();
    if (mObserverIndex.size() < mObserverIndex.capacity() / 8)
        mObserverIndex.squeeze();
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

// live: the live entries of each key that takes part in a live pair; deleted: the stale
// entries of those keys.
template <typename Key>
void printSide(const QHash<Key, int>& live, int deleted, const char* plural,
               const char* otherPlural, const char* largeLabel, const char* countLabel)
{
    GDebug("ChangeManager", GDebug::Warning) << int(live.size()) << plural;
    for (int t : kThresholds) {
        int n = 0;
        for (int count : live) {
            if (count >= t)
                ++n;
        }
        GDebug("ChangeManager", GDebug::Warning) << n << countLabel << t << otherPlural;
    }
    QStringList large;
    for (auto it = live.cbegin(); it != live.cend(); ++it) {
        if (it.value() > 99) {
            const QString name = QString::fromUtf8(typeid(*it.key()).name());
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
    // Only the keys that take part in live pairs are looked at; their stale entries are the
    // deleted ones.
    QHash<const Observable*, int> liveObservables;
    int deletedOfObservables = 0;
    for (auto it = mObservableIndex.cbegin(); it != mObservableIndex.cend(); ++it) {
        const auto live = std::count_if(it->begin(), it->end(), [](quintptr e) { return e & kLive; });
        if (live != 0) {
            liveObservables.insert(it.key(), int(live));
            deletedOfObservables += int(it->size() - live);
        }
    }
    QHash<Observer*, int> liveObservers;
    int deletedOfObservers = 0;
    for (auto it = mObserverIndex.cbegin(); it != mObserverIndex.cend(); ++it) {
        int live = 0;
        for (const Observable* x : *it)
            live += isConnected(it.key(), x) ? 1 : 0;
        if (live != 0) {
            liveObservers.insert(it.key(), live);
            deletedOfObservers += int(it->size()) - live;
        }
    }
    printSide(liveObservables, deletedOfObservables, "observables", "observers",
              "large observables:", "observables with at least");
    printSide(liveObservers, deletedOfObservers, "observers", "observables", "large observers:",
              "observers with at least");
    GDebug("ChangeManager", GDebug::Warning) << "";
}

void ChangeManager::logObservers(const Observable* observable, QList<Observer*> observers) const
{
    int live = 0;
    for (Observer* o : observers) {
        if (isConnected(o, observable))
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
