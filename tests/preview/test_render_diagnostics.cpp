#include "preview/RecoveryStartupPolicy.h"
#include "preview/RenderDiagnostics.h"

#include "catalog/GlobalSettings.h"
#include "foundation/GSettings.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QProcess>
#include <QThread>
#include <QtTest>

#include <unistd.h>

namespace {

const char* const kProbeVar = "QY_TEST_DECODE_PROBE";
// How the probe ends: "decode" (one decode of the path), "later" (a finished decode of another
// file first), "moved" (as "later", with the data folder moved in between) or "idle" (one
// finished decode of the path, then the process ends abruptly).
const char* const kProbeModeVar = "QY_TEST_DECODE_PROBE_MODE";
// Where "moved" moves the data folder.
const char* const kMovedDataVar = "QY_TEST_DECODE_PROBE_MOVED_DATA";

// What a process started now would find.
bool storedFlag()
{
    return RenderDiagnostics::storedFlag();
}

bool settingsFlag()
{
    return GSettings().value(RenderDiagnostics::kFlagKey, false).toBool();
}

void storeFlag(bool on)
{
    GSettings s;
    s.setValue(RenderDiagnostics::kFlagKey, on);
    s.sync();
}

// Runs this executable as a decoding child: it starts a decode of the given path and ends it
// normally unless the path is listed for a simulated crash.
int runProbe(const QString& path, const QString& simcrash, bool setVariable = true,
             const QString& mode = QStringLiteral("decode"))
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kProbeVar, path);
    env.insert(kProbeModeVar, mode);
    if (setVariable)
        env.insert("PVW_TEST_RENDER_SIMCRASH", simcrash);
    else
        env.remove("PVW_TEST_RENDER_SIMCRASH");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(20000))
        return -1;
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -2;
}

} // namespace

class TestRenderDiagnostics : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void overlappingDecodesStoreTheFlagOnce();
    void laterBusyPeriodsLeaveTheSettingsAlone();
    void crashIsSeenByTheNextProcess_data();
    void crashIsSeenByTheNextProcess();
    void unmatchedEndChangesNothing();
    void keptFlagSurvivesEverything();
    void previousRunIsReportedNotOurOwnFlag();
    void counter();
    void startMode_data();
    void startMode();
    void simulatedCrash_data();
    void simulatedCrash();

private:
    std::unique_ptr<TempHome> mHome;
};

void TestRenderDiagnostics::init()
{
    mHome.reset();
    mHome = std::make_unique<TempHome>();
    RenderDiagnostics::resetForTest();
}

void TestRenderDiagnostics::cleanup()
{
    RenderDiagnostics::resetForTest();
    mHome.reset();
}

void TestRenderDiagnostics::overlappingDecodesStoreTheFlagOnce()
{
    RenderDiagnostics::beginDecodeWork();
    QVERIFY(storedFlag());
    storeFlag(false); // a second begin must not store again
    RenderDiagnostics::beginDecodeWork();
    QVERIFY(!storedFlag());
    storeFlag(true);
    RenderDiagnostics::endDecodeWork();
    QVERIFY(storedFlag()); // one decode still runs
    RenderDiagnostics::endDecodeWork();
    QVERIFY(!storedFlag());
    QCOMPARE(RenderDiagnostics::decodeDepth(), 0);

    // Two threads hammering the bracket leave it balanced and cleared.
    QList<QThread*> threads;
    for (int t = 0; t < 2; ++t) {
        threads.append(QThread::create([] {
            for (int i = 0; i < 200; ++i) {
                RenderDiagnostics::beginDecodeWork();
                RenderDiagnostics::endDecodeWork();
            }
        }));
        threads.last()->start();
    }
    for (QThread* t : threads) {
        QVERIFY(t->wait(20000));
        delete t;
    }
    QCOMPARE(RenderDiagnostics::decodeDepth(), 0);
    QVERIFY(!storedFlag());
}

void TestRenderDiagnostics::laterBusyPeriodsLeaveTheSettingsAlone()
{
    // The settings hold the flag from the first decode on; the end of a busy period does not
    // rewrite them, yet a process started then finds no decode in progress.
    RenderDiagnostics::beginDecodeWork();
    QVERIFY(settingsFlag());
    QVERIFY(storedFlag());
    RenderDiagnostics::endDecodeWork();
    QVERIFY(settingsFlag());
    QVERIFY(!storedFlag());
    RenderDiagnostics::beginDecodeWork();
    QVERIFY(storedFlag());
    RenderDiagnostics::endDecodeWork();
    QVERIFY(!storedFlag());

    // A normal quit clears the settings themselves.
    RenderDiagnostics::clearCrashFlag();
    QVERIFY(!settingsFlag());
    QVERIFY(!storedFlag());
    RenderDiagnostics::beginDecodeWork();
    QVERIFY(settingsFlag());
    QVERIFY(storedFlag());
    RenderDiagnostics::endDecodeWork();
    QVERIFY(!storedFlag());
}

void TestRenderDiagnostics::crashIsSeenByTheNextProcess_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("crashed");
    QTest::newRow("in the first decode") << "decode" << true;
    QTest::newRow("in a later decode") << "later" << true;
    QTest::newRow("after the data folder moved") << "moved" << true;
    QTest::newRow("killed between decodes") << "idle" << false;
}

