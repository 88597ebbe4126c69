#include "uikit/TextExtent.h"

#include <QFontMetricsF>
#include <QSizeF>
#include <QString>

#include <cmath>

namespace TextExtent {

int width(const QFont& font, const QString& text)
{
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

QSize whole(const QSizeF& size)
{
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

} // namespace TextExtent
