/*
 * Tests for the PES reader, which reads the container header for each version and then the PEC
 * block at the offset stored at byte 8. Helpers build headers byte by byte. lp and threadRecord
 * build the length-prefixed fields of versions 4 to 10, versionHeader lays them out per version,
 * and V11Parts with buildV11Header build version 11 with UTF-16 texts and a closing marker.
 * pesFile joins signature, offset, header, PEC block and an optional trailing colour table. Tests
 * check the metadata keys, header threads versus PEC palette colours, text cleaning, fallback to
 * PEC colours when a v11 header is rejected, and the trailing table rules in PesColorTable.
 */
#include "embroidery/EmbroideryIO.h"
#include "embroidery/formats/EmbThreadPec.h"
#include "embroidery/formats/PesReader.h"

#include "support/embroidery/builders.h"
#include "support/main/TestMain.h"

#include <QtTest>

using namespace Embroidery;

namespace {

// Length-prefixed text of versions 4 to 10; with width > text size the field is padded with
// the given bytes behind the text.
QByteArray lp(const QByteArray& text, int width = -1, const QByteArray& padding = QByteArray())
{
    QByteArray field = text;
    if (width >= 0) {
        field += padding;
        // Example: lp("Rose", 16, garbage) appends 10 garbage bytes (14 in all), keeps all 14
        // since the width is 16, then adds two NULs.
        field = field.left(width);
        field.append(QByteArray(width - field.size(), '\0'));
    }
    // The length byte is the padded width rather than the text length, so a reader must skip the
    // whole field even when the text stops early.
    return char(field.size()) + field;
}

// The five texts in this order become the name and the category, author, keywords and comments
// metadata.
QByteArray descriptions(const QByteArray& name, const QByteArray& category,
                        const QByteArray& author, const QByteArray& keywords,
                        const QByteArray& comments)
{
    return lp(name) + lp(category) + lp(author) + lp(keywords) + lp(comments);
}

// Catalogue number, one byte each for red, green and blue, five 0xAA bytes the reader passes over,
// then description, brand and chart.
QByteArray threadRecord(const QByteArray& catalog, int r, int g, int b, const QByteArray& desc,
                        const QByteArray& brand, const QByteArray& chart)
{
    ByteWriter w;
    w.bytes(lp(catalog)).u8(r).u8(g).u8(b).fill(5, 0xAA);
    w.bytes(lp(desc)).bytes(lp(brand)).bytes(lp(chart));
    return w.data();
}

// Four little-endian u16 values come before the records; the last is the record count. A non-zero
// first value makes the reader ignore the records (see nonZeroCountReadsNoThreads).
QByteArray threadSection(const QList<QByteArray>& records, int count0 = 0)
{
    ByteWriter w;
    w.u16le(count0).u16le(0).u16le(0).u16le(int(records.size()));
    for (const auto& r : records)
        w.bytes(r);
    return w.data();
}

// Signature, PEC offset, the header from offset 12 on, then the PEC block (and any tail).
QByteArray pesFile(const char* signature, const QByteArray& headerFrom12, const QByteArray& pec,
                   const QByteArray& tail = QByteArray())
{
    ByteWriter w;
    // leftJustified with truncation makes the signature exactly 8 bytes, padded with NULs, so the
    // offset field always starts at byte 8.
    w.bytes(QByteArray(signature).leftJustified(8, '\0', true));
    // 12 is the 8-byte signature plus the 4-byte offset, so the stored offset points right behind
    // the header, where the PEC block goes.
    w.u32le(quint32(12 + headerFrom12.size()));
    w.bytes(headerFrom12).bytes(pec).bytes(tail);
    return w.data();
}

// Version-specific header from offset 12: 4 skipped bytes, the descriptions, and the layout of
// the step; unread gaps are filled with 0xCC so a wrong skip shows.
QByteArray versionHeader(const QString& step, const QByteArray& desc, const QByteArray& hoop,
                         const QByteArray& image, const QByteArray& threads)
{
    ByteWriter w;
    w.fill(4, 0xCC).bytes(desc);
    // The version 4 layout ends after the descriptions: it has no hoop, image or threads.
    if (step == "4")
        return w.data();
    if (step == "5") {
        // Where later layouts hold the image name, step 5 has a length byte 3 and three NUL bytes;
        // versionLayouts expects no image_file from it.
        w.fill(24, 0xCC).u8(3).fill(3, 0x00).fill(24, 0xCC).bytes(threads);
    } else if (step == "6") {
        // The gap widths around the image and before the threads differ per step (36/24 for 6,
        // 38/26 for 8). Steps 9 and 10 add a hoop name after a 14-byte gap and differ in the gap
        // before the image (30 against 38).
        w.fill(36, 0xCC).bytes(lp(image)).fill(24, 0xCC).bytes(threads);
    } else if (step == "8") {
        w.fill(38, 0xCC).bytes(lp(image)).fill(26, 0xCC).bytes(threads);
    } else if (step == "9") {
        w.fill(14, 0xCC).bytes(lp(hoop)).fill(30, 0xCC).bytes(lp(image)).fill(34, 0xCC);
        w.bytes(threads);
    } else if (step == "10") {
        w.fill(14, 0xCC).bytes(lp(hoop)).fill(38, 0xCC).bytes(lp(image)).fill(34, 0xCC);
        w.bytes(threads);
    }
    return w.data();
}

// --- version 11 ---

QByteArray v11(const QByteArray& text)
{
    // One length byte and the raw bytes, no padding; NUL bytes count toward the length (see
    // withNul below).
    return char(text.size()) + text;
}

// FF FE FF, a single byte counting UTF-16 units, then the units little-endian. "Hi" becomes ff fe
// ff 02 48 00 69 00, and a character outside the basic plane counts as two units.
QByteArray v11Utf16(const QString& text)
{
    ByteWriter w;
    w.u8(0xFF).u8(0xFE).u8(0xFF).u8(int(text.size()));
    for (QChar c : text)
        w.u16le(c.unicode());
    return w.data();
}

// The same shape as threadRecord, using v11 texts, with fixed defaults for brand and chart.
QByteArray v11Thread(const QByteArray& catalog, int r, int g, int b, const QByteArray& desc,
                     const QByteArray& brand = "Brand", const QByteArray& chart = "Chart")
{
    ByteWriter w;
    w.bytes(v11(catalog)).u8(r).u8(g).u8(b).fill(5, 0xAA);
    w.bytes(v11(desc)).bytes(v11(brand)).bytes(v11(chart));
    return w.data();
}

// The block that must follow the thread list; changing its name makes the header fail (see
// v11Rejections).
const QByteArray kMarker = QByteArray::fromHex("ffff00000700") + "CEmbOne";

// The defaults give a header that v11Header accepts; each test replaces only the part it examines.
struct V11Parts
{
    QByteArray name = v11("Name11");
    QByteArray texts = v11("Cat") + v11("Auth") + v11("Key") + v11("Com");
    QByteArray hoop = v11("Hoop");
    QByteArray image = v11("img.png");
    // Three u16 counts before the thread count; any non-zero value makes the reader drop the
    // header (see v11NonZeroCounts).
    QList<int> counts = {0, 0, 0};
    int threadCount = -1; // -1: the number of records
    QList<QByteArray> records;
    QByteArray marker = kMarker;
};

// Gaps are filled with 0xCC so a skip of the wrong width would misread the next field. pesFile
// places the PEC block right after the marker, which v11Rejections uses to make a thread list run
// into it.
QByteArray buildV11Header(const V11Parts& parts)
{
    ByteWriter w;
    w.fill(4, 0xCC).bytes(parts.name).bytes(parts.texts);
    w.fill(14, 0xCC).bytes(parts.hoop).fill(46, 0xCC).bytes(parts.image).fill(34, 0xCC);
    for (int c : parts.counts)
        w.u16le(c);
    w.u16le(parts.threadCount < 0 ? int(parts.records.size()) : parts.threadCount);
    for (const auto& r : parts.records)
        w.bytes(r);
    // Two unread bytes separate the last thread record from the marker.
    w.fill(2, 0xCC).bytes(parts.marker);
    return w.data();
}

// The trailing table: colours, two zero bytes, 0x0D and the catalogue number per thread.
QByteArray colourTable(const QList<quint32>& colours, const QList<int>& numbers)
{
    ByteWriter w;
    for (quint32 c : colours)
        w.u8(int(c >> 16)).u8(int(c >> 8)).u8(int(c));
    w.u8(0).u8(0);
    for (int n : numbers)
        w.u8(0x0D).u16le(n);
    return w.data();
}

// The .pes name routes the bytes to the PES reader; a null result means the read failed.
EmbPatternPtr readPes(const QByteArray& bytes)
{
    return EmbroideryIO::readByteArray(QStringLiteral("t.pes"), bytes);
}

// A stitch, a colour change, a second stitch and END: four stitches across two PEC colours.
const QByteArray kTwoColourStitches = QByteArray::fromHex("0a00"
                                                          "feb002"
                                                          "0a00"
                                                          "ff");

} // namespace

