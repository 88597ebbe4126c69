#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class GridListView;

// One tile of the design grid as a list item: its file name, whether it is selected or
// current, and where it is on screen. It stands for a row number, not a file; after a reset
// it describes whatever is now at that row and is invalid once the row is gone.
class GridItemAccessible : public QAccessibleInterface
{
public:
    GridItemAccessible(GridListView* view, int row);

    bool isValid() const override;
    QObject* object() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    int row() const { return mRow; }

private:
    QPointer<GridListView> mView;
    int mRow;
};
