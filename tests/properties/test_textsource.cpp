/*
 * Checks PropertyTextSourceBuffer, which reads the text property format back from a byte array or
 * from memory the caller lends. Reading starts with sniffHeader, which reports whether the text
 * has the format's header line and returns its root name, format, schema and app fields. The body
 * is then walked by pulling: enterNextChild steps to the next entry of the current container, key,
 * kind, value and typeTag describe it, enter and leave move into and out of containers, and skip
 * passes over one. The helpers render a whole walk as one compact string and turn a thrown Error
 * into its message, whose path and line:column location is formed by located, so each case
 * compares one string. Lent memory can be handed back through a callback as reading goes on.
 */
#include "properties/PropertyTextSourceBuffer.h"

#include "foundation/Error.h"
#include "formats_fixture.h"
#include "support/main/TestMain.h"

#include <QTest>

#include <sys/mman.h>

namespace {

using formats_fixture::located;

const QByteArray kHeader("!ptf-1 root schema=1\n");

// Walks every entry of the innermost container and renders what the source reports:
// key:value, key! for a flag, {tag| ...} for an object with a tag, [ ... ] for a list.
QString walkContainer(PropertyTextSource& source);

// List items and the root have no key, so they get no key: prefix; the '|' after a tag keeps
// {thread|} apart from an untagged {}.
QString walkEntry(PropertyTextSource& source)
{
    QString out;
    if (!source.key().isEmpty())
        out += QString::fromUtf8(source.key()) + u':';
    switch (source.kind()) {
    case PropertyTextSource::Scalar:
        out += u'<' + QString::fromUtf8(source.value()) + u'>';
        break;
    case PropertyTextSource::Flag:
        out += u'!';
        break;
    case PropertyTextSource::Object: {
        const QByteArrayView tag = source.typeTag();
        out += u'{';
        if (!tag.isEmpty())
            out += QString::fromUtf8(tag) + u'|';
        // enter and leave must pair up around the walk of the children, so the caller's next
        // enterNextChild continues in this entry's own container.
        source.enter();
        out += walkContainer(source);
        source.leave();
        out += u'}';
        break;
    }
    case PropertyTextSource::List:
        out += u'[';
        source.enter();
        out += walkContainer(source);
        source.leave();
        out += u']';
        break;
    }
    return out;
}

QString walkContainer(PropertyTextSource& source)
{
    QStringList entries;
    // enterNextChild returns false at the container's end, so an empty container gives the empty
    // string.
    while (source.enterNextChild())
        entries.append(walkEntry(source));
    return entries.join(u' ');
}

QString walkDocument(PropertyTextSourceBuffer& source)
{
    QByteArrayView root;
    QByteArrayView app;
    int format = 0;
    int schema = 0;
    // Text that is not a header at all yields a fixed text rather than an exception, so
    // unrecognized input compares like any other result.
    if (!source.sniffHeader(root, format, schema, app))
        return QStringLiteral("not a text property file");
    // The root object is the single child of the top level, so a full walk starts with '{', and a
    // body with no root gives the empty string.
    return walkContainer(source);
}

// Reads the header and the whole body; the error message when reading fails.
QString walkText(const QByteArray& text)
{
    try {
        // This constructor leaves the caller's array as it was, as
        // quotedStringsAreUnescapedInPlace checks.
        PropertyTextSourceBuffer source(text);
        return walkDocument(source);
    } catch (const Error& error) {
        // Only the message template is kept; header() checks that the location is carried in this
        // text, not in the Error's line or file fields.
        return error.messageTemplate();
    }
}

// The same over the text lent to the source as memory of the caller's.
QString walkLent(QByteArray text)
{
    try {
        // text is taken by value, so data() detaches and lends bytes of this call's own, leaving
        // the caller's array unwritten.
        PropertyTextSourceBuffer source(text.data(), text.size());
        return walkDocument(source);
    } catch (const Error& error) {
        return error.messageTemplate();
    }
}

// A text of at least size bytes whose records lie in a list inside an object, the keys of
// both at its start; tail follows the records.
QByteArray recordsText(qsizetype size, const QByteArray& tail)
{
    // The outer object and its records list are left open for tail to close; an empty tail leaves
    // the text ending inside the list.
    QByteArray text = kHeader + "{outer={\n\trecords=[\n";
    for (int i = 0; text.size() < size; ++i) {
        const QByteArray number = QByteArray::number(i);
        // Each path holds an escaped backslash and escaped quotes, so reading it back needs
        // unescaping: record 0 reads as dir\0"x".pes. Whole lines are added until size is reached,
        // so the text can pass it by up to one line.
        text += "\t\t{file path=\"dir\\\\" + number + "\\\"x\\\".pes\" n=" + number + " fav}\n";
    }
    return text + tail;
}

} // namespace

