#include "properties/BulkChangeQueue.h"

#include <algorithm>

void BulkChangeQueue::append(const Observable* observable)
{
    mQueue.append(observable);
    mQueued.insert(observable);
}

void BulkChangeQueue::remove(const Observable* observable)
{
    mQueued.remove(observable);
}

void BulkChangeQueue::squash()
{
    // One announcement per object, none taken back: the queue is its own squashed form. An
    // edit of many selected objects announces each once, so a pass through two sets of all of
    // them would be work for nothing.
    if (mQueue.size() == mQueued.size())
        return;
    QList<const Observable*> taken;
    QSet<const Observable*> seen;
    for (qsizetype i = mQueue.size() - 1; i >= 0; --i) {
        const Observable* x = mQueue.at(i);
        if (mQueued.contains(x) && !seen.contains(x)) {
            seen.insert(x);
            taken.append(x);
        }
    }
    std::reverse(taken.begin(), taken.end());
    mQueue = taken;
}

void BulkChangeQueue::clear()
{
    mQueue.clear();
    mQueued = QSet<const Observable*>();
}

bool BulkChangeQueue::isEmpty() const
{
    return mQueued.isEmpty();
}

int BulkChangeQueue::count() const
{
    return int(mQueued.size());
}
