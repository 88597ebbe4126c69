/*
 * Checks the "vp3" reader against files that vp3File assembles in memory from Vp3Block
 * descriptions. Each test compares the pattern through dump, the thread list, or the exact error
 * text. The block helper gives a block one default thread record, so a row only changes what it
 * probes. Paired *_data and test slots cover decoding of stitch records, the colours and texts of
 * thread records, where a block starts, and read failures. In the dumped form each command is a
 * letter with absolute coordinates. Commands are joined by bars and closed by E at the last
 * position.
 */
#include "support/embroidery/builders_formats.h"
#include "support/embroidery/builders_readers.h"
#include "support/main/TestMain.h"

#include <QtTest>

using namespace Embroidery;
using namespace ebtest;

namespace {
// Builds a block with one thread record whose texts are fixed, so rows can compare against Rose,
// 1801 and Sulky. The colours default to a single entry, which gives #112233 as the thread colour.
Vp3Block block(const QByteArray& stitches, QList<quint32> colours = {0x112233})
{
    Vp3Block b;
    b.colours = colours;
    b.catalogNumber = "1801";
    b.description = "Rose";
    b.brand = "Sulky";
    b.stitches = stitches;
    return b;
}
} // namespace

class TestVp3 : public QObject
{
    Q_OBJECT

private slots:
    void noBlocks();
    void records_data();
    void records();
    void blocksAndThreads();
    void threadColours_data();
    void threadColours();
    void threadTexts_data();
    void threadTexts();
    void blockStart_data();
    void blockStart();
    void failures_data();
    void failures();
};

void TestVp3::noBlocks()
{
    // With no blocks the read still succeeds. Only the end command at the origin remains, and no
    // thread is created.
    const ReadResult r = readAs("vp3", vp3File({}));
    QCOMPARE(r.error, QString());
    QCOMPARE(dump(*r.pattern), QStringLiteral("E 0 0"));
    QVERIFY(r.pattern->threadList().isEmpty());
}

void TestVp3::records_data()
{
    QTest::addColumn<QByteArray>("stitches");
    QTest::addColumn<QString>("expected");
    // A stitch is two signed bytes, x then y: 05 is 5 and FB is -5. The y value is used as stored,
    // so the stitch lands at 5 -5.
    QTest::newRow("stitch, y as stored") << hex("05FB") << "S 5 -5|E 5 -5";
    // 8003 is the trim escape. A second trim with no stitch between the two adds no second T.
    QTest::newRow("two trims make one") << hex("8003 8003") << "T 0 0|E 0 0";
    // 8001 starts a long move of two big-endian 16-bit values, 000A = 10 and 0014 = 20, followed
    // by two more bytes.
    QTest::newRow("trim then long move")
        << hex("8003 8001 000A 0014 0000") << "T 0 0|M 10 20|E 10 20";
    // After S 1 1 the long move adds FFF6 = -10 to x and 0 to y, which gives M -9 1. A T is put
    // before it. The row above shows that a trim already in effect is not repeated.
    QTest::newRow("long move trims first")
        << hex("0101 8001 FFF6 0000 0000") << "S 1 1|T 1 1|M -9 1|E -9 1";
    // A stitch resets the trim state, so the trim after it is recorded again at 1 1.
    QTest::newRow("stitch clears the trim flag")
        << hex("8003 0101 8003") << "T 0 0|S 1 1|T 1 1|E 1 1";
    // 8005 is neither a trim nor a long move. It emits nothing and leaves the trim state set, so
    // the second 8003 adds no T.
    QTest::newRow("other escape does nothing") << hex("8003 8005 8003 0101") << "T 0 0|S 1 1|E 1 1";
    // A lone byte is not a whole stitch record, and it is dropped without an error.
    QTest::newRow("single byte") << hex("05") << "E 0 0";
    QTest::newRow("odd trailing byte") << hex("0101 05") << "S 1 1|E 1 1";
    // The long move needs both x and y. With only one byte of y, the block ends after S 1 1 and no
    // error is raised.
    QTest::newRow("long move cut short ends the block")
        << hex("0101 8001 000A 00") << "S 1 1|E 1 1";
    // Only x and y are required. The two bytes after them may be missing and the move still
    // applies.
    QTest::newRow("long move without its last two bytes")
        << hex("8001 000A 0014") << "T 0 0|M 10 20|E 10 20";
}

