/*
 * Tests the keys GSettings stores: defaults on an empty store, the first-start flag and date, the
 * recent-file list, installer names taken from stored paths, tracking agreements kept as MD5
 * digests, treatments, deduplicated lists, usage counters and the stored key names of the writers.
 * Most tests write through one GSettings instance in an inner scope and read back through a second
 * one, which shows that values reach the store rather than staying in the object. Each test runs
 * in a fresh TempHome; init and cleanup set and clear the ini file on GSettingsBase around it.
 */
#include "foundation/GSettings.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QtTest>

#include <memory>

class TestFrameworkKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void defaultsOnEmptyStore();
    void firstStartIsTakenOnce();
    void recentFilesKeepFiveNewestFirst();
    void recentFilesSurviveTheIniFile_data();
    void recentFilesSurviveTheIniFile();
    void clearRecentFilesKeepsTheKey();
    void installerFileName_data();
    void installerFileName();
    void trackingAgreementUsesLowerCaseMd5();
    void trackingAgreementListGrows();
    void treatmentsLiveInTestGroup();
    void skippedVersionsAndHelpItemsAreUnique();
    void usageCountIncrements();
    void writersRoundTrip();
    void preserveKeys();

private:
    std::unique_ptr<TempHome> mHome;
};

void TestFrameworkKeys::init()
{
    mHome = std::make_unique<TempHome>();
    QVERIFY(mHome->isValid());
    // The environment variable lets a run choose the ini file used as the store; cleanup clears
    // the setting again, so each test starts the same way.
    GSettingsBase::setIniFile(qEnvironmentVariable("PVW_TEST_SETTINGS_INI"));
}

void TestFrameworkKeys::cleanup()
{
    // Clears the ini setting before the home folder goes away.
    GSettingsBase::setIniFile(QString());
    mHome.reset();
}

void TestFrameworkKeys::defaultsOnEmptyStore()
{
    GSettings settings;
    QCOMPARE(settings.firstStart(), true);
    QVERIFY(!settings.firstStartDate().isValid());
    QCOMPARE(settings.installerFileName(), QString());
    QVERIFY(settings.recentFiles().isEmpty());
    QCOMPARE(settings.lastFileName(), QString());
    QCOMPARE(settings.reopenLastProjects(), true);
    QVERIFY(settings.openFiles().isEmpty());
    QCOMPARE(settings.betaUpdatesEnabled(), false);
    QCOMPARE(settings.autoUpdatesEnabled(), true);
    QCOMPARE(settings.sendStatisticsEnabled(), false);
    QCOMPARE(settings.statisticsUUID(), QString());
    QCOMPARE(settings.usageCount("x"), 0);
    QVERIFY(settings.updaterSkippedVersions().isEmpty());
    QCOMPARE(settings.feedbackMailAddress(), QString());
    QCOMPARE(settings.uiLanguage(), QString());
    QVERIFY(settings.isNewHelpItem("any"));
    QVERIFY(!settings.trackingAgreementPresented("text"));

    // With no stored value, the last check time is computed at the call, so it must fall between
    // the two clock readings.
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime check = settings.crashLoggerLastCheck();
    const QDateTime after = QDateTime::currentDateTime();
    QVERIFY(check >= before && check <= after);

    // Reading defaults stores nothing.
    QVERIFY(settings.allKeys().isEmpty());
}

void TestFrameworkKeys::firstStartIsTakenOnce()
{
    {
        GSettings settings;
        // This returns true only once. It also stores firstStart as false and today's date, which
        // the second instance then reads back.
        QCOMPARE(settings.getAndSetFirstStart(), true);
    }
    GSettings settings;
    QCOMPARE(settings.firstStart(), false);
    QCOMPARE(settings.firstStartDate(), QDate::currentDate());
    // A date that is already stored is not overwritten by a later call.
    settings.setValue("firstStartDate", QDate(2020, 5, 6));
    QCOMPARE(settings.getAndSetFirstStart(), false);
    QCOMPARE(settings.firstStartDate(), QDate(2020, 5, 6));
}

void TestFrameworkKeys::recentFilesKeepFiveNewestFirst()
{
    GSettings settings;
    // Adding six entries keeps the newest five; p1, the oldest, drops off.
    for (int i = 1; i <= 6; ++i)
        settings.addRecentFile(QStringLiteral("p%1").arg(i));
    QCOMPARE(settings.recentFiles(), (QStringList{"p6", "p5", "p4", "p3", "p2"}));
    settings.addRecentFile("p4");
    // Adding p4 again moves it to the front without duplicating it, and lastFileName follows the
    // front entry.
    QCOMPARE(settings.recentFiles(), (QStringList{"p4", "p6", "p5", "p3", "p2"}));
    QCOMPARE(settings.lastFileName(), QStringLiteral("p4"));
}

