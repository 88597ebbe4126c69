/*
 * Tests FilterModel, which picks from a catalog's records those that match a folder, tags, file
 * type, design size range, search text and the favourites flag. Each test builds a CatalogFixture,
 * makes a FilterModel over its project and then calls setters or changes the records, reading the
 * result through filteredFiles(), totalFilesInDirectory() and the filterChanged signals. Tests
 * that follow single records first set a coalescing predicate: one returning false makes each
 * change take effect at once, while one returning true defers changes to a timer of
 * FilterModel::kCoalescingMs. beginBulkUpdate() and endBulkUpdate() hold emissions back across a
 * batch of catalog changes.
 */
#include "browser/FilterModel.h"
#include "browser_fixture.h"

#include "foundation/PausePoints.h"
#include "support/EventWaits.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// One data row's filter settings. The rows treat -1 in a size bound as no bound, and the defaults
// pick every record under "/d".
struct Criteria
{
    QString directory = QStringLiteral("/d");
    QStringList tags;
    QString type;
    QSizeF min{-1, -1};
    QSizeF max{-1, -1};
    bool rotated = false;
    QString search;
    bool favoritesOnly = false;
};

} // namespace

// Needed so addColumn<Criteria> and QFETCH can carry the struct inside a QVariant.
Q_DECLARE_METATYPE(Criteria)

class TestFilterModel : public QObject
{
    Q_OBJECT

private slots:
    void noFolderHidesEverything();
    void criteria_data();
    void criteria();
    void missingFolderIsHiddenAndNotCounted();
    void unchangedCriteriaEmitNothing();
    void favoriteEditWaitsForFullRecomputation();
    void sizeChangeMovesOneFile();
    void renamedFileKeepsCatalogOrder();
    void coalescedUpdatesEmitOnce();
    void coalescedFileRemovedMeanwhileStaysOut();
    void bulkUpdateEmitsAtMostOnceAtItsEnd();
    void everyRecordIsFollowedAfterAListChange_data();
    void everyRecordIsFollowedAfterAListChange();
    void largeCatalogKeepsOrderAndCount();
    void watchesOfRecordsThatLeftAreLetGoOfBetweenPaints();

private:
    TempHome mHome;
};

// No setDirectory() call has been made, so both files stay hidden and the folder count is 0.
void TestFilterModel::noFolderHidesEverything()
{
    CatalogFixture catalog;
    catalog.addAll({"/d/a.pes", "/d/b.pes"});
    FilterModel model(catalog.project);
    QVERIFY(model.filteredFiles().isEmpty());
    QCOMPARE(model.totalFilesInDirectory(), 0);
}

