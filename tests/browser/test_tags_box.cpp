/*
 * Widget tests for the tag side panel: its sorted tag list, adding, renaming and removing tags
 * with undo, rejected names, removal prompts, and how the rows the user picks become the file
 * filter. Each test builds a fresh Box, which owns a catalog of four designs under /d, a
 * FilterModel scoped to that directory and a shown TagsBox wired to both. Helpers find rows by
 * their text, drive the inline line editor and read the catalog's tags back, so each check
 * compares what the widget shows with what the project holds. RecordedActions and BoxCatcher are
 * created after setup, so they only see what the test itself triggers.
 */
#include "browser/FilterModel.h"
#include "browser/TagListWidget.h"
#include "browser/TagsBox.h"
#include "browser_fixture.h"

#include "catalog/GlobalSettings.h"
#include "properties/GUndoStack.h"
#include "support/TempHome.h"
#include "widget_fixture.h"
#include "support/main/TestMain.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using Names = QList<QString>;
using Details = QMap<QString, QString>;

namespace {

// Rows of the list: 0 show all, 1 untagged, 2 Birds, 3 Flowers, 4 Hearts, 5 Letters.
struct Box
{
    // Robin and swan carry Birds, swan and rose carry Hearts, rose carries Flowers, and plain and
    // the Letters tag are left unused, which the counts in the tests rely on. The undo stack is
    // cleared after setup so that undo() and count() only see the test's own steps. The box is
    // shown and the test waits for it to be exposed, because mouse clicks and visualRect need real
    // row geometry.
    Box()
    {
        catalog.project->setAllTags({"Hearts", "Birds", "Letters", "Flowers"});
        robin = catalog.add("/d/robin.pes", QSizeF(-1, -1), {"Birds"});
        swan = catalog.add("/d/swan.pes", QSizeF(-1, -1), {"Birds", "Hearts"});
        rose = catalog.add("/d/rose.pes", QSizeF(-1, -1), {"Flowers", "Hearts"});
        plain = catalog.add("/d/plain.pes");
        catalog.project->undoStack()->clear();
        filter.reset(new FilterModel(catalog.project));
        filter->setDirectory("/d");
        box.reset(new TagsBox(nullptr, catalog.project, filter.get()));
        box->resize(260, 360);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    }

