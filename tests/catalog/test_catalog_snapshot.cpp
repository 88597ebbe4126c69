#include "catalog/CatalogSnapshot.h"
#include "catalog/DataModelWriter.h"
#include "catalog/File.h"
#include "catalog/Project.h"
#include "catalog/ThreadPool.h"

#include "properties/GUndoStack.h"
#include "support/main/TestMain.h"

#include <QColor>
#include <QTest>

#include <future>
#include <utility>

namespace {

// A catalog as use leaves it: records with every field set and with none, threads of the pool
// that no record uses any more, the user's tags, notes and favourites.
void fillUsedCatalog(Project& project, int count)
{
    ThreadPool* pool = project.threadPool();
    QList<int> colours;
    for (int k = 0; k < 12; ++k)
        colours.append(pool->getOrAddThread(QColor::fromRgb(QRgb(0x0a1b2c * (k + 1)) & 0xffffff),
                                            QStringLiteral("%1").arg(1000 + k),
                                            k % 2 ? QStringLiteral("Isacord") : QString())
                           ->id());
    IFileList files;
    for (int i = 0; i < count; ++i) {
        QSharedPointer<File> file(new File(&project));
        file->setAbsoluteFilePath(
            QStringLiteral("/home/user/Stickmuster/Sammlung %1/Blüte %2.pes").arg(i / 100).arg(i));
        if (i % 5 != 4) {
            file->setFileSize(1000 + quint64(i));
            file->setModificationDate(1600000000ull + quint64(i));
            file->setContentHash(QByteArray::number(i).repeated(4));
            file->setName(QStringLiteral("Blüte %1").arg(i));
            file->setDesignSize(QSizeF(50.25 + i % 7, 40.5 + i % 3));
            file->setStitchCount(1000 + i);
            // Thread 11 is used by no record.
            file->setThreadIds({colours.at(i % 11), colours.at((i + 3) % 11)});
        }
        if (i % 3 == 0)
            file->tagsProp()->setValueWithoutUndoAndAnnounceChange(
                {QStringLiteral("Rosen"), QStringLiteral("spring \"22\"")});
        if (i % 4 == 0)
            file->notesProp()->setValueWithoutUndoAndAnnounceChange(
                QStringLiteral("auf Leinen\n\ttab\\ und \"Anführung\""));
        if (i % 6 == 0)
            file->isFavoriteProp()->setValueWithoutUndoAndAnnounceChange(true);
        files.append(file);
    }
    project.setFiles(files);
    project.setAllTags({QStringLiteral("Rosen"), QStringLiteral("spring \"22\"")});
    project.setSmartFolders({QStringLiteral("/home/user/Stickmuster"), QStringLiteral("/media/x")},
                            QStringLiteral("add"));
}

} // namespace

class TestCatalogSnapshot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { registerDataModelPrototypes(); }

    // The text made from the copy, on another thread, is the catalog file's text, byte for
    // byte: that of an empty catalog, of one copied by one thread and of one copied in parts.
    // A backup's text is the catalog writer's, the pool with the threads no record uses.
    void writesTheCatalogFilesText_data()
    {
        QTest::addColumn<int>("records");
        QTest::newRow("empty") << 0;
        QTest::newRow("a few") << 30;
        QTest::newRow("copied in parts") << 45001;
    }
    void writesTheCatalogFilesText()
    {
        QFETCH(int, records);
        Project project;
        if (records > 0)
            fillUsedCatalog(project, records);
        const std::shared_ptr<const CatalogSnapshot> snapshot = CatalogSnapshot::take(project);
        QVERIFY(snapshot);
        const auto [copied, copiedForBackup] =
            std::async(std::launch::async, [snapshot] {
                return std::pair(snapshot->catalogBytes(), snapshot->backupBytes());
            }).get();
        QCOMPARE(copiedForBackup, DataModelWriter().writeToByteArray(&project));
        QCOMPARE(copied, project.catalogBytes());
    }

    // Each record's own values are written, also where the value type calls a value equal to
    // the one before it (sizes compare fuzzily): the copy's text is still the file's.
    void writesEachRecordsOwnValues_data()
    {
        QTest::addColumn<QSizeF>("first");
        QTest::addColumn<QSizeF>("second");
        QTest::newRow("widths a hair apart")
            << QSizeF(12.300000000000001, 40.0) << QSizeF(12.300000000000002, 40.0);
        QTest::newRow("heights a hair apart")
            << QSizeF(80.0, 1000000.0000001) << QSizeF(80.0, 1000000.0000002);
    }
    void writesEachRecordsOwnValues()
    {
        QFETCH(QSizeF, first);
        QFETCH(QSizeF, second);
        QVERIFY(first == second);
        Project project;
        IFileList files;
        for (const QSizeF& size : {first, second}) {
            QSharedPointer<File> file(new File(&project));
            file->setAbsoluteFilePath(QStringLiteral("/designs/%1.pes").arg(files.size()));
            file->setDesignSize(size);
            files.append(file);
        }
        project.setFiles(files);
        const std::shared_ptr<const CatalogSnapshot> snapshot = CatalogSnapshot::take(project);
        QVERIFY(snapshot);
        QCOMPARE(snapshot->catalogBytes(), project.catalogBytes());
    }

    // Edits made after the copy, while its text is made, are not in it; the memory it is
    // given is written into.
    void holdsTheCatalogOfItsMoment()
    {
        Project project;
        fillUsedCatalog(project, 20);
        const QByteArray before = project.catalogBytes();
        const std::shared_ptr<const CatalogSnapshot> snapshot = CatalogSnapshot::take(project);
        QVERIFY(snapshot);
        project.addTag(QStringLiteral("later"));
        project.files().first()->setNotes(QStringLiteral("later"));
        project.smartFoldersProp()->setValueWithoutUndoAndAnnounceChange({});
        QByteArray memory;
        memory.reserve(before.size() * 2);
        const char* room = memory.constData();
        const QByteArray copied =
            std::async(std::launch::async, [snapshot, memory = std::move(memory)]() mutable {
                return snapshot->catalogBytes(std::move(memory));
            }).get();
        QCOMPARE(copied, before);
        QCOMPARE(copied.constData(), room);
        QVERIFY(project.catalogBytes() != before);
    }
};

QY_TEST_GUILESS_MAIN(TestCatalogSnapshot)
#include "test_catalog_snapshot.moc"
