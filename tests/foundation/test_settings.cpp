/*
 * Tests GSettingsBase, a settings handle over an INI file in the temporary home. In its
 * process-wide volatile mode, changes go to an in-memory map shared by all handles and threads
 * instead of to the file. Keys are joined from the handle's group stack, allKeys lists sorted keys
 * relative to the current group, and flushSettings removes all keys but the kept ones. Write
 * failures are logged through theLogServer, and cleanup resets volatile mode, the INI path and the
 * log file so each test starts the same.
 */
#include "foundation/GLogServer.h"
#include "foundation/GSettingsBase.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QFile>
#include <QSettings>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

class TestSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void fullKey_data();
    void fullKey();
    void missingKeyGivesDefault();
    void valuesReachTheIniFile();
    void removeDiffersBetweenModes();
    void allKeysIsRelativeAndSorted_data();
    void allKeysIsRelativeAndSorted();
    void flushSettings_data();
    void flushSettings();
    void flushWithoutKeepEmptiesTheFile();
    void flushOnlyTouchesCurrentGroup();
    void volatileChangesAreForgotten();
    void volatileSnapshotIsTakenOnce();
    void volatileSyncWritesNothing();
    void iniFileAppliesToLaterHandlesOnly();
    void groupsBelongToOneHandle();
    void volatileMapIsSharedAcrossThreads();
    void unwritableStoreIsReported_data();
    void unwritableStoreIsReported();
    void writableStoreReportsNothing();

private:
    QString logFile() const { return mHome->filePath(QStringLiteral("log.txt")); }
    QString readLog() const;
    std::unique_ptr<TempHome> mHome;
};

void TestSettings::init()
{
    mHome = std::make_unique<TempHome>();
    QVERIFY(mHome->isValid());
    // The INI path override is read from the environment; cleanup clears it again.
    GSettingsBase::setIniFile(qEnvironmentVariable("PVW_TEST_SETTINGS_INI"));
}

void TestSettings::cleanup()
{
    GSettingsBase::setVolatile(false);
    GSettingsBase::setIniFile(QString());
    theLogServer()->setOutputFile(QString());
    mHome.reset();
}

QString TestSettings::readLog() const
{
    QFile file(logFile());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void TestSettings::fullKey_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // Groups are joined with slashes before the key.
    QTest::newRow("two groups") << QStringList{"windowSettings", "main"} << "geometry"
                                << "windowSettings/main/geometry";
    // A group's trailing slash is not doubled: "a/" and "b" give "a/b".
    QTest::newRow("group with trailing slash") << QStringList{"a/"} << "b"
                                               << "a/b";
    QTest::newRow("no group") << QStringList{} << "x"
                              << "x";
    QTest::newRow("leading slash dropped") << QStringList{} << "/x"
                                           << "x";
    // A trailing slash on the group and a leading slash on the key both stay: "a/" and "/b" give
    // "a//b".
    QTest::newRow("three slashes become two") << QStringList{"a/"} << "/b"
                                              << "a//b";
    // An empty key still gets the separator after the groups.
    QTest::newRow("empty key ends in slash") << QStringList{"a", "b"} << ""
                                             << "a/b/";
    QTest::newRow("empty key without group") << QStringList{} << ""
                                             << "";
}

void TestSettings::fullKey()
{
    QFETCH(QStringList, groups);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    GSettingsBase settings;
    for (const QString& group : groups)
        settings.beginGroup(group);
    QCOMPARE(settings.fullKey(key), expected);
}

void TestSettings::missingKeyGivesDefault()
{
    GSettingsBase settings;
    QVERIFY(!settings.contains("nothing"));
    QCOMPARE(settings.value("nothing", 42).toInt(), 42);
    const QVariant none = settings.value("nothing", QVariant());
    // With an invalid default the result is invalid, and it converts to false, 0 and empty values.
    QVERIFY(!none.isValid());
    QCOMPARE(none.toBool(), false);
    QCOMPARE(none.toInt(), 0);
    QVERIFY(none.toString().isEmpty());
    QVERIFY(none.toStringList().isEmpty());
}

