/*
 * Checks how ExternalColorFile takes thread colours from sidecar files that share a design's base
 * name. tryEdrRgb, tryCol and tryInf each parse one kind of sidecar into a thread list. applyTo
 * picks among them: an .edr before an .rgb, a .col when the .edr is unusable, and an .inf only
 * when the others give nothing. The chosen colours replace the pattern's threads when it has none
 * or prefers external colours. Each thread made this way takes its hex colour as description and
 * the sidecar's file name as chart. Every test writes its files into its own QTemporaryDir.
 */
#include "embroidery/EmbPattern.h"
#include "embroidery/ExternalColorFile.h"

#include "support/embroidery/builders.h"
#include "support/main/TestMain.h"

#include <QtTest>

using namespace Embroidery;

namespace {

// Assumes every thread is non-null. Colours come back as lowercase "#rrggbb".
QStringList hexes(const EmbThreadList& threads)
{
    QStringList out;
    for (const auto& t : threads)
        out.append(t->getHexColor());
    return out;
}

// Two stitches around a colour change and no threads, so any threads found afterwards come from a
// sidecar.
EmbPatternPtr patternWithStitches()
{
    EmbPatternPtr p = EmbPattern::create();
    p->stitch(1, 1);
    p->color_change();
    p->stitch(1, 1);
    return p;
}

QByteArray infHeader(qint32 count)
{
    ByteWriter w;
    // Four big-endian 32-bit fields, with the colour count last at offset 12. A negative count is
    // written as its unsigned bit pattern, so -1 becomes FFFFFFFF.
    w.u32be(1).u32be(2).u32be(3).u32be(quint32(count));
    return w.data();
}

QByteArray infRecord(int length, int r, int g, int b, const QByteArray& rest = QByteArray())
{
    ByteWriter w;
    // A record is a 16-bit length R, a 16-bit zero, then red, green and blue: 7 bytes before any
    // rest.
    w.u16be(length).u16be(0).u8(r).u8(g).u8(b).bytes(rest);
    return w.data();
}

} // namespace

class TestSidecar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void edrGivesThreads();
    void edrSizes_data();
    void edrSizes();
    void hugeEdrIsRefusedUnread();
    void edrBeforeRgb();
    void ownThreadsWinUnlessPreferred();
    void baseNameKeepsInnerDots();
    void emptyFileNameDoesNothing();
    void colFiles_data();
    void colFiles();
    void colOverlongLine();
    void colUsedWhenEdrUnusable();
    void infUsedLast();
    void infFiles_data();
    void infFiles();
    void onlyRegularFilesAreOpened();
};

void TestSidecar::edrGivesThreads()
{
    QTemporaryDir dir;
    // Each 4-byte group is red, green, blue and a fourth byte that takes no part in the colour, so
    // the 01 after ff80 does not show.
    writeFile(dir.filePath("name.edr"), QByteArray::fromHex("ff800001"
                                                            "0a0b0c00"));
    EmbPatternPtr p = patternWithStitches();
    // name.dst leads to name.edr in the same directory.
    ExternalColorFile::applyTo(p, dir.filePath("name.dst"));
    const auto list = p->threadList();
    QCOMPARE(hexes(list), (QStringList{"#ff8000", "#0a0b0c"}));
    QCOMPARE(list.at(0)->getDescription(), QString("#ff8000"));
    QCOMPARE(list.at(0)->getChart(), QString("name.edr"));
    QVERIFY(list.at(0)->getCatalogNumber().isEmpty());
    QVERIFY(list.at(0)->getBrand().isEmpty());
    QVERIFY(list.at(0)->getDetails().isEmpty());
    QVERIFY(list.at(0)->getWeight().isEmpty());
    // The top byte of getRGB is 0xFF for a sidecar colour.
    QCOMPARE(list.at(0)->getRGB() >> 24, 0xFFu);
}

void TestSidecar::edrSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("threads");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("3") << 3 << 0;
    // One thread per full 4 bytes. The 1 to 3 leftover bytes of a size are ignored.
    QTest::newRow("4") << 4 << 1;
    QTest::newRow("9, remainder ignored") << 9 << 2;
    // 4096 bytes give the most accepted, 1024 colours. At 4100 the file is refused whole rather
    // than cut short.
    QTest::newRow("4096") << 4096 << 1024;
    QTest::newRow("4099") << 4099 << 1024;
    QTest::newRow("4100") << 4100 << 0;
}

