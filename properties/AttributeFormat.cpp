#include "properties/AttributeFormat.h"

#include <charconv>
#include <cmath>

QString formatGeneralNumber(double value, int significantDigits)
{
    if (!std::isfinite(value))
        return QString::number(value, 'g', significantDigits);
    // std::to_chars gives exactly printf's %.*g, correctly rounded, and never looks at the
    // locale (printf's decimal separator follows LC_NUMERIC once setlocale() has run).
    char buffer[64];
    const std::to_chars_result result = std::to_chars(
        buffer, buffer + sizeof buffer, value, std::chars_format::general, significantDigits);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString formatAttributeDouble(double value)
{
    return formatGeneralNumber(value, 17);
}

QString formatAttributeFloat(float value)
{
    return formatGeneralNumber(static_cast<double>(value), 8);
}
