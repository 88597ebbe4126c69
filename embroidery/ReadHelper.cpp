#include "embroidery/ReadHelper.h"

#include "embroidery/DesignText.h"
#include "embroidery/IOException.h"

#include <cstring>

namespace Embroidery {

namespace {
const uchar kEmpty[1] = {0};
}

ReadHelper::ReadHelper() : mBegin(kEmpty), mCursor(kEmpty), mEnd(kEmpty) {}

ReadHelper::~ReadHelper() = default;

void ReadHelper::setData(const QByteArray& bytes)
{
    mData = bytes;
    mBegin = mData.isEmpty() ? kEmpty : reinterpret_cast<const uchar*>(mData.constData());
    mCursor = mBegin;
    mEnd = mBegin + mData.size();
}

void ReadHelper::throwEof(const char* operation) const
{
    throw IOException(QStringLiteral("Unexpected end of file: %1 at offset 0x%2 (file size 0x%3)")
                          .arg(QLatin1String(operation))
                          .arg(tell(), 0, 16)
                          .arg(size(), 0, 16));
}

int ReadHelper::readInt24LE()
{
    const uchar* p = need(3, "readInt24LE");
    return p[0] | (p[1] << 8) | (p[2] << 16);
}

int ReadHelper::readInt24BE()
{
    const uchar* p = need(3, "readInt24BE");
    return (p[0] << 16) | (p[1] << 8) | p[2];
}

int ReadHelper::readInt32LE()
{
    const uchar* p = need(4, "readInt32LE");
    return int(quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) |
               (quint32(p[3]) << 24));
}

int ReadHelper::readInt32BE()
{
    const uchar* p = need(4, "readInt32BE");
    return int((quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) |
               quint32(p[3]));
}

QString ReadHelper::readString(int maxLength)
{
    if (maxLength <= 0)
        return QString();
    if (mCursor < mBegin)
        throwEof("readString");
    const uchar* start = mCursor;
    for (int i = 0; i < maxLength; ++i) {
        if (mCursor >= mEnd) {
            mCursor = mEnd;
            throwEof("readString");
        }
        if (*mCursor++ == 0)
            return DesignText::fromBytes(QByteArrayView(start, mCursor - start - 1));
    }
    return DesignText::fromBytes(QByteArrayView(start, mCursor - start));
}

QString ReadHelper::readFixedString(int length)
{
    const qint64 start = tell();
    const QString text = readString(length);
    const qint64 used = tell() - start;
    if (length > used)
        skip(length - used);
    return text;
}

QByteArray ReadHelper::readData(qint64 n)
{
    const uchar* p = need(n, "readData");
    return QByteArray(reinterpret_cast<const char*>(p), n);
}

qint64 ReadHelper::readFully(char* destination, qint64 n)
{
    if (n < 0 || mCursor < mBegin || mCursor >= mEnd)
        return -1;
    const qint64 count = qMin<qint64>(n, mEnd - mCursor);
    if (count > 0)
        std::memcpy(destination, mCursor, size_t(count));
    mCursor += count;
    return count;
}

void ReadHelper::skip(qint64 n)
{
    need(n, "skip");
}

void ReadHelper::seek(qint64 position)
{
    if (position < 0 || position > size())
        throwEof("seek");
    mCursor = mBegin + position;
}

} // namespace Embroidery
