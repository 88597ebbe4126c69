/*
 * Runs the built program as a child process in its console and interactive modes, then checks exit
 * codes, output and the files it leaves behind. runProgram starts it with a given environment and
 * waits up to 30 seconds. A fresh data home is made before each test. Paths come from
 * XDG_CONFIG_HOME and XDG_DATA_HOME and are checked so that an unset variable cannot point them at
 * the root. The session bus test adds an X server of its own and skips when none starts.
 */
#include "preview/PreviewVerifier.h"
#include "preview/RenderDiagnostics.h"
#include "tests/preview/preview_fixture.h"
#include "support/SessionBuses.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <csignal>

namespace {

struct Run
{
    // Stays -1 with CrashExit when the program does not finish in time.
    int code = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray out;
    QByteArray err;
};

Run runProgram(const QStringList& arguments,
               const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QY_PROGRAM_PATH), arguments);
    Run run;
    // On timeout the QProcess destructor deals with the child, and the default Run is returned.
    if (!program.waitForFinished(30000))
        return run;
    run.code = program.exitCode();
    run.status = program.exitStatus();
    run.out = program.readAllStandardOutput();
    run.err = program.readAllStandardError();
    return run;
}

// An X server of the test's own (Xvfb): the platform that desktops use, with its accessibility
// bridge and its desktop services, unlike the offscreen one. Invalid where Xvfb is missing or
// does not start.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        // Without the executable no display is set, so isValid reports false.
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        // It writes its display number to standard output once it takes clients.
        mServer.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        if (!mServer.waitForStarted(10000))
            return;
        QByteArray out;
        // Reads until a full line arrives, and gives up when 20 seconds pass with nothing to read.
        while (!out.contains('\n') && mServer.waitForReadyRead(20000))
            out += mServer.readAllStandardOutput();
        if (out.contains('\n'))
            mDisplay = ":" + QString::fromLatin1(out.trimmed());
    }
    ~VirtualDisplay()
    {
        // Ends the server even when no display number was read.
        mServer.terminate();
        mServer.waitForFinished(10000);
    }

    bool isValid() const { return !mDisplay.isEmpty(); }
    QString display() const { return mDisplay; }

private:
    QProcess mServer;
    QString mDisplay;
};

} // namespace

class TestProgramModes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void flushSettingsEmptiesTheNativeStore();
    void wrongArgumentCountsAreInteractive_data();
    void wrongArgumentCountsAreInteractive();
    void verificationChildStatuses();
    void simulatedCrashEndsTheChildAfterTheHash();
    void helpDocumentsLieWhereTheProgramLooks_data();
    void helpDocumentsLieWhereTheProgramLooks();
    void terminationSignalsQuitInOrder_data();
    void terminationSignalsQuitInOrder();
    void silentSessionBusIsLeftOut_data();
    void silentSessionBusIsLeftOut();

private:
    // Replaced in init and destroyed in cleanup, so each test gets a fresh data home.
    std::unique_ptr<pvtest::DataHome> home;
};

void TestProgramModes::init()
{
    home = std::make_unique<pvtest::DataHome>();
}

void TestProgramModes::cleanup()
{
    home.reset();
}

void TestProgramModes::flushSettingsEmptiesTheNativeStore()
{
    const QString store = QProcessEnvironment::systemEnvironment().value("XDG_CONFIG_HOME") +
                          "/" QY_ORGANIZATION_NAME "/QuilloryOrganizer.conf";
    // Guards against an unset XDG_CONFIG_HOME and against the real ~/.config, so writing here
    // cannot touch a user's own settings.
    QVERIFY(!store.startsWith("/" QY_ORGANIZATION_NAME) &&
            !store.startsWith(QDir::homePath() + "/.config"));
    {
        QSettings settings(store, QSettings::IniFormat);
        settings.setValue("firstStart", false);
        settings.setValue("statistics/launches", 12);
        // Three keys of different kinds; afterwards the file must hold none of them.
        settings.setValue("applicationDataPath", "/somewhere");
    }
    // Only --flushsettings on its own is the console form; the wrong-count rows show that any
    // extra argument starts the interactive program.
    const Run run = runProgram({"--flushsettings"});
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.code, 0);
    QCOMPARE(run.out, QByteArray("Flushing all settings\n"));
    QSettings after(store, QSettings::IniFormat);
    QCOMPARE(after.allKeys(), QStringList());
}

