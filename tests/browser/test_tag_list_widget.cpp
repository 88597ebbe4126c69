/*
 * Drives a shown TagListWidget with real mouse clicks, key presses and its line editor, then
 * checks which tags end up chosen and which signals the widget sends. Each list holds two fixed
 * rows, show all files at row 0 and untagged files at row 1, followed by the tags in the order
 * given. An empty chosen list means show all, and Untagged stands for row 1. Added and renamed
 * names are reported only after the edit returns, so tests either wait with QTRY macros or call
 * runQueuedEvents before checking tagAdded or tagRenamed.
 */
#include "browser/TagListWidget.h"

#include "browser_fixture.h"
#include "support/TempHome.h"
#include "widget_fixture.h"
#include "support/main/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using Names = QList<QString>;

namespace {

struct List
{
    explicit List(const Names& tags = {"Birds", "Flowers", "Hearts", "Letters"})
    {
        // Showing the list and waiting for it to be exposed gives visualRect real geometry, so a
        // click at a row's centre hits that row.
        list.resize(240, 300);
        list.setTags(tags);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
    }

    QModelIndex row(int r) const { return list.model()->index(r, 0); }
    void click(int r, Qt::KeyboardModifiers modifiers = {})
    {
        // Clicks the centre of the row's rectangle on the viewport, which is where the view
        // receives mouse events.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers,
                          list.visualRect(row(r)).center());
    }
    QLineEdit* editor() const { return openLineEditor(list); }
    QStringList rowTexts() const
    {
        // Includes the two fixed rows, so tag names start at index 2.
        QStringList texts;
        for (int r = 0; r < list.model()->rowCount(); ++r)
            texts.append(row(r).data().toString());
        return texts;
    }

    // The widget has no parent; it is a member, so it is destroyed along with the List.
    TagListWidget list{nullptr};
};

