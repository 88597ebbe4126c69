/*
 * Tests the logging stack by driving GDebug streams and the GLogServer singleton, then comparing
 * the exact text written to a log file. The file is fresh for each test. init points the server at
 * that file, fixes the elapsed time at 500 ms and opens the global mask. cleanup closes the file
 * and restores those settings. Facility masks and suppressions stay on the singleton across tests,
 * so tests that change them set them back. Behaviour that aborts or tears down a process is
 * checked by rerunning this binary with QY_LOGGER_CHILD set, and PVW_LOG_FILE points the child at
 * the parent's log file.
 */
#include "foundation/GDebug.h"
#include "foundation/GLogServer.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cstdlib>

namespace {

// Modes in which this binary runs as a child process, selected before the test runner starts:
// the logger aborts the process or is torn down at exit, which the test process itself must
// survive.
struct ChildMode
{
    // Runs during static initialisation, before main. With the variable unset, the constructor
    // returns and the binary runs as the normal test.
    ChildMode()
    {
        const QByteArray mode = qgetenv("QY_LOGGER_CHILD");
        if (mode.isEmpty())
            return;
        if (mode == "fatal") {
            // The child's fatal path. The stdout marker after it is printed only if the fatal
            // message did not end the process, and the parent checks that it is absent.
            GDebug("Crasher", GDebug::Fatal) << "going down";
            std::fputs("still alive\n", stdout);
            // Ends the child so that it never falls through into the test runner.
            std::exit(0);
        }
        if (mode == "suppressedFatal") {
            // The fatal text below has surrounding spaces. The suppression must still match it,
            // and then the fatal does not abort, so the warning and the marker after it are
            // reached.
            theLogServer()->addSuppression(QStringLiteral("ignorable"));
            GDebug("Crasher", GDebug::Fatal) << "  ignorable  ";
            GDebug("Crasher", GDebug::Warning) << "after";
            std::fputs("still alive\n", stdout);
            std::fflush(stdout);
            std::exit(0);
        }
        if (mode == "afterExit") {
            // Constructed before the logger, so destroyed after it at exit.
            struct Late
            {
                // Logs during static destruction, after the logger is gone. The parent checks that
                // "too late" never reaches the file.
                ~Late() { GDebug("Late", GDebug::Warning) << "too late"; }
            };
            static Late late;
            // This line must reach the file, which proves the child honoured PVW_LOG_FILE.
            GDebug("Early", GDebug::Warning) << "early";
            // std::exit runs static destructors, which is what triggers Late's destructor.
            std::exit(0);
        }
    }
};
// Global instance, so the mode check happens as the binary loads.
ChildMode childMode;

// Returns an empty array when the file cannot be opened, so logText gives an empty string for a
// log that was never created.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

class TestLogger : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void normalizeFacility_data();
    void normalizeFacility();
    void lineFormat();
    void valueWriting();
    void facilityColumn_data();
    void facilityColumn();
    void timeColumn_data();
    void timeColumn();
    void levelTags_data();
    void levelTags();
    void continuationLines();
    void percentSignsAreKept();
    void facilityMaskChain();
    void globalMaskComesFirst();
    void pathHierarchy();
    void logLevelForFacility();
    void suppressions();
    void knownFacilities();
    void copiesWriteOnce();
    void outputFileAppends();
    void emptyOutputPathClosesFile();
    void qtMessagesAreRouted();
    void threadsNeverMixLines();
    void fatalAbortsAfterWriting();
    void suppressedFatalDoesNotAbort();
    void streamsAfterLoggerDestroyedAreHarmless();

private:
    QString logText();

    TempHome mHome;
    QString mLogPath;
    // Numbers each test's log file (log1.txt, log2.txt, ...), so output left by one test never
    // shows up in the next.
    int mCounter = 0;
};

void TestLogger::init()
{
    mLogPath = mHome.filePath(QStringLiteral("log%1.txt").arg(++mCounter));
    GLogServer* server = theLogServer();
    // All bits except the sign bit are set, so every level passes the global mask.
    server->setGlobalLogLevel(0x7fffffff);
    server->setFacilityWidth(32);
    // A fixed clock, so the time column always reads "  0.500".
    server->setElapsedSource([] { return qint64(500); });
    // Opened last, so every message in the test is written with the settings above.
    server->setOutputFile(mLogPath);
}

