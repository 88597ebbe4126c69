/*
 * Qt test cases for PropertyList, a container of Property items held by shared pointers, covering
 * sorted insertion, undo commands, observer announcements, parent bookkeeping, typed lists and
 * batch adds. Each test builds its own GProject, whose undo stack records the undoable edits, and
 * init resets the ChangeManager singleton before every test. A RecordingObserver from the fixture
 * counts the change announcements a list makes. The helper names flattens a list into each item's
 * sortName, so that orderings can be compared as plain string lists.
 */
#include "model_fixture.h"

#include "foundation/Error.h"
#include "properties/GProject.h"
#include "properties/Observable.h"
#include "properties/PropertyList.h"
#include "properties/PropertyStruct.h"
#include "properties/PropertyValues.h"
#include "support/main/TestMain.h"

#include <QtTest>

namespace {

// A list item that sorts by its text.
class Named : public PropertyString
{
public:
    Named(GProject* project, const QString& name) : PropertyString(project, name) {}
    // The sort name is the string value itself, so a sorted list orders these items alphabetically
    // by their text.
    QString sortName() const override { return value(); }
};

// Sorts by name but counts how often it is asked to compare.
class CountingNamed : public Named
{
public:
    // The counter is only pointed to, so the int must outlive every item made with it.
    CountingNamed(GProject* project, const QString& name, int* counter)
        : Named(project, name), mCounter(counter)
    {
    }
    bool lessThan(const QString& other) const override
    {
        // The count goes up before delegating, so each call the list makes is counted once,
        // whatever the result.
        ++*mCounter;
        return Named::lessThan(other);
    }

private:
    int* mCounter;
};

// Never left out of a written document.
class NeverOmitted : public PropertyInt
{
public:
    using PropertyInt::PropertyInt;
    // Returning false makes an equal value still count as different in valueEquals, as
    // valueEqualsComparesItemsInOrder shows for a list that holds one of these.
    bool mayOmitWhenDefault() const override { return false; }
};

// Items without a sort name, such as a PropertyInt, come out as null strings.
QStringList names(const PropertyList& list)
{
    QStringList result;
    for (int i = 0; i < list.count(); ++i)
        result << list.at(i)->sortName();
    return result;
}

} // namespace

