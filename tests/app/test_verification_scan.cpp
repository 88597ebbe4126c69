/*
 * Drives VerificationScanController over design files written into a fresh pvtest::DataHome for
 * each test. The child that renders each file is either this program, which crashes on the file
 * named by PVW_TEST_RENDER_SIMCRASH, or a small shell script written to do what a test needs.
 * runScan starts a scan from the event loop and waits for exactly one finished signal; the result,
 * the quarantine list and the lines of render-diagnostic.log are then checked. Stale list files
 * are tested directly by name and age, and with a second copy of this program started in
 * --scan-until-killed mode and then killed.
 */
#include "foundation/Metrics.h"
#include "preview/QuarantineList.h"
#include "preview/RecoveryStartupPolicy.h"
#include "preview/VerificationScanController.h"
#include "tests/preview/preview_fixture.h"

#include "support/EventWaits.h"
#include "support/ScopedEnv.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <signal.h>

namespace {

// A missing log reads as no lines, so a test can compare against an empty list; empty lines are
// dropped.
QStringList logLines(const QString& dataPath)
{
    QFile f(dataPath + "/render-diagnostic.log");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

bool runScan(VerificationScanController& controller, int timeoutMs = 30000)
{
    QSignalSpy finished(&controller, &VerificationScanController::finished);
    // Queuing start lets the spy be connected before the scan can emit finished, even if the scan
    // ends at once.
    QTimer::singleShot(0, &controller, &VerificationScanController::start);
    if (!finished.wait(timeoutMs))
        return false;
    // A second end would already be on its way through the event queue.
    if (!EventWaits::drainPostedEvents())
        return false;
    // Exactly one finished signal is required, so a duplicate end fails the run.
    return finished.size() == 1;
}

// A stand-in child: a shell script that ignores its list and does what the test needs.
QString script(const QString& folder, const QString& body)
{
    // The counter gives each script of the run its own name (child1.sh, child2.sh, ...), so no
    // script overwrites another.
    static int counter = 0;
    const QString path = folder + QStringLiteral("/child%1.sh").arg(++counter);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write("#!/bin/sh\n" + body.toUtf8() + "\n");
    f.close();
    // The owner's execute bit is added so the controller can run the file as its child; an empty
    // path comes back if the file could not be written.
    f.setPermissions(f.permissions() | QFile::ExeOwner);
    return path;
}

// The process id of a program that has ended.
qint64 endedProcessId()
{
    QProcess ended;
    ended.start(QStringLiteral("/bin/true"), {});
    if (!ended.waitForStarted(10000))
        return -1;
    const qint64 pid = ended.processId();
    // The id is returned only once the process has ended; -1 when it failed to start or finish
    // within 10 s.
    return ended.waitForFinished(10000) && pid > 0 ? pid : -1;
}

// Stands for a program that is killed during its scan: starts the scan with the given child
// and runs until it is killed.
int runScanUntilKilled(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // argv[3] is the single design to scan and argv[2] the child script, as checked in main with
    // argc == 4.
    VerificationScanController controller({QString::fromLocal8Bit(argv[3])});
    controller.setExecutableForTest(QString::fromLocal8Bit(argv[2]));
    // Timeouts of 600000 ms keep the scan waiting on its child until the test kills this process.
    controller.setTimeoutsForTest(600000, 600000);
    QTimer::singleShot(0, &controller, &VerificationScanController::start);
    return app.exec();
}

} // namespace

class TestVerificationScan : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void crashingFileIsQuarantinedAndSkippedNextTime();
    void hangBeforeTheHashIsUnguarded();
    void childrenWithoutProgressAbort();
    void cancelKillsTheChild();
    void onlyPathWithLineFeedIsAnEmptyScan();
    void cancelWhileReportingACulpritFinishesAfterIt();
    void staleListsAreRemoved_data();
    void staleListsAreRemoved();
    void listOfAKilledScanGoesAtTheNextStart();

private:
    std::unique_ptr<pvtest::DataHome> home;
    QStringList designs(int count, int seed);
};

