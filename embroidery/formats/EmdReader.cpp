#include "embroidery/formats/EmdReader.h"

namespace Embroidery {

namespace {
constexpr qint64 kEmdHeaderSize = 48;
}

EmdReader::EmdReader() : EmbReader(QStringLiteral("emd")) {}

void EmdReader::read()
{
    EmbPattern& p = *pattern();
    skip(kEmdHeaderSize);
    while (remaining() >= 2) {
        const uchar* pair = span(2);
        const int b0 = pair[0];
        const int b1 = pair[1];
        if (b0 != 0x80) {
            p.stitch(float(signed8(b0)), float(-signed8(b1)));
            continue;
        }
        if (b1 == 0x2A) {
            p.color_change();
        } else if (b1 == 0x7D) {
            // Nothing to do for this marker.
        } else if (b1 == 0xAD) {
            p.trim();
        } else if (b1 == 0x80) {
            if (remaining() < 2)
                break;
            const int d0 = signed8(readInt8());
            const int d1 = signed8(readInt8());
            p.move(float(d0), float(-d1));
        } else {
            break;
        }
    }
    p.end();
}

} // namespace Embroidery