    // Rows are searched by their displayed text, so an invalid index comes back when no row shows
    // that name.
    TagListWidget* list() const { return box->tagList(); }
    QModelIndex row(const QString& name) const
    {
        for (int r = 0; r < list()->model()->rowCount(); ++r) {
            const QModelIndex index = list()->model()->index(r, 0);
            if (index.data().toString() == name)
                return index;
        }
        return {};
    }
    QStringList tagRows() const
    {
        QStringList names;
        // Starts at row 2 to skip the show-all and untagged rows, leaving only real tag names.
        for (int r = 2; r < list()->model()->rowCount(); ++r)
            names.append(list()->model()->index(r, 0).data().toString());
        return names;
    }
    QAction* button(const QString& text) const
    {
        // Looks through all QActions under the box by their text; it returns nullptr when none
        // matches, and callers trigger the result without checking.
        for (QAction* action : box->findChildren<QAction*>()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
    QLineEdit* editor() const { return openLineEditor(*list()); }
    // Types a name into the open editor and commits it.
    void type(const QString& text)
    {
        QLineEdit* edit = editor();
        QVERIFY(edit);
        // Selecting first makes the typed text replace the placeholder or the current name instead
        // of adding to it.
        edit->selectAll();
        // An empty name cannot be typed with keyClicks, so Backspace deletes the selected text
        // instead.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QStringList allTags() const
    {
        QStringList tags = catalog.project->allTags();
        // Sorted here so comparisons do not depend on the order setAllTags was given.
        tags.sort();
        return tags;
    }
    void undo() { catalog.project->undoStack()->undo(); }

    CatalogFixture catalog;
    IFilePtr robin;
    IFilePtr swan;
    IFilePtr rose;
    IFilePtr plain;
    std::unique_ptr<FilterModel> filter;
    std::unique_ptr<TagsBox> box;
};

} // namespace

// Every slot with a _data partner runs once per row that the partner adds.
class TestTagsBox : public QObject
{
    Q_OBJECT

private slots:
    void listShowsTheCatalogTagsSorted();
    void addFromTheListAndUndo();
    void renameFromTheListKeepsTheFilterAndUndoes();
    void removeFromTheListAndUndo();
    void rejectedNames_data();
    void rejectedNames();
    void removalAsksWhenDesignsCarryTheTags_data();
    void removalAsksWhenDesignsCarryTheTags();
    void removalResetsOnlyAFilterOnARemovedTag_data();
    void removalResetsOnlyAFilterOnARemovedTag();
    void removeUnusedTags_data();
    void removeUnusedTags();
    void chosenRowsAreTheTagFilter_data();
    void chosenRowsAreTheTagFilter();
    void showAllAndClearAllFiltersResetTheChoice();
    void renameButtonFollowsTheChoice_data();
    void renameButtonFollowsTheChoice();
    void combineHint_data();
    void combineHint();
    void combineHintStaysDismissed();
    void titleButtonsAreRecorded_data();
    void titleButtonsAreRecorded();
    void tagFilterRecords_data();
    void tagFilterRecords();

private:
    // Lives for the whole test object, so it covers every test, including the settings written by
    // combineHintStaysDismissed.
    TempHome mHome;
};

void TestTagsBox::listShowsTheCatalogTagsSorted()
{
    Box b;
    QCOMPARE(b.tagRows(), (QStringList{"Birds", "Flowers", "Hearts", "Letters"}));
    // Replacing the tags after the box exists must update the rows; "anchors" sorts before
    // "Birds", so the order ignores case.
    b.catalog.project->setAllTags({"Hearts", "anchors", "Birds"});
    QCOMPARE(b.tagRows(), (QStringList{"anchors", "Birds", "Hearts"}));
    QVERIFY(b.box->minimumContentWidth() > 0);
    // The box reports the same minimum content width as its list.
    QCOMPARE(b.box->minimumContentWidth(), b.list()->minimumContentWidth());
}

void TestTagsBox::addFromTheListAndUndo()
{
    Box b;
    RecordedActions records;
    // The add button puts the editor row just below the chosen row, here Flowers at row 3, so the
    // placeholder appears at row 4.
    b.list()->selectTags({"Flowers"});
    b.button("Add tag")->trigger();
    QVERIFY(b.editor());
    QCOMPARE(b.row("<enter tag name>").row(), b.row("Flowers").row() + 1);
    // The leading and trailing blanks are trimmed, so the stored tag is "Roses".
    b.type("  Roses ");
    QTRY_COMPARE(b.tagRows(), (QStringList{"Birds", "Flowers", "Hearts", "Letters", "Roses"}));
    QCOMPARE(b.allTags(), (QStringList{"Birds", "Flowers", "Hearts", "Letters", "Roses"}));
    QVERIFY(records.actions.contains("Tags|clicked 'add-tag'"));
    QVERIFY(records.actions.contains("Tags|tag added"));
    // Adding must not change the choice, so the filter stays on Flowers, and the new row is marked
    // with a background color.
    QCOMPARE(b.list()->selectedTags(), Names{"Flowers"});
    QVERIFY(b.row("Roses").data(Qt::BackgroundRole).isValid());

    b.undo();
    QCOMPARE(b.allTags(), (QStringList{"Birds", "Flowers", "Hearts", "Letters"}));
    QCOMPARE(b.tagRows(), (QStringList{"Birds", "Flowers", "Hearts", "Letters"}));
}

void TestTagsBox::renameFromTheListKeepsTheFilterAndUndoes()
{
    Box b;
    b.list()->selectTags({"Birds"});
    QCOMPARE(b.filter->tagFilter(), Names{"Birds"});
    // Robin and swan are the two designs that carry Birds.
    QCOMPARE(pathsOf(b.filter->filteredFiles()), (QStringList{"/d/robin.pes", "/d/swan.pes"}));
    b.button("Rename tag")->trigger();
    b.type("Swans");
    QTRY_COMPARE(b.tagRows(), (QStringList{"Flowers", "Hearts", "Letters", "Swans"}));
    QCOMPARE(b.robin->tags(), QStringList{"Swans"});
    // Swan's tag keeps its place in the list: "Swans" replaces "Birds" ahead of "Hearts".
    QCOMPARE(b.swan->tags(), (QStringList{"Swans", "Hearts"}));
    // The filter and the choice follow the new name, so the same two designs stay shown.
    QCOMPARE(b.filter->tagFilter(), Names{"Swans"});
    QCOMPARE(b.list()->selectedTags(), Names{"Swans"});
    QCOMPARE(pathsOf(b.filter->filteredFiles()), (QStringList{"/d/robin.pes", "/d/swan.pes"}));
    QCOMPARE(b.catalog.project->undoStack()->undoText(), QString("rename tag"));

    b.undo();
    QCOMPARE(b.robin->tags(), QStringList{"Birds"});
    QCOMPARE(b.swan->tags(), (QStringList{"Birds", "Hearts"}));
    QCOMPARE(b.tagRows(), (QStringList{"Birds", "Flowers", "Hearts", "Letters"}));
}

void TestTagsBox::removeFromTheListAndUndo()
{
    Box b;
    RecordedActions records;
    // Answers Yes when the box asks, so the removal goes ahead.
    BoxCatcher question(QMessageBox::Yes);
    b.list()->selectTags({"Hearts"});
    b.button("Remove tag")->trigger();
    QVERIFY(question.seen);
    // Swan and rose carry Hearts, which gives the count of 2.
    QCOMPARE(question.text, QString("This tag is attached to 2 files"));
    QCOMPARE(b.tagRows(), (QStringList{"Birds", "Flowers", "Letters"}));
    QCOMPARE(b.swan->tags(), QStringList{"Birds"});
    QCOMPARE(b.rose->tags(), QStringList{"Flowers"});
    // The removed tag was the chosen one, so the filter falls back to showing all files.
    QCOMPARE(b.filter->tagFilter(), Names());
    QCOMPARE(b.list()->selectedTags(), Names());
    const qsizetype removed = records.actions.indexOf("Tags|tag removed");
    // The removal is recorded after the button click, with the number of files it touched.
    QVERIFY(removed > records.actions.indexOf("Tags|clicked 'remove-tag'"));
    QCOMPARE(records.details.at(removed), (QMap<QString, QString>{{"files", "2"}}));

    b.undo();
    QCOMPARE(b.swan->tags(), (QStringList{"Birds", "Hearts"}));
    QCOMPARE(b.rose->tags(), (QStringList{"Flowers", "Hearts"}));
    QCOMPARE(b.tagRows(), (QStringList{"Birds", "Flowers", "Hearts", "Letters"}));
}

void TestTagsBox::rejectedNames_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reason");

    // The untagged name is reserved; the "only blanks" case is trimmed to empty, so it fails as
    // empty rather than as a name.
    QTest::newRow("new: reserved") << true << "<untagged>" << "Tag name not allowed!"
                                   << "reserved";
    QTest::newRow("new: existing") << true << "Hearts" << "Tag with this name already exists!"
                                   << "duplicate";
    QTest::newRow("new: only blanks") << true << "   " << "Empty tag name not allowed!"
                                      << "empty";
    QTest::newRow("rename: existing") << false << "Hearts"
                                      << "Tag with this name already exists!" << "duplicate";
    QTest::newRow("rename: empty") << false << "" << "Empty tag name not allowed!" << "empty";
}

void TestTagsBox::rejectedNames()
{
    QFETCH(bool, adding);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, reason);

