/*
 * Tests the HUS and VIP readers end to end. Each test builds a file in memory with the support
 * builders: husFile and vipFile take plain byte sections, while husFileRaw and vipFileRaw take
 * explicit counts, colours and already compressed sections. The test reads the file through readAs
 * and compares the error text, and on success the dump of the resulting pattern. Data-driven rows
 * run the same command bytes for both suffixes, since both formats use the same command codes and
 * HUS-compressed sections. Failure rows pin exact error strings, so any change to a reader's
 * message wording has to be matched here.
 */
#include "embroidery/formats/HusReader.h"
#include "embroidery/formats/VipReader.h"

#include "support/embroidery/builders.h"
#include "support/embroidery/builders_formats.h"
#include "support/embroidery/builders_readers.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <sys/mman.h>

#include <cstring>

using namespace Embroidery;
using namespace ebtest;

namespace {

// Collects each thread's hex colour in thread-list order, so a whole palette can be checked with
// one QCOMPARE.
QStringList colours(const EmbPattern& p)
{
    QStringList out;
    for (const auto& t : p.threadList())
        out << t->getHexColor();
    return out;
}

// Reads a HUS (or VIP) file built from plain command, x and y bytes.
ReadResult readSections(const QString& suffix, const QByteArray& cmd, const QByteArray& xs,
                        const QByteArray& ys)
{
    // HUS takes a list of thread indices and VIP a list of RGB values; one entry of either is
    // enough because these callers only look at stitches.
    if (suffix == QLatin1String("hus"))
        return readAs(suffix, husFile({0}, cmd, xs, ys));
    return readAs(suffix, vipFile({0x102030}, cmd, xs, ys));
}

} // namespace

// Each X_data slot fills the table that its slot X then runs once per row; row names become the
// data tags that some slots read back.
class TestHusVip : public QObject
{
    Q_OBJECT

private slots:
    void commands_data();
    void commands();
    void unknownCommandWarnsOnce_data();
    void unknownCommandWarnsOnce();
    void emptyDesign_data();
    void emptyDesign();
    void zeroStitchesDoNotExpandSections_data();
    void zeroStitchesDoNotExpandSections();
    void husSectionLengths_data();
    void husSectionLengths();
    void husThreads();
    void husFailures_data();
    void husFailures();
    void vipColours();
    void vipFailures_data();
    void vipFailures();
    void decompressHelpers();
    void claimsBeyondTheirBytes_data();
    void claimsBeyondTheirBytes();
    void zeroCostSectionsWithinTheirBytes_data();
    void zeroCostSectionsWithinTheirBytes();
    void fileTooLarge_data();
    void fileTooLarge();
};

void TestHusVip::commands_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("cmd");
    QTest::addColumn<QByteArray>("xs");
    QTest::addColumn<QByteArray>("ys");
    QTest::addColumn<QString>("expected");
    for (const char* s : {"hus", "vip"}) {
        const QString suffix = QString::fromLatin1(s);
        // Displacements are signed bytes added to the running position, and y is negated: x 0x05
        // then 0xFE (-2) gives 5 then 3, and y 0xFB (-5) then 0x01 gives 5 then 4. The dump closes
        // with an E at the last position.
        QTest::addRow("%s stitch, y negated", s)
            << suffix << hex("80 80") << hex("05 FE") << hex("FB 01") << "S 5 5|S 3 4|E 3 4";
        QTest::addRow("%s move", s)
            << suffix << hex("81") << hex("0A") << hex("0A") << "M 10 -10|E 10 -10";
        // 0x84 changes colour and still applies its displacement, so x goes from 1 to 1 + 2 = 3.
        QTest::addRow("%s colour change moves", s)
            << suffix << hex("80 84") << hex("01 02") << hex("00 00") << "S 1 0|C 3 0|E 3 0";
        // 0x88 with a zero displacement only trims. With a displacement (next row) it first emits
        // a move, here x 2 and y -(-2) = 2, and then the trim at that place.
        QTest::addRow("%s 88 without displacement trims", s)
            << suffix << hex("80 88") << hex("01 00") << hex("00 00") << "S 1 0|T 1 0|E 1 0";
        QTest::addRow("%s 88 moves then trims", s)
            << suffix << hex("88") << hex("02") << hex("FE") << "M 2 2|T 2 2|E 2 2";
        // 0x90 emits an END at its displaced position 1 + 1 = 2 and stops reading, so the third
        // 0x80 adds no stitch and the closing END repeats 2 0.
        QTest::addRow("%s 90 ends twice", s) << suffix << hex("80 90 80") << hex("01 01 01")
                                             << hex("00 00 00") << "S 1 0|E 2 0|E 2 0";
    }
}

