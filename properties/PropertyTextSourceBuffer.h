#pragma once

#include "properties/PropertyTextSource.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>

// The source over a whole file's text in memory: its own copy, or writable memory lent to it.
// Tokens are views into the text; quoted strings are unescaped in place, so scanning allocates
// nothing per token.
class PropertyTextSourceBuffer : public PropertyTextSource
{
public:
    // The signature after the "!" of the header line.
    static constexpr char kMagic[] = "ptf";
    static constexpr int kMaxFrames = 64;

    enum class Container
    {
        Document = 0,
        Object = 1,
        List = 2,
    };

    // Texts of 2 GiB or more cannot be addressed by the 32-bit positions and are refused here
    // with an Error, before any copy is made.
    explicit PropertyTextSourceBuffer(const QByteArray& text);
    // Takes the bytes over without a copy when nothing else shares them.
    explicit PropertyTextSourceBuffer(QByteArray&& text);

    // Told of a range [from, to) of the text that the reading has left behind for good: the
    // source never looks at it again, and its owner may give the memory back.
    using ReleaseBehind = std::function<void(qsizetype from, qsizetype to)>;
    // How far behind the read position the text is kept; the ranges told of end on multiples
    // of it, counted from the start of the text.
    static constexpr qint32 kReleaseLag = 1 << 20;

    // Reads size bytes of writable memory that it does not own and changes them (quoted strings
    // are unescaped in place); they must outlive the source. release, when given, is told of
    // the ranges behind the reading as it goes on, and of the rest by discardText.
    PropertyTextSourceBuffer(char* text, qsizetype size, ReleaseBehind release = {});
    ~PropertyTextSourceBuffer() override;

    // False when the text is not in this format; raises a located Error for a header that
    // starts like one but is broken. Must be called before the first enterNextChild.
    bool sniffHeader(QByteArrayView& rootName, int& format, int& schema, QByteArrayView& app);

    bool enterNextChild() override;
    QByteArrayView key() const override { return mKey; }
    Kind kind() const override { return mKind; }
    QByteArrayView value() const override { return mValue; }
    QByteArrayView typeTag() override;
    void enter() override;
    void leave() override;
    void skip() override;
    [[noreturn]] void fail(const QString& message) const override;

    // Gives the text's memory back once reading is over; nothing of the text can be read
    // afterwards, and views handed out before no longer hold.
    void discardText();

    int line() const { return mLine; }
    int column() const { return mPos - mLineStart + 1; }

private:
    struct Frame
    {
        Container kind = Container::Document;
        bool closed = false;
        QByteArrayView key;
    };

    char peek() const { return mPos < mSize ? mData[mPos] : 0; }
    bool atEnd() const { return mPos >= mSize; }
    void clearEntry();
    void newLine();
    void skipWhitespace();
    void skipInlineSpaces();
    QByteArrayView readKey();
    QByteArrayView readBarewordValue();
    QByteArrayView readQuoted();
    void parseKeyedEntry();
    void parseValue();
    void skipQuotedRaw();
    void skipToMatchingCloser(Container container);
    int parseStrictPositiveInt(QByteArrayView text, const char* fieldName) const;
    QString locationString() const;
    QString pathString() const;
    static void refuseOversized(qsizetype size);
    void releaseBehind();

    QByteArray mText;
    ReleaseBehind mRelease;
    // The text before this position has been told of.
    qint32 mReleased = 0;
    // The keys still named in messages whose bytes lay in a range told of.
    QList<QByteArray> mKeptKeys;
    char* mData = nullptr;
    qint32 mSize = 0;
    qint32 mPos = 0;
    qint32 mLine = 1;
    qint32 mLineStart = 0;
    bool mRootSeen = false;
    QList<Frame> mFrames;

    QByteArrayView mKey;
    Kind mKind = Scalar;
    QByteArrayView mValue;
    QByteArrayView mTypeTag;
    bool mTypeTagLooked = false;
    // Where the entry's quoted value opened; line 0 while it has none. A quote that a damaged
    // file never closes runs on over many lines, and a message about it names where it began.
    qint32 mQuoteLine = 0;
    qint32 mQuoteColumn = 0;
};
