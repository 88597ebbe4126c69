#include "browser/FlowLayout.h"

#include <QWidget>

#include <utility>

FlowLayout::FlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent), mHSpace(hSpacing), mVSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : mHSpace(hSpacing), mVSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    mItems.append(item);
}

void FlowLayout::addLayout(QLayout* layout)
{
    addChildLayout(layout);
    addItem(layout);
}

int FlowLayout::horizontalSpacing() const
{
    return mHSpace >= 0 ? mHSpace : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return mVSpace >= 0 ? mVSpace : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::smartSpacing(QStyle::PixelMetric metric) const
{
    QObject* parentObject = parent();
    if (!parentObject)
        return -1;
    if (parentObject->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(parentObject);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    return static_cast<QLayout*>(parentObject)->spacing();
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return doLayout(QRect(0, 0, width, 0), true);
}

int FlowLayout::count() const
{
    return int(mItems.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < mItems.size() ? mItems.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < mItems.size() ? mItems.takeAt(index) : nullptr;
}

QSize FlowLayout::minimumSize() const
{
    int width = -1;
    int height = -1;
    for (const QLayoutItem* item : mItems) {
        const QSize size = item->minimumSize();
        width = qMax(width, size.width());
        height = qMax(height, size.height());
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(),
                 height + margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

void FlowLayout::setRowsToTheRight(bool right)
{
    mRowsToTheRight = right;
    invalidate();
}

int FlowLayout::doLayout(const QRect& rect, bool testOnly) const
{
    const QMargins margins = contentsMargins();
    const int x0 = rect.left() + margins.left();
    const int right = rect.left() + rect.width() - 1 - margins.right();
    const int available = right - x0 + 1;
    int y = rect.top() + margins.top();
    int x = x0;
    int rowHeight = 0;
    if (mItems.isEmpty())
        return margins.top() + margins.bottom();

    // The items of the row being filled, placed once the row is complete, so that a row can
    // end at the right edge.
    QList<std::pair<QLayoutItem*, QRect>> row;
    const auto placeRow = [&] {
        if (row.isEmpty())
            return;
        const int used = row.last().second.right() + 1 - x0;
        const int shift = mRowsToTheRight ? qMax(available - used, 0) : 0;
        if (!testOnly) {
            for (const auto& [item, geometry] : std::as_const(row))
                item->setGeometry(geometry.translated(shift, 0));
        }
        row.clear();
    };

    for (QLayoutItem* item : mItems) {
        int spaceX = horizontalSpacing();
        int spaceY = verticalSpacing();
        QWidget* widget = item->widget();
        if (spaceX == -1 && widget)
            spaceX = widget->style()->layoutSpacing(QSizePolicy::PushButton,
                                                    QSizePolicy::PushButton, Qt::Horizontal);
        if (spaceY == -1 && widget)
            spaceY = widget->style()->layoutSpacing(QSizePolicy::PushButton,
                                                    QSizePolicy::PushButton, Qt::Vertical);
        // Items without a widget have no style to ask; they sit without a gap.
        spaceX = qMax(spaceX, 0);
        spaceY = qMax(spaceY, 0);
        const QSize hint = item->sizeHint();
        if (x + hint.width() > right && rowHeight > 0) {
            placeRow();
            y += rowHeight + spaceY;
            x = x0;
            rowHeight = 0;
        }
        row.append({item, QRect(QPoint(x, y), QSize(qMin(hint.width(), available), hint.height()))});
        x += hint.width() + spaceX;
        rowHeight = qMax(rowHeight, hint.height());
    }
    placeRow();
    return y + rowHeight - rect.top() + margins.bottom();
}