class TestPropertyList : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test slot, so state left in the ChangeManager singleton by one test does
    // not reach the next.
    void init() { ChangeManager::resetInstance(); }

    // The second constructor argument makes the list sorted. Adding c, a, b gives a, b, c, and
    // secondB goes after the first b, at index 2. The undoable add of thirdB then lands at index
    // 3, behind both earlier b items, so equal names keep their insertion order on both add paths.
    void sortedInsertionGoesAfterEqualNames()
    {
        GProject project;
        PropertyList list(&project, true, "item");
        for (const char* n : {"c", "a", "b"})
            list.addWithoutUndo(new Named(&project, n));
        auto* secondB = new Named(&project, "b");
        list.addWithoutUndo(secondB);
        QCOMPARE(names(list), (QStringList{"a", "b", "b", "c"}));
        auto* thirdB = new Named(&project, "b");
        list.add(thirdB, "add");
        QCOMPARE(names(list), (QStringList{"a", "b", "b", "b", "c"}));
        QCOMPARE(list.at(3), thirdB);
        QCOMPARE(list.at(2), secondB);
    }

    // After a, b and c are in place, adding d costs exactly one lessThan call. This shows the list
    // tests the tail first, before any search, when an item belongs at the end.
    void itemAtEndCostsOneComparison()
    {
        GProject project;
        PropertyList list(&project, true, "item");
        int comparisons = 0;
        list.addWithoutUndo(new CountingNamed(&project, "a", &comparisons));
        QCOMPARE(comparisons, 0); // empty list: no comparison at all
        list.addWithoutUndo(new CountingNamed(&project, "b", &comparisons));
        list.addWithoutUndo(new CountingNamed(&project, "c", &comparisons));
        // Discards the comparisons made while building a, b, c, so only the cost of adding d is
        // measured.
        comparisons = 0;
        list.addWithoutUndo(new CountingNamed(&project, "d", &comparisons));
        QCOMPARE(comparisons, 1);
        QCOMPARE(names(list).last(), QStringLiteral("d"));
    }

    // An unsorted list (false) keeps c, a, b as given. A sorted list of PropertyInt items, whose
    // sort name is null, also keeps insertion order: the values 3, 2, 1 stay where they were
    // added.
    void unsortedAndNamelessListsKeepInsertionOrder()
    {
        GProject project;
        PropertyList unsorted(&project, false, "item");
        for (const char* n : {"c", "a", "b"})
            unsorted.addWithoutUndo(new Named(&project, n));
        QCOMPARE(names(unsorted), (QStringList{"c", "a", "b"}));

        PropertyList nameless(&project, true, "item");
        QList<Property*> added;
        for (int i = 0; i < 3; ++i) {
            added << new PropertyInt(&project, 3 - i);
            nameless.addWithoutUndo(added.last());
        }
        for (int i = 0; i < 3; ++i)
            QCOMPARE(nameless.at(i), added.at(i));
    }

    // The same shared item sits at indexes 0 and 2. Removing it by pointer drops both entries in
    // one undo command and clears its parent.
    void removeObjectHeldTwiceInOneCommand()
    {
        GProject project;
        PropertyList list(&project, false, "item");
        QSharedPointer<Property> item(new Named(&project, "x"));
        list.addSharedWithoutUndo(item);
        list.addWithoutUndo(new Named(&project, "y"));
        list.addSharedWithoutUndo(item);
        list.remove(item.data(), "remove");
        QCOMPARE(names(list), (QStringList{"y"}));
        QCOMPARE(project.undoStack()->count(), 1);
        QCOMPARE(item->parent(), nullptr);
    }

    // Clearing an empty list, removing an item the list does not hold and sorting a list that is
    // already in order push no command and announce nothing. The two counted announcements come
    // from the two addWithoutUndo calls.
    void noOpEditsPushAndAnnounceNothing()
    {
        GProject project;
        PropertyList list(&project, false, "item");
        RecordingObserver o;
        list.registerObserver(&o);
        list.clear("clear");
        Named stranger(&project, "s");
        list.addWithoutUndo(new Named(&project, "a"));
        list.addWithoutUndo(new Named(&project, "b"));
        QCOMPARE(o.changedCount(), 2);
        list.remove(&stranger, "remove");
        list.sort();
        QCOMPARE(project.undoStack()->count(), 0);
        QCOMPARE(o.changedCount(), 2);
    }

    // Sorting an unsorted list is recorded as a command with the text "sort list", and undoing it
    // restores c, a, b.
    void sortIsUndoable()
    {
        GProject project;
        PropertyList list(&project, false, "item");
        for (const char* n : {"c", "a", "b"})
            list.addWithoutUndo(new Named(&project, n));
        list.sort();
        QCOMPARE(names(list), (QStringList{"a", "b", "c"}));
        QCOMPARE(project.undoStack()->command(0)->text(), QStringLiteral("sort list"));
        project.undoStack()->undo();
        QCOMPARE(names(list), (QStringList{"c", "a", "b"}));
    }

    // Undoing the add clears the item's parent but does not destroy the item. Redo puts back the
    // same pointer and sets the parent again.
    void undoOfAddKeepsItemAliveWithoutParent()
    {
        GProject project;
        PropertyList list(&project, false, "item");
        auto* item = new Named(&project, "x");
        list.add(item, "add");
        QCOMPARE(item->parent(), &list);
        project.undoStack()->undo();
        QVERIFY(list.isEmpty());
        QCOMPARE(item->parent(), nullptr);
        QCOMPARE(item->value(), QStringLiteral("x")); // still alive, held by the command
        project.undoStack()->redo();
        QCOMPARE(list.at(0), item);
        QCOMPARE(item->parent(), &list);
    }

    void removeWithoutUndoReleasesTheItem()
    {
        GProject project;
        PropertyList list(&project, false, "item");
        QSharedPointer<Property> item(new Named(&project, "x"));
        list.addSharedWithoutUndo(item);
        QWeakPointer<Property> weak = item;
        Property* raw = item.data();
        // From here on the list holds the only strong reference, so removing the item from the
        // list destroys it.
        item.reset();
        // Observers hear of the removal while the item still exists, already without parent.
        RecordingObserver o;
        bool aliveWithoutParent = false;
        o.onChanged = [&](const Observable*) {
            aliveWithoutParent = !weak.isNull() && raw->parent() == nullptr;
        };
        list.registerObserver(&o);
        list.removeWithoutUndo(0);
        QCOMPARE(o.changedCount(), 1);
        QVERIFY(aliveWithoutParent);
        // By now the item is gone, so it is destroyed only after the observers have been told.
        QVERIFY(weak.isNull());
        QCOMPARE(project.undoStack()->count(), 0);
    }

    // Each row starts from a, b, c. Removing index 1 leaves a, c, and setValue with {c, a} drops b
    // and reverses the rest.
    void undoableEditsReplaceTheWholeSequence_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("remove at index") << "remove" << QStringList{"a", "c"};
        QTest::newRow("clear") << "clear" << QStringList{};
        QTest::newRow("set value") << "setValue" << QStringList{"c", "a"};
    }
    void undoableEditsReplaceTheWholeSequence()
    {
        QFETCH(QString, edit);
        QFETCH(QStringList, after);
        GProject project;
        GUndoStack* stack = project.undoStack();
        PropertyList list(&project, false, "item");
        for (const char* n : {"a", "b", "c"})
            list.addWithoutUndo(new Named(&project, n));
        // This snapshot holds shared pointers, so items dropped by the edit stay alive and their
        // parents can still be checked.
        const PropertyList::Items before = list.items();
        RecordingObserver o;
        list.registerObserver(&o);

        if (edit == "remove")
            list.remove(1, "edit");
        else if (edit == "clear")
            list.clear("edit");
        else
            list.setValue({before.at(2), before.at(0)}, "edit");

        QCOMPARE(names(list), after);
        // One edit gives one announcement and one command with the caller's text and id -1.
        QCOMPARE(o.changedCount(), 1);
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->command(0)->text(), QStringLiteral("edit"));
        QCOMPARE(stack->command(0)->id(), -1);
        // Items the edit kept must still have the list as parent; dropped ones must have none.
        for (const QSharedPointer<Property>& item : before) {
            QCOMPARE(item->parent(),
                     list.items().contains(item) ? static_cast<Property*>(&list) : nullptr);
        }

        stack->undo();
        QCOMPARE(list.items(), before);
        for (const QSharedPointer<Property>& item : before)
            QCOMPARE(item->parent(), &list);
        stack->redo();
        QCOMPARE(names(list), after);
        // Three announcements in all: one each for the edit, the undo and the redo.
        QCOMPARE(o.changedCount(), 3);
    }

    // Setting the same sequence without undo still announces once, while the undoable setValue
    // with the same sequence pushes no command.
    void settingTheSameSequenceStillAnnounces()
    {
        GProject project;
        PropertyList list(&project, false, "item");
        list.addWithoutUndo(new Named(&project, "x"));
        RecordingObserver o;
        list.registerObserver(&o);
        list.setValueWithoutUndoAndAnnounceChange(list.items());
        QCOMPARE(o.changedCount(), 1);
        list.setValue(list.items(), "same");
        QCOMPARE(project.undoStack()->count(), 0);
    }

    // In both the unsorted and the sorted list, the earlier of the two "m" items is found. In the
    // sorted list they keep insertion order, because equal names go after each other. "n" and
    // "zz", which sorts past the last item, give null.
    void findByNameReturnsFirstMatch()
    {
        GProject project;
        for (bool sorted : {false, true}) {
            PropertyList list(&project, sorted, "item");
            auto* first = new Named(&project, "m");
            list.addWithoutUndo(new Named(&project, "a"));
            list.addWithoutUndo(first);
            list.addWithoutUndo(new Named(&project, "m"));
            list.addWithoutUndo(new Named(&project, "z"));
            QCOMPARE(list.findByName("m"), first);
            QCOMPARE(list.findByName("n"), nullptr);
            QCOMPARE(list.findByName("zz"), nullptr);
        }
    }

    void valueEqualsComparesItemsInOrder()
    {
        GProject project;
        PropertyList a(&project, false, "item"), b(&project, false, "other");
        // Two empty lists are equal even though their item tags differ, so the tag takes no part
        // in the comparison.
        QVERIFY(a.valueEquals(b));
        a.addWithoutUndo(new PropertyInt(&project, 1));
        QVERIFY(!a.valueEquals(b));
        b.addWithoutUndo(new PropertyInt(&project, 1));
        QVERIFY(a.valueEquals(b));
        PropertyInt notAList(&project, 1);
        // A property that is not a list is never equal to one.
        QVERIFY(!a.valueEquals(notAList));

        // An item that must always be written makes its list unequal even to itself.
        PropertyList pinned(&project, false, "item");
        pinned.addWithoutUndo(new NeverOmitted(&project, 1));
        QVERIFY(!pinned.valueEquals(pinned));
    }

    void itemTagsAndTypedLists()
    {
        GProject project;
        // A typed list accepts only Named items and writes each one under the tag "name".
        PropertyListT<Named> list(&project, true, "name");
        QCOMPARE(list.itemTagName(), QStringLiteral("name"));
        auto* n = new Named(&project, "a");
        list.add(n, "add");
        QCOMPARE(list.itemTagName(n), QStringLiteral("name"));
        QCOMPARE(list.at(0), n);
        QCOMPARE(list.findByName("a"), n);

        auto* wrong = new PropertyInt(&project, 1);
        try {
            list.add(static_cast<Property*>(wrong), "add");
            QFAIL("expected ErrorTypeConflict");
        } catch (const ErrorTypeConflict& e) {
            QCOMPARE(e.messageTemplate(),
                     QStringLiteral("cannot add property to list (expected item tag 'name'): "
                                    "wrong type"));
        }
        // The refused add leaves the count at 1. Null raw or shared pointers are refused the same
        // way.
        QCOMPARE(list.count(), 1);
        QVERIFY_THROWS_EXCEPTION(ErrorTypeConflict, list.addWithoutUndo(nullptr));
        QVERIFY_THROWS_EXCEPTION(ErrorTypeConflict,
                                 list.addSharedWithoutUndo(QSharedPointer<Property>()));
        // Only the one successful add is on the stack, so the failed adds pushed nothing.
        QCOMPARE(project.undoStack()->count(), 1);
        // The list never took wrong, so the test deletes it itself.
        delete wrong;

        // An item of another class that got in through the untyped base; without a sort name
        // it sorts first.
        list.PropertyList::addWithoutUndo(new PropertyInt(&project, 2));
        try {
            list.sharedAt(0);
            QFAIL("expected ErrorTypeConflict");
        } catch (const ErrorTypeConflict& e) {
            QCOMPARE(e.messageTemplate(),
                     QStringLiteral("element at index 0 in list (expected item tag 'name') has "
                                    "wrong type"));
        }
    }

    // Adding a batch gives each list exactly the order adding the items one by one gives,
    // with one announcement and no undo command.
    void batchAddOrdersAsAddingOneByOne_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("batch");
        QTest::newRow("empty sorted, shuffled") << true << QStringList() << QStringList{"d", "b", "a", "c"};
        QTest::newRow("empty sorted, in order") << true << QStringList() << QStringList{"a", "b", "c"};
        QTest::newRow("empty sorted, equal names") << true << QStringList() << QStringList{"b", "a", "b", "a", "b"};
        QTest::newRow("filled sorted") << true << QStringList{"b", "d"} << QStringList{"e", "a", "d", "c"};
        QTest::newRow("filled, out of order") << true << QStringList{"d", "b"} << QStringList{"c", "a"};
        QTest::newRow("unsorted") << false << QStringList{"z"} << QStringList{"c", "a", "b"};
    }
    // Both lists get twin items with the same names: oneByOne through single adds, batched through
    // one addSharedListWithoutUndo call.
    void batchAddOrdersAsAddingOneByOne()
    {
        QFETCH(bool, sorted);
        QFETCH(QStringList, before);
        QFETCH(QStringList, batch);
        GProject project;
        PropertyList oneByOne(&project, sorted, "item");
        PropertyList batched(&project, sorted, "item");
        QHash<Property*, int> rank;
        for (const QString& n : before) {
            // Placed directly, so that a list out of order stays out of order.
            QSharedPointer<Property> a(new Named(&project, n)), b(new Named(&project, n));
            // setValueWithoutUndoAndAnnounceChange places the starting items exactly as given, so
            // the "d", "b" row starts out of order even though the list is sorted.
            oneByOne.setValueWithoutUndoAndAnnounceChange(oneByOne.items() << a);
            batched.setValueWithoutUndoAndAnnounceChange(batched.items() << b);
            rank.insert(a.data(), rank.size());
            // Twins share a rank. For the first name, a gets rank.size() = 0, the size becomes 1
            // and b gets 1 - 1 = 0. Comparing ranks then tells equal names apart by their origin.
            rank.insert(b.data(), rank.size() - 1);
        }
        PropertyList::Items items;
        for (const QString& n : batch) {
            auto* a = new Named(&project, n);
            auto* b = new Named(&project, n);
            rank.insert(a, rank.size());
            rank.insert(b, rank.size() - 1);
            oneByOne.addWithoutUndo(a);
            items << QSharedPointer<Property>(b);
        }
        RecordingObserver o;
        batched.registerObserver(&o);
        batched.addSharedListWithoutUndo(items);
        QCOMPARE(o.changedCount(), 1);
        QCOMPARE(project.undoStack()->count(), 0);
        QCOMPARE(batched.count(), oneByOne.count());
        for (int i = 0; i < batched.count(); ++i) {
            // Equal ranks at every index mean the batch placed each twin where its single-add twin
            // ended up.
            QCOMPARE(rank.value(batched.at(i)), rank.value(oneByOne.at(i)));
            QCOMPARE(batched.at(i)->parent(), &batched);
        }
    }

    // The batch stops at the foreign item. c and a are already in and sorted to a, c; b, after
    // wrong, is never added, and wrong is left without a parent.
    void batchAddToTypedListStopsAtForeignItem()
    {
        GProject project;
        PropertyListT<Named> list(&project, true, "name");
        QSharedPointer<Property> c(new Named(&project, "c")), a(new Named(&project, "a"));
        QSharedPointer<Property> wrong(new PropertyInt(&project, 1));
        QSharedPointer<Property> b(new Named(&project, "b"));
        try {
            list.addSharedListWithoutUndo({c, a, wrong, b});
            QFAIL("expected ErrorTypeConflict");
        } catch (const ErrorTypeConflict& e) {
            QCOMPARE(e.messageTemplate(),
                     QStringLiteral("cannot add property to list (expected item tag 'name'): "
                                    "wrong type"));
        }
        QCOMPARE(names(list), (QStringList{"a", "c"}));
        QCOMPARE(wrong->parent(), nullptr);
    }

    // Replacing a sorted typed list with b, a sorts it to a, b, announces once, pushes no command
    // and adopts the items.
    void replaceListSortsWithoutUndo()
    {
        GProject project;
        PropertyListT<Named> list(&project, true, "name");
        RecordingObserver o;
        list.registerObserver(&o);
        QSharedPointer<Named> b(new Named(&project, "b")), a(new Named(&project, "a"));
        list.replaceListWithoutUndo({b, a});
        QCOMPARE(names(list), (QStringList{"a", "b"}));
        QCOMPARE(project.undoStack()->count(), 0);
        QCOMPARE(o.changedCount(), 1);
        QCOMPARE(a->parent(), &list);
    }

    // The item outlives the list through the test's shared pointer, and the list's destruction
    // clears its parent.
    void destroyingListClearsParentsOfSurvivors()
    {
        GProject project;
        QSharedPointer<Property> item(new Named(&project, "x"));
        {
            PropertyList list(&project, false, "item");
            list.addSharedWithoutUndo(item);
        }
        QCOMPARE(item->parent(), nullptr);
    }
};

QY_TEST_GUILESS_MAIN(TestPropertyList)
#include "test_property_list.moc"
