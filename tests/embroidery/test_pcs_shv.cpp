/*
 * Feeds byte images built by pcsFile() and shvFile() through readAs(). Each test checks the error
 * text, the thread list, and a dump() of the resulting pattern, whose entries are command letters
 * followed by coordinates. PCS coordinates are scaled by kScale with y negated, so the expected
 * dumps are built with fx() and fy(); SHV dumps compare raw values. Rows cover palette detection,
 * the rule for stitch versus jump distance, flag values, cut and miscounted records, and the exact
 * messages on short input.
 */
#include "embroidery/formats/PcsReader.h"

#include "support/embroidery/builders_formats.h"
#include "support/embroidery/builders_readers.h"
#include "support/main/TestMain.h"

#include <QtTest>

using namespace Embroidery;
using namespace ebtest;

namespace {
const float kScale = 1.6666666f;

// Copies the reader's built-in palette so that rows can compare against it or change it.
QList<quint32> defaultColours()
{
    QList<quint32> out;
    for (unsigned int c : PcsReader::defaultPalette)
        out << c;
    return out;
}

QString fx(int v)
{
    // Multiplies in float and only then widens to double, so the text carries float rounding
    // rather than that of a double product.
    return QString::number(double(float(v) * kScale));
}

QString fy(int v)
{
    // The same scale, negated, so PCS y values come out flipped in the dump.
    return QString::number(double(float(v) * -kScale));
}
} // namespace

class TestPcsShv : public QObject
{
    Q_OBJECT

private slots:
    void pcsPreferExternal_data();
    void pcsPreferExternal();
    void pcsThreads();
    void pcsRecords_data();
    void pcsRecords();
    void pcsCutRecords();
    void pcsCountBelowTheRecords_data();
    void pcsCountBelowTheRecords();
    void pcsFailures();
    void shvRecords_data();
    void shvRecords();
    void shvThreads();
    void shvFailures_data();
    void shvFailures();
};

void TestPcsShv::pcsPreferExternal_data()
{
    QTest::addColumn<QList<quint32>>("colours");
    QTest::addColumn<bool>("prefer");
    const QList<quint32> def = defaultColours();
    // Colours equal to the default palette, or to any leading part of it including none, make the
    // file prefer an external colour file. One altered colour, or one colour more than the
    // palette, turns that off.
    QTest::newRow("default palette") << def << true;
    QList<quint32> changed = def;
    changed[7] = 0x800001;
    QTest::newRow("one colour changed") << changed << false;
    QTest::newRow("17 colours") << def + QList<quint32>{0x000000} << false;
    QTest::newRow("no colours") << QList<quint32>{} << true;
    QTest::newRow("first three of the default") << def.mid(0, 3) << true;
    QTest::newRow("own colours") << QList<quint32>{0x123456} << false;
}

void TestPcsShv::pcsPreferExternal()
{
    QFETCH(QList<quint32>, colours);
    QFETCH(bool, prefer);
    const ReadResult r = readAs("pcs", pcsFile(colours, {{0, 0, 0}}));
    QCOMPARE(r.error, QString());
    QCOMPARE(r.pattern->preferExternalColorFile(), prefer);
    // The thread list has one entry per stored colour, whatever the preference.
    QCOMPARE(r.pattern->threadList().size(), colours.size());
}

void TestPcsShv::pcsThreads()
{
    const ReadResult r = readAs("pcs", pcsFile({0x010203, 0x040506, 0xA0B0C0}, {}));
    QCOMPARE(r.error, QString());
    const auto threads = r.pattern->threadList();
    QCOMPARE(threads.size(), 3);
    // Each PCS thread is described by its index in the file's colour list and has no catalog
    // number or chart.
    QCOMPARE(threads[2]->getDescription(), QStringLiteral("2"));
    QCOMPARE(threads[0]->getDescription(), QStringLiteral("0"));
    QCOMPARE(threads[2]->getHexColor(), QStringLiteral("#a0b0c0"));
    QCOMPARE(threads[2]->getRGB() >> 24, 0xFFu);
    QCOMPARE(threads[2]->getCatalogNumber(), QString());
    QCOMPARE(threads[2]->getChart(), QString());
    // With no records the pattern holds only the end mark at the origin.
    QCOMPARE(dump(*r.pattern), QStringLiteral("E 0 0"));
}