    Box b;
    RecordedActions records;
    // Birds is chosen so the rename cases have a tag to rename.
    b.list()->selectTags({"Birds"});
    const QStringList rows = b.tagRows();
    BoxCatcher error;
    if (adding)
        b.list()->startAddingTag();
    else
        b.list()->startRenamingTag();
    b.type(typed);
    QTRY_VERIFY(error.seen);
    QCOMPARE(error.text, QString("Error"));
    // The message box title is "Error" and the informative text ends in a newline.
    QCOMPARE(error.informative, message + "\n");
    // After the rejection, the rows, the catalog's tags and robin's tags must match their state
    // before, and the undo stack must stay empty.
    QTRY_COMPARE(b.tagRows(), rows);
    QCOMPARE(b.allTags(), (QStringList{"Birds", "Flowers", "Hearts", "Letters"}));
    QCOMPARE(b.robin->tags(), QStringList{"Birds"});
    const qsizetype rejected = records.actions.indexOf("Tags|tag name rejected");
    QVERIFY(rejected >= 0);
    QCOMPARE(records.details.at(rejected), (QMap<QString, QString>{{"reason", reason}}));
    QCOMPARE(b.catalog.project->undoStack()->count(), 0);
}

void TestTagsBox::removalAsksWhenDesignsCarryTheTags_data()
{
    QTest::addColumn<QStringList>("extraTags");
    QTest::addColumn<Names>("names");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("informative");
    QTest::addColumn<QString>("action");
    QTest::addColumn<Details>("details");

    // With no design carrying Letters, no question is asked and the removal is recorded with 0
    // files.
    QTest::newRow("one tag no design carries") << QStringList() << Names{"Letters"} << true << ""
                                               << "" << "tag removed"
                                               << QMap<QString, QString>{{"files", "0"}};
    QTest::newRow("one tag, declined") << QStringList() << Names{"Hearts"} << false
                                       << "This tag is attached to 2 files"
                                       << "Deleting the tag will also remove it from these "
                                          "files. Continue?\n"
                                       << "tag removal cancelled"
                                       << QMap<QString, QString>{{"files", "2"}};
    // Flowers is carried by rose, so the question reports 1 file; listing several tags always
    // asks, even though the row's name says unused.
    QTest::newRow("two unused tags") << QStringList() << Names{"Letters", "Flowers"} << true
                                     << "Delete 2 tags?" << "Letters\nFlowers\n\n"
                                        "The selected tags are attached to 1 files and will "
                                        "also be removed from them.\n"
                                     << "tags removed"
                                     << QMap<QString, QString>{{"files", "1"}, {"tags", "2"}};
    // Builds t01 to t12 with two-digit, zero-padded numbers.
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve.append(QString("t%1").arg(i, 2, 10, QLatin1Char('0')));
    // mid(1) drops t01, so the names are t02 to t12 plus Birds, 12 in all. The prompt lists only
    // the first nine, t02 to t10, followed by "...". The 2 files are robin and swan, through
    // Birds.
    QTest::newRow("twelve tags, declined")
        << twelve << (twelve + Names{"Birds"}).mid(1) << false << "Delete 12 tags?"
        << "t02\nt03\nt04\nt05\nt06\nt07\nt08\nt09\nt10\n...\n\nThe selected tags are attached "
           "to 2 files and will also be removed from them.\n"
        << "tags removal cancelled" << QMap<QString, QString>{{"files", "2"}, {"tags", "12"}};
}

void TestTagsBox::removalAsksWhenDesignsCarryTheTags()
{
    QFETCH(QStringList, extraTags);
    QFETCH(Names, names);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    QFETCH(QString, informative);
    QFETCH(QString, action);
    QFETCH(Details, details);

    Box b;
    // The extra tags are added to the catalog's tags before any removal.
    b.catalog.project->setAllTags(b.catalog.project->allTags() + extraTags);
    const QStringList before = b.allTags();
    RecordedActions records;
    BoxCatcher box(yes ? QMessageBox::Yes : QMessageBox::No);
    b.box->removeTags(names);
    QCOMPARE(box.seen, !question.isEmpty());
    QCOMPARE(box.text, question);
    QCOMPARE(box.informative, informative);
    // Tag names are shown as written.
    QCOMPARE(box.plain, !question.isEmpty());
    const qsizetype recorded = records.actions.indexOf("Tags|" + action);
    QVERIFY(recorded >= 0);
    QCOMPARE(records.details.at(recorded), details);
    // A Yes answer removes every named tag and a No answer keeps each one.
    for (const QString& name : names)
        QCOMPARE(b.catalog.project->allTags().contains(name), !yes);
    if (!yes)
        QCOMPARE(b.allTags(), before);
}

void TestTagsBox::removalResetsOnlyAFilterOnARemovedTag_data()
{
    QTest::addColumn<Names>("filter");
    QTest::addColumn<Names>("removed");
    QTest::addColumn<Names>("after");

    QTest::newRow("filter on the removed tag") << Names{"Letters"} << Names{"Letters"} << Names();
    // Removing one of two chosen tags clears the whole filter, not only that tag.
    QTest::newRow("one of two filter tags removed") << Names{"Birds", "Letters"}
                                                    << Names{"Letters"} << Names();
    QTest::newRow("another tag removed") << Names{"Birds"} << Names{"Letters"} << Names{"Birds"};
    // A filter on untagged files does not name any tag, so it survives the removal.
    QTest::newRow("untagged filter stays") << Names{Untagged} << Names{"Letters"}
                                           << Names{Untagged};
}

void TestTagsBox::removalResetsOnlyAFilterOnARemovedTag()
{
    QFETCH(Names, filter);
    QFETCH(Names, removed);
    QFETCH(Names, after);

    Box b;
    // Setting the filter from the model also updates the choice shown in the list.
    b.filter->setTags(filter);
    QCOMPARE(b.list()->selectedTags(), filter);
    b.box->removeTags(removed);
    QCOMPARE(b.filter->tagFilter(), after);
    QCOMPARE(b.list()->selectedTags(), after);
}

void TestTagsBox::removeUnusedTags_data()
{
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("informative");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("action");

    const QStringList used{"Birds", "Flowers", "Hearts"};
    // This row's tag list has no Letters, so every tag is used and no question is asked.
    QTest::newRow("none unused") << used << true << "" << "" << used
                                 << "no unused tags to remove";
    // The prompt lists the unused tags sorted, so Letters comes before Zebras.
    QTest::newRow("two unused") << used + QStringList{"Zebras", "Letters"} << true
                                << "Delete 2 unused tags?" << "Letters\nZebras\n" << used
                                << "unused tags removed";
    QTest::newRow("declined") << used + QStringList{"Letters"} << false << "Delete 1 unused tags?"
                              << "Letters\n" << used + QStringList{"Letters"}
                              << "unused tag removal cancelled";
}

void TestTagsBox::removeUnusedTags()
{
    QFETCH(QStringList, tags);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    QFETCH(QString, informative);
    QFETCH(QStringList, after);
    QFETCH(QString, action);

    Box b;
    b.catalog.project->setAllTags(tags);
    // Birds is used, so the unused-tag removal never deletes the tag the filter is on.
    b.filter->setTags({"Birds"});
    RecordedActions records;
    BoxCatcher box(yes ? QMessageBox::Yes : QMessageBox::No);
    b.button("Remove all unused tags")->trigger();
    QCOMPARE(box.seen, !question.isEmpty());
    QCOMPARE(box.text, question);
    QCOMPARE(box.informative, informative);
    QStringList sortedAfter = after;
    sortedAfter.sort();
    QCOMPARE(b.allTags(), sortedAfter);
    // The button click is the first thing recorded, before the prompt's outcome.
    QCOMPARE(records.actions.first(), QString("Tags|clicked 'remove-unused-tags'"));
    QVERIFY(records.actions.contains("Tags|" + action));
    // A confirmed removal shows all designs again, even when the filter used none of them.
    const bool removed = yes && !question.isEmpty();
    QCOMPARE(b.filter->tagFilter(), removed ? Names() : Names{"Birds"});
}

void TestTagsBox::chosenRowsAreTheTagFilter_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<Names>("filter");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("one tag") << QStringList{"Hearts"} << Names{"Hearts"}
                             << QStringList{"/d/rose.pes", "/d/swan.pes"};
    // Combined tags narrow the shown files: only swan carries both Birds and Hearts.
    QTest::newRow("tags combined") << QStringList{"Birds", "Hearts"} << Names{"Birds", "Hearts"}
                                   << QStringList{"/d/swan.pes"};
    QTest::newRow("untagged") << QStringList{"- untagged files -"} << Names{Untagged}
                              << QStringList{"/d/plain.pes"};
    QTest::newRow("show all") << QStringList{"- show all files -"} << Names()
                              << QStringList{"/d/plain.pes", "/d/robin.pes", "/d/rose.pes",
                                             "/d/swan.pes"};
    // Letters is chosen even though no design carries it, so the filtered list is empty.
    QTest::newRow("tag nobody carries") << QStringList{"Letters"} << Names{"Letters"}
                                        << QStringList();
}

