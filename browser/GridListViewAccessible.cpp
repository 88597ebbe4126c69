#include "browser/GridListViewAccessible.h"

#include "browser/GridItemAccessible.h"
#include "browser/GridListView.h"

GridListViewAccessible::GridListViewAccessible(GridListView* view)
    : QAccessibleWidget(view, QAccessible::List)
{
}

GridListViewAccessible::~GridListViewAccessible()
{
    for (QAccessible::Id id : std::as_const(mItemCache))
        QAccessible::deleteAccessibleInterface(id);
}

GridListView* GridListViewAccessible::gridView() const
{
    return qobject_cast<GridListView*>(object());
}

QAccessibleInterface* GridListViewAccessible::child(int index) const
{
    GridListView* view = gridView();
    if (!view || index < 0 || !view->model() || index >= view->model()->rowCount(view->rootIndex()))
        return nullptr;
    const auto cached = mItemCache.constFind(index);
    if (cached != mItemCache.constEnd()) {
        if (QAccessibleInterface* item = QAccessible::accessibleInterface(cached.value()))
            return item;
    }
    auto* item = new GridItemAccessible(view, index);
    mItemCache.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
}

int GridListViewAccessible::childCount() const
{
    return 0;
}

int GridListViewAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (auto it = mItemCache.constBegin(); it != mItemCache.constEnd(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    }
    return -1;
}

QAccessibleInterface* gridListViewA11yFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("GridListView") || !object || !object->isWidgetType())
        return nullptr;
    // The class name alone decides, as Qt's factories do; a widget of another class that
    // claims the name is not a grid and gets no grid interface.
    auto* view = qobject_cast<GridListView*>(object);
    return view ? new GridListViewAccessible(view) : nullptr;
}
