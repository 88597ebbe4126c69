/*
 * Feeds the verification scan engine scripted events and checks the action it returns for each,
 * the culprits it records, its done count and its final result. The last tests check how
 * RecoveryStartupPolicy turns a result into the steps taken when a scan finishes. The engine sees
 * only what a controller passes to it: lines printed by the child, the child's exit, per-file and
 * whole-scan timeouts, cancellation and a failed quarantine write. It is built from the ordered
 * file list and a culprit cap.
 */
#include "preview/RecoveryStartupPolicy.h"
#include "preview/RenderCrashMetrics.h"
#include "preview/VerificationScanEngine.h"
#include "support/main/TestMain.h"

#include <QtTest>

using Engine = VerificationScanEngine;

namespace {

// Replays events written as short words and returns the actions as one digit each.
//   "F a" / "H x" / "O a" / "S a" / "E a": the child's FILE, HASH, OK, SKIP, ERR lines
//   "X0": normal exit; "Xn": exit with status n; "K": crash exit; "T": per-file timeout;
//   "A": whole-scan timeout; "C": cancel; "Q": quarantine write lost
// After every action that asks for a fresh child the replay starts one, as the controller does.
QString replay(Engine& engine, const QStringList& events)
{
    // One character per event: the integer value of the returned action, or '-' for cancel and for
    // a lost quarantine write, whose calls return no action.
    QString actions;
    for (const QString& event : events) {
        Engine::Action action = Engine::None;
        // Everything after the letter and its space is the argument, so "F a" gives "a"; X events
        // read their status from the second character instead.
        const QString arg = event.mid(2);
        switch (event.at(0).toLatin1()) {
        case 'F':
            action = engine.onChildLine("FILE " + arg.toUtf8());
            break;
        case 'H':
            action = engine.onChildLine("HASH " + arg.toUtf8());
            break;
        case 'O':
            action = engine.onChildLine("OK " + arg.toUtf8());
            break;
        case 'S':
            action = engine.onChildLine("SKIP " + arg.toUtf8());
            break;
        case 'E':
            action = engine.onChildLine("ERR " + arg.toUtf8());
            break;
        // Z sends the rest unchanged as a line, to feed the engine text that starts with none of
        // the known words.
        case 'Z':
            action = engine.onChildLine(arg.toUtf8());
            break;
        case 'X': {
            const int code = event.mid(1).toInt();
            // Any nonzero status also counts as a crashed exit, so X201 arrives as crashed with
            // status 201 and X0 as a normal exit.
            action = engine.onChildExit(code != 0, code);
            break;
        }
        case 'K':
            action = engine.onChildExit(true, 0);
            break;
        case 'T':
            action = engine.onFileTimeout();
            break;
        case 'A':
            action = engine.onScanTimeout();
            break;
        case 'C':
            engine.onCancelled();
            actions += QLatin1Char('-');
            continue;
        case 'Q':
            engine.onQuarantinePersistFailed();
            actions += QLatin1Char('-');
            continue;
        default:
            // An unknown letter stops the test outright, so a typo in the data cannot pass
            // unnoticed.
            qFatal("unknown event");
        }
        actions += QString::number(int(action));
        if (action == Engine::Respawn || action == Engine::CulpritThenRespawn)
            engine.childRespawned();
    }
    return actions;
}

QString culpritsOf(const Engine::Result& result)
{
    QStringList parts;
    // Writes each culprit as path/hash/ followed by t for a timeout or c for a crash, joined by
    // semicolons; a hang before any HASH line leaves the hash field empty, as in a//t.
    for (const Engine::Culprit& c : result.culprits)
        parts << c.path + QLatin1Char('/') + c.hash + QLatin1Char('/') +
                     (c.timedOut ? QLatin1Char('t') : QLatin1Char('c'));
    return parts.join(QLatin1Char(';'));
}

} // namespace