void TestHusVip::commands()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, cmd);
    QFETCH(QByteArray, xs);
    QFETCH(QByteArray, ys);
    QFETCH(QString, expected);
    const ReadResult r = readSections(suffix, cmd, xs, ys);
    QCOMPARE(r.error, QString());
    // dump writes each stitch as a flag letter and coordinates, with entries joined by |.
    QCOMPARE(dump(*r.pattern), expected);
}

void TestHusVip::unknownCommandWarnsOnce_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("facility");
    QTest::newRow("hus") << "hus"
                         << "HusReader";
    QTest::newRow("vip") << "vip"
                         << "VipReader";
}

void TestHusVip::unknownCommandWarnsOnce()
{
    QFETCH(QString, suffix);
    QFETCH(QString, facility);
    LogCapture log;
    // 0x8A occurs twice and 0x05 once. Every unknown code becomes a move by its displacement,
    // giving M 1 0, S 2 0, M 3 0, M 4 0, but each distinct code is logged only once per read.
    const ReadResult r =
        readSections(suffix, hex("8A 80 8A 05"), hex("01 01 01 01"), hex("00 00 00 00"));
    QCOMPARE(r.error, QString());
    QCOMPARE(dump(*r.pattern), QStringLiteral("M 1 0|S 2 0|M 3 0|M 4 0|E 4 0"));
    const QString text = log.text();
    QCOMPARE(log.count(QStringLiteral("Unknown stitch command \"0x8a\" - reading it as a jump")),
             1);
    QCOMPARE(log.count(QStringLiteral("Unknown stitch command \"0x05\" - reading it as a jump")),
             1);
    // The log text names the reader, which tells HUS warnings apart from VIP warnings.
    QVERIFY2(text.contains(facility), qPrintable(text));
    // A second pass reports again: the set of reported codes belongs to one pass.
    LogCapture again;
    readSections(suffix, hex("8A"), hex("01"), hex("00"));
    QCOMPARE(again.count(QStringLiteral("\"0x8a\"")), 1);
}

void TestHusVip::emptyDesign_data()
{
    QTest::addColumn<QByteArray>("file");
    // husEncode of no tokens is a section holding only the end symbol, so every section
    // decompresses to nothing.
    const QByteArray empty = husEncode({});
    QTest::newRow("hus") << husFileRaw(0, 0, {}, empty, empty, empty);
    QTest::newRow("vip") << vipFileRaw(0, 0, {}, empty, empty, empty);
}

void TestHusVip::emptyDesign()
{
    QFETCH(QByteArray, file);
    // The data tag is used as the file suffix, so the row names must stay "hus" and "vip".
    const QString suffix = QString::fromLatin1(QTest::currentDataTag());
    const ReadResult r = readAs(suffix, file);
    QCOMPARE(r.error, QString());
    QCOMPARE(dump(*r.pattern), QStringLiteral("E 0 0"));
}

void TestHusVip::zeroStitchesDoNotExpandSections_data()
{
    QTest::addColumn<QByteArray>("file");
    // All-zero section bytes decode as blocks of 65,536 zero bytes that use no input bits: a
    // few hundred kilobytes expand to gigabytes. With no stitches there is no bound for the
    // expansion, so such sections must not be expanded at all.
    const QByteArray bomb(300000, '\0');
    const QByteArray empty = husEncode({});
    QTest::newRow("hus") << husFileRaw(0, 0, {}, empty, bomb, bomb);
    QTest::newRow("vip") << vipFileRaw(0, 0, {}, bomb, bomb, bomb);
}