// Runs the event loop until the events queued by now have run, and those that they queue in
// turn: the list hands a committed edit on through queued calls.
void runQueuedEvents(QObject* context)
{
    bool done = false;
    // The outer call is queued behind everything already posted, and only when it runs does it
    // post the inner one. So done turns true only after a second pass through the queue, and
    // QTRY_VERIFY spins the event loop until then.
    QMetaObject::invokeMethod(
        context,
        [context, &done] {
            QMetaObject::invokeMethod(context, [&done] { done = true; }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    QTRY_VERIFY(done);
}

} // namespace

class TestTagListWidget : public QObject
{
    Q_OBJECT

private slots:
    void rowsOfTheList();
    void setTagsKeepsTheChosenNames_data();
    void setTagsKeepsTheChosenNames();
    void clicksFollowTheSelectionRules_data();
    void clicksFollowTheSelectionRules();
    void clickBelowTheRowsKeepsTheChoice();
    void selectTagsOfUnknownNamesChoosesShowAll();
    void addingOpensAnEditorBelowTheChosenTag_data();
    void addingOpensAnEditorBelowTheChosenTag();
    void committedNewNameIsTrimmedAndReportedAfterTheCommit();
    void cancelledNewRowLeavesNothing_data();
    void cancelledNewRowLeavesNothing();
    void editorOpensOnlyOnTheOneChosenTag_data();
    void editorOpensOnlyOnTheOneChosenTag();
    void renameReportsOnlyRealChanges_data();
    void renameReportsOnlyRealChanges();
    void listRebuiltWhileHearingOfANewTag();
    void changeHeardOnlyAfterTheItemChangeReturns();
    void contextMenuActsOnTheRightTags_data();
    void contextMenuActsOnTheRightTags();
    void contextMenuShowsTheNameAsWritten();
    void highlightFadesOut();
    void widthCountsOnlyTheSpecialRows();

private:
    TempHome mHome;
};

void TestTagListWidget::rowsOfTheList()
{
    // A widget never given tags has no rows at all, not even the fixed ones.
    TagListWidget empty(nullptr);
    QCOMPARE(empty.model()->rowCount(), 0);
    QCOMPARE(empty.selectedTags(), Names());

    List l(Names{});
    QCOMPARE(l.rowTexts(), (QStringList{"- show all files -", "- untagged files -"}));
    // With no tags, show all is the chosen row, and selectedTags() reports it as an empty list.
    QVERIFY(l.list.selectionModel()->isSelected(l.row(0)));
    QCOMPARE(l.list.selectedTags(), Names());
    QCOMPARE(l.row(1).data(TagListWidget::NameRole).toString(), Untagged);
    // The two fixed rows cannot be edited; tag rows can.
    QVERIFY(!(l.row(0).flags() & Qt::ItemIsEditable));
    QVERIFY(!(l.row(1).flags() & Qt::ItemIsEditable));

    l.list.setTags({"b", "a"});
    // Tags are listed in the order given, b before a, not sorted.
    QCOMPARE(l.rowTexts(), (QStringList{"- show all files -", "- untagged files -", "b", "a"}));
    QVERIFY(l.row(2).flags() & Qt::ItemIsEditable);
}

void TestTagListWidget::setTagsKeepsTheChosenNames_data()
{
    QTest::addColumn<Names>("chosen");
    QTest::addColumn<Names>("tags");
    QTest::addColumn<Names>("expected");
    QTest::addColumn<bool>("reported");

    QTest::newRow("all chosen names survive") << Names{"Birds", "Hearts"}
                                              << Names{"Anchors", "Birds", "Hearts", "New"}
                                              << Names{"Birds", "Hearts"} << false;
    // Losing the only chosen tag falls back to show all, the empty list, and that change is
    // reported.
    QTest::newRow("the only chosen tag is gone") << Names{"Hearts"} << Names{"Birds"} << Names()
                                                 << true;
    QTest::newRow("one of two chosen tags is gone") << Names{"Birds", "Hearts"}
                                                    << Names{"Birds"} << Names{"Birds"} << true;
    // Untagged is a fixed row, so even an empty tag list keeps it chosen without a signal.
    QTest::newRow("untagged survives every list") << Names{Untagged} << Names() << Names{Untagged}
                                                  << false;
    QTest::newRow("show all stays") << Names() << Names{"x"} << Names() << false;
}

void TestTagListWidget::setTagsKeepsTheChosenNames()
{
    QFETCH(Names, chosen);
    QFETCH(Names, tags);
    QFETCH(Names, expected);
    QFETCH(bool, reported);

    List l;
    l.list.selectTags(chosen);
    QSignalSpy changes(&l.list, &TagListWidget::selectedTagsChanged);
    l.list.setTags(tags);
    QCOMPARE(l.list.selectedTags(), expected);
    // The signal fires only when setTags actually changes the choice, and it then carries the new
    // choice.
    QCOMPARE(changes.size(), reported ? 1 : 0);
    if (reported)
        QCOMPARE(changes.first().first().value<Names>(), expected);
}

void TestTagListWidget::clicksFollowTheSelectionRules_data()
{
    // Rows: 0 show all, 1 untagged, 2 Birds, 3 Flowers, 4 Hearts, 5 Letters.
    QTest::addColumn<Names>("start");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<Names>("expected");

    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("click a tag") << Names() << 3 << 0 << Names{"Flowers"};
    QTest::newRow("ctrl-click a second tag") << Names{"Hearts"} << 2 << ctrl
                                             << Names{"Birds", "Hearts"};
    // Untagged and named tags are never chosen together; ctrl-clicking one kind replaces the
    // other.
    QTest::newRow("ctrl-click untagged while tags are chosen")
        << Names{"Birds", "Hearts"} << 1 << ctrl << Names{Untagged};
    QTest::newRow("ctrl-click a tag while untagged is chosen") << Names{Untagged} << 4 << ctrl
                                                               << Names{"Hearts"};
    // Show all replaces any other choice, and ctrl-clicking away the last chosen tag also falls
    // back to it.
    QTest::newRow("ctrl-click show all while tags are chosen") << Names{"Birds"} << 0 << ctrl
                                                               << Names();
    QTest::newRow("ctrl-click the only chosen tag") << Names{"Flowers"} << 3 << ctrl << Names();
    QTest::newRow("ctrl-click the chosen show-all row") << Names() << 0 << ctrl << Names();
    // Shift-clicking from show all covers rows 2 to 4 only; the untagged row in between is left
    // out.
    QTest::newRow("shift-click from show all to the third tag")
        << Names() << 4 << shift << Names{"Birds", "Flowers", "Hearts"};
    QTest::newRow("click untagged") << Names{"Birds", "Letters"} << 1 << 0 << Names{Untagged};
}

void TestTagListWidget::clicksFollowTheSelectionRules()
{
    QFETCH(Names, start);
    QFETCH(int, row);
    QFETCH(int, modifiers);
    QFETCH(Names, expected);

    List l;
    l.list.selectTags(start);
    QCOMPARE(l.list.selectedTags(), start);
    QSignalSpy changes(&l.list, &TagListWidget::selectedTagsChanged);
    l.click(row, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(l.list.selectedTags(), expected);
    // Whatever the click, some row stays selected and at least one signal is sent, even where the
    // choice ends up the same. The last signal carries the result.
    QVERIFY(l.list.selectionModel()->hasSelection());
    QVERIFY(!changes.isEmpty());
    QCOMPARE(changes.last().first().value<Names>(), expected);
}

void TestTagListWidget::clickBelowTheRowsKeepsTheChoice()
{
    List l;
    l.list.selectTags({"Birds", "Letters"});
    QSignalSpy changes(&l.list, &TagListWidget::selectedTagsChanged);
    // Forty pixels under the last row, a point checked to lie outside every row.
    const QPoint below(20, l.list.visualRect(l.row(5)).bottom() + 40);
    QVERIFY(!l.list.indexAt(below).isValid());
    QTest::mouseClick(l.list.viewport(), Qt::LeftButton, {}, below);
    QTest::mouseClick(l.list.viewport(), Qt::LeftButton, Qt::ControlModifier, below);
    QCOMPARE(l.list.selectedTags(), (Names{"Birds", "Letters"}));
    // Neither a plain click nor a ctrl click on empty space clears or alters the choice.
    QCOMPARE(changes.size(), 0);
}

void TestTagListWidget::selectTagsOfUnknownNamesChoosesShowAll()
{
    List l;
    l.list.selectTags({"Birds"});
    // Names are matched exactly, so birds does not find Birds. With no match, the list falls back
    // to show all and moves the current index to row 0.
    l.list.selectTags({"nope", "birds"});
    QCOMPARE(l.list.selectedTags(), Names());
    QVERIFY(l.list.selectionModel()->isSelected(l.row(0)));
    QCOMPARE(l.list.currentIndex(), l.row(0));
}

void TestTagListWidget::addingOpensAnEditorBelowTheChosenTag_data()
{
    QTest::addColumn<Names>("chosen");
    QTest::addColumn<int>("newRow");

    // With exactly one chosen tag, the placeholder goes directly below it: Flowers at row 3 gives
    // row 4. In every other case the placeholder goes in at row 1.
    QTest::newRow("one tag chosen") << Names{"Flowers"} << 4;
    QTest::newRow("show all chosen") << Names() << 1;
    QTest::newRow("untagged chosen") << Names{Untagged} << 1;
    QTest::newRow("two tags chosen") << Names{"Birds", "Hearts"} << 1;
}

void TestTagListWidget::addingOpensAnEditorBelowTheChosenTag()
{
    QFETCH(Names, chosen);
    QFETCH(int, newRow);

    List l;
    l.list.selectTags(chosen);
    QSignalSpy changes(&l.list, &TagListWidget::selectedTagsChanged);
    l.list.startAddingTag();
    // Six rows plus the placeholder.
    QCOMPARE(l.list.model()->rowCount(), 7);
    QCOMPARE(l.row(newRow).data().toString(), QString("<enter tag name>"));
        QVERIFY(l.editor());
    QCOMPARE(l.editor()->text(), QString("<enter tag name>"));
    // Opening the editor leaves the choice alone and sends no selectedTagsChanged.
    QCOMPARE(l.list.selectedTags(), chosen);
    QCOMPARE(changes.size(), 0);
}

void TestTagListWidget::committedNewNameIsTrimmedAndReportedAfterTheCommit()
{
    List l;
    QSignalSpy added(&l.list, &TagListWidget::tagAdded);
    l.list.startAddingTag();
    QLineEdit* editor = l.editor();
    QVERIFY(editor);
    QTest::keyClicks(editor, "  Roses  ");
    QTest::keyClick(editor, Qt::Key_Return);
    // The commit has returned before anyone hears of the name.
    QCOMPARE(added.size(), 0);
    QTRY_COMPARE(added.size(), 1);
    // The blanks typed around the name are trimmed from the reported name.
    QCOMPARE(added.first().first().toString(), QString("Roses"));
    // The model keeps the added row, seven in all, and focus returns from the editor to the list.
    QCOMPARE(l.list.tagModel()->rowCount(), 7);
    QVERIFY(l.list.hasFocus());
}

void TestTagListWidget::cancelledNewRowLeavesNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("escape") << true;
    // Committing the placeholder text unchanged is treated like Escape: the row goes away and
    // nothing is added.
    QTest::newRow("placeholder committed unchanged") << false;
}

void TestTagListWidget::cancelledNewRowLeavesNothing()
{
    QFETCH(bool, escape);

    List l;
    QSignalSpy added(&l.list, &TagListWidget::tagAdded);
    const QStringList before = l.rowTexts();
    l.list.startAddingTag();
    QVERIFY(l.editor());
    if (escape)
        QTest::keyClicks(l.editor(), "Half typed");
    QTest::keyClick(l.editor(), escape ? Qt::Key_Escape : Qt::Key_Return);
    // Lets any queued report arrive before checking that none did.
    runQueuedEvents(&l.list);
    QCOMPARE(l.rowTexts(), before);
    QCOMPARE(added.size(), 0);
}

void TestTagListWidget::editorOpensOnlyOnTheOneChosenTag_data()
{
    QTest::addColumn<Names>("chosen");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<bool>("opens");

    const int ctrl = Qt::ControlModifier;
    // A plain double click on a tag opens the editor. A ctrl-double-click, which leaves two tags
    // chosen, does not, and neither does the untagged row.
    QTest::newRow("double-click a tag") << Names() << 4 << 0 << true << true;
    QTest::newRow("ctrl-double-click a second tag") << Names{"Birds"} << 4 << ctrl << true
                                                    << false;
    QTest::newRow("double-click untagged") << Names() << 1 << 0 << true << false;
    // F2 opens the editor only when the current row is the sole chosen tag.
    QTest::newRow("edit key on the chosen tag") << Names{"Hearts"} << 4 << 0 << false << true;
    QTest::newRow("edit key on two chosen tags") << Names{"Birds", "Hearts"} << 4 << 0 << false
                                                 << false;
    QTest::newRow("edit key on an unchosen tag") << Names{"Birds"} << 4 << 0 << false << false;
}

void TestTagListWidget::editorOpensOnlyOnTheOneChosenTag()
{
    QFETCH(Names, chosen);
    QFETCH(int, row);
    QFETCH(int, modifiers);
    QFETCH(bool, doubleClick);
    QFETCH(bool, opens);

    List l;
    l.list.selectTags(chosen);
    if (doubleClick) {
        // A double click is a click followed by the double-click event.
        const QPoint at = l.list.visualRect(l.row(row)).center();
        QTest::mouseClick(l.list.viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), at);
        QTest::mouseDClick(l.list.viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), at);
    } else {
        l.list.setFocus();
        // Moves the current row without touching the selection, so F2 acts on a row that may not
        // be the chosen one.
        l.list.selectionModel()->setCurrentIndex(l.row(row), QItemSelectionModel::NoUpdate);
        QTest::keyClick(&l.list, Qt::Key_F2);
    }
    QCOMPARE(l.editor() != nullptr, opens);
}

