#include "preview/PreviewRenderer.h"

#include <QPen>
#include <QVector2D>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include <sys/mman.h>

using Embroidery::EmbPattern;
using Embroidery::StitchBlock;

namespace {

// The width of a painted thread in design units (0.4 mm).
constexpr double kThreadWidth = 4.0;
// Far more than the rounding error of the pixel tests, far less than a pixel.
constexpr double kEdge = 1e-6;
// From a coordinate to the first pixel whose centre lies beyond it, less that margin.
constexpr double kReach = 0.5 + kEdge;

// Whether any stitch covers a distance. A design of moves and stitches in place paints
// nothing, and a blank picture must not pass for its preview.
bool hasVisibleStitch(const QList<StitchBlock>& blocks)
{
    for (const StitchBlock& block : blocks) {
        for (qsizetype i = 1; i < block.points.size(); ++i) {
            if (block.points.at(i) != block.points.at(i - 1))
                return true;
        }
    }
    return false;
}

// The shaded end colours of one thread's stitches by their step, the last one seen per slot.
// One per thread, kept: a table large enough for the many different steps of a design is too
// large to set up for every picture, so emptying it only starts a new generation.
class ShadeCache
{
public:
    struct Entry
    {
        float dx = 0.0f;
        float dy = 0.0f;
        QRgb start = 0;
        QRgb end = 0;
        quint32 generation = 0;
    };

    void clear()
    {
        if (++mGeneration == 0) {
            // Once the count comes round, old marks could pass for new ones.
            mEntries.fill(Entry());
            mGeneration = 1;
        }
    }

    // The slot of the step; known(slot) is false unless it holds that step's colours.
    Entry& entry(float dx, float dy)
    {
        quint32 x = 0;
        quint32 y = 0;
        std::memcpy(&x, &dx, sizeof x);
        std::memcpy(&y, &dy, sizeof y);
        Entry& slot = mEntries[((x * 0x9E3779B1u) ^ (y * 0x85EBCA77u)) >> (32 - kBits)];
        // Compared bit for bit, so that -0 and 0, which shade alike anyway, are told apart.
        if (slot.generation == mGeneration && std::memcmp(&slot.dx, &dx, sizeof dx) == 0
            && std::memcmp(&slot.dy, &dy, sizeof dy) == 0)
            return slot;
        slot.dx = dx;
        slot.dy = dy;
        slot.generation = 0;
        return slot;
    }
    bool known(const Entry& slot) const { return slot.generation == mGeneration; }
    void setKnown(Entry& slot) const { slot.generation = mGeneration; }

private:
    static constexpr int kBits = 12;
    std::array<Entry, 1 << kBits> mEntries;
    quint32 mGeneration = 1;
};

struct Mapping
{
    void* address;
    size_t length;
    bool fresh = false;
};

// Pixel memory given back by pictures that are gone, kept mapped for the next ones. Fresh pages
// can cost several times more than painting them (a virtual machine's host supplies each one
// on its first touch): a preview that reuses the memory of one the memory cache let go takes
// pages that are already in place. Bounded, so a finished fill leaves little behind.
class PixelMemory
{
public:
    static PixelMemory& instance()
    {
        // Never destroyed: pictures may be released by static destructors after it.
        static PixelMemory* memory = new PixelMemory;
        return *memory;
    }

    // A mapping of `length` bytes, or a null address.
    Mapping take(size_t length)
    {
        Mapping kept{nullptr, 0};
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (!mFree.empty()) {
                // The one given back last: its pages are the likeliest to be in the cache.
                kept = mFree.back();
                mFree.pop_back();
                mFreeBytes -= kept.length;
            }
        }
        if (kept.address) {
            if (kept.length == length)
                return kept;
            // Fitted to the new picture: shrinking gives the tail back, growing keeps the pages
            // there are and adds fresh ones.
            void* address = ::mremap(kept.address, kept.length, length, MREMAP_MAYMOVE);
            if (address != MAP_FAILED)
                return {address, length};
            ::munmap(kept.address, kept.length);
        }
        void* address = ::mmap(nullptr, length, PROT_READ | PROT_WRITE,
                               MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (address == MAP_FAILED)
            return {nullptr, 0};
        return {address, length, true};
    }