void TestHusVip::zeroStitchesDoNotExpandSections()
{
    QFETCH(QByteArray, file);
    const QString suffix = QString::fromLatin1(QTest::currentDataTag());
    const ReadResult r = readAs(suffix, file);
    // With a stitch count of 0 the read ends without error and with only the closing END, however
    // large the zero sections are.
    QCOMPARE(r.error, QString());
    QCOMPARE(dump(*r.pattern), QStringLiteral("E 0 0"));
}

void TestHusVip::husSectionLengths_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("expected");
    // c compresses plain bytes, so each row sets the decompressed length of each section
    // independently of the header's stitch count.
    const auto c = [](const char* h) { return husCompress(hex(h)); };
    // With 2 stitches, HUS bounds the command section at stitches + 1 = 3 bytes and the x and y
    // sections at 2 bytes. A third command byte fits the bound and yields no stitch.
    QTest::newRow("extra command byte ignored")
        << husFileRaw(2, 1, {0}, c("80 80 80"), c("01 01"), c("00 00")) << ""
        << "S 1 0|S 2 0|E 2 0";
    // Four command bytes pass the 3-byte bound, so the decompressor fails before the reader sees
    // any stitch.
    QTest::newRow("command section too long")
        << husFileRaw(2, 1, {0}, c("80 80 80 80"), c("01 01"), c("00 00"))
        << "HusDecompressor: decompressed output exceeds expected length 3"
        << "";
    QTest::newRow("x section too long") << husFileRaw(1, 1, {0}, c("80"), c("01 01"), c("00"))
                                        << "HusDecompressor: decompressed output exceeds expected "
                                           "length 1"
                                        << "";
    // Sections shorter than their bound decompress without error; the reader then finds too few
    // bytes for the stitch count and reports a mismatch.
    QTest::newRow("y section short")
        << husFileRaw(2, 1, {0}, c("80 80"), c("01 01"), c("00")) << "HUS stitch count mismatch."
        << "";
    QTest::newRow("command section short")
        << husFileRaw(2, 1, {0}, c("80"), c("01 01"), c("00 00")) << "HUS stitch count mismatch."
        << "";
    // Uncompressed bytes in place of the x section fail while the decompressor builds its code
    // trees.
    QTest::newRow("corrupt section") << husFileRaw(1, 1, {0}, c("80"), hex("0001 0900"), c("00"))
                                     << "HusDecompressor: Huffman tree not full (code space check "
                                        "failed) in initTrees"
                                     << "";
}

void TestHusVip::husSectionLengths()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QFETCH(QString, expected);
    const ReadResult r = readAs("hus", file);
    QCOMPARE(r.error, error);
    // The pattern is compared only on a successful read.
    if (error.isEmpty())
        QCOMPARE(dump(*r.pattern), expected);
}

void TestHusVip::husThreads()
{
    // Thread indices 28, 0 and 7 select entries of the HUS palette; each thread gets a
    // description, a colour and the chart name.
    const ReadResult r = readAs("hus", husFile({28, 0, 7}, hex("80"), hex("01"), hex("01")));
    QCOMPARE(r.error, QString());
    QStringList names;
    for (const auto& t : r.pattern->threadList())
        names << t->getDescription() + " " + t->getHexColor();
    QCOMPARE(names, (QStringList{"Light Brown #af5a0a", "Black #000000", "Light Blue #339aff"}));
    QCOMPARE(r.pattern->threadList().at(0)->getChart(), QStringLiteral("Husqvarna"));
}

