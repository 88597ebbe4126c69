#include "properties/AttributeFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

QString formatGeneralNumber(double value, int significantDigits)
{
    if (!std::isfinite(value))
        return QString::number(value, 'g', significantDigits);
    char buffer[kGeneralNumberBufferSize];
    const int length = writeFiniteGeneralNumber(buffer, value, significantDigits);
    return QString::fromLatin1(buffer, length);
}

int writeFiniteGeneralNumber(char (&buffer)[kGeneralNumberBufferSize], double value,
                             int significantDigits)
{
    // A whole number with no more digits than asked for is its digits alone; written as an
    // integer it costs a fraction of the general conversion. (-0 keeps its sign below.)
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double limit = kPowersOfTen[std::clamp(significantDigits, 0, 15)];
    if (std::fabs(value) < limit && value == std::trunc(value) &&
        !(value == 0 && std::signbit(value))) {
        const std::to_chars_result result =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
        return int(result.ptr - buffer);
    }
    // std::to_chars gives exactly printf's %.*g, correctly rounded, and never looks at the
    // locale (printf's decimal separator follows LC_NUMERIC once setlocale() has run).
    const std::to_chars_result result = std::to_chars(
        buffer, buffer + sizeof buffer, value, std::chars_format::general, significantDigits);
    return int(result.ptr - buffer);
}

QString formatAttributeDouble(double value)
{
    return formatGeneralNumber(value, 17);
}

QString formatAttributeFloat(float value)
{
    return formatGeneralNumber(static_cast<double>(value), 8);
}
