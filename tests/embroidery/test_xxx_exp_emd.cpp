/*
 * Covers three stitch readers, "xxx", "exp" and "emd", with files built by hand. XXX rows use
 * xxxFile, or lay out the bytes with Bytes. In that layout a 16-bit little-endian colour count
 * sits at offset 39 and a 32-bit little-endian palette offset P sits at 252. Stitch records start
 * at 256, and palette entries are big-endian 32-bit values read from P + 6. EXP files are bare
 * records, and EMD files are a 48-byte header followed by records. Each row compares the dump of
 * the pattern, the thread colours or the exact error text.
 */
#include "support/embroidery/builders_formats.h"
#include "support/embroidery/builders_readers.h"
#include "support/main/TestMain.h"

#include <QtTest>

using namespace Embroidery;
using namespace ebtest;

namespace {
// Collects the hex colour of each thread in order, so a row can compare the whole palette as one
// QStringList.
QStringList colours(const EmbPattern& p)
{
    QStringList out;
    for (const auto& t : p.threadList())
        out << t->getHexColor();
    return out;
}
} // namespace

class TestXxxExpEmd : public QObject
{
    Q_OBJECT

private slots:
    void xxxRecords_data();
    void xxxRecords();
    void xxxPalette_data();
    void xxxPalette();
    void xxxFailures_data();
    void xxxFailures();
    void exp_data();
    void exp();
    void emd_data();
    void emd();
};

void TestXxxExpEmd::xxxRecords_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("expected");
    // XXX negates y, so FB = -5 becomes 5.
    QTest::newRow("stitch, y negated") << hex("05FB") << "S 5 5|E 5 5";
    // 7D carries two little-endian 16-bit values: 2C01 is 300, and 9CFF is -100, which becomes 100
    // after negation.
    QTest::newRow("long move 7D") << hex("7D 2C01 9CFF") << "M 300 100|E 300 100";
    // 7E reads the same way: FFFF is -1 for x, and 0100 is 1 for y, which is negated to -1.
    QTest::newRow("long move 7E") << hex("7E FFFF 0100") << "M -1 -1|E -1 -1";
    // 7F starts a control record of a code byte and then a displacement. Code 01 moves by 10 in x
    // and -10 in y.
    QTest::newRow("control move") << hex("7F 01 0A 0A") << "M 10 -10|E 10 -10";
    // Code 03 trims, and a zero displacement adds no move.
    QTest::newRow("trim without move") << hex("0101 7F03 0000") << "S 1 -1|T 1 -1|E 1 -1";
    // With a non-zero displacement, the trim is followed by a move to 5 5.
    QTest::newRow("trim with move") << hex("7F03 05FB") << "T 0 0|M 5 5|E 5 5";
    // Codes 08, 0A (10) and 17 (23) all change colour. The displacement after code 08 is not
    // applied, so the change stays at 1 -1.
    QTest::newRow("colour change 8") << hex("0101 7F08 0909") << "S 1 -1|C 1 -1|E 1 -1";
    QTest::newRow("colour change 10") << hex("7F0A 0000") << "C 0 0|E 0 0";
    QTest::newRow("colour change 23") << hex("7F17 0000") << "C 0 0|E 0 0";
    // Code 09 is skipped together with its displacement, and only the later stitch counts.
    QTest::newRow("code 9 ignored") << hex("7F09 0505 0101") << "S 1 -1|E 1 -1";
    // Code 18 (24) ends the stitches, so the 0202 after it is never read.
    QTest::newRow("code 24 ends") << hex("0101 7F18 0000 0202") << "S 1 -1|E 1 -1";
    // 7F7F ends the stitches as well, before any stitch is made.
    QTest::newRow("code 7F ends") << hex("7F7F 0000 0202") << "E 0 0";
}

void TestXxxExpEmd::xxxRecords()
{
    QFETCH(QByteArray, records);
    QFETCH(QString, expected);
    // The palette holds one colour, which must come through whatever the records do.
    const ReadResult r = readAs("xxx", xxxFile(records, {0x123456}));
    QCOMPARE(r.error, QString());
    QCOMPARE(dump(*r.pattern), expected);
    QCOMPARE(colours(*r.pattern), QStringList{"#123456"});
}

