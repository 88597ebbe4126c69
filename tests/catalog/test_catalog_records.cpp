/*
 * Unit tests for the catalog record model: the Project root with its smart folders, file records,
 * thread pool and tag list; the File design record; and the ThreadPool that hands out thread ids.
 * Helpers build records attached to a project, and each private slot builds a fresh Project, so no
 * state is shared between test functions. The tests pin down four areas: sort order (number-aware,
 * upper case before lower case), which setters push undo commands and with what text, the error
 * messages for corrupt data, and how thread ids are allocated, reused and reset.
 */
#include "catalog/EmptyProgressListener.h"
#include "catalog/File.h"
#include "catalog/LocaleAwareFunctions.h"
#include "catalog/Project.h"
#include "catalog/Thread.h"
#include "catalog/ThreadPool.h"
#include "foundation/Error.h"
#include "foundation/GLogServer.h"
#include "support/TempHome.h"
#include "sync_fixture.h"
#include "support/main/TestMain.h"

#include <QFile>
#include <QTest>

#include <limits>
#include <memory>

namespace {

// Builds a record with the project passed to its constructor and only its path set, so every other
// field keeps its default; tests pass it to setFiles or place it in lists by hand.
QSharedPointer<File> makeFile(Project& project, const QString& path)
{
    QSharedPointer<File> file(new File(&project));
    file->setAbsoluteFilePath(path);
    return file;
}

// Sets the id directly instead of asking a pool for one, so tests can build pools with chosen,
// repeated or extreme ids. Defaults give a red thread with empty name and chart.
QSharedPointer<Thread> makeThread(Project& project, int id, const QColor& color = Qt::red,
                                  const QString& name = QString(), const QString& chart = QString())
{
    QSharedPointer<Thread> thread(new Thread(&project));
    thread->setId(id);
    thread->setColor(color);
    thread->setColorName(name);
    thread->setChart(chart);
    return thread;
}

// Collects the ids in the pool's list order, so a comparison also checks which threads a
// compaction or sweep kept and in what order.
QList<int> poolIds(ThreadPool* pool)
{
    QList<int> ids;
    for (int i = 0; i < pool->count(); ++i)
        ids.append(pool->sharedAt(i)->id());
    return ids;
}

} // namespace

class TestCatalogRecords : public QObject
{
    Q_OBJECT

private slots:
    // Catalog root
    void newProjectHasFiveEmptyChildrenInOrder();
    // Each row gives the tags before the call, the tag added, the expected tags after it and how
    // many undo commands it should push.
    void addTag_data();
    void addTag();
    void removeTagOfAbsentTagPushesNothing();
    void setAllTagsSortsWithoutUndo();
    void setFilesSortsByPathWithoutUndo();
    // Row names mark 64 as the largest batch of appended records that is placed one record at a
    // time and 65 as the first batch sorted as a whole; both paths must give the same order.
    void recordsAddedAtTheEndGoWhereAFullSortPutsThem_data();
    void recordsAddedAtTheEndGoWhereAFullSortPutsThem();
    void filesListRefusesOtherItems();
    void clearEmptiesEverything();
    void validateRejectsUnknownThreadId();
    void validateNamesFirstRepeatedPathInListOrder();
    void compactDropsUnusedThreadsAndKeepsIds();
    void prototypesAreRegisteredOnce();

    // Design-file record
    void newFileHasDefaults();
    void contentHashIsStoredAsLowerCaseHex();
    void machineSettersPushNoUndo();
    void favoriteUndo();
    void tagsUndo();
    void threadsSkipsUnresolvedIdsWithWarning();
    void setThreadsSharesEqualThreads();
    void pathsDifferingInCaseAreOrdered();
    void findFileByPath_data();
    void findFileByPath();
    void isValid_data();
    void isValid();

    // Thread pool
    void getOrAddThreadHandsOutIdsInOrder();
    void threadKeyIgnoresAlphaButNotCase();
    void rebuildComputesNextId_data();
    void rebuildComputesNextId();
    void rebuildRefusesDuplicateIds();
    void rebuildRefusesIdWithoutRoomForNext();
    void getOrAddThreadRefusesWhenNoIdLeft();
    void rebuildFirstThreadWinsTheKey();
    void markSweepKeepsNextId();
    void clearWithoutUndoRestartsIds();

    void sortsDesignFilesByPath();
    void emptyProgressListenerNeverAborts();
};

// The property names are compared as an ordered list, so adding or reordering a child of the
// project must update this test. missing_smart_folders has an accessor but is not a listed child,
// so findProperty returns null for it. Only the files list keeps itself sorted.
void TestCatalogRecords::newProjectHasFiveEmptyChildrenInOrder()
{
    Project project;
    QCOMPARE(project.propertyNames(), QList<QString>({"preset_collections", "smart_folders",
                                                      "files", "thread_pool", "all_tags"}));
    QVERIFY(project.smartFolders().isEmpty());
    QVERIFY(project.files().isEmpty());
    QCOMPARE(project.threadPool()->count(), 0);
    QVERIFY(project.allTags().isEmpty());
    QVERIFY(project.missingSmartFolders().isEmpty());
    QCOMPARE(project.findProperty("missing_smart_folders"), nullptr);
    QCOMPARE(project.threadPool()->itemTagName(), QStringLiteral("thread"));
    QCOMPARE(project.filesProp()->itemTagName(), QStringLiteral("file"));
    QVERIFY(project.filesProp()->isSorted());
    QVERIFY(!project.threadPool()->isSorted());
}

