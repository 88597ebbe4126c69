/*
 * Exercises ReadHelper, a cursor over a byte array that is loaded with setData. It covers
 * fixed-width integers in both byte orders, NUL-terminated and fixed-field strings, raw data,
 * readFully, skip and seek, and the static signed-conversion helpers. A read that runs past the
 * data throws IOException. Its message names the method, an offset in hex and the file size. For
 * integers and readData the cursor is left where it was before the call; readFully instead reports
 * running short through its return value.
 */
#include "embroidery/IOException.h"
#include "embroidery/ReadHelper.h"

#include "support/embroidery/builders.h"
#include "support/main/TestMain.h"

#include <QtTest>

using namespace Embroidery;

class TestReadHelper : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void integers_data();
    void integers();
    void shortReadsThrowAndKeepCursor_data();
    void shortReadsThrowAndKeepCursor();
    void readStringStopsAfterNul();
    void readStringLimits();
    void readStringAtEnd();
    void readStringFromSingleByteWriters_data();
    void readStringFromSingleByteWriters();
    void readFixedStringConsumesWholeField();
    void readData();
    void readFully();
    void skipAndSeek();
    void emptyData();
    void signedHelpers_data();
    void signedHelpers();
};

void TestReadHelper::integers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("advance");
    // readInt8 is unsigned: fe gives 254, not -2.
    QTest::newRow("int8") << QByteArray::fromHex("fe") << "8" << 254 << 1;
    QTest::newRow("int16LE") << QByteArray::fromHex("3412") << "16LE" << 0x1234 << 2;
    QTest::newRow("int16LE max") << QByteArray::fromHex("ffff") << "16LE" << 65535 << 2;
    QTest::newRow("int16BE") << QByteArray::fromHex("1234") << "16BE" << 0x1234 << 2;
    QTest::newRow("int24LE") << QByteArray::fromHex("563412") << "24LE" << 0x123456 << 3;
    QTest::newRow("int24BE") << QByteArray::fromHex("ffffff") << "24BE" << 0xFFFFFF << 3;
    // 32-bit reads return a signed int, so ffffffff gives -1 and 80000000 gives the minimum int.
    QTest::newRow("int32LE -1") << QByteArray::fromHex("ffffffff") << "32LE" << -1 << 4;
    QTest::newRow("int32LE") << QByteArray::fromHex("78563412") << "32LE" << 0x12345678 << 4;
    QTest::newRow("int32BE") << QByteArray::fromHex("80000000") << "32BE"
                             << std::numeric_limits<int>::min() << 4;
}

// Maps a row's op name to a read method. Any name not matched earlier falls through to
// readInt32BE, which is how the "32BE" rows are served.
static int readOp(ReadHelper& h, const QString& op)
{
    if (op == "8")
        return h.readInt8();
    if (op == "16LE")
        return h.readInt16LE();
    if (op == "16BE")
        return h.readInt16BE();
    if (op == "24LE")
        return h.readInt24LE();
    if (op == "24BE")
        return h.readInt24BE();
    if (op == "32LE")
        return h.readInt32LE();
    return h.readInt32BE();
}

void TestReadHelper::integers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, op);
    QFETCH(int, expected);
    QFETCH(int, advance);
    ReadHelper h;
    // Two extra bytes follow the value, so the tell() check proves the read consumed only its own
    // width and not everything available.
    h.setData(bytes + "xx");
    QCOMPARE(readOp(h, op), expected);
    QCOMPARE(h.tell(), qint64(advance));
}

void TestReadHelper::shortReadsThrowAndKeepCursor_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("message");
    // One byte read of the three, then the read does not fit.
    QTest::newRow("int16LE") << "16LE"
                             << "Unexpected end of file: readInt16LE at offset 0x2 (file size 0x3)";
    QTest::newRow("int16BE") << "16BE"
                             << "Unexpected end of file: readInt16BE at offset 0x2 (file size 0x3)";
    QTest::newRow("int24LE") << "24LE"
                             << "Unexpected end of file: readInt24LE at offset 0x2 (file size 0x3)";
    QTest::newRow("int24BE") << "24BE"
                             << "Unexpected end of file: readInt24BE at offset 0x2 (file size 0x3)";
    QTest::newRow("int32LE") << "32LE"
                             << "Unexpected end of file: readInt32LE at offset 0x2 (file size 0x3)";
    QTest::newRow("int32BE") << "32BE"
                             << "Unexpected end of file: readInt32BE at offset 0x2 (file size 0x3)";
}