void TestXxxExpEmd::xxxPalette_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QStringList>("threads");

    // Two stored entries give two threads in file order.
    QTest::newRow("top byte ignored") << xxxFile(hex("0101"), {0x123456, 0xABCDEF})
                                      << "S 1 -1|E 1 -1" << QStringList{"#123456", "#abcdef"};
    {
        // Count 3, but only two entries fit behind the offset.
        QByteArray f = xxxFile(hex("0101"), {0x010203, 0x040506});
        // Offset 39 holds the colour count. Raising it to 3 when only two entries follow ends at
        // the end of the file instead of failing.
        f[39] = 3;
        QTest::newRow("short palette") << f << "S 1 -1|E 1 -1" << QStringList{"#010203", "#040506"};
    }
    {
        // Count 1 of two stored entries.
        QByteArray f = xxxFile(hex("0101"), {0x010203, 0x040506});
        // With the count lowered to 1, only the first entry becomes a thread.
        f[39] = 1;
        QTest::newRow("count limits") << f << "S 1 -1|E 1 -1" << QStringList{"#010203"};
    }
    {
        // P = 0: the palette sits behind the end record (4 bytes, then 2), not in the header.
        Bytes b;
        // The colour at offset 6, where P + 6 would point, is not used. With P = 0 the palette is
        // read after the 7F7F 0214 record and the two bytes after it, so only #878787 and #686ab0
        // appear.
        b.fill(6).u32be(0x00ABCDEF).fill(29).u16le(2).padTo(252).u32le(0);
        b.raw(hex("0101 7F7F0214 0000")).u32be(0x00878787).u32be(0x00686AB0);
        QTest::newRow("offset 0, palette behind the end record")
            << QByteArray(b) << "S 1 -1|E 1 -1" << QStringList{"#878787", "#686ab0"};
    }
    {
        // The other end record (7F 18) places it the same way.
        Bytes b;
        // Count 1 and P = 0. The single entry follows the 7F18 record and its two extra bytes.
        b.fill(39).u16le(1).padTo(252).u32le(0);
        b.raw(hex("0101 7F180000 0000")).u32be(0x00112233);
        QTest::newRow("offset 0, end record 7F 18")
            << QByteArray(b) << "S 1 -1|E 1 -1" << QStringList{"#112233"};
    }
    {
        // P = 0 and no end record: there is no palette to read; the header holds none.
        Bytes b;
        // Without an end record, both stitches are read and the colour at offset 6 is still not
        // used, which leaves no threads.
        b.fill(6).u32be(0x00ABCDEF).fill(29).u16le(1).padTo(252).u32le(0).raw(hex("0101 0202"));
        QTest::newRow("offset 0, no end record")
            << QByteArray(b) << "S 1 -1|S 3 -3|E 3 -3" << QStringList{};
    }
    {
        Bytes b;
        // P = 100000 points past the end of the file. Stitches run to the end, no thread is made,
        // and no error is raised.
        b.fill(39).u16le(1).padTo(252).u32le(100000).raw(hex("0101 0202"));
        QTest::newRow("offset beyond the file")
            << QByteArray(b) << "S 1 -1|S 3 -3|E 3 -3" << QStringList{};
    }
    {
        // Offsets near the top of the 32-bit range must not wrap when 6 is added.
        Bytes b;
        // Adding 6 to 0x7FFFFFFF or 0x7FFFFFFC goes past the signed 32-bit maximum. Both rows
        // still read the stitch and give no threads.
        b.fill(39).u16le(1).padTo(252).u32le(0x7FFFFFFF).raw(hex("0101"));
        QTest::newRow("offset 0x7fffffff") << QByteArray(b) << "S 1 -1|E 1 -1" << QStringList{};
        Bytes c;
        c.fill(39).u16le(1).padTo(252).u32le(0x7FFFFFFC).raw(hex("0101"));
        QTest::newRow("offset 0x7ffffffc") << QByteArray(c) << "S 1 -1|E 1 -1" << QStringList{};
    }
    {
        Bytes b;
        // 0xFFFFFFFF is taken as a negative offset. The stitches are read and no palette is used.
        b.fill(39).u16le(1).padTo(252).u32le(0xFFFFFFFF).raw(hex("0101"));
        QTest::newRow("negative offset") << QByteArray(b) << "S 1 -1|E 1 -1" << QStringList{};
    }
    {
        // P below 256 reads stitches to the end but still places the palette.
        Bytes b;
        // P = 94 puts the palette at 94 + 6 = 100, inside the header where the colour is written.
        // Stitches still start at 256.
        b.fill(39).u16le(1).padTo(100).u32be(0x00112233).padTo(252).u32le(94).raw(hex("0101"));
        QTest::newRow("offset inside the header")
            << QByteArray(b) << "S 1 -1|E 1 -1" << QStringList{"#112233"};
    }
    {
        // A record that runs past the palette offset is read whole.
        QByteArray records = hex("7D 0100 0100");
        // The 7D record starts at 256 and takes five bytes, running past P = 257. It is finished
        // rather than cut, which gives M 1 -1. The count is 0, so there are no threads.
        Bytes b;
        b.fill(39).u16le(0).padTo(252).u32le(257).raw(records);
        QTest::newRow("record across the limit")
            << QByteArray(b) << "M 1 -1|E 1 -1" << QStringList{};
    }
}

