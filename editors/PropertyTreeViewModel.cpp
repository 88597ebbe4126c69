#include "editors/PropertyTreeViewModel.h"

#include "editors/PropertyTreeViewItem.h"
#include "properties/Property.h"

PropertyTreeViewModel::PropertyTreeViewModel(const PropertyTreeViewContent* content)
    : mContent(content)
{
}

PropertyTreeViewModel::~PropertyTreeViewModel()
{
    delete mRoot;
}

void PropertyTreeViewModel::setRootNode(Property* property)
{
    // Views attached already hold indexes into the old tree; a reset keeps them from reading
    // rows that are about to be deleted.
    beginResetModel();
    PropertyTreeViewItem* old = mRoot;
    mRoot = new PropertyTreeViewItem(this, nullptr, property, mContent);
    delete old;
    endResetModel();
}

PropertyTreeViewItem* PropertyTreeViewModel::itemForIndex(const QModelIndex& index) const
{
    return static_cast<PropertyTreeViewItem*>(index.internalPointer());
}

Property* PropertyTreeViewModel::propertyAtIndex(const QModelIndex& index) const
{
    return index.isValid() ? itemForIndex(index)->property() : nullptr;
}

QModelIndex PropertyTreeViewModel::indexOfProperty(const Property* property) const
{
    PropertyTreeViewItem* item = mItems.value(property);
    return item ? item->index() : QModelIndex();
}

QModelIndex PropertyTreeViewModel::indexOfItem(const PropertyTreeViewItem* item) const
{
    return item ? item->index() : QModelIndex();
}

QModelIndex PropertyTreeViewModel::index(int row, int column, const QModelIndex& parent) const
{
    PropertyTreeViewItem* p = parent.isValid() ? itemForIndex(parent) : mRoot;
    if (!mRoot || !p || row < 0 || row >= p->childCount())
        return {};
    return createIndex(row, column, p->childAt(row));
}

QModelIndex PropertyTreeViewModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    PropertyTreeViewItem* p = itemForIndex(index)->parent();
    if (!p || !p->parent())
        return {};
    return createIndex(p->parent()->childPosition(p), 0, p);
}

int PropertyTreeViewModel::rowCount(const QModelIndex& parent) const
{
    if (!mRoot)
        return 0;
    return (parent.isValid() ? itemForIndex(parent) : mRoot)->childCount();
}

int PropertyTreeViewModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant PropertyTreeViewModel::data(const QModelIndex& index, int role) const
{
    // Views and model testers ask for roles of their own (negative, or far past Qt's); only
    // Qt's roles name a value of the role type.
    if (!index.isValid() || role < 0 || role > Qt::UserRole)
        return {};
    return itemForIndex(index)->displayData(Qt::ItemDataRole(role));
}

bool PropertyTreeViewModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    if (!index.isValid())
        return false;
    mPendingRenames.append({QPersistentModelIndex(index), value.toString()});
    return true;
}

Qt::ItemFlags PropertyTreeViewModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = QAbstractItemModel::flags(index);
    if (itemForIndex(index)->isEditable())
        f |= Qt::ItemIsEditable;
    return f;
}

bool PropertyTreeViewModel::submit()
{
    while (!mPendingRenames.isEmpty()) {
        const auto [index, name] = mPendingRenames.takeFirst();
        if (!index.isValid())
            continue;
        Property* property = propertyAtIndex(index);
        if (property && property->parent())
            Q_EMIT rename(property, name);
    }
    return QAbstractItemModel::submit();
}

void PropertyTreeViewModel::dataChanged(const PropertyTreeViewItem* item)
{
    const QModelIndex i = indexOfItem(item);
    if (!i.isValid())
        return; // the root has no row of its own
    Q_EMIT QAbstractItemModel::dataChanged(i, i, {});
}

void PropertyTreeViewModel::beginInsertRows(const PropertyTreeViewItem* parent, int first, int last)
{
    QAbstractItemModel::beginInsertRows(indexOfItem(parent), first, last);
}

void PropertyTreeViewModel::beginRemoveRows(const PropertyTreeViewItem* parent, int first, int last)
{
    QAbstractItemModel::beginRemoveRows(indexOfItem(parent), first, last);
}

void PropertyTreeViewModel::beginMoveRow(const PropertyTreeViewItem* parent, int from, int to)
{
    const QModelIndex p = indexOfItem(parent);
    QAbstractItemModel::beginMoveRows(p, from, from, p, to < from ? to : to + 1);
}

void PropertyTreeViewModel::registerItem(PropertyTreeViewItem* item, Property* property)
{
    mItems.insert(property, item);
}

void PropertyTreeViewModel::unregisterItem(PropertyTreeViewItem* item)
{
    // Only the entry naming this item: a new tree over the same properties has replaced it.
    auto it = mItems.find(item->property());
    if (it != mItems.end() && it.value() == item)
        mItems.erase(it);
}
