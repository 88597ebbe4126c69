/*
 * Tests the HUS decompressor directly, on hand-built bit streams and on output of the test
 * compressor and token encoder. expand runs one decompress call and turns an IOException into an
 * error string, so each test checks both the bytes produced and the exact message. Expected-length
 * rows fix the rule that 0 or a negative value means no bound. Other tests reach into init and
 * walkTree to check bounded tree walks, and exercise QByteArrayWrapper's reads and writes on their
 * own.
 */
#include "embroidery/IOException.h"
#include "embroidery/formats/HusDecompressor.h"

#include "support/embroidery/builders_formats.h"
#include "support/main/TestMain.h"

#include <QtTest>

using namespace Embroidery;
using ebtest::BitWriter;
using ebtest::HusToken;

namespace {

// Runs the decompressor; returns the output, or sets error to the exception's message.
QByteArray expand(QByteArray input, long expected, QString* error = nullptr)
{
    // The output is returned even after a throw, holding whatever was written first, so callers
    // can check that nothing past a bound or a bad table was written.
    QByteArray output;
    try {
        HusDecompressor d(&input, &output, long(input.size()), 10, expected);
        d.decompress();
    } catch (const IOException& e) {
        // Without an error pointer a failure is only logged, and the caller sees it through the
        // output content.
        if (error)
            *error = e.message();
        else
            qWarning() << "unexpected failure:" << e.message();
    }
    return output;
}

// A linear congruential generator: a given seed always yields the same bytes, so rows are
// reproducible, and bits 16 to 23 of each state become the next byte.
QByteArray pseudoRandom(int n, quint32 seed)
{
    QByteArray out;
    for (int i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        out.append(char(seed >> 16));
    }
    return out;
}

} // namespace

class TestHusDecompressor : public QObject
{
    Q_OBJECT

private slots:
    void endSymbolOnlyGivesEmptyOutput();
    void roundTrip_data();
    void roundTrip();
    void copies_data();
    void copies();
    void expectedLengthBound_data();
    void expectedLengthBound();
    void blockSizeZeroMeansFullBlock();
    void manyBlocks();
    void codesLongerThanTheTable();
    void fillBytesRepeatTheFirstChunkByte();
    void emptyInputRunsOutOfData();
    void malformedTables_data();
    void malformedTables();
    void wrapper();
    void treeWalkWithoutEndIsCutOff();
    void zeroCostSymbols_data();
    void zeroCostSymbols();
};

void TestHusDecompressor::endSymbolOnlyGivesEmptyOutput()
{
    QString error;
    // With no tokens, husEncode writes a stream whose only symbol is the end symbol.
    const QByteArray out = expand(ebtest::husEncode({}), 0, &error);
    QCOMPARE(error, QString());
    QVERIFY(out.isEmpty());
}

void TestHusDecompressor::roundTrip_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("one byte") << QByteArray("A");
    QTest::newRow("text") << QByteArray("embroidery designs of every kind");
    QTest::newRow("all byte values") << [] {
        QByteArray a;
        for (int i = 0; i < 256; ++i)
            a.append(char(i));
        return a;
    }();
    // Longer than the window, so flushes and the window wrap are crossed.
    QTest::newRow("5000 random bytes") << pseudoRandom(5000, 7);
    // Long runs of one byte lead the compressor to use copies rather than literals.
    QTest::newRow("runs") << QByteArray(3000, 'x') + QByteArray(10, 'y') + QByteArray(700, '\0');
}

void TestHusDecompressor::roundTrip()
{
    QFETCH(QByteArray, data);
    QString error;
    // An expected length of 0 sets no bound on the output.
    const QByteArray out = expand(ebtest::husCompress(data), 0, &error);
    QCOMPARE(error, QString());
    QCOMPARE(out, data);
}

