/*
 * Checks TagController's queries and edits over a catalog of three tagged files. TaggedCatalog
 * sets a global tag list that holds an unused tag and two names differing only in case, then tags
 * the files. It then clears the undo stack, so each test counts only the undo entries its own
 * calls make. The edit tests undo and redo through the project's stack to show that the files and
 * the global list change back together.
 */
#include "browser/TagController.h"
#include "browser_fixture.h"

#include "properties/GUndoStack.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QTest>

namespace {

struct TaggedCatalog : CatalogFixture
{
    TaggedCatalog()
    {
        project->setAllTags({"a", "b", "c", "Flower", "flower"});
        one = add("/d/1.pes", QSizeF(-1, -1), {"a", "b"});
        two = add("/d/2.pes", QSizeF(-1, -1), {"b", "flower"});
        three = add("/d/3.pes", QSizeF(-1, -1), {"Flower"});
        // After this clear, the undo counts in the tests start from zero, whatever the setup above
        // pushed.
        project->undoStack()->clear();
    }

    IFilePtr one;
    IFilePtr two;
    IFilePtr three;
};

} // namespace

class TestTagController : public QObject
{
    Q_OBJECT

private slots:
    void queries();
    void countCountsEachFileOnce_data();
    void countCountsEachFileOnce();
    void renameIsOneUndoStepForListAndFiles();
    void removeIsCaseSensitiveAndUndoable();
    void removeOfUnusedTagStillLeavesAnUndoEntry();
    void removeTagsIsOneUndoEntry();
    void removeUnusedFromGlobalList();

private:
    TempHome mHome;
};

void TestTagController::queries()
{
    TaggedCatalog catalog;
    TagController tags(catalog.project);
    QCOMPARE(tags.allTags(), (QSet<QString>{"a", "b", "c", "Flower", "flower"}));
    QCOMPARE(tags.usedTags(), (QSet<QString>{"a", "b", "Flower", "flower"}));
    // Unused tags come back as a list in the order of the global list.
    QCOMPARE(tags.unusedTags(), QList<QString>{"c"});
    catalog.project->setAllTags({"c", "b", "a", "Z"});
    // After the global list is replaced, c and Z are unused and keep its order. Flower and flower
    // are now missing from the list and are not reported.
    QCOMPARE(tags.unusedTags(), (QList<QString>{"c", "Z"}));
}

void TestTagController::countCountsEachFileOnce_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("count");
    // File one carries both a and b and file two carries b, so two files count rather than three
    // tag uses. Matching is case-sensitive, so FLOWER finds no file.
    QTest::newRow("both on one file") << QStringList{"a", "b"} << 2;
    QTest::newRow("case") << QStringList{"FLOWER"} << 0;
    QTest::newRow("two files") << QStringList{"flower", "Flower"} << 2;
    QTest::newRow("none") << QStringList{} << 0;
}

void TestTagController::countCountsEachFileOnce()
{
    QFETCH(QStringList, names);
    QFETCH(int, count);
    TaggedCatalog catalog;
    TagController tags(catalog.project);
    QCOMPARE(tags.countFilesWithAnyTag(names), count);
}

void TestTagController::renameIsOneUndoStepForListAndFiles()
{
    TaggedCatalog catalog;
    TagController tags(catalog.project);
    // The renamed tag keeps its place inside each file's list, while the global list ends with z,
    // as the next checks expect.
    tags.renameTag("b", "z");
    QCOMPARE(catalog.project->allTags(), (QStringList{"a", "c", "Flower", "flower", "z"}));
    QCOMPARE(catalog.one->tags(), (QStringList{"a", "z"}));
    QCOMPARE(catalog.two->tags(), (QStringList{"z", "flower"}));
    QCOMPARE(catalog.three->tags(), QStringList{"Flower"});
    // The files and the global list change in one undo entry, so one undo restores both.
    QCOMPARE(catalog.project->undoStack()->count(), 1);
    QCOMPARE(catalog.project->undoStack()->undoText(), QString("rename tag"));

    catalog.project->undoStack()->undo();
    QCOMPARE(catalog.one->tags(), (QStringList{"a", "b"}));
    QCOMPARE(catalog.two->tags(), (QStringList{"b", "flower"}));
    QCOMPARE(catalog.project->allTags(), (QStringList{"a", "b", "c", "Flower", "flower"}));
    catalog.project->undoStack()->redo();
    QCOMPARE(catalog.project->allTags(), (QStringList{"a", "c", "Flower", "flower", "z"}));
}

void TestTagController::removeIsCaseSensitiveAndUndoable()
{
    TaggedCatalog catalog;
    TagController tags(catalog.project);
    // Only the exact case is removed; file two's flower and the list's flower stay.
    tags.removeTag("Flower");
    QCOMPARE(catalog.three->tags(), QStringList{});
    QCOMPARE(catalog.two->tags(), (QStringList{"b", "flower"}));
    QCOMPARE(catalog.project->allTags(), (QStringList{"a", "b", "c", "flower"}));
    catalog.project->undoStack()->undo();
    QCOMPARE(catalog.three->tags(), QStringList{"Flower"});
    QCOMPARE(catalog.project->allTags(), (QStringList{"a", "b", "c", "Flower", "flower"}));
}

void TestTagController::removeOfUnusedTagStillLeavesAnUndoEntry()
{
    TaggedCatalog catalog;
    TagController tags(catalog.project);
    // A name found nowhere still pushes one entry onto the stack, and no file changes.
    tags.removeTag("nothing");
    QCOMPARE(catalog.project->undoStack()->count(), 1);
    QCOMPARE(catalog.one->tags(), (QStringList{"a", "b"}));
}

void TestTagController::removeTagsIsOneUndoEntry()
{
    TaggedCatalog catalog;
    TagController tags(catalog.project);
    // File one loses a and b and file two loses b and flower, all in one entry named remove tags.
    tags.removeTags({"a", "b", "flower"});
    QCOMPARE(catalog.project->undoStack()->count(), 1);
    QCOMPARE(catalog.project->undoStack()->undoText(), QString("remove tags"));
    QCOMPARE(catalog.one->tags(), QStringList{});
    QCOMPARE(catalog.two->tags(), QStringList{});
    catalog.project->undoStack()->undo();
    QCOMPARE(catalog.two->tags(), (QStringList{"b", "flower"}));
}

void TestTagController::removeUnusedFromGlobalList()
{
    TaggedCatalog catalog;
    TagController tags(catalog.project);
    // Gives file three a tag the global list lacks; the clear that follows keeps this edit out of
    // the undo count checked below.
    catalog.three->setTags({"Flower", "not listed"});
    catalog.project->undoStack()->clear();
    tags.removeUnusedTagsFromGlobalList();
    // The tag c, used by no file, is dropped, not listed is not added, and the change makes no
    // undo entry.
    QCOMPARE(catalog.project->allTags(), (QStringList{"a", "b", "Flower", "flower"}));
    QCOMPARE(catalog.project->undoStack()->count(), 0);
    // A second call finds nothing more to drop.
    tags.removeUnusedTagsFromGlobalList();
    QCOMPARE(catalog.project->allTags(), (QStringList{"a", "b", "Flower", "flower"}));
}

QY_TEST_GUILESS_MAIN(TestTagController)
#include "test_tag_controller.moc"