void TestLogger::cleanup()
{
    GLogServer* server = theLogServer();
    // An empty path closes the current file, as emptyOutputPathClosesFile checks.
    server->setOutputFile(QString());
    // An empty function drops the fixed clock installed by init or timeColumn.
    server->setElapsedSource({});
    server->setGlobalLogLevel(0x7fffffff);
    server->setFacilityWidth(32);
}

QString TestLogger::logText()
{
    return QString::fromUtf8(readFile(mLogPath));
}

// Normalisation drops the return type, qualifiers, parameter list and lambda suffix. It keeps at
// most the last class and the function name; for example "Embroidery::EmbroideryIO::readByteArray"
// becomes "EmbroideryIO::readByteArray". Names containing "/" are left unchanged.
void TestLogger::normalizeFacility_data()
{
    QTest::addColumn<QByteArray>("facility");
    QTest::addColumn<QString>("expected");
    QTest::newRow("static with return type")
        << QByteArray("static EmbPatternPtr Embroidery::EmbroideryIO::readByteArray(const QString "
                      "&, QByteArray)")
        << "EmbroideryIO::readByteArray";
    QTest::newRow("virtual") << QByteArray("virtual void PropertySerializer::saveBinaryLargeObject("
                                           "const QString &, const QByteArray &)")
                             << "PropertySerializer::saveBinaryLargeObject";
    QTest::newRow("free function")
        << QByteArray(
               "void connectPropertyToSlot(QObject *, const char *, QObject *, const char *)")
        << "connectPropertyToSlot";
    QTest::newRow("lambda") << QByteArray("auto PropertyTextWriteVisitor::PropertyTextWriteVisitor("
                                          "const QString &, PropertySerializer *, DefaultFields)::("
                                          "anonymous class)::operator()() const")
                            << "PropertyTextWriteVisitor::PropertyTextWriteVisitor";
    QTest::newRow("bare name") << QByteArray("ProjectController") << "ProjectController";
    QTest::newRow("lower case") << QByteArray("onboarding") << "onboarding";
    QTest::newRow("path stays") << QByteArray("a/b::c/d") << "a/b::c/d";
    QTest::newRow("utf8") << QByteArray("void Gr\xc3\xbc\xc3\x9f::e()")
                          << QString::fromUtf8("Gr\xc3\xbc\xc3\x9f::e");
}

void TestLogger::normalizeFacility()
{
    QFETCH(QByteArray, facility);
    QFETCH(QString, expected);
    QCOMPARE(GLogServer::normalizeFacility(facility.constData()), expected);
}

// Layout: level tag, time, facility padded to the facility width, then the streamed items. Each
// item is followed by a space, so the line ends with a space before the newline, and QString items
// are quoted.
void TestLogger::lineFormat()
{
    GDebug("DirectoryScanner", GDebug::Warning)
        << "skipping unreadable file:" << QStringLiteral("/a/b.pes");
    QCOMPARE(logText(), QStringLiteral("WARN |   0.500 | DirectoryScanner                 | "
                                       "skipping unreadable file: \"/a/b.pes\" \n"));
}

// A QByteArray is quoted without escaping its inner quotes. A null char pointer writes nothing but
// still gets its separator, hence the two spaces before x. nospace joins items with no separators
// and no trailing space.
void TestLogger::valueWriting()
{
    const char* nullText = nullptr;
    GDebug("Values", GDebug::Info)
        << 42 << QByteArray("raw \"q\"") << nullText << 'x' << 1.5 << qint64(-7);
    GDebug("Values", GDebug::Info).nospace() << "a" << 1 << "b";
    const QStringList lines = logText().split(QLatin1Char('\n'));
    // Three elements because the trailing newline leaves an empty last element after the split.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].endsWith(QStringLiteral("| 42 \"raw \"q\"\"  x 1.5 -7 ")));
    QVERIFY(lines[1].endsWith(QStringLiteral("| a1b")));
}

// A name longer than the width keeps "..." plus its last width-3 characters; for example forty
// characters at width 32 keep "..." and the last 29. Below width three the whole name follows
// "...".
void TestLogger::facilityColumn_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("facility");
    QTest::addColumn<QString>("column");
    QTest::newRow("padded") << 32 << "ProjectController"
                            << "ProjectController" + QString(15, QLatin1Char(' '));
    const QString forty = QStringLiteral("abcdefghij").repeated(4);
    QTest::newRow("forty cut") << 32 << forty << "..." + forty.right(29);
    QTest::newRow("exact width") << 10 << "abcdefghij"
                                 << "abcdefghij";
    QTest::newRow("one over") << 10 << "abcdefghijk"
                              << "...efghijk";
    QTest::newRow("width three") << 3 << "abcd"
                                 << "...";
    QTest::newRow("width below three keeps whole name") << 2 << "abcd"
                                                        << "...abcd";
}