void TestCatalogRecords::addTag_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("commands");

    // An existing tag pushes no command. A tag differing only in case is a new tag and sorts
    // before its lower-case twin: "C" lands between "a" and "c".
    QTest::newRow("present") << QStringList{"a", "c"} << "c" << QStringList{"a", "c"} << 0;
    QTest::newRow("sorted in") << QStringList{"a", "c"} << "b" << QStringList{"a", "b", "c"} << 1;
    QTest::newRow("differs in case")
        << QStringList{"a", "c"} << "C" << QStringList{"a", "C", "c"} << 1;
}

void TestCatalogRecords::addTag()
{
    QFETCH(QStringList, before);
    QFETCH(QString, tag);
    QFETCH(QStringList, after);
    QFETCH(int, commands);

    Project project;
    project.setAllTags(before);
    project.addTag(tag);
    QCOMPARE(project.allTags(), after);
    QCOMPARE(project.undoStack()->count(), commands);
    // The undo text is checked only when a command was expected; otherwise the stack is empty.
    if (commands)
        QCOMPARE(project.undoStack()->undoText(), QStringLiteral("new tag"));
}

void TestCatalogRecords::removeTagOfAbsentTagPushesNothing()
{
    Project project;
    project.setAllTags({"a", "b"});
    // Removing a tag that is not in the list must leave the undo stack empty. Removing one that is
    // present pushes "remove tag", and undoing it restores the original order.
    project.removeTag("x");
    QCOMPARE(project.allTags(), QStringList({"a", "b"}));
    QCOMPARE(project.undoStack()->count(), 0);
    project.removeTag("a");
    QCOMPARE(project.allTags(), QStringList({"b"}));
    QCOMPARE(project.undoStack()->undoText(), QStringLiteral("remove tag"));
    project.undoStack()->undo();
    QCOMPARE(project.allTags(), QStringList({"a", "b"}));
}

void TestCatalogRecords::setAllTagsSortsWithoutUndo()
{
    Project project;
    // The order ignores case ("alpha" before "Beta") and compares digit runs as numbers ("tag 9"
    // before "tag 10"). Setting the whole list is not an undoable edit, so the stack stays empty
    // and counts as saved.
    project.setAllTags({"tag 10", "Beta", "tag 9", "alpha"});
    QCOMPARE(project.allTags(), QStringList({"alpha", "Beta", "tag 9", "tag 10"}));
    QCOMPARE(project.undoStack()->count(), 0);
    QVERIFY(project.undoStack()->isSaved());
}

void TestCatalogRecords::setFilesSortsByPathWithoutUndo()
{
    Project project;
    // Paths use the same order as tags: "/d/B 2.pes" sorts before "/d/b 10.pes" because 2 is less
    // than 10, even though "B" and "b" differ in case.
    project.setFiles({makeFile(project, "/d/b 10.pes"), makeFile(project, "/d/B 2.pes"),
                      makeFile(project, "/d/a.pes")});
    QCOMPARE(pathsOf(project.files()), QStringList({"/d/a.pes", "/d/B 2.pes", "/d/b 10.pes"}));
    QCOMPARE(project.undoStack()->count(), 0);
    QVERIFY(project.undoStack()->isSaved());
    // A sorted insertion keeps the order.
    project.filesProp()->addSharedWithoutUndo(makeFile(project, "/d/b 3.pes"));
    QCOMPARE(pathsOf(project.files()),
             QStringList({"/d/a.pes", "/d/B 2.pes", "/d/b 3.pes", "/d/b 10.pes"}));
}

void TestCatalogRecords::recordsAddedAtTheEndGoWhereAFullSortPutsThem_data()
{
    QTest::addColumn<int>("added");
    QTest::newRow("one") << 1;
    QTest::newRow("a few") << 5;
    QTest::newRow("the most placed one by one") << 64;
    QTest::newRow("more, sorted as a whole") << 65;
}