void TestSidecar::edrSizes()
{
    QFETCH(int, size);
    QFETCH(int, threads);
    QTemporaryDir dir;
    const QString path = writeFile(dir.filePath("a.edr"), QByteArray(size, char(0x42)));
    QCOMPARE(ExternalColorFile::tryEdrRgb(path).size(), threads);
    // A missing file gives an empty list, not an error.
    QVERIFY(ExternalColorFile::tryEdrRgb(dir.filePath("missing.edr")).isEmpty());
}

void TestSidecar::hugeEdrIsRefusedUnread()
{
    // A sparse file of 2 GiB: refused from its size alone, without reading it into memory.
    QTemporaryDir dir;
    // 2 << 30 is 2147483648 bytes.
    if (!makeSparseFile(dir.filePath("big.rgb"), qint64(2) << 30))
        QSKIP("file system cannot hold a sparse file");
    QVERIFY(ExternalColorFile::tryEdrRgb(dir.filePath("big.rgb")).isEmpty());
}

void TestSidecar::edrBeforeRgb()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("n.edr"), QByteArray::fromHex("01020300"));
    writeFile(dir.filePath("n.rgb"), QByteArray::fromHex("04050600"));
    EmbPatternPtr p = EmbPattern::create();
    ExternalColorFile::applyTo(p, dir.filePath("n.exp"));
    // With both files present, only the .edr colour is used.
    QCOMPARE(hexes(p->threadList()), QStringList{"#010203"});

    // An unusable .edr (3 bytes) lets .rgb through.
    writeFile(dir.filePath("m.edr"), QByteArray(3, 'x'));
    writeFile(dir.filePath("m.rgb"), QByteArray::fromHex("04050600"));
    EmbPatternPtr q = EmbPattern::create();
    ExternalColorFile::applyTo(q, dir.filePath("m.exp"));
    QCOMPARE(hexes(q->threadList()), QStringList{"#040506"});
    // The chart names the file actually used, here the .rgb.
    QCOMPARE(q->threadList().first()->getChart(), QString("m.rgb"));
}

void TestSidecar::ownThreadsWinUnlessPreferred()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("d.edr"), QByteArray::fromHex("01020300"));
    auto own = QSharedPointer<EmbThread>(new EmbThread(9, 9, 9, "own", "", "", ""));
    EmbPatternPtr p = patternWithStitches();
    p->addThread(own);
    ExternalColorFile::applyTo(p, dir.filePath("d.pcs"));
    // The pattern already has a thread and does not prefer external colours, so the .edr is
    // ignored.
    QCOMPARE(p->threadList(), EmbThreadList{own});
    // Once external colours are preferred, the same sidecar replaces the pattern's own thread.
    p->setPreferExternalColorFile(true);
    ExternalColorFile::applyTo(p, dir.filePath("d.pcs"));
    QCOMPARE(hexes(p->threadList()), QStringList{"#010203"});
    // No sidecar at all: the threads stay even when external colours are preferred.
    EmbPatternPtr q = patternWithStitches();
    q->addThread(own);
    q->setPreferExternalColorFile(true);
    ExternalColorFile::applyTo(q, dir.filePath("other.pcs"));
    QCOMPARE(q->threadList(), EmbThreadList{own});
}

void TestSidecar::baseNameKeepsInnerDots()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a.edr"), QByteArray::fromHex("01020300"));
    EmbPatternPtr p = EmbPattern::create();
    // Only the last suffix is dropped: a.b.jef looks for a.b.edr, so a.edr is never used.
    ExternalColorFile::applyTo(p, dir.filePath("a.b.jef"));
    QVERIFY(p->threadList().isEmpty());
    writeFile(dir.filePath("a.b.edr"), QByteArray::fromHex("0a0b0c00"));
    ExternalColorFile::applyTo(p, dir.filePath("a.b.jef"));
    QCOMPARE(hexes(p->threadList()), QStringList{"#0a0b0c"});
}

void TestSidecar::emptyFileNameDoesNothing()
{
    EmbPatternPtr p = EmbPattern::create();
    // An empty path leads to no file and leaves the pattern untouched.
    ExternalColorFile::applyTo(p, QString());
    QVERIFY(p->threadList().isEmpty());
}

