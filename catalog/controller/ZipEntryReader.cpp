#include "catalog/controller/ZipEntryReader.h"

#include <QFile>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace {

constexpr quint32 kLocalHeader = 0x04034b50;
constexpr quint32 kCentralHeader = 0x02014b50;
constexpr quint32 kEndOfDirectory = 0x06054b50;
constexpr qint64 kLocalHeaderBytes = 30;
constexpr qint64 kCentralHeaderBytes = 46;
constexpr qint64 kEndOfDirectoryBytes = 22;
constexpr qint64 kLongestComment = 0xFFFF;
constexpr qint64 kChunkBytes = 65536;
constexpr qint64 kOutputChunkBytes = qint64(1) << 20;
constexpr quint16 kStored = 0;
constexpr quint16 kDeflated = 8;

quint16 u16(const QByteArray& bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray& bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

struct EntryPlace
{
    quint16 method = 0;
    quint32 crc = 0;
    qint64 compressedBytes = 0;
    qint64 localHeaderAt = 0;
};

using Result = ZipEntryReader::Result;

// The end record lies in the last 22 bytes plus at most a comment's length.
Result findEntry(QFile& file, const QByteArray& name, EntryPlace& place)
{
    const qint64 size = file.size();
    const qint64 tailBytes = std::min(size, kEndOfDirectoryBytes + kLongestComment);
    if (tailBytes < kEndOfDirectoryBytes || !file.seek(size - tailBytes))
        return Result::Broken;
    const QByteArray tail = file.read(tailBytes);
    if (tail.size() != tailBytes)
        return Result::Broken;
    qint64 end = -1;
    for (qint64 at = tailBytes - kEndOfDirectoryBytes; at >= 0; --at) {
        if (u32(tail, at) == kEndOfDirectory) {
            end = at;
            break;
        }
    }
    if (end < 0)
        return Result::Broken;
    const int count = u16(tail, end + 10);
    const qint64 directoryBytes = u32(tail, end + 12);
    const qint64 directoryAt = u32(tail, end + 16);
    if (directoryAt + directoryBytes > size || !file.seek(directoryAt))
        return Result::Broken;
    const QByteArray directory = file.read(directoryBytes);
    if (directory.size() != directoryBytes)
        return Result::Broken;
    qint64 at = 0;
    for (int i = 0; i < count; ++i) {
        if (at + kCentralHeaderBytes > directoryBytes || u32(directory, at) != kCentralHeader)
            return Result::Broken;
        const qint64 nameBytes = u16(directory, at + 28);
        const qint64 next =
            at + kCentralHeaderBytes + nameBytes + u16(directory, at + 30) + u16(directory, at + 32);
        if (next > directoryBytes)
            return Result::Broken;
        if (directory.mid(at + kCentralHeaderBytes, nameBytes) == name) {
            place.method = u16(directory, at + 10);
            place.crc = u32(directory, at + 16);
            place.compressedBytes = u32(directory, at + 20);
            place.localHeaderAt = u32(directory, at + 42);
            return Result::Ok;
        }
        at = next;
    }
    return Result::Missing;
}

Result inflateEntry(QFile& file, qint64 compressedBytes, qint64 maxBytes,
                   const ZipEntryReader::Sink& take)
{
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return Result::Broken;
    struct End
    {
        z_stream& stream;
        ~End() { inflateEnd(&stream); }
    } end{stream};
    // Inflated a piece at a time and handed on: the memory used is that of one piece, whatever
    // the entry claims or holds. One byte beyond the bound shows that the entry holds more,
    // and nothing beyond that byte is made.
    const qint64 limit = maxBytes + 1;
    QByteArray piece(kOutputChunkBytes, Qt::Uninitialized);
    qint64 produced = 0;
    QByteArray input;
    qint64 left = compressedBytes;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (stream.avail_in == 0) {
            if (left == 0)
                return Result::Broken;
            input = file.read(std::min(left, kChunkBytes));
            if (input.isEmpty())
                return Result::Broken;
            left -= input.size();
            stream.next_in = reinterpret_cast<Bytef*>(input.data());
            stream.avail_in = uInt(input.size());
        }
        const qint64 room = std::min(limit - produced, kOutputChunkBytes);
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = uInt(room);
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            return Result::Broken;
        const qint64 made = room - stream.avail_out;
        produced += made;
        if (produced > maxBytes)
            return Result::TooLarge;
        if (made > 0 && !take(piece.constData(), made))
            return Result::Refused;
    }
    return Result::Ok;
}

Result copyStored(QFile& file, qint64 bytes, const ZipEntryReader::Sink& take)
{
    qint64 left = bytes;
    while (left > 0) {
        const QByteArray piece = file.read(std::min(left, kOutputChunkBytes));
        if (piece.isEmpty())
            return Result::Broken;
        left -= piece.size();
        if (!take(piece.constData(), piece.size()))
            return Result::Refused;
    }
    return Result::Ok;
}

Result readData(QFile& file, const EntryPlace& place, qint64 maxBytes,
                const ZipEntryReader::Sink& take)
{
    if (place.method == kStored) {
        if (place.compressedBytes > maxBytes)
            return Result::TooLarge;
        return copyStored(file, place.compressedBytes, take);
    }
    if (place.method == kDeflated)
        return inflateEntry(file, place.compressedBytes, maxBytes, take);
    return Result::Broken;
}

} // namespace

ZipEntryReader::Result ZipEntryReader::read(const QString& archivePath, const QString& entryName,
                                            qint64 maxBytes, const Sink& take)
{
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        return Result::Broken;
    EntryPlace place;
    const Result found = findEntry(file, entryName.toUtf8(), place);
    if (found != Result::Ok)
        return found;
    if (!file.seek(place.localHeaderAt))
        return Result::Broken;
    const QByteArray header = file.read(kLocalHeaderBytes);
    if (header.size() != kLocalHeaderBytes || u32(header, 0) != kLocalHeader
        || !file.seek(place.localHeaderAt + kLocalHeaderBytes + u16(header, 26) + u16(header, 28)))
        return Result::Broken;
    // Data that inflates may still not be what was packed: a damaged byte in a stored entry, or
    // one that leaves a deflated stream readable, shows only in the checksum.
    uLong crc = crc32(0, nullptr, 0);
    const Result result = readData(file, place, maxBytes, [&](const char* piece, qint64 size) {
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(piece), z_size_t(size));
        return take(piece, size);
    });
    if (result == Result::Ok && crc != place.crc)
        return Result::Broken;
    return result;
}

ZipEntryReader::Result ZipEntryReader::find(const QString& archivePath, const QString& entryName)
{
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        return Result::Broken;
    EntryPlace place;
    return findEntry(file, entryName.toUtf8(), place);
}
