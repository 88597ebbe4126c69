/*
 * Tests for the PEC reader: the shared 65-entry Brother palette, how stitch records turn into
 * absolute stitches and commands, how header colour indices become threads, how the 16-byte label
 * is decoded, and which read fails first when the data is cut short. Most tests build bytes with
 * the support builders pecFile and simpleStitches. readPec drives PecReader directly on a pattern
 * whose thread list is set beforehand, to stand in for threads a container header supplies. The
 * truncation and signature tests go through EmbroideryIO::readByteArray with a .pec file name
 * instead.
 */
#include "embroidery/EmbroideryIO.h"
#include "embroidery/formats/EmbThreadPec.h"
#include "embroidery/formats/PecReader.h"

#include "support/embroidery/builders.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <thread>

using namespace Embroidery;

namespace {

// One decoded stitch: its absolute position and the command held in the stitch's data value,
// compared against expected x, y, command triples.
struct Point
{
    float x;
    float y;
    int command;
};

// Copies every stitch of the pattern in order, so the list's length equals getStitchCount and
// includes the closing END.
QList<Point> pointsOf(const EmbPatternPtr& p)
{
    QList<Point> out;
    for (int i = 0; i < p->getStitchCount(); ++i)
        out.append({p->getX(i), p->getY(i), p->getData(i)});
    return out;
}

// Runs a PEC pass directly (no fix-up by the facade) and returns the pattern.
EmbPatternPtr readPec(const QByteArray& bytes, const EmbThreadList& headerThreads = {})
{
    EmbPatternPtr p = EmbPattern::create();
    // Threads placed here before the read are what PecReader combines with the PEC colour indices;
    // headerThreadsCombine depends on this order.
    p->setThreadList(headerThreads);
    PecReader reader(QStringLiteral("pec"));
    IReader& r = reader;
    r.read(p, bytes, QString());
    return p;
}

} // namespace

// Qt Test runs each slot as a test; a slot ending in _data supplies the rows that the slot of the
// same name fetches with QFETCH.
class TestPec : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void paletteEntries_data();
    void paletteEntries();
    void paletteIsSharedAndStable();
    void paletteSharedAcrossThreads();
    void stitchRecords_data();
    void stitchRecords();
    void colourIndices_data();
    void colourIndices();
    void headerThreadsCombine();
    void labels_data();
    void labels();
    void truncatedDataFails_data();
    void truncatedDataFails();
    void bytesAfterEndAreIgnored();
    void anySignatureAccepted();
};

// Rows sample the palette from index 0 through 64, its last entry, so both ends of the 65-entry
// range are covered.
void TestPec::paletteEntries_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hex");
    QTest::newRow("0") << 0 << "Unknown"
                       << "#000000";
    QTest::newRow("1") << 1 << "Prussian Blue"
                       << "#0e1f7c";
    QTest::newRow("5") << 5 << "Red"
                       << "#ed171f";
    QTest::newRow("20") << 20 << "Black"
                        << "#000000";
    QTest::newRow("29") << 29 << "White"
                        << "#f0f0f0";
    QTest::newRow("51") << 51 << "Dark Fuschia"
                        << "#c70156";
    QTest::newRow("57") << 57 << "Flesh Pink"
                        << "#ffcccc";
    QTest::newRow("62") << 62 << "Orange"
                        << "#ff9900";
    QTest::newRow("64") << 64 << "Applique"
                        << "#ffc8c8";
}

void TestPec::paletteEntries()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, hex);
    const auto set = EmbThreadPec::getThreadSet();
    // Every entry's catalogue number is its own index as text, and brand and chart are both
    // "Brother".
    QCOMPARE(set.size(), 65);
    const auto& t = set.at(index);
    QCOMPARE(t->getDescription(), name);
    QCOMPARE(t->getHexColor(), hex);
    QCOMPARE(t->getCatalogNumber(), QString::number(index));
    QCOMPARE(t->getBrand(), QString("Brother"));
    QCOMPARE(t->getChart(), QString("Brother"));
    QVERIFY(t->getDetails().isEmpty());
    QVERIFY(t->getWeight().isEmpty());
    // The top byte of getRGB is alpha; 0xFF means every palette colour is opaque.
    QCOMPARE(t->getRGB() >> 24, 0xFFu);
    QVERIFY(dynamic_cast<EmbThreadPec*>(t.data()));
}

