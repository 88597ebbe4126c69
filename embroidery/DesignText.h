#pragma once

#include <QString>

namespace Embroidery {

// Texts taken from design files (names, descriptions, thread names) are shown to the user as
// they are. Files written by some generators carry binary bytes in their text fields, which
// decode to control characters; those never reach a label, a list or the catalog.
class DesignText
{
public:
    // The text without control characters: a line break or tab becomes a blank, any other
    // control character is dropped.
    static QString shown(const QString& text);
};

} // namespace Embroidery