void TestXxxExpEmd::xxxPalette()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, points);
    QFETCH(QStringList, threads);
    const ReadResult r = readAs("xxx", file);
    QCOMPARE(r.error, QString());
    QCOMPARE(dump(*r.pattern), points);
    QCOMPARE(colours(*r.pattern), threads);
}

void TestXxxExpEmd::xxxFailures_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    // An empty file fails at the first skip, at offset 0.
    QTest::newRow("empty") << QByteArray()
                           << "Unexpected end of file: skip at offset 0x0 (file size 0x0)";
    // Forty bytes end one byte into the 16-bit count at 0x27 (39).
    QTest::newRow("40 bytes")
        << QByteArray(40, 0)
        << "Unexpected end of file: readInt16LE at offset 0x27 (file size 0x28)";
    // One hundred bytes hold the count, but the seek then fails. The reported offset 0x29 = 39 + 2
    // is just past the count.
    QTest::newRow("100 bytes") << QByteArray(100, 0)
                               << "Unexpected end of file: seek at offset 0x29 (file size 0x64)";
    // With 254 or 255 bytes, the 32-bit P at 0xfc (252) is missing bytes.
    QTest::newRow("254 bytes")
        << QByteArray(254, 0)
        << "Unexpected end of file: readInt32LE at offset 0xfc (file size 0xfe)";
    QTest::newRow("255 bytes")
        << QByteArray(255, 0)
        << "Unexpected end of file: readInt32LE at offset 0xfc (file size 0xff)";
    {
        Bytes b;
        // Records begin at 0x100. The 7D needs a 16-bit value at 0x101, but only one byte remains.
        b.fill(39).u16le(0).padTo(252).u32le(0).raw(hex("7D 01"));
        QTest::newRow("cut long move")
            << QByteArray(b)
            << "Unexpected end of file: readInt16LE at offset 0x101 (file size 0x102)";
    }
    {
        Bytes b;
        // A stitch byte at 0x100 without its y byte fails on the 8-bit read at 0x101, which equals
        // the file size.
        b.fill(39).u16le(0).padTo(252).u32le(0).raw(hex("05"));
        QTest::newRow("cut stitch")
            << QByteArray(b)
            << "Unexpected end of file: readInt8 at offset 0x101 (file size 0x101)";
    }
}

void TestXxxExpEmd::xxxFailures()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QCOMPARE(readAs("xxx", file).error, error);
}

