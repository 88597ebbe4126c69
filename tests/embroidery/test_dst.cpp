/*
 * Tests the DST reader by building inputs from a 512-byte header and three-byte records, reading
 * them with readAs, and checking a text dump of the pattern or its name, author metadata and
 * threads. Each slot ending in _data fills a table of rows, and QtTest runs the slot of the same
 * name once per row, fetching the columns. The static decoders decodedx, decodedy and getbit are
 * also called directly against the same bit weights the reader uses. The header tests cover key
 * parsing, a 16-character label cut, thread lines, line-by-line text decoding and inputs shorter
 * than a header.
 */
#include "embroidery/formats/DstReader.h"

#include "support/embroidery/builders_formats.h"
#include "support/embroidery/builders_readers.h"
#include "support/main/TestMain.h"

#include <QtTest>

using namespace Embroidery;
using namespace ebtest;

// Each private slot is one QtTest case; a slot named X_data only supplies rows for slot X.
class TestDst : public QObject
{
    Q_OBJECT

private slots:
    void weightBits_data();
    void weightBits();
    void everyDisplacementRoundTrips();
    void records_data();
    void records();
    void header_data();
    void header();
    void threads_data();
    void threads();
    void headerTextEncodings_data();
    void headerTextEncodings();
    void shortFiles();
    void staticDecoders();
};

// Each row sets one bit in one of the three record bytes and gives the single displacement it must
// produce. The weights are 1, 3, 9, 27 and 81, each with a positive and a negative bit. Byte 2
// contributes only the 81 weights. A row is named after its byte and mask, e.g. "b1 04".
void TestDst::weightBits_data()
{
    QTest::addColumn<int>("byteIndex");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    const struct
    {
        int byte, mask, dx, dy;
    } rows[] = {
        {0, 0x01, 1, 0},  {0, 0x02, -1, 0},  {0, 0x04, 9, 0},  {0, 0x08, -9, 0},
        {0, 0x10, 0, 9},  {0, 0x20, 0, -9},  {0, 0x40, 0, 1},  {0, 0x80, 0, -1},
        {1, 0x01, 3, 0},  {1, 0x02, -3, 0},  {1, 0x04, 27, 0}, {1, 0x08, -27, 0},
        {1, 0x10, 0, 27}, {1, 0x20, 0, -27}, {1, 0x40, 0, 3},  {1, 0x80, 0, -3},
        {2, 0x04, 81, 0}, {2, 0x08, -81, 0}, {2, 0x10, 0, 81}, {2, 0x20, 0, -81},
    };
    for (const auto& r : rows)
        QTest::addRow("b%d %02x", r.byte, r.mask) << r.byte << r.mask << r.dx << r.dy;
}

void TestDst::weightBits()
{
    QFETCH(int, byteIndex);
    QFETCH(int, mask);
    QFETCH(int, dx);
    QFETCH(int, dy);
    // The base record sets none of the tested weight bits, so after one mask is OR-ed in, exactly
    // one weight applies; e.g. byteIndex 1 with mask 0x04 gives 000403, which must dump as "S 27
    // 0".
    QByteArray record = hex("000003");
    // The uchar cast keeps a high-bit char from sign-extending before the OR.
    record[byteIndex] = char(uchar(record[byteIndex]) | mask);
    // An empty header line list still yields a full header, so the record starts where records are
    // read.
    const ReadResult r = readAs("dst", dstHeader({}) + record);
    QCOMPARE(r.error, QString());
    QCOMPARE(dump(*r.pattern), QStringLiteral("S %1 %2").arg(dx).arg(dy));
}

// The range -121..121 is every value the weights can sum to (1+3+9+27+81 = 121), so 243 records
// cover all displacements. Each record is decoded on its own from the last three bytes right after
// it is appended, then the whole body is read as one file.
void TestDst::everyDisplacementRoundTrips()
{
    QByteArray body;
    int expectedX = 0;
    int expectedY = 0;
    for (int v = -121; v <= 121; ++v) {
        body += dstRecord(v, -v);
        expectedX += v;
        expectedY -= v;
        // body[size-3..size-1] are the three bytes of the record just appended.
        QCOMPARE(DstReader::decodedx(body[body.size() - 3], body[body.size() - 2],
                                     body[body.size() - 1]),
                 v);
        QCOMPARE(DstReader::decodedy(body[body.size() - 3], body[body.size() - 2],
                                     body[body.size() - 1]),
                 -v);
    }
    const ReadResult r = readAs("dst", dstHeader({}) + body);
    // One point per record; no end record is needed because reading stops at the end of the data.
    QCOMPARE(r.pattern->size(), 243);
    // Dump and point coordinates are running sums of the displacements. For this symmetric range
    // both totals come back to 0.
    QCOMPARE(r.pattern->getX(242), float(expectedX));
    QCOMPARE(r.pattern->getY(242), float(expectedY));
}