void TestTagsBox::chosenRowsAreTheTagFilter()
{
    QFETCH(QStringList, rows);
    QFETCH(Names, filter);
    QFETCH(QStringList, files);

    Box b;
    // The filter starts on Flowers, so each row must show that a plain click replaces an earlier
    // choice.
    b.filter->setTags({"Flowers"});
    bool first = true;
    for (const QString& name : rows) {
        // Only the first click is plain; each later one holds Ctrl to add its row to the choice.
        QTest::mouseClick(b.list()->viewport(), Qt::LeftButton,
                          first ? Qt::NoModifier : Qt::ControlModifier,
                          b.list()->visualRect(b.row(name)).center());
        first = false;
    }
    QCOMPARE(b.filter->tagFilter(), filter);
    QStringList shown = pathsOf(b.filter->filteredFiles());
    // Sorted because the filtered order is not what this test checks.
    shown.sort();
    QCOMPARE(shown, files);
}

void TestTagsBox::showAllAndClearAllFiltersResetTheChoice()
{
    Box b;
    b.list()->selectTags({"Birds", "Hearts"});
    QCOMPARE(b.filter->tagFilter(), (Names{"Birds", "Hearts"}));
    b.button("Show all")->trigger();
    QCOMPARE(b.filter->tagFilter(), Names());
    QCOMPARE(b.list()->selectedTags(), Names());

    b.list()->selectTags({Untagged});
    QCOMPARE(b.filter->tagFilter(), Names{Untagged});
    // Emitting the signal directly stands for any place that clears every filter; the box must
    // then drop its choice too.
    Q_EMIT b.filter->clearAllFilters();
    QCOMPARE(b.filter->tagFilter(), Names());
    QCOMPARE(b.list()->selectedTags(), Names());
}

