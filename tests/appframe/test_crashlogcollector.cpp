/*
 * Checks GCrashLogCollector: which reports it returns from the folders listed in the
 * crashReportFolders setting, and how logsSinceLastCheck uses the time stored under
 * crashlogger-last-check so that each report is offered once. A report counts when its name starts
 * with the application name in either case and ends in .crash or .ips. Its modification time must
 * be at or after the bound. Results come in the order the folders are listed. Each slot works
 * inside its own TempHome, so settings and files do not carry between slots.
 */
#include "appframe/GCrashLogCollector.h"

#include "foundation/GSettings.h"
#include "tests/support/TempHome.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// The file is reopened after writing before the time is set, because setFileTime needs an open
// file and the earlier write would have moved the time. A failed QVERIFY returns only from this
// helper.
void writeReport(const QString& path, const QByteArray& text, const QDateTime& modified)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

} // namespace

class TestCrashLogCollector : public QObject
{
    Q_OBJECT
private slots:
    // Report names are matched against this name.
    void initTestCase() { QCoreApplication::setApplicationName("QuilloryOrganizer"); }

    void noFoldersByDefault()
    {
        TempHome home;
        writeReport(home.filePath("reports/QuilloryOrganizer_1.crash"), "x",
                    QDateTime::currentDateTime().addSecs(60));
        // No crashReportFolders setting is stored, so even a report newer than the bound is not
        // found.
        GCrashLogCollector c;
        QVERIFY(c.logsSince(QDateTime::currentDateTime().addDays(-1)).isEmpty());
    }

    void newReportsInFolderOrder()
    {
        TempHome home;
        const QString user = home.filePath("user");
        const QString diag = home.filePath("diag");
        {
            GSettings s;
            // Written in its own scope so the settings object is gone before the collector reads
            // them; the missing folder must simply be skipped.
            s.setValue("crashReportFolders", QStringList{user, diag, home.filePath("missing")});
        }
        const QDateTime since = QDateTime::currentDateTime().addSecs(-3600);
        // A lower-case prefix and the .ips extension are both accepted.
        writeReport(user + "/quilloryorganizer_b.ips", "user second", since.addSecs(10));
        // The bound is inclusive: a report timed exactly at it is returned.
        writeReport(user + "/QuilloryOrganizer_a.crash", "user first", since);  // at the bound
        writeReport(user + "/QuilloryOrganizer_old.crash", "old", since.addSecs(-1));
        // Another application's prefix and a .log extension are both left out.
        writeReport(user + "/OtherApp_a.crash", "other", since.addSecs(10));
        writeReport(user + "/QuilloryOrganizer_a.log", "other extension", since.addSecs(10));
        // The UTF-8 bytes must come back as the same text.
        writeReport(diag + "/QuilloryOrganizer_c.crash", "diag \xc3\xa9", since.addSecs(10));
        GCrashLogCollector c;
        QCOMPARE(c.logsSince(since),
                 (QList<QString>{"user first", "user second", QString::fromUtf8("diag \xc3\xa9")}));
    }

    void lastCheckOffersEachReportOnce()
    {
        TempHome home;
        const QString folder = home.filePath("logs");
        {
            GSettings s;
            s.setValue("crashReportFolders", QStringList{folder});
        }
        // First run: old reports are never offered, and the time of the look is stored.
        writeReport(folder + "/QuilloryOrganizer_old.crash", "old", QDateTime::currentDateTime().addSecs(-60));
        GCrashLogCollector c;
        QVERIFY(c.logsSinceLastCheck().isEmpty());
        QVERIFY(GSettings().contains("crashlogger-last-check"));

        // Timed five seconds ahead, so it is newer than the check stored by the first call.
        writeReport(folder + "/QuilloryOrganizer_new.crash", "new", QDateTime::currentDateTime().addSecs(5));
        QCOMPARE(c.logsSinceLastCheck(), QList<QString>{"new"});
        {
            GSettings s;
            // Moving the stored check past the new report means nothing remains to offer.
            s.setCrashLoggerLastCheck(QDateTime::currentDateTime().addSecs(10));
        }
        QVERIFY(c.logsSinceLastCheck().isEmpty());
    }

    void crashLogPath()
    {
        TempHome home;
        // The path sits in the system temporary folder, not under the TempHome, and uses the
        // lower-case application name.
        QCOMPARE(BreakpadCrashHandler::crashLogPath(), QDir::tempPath() + "/quilloryorganizer-crashlogs");
    }
};

QY_TEST_GUILESS_MAIN(TestCrashLogCollector)
#include "test_crashlogcollector.moc"
