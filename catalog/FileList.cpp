#include "catalog/FileList.h"

#include "catalog/LocaleAwareFunctions.h"

#include <algorithm>

void FileList::sortItemsStably(Items& items) const
{
    // A catalog written in this run's order costs one comparison per record.
    if (std::is_sorted(items.begin(), items.end(),
                       [](const QSharedPointer<Property>& a, const QSharedPointer<Property>& b) {
                           return a->lessThan(b->sortName());
                       })) {
        return;
    }
    QStringList paths;
    paths.reserve(items.size());
    for (const QSharedPointer<Property>& item : std::as_const(items))
        paths.append(item->sortName());
    const QList<qsizetype> order = LocaleAwareFunctions::stableOrder(paths);
    // Moved, not copied: a copy would touch each record's reference count in the new order,
    // all over memory.
    Items sorted;
    sorted.reserve(items.size());
    for (const qsizetype index : order)
        sorted.append(std::move(items[index]));
    items = std::move(sorted);
}
