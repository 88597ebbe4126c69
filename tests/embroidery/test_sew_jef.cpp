/*
 * Checks the SEW and JEF readers by passing byte arrays built with sewFile and jefFile to readAs,
 * then comparing the error text, the dump of points and the thread names. Each _data function
 * fills the table rows for the test of the same name. In a dump, each point is a letter with its x
 * and y, points are joined by '|', and the list closes with an E point. A plain stitch record is
 * two signed bytes with y negated on reading, so 05FB becomes S 5 5. Palette values pick from the
 * 79 entries of the Janome chart by remainder.
 */
#include "embroidery/formats/EmbThreadJanome.h"

#include "support/embroidery/builders_formats.h"
#include "support/embroidery/builders_readers.h"
#include "support/main/TestMain.h"

#include <QtTest>

using namespace Embroidery;
using namespace ebtest;

namespace {
// Thread names, "-" for an empty entry.
QStringList names(const EmbPattern& p)
{
    QStringList out;
    for (const auto& t : p.threadList())
        out << (t ? t->getDescription() : QStringLiteral("-"));
    return out;
}
} // namespace

// Each slot that has a _data partner runs once per table row, and QFETCH reads that row's columns.
class TestSewJef : public QObject
{
    Q_OBJECT

private slots:
    void sewPalette_data();
    void sewPalette();
    void sewRecords_data();
    void sewRecords();
    void sewFailures_data();
    void sewFailures();
    void jefPalette_data();
    void jefPalette();
    void jefRecords_data();
    void jefRecords();
    void jefStopsForEmptyEntries_data();
    void jefStopsForEmptyEntries();
    void jefFailures_data();
    void jefFailures();
    void jefEmptyFirstEntryReachesFacadeAsPlaceholder();
};

void TestSewJef::sewPalette_data()
{
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<QStringList>("expected");
    // Indices below 79 map straight onto the chart entry with the same position.
    QTest::newRow("plain") << QList<int>{1, 2, 78} << QStringList{"Black", "White", "Bamboo"};
    // 79 wraps to entry 0 and 80 to entry 1. 65535 wraps to 65535 - 79*829 = 44.
    QTest::newRow("modulo 79") << QList<int>{79, 80, 65535}
                               << QStringList{"Unknown", "Black", "Moss Green"};
    QTest::newRow("none") << QList<int>{} << QStringList{};
}

void TestSewJef::sewPalette()
{
    QFETCH(QList<int>, indices);
    QFETCH(QStringList, expected);
    // Fetched so the threads can be compared with the chart by pointer as well as by name.
    const auto chart = EmbThreadJanome::getThreadSet();
    // The single 0101 record gives one stitch, so only the palette differs between rows.
    const ReadResult r = readAs("sew", sewFile(indices, hex("0101")));
    QCOMPARE(r.error, QString());
    QCOMPARE(names(*r.pattern), expected);
    // The chart's own objects are handed out.
    for (int k = 0; k < indices.size(); ++k)
        QCOMPARE(r.pattern->threadList().at(k).data(), chart.at(indices[k] % 79).data());
}

void TestSewJef::sewRecords_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("expected");
    // With no records the reader still appends the E point, here at the origin.
    QTest::newRow("nothing") << QByteArray() << "E 0 0";
    QTest::newRow("stitch") << hex("05FB") << "S 5 5|E 5 5";
    // A control record is 0x80, a code byte and a two-byte displacement. Codes 01, 03 and 81 all
    // give a colour change that drops the displacement, so the position stays at 1 -1.
    QTest::newRow("code 01") << hex("0101 8001 0505") << "S 1 -1|C 1 -1|E 1 -1";
    QTest::newRow("code 03") << hex("8003 0505") << "C 0 0|E 0 0";
    QTest::newRow("code 81") << hex("8081 0505") << "C 0 0|E 0 0";
    // 0A F6 is 10 and -10, shown as 10 10 once y is negated.
    QTest::newRow("code 02 moves") << hex("8002 0AF6") << "M 10 10|E 10 10";
    QTest::newRow("code 04 moves") << hex("8004 0A0A") << "M 10 -10|E 10 -10";
    // Code 10 applies its displacement as a stitch, not a move.
    QTest::newRow("code 10 stitches") << hex("8010 0505") << "S 5 -5|E 5 -5";
    // Code 08 stops reading, so the later 0202 stitch never reaches the pattern.
    QTest::newRow("code 08 ends") << hex("0101 8008 0000 0202") << "S 1 -1|E 1 -1";
    // A displacement cut to one byte ends reading without an error. A lone byte after a plain
    // stitch fails instead (see sewFailures).
    QTest::newRow("cut displacement ends") << hex("0101 8002 05") << "S 1 -1|E 1 -1";
}

void TestSewJef::sewRecords()
{
    QFETCH(QByteArray, records);
    QFETCH(QString, expected);
    // A one-entry palette, so only the records vary between rows.
    const ReadResult r = readAs("sew", sewFile({1}, records));
    QCOMPARE(r.error, QString());
    QCOMPARE(dump(*r.pattern), expected);
}

