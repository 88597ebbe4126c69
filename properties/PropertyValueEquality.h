#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cmath>

// The one notion of "same value" used by the setters, the undo commands and valueEquals.
// Integers, booleans, texts, colours and vectors compare exactly; points, sizes and rectangles
// use Qt's fuzzy operators; doubles use IEEE equality except that two NaNs count as the same
// value, so that re-setting NaN is not seen as an edit.
namespace PropertyValueEquality {

inline bool equal(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

template <typename T> bool equal(const T& a, const T& b)
{
    return a == b;
}

} // namespace PropertyValueEquality