void TestProgramModes::wrongArgumentCountsAreInteractive_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("none") << QStringList();
    QTest::newRow("flush with more") << QStringList{"--flushsettings", "x"};
    QTest::newRow("verify without list") << QStringList{"--verify-files"};
    QTest::newRow("verify with two lists") << QStringList{"--verify-files", "a", "b"};
    QTest::newRow("server with two more") << QStringList{"--render-server", "a", "b"};
    // Options are matched case-sensitively, so the upper-case form counts as no option at all.
    QTest::newRow("different case") << QStringList{"--FLUSHSETTINGS"};
}

// Anything but the exact console forms starts the interactive program: its window loads the
// library, and a second start of the same kind hands over to it and ends with 0.
void TestProgramModes::wrongArgumentCountsAreInteractive()
{
    QFETCH(QStringList, arguments);
    const QString catalog = QProcessEnvironment::systemEnvironment().value("XDG_DATA_HOME")
                            + "/" QY_ORGANIZATION_NAME "/QuilloryOrganizer/quillory-organizer.qkl";
    QVERIFY(!catalog.startsWith("/" QY_ORGANIZATION_NAME));
    // Removed, so its appearance proves that this start loaded the library.
    QFile::remove(catalog);

    QProcess primary;
    primary.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    primary.start(QStringLiteral(QY_PROGRAM_PATH), arguments);
    QVERIFY(primary.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(catalog), 30000);
    QCOMPARE(primary.state(), QProcess::Running);

    const Run second = runProgram(arguments);
    QCOMPARE(second.status, QProcess::NormalExit);
    QCOMPARE(second.code, 0);
    QCOMPARE(primary.state(), QProcess::Running);

    // Ends the primary, which would otherwise outlive the test.
    primary.terminate();
    QVERIFY(primary.waitForFinished(10000));
}

void TestProgramModes::verificationChildStatuses()
{
    const QByteArray design = pvtest::dstDesign(40, 21);
    const QString a = pvtest::writeFile(home->designsDir() + "/a.dst", design);
    // The list holds one path per line.
    const QString list = pvtest::writeFile(home->designsDir() + "/list.txt", (a + "\n").toUtf8());
    const Run ok = runProgram({"--verify-files", list});
    QCOMPARE(ok.code, 0);
    // For each file the child prints FILE, then the MD5 of its bytes, then OK.
    QCOMPARE(ok.out,
             ("FILE " + a + "\nHASH " + pvtest::md5(design).toHex() + "\nOK " + a + "\n").toUtf8());

    const Run missing = runProgram({"--verify-files", home->designsDir() + "/none.txt"});
    QCOMPARE(missing.status, QProcess::NormalExit);
    // A missing list gives exit code 2 and no output.
    QCOMPARE(missing.code, 2);
    QVERIFY(missing.out.isEmpty());
}

void TestProgramModes::simulatedCrashEndsTheChildAfterTheHash()
{
    const QByteArray design = pvtest::dstDesign(40, 22);
    const QString a = pvtest::writeFile(home->designsDir() + "/a.dst", design);
    const QString b = pvtest::writeFile(home->designsDir() + "/b.dst", pvtest::dstDesign(40, 23));
    const QString list =
        pvtest::writeFile(home->designsDir() + "/list.txt", (a + "\n" + b + "\n").toUtf8());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The variable names the file at which the render child simulates a crash.
    env.insert("PVW_TEST_RENDER_SIMCRASH", a);
    const Run run = runProgram({"--verify-files", list}, env);
    // Pinned to both the constant and its numeric value.
    QCOMPARE(run.code, RenderDiagnostics::kSimulatedCrashStatus);
    QCOMPARE(run.code, 201);
    // Output stops after the first file's hash, with no OK line and nothing for b.
    QCOMPARE(run.out, ("FILE " + a + "\nHASH " + pvtest::md5(design).toHex() + "\n").toUtf8());
}

void TestProgramModes::helpDocumentsLieWhereTheProgramLooks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("mentions");
    QTest::newRow("licence") << "LicenseAgreement.html" << QStringList{"Parvane", "GNU Lesser"};
    QTest::newRow("acknowledgements")
        << "Acknowledgements.html"
        << QStringList{"Qt", "LGPL-3.0", "ICU", "zlib", "libpng", "/usr/share/doc/"};
}

