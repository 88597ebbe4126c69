#include "properties/PropertyList.h"

#include "properties/GProject.h"
#include "properties/PropertyVisitor.h"

#include "foundation/PausePoints.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace {

bool itemBefore(const QSharedPointer<Property>& a, const QSharedPointer<Property>& b)
{
    return a->lessThan(b->sortName());
}

} // namespace

PropertyList::PropertyList(GProject* project, bool sorted, const QString& itemTagName)
    : Property(project), mSorted(sorted), mItemTagName(itemTagName)
{
}

PropertyList::~PropertyList()
{
    for (const QSharedPointer<Property>& item : std::as_const(mItems))
        item->setParent(nullptr);
}

void PropertyList::acceptVisitor(PropertyVisitor* visitor)
{
    visitor->visit(this);
}

bool PropertyList::valueEquals(Property& other)
{
    auto* o = dynamic_cast<PropertyList*>(&other);
    if (!o || o->count() != count())
        return false;
    for (int i = 0; i < count(); ++i) {
        Property* mine = at(i);
        if (!mine->mayOmitWhenDefault() || !mine->valueEquals(*o->at(i)))
            return false;
    }
    return true;
}

void PropertyList::insertElement(Items& sequence, const QSharedPointer<Property>& item) const
{
    if (!mSorted || sequence.isEmpty() || !item->lessThan(sequence.last()->sortName())) {
        sequence.append(item);
        return;
    }
    auto it = std::upper_bound(sequence.begin(), sequence.end(), item, itemBefore);
    sequence.insert(it, item);
}

void PropertyList::pushItems(const Items& newItems, const QString& undoText)
{
    projectUndoStack()->push<PropertyList, Items>(
        this, &PropertyList::setValueWithoutUndoAndAnnounceChange, mItems, newItems, undoText,
        false, true);
}

void PropertyList::add(Property* item, const QString& undoText)
{
    addShared(QSharedPointer<Property>(item), undoText);
}

void PropertyList::addShared(const QSharedPointer<Property>& item, const QString& undoText)
{
    Items items = mItems;
    insertElement(items, item);
    pushItems(items, undoText);
}

void PropertyList::addWithoutUndo(Property* item)
{
    PropertyList::addSharedWithoutUndo(QSharedPointer<Property>(item));
}

void PropertyList::addSharedWithoutUndo(const QSharedPointer<Property>& item)
{
    insertElement(mItems, item);
    item->setParent(this);
    announceChange();
}

void PropertyList::addSharedListWithoutUndo(const Items& items)
{
    if (items.isEmpty())
        return;
    if (mSorted && !mItems.isEmpty()) {
        // Placing each item among the ones already there is what adding one by one does,
        // whether or not those are still in order.
        for (const QSharedPointer<Property>& item : items)
            insertElement(mItems, item);
    } else {
        Items added = items;
        if (mSorted)
            sortItemsStably(added);
        if (mItems.isEmpty())
            mItems = std::move(added);
        else
            mItems.append(added);
    }
    for (const QSharedPointer<Property>& item : items) {
        item->setParent(this);
        PausePoints::whenDue();
    }
    announceChange();
}

void PropertyList::remove(Property* item, const QString& undoText)
{
    Items items;
    items.reserve(mItems.size());
    for (const QSharedPointer<Property>& p : std::as_const(mItems)) {
        if (p.data() != item)
            items.append(p);
    }
    pushItems(items, undoText);
}

void PropertyList::remove(int index, const QString& undoText)
{
    Items items = mItems;
    items.removeAt(index);
    pushItems(items, undoText);
}

void PropertyList::removeWithoutUndo(int index)
{
    QSharedPointer<Property> item = mItems.takeAt(index);
    item->setParent(nullptr);
    letHistoryGoOf({item});
    announceChange();
}

void PropertyList::clear(const QString& undoText)
{
    pushItems(Items(), undoText);
}

QString PropertyList::itemTagName(Property*) const
{
    return mItemTagName;
}

Property* PropertyList::findByName(const QString& name) const
{
    if (mSorted) {
        auto it = std::lower_bound(
            mItems.begin(), mItems.end(), name,
            [](const QSharedPointer<Property>& e, const QString& n) { return e->lessThan(n); });
        if (it != mItems.end() && (*it)->sortName() == name)
            return it->data();
        return nullptr;
    }
    for (const QSharedPointer<Property>& item : mItems) {
        if (item->sortName() == name)
            return item.data();
    }
    return nullptr;
}

void PropertyList::sortItems(Items& items)
{
    std::sort(items.begin(), items.end(), itemBefore);
}

void PropertyList::sortItemsStably(Items& items) const
{
    // A file written in this order needs one comparison per item.
    if (std::is_sorted(items.begin(), items.end(), itemBefore))
        return;
    std::stable_sort(items.begin(), items.end(), itemBefore);
}

void PropertyList::sort()
{
    Items items = mItems;
    sortItems(items);
    pushItems(items, QStringLiteral("sort list"));
}

void PropertyList::setValue(const Items& items, const QString& undoText)
{
    pushItems(items, undoText);
}

void PropertyList::setValueWithoutUndoAndAnnounceChange(const Items& items)
{
    // Kept until the undo history has let go of what leaves.
    const Items before = std::exchange(mItems, items);
    for (const QSharedPointer<Property>& item : before)
        item->setParent(nullptr);
    for (const QSharedPointer<Property>& item : std::as_const(mItems))
        item->setParent(this);
    letHistoryGoOf(before);
    announceChange();
}

void PropertyList::letHistoryGoOf(const Items& before) const
{
    // Items that leave while a step is done or undone leave through that step, which keeps
    // them for the way back; the others are gone for the history too, and may be freed as
    // soon as this list lets go of them.
    GUndoStack* stack = project() ? project()->undoStack() : nullptr;
    if (!stack || stack->count() == 0 || stack->isTakingStep())
        return;
    QSet<const Property*> departed;
    for (const QSharedPointer<Property>& item : before) {
        if (!item->parent())
            departed.insert(item.data());
    }
    stack->letGoOf(departed);
}
