#include "properties/PropertyTextSource.h"

#include <QChar>
#include <QList>

PropertyTextSource::~PropertyTextSource() = default;

namespace {

// The length of the well-formed UTF-8 sequence at the start of bytes, 0 when there is none.
qsizetype sequenceLength(QByteArrayView bytes)
{
    const auto byte = [&](qsizetype i) { return quint8(bytes.at(i)); };
    const quint8 lead = byte(0);
    qsizetype length = 0;
    quint8 low = 0x80;
    quint8 high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // overlong
        else if (lead == 0xED)
            high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90; // overlong
        else if (lead == 0xF4)
            high = 0x8F; // beyond U+10FFFF
    } else {
        return 0;
    }
    if (bytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

QString PropertyTextSource::readable(QByteArrayView bytes)
{
    QString text;
    const auto escape = [&text](QByteArrayView raw) {
        for (const char c : raw) {
            text += QLatin1String("\\x");
            text += QString::number(quint8(c), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        }
    };
    while (!bytes.isEmpty()) {
        if (text.size() >= kReadableLength) {
            text += QChar(0x2026);
            break;
        }
        const qsizetype length = sequenceLength(bytes);
        if (length == 0) {
            escape(bytes.first(1));
            bytes = bytes.sliced(1);
            continue;
        }
        const QByteArrayView sequence = bytes.first(length);
        const QString decoded = QString::fromUtf8(sequence);
        const char32_t code = decoded.toUcs4().value(0);
        if (QChar::category(code) == QChar::Other_Control || code == QChar::ReplacementCharacter)
            escape(sequence);
        else
            text += decoded;
        bytes = bytes.sliced(length);
    }
    return text;
}
