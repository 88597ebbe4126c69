#include "embroidery/formats/PecReader.h"

#include "embroidery/DesignText.h"
#include "embroidery/formats/EmbThreadPec.h"

#include <QList>
#include <QQueue>

#include <array>

namespace Embroidery {

namespace {

constexpr int kTrimFlag = 0x20;
constexpr int kJumpFlag = 0x10;

int shortValue(int byte)
{
    const int v = byte & 0x7F;
    return (v & 0x40) ? v - 0x80 : v;
}

int longValue(int first, int second)
{
    const int v = ((first & 0x0F) << 8) | (second & 0xFF);
    return (v & 0x800) ? v - 0x1000 : v;
}

} // namespace

PecReader::PecReader(const QString& format) : EmbReader(format) {}

PecReader::~PecReader() = default;

void PecReader::read()
{
    skip(8);
    readPec();
}

void PecReader::readPec()
{
    skip(3);
    QByteArray label = readData(16);
    const qsizetype nul = label.indexOf('\0');
    if (nul >= 0)
        label.truncate(nul);
    const QString name = DesignText::fromBytes(label).trimmed();
    if (!name.isEmpty())
        mPattern->setName(name);

    skip(15);
    readInt8();
    readInt8();
    skip(12);

    const int count = readInt8() + 1; // 1 to 256
    std::array<quint8, 256> indices{};
    readFully(reinterpret_cast<char*>(indices.data()), count);
    map_pec_colors(indices.data(), count);

    skip(464 - (count - 1));
    skip(3);
    skip(11);
    readPecStitches();
}

void PecReader::map_pec_colors(const quint8* indices, int count)
{
    const int present = int(mPattern->threadList().size());
    if (present == 0)
        process_pec_colors(indices, count);
    else if (present != count)
        process_pec_table(indices, count);
}

void PecReader::process_pec_colors(const quint8* indices, int count)
{
    const EmbThreadList palette = EmbThreadPec::getThreadSet();
    for (int i = 0; i < count; ++i)
        mPattern->addThread(palette.at(indices[i] % kPaletteSize));
}

void PecReader::process_pec_table(const quint8* indices, int count)
{
    const EmbThreadList palette = EmbThreadPec::getThreadSet();
    std::array<QSharedPointer<EmbThread>, kPaletteSize> bySlot;
    std::array<bool, kPaletteSize> filled{};
    QQueue<QSharedPointer<EmbThread>> spare;
    for (const auto& thread : mPattern->threadList())
        spare.enqueue(thread);
    EmbThreadList result;
    for (int i = 0; i < count; ++i) {
        const int index = indices[i] % kPaletteSize;
        if (!filled[index]) {
            bySlot[index] = spare.isEmpty() ? palette.at(index) : spare.dequeue();
            filled[index] = true;
        }
        result.append(bySlot[index]);
    }
    mPattern->setThreadList(result);
}

namespace {

// Decodes one stitch record through next() (one byte) and skipOne() (a byte to pass over);
// false at the end marker.
template <typename Next, typename SkipOne>
bool decodePecRecord(EmbPattern& p, Next next, SkipOne skipOne)
{
    const int b1 = next();
    if (b1 == 0xFF) {
        p.end();
        return false;
    }
    const int b2 = next();
    if (b1 == 0xFE && b2 == 0xB0) {
        skipOne();
        p.color_change();
        return true;
    }
    int flags = 0;
    int x;
    int yFirst;
    if (b1 & 0x80) {
        x = longValue(b1, b2);
        flags |= b1;
        yFirst = next();
    } else {
        x = shortValue(b1);
        yFirst = b2;
    }
    int y;
    if (yFirst & 0x80) {
        y = longValue(yFirst, next());
        flags |= yFirst;
    } else {
        y = shortValue(yFirst);
    }
    if (flags & kJumpFlag) {
        p.move(float(x), float(y));
    } else if (flags & kTrimFlag) {
        p.trim();
        p.move(float(x), float(y));
    } else {
        p.stitch(float(x), float(y));
    }
    return true;
}

// The longest record: a long x and a long y.
constexpr int kLongestRecord = 4;

} // namespace

void PecReader::readPecStitches()
{
    EmbPattern& p = *mPattern;
    for (;;) {
        // Where a whole record of any form is present it is decoded in place; only the last
        // few bytes go through the checked single-byte reads, which name the failing read.
        if (const uchar* record = peek(kLongestRecord)) {
            int used = 0;
            const bool more = decodePecRecord(
                p, [&] { return int(record[used++]); }, [&] { ++used; });
            skip(used);
            if (!more)
                return;
            continue;
        }
        if (!decodePecRecord(
                p, [this] { return readInt8(); }, [this] { skip(1); }))
            return;
    }
}

} // namespace Embroidery
