#pragma once

#include "properties/BulkChangeQueue.h"
#include "properties/Observable.h"
#include "properties/Observer.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

// The process-wide registry of observer/observable pairs. Delivery is synchronous; inside a
// bulk operation changes are queued and announced once per object by the outermost finish.
// Unregistering a pair only unlinks it, its stale index entries purged lazily; an observable's
// destruction takes its entries out of the index at once.
//
// A large catalog has every record watched by the window's filter, so a pair costs what an
// entry in each index costs: the pair's liveness is a bit of its entry in the observable index
// rather than a set of its own, and the observer index holds plain lists that the purge makes
// anew from what the observable index keeps.
class ChangeManager
{
public:
    ChangeManager();
    virtual ~ChangeManager();

    static ChangeManager* instance();
    // Gives the calling thread a registry of its own while it lives: a project made, read and
    // dropped on another thread (a trial read of a catalog) then neither reaches nor races the
    // registry the window's observers are in. Everything registered under it must be gone by
    // its end.
    class ThreadScope
    {
    public:
        ThreadScope();
        ~ThreadScope();
        ThreadScope(const ThreadScope&) = delete;
        ThreadScope& operator=(const ThreadScope&) = delete;

    private:
        std::unique_ptr<ChangeManager> mManager;
        ChangeManager* mPrevious;
    };
    // The instance, made on demand, or null once it has been destroyed at process exit.
    static ChangeManager* instanceIfAlive();
    static void resetInstance();

    void registerObserver(Observer* observer, const Observable* observable);
    void unregister(Observer* observer, const Observable* observable);
    void unregister(const Observable* observable);
    void unregister(Observer* observer);

    void announceChange(const Observable* observable);
    void announceDestruction(const Observable* observable);
    void destroy(const Observable* observable);

    void startBulkOperation();
    void finishBulkOperation();

    void clearInactiveConnections();
    // While changes are queued (in a bulk operation or the delivery at its end) the observer
    // hears nothing more of them until the outermost finish, and the answer is true: an
    // observer of many objects can take in all their changes at the first announcement. With
    // nothing queued it changes nothing and answers false.
    bool dropQueuedAnnouncements(Observer* observer);

    void printStats() const;
    void logObservers(const Observable* observable, QList<Observer*> observers) const;
    void logAnnounce(Observer* observer, bool immediate);
    void logAnnounceEnd();

    // Read access for diagnostics and tests.
    int bulkDepth() const { return mBulkDepth; }
    int removalCounter() const { return mRemovalCounter; }
    int indexEntryCount() const { return int(mEntryCount); }
    bool isConnected(Observer* observer, const Observable* observable) const;

    // False once the process-wide instance has been destroyed at exit; observers and
    // observables that die later must not reach it.
    static bool isAlive();

private:
    // One observable's index entries in order of registration: the observer's address, its
    // lowest bit set while the pair is live. The one entry most observables have needs no
    // allocation.
    class Entries
    {
    public:
        Entries() = default;
        Entries(const Entries& other);
        Entries(Entries&& other) noexcept;
        Entries& operator=(Entries other) noexcept;
        ~Entries();

        qsizetype size() const { return mMany ? qsizetype(mMany->size()) : (mOne ? 1 : 0); }
        quintptr* begin() { return mMany ? mMany->data() : &mOne; }
        quintptr* end() { return begin() + size(); }
        const quintptr* begin() const { return mMany ? mMany->data() : &mOne; }
        const quintptr* end() const { return begin() + size(); }
        void append(quintptr entry);
        // Drops the entries whose pair is not live; answers how many went.
        qsizetype dropStale();

    private:
        quintptr mOne = 0;
        std::vector<quintptr>* mMany = nullptr;
    };

    void reset();
    void unlink(Entries& entries, Observer* observer);

    QHash<const Observable*, Entries> mObservableIndex;
    QHash<Observer*, std::vector<const Observable*>> mObserverIndex;
    qsizetype mEntryCount = 0;
    // Grows with every unlink of a live pair, so that a delivery knows whether the pairs of
    // its snapshot may have changed.
    quint64 mUnlinks = 0;
    int mRemovalCounter = 0;
    int mBulkDepth = 0;
    BulkChangeQueue mBulkQueue;
    QSet<Observer*> mDroppedObservers;
    QString mTraceIndent;
};
