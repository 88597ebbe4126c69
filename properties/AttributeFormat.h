#pragma once

#include <QString>

// The number texts of both property file formats. They never depend on the user's locale
// (decimal point ".", no digit grouping) so that files move between machines unchanged.

// General ("%g"-style) notation with the given number of significant digits: fixed notation
// unless the decimal exponent is below -4 or not below the digit count; trailing zeros and a
// trailing point are dropped; the exponent carries a sign and at least two digits.
QString formatGeneralNumber(double value, int significantDigits);

// The text of formatGeneralNumber for a finite value, written into buffer without a
// terminating NUL; returns its length. Writers that emit bytes take it without a QString.
constexpr int kGeneralNumberBufferSize = 64;
int writeFiniteGeneralNumber(char (&buffer)[kGeneralNumberBufferSize], double value,
                             int significantDigits);

// 17 significant digits: enough for every double to read back bit-identical.
QString formatAttributeDouble(double value);

// The value widened to double and written with 8 significant digits.
QString formatAttributeFloat(float value);
