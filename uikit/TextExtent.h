#pragma once

#include <QSize>

class QFont;
class QSizeF;
class QString;

// Sizes measured from text, in the whole pixels that widgets have. Text is laid out in
// fractions of a pixel; a size rounded to the nearest pixel can fall a fraction short and cut
// the text's last pixel, so every started pixel counts.
namespace TextExtent {

// The advance of text in font, rounded up.
int width(const QFont& font, const QString& text);

// Both sides rounded up.
QSize whole(const QSizeF& size);

} // namespace TextExtent