void TestHusVip::husFailures_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    const QByteArray e = husEncode({});
    const auto c = [](const char* h) { return husCompress(hex(h)); };
    // 28 is read in husThreads, and 29 is refused.
    QTest::newRow("index 29") << husFile({1, 29}, hex("80"), hex("01"), hex("01"))
                              << "HUS thread index out of range.";
    // The last argument inserts a gap before the sections. HUS refuses any gap, while VIP accepts
    // one (see vipColours).
    QTest::newRow("gap before sections") << husFileRaw(1, 1, {0}, c("80"), c("01"), c("01"), 1)
                                         << "HUS section offsets out of range.";
    // 3000 stitches pass the count limit, but the empty sections cannot back them.
    QTest::newRow("stitch limit admitted")
        << husFileRaw(3000, 0, {}, e, e, e) << "HUS stitch count mismatch.";
    // One above ten million is refused before any section is decompressed.
    QTest::newRow("stitch limit exceeded")
        << husFileRaw(10000001, 0, {}, e, e, e) << "Invalid number of stitches.";
    // 0x80000000 would be negative as a signed 32-bit value; read unsigned, it is a huge count
    // that the limit refuses.
    QTest::newRow("stitch count read unsigned")
        << husFileRaw(0x80000000u, 0, {}, e, e, e) << "Invalid number of stitches.";
    QTest::newRow("negative colour count")
        << husFileRaw(0, -1, {}, e, e, e) << "Invalid number of colors.";
    {
        // Cutting the file at 36 bytes ends it inside a fixed-size text field of the header.
        QByteArray f = husFileRaw(1, 1, {0}, c("80"), c("01"), c("01"));
        f.truncate(36);
        QTest::newRow("text field cut") << f << "Unexpected end of file.";
    }
    {
        QByteArray f = husFileRaw(1, 0, {}, c("80"), c("01"), c("01"));
        Bytes b;
        b.d = f;
        b.patch32le(24, 20); // x section before the command section
        QTest::newRow("sections out of order")
            << QByteArray(b.d) << "HUS section offsets out of range.";
        b.d = f;
        // The offset at 28, the last of the three section offsets, points one byte past the end of
        // the file.
        b.patch32le(28, quint32(f.size() + 1));
        QTest::newRow("section beyond the file")
            << QByteArray(b.d) << "HUS section offsets out of range.";
        b.d = f;
        // As a signed 32-bit value, 0x80000000 is a negative command offset.
        b.patch32le(20, 0x80000000u);
        QTest::newRow("negative command offset")
            << QByteArray(b.d) << "HUS section offsets out of range.";
    }
    // 1000 colours are claimed, but the file ends at 44 bytes, right where the first 16-bit colour
    // index is read; the message gives the offset and the size in hex.
    QTest::newRow("colour list cut")
        << husFileRaw(1, 1000, {0}, e, e, e).left(44)
        << "Unexpected end of file: readInt16LE at offset 0x2c (file size 0x2c)";
    // A 10-byte file fails on the 32-bit read at offset 8, which needs bytes 8 to 11.
    QTest::newRow("short header")
        << QByteArray(10, 0) << "Unexpected end of file: readInt32LE at offset 0x8 (file size 0xa)";
}

void TestHusVip::husFailures()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QCOMPARE(readAs("hus", file).error, error);
}

void TestHusVip::vipColours()
{
    // Four RGB values come back in order. VIP threads carry no description or chart, unlike HUS
    // threads.
    const QList<quint32> rgbs{0xFF0000, 0x00FF00, 0x0000FF, 0x123456};
    const ReadResult r = readAs("vip", vipFile(rgbs, hex("80"), hex("01"), hex("01")));
    QCOMPARE(r.error, QString());
    QCOMPARE(colours(*r.pattern), (QStringList{"#ff0000", "#00ff00", "#0000ff", "#123456"}));
    QCOMPARE(r.pattern->threadList().at(0)->getDescription(), QString());
    QCOMPARE(r.pattern->threadList().at(0)->getChart(), QString());

    // The stored bytes of a single colour: plain XOR key XOR previous stored byte.
    const QByteArray stored = vipScramble(hex("FF0000 00"));
    // The first stored byte has no previous stored byte, so it is only the plain byte XOR the key
    // byte.
    QCOMPARE(uchar(stored[0]), uchar(0xFF ^ 0x2E));
    QCOMPARE(uchar(stored[1]), uchar(0x00 ^ 0x82 ^ uchar(stored[0])));

    // A gap between the colours and the sections is fine for VIP.
    const ReadResult gap =
        readAs("vip", vipFileRaw(1, 1, {0xABCDEF}, husCompress(hex("80")), husCompress(hex("01")),
                                 husCompress(hex("01")), 3));
    // The read succeeds even though the last builder argument left three bytes between the colours
    // and the sections.
    QCOMPARE(gap.error, QString());
    QCOMPARE(colours(*gap.pattern), QStringList{"#abcdef"});
}

