/*
 * Pins the helpers behind the onboarding upload: path redaction, the exact JSON bytes of a
 * payload, pretty printing, and zlib compression with its inverse. The redaction table checks
 * which runs of text count as paths or file names, and that masking never changes the length of
 * the text. The payload test compares whole bytes, so key order, number format and time stamp
 * format are all part of what it checks.
 */
#include "app/OnboardingPayload.h"
#include "support/main/TestMain.h"

#include <QJsonDocument>
#include <QTest>

class TestOnboardingPayload : public QObject
{
    Q_OBJECT

private slots:
    void redaction_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unix path") << "/Users/anna/Stickmuster/rose.pes"
                                   << "/xxxxx/xxxx/xxxxxxxxxxx/xxxx.pes";
        QTest::newRow("drive path") << "C:\\Designs\\Tulip.jef" << "xx\\xxxxxxx\\xxxxx.jef";
        QTest::newRow("file name") << "rose.pes" << "xxxx.pes";
        // Up to nine characters after the last dot count as an extension and are kept. With ten,
        // as in the next row, the word is not taken for a file name and stays as it is.
        QTest::newRow("nine characters after the dot") << "notes.stitchpro" << "xxxxx.stitchpro";
        QTest::newRow("ten letters after the dot") << "catalog.embroidery" << "catalog.embroidery";
        // Only the last extension survives; earlier dotted parts are masked.
        QTest::newRow("two dots") << "archive.tar.gz" << "xxxxxxx.xxx.gz";
        QTest::newRow("folder with slash") << "/Volumes/USB/" << "/xxxxxxx/xxx/";
        QTest::newRow("tokens among words") << "copied rose.pes to stick"
                                            << "copied xxxx.pes to stick";
        // Digits and dots alone are not a file name, so version numbers pass unchanged.
        QTest::newRow("version") << "version 2.4.0 ready" << "version 2.4.0 ready";
        QTest::newRow("plain words") << "clicked 'add-folder'" << "clicked 'add-folder'";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("non-ASCII name") << "/Users/jürgen/Blüte.pes" << "/xxxxx/xxxxxx/xxxxx.pes";
        // Names with blanks must not leak their later words.
        QTest::newRow("folder with blanks") << "/Users/anna/Rose Garden"
                                            << "/xxxxx/xxxx/xxxxxxxxxxx";
        QTest::newRow("file with blanks") << "/Users/anna/My Designs/big rose.pes"
                                          << "/xxxxx/xxxx/xxxxxxxxxx/xxxxxxxx.pes";
        QTest::newRow("drive path with blanks") << "D:\\My Designs\\Rose Garden"
                                                << "xx\\xxxxxxxxxx\\xxxxxxxxxxx";
        QTest::newRow("path after a word") << "added /Volumes/My USB"
                                           << "added /xxxxxxx/xxxxxx";
        // A rooted path runs on over blanks until a blank followed by a new slash. That slash
        // starts the next path, and the blank before it is kept.
        QTest::newRow("two rooted paths") << "/a b/c.pes /d e/f.jef"
                                          << "/xxx/x.pes /xxx/x.jef";
        // The quotes around a path are masked too, each becoming an x, which keeps the length.
        QTest::newRow("quoted path") << "'/Users/anna/Rose Garden'"
                                     << "x/xxxxx/xxxx/xxxxxxxxxxxx";
        QTest::newRow("home path") << "~/Rose Garden/a.pes" << "x/xxxxxxxxxxx/x.pes";
        // A line break ends a path, so the next line is left alone.
        QTest::newRow("path ends at line end") << "/a b\nnext line" << "/xxx\nnext line";
    }

    void redaction()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString redacted = redactPaths(text);
        QCOMPARE(redacted, expected);
        // Redaction replaces character for character, so in every row the output is as long as the
        // input.
        QCOMPARE(redacted.size(), text.size());
    }

    void payloadIsExactJson()
    {
        OnboardingPayload::Header header;
        header.language = QStringLiteral("de_DE");
        header.jxid = QString();
        header.startedAtMs = 1700000000123; // 2023-11-14 22:13:20 UTC
        header.startNumber = 2;
        header.os = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        header.appVersion = QStringLiteral("2.4.0");

        TrackedAction click;
        click.msSinceStart = 1234;
        click.context = QStringLiteral("Action");
        click.action = QStringLiteral("clicked 'add-folder'");
        TrackedAction drop;
        drop.msSinceStart = 5000;
        drop.context = QStringLiteral("Folders");
        drop.action = QStringLiteral("dropped");
        drop.details = {{QStringLiteral("path"), redactPaths(QStringLiteral("/home/a/b.pes"))},
                        {QStringLiteral("count"), QStringLiteral("3")}};

        // Keys come out sorted. t is the milliseconds divided by a thousand, so 1234 gives 1.234
        // and 5000 gives 5. An action without details has no d, and the null jxid is written as an
        // empty string. startedAt is the start time in UTC to the second, with the 123 ms dropped.
        const QByteArray expected =
            R"({"appVersion":"2.4.0","events":[{"a":"clicked 'add-folder'","ctx":"Action","t":1.234},)"
            R"({"a":"dropped","ctx":"Folders","d":{"count":"3","path":"/xxxx/x/x.pes"},"t":5}],)"
            R"j("jxid":"","language":"de_DE","os":"Debian GNU/Linux 12 (bookworm)",)j"
            R"("startNumber":2,"startedAt":"2023-11-14 22:13:20"})";
        QCOMPARE(OnboardingPayload::toJsonBytes(header, {click, drop}), expected);
    }

    void prettyJsonIndents()
    {
        const QByteArray pretty = OnboardingPayload::prettyJson(R"({"a":[1],"b":"x"})");
        // Four spaces per level and a closing newline are expected, byte for byte.
        QCOMPARE(pretty, QByteArray("{\n    \"a\": [\n        1\n    ],\n    \"b\": \"x\"\n}\n"));
    }

    void compressionRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("short") << QByteArray("{\"events\":[]}");
        QTest::newRow("highly compressible") << QByteArray(200000, 'a');
        QByteArray mixed;
        for (int i = 0; i < 5000; ++i)
            mixed += QByteArray::number(i * 7919);
        QTest::newRow("mixed") << mixed;
    }

    void compressionRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        const QByteArray compressed = OnboardingPayload::compress(bytes);
        // A zlib header: deflate with a 32 KiB window, best compression, valid check bits.
        QCOMPARE(quint8(compressed.at(0)), quint8(0x78));
        QCOMPARE(quint8(compressed.at(1)), quint8(0xda));
        // qCompress puts a four-byte length before the stream, so compress must equal level-9
        // qCompress output without those four bytes.
        QCOMPARE(compressed, qCompress(bytes, 9).mid(4));
        QCOMPARE(OnboardingPayload::decompress(compressed), bytes);
    }

    void decompressRefusesBadInput()
    {
        QCOMPARE(OnboardingPayload::decompress(QByteArray()), QByteArray());
        QCOMPARE(OnboardingPayload::decompress(QByteArray("not a zlib stream")), QByteArray());
        // An input one byte above 8 MiB is refused with an empty result, as are empty input and
        // input that is not a zlib stream.
        QCOMPARE(OnboardingPayload::decompress(QByteArray(8 * 1024 * 1024 + 1, 'x')), QByteArray());
    }
};

QY_TEST_GUILESS_MAIN(TestOnboardingPayload)
#include "test_onboarding_payload.moc"