class TestVerificationEngine : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void runawayAfterTheCap();
    void clearedFilesKeepTheirHashes();
    void respawnListStartsAfterTheCurrentFile();
    void emptyListIsCompletedAtOnce();
    void finishActions_data();
    void finishActions();
};

void TestVerificationEngine::sequences_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("culprits");
    QTest::addColumn<bool>("unguarded");
    QTest::addColumn<int>("done");

    // Each row gives the file list, the events, one expected digit per event, then the final
    // state, reason, culprit string, unguarded flag and done count.
    const QStringList abc{"a", "b", "c"};
    QTest::newRow("every file handled")
        << abc << QStringList{"F a", "H 1", "O a", "F b", "E b", "F c", "S c", "X0"} << "11010105"
        << int(Engine::Completed) << ""
        << "" << false << 3;
    QTest::newRow("normal exit with files unaccounted for")
        << abc << QStringList{"F a", "H 1", "O a", "X0"} << "1105" << int(Engine::Cancelled) << ""
        << "" << false << 1;
    // The crash while b is current, after its hash, makes b a crash culprit with that hash; the
    // next child carries on with c.
    QTest::newRow("crash after the hash")
        << abc << QStringList{"F a", "H 1", "O a", "F b", "H hb", "K", "F c", "H 3", "O c", "X0"}
        << "1101121105" << int(Engine::Completed) << ""
        << "b/hb/c" << false << 3;
    QTest::newRow("simulated crash status counts as a crash")
        << abc << QStringList{"F a", "H ha", "X201", "F b", "H 2", "O b", "F c", "H 3", "O c", "X0"}
        << "1121101105" << int(Engine::Completed) << ""
        << "a/ha/c" << false << 3;
    // A timeout before any HASH records a with no hash and marks the result unguarded, yet the
    // scan still completes.
    QTest::newRow("hang before the hash is unguarded")
        << abc << QStringList{"F a", "T", "F b", "O b", "F c", "O c", "X0"} << "1210105"
        << int(Engine::Completed) << ""
        << "a//t" << true << 3;
    QTest::newRow("hang after the hash keeps the hash")
        << abc << QStringList{"F a", "H 1", "O a", "F b", "H hb", "T", "F c", "E c", "X0"}
        << "110112105" << int(Engine::Completed) << ""
        << "b/hb/t" << false << 3;
    QTest::newRow("last file a culprit") << QStringList{"a"} << QStringList{"F a", "H ha", "K"}
                                         << "113" << int(Engine::Completed) << ""
                                         << "a/ha/c" << false << 1;
    // Two children in a row that end before naming any file abort with the reason no-progress and
    // nothing done.
    QTest::newRow("two children fail before their first file")
        << abc << QStringList{"K", "X1"} << "45" << int(Engine::Aborted) << "no-progress"
        << "" << false << 0;
    // A hang culprit between the two early failures does not keep the scan going; in the next row
    // a crash culprit there lets another child start and finish the list.
    QTest::newRow("fail, hang on a file, fail again")
        << abc << QStringList{"K", "F a", "T", "K"} << "4125" << int(Engine::Aborted)
        << "no-progress"
        << "a//t" << true << 1;
    QTest::newRow("fail, crash on a file, fail again is replaced once more")
        << abc << QStringList{"K", "F a", "H ha", "K", "K", "F b", "O b", "F c", "O c", "X0"}
        << "4112410105" << int(Engine::Completed) << ""
        << "a/ha/c" << false << 3;
    QTest::newRow("silent child times out twice")
        << abc << QStringList{"T", "T"} << "45" << int(Engine::Aborted) << "no-progress"
        << "" << false << 0;
    // A crash right after a file's OK names no culprit; the next child picks up at b.
    QTest::newRow("crash between files with files left")
        << abc << QStringList{"F a", "O a", "K", "F b", "O b", "F c", "O c", "X0"} << "10410105"
        << int(Engine::Completed) << ""
        << "" << false << 3;
    QTest::newRow("crash after the last file")
        << abc << QStringList{"F a", "O a", "F b", "O b", "F c", "O c", "K"} << "1010105"
        << int(Engine::Completed) << ""
        << "" << false << 3;
    QTest::newRow("timeout between files")
        << abc << QStringList{"F a", "O a", "T", "F b", "O b", "F c", "O c", "X0"} << "10410105"
        << int(Engine::Completed) << ""
        << "" << false << 3;
    // After the whole-scan timeout each later event yields 0 and changes nothing, so a, named
    // before it, is not counted as done.
    QTest::newRow("whole-scan timeout, then nothing counts")
        << abc << QStringList{"F a", "A", "K", "F b"} << "1500" << int(Engine::Aborted)
        << "no-progress"
        << "" << false << 0;
    QTest::newRow("cancel, then the exit is ignored")
        << abc << QStringList{"F a", "C", "K"} << "1-0" << int(Engine::Cancelled) << ""
        << "" << false << 0;
    // Losing the quarantine write after a culprit aborts with reason unguarded and sets the flag,
    // but the culprit is kept.
    QTest::newRow("lost quarantine write") << abc << QStringList{"F a", "H ha", "K", "Q"} << "112-"
                                           << int(Engine::Aborted) << "unguarded"
                                           << "a/ha/c" << true << 1;
    QTest::newRow("other lines change nothing")
        << QStringList{"a"} << QStringList{"F a", "Z noise", "H ha", "O a", "X0"} << "10105"
        << int(Engine::Completed) << ""
        << "" << false << 1;
}

