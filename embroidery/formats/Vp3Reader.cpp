#include "embroidery/formats/Vp3Reader.h"

#include "embroidery/DesignText.h"

namespace Embroidery {

Vp3Reader::Vp3Reader() : EmbReader(QStringLiteral("vp3")) {}

void Vp3Reader::read()
{
    skip(6);
    skipVp3String();
    skip(7);
    skipVp3String();
    skip(32);
    const int designX = readInt32BE();
    const int designY = readInt32BE();
    skip(27);
    skipVp3String();
    skip(24);
    skipVp3String();
    const int blockCount = readInt16BE();
    const float cx = float(designX) / 100.0f;
    const float cy = float(designY) / -100.0f;
    for (int k = 1; k <= blockCount; ++k) {
        readColorBlock(cx, cy);
        if (k < blockCount)
            pattern()->color_change();
    }
    pattern()->end();
}

void Vp3Reader::readColorBlock(float cx, float cy)
{
    EmbPattern& p = *pattern();
    skip(3);
    // Length and position come from the file: their sum is formed in 64 bits.
    const qint64 blockLength = readInt32BE();
    const qint64 blockStart = tell();
    const float bx = float(readInt32BE()) / 100.0f;
    const float by = float(readInt32BE()) / 100.0f;
    const float startX = cx + bx;
    const float startY = cy - by;
    // Only a start at the origin is taken as "no start position"; a start on one of the axes
    // is a real position.
    if (startX != 0.0f || startY != 0.0f)
        p.moveAbs(startX, startY);

    p.addThread(readThread());
    skip(18);

    const qint64 count = blockStart + blockLength - tell();
    if (count < 0 || count > remaining())
        throw IOException(QStringLiteral("VP3 stitch block length out of range."));
    const auto* bytes = reinterpret_cast<const unsigned char*>(data().constData()) + tell();
    skip(count);

    bool trimmed = false;
    qint64 i = 0;
    while (count - i >= 2) {
        const int b0 = bytes[i];
        const int b1 = bytes[i + 1];
        if (b0 != 0x80) {
            p.stitch(float(signed8(b0)), float(signed8(b1)));
            trimmed = false;
            i += 2;
        } else if (b1 == 0x03) {
            if (!trimmed)
                p.trim();
            trimmed = true;
            i += 2;
        } else if (b1 == 0x01) {
            if (i + 6 > count)
                break;
            const int x = signed16(bytes[i + 2], bytes[i + 3]);
            const int y = signed16(bytes[i + 4], bytes[i + 5]);
            if (!trimmed)
                p.trim();
            p.move(float(x), float(y));
            trimmed = true;
            i += 8;
        } else {
            i += 2;
        }
    }
}

QSharedPointer<EmbThread> Vp3Reader::readThread()
{
    const int entries = readInt8();
    skip(1);
    quint32 colour = 0;
    for (int i = 0; i < entries; ++i) {
        colour = quint32(readInt24BE());
        skip(3);
    }
    skip(2);
    const QString catalogNumber = readVp3String8();
    const QString description = readVp3String8();
    const QString brand = readVp3String8();
    return QSharedPointer<EmbThread>(
        new EmbThread(colour, description, catalogNumber, brand, QString()));
}

QString Vp3Reader::readVp3String8()
{
    const int length = readInt16BE();
    if (remaining() < length)
        throw IOException(QStringLiteral("Unexpected end of file."));
    return DesignText::fromBytes(view(length));
}

void Vp3Reader::skipVp3String()
{
    skip(readInt16BE());
}

} // namespace Embroidery