void TestSidecar::colFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("colours");
    // The first line holds the count. Each later line is "index,r,g,b", and the index takes no
    // part in the colour.
    QTest::newRow("basic") << QByteArray("2\n0,255,0,0\n1,0,0,255\n")
                           << QStringList{"#ff0000", "#0000ff"};
    // Each channel keeps its low 8 bits: 300 becomes 44 (0x2c) and -1 becomes 0xff.
    QTest::newRow("low 8 bits") << QByteArray("1\n1,300,0,-1\n") << QStringList{"#2c00ff"};
    QTest::newRow("count 0") << QByteArray("0\n1,1,1,1\n") << QStringList{};
    QTest::newRow("count abc") << QByteArray("abc\n1,1,1,1\n") << QStringList{};
    // A count of 0, a count that is not a number, or a count above 1024 gives no colours at all.
    QTest::newRow("count 1025") << QByteArray("1025\n1,1,1,1\n") << QStringList{};
    // Spaces and a trailing CR are trimmed before parsing.
    QTest::newRow("blanks and CRLF")
        << QByteArray("  2 \r\n 0,1,2,3 \r\n1,4,5,6\r\n") << QStringList{"#010203", "#040506"};
    // A line with only three fields uses up one of the two counted lines but adds no colour.
    QTest::newRow("short line counts")
        << QByteArray("2\n1,2,3\n1,4,5,6\n") << QStringList{"#040506"};
    QTest::newRow("only n lines") << QByteArray("1\n0,1,1,1\n0,2,2,2\n") << QStringList{"#010101"};
    QTest::newRow("ends early") << QByteArray("5\n0,1,1,1\n") << QStringList{"#010101"};
    // Fields that do not parse, or overflow as 99999999999 does, read as 0.
    QTest::newRow("not numbers") << QByteArray("1\nx,a,99999999999,7\n") << QStringList{"#000007"};
    QTest::newRow("extra fields") << QByteArray("1\n0,1,2,3,4,5\n") << QStringList{"#010203"};
    // Empty fields still count as fields and read as 0.
    QTest::newRow("empty fields kept") << QByteArray("1\n,,,9\n") << QStringList{"#000009"};
}

void TestSidecar::colFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, colours);
    QTemporaryDir dir;
    const QString path = writeFile(dir.filePath("c.col"), content);
    const auto threads = ExternalColorFile::tryCol(path);
    QCOMPARE(hexes(threads), colours);
    for (const auto& t : threads) {
        QCOMPARE(t->getChart(), QString("c.col"));
        QCOMPARE(t->getDescription(), t->getHexColor());
    }
}

void TestSidecar::colOverlongLine()
{
    QTemporaryDir dir;
    QByteArray content("2\n0,1,2,3");
    // 200000 digits make one very long line.
    content += QByteArray(200000, '9');
    content += "\n0,4,5,6\n";
    const QString path = writeFile(dir.filePath("long.col"), content);
    const auto threads = ExternalColorFile::tryCol(path);
    // The overlong line still counts as one line; the next line is read as the next colour.
    QCOMPARE(threads.size(), 2);
    QCOMPARE(threads.at(1)->getHexColor(), QString("#040506"));
}

void TestSidecar::colUsedWhenEdrUnusable()
{
    QTemporaryDir dir;
    // 4100 bytes is over the .edr limit, so the .col is taken ahead of the .inf.
    writeFile(dir.filePath("x.edr"), QByteArray(4100, 'x'));
    writeFile(dir.filePath("x.col"), "1\n0,7,8,9\n");
    writeFile(dir.filePath("x.inf"), infHeader(1) + infRecord(7, 1, 1, 1));
    EmbPatternPtr p = EmbPattern::create();
    ExternalColorFile::applyTo(p, dir.filePath("x.pcs"));
    QCOMPARE(hexes(p->threadList()), QStringList{"#070809"});
}