void TestReadHelper::shortReadsThrowAndKeepCursor()
{
    QFETCH(QString, op);
    QFETCH(QString, message);
    ReadHelper h;
    // Three bytes with the cursor at 2 leave one byte, and every op in the rows needs at least
    // two.
    h.setData(QByteArray::fromHex("010203"));
    h.skip(2);
    try {
        readOp(h, op);
        QFAIL("no exception");
    } catch (const IOException& e) {
        QCOMPARE(e.message(), message);
    }
    // After the failed read the cursor is still 2, so the last byte (3) can still be read. A
    // further readInt8 at offset 3 then throws.
    QCOMPARE(h.tell(), qint64(2));
    QCOMPARE(h.readInt8(), 3);
    try {
        h.readInt8();
        QFAIL("no exception");
    } catch (const IOException& e) {
        QCOMPARE(e.message(),
                 QString("Unexpected end of file: readInt8 at offset 0x3 (file size 0x3)"));
    }
}

void TestReadHelper::readStringStopsAfterNul()
{
    ReadHelper h;
    // The data is "AB", a NUL, then "CDEFG". readString(8) returns "AB" and leaves the cursor just
    // past the NUL at 3, not at 8. The next readString(2) starts at "C".
    h.setData(QByteArray::fromHex("4142004344454647"));
    QCOMPARE(h.readString(8), QString("AB"));
    QCOMPARE(h.tell(), qint64(3));
    QCOMPARE(h.readString(2), QString("CD"));
    QCOMPARE(h.tell(), qint64(5));
}

void TestReadHelper::readStringLimits()
{
    ReadHelper h;
    // Zero and negative lengths return an empty string without moving. Length 2 takes both bytes
    // and decodes them as UTF-8 into one character.
    h.setData("\xc3\xa4x");
    QCOMPARE(h.readString(0), QString());
    QCOMPARE(h.readString(-5), QString());
    QCOMPARE(h.tell(), qint64(0));
    QCOMPARE(h.readString(2), QString::fromUtf8("\xc3\xa4"));
}

void TestReadHelper::readStringAtEnd()
{
    ReadHelper h;
    h.setData("abc");
    try {
        // With 3 bytes, asking for 5 throws. Unlike the integer reads, the message reports offset
        // 0x3, and atEnd() holds afterwards, so the cursor is not kept at 0.
        h.readString(5);
        QFAIL("no exception");
    } catch (const IOException& e) {
        QCOMPARE(e.message(),
                 QString("Unexpected end of file: readString at offset 0x3 (file size 0x3)"));
    }
    QVERIFY(h.atEnd());
}

void TestReadHelper::readStringFromSingleByteWriters_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Each length includes the trailing NUL. The windows-1252 row shows that bytes which are not
    // valid UTF-8 still decode, here into curly quotes. The last row shows that the three bytes
    // between "Cherry " and "Red" are removed from the result.
    QTest::newRow("utf-8") << QByteArray("Gr\xc3\xbcn\0", 5) << QString::fromUtf8("Grün");
    QTest::newRow("windows-1252") << QByteArray("\x93"
                                                "Cherry\x94\0",
                                                9)
                                  << QString::fromUtf8("“Cherry”");
    QTest::newRow("override dropped") << QByteArray("Cherry \xe2\x80\xae"
                                                    "Red\0",
                                                    14)
                                      << "Cherry Red";
}

void TestReadHelper::readStringFromSingleByteWriters()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    ReadHelper h;
    // The appended "tail" must stay unread: tell() equals exactly the field length.
    h.setData(bytes + "tail");
    QCOMPARE(h.readString(int(bytes.size())), text);
    QCOMPARE(h.tell(), qint64(bytes.size()));
}

void TestReadHelper::readFixedStringConsumesWholeField()
{
    ReadHelper h;
    // readFixedString(8) returns the text before the NUL but always advances the full 8 bytes. The
    // next byte read is therefore 'H', the ninth byte.
    h.setData(QByteArray("AB\0CDEFGH", 9));
    QCOMPARE(h.readFixedString(8), QString("AB"));
    QCOMPARE(h.tell(), qint64(8));
    QCOMPARE(h.readInt8(), int('H'));
}

void TestReadHelper::readData()
{
    ReadHelper h;
    h.setData("abcdef");
    // A zero length returns an empty array. Asking for 3 bytes at cursor 4 of 6 throws and leaves
    // the cursor at 4, a negative length also throws, and the remaining 2 bytes still read
    // afterwards.
    QCOMPARE(h.readData(0), QByteArray());
    QCOMPARE(h.readData(4), QByteArray("abcd"));
    try {
        h.readData(3);
        QFAIL("no exception");
    } catch (const IOException& e) {
        QCOMPARE(e.message(),
                 QString("Unexpected end of file: readData at offset 0x4 (file size 0x6)"));
    }
    QCOMPARE(h.tell(), qint64(4));
    QVERIFY_THROWS_EXCEPTION(IOException, h.readData(-1));
    QCOMPARE(h.readData(2), QByteArray("ef"));
}

