#pragma once

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QPair>
#include <QSet>
#include <QString>

class Observer;

// Base of every object that announces changes. An object nobody ever registered with never
// talks to the ChangeManager, so unobserved nodes of a large tree pay nothing for notification.
class Observable
{
public:
    Observable() = default;
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;
    virtual ~Observable();

    void registerObserver(Observer* observer) const;
    void unregister(Observer* observer) const;
    void announceChange() const;

private:
    // Set by the first registration and never cleared, so the destructor knows whether the
    // manager may still hold pairs with this object.
    mutable bool mObserved = false;
};

// Base of every receiver of announcements; unlinks itself from everything when destroyed.
class Observer
{
public:
    Observer() = default;
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;
    virtual ~Observer();

    virtual void observedObjectChanged(const Observable* changed);
    virtual void observableDestroyed(const Observable* destroyed);

    void dropQueuedAnnouncements();
};

// The change announcements queued during a bulk operation. Removing an object from the queued
// set cancels its pending announcements without touching the list.
class BulkChangeQueue
{
public:
    void append(const Observable* observable);
    void remove(const Observable* observable);
    void squash();
    void clear();
    bool isEmpty() const;
    int count() const;

    const QList<const Observable*>& list() const { return mQueue; }
    bool isQueued(const Observable* observable) const { return mQueued.contains(observable); }

private:
    QList<const Observable*> mQueue;
    QSet<const Observable*> mQueued;
};

// The process-wide registry of observer/observable pairs. Delivery is synchronous; inside a
// bulk operation changes are queued and announced once per object by the outermost finish.
// Unregistration only unlinks the live pair; stale index entries are purged lazily.
class ChangeManager
{
public:
    ChangeManager();
    virtual ~ChangeManager();

    static ChangeManager* instance();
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
    void dropQueuedAnnouncements(Observer* observer);

    void printStats() const;
    void logObservers(const Observable* observable, QList<Observer*> observers) const;
    void logAnnounce(Observer* observer, bool immediate);
    void logAnnounceEnd();

    // Read access for diagnostics and tests.
    int bulkDepth() const { return mBulkDepth; }
    int removalCounter() const { return mRemovalCounter; }
    int indexEntryCount() const { return int(mObservableIndex.size()); }
    bool isConnected(Observer* observer, const Observable* observable) const;

    // False once the process-wide instance has been destroyed at exit; observers and
    // observables that die later must not reach it.
    static bool isAlive();

private:
    using Connection = QPair<Observer*, const Observable*>;

    void reset();

    QMultiHash<const Observable*, Observer*> mObservableIndex;
    QMultiHash<Observer*, const Observable*> mObserverIndex;
    QSet<Connection> mLiveConnections;
    int mRemovalCounter = 0;
    int mBulkDepth = 0;
    BulkChangeQueue mBulkQueue;
    QSet<Observer*> mDroppedObservers;
    QString mTraceIndent;
};