// Pointer identity over all 65 entries shows the palette is built once and the same objects are
// handed out on every call.
void TestPec::paletteIsSharedAndStable()
{
    const auto a = EmbThreadPec::getThreadSet();
    const auto b = EmbThreadPec::getThreadSet();
    for (int i = 0; i < 65; ++i)
        QCOMPARE(a.at(i).data(), b.at(i).data());
}

// Two threads reading the palette at the same time must still get one shared set, the same object
// the main thread sees afterwards.
void TestPec::paletteSharedAcrossThreads()
{
    EmbThread* seen[2] = {};
    std::thread t1([&] { seen[0] = EmbThreadPec::getThreadSet().at(7).data(); });
    std::thread t2([&] { seen[1] = EmbThreadPec::getThreadSet().at(7).data(); });
    t1.join();
    t2.join();
    QCOMPARE(seen[0], seen[1]);
    QCOMPARE(seen[0], EmbThreadPec::getThreadSet().at(7).data());
}

// Positions accumulate across records, and 0xFF adds END at the last position. A single byte is a
// 7-bit signed value (0x7F is -1, 0x40 is -64). A byte with its high bit set starts a two-byte
// record whose low 12 bits are signed; bit 0x10 of the first byte marks a jump and bit 0x20 a
// trim.
void TestPec::stitchRecords_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QList<int>>("expected"); // x, y, command triples after the start point
    QTest::newRow("short") << QByteArray::fromHex("0a14ff")
                           << QList<int>{10, 20, STITCH, 10, 20, END};
    QTest::newRow("short negative")
        << QByteArray::fromHex("7f40ff") << QList<int>{-1, -64, STITCH, -1, -64, END};
    QTest::newRow("long x jump") << QByteArray::fromHex("9fff05ff")
                                 << QList<int>{-1, 5, MOVE, -1, 5, END};
    // The trim flag gives a TRIM at the current position (0, 0) and then a MOVE to (16, 3), where
    // the long value 0x010 is 16.
    QTest::newRow("long x trim") << QByteArray::fromHex("a01003ff")
                                 << QList<int>{0, 0, TRIM, 16, 3, MOVE, 16, 3, END};
    // With both flags set only the MOVE is produced, without a TRIM before it.
    QTest::newRow("both flags") << QByteArray::fromHex("b00000ff")
                                << QList<int>{0, 0, MOVE, 0, 0, END};
    QTest::newRow("long y jump") << QByteArray::fromHex("059001ff")
                                 << QList<int>{5, 1, MOVE, 5, 1, END};
    // 0x87FF keeps 0x7FF = 2047; 0x8801 keeps 0x801 = 2049, which as a 12-bit signed value is 2049
    // - 4096 = -2047.
    QTest::newRow("long both no flags")
        << QByteArray::fromHex("87ff8801ff") << QList<int>{2047, -2047, STITCH, 2047, -2047, END};
    QTest::newRow("long y trim") << QByteArray::fromHex("01a002ff")
                                 << QList<int>{0, 0, TRIM, 1, 2, MOVE, 1, 2, END};
    // 0xFE 0xB0 and one more byte form a colour change that stays at (5, 5); the next short record
    // moves on to (6, 6).
    QTest::newRow("colour change")
        << QByteArray::fromHex("0505feb0020101ff")
        << QList<int>{5, 5, STITCH, 5, 5, COLOR_CHANGE, 6, 6, STITCH, 6, 6, END};
    // 0xFE 0x01: long x 0xE01 = -511 with the jump flag (bit 4 of 0xFE), short y 1.
    QTest::newRow("0xFE without 0xB0 is a displacement")
        << QByteArray::fromHex("fe0101ff") << QList<int>{-511, 1, MOVE, -511, 1, END};
}