void TestFilterModel::criteria_data()
{
    QTest::addColumn<Criteria>("criteria");
    QTest::addColumn<QStringList>("expected");

    // The catalog of criteria(): see there.
    Criteria c;
    // Rows list the expected paths in any order, because criteria() reorders them to catalog
    // order. "/d/sub" is included and "/dd/x.pes" is not.
    QTest::newRow("folder") << c << QStringList{"/d/Blume.PES", "/d/Rose rot.pes", "/d/sub/Ода.dst",
                                                "/d/tiny.jef",  "/d/wide.pes",     "/d/да нет.dst"};
    // A trailing slash gives the same result as "/d".
    c.directory = "/d/";
    QTest::newRow("folder with slash")
        << c << QStringList{"/d/Blume.PES", "/d/Rose rot.pes", "/d/sub/Ода.dst",
                            "/d/tiny.jef",  "/d/wide.pes",     "/d/да нет.dst"};
    c = Criteria();
    c.directory = "/d/sub";
    QTest::newRow("subfolder") << c << QStringList{"/d/sub/Ода.dst"};
    // "/dd" picks only its own record, just as "/d" left "/dd/x.pes" out: a shared name prefix
    // does not make a folder.
    c.directory = "/dd";
    QTest::newRow("name prefix is not a folder") << c << QStringList{"/dd/x.pes"};

    c = Criteria();
    c.tags = QStringList{"flower"};
    QTest::newRow("one tag") << c << QStringList{"/d/Blume.PES", "/d/Rose rot.pes"};
    // Every listed tag must be present, so only "Rose rot", which has both "flower" and "red", is
    // kept.
    c.tags = QStringList{"flower", "red"};
    QTest::newRow("all tags") << c << QStringList{"/d/Rose rot.pes"};
    c.tags = QStringList{"Flower"};
    QTest::newRow("tags are case-sensitive") << c << QStringList{"/d/tiny.jef"};
    // Alone, "<untagged>" picks records with no tags. Next to "red" it is matched as an ordinary
    // tag name, and no record has both.
    c.tags = QStringList{"<untagged>"};
    QTest::newRow("untagged") << c << QStringList{"/d/sub/Ода.dst", "/d/wide.pes", "/d/да нет.dst"};
    c.tags = QStringList{"<untagged>", "red"};
    QTest::newRow("untagged beside a tag is a name") << c << QStringList{};

    c = Criteria();
    c.type = "pes";
    QTest::newRow("type") << c << QStringList{"/d/Blume.PES", "/d/Rose rot.pes", "/d/wide.pes"};
    // The type is compared with the suffix regardless of case, so "PES" also finds "Blume.PES".
    c.type = "PES";
    QTest::newRow("type in capitals")
        << c << QStringList{"/d/Blume.PES", "/d/Rose rot.pes", "/d/wide.pes"};

    c = Criteria();
    // A height of -1 leaves only the width bound: 150x30 passes, and the tallest other record,
    // 50x120, fails on width.
    c.min = QSizeF(100, -1);
    QTest::newRow("at least 100 wide") << c << QStringList{"/d/wide.pes"};
    // With rotation either side may meet the bound, so 50x120 passes on its height of 120.
    c.rotated = true;
    QTest::newRow("at least 100 wide or high") << c << QStringList{"/d/Blume.PES", "/d/wide.pes"};
    c = Criteria();
    c.max = QSizeF(20, 20);
    QTest::newRow("at most 20 by 20") << c << QStringList{"/d/tiny.jef"};
    // The NaN width bound is ignored, and the height bound of 5 is met by the 10x10 record.
    c.min = QSizeF(qQNaN(), 5);
    QTest::newRow("not-a-number bound is open") << c << QStringList{"/d/tiny.jef"};

    c = Criteria();
    // Two letters must form a whole word. "Rose rot" contains "ro" only inside words, so it does
    // not match.
    c.search = "ro";
    QTest::newRow("short search is a word") << c << QStringList{};
    c.search = "rot";
    QTest::newRow("longer search anywhere") << c << QStringList{"/d/Rose rot.pes"};
    c.search = "ROS";
    QTest::newRow("letter case ignored") << c << QStringList{"/d/Rose rot.pes"};
    // Two Cyrillic letters are also matched as a whole word: "да" is the first word of "да нет".
    c.search = "да";
    QTest::newRow("short word in another script") << c << QStringList{"/d/да нет.dst"};
    // "e." would be found only across the dot before "PES", and the suffix is not searched, so
    // nothing matches.
    c.search = "e.";
    QTest::newRow("punctuation is literal") << c << QStringList{};
    c.search = "ume";
    QTest::newRow("not in the suffix") << c << QStringList{"/d/Blume.PES"};
    c.search = "pes";
    QTest::newRow("suffix is not searched") << c << QStringList{};
    // The notes are searched too: "garden" matches only through the notes of "tiny.jef".
    c.search = "garden";
    QTest::newRow("notes") << c << QStringList{"/d/tiny.jef"};
    c.search = "(x m";
    QTest::newRow("bracket") << c << QStringList{"/d/wide.pes"};

    c = Criteria();
    c.favoritesOnly = true;
    QTest::newRow("favourites") << c << QStringList{"/d/wide.pes"};
    // "wide.pes" passes type, size and favourite, but "wi" has only two letters and is not a word
    // in its name.
    c.type = "pes";
    c.rotated = true;
    c.min = QSizeF(100, 0);
    c.search = "wi";
    QTest::newRow("everything combined") << c << QStringList{};
    c.search = "wid";
    QTest::newRow("everything combined, found") << c << QStringList{"/d/wide.pes"};
}

