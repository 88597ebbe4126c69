#include "properties/PropertyTextSourceBuffer.h"

#include "foundation/Error.h"

#include <QCoreApplication>

#include <climits>
#include <cstring>
#include <utility>

namespace {

bool isWhitespace(char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

// Bytes that end a key or tag.
bool endsKey(char c)
{
    return isWhitespace(c) || c == '=' || c == ']' || c == '}';
}

// Bytes that end a bareword value: like a key, but "=" belongs to the value.
bool endsBareword(char c)
{
    return isWhitespace(c) || c == ']' || c == '}';
}

} // namespace

void PropertyTextSourceBuffer::refuseOversized(qsizetype size)
{
    if (size > qsizetype(INT_MAX)) {
        throw Error(QCoreApplication::translate(
                        "QObject", "project file error: the text is %1 bytes long; texts of "
                                   "2 GiB or more cannot be read")
                        .arg(size),
                    QString(), -1);
    }
}

PropertyTextSourceBuffer::PropertyTextSourceBuffer(const QByteArray& text)
{
    refuseOversized(text.size());
    // A private copy: quoted strings are unescaped in place.
    mText = QByteArray(text.constData(), text.size());
    mData = mText.data();
    mSize = qint32(mText.size());
}

PropertyTextSourceBuffer::PropertyTextSourceBuffer(QByteArray&& text)
{
    refuseOversized(text.size());
    mText = std::move(text);
    // Quoted strings are unescaped in place: the bytes must be this source's alone (data()
    // copies them only when they are shared).
    mData = mText.data();
    mSize = qint32(mText.size());
}

PropertyTextSourceBuffer::PropertyTextSourceBuffer(char* text, qsizetype size,
                                                   ReleaseBehind release)
    : mRelease(std::move(release))
{
    refuseOversized(size);
    mData = text;
    mSize = qint32(size);
}

PropertyTextSourceBuffer::~PropertyTextSourceBuffer() = default;

void PropertyTextSourceBuffer::releaseBehind()
{
    // Whole steps, at least one step behind the position: the entry just read, the bytes a
    // skip looks back at and those a type tag rewinds to stay.
    const qint32 to = (mPos - kReleaseLag) / kReleaseLag * kReleaseLag;
    if (to <= mReleased)
        return;
    // The keys of the open containers and of the last entry name the place in a message: the
    // few that lie in the range are kept apart.
    const char* const end = mData + to;
    const auto keep = [&](QByteArrayView& key) {
        if (!key.isEmpty() && key.data() >= mData && key.data() < end) {
            mKeptKeys.append(key.toByteArray());
            key = QByteArrayView(mKeptKeys.constLast());
        }
    };
    for (Frame& frame : mFrames)
        keep(frame.key);
    keep(mKey);
    mValue = QByteArrayView();
    mTypeTag = QByteArrayView();
    mRelease(mReleased, to);
    mReleased = to;
}

void PropertyTextSourceBuffer::discardText()
{
    clearEntry();
    for (Frame& frame : mFrames)
        frame.key = QByteArrayView();
    if (mRelease && mReleased < mSize)
        mRelease(mReleased, mSize);
    mReleased = 0;
    mKeptKeys.clear();
    mText = QByteArray();
    mData = mText.data();
    mSize = 0;
    mPos = 0;
}

void PropertyTextSourceBuffer::clearEntry()
{
    mKey = QByteArrayView();
    mKind = Scalar;
    mValue = QByteArrayView();
    mTypeTag = QByteArrayView();
    mTypeTagLooked = false;
    mQuoteLine = 0;
}

void PropertyTextSourceBuffer::newLine()
{
    ++mLine;
    mLineStart = mPos + 1;
}

void PropertyTextSourceBuffer::skipWhitespace()
{
    while (mPos < mSize) {
        const char c = mData[mPos];
        if (c == '\n')
            newLine();
        else if (c != '\t' && c != '\r' && c != ' ')
            return;
        ++mPos;
    }
}

void PropertyTextSourceBuffer::skipInlineSpaces()
{
    while (mPos < mSize) {
        const char c = mData[mPos];
        if (c != '\t' && c != '\r' && c != ' ')
            return;
        ++mPos;
    }
}

QByteArrayView PropertyTextSourceBuffer::readKey()
{
    const qint32 start = mPos;
    while (mPos < mSize && !endsKey(mData[mPos]))
        ++mPos;
    if (mPos == start)
        fail(QObject::tr("expected a name"));
    return QByteArrayView(mData + start, mPos - start);
}

QByteArrayView PropertyTextSourceBuffer::readBarewordValue()
{
    const qint32 start = mPos;
    while (mPos < mSize && !endsBareword(mData[mPos]))
        ++mPos;
    if (mPos == start)
        fail(QObject::tr("expected a value"));
    return QByteArrayView(mData + start, mPos - start);
}

QByteArrayView PropertyTextSourceBuffer::readQuoted()
{
    mQuoteLine = mLine;
    mQuoteColumn = mPos - mLineStart + 1;
    ++mPos; // opening quote
    char* const start = mData + mPos;
    char* out = start;
    while (true) {
        if (mPos >= mSize)
            fail(QObject::tr("unterminated quoted string"));
        const char c = mData[mPos];
        if (c == '"') {
            const qsizetype length = out - start;
            *out = 0; // never beyond the closing quote
            ++mPos;
            return QByteArrayView(start, length);
        }
        if (c == '\\') {
            ++mPos;
            if (mPos >= mSize)
                fail(QObject::tr("unterminated quoted string"));
            switch (mData[mPos]) {
            case '"':
                *out++ = '"';
                break;
            case '\\':
                *out++ = '\\';
                break;
            case 'n':
                *out++ = '\n';
                break;
            case 'r':
                *out++ = '\r';
                break;
            case 't':
                *out++ = '\t';
                break;
            default:
                fail(QObject::tr("unknown escape sequence"));
            }
            ++mPos;
            continue;
        }
        if (c == '\n')
            newLine();
        *out++ = c;
        ++mPos;
    }
}

void PropertyTextSourceBuffer::parseValue()
{
    const char c = peek();
    if (mPos < mSize && c == '"') {
        mKind = Scalar;
        mValue = readQuoted();
    } else if (mPos < mSize && c == '[') {
        ++mPos;
        mKind = List;
    } else if (mPos < mSize && c == '{') {
        ++mPos;
        mKind = Object;
        mTypeTagLooked = false;
    } else {
        mKind = Scalar;
        mValue = readBarewordValue();
    }
}

void PropertyTextSourceBuffer::parseKeyedEntry()
{
    clearEntry();
    mKey = readKey();
    if (mPos < mSize && mData[mPos] == '=') {
        ++mPos;
        if (mPos >= mSize || endsBareword(mData[mPos]))
            fail(QObject::tr("expected a value"));
        parseValue();
    } else {
        mKind = Flag;
    }
}

bool PropertyTextSourceBuffer::enterNextChild()
{
    if (mFrames.isEmpty())
        fail(QObject::tr("the header has not been read"));
    // The entry before has been used; what lies well behind it is no longer needed.
    if (mRelease && mPos - mReleased >= 2 * kReleaseLag)
        releaseBehind();
    skipWhitespace();
    const char c = peek();
    Frame& frame = mFrames.last();
    switch (frame.kind) {
    case Container::List:
        if (c == 0)
            fail(QObject::tr("unexpected end of file inside a list"));
        if (c == ']') {
            ++mPos;
            frame.closed = true;
            clearEntry();
            return false;
        }
        clearEntry();
        parseValue();
        return true;
    case Container::Object:
        if (c == 0)
            fail(QObject::tr("unexpected end of file inside an object"));
        if (c == '}') {
            ++mPos;
            frame.closed = true;
            clearEntry();
            return false;
        }
        parseKeyedEntry();
        return true;
    case Container::Document:
        if (c == 0) {
            frame.closed = true;
            clearEntry();
            return false;
        }
        if (mRootSeen)
            fail(QObject::tr("unexpected content after the root object"));
        clearEntry();
        parseValue();
        mRootSeen = true;
        return true;
    }
    return false;
}

QByteArrayView PropertyTextSourceBuffer::typeTag()
{
    if (mKind != Object)
        return QByteArrayView();
    if (mTypeTagLooked)
        return mTypeTag;
    mTypeTagLooked = true;
    mTypeTag = QByteArrayView();
    skipWhitespace();
    if (mPos >= mSize || mData[mPos] == '}')
        return mTypeTag;
    const qint32 start = mPos;
    const QByteArrayView token = readKey();
    if (mPos < mSize && mData[mPos] == '=') {
        // The token is the first key: leave it for enterNextChild.
        mPos = start;
        return mTypeTag;
    }
    mTypeTag = token;
    return mTypeTag;
}

void PropertyTextSourceBuffer::enter()
{
    if (mFrames.size() >= kMaxFrames)
        fail(QObject::tr("maximum nesting depth exceeded"));
    Frame frame;
    frame.kind = mKind == List ? Container::List : Container::Object;
    frame.closed = false;
    frame.key = mKey;
    mFrames.append(frame);
}

void PropertyTextSourceBuffer::leave()
{
    if (mFrames.isEmpty())
        return;
    if (!mFrames.last().closed)
        skipToMatchingCloser(mFrames.last().kind);
    mFrames.removeLast();
}

void PropertyTextSourceBuffer::skip()
{
    if (mKind != Object && mKind != List)
        return;
    skipToMatchingCloser(mKind == List ? Container::List : Container::Object);
    // The content is gone; a second skip must not run past the enclosing closer.
    mKind = Scalar;
    mValue = QByteArrayView();
}

void PropertyTextSourceBuffer::skipQuotedRaw()
{
    ++mPos; // opening quote
    while (true) {
        if (mPos >= mSize)
            fail(QObject::tr("unterminated quoted string"));
        const char c = mData[mPos];
        if (c == '\\') {
            ++mPos;
            if (mPos >= mSize)
                fail(QObject::tr("unterminated quoted string"));
            if (mData[mPos] == '\n')
                newLine();
        } else if (c == '\n') {
            newLine();
        } else if (c == '"') {
            ++mPos;
            return;
        }
        ++mPos;
    }
}

void PropertyTextSourceBuffer::skipToMatchingCloser(Container)
{
    int depth = 1;
    while (true) {
        if (mPos >= mSize)
            fail(QObject::tr("unbalanced or truncated braces"));
        const char c = mData[mPos];
        // Quotes and openers only mean something where a value can start. Inside a bareword
        // (a text like 5" or a{b is written bare) they are ordinary bytes, as the parser
        // reads them.
        const bool tokenStart = mPos == 0 || isWhitespace(mData[mPos - 1]) ||
                                mData[mPos - 1] == '=' || mData[mPos - 1] == '[' ||
                                mData[mPos - 1] == '{';
        if (c == '\n') {
            newLine();
        } else if (c == '"' && tokenStart) {
            skipQuotedRaw();
            continue;
        } else if ((c == '[' || c == '{') && tokenStart) {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
            if (depth == 0) {
                ++mPos;
                return;
            }
        }
        ++mPos;
    }
}

int PropertyTextSourceBuffer::parseStrictPositiveInt(QByteArrayView text,
                                                     const char* fieldName) const
{
    const QString field = QString::fromLatin1(fieldName);
    if (text.isEmpty())
        fail(QObject::tr("header field '%1' is empty").arg(field));
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            fail(QObject::tr("header field '%1' is not a number").arg(field));
        value = value * 10 + (c - '0');
        if (value >= 2147483648LL)
            fail(QObject::tr("header field '%1' is out of range").arg(field));
    }
    if (value == 0)
        fail(QObject::tr("header field '%1' must be at least 1").arg(field));
    return int(value);
}

