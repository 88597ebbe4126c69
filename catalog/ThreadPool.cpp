#include "catalog/ThreadPool.h"

#include "catalog/Project.h"

#include "foundation/Error.h"

#include <QCoreApplication>
#include <QObject>

#include <limits>

namespace {

const QChar kKeySeparator(0x1f);

} // namespace

ThreadPool::ThreadPool(Project* project)
    : PropertyListT<Thread>(project, false, Thread::ElementName), mProject(project)
{
}

ThreadPool::~ThreadPool()
{
    mIdIndex.clear();
    mKeyIndex.clear();
}

QString ThreadPool::keyFromColorText(const QString& colorText, const QString& colorName,
                                     const QString& chart)
{
    return colorText + kKeySeparator + colorName + kKeySeparator + chart;
}

QString ThreadPool::threadKey(const QColor& color, const QString& colorName,
                              const QString& chart) const
{
    // The default text form of a colour: "#rrggbb", alpha left out.
    return keyFromColorText(color.name(), colorName, chart);
}

QSharedPointer<Thread> ThreadPool::getOrAddThread(const QColor& color, const QString& colorName,
                                                  const QString& chart)
{
    const QString key = threadKey(color, colorName, chart);
    const auto found = mKeyIndex.constFind(key);
    if (found != mKeyIndex.constEnd())
        return mIdIndex.value(found.value());

    if (mNextId == std::numeric_limits<int>::max())
        throw Error(
            QCoreApplication::translate("ThreadPool", "The thread pool has no free thread id left"),
            QString(), -1);

    QSharedPointer<Thread> thread(new Thread(mProject));
    thread->setColor(color);
    thread->setColorName(colorName);
    thread->setChart(chart);
    thread->setId(mNextId);
    addSharedWithoutUndo(thread);
    mKeyIndex.insert(key, mNextId);
    mIdIndex.insert(mNextId, thread);
    ++mNextId;
    return thread;
}

QSharedPointer<Thread> ThreadPool::threadById(int id) const
{
    return mIdIndex.value(id);
}

bool ThreadPool::containsId(int id) const
{
    return mIdIndex.contains(id);
}

void ThreadPool::markSweep(const QSet<int>& usedIds)
{
    QHash<QString, int> keyIndex;
    QHash<int, QSharedPointer<Thread>> idIndex;
    QList<QSharedPointer<Thread>> kept;
    for (int i = 0; i < count(); ++i) {
        QSharedPointer<Thread> thread = sharedAt(i);
        const int id = thread->id();
        if (!usedIds.contains(id))
            continue;
        kept.append(thread);
        idIndex.insert(id, thread);
        const QString key = threadKey(thread->color(), thread->colorName(), thread->chart());
        if (!keyIndex.contains(key))
            keyIndex.insert(key, id);
    }
    replaceListWithoutUndo(kept);
    mKeyIndex.swap(keyIndex);
    mIdIndex.swap(idIndex);
}

void ThreadPool::rebuildThreadIndex()
{
    mKeyIndex.clear();
    mIdIndex.clear();
    mNextId = 0;
    for (int i = 0; i < count(); ++i) {
        QSharedPointer<Thread> thread = sharedAt(i);
        const int id = thread->id();
        if (mIdIndex.contains(id)) {
            throw Error(QCoreApplication::translate(
                            "ThreadPool", "Corrupt project: duplicate thread id %1 in pool")
                            .arg(id),
                        QString(), -1);
        }
        // The next id is one past the largest; an id at the top of the int range would leave
        // no room for it.
        if (id == std::numeric_limits<int>::max()) {
            throw Error(QCoreApplication::translate(
                            "ThreadPool", "Corrupt project: thread id %1 in pool is out of range")
                            .arg(id),
                        QString(), -1);
        }
        mIdIndex.insert(id, thread);
        const QString key = threadKey(thread->color(), thread->colorName(), thread->chart());
        if (!mKeyIndex.contains(key))
            mKeyIndex.insert(key, id);
        mNextId = std::max(mNextId, id + 1);
    }
}

void ThreadPool::clearWithoutUndo()
{
    setValueWithoutUndoAndAnnounceChange(Items());
    mKeyIndex.clear();
    mIdIndex.clear();
    mNextId = 0;
}