void TestHusDecompressor::copies_data()
{
    QTest::addColumn<QList<HusToken>>("tokens");
    QTest::addColumn<QByteArray>("expected");
    // Distance d copies from d + 1 bytes back, and copies may overlap what they write, so 'A' and
    // copy(3, 0) give AAAA.
    QTest::newRow("distance 0 repeats the previous byte")
        << QList<HusToken>{HusToken::lit('A'), HusToken::copy(3, 0)} << QByteArray("AAAA");
    // The window starts zeroed, so a copy made before any output yields zero bytes.
    QTest::newRow("before the first byte copies the zeroed window")
        << QList<HusToken>{HusToken::copy(3, 5), HusToken::lit('B')} << QByteArray("\0\0\0B", 4);
    // Distance 1 reaches two back; the overlapping copy repeats the pair, turning ab into ababab.
    QTest::newRow("distance 1 reaches two back")
        << QList<HusToken>{HusToken::lit('a'), HusToken::lit('b'), HusToken::copy(4, 1)}
        << QByteArray("ababab");
    // 256 is the longest copy length: 'z' plus 256 copies makes 257 bytes.
    QTest::newRow("longest copy") << QList<HusToken>{HusToken::lit('z'), HusToken::copy(256, 0)}
                                  << QByteArray(257, 'z');
    // Distance 5 reaches six back, to 'p'; encoding this distance needs extra bits after its code.
    QTest::newRow("distance with extra bits")
        << QList<HusToken>{HusToken::lit('p'),  HusToken::lit('q'), HusToken::lit('r'),
                           HusToken::lit('s'),  HusToken::lit('t'), HusToken::lit('u'),
                           HusToken::copy(3, 5)}
        << QByteArray("pqrstupqr");
}

void TestHusDecompressor::copies()
{
    QFETCH(QList<HusToken>, tokens);
    QFETCH(QByteArray, expected);
    QString error;
    QCOMPARE(expand(ebtest::husEncode(tokens), 0, &error), expected);
    QCOMPARE(error, QString());
}

void TestHusDecompressor::expectedLengthBound_data()
{
    QTest::addColumn<int>("produced");
    QTest::addColumn<long>("expected");
    QTest::addColumn<QString>("error");
    QTest::newRow("one over") << 11 << 10L
                              << "HusDecompressor: decompressed output exceeds expected length 10";
    QTest::newRow("exact") << 10 << 10L << QString();
    QTest::newRow("shorter") << 9 << 10L << QString();
    QTest::newRow("no bound") << 3000 << 0L << QString();
    // A negative expected length behaves like 0 and sets no bound.
    QTest::newRow("negative is no bound") << 3000 << -1L << QString();
    QTest::newRow("over by a window") << 3000 << 1024L
                                      << "HusDecompressor: decompressed output exceeds expected "
                                         "length 1024";
}

void TestHusDecompressor::expectedLengthBound()
{
    QFETCH(int, produced);
    QFETCH(long, expected);
    QFETCH(QString, error);
    QString actual;
    const QByteArray data = pseudoRandom(produced, 3);
    const QByteArray out = expand(ebtest::husCompress(data), expected, &actual);
    QCOMPARE(actual, error);
    // A bound at or above the data length returns all of it. A smaller bound fails instead of
    // truncating silently.
    if (error.isEmpty())
        QCOMPARE(out, data);
    else
        QVERIFY(out.size() <= expected); // nothing past the bound is written
}

void TestHusDecompressor::blockSizeZeroMeansFullBlock()
{
    // 65,535 literals and the end symbol make exactly 65,536 symbols in one block whose size
    // field is 0; a decoder taking 0 literally would read a new block header instead.
    const QByteArray data = pseudoRandom(65535, 11);
    QList<HusToken> tokens;
    for (char c : data)
        tokens.append(HusToken::lit(uchar(c)));
    QString error;
    // The second argument writes 0 into the block size field, the value that stands for 65,536
    // symbols.
    const QByteArray out = expand(ebtest::husEncode(tokens, 0), 0, &error);
    QCOMPARE(error, QString());
    QCOMPARE(out, data);
}

void TestHusDecompressor::manyBlocks()
{
    // 200000 bytes span several blocks, each of at most 65,536 symbols, and the bound equals the
    // exact length.
    const QByteArray data = pseudoRandom(200000, 5);
    QString error;
    QCOMPARE(expand(ebtest::husCompress(data), 200000, &error), data);
    QCOMPARE(error, QString());
}

