#include "embroidery/ExpReader.h"

namespace Embroidery {

ExpReader::ExpReader() : EmbReader(QStringLiteral("exp")) {}

void ExpReader::read()
{
    EmbPattern& p = *pattern();
    const auto needPair = [this]() {
        if (remaining() < 2)
            throw IOException(QStringLiteral("Unexpected end of file"));
    };
    while (!atEnd()) {
        needPair();
        const int b0 = readInt8();
        const int b1 = readInt8();
        if (b0 != 0x80) {
            p.stitch(float(signed8(b0)), float(-signed8(b1)));
            continue;
        }
        needPair();
        const int d0 = signed8(readInt8());
        const int d1 = signed8(readInt8());
        if (b1 == 0x01) {
            p.color_change();
            if (d0 != 0 || d1 != 0)
                p.move(float(d0), float(-d1));
        } else if (b1 == 0x02) {
            p.stitch(float(d0), float(-d1));
        } else if (b1 == 0x04) {
            p.move(float(d0), float(-d1));
        } else if (b1 == 0x80) {
            p.trim();
        } else {
            break;
        }
    }
    p.end();
}

} // namespace Embroidery