void TestSettings::valuesReachTheIniFile()
{
    {
        GSettingsBase settings;
        settings.setValue("a/b", QStringLiteral("one"));
        settings.beginGroup("grp");
        settings.setValue("n", 7);
        settings.endGroup();
    }
    // A plain QSettings on the same file must see the grouped key as "grp/n".
    QSettings raw(mHome->settingsIni(), QSettings::IniFormat);
    QCOMPARE(raw.value("a/b").toString(), QStringLiteral("one"));
    QCOMPARE(raw.value("grp/n").toInt(), 7);

    GSettingsBase again;
    QVERIFY(again.contains("grp/n"));
    QCOMPARE(again.value("a/b").toString(), QStringLiteral("one"));
}

void TestSettings::removeDiffersBetweenModes()
{
    {
        GSettingsBase settings;
        settings.setValue("a/b", 1);
        settings.setValue("a/c", 2);
        settings.setValue("other", 3);
    }
    GSettingsBase::setVolatile(true);
    {
        GSettingsBase settings;
        // In volatile mode, removing "a" leaves its children; each must be removed by its full
        // key.
        settings.remove("a");
        QVERIFY(settings.contains("a/b"));
        QVERIFY(settings.contains("a/c"));
        settings.remove("a/b");
        settings.remove("a/c");
        QCOMPARE(settings.allKeys(), QStringList{"other"});
    }
    GSettingsBase::setVolatile(false);
    {
        GSettingsBase settings;
        // The file still holds all three keys, because the volatile removals never reached it.
        QCOMPARE(settings.allKeys(), (QStringList{"a/b", "a/c", "other"}));
        // In INI mode, removing "a" removes both children, and a new handle sees that.
        settings.remove("a");
        QCOMPARE(settings.allKeys(), QStringList{"other"});
    }
    GSettingsBase settings;
    QCOMPARE(settings.allKeys(), QStringList{"other"});
}

void TestSettings::allKeysIsRelativeAndSorted_data()
{
    QTest::addColumn<bool>("volatileMode");
    QTest::newRow("ini") << false;
    QTest::newRow("volatile") << true;
}

void TestSettings::allKeysIsRelativeAndSorted()
{
    QFETCH(bool, volatileMode);
    GSettingsBase::setVolatile(volatileMode);
    GSettingsBase settings;
    settings.setValue("test/zeta", "z");
    settings.setValue("test/Alpha", "A");
    settings.setValue("test/beta", "b");
    settings.setValue("testing", "t");
    settings.setValue("first", 1);

    // Sorted by character: "test/zeta" comes before "testing" because '/' comes before 'i'.
    QCOMPARE(settings.allKeys(),
             (QStringList{"first", "test/Alpha", "test/beta", "test/zeta", "testing"}));
    settings.beginGroup("test");
    // Inside a group only the keys under it are listed, without the group prefix.
    QCOMPARE(settings.allKeys(), (QStringList{"Alpha", "beta", "zeta"}));
    QCOMPARE(settings.value("beta").toString(), QStringLiteral("b"));
    settings.endGroup();
    QCOMPARE(settings.value("test/beta").toString(), QStringLiteral("b"));
}

void TestSettings::flushSettings_data()
{
    QTest::addColumn<bool>("volatileMode");
    QTest::addColumn<QStringList>("keep");
    QTest::addColumn<QStringList>("expected");
    for (bool isVolatile : {false, true}) {
        const char* mode = isVolatile ? "volatile" : "ini";
        // Each case runs in both modes with the same five stored keys.
        QTest::addRow("%s: nothing kept", mode) << isVolatile << QStringList{} << QStringList{};
        QTest::addRow("%s: firstStart kept", mode)
            << isVolatile << QStringList{"firstStart"} << QStringList{"firstStart"};
        // Kept names must match case exactly, so "FirstStart" keeps nothing.
        QTest::addRow("%s: case matters", mode)
            << isVolatile << QStringList{"FirstStart"} << QStringList{};
        // A nested key is kept by its full path, and the result is sorted.
        QTest::addRow("%s: nested key kept by full name", mode)
            << isVolatile << QStringList{"updater/skippedversions", "statisticsUUID"}
            << QStringList{"statisticsUUID", "updater/skippedversions"};
    }
}