class TestPes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void signatures_data();
    void signatures();
    void versionLayouts_data();
    void versionLayouts();
    void textEndingAtNulKeepsFieldWidth_data();
    void textEndingAtNulKeepsFieldWidth();
    void nonZeroCountReadsNoThreads();
    void binaryBytesInTextsAreNotShown_data();
    void binaryBytesInTextsAreNotShown();
    void emptyImageFileStoresNoKey();
    void pecLabelWinsOverHeaderName();
    void shortSignatureStillFindsOffset();
    void badPecOffsets_data();
    void badPecOffsets();
    void truncatedHeaderFails();
    void v11Header();
    void v11ThreadDescriptions();
    void v11Utf16Text();
    void v11ColourCountLimit();
    void v11Rejections_data();
    void v11Rejections();
    void v11NonZeroCounts();
    void v11EndOfFileInHeaderFallsBack();
    void v11TrailingTable();
    void trailingTableReadFromFileEnd();
    void colourTableRules_data();
    void colourTableRules();
};

// The four digits after #PES give the version: "0022" reads as "2.2" and "0020" as "2". An unknown
// or garbled signature stores no version.
void TestPes::signatures_data()
{
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QString>("version");
    QTest::newRow("1") << QByteArray("#PES0001") << "1";
    QTest::newRow("2") << QByteArray("#PES0020") << "2";
    QTest::newRow("2.2") << QByteArray("#PES0022") << "2.2";
    QTest::newRow("3") << QByteArray("#PES0030") << "3";
    QTest::newRow("unknown") << QByteArray("#PES9999") << "";
    QTest::newRow("garbage") << QByteArray("ABCDEFGH") << "";
}