void TestVerificationScan::init()
{
    // Each test gets a new data home, and the quarantine list is reloaded so entries from an
    // earlier test do not carry over.
    home = std::make_unique<pvtest::DataHome>();
    QuarantineList::instance()->reload();
}

void TestVerificationScan::cleanup()
{
    home.reset();
}

QStringList TestVerificationScan::designs(int count, int seed)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << pvtest::writeFile(home->designsDir() + QStringLiteral("/d%1.dst").arg(i),
                                   pvtest::dstDesign(40, seed + i));
    return paths;
}

void TestVerificationScan::crashingFileIsQuarantinedAndSkippedNextTime()
{
    const QStringList files = designs(3, 100);
    QFile culpritFile(files.at(1));
    QVERIFY(culpritFile.open(QIODevice::ReadOnly));
    // This is the hash the crash should put in quarantine: the md5 of the middle file's content.
    const QByteArray culpritMd5 = pvtest::md5(culpritFile.readAll());
    // While this scope lasts, the program crashes while rendering the middle file.
    ScopedEnv crash("PVW_TEST_RENDER_SIMCRASH", files.at(1).toUtf8());

    VerificationScanController first(files);
    first.setExecutableForTest(QStringLiteral(QY_PROGRAM_PATH));
    QSignalSpy started(&first, &VerificationScanController::fileStarted);
    QVERIFY(runScan(first));
    VerificationScanEngine::Result result = first.result();
    QCOMPARE(result.state, int(VerificationScanEngine::Completed));
    QCOMPARE(result.culprits.size(), 1);
    QCOMPARE(result.culprits.at(0).path, files.at(1));
    QCOMPARE(result.culprits.at(0).hash, QString::fromLatin1(culpritMd5.toHex()));
    QVERIFY(!result.culprits.at(0).timedOut);
    QVERIFY(!result.unguarded);
    // Only the two files that did not crash carry verified hashes.
    QCOMPARE(result.verifiedHashes.keys().size(), 2);
    QVERIFY(result.verifiedHashes.contains(files.at(0)) &&
            result.verifiedHashes.contains(files.at(2)));
    // Three starts show the scan went on to the third file after the crash of the second.
    QCOMPARE(started.size(), 3);
    QCOMPARE(started.at(2).at(0).toString(), files.at(2));
    QVERIFY(QuarantineList::instance()->contains(culpritMd5));
    QCOMPARE(logLines(home->dataPath()),
             QStringList({"culprit " + files.at(1) + " " + culpritMd5.toHex() + " crash",
                          "summary completed culprits=1 done=3/3 unguarded=0"}));
    QVERIFY(RecoveryStartupPolicy::finishActionsFor(result).culpritsFound);

    // The next scan of the same list finds the content quarantined and no culprit.
    VerificationScanController second(files);
    second.setExecutableForTest(QStringLiteral(QY_PROGRAM_PATH));
    QVERIFY(runScan(second));
    result = second.result();
    QCOMPARE(result.state, int(VerificationScanEngine::Completed));
    QVERIFY(result.culprits.isEmpty());
    QCOMPARE(logLines(home->dataPath()),
             QStringList{"summary completed culprits=0 done=3/3 unguarded=0"});
}

void TestVerificationScan::hangBeforeTheHashIsUnguarded()
{
    const QStringList files = designs(2, 200);
    VerificationScanController controller(files);
    // The script prints "FILE" with the first line of the list it gets as $2, then sleeps, so it
    // announces a file but never reports its hash.
    controller.setExecutableForTest(
        script(home->designsDir(), "echo \"FILE $(head -n 1 \"$2\")\"\nexec sleep 30"));
    // runScan gives up after 30 s, as long as each script sleeps, so only these timeouts can end
    // the hanging children in time.
    controller.setTimeoutsForTest(300, 20000);
    QVERIFY(runScan(controller));
    const VerificationScanEngine::Result result = controller.result();
    // The last file was a culprit too: the scan completed, but without a hash to quarantine.
    QCOMPARE(result.state, int(VerificationScanEngine::Completed));
    QCOMPARE(result.culprits.size(), 2);
    // The child never reported a hash, so there is nothing to quarantine, and the culprit is
    // logged as unguarded.
    QVERIFY(result.culprits.at(0).hash.isEmpty());
    QVERIFY(result.culprits.at(0).timedOut);
    QVERIFY(result.unguarded);
    QVERIFY(QuarantineList::instance()->all().isEmpty());
    const QStringList lines = logLines(home->dataPath());
    QCOMPARE(lines.value(0), "culprit " + files.at(0) + " unguarded timeout");
    QCOMPARE(RecoveryStartupPolicy::finishActionsFor(result).pauseReason,
             QStringLiteral("unguarded"));
}

