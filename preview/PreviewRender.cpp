#include "preview/PreviewRender.h"

#include "embroidery/EmbroideryIO.h"
#include "preview/PreviewRenderer.h"
#include "preview/QuarantineList.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStringList>
#include <QtEndian>

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <vector>

using namespace Embroidery;

namespace PreviewRender {

Result renderBytes(const QString& fileName, const QByteArray& bytes)
{
    Result result;
    result.md5 = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    if (QuarantineList::instance()->contains(result.md5)) {
        result.status = Quarantined;
        return result;
    }
    const QSharedPointer<IReader> reader = EmbroideryIO::getReaderByFilename(fileName);
    if (!reader) {
        result.status = NoReader;
        return result;
    }
    try {
        EmbPatternPtr pattern = EmbPattern::create();
        reader->read(pattern, bytes, fileName);
        result.cacheable = !pattern->threadList().isEmpty() &&
                           !pattern->preferExternalColorFile() && !hasSidecarColorFile(fileName);
        pattern->fixupThreadList();
        result.image = PreviewRenderer().render(pattern, kPreviewSize);
    } catch (...) {
        result.image = QImage();
    }
    result.status = result.image.isNull() ? Failure : Image;
    return result;
}

bool isSupportedName(const QString& fileName)
{
    static const QStringList patterns = EmbroideryIO::supportedFormats();
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix.isEmpty())
        return false;
    return patterns.contains(QLatin1String("*.") + suffix, Qt::CaseInsensitive);
}

namespace {

void appendChunk(QByteArray& out, const char* type, const uchar* data, qsizetype size)
{
    const qsizetype start = out.size();
    out.resize(start + 4);
    qToBigEndian(quint32(size), out.data() + start);
    out.append(type, 4);
    out.append(reinterpret_cast<const char*>(data), size);
    // The check sum covers the type and the data.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(out.constData() + start + 4),
                            uInt(size + 4));
    char tail[4];
    qToBigEndian(quint32(crc), tail);
    out.append(tail, 4);
}

// The deflate state and the buffers of one thread, kept between previews: setting them up
// anew for every picture cost more in fresh memory pages than the compression itself.
struct PngScratch
{
    PngScratch() { ready = deflateInit(&stream, kPngCompression) == Z_OK; }
    ~PngScratch()
    {
        if (ready)
            deflateEnd(&stream);
    }
    PngScratch(const PngScratch&) = delete;
    PngScratch& operator=(const PngScratch&) = delete;

    z_stream stream = {};
    bool ready = false;
    std::vector<uchar> rows;   // the filtered rows, each after its filter type byte
    std::vector<uchar> packed; // their deflated form
    std::vector<uchar> lines;  // the current and the previous row as red, green, blue, alpha
};

// How far a filtered byte is from zero, taken as signed: rows of small values deflate best.
inline unsigned distance(uchar value)
{
    return unsigned(std::abs(int(qint8(value))));
}

// Writes the row after the filter type that promises the smallest output: none, the
// difference to the pixel on the left (sub) or to the one above (up). Each pixel is 4 bytes;
// the row above the first is all zero.
void filterRow(const uchar* cur, const uchar* prev, qsizetype count, uchar* out)
{
    unsigned none = 0;
    unsigned sub = 0;
    unsigned up = 0;
    for (qsizetype i = 0; i < 4 && i < count; ++i) {
        none += distance(cur[i]);
        up += distance(uchar(cur[i] - prev[i]));
    }
    sub = none;
    for (qsizetype i = 4; i < count; ++i) {
        none += distance(cur[i]);
        sub += distance(uchar(cur[i] - cur[i - 4]));
        up += distance(uchar(cur[i] - prev[i]));
    }
    if (sub < none && sub <= up) {
        *out++ = 1;
        std::memcpy(out, cur, size_t(qMin<qsizetype>(4, count)));
        for (qsizetype i = 4; i < count; ++i)
            out[i] = uchar(cur[i] - cur[i - 4]);
    } else if (up < none) {
        *out++ = 2;
        for (qsizetype i = 0; i < count; ++i)
            out[i] = uchar(cur[i] - prev[i]);
    } else {
        *out++ = 0;
        std::memcpy(out, cur, size_t(count));
    }
}

} // namespace

QByteArray encodePng(const QImage& source)
{
    if (source.isNull())
        return QByteArray();
    // Written by hand rather than through the image writer, which tries every row filter on
    // every row and compresses at its slowest level: that made encoding cost as much as
    // painting. Choosing among the three cheapest filters per row keeps the files as small.
    const QImage image = source.format() == QImage::Format_ARGB32
                             ? source
                             : source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    const qsizetype rowBytes = qsizetype(width) * 4;

    thread_local PngScratch scratch;
    if (!scratch.ready || deflateReset(&scratch.stream) != Z_OK)
        return QByteArray();
    scratch.lines.assign(size_t(2 * rowBytes), 0);
    scratch.rows.resize(size_t(height * (rowBytes + 1)));
    uchar* cur = scratch.lines.data();
    uchar* prev = cur + rowBytes;
    uchar* out = scratch.rows.data();
    for (int y = 0; y < height; ++y) {
        // Red, green, blue, alpha per pixel, not premultiplied: the pixel's red and blue
        // change places, and it is stored low byte first.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint32 p = line[x];
            qToLittleEndian(quint32((p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16)),
                            cur + 4 * x);
        }
        filterRow(cur, prev, rowBytes, out);
        out += rowBytes + 1;
        std::swap(cur, prev);
    }

    z_stream& stream = scratch.stream;
    scratch.packed.resize(size_t(deflateBound(&stream, uLong(scratch.rows.size()))));
    stream.next_in = scratch.rows.data();
    stream.avail_in = uInt(scratch.rows.size());
    stream.next_out = scratch.packed.data();
    stream.avail_out = uInt(scratch.packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        return QByteArray();
    const qsizetype packedSize = qsizetype(stream.total_out);

    uchar header[13];
    qToBigEndian(quint32(width), header);
    qToBigEndian(quint32(height), header + 4);
    header[8] = 8;  // bits per channel
    header[9] = 6;  // colour type: red, green, blue and alpha
    header[10] = 0; // deflate
    header[11] = 0; // the only filter method
    header[12] = 0; // not interlaced

    QByteArray png;
    png.reserve(8 + 25 + packedSize + 12 + 12);
    png.append("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header, sizeof header);
    appendChunk(png, "IDAT", scratch.packed.data(), packedSize);
    appendChunk(png, "IEND", nullptr, 0);
    return png;
}

bool hasSidecarColorFile(const QString& fileName)
{
    // Whether the reader took its colours from such a file is not visible on the design, and
    // the file may change or appear without the design's bytes changing; its mere presence is
    // therefore enough to keep the picture out of a cache keyed by those bytes.
    static const char* const suffixes[] = {".edr", ".rgb", ".col", ".inf"};
    const QFileInfo info(fileName);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    for (const char* suffix : suffixes) {
        if (QFileInfo(base + QLatin1String(suffix)).isFile())
            return true;
    }
    return false;
}

} // namespace PreviewRender