void TestPcsShv::pcsRecords_data()
{
    QTest::addColumn<QList<PcsRecord>>("records");
    QTest::addColumn<QString>("expected");
    // The distance from the previous point decides: up to 60 is a stitch, and anything above
    // becomes a trim plus a move.
    QTest::newRow("distance 60 is a stitch") << QList<PcsRecord>{{0, 0, 0}, {60, 0, 0}}
                                             << QStringLiteral("S 0 0|S %1 0|E %1 0").arg(fx(60));
    QTest::newRow("distance 61 is a jump")
        << QList<PcsRecord>{{0, 0, 0}, {61, 0, 0}}
        << QStringLiteral("S 0 0|T 0 0|M %1 0|E %1 0").arg(fx(61));
    // (36, -48) lies exactly 60 from the origin, since 36² + 48² = 3600, so it is still a stitch.
    QTest::newRow("diagonal") << QList<PcsRecord>{{36, -48, 0}}
                              << QStringLiteral("S %1 %2|E %1 %2").arg(fx(36), fy(-48));
    // Distances whose square wraps to a small number in 32 bits stay jumps.
    QTest::newRow("distance 65536 is a jump")
        << QList<PcsRecord>{{0, 0, 0}, {65536, 0, 0}}
        << QStringLiteral("S 0 0|T 0 0|M %1 0|E %1 0").arg(fx(65536));
    // The very first record is also measured from the origin, so a far first point becomes a trim
    // and a move.
    QTest::newRow("far diagonal is a jump")
        << QList<PcsRecord>{{-8388608, -8388608, 0}, {8388607, 8388607, 0}}
        << QStringLiteral("T 0 0|M %1 %2|T %1 %2|M %3 %4|E %3 %4")
               .arg(fx(-8388608), fy(-8388608), fx(8388607), fy(8388607));
    // A record that repeats the previous one folds into a single trim and move to (10, 10) instead
    // of a stitch. The next step, of 1, is a plain stitch.
    QTest::newRow("identical pair is one jump")
        << QList<PcsRecord>{{10, 10, 0}, {10, 10, 0}, {11, 10, 0}}
        << QStringLiteral("T 0 0|M %1 %2|S %3 %2|E %3 %2").arg(fx(10), fy(10), fx(11));
    // Flag 1 is a colour change at the previous position. Its own coordinates (500, 500) are
    // ignored, and the next stitch is measured from (0, 0).
    QTest::newRow("colour change keeps the previous position")
        << QList<PcsRecord>{{0, 0, 0}, {500, 500, 1}, {30, 0, 0}}
        << QStringLiteral("S 0 0|C 0 0|S %1 0|E %1 0").arg(fx(30));
    QTest::newRow("flag 4 trims and moves")
        << QList<PcsRecord>{{0, 0, 0}, {300, 0, 4}, {310, 0, 0}}
        << QStringLiteral("S 0 0|T 0 0|M %1 0|S %2 0|E %2 0").arg(fx(300), fx(310));
    // Flag 5 also changes colour, so a lone record gives only the change and the end.
    QTest::newRow("flag 5 is a colour change") << QList<PcsRecord>{{5, 5, 5}} << "C 0 0|E 0 0";
    // Flag 2 ends the design at once, and the record after it is never read.
    QTest::newRow("flag 2 ends") << QList<PcsRecord>{{0, 0, 0}, {1, 1, 2}, {2, 2, 0}}
                                 << "S 0 0|E 0 0";
}

void TestPcsShv::pcsRecords()
{
    QFETCH(QList<PcsRecord>, records);
    QFETCH(QString, expected);
    const ReadResult r = readAs("pcs", pcsFile({0x123456}, records));
    QCOMPARE(r.error, QString());
    QCOMPARE(dump(*r.pattern), expected);
}

void TestPcsShv::pcsCutRecords()
{
    // Three records announced, two and a half stored: the two whole ones are kept.
    QByteArray f = pcsFile({0x123456}, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    // Removes four trailing bytes, leaving the third record incomplete.
    f.chop(4);
    const ReadResult r = readAs("pcs", f);
    QCOMPARE(r.error, QString());
    QCOMPARE(dump(*r.pattern), QStringLiteral("S 0 0|S %1 0|E %1 0").arg(fx(10)));
    // A huge count with few records reads what is there.
    const ReadResult big = readAs("pcs", pcsFile({0x123456}, {{0, 0, 0}}, 65535));
    QCOMPARE(big.error, QString());
    QCOMPARE(dump(*big.pattern), QStringLiteral("S 0 0|E 0 0"));
}

void TestPcsShv::pcsCountBelowTheRecords_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("count 1") << 1;
    QTest::newRow("count 0") << 0;
    // Counts of 0 and 1 must read the same five records as the correct count does.
    QTest::newRow("count right") << 5;
}

// Several writers store a count smaller than the records they wrote: the records run to the end
// marker (or the end of the data), whatever the count says.
void TestPcsShv::pcsCountBelowTheRecords()
{
    QFETCH(int, count);
    const QList<PcsRecord> records{{0, 0, 0}, {10, 0, 0}, {10, 0, 1}, {20, 0, 0}, {30, 0, 0}};
    const QString expected =
        QStringLiteral("S 0 0|S %1 0|C %1 0|S %2 0|S %3 0|E %3 0").arg(fx(10), fx(20), fx(30));
    const ReadResult r = readAs("pcs", pcsFile({0x123456, 0x654321}, records, count));
    QCOMPARE(r.error, QString());
    QCOMPARE(dump(*r.pattern), expected);
    // Records behind the end marker stay unread.
    const ReadResult ended =
        readAs("pcs", pcsFile({0x123456}, {{0, 0, 0}, {1, 1, 2}, {5, 0, 0}}, count));
    QCOMPARE(dump(*ended.pattern), QStringLiteral("S 0 0|E 0 0"));
}