void TestFilterModel::criteria()
{
    // Every row runs against the same seven records, with only "wide.pes" marked as a favourite.
    QFETCH(Criteria, criteria);
    QFETCH(QStringList, expected);

    CatalogFixture catalog;
    catalog.add("/d/Blume.PES", QSizeF(50, 120), {"flower"});
    catalog.add("/d/Rose rot.pes", QSizeF(60, 60), {"flower", "red"});
    catalog.add("/d/wide.pes", QSizeF(150, 30))->setNotes("(x marks");
    catalog.add("/d/tiny.jef", QSizeF(10, 10), {"Flower"})->setNotes("for the garden");
    catalog.add("/d/sub/Ода.dst", QSizeF(40, 40));
    catalog.add("/d/да нет.dst", QSizeF(40, 40));
    catalog.add("/dd/x.pes", QSizeF(40, 40));
    // The favourite is found by the end of its path and set after all adds, before the model is
    // built.
    for (const IFilePtr& file : catalog.project->files()) {
        if (file->absoluteFilePath().endsWith("wide.pes"))
            file->setFavorite(true);
    }

    FilterModel model(catalog.project);
    // All six setters are applied in every row, so default fields must leave their filters open.
    model.setDirectory(criteria.directory);
    model.setTags(criteria.tags);
    model.setFileType(criteria.type);
    model.setDesignSizeRange(criteria.min, criteria.max, criteria.rotated);
    model.setSearchSubstring(criteria.search);
    model.setFavoritesOnly(criteria.favoritesOnly);

    // Here pathsOf gives the model's order. The expected list is rebuilt in the catalog's order
    // before the two are compared.
    QStringList got = pathsOf(model.filteredFiles());
    QStringList want = expected;
    // The order is the catalog's; compare it as the catalog gives it.
    QStringList catalogOrder = pathsOf(catalog.project->files());
    QStringList wantInOrder;
    for (const QString& path : catalogOrder) {
        if (want.contains(path))
            wantInOrder.append(path);
    }
    // Fails if a row names a path that is not in the catalog, since that path would drop out of
    // wantInOrder.
    QCOMPARE(wantInOrder.size(), want.size());
    QCOMPARE(got, wantInOrder);
}

// Marking "/lib/a" missing hides its two records but leaves "/lib/a2" alone. The expected lists
// are in path order, not in the order the records were added.
void TestFilterModel::missingFolderIsHiddenAndNotCounted()
{
    CatalogFixture catalog;
    catalog.addAll({"/lib/a/1.pes", "/lib/a/2.pes", "/lib/b/3.pes", "/lib/a2/4.pes"});
    FilterModel model(catalog.project);
    model.setDirectory("/lib");
    QCOMPARE(model.totalFilesInDirectory(), 4);

    QSignalSpy changed(&model, &IFilterModel::filterChanged);
    // One filterChanged is expected, and the folder count drops from 4 to 2. Clearing the missing
    // set brings all four back.
    catalog.setMissing({"/lib/a"});
    QCOMPARE(changed.size(), 1);
    QCOMPARE(pathsOf(model.filteredFiles()), (QStringList{"/lib/a2/4.pes", "/lib/b/3.pes"}));
    QCOMPARE(model.totalFilesInDirectory(), 2);

    catalog.setMissing({});
    QCOMPARE(model.filteredFiles().size(), 4);
}

// filterChanged is expected only when the result differs. The tag list is compared as a set, so
// its order and the repeated "y" do not count as a change.
void TestFilterModel::unchangedCriteriaEmitNothing()
{
    CatalogFixture catalog;
    catalog.add("/d/a.pes", QSizeF(10, 10), {"x", "y"});
    catalog.add("/d/b.pes", QSizeF(10, 10), {"y"});
    FilterModel model(catalog.project);
    model.setDirectory("/d");
    model.setTags({"x", "y"});

    QSignalSpy changed(&model, &IFilterModel::filterChanged);
    QSignalSpy dirChanged(&model, &IFilterModel::directoryFilterChanged);
    QSignalSpy tagsChanged(&model, &IFilterModel::tagFilterChanged);
    model.setDirectory("/d");
    // Same tags in another order with a duplicate: tagFilterChanged must not fire.
    model.setTags({"y", "x", "y"});
    model.setFileType("");
    model.setFavoritesOnly(false);
    model.setSearchSubstring("a"); // the one file left is "a"
    model.refreshFilter();
    QCOMPARE(changed.size(), 0);
    QCOMPARE(dirChanged.size(), 0);
    QCOMPARE(tagsChanged.size(), 0);

    // The tag signal fires, but the result stays {"a"}, so filterChanged does not.
    model.setTags({});
    QCOMPARE(tagsChanged.size(), 1);
    QCOMPARE(changed.size(), 0); // the search still keeps only "a"
    // "/e" holds no records, so the result empties and both signals fire. The directory signal
    // carries the new path.
    model.setDirectory("/e");
    QCOMPARE(changed.size(), 1);
    QCOMPARE(dirChanged.size(), 1);
    QCOMPARE(dirChanged.at(0).at(0).toString(), QString("/e"));
}