// The 40 0xCC bytes before the PEC block are skipped by offset, so the name comes from the PEC
// label and the thread from palette entry 5.
void TestPes::signatures()
{
    QFETCH(QByteArray, signature);
    QFETCH(QString, version);
    // Offset-only layouts: whatever lies between offset 12 and the PEC block is passed over.
    const EmbPatternPtr p = readPes(
        pesFile(signature, QByteArray(40, char(0xCC)), pecBlock("Lbl", {5}, simpleStitches())));
    QVERIFY(p);
    QCOMPARE(p->metadata("version"), version);
    QCOMPARE(p->getMetadata().contains("version"), !version.isEmpty());
    QCOMPARE(p->getName(), QString("Lbl"));
    QCOMPARE(p->getStitchCount(), 3);
    QCOMPARE(p->format(), QString("pes"));
    QCOMPARE(p->threadList().first()->getDescription(), QString("Red"));
}

// The step picks the layout in versionHeader: 5.5 and 5.6 share step 5, and 7 shares step 6. The
// flags say which fields that layout carries.
void TestPes::versionLayouts_data()
{
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("hasThreads");
    QTest::addColumn<bool>("hasHoop");
    QTest::addColumn<bool>("hasImage");
    QTest::newRow("4") << QByteArray("#PES0040") << "4"
                       << "4" << false << false << false;
    QTest::newRow("5") << QByteArray("#PES0050") << "5"
                       << "5" << true << false << false;
    QTest::newRow("5.5") << QByteArray("#PES0055") << "5"
                         << "5.5" << true << false << false;
    QTest::newRow("5.6") << QByteArray("#PES0056") << "5"
                         << "5.6" << true << false << false;
    QTest::newRow("6") << QByteArray("#PES0060") << "6"
                       << "6" << true << false << true;
    QTest::newRow("7") << QByteArray("#PES0070") << "6"
                       << "7" << true << false << true;
    QTest::newRow("8") << QByteArray("#PES0080") << "8"
                       << "8" << true << false << true;
    QTest::newRow("9") << QByteArray("#PES0090") << "9"
                       << "9" << true << true << true;
    QTest::newRow("10") << QByteArray("#PES0100") << "10"
                        << "10" << true << true << true;
}

// The PEC block lists colours 5 and 13. Layouts with a thread section give the two header records
// instead; version 4 keeps the palette's Red and Yellow.
void TestPes::versionLayouts()
{
    QFETCH(QByteArray, signature);
    QFETCH(QString, step);
    QFETCH(QString, version);
    QFETCH(bool, hasThreads);
    QFETCH(bool, hasHoop);
    QFETCH(bool, hasImage);
    const QByteArray threads =
        threadSection({threadRecord("1234", 0x11, 0x22, 0x33, "Sky", "Madeira", "Rayon 40"),
                       threadRecord("5678", 0x44, 0x55, 0x66, "Sea", "Isacord", "")});
    const QByteArray header =
        versionHeader(step, descriptions("Rose", "Flowers", "Ann", "red,rose", "nice"), "100x100",
                      "rose.png", threads);
    // The PEC label is blank, so the header's name stays.
    const EmbPatternPtr p =
        readPes(pesFile(signature, header, pecBlock("", {5, 13}, kTwoColourStitches)));
    QVERIFY(p);
    QCOMPARE(p->metadata("version"), version);
    QCOMPARE(p->getName(), QString("Rose"));
    QCOMPARE(p->metadata("category"), QString("Flowers"));
    QCOMPARE(p->metadata("author"), QString("Ann"));
    QCOMPARE(p->metadata("keywords"), QString("red,rose"));
    QCOMPARE(p->metadata("comments"), QString("nice"));
    QCOMPARE(p->metadata("hoop_name"), hasHoop ? QString("100x100") : QString());
    QCOMPARE(p->metadata("image_file"), hasImage ? QString("rose.png") : QString());
    QCOMPARE(p->getStitchCount(), 4);
    const auto list = p->threadList();
    QCOMPARE(list.size(), 2);
    if (hasThreads) {
        QCOMPARE(list.at(0)->getHexColor(), QString("#112233"));
        QCOMPARE(list.at(0)->getCatalogNumber(), QString("1234"));
        QCOMPARE(list.at(0)->getDescription(), QString("Sky"));
        QCOMPARE(list.at(0)->getBrand(), QString("Madeira"));
        QCOMPARE(list.at(0)->getChart(), QString("Rayon 40"));
        QCOMPARE(list.at(1)->getHexColor(), QString("#445566"));
        // An empty chart text reads back as an empty string.
        QCOMPARE(list.at(1)->getChart(), QString());
    } else {
        QCOMPARE(list.at(0)->getDescription(), QString("Red"));
        QCOMPARE(list.at(1)->getDescription(), QString("Yellow"));
    }
}

void TestPes::textEndingAtNulKeepsFieldWidth_data()
{
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QString>("step");
    QTest::newRow("4") << QByteArray("#PES0040") << "4";
    QTest::newRow("6") << QByteArray("#PES0060") << "6";
    QTest::newRow("10") << QByteArray("#PES0100") << "10";
}