void TestVerificationEngine::sequences()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, events);
    QFETCH(QString, actions);
    QFETCH(int, state);
    QFETCH(QString, reason);
    QFETCH(QString, culprits);
    QFETCH(bool, unguarded);
    QFETCH(int, done);

    // 20 is the culprit cap; runawayAfterTheCap shows what happens one culprit past it.
    Engine engine(files, 20);
    QCOMPARE(replay(engine, events), actions);
    const Engine::Result result = engine.result();
    QCOMPARE(result.state, state);
    QCOMPARE(result.reason, reason);
    QCOMPARE(culpritsOf(result), culprits);
    QCOMPARE(result.unguarded, unguarded);
    QCOMPARE(engine.doneCount(), done);
}

void TestVerificationEngine::runawayAfterTheCap()
{
    QStringList files;
    for (int i = 0; i < 25; ++i)
        files << QStringLiteral("f%1").arg(i);
    Engine engine(files, 20);
    QString actions;
    for (int i = 0; i < 20; ++i)
        actions += replay(engine, {"F x", "H h", "K"});
    QCOMPARE(actions, QString("112").repeated(20));
    // The twenty-first culprit exceeds the cap of 20, so the last action changes and the scan
    // aborts as runaway with f20 as its last culprit.
    QCOMPARE(replay(engine, {"F x", "H h", "K"}), QStringLiteral("115"));
    const Engine::Result result = engine.result();
    QCOMPARE(result.state, int(Engine::Aborted));
    QCOMPARE(result.reason, RenderCrashMetrics::ReasonRunaway);
    QCOMPARE(result.culprits.size(), 21);
    QCOMPARE(result.culprits.at(20).path, QStringLiteral("f20"));
}

void TestVerificationEngine::clearedFilesKeepTheirHashes()
{
    Engine engine({"a", "b", "c", "d"}, 20);
    replay(engine,
           {"F a", "H ha", "O a", "F b", "S b", "F c", "H hc", "K", "F d", "H hd", "O d", "X0"});
    const Engine::Result result = engine.result();
    QCOMPARE(result.state, int(Engine::Completed));
    // Only files the decoder came back from: not the quarantined one, not the culprit.
    const QHash<QString, QString> expected{{"a", "ha"}, {"d", "hd"}};
    QCOMPARE(result.verifiedHashes, expected);
}