// The model does not pick up a favourite flag change by itself; the record leaves only after
// refreshFilter().
void TestFilterModel::favoriteEditWaitsForFullRecomputation()
{
    CatalogFixture catalog;
    IFilePtr file = catalog.add("/d/a.pes");
    file->setFavorite(true);
    FilterModel model(catalog.project);
    model.setDirectory("/d");
    model.setFavoritesOnly(true);
    QCOMPARE(model.filteredFiles().size(), 1);

    file->setFavorite(false);
    QCOMPARE(model.filteredFiles().size(), 1);
    model.refreshFilter();
    QCOMPARE(model.filteredFiles().size(), 0);
}

// With coalescing off, each record that crosses the 50x50 bound emits at once.
void TestFilterModel::sizeChangeMovesOneFile()
{
    CatalogFixture catalog;
    const IFileList files = catalog.addAll({"/d/a.pes", "/d/b.pes", "/d/c.pes"});
    for (const IFilePtr& file : files)
        file->setDesignSize(QSizeF(10, 10));
    FilterModel model(catalog.project);
    model.setCoalescingPredicate([] { return false; });
    model.setDirectory("/d");
    model.setDesignSizeRange(QSizeF(50, 50), QSizeF(-1, -1), false);
    QVERIFY(model.filteredFiles().isEmpty());

    QSignalSpy changed(&model, &IFilterModel::filterChanged);
    files.at(2)->setDesignSize(QSizeF(60, 60));
    files.at(0)->setDesignSize(QSizeF(60, 60));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(pathsOf(model.filteredFiles()), (QStringList{"/d/a.pes", "/d/c.pes"}));
    // a.pes grows from 60 to 70 but already matched, so no signal.
    files.at(0)->setDesignSize(QSizeF(70, 70));
    QCOMPARE(changed.size(), 2); // still matching, still in place
    files.at(2)->setDesignSize(QSizeF(10, 10));
    QCOMPARE(changed.size(), 3);
    // The signal's first argument is the new filtered list; only a.pes is left once c.pes shrinks
    // to 10x10.
    QCOMPARE(pathsOf(changed.last().at(0).value<IFileList>()), (QStringList{"/d/a.pes"}));
}

// Renaming a.pes to y.pes moves it after m.pes in the result. Moving m.pes out of "/d" removes it.
void TestFilterModel::renamedFileKeepsCatalogOrder()
{
    CatalogFixture catalog;
    const IFileList files = catalog.addAll({"/d/a.pes", "/d/m.pes", "/d/z.pes"});
    FilterModel model(catalog.project);
    model.setCoalescingPredicate([] { return false; });
    model.setDirectory("/d");

    QSignalSpy changed(&model, &IFilterModel::filterChanged);
    files.at(0)->setAbsoluteFilePath("/d/y.pes");
    QCOMPARE(changed.size(), 1);
    QCOMPARE(pathsOf(model.filteredFiles()), (QStringList{"/d/m.pes", "/d/y.pes", "/d/z.pes"}));
    files.at(1)->setAbsoluteFilePath("/elsewhere/m.pes");
    QCOMPARE(pathsOf(model.filteredFiles()), (QStringList{"/d/y.pes", "/d/z.pes"}));
}

void TestFilterModel::coalescedUpdatesEmitOnce()
{
    CatalogFixture catalog;
    QStringList paths;
    // Two-digit zero padding makes string order equal numeric order, so the result can be compared
    // with paths as built.
    for (int i = 0; i < 20; ++i)
        paths.append(QString("/d/%1.pes").arg(i, 2, 10, QChar('0')));
    const IFileList files = catalog.addAll(paths);
    FilterModel model(catalog.project);
    bool filling = true;
    // While filling is true, changes are held, so twenty resizes give no synchronous emission.
    model.setCoalescingPredicate([&filling] { return filling; });
    model.setDirectory("/d");
    model.setDesignSizeRange(QSizeF(1, 1), QSizeF(-1, -1), false);
    QVERIFY(model.filteredFiles().isEmpty());

    QSignalSpy changed(&model, &IFilterModel::filterChanged);
    for (const IFilePtr& file : files)
        file->setDesignSize(QSizeF(5, 5));
    QCOMPARE(changed.size(), 0);
    // A single emission after the timer, carrying all twenty records.
    QVERIFY(changed.wait(2000));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(pathsOf(model.filteredFiles()), paths);
}