void TestTagListWidget::renameReportsOnlyRealChanges_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<QString>("newName");

    QTest::newRow("new name") << "Swans" << true << "Swans";
    QTest::newRow("blanks around a new name") << " Swans " << true << "Swans";
    // Blanks around the old name trim back to Birds, so nothing is reported and the row shows
    // Birds again.
    QTest::newRow("same name with blanks") << "  Birds " << false << "";
    // A change of case alone counts as a rename, and an emptied name is still reported, with an
    // empty new name.
    QTest::newRow("case differs") << "birds" << true << "birds";
    QTest::newRow("empty") << "" << true << "";
}

void TestTagListWidget::renameReportsOnlyRealChanges()
{
    QFETCH(QString, typed);
    QFETCH(bool, reported);
    QFETCH(QString, newName);

    List l;
    l.list.selectTags({"Birds"});
    QSignalSpy renamed(&l.list, &TagListWidget::tagRenamed);
    l.list.startRenamingTag();
    QLineEdit* editor = l.editor();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString("Birds"));
    // Selecting all the text first makes the typed text replace Birds; Backspace clears it for the
    // empty row.
    editor->selectAll();
    if (typed.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    else
        QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    runQueuedEvents(&l.list);
    QCOMPARE(renamed.size(), reported ? 1 : 0);
    if (reported)
        QCOMPARE(renamed.first(), (QVariantList{QString("Birds"), newName}));
    else
        QCOMPARE(l.row(2).data().toString(), QString("Birds"));
}