void TestLogger::facilityColumn()
{
    QFETCH(int, width);
    QFETCH(QString, facility);
    QFETCH(QString, column);
    theLogServer()->setFacilityWidth(width);
    // Held in a local so the pointer passed to GDebug stays valid for the whole statement.
    const QByteArray utf8 = facility.toUtf8();
    GDebug(utf8.constData(), GDebug::Warning) << "m";
    QCOMPARE(logText(), QStringLiteral("WARN |   0.500 | %1 | m \n").arg(column));
}

// Milliseconds are shown as seconds with three decimals, right-aligned in seven characters. Longer
// values widen the column instead of being cut; 12345678 ms gives "12345.678".
void TestLogger::timeColumn_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("column");
    QTest::newRow("zero") << qint64(0) << "  0.000";
    QTest::newRow("rounding") << qint64(1234) << "  1.234";
    QTest::newRow("wide") << qint64(123456) << "123.456";
    QTest::newRow("wider than field") << qint64(12345678) << "12345.678";
}

void TestLogger::timeColumn()
{
    QFETCH(qint64, ms);
    QFETCH(QString, column);
    theLogServer()->setElapsedSource([ms] { return ms; });
    GDebug("T", GDebug::Warning) << "m";
    QVERIFY2(logText().startsWith(QStringLiteral("WARN | %1 | T ").arg(column)),
             qPrintable(logText()));
}

void TestLogger::levelTags_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("tag");
    QTest::newRow("debug") << int(GDebug::Debug) << "DEBG";
    QTest::newRow("warning") << int(GDebug::Warning) << "WARN";
    QTest::newRow("critical") << int(GDebug::Critical) << "CRIT";
    QTest::newRow("function") << int(GDebug::Function) << "FUNC";
    QTest::newRow("info") << int(GDebug::Info) << "INFO";
    // A level with no tag gives an empty string, so the line then starts with " |".
    QTest::newRow("other") << 64 << "";
}

void TestLogger::levelTags()
{
    QFETCH(int, level);
    QFETCH(QString, tag);
    QCOMPARE(GLogServer::levelTag(level), tag);
    // Goes straight to the server, bypassing GDebug and its masks.
    theLogServer()->logMessage("F", level, QStringLiteral("x"));
    QVERIFY(logText().startsWith(tag + QStringLiteral(" |   0.500 | F ")));
}

// Each embedded newline starts a new line that repeats the prefix with "+" in place of "|". A "\r"
// before the newline is kept. The stream's trailing space lands on the last segment. A message
// ending in a newline yields an empty continuation line.
void TestLogger::continuationLines()
{
    theLogServer()->setFacilityWidth(4);
    GDebug("Fac", GDebug::Warning) << "one\ntwo\r\nthree";
    GDebug("Fac", GDebug::Warning).nospace() << "end\n";
    QCOMPARE(logText(), QStringLiteral("WARN |   0.500 | Fac  | one\n"
                                       "WARN |   0.500 | Fac  + two\r\n"
                                       "WARN |   0.500 | Fac  + three \n"
                                       "WARN |   0.500 | Fac  | end\n"
                                       "WARN |   0.500 | Fac  + \n"));
}

// Facility and message text containing %1 and %2 are written literally, with no placeholder
// substitution.
void TestLogger::percentSignsAreKept()
{
    theLogServer()->setFacilityWidth(4);
    theLogServer()->logMessage("%1%2", GDebug::Warning, QStringLiteral("50%1 %2\nx"));
    QCOMPARE(logText(), QStringLiteral("WARN |   0.500 | %1%2 | 50%1 %2\n"
                                       "WARN |   0.500 | %1%2 + x\n"));
}