void TestCatalogRecords::recordsAddedAtTheEndGoWhereAFullSortPutsThem()
{
    QFETCH(int, added);
    Project project;
    IFileList files;
    // 300 records spread over 7 folders, e.g. i = 9 gives "/d/Set 2/design 9.pes"; setFiles sorts
    // them.
    for (int i = 0; i < 300; ++i)
        files.append(makeFile(project, QStringLiteral("/d/Set %1/design %2.pes").arg(i % 7).arg(i)));
    project.setFiles(files);
    // Behind the sorted records, new ones: before, among and after them, in no order, some
    // with the path of a record already there (the order among equals is kept).
    IFileList all = project.files();
    for (int i = 0; i < added; ++i) {
        // Every third new record copies an existing path, e.g. i = 3 takes the record at index
        // 111. The others go into folders 0 to 8, e.g. with added = 5 and i = 1 the path is
        // "/d/Set 5/new 4.pes". Folders 7 and 8 hold no existing records, so those paths fall
        // after all of them.
        const QString path = i % 3 == 0 ? all.at((i * 37) % 300)->absoluteFilePath()
                                         : QStringLiteral("/d/Set %1/new %2.pes")
                                               .arg((i * 5) % 9)
                                               .arg(added - i);
        all.append(makeFile(project, path));
    }
    QStringList paths;
    for (const IFilePtr& file : std::as_const(all))
        paths.append(file->absoluteFilePath());
    IFileList expected;
    // stableOrder returns indices into paths in sorted order and keeps equal paths in their list
    // order, so a copied path ends up right after the record it copies.
    for (const qsizetype index : LocaleAwareFunctions::stableOrder(paths))
        expected.append(all.at(index));

    project.setFiles(all);
    const IFileList sorted = project.files();
    QCOMPARE(sorted.size(), expected.size());
    // Records are compared as pointers, so a different record with the same path in the wrong
    // place still fails; the message gives the index.
    for (qsizetype i = 0; i < sorted.size(); ++i)
        QVERIFY2(sorted.at(i) == expected.at(i), qPrintable(QString::number(i)));
}

void TestCatalogRecords::filesListRefusesOtherItems()
{
    Project project;
    QSharedPointer<Thread> thread = makeThread(project, 0);
    try {
        // The typed add checks the item's tag name against the list's item tag 'file' and throws
        // before anything is inserted.
        project.filesProp()->addSharedWithoutUndo(thread);
        QFAIL("no error");
    } catch (const ErrorTypeConflict& e) {
        QCOMPARE(
            e.toString(),
            QStringLiteral("cannot add property to list (expected item tag 'file'): wrong type"));
    }
    // An item of the wrong class sneaked in through the untyped interface is reported on access.
    project.filesProp()->PropertyList::setValueWithoutUndoAndAnnounceChange({thread});
    try {
        project.files();
        QFAIL("no error");
    } catch (const ErrorTypeConflict& e) {
        QCOMPARE(
            e.toString(),
            QStringLiteral("element at index 0 in list (expected item tag 'file') has wrong type"));
    }
}

void TestCatalogRecords::clearEmptiesEverything()
{
    Project project;
    // Every part of the project is filled and the undo stack is left unsaved, so the asserts after
    // clear() show that each part was reset.
    project.setSmartFolders({"/a"}, "add folder");
    project.missingSmartFoldersProp()->setValueWithoutUndoAndAnnounceChange({"/a"});
    project.addTag("t");
    QSharedPointer<File> file = makeFile(project, "/a/x.pes");
    project.setFiles({file});
    project.threadPool()->getOrAddThread(Qt::red, "Red", "");
    file->setThreadIds({0});
    QVERIFY(!project.undoStack()->isSaved());

    // The records go first: a view that follows the folders must never find a record in a
    // folder that is no longer marked missing.
    struct FolderWatch : Observer
    {
        Project* project = nullptr;
        QList<qsizetype> recordsSeen;
        void observedObjectChanged(const Observable*) override
        {
            recordsSeen.append(project->files().size());
        }
    } watch;
    watch.project = &project;
    project.smartFoldersProp()->registerObserver(&watch);
    project.missingSmartFoldersProp()->registerObserver(&watch);

    project.clear();
    // Exactly two notifications, both seen with no records left, show that clear() empties the
    // files before it touches either folder list.
    QCOMPARE(watch.recordsSeen, QList<qsizetype>({0, 0}));
    project.smartFoldersProp()->unregister(&watch);
    project.missingSmartFoldersProp()->unregister(&watch);
    QVERIFY(project.smartFolders().isEmpty());
    QVERIFY(project.missingSmartFolders().isEmpty());
    QVERIFY(project.allTags().isEmpty());
    QVERIFY(project.files().isEmpty());
    QCOMPARE(project.threadPool()->count(), 0);
    // clear() also restarts thread ids at 0 and leaves an empty undo stack that counts as saved.
    QCOMPARE(project.threadPool()->nextId(), 0);
    QCOMPARE(project.undoStack()->count(), 0);
    QVERIFY(project.undoStack()->isSaved());
    // A record taken out of the list is no longer parented to it.
    QCOMPARE(file->parent(), nullptr);
}

