#pragma once

#include <QFont>
#include <QString>

// Texts whose advance ends in a fraction of a pixel below one half: a width taken from such a
// text and rounded to the nearest pixel falls short of it, and the text's last pixel is cut.
namespace RoundingTexts {

// base, lengthened with letters "i" until its advance in font ends in such a fraction.
QString roundingDown(const QFont& font, const QString& base);

// The advance of text in font, in fractions of a pixel.
qreal advance(const QFont& font, const QString& text);

} // namespace RoundingTexts