    void give(const Mapping& mapping)
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (mFreeBytes + mapping.length <= kKeptBytes) {
                // Painted on: no longer zero.
                mFree.push_back({mapping.address, mapping.length, false});
                mFreeBytes += mapping.length;
                return;
            }
        }
        ::munmap(mapping.address, mapping.length);
    }

private:
    // About forty full-size previews: more than a fill has in flight between the memory cache
    // letting pictures go and the workers painting new ones.
    static constexpr size_t kKeptBytes = size_t(24) << 20;

    std::mutex mMutex;
    std::vector<Mapping> mFree;
    size_t mFreeBytes = 0;
};

void release(void* info)
{
    auto* mapping = static_cast<Mapping*>(info);
    PixelMemory::instance().give(*mapping);
    delete mapping;
}

// A transparent image, in memory taken from the kept mappings when one fits, else in fresh
// memory that the system hands over zeroed and all at once (taking its pages one fault at a
// time cost more than painting them).
QImage clearedImage(int width, int height)
{
    const size_t length = size_t(width) * size_t(height) * sizeof(QRgb);
    const Mapping mapping = PixelMemory::instance().take(length);
    if (!mapping.address) {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(0);
        return image;
    }
    // Fresh memory is zero already; clearing it as well cost as much as painting, as its
    // first touch is what makes the system supply the pages.
    if (!mapping.fresh)
        std::memset(mapping.address, 0, length);
    return QImage(static_cast<uchar*>(mapping.address), width, height, qsizetype(width) * 4,
                  QImage::Format_ARGB32, release, new Mapping(mapping));
}

} // namespace

PreviewRenderer::PreviewRenderer()
    : lightColor(255, 255, 255, 255),
      ambientColor(179, 179, 179, 255),
      lightDirection(-0.40824828f, -0.40824828f, 0.81649655f),
      lightIntensity(1.0f)
{
}

PreviewRenderer::~PreviewRenderer() = default;

bool PreviewRenderer::hasVisibleStitch(const QSharedPointer<EmbPattern>& pattern)
{
    return pattern && pattern->hasBounds() && ::hasVisibleStitch(pattern->asStitchBlock());
}

QImage PreviewRenderer::render(const QSharedPointer<EmbPattern>& pattern, double size)
{
    if (!pattern || !pattern->hasBounds())
        return QImage();
    const QList<StitchBlock> blocks = pattern->asStitchBlock();
    if (!::hasVisibleStitch(blocks))
        return QImage();

    // A design sewn along one straight line has no extent across it, but its thread still has
    // a width there: that side takes the thread's width, centred on the line, instead of
    // giving an image without pixels.
    QRectF bounds = pattern->boundingRect();
    if (bounds.width() <= 0.0)
        bounds.adjust(-kThreadWidth / 2, 0.0, kThreadWidth / 2, 0.0);
    if (bounds.height() <= 0.0)
        bounds.adjust(0.0, -kThreadWidth / 2, 0.0, kThreadWidth / 2);
    const double longer = std::max(bounds.width(), bounds.height());
    if (!(longer > 0.0))
        return QImage();
    const double scale = size / longer;
    const int width = int(std::ceil(bounds.width() * scale));
    const int height = int(std::ceil(bounds.height() * scale));
    if (width <= 0 || height <= 0)
        return QImage();
    QImage image = clearedImage(width, height);
    if (image.isNull())
        return image;

    const QPointF offset(-int(std::floor(bounds.x() * scale)), -int(std::floor(bounds.y() * scale)));
    rasterBlocks(image, blocks, scale, offset);
    return image;
}

void PreviewRenderer::paintOnto(QPainter& painter, const QSharedPointer<EmbPattern>& pattern)
{
    if (!pattern)
        return;
    paintBlocks(painter, pattern->asStitchBlock());
}

void PreviewRenderer::paintBlocks(QPainter& painter, const QList<StitchBlock>& blocks)
{
    for (const StitchBlock& block : blocks) {
        if (block.points.size() < 2)
            continue;
        const QColor color = block.thread ? QColor::fromRgba(block.thread->getRGB())
                                          : QColor(Qt::black);
        for (qsizetype i = 1; i < block.points.size(); ++i) {
            QPointF from = block.points.at(i - 1);
            drawThread(painter, from, block.points.at(i), color);
        }
    }
}