void TestTagsBox::renameButtonFollowsTheChoice_data()
{
    QTest::addColumn<Names>("chosen");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("show all") << Names() << false;
    QTest::newRow("untagged") << Names{Untagged} << false;
    QTest::newRow("one tag") << Names{"Birds"} << true;
    QTest::newRow("two tags") << Names{"Birds", "Hearts"} << false;
}

void TestTagsBox::renameButtonFollowsTheChoice()
{
    QFETCH(Names, chosen);
    QFETCH(bool, enabled);

    Box b;
    // With nothing chosen, right after setup, renaming is disabled.
    QVERIFY(!b.box->renameAction()->isEnabled());
    b.list()->selectTags(chosen);
    QCOMPARE(b.box->renameAction()->isEnabled(), enabled);
    // The remove button stays enabled in every case, even with show all or untagged chosen.
    QVERIFY(b.box->removeAction()->isEnabled());
}

void TestTagsBox::combineHint_data()
{
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<Names>("chosen");
    QTest::addColumn<bool>("shown");

    QTest::newRow("a tag chosen") << QStringList{"Birds", "Hearts"} << Names{"Birds"} << true;
    QTest::newRow("show all chosen") << QStringList{"Birds", "Hearts"} << Names() << false;
    QTest::newRow("untagged chosen") << QStringList{"Birds", "Hearts"} << Names{Untagged}
                                     << false;
    QTest::newRow("only one tag") << QStringList{"Birds"} << Names{"Birds"} << false;
}

