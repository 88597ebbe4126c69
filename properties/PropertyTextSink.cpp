#include "properties/PropertyTextSink.h"

#include "properties/AttributeFormat.h"

#include <QChar>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// What an ASCII character means to the quoting decision.
enum CharClass : unsigned char
{
    Plain = 0,
    ForcesQuotes = 1, // white space and the characters that end a bare value
    NumberSign = 2,   // digits, signs, points and commas
    Letter = 4,
};

constexpr std::array<unsigned char, 128> makeCharClasses()
{
    std::array<unsigned char, 128> classes{};
    for (const char c : {'\t', '\n', '\x0B', '\x0C', '\r', ' ', '=', ']', '}'})
        classes[size_t(c)] = ForcesQuotes;
    for (char c = '0'; c <= '9'; ++c)
        classes[size_t(c)] = NumberSign;
    for (const char c : {'+', '-', '.', ','})
        classes[size_t(c)] = NumberSign;
    for (char c = 'a'; c <= 'z'; ++c)
        classes[size_t(c)] = Letter;
    for (char c = 'A'; c <= 'Z'; ++c)
        classes[size_t(c)] = Letter;
    return classes;
}

constexpr std::array<unsigned char, 128> kCharClasses = makeCharClasses();

// The letter after the backslash for a byte a quoted string escapes, else 0.
constexpr std::array<char, 128> makeEscapes()
{
    std::array<char, 128> escapes{};
    escapes[size_t('\\')] = '\\';
    escapes[size_t('"')] = '"';
    escapes[size_t('\n')] = 'n';
    escapes[size_t('\r')] = 'r';
    escapes[size_t('\t')] = 't';
    return escapes;
}

constexpr std::array<char, 128> kEscapes = makeEscapes();

// Writes one byte of a quoted string, escaped where needed; at most two bytes.
inline char* writeQuotedByte(char* out, char c)
{
    const char escape = quint8(c) < 0x80 ? kEscapes[size_t(quint8(c))] : 0;
    if (escape) {
        *out++ = '\\';
        *out++ = escape;
    } else {
        *out++ = c;
    }
    return out;
}

} // namespace

PropertyTextSink::PropertyTextSink(QByteArray& out) : mOut(out) {}

void PropertyTextSink::writeHeader(const QString& rootName, int format, int schema,
                                   const QString& app)
{
    mOut.append('!');
    mOut.append("ptf");
    mOut.append('-');
    mOut.append(QByteArray::number(format));
    mOut.append(' ');
    appendUtf8(rootName);
    mOut.append(" schema=");
    mOut.append(QByteArray::number(schema));
    if (!app.isEmpty()) {
        mOut.append(" app=");
        appendUtf8(app);
    }
    mOut.append('\n');
}

void PropertyTextSink::beginRootObject()
{
    mOut.append('{');
    mFrames.append(Frame{Block, false, 0, false});
}

void PropertyTextSink::endRootObject()
{
    endObject();
    mOut.append('\n');
}

void PropertyTextSink::beginObject(Layout layout, const QString& tag)
{
    emitValuePrefix();
    mOut.append('{');
    if (!tag.isEmpty())
        appendUtf8(tag);
    mFrames.append(Frame{layout, false, 0, !tag.isEmpty()});
}

void PropertyTextSink::endObject()
{
    closeContainer('}');
}

void PropertyTextSink::beginList(Layout layout)
{
    emitValuePrefix();
    mOut.append('[');
    mFrames.append(Frame{layout, true, 0, false});
}

void PropertyTextSink::endList()
{
    closeContainer(']');
}

void PropertyTextSink::closeContainer(char closer)
{
    if (mFrames.isEmpty())
        return;
    const Frame frame = mFrames.takeLast();
    if (frame.count > 0 && frame.layout == Block)
        appendIndent();
    mOut.append(closer);
}

void PropertyTextSink::entryLead()
{
    if (mFrames.isEmpty())
        return;
    Frame& frame = mFrames.last();
    if (frame.layout == Block)
        appendIndent();
    else if (frame.count > 0 || frame.hasTag)
        mOut.append(' ');
    ++frame.count;
}

void PropertyTextSink::beginKey(const QString& name)
{
    entryLead();
    appendUtf8(name);
    mPendingEquals = true;
}

void PropertyTextSink::beginItem()
{
    entryLead();
    mPendingEquals = false;
}

void PropertyTextSink::scalarRaw(const QString& text)
{
    emitValuePrefix();
    appendUtf8(text);
}