void TestCatalogRecords::validateRejectsUnknownThreadId()
{
    Project project;
    QSharedPointer<File> file = makeFile(project, "/a.pes");
    project.setFiles({file});
    // The pool holds only id 0, so 7 and 8 are unknown; the error names 7, the first unknown id in
    // the record's own list.
    project.threadPool()->getOrAddThread(Qt::red, "", "");
    file->setThreadIds({0, 7, 8});
    try {
        project.validateThreadUsagesOrThrow();
        QFAIL("no error");
    } catch (const Error& e) {
        QCOMPARE(e.toString(),
                 QStringLiteral("Corrupt project: file references unknown thread id 7"));
        // The error is not tied to a line of a project file, so its line number is -1.
        QCOMPARE(e.lineNumber(), -1);
    }
    // A known id listed twice is still valid.
    file->setThreadIds({0, 0});
    project.validateThreadUsagesOrThrow();

    // With several bad records the first in list order is named, whatever order the records
    // were made in (the check visits them in memory order) and however many there are.
    for (const int count : {3, 40000}) {
        PropertyList::Items items;
        // Creating from the highest index down while prepending makes creation order the reverse
        // of list order: the list ends as "/d0.pes", "/d1.pes", and so on. The second record gets
        // unknown id 21 and the last gets 33; 21 must be named.
        for (int i = count - 1; i >= 0; --i) {
            QSharedPointer<File> record = makeFile(project, QStringLiteral("/d%1.pes").arg(i));
            record->setThreadIds({0});
            items.prepend(record);
        }
        qSharedPointerCast<File>(items.at(1))->setThreadIds({0, 21});
        qSharedPointerCast<File>(items.at(count - 1))->setThreadIds({33});
        // This setter neither sorts nor records undo, so the list order built above is kept.
        project.filesProp()->setValueWithoutUndoAndAnnounceChange(items);
        try {
            project.validateThreadUsagesOrThrow();
            QFAIL("no error");
        } catch (const Error& e) {
            QCOMPARE(e.toString(),
                     QStringLiteral("Corrupt project: file references unknown thread id 21"));
        }
    }
}

// The path named is that of the first record, in list order, whose path an earlier record
// has; spellings that differ in case or Unicode form are different paths.
void TestCatalogRecords::validateNamesFirstRepeatedPathInListOrder()
{
    Project project;
    const auto check = [&](const QStringList& paths, const QString& named) {
        PropertyList::Items items;
        for (const QString& path : paths)
            items.append(makeFile(project, path));
        // Placed as given, out of order, as a path changed in place leaves a list.
        project.filesProp()->setValueWithoutUndoAndAnnounceChange(items);
        try {
            project.validateUniquePathsOrThrow();
            // When no error is thrown, the check passes only if no path was expected to be named.
            QVERIFY2(named.isEmpty(), "no error");
        } catch (const Error& e) {
            QCOMPARE(e.toString(),
                     QStringLiteral("Corrupt project: more than one record for the file %1")
                         .arg(named));
        }
    };
    // "/c" repeats at index 2 before "/a" repeats at index 4, so "/c" is named even though "/a"
    // sorts first.
    check({"/c", "/b", "/c", "/a", "/a"}, "/c");
    // Differences in case, or between the two Unicode forms of the same visible letter, count as
    // different paths, so no error is expected.
    check({"/a", "/b", "/B", QString::fromUtf8("/\xC3\xA9"), QString::fromUtf8("/e\xCC\x81")},
          QString());
    // The repeat of "/y" at index 3 comes before the repeat of "/x" at index 4.
    check({"/x", "/y", "/z", "/y", "/x"}, "/y");
    QStringList many;
    for (int i = 0; i < 5000; ++i)
        many.append(QStringLiteral("/d/%1").arg(i));
    check(many, QString());
    // "/d/4000" is repeated at index 5000 and "/d/17" at 5001, so "/d/4000" is named even though
    // "/d/17" occurs earlier in the list and sorts lower.
    many.append(QStringLiteral("/d/4000"));
    many.append(QStringLiteral("/d/17"));
    check(many, QStringLiteral("/d/4000"));
}

void TestCatalogRecords::compactDropsUnusedThreadsAndKeepsIds()
{
    Project project;
    QSharedPointer<File> a = makeFile(project, "/a.pes");
    QSharedPointer<File> b = makeFile(project, "/b.pes");
    project.setFiles({a, b});
    ThreadPool* pool = project.threadPool();
    // Fresh pool: red, green and blue get ids 0, 1 and 2.
    const int red = pool->getOrAddThread(Qt::red, "", "")->id();
    const int green = pool->getOrAddThread(Qt::green, "", "")->id();
    const int blue = pool->getOrAddThread(Qt::blue, "", "")->id();
    a->setThreadIds({red, blue});
    b->setThreadIds({green});
    // Green is used and then dropped, so after compaction no record refers to it.
    b->setThreadIds({});
    project.compactThreadPool();
    // Compaction keeps the used threads under their old ids (0 and 2, not renumbered) and pushes
    // no undo command.
    QCOMPARE(poolIds(pool), QList<int>({red, blue}));
    QCOMPARE(pool->threadById(blue)->color(), QColor(Qt::blue));
    QVERIFY(!pool->containsId(green));
    QCOMPARE(project.undoStack()->count(), 0);
}

void TestCatalogRecords::prototypesAreRegisteredOnce()
{
    // Registration must be repeatable. The second call leaves the same prototype objects in place,
    // and new records point to them as their default and compare equal to them in value.
    registerDataModelPrototypes();
    File* file = PropertyDefaultPrototype<File>::sInstance;
    Thread* thread = PropertyDefaultPrototype<Thread>::sInstance;
    QVERIFY(file);
    QVERIFY(thread);
    registerDataModelPrototypes();
    QCOMPARE(PropertyDefaultPrototype<File>::sInstance, file);
    QCOMPARE(PropertyDefaultPrototype<Thread>::sInstance, thread);
    Project project;
    File record(&project);
    QCOMPARE(record.defaultPrototype(), file);
    QVERIFY(record.valueEquals(*file));
    QCOMPARE(Thread(&project).defaultPrototype(), thread);
}