void TestRenderDiagnostics::crashIsSeenByTheNextProcess()
{
    QFETCH(QString, mode);
    QFETCH(bool, crashed);
    storeFlag(false);
    GlobalSettings().setApplicationDataPath(mHome->filePath(QStringLiteral("data")));
    // The folder the probe moves the data to was used by an earlier run, which ended its
    // decodes and left its files there.
    const QString moved = mHome->filePath(QStringLiteral("moved-data"));
    QVERIFY(QDir().mkpath(moved));
    QFile leftOver(moved + QStringLiteral("/decoding-in-progress"));
    QVERIFY(leftOver.open(QIODevice::WriteOnly));
    leftOver.write("0");
    leftOver.close();
    qputenv(kMovedDataVar, moved.toLocal8Bit());
    const int status = runProbe("/d/crash.pes", "/d/crash.pes", true, mode);
    qunsetenv(kMovedDataVar);
    QCOMPARE(status, 201);
    QCOMPARE(storedFlag(), crashed);
}

void TestRenderDiagnostics::unmatchedEndChangesNothing()
{
    storeFlag(true);
    RenderDiagnostics::endDecodeWork();
    QCOMPARE(RenderDiagnostics::decodeDepth(), 0);
    QVERIFY(storedFlag());
}

void TestRenderDiagnostics::keptFlagSurvivesEverything()
{
    RenderDiagnostics::keepCrashFlagThisSession();
    QVERIFY(storedFlag());
    RenderDiagnostics::beginDecodeWork();
    RenderDiagnostics::endDecodeWork();
    RenderDiagnostics::clearCrashFlag();
    QVERIFY(storedFlag());
}

void TestRenderDiagnostics::previousRunIsReportedNotOurOwnFlag()
{
    storeFlag(false);
    RenderDiagnostics::beginDecodeWork();
    QVERIFY(storedFlag());
    QVERIFY(!RenderDiagnostics::crashedLastRun());
    RenderDiagnostics::endDecodeWork();

    RenderDiagnostics::resetForTest();
    storeFlag(true);
    QVERIFY(RenderDiagnostics::crashedLastRun());
    RenderDiagnostics::clearCrashFlag();
    QVERIFY(!storedFlag());
    QVERIFY(RenderDiagnostics::crashedLastRun()); // read once per process
}

void TestRenderDiagnostics::counter()
{
    QCOMPARE(RenderDiagnostics::unexplainedCrashCount(), 0);
    RenderDiagnostics::bumpUnexplainedCrashCount();
    RenderDiagnostics::bumpUnexplainedCrashCount();
    QCOMPARE(RenderDiagnostics::unexplainedCrashCount(), 2);
    QCOMPARE(GSettings().value(RenderDiagnostics::kCounterKey).toInt(), 2);
    RenderDiagnostics::resetUnexplainedCrashCount();
    QCOMPARE(RenderDiagnostics::unexplainedCrashCount(), 0);
}

void TestRenderDiagnostics::startMode_data()
{
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("mode");
    QTest::newRow("no crash") << false << 5 << int(RecoveryStartupPolicy::Normal);
    QTest::newRow("crash, 0") << true << 0 << int(RecoveryStartupPolicy::VerificationScan);
    QTest::newRow("crash, 1") << true << 1 << int(RecoveryStartupPolicy::VerificationScan);
    QTest::newRow("crash, 2") << true << 2 << int(RecoveryStartupPolicy::PausedPreviews);
    QTest::newRow("crash, 7") << true << 7 << int(RecoveryStartupPolicy::PausedPreviews);
}

void TestRenderDiagnostics::startMode()
{
    QFETCH(bool, crashed);
    QFETCH(int, count);
    QFETCH(int, mode);
    QCOMPARE(RecoveryStartupPolicy::decideStartMode(crashed, count), mode);
}

void TestRenderDiagnostics::simulatedCrash_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("setVariable");
    QTest::addColumn<int>("exitCode");
    const QString list = QStringLiteral(" /d/first.pes , ,/d/second dst.dst ");
    QTest::newRow("first") << "/d/first.pes" << true << 201;
    QTest::newRow("second") << "/d/second dst.dst" << true << 201;
    QTest::newRow("other case") << "/d/FIRST.pes" << true << 0;
    QTest::newRow("not listed") << "/d/third.pes" << true << 0;
    QTest::newRow("no variable") << "/d/first.pes" << false << 0;
}

void TestRenderDiagnostics::simulatedCrash()
{
    QFETCH(QString, path);
    QFETCH(bool, setVariable);
    QFETCH(int, exitCode);
    storeFlag(false);
    QCOMPARE(runProbe(path, " /d/first.pes , ,/d/second dst.dst ", setVariable), exitCode);
    // A crash leaves the flag set for the next start; a finished decode clears it.
    QCOMPARE(storedFlag(), exitCode == 201);
}

QY_TEST_MAIN_FUNCTION(TestRenderDiagnostics)
{
    if (qEnvironmentVariableIsSet(kProbeVar)) {
        GSettingsBase::setIniFile(qEnvironmentVariable("PVW_TEST_SETTINGS_INI"));
        const QString mode = qEnvironmentVariable(kProbeModeVar);
        const QString path = qEnvironmentVariable(kProbeVar);
        if (mode == QLatin1String("later") || mode == QLatin1String("moved")) {
            RenderDiagnostics::beginDecodeWork();
            RenderDiagnostics::simulateCrashIfRequested(QStringLiteral("/d/harmless.pes"));
            RenderDiagnostics::endDecodeWork();
        }
        if (mode == QLatin1String("moved"))
            GlobalSettings().setApplicationDataPath(qEnvironmentVariable(kMovedDataVar));
        RenderDiagnostics::beginDecodeWork();
        if (mode != QLatin1String("idle"))
            RenderDiagnostics::simulateCrashIfRequested(path);
        RenderDiagnostics::endDecodeWork();
        if (mode == QLatin1String("idle"))
            ::_exit(RenderDiagnostics::kSimulatedCrashStatus); // no clean-up, as a kill
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestRenderDiagnostics test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_render_diagnostics.moc"
