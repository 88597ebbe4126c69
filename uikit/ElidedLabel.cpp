#include "uikit/ElidedLabel.h"

#include "uikit/TextExtent.h"
#include "uikit/WidgetHelper.h"

#include <QPainter>

#include <limits>

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent, Qt::TextElideMode mode)
    : QLabel(text, parent)
    , mElideMode(mode)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    resize(sizeHint());
}

void ElidedLabel::setToolTip(const QString& text)
{
    mExplicitToolTip = !text.isEmpty();
    QWidget::setToolTip(text);
}

QSize ElidedLabel::hintWithTextWidthLimit(int limit) const
{
    const QFontMetrics metrics(font());
    const QMargins margins = contentsMargins();
    const int textWidth = qMin(TextExtent::width(font(), text().simplified()), limit);
    return QSize(textWidth + margins.left() + margins.right(),
                 metrics.height() + margins.top() + margins.bottom());
}

QSize ElidedLabel::sizeHint() const
{
    if (mElideMode == Qt::ElideNone)
        return QLabel::sizeHint();
    return hintWithTextWidthLimit(std::numeric_limits<int>::max());
}

QSize ElidedLabel::minimumSizeHint() const
{
    if (mElideMode == Qt::ElideNone)
        return QLabel::minimumSizeHint();
    return hintWithTextWidthLimit(100);
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    if (mElideMode == Qt::ElideNone) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QString simplified = text().simplified();
    const QString shown = shownText();
    const bool elided = shown != simplified;
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(contentsRect(), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shown);

    if (simplified != mLastText) {
        mLastText = simplified;
        if (!mExplicitToolTip)
            QWidget::setToolTip(elided ? WidgetHelper::plainToolTip(wrapText(text(), 100))
                                       : QString());
    }
}

QString ElidedLabel::shownText() const
{
    if (mElideMode == Qt::ElideNone)
        return text();
    const QString simplified = text().simplified();
    const QFontMetrics metrics(font());
    const int width = contentsRect().width();
    if (TextExtent::width(font(), simplified) <= width)
        return simplified;
    return metrics.elidedText(simplified, mElideMode, width);
}

QString ElidedLabel::wrapText(const QString& text, int maximum)
{
    if (text.size() < maximum)
        return text;
    if (text.contains(QLatin1Char('\n'))) {
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& line : lines)
            line = wrapText(line, maximum);
        return lines.join(QLatin1Char('\n'));
    }
    QString result;
    int lineLength = 0;
    const QStringList words = text.split(QLatin1Char(' '));
    for (const QString& word : words) {
        if (lineLength == 0) {
            result += word;
            lineLength = int(word.size());
        } else if (lineLength + word.size() <= maximum) {
            // Only the words count towards the line length, not the blanks between them.
            result += QLatin1Char(' ') + word;
            lineLength += int(word.size());
        } else {
            result += QLatin1Char('\n') + word;
            lineLength = int(word.size());
        }
    }
    return result;
}
