#pragma once

#include "embroidery/EmbPattern.h"

#include <QByteArray>

namespace Embroidery {

// The stitch decoding that HUS and VIP share: one command, x and y byte per stitch.
// facility names the reader in the warning about unknown command codes.
void decodeHusStitches(EmbPattern& pattern, const QByteArray& commands, const QByteArray& xs,
                       const QByteArray& ys, qint64 count, const char* facility);

// Expands one section with a window of 10 bits. A section whose expected length is 0 holds no
// byte the reader uses; it is not expanded, since an expected length of 0 would leave the
// output unbounded.
QByteArray expandHusSection(QByteArray* data, qint64 length, qint64 expectedLength);

} // namespace Embroidery