void TestFilterModel::coalescedFileRemovedMeanwhileStaysOut()
{
    CatalogFixture catalog;
    const IFileList files = catalog.addAll({"/d/a.pes", "/d/b.pes", "/d/c.pes"});
    FilterModel model(catalog.project);
    // Coalescing is always on, so every size change waits for the timer.
    model.setCoalescingPredicate([] { return true; });
    model.setDirectory("/d");
    model.setDesignSizeRange(QSizeF(1, 1), QSizeF(-1, -1), false);
    QVERIFY(model.filteredFiles().isEmpty());

    // Removed between the change and the timer. The timer's shot changes nothing, so only
    // its time passing shows it.
    files.at(0)->setDesignSize(QSizeF(5, 5));
    catalog.remove(files.at(0));
    EventWaits::letTimersFire(FilterModel::kCoalescingMs * 2);
    QVERIFY(model.filteredFiles().isEmpty());

    // Removed by a sync that is still running when the timer fires.
    QSignalSpy changed(&model, &IFilterModel::filterChanged);
    // b.pes changes and is then removed inside a bulk update. Any emission from the timer must not
    // contain it.
    files.at(1)->setDesignSize(QSizeF(6, 6));
    model.beginBulkUpdate();
    catalog.remove(files.at(1));
    files.at(2)->setDesignSize(QSizeF(7, 7));
    EventWaits::letTimersFire(FilterModel::kCoalescingMs * 2);
    for (const QList<QVariant>& emission : changed)
        QVERIFY(!pathsOf(emission.at(0).value<IFileList>()).contains("/d/b.pes"));
    // Ending the update leaves only c.pes. A further timer span must not bring back a removed
    // record.
    model.endBulkUpdate();
    QCOMPARE(pathsOf(model.filteredFiles()), (QStringList{"/d/c.pes"}));
    EventWaits::letTimersFire(FilterModel::kCoalescingMs * 2);
    QCOMPARE(pathsOf(model.filteredFiles()), (QStringList{"/d/c.pes"}));
}

void TestFilterModel::bulkUpdateEmitsAtMostOnceAtItsEnd()
{
    CatalogFixture catalog;
    const IFileList files = catalog.addAll({"/d/a.pes", "/d/b.pes"});
    FilterModel model(catalog.project);
    model.setCoalescingPredicate([] { return false; });
    model.setDirectory("/d");

    QSignalSpy changed(&model, &IFilterModel::filterChanged);
    // Two nested begins: the emission is expected at the first endBulkUpdate, and the second adds
    // nothing.
    model.beginBulkUpdate();
    model.beginBulkUpdate();
    catalog.add(QString("/d/c.pes"));
    catalog.remove(files.at(0));
    // a.pes removed, c.pes added, b.pes resized with no size filter: three changes, held until the
    // end.
    files.at(1)->setDesignSize(QSizeF(3, 3));
    QCOMPARE(changed.size(), 0);
    model.endBulkUpdate();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(pathsOf(model.filteredFiles()), (QStringList{"/d/b.pes", "/d/c.pes"}));
    model.endBulkUpdate();
    QCOMPARE(changed.size(), 1);

    // An empty begin/end pair changes nothing and must not emit.
    model.beginBulkUpdate();
    model.endBulkUpdate();
    QCOMPARE(changed.size(), 1);
}

// The path and size of each record are followed whatever happened to the list before: the
// watches of records that stay are kept rather than made anew.
void TestFilterModel::everyRecordIsFollowedAfterAListChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a record added") << "add";
    QTest::newRow("a bulk update that keeps the records") << "bulk";
    QTest::newRow("the same records set again") << "same";
    QTest::newRow("a record taken out and put back") << "back";
    QTest::newRow("a record replaced") << "replace";
}