void TestTagListWidget::listRebuiltWhileHearingOfANewTag()
{
    List l;
    Names tags{"Birds", "Flowers", "Hearts", "Letters"};
    // As the tags box does: hearing of the name, it stores it and rebuilds every row.
    connect(&l.list, &TagListWidget::tagAdded, &l.list, [&](const QString& name) {
        // Runs inside the tagAdded handler and replaces every row while the widget is still
        // reporting the add.
        tags.append(name);
        std::sort(tags.begin(), tags.end());
        l.list.setTags(tags);
    });
    l.list.startAddingTag();
    QTest::keyClicks(l.editor(), "Moons");
    QTest::keyClick(l.editor(), Qt::Key_Return);
    QTRY_COMPARE(l.rowTexts().mid(2),
                 (QStringList{"Birds", "Flowers", "Hearts", "Letters", "Moons"}));
    // Moons lands at row 6 after sorting, and the newly added tag is painted in the palette's
    // highlight colour.
    const QColor highlight = l.row(6).data(Qt::BackgroundRole).value<QBrush>().color();
    QCOMPARE(highlight.rgb(), QApplication::palette().color(QPalette::Highlight).rgb());
}

void TestTagListWidget::changeHeardOnlyAfterTheItemChangeReturns()
{
    List l;
    Names heard;
    connect(&l.list, &TagListWidget::tagRenamed, &l.list,
            [&](const QString& oldName, const QString& newName) {
                heard = {oldName, newName};
                l.list.setTags({"Anchors", "Flowers", "Hearts", "Letters"});
            });
    // Another listener of the same change still finds its item whole.
    QString seenByOthers;
    connect(l.list.tagModel(), &QStandardItemModel::itemChanged, &l.list,
            [&](QStandardItem* item) { seenByOthers = item->text(); });
    // Editing the model directly, not through the editor, still counts as a rename.
    QVERIFY(l.list.tagModel()->setData(l.row(2), "Anchors"));
    // When setData returns, tagRenamed has not fired yet, while the itemChanged listener has
    // already seen the new text.
    QCOMPARE(heard, Names());
    QCOMPARE(seenByOthers, QString("Anchors"));
    // Once the queued report runs, the handler's setTags replaces the rows with the new list.
    QTRY_COMPARE(heard, (Names{"Birds", "Anchors"}));
    QCOMPARE(l.rowTexts().mid(2), (QStringList{"Anchors", "Flowers", "Hearts", "Letters"}));
}