class TestTextSource : public QObject
{
    Q_OBJECT

private slots:
    void header_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("recognized");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("root");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("schema");
        QTest::addColumn<QString>("app");

        // Rows that recognize the header give its four fields. Rows with recognized false and no
        // error are texts of another kind, and rows with an error start like a header but break
        // its rules.
        QTest::newRow("catalog") << QByteArray("!ptf-1 quillory_organizer schema=1 app=2.4.0\n{}\n")
                                 << true << ""
                                 << "quillory_organizer" << 1 << 1 << "2.4.0";
        QTest::newRow("no app") << QByteArray("!ptf-1 r schema=7\n{}") << true << ""
                                << "r" << 1 << 7 << "";
        // A byte order mark and spaces or tabs before the signature are skipped, but the empty
        // line of a later row is not.
        QTest::newRow("bom and spaces")
            << QByteArray("\xEF\xBB\xBF  \t!ptf-1 r schema=2\n{}") << true << ""
            << "r" << 1 << 2 << "";
        // Unknown fields are passed over, and a repeated field keeps its last value.
        QTest::newRow("unknown field ignored")
            << QByteArray("!ptf-1 r mode=x schema=3 app=a\n{}") << true << ""
            << "r" << 1 << 3 << "a";
        QTest::newRow("later schema wins")
            << QByteArray("!ptf-1 r schema=3 schema=4\n{}") << true << ""
            << "r" << 1 << 4 << "";
        // Leading zeros are allowed in both numbers; 2147483647, the largest int, is accepted as
        // schema, and one more is out of range.
        QTest::newRow("leading zeros") << QByteArray("!ptf-001 r schema=01\n{}") << true << ""
                                       << "r" << 1 << 1 << "";
        QTest::newRow("largest schema")
            << QByteArray("!ptf-1 r schema=2147483647\n{}") << true << ""
            << "r" << 1 << 2147483647 << "";
        // Only text beginning with !ptf, after the skipped prefix, is taken as a header; anything
        // else returns false and raises nothing.
        QTest::newRow("empty line first") << QByteArray("\n!ptf-1 r schema=1\n{}") << false << ""
                                          << "" << 0 << 0 << "";
        QTest::newRow("empty text") << QByteArray() << false << ""
                                    << "" << 0 << 0 << "";
        QTest::newRow("no bang") << QByteArray("ptf-1 r schema=1\n") << false << ""
                                 << "" << 0 << 0 << "";
        QTest::newRow("other signature") << QByteArray("!ptx-1 r schema=1\n") << false << ""
                                         << "" << 0 << 0 << "";
        QTest::newRow("xml") << QByteArray("<?xml version=\"1.0\"?>") << false << ""
                             << "" << 0 << 0 << "";
        // Once !ptf is seen, faults are errors. Columns are 1-based and point just past the bad
        // token: in "!ptf r" the space is column 5, and in schema=2147483648 the newline after the
        // ten digits is column 27.
        QTest::newRow("signature alone")
            << QByteArray("!ptf r schema=1\n") << false
            << located("malformed header: signature token must be '!ptf-<format>'", "/ 1:5") << ""
            << 0 << 0 << "";
        QTest::newRow("signature without dash")
            << QByteArray("!ptf1 r schema=1\n") << false
            << located("malformed header: signature token must be '!ptf-<format>'", "/ 1:6") << ""
            << 0 << 0 << "";
        QTest::newRow("newer format")
            << QByteArray("!ptf-2 r schema=1\n") << false
            << located("file uses a newer, unknown text format", "/ 1:7") << "" << 0 << 0 << "";
        QTest::newRow("format zero")
            << QByteArray("!ptf-0 r schema=1\n") << false
            << located("header field 'format' must be at least 1", "/ 1:7") << "" << 0 << 0 << "";
        QTest::newRow("format not a number")
            << QByteArray("!ptf-1x r schema=1\n") << false
            << located("header field 'format' is not a number", "/ 1:8") << "" << 0 << 0 << "";
        QTest::newRow("format empty")
            << QByteArray("!ptf- r schema=1\n") << false
            << located("header field 'format' is empty", "/ 1:6") << "" << 0 << 0 << "";
        QTest::newRow("missing schema")
            << QByteArray("!ptf-1 r app=x\n{}") << false
            << located("header is missing the schema field", "/ 1:15") << "" << 0 << 0 << "";
        QTest::newRow("schema zero")
            << QByteArray("!ptf-1 r schema=0\n") << false
            << located("header field 'schema' must be at least 1", "/ 1:18") << "" << 0 << 0 << "";
        QTest::newRow("schema out of range")
            << QByteArray("!ptf-1 r schema=2147483648\n") << false
            << located("header field 'schema' is out of range", "/ 1:27") << "" << 0 << 0 << "";
        // The schema must be plain digits: a sign makes it not a number, and a field without '='
        // is malformed metadata.
        QTest::newRow("schema signed")
            << QByteArray("!ptf-1 r schema=+1\n") << false
            << located("header field 'schema' is not a number", "/ 1:19") << "" << 0 << 0 << "";
        QTest::newRow("field without value")
            << QByteArray("!ptf-1 r schema=1 mode\n") << false
            << located("malformed header metadata (expected key=value)", "/ 1:23") << "" << 0 << 0
            << "";
        // With nothing after the signature the root name is missing, which is reported at the
        // newline in column 7.
        QTest::newRow("no root name") << QByteArray("!ptf-1\n") << false
                                      << located("expected a name", "/ 1:7") << "" << 0 << 0 << "";
    }
    void header()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, recognized);
        QFETCH(QString, error);
        QFETCH(QString, root);
        QFETCH(int, format);
        QFETCH(int, schema);
        QFETCH(QString, app);
        PropertyTextSourceBuffer source(text);
        QByteArrayView rootOut;
        QByteArrayView appOut;
        int formatOut = 0;
        int schemaOut = 0;
        bool result = false;
        try {
            result = source.sniffHeader(rootOut, formatOut, schemaOut, appOut);
        } catch (const Error& e) {
            QCOMPARE(e.messageTemplate(), error);
            // The location lives in the message text, so the Error's own line is -1 and its file
            // name is empty.
            QCOMPARE(e.lineNumber(), -1);
            QVERIFY(e.fileName().isEmpty());
            return;
        }
        QVERIFY2(error.isEmpty(), "an error was expected");
        QCOMPARE(result, recognized);
        // For unrecognized text the outputs are not checked.
        if (!recognized)
            return;
        QCOMPARE(QString::fromUtf8(rootOut), root);
        QCOMPARE(formatOut, format);
        QCOMPARE(schemaOut, schema);
        QCOMPARE(QString::fromUtf8(appOut), app);
    }

    void headerOutputs()
    {
        PropertyTextSourceBuffer source(
            QByteArray("!ptf-1 quillory_organizer schema=12 app=2.4\n{}"));
        QByteArrayView root;
        QByteArrayView app;
        int format = 0;
        int schema = 0;
        // The outputs are views, so they are compared while the source that produced them is still
        // alive.
        QVERIFY(source.sniffHeader(root, format, schema, app));
        QCOMPARE(root, QByteArrayView("quillory_organizer"));
        QCOMPARE(format, 1);
        QCOMPARE(schema, 12);
        QCOMPARE(app, QByteArrayView("2.4"));
    }

    void entries_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty root") << QByteArray("{}") << "{}";
        // A value runs to the next separator, so c=x=y has the value x=y, and b alone is a flag.
        QTest::newRow("scalars and flags")
            << QByteArray("{\n\ta=1\n\tb\n\tc=x=y\n}") << "{a:<1> b:! c:<x=y>}";
        QTest::newRow("inline object") << QByteArray("{p={x=1 y=2}}") << "{p:{x:<1> y:<2>}}";
        // In a list item the first bare word is a tag only when no '=' follows: {x=1} is untagged
        // and {thread} is a tag with no entries.
        QTest::newRow("tagged items") << QByteArray("{l=[\n{file a=1}\n{thread}\n{x=1}\n]}")
                                      << "{l:[{file|a:<1>} {thread|} {x:<1>}]}";
        // Only the first word can be a tag; the next bare word f is a flag.
        QTest::newRow("tag then flag") << QByteArray("{l=[{t f g=1}]}") << "{l:[{t|f:! g:<1>}]}";
        // The escapes \", \\, \n, \r and \t are undone, and braces and brackets inside quotes are
        // plain text.
        QTest::newRow("quoted escapes")
            << QByteArray("{s=\"a\\\"b\\\\c\\nd\\re\\tf\"}") << "{s:<a\"b\\c\nd\re\tf>}";
        QTest::newRow("quoted braces") << QByteArray("{s=\"}]{[\"}") << "{s:<}]{[>}";
        QTest::newRow("empty quoted") << QByteArray("{s=\"\"}") << "{s:<>}";
        // As in the sink, a quote inside a bare word and a '{' after its first character stay part
        // of the word.
        QTest::newRow("quote inside bareword")
            << QByteArray("{s=5\" t=a{b}") << "{s:<5\"> t:<a{b>}";
        QTest::newRow("nested lists")
            << QByteArray("{l=[[1 2] [] \"x y\"]}") << "{l:[[<1> <2>] [] <x y>]}";
        // In {a =1} the space ends a, and =1 then starts an entry with no name, so the result is
        // an error whose expected text is the message alone.
        QTest::newRow("key followed by space is a flag")
            << QByteArray("{a =1}") << "expected a name";
        // A vertical tab does not separate words, so it stays inside the value.
        QTest::newRow("vertical tab is not white space") << QByteArray("{a=x\vy}") << "{a:<x\vy>}";
    }
    void entries()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        const QString result = walkText(kHeader + body);
        // The lent reading must give exactly what the copying one gives, errors included.
        QCOMPARE(walkLent(kHeader + body), result);
        // A result that starts with a bracket is a full walk and is compared whole; anything else
        // is an error message whose location the row leaves out.
        if (expected.startsWith(u'{') || expected.startsWith(u'['))
            QCOMPARE(result, expected);
        else
            QVERIFY2(result.contains(expected), qPrintable(result));
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // A body with no root object is no error: the walk finds no child and returns the empty
        // string.
        QTest::newRow("empty body after root") << QByteArray("") << "";
        QTest::newRow("root never closed")
            << QByteArray("{\n\ta=1\n")
            << located("unexpected end of file inside an object", "/a 4:1");
        // A list adds a path segment of its own, so inside l the path is /l/.
        QTest::newRow("list never closed")
            << QByteArray("{\n\tl=[1 2")
            << located("unexpected end of file inside a list", "/l/ 3:8");
        QTest::newRow("content after root")
            << QByteArray("{}\n{}") << located("unexpected content after the root object", "/ 3:1");
        // A value must follow '=' directly; after the tab, a and '=', the space at 3:4 is where
        // the value is expected.
        QTest::newRow("value missing")
            << QByteArray("{\n\ta= 1}") << located("expected a value", "/a 3:4");
        QTest::newRow("value missing at closer")
            << QByteArray("{a=}") << located("expected a value", "/a 2:4");
        QTest::newRow("entry starts with equals")
            << QByteArray("{=1}") << located("expected a name", "/ 2:2");
        // Escape errors point at the character after the backslash, here 3:7.
        QTest::newRow("unknown escape")
            << QByteArray("{\n\ts=\"a\\xb\"}") << located("unknown escape sequence", "/s 3:7");
        QTest::newRow("unterminated string")
            << QByteArray("{s=\"abc") << located("unterminated quoted string", "/s 2:8");
        QTest::newRow("backslash at end")
            << QByteArray("{s=\"abc\\") << located("unterminated quoted string", "/s 2:9");
        QTest::newRow("line feed inside quotes counts")
            << QByteArray("{s=\"a\nb\" t=\"\\q\"}") << located("unknown escape sequence", "/t 3:8");
        // The array is given 11 bytes so it keeps the NUL; reading stops there, at 2:6, as if the
        // text ended.
        QTest::newRow("nul ends the text")
            << QByteArray("{a=1 \0b=2}", 11)
            << located("unexpected end of file inside an object", "/a 2:6");
    }
    void failures()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QCOMPARE(walkText(kHeader + body), expected);
        QCOMPARE(walkLent(kHeader + body), expected);
    }

    // Over lent memory the text behind the reading is handed back as it goes on; the source
    // never looks at it again (here it is overwritten at once), and reads, and locates its
    // errors, as over a copy of its own.
    void releasesTheTextBehindTheReading_data()
    {
        // Each text spans several multiples of the lag, so bytes are released while reading is
        // still going on.
        const qsizetype lag = PropertyTextSourceBuffer::kReleaseLag;
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("read in full")
            << recordsText(5 * lag, "\t]\n}\n}\n") << "{file|path:<dir\\0\"x\".pes> n:<0> fav:!}";
        // Errors found past the released part must still carry their full path and position.
        QTest::newRow("error after the part handed back")
            << recordsText(5 * lag, "\t\t{bad=\"\\q\"}\n\t]\n}\n}\n")
            << "unknown escape sequence (at /outer/records/bad ";
        QTest::newRow("end of file inside the list")
            << recordsText(5 * lag, QByteArray())
            << "unexpected end of file inside a list (at /outer/records/ ";
        // This quoted value is over three lags long, so reading it spans several release steps;
        // the outcome shows it read back whole and unescaped.
        QByteArray longValue;
        while (longValue.size() < 3 * lag)
            longValue += "line\\n\\\"quoted\\\" ";
        QTest::newRow("a value longer than the lag")
            << recordsText(lag, "\t\t{file path=\"" + longValue + "end\"}\n") + "\t]\n}\n}\n"
            << "path:<line\n\"quoted\" line\n";
    }
    void releasesTheTextBehindTheReading()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, outcome);
        const qsizetype lag = PropertyTextSourceBuffer::kReleaseLag;
        // The copying reader's result is the reference, error message included.
        const QString expected = walkText(text);
        QVERIFY2(expected.contains(outcome), qPrintable(expected.left(300)));

        QByteArray lent = text;
        QList<std::pair<qsizetype, qsizetype>> ranges;
        // Each released range is overwritten with '{' at once, so any later read of released bytes
        // would change the walk or its error.
        const auto release = [&](qsizetype from, qsizetype to) {
            ranges.append({from, to});
            std::fill(lent.data() + from, lent.data() + to, '{');
        };
        QString walked;
        {
            PropertyTextSourceBuffer source(lent.data(), lent.size(), release);
            try {
                walked = walkDocument(source);
            } catch (const Error& error) {
                walked = error.messageTemplate();
            }
            QCOMPARE(walked, expected);
            QVERIFY(!ranges.isEmpty());
            // Handed back while reading, in whole steps, up to some steps behind the end.
            qsizetype end = 0;
            // The ranges must follow on from byte 0 without gaps, be nonempty and end on multiples
            // of the lag.
            for (const auto& [from, to] : ranges) {
                QCOMPARE(from, end);
                QVERIFY(to > from);
                QCOMPARE(to % lag, 0);
                end = to;
            }
            // By the end of reading, the release stands between three lags and one lag short of
            // the end, so at least one lag is kept.
            QVERIFY2(end >= text.size() - 3 * lag, qPrintable(QString::number(end)));
            QVERIFY(end <= text.size() - lag);
            // The rest goes back once reading is over.
            source.discardText();
            QCOMPARE(ranges.constLast().second, text.size());
            QCOMPARE(ranges.constLast().first, end);
        }
        // With ranges that follow on from 0 up to the full size, every byte is now '{' and was
        // handed back exactly once.
        QCOMPARE(lent, QByteArray(text.size(), '{'));
    }

    void skipsWholeContainers()
    {
        // These containers hold text that counting every bracket and quote would get wrong: "}]"
        // inside quotes, the bare word 5" whose quote opens no string, and x{y and z"w inside v.
        PropertyTextSourceBuffer source(kHeader + QByteArray("{\n"
                                                             "\tu={a=\"}]\" b=[1 {c=2}] d=5\"}\n"
                                                             "\tv=[x{y z\"w [q]]\n"
                                                             "\tk=1\n"
                                                             "}\n"));
        QByteArrayView root, app;
        int format = 0, schema = 0;
        QVERIFY(source.sniffHeader(root, format, schema, app));
        QVERIFY(source.enterNextChild());
        QCOMPARE(source.kind(), PropertyTextSource::Object);
        source.enter();
        QVERIFY(source.enterNextChild());
        QCOMPARE(source.key(), QByteArrayView("u"));
        source.skip();
        QVERIFY(source.enterNextChild());
        QCOMPARE(source.key(), QByteArrayView("v"));
        QCOMPARE(source.kind(), PropertyTextSource::List);
        source.skip();
        QVERIFY(source.enterNextChild());
        QCOMPARE(source.key(), QByteArrayView("k"));
        QCOMPARE(source.value(), QByteArrayView("1"));
        QCOMPARE(source.line(), 5);
        // After the last entry enterNextChild returns false, and after leave the top level has no
        // further child.
        QVERIFY(!source.enterNextChild());
        source.leave();
        QVERIFY(!source.enterNextChild());
    }

    void skipReachingTheEnd()
    {
        PropertyTextSourceBuffer source(kHeader + QByteArray("{u={a=[1 2}"));
        QByteArrayView root, app;
        int format = 0, schema = 0;
        QVERIFY(source.sniffHeader(root, format, schema, app));
        QVERIFY(source.enterNextChild());
        source.enter();
        QVERIFY(source.enterNextChild());
        try {
            source.skip();
            QFAIL("skip must fail");
        } catch (const Error& e) {
            // u's braces never close, so skip runs to the end of the text and reports at 2:12,
            // just past the final '}'.
            QCOMPARE(e.messageTemplate(), located("unbalanced or truncated braces", "/u 2:12"));
        }
    }

    void leaveSkipsTheRest()
    {
        PropertyTextSourceBuffer source(kHeader + QByteArray("{p={x=1 y={z=[]} q=\"}\"} k=2}"));
        QByteArrayView root, app;
        int format = 0, schema = 0;
        QVERIFY(source.sniffHeader(root, format, schema, app));
        QVERIFY(source.enterNextChild());
        source.enter();
        QVERIFY(source.enterNextChild());
        source.enter();
        QVERIFY(source.enterNextChild());
        QCOMPARE(source.key(), QByteArrayView("x"));
        // With only x read, leave passes y with its nested list and q, whose quoted "}" must not
        // close p, and lands before k.
        source.leave();
        QVERIFY(source.enterNextChild());
        QCOMPARE(source.key(), QByteArrayView("k"));
    }

    void typeTagIsAskedOnce()
    {
        PropertyTextSourceBuffer source(kHeader + QByteArray("{\n\tl=[ {\n\t\tfile\n\t\ta=1}]}"));
        QByteArrayView root, app;
        int format = 0, schema = 0;
        QVERIFY(source.sniffHeader(root, format, schema, app));
        QVERIFY(source.enterNextChild());
        // The root object has no tag.
        QVERIFY(source.typeTag().isEmpty());
        source.enter();
        QVERIFY(source.enterNextChild());
        source.enter();
        QVERIFY(source.enterNextChild());
        QCOMPARE(source.kind(), PropertyTextSource::Object);
        // The tag may sit on a line of its own; asking twice returns it again without taking
        // another word, so a is still the first key.
        QCOMPARE(source.typeTag(), QByteArrayView("file"));
        QCOMPARE(source.typeTag(), QByteArrayView("file"));
        source.enter();
        QVERIFY(source.enterNextChild());
        QCOMPARE(source.key(), QByteArrayView("a"));
        QCOMPARE(source.line(), 5);
        // A scalar has no tag.
        QVERIFY(source.typeTag().isEmpty());
    }

    void nestingLimit_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("ok");
        QTest::newRow("63 containers") << 63 << true;
        QTest::newRow("64 containers") << 64 << false;
    }
    void nestingLimit()
    {
        QFETCH(int, depth);
        QFETCH(bool, ok);
        // A depth of d gives d nested objects: "{" plus d-1 copies of "a={", then d closers. The
        // root counts as one, so 63 is allowed and 64 fails.
        QByteArray body("{");
        for (int i = 1; i < depth; ++i)
            body += "a={";
        body += QByteArray(depth, '}');
        const QString result = walkText(kHeader + body);
        if (ok) {
            QVERIFY2(result.startsWith(u'{'), qPrintable(result));
        } else {
            // chopped(1) drops the last character of located's result for an empty location, so
            // any location after the message matches.
            QVERIFY2(result.startsWith(located("maximum nesting depth exceeded", "").chopped(1)),
                     qPrintable(result));
        }
    }

    void skippedContainersDoNotCountForNesting()
    {
        // The 200 nested lists go far past the limit of 63, yet skip passes them without error, so
        // nesting is only counted for entered containers.
        PropertyTextSourceBuffer source(kHeader + "{u=" + QByteArray(200, '[') +
                                        QByteArray(200, ']') + " k=1}");
        QByteArrayView root, app;
        int format = 0, schema = 0;
        QVERIFY(source.sniffHeader(root, format, schema, app));
        QVERIFY(source.enterNextChild());
        source.enter();
        QVERIFY(source.enterNextChild());
        source.skip();
        QVERIFY(source.enterNextChild());
        QCOMPARE(source.key(), QByteArrayView("k"));
    }

    void quotedStringsAreUnescapedInPlace()
    {
        const QByteArray original = kHeader + "{s=\"a\\nb\"}";
        const QByteArray copy = original;
        PropertyTextSourceBuffer source(original);
        QByteArrayView root, app;
        int format = 0, schema = 0;
        QVERIFY(source.sniffHeader(root, format, schema, app));
        QVERIFY(source.enterNextChild());
        source.enter();
        QVERIFY(source.enterNextChild());
        // The value comes back unescaped, with a real line feed between a and b.
        QCOMPARE(source.value(), QByteArrayView("a\nb"));
        // The caller's bytes are never touched.
        QCOMPARE(original, copy);
    }

    // A text of 2 GiB or more is refused before anything is copied or parsed. The pages are
    // reserved but never touched, so the test needs no real memory.
    void refusesTextsOf2GiB()
    {
        // 1 << 31 is 2147483648, the size the message must name.
        const qsizetype size = qsizetype(1) << 31;
        // With PROT_READ and MAP_NORESERVE this only reserves address space, and fromRawData wraps
        // it without copying.
        void* pages = mmap(nullptr, size_t(size), PROT_READ,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (pages == MAP_FAILED)
            QSKIP("cannot reserve 2 GiB of address space");
        const QByteArray huge = QByteArray::fromRawData(static_cast<const char*>(pages), size);
        QString message;
        try {
            PropertyTextSourceBuffer source(huge);
            Q_UNUSED(source);
        } catch (const Error& e) {
            message = e.messageTemplate();
        }
        QString lentMessage;
        try {
            PropertyTextSourceBuffer source(static_cast<char*>(pages), size);
            Q_UNUSED(source);
        } catch (const Error& e) {
            lentMessage = e.messageTemplate();
        }
        // The mapping is released before any check, so a failing QCOMPARE, which returns at once,
        // does not leave it mapped.
        munmap(pages, size_t(size));
        // Both constructors must refuse with the same message.
        QCOMPARE(lentMessage, message);
        QVERIFY2(message.contains(QStringLiteral("2 GiB")), qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("2147483648")));
    }
};

QY_TEST_GUILESS_MAIN(TestTextSource)
#include "test_textsource.moc"
