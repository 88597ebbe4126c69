/*
 * Checks how DownloadChannel turns installer image names into a channel label. The data function
 * supplies rows of file names, application name, version and expected label, and fromFileNames
 * compares the result of the call against each row. Expected labels are a lowercase s with two
 * digits, unknown when no name matches, and ambiguous when the names show different channels. A
 * last check runs detect on Linux, where the list of installer names is empty.
 */
#include "foundation/DownloadChannelLinux.h"
#include "support/main/TestMain.h"

#include <QCoreApplication>
#include <QtTest>

class TestDownloadChannel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fromFileNames_data();
    void fromFileNames();
    void detectOnLinuxIsUnknown();
};

void TestDownloadChannel::fromFileNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");
    const QString app = QStringLiteral("My App");
    const QString v = QStringLiteral("2.1.0");
    // A match needs the app name, a dash, the exact version, a dash, then s and two digits; the
    // channel comes back lowercase whatever case the name used.
    QTest::newRow("plain") << QStringList{"My App-2.1.0-s07.dmg"} << app << v << "s07";
    QTest::newRow("case-insensitive, prefix lower-case")
        << QStringList{"my app-2.1.0-S07.dmg"} << app << v << "s07";
    // Three digits and one digit both fail, so exactly two digits are required.
    QTest::newRow("three digits") << QStringList{"My App-2.1.0-s123.dmg"} << app << v << "unknown";
    QTest::newRow("one digit") << QStringList{"My App-2.1.0-s1.dmg"} << app << v << "unknown";
    QTest::newRow("other version") << QStringList{"My App-2.1.1-s07.dmg"} << app << v << "unknown";
    QTest::newRow("dots match only dots")
        << QStringList{"My App-2x1x0-s07.dmg"} << app << v << "unknown";
    // s07 appears twice and s09 once: repeats of one channel do not conflict, but two different
    // channels give ambiguous instead of either one.
    QTest::newRow("two channels") << QStringList{"My App-2.1.0-s07.dmg", "My App-2.1.0-s07.dmg",
                                                 "My App-2.1.0-s09.dmg"}
                                  << app << v << "ambiguous";
    QTest::newRow("same channel twice")
        << QStringList{"My App-2.1.0-s07.dmg", "my app-2.1.0-s07 (1).dmg"} << app << v << "s07";
    QTest::newRow("unrelated images ignored")
        << QStringList{"Other-2.1.0-s01.dmg", "My App-2.1.0-s42.dmg", "notes.dmg"} << app << v
        << "s42";
    // The name must start with the app name; text before it means no match.
    QTest::newRow("anchored at the start")
        << QStringList{"Copy of My App-2.1.0-s07.dmg"} << app << v << "unknown";
    QTest::newRow("nothing attached") << QStringList{} << app << v << "unknown";
    // App name and version are matched as literal text, so characters that mean something in a
    // pattern must appear exactly as written.
    QTest::newRow("special characters are literal")
        << QStringList{"Q+ (Beta)*-1.0[rc]-s05.dmg"} << "Q+ (Beta)*"
        << "1.0[rc]"
        << "s05";
    QTest::newRow("special characters do not act as patterns")
        << QStringList{"QQ Beta-1.0r-s05.dmg"} << "Q+ (Beta)*"
        << "1.0[rc]"
        << "unknown";
    QTest::newRow("non-ascii digits are not digits")
        << QStringList{QString::fromUtf8("My App-2.1.0-s\u0660\u0667.dmg")} << app << v
        << "unknown";
}

void TestDownloadChannel::fromFileNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, appName);
    QFETCH(QString, version);
    QFETCH(QString, expected);
    QCOMPARE(DownloadChannel::fromFileNames(names, appName, version), expected);
}

void TestDownloadChannel::detectOnLinuxIsUnknown()
{
    // With a name and version set, the unknown result can only come from the empty list of
    // installer names checked next.
    QCoreApplication::setApplicationName(QStringLiteral("My App"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.1.0"));
    QVERIFY(DownloadChannelLinux().installerFileNames().isEmpty());
    QCOMPARE(DownloadChannel::detect(), QStringLiteral("unknown"));
}

QY_TEST_GUILESS_MAIN(TestDownloadChannel)
#include "test_downloadchannel.moc"