void TestSewJef::sewFailures_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    // 0x1D78 is 7544, so a 7543-byte file ends before the stitch block starts.
    QTest::newRow("7543 bytes") << sewFile({1}, {}).left(7543)
                                << "SEW file too small for stitch block at 0x1D78.";
    QTest::newRow("odd stitch data") << sewFile({1}, hex("010105")) << "Unexpected end of file.";
    // The first little-endian int16 gives 3 entries and the entry at offset 2 reads fine. The one
    // at offset 4 has a single byte left in the 5-byte file.
    QTest::newRow("cut palette")
        << hex("0300 0100 02")
        << "Unexpected end of file: readInt16LE at offset 0x4 (file size 0x5)";
    // Even an empty array fails at the very first read, at offset 0.
    QTest::newRow("empty") << QByteArray()
                           << "Unexpected end of file: readInt16LE at offset 0x0 (file size 0x0)";
}

void TestSewJef::sewFailures()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    // Only the error text is compared, since a failed read leaves nothing else worth checking.
    QCOMPARE(readAs("sew", file).error, error);
}

void TestSewJef::jefPalette_data()
{
    QTest::addColumn<QList<qint32>>("entries");
    QTest::addColumn<QStringList>("expected");
    // JEF entries are signed 32-bit. -5 picks the same thread as 5, and 84 wraps to 84 - 79 = 5.
    QTest::newRow("plain and negative")
        << QList<qint32>{5, -5, 84} << QStringList{"Olive Green", "Olive Green", "Olive Green"};
    // 157 wraps to 78. 2147483647 lands on the same thread as -2147483647 in the last row.
    QTest::newRow("modulo") << QList<qint32>{79, 157, 2147483647}
                            << QStringList{"Unknown", "Bamboo", "Grey"};
    // An entry of 0 gives a null thread, shown as -, not chart entry 0, which 79 reaches in the
    // row above.
    QTest::newRow("empty entry") << QList<qint32>{0, 1} << QStringList{"-", "Black"};
    // -2147483647 is the lowest value whose magnitude still fits in qint32. One lower is refused
    // in jefFailures.
    QTest::newRow("most negative but one") << QList<qint32>{-2147483647} << QStringList{"Grey"};
}

void TestSewJef::jefPalette()
{
    QFETCH(QList<qint32>, entries);
    QFETCH(QStringList, expected);
    const ReadResult r = readAs("jef", jefFile(entries, hex("0101")));
    QCOMPARE(r.error, QString());
    QCOMPARE(names(*r.pattern), expected);
}

void TestSewJef::jefRecords_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << QByteArray() << "E 0 0";
    QTest::newRow("stitch") << hex("05FB") << "S 5 5|E 5 5";
    // Code 02 with a zero displacement trims. With a nonzero displacement it moves, as in the next
    // row.
    QTest::newRow("zero 02 trims") << hex("0101 8002 0000") << "S 1 -1|T 1 -1|E 1 -1";
    QTest::newRow("02 moves") << hex("8002 0300") << "M 3 0|E 3 0";
    QTest::newRow("colour change ignores displacement") << hex("8001 0505") << "C 0 0|E 0 0";
    // Unlike SEW, code 10 ends reading here, so the 0202 stitch is dropped.
    QTest::newRow("other code ends") << hex("0101 8010 0000 0202") << "S 1 -1|E 1 -1";
    // A one-byte displacement ends reading quietly, as in SEW.
    QTest::newRow("cut displacement ends") << hex("0101 8002 03") << "S 1 -1|E 1 -1";
}

void TestSewJef::jefRecords()
{
    QFETCH(QByteArray, records);
    QFETCH(QString, expected);
    // Two non-empty entries, so the colour change in a row has a real thread to go to.
    const ReadResult r = readAs("jef", jefFile({1, 2}, records));
    QCOMPARE(r.error, QString());
    QCOMPARE(dump(*r.pattern), expected);
}