void TestTagsBox::combineHint()
{
    QFETCH(QStringList, tags);
    QFETCH(Names, chosen);
    QFETCH(bool, shown);

    Box b;
    // The hint starts hidden and is shown only when a real tag is chosen and there is more than
    // one tag that could be combined.
    QVERIFY(b.box->combineHint()->isHidden());
    b.catalog.project->setAllTags(tags);
    b.list()->selectTags(chosen);
    QCOMPARE(!b.box->combineHint()->isHidden(), shown);
    QCOMPARE(b.box->combineHint()->findChild<QLabel*>()->text(),
             QString("Ctrl-click to combine tags"));
}

void TestTagsBox::combineHintStaysDismissed()
{
    {
        Box b;
        b.list()->selectTags({"Birds"});
        QVERIFY(!b.box->combineHint()->isHidden());
        b.box->combineHintCloseButton()->click();
        QVERIFY(b.box->combineHint()->isHidden());
        // Once closed, the hint stays hidden for later choices in the same box.
        b.list()->selectTags({"Hearts"});
        QVERIFY(b.box->combineHint()->isHidden());
    }
    // The dismissal is written to the global settings, so a new box starts with the hint hidden.
    QVERIFY(GlobalSettings().tagCombineHintDismissed());
    Box b;
    b.list()->selectTags({"Birds"});
    QVERIFY(b.box->combineHint()->isHidden());
    // Removing the key keeps the dismissal from carrying over into later tests.
    GlobalSettings().remove("hints/tagCombineDismissed");
}

