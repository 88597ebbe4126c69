#include "embroidery/DesignText.h"

#include <algorithm>

namespace Embroidery {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F, where it has printable characters in
// place of the C1 controls. Its five unassigned bytes map to the C1 control of the same value,
// as Windows itself maps them; shown() then drops them like any other control.
const char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char c : bytes) {
        const auto b = uchar(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? kWindows1252High[b - 0x80] : char16_t(b);
    }
    return text;
}

enum class Utf8
{
    Valid,
    CutShort, // valid, but the last character's bytes stop before it is complete
    Invalid,
};

struct Utf8Check
{
    Utf8 verdict = Utf8::Valid;
    qsizetype validLength = 0; // the bytes before the cut character (CutShort)
    bool multiByte = false;    // a character of two or more bytes occurs before that
};

// The well-formed byte sequences of UTF-8: no overlong forms, no surrogates, nothing above
// U+10FFFF.
Utf8Check checkUtf8(QByteArrayView bytes)
{
    Utf8Check check;
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const uchar lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        uchar secondLow = 0x80;
        uchar secondHigh = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                secondLow = 0xA0;
            else if (lead == 0xED)
                secondHigh = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                secondLow = 0x90;
            else if (lead == 0xF4)
                secondHigh = 0x8F;
        } else {
            check.verdict = Utf8::Invalid;
            return check;
        }
        for (int k = 1; k < length; ++k) {
            if (i + k >= n) {
                check.verdict = Utf8::CutShort;
                check.validLength = i;
                return check;
            }
            const uchar b = p[i + k];
            const uchar low = k == 1 ? secondLow : uchar(0x80);
            const uchar high = k == 1 ? secondHigh : uchar(0xBF);
            if (b < low || b > high) {
                check.verdict = Utf8::Invalid;
                return check;
            }
        }
        check.multiByte = true;
        i += length;
    }
    return check;
}

// Characters that are never shown as themselves: the controls, the line and paragraph
// separators (which break a label's line, as a line feed would, and start a new bidirectional
// paragraph), the bidirectional embeddings, overrides, isolates and marks, the deprecated
// format characters that swap mirrored brackets or digit shapes (U+206A to U+206F), and the
// interlinear annotation marks, which hide or move the text between them. Joiners, variation
// selectors and tags stay: scripts and emoji need them, and they do not move text.
bool isHidden(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u < 0x20 || u == 0x7F;
    switch (u) {
    case 0x061C: // arabic letter mark
    case 0x200E: // left-to-right mark
    case 0x200F: // right-to-left mark
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
        return true;
    default:
        break;
    }
    return (u >= 0x80 && u < 0xA0)          // C1 controls
           || (u >= 0x202A && u <= 0x202E)  // embeddings, overrides, pop
           || (u >= 0x2066 && u <= 0x206F)  // isolates; deprecated format characters
           || (u >= 0xFFF9 && u <= 0xFFFB); // interlinear annotation
}

} // namespace

QString DesignText::decode(QByteArrayView bytes)
{
    const Utf8Check check = checkUtf8(bytes);
    if (check.verdict == Utf8::Valid)
        return QString::fromUtf8(bytes);
    // Only a text that shows UTF-8 elsewhere counts as cut: a single-byte text may well end
    // in a byte that would start a UTF-8 character ("Caf\xE9").
    if (check.verdict == Utf8::CutShort && check.multiByte)
        return QString::fromUtf8(bytes.first(check.validLength));
    return fromWindows1252(bytes);
}

QString DesignText::shown(const QString& text)
{
    const qsizetype n = text.size();
    // Whether the unit at i is half of a surrogate pair without its other half.
    const auto lone = [&text, n](qsizetype i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate())
            return i + 1 >= n || !text.at(i + 1).isLowSurrogate();
        if (c.isLowSurrogate())
            return i == 0 || !text.at(i - 1).isHighSurrogate();
        return false;
    };
    qsizetype i = 0;
    while (i < n && !isHidden(text.at(i)) && !lone(i))
        ++i;
    if (i == n)
        return text;
    QString result;
    result.reserve(n);
    result.append(QStringView(text).first(i));
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (lone(i))
            continue;
        if (!isHidden(c))
            result.append(c);
        else if (c.isSpace()) // tab, line and paragraph breaks
            result.append(QLatin1Char(' '));
    }
    return result;
}

QString DesignText::leftCharacters(const QString& text, qsizetype count)
{
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < count && end < text.size(); ++taken) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size()
                          && text.at(end + 1).isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return text.first(end);
}

} // namespace Embroidery
