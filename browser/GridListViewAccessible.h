#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

class GridListView;

// What assistive technology sees of the design grid: a list whose rows are list items. The
// tiles are painted, not widgets, so item interfaces are made on demand, one per row asked
// for, and kept for the life of this interface.
class GridListViewAccessible : public QAccessibleWidget
{
public:
    explicit GridListViewAccessible(GridListView* view);
    ~GridListViewAccessible() override;

    QAccessibleInterface* child(int index) const override;
    // Always 0: clients reach the items through child(), indexOfChild() and the items' parent,
    // so that a grid of tens of thousands of rows is never walked whole.
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    GridListView* gridView() const;

private:
    mutable QHash<int, QAccessible::Id> mItemCache;
};

// Hands Qt the grid's interface for objects of the class "GridListView" that are widgets.
QAccessibleInterface* gridListViewA11yFactory(const QString& className, QObject* object);
