/*
 * These tests drive FileSyncTracking through its normal cycle and check the metric events it
 * emits. Each cycle runs beginSync with name filters, then logFileCountByExtension with paths,
 * then endSync with folder and file counts. A MetricsRecorder built before the tracker collects
 * the events, and they are read by name or in order. The two static helpers, extensionOf and
 * isReportableExtension, are checked row by row through data tables. Other tests cover filter
 * matching, per-type counts, when unknown types are reported, the four-event order with size
 * buckets, and that beginSync clears earlier counts.
 */
#include "catalog/FileSyncTracking.h"

#include "support/TempHome.h"
#include "sync_fixture.h"
#include "support/main/TestMain.h"

#include <QTest>

class TestFileSyncTracking : public QObject
{
    Q_OBJECT

private slots:
    void extensionOf_data();
    void extensionOf();
    void reportable_data();
    void reportable();
    void supportedFilesAndKnownCounts();
    void unknownTypesNeedTenSightings();
    void atMostTenUnknownTypesByCountThenName();
    void projectInfoAndBuckets_data();
    void projectInfoAndBuckets();
    void beginSyncResetsCounts();

private:
    TempHome mHome;
};

void TestFileSyncTracking::extensionOf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("isNull");
    // Extensions come back lowercased, so "PES" and "pes" count as one type.
    QTest::newRow("capitals lowered") << "/d/rose.PES"
                                      << "pes" << false;
    // A dot in a folder name does not start an extension; with no dot in the file name the result
    // is a null string.
    QTest::newRow("dot in a folder only") << "a/b.c/rose"
                                          << "" << true;
    // A leading dot marks a hidden file, not an extension, so ".profile" has none.
    QTest::newRow("hidden file") << "/home/.profile"
                                 << "" << true;
    QTest::newRow("dot at the start") << ".profile"
                                      << "" << true;
    QTest::newRow("last dot wins") << "x.tar.gz"
                                   << "gz" << false;
    // A trailing dot gives an empty but non-null extension, which is kept apart from the null "no
    // extension" result.
    QTest::newRow("trailing dot") << "/d/rose."
                                  << "" << false;
    // Backslash also separates components, so the dot in "d.x" belongs to a folder and the result
    // is null.
    QTest::newRow("backslash separator") << "C:\\d.x\\rose"
                                         << "" << true;
    QTest::newRow("one character name") << "/d/a.b"
                                        << "b" << false;
}

void TestFileSyncTracking::extensionOf()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QFETCH(bool, isNull);
    const QString extension = FileSyncTracking::extensionOf(path);
    QCOMPARE(extension, expected);
    // QString treats null and empty as equal, so the null check needs its own comparison.
    QCOMPARE(extension.isNull(), isNull);
}

void TestFileSyncTracking::reportable_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("expected");
    // Reportable extensions have one to eight characters, each a lowercase ASCII letter or a
    // digit, and must not be a common type; the rows below probe each rule.
    QTest::newRow("letters") << "stl" << true;
    QTest::newRow("digits") << "123" << true;
    QTest::newRow("eight characters") << "abcdefgh" << true;
    QTest::newRow("nine characters") << "abcdefghi" << false;
    QTest::newRow("underscore") << "a_b" << false;
    QTest::newRow("hyphen") << "a-b" << false;
    // Capitals are rejected here, so callers must lowercase first, as extensionOf does.
    QTest::newRow("capitals") << "STL" << false;
    QTest::newRow("common type") << "jpg" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("non-ascii letter") << QString::fromUtf8("\u00e9x") << false;
}

void TestFileSyncTracking::reportable()
{
    QFETCH(QString, extension);
    QFETCH(bool, expected);
    FileSyncTracking tracking;
    QCOMPARE(tracking.isReportableExtension(extension), expected);
}

void TestFileSyncTracking::supportedFilesAndKnownCounts()
{
    MetricsRecorder recorder;
    FileSyncTracking tracking;
    // The "*.DST" filter still matches "x.dst" and "*.pes" matches "ROSE2.PES", so filter matching
    // ignores case.
    tracking.beginSync({"*.pes", "*.DST"});
    tracking.logFileCountByExtension({"/d/rose.pes", "/d/ROSE2.PES", "/d/notes.txt", "/d/x.dst"});
    // Matching files keep their input order and spelling; "notes.txt" matches no filter and is
    // left out.
    QCOMPARE(tracking.supportedFiles(), QStringList({"/d/rose.pes", "/d/ROSE2.PES", "/d/x.dst"}));
    tracking.endSync(1, 3);

    const QList<QJsonObject> types = recorder.eventsNamed("qy found file types");
    QCOMPARE(types.size(), 1);
    const QJsonObject counts = types.first();
    // The found-types event holds a fixed set of 53 keys, with zero for listed types that were not
    // seen ("exp+", "7z"), and has no key for other types such as txt.
    QCOMPARE(counts.size(), 53);
    QCOMPARE(counts.value("pes").toInt(), 2);
    QCOMPARE(counts.value("dst").toInt(), 1);
    QCOMPARE(counts.value("exp+").toInt(), 0);
    QCOMPARE(counts.value("7z").toInt(), 0);
    QVERIFY(!counts.contains("txt"));
    // A common type is never reported as unknown.
    QVERIFY(recorder.eventsNamed("qy unknown file type").isEmpty());
}

