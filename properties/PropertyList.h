#pragma once

#include "properties/Property.h"

#include "foundation/Error.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

// A list node of shared items. A sorted list places each new item by the items' sort names;
// an unsorted one keeps insertion order. Undoable edits replace the whole sequence in one
// command that never merges; the edits without undo change the list in place and announce.
class PropertyList : public Property
{
public:
    using Items = QList<QSharedPointer<Property>>;

    PropertyList(GProject* project, bool sorted, const QString& itemTagName);
    ~PropertyList() override;

    void acceptVisitor(PropertyVisitor* visitor) override;
    bool valueEquals(Property& other) override;

    virtual void add(Property* item, const QString& undoText);
    virtual void addShared(const QSharedPointer<Property>& item, const QString& undoText);
    virtual void addWithoutUndo(Property* item);
    virtual void addSharedWithoutUndo(const QSharedPointer<Property>& item);
    // Adds many items in one step, in the order adding them one by one would give them, with
    // one announcement. Into an empty sorted list they are sorted once instead of each being
    // placed by a search and a move of the list's tail.
    virtual void addSharedListWithoutUndo(const Items& items);
    virtual void remove(Property* item, const QString& undoText);
    virtual void remove(int index, const QString& undoText);
    virtual void removeWithoutUndo(int index);
    virtual void clear(const QString& undoText);
    // The tag under which the given item is written.
    virtual QString itemTagName(Property* item) const;

    bool isSorted() const { return mSorted; }
    const QString& itemTagName() const { return mItemTagName; }

    int count() const { return int(mItems.size()); }
    bool isEmpty() const { return mItems.isEmpty(); }
    Property* at(int index) const { return mItems.at(index).data(); }
    QSharedPointer<Property> sharedAt(int index) const { return mItems.at(index); }
    // The current sequence (a cheap implicitly shared copy).
    Items items() const { return mItems; }

    Property* findByName(const QString& name) const;
    void sort();
    void setValue(const Items& items, const QString& undoText);
    void setValueWithoutUndoAndAnnounceChange(const Items& items);
    // Inserts item into sequence where this list would put it.
    void insertElement(Items& sequence, const QSharedPointer<Property>& item) const;

protected:
    // a before b when a's lessThan(b's sort name); not stable.
    static void sortItems(Items& items);
    // Puts items into this list's order, equal items keeping their order.
    virtual void sortItemsStably(Items& items) const;

private:
    void pushItems(const Items& newItems, const QString& undoText);
    // Tells the undo history which of the items before a change without undo have left.
    void letHistoryGoOf(const Items& before) const;

    bool mSorted;
    QString mItemTagName;
    Items mItems;
};

// A list whose items are all of class T (or derived).
template <class T> class PropertyListT : public PropertyList
{
public:
    using PropertyList::add;
    using PropertyList::addShared;
    using PropertyList::itemTagName;

    PropertyListT(GProject* project, bool sorted, const QString& itemTagName)
        : PropertyList(project, sorted, itemTagName)
    {
    }

    void acceptVisitor(PropertyVisitor* visitor) override { PropertyList::acceptVisitor(visitor); }

    void add(Property* item, const QString& undoText) override
    {
        checkItem(item);
        PropertyList::add(item, undoText);
    }
    void addShared(const QSharedPointer<Property>& item, const QString& undoText) override
    {
        checkItem(item.data());
        PropertyList::addShared(item, undoText);
    }
    void addWithoutUndo(Property* item) override
    {
        checkItem(item);
        PropertyList::addWithoutUndo(item);
    }
    void addSharedWithoutUndo(const QSharedPointer<Property>& item) override
    {
        checkItem(item.data());
        PropertyList::addSharedWithoutUndo(item);
    }
    void addSharedListWithoutUndo(const Items& items) override
    {
        // Like adding one by one: the items before a foreign one are added, then it fails.
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (!items.at(i) || !dynamic_cast<T*>(items.at(i).data())) {
                PropertyList::addSharedListWithoutUndo(items.first(i));
                checkItem(items.at(i).data());
            }
        }
        PropertyList::addSharedListWithoutUndo(items);
    }
    QString itemTagName(Property* item) const override { return PropertyList::itemTagName(item); }

    void add(T* item, const QString& undoText) { PropertyList::add(item, undoText); }
    void addShared(const QSharedPointer<T>& item, const QString& undoText)
    {
        PropertyList::addShared(item.template staticCast<Property>(), undoText);
    }

    T* at(int index) const { return sharedAt(index).data(); }
    QSharedPointer<T> sharedAt(int index) const
    {
        QSharedPointer<T> item = PropertyList::sharedAt(index).template dynamicCast<T>();
        if (!item) {
            throw ErrorTypeConflict(
                QObject::tr("element at index %1 in list (expected item tag '%2') has wrong type")
                    .arg(index)
                    .arg(PropertyList::itemTagName()));
        }
        return item;
    }

    T* findByName(const QString& name) const
    {
        return dynamic_cast<T*>(PropertyList::findByName(name));
    }

    void replaceListWithoutUndo(QList<QSharedPointer<T>> items)
    {
        Items sequence;
        sequence.reserve(items.size());
        for (const QSharedPointer<T>& item : items)
            sequence.append(item.template staticCast<Property>());
        if (isSorted())
            sortItemsStably(sequence);
        setValueWithoutUndoAndAnnounceChange(sequence);
    }

protected:
    void checkItem(Property* item) const
    {
        if (!item || !dynamic_cast<T*>(item)) {
            throw ErrorTypeConflict(
                QObject::tr("cannot add property to list (expected item tag '%1'): wrong type")
                    .arg(PropertyList::itemTagName()));
        }
    }
};