void TestDst::records_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");
    // 0000F3 is an end record with no displacement: the E point stays at 2 3, and the record after
    // it is never read.
    QTest::newRow("end stops reading")
        << dstRecord(2, 3) + hex("0000F3") + dstRecord(5, 5) << "S 2 3|E 2 3";
    QTest::newRow("end carries its displacement") << dstRecord(4, 0, 'E') << "E 4 0";
    QTest::newRow("colour change carries its displacement") << hex("0100C3") << "C 1 0";
    QTest::newRow("move") << dstRecord(-10, 20, 'M') << "M -10 20";
    // The 000043 record toggles sequin mode and dumps as Q. While the mode is on, the record that
    // reads as a move outside it reads as an eject J. The second toggle turns the mode off, so the
    // last record is a move M at 2 0.
    QTest::newRow("sequin mode toggles eject and move")
        << hex("000043") + hex("010083") + hex("000043") + hex("010083")
        << "Q 0 0|J 1 0|Q 1 0|M 2 0";
    // Only records whose byte 2 has both low bits set take the end path. Clearing either bit
    // leaves a plain stitch.
    QTest::newRow("b2 without bit 1 is a stitch") << hex("0100F1") << "S 1 0";
    QTest::newRow("b2 without bit 0 is a stitch") << hex("0100F2") << "S 1 0";
    QTest::newRow("no end record") << dstRecord(1, 1) + dstRecord(1, 1) << "S 1 1|S 2 2";
    // A trailing fragment shorter than three bytes is dropped without an error.
    QTest::newRow("trailing partial record ignored") << dstRecord(1, 1) + hex("0102") << "S 1 1";
}

void TestDst::records()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    const ReadResult r = readAs("dst", dstHeader({}) + body);
    QCOMPARE(r.error, QString());
    QCOMPARE(dump(*r.pattern), expected);
}

// A header line is read as a two-letter upper-case key, any separator character, then the value.
// LA gives the name and AU the author. The name is cut to 16 characters and then trimmed. Lines
// shorter than the key and separator are skipped.
void TestDst::header_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("author");
    QTest::newRow("name and author") << QStringList{"LA:Rose", "AU:Jane Doe"} << "Rose"
                                     << "Jane Doe";
    QTest::newRow("name cut to 16") << QStringList{"LA:ABCDEFGHIJKLMNOPQRST"} << "ABCDEFGHIJKLMNOP"
                                    << "";
    // The first 16 characters are three spaces, "Tulip" and eight spaces, so the X falls past the
    // cut and trimming leaves "Tulip".
    QTest::newRow("name trimmed after the cut")
        << QStringList{"LA:   Tulip            X"} << "Tulip"
        << "";
    QTest::newRow("lower-case key ignored") << QStringList{"la:Name"} << ""
                                            << "";
    QTest::newRow("any separator") << QStringList{"LA=Daisy"} << "Daisy"
                                   << "";
    // A line feed inside one entry also ends a header line.
    QTest::newRow("LF separated") << QStringList{"LA:A\nAU:B"} << "A"
                                  << "B";
    QTest::newRow("short lines ignored") << QStringList{"LA", "AU", "LA:Ok"} << "Ok"
                                         << "";
    QTest::newRow("CP ignored") << QStringList{"CP:whatever"} << ""
                                << "";
}

void TestDst::header()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, name);
    QFETCH(QString, author);
    // Exactly one point shows that header lines never become stitches.
    const ReadResult r = readAs("dst", dstHeader(lines) + dstRecord(1, 0));
    QCOMPARE(r.error, QString());
    QCOMPARE(r.pattern->getName(), name);
    QCOMPARE(r.pattern->metadata(QStringLiteral("author")), author);
    QCOMPARE(r.pattern->size(), 1);
}

