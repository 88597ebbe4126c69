#include "preview/PreviewDiskGC.h"

#include "preview_fixture.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace pvtest;

namespace {

QByteArray key(char fill)
{
    return QByteArray(16, fill);
}

} // namespace

class TestDiskGC : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void neverWithAnIncompleteList_data();
    void neverWithAnIncompleteList();
    void sizeLimit_data();
    void sizeLimit();
    void sharedHashAndForeignFilesStay();
    void folderBytesCountPngsOnly();
    void folderBytesEntryKinds_data();
    void folderBytesEntryKinds();

private:
    void png(const QByteArray& k, qint64 size = 100);
    QStringList pngs() const;

    std::unique_ptr<DataHome> mHome;
    std::unique_ptr<Catalog> mCatalog;
};

void TestDiskGC::init()
{
    mHome.reset();
    mHome = std::make_unique<DataHome>();
    mCatalog = std::make_unique<Catalog>();
    QDir().mkpath(mHome->previewsDir());
}

void TestDiskGC::cleanup()
{
    mCatalog.reset();
}

void TestDiskGC::png(const QByteArray& k, qint64 size)
{
    QFile f(mHome->pngPath(k));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(size)); // sparse: the size counts, not the blocks
}

QStringList TestDiskGC::pngs() const
{
    QStringList names = QDir(mHome->previewsDir()).entryList({"*.png"}, QDir::Files);
    names.sort();
    return names;
}

void TestDiskGC::neverWithAnIncompleteList_data()
{
    QTest::addColumn<bool>("empty");
    // With no file the catalog may just not be loaded: deleting every preview would also take
    // the ones the Quick Look hosts share.
    QTest::newRow("empty list") << true;
    QTest::newRow("a file not hashed yet") << false;
}

void TestDiskGC::neverWithAnIncompleteList()
{
    QFETCH(bool, empty);
    png(key('\x01'));
    png(key('\x02'));
    QList<IFilePtr> files;
    if (!empty) {
        files.append(mCatalog->add("/d/a.pes", key('\x01')));
        files.append(mCatalog->add("/d/new.pes"));
    }
    PreviewDiskGC gc;
    gc.setMaxCacheSizeMB(0);
    QCOMPARE(gc.removeOrphanedPreviews(files), 0);
    QCOMPARE(pngs().size(), 2);
}

void TestDiskGC::sizeLimit_data()
{
    QTest::addColumn<qint64>("orphanBytes");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("removed");
    const qint64 mib = 1048576;
    QTest::newRow("250 MiB + 1 byte, limit 250") << 250 * mib + 1 - 100 << 250 << 0;
    QTest::newRow("251 MiB, limit 250") << 251 * mib - 100 << 250 << 1;
    QTest::newRow("nearly empty, limit 0") << qint64(10) << 0 << 1;
}

void TestDiskGC::sizeLimit()
{
    QFETCH(qint64, orphanBytes);
    QFETCH(int, limit);
    QFETCH(int, removed);
    png(key('\x0a'), 100);
    png(key('\x0b'), orphanBytes);
    const QList<IFilePtr> files{mCatalog->add("/d/a.pes", key('\x0a'))};
    PreviewDiskGC gc;
    gc.setMaxCacheSizeMB(limit);
    QCOMPARE(gc.removeOrphanedPreviews(files), removed);
    QCOMPARE(QFile::exists(mHome->pngPath(key('\x0b'))), removed == 0);
    QVERIFY(QFile::exists(mHome->pngPath(key('\x0a'))));
}

void TestDiskGC::sharedHashAndForeignFilesStay()
{
    png(key('\x11'));
    png(key('\x12'));
    png(key('\x13'));
    writeFile(mHome->previewsDir() + QString::fromLatin1(key('\x12').toHex()) + ".rendering", "x");
    writeFile(mHome->previewsDir() + QString::fromLatin1(key('\x13').toHex()) + ".suspect", "x");
    writeFile(mHome->previewsDir() + "not-a-key.png", "x");
    const QList<IFilePtr> files{mCatalog->add("/d/a.pes", key('\x11')),
                                mCatalog->add("/d/copy-of-a.pes", key('\x11'))};
    PreviewDiskGC gc;
    gc.setMaxCacheSizeMB(0);
    QCOMPARE(gc.removeOrphanedPreviews(files), 3);
    QCOMPARE(pngs(), (QStringList{QString::fromLatin1(key('\x11').toHex()) + ".png",
                                  "not-a-key.png"}));
    QCOMPARE(QDir(mHome->previewsDir()).entryList(QDir::Files).size(), 4);
    QCOMPARE(gc.existingPreviews().size(), 2);
}

void TestDiskGC::folderBytesCountPngsOnly()
{
    png(key('\x21'), 1000);
    png(key('\x22'), 24);
    writeFile(mHome->previewsDir() + "x.suspect", QByteArray(500, 'x'));
    QDir().mkpath(mHome->previewsDir() + "sub.png");
    QCOMPARE(PreviewDiskGC::previewDirectoryBytes(mHome->previewsDir()), qint64(1024));
    QCOMPARE(PreviewDiskGC::previewDirectoryBytes(mHome->previewsDir() + "missing/"), qint64(0));
}

void TestDiskGC::folderBytesEntryKinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // "file", or a link to "file", "folder" or "nothing"
    QTest::addColumn<qint64>("counted");
    QTest::newRow("upper-case suffix") << "UPPER.PNG" << "file" << qint64(300);
    QTest::newRow("hidden") << ".hidden.png" << "file" << qint64(0);
    QTest::newRow("suffix without its dot") << "xpng" << "file" << qint64(0);
    QTest::newRow("link to a file: its size") << "linked.png" << "link to file" << qint64(700);
    QTest::newRow("link to a folder") << "folder.png" << "link to folder" << qint64(0);
    QTest::newRow("link to nothing") << "dangling.png" << "link to nothing" << qint64(0);
}

void TestDiskGC::folderBytesEntryKinds()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(qint64, counted);
    png(key('\x31'), 24);
    const QString elsewhere = mHome->previewsDir() + "../elsewhere/";
    writeFile(elsewhere + "target", QByteArray(700, 't'));
    QDir().mkpath(elsewhere + "folder");
    const QString entry = mHome->previewsDir() + name;
    if (kind == "file")
        writeFile(entry, QByteArray(300, 'f'));
    else if (kind == "link to file")
        QVERIFY(QFile::link(elsewhere + "target", entry));
    else if (kind == "link to folder")
        QVERIFY(QFile::link(elsewhere + "folder", entry));
    else
        QVERIFY(QFile::link(elsewhere + "nothing", entry));
    QCOMPARE(PreviewDiskGC::previewDirectoryBytes(mHome->previewsDir()), 24 + counted);
}

QY_TEST_MAIN(TestDiskGC)
#include "test_disk_gc.moc"