// Rows cover the version 4, 6 and 10 layouts, so the description fields and, for 6 and 10, the
// image, hoop and thread fields are each read through a padded field.
void TestPes::textEndingAtNulKeepsFieldWidth()
{
    QFETCH(QByteArray, signature);
    QFETCH(QString, step);
    // Every text field ends at a NUL well before its declared length; garbage follows inside
    // the field. The fields behind must still be found where the lengths say.
    const QByteArray garbage("\0\x05XYZW\x07QQQ", 10);
    const QByteArray desc = lp("Rose", 16, garbage) + lp("Cat", 12, garbage) +
                            lp("Ann", 9, garbage) + lp("kw", 8, garbage) + lp("c", 6, garbage);
    const QByteArray threads = threadSection(
        {threadRecord("12", 1, 2, 3, "D", "B", "C"), threadRecord("34", 4, 5, 6, "E", "F", "G")});
    QByteArray header;
    {
        ByteWriter w;
        w.fill(4, 0xCC).bytes(desc);
        if (step == "6")
            w.fill(36, 0xCC).bytes(lp("i.png", 20, garbage)).fill(24, 0xCC).bytes(threads);
        else if (step == "10")
            w.fill(14, 0xCC)
                .bytes(lp("hoop", 11, garbage))
                .fill(38, 0xCC)
                .bytes(lp("i.png", 20, garbage))
                .fill(34, 0xCC)
                .bytes(threads);
        header = w.data();
    }
    const EmbPatternPtr p =
        readPes(pesFile(signature, header, pecBlock("", {5, 13}, kTwoColourStitches)));
    QVERIFY(p);
    QCOMPARE(p->getName(), QString("Rose"));
    QCOMPARE(p->metadata("category"), QString("Cat"));
    QCOMPARE(p->metadata("author"), QString("Ann"));
    QCOMPARE(p->metadata("keywords"), QString("kw"));
    QCOMPARE(p->metadata("comments"), QString("c"));
    // Version 4 has no image, hoop or thread section, so only the descriptions are checked.
    if (step == "4")
        return;
    QCOMPARE(p->metadata("image_file"), QString("i.png"));
    if (step == "10")
        QCOMPARE(p->metadata("hoop_name"), QString("hoop"));
    const auto list = p->threadList();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0)->getHexColor(), QString("#010203"));
    QCOMPARE(list.at(1)->getHexColor(), QString("#040506"));
    QCOMPARE(list.at(1)->getCatalogNumber(), QString("34"));
    QCOMPARE(list.at(1)->getChart(), QString("G"));
}

// Each row's field is used as the name and as all four thread texts, and the cleaned result must
// equal shown everywhere.
void TestPes::binaryBytesInTextsAreNotShown_data()
{
    QTest::addColumn<QString>("layout"); // "6", "11" or "11 utf-16"
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("shown");
    // Some generators fill text fields with binary bytes; the name and every thread text read
    // from such a field carry no control characters.
    QTest::newRow("6, control bytes only") << "6" << QByteArray("\x01\x02\x1b\x7f") << "";
    QTest::newRow("6, controls around a text") << "6" << QByteArray("\x02Gold\x10") << "Gold";
    // CR and LF each become a space, giving two spaces, while the other control bytes in these
    // rows are dropped.
    QTest::newRow("6, line break") << "6" << QByteArray("Gold\r\nSilk") << "Gold  Silk";
    QTest::newRow("11, binary filler") << "11" << QByteArray("\0\x9c\x01\xfe\x02", 5) << "";
    QTest::newRow("11, text before filler")
        << "11" << QByteArray("Gold\0\x13\x88\x01", 8) << "Gold";
    // The UTF-16 rows decode the field as UTF-8 and write it as UTF-16 units, so the control
    // characters arrive as code units.
    QTest::newRow("11, utf-16 controls") << "11 utf-16" << QByteArray("\x01Gold\x1f") << "Gold";
    // Bytes that are not UTF-8 came from a single-byte writer (Windows-1252), and characters
    // that reorder the text on screen are dropped, in every layout.
    const QByteArray quoted("\x93"
                            "Cherry Red\x94");
    const QString quotedText = QString::fromUtf8("“Cherry Red”");
    QTest::newRow("6, windows-1252") << "6" << quoted << quotedText;
    QTest::newRow("11, windows-1252") << "11" << quoted << quotedText;
    const QByteArray overridden("Cherry \xe2\x80\xae"
                                "Red\xe2\x81\xa6");
    QTest::newRow("6, override") << "6" << overridden << "Cherry Red";
    QTest::newRow("11, override") << "11" << overridden << "Cherry Red";
    QTest::newRow("11, utf-16 override") << "11 utf-16" << overridden << "Cherry Red";
}

void TestPes::binaryBytesInTextsAreNotShown()
{
    QFETCH(QString, layout);
    QFETCH(QByteArray, field);
    QFETCH(QString, shown);
    QByteArray header;
    if (layout == "6") {
        const QByteArray threads =
            threadSection({threadRecord(field, 1, 2, 3, field, field, field)});
        // Only the name carries the field; the category stays "Cat", which shows the name field
        // was skipped by its length.
        header = versionHeader("6", descriptions(field, "Cat", "", "", ""), "", "", threads);
    } else {
        V11Parts parts;
        const QByteArray text = layout == "11" ? v11(field) : v11Utf16(QString::fromUtf8(field));
        parts.name = text;
        ByteWriter record;
        // One record with colour 1, 2, 3 and the field in all four text positions.
        record.bytes(text).u8(1).u8(2).u8(3).fill(5, 0xAA).bytes(text).bytes(text).bytes(text);
        parts.records = {record.data()};
        header = buildV11Header(parts);
    }
    const EmbPatternPtr p = readPes(pesFile(layout == "6" ? "#PES0060" : "#PES0110", header,
                                            pecBlock("", {5}, simpleStitches())));
    QVERIFY(p);
    QCOMPARE(p->getName(), shown);
    QCOMPARE(p->metadata("category"), QString("Cat"));
    const auto list = p->threadList();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.at(0)->getHexColor(), QString("#010203"));
    QCOMPARE(list.at(0)->getDescription(), shown);
    QCOMPARE(list.at(0)->getCatalogNumber(), shown);
    QCOMPARE(list.at(0)->getBrand(), shown);
    QCOMPARE(list.at(0)->getChart(), shown);
}

