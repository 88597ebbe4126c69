#pragma once

#include <QByteArrayView>
#include <QString>

// Pull interface over the entries of a text property file. The read visitor steps through the
// containers with enterNextChild, looks at each entry and either enters it, reads its value or
// skips it.
class PropertyTextSource
{
public:
    enum Kind
    {
        Scalar = 0, // a bareword or quoted string; also the state after an entry was cleared
        Object = 1, // "{" was read; the content follows
        List = 2,   // "[" was read; the content follows
        Flag = 3,   // a key without "=" (boolean true)
    };

    virtual ~PropertyTextSource();

    virtual bool enterNextChild() = 0;
    virtual QByteArrayView key() const = 0;
    virtual Kind kind() const = 0;
    virtual QByteArrayView value() const = 0;
    virtual QByteArrayView typeTag() = 0;
    virtual void enter() = 0;
    virtual void leave() = 0;
    virtual void skip() = 0;
    // Raises an Error whose message names the place in the text.
    [[noreturn]] virtual void fail(const QString& message) const = 0;

    // Bytes of the text as a message may quote them: UTF-8 decoded, and every byte that does not
    // decode, or that decodes to a control character or the replacement character, written as
    // \xNN, so that a damaged file shows what is in it. A quote longer than kReadableLength
    // characters ends there with an ellipsis: a quote left open in a damaged file runs on to
    // the next one, which may be the rest of the file, and the message must stay short.
    static QString readable(QByteArrayView bytes);
    static constexpr int kReadableLength = 40;
};