void TestTagsBox::titleButtonsAreRecorded_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Names>("chosen");
    QTest::addColumn<QString>("record");

    QTest::newRow("remove with a tag chosen") << "Remove tag" << Names{"Letters"}
                                              << "clicked 'remove-tag'";
    // An empty record means the click leaves no record at all, as with remove and nothing chosen,
    // or rename and untagged chosen.
    QTest::newRow("remove with show all chosen") << "Remove tag" << Names() << "";
    QTest::newRow("rename with untagged chosen") << "Rename tag" << Names{Untagged} << "";
    QTest::newRow("show all") << "Show all" << Names() << "clicked 'show-all-tags'";
}

void TestTagsBox::titleButtonsAreRecorded()
{
    QFETCH(QString, button);
    QFETCH(Names, chosen);
    QFETCH(QString, record);

    Box b;
    b.list()->selectTags(chosen);
    // Created after the choice is made, so the choice's own record is not in the list.
    RecordedActions records;
    b.button(button)->trigger();
    QCOMPARE(records.actions.isEmpty() ? QString() : records.actions.first(),
             record.isEmpty() ? QString() : "Tags|" + record);
}

void TestTagsBox::tagFilterRecords_data()
{
    QTest::addColumn<Names>("chosen");
    QTest::addColumn<QString>("record");

    // A single tag's name is recorded only in masked form, while two or more tags are recorded as
    // a count.
    QTest::newRow("one tag, masked") << Names{"Hearts"} << "tag filter: 'xxxxxx'";
    QTest::newRow("two tags") << Names{"Birds", "Hearts"} << "tag filter: 2 tags";
    QTest::newRow("untagged") << Names{Untagged} << "tag filter: untagged";
}

void TestTagsBox::tagFilterRecords()
{
    QFETCH(Names, chosen);
    QFETCH(QString, record);

    Box b;
    RecordedActions records;
    b.list()->selectTags(chosen);
    QCOMPARE(records.actions, QStringList{"Tags|" + record});
    records.actions.clear();
    // Clearing the choice is recorded as showing all.
    b.list()->selectTags({});
    QCOMPARE(records.actions, QStringList{"Tags|tag filter: show all"});
    // The box's own changes of the choice, from the filter, are not the user's.
    records.actions.clear();
    // Setting the filter from the model changes the list's choice but must record nothing.
    b.filter->setTags(chosen);
    QCOMPARE(records.actions, QStringList());
}

QY_TEST_MAIN(TestTagsBox)
#include "test_tags_box.moc"