// A TC value splits on commas into colour, description and catalogue number. Only exactly three
// parts make a thread. Parts keep their spaces. The colour comes out as lower-case hex; it may be
// a hex code or an SVG name, and anything unparsable becomes black.
void TestDst::threads_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected"); // colour, description, catalogue number
    QTest::newRow("three parts") << QStringList{"TC:#FF0000,Red,1234"}
                                 << QStringList{"#ff0000|Red|1234"};
    QTest::newRow("two parts") << QStringList{"TC:#FF0000,Red"} << QStringList{};
    QTest::newRow("four parts") << QStringList{"TC:#FF0000,Red,1,2"} << QStringList{};
    QTest::newRow("parts not trimmed")
        << QStringList{"TC:#00ff00, Green ,7"} << QStringList{"#00ff00| Green |7"};
    QTest::newRow("svg name") << QStringList{"TC:navy,,"} << QStringList{"#000080||"};
    QTest::newRow("bad colour is black")
        << QStringList{"TC:nonsense,X,1"} << QStringList{"#000000|X|1"};
    QTest::newRow("in order") << QStringList{"TC:#010203,A,1", "LA:n", "TC:#040506,B,2"}
                              << QStringList{"#010203|A|1", "#040506|B|2"};
    QTest::newRow("none") << QStringList{"LA:x"} << QStringList{};
}

void TestDst::threads()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    // No records follow, so only the header lines can produce threads.
    const ReadResult r = readAs("dst", dstHeader(lines));
    QStringList actual;
    for (const auto& t : r.pattern->threadList()) {
        // The top byte of the RGB value is the alpha, which must be fully opaque.
        QCOMPARE(t->getRGB() >> 24, 0xFFu);
        QCOMPARE(t->getBrand(), QString());
        QCOMPARE(t->getChart(), QString());
        actual << t->getHexColor() + "|" + t->getDescription() + "|" + t->getCatalogNumber();
    }
    QCOMPARE(actual, expected);
}

namespace {
// A header of raw bytes: the lines as given, the end mark, blanks up to 512 bytes.
QByteArray rawDstHeader(const QByteArray& lines, const QByteArray& filler = QByteArray())
{
    QByteArray h = lines + '\x1a' + filler;
    h.append(QByteArray(512 - h.size(), ' '));
    return h;
}
} // namespace

void TestDst::headerTextEncodings_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("thread"); // description of the one thread, if any
    QTest::newRow("utf-8") << rawDstHeader("LA:Gr\xc3\xbcn\rAU:J\xc3\xbcrgen\r")
                           << QString::fromUtf8("Grün") << QString::fromUtf8("Jürgen") << "";
    // 0xE9 and 0xFC are not valid UTF-8, so these lines fall back to windows-1252.
    QTest::newRow("windows-1252") << rawDstHeader("LA:Caf\xe9 Cherry\rAU:M\xfcller\r")
                                  << QString::fromUtf8("Café Cherry") << QString::fromUtf8("Müller")
                                  << "";
    // Each line is read on its own: one written in a single-byte code page does not change
    // how a UTF-8 line beside it reads, nor does filler behind the header's end mark.
    QTest::newRow("utf-8 beside windows-1252")
        << rawDstHeader("LA:Gr\xc3\xbcn\rAU:M\xfcller\r") << QString::fromUtf8("Grün")
        << QString::fromUtf8("Müller") << "";
    // Filler after the 0x1a end mark is not header text, so its bytes do not change how the label
    // decodes.
    QTest::newRow("filler after the end mark")
        << rawDstHeader("LA:Gr\xc3\xbcn\r", "\xff\xfe\x9c") << QString::fromUtf8("Grün") << ""
        << "";
    // The literal is split after \x93 so that the following letter is not absorbed into the hex
    // escape. The same reason applies to the splits below.
    QTest::newRow("windows-1252 thread") << rawDstHeader("TC:#FF0000,\x93"
                                                         "Cherry Red\x94,1234\r")
                                         << ""
                                         << "" << QString::fromUtf8("“Cherry Red”");
    // The three-byte override character is removed from both the name and the thread description;
    // the rest of the text is kept.
    QTest::newRow("override dropped") << rawDstHeader("LA:Cherry \xe2\x80\xae"
                                                      "Red\rTC:#FF0000,\xe2\x80\xae"
                                                      "Red,1\r")
                                      << "Cherry Red"
                                      << ""
                                      << "Red";
    // The label's 16 characters: a character beyond the basic plane is not cut in half, and
    // characters that never show are not counted.
    QTest::newRow("four-byte character at the cut")
        << rawDstHeader("LA:ABCDEFGHIJKLMNO\xf0\x9f\x8c\xb9XYZ\r")
        << QString::fromUtf8("ABCDEFGHIJKLMNO🌹") << "" << "";
    QTest::newRow("four-byte character past the cut")
        << rawDstHeader("LA:ABCDEFGHIJKLMNOP\xf0\x9f\x8c\xb9\r")
        << QString::fromUtf8("ABCDEFGHIJKLMNOP") << "" << "";
    // The two invisible characters are dropped and not counted. Of the 17 letters only A to P
    // survive the cut, and "\x8f""ABC" is split because A is a hex digit.
    QTest::newRow("hidden characters not counted")
        << rawDstHeader("LA:\xe2\x80\xae\xe2\x80\x8f""ABCDEFGHIJKLMNOPQ\r")
        << QString::fromUtf8("ABCDEFGHIJKLMNOP") << "" << "";
}