void PropertyTextSink::scalarText(const QString& text)
{
    emitValuePrefix();
    if (needsQuoting(text))
        appendQuoted(text);
    else
        appendUtf8(text);
}

void PropertyTextSink::scalarDouble(double value)
{
    scalarGeneralNumber(value, 17);
}

void PropertyTextSink::scalarFloat(float value)
{
    scalarGeneralNumber(double(value), 8);
}

void PropertyTextSink::scalarGeneralNumber(double value, int significantDigits)
{
    if (!std::isfinite(value)) {
        scalarRaw(formatGeneralNumber(value, significantDigits));
        return;
    }
    char buffer[kGeneralNumberBufferSize];
    const int length = writeFiniteGeneralNumber(buffer, value, significantDigits);
    emitValuePrefix();
    appendBytes(buffer, length);
}

void PropertyTextSink::scalarInteger(qint64 value)
{
    char buffer[24];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    emitValuePrefix();
    appendBytes(buffer, result.ptr - buffer);
}

void PropertyTextSink::scalarUnsigned(quint64 value)
{
    char buffer[24];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    emitValuePrefix();
    appendBytes(buffer, result.ptr - buffer);
}

void PropertyTextSink::boolFlag(bool value)
{
    if (value) {
        // A bare key means true.
        mPendingEquals = false;
        return;
    }
    emitValuePrefix();
    mOut.append("false");
}

bool PropertyTextSink::needsQuoting(const QString& text)
{
    if (text.isEmpty())
        return true;
    // Booleans read back as booleans where a flag is allowed.
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        return true;
    const QChar first = text.at(0);
    // A NUL where an entry starts reads as the end of the text.
    if (first == u'!' || first == u'"' || first == u'[' || first == u'{' || first == u'\0')
        return true;
    // Qt reads a number from digits, signs, points, commas and at most three letters ("nan",
    // "inf", an exponent's "e"); any other character, or more letters, rules a number out
    // without asking the number parser, which costs far more per character.
    bool mayBeNumber = true;
    int letters = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            const unsigned char charClass = kCharClasses[u];
            if (charClass & ForcesQuotes)
                return true;
            if (mayBeNumber && !(charClass & NumberSign) &&
                (!(charClass & Letter) || ++letters > 3))
                mayBeNumber = false;
            continue;
        }
        if (u == 0x85 || u == 0xA0 || c.isSpace())
            return true;
        if (u != 0x2212)
            mayBeNumber = false;
    }
    if (!mayBeNumber)
        return false;
    // A text that looks like a number stays a text when read back.
    bool isNumber = false;
    text.toDouble(&isNumber);
    return isNumber;
}

void PropertyTextSink::appendQuoted(QStringView text)
{
    const qsizetype start = mOut.size();
    char* const begin = extend(2 * text.size() + 2);
    char* out = begin;
    *out++ = '"';
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            // The escapes are ASCII and no byte of a longer UTF-8 sequence is, so the UTF-8
            // bytes are escaped one by one.
            mOut.resize(start);
            appendQuotedUtf8(text.toUtf8());
            return;
        }
        out = writeQuotedByte(out, char(u));
    }
    *out++ = '"';
    mOut.resize(start + (out - begin));
}

void PropertyTextSink::appendQuotedUtf8(QByteArrayView utf8)
{
    const qsizetype start = mOut.size();
    char* const begin = extend(2 * utf8.size() + 2);
    char* out = begin;
    *out++ = '"';
    for (const char c : utf8)
        out = writeQuotedByte(out, c);
    *out++ = '"';
    mOut.resize(start + (out - begin));
}

void PropertyTextSink::emitValuePrefix()
{
    if (mPendingEquals) {
        mOut.append('=');
        mPendingEquals = false;
    }
}

void PropertyTextSink::appendIndent()
{
    const qsizetype depth = mFrames.size();
    char* out = extend(1 + depth);
    *out = '\n';
    std::memset(out + 1, '\t', size_t(depth));
}

void PropertyTextSink::appendUtf8(QStringView text)
{
    const qsizetype start = mOut.size();
    char* out = extend(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            mOut.resize(start);
            mOut.append(text.toUtf8());
            return;
        }
        *out++ = char(u);
    }
}

void PropertyTextSink::appendBytes(const char* bytes, qsizetype count)
{
    std::memcpy(extend(count), bytes, size_t(count));
}

char* PropertyTextSink::extend(qsizetype count)
{
    // Growing keeps room ahead (Qt grows geometrically), so most calls only move the end.
    const qsizetype size = mOut.size();
    mOut.resize(size + count);
    return mOut.data() + size;
}