void PreviewRenderer::rasterBlocks(QImage& image, const QList<StitchBlock>& blocks,
                                   double scale, const QPointF& offset)
{
    const int width = image.width();
    const int height = image.height();
    // Taken once: scanLine() checks for sharing on every call.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // Half the thread's width in pixels; never thinner than one pixel, so that no stitch of a
    // large design falls between the pixel centres and vanishes.
    const double radius = std::max(2.0 * scale, 0.5);
    const double radius2 = radius * radius;
    const Lighting lighting = this->lighting();
    thread_local ShadeCache shades;
    for (const StitchBlock& block : blocks) {
        if (block.points.size() < 2)
            continue;
        const QRgb color = block.thread ? block.thread->getRGB() : qRgb(0, 0, 0);
        const QVector4D colorVector = rgbaVector(color);
        shades.clear();
        for (qsizetype i = 1; i < block.points.size(); ++i) {
            const QPointF& from = block.points.at(i - 1);
            const QPointF& to = block.points.at(i);
            // The shading depends on the stitch's direction alone, and fills and satins
            // repeat the same few steps many times.
            ShadeCache::Entry& shade = shades.entry(float(from.x() - to.x()),
                                                    float(from.y() - to.y()));
            if (!shades.known(shade)) {
                segmentColors(lighting, from, to, colorVector, shade.start, shade.end);
                shades.setKnown(shade);
            }
            const QRgb c0 = shade.start;
            const QRgb c1 = shade.end;

            const double ax = from.x() * scale + offset.x();
            const double ay = from.y() * scale + offset.y();
            const double bx = to.x() * scale + offset.x();
            const double by = to.y() * scale + offset.y();
            const double abx = bx - ax;
            const double aby = by - ay;
            const double len2 = abx * abx + aby * aby;
            const double invLen2 = len2 > 0.0 ? 1.0 / len2 : 0.0;
            // Only pixels whose centre lies within the radius of the segment's extent can be
            // reached; the small margin keeps every pixel the exact test below would accept.
            const int x0 = std::max(0, int(std::ceil(std::min(ax, bx) - radius - kReach)));
            const int x1 =
                std::min(width - 1, int(std::floor(std::max(ax, bx) + radius - 0.5 + kEdge)));
            const int y0 = std::max(0, int(std::ceil(std::min(ay, by) - radius - kReach)));
            const int y1 =
                std::min(height - 1, int(std::floor(std::max(ay, by) + radius - 0.5 + kEdge)));
            // Within a row the pixels near the segment lie in a band around the line through
            // it; for a slanted stitch that is far less than its bounding box. Every pixel in
            // the band is still tested exactly.
            const double len = std::sqrt(len2);
            const bool slanted = std::abs(aby) * 4.0 > len;
            const bool opaque = qAlpha(c0) == 255 && qAlpha(c1) == 255;
            for (int y = y0; y <= y1; ++y) {
                const double py = y + 0.5 - ay;
                int xs = x0;
                int xe = x1;
                if (slanted) {
                    // |px * aby - py * abx| <= radius * len on the line's band.
                    const double centre = py * abx / aby;
                    const double half = radius * len / std::abs(aby);
                    xs = std::max(x0, int(std::ceil(centre - half + ax - kReach)));
                    xe = std::min(x1, int(std::floor(centre + half + ax - 0.5 + kEdge)));
                }
                auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
                const double pyAby = py * aby;
                for (int x = xs; x <= xe; ++x) {
                    const double px = x + 0.5 - ax;
                    double t = (px * abx + pyAby) * invLen2;
                    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
                    const double dx = px - t * abx;
                    const double dy = py - t * aby;
                    if (dx * dx + dy * dy > radius2)
                        continue;
                    const auto mix = [t](int a, int b) { return int(a + (b - a) * t + 0.5); };
                    if (opaque) {
                        line[x] = qRgb(mix(qRed(c0), qRed(c1)), mix(qGreen(c0), qGreen(c1)),
                                       mix(qBlue(c0), qBlue(c1)));
                        continue;
                    }
                    const QRgb src = qRgba(mix(qRed(c0), qRed(c1)), mix(qGreen(c0), qGreen(c1)),
                                           mix(qBlue(c0), qBlue(c1)), mix(qAlpha(c0), qAlpha(c1)));
                    const int sa = qAlpha(src);
                    if (sa == 255) {
                        line[x] = src;
                        continue;
                    }
                    // Source over a non-premultiplied destination.
                    const QRgb dst = line[x];
                    const double fa = sa / 255.0;
                    const double da = qAlpha(dst) / 255.0 * (1.0 - fa);
                    const double oa = fa + da;
                    if (oa <= 0.0)
                        continue;
                    const auto over = [&](int s, int d) { return int((s * fa + d * da) / oa + 0.5); };
                    line[x] = qRgba(over(qRed(src), qRed(dst)), over(qGreen(src), qGreen(dst)),
                                    over(qBlue(src), qBlue(dst)), int(oa * 255.0 + 0.5));
                }
            }
        }
    }
}

