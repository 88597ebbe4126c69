#pragma once

#include "catalog/Thread.h"

#include "properties/PropertyList.h"

#include <QColor>
#include <QHash>
#include <QSet>
#include <QSharedPointer>
#include <QString>

class Project;

// The catalog's deduplicated thread colours, indexed by id and by colour, name and chart.
// Nothing here pushes undo commands.
class ThreadPool : public PropertyListT<Thread>
{
public:
    explicit ThreadPool(Project* project);
    ~ThreadPool() override;

    // The thread of that colour, name and chart; a new one with the next id when there is none.
    QSharedPointer<Thread> getOrAddThread(const QColor& color, const QString& colorName,
                                          const QString& chart);
    QString threadKey(const QColor& color, const QString& colorName, const QString& chart) const;
    static QString keyFromColorText(const QString& colorText, const QString& colorName,
                                    const QString& chart);

    QSharedPointer<Thread> threadById(int id) const;
    bool containsId(int id) const;
    int nextId() const { return mNextId; }

    // Keeps only the threads whose id is in usedIds; the next id stays, so freed ids are not
    // handed out again before the catalog is read again.
    void markSweep(const QSet<int>& usedIds);
    // After a read: both indexes and the next id from the list. Throws for duplicate ids and
    // for ids that leave no room for a next id.
    void rebuildThreadIndex();
    void clearWithoutUndo();

private:
    Project* mProject;
    QHash<QString, int> mKeyIndex;
    QHash<int, QSharedPointer<Thread>> mIdIndex;
    int mNextId = 0;
};
