#include "support/RoundingTexts.h"

#include <QFontMetricsF>

#include <cmath>

namespace RoundingTexts {

QString roundingDown(const QFont& font, const QString& base)
{
    QString text = base;
    for (int i = 0; i < 200; ++i) {
        const qreal width = advance(font, text);
        const qreal fraction = width - std::floor(width);
        // Clear of both ends, so that the text neither fits a whole number of pixels nor is
        // rounded up.
        if (fraction > 0.05 && fraction < 0.45)
            return text;
        text += QLatin1Char('i');
    }
    qFatal("No lengthening of \"%s\" ends in a fraction below one half", qPrintable(base));
}

qreal advance(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace RoundingTexts