void TestVp3::records()
{
    QFETCH(QByteArray, stitches);
    QFETCH(QString, expected);
    // Each row becomes the stitch data of one default block.
    const ReadResult r = readAs("vp3", vp3File({block(stitches)}));
    QCOMPARE(r.error, QString());
    QCOMPARE(dump(*r.pattern), expected);
}

void TestVp3::blocksAndThreads()
{
    // The second block has its own colour, brand and description, and an empty catalogue number.
    Vp3Block second = block(hex("0202"), {0xABCDEF});
    second.description = "Leaf";
    second.catalogNumber = "";
    second.brand = "Madeira";
    // Blocks are read in file order, so the first thread belongs to the default first block.
    const ReadResult r = readAs("vp3", vp3File({block(hex("0101")), second}));
    QCOMPARE(r.error, QString());
    // After the first block a colour change is emitted at 1 1. The 0202 of the second block
    // continues from there to 3 3, so the position carries across blocks.
    QCOMPARE(dump(*r.pattern), QStringLiteral("S 1 1|C 1 1|S 3 3|E 3 3"));
    const auto threads = r.pattern->threadList();
    QCOMPARE(threads.size(), 2);
    QCOMPARE(threads[0]->getHexColor(), QStringLiteral("#112233"));
    QCOMPARE(threads[0]->getDescription(), QStringLiteral("Rose"));
    QCOMPARE(threads[0]->getCatalogNumber(), QStringLiteral("1801"));
    QCOMPARE(threads[0]->getBrand(), QStringLiteral("Sulky"));
    // The thread record supplies no chart, so the chart stays empty.
    QCOMPARE(threads[0]->getChart(), QString());
    // Hex colours come out in lower case.
    QCOMPARE(threads[1]->getHexColor(), QStringLiteral("#abcdef"));
    QCOMPARE(threads[1]->getDescription(), QStringLiteral("Leaf"));
    QCOMPARE(threads[1]->getBrand(), QStringLiteral("Madeira"));
}

void TestVp3::threadColours_data()
{
    QTest::addColumn<QList<quint32>>("colours");
    QTest::addColumn<QString>("expected");
    // A thread record that lists no colours gives black. With several colours, the last one is
    // used.
    QTest::newRow("none is black") << QList<quint32>{} << "#000000";
    QTest::newRow("last of two") << QList<quint32>{0x111111, 0x222222} << "#222222";
}

void TestVp3::threadColours()
{
    QFETCH(QList<quint32>, colours);
    QFETCH(QString, expected);
    const ReadResult r = readAs("vp3", vp3File({block(hex("0101"), colours)}));
    QCOMPARE(r.error, QString());
    QCOMPARE(r.pattern->threadList().at(0)->getHexColor(), expected);
    // In both rows the top byte of getRGB is 0xFF.
    QCOMPARE(r.pattern->threadList().at(0)->getRGB() >> 24, 0xFFu);
}

void TestVp3::threadTexts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // The same bytes are used for all three texts of the record. Valid UTF-8 is decoded as UTF-8.
    QTest::newRow("utf-8") << QByteArray("Gr\xc3\xbcn") << QString::fromUtf8("Grün");
    // Bytes that are not valid UTF-8 fall back to Windows-1252, where 0x93 and 0x94 are the curly
    // double quotes.
    QTest::newRow("windows-1252") << QByteArray("\x93"
                                                "Cherry Red\x94")
                                  << QString::fromUtf8("“Cherry Red”");
    // The right-to-left override, stored here as its three UTF-8 bytes, is removed from the text.
    QTest::newRow("override dropped") << QByteArray("Cherry \xe2\x80\xae"
                                                    "Red")
                                      << "Cherry Red";
}

void TestVp3::threadTexts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    Vp3Block b = block(hex("0101"));
    b.catalogNumber = bytes;
    b.description = bytes;
    b.brand = bytes;
    const ReadResult r = readAs("vp3", vp3File({b}));
    QCOMPARE(r.error, QString());
    const auto thread = r.pattern->threadList().at(0);
    QCOMPARE(thread->getDescription(), text);
    QCOMPARE(thread->getCatalogNumber(), text);
    QCOMPARE(thread->getBrand(), text);
}

