#include "platform/FileStatus.h"
#include "support/main/TestMain.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestFileStatus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sizeAndTime_data();
    void sizeAndTime();
    void linkIsFollowed();
    void missingFile();
};

void TestFileStatus::sizeAndTime_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("mtime");
    QTest::addColumn<quint64>("expected");
    QTest::newRow("ordinary") << QByteArray("12345") << qint64(1700000123) << quint64(1700000123);
    QTest::newRow("empty file") << QByteArray() << qint64(1) << quint64(1);
    QTest::newRow("before 1970") << QByteArray("x") << qint64(-86400) << quint64(0);
    QTest::newRow("name with non-ASCII")
        << QByteArray("abc") << qint64(1600000000) << quint64(1600000000);
}

void TestFileStatus::sizeAndTime()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, mtime);
    QFETCH(quint64, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8("r\u00f6se \u00e9t\u00e9.pes"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(
        file.setFileTime(QDateTime::fromSecsSinceEpoch(mtime), QFileDevice::FileModificationTime));
    file.close();
    FileStatus status;
    QVERIFY(FileStatus::read(path, status));
    QCOMPARE(status.size, qint64(bytes.size()));
    QCOMPARE(status.modificationSeconds, expected);
}

void TestFileStatus::linkIsFollowed()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("target.pes"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("1234567");
    file.close();
    QVERIFY(QFile::link(dir.filePath("target.pes"), dir.filePath("link.pes")));
    FileStatus status;
    QVERIFY(FileStatus::read(dir.filePath("link.pes"), status));
    QCOMPARE(status.size, qint64(7));
}

void TestFileStatus::missingFile()
{
    QTemporaryDir dir;
    FileStatus status;
    status.size = 5;
    QVERIFY(!FileStatus::read(dir.filePath("nothing.pes"), status));
    QCOMPARE(status.size, qint64(0));
    QCOMPARE(status.modificationSeconds, quint64(0));
}

QY_TEST_GUILESS_MAIN(TestFileStatus)
#include "test_file_status.moc"
