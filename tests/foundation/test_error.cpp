/*
 * Checks how Error formats its message, file name and line number as plain text and as HTML, and
 * how its subclasses keep their text and warning flag. Each data function supplies rows of
 * message, file, line and expected output, and the matching test builds an Error from a row and
 * compares one formatting call. The out-of-memory error is checked for its fixed text and message
 * template.
 */
#include "foundation/Error.h"
#include "support/main/TestMain.h"

#include <QtTest>

class TestError : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void toString_data();
    void toString();
    void toHtml_data();
    void toHtml();
    void subclassesKeepTextAndFlags();
    void outOfMemory();
};

void TestError::toString_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");
    // A null file name drops the line as well, leaving only the message.
    QTest::newRow("no file ignores line") << "x" << QString() << 7 << "x";
    QTest::newRow("line 0") << "bad" << "a.txt" << 0 << "a.txt: bad";
    QTest::newRow("with line") << "bad" << "a.txt" << 12 << "a.txt:12: bad";
    // An empty but non-null file name still counts as a file, so the prefix is just a colon; -1
    // means no line.
    QTest::newRow("empty file counts") << "bad" << QString("") << -1 << ": bad";
    QTest::newRow("placeholder in file name") << "bad" << "x%2y.txt" << 5 << "x%2y.txt:5: bad";
    QTest::newRow("placeholder in message") << "50%1 done" << "f" << 3 << "f:3: 50%1 done";
}

void TestError::toString()
{
    QFETCH(QString, message);
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QString, expected);
    QCOMPARE(Error(message, file, line).toString(), expected);
}

void TestError::toHtml_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");
    // Newlines in the message become <br> in the HTML form.
    QTest::newRow("no file") << "first\nsecond" << QString() << 3 << "first<br>second";
    QTest::newRow("file and line") << "first\nsecond" << "a.txt" << 3
                                   << "<a href='file://a.txt'>a.txt</a><br> Line 3: first<br>second";
    QTest::newRow("file no line") << "m" << "a.txt" << -1 << "<a href='file://a.txt'>a.txt</a><br> m";
    // The message goes into the HTML as it is, without escaping markup.
    QTest::newRow("not escaped") << "<b>" << QString() << -1 << "<b>";
    // Placeholders in the file name or the message stay as they are: nothing is expanded twice.
    QTest::newRow("placeholders in file name, with line")
        << "m"
        << "x%2y%3.txt" << 5 << "<a href='file://x%2y%3.txt'>x%2y%3.txt</a><br> Line 5: m";
    QTest::newRow("placeholder in file name, no line")
        << "m"
        << "x%3.txt" << 0 << "<a href='file://x%3.txt'>x%3.txt</a><br> m";
    QTest::newRow("placeholders in message, with line")
        << "50%1 of %2"
        << "f" << 3 << "<a href='file://f'>f</a><br> Line 3: 50%1 of %2";
}

void TestError::toHtml()
{
    QFETCH(QString, message);
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QString, expected);
    QCOMPARE(Error(message, file, line).toHtml(), expected);
}

void TestError::subclassesKeepTextAndFlags()
{
    try {
        // Caught through an Error reference, the subclass keeps its text, a null file name, line
        // -1 and no warning flag.
        throw ErrorDoesNotExist(QStringLiteral("missing thing"));
    } catch (const Error& e) {
        QCOMPARE(e.toString(), QStringLiteral("missing thing"));
        QVERIFY(e.fileName().isNull());
        QCOMPARE(e.lineNumber(), -1);
        QVERIFY(!e.isWarning());
        // what() must not carry the message text.
        QVERIFY(!QString::fromUtf8(e.what()).contains(QStringLiteral("missing thing")));
    }
    // Of the classes checked here, only Warning sets the warning flag.
    QVERIFY(Warning(QStringLiteral("w")).isWarning());
    QVERIFY(!ErrorTypeConflict(QStringLiteral("t")).isWarning());
    QVERIFY(!ErrorAlreadyExists(QStringLiteral("a")).isWarning());
}

void TestError::outOfMemory()
{
    const OutOfMemoryError e;
    QCOMPARE(e.toString(), QStringLiteral("Out of memory"));
    QCOMPARE(e.lineNumber(), -1);
    // The template is the static mOutOfMemory text of the class.
    QCOMPARE(e.messageTemplate(), OutOfMemoryError::mOutOfMemory);
}

QY_TEST_GUILESS_MAIN(TestError)
#include "test_error.moc"