void TestVp3::blockStart_data()
{
    QTest::addColumn<int>("designX");
    QTest::addColumn<int>("designY");
    QTest::addColumn<int>("blockX");
    QTest::addColumn<int>("blockY");
    QTest::addColumn<QString>("expected");
    // A start of 0 0 emits no move before the first stitch.
    QTest::newRow("origin adds no move") << 0 << 0 << 0 << 0 << "S 1 1|E 1 1";
    // The design and block offsets are added, divided by 100, and y is negated: x 1000 gives 10
    // and y 500 gives -5. The first stitch then lands at 11 -4.
    QTest::newRow("both coordinates") << 1000 << 500 << 0 << 0 << "M 10 -5|S 11 -4|E 11 -4";
    QTest::newRow("design and block offsets")
        << 1000 << 0 << 250 << -300 << "M 12.5 3|S 13.5 4|E 13.5 4";
    // A start on an axis is a real position and must be reached.
    QTest::newRow("x exactly 0") << 0 << 0 << 0 << -1250 << "M 0 12.5|S 1 13.5|E 1 13.5";
    QTest::newRow("y exactly 0") << 0 << 0 << 700 << 0 << "M 7 0|S 8 1|E 8 1";
}

void TestVp3::blockStart()
{
    QFETCH(int, designX);
    QFETCH(int, designY);
    QFETCH(int, blockX);
    QFETCH(int, blockY);
    QFETCH(QString, expected);
    Vp3Block b = block(hex("0101"));
    // The block carries its own offset. vp3File takes the design offset as two extra arguments.
    b.x = blockX;
    b.y = blockY;
    const ReadResult r = readAs("vp3", vp3File({b}, designX, designY));
    QCOMPARE(r.error, QString());
    QCOMPARE(dump(*r.pattern), expected);
}

void TestVp3::failures_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    // Every length row below expects this same message.
    const QString range = QStringLiteral("VP3 stitch block length out of range.");
    {
        Vp3Block b = block(hex("0101"));
        // lengthAdjust shifts the stored block length from its true value. +1 claims one byte more
        // than the file holds, and -60 makes the length smaller than the block's own header.
        b.lengthAdjust = 1;
        QTest::newRow("one past the end") << vp3File({b}) << range;
        b.lengthAdjust = -60;
        QTest::newRow("shorter than its header") << vp3File({b}) << range;
    }
    {
        // Lengths near the top of the 32-bit range must not wrap when added to the position.
        QByteArray f = vp3File({block(hex("0101"))});
        // The four bytes right after the first 000502 sequence are overwritten as a big-endian
        // 32-bit block length.
        const qsizetype at = f.indexOf(hex("000502")) + 3;
        Bytes b;
        b.d = f;
        // Each patch rewrites the same field of b.d, so each row differs only in the length value.
        b.patch32be(at, 0x7FFFFFFF);
        QTest::newRow("length 0x7fffffff") << QByteArray(b.d) << range;
        b.patch32be(at, 0x80000000u);
        QTest::newRow("length -2^31") << QByteArray(b.d) << range;
        b.patch32be(at, 0xFFFFFFFFu);
        QTest::newRow("length -1") << QByteArray(b.d) << range;
    }
    {
        // The second block claims more than what is left.
        Vp3Block second = block(hex("0101"));
        second.lengthAdjust = 5;
        // The first block is valid, so this row shows the range check also applies to a later
        // block, measured against what remains of the file.
        QTest::newRow("second block") << vp3File({block(hex("0101")), second}) << range;
    }
    {
        QByteArray f = vp3File({block(hex("0101"))});
        // Cut inside the brand string of the thread record.
        const qsizetype at = f.indexOf("Sulky");
        // Keeping only "Su" of the brand ends the file inside a string. That gives the plain
        // end-of-file message with no offset detail.
        QTest::newRow("string cut") << f.left(at + 2) << "Unexpected end of file.";
    }
    // Forty bytes cut the header, and the reader fails on a skip at 0x23 in a 0x28-byte file.
    QTest::newRow("header cut") << vp3File({}).left(40)
                                << "Unexpected end of file: skip at offset 0x23 (file size 0x28)";
    {
        QByteArray f = vp3File({});
        // The last byte is read as the block count. Set to 1, the reader tries to skip into a
        // block at the very end of the file. The %1 fills both the offset and the size with the
        // same hex value.
        f[f.size() - 1] = 1; // one block announced, none stored
        QTest::newRow("missing block") << f
                                       << QStringLiteral("Unexpected end of file: skip at offset "
                                                         "0x%1 (file size 0x%1)")
                                              .arg(f.size(), 0, 16);
    }
}

void TestVp3::failures()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QCOMPARE(readAs("vp3", file).error, error);
}

QY_TEST_GUILESS_MAIN(TestVp3)
#include "test_vp3.moc"
