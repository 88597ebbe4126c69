#pragma once

#include <QByteArrayView>
#include <QString>

namespace Embroidery {

// Texts taken from design files (names, descriptions, thread names) are shown to the user as
// they are. Files written by some generators carry binary bytes in their text fields, which
// decode to control characters; those never reach a label, a list or the catalog. Nor do the
// invisible characters that reorder what follows them on screen: a right-to-left override in a
// thread name would show "Cherry Red" as "deR yrrehC", and everything behind it in the same line.
class DesignText
{
public:
    // The text of a text field's bytes, as shown: decode(), then shown().
    static QString fromBytes(QByteArrayView bytes) { return shown(decode(bytes)); }

    // The text of a text field's bytes, as written. Current software writes UTF-8, and bytes
    // that are valid UTF-8 are read as such. Bytes that are not were written by a single-byte
    // writer: the embroidery programs of the Windows era wrote the system's ANSI code page,
    // which on the Western European systems these files mostly come from is Windows-1252, so
    // they are read in that code page. A UTF-8 text that was cut inside its last character (a
    // field filled to its width) stays UTF-8 and loses only that character.
    static QString decode(QByteArrayView bytes);

    // The text without control characters: a line break or tab becomes a blank, any other
    // control character is dropped, and so are the bidirectional controls and the other
    // invisible format characters that reorder or hide what follows them.
    // A lone half of a surrogate pair, which stands for no character, is dropped too.
    static QString shown(const QString& text);

    // The first count characters of the text; a character beyond the basic plane counts once
    // and is never cut in half.
    static QString leftCharacters(const QString& text, qsizetype count);
};

} // namespace Embroidery
