// Writes a folder of small PEC designs for the desktop lane: make_designs FOLDER COUNT.
// The names come from a short list of flowers, so that a search finds a known part of them;
// every design has stitches of its own, so that no two files are the same.
#include "support/embroidery/builders.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>

namespace {

// A walk of short PEC stitches (7-bit signed moves) that depends on seed, then the end mark.
QByteArray stitchesFor(int seed)
{
    QByteArray records;
    quint32 state = 2463534242u + quint32(seed) * 7919u;
    for (int i = 0; i < 120; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const int dx = int(state % 41) - 20;
        const int dy = int((state >> 8) % 41) - 20;
        records.append(char(dx & 0x7f));
        records.append(char(dy & 0x7f));
    }
    records.append(char(0xff));
    return records;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool ok = false;
    const int count = arguments.value(2).toInt(&ok);
    if (arguments.size() != 3 || !ok || count < 1) {
        std::fprintf(stderr, "usage: make_designs FOLDER COUNT\n");
        return 2;
    }
    const QString folder = arguments.at(1);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }
    static const char* const kNames[] = {"rose", "tulip", "daisy", "lily"};
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("%1-%2").arg(QLatin1String(kNames[i % 4])).arg(i);
        const QByteArray label = name.toLatin1().left(16);
        writeFile(folder + QLatin1Char('/') + name + QStringLiteral(".pec"),
                  pecFile(label, {1 + i % 5, 2 + i % 7}, stitchesFor(i)));
    }
    return 0;
}
