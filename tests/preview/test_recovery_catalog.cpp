/*
 * Tests RecoveryStartupPolicy against a small in-memory catalog. scanList should return the
 * project's files that have neither a content hash nor a quarantined path. keepVerifiedHashes
 * should copy a finished scan's hashes onto catalog files. The second test runs these in sequence,
 * so hashes stored by one scan remove their files from the next scan list.
 */
#include "catalog/Project.h"
#include "preview/RecoveryStartupPolicy.h"
#include "preview_fixture.h"
#include "properties/GUndoStack.h"
#include "support/main/TestMain.h"

#include <QtTest>

class TestRecoveryCatalog : public QObject
{
    Q_OBJECT

private slots:
    void scanListSkipsHashedAndQuarantined();
    void clearedFilesAreNotScannedAgain();
};

void TestRecoveryCatalog::scanListSkipsHashedAndQuarantined()
{
    pvtest::DataHome home;
    pvtest::Catalog catalog;
    catalog.add("/d/c.dst");
    catalog.add("/d/hashed.dst", QByteArray(16, '\x11'));
    catalog.add("/d/quarantined.dst");
    catalog.add("/d/a.dst");
    // Expected is built by walking files() instead of being written as a literal, so the
    // comparison also fixes the order to the project's own file order, not the order of add().
    QList<QString> expected;
    for (const IFilePtr& file : catalog.project()->files())
        if (file->absoluteFilePath() == "/d/a.dst" || file->absoluteFilePath() == "/d/c.dst")
            expected << file->absoluteFilePath();
    // Guards the premise: both unhashed, unquarantined paths must be found in the project before
    // the policy is checked against them.
    QCOMPARE(expected.size(), 2);
    QCOMPARE(RecoveryStartupPolicy::scanList(catalog.project()->files(), {"/d/quarantined.dst"}),
             expected);
}

void TestRecoveryCatalog::clearedFilesAreNotScannedAgain()
{
    // A scan that ends without a verdict (here: a hang without a hash) must still shorten the
    // next one by what it cleared.
    pvtest::DataHome home;
    pvtest::Catalog catalog;
    auto a = catalog.add("/d/a.dst");
    auto hung = catalog.add("/d/hung.dst");
    auto c = catalog.add("/d/c.dst");
    auto known = catalog.add("/d/known.dst", QByteArray(16, '\x22'));
    catalog.project()->undoStack()->markSaved();

    // A completed scan with hashes for two new files, one already hashed file, one path missing
    // from the catalog, and the hung culprit carrying "short", which is not 32 hex characters.
    VerificationScanEngine::Result result;
    result.state = VerificationScanEngine::Completed;
    result.unguarded = true;
    result.culprits.append({"/d/hung.dst", QString(), true});
    result.verifiedHashes = {{"/d/a.dst", QString(32, 'a')},
                             {"/d/c.dst", QString(32, 'c')},
                             {"/d/known.dst", QString(32, 'f')},
                             {"/d/gone.dst", QString(32, 'b')},
                             {"/d/hung.dst", "short"}};
    // Only a and c count. The existing hash of known is kept, gone.dst has no catalog entry, and
    // hung gets nothing.
    QCOMPARE(RecoveryStartupPolicy::keepVerifiedHashes(catalog.project(), result), 2);
    QCOMPARE(a->contentHash(), QByteArray::fromHex(QByteArray(32, 'a')));
    QCOMPARE(c->contentHash(), QByteArray::fromHex(QByteArray(32, 'c')));
    QCOMPARE(known->contentHash(), QByteArray(16, '\x22'));
    QVERIFY(hung->contentHash().isEmpty());
    // Storing hashes marks a saved project modified but pushes no undoable command.
    QVERIFY(!catalog.project()->undoStack()->isSaved());
    QVERIFY(!catalog.project()->undoStack()->canUndo());
    // After a and c are hashed, only the hung file is left to scan.
    QCOMPARE(RecoveryStartupPolicy::scanList(catalog.project()->files(), {}),
             QList<QString>{"/d/hung.dst"});
}

QY_TEST_GUILESS_MAIN(TestRecoveryCatalog)
#include "test_recovery_catalog.moc"