void TestVerificationScan::childrenWithoutProgressAbort()
{
    const QStringList files = designs(2, 300);
    VerificationScanController controller(files);
    // A child that exits at once without announcing any file makes no progress; the scan aborts
    // with done=0/2.
    controller.setExecutableForTest(script(home->designsDir(), "exit 1"));
    QVERIFY(runScan(controller));
    const VerificationScanEngine::Result result = controller.result();
    QCOMPARE(result.state, int(VerificationScanEngine::Aborted));
    QCOMPARE(result.reason, QStringLiteral("no-progress"));
    QCOMPARE(logLines(home->dataPath()),
             QStringList{"summary aborted culprits=0 done=0/2 unguarded=0"});
}

void TestVerificationScan::cancelKillsTheChild()
{
    const QStringList files = designs(2, 400);
    VerificationScanController controller(files);
    controller.setExecutableForTest(
        script(home->designsDir(), "echo \"FILE $(head -n 1 \"$2\")\"\nexec sleep 30"));
    QSignalSpy started(&controller, &VerificationScanController::fileStarted);
    QSignalSpy finished(&controller, &VerificationScanController::finished);
    QTimer::singleShot(0, &controller, &VerificationScanController::start);
    // Waiting for the first announced file makes the cancel hit a running child.
    QVERIFY(started.wait(10000));
    QElapsedTimer clock;
    clock.start();
    controller.cancel();
    // The cancel returns well within the child's 30 s sleep.
    QVERIFY(clock.elapsed() < 3000);
    // finished has already been emitted when cancel returns; the spy is read without waiting.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(controller.result().state, int(VerificationScanEngine::Cancelled));
    QCOMPARE(logLines(home->dataPath()),
             QStringList{"summary cancelled culprits=0 done=0/2 unguarded=0"});
}

void TestVerificationScan::onlyPathWithLineFeedIsAnEmptyScan()
{
    // The only path contains a line feed, so the scan runs over zero files.
    VerificationScanController controller({home->designsDir() + "/a\nb.dst"});
    controller.setExecutableForTest(script(home->designsDir(), "touch \"$0.ran\""));
    QVERIFY(runScan(controller));
    QCOMPARE(controller.result().state, int(VerificationScanEngine::Completed));
    QCOMPARE(logLines(home->dataPath()),
             QStringList{"summary completed culprits=0 done=0/0 unguarded=0"});
    // The script would leave a ".ran" file next to itself; none exists, so no child was ever
    // started.
    QVERIFY(QDir(home->designsDir()).entryList({"*.ran"}).isEmpty());
}