void TestSewJef::jefStopsForEmptyEntries_data()
{
    QTest::addColumn<QList<qint32>>("entries");
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QStringList>("threads");
    // change is code 01 with a zero displacement. st is one stitch of 1 along x.
    const QByteArray change = hex("8001 0000");
    const QByteArray st = hex("0100");
    // The change onto empty entry 0 gives a P point instead of C. The next change, onto 30, is a
    // plain C, and the empty entry is dropped from the thread list.
    QTest::newRow("12 0 30") << QList<qint32>{12, 0, 30} << st + change + st + change + st
                             << "S 1 0|P 1 0|S 2 0|C 2 0|S 3 0|E 3 0"
                             << QStringList{"Blue", "Navy Blue"};
    // Each empty entry reached gives its own P, and both are removed from the list.
    QTest::newRow("two empties in a row")
        << QList<qint32>{12, 0, 0, 30} << st + change + change + change + st
        << "S 1 0|P 1 0|P 1 0|C 1 0|S 2 0|E 2 0" << QStringList{"Blue", "Navy Blue"};
    // An empty entry between two real ones is still a P. The real threads keep their order around
    // the gap.
    QTest::newRow("empty after a change")
        << QList<qint32>{12, 30, 0, 2} << st + change + change + change + st
        << "S 1 0|C 1 0|P 1 0|C 1 0|S 2 0|E 2 0" << QStringList{"Blue", "Navy Blue", "White"};
    // Changes past the end of the palette stay plain C points and cause no error.
    QTest::newRow("more changes than entries") << QList<qint32>{12} << st + change + change
                                               << "S 1 0|C 1 0|C 1 0|E 1 0" << QStringList{"Blue"};
    // An empty first entry is kept as a null thread, and the change to 12 is an ordinary C.
    QTest::newRow("empty first entry stays")
        << QList<qint32>{0, 12} << st + change << "S 1 0|C 1 0|E 1 0" << QStringList{"-", "Blue"};
    // An empty entry that no change reaches also stays as a null thread.
    QTest::newRow("unused empty entry stays")
        << QList<qint32>{12, 0} << st << "S 1 0|E 1 0" << QStringList{"Blue", "-"};
}

void TestSewJef::jefStopsForEmptyEntries()
{
    QFETCH(QList<qint32>, entries);
    QFETCH(QByteArray, records);
    QFETCH(QString, points);
    QFETCH(QStringList, threads);
    const ReadResult r = readAs("jef", jefFile(entries, records));
    QCOMPARE(r.error, QString());
    QCOMPARE(dump(*r.pattern), points);
    QCOMPARE(names(*r.pattern), threads);
}

void TestSewJef::jefFailures_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    // 0x80000000 has no positive magnitude in qint32, so this entry is refused outright.
    QTest::newRow("most negative entry")
        << jefFile({1, qint32(0x80000000)}, hex("0101")) << "JEF color index out of range.";
    // The third argument sets the stitch offset, which is negative when read as signed.
    QTest::newRow("negative offset")
        << jefFile({1}, hex("0101"), 0x80000000) << "JEF stitch offset out of range.";
    {
        // Built only to learn the file size. One past the end is refused, while an offset equal to
        // the size is accepted (see the last test).
        const QByteArray f = jefFile({1}, hex("0101"));
        QTest::newRow("offset beyond the file")
            << jefFile({1}, hex("0101"), f.size() + 1) << "JEF stitch offset out of range.";
    }
    QTest::newRow("odd stitch data") << jefFile({1}, hex("010105")) << "Unexpected end of file.";
    // With 30 zero bytes, a skip that starts at 28 runs past the end.
    QTest::newRow("short header") << QByteArray(30, 0)
                                  << "Unexpected end of file: skip at offset 0x1c (file size 0x1e)";
    // Palette entries start at 0x74 (116). Cut to 118 bytes, the first 4-byte entry cannot be
    // read.
    QTest::newRow("count beyond the data")
        << jefFile({1}, {}).left(118)
        << "Unexpected end of file: readInt32LE at offset 0x74 (file size 0x76)";
    {
        // A huge colour count from the file is only read as far as the data goes.
        QByteArray f = jefFile({1, 2}, {});
        // Bytes 24 to 27 hold the colour count in little-endian order, so these four writes make
        // it 0x7FFFFFFF.
        f[24] = char(0xFF);
        f[25] = char(0xFF);
        f[26] = char(0xFF);
        f[27] = char(0x7F);
        // The two entries fill 0x74 to 0x7B, so the third read, at 0x7C, meets the end of the
        // 124-byte file.
        QTest::newRow("huge count")
            << f << "Unexpected end of file: readInt32LE at offset 0x7c (file size 0x7c)";
    }
}

void TestSewJef::jefFailures()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QCOMPARE(readAs("jef", file).error, error);
}

void TestSewJef::jefEmptyFirstEntryReachesFacadeAsPlaceholder()
{
    const QByteArray f = jefFile({0}, hex("0100"));
    // Read through the EmbroideryIO facade instead of readAs, so the pattern is returned directly.
    const EmbPatternPtr p = EmbroideryIO::readByteArray(designName("jef"), f);
    QVERIFY(p);
    QCOMPARE(p->threadList().size(), 1);
    // The facade hands back a non-null placeholder thread described as "fatal error" where readAs
    // would give a null entry.
    QCOMPARE(p->threadList().at(0)->getDescription(), QStringLiteral("fatal error"));
    // A file whose stitch offset equals its size has the END point only.
    const QByteArray bare = jefFile({1}, {});
    const ReadResult r = readAs("jef", bare);
    QCOMPARE(r.error, QString());
    QCOMPARE(dump(*r.pattern), QStringLiteral("E 0 0"));
}

QY_TEST_GUILESS_MAIN(TestSewJef)
#include "test_sew_jef.moc"