void TestHusDecompressor::codesLongerThanTheTable()
{
    // Literal/length codes of 13 to 16 bits and distance codes of 13 and 14 bits do not fit
    // the lookup tables (12 and 8 bits) and are decoded through the tree nodes.
    std::vector<int> lit(511, 0);
    lit['a'] = 1;
    lit['b'] = 2;
    lit[256] = 3; // copy of 3 bytes
    for (int c = 'c'; c <= 'n'; ++c)
        lit[size_t(c)] = 4 + (c - 'c'); // 4..15
    lit['o'] = 16;
    lit[510] = 16;
    // The distance lengths are complete as well: lengths 1 to 12 give 1 - 1/2^12, then one 13-bit
    // and two 14-bit codes add 1/2^13 + 2/2^14 = 1/2^12.
    std::vector<int> dist(15, 0);
    for (int d = 3; d < 15; ++d)
        dist[size_t(d)] = d - 2; // 1..12
    dist[0] = 13;
    dist[1] = 14;
    dist[2] = 14;
    // Pre-tree: 13 lengths of 4 give 13/16 and 6 lengths of 5 give 6/32 = 3/16, which fills the
    // code space.
    std::vector<int> pre(19, 4);
    for (int s = 13; s < 19; ++s)
        pre[size_t(s)] = 5;
    const auto litCodes = ebtest::canonicalCodes(lit);
    const auto distCodes = ebtest::canonicalCodes(dist);
    const auto preCodes = ebtest::canonicalCodes(pre);

    BitWriter w;
    // Lengths 0 to 6 take 3 bits. A larger length c writes 111 (7), then c - 7 more one bits and a
    // zero; c = 16 writes 12 ones and a zero.
    const auto length = [&w](int c) {
        if (c < 7)
            w.put(quint32(c), 3);
        else
            w.put((1u << (c - 3)) - 2, c - 3); // c - 4 one bits and a zero
    };
    const auto preSym = [&](int s) { w.put(preCodes[size_t(s)], pre[size_t(s)]); };
    // Runs of fewer than 20 zeros use pre-tree symbol 0 once per entry. Longer runs use symbol 2
    // followed by a 9-bit count of n - 20.
    const auto zeros = [&](int n) {
        if (n < 20) {
            while (n-- > 0)
                preSym(0);
            return;
        }
        preSym(2);
        w.put(quint32(n - 20), 9);
    };
    // There are 9 symbols: the 8 literals and copies below, plus the end symbol 510.
    w.put(9, 16); // symbols in the block
    // Then come 19 pre-tree lengths in the length encoding, with a 2-bit field written as 0 after
    // the third.
    w.put(19, 5);
    for (int i = 0; i < 19; ++i) {
        length(pre[size_t(i)]);
        if (i == 2)
            w.put(0, 2);
    }
    // Then 511 literal/length entries through the pre-tree: length L is written as symbol L + 2,
    // and zero runs go through zeros.
    w.put(511, 9);
    for (int i = 0; i < 511;) {
        if (lit[size_t(i)] > 0) {
            preSym(lit[size_t(i)] + 2);
            ++i;
            continue;
        }
        int run = 0;
        while (i + run < 511 && lit[size_t(i + run)] == 0)
            ++run;
        zeros(run);
        i += run;
    }
    // The 15 distance lengths use the plain length encoding, not the pre-tree.
    w.put(15, 5);
    for (int d = 0; d < 15; ++d)
        length(dist[size_t(d)]);
    const auto literal = [&](int s) { w.put(litCodes[size_t(s)], lit[size_t(s)]); };
    // Literal/length symbol 256 is a copy of 3 bytes, followed by the distance code and any extra
    // bits; distance symbol 2 with one extra bit of 1 gives distance 3.
    const auto copy3 = [&](int d, int extraBits, int extra) {
        literal(256);
        w.put(distCodes[size_t(d)], dist[size_t(d)]);
        if (extraBits > 0)
            w.put(quint32(extra), extraBits);
    };
    literal('a');
    copy3(0, 0, 0); // distance 0
    literal('b');
    copy3(1, 0, 0); // distance 1
    literal('c');
    literal('n');
    literal('o');
    copy3(2, 1, 1); // distance 3
    literal(510);

    QString error;
    // Traced: a and a copy from one back give aaaa; b and a copy from two back add bab; c, n, o
    // and a copy from four back add cno then acn.
    QCOMPARE(expand(w.finish(), 0, &error), QByteArray("aaaababacnoacn"));
    QCOMPARE(error, QString());
}