// Mask lookup starts at the normalised facility and walks up to its parents. "void Foo::bar(int)"
// becomes Foo::bar and falls back to the entry for Foo.
void TestLogger::facilityMaskChain()
{
    GLogServer* server = theLogServer();
    server->setLogLevelForFacility("Foo", GDebug::Warning);
    QVERIFY(server->canLog("void Foo::bar(int)", GDebug::Warning));
    QVERIFY(!server->canLog("void Foo::bar(int)", GDebug::Debug));
    // The exact facility wins over its parent.
    server->setLogLevelForFacility("Foo::special", GDebug::Debug);
    QVERIFY(server->canLog("void Foo::special()", GDebug::Debug));
    QVERIFY(!server->canLog("void Foo::special()", GDebug::Warning));
    // Without any entry in the chain and no root entry every level passes.
    QVERIFY(server->canLog("Baz::qux", GDebug::Debug));
    // Written before the root mask is set, so it must appear in the log.
    GDebug("Baz::qux", GDebug::Debug) << "visible";
    server->setLogLevelForFacility("/", 0);
    QVERIFY(!server->canLog("Baz::qux", GDebug::Debug));
    GDebug("Baz::qux", GDebug::Debug) << "hidden";
    // A FATAL level is always allowed by the masks.
    QVERIFY(server->canLog("Baz::qux", GDebug::Fatal));
    // Foo still decides for itself; the root is only the last resort.
    QVERIFY(server->canLog("void Foo::bar(int)", GDebug::Warning));
    // Restores the root entry, because cleanup does not reset facility masks and later tests
    // expect the root to let everything through.
    server->setLogLevelForFacility("/", 0x7fffffff);

    const QString text = logText();
    QVERIFY(text.contains(QStringLiteral("visible")));
    QVERIFY(!text.contains(QStringLiteral("hidden")));
}

// The global mask is checked before any facility mask, so a facility that allows Debug still
// cannot log Debug while the global level is Warning.
void TestLogger::globalMaskComesFirst()
{
    GLogServer* server = theLogServer();
    server->setLogLevelForFacility("Chatty", GDebug::Debug | GDebug::Warning);
    server->setGlobalLogLevel(GDebug::Warning);
    // GDebug keeps its own atomic copy of the global level, and setGlobalLogLevel updates it.
    QCOMPARE(GDebug::mGlobalLogLevel.load(), int(GDebug::Warning));
    {
        GDebug stream("Chatty", GDebug::Debug);
        QVERIFY(!stream.isActive());
        // Streaming into an inactive GDebug is allowed and writes nothing.
        stream << "not written";
    }
    GDebug("Chatty", GDebug::Warning) << "written";
    const QString text = logText();
    QVERIFY(!text.contains(QStringLiteral("not written")));
    QVERIFY(text.contains(QStringLiteral("written")));
}

void TestLogger::pathHierarchy()
{
    GLogServer* server = theLogServer();
    server->setLogLevelForFacility("net", GDebug::Critical);
    QVERIFY(!server->canLog("net/http/get", GDebug::Warning));
    QVERIFY(server->canLog("net/http/get", GDebug::Critical));
    // The later of "/" and "::" cuts first.
    server->setLogLevelForFacility("net/http", GDebug::Warning);
    // "net/http::x" is cut at its last separator, "::", to reach "net/http", whose Warning entry
    // applies here.
    QVERIFY(server->canLog("net/http::x", GDebug::Warning));
    // A leading "/" leaves an empty name, which ends the chain.
    QVERIFY(server->canLog("/other/thing", GDebug::Debug));
}

// This lookup returns only an exact stored entry and otherwise 0x7fffffff. It does not walk to
// parents as canLog does.
void TestLogger::logLevelForFacility()
{
    GLogServer* server = theLogServer();
    server->setLogLevelForFacility("Parent", 4);
    QCOMPARE(server->logLevelForFacility(QStringLiteral("Parent")), 4);
    QCOMPARE(server->logLevelForFacility(QStringLiteral("Parent::child")), 0x7fffffff);
    QCOMPARE(server->logLevelForFacility(QStringLiteral("Unknown")), 0x7fffffff);
    // Names are stored as passed, not normalised.
    server->setLogLevelForFacility("void Raw::name()", 2);
    QCOMPARE(server->logLevelForFacility(QStringLiteral("void Raw::name()")), 2);
    QCOMPARE(server->logLevelForFacility(QStringLiteral("Raw::name")), 0x7fffffff);
}

