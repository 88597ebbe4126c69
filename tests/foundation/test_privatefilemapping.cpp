/*
 * Tests a private, copy-on-write mapping of a file. Writes through data() change only memory,
 * release(from, to) drops the whole pages in that range so they read the file again, and
 * prepareUpTo makes pages the process's own ahead of use. Each test writes a file in a temporary
 * home, maps it and changes bytes in memory. It then checks both the mapping and the file on disk,
 * which must keep its original bytes.
 */
#include "foundation/PrivateFileMapping.h"

#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QFile>
#include <QtTest>

#include <unistd.h>

namespace {

// Returns an empty path when the file cannot be written in full, which the tests check before
// mapping.
QString writtenFile(const TempHome& home, const QByteArray& content)
{
    const QString path = home.filePath(QStringLiteral("mapped.bin"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

// Letters that differ from one byte to the next, none of them "#".
QByteArray lettersOf(qint64 size)
{
    QByteArray content(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        content[i] = char('a' + i % 23);
    return content;
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    // A file that cannot be read compares as "<missing>", which never equals real content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestPrivateFileMapping : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void changesStayInMemory();
    void releasedPagesReadTheFileAgain_data();
    void releasedPagesReadTheFileAgain();
    void preparedPagesHoldTheFileBytes();
    void nothingToMap();
};

void TestPrivateFileMapping::changesStayInMemory()
{
    TempHome home;
    const QByteArray content("{s=\"a\\nb\"}");
    const QString path = writtenFile(home, content);
    QVERIFY(!path.isEmpty());
    {
        PrivateFileMapping mapping(path);
        QVERIFY(mapping.isOpen());
        QVERIFY(mapping.isMapped());
        QCOMPARE(mapping.size(), content.size());
        QCOMPARE(QByteArrayView(mapping.data(), mapping.size()), QByteArrayView(content));
        // Writing a newline into the mapping changes memory only; once the mapping is gone the
        // file must still hold the original bytes.
        mapping.data()[4] = '\n';
        QCOMPARE(mapping.data()[4], '\n');
    }
    QCOMPARE(fileContent(path), content);
}

// Only whole pages inside the range go back: changes on a page the range covers in part stay.
void TestPrivateFileMapping::releasedPagesReadTheFileAgain_data()
{
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<qint64>("firstReleased");
    QTest::addColumn<qint64>("endReleased");
    // With 4096-byte pages, releasing 4096 to 12288 drops pages 1 and 2 whole.
    QTest::newRow("whole pages") << page << 3 * page << page << 3 * page;
    // 4095 to 12289 covers pages 0 and 3 only in part, so again only 4096 to 12288 reads the file.
    QTest::newRow("ragged ends") << page - 1 << 3 * page + 1 << page << 3 * page;
    // 4097 to 8191 holds no whole page, so nothing is released.
    QTest::newRow("inside one page") << page + 1 << 2 * page - 1 << qint64(0) << qint64(0);
    // A range past the end stops at the mapping's end, four pages in.
    QTest::newRow("beyond the end") << 2 * page << 100 * page << 2 * page << 4 * page;
}

void TestPrivateFileMapping::releasedPagesReadTheFileAgain()
{
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(qint64, firstReleased);
    QFETCH(qint64, endReleased);
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    TempHome home;
    const QByteArray content = lettersOf(4 * page);
    const QString path = writtenFile(home, content);
    QVERIFY(!path.isEmpty());
    PrivateFileMapping mapping(path);
    QVERIFY(mapping.isMapped());
    // '#' appears nowhere in the file, so each byte shows whether its page was released.
    std::fill(mapping.data(), mapping.data() + mapping.size(), '#');
    mapping.release(from, to);
    for (qint64 i = 0; i < mapping.size(); ++i) {
        const bool released = i >= firstReleased && i < endReleased;
        const char expected = released ? content.at(i) : '#';
        if (mapping.data()[i] != expected)
            QFAIL(qPrintable(QStringLiteral("byte %1 reads %2, not %3")
                                 .arg(i)
                                 .arg(QLatin1Char(mapping.data()[i]))
                                 .arg(QLatin1Char(expected))));
    }
    QCOMPARE(fileContent(path), content);
}

// Pages made the process's own ahead of a reader hold the file's bytes, and changes to them
// still stay in memory, in steps that overlap and run past the end.
void TestPrivateFileMapping::preparedPagesHoldTheFileBytes()
{
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    TempHome home;
    const QByteArray content = lettersOf(3 * page + 100);
    const QString path = writtenFile(home, content);
    QVERIFY(!path.isEmpty());
    PrivateFileMapping mapping(path);
    QVERIFY(mapping.isMapped());
    // Overlapping and backward steps: asking for less than is already prepared must leave the
    // pages intact.
    mapping.prepareUpTo(page + 1);
    mapping.prepareUpTo(page / 2);
    QCOMPARE(QByteArrayView(mapping.data(), page), QByteArrayView(content).first(page));
    // Ten pages runs past the file's 3 pages and 100 bytes.
    mapping.prepareUpTo(10 * page);
    QCOMPARE(QByteArrayView(mapping.data(), mapping.size()), QByteArrayView(content));
    std::fill(mapping.data(), mapping.data() + mapping.size(), '#');
    // The range ends 100 bytes into the last page and covers it only in part, so only the first
    // three pages are compared with the file.
    mapping.release(0, mapping.size());
    QCOMPARE(QByteArrayView(mapping.data(), 3 * page), QByteArrayView(content).first(3 * page));
    QCOMPARE(fileContent(path), content);
}

void TestPrivateFileMapping::nothingToMap()
{
    TempHome home;
    const QString empty = writtenFile(home, QByteArray());
    PrivateFileMapping emptyMapping(empty);
    QVERIFY(emptyMapping.isOpen());
    // An empty file opens but gives no mapping, and release and prepareUpTo on it must not fail.
    QVERIFY(!emptyMapping.isMapped());
    QCOMPARE(emptyMapping.size(), qint64(0));
    emptyMapping.release(0, 4096);
    emptyMapping.prepareUpTo(4096);

    PrivateFileMapping missing(home.filePath(QStringLiteral("absent.bin")));
    QVERIFY(!missing.isOpen());
    QVERIFY(!missing.isMapped());
    // A missing file leaves the mapping closed and sets an error text.
    QVERIFY(!missing.errorString().isEmpty());
}

QY_TEST_GUILESS_MAIN(TestPrivateFileMapping)
#include "test_privatefilemapping.moc"
