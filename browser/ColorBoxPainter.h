#pragma once

#include <QStyledItemDelegate>

// Paints the swatch column of the colours box: a round swatch in the row's background colour,
// centred in its cell, and nothing else.
class ColorBoxPainter : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ColorBoxPainter(QObject* parent, int margin = 6);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The circle's bounding square in a cell; empty when the cell is too low for a swatch.
    static QRect swatchRect(const QRect& cell, int margin);

private:
    int mMargin;
};
