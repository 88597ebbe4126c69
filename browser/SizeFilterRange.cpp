#include "browser/SizeFilterRange.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

bool sameBound(double a, double b)
{
    if (a == 0 || b == 0)
        return std::abs(a - b) <= 1e-12;
    return qFuzzyCompare(a, b);
}

// One axis as "lower <= axis <= upper unit", "axis >= lower unit" or "axis <= upper unit";
// empty when both bounds are open. For onboarding, in English.
template <typename Number>
QString axisText(double min, double max, const QString& axis, const QString& unit,
                 const QString& atMost, const QString& atLeast, Number number)
{
    const QChar space(QLatin1Char(' '));
    if (min >= 0 && max >= 0)
        return number(min) + space + atMost + space + axis + space + atMost + space + number(max) +
               space + unit;
    if (min >= 0)
        return axis + space + atLeast + space + number(min) + space + unit;
    if (max >= 0)
        return axis + space + atMost + space + number(max) + space + unit;
    return QString();
}

} // namespace

SizeFilterRange::SizeFilterRange(const QSizeF& min, const QSizeF& max, bool rotated)
    : minSize(min), maxSize(max), allowRotated(rotated)
{
}

bool SizeFilterRange::isActive() const
{
    return minSize.width() >= 0 || minSize.height() >= 0 || maxSize.width() >= 0 ||
           maxSize.height() >= 0;
}

QString SizeFilterRange::formatNumber(double value)
{
    // One decimal below 100, none for a whole number; in the user's notation, as it is only read.
    const bool whole = value >= 100 || std::fmod(std::round(value * 10), 10.0) == 0;
    return QLocale().toString(value, 'f', whole ? 0 : 1);
}

QString SizeFilterRange::formatAxisLine(double min, double max, double factor, const QString& axis,
                                        const QString& unit)
{
    const auto number = [factor](double value) { return formatNumber(value / factor); };
    if (min >= 0 && max >= 0)
        //: Size filter tooltip line: %1 is the lower bound, %2 the axis ("w" or "h"), %3 the
        //: upper bound, %4 the unit ("mm" or "in").
        return QCoreApplication::translate("SizeFilterRange", "%1 ≤ %2 ≤ %3 %4")
            .arg(number(min), axis, number(max), unit);
    if (min >= 0)
        //: Size filter tooltip line: %1 is the axis ("w" or "h"), %2 the lower bound, %3 the
        //: unit ("mm" or "in").
        return QCoreApplication::translate("SizeFilterRange", "%1 ≥ %2 %3")
            .arg(axis, number(min), unit);
    if (max >= 0)
        //: Size filter tooltip line: %1 is the axis ("w" or "h"), %2 the upper bound, %3 the
        //: unit ("mm" or "in").
        return QCoreApplication::translate("SizeFilterRange", "%1 ≤ %2 %3")
            .arg(axis, number(max), unit);
    return QString();
}

QString SizeFilterRange::onboardingAxis(double min, double max, const QString& axis)
{
    return axisText(min, max, axis, QStringLiteral("mm"), QStringLiteral("<="),
                    QStringLiteral(">="),
                    [](double value) { return QString::number(value, 'f', 0); });
}

QString SizeFilterRange::onboardingText() const
{
    if (!isActive())
        return QStringLiteral("none");
    QStringList parts{onboardingAxis(minSize.width(), maxSize.width(), QStringLiteral("w")),
                      onboardingAxis(minSize.height(), maxSize.height(), QStringLiteral("h"))};
    parts.removeAll(QString());
    if (allowRotated)
        parts.append(QStringLiteral("rotated"));
    return parts.join(QStringLiteral("; "));
}

QString SizeFilterRange::tooltipText(bool imperial) const
{
    if (!isActive())
        return QString();
    const double factor = imperial ? 25.4 : 1.0;
    //: Unit symbol: inches.
    const QString unit = imperial ? QCoreApplication::translate("QObject", "in")
                                  : QCoreApplication::translate("QObject", "mm");
    QStringList lines;
    lines << formatAxisLine(minSize.width(), maxSize.width(), factor,
                            //: Size filter tooltip: one-letter abbreviation of "width".
                            QCoreApplication::translate("QObject", "w"), unit)
          << formatAxisLine(minSize.height(), maxSize.height(), factor,
                            //: Size filter tooltip: one-letter abbreviation of "height".
                            QCoreApplication::translate("QObject", "h"), unit);
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}

bool SizeFilterRange::operator==(const SizeFilterRange& other) const
{
    return sameBound(minSize.width(), other.minSize.width()) &&
           sameBound(minSize.height(), other.minSize.height()) &&
           sameBound(maxSize.width(), other.maxSize.width()) &&
           sameBound(maxSize.height(), other.maxSize.height()) &&
           allowRotated == other.allowRotated;
}