// The first count is 1, so the record is ignored and the palette gives Red. The empty descriptions
// add no keys, which leaves only version.
void TestPes::nonZeroCountReadsNoThreads()
{
    const QByteArray threads = threadSection({threadRecord("1", 1, 2, 3, "D", "B", "C")}, 1);
    const QByteArray header = versionHeader("6", descriptions("", "", "", "", ""), "", "", threads);
    const EmbPatternPtr p =
        readPes(pesFile("#PES0060", header, pecBlock("", {5, 13}, kTwoColourStitches)));
    QVERIFY(p);
    QCOMPARE(p->threadList().size(), 2);
    QCOMPARE(p->threadList().at(0)->getDescription(), QString("Red"));
    QVERIFY(p->getMetadata().keys() == QStringList{"version"});
}

// An empty image name and an empty category store no keys at all, not empty values.
void TestPes::emptyImageFileStoresNoKey()
{
    const QByteArray header =
        versionHeader("6", descriptions("N", "", "", "", ""), "", "", threadSection({}));
    const EmbPatternPtr p =
        readPes(pesFile("#PES0070", header, pecBlock("", {5}, simpleStitches())));
    QVERIFY(p);
    QVERIFY(!p->getMetadata().contains("image_file"));
    QVERIFY(!p->getMetadata().contains("category"));
    QCOMPARE(p->metadata("version"), QString("7"));
}

// A non-blank PEC label replaces the name read from the header.
void TestPes::pecLabelWinsOverHeaderName()
{
    const QByteArray header =
        versionHeader("4", descriptions("Header", "", "", "", ""), "", "", {});
    const EmbPatternPtr p =
        readPes(pesFile("#PES0040", header, pecBlock("Label", {5}, simpleStitches())));
    QVERIFY(p);
    QCOMPARE(p->getName(), QString("Label"));
}

void TestPes::shortSignatureStillFindsOffset()
{
    // A signature ending at a NUL early does not move the offset field away from byte 8.
    QByteArray bytes =
        pesFile("#PES", QByteArray(20, char(0xCC)), pecBlock("S", {5}, simpleStitches()));
    QCOMPARE(bytes.mid(4, 4), QByteArray(4, '\0'));
    const EmbPatternPtr p = readPes(bytes);
    QVERIFY(p);
    QCOMPARE(p->getName(), QString("S"));
    QVERIFY(!p->getMetadata().contains("version"));

    // "#PEC0001": the PEC block follows at offset 8 directly.
    const EmbPatternPtr q = readPes(QByteArray("#PEC0001") + pecBlock("Q", {5}, simpleStitches()));
    QVERIFY(q);
    QCOMPARE(q->getName(), QString("Q"));
    QVERIFY(!q->getMetadata().contains("version"));
}

void TestPes::badPecOffsets_data()
{
    QTest::addColumn<qint64>("offset");
    // Written as quint32, -1 becomes 0xFFFFFFFF; all three offsets point past the end of the data.
    QTest::newRow("negative") << qint64(-1);
    QTest::newRow("beyond end") << qint64(1 << 20);
    QTest::newRow("int max") << qint64(0x7FFFFFFF);
}

void TestPes::badPecOffsets()
{
    QFETCH(qint64, offset);
    QByteArray bytes = pesFile("#PES0001", QByteArray(), pecBlock("", {5}, simpleStitches()));
    ByteWriter w;
    // patchU32le overwrites the offset at byte 8 with the bad value.
    w.bytes(bytes).patchU32le(8, quint32(offset));
    LogCapture log;
    QVERIFY(!readPes(w.data()));
    QVERIFY2(log.contains("Unexpected end of file: seek"), qPrintable(log.text()));
}

void TestPes::truncatedHeaderFails()
{
    const QByteArray header =
        versionHeader("10", descriptions("Rose", "", "", "", ""), "h", "i",
                      threadSection({threadRecord("1", 1, 2, 3, "D", "B", "C")}));
    const QByteArray full = pesFile("#PES0100", header, pecBlock("", {5}, simpleStitches()));
    // Every cut inside the header or the PEC block is rejected cleanly.
    for (int cut = 0; cut < full.size(); cut += 7) {
        LogCapture log;
        QVERIFY(!readPes(full.left(cut)));
        QVERIFY2(log.contains("Unexpected end of file"), qPrintable(QString::number(cut)));
    }
    // A thread count far beyond the data ends in the end-of-file error, not in a huge list.
    const QByteArray lying = versionHeader("6", descriptions("", "", "", "", ""), "", "",
                                           QByteArray::fromHex("000000000000ffff"));
    QVERIFY(!readPes(pesFile("#PES0060", lying, QByteArray())));
}