void TestCatalogRecords::newFileHasDefaults()
{
    Project project;
    File file(&project);
    QCOMPARE(file.absoluteFilePath(), QString());
    QCOMPARE(file.fileSize(), 0ull);
    QCOMPARE(file.modificationDate(), 0ull);
    QVERIFY(file.contentHash().isEmpty());
    QCOMPARE(file.name(), QString());
    // A new record has an empty path, zero size, date and stitch count, a design size of (-1, -1),
    // no threads or tags, and is not a favorite. It is not valid because its stitch count is 0, as
    // the isValid rows show.
    QCOMPARE(file.designSize(), QSizeF(-1, -1));
    QCOMPARE(file.stitchCount(), 0);
    QVERIFY(file.threadIds().isEmpty());
    QVERIFY(file.threads().isEmpty());
    QCOMPARE(file.notes(), QString());
    QVERIFY(file.tags().isEmpty());
    QVERIFY(!file.isFavorite());
    QVERIFY(!file.isValid());
    QCOMPARE(file.propertyNames(),
             QList<QString>({"absolute_file_path", "file_size", "modification_date", "content_hash",
                             "name", "design_size", "stitch_count", "threads", "notes", "tags",
                             "is_favorite"}));
    // Each field is a named child property whose parent is the record itself.
    QCOMPARE(file.findProperty("notes"), file.notesProp());
    QCOMPARE(file.notesProp()->parent(), &file);
    QCOMPARE(Thread(&project).propertyNames(),
             QList<QString>({"color", "color_name", "chart", "id"}));
    // A thread not taken from a pool has id -1 and an invalid colour.
    QCOMPARE(Thread(&project).id(), -1);
    QVERIFY(!Thread(&project).color().isValid());
}

void TestCatalogRecords::contentHashIsStoredAsLowerCaseHex()
{
    Project project;
    File file(&project);
    // The hash is kept as a hex string in lower case; fromHex reads either case, so "0AFF" gives
    // the same bytes as "0aff". An empty hash is stored as an empty string and read back as empty
    // bytes.
    file.setContentHash(QByteArray::fromHex("0aff"));
    QCOMPARE(file.contentHashProp()->value(), QStringLiteral("0aff"));
    QCOMPARE(file.contentHash(), QByteArray::fromHex("0AFF"));
    file.setContentHash(QByteArray());
    QCOMPARE(file.contentHashProp()->value(), QString());
    QVERIFY(file.contentHash().isEmpty());
}

void TestCatalogRecords::machineSettersPushNoUndo()
{
    Project project;
    File file(&project);
    file.setAbsoluteFilePath("/x.pes");
    // Fields filled from scanning push no undo command. The size 2^40 checks that values above 32
    // bits survive, and duplicate thread ids are kept in the given order.
    file.setFileSize(1ull << 40);
    file.setModificationDate(1700000000ull);
    file.setName("Rose");
    file.setDesignSize(QSizeF(100, 65.4));
    file.setStitchCount(1234);
    file.setThreadIds({1, 1, 2});
    QCOMPARE(file.fileSize(), 1ull << 40);
    QCOMPARE(file.threadIds(), QList<int>({1, 1, 2}));
    QCOMPARE(project.undoStack()->count(), 0);
}

void TestCatalogRecords::favoriteUndo()
{
    Project project;
    File file(&project);
    // Setting the flag to its current value pushes nothing. The undo text depends on the direction
    // of the change.
    file.setFavorite(false);
    QCOMPARE(project.undoStack()->count(), 0);
    file.setFavorite(true);
    QCOMPARE(project.undoStack()->count(), 1);
    QCOMPARE(project.undoStack()->undoText(), QStringLiteral("mark as favorite"));
    file.setFavorite(true);
    QCOMPARE(project.undoStack()->count(), 1);
    file.setFavorite(false);
    QCOMPARE(project.undoStack()->undoText(), QStringLiteral("clear favorite flag"));

    File favorite(&project);
    // Set silently to true, so setFavorite(true) is a no-op and undoing the later clear brings
    // true back.
    favorite.isFavoriteProp()->setValueWithoutUndoAndAnnounceChange(true);
    const int before = project.undoStack()->count();
    favorite.setFavorite(true);
    QCOMPARE(project.undoStack()->count(), before);
    favorite.setFavorite(false);
    QCOMPARE(project.undoStack()->count(), before + 1);
    QCOMPARE(project.undoStack()->undoText(), QStringLiteral("clear favorite flag"));
    project.undoStack()->undo();
    QVERIFY(favorite.isFavorite());
}

