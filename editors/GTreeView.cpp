#include "editors/GTreeView.h"

#include "uikit/GSvgIcon.h"
#include "uikit/TextExtent.h"

#include <QApplication>
#include <QPainter>

#include <cmath>

GTreeView::GTreeView(QWidget* parent) : QTreeView(parent)
{
    // The application's font, not the view's, so the placeholder reads the same everywhere.
    mPlaceholderFont = QApplication::font();
    mPlaceholderFont.setPointSizeF(mPlaceholderFont.pointSizeF() * 1.4);
}

void GTreeView::setPlaceholderText(const QString& text)
{
    mPlaceholderText.setText(text);
    mPlaceholderText.prepare(QTransform(), mPlaceholderFont);
}

void GTreeView::setPlaceholderIcon(const GSvgIcon& icon)
{
    mPlaceholderIcon = icon;
}

QSize GTreeView::sizeHint() const
{
    return TextExtent::whole(mPlaceholderText.size()) + QSize(20, 0);
}

void GTreeView::placeholderGeometry(const QSize& viewport, QRect* iconRect,
                                    QPoint* textTopLeft) const
{
    const QList<QSize> sizes = mPlaceholderIcon.availableSizes(QIcon::Normal, QIcon::Off);
    const QSize iconSize = sizes.isEmpty() ? QSize(0, 0) : sizes.first();
    const QSizeF text = mPlaceholderText.size();
    const double w = viewport.width();
    const double h = viewport.height();
    const int gap = iconSize.height() > 0 ? 10 : 0;
    const double block = std::round(iconSize.height() + gap + text.height());
    const double top = h / 2 - block / 2;
    *iconRect = iconSize.height() > 0
                    ? QRectF(w / 2 - iconSize.width() / 2.0, top, iconSize.width(),
                             iconSize.height())
                          .toAlignedRect()
                    : QRect();
    *textTopLeft = QPoint(int(std::round(std::floor(w / 2) - text.width() / 2)),
                          int(std::round(top + iconSize.height() + gap)));
}

void GTreeView::paintEvent(QPaintEvent* event)
{
    QTreeView::paintEvent(event);
    if (mPlaceholderText.text().isEmpty())
        return;
    if (model() && model()->rowCount(QModelIndex()) != 0)
        return;
    QPainter p(viewport());
    p.setFont(mPlaceholderFont);
    p.setPen(QPalette().color(QPalette::Text));
    QRect iconRect;
    QPoint textTopLeft;
    placeholderGeometry(viewport()->size(), &iconRect, &textTopLeft);
    if (!iconRect.isEmpty())
        mPlaceholderIcon.paint(&p, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    p.drawStaticText(textTopLeft, mPlaceholderText);
}