void TestFrameworkKeys::recentFilesSurviveTheIniFile_data()
{
    QTest::addColumn<QStringList>("paths");
    // The rows include a comma, a blank and non-ASCII letters inside a path, all of which an ini
    // list could split or change.
    QTest::newRow("one entry") << QStringList{"/home/u/one.qyc"};
    QTest::newRow("comma and blank") << QStringList{"/d/a, b.qyc", "/d/c.qyc"};
    QTest::newRow("unicode") << QStringList{"/d/Stickmuster \u00e4\u00f6\u00fc.qyc"};
}

void TestFrameworkKeys::recentFilesSurviveTheIniFile()
{
    QFETCH(QStringList, paths);
    {
        GSettings settings;
        // Adding in reverse reproduces the given order, since the newest entry goes first: for {a,
        // c}, c is added, then a, giving a, c.
        for (auto it = paths.crbegin(); it != paths.crend(); ++it)
            settings.addRecentFile(*it);
    }
    GSettings settings;
    QCOMPARE(settings.recentFiles(), paths);
    QCOMPARE(settings.lastFileName(), paths.first());
}

void TestFrameworkKeys::clearRecentFilesKeepsTheKey()
{
    {
        GSettings settings;
        settings.addRecentFile("a");
        settings.clearRecentFiles();
    }
    GSettings settings;
    // Clearing leaves recentFileList stored but empty, and lastFileName becomes empty too.
    QVERIFY(settings.contains("recentFileList"));
    QVERIFY(settings.recentFiles().isEmpty());
    QCOMPARE(settings.lastFileName(), QString());
}

void TestFrameworkKeys::installerFileName_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    // The name is whatever follows the last slash or backslash, whichever comes later; "/tmp/"
    // ends in a separator and gives an empty name.
    QTest::newRow("windows path") << "C:\\dl\\setup.exe"
                                  << "setup.exe";
    QTest::newRow("unix path") << "/tmp/a/b.dmg"
                               << "b.dmg";
    QTest::newRow("plain") << "plain"
                           << "plain";
    QTest::newRow("mixed, slash last") << "C:\\dl/x.exe"
                                       << "x.exe";
    QTest::newRow("mixed, backslash last") << "/tmp\\y.exe"
                                           << "y.exe";
    QTest::newRow("trailing slash") << "/tmp/"
                                    << "";
}

void TestFrameworkKeys::installerFileName()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    GSettings settings;
    settings.setValue("installerPath", stored);
    QCOMPARE(settings.installerFileName(), expected);
}

void TestFrameworkKeys::trackingAgreementUsesLowerCaseMd5()
{
    const QString text = QStringLiteral("Agreement \u00fcber Daten");
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    GSettings settings;
    // The lookup hashes the UTF-8 text with MD5 and compares lowercase hex, so an uppercase stored
    // digest does not match.
    settings.setValue("trackingAgreementPresented", QStringList{digest.toUpper()});
    QVERIFY(!settings.trackingAgreementPresented(text));
    settings.setValue("trackingAgreementPresented", QStringList{digest});
    QVERIFY(settings.trackingAgreementPresented(text));
    // An added trailing space changes the hash, so that text counts as not presented.
    QVERIFY(!settings.trackingAgreementPresented(text + QLatin1Char(' ')));
}

void TestFrameworkKeys::trackingAgreementListGrows()
{
    {
        GSettings settings;
        settings.setTrackingAgreementPresented("v1");
        // Presenting the same text twice stores one digest.
        settings.setTrackingAgreementPresented("v1");
    }
    {
        GSettings settings;
        QCOMPARE(settings.value("trackingAgreementPresented").toStringList().size(), 1);
        // A new text is added to the stored list rather than replacing it.
        settings.setTrackingAgreementPresented("v2");
    }
    GSettings settings;
    const QStringList digests = settings.value("trackingAgreementPresented").toStringList();
    QCOMPARE(digests.size(), 2);
    QVERIFY(settings.trackingAgreementPresented("v1"));
    QVERIFY(settings.trackingAgreementPresented("v2"));
    for (const QString& digest : digests)
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(digest).hasMatch());
}