// Each record in turn is grown to 60x60 past the 50x50 bound and must enter the result. Moving the
// first out of "/d" must drop it.
void TestFilterModel::everyRecordIsFollowedAfterAListChange()
{
    QFETCH(QString, change);
    CatalogFixture catalog;
    IFileList files = catalog.addAll({"/d/a.pes", "/d/b.pes", "/d/c.pes"});
    FilterModel model(catalog.project);
    model.setCoalescingPredicate([] { return false; });
    model.setDirectory("/d");
    model.setDesignSizeRange(QSizeF(50, 50), QSizeF(-1, -1), false);
    if (change == "add") {
        files.append(catalog.add("/d/d.pes"));
    } else if (change == "bulk") {
        model.beginBulkUpdate();
        model.endBulkUpdate();
    } else if (change == "same") {
        catalog.project->setFiles(catalog.project->files());
    } else if (change == "back") {
        catalog.remove(files.at(1));
        catalog.project->setFiles(files);
    } else if (change == "replace") {
        // b.pes is replaced by b2.pes, which must be followed like the others.
        catalog.remove(files.at(1));
        files[1] = catalog.add("/d/b2.pes");
    }
    QVERIFY(model.filteredFiles().isEmpty());

    QStringList expected;
    for (const IFilePtr& file : std::as_const(files)) {
        file->setDesignSize(QSizeF(60, 60));
        expected.append(file->absoluteFilePath());
        // Sorting keeps expected in path order: with b2, the steps are a, then a and b2, then a,
        // b2 and c.
        expected.sort();
        QCOMPARE(pathsOf(model.filteredFiles()), expected);
    }
    files.first()->setAbsoluteFilePath("/elsewhere/a.pes");
    expected.removeFirst();
    QCOMPARE(pathsOf(model.filteredFiles()), expected);
}

void TestFilterModel::largeCatalogKeepsOrderAndCount()
{
    // Large enough to be judged in slices.
    CatalogFixture catalog;
    QStringList paths;
    // Indices divisible by 3 go to "/e" (6667 of them: 0, 3, …, 19998), leaving 13333 in "/d".
    // Five-digit padding keeps string order equal to index order.
    for (int i = 0; i < 20000; ++i)
        paths.append(QString("/%1/%2.pes").arg(i % 3 ? "d" : "e").arg(i, 5, 10, QChar('0')));
    const IFileList files = catalog.addAll(paths);
    // Only even indices get 50x50, which passes the 40x40 bound; the rest keep their default size.
    for (int i = 0; i < files.size(); i += 2)
        files.at(i)->setDesignSize(QSizeF(50, 50));
    FilterModel model(catalog.project);
    model.setDirectory("/d");
    model.setDesignSizeRange(QSizeF(40, 40), QSizeF(-1, -1), false);

    QStringList expected;
    for (const IFilePtr& file : catalog.project->files()) {
        if (file->absoluteFilePath().startsWith("/d/") && file->designSize().width() == 50)
            expected.append(file->absoluteFilePath());
    }
    // The folder count ignores the size filter and includes every record under "/d".
    QCOMPARE(model.totalFilesInDirectory(), 13333);
    QCOMPARE(pathsOf(model.filteredFiles()), expected);
}

// When a large catalog is emptied (a restore over it), letting go of the watches of all its
// records holds the window for half a second: the window paints meanwhile, and the records
// are followed no more.
void TestFilterModel::watchesOfRecordsThatLeftAreLetGoOfBetweenPaints()
{
    CatalogFixture catalog;
    const IFileList files = catalog.addAll({"/d/a.pes", "/d/b.pes", "/d/c.pes"});
    FilterModel model(catalog.project);
    model.setCoalescingPredicate([] { return false; });
    model.setDirectory("/d");
    QCOMPARE(pathsOf(model.filteredFiles()), QStringList({"/d/a.pes", "/d/b.pes", "/d/c.pes"}));
    bool paused = false;
    {
        // While the scope lives, the callback sets paused. Clearing the catalog must reach at
        // least one pause point.
        const PausePoints::Scope pauses(std::chrono::milliseconds(0), [&] { paused = true; });
        catalog.project->setFiles({});
    }
    QVERIFY(paused);
    QVERIFY(model.filteredFiles().isEmpty());
    // A record that left and changes afterwards is not taken back in.
    files.first()->setDesignSize(QSizeF(60, 60));
    QVERIFY(model.filteredFiles().isEmpty());
}

QY_TEST_GUILESS_MAIN(TestFilterModel)
#include "test_filter_model.moc"
