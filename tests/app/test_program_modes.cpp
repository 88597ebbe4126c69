#include "preview/PreviewVerifier.h"
#include "preview/RenderDiagnostics.h"
#include "tests/preview/preview_fixture.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include <csignal>

namespace {

struct Run
{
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
    if (!program.waitForFinished(30000))
        return run;
    run.code = program.exitCode();
    run.status = program.exitStatus();
    run.out = program.readAllStandardOutput();
    run.err = program.readAllStandardError();
    return run;
}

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

private:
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
    QVERIFY(!store.startsWith("/" QY_ORGANIZATION_NAME) &&
            !store.startsWith(QDir::homePath() + "/.config"));
    {
        QSettings settings(store, QSettings::IniFormat);
        settings.setValue("firstStart", false);
        settings.setValue("statistics/launches", 12);
        settings.setValue("applicationDataPath", "/somewhere");
    }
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

    primary.terminate();
    QVERIFY(primary.waitForFinished(10000));
}

void TestProgramModes::verificationChildStatuses()
{
    const QByteArray design = pvtest::dstDesign(40, 21);
    const QString a = pvtest::writeFile(home->designsDir() + "/a.dst", design);
    const QString list = pvtest::writeFile(home->designsDir() + "/list.txt", (a + "\n").toUtf8());
    const Run ok = runProgram({"--verify-files", list});
    QCOMPARE(ok.code, 0);
    QCOMPARE(ok.out,
             ("FILE " + a + "\nHASH " + pvtest::md5(design).toHex() + "\nOK " + a + "\n").toUtf8());

    const Run missing = runProgram({"--verify-files", home->designsDir() + "/none.txt"});
    QCOMPARE(missing.status, QProcess::NormalExit);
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
    env.insert("PVW_TEST_RENDER_SIMCRASH", a);
    const Run run = runProgram({"--verify-files", list}, env);
    QCOMPARE(run.code, RenderDiagnostics::kSimulatedCrashStatus);
    QCOMPARE(run.code, 201);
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
    QVERIFY2(document.open(QIODevice::ReadOnly), qPrintable(document.fileName()));
    const QString text = QString::fromUtf8(document.readAll());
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
    QFile::remove(catalog);
    QSettings(store, QSettings::IniFormat).remove("windowSettings");

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QY_PROGRAM_PATH), QStringList());
    QVERIFY(program.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(catalog), 30000);
    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(QSettings(store, QSettings::IniFormat).childGroups().contains("windowSettings"));
}

QY_TEST_MAIN_FUNCTION(TestProgramModes)
{
    QCoreApplication app(argc, argv);
    TestProgramModes test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_program_modes.moc"