void TestXxxExpEmd::exp_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("error");
    // An empty EXP file reads as an empty pattern with no error.
    QTest::newRow("empty") << QByteArray() << "E 0 0"
                           << "";
    // EXP stitches are signed byte pairs, and y is negated.
    QTest::newRow("stitch") << hex("05FB") << "S 5 5|E 5 5"
                            << "";
    // Records starting with 80 are control records followed by a two-byte displacement. Code 01
    // changes colour and adds a move only when the displacement is non-zero.
    QTest::newRow("colour change without move") << hex("8001 0000") << "C 0 0|E 0 0"
                                                << "";
    QTest::newRow("colour change with move") << hex("8001 0A0A") << "C 0 0|M 10 -10|E 10 -10"
                                             << "";
    // Code 02 stitches by the displacement, and code 04 moves by it.
    QTest::newRow("control stitch") << hex("8002 0A0A") << "S 10 -10|E 10 -10"
                                    << "";
    QTest::newRow("control move") << hex("8004 F6F6") << "M -10 10|E -10 10"
                                  << "";
    // Code 80 trims, and its displacement is dropped.
    QTest::newRow("trim ignores displacement") << hex("0101 8080 0505") << "S 1 -1|T 1 -1|E 1 -1"
                                               << "";
    // Any other code, here 03, ends the pattern, and the 0202 after it is not read.
    QTest::newRow("other code ends") << hex("0101 8003 0000 0202") << "S 1 -1|E 1 -1"
                                     << "";
    // An odd byte count is an error here, and the message carries no offset detail.
    QTest::newRow("odd length") << hex("050507") << ""
                                << "Unexpected end of file";
    // A control record must have both of its displacement bytes.
    QTest::newRow("cut control record") << hex("8001 00") << ""
                                        << "Unexpected end of file";
    QTest::newRow("control record without displacement") << hex("8001") << ""
                                                         << "Unexpected end of file";
}

void TestXxxExpEmd::exp()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QFETCH(QString, error);
    const ReadResult r = readAs("exp", file);
    QCOMPARE(r.error, error);
    if (error.isEmpty()) {
        QCOMPARE(dump(*r.pattern), expected);
        // No thread is created from an EXP file.
        QVERIFY(r.pattern->threadList().isEmpty());
    }
}

void TestXxxExpEmd::emd_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("error");
    // Every EMD row starts with the same 48-byte header of 7F bytes.
    const QByteArray h(48, '\x7F');
    QTest::newRow("empty body") << h << "E 0 0"
                                << "";
    // Stitches are signed byte pairs with y negated, as in EXP.
    QTest::newRow("stitch") << h + hex("05FB") << "S 5 5|E 5 5"
                            << "";
    // 80 is followed by a code byte: 2A changes colour at the current position, 7D is skipped and
    // AD trims.
    QTest::newRow("colour change") << h + hex("0101 802A") << "S 1 -1|C 1 -1|E 1 -1"
                                   << "";
    QTest::newRow("7D skipped") << h + hex("807D 0101") << "S 1 -1|E 1 -1"
                                << "";
    QTest::newRow("trim") << h + hex("80AD") << "T 0 0|E 0 0"
                          << "";
    // 8080 moves by the next byte pair: 0A is 10, and F6 is -10, which is negated to 10.
    QTest::newRow("move") << h + hex("8080 0AF6") << "M 10 10|E 10 10"
                          << "";
    // A move that lacks its y byte ends the pattern without an error, and so does a lone trailing
    // byte.
    QTest::newRow("move cut short") << h + hex("0101 8080 0A") << "S 1 -1|E 1 -1"
                                    << "";
    // Any other code ends the pattern before the next stitch.
    QTest::newRow("other code ends") << h + hex("8001 0101") << "E 0 0"
                                     << "";
    QTest::newRow("trailing byte") << h + hex("0101 05") << "S 1 -1|E 1 -1"
                                   << "";
    // Sixteen bytes cannot hold the header, so the skip at offset 0 fails.
    QTest::newRow("short header") << QByteArray(16, 0) << ""
                                  << "Unexpected end of file: skip at offset 0x0 (file size 0x10)";
}

void TestXxxExpEmd::emd()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QFETCH(QString, error);
    const ReadResult r = readAs("emd", file);
    QCOMPARE(r.error, error);
    if (error.isEmpty())
        QCOMPARE(dump(*r.pattern), expected);
}

QY_TEST_GUILESS_MAIN(TestXxxExpEmd)
#include "test_xxx_exp_emd.moc"