// Each file has an empty label and one colour. The size check comes first so the indexed reads
// below stay inside expected.
void TestPec::stitchRecords()
{
    QFETCH(QByteArray, records);
    QFETCH(QList<int>, expected);
    const EmbPatternPtr p = readPec(pecFile("", {1}, records));
    const QList<Point> points = pointsOf(p);
    QCOMPARE(points.size() * 3, expected.size());
    for (int i = 0; i < points.size(); ++i) {
        QCOMPARE(points.at(i).x, float(expected.at(i * 3)));
        QCOMPARE(points.at(i).y, float(expected.at(i * 3 + 1)));
        QCOMPARE(points.at(i).command, expected.at(i * 3 + 2));
    }
}

// Index N maps to palette entry N mod 65: 70 gives 5, 255 gives 255 - 3 * 65 = 60, 64 stays 64,
// and 65 wraps to 0.
void TestPec::colourIndices_data()
{
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<QList<int>>("paletteEntries");
    QTest::newRow("one colour") << QList<int>{5} << QList<int>{5};
    QTest::newRow("modulo 65") << QList<int>{70, 255, 64, 65} << QList<int>{5, 60, 64, 0};
    QList<int> all;
    QList<int> expected;
    for (int i = 0; i < 256; ++i) {
        all.append(i);
        expected.append(i % 65);
    }
    // All 256 possible byte values also check that the thread list has one entry per listed index,
    // repeats included.
    QTest::newRow("256 colours") << all << expected;
}

// With no header threads, each thread must be the palette object itself, so pointers are compared
// rather than colours.
void TestPec::colourIndices()
{
    QFETCH(QList<int>, indices);
    QFETCH(QList<int>, paletteEntries);
    const EmbPatternPtr p = readPec(pecFile("", indices, simpleStitches()));
    const auto palette = EmbThreadPec::getThreadSet();
    const auto threads = p->threadList();
    QCOMPARE(threads.size(), paletteEntries.size());
    for (int i = 0; i < threads.size(); ++i)
        QCOMPARE(threads.at(i).data(), palette.at(paletteEntries.at(i)).data());
}

// Each distinct index mod 65 takes the next unused header thread, in order of first appearance. A
// repeat reuses that thread, a palette entry is used once the header threads run out, and header
// threads left over are dropped.
void TestPec::headerThreadsCombine()
{
    auto t1 = QSharedPointer<EmbThread>(new EmbThread(1, 1, 1, "T1", "", "", ""));
    auto t2 = QSharedPointer<EmbThread>(new EmbThread(2, 2, 2, "T2", "", "", ""));
    const auto palette = EmbThreadPec::getThreadSet();
    // Exactly N header threads are kept as they are.
    auto p = readPec(pecFile("", {7, 3}, simpleStitches()), {t1, t2});
    QCOMPARE(p->threadList(), (EmbThreadList{t1, t2}));
    // A repeated index reuses the thread it got first.
    p = readPec(pecFile("", {7, 3, 7}, simpleStitches()), {t1, t2});
    QCOMPARE(p->threadList(), (EmbThreadList{t1, t2, t1}));
    // Spare threads run out: the palette fills in.
    p = readPec(pecFile("", {7, 3}, simpleStitches()), {t1});
    QCOMPARE(p->threadList(), (EmbThreadList{t1, palette.at(3)}));
    QCOMPARE(p->threadList().at(1)->getDescription(), QString("Teal Green"));
    // Unused spare threads are dropped; indices are taken modulo 65.
    auto t3 = QSharedPointer<EmbThread>(new EmbThread(3, 3, 3, "T3", "", "", ""));
    // 72 mod 65 is 7, so both indices name one colour and both get t1; t2 and t3 stay unused.
    p = readPec(pecFile("", {72, 7}, simpleStitches()), {t1, t2, t3});
    QCOMPARE(p->threadList(), (EmbThreadList{t1, t1}));
}