void TestCatalogRecords::tagsUndo()
{
    Project project;
    File file(&project);
    file.setTags({"y"});
    QCOMPARE(project.undoStack()->undoText(), QStringLiteral("update file tags"));
    // addTag inserts in sorted order and accepts a tag that is already present ("y" ends up
    // twice), while setTags keeps the order it is given ("z" before "a").
    file.addTag("x");
    QCOMPARE(file.tags(), QStringList({"x", "y"}));
    QCOMPARE(project.undoStack()->undoText(), QStringLiteral("add tag"));
    file.addTag("y");
    QCOMPARE(file.tags(), QStringList({"x", "y", "y"}));
    file.setTags({"z", "a"});
    QCOMPARE(file.tags(), QStringList({"z", "a"}));
    const int before = project.undoStack()->count();
    // Removing a tag the record lacks pushes no command.
    file.removeTag("q");
    QCOMPARE(project.undoStack()->count(), before);
    file.removeTag("z");
    QCOMPARE(file.tags(), QStringList({"a"}));
    QCOMPARE(project.undoStack()->undoText(), QStringLiteral("remove tag"));
    file.setNotes("hello");
    QCOMPARE(project.undoStack()->undoText(), QStringLiteral("change notes"));
}

void TestCatalogRecords::threadsSkipsUnresolvedIdsWithWarning()
{
    TempHome home;
    const QString logPath = home.filePath("log.txt");
    // Log output goes to a temporary file and is switched back before the file is read.
    theLogServer()->setOutputFile(logPath);

    Project project;
    ThreadPool* pool = project.threadPool();
    // The pool gets ids 0 to 3 with colours rgb(i, 0, 0), so id 3 resolves to rgb(3, 0, 0) and id
    // 9 does not exist.
    for (int i = 0; i < 4; ++i)
        pool->getOrAddThread(QColor::fromRgb(i, 0, 0), "", "");
    File file(&project);
    file.setAbsoluteFilePath("/d/rose.pes");
    file.setThreadIds({3, 9});
    // threads() drops the unknown id 9 instead of failing, and logs one warning naming the id and
    // the quoted path.
    const IThreadList threads = file.threads();
    theLogServer()->setOutputFile(QString());

    QCOMPARE(threads.size(), 1);
    QCOMPARE(threads.first()->color(), QColor::fromRgb(3, 0, 0));
    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    QVERIFY2(text.contains(QStringLiteral("unresolved thread id 9 in \"/d/rose.pes\"")),
             qPrintable(text));
    QCOMPARE(text.count(QStringLiteral("unresolved thread id")), 1);
}

void TestCatalogRecords::setThreadsSharesEqualThreads()
{
    Project project;
    Project source;
    // t1 and t2 have equal colour, name and chart but ids 5 and 6 from another project. The target
    // pool ignores those ids and gives both id 0; t3 gets id 1, and t1 again maps to 0.
    QSharedPointer<Thread> t1 = makeThread(source, 5, QColor("#112233"), "Navy", "Madeira");
    QSharedPointer<Thread> t2 = makeThread(source, 6, QColor("#112233"), "Navy", "Madeira");
    QSharedPointer<Thread> t3 = makeThread(source, 7, QColor("#445566"), "Grey", "");
    File file(&project);
    file.setThreads({t1, t2, t3, t1});
    QCOMPARE(file.threadIds(), QList<int>({0, 0, 1, 0}));
    // Four references but only two distinct keys, so the pool grows by two and pushes no undo
    // command.
    QCOMPARE(project.threadPool()->count(), 2);
    QCOMPARE(file.threads().size(), 4);
    QCOMPARE(file.threads().at(2)->colorName(), QStringLiteral("Grey"));
    QCOMPARE(project.undoStack()->count(), 0);
}

void TestCatalogRecords::pathsDifferingInCaseAreOrdered()
{
    Project project;
    QSharedPointer<File> lower = makeFile(project, "/d/rose.pes");
    QSharedPointer<File> upper = makeFile(project, "/d/Rose.pes");
    // The upper-case spelling sorts first, and lessThan is false for equal names, so setFiles
    // gives the same order whichever order it receives the two records in.
    QVERIFY(upper->lessThan(lower->sortName()));
    QVERIFY(!lower->lessThan(upper->sortName()));
    QVERIFY(!lower->lessThan(lower->sortName()));
    project.setFiles({lower, upper});
    QCOMPARE(pathsOf(project.files()), QStringList({"/d/Rose.pes", "/d/rose.pes"}));
    project.setFiles({upper, lower});
    QCOMPARE(pathsOf(project.files()), QStringList({"/d/Rose.pes", "/d/rose.pes"}));
}

void TestCatalogRecords::findFileByPath_data()
{
    // Both strings name the same visible path; one uses the composed form of the accented letter
    // and the other the decomposed form.
    const QString composed = QStringLiteral("/d/Ros\u00e9.pes");
    const QString decomposed = QStringLiteral("/d/Rose\u0301.pes");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("found"); // empty: no record

    // Lookup prefers an exact match and falls back to the other Unicode form; it never matches a
    // spelling that differs in case. An empty result means null was expected.
    QTest::newRow("exact") << QStringList{composed, "/d/a.pes"} << composed << composed;
    QTest::newRow("dropped composed, stored decomposed")
        << QStringList{decomposed, "/d/a.pes"} << composed << decomposed;
    QTest::newRow("scanned decomposed, stored composed")
        << QStringList{composed, "/d/a.pes"} << decomposed << composed;
    // When both forms are stored, each query must return its own record, not the first equivalent
    // one.
    QTest::newRow("twins: composed finds its own")
        << QStringList{composed, decomposed} << composed << composed;
    QTest::newRow("twins: decomposed finds its own")
        << QStringList{composed, decomposed} << decomposed << decomposed;
    QTest::newRow("case differs") << QStringList{composed} << QStringLiteral("/d/ROS\u00c9.pes")
                                  << QString();
    QTest::newRow("absent") << QStringList{composed} << QStringLiteral("/d/b.pes") << QString();
    QTest::newRow("empty catalog") << QStringList{} << composed << QString();
}