void TestTagListWidget::contextMenuActsOnTheRightTags_data()
{
    QTest::addColumn<Names>("chosen");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<Names>("removed");
    QTest::addColumn<bool>("editing");

    const Names three{"Birds", "Flowers", "Hearts"};
    // Right-clicking a chosen tag while several are chosen offers one entry covering all of them,
    // and no rename.
    QTest::newRow("one of three chosen tags") << three << 3 << QStringList{"Remove 3 tags"}
                                              << "Remove 3 tags" << three << false;
    // On an unchosen tag, the menu acts on that tag alone and leaves the choice unchanged.
    QTest::newRow("an unchosen tag") << three << 5
                                     << QStringList{"Remove 'Letters'", "Rename 'Letters'"}
                                     << "Remove 'Letters'" << Names{"Letters"} << false;
    QTest::newRow("rename an unchosen tag") << Names{"Birds"} << 4
                                            << QStringList{"Remove 'Hearts'", "Rename 'Hearts'"}
                                            << "Rename 'Hearts'" << Names() << true;
    // An empty choice picks no entry, so nothing is removed and no editor opens.
    QTest::newRow("nothing chosen from the menu") << Names{"Birds"} << 2
                                                  << QStringList{"Remove 'Birds'", "Rename 'Birds'"}
                                                  << "" << Names() << false;
}