void TestSidecar::infUsedLast()
{
    QTemporaryDir dir;
    // Neither the 2-byte .edr nor the .col with count 0 gives a colour, so the .inf is used.
    writeFile(dir.filePath("y.edr"), QByteArray(2, 'x'));
    writeFile(dir.filePath("y.col"), "0\n0,7,8,9\n");
    writeFile(dir.filePath("y.inf"), infHeader(2) + infRecord(7, 1, 2, 3) + infRecord(7, 4, 5, 6));
    EmbPatternPtr p = patternWithStitches();
    ExternalColorFile::applyTo(p, dir.filePath("y.dst"));
    QCOMPARE(hexes(p->threadList()), (QStringList{"#010203", "#040506"}));
    QCOMPARE(p->threadList().first()->getChart(), QString("y.inf"));
    // Nothing usable at all: the design keeps what it had.
    EmbPatternPtr q = patternWithStitches();
    ExternalColorFile::applyTo(q, dir.filePath("none.dst"));
    QVERIFY(q->threadList().isEmpty());
}

void TestSidecar::infFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("colours");
    QTest::newRow("R = 20 skips 13")
        << infHeader(2) + infRecord(20, 1, 2, 3, QByteArray(13, 'n')) + infRecord(7, 4, 5, 6)
        << QStringList{"#010203", "#040506"};
    QTest::newRow("R below 8 skips nothing")
        << infHeader(2) + infRecord(3, 1, 2, 3) + infRecord(0, 4, 5, 6)
        << QStringList{"#010203", "#040506"};
    QTest::newRow("count 0") << infHeader(0) + infRecord(7, 1, 2, 3) << QStringList{};
    QTest::newRow("count 1025") << infHeader(1025) + infRecord(7, 1, 2, 3) << QStringList{};
    // The count limits match those of .col.
    QTest::newRow("negative count") << infHeader(-1) + infRecord(7, 1, 2, 3) << QStringList{};
    // 10 bytes do not cover the 16-byte header.
    QTest::newRow("short header") << QByteArray(10, '\0') << QStringList{};
    QTest::newRow("ends early") << infHeader(3) + infRecord(7, 1, 2, 3) << QStringList{"#010203"};
    QTest::newRow("record cut short")
        << infHeader(1) + QByteArray::fromHex("0007000009") << QStringList{"#090000"};
    // The skip for R = 0xFFFF runs past the end, so the second record is never read while the
    // first stays.
    QTest::newRow("huge skip") << infHeader(2) + infRecord(0xFFFF, 1, 2, 3, "abc")
                               << QStringList{"#010203"};
}

void TestSidecar::infFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, colours);
    QTemporaryDir dir;
    const QString path = writeFile(dir.filePath("i.inf"), content);
    const auto threads = ExternalColorFile::tryInf(path);
    QCOMPARE(hexes(threads), colours);
    // The chart is checked only when a colour was produced.
    if (!threads.isEmpty())
        QCOMPARE(threads.first()->getChart(), QString("i.inf"));
}

void TestSidecar::onlyRegularFilesAreOpened()
{
    // A FIFO would block the open, a link to /dev/zero would never end: both are passed over.
    QTemporaryDir dir;
    QVERIFY(makeNonRegular("fifo", dir.filePath("f.edr")));
    QVERIFY(makeNonRegular("fifo", dir.filePath("f.col")));
    QVERIFY(makeNonRegular("link to /dev/zero", dir.filePath("f.inf")));
    QVERIFY(makeNonRegular("link to /dev/zero", dir.filePath("f.rgb")));
    // Each parser refuses the FIFO and the /dev/zero links and returns empty.
    QVERIFY(ExternalColorFile::tryEdrRgb(dir.filePath("f.edr")).isEmpty());
    QVERIFY(ExternalColorFile::tryEdrRgb(dir.filePath("f.rgb")).isEmpty());
    QVERIFY(ExternalColorFile::tryCol(dir.filePath("f.col")).isEmpty());
    QVERIFY(ExternalColorFile::tryInf(dir.filePath("f.inf")).isEmpty());
    EmbPatternPtr p = EmbPattern::create();
    ExternalColorFile::applyTo(p, dir.filePath("f.dst"));
    QVERIFY(p->threadList().isEmpty());
    // A link to a regular sidecar still counts.
    writeFile(dir.filePath("real.edr"), QByteArray::fromHex("01020300"));
    // g.edr links to a regular file, so it is read like one.
    QVERIFY(QFile::link(dir.filePath("real.edr"), dir.filePath("g.edr")));
    QCOMPARE(ExternalColorFile::tryEdrRgb(dir.filePath("g.edr")).size(), 1);
}

QY_TEST_GUILESS_MAIN(TestSidecar)
#include "test_sidecar.moc"
