#include "preview/PreviewRender.h"

#include "embroidery/EmbroideryIO.h"
#include "preview/PreviewRenderer.h"
#include "preview/QuarantineList.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStringList>
#include <QtEndian>

#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

using namespace Embroidery;

namespace PreviewRender {

Result renderBytes(const QString& fileName, const QByteArray& bytes)
{
    return renderBytesWithin(fileName, bytes, std::numeric_limits<qsizetype>::max());
}

Result renderBytesWithin(const QString& fileName, const QByteArray& bytes, qsizetype maxPoints)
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
    EmbPatternPtr pattern = EmbPattern::create();
    pattern->setPointLimit(maxPoints);
    try {
        reader->read(pattern, bytes, fileName);
        result.cacheable = !pattern->threadList().isEmpty() &&
                           !pattern->preferExternalColorFile() && !hasSidecarColorFile(fileName);
        pattern->fixupThreadList();
        result.image = PreviewRenderer().render(pattern, kPreviewSize);
        result.noVisibleStitch =
            result.image.isNull() && !PreviewRenderer::hasVisibleStitch(pattern);
    } catch (const std::length_error&) {
        result.image = QImage();
        // The point storage stops growing at the limit and throws at the point beyond it.
        if (pattern->isAtPointLimit()) {
            result.cacheable = false;
            result.status = TooLarge;
            return result;
        }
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

// The buffers of one thread, kept between previews: taking them anew for every picture cost
// more in fresh memory pages than the compression itself.
struct PngScratch
{
    std::vector<uchar> rows;   // the filtered rows, each after its filter type byte
    std::vector<uchar> packed; // their deflated form
    std::vector<uchar> lines;  // the current and the previous row as red, green, blue, alpha
    std::vector<uint8_t> level; // the compressor's working memory for its level
};

// ISA-L returns with the upper halves of the vector registers in use. Until they are cleared,
// every SSE instruction the painting of the next preview runs waits on them, which made
// painting half again as slow as before the compression got faster.
inline void clearWideRegisters()
{
#if defined(__x86_64__)
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        asm volatile("vzeroupper" ::: "memory");
#endif
}

// Deflates the filtered rows into scratch.packed with the zlib header and check sum; the
// packed size, or -1 on failure. ISA-L's fastest level runs about five times faster than zlib's
// fastest and, after the row filters, writes files no larger.
qsizetype deflateRows(PngScratch& scratch)
{
    const std::vector<uchar>& in = scratch.rows;
    static_assert(kPngCompression == 1, "the working memory below is the size level 1 takes");
    scratch.level.resize(ISAL_DEF_LVL1_DEFAULT);
    // Room for the data stored as it is, should it not compress: a block header per 64 KiB.
    scratch.packed.resize(in.size() + in.size() / 16 + 1024);
    isal_zstream stream;
    isal_deflate_stateless_init(&stream);
    stream.level = kPngCompression;
    stream.level_buf = scratch.level.data();
    stream.level_buf_size = uint32_t(scratch.level.size());
    stream.gzip_flag = IGZIP_ZLIB;
    stream.end_of_stream = 1;
    stream.flush = NO_FLUSH;
    stream.next_in = const_cast<uint8_t*>(in.data());
    stream.avail_in = uint32_t(in.size());
    stream.next_out = scratch.packed.data();
    stream.avail_out = uint32_t(scratch.packed.size());
    const int status = isal_deflate_stateless(&stream);
    clearWideRegisters();
    return status == COMP_OK ? qsizetype(stream.total_out) : -1;
}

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

    const qsizetype packedSize = deflateRows(scratch);
    if (packedSize < 0)
        return QByteArray();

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