void TestPes::v11Header()
{
    V11Parts parts;
    // The default parts plus two records; every header text and both threads must come through.
    parts.records = {v11Thread("100", 0x10, 0x20, 0x30, "Sky"), v11Thread("200", 1, 2, 3, "Sea")};
    const EmbPatternPtr p = readPes(
        pesFile("#PES0110", buildV11Header(parts), pecBlock("", {5, 13}, kTwoColourStitches)));
    QVERIFY(p);
    QCOMPARE(p->metadata("version"), QString("11"));
    QCOMPARE(p->getName(), QString("Name11"));
    QCOMPARE(p->metadata("category"), QString("Cat"));
    QCOMPARE(p->metadata("author"), QString("Auth"));
    QCOMPARE(p->metadata("keywords"), QString("Key"));
    QCOMPARE(p->metadata("comments"), QString("Com"));
    QCOMPARE(p->metadata("hoop_name"), QString("Hoop"));
    QCOMPARE(p->metadata("image_file"), QString("img.png"));
    const auto list = p->threadList();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0)->getHexColor(), QString("#102030"));
    QCOMPARE(list.at(0)->getCatalogNumber(), QString("100"));
    QCOMPARE(list.at(0)->getDescription(), QString("Sky"));
    QCOMPARE(list.at(0)->getBrand(), QString("Brand"));
    QCOMPARE(list.at(0)->getChart(), QString("Chart"));
    QCOMPARE(list.at(1)->getDescription(), QString("Sea"));
}

void TestPes::v11ThreadDescriptions()
{
    // A catalogue number from 0 to 64 becomes that palette entry's description. Out-of-range or
    // non-numeric text comes back unchanged, and empty stays empty.
    QCOMPARE(PesReader::paletteDescriptionFor("5", EmbThreadPec::getThreadSet()), QString("Red"));
    QCOMPARE(PesReader::paletteDescriptionFor("64", EmbThreadPec::getThreadSet()),
             QString("Applique"));
    QCOMPARE(PesReader::paletteDescriptionFor("65", EmbThreadPec::getThreadSet()), QString("65"));
    QCOMPARE(PesReader::paletteDescriptionFor("-1", EmbThreadPec::getThreadSet()), QString("-1"));
    QCOMPARE(PesReader::paletteDescriptionFor("Red", EmbThreadPec::getThreadSet()), QString("Red"));
    QCOMPARE(PesReader::paletteDescriptionFor("", EmbThreadPec::getThreadSet()), QString());

    V11Parts parts;
    // Descriptions "5" and "65" in the file get the same mapping: Red for the first, unchanged for
    // the second.
    parts.records = {v11Thread("1", 0, 0, 1, "5"), v11Thread("2", 0, 0, 1, "65")};
    const EmbPatternPtr p = readPes(
        pesFile("#PES0110", buildV11Header(parts), pecBlock("", {5, 13}, kTwoColourStitches)));
    QVERIFY(p);
    QCOMPARE(p->threadList().at(0)->getDescription(), QString("Red"));
    QCOMPARE(p->threadList().at(1)->getDescription(), QString("65"));
}

void TestPes::v11Utf16Text()
{
    V11Parts parts;
    parts.name = v11Utf16("Hi");
    QCOMPARE(parts.name, QByteArray::fromHex("fffeff02480069 00").replace(' ', ""));
    const EmbPatternPtr p =
        readPes(pesFile("#PES0110", buildV11Header(parts), pecBlock("", {5}, simpleStitches())));
    QVERIFY(p);
    QCOMPARE(p->getName(), QString("Hi"));
    // NUL bytes inside a plain v11 text are part of its length.
    V11Parts withNul;
    // The name "A\0B" has length 3 including the NUL; the category after it is still found.
    withNul.name = v11(QByteArray("A\0B", 3));
    const EmbPatternPtr q =
        readPes(pesFile("#PES0110", buildV11Header(withNul), pecBlock("", {5}, simpleStitches())));
    QVERIFY(q);
    QCOMPARE(q->metadata("category"), QString("Cat"));
    // A character beyond the basic plane comes whole; half of one, which stands for nothing,
    // is left out of the name and of the thread's texts.
    const QString rose = QString::fromUtf8("🌹");
    V11Parts halves;
    // The complete rose pair is kept; the lone high half before B and the lone low half at the end
    // are dropped, giving "Rose🌹AB".
    halves.name = v11Utf16("Rose" + rose + "A" + rose.at(0) + "B" + rose.at(1));
    halves.records = {v11Thread("1", 1, 2, 3, "x")};
    // Replaces the record's first two bytes, its length byte and "1", with a UTF-16 catalogue "9"
    // followed by a lone low half.
    halves.records[0].replace(0, 2, v11Utf16(QStringLiteral("9") + rose.at(1)));
    const EmbPatternPtr r =
        readPes(pesFile("#PES0110", buildV11Header(halves), pecBlock("", {5}, simpleStitches())));
    QVERIFY(r);
    QCOMPARE(r->getName(), "Rose" + rose + "AB");
    QCOMPARE(r->threadList().size(), 1);
    QCOMPARE(r->threadList().at(0)->getCatalogNumber(), QString("9"));
}

