#include "catalog/FileList.h"

#include "catalog/LocaleAwareFunctions.h"

#include "foundation/PausePoints.h"

#include <algorithm>

void FileList::sortItemsStably(Items& items) const
{
    // A catalog written in this run's order costs one comparison per record, which for a
    // large one adds up to a long wait: the window may paint in between.
    const auto inOrder = [&items] {
        for (qsizetype i = 1; i < items.size(); ++i) {
            if (items.at(i)->lessThan(items.at(i - 1)->sortName()))
                return false;
            PausePoints::whenDue();
        }
        return true;
    };
    if (inOrder())
        return;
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
