/*
 * Checks PropertyTextSink, which appends the text property format to a caller's QByteArray as a
 * stream of begin and end calls. Each test builds its output with one sink, then compares the
 * bytes exactly. The calls follow a fixed order: beginKey comes before each value of an object and
 * beginItem before each value of a list. Every beginList or beginObject is closed by its end call,
 * which depth() reflects. The quoting tests pin down when scalar text must be quoted, a rule that
 * has to agree with what Qt reads as a number.
 */
#include "properties/PropertyTextSink.h"
#include "support/main/TestMain.h"

#include <QTest>

class TestTextSink : public QObject
{
    Q_OBJECT

private slots:
    void header_data()
    {
        // Only the app field varies; the empty app of the second row drops the whole app field
        // rather than writing app= with nothing after it.
        QTest::addColumn<QString>("app");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("with app") << "2.4.0"
                                  << QByteArray("!ptf-1 quillory_organizer schema=1 app=2.4.0\n");
        QTest::newRow("without app") << "" << QByteArray("!ptf-1 quillory_organizer schema=1\n");
    }
    void header()
    {
        QFETCH(QString, app);
        QFETCH(QByteArray, expected);
        QByteArray out;
        PropertyTextSink sink(out);
        // Both numeric arguments are 1, so each numeric field of the header prints 1; the line
        // ends in a newline so the body starts on a line of its own.
        sink.writeHeader(QStringLiteral("quillory_organizer"), 1, 1, app);
        QCOMPARE(out, expected);
    }

    void emptyRoot()
    {
        QByteArray out;
        PropertyTextSink sink(out);
        sink.beginRootObject();
        sink.endRootObject();
        // An object with no entries closes where it opened, with no inner line, and the root adds
        // a final newline.
        QCOMPARE(out, QByteArray("{}\n"));
        // depth back at 0 shows that beginRootObject and endRootObject balance each other.
        QCOMPARE(sink.depth(), 0);
    }

    // The layout of the catalog example: Block root, Inline lists and objects, a Block list
    // of tagged Block objects, a bare flag.
    void blockAndInlineLayout()
    {
        QByteArray out;
        PropertyTextSink sink(out);
        sink.beginRootObject();
        sink.beginKey(QStringLiteral("smart_folders"));
        // An Inline list separates its items by one space and stays on the key's line; a Block
        // list puts each item on its own line, one tab deeper than its key, and closes on a line
        // at the key's depth.
        sink.beginList(PropertyTextSink::Inline);
        sink.beginItem();
        sink.scalarText(QStringLiteral("/Volumes/Card/Designs"));
        sink.beginItem();
        sink.scalarText(QStringLiteral("/Volumes/Card/Patterns"));
        sink.endList();
        sink.beginKey(QStringLiteral("files"));
        sink.beginList(PropertyTextSink::Block);
        sink.beginItem();
        // The tag follows the opening brace with no space, and each entry of the Block object then
        // takes a line of its own.
        sink.beginObject(PropertyTextSink::Block, QStringLiteral("file"));
        sink.beginKey(QStringLiteral("absolute_file_path"));
        sink.scalarText(QStringLiteral("/Volumes/Card/Designs/rose.pes"));
        sink.beginKey(QStringLiteral("design_size"));
        sink.beginObject(PropertyTextSink::Inline);
        sink.beginKey(QStringLiteral("w"));
        // Doubles with a short exact form print as such: 101.5 and 88.25, with no padding digits.
        sink.scalarDouble(101.5);
        sink.beginKey(QStringLiteral("h"));
        sink.scalarDouble(88.25);
        sink.endObject();
        sink.beginKey(QStringLiteral("threads"));
        sink.beginList(PropertyTextSink::Inline);
        for (int i = 1; i <= 3; ++i) {
            sink.beginItem();
            // scalarRaw writes the digits as given; scalarText would quote them, as the integer
            // row of quoting_data shows.
            sink.scalarRaw(QString::number(i));
        }
        sink.endList();
        sink.beginKey(QStringLiteral("is_favorite"));
        // A true flag is written as its key alone, with no '=' and no value.
        sink.boolFlag(true);
        sink.endObject();
        sink.endList();
        sink.endRootObject();
        QCOMPARE(out, QByteArray("{\n"
                                 "\tsmart_folders=[/Volumes/Card/Designs /Volumes/Card/Patterns]\n"
                                 "\tfiles=[\n"
                                 "\t\t{file\n"
                                 "\t\t\tabsolute_file_path=/Volumes/Card/Designs/rose.pes\n"
                                 "\t\t\tdesign_size={w=101.5 h=88.25}\n"
                                 "\t\t\tthreads=[1 2 3]\n"
                                 "\t\t\tis_favorite\n"
                                 "\t\t}\n"
                                 "\t]\n"
                                 "}\n"));
    }

