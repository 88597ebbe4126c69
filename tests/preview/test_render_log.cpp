/*
 * Tests RenderLog, which appends timestamped lines to a file and passes each line to an optional
 * mirror callback. It creates missing folders on the first write and rotates the file to ".old"
 * once it exceeds 1 MiB. Concurrent writers must produce whole lines, and describe must format a
 * file name and digest into a short label.
 */
#include "preview/RenderLog.h"

#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

class TestRenderLog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void mirrorWithoutFile();
    void linesAreStampedAndAppended();
    void missingFoldersAreCreated();
    void rotatesAboveOneMebibyte_data();
    void rotatesAboveOneMebibyte();
    void concurrentLinesNeverInterleave();
    void describe_data();
    void describe();
};

void TestRenderLog::mirrorWithoutFile()
{
    TempHome home;
    // An empty path means no file is written, but the mirror still gets each line, without a
    // timestamp.
    RenderLog log{QString()};
    QStringList seen;
    log.setMirror([&](const QString& line) { seen.append(line); });
    log.write("one");
    log.write("two");
    QCOMPARE(seen, (QStringList{"one", "two"}));
}

void TestRenderLog::linesAreStampedAndAppended()
{
    TempHome home;
    const QString path = home.filePath("render-server.log");
    RenderLog log(path);
    log.write("first");
    log.write("a\nb");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The embedded newline is written as is: only "a" follows the stamp, "b" stands alone, and the
    // final newline leaves an empty fourth element.
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    QCOMPARE(lines.size(), 4);
    // The stamp is date, 'T', time with milliseconds, then one space before the text.
    const QRegularExpression stamp(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3} first$"));
    QVERIFY2(stamp.match(lines.at(0)).hasMatch(), qPrintable(lines.at(0)));
    QVERIFY(lines.at(1).endsWith(" a"));
    QCOMPARE(lines.at(2), QStringLiteral("b"));
    QCOMPARE(lines.at(3), QString());
}

void TestRenderLog::missingFoldersAreCreated()
{
    // On a fresh account the data folder does not exist yet when the first line is written.
    TempHome home;
    const QString path = home.dataHome() + "/Quillory/QuilloryOrganizer/render-server.log";
    QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
    RenderLog log(path);
    log.write("start pid=1");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().endsWith(" start pid=1\n"));
}

void TestRenderLog::rotatesAboveOneMebibyte_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("rotated");
    // Exactly 1048576 bytes does not rotate; one byte more does. After rotation the old content
    // replaces the existing ".old" file, and the new file holds only the new line.
    QTest::newRow("exactly 1 MiB") << qint64(1048576) << false;
    QTest::newRow("one byte more") << qint64(1048577) << true;
}

void TestRenderLog::rotatesAboveOneMebibyte()
{
    QFETCH(qint64, size);
    QFETCH(bool, rotated);
    TempHome home;
    const QString path = home.filePath("quicklook.log");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
        QFile old(path + ".old");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous generation");
    }
    RenderLog(path).write("next");
    if (rotated) {
        QCOMPARE(QFileInfo(path + ".old").size(), size);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray all = f.readAll();
        QVERIFY(all.endsWith(" next\n"));
        QCOMPARE(all.count('\n'), 1);
    } else {
        QVERIFY(QFileInfo(path).size() > size);
        // 19 is the length of "previous generation", so ".old" was left untouched.
        QCOMPARE(QFileInfo(path + ".old").size(), qint64(19));
    }
}

void TestRenderLog::concurrentLinesNeverInterleave()
{
    TempHome home;
    const QString path = home.filePath("c.log");
    RenderLog log(path);
    QList<QThread*> threads;
    for (int t = 0; t < 4; ++t) {
        threads.append(QThread::create([&log, t] {
            for (int i = 0; i < 50; ++i)
                log.write(QString(40, QChar('a' + t)));
        }));
        threads.last()->start();
    }
    for (QThread* t : threads) {
        QVERIFY(t->wait(10000));
        delete t;
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Four threads each write 50 lines, giving 200 lines plus the empty element after the final
    // newline.
    QCOMPARE(lines.size(), 201);
    // Each line must be a stamp, a space, then 40 copies of one letter. Any interleaving of two
    // writers breaks the repeat.
    const QRegularExpression whole(QStringLiteral("^\\S+ ([a-d])\\1{39}$"));
    for (int i = 0; i < 200; ++i)
        QVERIFY2(whole.match(QString::fromUtf8(lines.at(i))).hasMatch(), lines.at(i).constData());
}

void TestRenderLog::describe_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("md5");
    QTest::addColumn<QString>("expected");
    // The label is the lowercased suffix plus at most the first four digest bytes in hex. A
    // shorter digest is shown whole. A name without a suffix, or ending in a dot, gives "(no
    // suffix)", and a dot in a folder name is ignored.
    QTest::newRow("suffix lowered") << "Rose.PES" << QByteArray::fromHex("3fa90c71aa") << ".pes 3fa90c71";
    QTest::newRow("folder with dot") << "/Designs/A.Folder/rose" << QByteArray() << "(no suffix)";
    QTest::newRow("trailing dot") << "rose." << QByteArray() << "(no suffix)";
    QTest::newRow("short digest") << "a.dst" << QByteArray::fromHex("0a0b") << ".dst 0a0b";
    QTest::newRow("no digest") << "/x/a.dst" << QByteArray() << ".dst";
}

void TestRenderLog::describe()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, md5);
    QFETCH(QString, expected);
    QCOMPARE(RenderLog::describe(name, md5), expected);
}

QY_TEST_MAIN(TestRenderLog)
#include "test_render_log.moc"
