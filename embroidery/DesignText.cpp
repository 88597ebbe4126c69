#include "embroidery/DesignText.h"

#include <algorithm>

namespace Embroidery {

namespace {

bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control;
}

} // namespace

QString DesignText::shown(const QString& text)
{
    if (std::none_of(text.cbegin(), text.cend(), isControl))
        return text;
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (!isControl(c))
            result.append(c);
        else if (c.isSpace())
            result.append(QLatin1Char(' '));
    }
    return result;
}

} // namespace Embroidery
