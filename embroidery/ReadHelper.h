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

    int readInt8() { return *need(1, "readInt8"); }
    int readInt16LE()
    {
        const uchar* p = need(2, "readInt16LE");
        return p[0] | (p[1] << 8);
    }
    int readInt16BE()
    {
        const uchar* p = need(2, "readInt16BE");
        return (p[0] << 8) | p[1];
    }
    int readInt24LE();
    int readInt24BE();
    int readInt32LE();
    int readInt32BE();
    // Up to maxLength bytes, ending after the first NUL (consumed, not part of the text);
    // bytes behind the NUL stay unread. Decoded and cleaned as DesignText::fromBytes does.
    QString readString(int maxLength);
    // Exactly length bytes, the text ending at the first NUL inside them; the cursor always
    // moves by length (a field of fixed width).
    QString readFixedString(int length);
    QByteArray readData(qint64 n);
    // The next n bytes in place, checked once for the whole record ("readData" when short);
    // valid as long as the data is loaded.
    const uchar* span(qint64 n) { return need(n, "readData"); }
    // The next n bytes as a byte array that shares the data instead of copying it (checked as
    // readData); valid as long as the data is loaded.
    QByteArray view(qint64 n)
    {
        return QByteArray::fromRawData(reinterpret_cast<const char*>(span(n)), qsizetype(n));
    }
    // The next bytes without moving the cursor: null when fewer than n are left.
    const uchar* peek(qint64 n) const
    {
        return (n >= 0 && mCursor >= mBegin && mCursor <= mEnd && n <= mEnd - mCursor) ? mCursor
                                                                                       : nullptr;
    }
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

    static int signed8(int v) { return qint8(quint8(v & 0xFF)); }
    static int signed16(int v) { return qint16(quint16(v & 0xFFFF)); }
    static int signed24(int v)
    {
        const int low = v & 0xFFFFFF;
        return (low & 0x800000) ? low - 0x1000000 : low;
    }
    static int signed16(int high, int low) { return signed16(((high & 0xFF) << 8) + (low & 0xFF)); }

    [[noreturn]] void throwEof(const char* operation) const;

private:
    // Returns the cursor when n bytes can be read and moves past them; else throws without
    // moving the cursor.
    const uchar* need(qint64 n, const char* operation)
    {
        if (n < 0 || mCursor < mBegin || mCursor > mEnd || n > mEnd - mCursor)
            throwEof(operation);
        const uchar* at = mCursor;
        mCursor += n;
        return at;
    }

    QByteArray mData;
    const uchar* mBegin = nullptr;
    const uchar* mCursor = nullptr;
    const uchar* mEnd = nullptr;
};

} // namespace Embroidery
