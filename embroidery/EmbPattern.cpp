/*
 * EmbPattern keeps a design as three parts: a shared DataPoints holding every point with its
 * command, a list of thread entries, and a map of text metadata. Every stitch, move and other
 * command goes through append, which stores the point in DataPoints (widening its cached bounds
 * and stepping its colour-block counter) and remembers the position for the relative forms. Thread
 * entries are matched to colour blocks by index: fixupThreadList fits the list to the block count,
 * and threadForIndex pads it with random greys on demand. asStitchBlock walks the points into
 * polylines, each paired with the entry of its colour block. Metadata values pass through
 * DesignText::shown before they are stored.
 */
#include "embroidery/EmbPattern.h"

#include "embroidery/DesignText.h"
#include "foundation/GDebug.h"

#include <QRandomGenerator>

namespace Embroidery {

const QString EmbPattern::PROP_FILENAME = QStringLiteral("filename");
const QString EmbPattern::PROP_NAME = QStringLiteral("name");
const QString EmbPattern::PROP_CATEGORY = QStringLiteral("category");
const QString EmbPattern::PROP_AUTHOR = QStringLiteral("author");
const QString EmbPattern::PROP_KEYWORDS = QStringLiteral("keywords");
const QString EmbPattern::PROP_COMMENTS = QStringLiteral("comments");

// The point store is made once here and never replaced, so the pointer handed out by points()
// stays valid for the pattern's lifetime.
EmbPattern::EmbPattern() : mPoints(new DataPoints) {}

EmbPattern::~EmbPattern() = default;

EmbPatternPtr EmbPattern::create()
{
    return EmbPatternPtr(new EmbPattern);
}

int EmbPattern::getStitchCount() const
{
    return mPoints->size();
}

int EmbPattern::size() const
{
    return mPoints->size();
}

int EmbPattern::stitchCount() const
{
    return mPoints->count();
}

bool EmbPattern::isEmpty() const
{
    // A pattern that has threads but no points is not empty.
    return mPoints->isEmpty() && mThreads.isEmpty();
}

bool EmbPattern::hasBounds() const
{
    const int count = mPoints->size();
    for (int i = 0; i < count; ++i) {
        // Only the low byte is tested, so a command of 0x104 also counts as an end mark; points
        // [END] give false, while [STITCH, END] give true.
        if ((mPoints->getData(i) & 0xFF) != END)
            return true;
    }
    return false;
}

QSizeF EmbPattern::designSizeMm() const
{
    if (!hasBounds())
        return QSizeF(-1, -1);
    // Units are 0.1 mm, so a bounds width of 1234 becomes 123.4 mm.
    return QSizeF(getWidth() / 10.0, getHeight() / 10.0);
}

float EmbPattern::getX(int index) const
{
    return mPoints->getX(index);
}

float EmbPattern::getY(int index) const
{
    return mPoints->getY(index);
}

int EmbPattern::getData(int index) const
{
    return mPoints->getData(index);
}

void EmbPattern::setLocation(int index, float x, float y)
{
    mPoints->setLocation(index, x, y);
}

double EmbPattern::getWidth() const
{
    return mPoints->getWidth();
}

double EmbPattern::getHeight() const
{
    return mPoints->getHeight();
}

float EmbPattern::getMinX() const
{
    return mPoints->getMinX();
}

float EmbPattern::getMaxX() const
{
    return mPoints->getMaxX();
}

float EmbPattern::getMinY() const
{
    return mPoints->getMinY();
}

float EmbPattern::getMaxY() const
{
    return mPoints->getMaxY();
}

QRectF EmbPattern::boundingRect() const
{
    return mPoints->boundingRect();
}

void EmbPattern::addThread(const QSharedPointer<EmbThread>& thread)
{
    mThreads.append(thread);
}

int EmbPattern::getThreadCount() const
{
    // This is the count of colour blocks, not the size of mThreads: commands STITCH, COLOR_CHANGE,
    // STITCH give 2 whatever the list holds.
    return mPoints->colorBlockCount();
}

QSharedPointer<EmbThread> EmbPattern::getRandomThread()
{
    const quint64 v = QRandomGenerator::global()->generate();
    // generate() yields 32 bits, so (v * 192) >> 32 lies in 0..191 and the grey in 31..222; for
    // example, v = 2^31 gives 96 and a grey of 127.
    const int grey = 31 + int((v * 192u) >> 32);
    return QSharedPointer<EmbThread>(
        new EmbThread(grey, grey, grey, QStringLiteral("Random"), QString(), QString(), QString()));
}

QSharedPointer<EmbThread> EmbPattern::threadForIndex(int index)
{
    if (index < 0)
        return {};
    // Existing entries are kept as they are, including null ones, so the returned entry may still
    // be null.
    while (mThreads.size() <= index)
        mThreads.append(getRandomThread());
    return mThreads.at(index);
}

void EmbPattern::fixupThreadList()
{
    const int blocks = getThreadCount();
    const int present = int(mThreads.size());
    if (present < blocks) {
        // Fillers spread their greys over the whole block range (32 up to below 228), so a
        // level never leaves the byte range whatever number of threads the file brought.
        for (int k = 0; k < blocks - present; ++k) {
            // Example: with 1 thread present and 4 blocks, the fillers get 81, 130 and 179; the
            // qint64 product keeps large block counts from overflowing.
            const int level = int((qint64(present + k) * 196) / blocks + 32);
            mThreads.append(QSharedPointer<EmbThread>(
                new EmbThread(level, level, level, QString(), QString(), QString(), QString())));
        }
    } else if (present > blocks) {
        // A pattern without points has 0 blocks, so every thread it carried is dropped here.
        mThreads.resize(blocks);
    }
    for (auto& thread : mThreads) {
        if (thread)
            continue;
        thread.reset(new EmbThread(255, 0, 255, QStringLiteral("fatal error"),
                                   QStringLiteral("internal"), QString(), QString()));
        GDebug("EmbPattern", GDebug::Warning)
            << "null thread replaced by placeholder in" << mFileName;
    }
}

QList<StitchBlock> EmbPattern::asStitchBlock()
{
    // Makes sure entry 0 exists even when no block below asks for a thread.
    threadForIndex(0);
    QList<StitchBlock> blocks;
    // A stitch run with no move before it starts its polyline at the origin.
    QPointF last(0.0, 0.0);
    ColorBlockCounter counter;
    const EmbPoint* points = mPoints->constData();
    const int n = mPoints->size();
    int i = 0;
    while (i < n) {
        const int low = points[i].command & 0xFF;
        // The inner loop below does not step the counter; it does not need to, because a stitch
        // only changes the counter before the first block, and the first stitch of each run is
        // stepped here.
        counter.step(low);
        if (low == MOVE) {
            // Trims, stops, ends and colour changes leave last unchanged, so the next run starts
            // at the last stitch even across a colour change.
            last = QPointF(points[i].x, points[i].y);
        } else if (low == STITCH) {
            StitchBlock block;
            block.points.append(last);
            while (i < n && (points[i].command & 0xFF) == STITCH) {
                last = QPointF(points[i].x, points[i].y);
                block.points.append(last);
                ++i;
            }
            if (block.points.size() >= 2) {
                // Example: MOVE, STITCH, STITCH, COLOR_CHANGE, STITCH gives a three-point line
                // with entry 0, then a two-point line from the last stitch with entry 1.
                block.thread = threadForIndex(counter.block());
                blocks.append(block);
            }
            continue;
        }
        ++i;
    }
    return blocks;
}

void EmbPattern::setMetadata(const QString& key, const QString& value)
{
    const QString text = DesignText::shown(value);
    // A value made only of hidden characters, such as two control bytes, removes the key instead
    // of storing an empty text, so metadata() then returns its default.
    if (text.isEmpty())
        mMetadata.remove(key);
    else
        mMetadata.insert(key, text);
}

QString EmbPattern::metadata(const QString& key, const QString& defaultValue) const
{
    return mMetadata.value(key, defaultValue);
}

QString EmbPattern::getName() const
{
    return metadata(PROP_NAME);
}

// Each setter stores its value through setMetadata, so the same filtering and removal apply.
void EmbPattern::setName(const QString& text)
{
    setMetadata(PROP_NAME, text);
}

void EmbPattern::setCategory(const QString& text)
{
    setMetadata(PROP_CATEGORY, text);
}

void EmbPattern::setAuthor(const QString& text)
{
    setMetadata(PROP_AUTHOR, text);
}

void EmbPattern::setKeywords(const QString& text)
{
    setMetadata(PROP_KEYWORDS, text);
}

void EmbPattern::setComments(const QString& text)
{
    setMetadata(PROP_COMMENTS, text);
}

} // namespace Embroidery