void TestPes::v11ColourCountLimit()
{
    V11Parts parts;
    // 256 records, each with red set to its own index, so the first has catalogue "0" and colour
    // #000000.
    for (int i = 0; i < 256; ++i)
        parts.records.append(v11Thread(QByteArray::number(i), i, 0, 0, "x"));
    const QByteArray stitches = simpleStitches();
    EmbPatternPtr p =
        readPes(pesFile("#PES0110", buildV11Header(parts), pecBlock("", {5}, stitches)));
    QVERIFY(p);
    QCOMPARE(p->getName(), QString("Name11"));
    // 256 header threads against one PEC colour: the table mapping picks the first.
    QCOMPARE(p->threadList().size(), 1);
    QCOMPARE(p->threadList().first()->getHexColor(), QString("#000000"));
    QCOMPARE(p->threadList().first()->getCatalogNumber(), QString("0"));

    // 257 is over the limit, and the whole header is dropped: PEC palette colours and no name.
    parts.threadCount = 257;
    LogCapture log;
    p = readPes(pesFile("#PES0110", buildV11Header(parts), pecBlock("", {5}, stitches)));
    QVERIFY(p);
    QVERIFY(log.contains("PES v11 header rejected, falling back to PEC colours:"));
    QVERIFY(log.contains("PES v11 header colour count is implausible"));
    QCOMPARE(p->threadList().first()->getDescription(), QString("Red"));
    QVERIFY(p->getName().isEmpty());
}

void TestPes::v11Rejections_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("message");
    QTest::newRow("ran into PEC") << 0 << "PES v11 header thread list ran into the PEC section";
    QTest::newRow("marker") << 1 << "PES v11 header did not end at the CEmbOne object block";
    QTest::newRow("ff not utf16") << 2
                                  << "PES v11 string starts with FF but is not a UTF-16 marker";
}

void TestPes::v11Rejections()
{
    QFETCH(int, which);
    QFETCH(QString, message);
    V11Parts parts;
    parts.records = {v11Thread("1", 1, 2, 3, "A"), v11Thread("2", 4, 5, 6, "B")};
    QByteArray header;
    if (which == 0) {
        // Three threads announced, two present: the third would start at the PEC block.
        parts.threadCount = 3;
        header = buildV11Header(parts);
        // Removing the two gap bytes and the marker ends the header after the second record, so
        // the stored offset points where a third record would start.
        header.chop(2 + kMarker.size());
    } else if (which == 1) {
        // Same length and bytes but a different block name, so only the name check fails.
        parts.marker = QByteArray(kMarker).replace("CEmbOne", "CEmbTwo");
        header = buildV11Header(parts);
    } else {
        // The hoop text starts FF FE, but the third byte is AA rather than FF.
        parts.hoop = QByteArray::fromHex("fffeaa01") + "xx";
        header = buildV11Header(parts);
    }
    LogCapture log;
    const EmbPatternPtr p =
        readPes(pesFile("#PES0110", header, pecBlock("", {5, 13}, kTwoColourStitches)));
    QVERIFY(p);
    QVERIFY2(log.contains("PES v11 header rejected, falling back to PEC colours: \"" + message),
             qPrintable(log.text()));
    // The rejection is logged under PesReader, and the header's name and threads are discarded
    // while the signature's version stays.
    QVERIFY(log.contains("PesReader"));
    QCOMPARE(p->threadList().size(), 2);
    QCOMPARE(p->threadList().at(0)->getDescription(), QString("Red"));
    QCOMPARE(p->threadList().at(1)->getDescription(), QString("Yellow"));
    QVERIFY(p->getName().isEmpty());
    QCOMPARE(p->metadata("version"), QString("11"));
}

void TestPes::v11NonZeroCounts()
{
    V11Parts parts;
    parts.counts = {0, 1, 0};
    parts.records = {v11Thread("1", 1, 2, 3, "A"), v11Thread("2", 4, 5, 6, "B")};
    LogCapture log;
    const EmbPatternPtr p = readPes(
        pesFile("#PES0110", buildV11Header(parts), pecBlock("", {5, 13}, kTwoColourStitches)));
    QVERIFY(p);
    QVERIFY(
        log.contains("PES v11 header has non-zero pattern counts, falling back to PEC colours"));
    QVERIFY(p->getName().isEmpty());
    QVERIFY(!p->getMetadata().contains("hoop_name"));
    QCOMPARE(p->threadList().at(0)->getDescription(), QString("Red"));
}

void TestPes::v11EndOfFileInHeaderFallsBack()
{
    // The name is a UTF-16 text of 255 units that swallows most of the PEC block; the next
    // text then runs off the end of the file. The header is dropped and the PEC block at the
    // stored offset is still read.
    ByteWriter w;
    // Signature, offset 20, four unread bytes, then FF FE FF FF: a UTF-16 name of 255 units, or
    // 510 bytes, starting at the PEC block.
    w.text("#PES0110").u32le(20).fill(4, 0xCC).u8(0xFF).u8(0xFE).u8(0xFF).u8(0xFF);
    // The PEC block must start exactly at the stored offset 20.
    QCOMPARE(w.pos(), 20);
    w.bytes(pecBlock("EOF", {5}, simpleStitches()));
    LogCapture log;
    const EmbPatternPtr p = readPes(w.data());
    QVERIFY(p);
    QVERIFY2(log.contains(
                 "PES v11 header rejected, falling back to PEC colours: \"Unexpected end of file"),
             qPrintable(log.text()));
    QCOMPARE(p->getName(), QString("EOF"));
    QCOMPARE(p->threadList().first()->getDescription(), QString("Red"));
}