void TestVerificationScan::cancelWhileReportingACulpritFinishesAfterIt()
{
    // Reporting a culprit waits for the metrics client, which runs the event loop; a cancel
    // that arrives then must not close the log or end the scan under the report.
    const QStringList files = designs(3, 500);
    ScopedEnv crash("PVW_TEST_RENDER_SIMCRASH", files.at(0).toUtf8());
    Metrics::createInstance(QStringLiteral("00000000"));
    // With tracking on, reporting the crash sends the "qy render crash" event that the observer
    // below sees.
    Metrics::instance()->setTrackingEnabled(true);
    VerificationScanController controller(files);
    controller.setExecutableForTest(QStringLiteral(QY_PROGRAM_PATH));
    QStringList events;
    // The cancel arrives from inside the culprit report, while that report is running the event
    // loop.
    Metrics::setEventObserver([&](const QString& name, const QJsonObject&) {
        events << name;
        if (name == QLatin1String("qy render crash"))
            controller.cancel();
    });
    const bool ran = runScan(controller);
    // The observer and instance are cleared before any check, so a failing check leaves neither
    // set for later tests.
    Metrics::setEventObserver({});
    Metrics::deleteInstance();
    QVERIFY(ran);
    QCOMPARE(events, QStringList{"qy render crash"});
    QCOMPARE(controller.result().state, int(VerificationScanEngine::Cancelled));
    const QStringList lines = logLines(home->dataPath());
    // The culprit line comes before the summary, and done=1/3 counts the file reported before the
    // cancel.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).startsWith("culprit " + files.at(0) + " "));
    QCOMPARE(lines.at(1), QStringLiteral("summary cancelled culprits=1 done=1/3 unguarded=0"));
}

void TestVerificationScan::staleListsAreRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ageSecs");
    QTest::addColumn<bool>("removed");
    // The id of a program known to have ended gives rows whose owner is gone.
    const qint64 ended = endedProcessId();
    QVERIFY(ended > 0);
    const qint64 ownPid = QCoreApplication::applicationPid();
    const qint64 ownStart = VerificationScanController::processStartTime(ownPid);
    // Process 1 runs throughout the test, giving a live owner together with its real start time.
    const qint64 initStart = VerificationScanController::processStartTime(1);
    QVERIFY(ownStart > 0 && initStart > 0);
    const auto list = [](qint64 pid, qint64 start) {
        // List names carry the owner's process id, then its start time, then a suffix.
        return QStringLiteral("quillory-verify-%1-%2-aB3xY9.txt").arg(pid).arg(start);
    };
    QTest::newRow("program ended") << list(ended, 12345) << 0 << true;
    QTest::newRow("program ended long ago") << list(ended, 12345) << 86400 << true;
    QTest::newRow("this program's, old") << list(ownPid, ownStart) << 86400 << false;
    // A sandbox's program has the same process id at every start: the start time tells a
    // killed one's list from its own.
    QTest::newRow("this process id, started at another time")
        << list(ownPid, ownStart - 1) << 0 << true;
    QTest::newRow("program runs") << list(1, initStart) << 86400 << false;
    QTest::newRow("process id taken over by another program")
        << list(1, initStart + 1) << 0 << true;
    // A start time of 0 counts as unknown; age then decides: 60 s is kept, 7200 s is removed.
    QTest::newRow("start time unknown, fresh") << list(1, 0) << 60 << false;
    QTest::newRow("start time unknown, two hours old") << list(1, 0) << 7200 << true;
    // Lists named with the process id alone, by earlier versions.
    QTest::newRow("process id alone, program ended")
        << QStringLiteral("quillory-verify-%1-aB3xY9.txt").arg(ended) << 0 << true;
    QTest::newRow("process id alone, this process id")
        << QStringLiteral("quillory-verify-%1-aB3xY9.txt").arg(ownPid) << 0 << true;
    QTest::newRow("process id alone, program runs") << "quillory-verify-1-aB3xY9.txt" << 0 << false;
    QTest::newRow("process id alone, program runs, two hours old")
        << "quillory-verify-1-aB3xY9.txt" << 7200 << true;
    QTest::newRow("no process id, two hours old") << "quillory-verify-aB3xY9.txt" << 7200 << true;
    QTest::newRow("no process id, fresh") << "quillory-verify-aB3xY9.txt" << 60 << false;
    // Names outside the pattern are kept however old they are.
    QTest::newRow("another name") << QStringLiteral("quillory-verify-%1-x-y.txt").arg(ended) << 7200
                                  << false;
    QTest::newRow("another file") << "quillory-backup.txt" << 7200 << false;
}