void TestCatalogRecords::findFileByPath()
{
    QFETCH(QStringList, records);
    QFETCH(QString, query);
    QFETCH(QString, found);
    Project project;
    IFileList files;
    for (const QString& path : records)
        files.append(makeFile(project, path));
    project.setFiles(files);
    // Checks that distinct spellings were all kept as separate records before the lookup.
    QCOMPARE(project.files().size(), records.size());
    const IFilePtr file = project.findFileByPath(query);
    QCOMPARE(file ? file->absoluteFilePath() : QString(), found);
}

void TestCatalogRecords::isValid_data()
{
    QTest::addColumn<int>("stitches");
    QTest::addColumn<bool>("valid");
    // Only a stitch count of at least 1 makes a record valid.
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("zero") << 0 << false;
    QTest::newRow("one") << 1 << true;
}

void TestCatalogRecords::isValid()
{
    QFETCH(int, stitches);
    QFETCH(bool, valid);
    Project project;
    File file(&project);
    file.setStitchCount(stitches);
    QCOMPARE(file.isValid(), valid);
}

void TestCatalogRecords::getOrAddThreadHandsOutIdsInOrder()
{
    Project project;
    ThreadPool* pool = project.threadPool();
    // Ids start at 0 and rise by one for each new key.
    QCOMPARE(pool->getOrAddThread(Qt::red, "Red", "A")->id(), 0);
    QCOMPARE(pool->getOrAddThread(Qt::green, "Green", "A")->id(), 1);
    QCOMPARE(pool->getOrAddThread(Qt::blue, "Blue", "A")->id(), 2);
    // An existing key returns the same shared thread and uses up no id, so nextId stays 3. Adding
    // to the pool pushes no undo command.
    QSharedPointer<Thread> again = pool->getOrAddThread(Qt::red, "Red", "A");
    QCOMPARE(again->id(), 0);
    QCOMPARE(again, pool->threadById(0));
    QCOMPARE(pool->count(), 3);
    QCOMPARE(pool->nextId(), 3);
    QCOMPARE(project.undoStack()->count(), 0);
    QVERIFY(!pool->threadById(3));
    QVERIFY(!pool->containsId(3));
}

void TestCatalogRecords::threadKeyIgnoresAlphaButNotCase()
{
    Project project;
    ThreadPool* pool = project.threadPool();
    QColor translucent(10, 20, 30, 40);
    // The key is the colour as lower-case "#rrggbb" without alpha, then the name and the chart,
    // joined by the 0x1f character: rgb(10, 20, 30) becomes "#0a141e".
    QCOMPARE(pool->threadKey(translucent, "n", "c"),
             QStringLiteral("#0a141e") + QChar(0x1f) + "n" + QChar(0x1f) + "c");
    QSharedPointer<Thread> first = pool->getOrAddThread(translucent, "n", "c");
    // The key drops alpha but the stored colour keeps it, so an opaque colour with the same rgb
    // finds the translucent thread.
    QCOMPARE(first->color().alpha(), 40);
    QCOMPARE(pool->getOrAddThread(QColor(10, 20, 30), "n", "c"), first);
    // Name and chart are compared with case, so these two calls add the second and third threads.
    QVERIFY(pool->getOrAddThread(QColor(10, 20, 30), "N", "c") != first);
    QVERIFY(pool->getOrAddThread(QColor(10, 20, 30), "n", "C") != first);
    QCOMPARE(pool->count(), 3);
}

void TestCatalogRecords::rebuildComputesNextId_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("nextId");
    QTest::newRow("empty") << QList<int>() << 0;
    // nextId is one past the largest id, and never less than 0: {4, 2} gives 5, while {-1} and the
    // lowest int give 0. Negative ids can still be found with containsId.
    QTest::newRow("4 then 2") << QList<int>({4, 2}) << 5;
    QTest::newRow("default id") << QList<int>({-1}) << 0;
    QTest::newRow("near the top") << QList<int>({std::numeric_limits<int>::max() - 1})
                                  << std::numeric_limits<int>::max();
    QTest::newRow("lowest") << QList<int>({std::numeric_limits<int>::min()}) << 0;
}

void TestCatalogRecords::rebuildComputesNextId()
{
    QFETCH(QList<int>, ids);
    QFETCH(int, nextId);
    Project project;
    QList<QSharedPointer<Thread>> threads;
    for (int i = 0; i < ids.size(); ++i)
        threads.append(makeThread(project, ids[i], QColor::fromRgb(i, i, i)));
    // Replacing the list does not update the index; rebuildThreadIndex must follow before nextId
    // or lookups are used.
    project.threadPool()->replaceListWithoutUndo(threads);
    project.threadPool()->rebuildThreadIndex();
    QCOMPARE(project.threadPool()->nextId(), nextId);
    for (int id : ids)
        QVERIFY(project.threadPool()->containsId(id));
}