void TestReadHelper::readFully()
{
    ReadHelper h;
    h.setData("abcdefgh");
    h.skip(4);
    char buffer[10] = {};
    // readFully copies what is left and returns that count (4 of the 10 asked for) instead of
    // throwing. At the end, or with a negative length, it returns -1 and does not move the cursor.
    QCOMPARE(h.readFully(buffer, 10), qint64(4));
    QCOMPARE(QByteArray(buffer, 4), QByteArray("efgh"));
    QCOMPARE(h.readFully(buffer, 10), qint64(-1));
    h.seek(0);
    QCOMPARE(h.readFully(buffer, -1), qint64(-1));
    QCOMPARE(h.tell(), qint64(0));
}

void TestReadHelper::skipAndSeek()
{
    ReadHelper h;
    h.setData("abcd");
    // Skipping exactly to the size is allowed and lands on atEnd().
    h.skip(4);
    QVERIFY(h.atEnd());
    h.seek(3);
    try {
        // From offset 3 of 4, a skip of 2 throws and the cursor stays at 3. A negative skip also
        // throws.
        h.skip(2);
        QFAIL("no exception");
    } catch (const IOException& e) {
        QCOMPARE(e.message(),
                 QString("Unexpected end of file: skip at offset 0x3 (file size 0x4)"));
    }
    QCOMPARE(h.tell(), qint64(3));
    QVERIFY_THROWS_EXCEPTION(IOException, h.skip(-1));
    h.seek(h.size());
    QVERIFY(h.atEnd());
    try {
        // seek(size()) is valid, but seek(5) throws. Its message reports the current cursor (0x4),
        // not the target. seek(-1) throws as well, and the cursor stays at 4.
        h.seek(5);
        QFAIL("no exception");
    } catch (const IOException& e) {
        QCOMPARE(e.message(),
                 QString("Unexpected end of file: seek at offset 0x4 (file size 0x4)"));
    }
    QVERIFY_THROWS_EXCEPTION(IOException, h.seek(-1));
    QCOMPARE(h.tell(), qint64(4));
    // A length so large that cursor plus length cannot fit in qint64 must still throw.
    QVERIFY_THROWS_EXCEPTION(IOException, h.skip(std::numeric_limits<qint64>::max()));
}

void TestReadHelper::emptyData()
{
    ReadHelper h;
    // On empty data, seek(0), skip(0) and readString(0) do nothing and do not throw. readString(8)
    // throws at offset 0, and readFully returns -1.
    h.setData(QByteArray());
    QCOMPARE(h.size(), qint64(0));
    QVERIFY(h.atEnd());
    h.seek(0);
    h.skip(0);
    QCOMPARE(h.readString(0), QString());
    try {
        h.readString(8);
        QFAIL("no exception");
    } catch (const IOException& e) {
        QCOMPARE(e.message(),
                 QString("Unexpected end of file: readString at offset 0x0 (file size 0x0)"));
    }
    char c;
    QCOMPARE(h.readFully(&c, 1), qint64(-1));
}

void TestReadHelper::signedHelpers_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    // signed8 uses only the low 8 bits: 200 gives -56, and 0x1FF keeps 0xFF, giving -1. signed16
    // takes either one 16-bit value or a high and a low byte: 0x01, 0x02 is 0x0102, which is 258.
    // signed24 treats 0x800000 as the most negative value.
    QTest::newRow("signed8 200") << ReadHelper::signed8(200) << -56;
    QTest::newRow("signed8 127") << ReadHelper::signed8(127) << 127;
    QTest::newRow("signed8 high bits ignored") << ReadHelper::signed8(0x1FF) << -1;
    QTest::newRow("signed16 0xFFFE") << ReadHelper::signed16(0xFFFE) << -2;
    QTest::newRow("signed16 hi lo") << ReadHelper::signed16(0xFF, 0xFE) << -2;
    QTest::newRow("signed16 hi lo positive") << ReadHelper::signed16(0x01, 0x02) << 258;
    QTest::newRow("signed24 0x800000") << ReadHelper::signed24(0x800000) << -8388608;
    QTest::newRow("signed24 0x7FFFFF") << ReadHelper::signed24(0x7FFFFF) << 8388607;
}

// The helpers are evaluated in the data function; this slot only compares the stored pair.
void TestReadHelper::signedHelpers()
{
    QFETCH(int, value);
    QFETCH(int, expected);
    QCOMPARE(value, expected);
}

QY_TEST_GUILESS_MAIN(TestReadHelper)
#include "test_readhelper.moc"
