#include "embroidery/formats/DstReader.h"

#include "embroidery/DesignText.h"

#include <QColor>
#include <QStringList>

#include <cstring>

namespace Embroidery {

namespace {

constexpr int kDstHeaderSize = 512;

inline int decodeX(unsigned b0, unsigned b1, unsigned b2)
{
    int x = 0;
    x += (b0 & 0x01) ? 1 : 0;
    x -= (b0 & 0x02) ? 1 : 0;
    x += (b0 & 0x04) ? 9 : 0;
    x -= (b0 & 0x08) ? 9 : 0;
    x += (b1 & 0x01) ? 3 : 0;
    x -= (b1 & 0x02) ? 3 : 0;
    x += (b1 & 0x04) ? 27 : 0;
    x -= (b1 & 0x08) ? 27 : 0;
    x += (b2 & 0x04) ? 81 : 0;
    x -= (b2 & 0x08) ? 81 : 0;
    return x;
}

inline int decodeY(unsigned b0, unsigned b1, unsigned b2)
{
    int y = 0;
    y += (b0 & 0x40) ? 1 : 0;
    y -= (b0 & 0x80) ? 1 : 0;
    y += (b0 & 0x10) ? 9 : 0;
    y -= (b0 & 0x20) ? 9 : 0;
    y += (b1 & 0x40) ? 3 : 0;
    y -= (b1 & 0x80) ? 3 : 0;
    y += (b1 & 0x10) ? 27 : 0;
    y -= (b1 & 0x20) ? 27 : 0;
    y += (b2 & 0x10) ? 81 : 0;
    y -= (b2 & 0x20) ? 81 : 0;
    return y;
}

inline bool allSet(unsigned value, unsigned mask)
{
    return (value & mask) == mask;
}

} // namespace

DstReader::DstReader() : EmbReader(QStringLiteral("dst"))
{
    mBytesPerPoint = 3;
}

void DstReader::read()
{
    dstReadHeader();
    dstReadStitches();
}

void DstReader::dstReadHeader()
{
    char header[kDstHeaderSize + 1];
    std::memset(header, 0, sizeof(header));
    readFully(header, kDstHeaderSize);
    parseDataStichHeader(header);
}

void DstReader::parseDataStichHeader(const char* text)
{
    // Lines end at CR or LF; empty lines between them count for nothing. Each line is decoded
    // on its own, so that filler bytes elsewhere in the header do not decide how the label reads.
    const QByteArrayView header(text, qsizetype(std::strlen(text)));
    qsizetype start = 0;
    const qsizetype n = header.size();
    while (start < n) {
        qsizetype stop = start;
        while (stop < n && header.at(stop) != '\r' && header.at(stop) != '\n')
            ++stop;
        const QString line = DesignText::decode(header.sliced(start, stop - start));
        if (line.size() >= 3)
            processHeaderInfo(line.left(2), line.mid(3).trimmed());
        start = stop + 1;
    }
}

void DstReader::processHeaderInfo(const QString& key, const QString& value)
{
    if (key == QLatin1String("LA")) {
        // The label holds 16 characters as they show: the hidden ones, dropped from every
        // name anyway, are not counted.
        pattern()->setName(DesignText::leftCharacters(DesignText::shown(value), 16).trimmed());
    } else if (key == QLatin1String("AU")) {
        pattern()->setAuthor(value);
    } else if (key == QLatin1String("TC")) {
        const QStringList parts = value.split(QLatin1Char(','));
        if (parts.size() != 3)
            return;
        const QColor colour = QColor::fromString(parts.at(0));
        const quint32 rgb = colour.isValid() ? quint32(colour.rgb()) : 0u;
        pattern()->addThread(QSharedPointer<EmbThread>(
            new EmbThread(rgb, parts.at(1), parts.at(2), QString(), QString())));
    }
}

void DstReader::dstReadStitches()
{
    bool sequin = false;
    EmbPattern& p = *pattern();
    while (remaining() >= 3) {
        const uchar* record = span(3);
        const unsigned b0 = record[0];
        const unsigned b1 = record[1];
        const unsigned b2 = record[2];
        const float dx = float(decodeX(b0, b1, b2));
        const float dy = float(decodeY(b0, b1, b2));
        if (allSet(b2, 0xF3)) {
            p.end(dx, dy);
            return;
        }
        if (allSet(b2, 0xC3)) {
            p.color_change(dx, dy);
        } else if (allSet(b2, 0x43)) {
            p.sequin_mode(dx, dy);
            sequin = !sequin;
        } else if (allSet(b2, 0x83)) {
            if (sequin)
                p.sequin_eject(dx, dy);
            else
                p.move(dx, dy);
        } else {
            p.stitch(dx, dy);
        }
    }
}

int DstReader::getbit(char byte, int n)
{
    return (static_cast<unsigned char>(byte) >> n) & 1;
}

int DstReader::decodedx(char b0, char b1, char b2)
{
    return decodeX(static_cast<unsigned char>(b0), static_cast<unsigned char>(b1),
                   static_cast<unsigned char>(b2));
}

int DstReader::decodedy(char b0, char b1, char b2)
{
    return decodeY(static_cast<unsigned char>(b0), static_cast<unsigned char>(b1),
                   static_cast<unsigned char>(b2));
}

} // namespace Embroidery