void TestHusDecompressor::fillBytesRepeatTheFirstChunkByte()
{
    // The data stops before the end symbol. Past the data the first byte of the chunk (0xFF,
    // from the block size) is used again; its one bits form the 9-bit end code.
    BitWriter w;
    // A block size of 0xFFFF makes the first byte of the stream 0xFF.
    w.put(0xFFFF, 16);
    ebtest::husWriteTrees(w);
    for (char c : QByteArray("xyz"))
        w.put(quint32(uchar(c)) + 1, 9); // literals 1..510 have the 9-bit codes 2..511
    // The first finish fixes the stream length; the one bits written next only fill the unused
    // tail of the last byte, and left cuts the stream back to that length.
    QByteArray stream = w.finish();
    w.put(0x7F, 7); // pad the last byte with one bits
    stream = w.finish().left(stream.size());
    QCOMPARE(uchar(stream.at(0)), uchar(0xFF));

    QString error;
    QCOMPARE(expand(stream, 0, &error), QByteArray("xyz"));
    QCOMPARE(error, QString());
}

void TestHusDecompressor::emptyInputRunsOutOfData()
{
    QString error;
    // With no bytes at all, the block size cannot even be read.
    expand(QByteArray(), 0, &error);
    QCOMPARE(error, QStringLiteral("Unexpected end of compressed data"));
}

void TestHusDecompressor::malformedTables_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QString>("error");

    {
        // Pre-tree symbols 2 and 3 with one bit each; the literal lengths start with a run of
        // 20 + 511 zeros, which runs past the 511 entries.
        BitWriter w;
        w.put(1, 16);
        w.put(4, 5);
        w.put(0, 3);
        w.put(0, 3);
        w.put(1, 3);
        w.put(0, 2);
        w.put(1, 3);
        w.put(511, 9);
        w.put(0, 1); // pre-tree symbol 2
        w.put(511, 9);
        QTest::newRow("literal lengths overrun")
            << w.finish()
            << "HusDecompressor: ucharBufferBig[511] out of bounds (limit 511) in "
               "anotherInterestingTreeRoutine";
    }
    {
        BitWriter w;
        w.put(1, 16);
        w.put(20, 5); // 20 pre-tree lengths for 19 symbols
        for (int i = 0; i < 20; ++i) {
            w.put(0, 3);
            if (i == 2)
                w.put(0, 2);
        }
        QTest::newRow("pre-tree lengths overrun")
            << w.finish()
            << "HusDecompressor: ucharBuffer[19] out of bounds (limit 19) in loadBuffers";
    }
    {
        BitWriter w;
        w.put(1, 16);
        w.put(1, 5);
        w.put(7, 3);
        w.put(0x3FF, 10); // ten more 1 bits: length 17
        w.put(0, 1);
        QTest::newRow("code length above 16")
            << w.finish()
            << "HusDecompressor: code length 17 at charBuffer[0] exceeds 16 in initTrees";
    }
    {
        BitWriter w;
        w.put(1, 16);
        w.put(3, 5);
        w.put(1, 3);
        w.put(1, 3);
        w.put(1, 3);
        w.put(0, 2);
        // Three one-bit codes claim 3 × 32,768 = 98,304 of the 65,536 code space.
        QTest::newRow("oversubscribed")
            << w.finish()
            << "HusDecompressor: Huffman tree oversubscribed (code space 98304 > 65536) in "
               "initTrees";
    }
    {
        // A single one-bit code fills only half the code space.
        BitWriter w;
        w.put(1, 16);
        w.put(1, 5);
        w.put(1, 3);
        QTest::newRow("incomplete") << w.finish()
                                    << "HusDecompressor: Huffman tree not full (code space check "
                                       "failed) in initTrees";
    }
}