void TestHusVip::vipFailures_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    const QByteArray e = husEncode({});
    const auto c = [](const char* h) { return husCompress(hex(h)); };
    // The stitch count is far over its limit, yet the colour error is the one reported, so the
    // colour count is checked first.
    QTest::newRow("65 colours before the stitch count")
        << vipFileRaw(20000000, 65, {}, e, e, e) << "Invalid number of colors.";
    // 64 colours are accepted and 65 are refused, so 64 is the largest count allowed.
    QTest::newRow("64 colours admitted") << vipFileRaw(0, 64, QList<quint32>(64, 0), e, e, e) << "";
    QTest::newRow("stitch limit exceeded")
        << vipFileRaw(10000001, 0, {}, e, e, e) << "Invalid number of stitches.";
    // VIP reports sections that are too short as truncated stitch data, where HUS reports a count
    // mismatch.
    QTest::newRow("truncated sections")
        << vipFileRaw(2, 0, {}, c("80 80"), c("01"), c("01 01")) << "Truncated stitch data.";
    // VIP bounds the command section by the stitch count itself, here 1, not by count + 1 as HUS
    // does.
    QTest::newRow("section too long") << vipFileRaw(1, 0, {}, c("80 80"), c("01"), c("01"))
                                      << "HusDecompressor: decompressed output exceeds expected "
                                         "length 1";
    {
        Bytes b;
        b.d = vipFileRaw(1, 0, {}, c("80"), c("01"), c("01"));
        // The offset at 28 points one byte past the end of the file.
        b.patch32le(28, quint32(b.d.size() + 1));
        QTest::newRow("section beyond the file") << QByteArray(b.d) << "Invalid section offsets.";
        b.d = vipFileRaw(1, 0, {}, c("80"), c("01"), c("01"));
        // Read as a signed value, 0xFFFFFFF0 is a negative offset.
        b.patch32le(20, 0xFFFFFFF0u);
        QTest::newRow("negative offset") << QByteArray(b.d) << "Invalid section offsets.";
    }
    {
        Bytes b;
        // The file is cut at 35 bytes and all three section offsets are zeroed, so the error comes
        // from the cut text field and not from an offset check.
        b.d = vipFileRaw(0, 0, {}, e, e, e).left(35);
        b.patch32le(20, 0).patch32le(24, 0).patch32le(28, 0);
        QTest::newRow("text field cut") << QByteArray(b.d) << "Unexpected end of file.";
    }
    // Two colours are claimed and one is supplied with empty sections; the colour data read at
    // 0x2e runs past the end of the 0x32-byte file.
    QTest::newRow("colours cut")
        << vipFileRaw(0, 2, {1}, {}, {}, {})
        << "Unexpected end of file: readData at offset 0x2e (file size 0x32)";
}

void TestHusVip::vipFailures()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QCOMPARE(readAs("vip", file).error, error);
}

void TestHusVip::decompressHelpers()
{
    // One compressed section decodes to the same bytes through both readers' helpers, given its
    // byte length and an expected output length of 3.
    QByteArray section = husCompress("abc");
    HusReader hus;
    QCOMPARE(hus.husDecompressData(&section, int(section.size()), 3), QByteArray("abc"));
    VipReader vip;
    QCOMPARE(vip.vipDecompressData(&section, int(section.size()), 3), QByteArray("abc"));
}

void TestHusVip::claimsBeyondTheirBytes_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("file");
    // Ten million stitches from sections whose every symbol costs no bit: expanding them would
    // be cheap to ask and costly to do (hundreds of MB of points).
    const qint64 n = 10000000;
    // The HUS command section holds one byte more than the stitch count, so it is built for n + 1.
    // VIP uses n-byte sections for all three.
    const QByteArray cmd = husZeroCostSection(n + 1);
    const QByteArray xy = husZeroCostSection(n);
    QTest::newRow("hus") << "hus" << husFileRaw(quint32(n), 0, {}, cmd, xy, xy);
    QTest::newRow("vip") << "vip" << vipFileRaw(quint32(n), 0, {}, xy, xy, xy);
    // The plain encoder's empty sections are a few bytes too.
    const QByteArray e = husEncode({});
    QTest::newRow("hus, empty sections") << "hus" << husFileRaw(quint32(n), 0, {}, e, e, e);
    QTest::newRow("vip, empty sections") << "vip" << vipFileRaw(quint32(n), 0, {}, e, e, e);
}