void TestPcsShv::pcsFailures()
{
    // Errors name the read that ran short, the offset it started at and the file size, both in
    // hex. Here a 9-byte file cannot complete readInt24BE at offset 8.
    QCOMPARE(readAs("pcs", hex("3202 0200 112233 00 44")).error,
             QStringLiteral("Unexpected end of file: readInt24BE at offset 0x8 (file size 0x9)"));
    QCOMPARE(readAs("pcs", hex("3202 0000")).error,
             QStringLiteral("Unexpected end of file: readInt16LE at offset 0x4 (file size 0x4)"));
    // Empty input fails on the very first skip, at offset 0.
    QCOMPARE(readAs("pcs", QByteArray()).error,
             QStringLiteral("Unexpected end of file: skip at offset 0x0 (file size 0x0)"));
}

void TestPcsShv::shvRecords_data()
{
    QTest::addColumn<QList<ShvColour>>("colours");
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("expected");
    const QList<ShvColour> one{{100, 1}};
    // SHV dumps use the raw coordinate values, without the PCS scale.
    QTest::newRow("modes") << one << hex("8001 000A FFF6 0505 8002 0505")
                           << "M 10 -10|M 15 -5|S 20 0|E 20 0";
    QTest::newRow("80 03 does nothing") << one << hex("8003 0101") << "S 1 1|E 1 1";
    QTest::newRow("other escape is a point at -128")
        << one << hex("8005 0101") << "S -128 5|S -127 6|E -127 6";
    // A first colour with a count of 0 leaves no stitch in block one, so the dump opens with a
    // colour change.
    QTest::newRow("first block empty")
        << QList<ShvColour>{{0, 1}, {5, 2}} << hex("0101") << "C 0 0|S 1 1|E 1 1";
    // The first colour covers two records, so the change comes right after the second stitch.
    QTest::newRow("colour change after the count")
        << QList<ShvColour>{{2, 1}, {5, 2}} << hex("0101 0101 0101")
        << "S 1 1|S 2 2|C 2 2|S 3 3|E 3 3";
    // The change appearing right after the first move shows that move using up the first colour's
    // whole count of 3.
    QTest::newRow("long move counts three")
        << QList<ShvColour>{{3, 1}, {5, 2}} << hex("8001 0001 0001 0101")
        << "M 1 1|C 1 1|M 2 2|E 2 2";
    // Without any colours the dump still begins with a colour change.
    QTest::newRow("no colours") << QList<ShvColour>{} << hex("0101 0101")
                                << "C 0 0|S 1 1|S 2 2|E 2 2";
    // A lone byte after the last whole record is ignored rather than reported.
    QTest::newRow("trailing byte") << one << hex("0101 05") << "S 1 1|E 1 1";
}

void TestPcsShv::shvRecords()
{
    QFETCH(QList<ShvColour>, colours);
    QFETCH(QByteArray, records);
    QFETCH(QString, expected);
    const ReadResult r = readAs("shv", shvFile(colours, records));
    QCOMPARE(r.error, QString());
    QCOMPARE(dump(*r.pattern), expected);
}

void TestPcsShv::shvThreads()
{
    // The second field of each colour selects a chart entry: 13 and 42 give those indices. 44 lies
    // beyond the chart's 43 entries yet still resolves to the entry at index 1.
    const ReadResult r = readAs("shv", shvFile({{1, 44}, {1, 13}, {1, 42}}, hex("0101")));
    QCOMPARE(r.error, QString());
    QStringList names;
    for (const auto& t : r.pattern->threadList())
        names << t->getDescription() + " " + t->getCatalogNumber() + " " + t->getHexColor();
    QCOMPARE(names, (QStringList{"Blue 1 #0000ff", "Black 13 #000000", "Dark Pink 42 #ff667a"}));
}

void TestPcsShv::shvFailures_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    // Expected offsets come from the size of a file with no records: the failing read starts 4
    // bytes past that size, in a file 5 bytes longer.
    QTest::newRow("long move cut")
        << shvFile({{5, 1}}, hex("8001 0001 00"))
        << QStringLiteral("Unexpected end of file: readInt16BE at offset 0x%1 (file size 0x%2)")
               .arg(shvFile({{5, 1}}, {}).size() + 4, 0, 16)
               .arg(shvFile({{5, 1}}, {}).size() + 5, 0, 16);
    // 50 bytes are too few for the header, so the first skip already fails.
    QTest::newRow("short header") << QByteArray(50, 0)
                                  << "Unexpected end of file: skip at offset 0x0 (file size 0x32)";
    // Cutting the file to 140 bytes stops the colour list partway through.
    QTest::newRow("colour list cut")
        << shvFile({{5, 1}, {5, 2}}, {}).left(140)
        << "Unexpected end of file: readInt32BE at offset 0x8b (file size 0x8c)";
}

void TestPcsShv::shvFailures()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QCOMPARE(readAs("shv", file).error, error);
}

QY_TEST_GUILESS_MAIN(TestPcsShv)
#include "test_pcs_shv.moc"