void TestCatalogRecords::rebuildRefusesDuplicateIds()
{
    Project project;
    project.threadPool()->replaceListWithoutUndo(
        {makeThread(project, 3, Qt::red), makeThread(project, 3, Qt::blue)});
    try {
        project.threadPool()->rebuildThreadIndex();
        QFAIL("no error");
    } catch (const Error& e) {
        // Two threads with id 3 but different colours are rejected even though their keys differ.
        QCOMPARE(e.toString(), QStringLiteral("Corrupt project: duplicate thread id 3 in pool"));
    }
}

void TestCatalogRecords::rebuildRefusesIdWithoutRoomForNext()
{
    Project project;
    const int top = std::numeric_limits<int>::max();
    project.threadPool()->replaceListWithoutUndo(
        {makeThread(project, 1), makeThread(project, top)});
    try {
        project.threadPool()->rebuildThreadIndex();
        QFAIL("no error");
    } catch (const Error& e) {
        QCOMPARE(e.toString(),
                 QStringLiteral("Corrupt project: thread id %1 in pool is out of range").arg(top));
    }
}

void TestCatalogRecords::getOrAddThreadRefusesWhenNoIdLeft()
{
    Project project;
    ThreadPool* pool = project.threadPool();
    // nextId becomes the largest int, which is never handed out; a new key throws and leaves the
    // pool unchanged.
    pool->replaceListWithoutUndo({makeThread(project, std::numeric_limits<int>::max() - 1)});
    pool->rebuildThreadIndex();
    QVERIFY_THROWS_EXCEPTION(Error, pool->getOrAddThread(Qt::green, "", ""));
    QCOMPARE(pool->count(), 1);
    QCOMPARE(pool->nextId(), std::numeric_limits<int>::max());
    // A known colour is still found.
    QCOMPARE(pool->getOrAddThread(Qt::red, "", "")->id(), std::numeric_limits<int>::max() - 1);
}

void TestCatalogRecords::rebuildFirstThreadWinsTheKey()
{
    Project project;
    ThreadPool* pool = project.threadPool();
    pool->replaceListWithoutUndo(
        {makeThread(project, 1, Qt::red, "Red", "M"), makeThread(project, 2, Qt::red, "Red", "M")});
    pool->rebuildThreadIndex();
    QCOMPARE(pool->getOrAddThread(Qt::red, "Red", "M")->id(), 1);
    QCOMPARE(pool->count(), 2);
}

void TestCatalogRecords::markSweepKeepsNextId()
{
    Project project;
    ThreadPool* pool = project.threadPool();
    pool->getOrAddThread(Qt::red, "", "");
    pool->getOrAddThread(Qt::green, "", "");
    pool->getOrAddThread(Qt::blue, "", "");
    // Only id 2 is kept. nextId stays 3, so the removed ids are not reused: red comes back as 3.
    pool->markSweep({2});
    QCOMPARE(poolIds(pool), QList<int>({2}));
    QCOMPARE(pool->nextId(), 3);
    QVERIFY(!pool->containsId(0));
    QCOMPARE(pool->getOrAddThread(Qt::blue, "", "")->id(), 2);
    QCOMPARE(pool->getOrAddThread(Qt::red, "", "")->id(), 3);
}

void TestCatalogRecords::clearWithoutUndoRestartsIds()
{
    Project project;
    ThreadPool* pool = project.threadPool();
    pool->getOrAddThread(Qt::red, "", "");
    pool->getOrAddThread(Qt::green, "", "");
    // Unlike markSweep, clearing resets nextId, so the next thread gets 0 again.
    pool->clearWithoutUndo();
    QCOMPARE(pool->count(), 0);
    QVERIFY(!pool->containsId(0));
    QCOMPARE(pool->getOrAddThread(Qt::green, "", "")->id(), 0);
}

void TestCatalogRecords::sortsDesignFilesByPath()
{
    Project project;
    IFileList files{makeFile(project, "/d/file10.pes"), makeFile(project, "/d/File10.pes"),
                    makeFile(project, "/d/file9.pes")};
    // Records compare by path: "file9" sorts before "file10" as numbers, upper case sorts before
    // lower case, and a record is not less than itself.
    QVERIFY(LocaleAwareFunctions::less(files[2], files[0]));
    QVERIFY(LocaleAwareFunctions::less(files[1], files[0]));
    QVERIFY(!LocaleAwareFunctions::less(files[0], files[0]));
    LocaleAwareFunctions::sort(files);
    QCOMPARE(pathsOf(files), QStringList({"/d/file9.pes", "/d/File10.pes", "/d/file10.pes"}));
}

void TestCatalogRecords::emptyProgressListenerNeverAborts()
{
    EmptyProgressListener listener;
    IProgressAbortListener& asListener = listener;
    // Called through the interface, as callers use it; after setting steps and making progress the
    // abort state is still 0.
    asListener.setSteps(10000);
    asListener.proceed(QStringLiteral("Scanning directory '/d'"));
    QCOMPARE(static_cast<IAbortCheck&>(listener).abortState(), 0);
}

QY_TEST_GUILESS_MAIN(TestCatalogRecords)
#include "test_catalog_records.moc"