// A suppression matches the whole message once surrounding whitespace is trimmed. Matching is
// case-sensitive and covers Qt messages as well as GDebug streams. Only the "again" line and the
// upper-case line survive.
void TestLogger::suppressions()
{
    theLogServer()->addSuppression(QStringLiteral("libpng warning: iCCP: known incorrect sRGB "
                                                  "profile"));
    GDebug::redirectQDebug(QtWarningMsg, QMessageLogContext(),
                           QStringLiteral("libpng warning: iCCP: known incorrect sRGB "
                                          "profile"));
    GDebug("S", GDebug::Warning) << "\n libpng warning: iCCP: known incorrect sRGB profile\t";
    GDebug("S", GDebug::Warning) << "libpng warning: iCCP: known incorrect sRGB profile again";
    GDebug("S", GDebug::Warning) << "LIBPNG warning: iCCP: known incorrect sRGB profile";
    const QStringList lines = logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].endsWith(QStringLiteral("profile again ")));
    QVERIFY(lines[1].contains(QStringLiteral("LIBPNG")));
}

// A facility is recorded in normalised form, and only once a message passes the global mask.
void TestLogger::knownFacilities()
{
    GLogServer* server = theLogServer();
    server->setGlobalLogLevel(GDebug::Warning);
    GDebug("NeverSeenFacility", GDebug::Debug) << "x";
    GDebug("static int Known::facility(int)", GDebug::Warning) << "x";
    const QStringList known = server->knownFacilities();
    QVERIFY(!known.contains(QStringLiteral("NeverSeenFacility")));
    QVERIFY(known.contains(QStringLiteral("Known::facility")));
    QVERIFY(!known.contains(QStringLiteral("static int Known::facility(int)")));
    // A facility refused by its own mask is still known.
    server->setLogLevelForFacility("Muted", 0);
    GDebug("Muted", GDebug::Warning) << "x";
    QVERIFY(server->knownFacilities().contains(QStringLiteral("Muted")));
}

// Copies of a GDebug share one record, which is written once when its last holder goes away.
// Assigning first to third releases third's "Other" record, and that record is written at once
// with an empty message.
void TestLogger::copiesWriteOnce()
{
    {
        GDebug first("Copies", GDebug::Warning);
        first << "a";
        GDebug second = first;
        second << "b";
        GDebug third("Other", GDebug::Warning);
        third = first;
        third << "c";
        // The replaced stream was the last holder of its own record.
        QCOMPARE(
            logText(),
            QStringLiteral("WARN |   0.500 | Other%1 | \n").arg(QString(27, QLatin1Char(' '))));
    }
    const QString copies =
        QStringLiteral("WARN |   0.500 | Copies%1 | a b c \n").arg(QString(26, QLatin1Char(' ')));
    QVERIFY(logText().endsWith(copies));
    QCOMPARE(logText().count(QStringLiteral("Copies")), 1);
}

