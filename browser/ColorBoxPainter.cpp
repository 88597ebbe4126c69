/*
 * Draws each swatch cell as an antialiased, grey-outlined circle filled with the row's background
 * brush, sized from the cell height and centred across the cell.
 */
#include "browser/ColorBoxPainter.h"

#include <QPainter>

ColorBoxPainter::ColorBoxPainter(QObject* parent, int margin)
    : QStyledItemDelegate(parent), mMargin(margin)
{
}

QRect ColorBoxPainter::swatchRect(const QRect& cell, int margin)
{
    const int diameter = cell.height() - 2 * margin;
    if (diameter <= 0)
        return QRect();
    // A 30×30 cell with margin 6 gives a diameter of 18 and a square at 6, 6 within the cell.
    return QRect(cell.left() + (cell.width() - diameter) / 2, cell.top() + margin, diameter,
                 diameter);
}

void ColorBoxPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    QStyleOptionViewItem filled(option);
    initStyleOption(&filled, index);
    const QRect square = swatchRect(filled.rect, mMargin);
    if (square.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(filled.backgroundBrush);
    painter->setPen(QPen(QColor(Qt::gray)));
    painter->drawEllipse(square);
    painter->restore();
}