    void inlineObjectWithTag()
    {
        QByteArray out;
        PropertyTextSink sink(out);
        sink.beginRootObject();
        sink.beginKey(QStringLiteral("items"));
        sink.beginList(PropertyTextSink::Block);
        sink.beginItem();
        // An Inline object with a tag puts one space between the tag and its first entry, giving
        // {thing name=a}.
        sink.beginObject(PropertyTextSink::Inline, QStringLiteral("thing"));
        sink.beginKey(QStringLiteral("name"));
        sink.scalarText(QStringLiteral("a"));
        sink.endObject();
        sink.beginItem();
        // A Block object with no entries collapses to {thing} on one line, like the empty root.
        sink.beginObject(PropertyTextSink::Block, QStringLiteral("thing"));
        sink.endObject();
        sink.endList();
        sink.beginKey(QStringLiteral("empty"));
        // An empty Block list likewise becomes [] rather than an opened and closed pair of lines.
        sink.beginList(PropertyTextSink::Block);
        sink.endList();
        sink.beginKey(QStringLiteral("off"));
        // A false flag cannot be written as a bare key, so it appears as off=false.
        sink.boolFlag(false);
        sink.endRootObject();
        QCOMPARE(out, QByteArray("{\n\titems=[\n\t\t{thing name=a}\n\t\t{thing}\n\t]\n"
                                 "\tempty=[]\n\toff=false\n}\n"));
    }