void TestVerificationScan::staleListsAreRemoved()
{
    QFETCH(QString, name);
    QFETCH(int, ageSecs);
    QFETCH(bool, removed);
    const QString folder = home->designsDir() + "/tmp";
    QVERIFY(QDir().mkpath(folder));
    const QString path = pvtest::writeFile(folder + "/" + name, "/d/a.dst\n");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The modification time is set ageSecs into the past; the block closes the file before the
        // removal runs.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSecs),
                                 QFileDevice::FileModificationTime));
    }
    // The return value counts the removed files, so it is 1 or 0 here.
    QCOMPARE(VerificationScanController::removeStaleListFiles(folder), removed ? 1 : 0);
    QCOMPARE(QFileInfo::exists(path), !removed);
}

// A program killed during its scan leaves the scan's list in the temporary folder; the next
// start takes it away, but not the list of a scan that still runs.
void TestVerificationScan::listOfAKilledScanGoesAtTheNextStart()
{
    const QStringList files = designs(1, 600);
    // The child reports its first file and hangs; it notes its process id for the cleanup.
    const QString child =
        script(home->designsDir(), "echo $$ >> \"$0.pids\"\n"
                                   "echo \"FILE $(head -n 1 \"$2\")\"\nexec sleep 60");
    const QDir temp(QDir::tempPath());
    const QStringList pattern{QStringLiteral("quillory-verify-*.txt")};
    // The temporary folder must hold no list at the start, or the counts below would be off.
    QVERIFY(temp.entryList(pattern, QDir::Files).isEmpty());

    QProcess killed;
    // This binary restarts itself in kill mode with the script and a single design.
    killed.start(QCoreApplication::applicationFilePath(),
                 {"--scan-until-killed", child, files.at(0)});
    QVERIFY(killed.waitForStarted());
    // The program's list appears once its scan has started.
    QTRY_COMPARE_WITH_TIMEOUT(temp.entryList(pattern, QDir::Files).size(), 1, 10000);
    const QString leftOver = temp.entryList(pattern, QDir::Files).first();
    // The name must carry that program's process id and start time, so the cleanup can tell it
    // from a live one.
    QVERIFY2(leftOver.startsWith(
                 QStringLiteral("quillory-verify-%1-%2-")
                     .arg(killed.processId())
                     .arg(VerificationScanController::processStartTime(killed.processId()))),
             qPrintable(leftOver));
    // The shell makes the file before it writes the line into it: wait for the line.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(child + ".pids").size() > 0, 10000);
    // A forced kill leaves the program no chance to remove its own list.
    killed.kill();
    QVERIFY(killed.waitForFinished(10000));
    {
        // The killed program's child is an orphan now.
        QFile pids(child + ".pids");
        QVERIFY(pids.open(QIODevice::ReadOnly));
        // The file holds the id of the shell that exec'ed into sleep, so killing it ends the
        // orphaned sleep.
        const qint64 orphan = pids.readAll().trimmed().toLongLong();
        QVERIFY(orphan > 0);
        ::kill(pid_t(orphan), SIGKILL);
    }

    // A scan of this program runs meanwhile.
    VerificationScanController running(files);
    running.setExecutableForTest(child);
    QSignalSpy started(&running, &VerificationScanController::fileStarted);
    QTimer::singleShot(0, &running, &VerificationScanController::start);
    // Once a file is announced, the running scan's list exists beside the left-over one.
    QVERIFY(started.wait(10000));
    QCOMPARE(temp.entryList(pattern, QDir::Files).size(), 2);

    // Called without a folder, it clears the temporary folder checked above, and only the killed
    // program's list goes.
    QCOMPARE(VerificationScanController::removeStaleListFiles(), 1);
    const QStringList remaining = temp.entryList(pattern, QDir::Files);
    QCOMPARE(remaining.size(), 1);
    QVERIFY(remaining.first() != leftOver);
    // Cancelling ends the running scan's sleeping child.
    running.cancel();
}

QY_TEST_MAIN_FUNCTION(TestVerificationScan)
{
    // The kill mode is chosen before any application object exists, since runScanUntilKilled makes
    // its own.
    if (argc == 4 && QByteArray(argv[1]) == "--scan-until-killed")
        return runScanUntilKilled(argc, argv);
    QCoreApplication app(argc, argv);
    TestVerificationScan test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_verification_scan.moc"
