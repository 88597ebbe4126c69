#pragma once

#include <QSizeF>
#include <QString>

// A range of design sizes in millimetres; a negative bound is open. The default is open on
// every side.
class SizeFilterRange
{
public:
    SizeFilterRange() = default;
    SizeFilterRange(const QSizeF& min, const QSizeF& max, bool allowRotated);

    bool isActive() const;
    // Width and height lines in the given units; empty for an open range.
    QString tooltipText(bool imperial) const;
    bool operator==(const SizeFilterRange& other) const;
    bool operator!=(const SizeFilterRange& other) const { return !(*this == other); }

    // What onboarding learns of the range: both axes in whole millimetres, "; rotated" when
    // rotated designs count too, or "none" for an open range.
    QString onboardingText() const;

    static QString formatAxisLine(double min, double max, double factor, const QString& axis,
                                  const QString& unit);
    static QString onboardingAxis(double min, double max, const QString& axis);
    static QString formatNumber(double value);

    QSizeF minSize{-1, -1};
    QSizeF maxSize{-1, -1};
    bool allowRotated = false;
};
