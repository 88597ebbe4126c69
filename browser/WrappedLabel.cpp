#include "browser/WrappedLabel.h"

#include <QResizeEvent>

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

bool WrappedLabel::hasHeightForWidth() const
{
    return false;
}

QSize WrappedLabel::atPresentWidth(QSize hint) const
{
    if (width() > 0)
        hint.setHeight(heightForWidth(width()));
    return hint;
}

QSize WrappedLabel::sizeHint() const
{
    return atPresentWidth(QLabel::sizeHint());
}

QSize WrappedLabel::minimumSizeHint() const
{
    return atPresentWidth(QLabel::minimumSizeHint());
}

void WrappedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (event->oldSize().width() != event->size().width())
        updateGeometry();
}