// The label field is 16 bytes. Rows cover blank padding, an early NUL, trimming, a full field,
// UTF-8, a Windows-1252 fallback, a UTF-8 character cut at the field's end and a dropped
// text-direction override.
void TestPec::labels_data()
{
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QString>("name");
    QTest::newRow("blanks") << QByteArray(16, ' ') << QString();
    // Reading stops at the first NUL, so the bytes after it inside the field are ignored.
    QTest::newRow("nul ends") << QByteArray("ABC\0xyzxyzxyzxyz", 16) << "ABC";
    QTest::newRow("trimmed") << QByteArray("  Rose          ") << "Rose";
    QTest::newRow("full 16") << QByteArray("ABCDEFGHIJKLMNOP") << "ABCDEFGHIJKLMNOP";
    QTest::newRow("utf8") << QByteArray("Gr\xc3\xbc\x6e           ")
                          << QString::fromUtf8("Gr\xc3\xbcn");
    // These bytes are not valid UTF-8, so they are read as Windows-1252, where 0x93 and 0x94 are
    // the curly quotes.
    QTest::newRow("windows-1252") << QByteArray("\x93"
                                                "Cherry Red\x94    ")
                                  << QString::fromUtf8("“Cherry Red”");
    // A UTF-8 label cut at the field's width inside its last character.
    QTest::newRow("utf8 cut at 16")
        << QByteArray("Blumen f\xc3\xbcr Ann\xc3") << QString::fromUtf8("Blumen für Ann");
    // The override character is removed, and the leading blanks are trimmed as well.
    QTest::newRow("override dropped") << QByteArray("  \xe2\x80\xae"
                                                    "Cherry Red ")
                                      << "Cherry Red";
}

// An empty name must also leave no "name" key in the metadata.
void TestPec::labels()
{
    QFETCH(QByteArray, label);
    QFETCH(QString, name);
    const EmbPatternPtr p = readPec(pecFile(label, {1}, simpleStitches()));
    QCOMPARE(p->getName(), name);
    QCOMPARE(p->getMetadata().contains("name"), !name.isEmpty());
}

// The message names the read step that failed and the offset where that read began, in hex. A
// 15-byte cut fails in the label read that began at 0xb (11). The 58-byte cut fails in a skip that
// began exactly at 0x3a (58). The "before end marker" row checks only the prefix, so any offset
// matches.
void TestPec::truncatedDataFails_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("message");
    const int full = int(pecFile("", {1}, simpleStitches()).size());
    QTest::newRow("empty") << 0 << "skip at offset 0x0";
    QTest::newRow("in label") << 15 << "readData at offset 0xb";
    QTest::newRow("in colour list") << 58 << "skip at offset 0x3a";
    QTest::newRow("before end marker") << full - 1 << "readInt8 at offset 0x";
    // 8 + 528 + 1 bytes ends inside the two-byte 0x9FFF record; this row swaps in its own stitch
    // data below.
    QTest::newRow("inside long record") << 8 + 528 + 1 << "readInt8";
}

void TestPec::truncatedDataFails()
{
    QFETCH(int, length);
    QFETCH(QString, message);
    // Two short stitches and END; cutting off the last byte removes the END byte, so the read
    // fails in readInt8.
    QByteArray bytes = pecFile("", {1},
                               QByteArray::fromHex("0a14"
                                                   "0102"
                                                   "ff"));
    if (QByteArray(QTest::currentDataTag()) == "inside long record")
        bytes = pecFile("", {1}, QByteArray::fromHex("9fff05ff"));
    bytes.truncate(length);
    LogCapture log;
    // The reader returns no pattern on failure, and the captured log must hold the end-of-file
    // message; on failure the log is printed.
    QVERIFY(!EmbroideryIO::readByteArray("t.pec", bytes));
    QVERIFY2(log.contains("Unexpected end of file: " + message), qPrintable(log.text()));
}

void TestPec::bytesAfterEndAreIgnored()
{
    // Bytes after the END marker are not parsed, so only the stitch and END count, giving 2.
    const EmbPatternPtr p = readPec(pecFile("", {1}, QByteArray::fromHex("0a14ff0a0a0a")));
    QCOMPARE(p->getStitchCount(), 2);
}

void TestPec::anySignatureAccepted()
{
    QByteArray bytes = pecFile("", {1}, simpleStitches());
    // The first 8 bytes are overwritten and the file still loads, so the PEC path does not check a
    // signature.
    bytes.replace(0, 8, "garbage!");
    QVERIFY(EmbroideryIO::readByteArray("s.pec", bytes));
}

QY_TEST_GUILESS_MAIN(TestPec)
#include "test_pec.moc"