void TestTagListWidget::contextMenuActsOnTheRightTags()
{
    QFETCH(Names, chosen);
    QFETCH(int, row);
    QFETCH(QStringList, entries);
    QFETCH(QString, choice);
    QFETCH(Names, removed);
    QFETCH(bool, editing);

    List l;
    l.list.selectTags(chosen);
    RecordedActions records;
    QSignalSpy removals(&l.list, &TagListWidget::removeTags);
    MenuChooser chooser(choice);
    l.list.onCustomContextMenuRequested(l.list.visualRect(l.row(row)).center());
    QCOMPARE(chooser.entries, entries);
    // Each right-click records this one action, whichever entry is picked.
    QCOMPARE(records.actions, QStringList{"Tags|tag right-clicked"});
    QCOMPARE(removals.size(), removed.isEmpty() ? 0 : 1);
    if (!removed.isEmpty())
        QCOMPARE(removals.first().first().value<Names>(), removed);
    QCOMPARE(l.editor() != nullptr, editing);
    // Removing or renaming from the menu does not by itself change the choice.
    QCOMPARE(l.list.selectedTags(), chosen);
}

// "&" in a tag name is no shortcut letter in the menu.
void TestTagListWidget::contextMenuShowsTheNameAsWritten()
{
    List l({"Tom&Jerry"});
    MenuChooser chooser(QString{});
    l.list.onCustomContextMenuRequested(l.list.visualRect(l.row(2)).center());
    // QMenu reads a single & as a mnemonic marker, so the entry text doubles it.
    QCOMPARE(chooser.entries, (QStringList{"Remove 'Tom&&Jerry'", "Rename 'Tom&&Jerry'"}));
}

void TestTagListWidget::highlightFadesOut()
{
    List l;
    l.list.highlightTag("Hearts");
    // An unknown name is ignored and does not cancel the Hearts highlight, which starts fully
    // opaque.
    l.list.highlightTag("not a tag");
    const QColor start = l.row(4).data(Qt::BackgroundRole).value<QBrush>().color();
    QCOMPARE(start.alphaF(), 1.0f);
    // Within three seconds, the background fades to the palette's Base colour.
    QTRY_COMPARE_WITH_TIMEOUT(l.row(4).data(Qt::BackgroundRole).value<QBrush>().color(),
                              l.list.palette().color(QPalette::Base), 3000);
}

void TestTagListWidget::widthCountsOnlyTheSpecialRows()
{
    List shortNames({"a"});
    List longNames({QString(200, QLatin1Char('w'))});
    QVERIFY(shortNames.list.minimumContentWidth() > 0);
    // A 200-character tag gives the same width as a one-letter tag, so tag names do not widen the
    // list; only the fixed rows count.
    QCOMPARE(longNames.list.minimumContentWidth(), shortNames.list.minimumContentWidth());
}

QY_TEST_MAIN(TestTagListWidget)
#include "test_tag_list_widget.moc"