    void quoting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        // The empty text and the words true and false are quoted, since bare they would read as
        // nothing or as a flag's value; the match is case-sensitive, so True stays bare.
        QTest::newRow("empty") << "" << QByteArray("\"\"");
        QTest::newRow("true") << "true" << QByteArray("\"true\"");
        QTest::newRow("false") << "false" << QByteArray("\"false\"");
        QTest::newRow("True is bare") << "True" << QByteArray("True");
        // Any text Qt reads as a number is quoted, so it comes back as text;
        // numberLikeTextsQuotedExactlyWhenNumbers checks this rule over many texts.
        QTest::newRow("integer") << "42" << QByteArray("\"42\"");
        QTest::newRow("negative") << "-0.5" << QByteArray("\"-0.5\"");
        QTest::newRow("exponent") << "1e3" << QByteArray("\"1e3\"");
        QTest::newRow("plain") << "abc" << QByteArray("abc");
        QTest::newRow("path") << "/a/b" << QByteArray("/a/b");
        // Space, '=', ']' and '}' force quotes wherever they stand, while '{', '[', '!' and '"'
        // force them only as the first character: a{ stays bare but {a does not.
        QTest::newRow("space") << "a b" << QByteArray("\"a b\"");
        QTest::newRow("equals") << "a=b" << QByteArray("\"a=b\"");
        QTest::newRow("bracket close") << "a]" << QByteArray("\"a]\"");
        QTest::newRow("brace close") << "a}" << QByteArray("\"a}\"");
        QTest::newRow("brace first") << "{a" << QByteArray("\"{a\"");
        QTest::newRow("brace last") << "a{" << QByteArray("a{");
        QTest::newRow("bracket first") << "[a" << QByteArray("\"[a\"");
        QTest::newRow("bang first") << "!a" << QByteArray("\"!a\"");
        QTest::newRow("quote first") << "\"a" << QByteArray("\"\\\"a\"");
        // Inside quotes, tab, line feed and carriage return become \t, \n and \r; vertical tab and
        // form feed force quotes too but are written as they are.
        QTest::newRow("tab") << "a\tb" << QByteArray("\"a\\tb\"");
        QTest::newRow("line feed") << "a\nb" << QByteArray("\"a\\nb\"");
        QTest::newRow("carriage return") << "a\rb" << QByteArray("\"a\\rb\"");
        QTest::newRow("vertical tab raw") << "a\vb" << QByteArray("\"a\vb\"");
        QTest::newRow("form feed raw") << "a\fb" << QByteArray("\"a\fb\"");
        // A backslash alone does not force quotes and is written single; once the text is quoted
        // for another reason, as in the row with a space, it is doubled.
        QTest::newRow("backslash bare") << "a\\b" << QByteArray("a\\b");
        QTest::newRow("quote inside bare") << "5\"" << QByteArray("5\"");
        QTest::newRow("backslash quoted") << "a\\ b" << QByteArray("\"a\\\\ b\"");
        // Other control characters neither force quotes nor get escaped.
        QTest::newRow("other control raw") << "a\x01z" << QByteArray("a\x01z");
        // These three space-like characters force quotes and are written as their UTF-8 bytes;
        // other non-ASCII text, as in the umlaut rows, stays bare unless something else forces
        // quotes.
        QTest::newRow("no-break space") << QString(QChar(0xA0)) << QByteArray("\"\xC2\xA0\"");
        QTest::newRow("next line") << QString(QChar(0x85)) << QByteArray("\"\xC2\x85\"");
        QTest::newRow("ideographic space")
            << QString(QChar(0x3000)) << QByteArray("\"\xE3\x80\x80\"");
        QTest::newRow("umlaut bare")
            << QString::fromUtf8("Gr\xC3\xBC\x6E") << QByteArray("Gr\xC3\xBCn");
        // A NUL as first character forces quotes, while a later one is written raw; the expected
        // arrays are given explicit lengths so the NUL is kept.
        QTest::newRow("nul first") << QString(QChar(0)) + u'a' << QByteArray("\"\0a\"", 4);
        QTest::newRow("nul later raw") << u'a' + QString(QChar(0)) << QByteArray("a\0", 2);
        QTest::newRow("nan looks numeric") << "nan" << QByteArray("\"nan\"");
        QTest::newRow("umlaut quoted") << QString::fromUtf8("Gr\xC3\xBCn \"rot\"")
                                       << QByteArray("\"Gr\xC3\xBCn \\\"rot\\\"\"");
        QTest::newRow("emoji quoted") << QString::fromUtf8("\xF0\x9F\x8C\xB9\tend")
                                      << QByteArray("\"\xF0\x9F\x8C\xB9\\tend\"");
        // The expected bytes are whatever QString::toUtf8 makes of the lone surrogate, quoted
        // because of the trailing space.
        QTest::newRow("lone surrogate quoted")
            << QString(QChar(0xD800)) + u' '
            << QString(QChar(0xD800)).toUtf8().prepend('"') + " \"";
        // The long rows show there is no length limit: 3000 line feeds become 6000 escape bytes
        // plus two quotes.
        QTest::newRow("long plain") << QString(5000, u'x') << QByteArray(5000, 'x');
        QTest::newRow("long escaped")
            << QString(3000, u'\n') << QByteArray("\"") + QByteArray("\\n").repeated(3000) + "\"";
    }
    void quoting()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QByteArray out;
        PropertyTextSink sink(out);
        // scalarText works with no container open, so each row's output is the scalar alone.
        sink.scalarText(text);
        QCOMPARE(out, expected);
    }

    // Whether a text that holds nothing else needing quotes is quoted must be exactly whether
    // Qt reads it as a number; the texts are built from every character a number can hold.
    void numberLikeTextsQuotedExactlyWhenNumbers()
    {
        const QString alphabet = QStringLiteral("0123456789+-.,eEnNaAiIfFxX") + QChar(0x2212);
        // The fixed texts reach cases the random ones of one to seven characters cannot, such as a
        // 20000-digit run and values of magnitude 10^400 and 10^-401.
        QStringList texts = {QStringLiteral("1,000"), QStringLiteral("Inf"),
                             QStringLiteral("NAN"),   QStringLiteral("+inf"),
                             QStringLiteral("-INF"),  QStringLiteral("1e-5"),
                             QStringLiteral("0x1A"),  QStringLiteral("e5"),
                             QStringLiteral("1."),    QStringLiteral(".5"),
                             QStringLiteral("1e"),    QStringLiteral("infinity"),
                             QString(QChar(0x2212)) + u'1', QString(20000, u'7'),
                             QStringLiteral("1") + QString(400, u'0'),
                             QStringLiteral("0.") + QString(400, u'0') + u'1'};
        // A fixed seed makes the 20000 texts the same on every run, so any failure can be
        // repeated.
        quint32 seed = 12345;
        for (int i = 0; i < 20000; ++i) {
            seed = seed * 1103515245u + 12345u;
            // seed >> 16 is below 65536, so the int is never negative and the length is 1 plus 0
            // to 6, giving one to seven characters.
            const int length = 1 + int(seed >> 16) % 7;
            QString text;
            for (int k = 0; k < length; ++k) {
                seed = seed * 1103515245u + 12345u;
                text += alphabet.at(int(seed >> 16) % alphabet.size());
            }
            texts.append(text);
        }
        for (const QString& text : std::as_const(texts)) {
            bool isNumber = false;
            text.toDouble(&isNumber);
            // The message shows only the first 40 characters, which keeps the 20000-digit text
            // readable.
            QVERIFY2(PropertyTextSink::needsQuoting(text) == isNumber,
                     qPrintable(text.left(40)));
        }
    }

    void pendingEqualsBeforeValues()
    {
        QByteArray out;
        PropertyTextSink sink(out);
        // An object opened without beginRootObject gets no trailing newline, so the whole output
        // is one line.
        sink.beginObject(PropertyTextSink::Inline);
        sink.beginKey(QStringLiteral("p"));
        sink.beginObject(PropertyTextSink::Inline);
        sink.beginKey(QStringLiteral("x"));
        // The double 0.1 is written with 17 significant digits, 0.10000000000000001, while the
        // float 0.1f comes out as 0.1.
        sink.scalarDouble(0.1);
        sink.beginKey(QStringLiteral("y"));
        sink.scalarFloat(0.1f);
        sink.endObject();
        sink.beginKey(QStringLiteral("l"));
        sink.beginList(PropertyTextSink::Inline);
        sink.endList();
        sink.beginKey(QStringLiteral("on"));
        // beginKey alone writes no '='; it appears only once a value follows, so the true flag is
        // just "on" between its neighbours.
        sink.boolFlag(true);
        sink.beginKey(QStringLiteral("c"));
        sink.scalarRaw(QStringLiteral("#ff0000"));
        sink.endObject();
        QCOMPARE(out, QByteArray("{p={x=0.10000000000000001 y=0.1} l=[] on c=#ff0000}"));
    }
};

QY_TEST_GUILESS_MAIN(TestTextSink)
#include "test_textsink.moc"
