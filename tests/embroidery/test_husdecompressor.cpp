#include "embroidery/HusDecompressor.h"
#include "embroidery/IOException.h"

#include "builders_formats.h"

#include <QtTest>

using namespace Embroidery;
using ebtest::BitWriter;
using ebtest::HusToken;

namespace {

// Runs the decompressor; returns the output, or sets error to the exception's message.
QByteArray expand(QByteArray input, long expected, QString* error = nullptr)
{
    QByteArray output;
    try {
        HusDecompressor d(&input, &output, long(input.size()), 10, expected);
        d.decompress();
    } catch (const IOException& e) {
        if (error)
            *error = e.message();
        else
            qWarning() << "unexpected failure:" << e.message();
    }
    return output;
}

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
    void emptyInputRunsOutOfData();
    void malformedTables_data();
    void malformedTables();
    void wrapper();
};

void TestHusDecompressor::endSymbolOnlyGivesEmptyOutput()
{
    QString error;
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
    QTest::newRow("runs") << QByteArray(3000, 'x') + QByteArray(10, 'y') + QByteArray(700, '\0');
}

void TestHusDecompressor::roundTrip()
{
    QFETCH(QByteArray, data);
    QString error;
    const QByteArray out = expand(ebtest::husCompress(data), 0, &error);
    QCOMPARE(error, QString());
    QCOMPARE(out, data);
}

void TestHusDecompressor::copies_data()
{
    QTest::addColumn<QList<HusToken>>("tokens");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("distance 0 repeats the previous byte")
        << QList<HusToken>{HusToken::lit('A'), HusToken::copy(3, 0)} << QByteArray("AAAA");
    QTest::newRow("before the first byte copies the zeroed window")
        << QList<HusToken>{HusToken::copy(3, 5), HusToken::lit('B')} << QByteArray("\0\0\0B", 4);
    QTest::newRow("distance 1 reaches two back")
        << QList<HusToken>{HusToken::lit('a'), HusToken::lit('b'), HusToken::copy(4, 1)}
        << QByteArray("ababab");
    QTest::newRow("longest copy") << QList<HusToken>{HusToken::lit('z'), HusToken::copy(256, 0)}
                                  << QByteArray(257, 'z');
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
    const QByteArray out = expand(ebtest::husEncode(tokens, 0), 0, &error);
    QCOMPARE(error, QString());
    QCOMPARE(out, data);
}

void TestHusDecompressor::manyBlocks()
{
    const QByteArray data = pseudoRandom(200000, 5);
    QString error;
    QCOMPARE(expand(ebtest::husCompress(data), 200000, &error), data);
    QCOMPARE(error, QString());
}

void TestHusDecompressor::emptyInputRunsOutOfData()
{
    QString error;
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
        QTest::newRow("oversubscribed")
            << w.finish()
            << "HusDecompressor: Huffman tree oversubscribed (code space 98304 > 65536) in "
               "initTrees";
    }
    {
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
    QVERIFY(out.isEmpty());
}

void TestHusDecompressor::wrapper()
{
    QByteArray bytes("\x01\xfe", 2);
    QByteArrayWrapper in(&bytes, QIODevice::ReadOnly);
    QCOMPARE(in.GetSize(), qint64(2));
    QCOMPARE(in.ReadChar(), 1);
    QCOMPARE(in.ReadChar(), 0xFE);
    QCOMPARE(in.ReadChar(), -1);

    unsigned char buffer[8] = {};
    QByteArrayWrapper again(&bytes, QIODevice::ReadOnly);
    QCOMPARE(again.ReadBuffer(buffer, 8), 2ul);
    QCOMPARE(again.ReadBuffer(buffer, 8), 0ul);

    const unsigned char data[3] = {1, 2, 3};
    QByteArray target("x");
    {
        QByteArrayWrapper out(&target, QIODevice::WriteOnly | QIODevice::Append);
        out.WriteBuffer(data, 3);
    }
    QCOMPARE(target, QByteArray("x\x01\x02\x03"));

    QByteArrayWrapper readOnly(&bytes, QIODevice::ReadOnly);
    try {
        readOnly.WriteBuffer(data, 3);
        QFAIL("no exception");
    } catch (const IOException& e) {
        QCOMPARE(e.message(), QStringLiteral("Failed to write decompressed data"));
    }
}

QTEST_GUILESS_MAIN(TestHusDecompressor)
#include "test_husdecompressor.moc"