void TestSettings::flushSettings()
{
    QFETCH(bool, volatileMode);
    QFETCH(QStringList, keep);
    QFETCH(QStringList, expected);
    {
        GSettingsBase settings;
        settings.setValue("firstStart", false);
        settings.setValue("statisticsUUID", "0123456789abcdef0123456789abcdef");
        settings.setValue("updater/skippedversions", QStringList{"1.0", "1.1"});
        settings.setValue("diagnostics/quarantine", QStringList{"x"});
        settings.setValue("hardwareInfo/envelope", "{}");
    }
    // The keys are written to the file before volatile mode is switched on, so in volatile mode
    // the flush starts from a snapshot of them.
    GSettingsBase::setVolatile(volatileMode);
    GSettingsBase settings;
    settings.flushSettings(keep);
    QCOMPARE(settings.allKeys(), expected);
}

void TestSettings::flushWithoutKeepEmptiesTheFile()
{
    {
        GSettingsBase settings;
        settings.setValue("firstStart", false);
        settings.setValue("firstStartDate", QDate(2024, 1, 2));
        settings.setValue("statisticsUUID", "0123456789abcdef0123456789abcdef");
        settings.setValue("a/b/c", 1);
        settings.setValue("windowSettings/main/geometry", QByteArray("\x01\x02", 2));
    }
    {
        GSettingsBase settings;
        settings.flushSettings(QStringList());
    }
    QSettings raw(mHome->settingsIni(), QSettings::IniFormat);
    // The raw file must be empty, with the date and byte-array values gone too; the message lists
    // any key left behind.
    QVERIFY2(raw.allKeys().isEmpty(), qPrintable(raw.allKeys().join(", ")));
    GSettingsBase settings;
    QVERIFY(settings.allKeys().isEmpty());
}

void TestSettings::flushOnlyTouchesCurrentGroup()
{
    GSettingsBase settings;
    settings.setValue("test/one", 1);
    settings.setValue("test/two", 2);
    settings.setValue("outside", 3);
    settings.beginGroup("test");
    // Inside a group the flush sees only that group's keys and names them relatively, so "outside"
    // survives.
    settings.flushSettings(QStringList{"two"});
    QCOMPARE(settings.allKeys(), QStringList{"two"});
    settings.endGroup();
    QCOMPARE(settings.allKeys(), (QStringList{"outside", "test/two"}));
}

void TestSettings::volatileChangesAreForgotten()
{
    {
        GSettingsBase settings;
        settings.setValue("k", 5);
    }
    GSettingsBase::setVolatile(true);
    {
        GSettingsBase settings;
        // Volatile mode starts with the values already in the file.
        QCOMPARE(settings.value("k").toInt(), 5);
        settings.setValue("k", 1);
        settings.setValue("new", 2);
        QCOMPARE(settings.value("k").toInt(), 1);
        GSettingsBase other;
        // A second handle sees the first handle's volatile change.
        QCOMPARE(other.value("k").toInt(), 1);
    }
    QSettings raw(mHome->settingsIni(), QSettings::IniFormat);
    // The file still holds 5, and the new key never reached it.
    QCOMPARE(raw.value("k").toInt(), 5);
    GSettingsBase::setVolatile(false);
    GSettingsBase settings;
    QCOMPARE(settings.value("k").toInt(), 5);
    QVERIFY(!settings.contains("new"));
}

void TestSettings::volatileSnapshotIsTakenOnce()
{
    {
        GSettingsBase settings;
        settings.setValue("k", 5);
    }
    GSettingsBase::setVolatile(true);
    {
        GSettingsBase settings;
        settings.setValue("k", 1);
        settings.remove("gone");
    }
    // Turning volatile on again while it is already on keeps the map; a fresh snapshot would bring
    // back 5.
    GSettingsBase::setVolatile(true);
    GSettingsBase settings;
    QCOMPARE(settings.value("k").toInt(), 1);
}

void TestSettings::volatileSyncWritesNothing()
{
    GSettingsBase::setVolatile(true);
    {
        GSettingsBase settings;
        settings.setValue("k", 1);
        // sync in volatile mode must not create the INI file.
        settings.sync();
    }
    QVERIFY(!QFile::exists(mHome->settingsIni()));
}

