#include "uikit/ElidedLabel.h"

#include "uikit/TextExtent.h"
#include "uikit/WidgetHelper.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Capitals with marks above them and letters that reach below the line. Their ink can rise
// above the ascent the font declares (DejaVu Sans's acute on a capital E does), so a line as
// tall as the font's height would cut the marks off a name such as "\u00c9t\u00e9".
constexpr char16_t kTallLetters[] = u"\u00c9\u00c5\u00d6\u00dc\u0124\u01fa gjpqy";

} // namespace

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

ElidedLabel::LineExtent ElidedLabel::lineExtent() const
{
    const QString simplified = text().simplified();
    if (mExtentValid && mExtentFont == font() && mExtentText == simplified)
        return mExtent;
    // The ink of the text itself counts too: letters of other scripts come from fallback
    // fonts, which may reach further than this font's own tall letters.
    const QFontMetricsF metrics(font());
    qreal above = metrics.ascent();
    qreal below = metrics.descent();
    for (const QString& sample : {QString::fromUtf16(kTallLetters), simplified}) {
        if (sample.isEmpty())
            continue;
        const QRectF ink = metrics.tightBoundingRect(sample);
        above = std::max(above, -ink.top());
        below = std::max(below, ink.bottom());
    }
    // Every started pixel counts, on either side of the baseline.
    mExtent = LineExtent{int(std::ceil(above)), int(std::ceil(below))};
    mExtentFont = font();
    mExtentText = simplified;
    mExtentValid = true;
    return mExtent;
}

QSize ElidedLabel::hintWithTextWidthLimit(int limit) const
{
    const QMargins margins = contentsMargins();
    const int textWidth = qMin(TextExtent::width(font(), text().simplified()), limit);
    const LineExtent extent = lineExtent();
    const int lineHeight = std::max(QFontMetrics(font()).height(), extent.above + extent.below);
    return QSize(textWidth + margins.left() + margins.right(),
                 lineHeight + margins.top() + margins.bottom());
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
    // The baseline leaves room for the line's whole ink, marks above capitals included, and
    // the line sits in the middle of whatever height the layout gave.
    const QRect area = contentsRect();
    const LineExtent extent = lineExtent();
    const int baseline =
        area.top() + (area.height() - extent.above - extent.below) / 2 + extent.above;
    painter.drawText(QPoint(area.left(), baseline), shown);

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