void TestDst::headerTextEncodings()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, name);
    QFETCH(QString, author);
    QFETCH(QString, thread);
    // A single record follows the raw header so that the body is not empty.
    const ReadResult r = readAs("dst", header + dstRecord(1, 0));
    QCOMPARE(r.error, QString());
    QCOMPARE(r.pattern->getName(), name);
    QCOMPARE(r.pattern->metadata(QStringLiteral("author")), author);
    // An empty thread column means the row does not check threads.
    if (!thread.isEmpty()) {
        const auto threads = r.pattern->threadList();
        QCOMPARE(threads.size(), 1);
        QCOMPARE(threads.at(0)->getDescription(), thread);
    }
}

// Inputs that are exactly a header, shorter than one or empty all read without error and give a
// pattern with no points.
void TestDst::shortFiles()
{
    // Exactly a header: no points.
    ReadResult r = readAs("dst", dstHeader({"LA:Only"}));
    QCOMPARE(r.error, QString());
    QCOMPARE(r.pattern->size(), 0);
    QCOMPARE(r.pattern->getName(), QStringLiteral("Only"));

    // Shorter than a header: what is there is parsed.
    r = readAs("dst", QByteArray("LA:Tiny\rAU:Me\r"));
    QCOMPARE(r.error, QString());
    QCOMPARE(r.pattern->getName(), QStringLiteral("Tiny"));
    QCOMPARE(r.pattern->size(), 0);

    r = readAs("dst", QByteArray());
    QCOMPARE(r.error, QString());
    QCOMPARE(r.pattern->size(), 0);

    // Text after a NUL is not header text.
    r = readAs("dst", QByteArray("LA:Cut\r\0AU:Hidden\r", 18));
    QCOMPARE(r.pattern->metadata(QStringLiteral("author")), QString());
}

void TestDst::staticDecoders()
{
    // getbit returns bit n of the byte, counted from the least significant bit.
    QCOMPARE(DstReader::getbit(char(0x80), 7), 1);
    QCOMPARE(DstReader::getbit(char(0x80), 6), 0);
    // 0x05 in byte 0 is 0x01 (+1) and 0x04 (+9), 0x04 in byte 1 is +27, and 0x04 in byte 2 is +81,
    // for a total of 118.
    QCOMPARE(DstReader::decodedx(char(0x05), char(0x04), char(0x04)), 1 + 9 + 27 + 81);
    // 0x50 in byte 0 is 0x40 (+1) and 0x10 (+9), 0x50 in byte 1 is 0x40 (+3) and 0x10 (+27), and
    // 0x10 in byte 2 is +81, for a total of 121.
    QCOMPARE(DstReader::decodedy(char(0x50), char(0x50), char(0x10)), 1 + 9 + 3 + 27 + 81);
}

QY_TEST_GUILESS_MAIN(TestDst)
#include "test_dst.moc"