void TestSettings::iniFileAppliesToLaterHandlesOnly()
{
    const QString second = mHome->filePath("second/settings.ini");
    // A handle uses the INI path set when it was created: early keeps the home file and late uses
    // the second one.
    GSettingsBase early;
    GSettingsBase::setIniFile(second);
    GSettingsBase late;
    early.setValue("where", "first");
    late.setValue("where", "second");
    early.sync();
    late.sync();
    QCOMPARE(QSettings(mHome->settingsIni(), QSettings::IniFormat).value("where").toString(),
             QStringLiteral("first"));
    QCOMPARE(QSettings(second, QSettings::IniFormat).value("where").toString(),
             QStringLiteral("second"));
}

void TestSettings::groupsBelongToOneHandle()
{
    for (bool isVolatile : {false, true}) {
        GSettingsBase::setVolatile(isVolatile);
        GSettingsBase grouped;
        GSettingsBase plain;
        grouped.beginGroup("g");
        grouped.setValue("k", isVolatile ? 2 : 1);
        // Groups live on the handle: plain still has no group and sees the value only by its full
        // key.
        QCOMPARE(plain.fullKey("k"), QStringLiteral("k"));
        QVERIFY(!plain.contains("k"));
        QCOMPARE(plain.value("g/k").toInt(), isVolatile ? 2 : 1);
    }
}

void TestSettings::volatileMapIsSharedAcrossThreads()
{
    GSettingsBase::setVolatile(true);
    constexpr int kThreads = 4;
    constexpr int kKeys = 200;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Each thread writes 200 keys in its own group and lists keys between writes, all on the
        // shared volatile map.
        threads.emplace_back(QThread::create([t] {
            GSettingsBase settings;
            settings.beginGroup(QStringLiteral("t%1").arg(t));
            for (int i = 0; i < kKeys; ++i) {
                settings.setValue(QString::number(i), i);
                settings.allKeys();
            }
        }));
        threads.back()->start();
    }
    for (auto& thread : threads)
        QVERIFY(thread->wait(30000));
    GSettingsBase settings;
    // 4 threads * 200 keys = 800 keys, with the last key of the last thread intact.
    QCOMPARE(settings.allKeys().size(), kThreads * kKeys);
    QCOMPARE(settings.value("t3/199").toInt(), 199);
}

void TestSettings::unwritableStoreIsReported_data()
{
    QTest::addColumn<bool>("explicitSync");
    QTest::newRow("sync") << true;
    QTest::newRow("end of scope") << false;
}

void TestSettings::unwritableStoreIsReported()
{
    QFETCH(bool, explicitSync);
    // A file where a folder should be: no user, not even root, can create the INI file.
    const QString blocker = mHome->filePath("blocker");
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The INI path lies under a plain file, so the write must fail.
    const QString ini = blocker + QStringLiteral("/settings.ini");
    GSettingsBase::setIniFile(ini);
    // Log output goes to a file in the home, which is read back to find the report.
    theLogServer()->setOutputFile(logFile());
    {
        GSettingsBase settings;
        settings.setValue("diagnostics/renderInProgress", true);
        if (explicitSync) {
            settings.sync();
            // An explicit sync reports the failure at once.
            QVERIFY(readLog().contains(QStringLiteral("Settings could not be written")));
        }
    }
    const QString log = readLog();
    QVERIFY2(log.contains(QStringLiteral("Settings could not be written")), qPrintable(log));
    QVERIFY(log.contains(ini));
    // The report appears exactly once, even when the handle's end of scope follows a failed sync.
    QCOMPARE(log.count(QStringLiteral("Settings could not be written")), 1);
}

void TestSettings::writableStoreReportsNothing()
{
    theLogServer()->setOutputFile(logFile());
    {
        GSettingsBase settings;
        settings.setValue("k", 1);
        settings.sync();
        settings.setValue("k", 2);
    }
    GSettingsBase::setVolatile(true);
    {
        GSettingsBase settings;
        settings.setValue("k", 3);
        settings.sync();
    }
    // Neither the working file, synced or not, nor the volatile sync may log anything from
    // GSettingsBase.
    QVERIFY2(!readLog().contains(QStringLiteral("GSettingsBase")), qPrintable(readLog()));
}

QY_TEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