void TestHusVip::claimsBeyondTheirBytes()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, file);
    // This keeps the premise: the file is tiny next to the count it claims.
    QVERIFY(file.size() < 1000);
    const ReadResult r = readAs(suffix, file);
    QCOMPARE(r.error, QStringLiteral("Invalid number of stitches."));
    // Nothing is decoded and the point storage never grows toward the claim; 100000 is a hundredth
    // of the ten million stitches claimed.
    QCOMPARE(r.pattern->getStitchCount(), 0);
    QVERIFY(r.pattern->points()->pointCapacity() < 100000);
}

void TestHusVip::zeroCostSectionsWithinTheirBytes_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("stitches");
    QTest::newRow("hus") << "hus" << 5000;
    QTest::newRow("vip") << "vip" << 5000;
}

// The same kind of section with a count its bytes can back is read: the bound refuses claims,
// not well-compressed designs.
void TestHusVip::zeroCostSectionsWithinTheirBytes()
{
    QFETCH(QString, suffix);
    QFETCH(int, stitches);
    // The command section is sized for the HUS bound of count + 1 or the VIP bound of count.
    const QByteArray cmd =
        husZeroCostSection(suffix == QLatin1String("hus") ? stitches + 1 : stitches);
    const QByteArray xy = husZeroCostSection(stitches);
    const QByteArray file = suffix == QLatin1String("hus")
                                ? husFileRaw(quint32(stitches), 0, {}, cmd, xy, xy)
                                : vipFileRaw(quint32(stitches), 0, {}, cmd, xy, xy);
    const ReadResult r = readAs(suffix, file);
    QCOMPARE(r.error, QString());
    // Command 0 is unknown and read as a jump by (0, 0); then the closing END.
    QCOMPARE(r.pattern->getStitchCount(), stitches + 1);
    QCOMPARE(r.pattern->getData(0), int(MOVE));
}

void TestHusVip::fileTooLarge_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("belowTheLimit");
    const QByteArray e = husEncode({});
    // Headers that fail on the next check, so the size just below the limit is seen to pass
    // the size check without the whole buffer being read.
    QTest::newRow("hus") << "hus" << husFileRaw(10000001, 0, {}, e, e, e)
                         << "Invalid number of stitches.";
    Bytes vip;
    vip.d = vipFileRaw(1, 0, {}, e, e, e);
    vip.patch32le(20, 1000); // command section behind the x section
    QTest::newRow("vip") << "vip" << QByteArray(vip.d) << "Invalid section offsets.";
}

// A buffer of 2 GiB over pages that are never touched: only the header is read.
void TestHusVip::fileTooLarge()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, header);
    QFETCH(QString, belowTheLimit);
    // 2^31 = 2,147,483,648 bytes must fail with "File too large.", and one byte less must pass the
    // size check.
    const size_t size = size_t(1) << 31;
    // Private anonymous pages with MAP_NORESERVE cost no memory until touched, so only the copied
    // header's pages are ever backed.
    void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    // A host that refuses the mapping skips the test rather than failing it.
    if (pages == MAP_FAILED)
        QSKIP("cannot map 2 GiB of address space");
    std::memcpy(pages, header.constData(), size_t(header.size()));
    {
        // fromRawData wraps the mapping without copying, so no 2 GiB buffer is allocated or
        // filled.
        const QByteArray huge =
            QByteArray::fromRawData(static_cast<const char*>(pages), qsizetype(size));
        QCOMPARE(readAs(suffix, huge).error, QStringLiteral("File too large."));
        const QByteArray justBelow =
            QByteArray::fromRawData(static_cast<const char*>(pages), qsizetype(size - 1));
        QCOMPARE(readAs(suffix, justBelow).error, belowTheLimit);
    }
    // The unmap comes after the inner scope, so no QByteArray still refers to the pages.
    munmap(pages, size);
}

QY_TEST_GUILESS_MAIN(TestHusVip)
#include "test_hus_vip.moc"
