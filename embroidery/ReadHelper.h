#pragma once

#include <QByteArray>
#include <QString>

namespace Embroidery {

// Byte cursor over a design file's bytes. Every read checks its bounds first; running past
// the end throws IOException ("Unexpected end of file: ..."). Multi-byte reads give unsigned
// values in an int, except the 32-bit reads, which give the two's-complement int.
class ReadHelper
{
public:
    ReadHelper();
    virtual ~ReadHelper();

    void setData(const QByteArray& bytes);

    int readInt8();
    int readInt16LE();
    int readInt16BE();
    int readInt24LE();
    int readInt24BE();
    int readInt32LE();
    int readInt32BE();
    // Up to maxLength bytes, ending after the first NUL (consumed, not part of the text);
    // bytes behind the NUL stay unread. UTF-8.
    QString readString(int maxLength);
    // Exactly length bytes, the text ending at the first NUL inside them; the cursor always
    // moves by length (a field of fixed width).
    QString readFixedString(int length);
    QByteArray readData(qint64 n);
    // Copies up to n bytes; -1 when n < 0 or nothing is left. Never throws.
    qint64 readFully(char* destination, qint64 n);
    void skip(qint64 n);
    void seek(qint64 position);

    qint64 tell() const { return mCursor - mBegin; }
    qint64 size() const { return mEnd - mBegin; }
    qint64 remaining() const { return mCursor < mEnd ? mEnd - mCursor : 0; }
    bool atEnd() const { return mCursor >= mEnd; }
    // The whole buffer being read (shared, not copied).
    const QByteArray& data() const { return mData; }

    static int signed8(int v);
    static int signed16(int v);
    static int signed24(int v);
    static int signed16(int high, int low);

    [[noreturn]] void throwEof(const char* operation) const;

private:
    const uchar* need(qint64 n, const char* operation);

    QByteArray mData;
    const uchar* mBegin = nullptr;
    const uchar* mCursor = nullptr;
    const uchar* mEnd = nullptr;
};

} // namespace Embroidery