void TestPes::v11TrailingTable()
{
    V11Parts parts;
    // Thread "10" is black (0, 0, 0) and thread "20" is 9, 9, 9.
    parts.records = {v11Thread("10", 0, 0, 0, "Black one"), v11Thread("20", 9, 9, 9, "Grey")};
    const QByteArray pec = pecBlock("", {5, 13}, kTwoColourStitches);
    // Matching numbers: the black thread takes the table's colour, the other keeps its own.
    EmbPatternPtr p = readPes(pesFile("#PES0110", buildV11Header(parts), pec,
                                      colourTable({0xAABBCC, 0x112233}, {10, 20})));
    QVERIFY(p);
    QCOMPARE(p->threadList().at(0)->getHexColor(), QString("#aabbcc"));
    QCOMPARE(p->threadList().at(0)->getDescription(), QString("Black one"));
    QCOMPARE(p->threadList().at(0)->getCatalogNumber(), QString("10"));
    QCOMPARE(p->threadList().at(0)->getBrand(), QString("Brand"));
    QCOMPARE(p->threadList().at(1)->getHexColor(), QString("#090909"));
    // One mismatching number: nothing changes.
    p = readPes(pesFile("#PES0110", buildV11Header(parts), pec,
                        colourTable({0xAABBCC, 0x112233}, {10, 21})));
    QVERIFY(p);
    QCOMPARE(p->threadList().at(0)->getHexColor(), QString("#000000"));
}

void TestPes::trailingTableReadFromFileEnd()
{
    // Builds a thread with colour 0 and the given catalogue number; description, brand and chart
    // are "D", "B" and "C".
    auto black = [](const char* number) {
        return QSharedPointer<EmbThread>(new EmbThread(0u, "D", number, "B", "C"));
    };
    const EmbThreadList original{black("10"), black("20")};
    const QByteArray table = colourTable({0xAABBCC, 0x112233}, {10, 20});
    PesReader reader;

    // Data shorter than the table: nothing is read and nothing changes.
    reader.setData(table.left(table.size() - 1));
    reader.skip(3);
    EmbThreadList threads = original;
    reader.applyTrailingColorTable(threads);
    QCOMPARE(threads, original);
    QCOMPARE(reader.tell(), qint64(3));

    // The table is taken from the very end of the data and the cursor goes back.
    reader.setData(QByteArray(5, 'x') + table);
    reader.skip(2);
    reader.applyTrailingColorTable(threads);
    QCOMPARE(reader.tell(), qint64(2));
    QCOMPARE(threads.at(0)->getHexColor(), QString("#aabbcc"));
    QCOMPARE(threads.at(1)->getHexColor(), QString("#112233"));
    QCOMPARE(threads.at(1)->getCatalogNumber(), QString("20"));
    QCOMPARE(threads.at(1)->getDescription(), QString("D"));
    QCOMPARE(threads.at(1)->getBrand(), QString("B"));
    QCOMPARE(threads.at(1)->getChart(), QString("C"));
    // New thread objects replace the black ones; threads already handed out stay as they are.
    QVERIFY(threads.at(0) != original.at(0));
    QCOMPARE(original.at(0)->getRGB(), 0xFF000000u);
}

void TestPes::colourTableRules_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("catalogNumbers");
    QTest::addColumn<bool>("accepted");
    // 300 needs both bytes of its u16 entry, so the little-endian read is exercised.
    const QByteArray good = colourTable({0x010203, 0x040506}, {7, 300});
    QTest::newRow("good") << good << QStringList{"7", "300"} << true;
    // Two zero bytes are the size for zero threads (6 * 0 + 2), but a table with no threads is
    // still rejected.
    QTest::newRow("no threads") << QByteArray::fromHex("0000") << QStringList{} << false;
    QTest::newRow("wrong size") << good.left(good.size() - 1) << QStringList{"7", "300"} << false;
    QByteArray sep = good;
    // Bytes 0 to 5 are the two colours, so byte 6 is the first separator byte, which must be zero.
    sep[6] = 1;
    QTest::newRow("separator not zero") << sep << QStringList{"7", "300"} << false;
    QByteArray cr = good;
    // Byte 8 is the first entry's lead byte, which must be 0x0D.
    cr[8] = 0x0A;
    QTest::newRow("entry not 0x0D") << cr << QStringList{"7", "300"} << false;
    // The second thread's catalogue number 301 does not match the table's 300.
    QTest::newRow("number mismatch") << good << QStringList{"7", "301"} << false;
    // A catalogue number that is not a number cannot match, and the table is rejected.
    QTest::newRow("not a number") << good << QStringList{"7", "x"} << false;
}

void TestPes::colourTableRules()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, catalogNumbers);
    QFETCH(bool, accepted);
    EmbThreadList threads;
    for (const QString& n : catalogNumbers)
        threads.append(QSharedPointer<EmbThread>(new EmbThread(0u, "", n, "", "")));
    // With 2 threads: 3 * 2 colour bytes + 2 separator bytes + 3 * 2 entry bytes = 14.
    QCOMPARE(PesColorTable::tableSizeFor(2), qint64(14));
    // read gives one colour per thread with alpha set to 0xFF, or an empty list when the table is
    // rejected.
    const QList<quint32> colours = PesColorTable::read(table, threads);
    QCOMPARE(!colours.isEmpty(), accepted);
    if (accepted)
        QCOMPARE(colours, (QList<quint32>{0xFF010203u, 0xFF040506u}));
}

QY_TEST_GUILESS_MAIN(TestPes)
#include "test_pes.moc"
