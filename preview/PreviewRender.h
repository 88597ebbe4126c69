#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Design bytes and file name to a 400-pixel preview with a status. Depends only on the readers
// and the quarantine list, so every process that renders designs shares it.
namespace PreviewRender {

enum Status : int
{
    Image = 0,
    NoReader = 1,
    Failure = 2,
    Quarantined = 3,
    // The design holds more points than the caller allowed (renderBytesWithin).
    TooLarge = 4,
};

struct Result
{
    int status = Failure;
    QByteArray md5; // 16 raw bytes, set for every status
    QImage image;   // null unless status is Image
    // The picture depends on the design's bytes alone, so it may be stored under md5: the file
    // carried its own colours and no sidecar colour file may have supplied or replaced them.
    bool cacheable = false;
    // A Failure of a design that was read whole but has no stitch that shows: nothing is wrong
    // with the file, it has no picture.
    bool noVisibleStitch = false;
};

constexpr double kPreviewSize = 400.0;

Result renderBytes(const QString& fileName, const QByteArray& bytes);
// As renderBytes, but the design is read only up to maxPoints points: a larger one stops being
// read there and gives TooLarge, so what it takes in memory and time stays bounded.
Result renderBytesWithin(const QString& fileName, const QByteArray& bytes, qsizetype maxPoints);
bool isSupportedName(const QString& fileName);
// PNG bytes (red, green, blue and alpha, 8 bits each); empty on failure. Every preview PNG is
// made here.
QByteArray encodePng(const QImage& image);
// The deflate level of those files (ISA-L's, 0 to 3): its fastest that still looks for repeats.
// With a row filter chosen per row the files are about as small as zlib makes them at its
// slowest level without that choice.
constexpr int kPngCompression = 1;

// A colour file (.edr, .rgb, .col, .inf) lies beside the design under its base name.
bool hasSidecarColorFile(const QString& fileName);

} // namespace PreviewRender