void TestFrameworkKeys::treatmentsLiveInTestGroup()
{
    GSettings settings;
    QVERIFY(!settings.hasTreatmentForTest("news"));
    QCOMPARE(settings.treatmentForTest("news"), QString());
    settings.setTreatmentForTest("news", "B");
    QVERIFY(settings.hasTreatmentForTest("news"));
    QCOMPARE(settings.treatmentForTest("news"), QStringLiteral("B"));
    // A treatment is stored under the test group as test/<name>.
    QCOMPARE(settings.allKeys(), QStringList{"test/news"});
    // The accessors leave the handle at the top level.
    QCOMPARE(settings.fullKey("k"), QStringLiteral("k"));
}

void TestFrameworkKeys::skippedVersionsAndHelpItemsAreUnique()
{
    {
        GSettings settings;
        // Duplicates are ignored and the order of first insertion is kept.
        settings.addSkippedVersion("2.0");
        settings.addSkippedVersion("2.1");
        settings.addSkippedVersion("2.0");
        settings.addToDisplayedHelpItems("welcome");
        settings.addToDisplayedHelpItems("welcome");
    }
    GSettings settings;
    QCOMPARE(settings.updaterSkippedVersions(), (QStringList{"2.0", "2.1"}));
    QVERIFY(!settings.isNewHelpItem("welcome"));
    // Help-item lookups are case-sensitive, so "Welcome" is still new.
    QVERIFY(settings.isNewHelpItem("Welcome"));
    QCOMPARE(settings.value("displayedHelpItems").toStringList(), QStringList{"welcome"});
}

void TestFrameworkKeys::usageCountIncrements()
{
    {
        GSettings settings;
        // The increment returns the new count and stores it under usageStatistics/<name>, where a
        // later instance continues from it.
        QCOMPARE(settings.incrementUsageCount("export"), 1);
        QCOMPARE(settings.incrementUsageCount("export"), 2);
    }
    GSettings settings;
    QCOMPARE(settings.usageCount("export"), 2);
    QCOMPARE(settings.incrementUsageCount("export"), 3);
    QVERIFY(settings.contains("usageStatistics/export"));
}

void TestFrameworkKeys::writersRoundTrip()
{
    const QDateTime check(QDate(2025, 3, 4), QTime(5, 6, 7));
    {
        GSettings settings;
        settings.setCrashLoggerLastCheck(check);
        settings.setReopenLastProjects(false);
        settings.setOpenFiles({"/a.qyc", "/b.qyc"});
        settings.setBetaUpdatesEnabled(true);
        settings.setAutoUpdatesEnabled(false);
        settings._setSendStatisticsEnabled(true);
        settings.setStatisticsUUID("0123456789abcdef0123456789abcdef");
        settings.setFeedbackMailAddress("me@example.org");
        settings.setUiLanguage("de");
    }
    GSettings settings;
    QCOMPARE(settings.crashLoggerLastCheck(), check);
    QCOMPARE(settings.reopenLastProjects(), false);
    QCOMPARE(settings.openFiles(), (QStringList{"/a.qyc", "/b.qyc"}));
    QCOMPARE(settings.betaUpdatesEnabled(), true);
    QCOMPARE(settings.autoUpdatesEnabled(), false);
    QCOMPARE(settings.sendStatisticsEnabled(), true);
    QCOMPARE(settings.statisticsUUID(), QStringLiteral("0123456789abcdef0123456789abcdef"));
    QCOMPARE(settings.feedbackMailAddress(), QStringLiteral("me@example.org"));
    QCOMPARE(settings.uiLanguage(), QStringLiteral("de"));
    // The stored names differ from several accessor names, for example enableBetaUpdates,
    // feedBack.mail, crashlogger-last-check and openFileList; code that reads these keys directly
    // must use the stored form.
    QCOMPARE(settings.allKeys(),
             (QStringList{"autoUpdatesEnabled", "crashlogger-last-check", "enableBetaUpdates",
                          "feedBack.mail", "openFileList", "reopenLastProjects",
                          "sendStatisticsEnabled", "statisticsUUID", "uiLanguage"}));
}

void TestFrameworkKeys::preserveKeys()
{
    GSettings settings;
    // These three key names are what preserveKeys reports, in this order.
    QCOMPARE(settings.preserveKeys(),
             (QStringList{"firstStart", "firstStartDate", "statisticsUUID"}));
}

QY_TEST_GUILESS_MAIN(TestFrameworkKeys)
#include "test_frameworkkeys.moc"