// The program looks for the documents of its Help menu in share/<its name> beside its own
// folder; the build puts them there as the installation does.
void TestProgramModes::helpDocumentsLieWhereTheProgramLooks()
{
    QFETCH(QString, name);
    QFETCH(QStringList, mentions);
    QFile document(QFileInfo(QStringLiteral(QY_PROGRAM_PATH)).absolutePath()
                   + "/../share/quilloryorganizer/documents/" + name);
    // A failed open reports the full path it tried.
    QVERIFY2(document.open(QIODevice::ReadOnly), qPrintable(document.fileName()));
    const QString text = QString::fromUtf8(document.readAll());
    // Each document must be a full HTML page that names every listed item.
    QVERIFY(text.startsWith("<!DOCTYPE html>"));
    for (const QString& mention : mentions)
        QVERIFY2(text.contains(mention), qPrintable(mention));
}

void TestProgramModes::terminationSignalsQuitInOrder_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM (logout)") << int(SIGTERM);
    QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
    QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP);
}

// A logout ends the program as Quit does: the window closes and keeps its state, and the
// process ends normally instead of being killed by the signal.
void TestProgramModes::terminationSignalsQuitInOrder()
{
    QFETCH(int, signal);
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString catalog = env.value("XDG_DATA_HOME")
                            + "/" QY_ORGANIZATION_NAME "/QuilloryOrganizer/quillory-organizer.qkl";
    const QString store =
        env.value("XDG_CONFIG_HOME") + "/" QY_ORGANIZATION_NAME "/QuilloryOrganizer.conf";
    QVERIFY(!catalog.startsWith("/" QY_ORGANIZATION_NAME));
    // The catalog is removed and the window state cleared, so both files prove what this run did.
    QFile::remove(catalog);
    QSettings(store, QSettings::IniFormat).remove("windowSettings");

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QY_PROGRAM_PATH), QStringList());
    QVERIFY(program.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(catalog), 30000);
    // Sent to the child's pid only after the library is loaded, so the signal arrives once
    // start-up is done.
    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // A normal exit with code 0 shows the signal was handled rather than left to its default
    // action.
    QCOMPARE(program.exitCode(), 0);
    // The window state group exists again only if the window saved it while closing.
    QVERIFY(QSettings(store, QSettings::IniFormat).childGroups().contains("windowSettings"));
}

void TestProgramModes::silentSessionBusIsLeftOut_data()
{
    QTest::addColumn<bool>("signsIn");
    QTest::newRow("silent") << false;
    QTest::newRow("answers only the sign-in") << true;
}

// A session bus that takes connections and never answers, or answers the sign-in and then no
// call, does not keep the window away: the program asks the bus with a time limit, says in
// its log that it starts without it, and loads the library.
void TestProgramModes::silentSessionBusIsLeftOut()
{
    QFETCH(bool, signsIn);
    // It holds its connections far longer than the window may take: a program that waits for
    // it shows nothing within the test's time.
    SilentSessionBus bus(300000, signsIn ? SilentSessionBus::SignIn::Answered
                                         : SilentSessionBus::SignIn::Unanswered);
    // isValid is false when the bus could not be set up.
    QVERIFY(bus.isValid());
    const QString catalog = QProcessEnvironment::systemEnvironment().value("XDG_DATA_HOME")
                            + "/" QY_ORGANIZATION_NAME "/QuilloryOrganizer/quillory-organizer.qkl";
    QVERIFY(!catalog.startsWith("/" QY_ORGANIZATION_NAME));
    QFile::remove(catalog);

    // The offscreen platform never uses the bus.
    VirtualDisplay display;
    if (!display.isValid())
        QSKIP("no X server could start (Xvfb)");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Forces the X platform on the server's display, and drops the variables that would point the
    // program to Wayland or to a separate accessibility bus.
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", display.display());
    env.remove("WAYLAND_DISPLAY");
    env.remove("AT_SPI_BUS_ADDRESS");

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QY_PROGRAM_PATH), {});
    QVERIFY(program.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(catalog), 30000);
    QCOMPARE(program.state(), QProcess::Running);
    // Proves the program did reach the silent bus and did not skip trying it.
    QVERIFY(bus.connections() > 0);

    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QByteArray log = program.readAllStandardError();
    // Standard error is read after the exit and must hold the note that the program went on
    // without the bus.
    QVERIFY2(log.contains("the session bus does not answer: starting without it"), log.constData());
}

QY_TEST_MAIN_FUNCTION(TestProgramModes)
{
    // A core application is enough here, since these tests only start processes.
    QCoreApplication app(argc, argv);
    TestProgramModes test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_program_modes.moc"