void TestHusDecompressor::malformedTables()
{
    QFETCH(QByteArray, stream);
    QFETCH(QString, error);
    QString actual;
    const QByteArray out = expand(stream, 0, &actual);
    QCOMPARE(actual, error);
    // A table error stops decoding before any byte is written.
    QVERIFY(out.isEmpty());
}

// Links that never lead to a symbol (here: with a limit of 0 every value counts as a node, and
// the cleared links point back at node 0) would walk forever; the walk stops after as many
// steps as there are nodes.
void TestHusDecompressor::treeWalkWithoutEndIsCutOff()
{
    QByteArray input = QByteArray(4, '\0');
    QByteArray output;
    HusDecompressor d(&input, &output, long(input.size()), 10, 0);
    d.init();
    QString error;
    try {
        d.walkTree(5, 0x80, 0);
    } catch (const IOException& e) {
        error = e.message();
    }
    QCOMPARE(error, QStringLiteral("HusDecompressor: mTreeBuffer[0] out of bounds (limit 1021) in "
                                   "walkTree"));
    // A walk that reaches a symbol ends normally.
    QCOMPARE(int(d.walkTree(600, 0x80, 511)), 0);
}

void TestHusDecompressor::zeroCostSymbols_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("3") << 3;
    QTest::newRow("257") << 257;
    QTest::newRow("258, rest below a copy") << 258;
    // 65535 × 256 + 1000 = 16,777,960 bytes, which is more than one block of 65,535 longest copies
    // can produce.
    QTest::newRow("a full block and more") << 65535 * 256 + 1000;
}

// Trees of a single symbol cost no bit per symbol: a handful of bytes expands to any length.
void TestHusDecompressor::zeroCostSymbols()
{
    QFETCH(int, length);
    const QByteArray stream = ebtest::husZeroCostSection(length);
    QVERIFY(stream.size() < 100);
    // The bound equals the length, so the full expansion is produced without tripping it.
    const QByteArray out = expand(stream, length);
    QCOMPARE(out.size(), qsizetype(length));
    QCOMPARE(out.count('\0'), qsizetype(length));
}

void TestHusDecompressor::wrapper()
{
    QByteArray bytes("\x01\xfe", 2);
    QByteArrayWrapper in(&bytes, QIODevice::ReadOnly);
    // ReadChar returns each byte as 0 to 255 and -1 past the end, so 0xFE is not sign-extended.
    QCOMPARE(in.GetSize(), qint64(2));
    QCOMPARE(in.ReadChar(), 1);
    QCOMPARE(in.ReadChar(), 0xFE);
    QCOMPARE(in.ReadChar(), -1);

    unsigned char buffer[8] = {};
    QByteArrayWrapper again(&bytes, QIODevice::ReadOnly);
    // ReadBuffer returns the count read: 2 of the 8 asked for, then 0 at the end.
    QCOMPARE(again.ReadBuffer(buffer, 8), 2ul);
    QCOMPARE(again.ReadBuffer(buffer, 8), 0ul);

    const unsigned char data[3] = {1, 2, 3};
    QByteArray target("x");
    {
        // Append mode keeps the existing "x", and the inner scope ends the wrapper before target
        // is checked.
        QByteArrayWrapper out(&target, QIODevice::WriteOnly | QIODevice::Append);
        out.WriteBuffer(data, 3);
    }
    QCOMPARE(target, QByteArray("x\x01\x02\x03"));

    QByteArrayWrapper readOnly(&bytes, QIODevice::ReadOnly);
    try {
        // Writing through a read-only wrapper throws an IOException.
        readOnly.WriteBuffer(data, 3);
        QFAIL("no exception");
    } catch (const IOException& e) {
        QCOMPARE(e.message(), QStringLiteral("Failed to write decompressed data"));
    }
}

QY_TEST_GUILESS_MAIN(TestHusDecompressor)
#include "test_husdecompressor.moc"
