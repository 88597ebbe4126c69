#include "catalog/FileList.h"

#include "catalog/LocaleAwareFunctions.h"

#include "foundation/PausePoints.h"

#include <algorithm>

void FileList::sortItemsStably(Items& items) const
{
    // A catalog written in this run's order costs one comparison per record, which for a
    // large one adds up to a long wait: the window may paint in between.
    const auto sortedPrefix = [&items] {
        for (qsizetype i = 1; i < items.size(); ++i) {
            if (items.at(i)->lessThan(items.at(i - 1)->sortName()))
                return i;
            PausePoints::whenDue();
        }
        return items.size();
    };
    const qsizetype prefix = sortedPrefix();
    if (prefix == items.size())
        return;
    // A few records out of place at the end (the designs a scan found, appended): each goes
    // to its place in the sorted part, after the records it equals, which is where the full
    // sort below would put it, without making sort keys for the whole catalog.
    constexpr qsizetype kFewAtTheEnd = 64;
    if (items.size() - prefix <= kFewAtTheEnd) {
        Items rest(std::make_move_iterator(items.begin() + prefix),
                   std::make_move_iterator(items.end()));
        items.resize(prefix);
        sortItemsStably(rest);
        for (QSharedPointer<Property>& item : rest) {
            const auto at = std::upper_bound(
                items.begin(), items.end(), item,
                [](const QSharedPointer<Property>& one, const QSharedPointer<Property>& other) {
                    return one->lessThan(other->sortName());
                });
            items.insert(at, std::move(item));
        }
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
