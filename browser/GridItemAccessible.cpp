#include "browser/GridItemAccessible.h"

#include "browser/EmbroideryGridModel.h"
#include "browser/GridListView.h"

#include <QItemSelectionModel>

GridItemAccessible::GridItemAccessible(GridListView* view, int row) : mView(view), mRow(row) {}

bool GridItemAccessible::isValid() const
{
    return mView && mView->model() && mRow >= 0 &&
           mRow < mView->model()->rowCount(mView->rootIndex());
}

QObject* GridItemAccessible::object() const
{
    return nullptr;
}

QAccessibleInterface* GridItemAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface* GridItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(mView.data());
}

QAccessibleInterface* GridItemAccessible::child(int) const
{
    return nullptr;
}

int GridItemAccessible::childCount() const
{
    return 0;
}

int GridItemAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QString GridItemAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return QString();
    // The grid model answers no display text; its file name is what a tile shows.
    const QModelIndex index = mView->model()->index(mRow, 0, mView->rootIndex());
    const QString display = index.data(Qt::DisplayRole).toString();
    return display.isEmpty() ? index.data(EmbroideryGridModel::FileNameRole).toString() : display;
}

void GridItemAccessible::setText(QAccessible::Text, const QString&) {}

QRect GridItemAccessible::rect() const
{
    if (!isValid())
        return QRect();
    QRect rect = mView->visualRect(mView->model()->index(mRow, 0, mView->rootIndex()));
    rect.moveTopLeft(mView->viewport()->mapToGlobal(rect.topLeft()));
    return rect;
}

QAccessible::Role GridItemAccessible::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State GridItemAccessible::state() const
{
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    if (!isValid())
        return state;
    const QModelIndex index = mView->model()->index(mRow, 0, mView->rootIndex());
    if (QItemSelectionModel* selection = mView->selectionModel())
        state.selected = selection->isSelected(index);
    const QModelIndex current = mView->currentIndex();
    state.focused = current.isValid() && current.row() == mRow;
    return state;
}