void TestVerificationEngine::respawnListStartsAfterTheCurrentFile()
{
    Engine engine({"a", "b", "c"}, 20);
    QCOMPARE(engine.respawnFiles(), QList<QString>({"a", "b", "c"}));
    // A child that died before its first file gets the same list again.
    replay(engine, {"K"});
    QCOMPARE(engine.respawnFiles(), QList<QString>({"a", "b", "c"}));
    replay(engine, {"F a", "O a", "F b"});
    QCOMPARE(engine.currentFilePath(), QStringLiteral("b"));
    replay(engine, {"H hb"});
    QCOMPARE(engine.currentFilePath(), QStringLiteral("b"));
    // The crash after b's hash finishes b, so the next child's list starts at c and no file is
    // current.
    replay(engine, {"K"});
    QCOMPARE(engine.respawnFiles(), QList<QString>({"c"}));
    QCOMPARE(engine.currentFilePath(), QString());
}

void TestVerificationEngine::emptyListIsCompletedAtOnce()
{
    Engine engine({}, 20);
    // An empty list completes in the constructor; a later crash exit gets no action and there is
    // nothing to respawn.
    QCOMPARE(engine.state(), int(Engine::Completed));
    QCOMPARE(engine.onChildExit(true, 1), Engine::None);
    QVERIFY(engine.respawnFiles().isEmpty());
}

void TestVerificationEngine::finishActions_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("unguarded");
    QTest::addColumn<int>("culprits");
    QTest::addColumn<QString>("reason");
    // clear flag, resume, bump, reset, culprits found
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("pauseReason");

    // Abort, cancel and an unguarded completion set no flag; the pause reason is the result's own
    // reason, cancelled or unguarded.
    QTest::newRow("aborted") << int(Engine::Aborted) << true << 3 << "runaway"
                             << "00000"
                             << "runaway";
    QTest::newRow("cancelled") << int(Engine::Cancelled) << false << 1 << ""
                               << "00000"
                               << "cancelled";
    QTest::newRow("unguarded") << int(Engine::Completed) << true << 1 << ""
                               << "00000"
                               << "unguarded";
    // With culprits the flag is cleared, previews resume, the unexplained crash count is reset and
    // culprits are reported; with none the count is bumped instead.
    QTest::newRow("culprits") << int(Engine::Completed) << false << 2 << ""
                              << "11011"
                              << "";
    QTest::newRow("nothing found") << int(Engine::Completed) << false << 0 << ""
                                   << "11100"
                                   << "";
}

void TestVerificationEngine::finishActions()
{
    QFETCH(int, state);
    QFETCH(bool, unguarded);
    QFETCH(int, culprits);
    QFETCH(QString, reason);
    QFETCH(QString, flags);
    QFETCH(QString, pauseReason);

    // Built directly, without running an engine; each culprit gets its own path, the hash h and a
    // crash rather than a timeout.
    Engine::Result result;
    result.state = state;
    result.unguarded = unguarded;
    result.reason = reason;
    for (int i = 0; i < culprits; ++i)
        result.culprits.append({QStringLiteral("p%1").arg(i), QStringLiteral("h"), false});
    const RecoveryStartupPolicy::FinishActions a = RecoveryStartupPolicy::finishActionsFor(result);
    // Each bool becomes 0 or 1, in the column order named in the data.
    const QString got = QString::number(a.clearCrashFlag) + QString::number(a.resumePreviews) +
                        QString::number(a.bumpUnexplainedCrashCount) +
                        QString::number(a.resetUnexplainedCrashCount) +
                        QString::number(a.culpritsFound);
    QCOMPARE(got, flags);
    QCOMPARE(a.pauseReason, pauseReason);
}

QY_TEST_GUILESS_MAIN(TestVerificationEngine)
#include "test_verification_engine.moc"