bool PropertyTextSourceBuffer::sniffHeader(QByteArrayView& rootName, int& format, int& schema,
                                           QByteArrayView& app)
{
    if (mSize >= 3 && quint8(mData[0]) == 0xEF && quint8(mData[1]) == 0xBB &&
        quint8(mData[2]) == 0xBF) {
        mPos = 3;
        mLineStart = 3;
    }
    skipInlineSpaces();
    if (atEnd())
        return false;
    if (mData[mPos] != '!')
        return false;
    ++mPos;
    const QByteArrayView signature = readKey();
    if (signature.size() < 3 || std::memcmp(signature.data(), kMagic, 3) != 0)
        return false;
    if (signature.size() == 3 || signature.at(3) != '-')
        fail(QObject::tr("malformed header: signature token must be '!ptf-<format>'"));
    const int formatNumber = parseStrictPositiveInt(signature.sliced(4), "format");
    if (formatNumber > 1)
        fail(QObject::tr("file uses a newer, unknown text format"));

    skipInlineSpaces();
    const QByteArrayView root = readKey();

    int schemaNumber = -1;
    QByteArrayView appText;
    bool schemaSeen = false;
    while (true) {
        skipInlineSpaces();
        if (atEnd() || mData[mPos] == 0 || mData[mPos] == '\n')
            break;
        const QByteArrayView fieldKey = readKey();
        if (atEnd() || mData[mPos] != '=')
            fail(QObject::tr("malformed header metadata (expected key=value)"));
        ++mPos;
        const QByteArrayView fieldValue = readBarewordValue();
        if (fieldKey == "app") {
            appText = fieldValue;
        } else if (fieldKey == "schema") {
            schemaNumber = parseStrictPositiveInt(fieldValue, "schema");
            schemaSeen = true;
        }
    }
    if (!schemaSeen)
        fail(QObject::tr("header is missing the schema field"));

    rootName = root;
    format = formatNumber;
    schema = schemaNumber;
    app = appText;
    mFrames.clear();
    mFrames.append(Frame{Container::Document, false, QByteArrayView()});
    clearEntry();
    return true;
}

QString PropertyTextSourceBuffer::pathString() const
{
    QString path = QStringLiteral("/");
    for (const Frame& frame : mFrames) {
        if (!frame.key.isEmpty()) {
            path += readable(frame.key);
            path += u'/';
        }
    }
    if (!mKey.isEmpty())
        path += readable(mKey);
    return path;
}

QString PropertyTextSourceBuffer::locationString() const
{
    if (mQuoteLine > 0 && mQuoteLine < mLine)
        return QStringLiteral("%1 %2:%3").arg(pathString()).arg(mQuoteLine).arg(mQuoteColumn);
    return QStringLiteral("%1 %2:%3").arg(pathString()).arg(mLine).arg(mPos - mLineStart + 1);
}

void PropertyTextSourceBuffer::fail(const QString& message) const
{
    throw Error(QObject::tr("project file error: %1 (at %2)").arg(message, locationString()), QString(), -1);
}
