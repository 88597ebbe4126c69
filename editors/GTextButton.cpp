#include "editors/GTextButton.h"

#include "uikit/TextExtent.h"
#include "uikit/WidgetHelper.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QPainter>

GTextButton::GTextButton(QWidget* parent) : QAbstractButton(parent) {}

GTextButton::GTextButton(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setText(text);
}

void GTextButton::setText(const QString& text)
{
    QAbstractButton::setText(text);
    updateGeometry();
    update();
}

void GTextButton::setAlignment(Qt::Alignment alignment)
{
    mAlignment = alignment;
    update();
}

void GTextButton::setPadding(int padding)
{
    mPadding = padding;
    updateGeometry();
    update();
}

void GTextButton::setIndent(int indent)
{
    mIndent = indent;
}

void GTextButton::setLinkMode()
{
    mLinkMode = true;
}

QSize GTextButton::sizeHint() const
{
    const QSize shown = TextExtent::whole(QFontMetricsF(font()).boundingRect(text()).size());
    return shown + QSize(mPadding + mIndent, mPadding);
}

QSize GTextButton::minimumSizeHint() const
{
    return sizeHint();
}

QColor GTextButton::textColor(bool hovered) const
{
    if (!mLinkMode)
        return palette().color(QPalette::Text);
    QColor c = palette().color(QPalette::Link);
    if (hovered)
        // darker() with a factor below 100 lightens, which is what a dark theme needs.
        c = c.darker(WidgetHelper::isDarkMode() ? 70 : 140);
    return c;
}

QFont GTextButton::textFont(bool hovered) const
{
    QFont f = font();
    if (mLinkMode && (hovered || hasFocus()))
        f.setUnderline(true);
    return f;
}

void GTextButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    update();
}

void GTextButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    update();
}

void GTextButton::paintEvent(QPaintEvent*)
{
    const bool hovered = underMouse();
    QPainter p(this);
    p.setPen(textColor(hovered));
    p.setFont(textFont(hovered));
    QRect r = rect();
    r.setLeft(mIndent);
    p.drawText(r, int(mAlignment), text());
}