void TestFileSyncTracking::unknownTypesNeedTenSightings()
{
    MetricsRecorder recorder;
    FileSyncTracking tracking;
    tracking.beginSync({"*.pes"});
    QStringList files;
    for (int i = 0; i < 12; ++i)
        files.append(QString("/m/part%1.%2").arg(i).arg(i % 2 ? "STL" : "stl"));
    // Nine "obj" files are one short of the ten sightings needed, so obj is not reported.
    for (int i = 0; i < 9; ++i)
        files.append(QString("/m/mesh%1.obj").arg(i));
    tracking.logFileCountByExtension(files);
    tracking.endSync(1, 0);
    const QList<QJsonObject> unknown = recorder.eventsNamed("qy unknown file type");
    QCOMPARE(unknown.size(), 1);
    // Each unknown-type event carries only the lowercased name and its count.
    QCOMPARE(unknown.first(), QJsonObject({{"name", "stl"}, {"count", 12}}));
}

void TestFileSyncTracking::atMostTenUnknownTypesByCountThenName()
{
    MetricsRecorder recorder;
    FileSyncTracking tracking;
    tracking.beginSync({"*.pes"});
    QStringList files;
    // Fifteen types seen 20 times each, and one seen more often that must come first.
    for (char c = 'o'; c >= 'a'; --c) {
        for (int i = 0; i < 20; ++i)
            files.append(QString("/u/f%1.x%2").arg(i).arg(QChar(c)));
    }
    for (int i = 0; i < 30; ++i)
        files.append(QString("/u/g%1.zz").arg(i));
    tracking.logFileCountByExtension(files);
    tracking.endSync(0, 0);
    const QList<QJsonObject> unknown = recorder.eventsNamed("qy unknown file type");
    // Sixteen types qualify but only ten are reported: "zz" first on count (30 against 20), then
    // the 20-count ties in name order.
    QCOMPARE(unknown.size(), 10);
    QCOMPARE(unknown.at(0), QJsonObject({{"name", "zz"}, {"count", 30}}));
    for (int i = 1; i < 10; ++i)
        QCOMPARE(unknown.at(i),
                 QJsonObject({{"name", QString("x%1").arg(QChar('a' + i - 1))}, {"count", 20}}));
}

void TestFileSyncTracking::projectInfoAndBuckets_data()
{
    QTest::addColumn<int>("folders");
    QTest::addColumn<int>("files");
    QTest::addColumn<QString>("folderBucket");
    QTest::addColumn<QString>("fileBucket");
    // Buckets include both bounds: 1000 falls in "1000-4999", 99999 in "50000-99999", 49 in
    // "10-49", and anything past 999999 becomes ">999999".
    QTest::newRow("empty") << 0 << 0 << "0"
                           << "0";
    QTest::newRow("small") << 1 << 7 << "1"
                           << "2-9";
    QTest::newRow("thousand") << 3 << 1000 << "2-9"
                              << "1000-4999";
    QTest::newRow("bound itself") << 49 << 99999 << "10-49"
                                  << "50000-99999";
    QTest::newRow("above the last bound") << 50 << 2000000 << "50-99"
                                          << ">999999";
}

void TestFileSyncTracking::projectInfoAndBuckets()
{
    QFETCH(int, folders);
    QFETCH(int, files);
    QFETCH(QString, folderBucket);
    QFETCH(QString, fileBucket);
    MetricsRecorder recorder;
    FileSyncTracking tracking;
    tracking.beginSync({"*.pes"});
    tracking.endSync(folders, files);

    const auto events = recorder.events();
    // Even with no files logged, endSync emits exactly four events in this order: project info,
    // found types, then one profile record per bucket.
    QCOMPARE(events.size(), 4);
    QCOMPARE(events.at(0).first, QString("qy project info"));
    const QJsonObject info = events.at(0).second;
    QCOMPARE(info.value("num smartfolders").toInt(), folders);
    QCOMPARE(info.value("num files").toInt(), files);
    // Only the type and sign of the sync time are checked, since its value depends on time elapsed
    // between beginSync and endSync.
    QVERIFY(info.value("sync time").isDouble());
    QVERIFY(info.value("sync time").toDouble() >= 0);
    QCOMPARE(events.at(1).first, QString("qy found file types"));
    // The two profile records carry no event name.
    QCOMPARE(events.at(2).first, QString());
    QCOMPARE(events.at(2).second, QJsonObject({{"num smartfolders", folderBucket}}));
    QCOMPARE(events.at(3).first, QString());
    QCOMPARE(events.at(3).second, QJsonObject({{"num files", fileBucket}}));
}

void TestFileSyncTracking::beginSyncResetsCounts()
{
    MetricsRecorder recorder;
    FileSyncTracking tracking;
    tracking.beginSync({"*.pes"});
    QStringList files;
    for (int i = 0; i < 10; ++i)
        files.append(QString("/a/%1.pes").arg(i)), files.append(QString("/a/%1.stl").arg(i));
    tracking.logFileCountByExtension(files);
    // A second beginSync before endSync drops the earlier sightings, so pes reads 0 and stl, seen
    // ten times, is not reported.
    tracking.beginSync({"*.pes"});
    QVERIFY(tracking.supportedFiles().isEmpty());
    tracking.endSync(1, 0);
    QCOMPARE(recorder.eventsNamed("qy found file types").first().value("pes").toInt(), 0);
    QVERIFY(recorder.eventsNamed("qy unknown file type").isEmpty());
}

QY_TEST_GUILESS_MAIN(TestFileSyncTracking)
#include "test_file_sync_tracking.moc"