void PreviewRenderer::drawThread(QPainter& painter, QPointF& from, const QPointF& to,
                                 const QColor& color)
{
    const QLinearGradient gradient = buildGradient(from, to, color);
    painter.setPen(QPen(QBrush(gradient), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter.drawLine(from, to);
}

QLinearGradient PreviewRenderer::buildGradient(const QPointF& from, const QPointF& to,
                                               const QColor& color)
{
    QRgb start = 0;
    QRgb end = 0;
    segmentColors(lighting(), from, to, rgbaVector(color.rgba()), start, end);
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0.0, QColor::fromRgba(start));
    gradient.setColorAt(1.0, QColor::fromRgba(end));
    return gradient;
}

PreviewRenderer::Lighting PreviewRenderer::lighting() const
{
    Lighting l;
    l.direction = lightDirection.normalized();
    const QVector4D light = rgbaVector(lightColor.rgba());
    const QVector4D ambient = rgbaVector(ambientColor.rgba());
    for (int ch = 0; ch < 3; ++ch) {
        l.lightWeight[ch] = light[ch] * light[3];
        l.ambientWeight[ch] = ambient[ch] * ambient[3];
    }
    return l;
}

void PreviewRenderer::segmentColors(const Lighting& lighting, const QPointF& from,
                                    const QPointF& to, const QVector4D& color, QRgb& start,
                                    QRgb& end) const
{
    const QVector2D d = QVector2D(float(from.x() - to.x()), float(from.y() - to.y())).normalized();
    const QVector3D normal = QVector3D(d.x(), d.y(), 0.3f).normalized();
    start = shadeVector(lighting, color, normal);
    // The end's normal is the start's turned half round: the same length, so the same
    // components with the signs of x and y changed.
    end = shadeVector(lighting, color, QVector3D(-normal.x(), -normal.y(), normal.z()));
}

QColor PreviewRenderer::shadeColor(QColor color, const QVector3D& normal)
{
    return QColor::fromRgba(shadeVector(lighting(), rgbaVector(color.rgba()), normal));
}

QRgb PreviewRenderer::shadeVector(const Lighting& lighting, const QVector4D& c,
                                  const QVector3D& normal) const
{
    const float k = std::max(0.0f, QVector3D::dotProduct(lighting.direction, normal));
    QVector4D lit;
    for (int ch = 0; ch < 3; ++ch)
        lit[ch] = (lighting.lightWeight[ch] * k * lightIntensity + lighting.ambientWeight[ch]) * c[ch];
    lit[3] = c[3];
    return rgbaColor(lit);
}

QVector3D PreviewRenderer::rgbVector(unsigned int rgb)
{
    return QVector3D(float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f,
                     float(rgb & 0xFF) / 255.0f);
}

QVector4D PreviewRenderer::rgbaVector(unsigned int rgba)
{
    return QVector4D(float((rgba >> 16) & 0xFF) / 255.0f, float((rgba >> 8) & 0xFF) / 255.0f,
                     float(rgba & 0xFF) / 255.0f, float((rgba >> 24) & 0xFF) / 255.0f);
}

unsigned int PreviewRenderer::rgbaColor(QVector4D& v)
{
    const auto channel = [](float value) {
        const float scaled = value * 255.0f;
        if (!(scaled > 0.0f))
            return 0u;
        return unsigned(std::min(scaled, 255.0f));
    };
    return (channel(v.w()) << 24) | (channel(v.x()) << 16) | (channel(v.y()) << 8) |
           channel(v.z());
}