// Opening a file appends to it rather than truncating. Opening the same path again also keeps its
// content.
void TestLogger::outputFileAppends()
{
    const QString path = mHome.filePath(QStringLiteral("append.log"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("parent line\n");
    }
    theLogServer()->setOutputFile(path);
    GDebug("Child", GDebug::Warning) << "child line";
    theLogServer()->setOutputFile(path);
    GDebug("Child", GDebug::Warning) << "second";
    const QString text = QString::fromUtf8(readFile(path));
    QVERIFY2(text.startsWith(QStringLiteral("parent line\nWARN")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("child line")));
    QVERIFY(text.contains(QStringLiteral("second")));

    // The environment variable is the way children are pointed at the parent's log.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PVW_LOG_FILE"), path);
    env.insert(QStringLiteral("QY_LOGGER_CHILD"), QStringLiteral("afterExit"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    const QString after = QString::fromUtf8(readFile(path));
    // The child's writes are appended after everything the parent had already written.
    QVERIFY(after.startsWith(text));
    QVERIFY(after.contains(QStringLiteral("| early")));
}

void TestLogger::emptyOutputPathClosesFile()
{
    GDebug("F", GDebug::Warning) << "before";
    theLogServer()->setOutputFile(QString());
    GDebug("F", GDebug::Warning) << "after";
    const QString text = logText();
    QVERIFY(text.contains(QStringLiteral("before")));
    QVERIFY(!text.contains(QStringLiteral("after")));
    // An unopenable path leaves the logger without a file and does not throw.
    theLogServer()->setOutputFile(mHome.filePath(QStringLiteral("no/such/dir")) +
                                  QStringLiteral("/x/y.log"));
    // With no file open, this line is dropped; the test only requires that it not crash.
    GDebug("F", GDebug::Warning) << "nowhere";
}

// The facility is taken from the context's file name when there is one, otherwise from its
// category. At width 10 both are cut to "..." plus their last seven characters.
void TestLogger::qtMessagesAreRouted()
{
    theLogServer()->setFacilityWidth(10);
    const QMessageLogContext withFile("src/file.cpp", 12, "void f()", "qt.category");
    GDebug::redirectQDebug(QtWarningMsg, withFile, QStringLiteral("warned"));
    const QMessageLogContext withCategory(nullptr, 0, nullptr, "qt.category");
    GDebug::redirectQDebug(QtInfoMsg, withCategory, QStringLiteral("informed"));
    GDebug::redirectQDebug(QtCriticalMsg, withCategory, QStringLiteral("crit"));
    GDebug::redirectQDebug(QtDebugMsg, withCategory, QStringLiteral("dbg"));
    QCOMPARE(logText(), QStringLiteral("WARN |   0.500 | ...ile.cpp | warned \n"
                                       "INFO |   0.500 | ...ategory | informed \n"
                                       "CRIT |   0.500 | ...ategory | crit \n"
                                       "DEBG |   0.500 | ...ategory | dbg \n"));
}

// Four threads each write 100 three-line messages, 1200 lines in total. Each message's lines must
// stay together.
void TestLogger::threadsNeverMixLines()
{
    theLogServer()->setFacilityWidth(8);
    const int threads = 4, messages = 100;
    QList<QThread*> workers;
    for (int t = 0; t < threads; ++t) {
        workers.append(QThread::create([t] {
            const QByteArray facility = "Worker" + QByteArray::number(t);
            for (int m = 0; m < messages; ++m) {
                GDebug(facility.constData(), GDebug::Warning).nospace()
                    << "a" << m << "\nb" << m << "\nc" << m;
            }
        }));
    }
    for (QThread* worker : workers)
        worker->start();
    for (QThread* worker : workers) {
        QVERIFY(worker->wait(30000));
        // Deleted only after wait confirms that the thread has finished.
        delete worker;
    }
    const QStringList lines = logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), threads * messages * 3);
    // Every message's three lines follow one another.
    for (qsizetype i = 0; i < lines.size(); i += 3) {
        // The prefix "WARN |   0.500 | " is 17 characters, so the next seven are the worker's
        // name, for example "Worker0".
        const QString facility = lines[i].mid(17, 7);
        // The text after " | a" is the message number, which the two continuation lines must
        // repeat.
        const QString number = lines[i].section(QStringLiteral(" | a"), 1);
        QVERIFY2(lines[i + 1].endsWith(QStringLiteral(" + b") + number) &&
                     lines[i + 1].contains(facility),
                 qPrintable(lines[i + 1]));
        QVERIFY2(lines[i + 2].endsWith(QStringLiteral(" + c") + number) &&
                     lines[i + 2].contains(facility),
                 qPrintable(lines[i + 2]));
    }
}

// A Fatal message must reach the log file and stderr, then end the child with a crash before it
// can print its marker.
void TestLogger::fatalAbortsAfterWriting()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PVW_LOG_FILE"), mLogPath);
    env.insert(QStringLiteral("QY_LOGGER_CHILD"), QStringLiteral("fatal"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY(!child.readAllStandardOutput().contains("still alive"));
    const QString text = logText();
    // The fatal tag is "FATAL".
    QVERIFY2(text.contains(QStringLiteral("FATAL | ")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("| going down \n")));
    QVERIFY(child.readAllStandardError().contains("going down"));
}

// A suppressed fatal is neither written nor acted on, so the child exits normally and keeps
// logging.
void TestLogger::suppressedFatalDoesNotAbort()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PVW_LOG_FILE"), mLogPath);
    env.insert(QStringLiteral("QY_LOGGER_CHILD"), QStringLiteral("suppressedFatal"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY(child.readAllStandardOutput().contains("still alive"));
    const QString text = logText();
    QVERIFY(!text.contains(QStringLiteral("FATAL")));
    QVERIFY(text.contains(QStringLiteral("| after")));
}

// Logging from a static destructor after the logger is gone must be dropped without disturbing a
// clean exit with code 0.
void TestLogger::streamsAfterLoggerDestroyedAreHarmless()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PVW_LOG_FILE"), mLogPath);
    env.insert(QStringLiteral("QY_LOGGER_CHILD"), QStringLiteral("afterExit"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QString text = logText();
    QVERIFY(text.contains(QStringLiteral("| early")));
    QVERIFY(!text.contains(QStringLiteral("too late")));
}

QY_TEST_GUILESS_MAIN(TestLogger)
#include "test_logger.moc"
