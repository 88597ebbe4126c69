#include "model_fixture.h"

#include "foundation/GLogServer.h"
#include "properties/GProject.h"
#include "properties/GUndoStack.h"
#include "properties/Observable.h"
#include "properties/PropertyList.h"
#include "properties/PropertyStruct.h"
#include "properties/PropertyValues.h"
#include "properties/SharedValueUndoCommand.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// A target outside the property tree, to drive the template push directly.
class Counter : public Observable
{
public:
    void set(const int& v)
    {
        value = v;
        announceChange();
    }
    void setOther(const int& v)
    {
        other = v;
        announceChange();
    }
    int value = 0;
    int other = 0;
};

// A list of records, each a list holding one value, as a catalog holds its records: the
// records are shared by the list alone, so one that leaves it is freed.
struct Records
{
    explicit Records(GProject& project, int count) : list(&project, false, "record")
    {
        for (int i = 0; i < count; ++i) {
            auto* record = new PropertyList(&project, false, "value");
            record->addWithoutUndo(new PropertyInt(&project, 0));
            list.addWithoutUndo(record);
        }
    }
    PropertyInt* value(int i) const
    {
        return static_cast<PropertyInt*>(static_cast<PropertyList*>(list.at(i))->at(0));
    }
    // The records at the given places leave the list, as a rescan drops those of deleted files.
    QWeakPointer<Property> drop(const QList<int>& places)
    {
        PropertyList::Items kept;
        QWeakPointer<Property> dropped;
        for (int i = 0; i < list.count(); ++i) {
            if (places.contains(i))
                dropped = list.sharedAt(i);
            else
                kept.append(list.sharedAt(i));
        }
        list.setValueWithoutUndoAndAnnounceChange(kept);
        return dropped;
    }

    PropertyList list;
};

} // namespace

class TestUndoStack : public QObject
{
    Q_OBJECT

private slots:
    void init() { ChangeManager::resetInstance(); }

    void consecutiveEditsMergeKeepingFirstOldValue()
    {
        GProject project;
        PropertyInt p(&project, 1);
        GUndoStack* stack = project.undoStack();
        p.setValue(2, "first");
        p.setValue(3, "second");
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->command(0)->text(), QStringLiteral("second"));
        stack->undo();
        QCOMPARE(p.value(), 1);
        stack->redo();
        QCOMPARE(p.value(), 3);
    }

    void backAndForthMergesIntoOneCommand()
    {
        GProject project;
        PropertyString p(&project, "a");
        p.setValue("b", "t");
        p.setValue("a", "t");
        QCOMPARE(project.undoStack()->count(), 1);
        QCOMPARE(p.value(), QStringLiteral("a"));
        project.undoStack()->undo();
        QCOMPARE(p.value(), QStringLiteral("a"));
    }

    void editOfAnotherPropertyBreaksMerge()
    {
        GProject project;
        PropertyInt p(&project, 0), q(&project, 0);
        p.setValue(1, "p");
        q.setValue(1, "q");
        p.setValue(2, "p");
        QCOMPARE(project.undoStack()->count(), 3);
    }

    void noMergeAcrossCleanIndex()
    {
        GProject project;
        PropertyInt p(&project, 0);
        p.setValue(1, "p");
        project.undoStack()->setClean();
        p.setValue(2, "p");
        QCOMPARE(project.undoStack()->count(), 2);
    }

    void discontinuousChainDoesNotMerge()
    {
        // Same target and id, but the second command does not start where the first ended.
        GUndoStack stack;
        Counter c;
        stack.push<Counter, int>(&c, &Counter::set, 0, 1, "a", true, true);
        stack.push<Counter, int>(&c, &Counter::set, 5, 6, "b", true, true);
        QCOMPARE(stack.count(), 2);
        stack.push<Counter, int>(&c, &Counter::set, 6, 7, "c", true, true);
        QCOMPARE(stack.count(), 2);
        // Same target and a continuous chain, but another setter.
        stack.push<Counter, int>(&c, &Counter::setOther, 7, 8, "d", true, true);
        QCOMPARE(stack.count(), 3);
        QCOMPARE(stack.command(2)->id(), stack.command(1)->id());
    }

    void nonMergeableCommandsStaySeparate()
    {
        GUndoStack stack;
        Counter c;
        stack.push<Counter, int>(&c, &Counter::set, 0, 1, "a", false, true);
        stack.push<Counter, int>(&c, &Counter::set, 1, 2, "b", false, true);
        QCOMPARE(stack.count(), 2);
        QCOMPARE(stack.command(0)->id(), -1);
    }

    void equalValuesPushNothing()
    {
        GUndoStack stack;
        Counter c;
        RecordingObserver o;
        c.registerObserver(&o);
        stack.push<Counter, int>(&c, &Counter::set, 4, 4, "a", true, true);
        QCOMPARE(stack.count(), 0);
        QCOMPARE(o.changedCount(), 0);
    }

    void mergeIdDerivesFromAddress()
    {
        GProject project;
        PropertyInt p(&project, 0);
        p.setValue(1, "p");
        QCOMPARE(project.undoStack()->command(0)->id(), GUndoStack::mergeIdFor(&p));
    }

    void listEditsNeverMerge()
    {
        GProject project;
        PropertyList list(&project, false, "item");
        list.add(new PropertyInt(&project, 1), "add");
        list.add(new PropertyInt(&project, 2), "add");
        QCOMPARE(project.undoStack()->count(), 2);
    }

    void cleanStateFollowsDataChanges()
    {
        GProject project;
        PropertyInt p(&project, 0);
        GUndoStack* stack = project.undoStack();
        QVERIFY(stack->isClean());
        stack->resetClean();
        QVERIFY(!stack->isClean());
        stack->setClean();
        QVERIFY(stack->isClean());
        p.setValue(1, "p");
        QVERIFY(!stack->isClean());
        stack->undo();
        QVERIFY(stack->isClean());
    }

    void commandsThatKeepDataAreIgnoredByCleanTest()
    {
        GUndoStack stack;
        Counter c;
        stack.setClean();
        stack.push<Counter, int>(&c, &Counter::set, 0, 1, "view only", false, false);
        QVERIFY(!stack.QUndoStack::isClean());
        QVERIFY(stack.isClean());
        stack.push<Counter, int>(&c, &Counter::set, 1, 2, "data", false, true);
        QVERIFY(!stack.isClean());
        // Undoing past the clean index in the other direction is judged the same way.
        stack.undo();
        stack.undo();
        stack.setClean();
        stack.redo();
        QVERIFY(stack.isClean());
        stack.redo();
        QVERIFY(!stack.isClean());
    }

    void openMacroDoesNotCountYet()
    {
        GProject project;
        PropertyInt p(&project, 0);
        GUndoStack* stack = project.undoStack();
        stack->setClean();
        stack->beginMacro("m");
        p.setValue(1, "p");
        QVERIFY(stack->isClean());
        stack->endMacro();
        QVERIFY(!stack->isClean());
    }

    void plainEmptyBlockWithRollbackDisappears()
    {
        GProject project;
        PropertyInt p(&project, 0);
        GUndoStack* stack = project.undoStack();
        {
            auto block = stack->createMacroBlock("empty", false);
            block.setRollbackIfEmpty();
        }
        QCOMPARE(stack->count(), 0);
        {
            auto block = stack->createMacroBlock("one", false);
            block.setRollbackIfEmpty();
            p.setValue(5, "p");
        }
        QCOMPARE(stack->count(), 1);
        QCOMPARE(p.value(), 5);
    }

    void bulkBlockOfNoOpsDisappears()
    {
        GProject project;
        PropertyInt p(&project, 3);
        GUndoStack* stack = project.undoStack();
        {
            auto block = stack->createMacroBlock("noop", true);
            block.setRollbackIfEmpty();
            p.setValue(3, "same");
        }
        QCOMPARE(stack->count(), 0);
        QCOMPARE(ChangeManager::instance()->bulkDepth(), 0);
        {
            auto block = stack->createMacroBlock("real", true);
            block.setRollbackIfEmpty();
            p.setValue(4, "p");
        }
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->command(0)->childCount(), 3);
    }

    void cancelledBlockIsUndoneAndCannotBeRedone()
    {
        GProject project;
        PropertyInt p(&project, 0);
        RecordingObserver o;
        p.registerObserver(&o);
        GUndoStack* stack = project.undoStack();
        stack->setClean();
        {
            auto block = stack->createMacroBlockPtr("cancel me", true);
            p.setValue(7, "p");
            block->cancelMacro();
        }
        QCOMPARE(p.value(), 0);
        QCOMPARE(stack->count(), 0);
        QVERIFY(!stack->canRedo());
        QVERIFY(stack->isClean());
        // Announced once at the block's end (value 7), once by the rollback (back to 0).
        QCOMPARE(o.changedCount(&p), 2);
        QCOMPARE(ChangeManager::instance()->bulkDepth(), 0);
    }

    void bulkBlockAnnouncesOnceBeforeEndMacro()
    {
        GProject project;
        PropertyInt p(&project, 0);
        RecordingObserver o;
        GUndoStack* stack = project.undoStack();
        bool macroOpenAtDelivery = false;
        o.onChanged = [&](const Observable*) {
            // While the macro is open the stack's index has not moved yet.
            macroOpenAtDelivery = stack->index() == 0 && stack->count() == 1;
        };
        p.registerObserver(&o);
        {
            auto block = stack->createMacroBlock("edit", true);
            p.setValue(1, "p");
            p.setValue(2, "p");
            QCOMPARE(o.changedCount(), 0);
        }
        QCOMPARE(o.changedCount(), 1);
        QVERIFY(macroOpenAtDelivery);

        // Undo and redo of the bulk macro stay bracketed.
        stack->undo();
        QCOMPARE(p.value(), 0);
        QCOMPARE(o.changedCount(), 2);
        stack->redo();
        QCOMPARE(p.value(), 2);
        QCOMPARE(o.changedCount(), 3);
        QCOMPARE(ChangeManager::instance()->bulkDepth(), 0);
    }

    void rollbackDiscardsRedoAndCleanAboveIndex()
    {
        GProject project;
        PropertyInt p(&project, 0), q(&project, 0);
        GUndoStack* stack = project.undoStack();
        p.setValue(1, "p");
        q.setValue(1, "q");
        stack->setClean();
        QSignalSpy canRedo(stack, &QUndoStack::canRedoChanged);
        stack->rollbackLastCommand();
        QCOMPARE(q.value(), 0);
        QCOMPARE(stack->count(), 1);
        QVERIFY(!stack->canRedo());
        // The last word on redoing is that nothing can be redone.
        QVERIFY(!canRedo.isEmpty());
        QCOMPARE(canRedo.last().first().toBool(), false);
        QCOMPARE(stack->cleanIndex(), -1);
        QVERIFY(!stack->isClean());
    }

    void printStackListsDoneCommands()
    {
        TempHome home;
        const QString logPath = home.filePath("stack.log");
        GProject project;
        PropertyInt p(&project, 0), q(&project, 0);
        p.setValue(1, "first edit");
        q.setValue(1, "second edit");
        project.undoStack()->undo();
        theLogServer()->setOutputFile(logPath);
        project.undoStack()->printStack();
        theLogServer()->setOutputFile(QString());
        QFile file(logPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(file.readAll());
        QVERIFY2(log.contains("| -----"), qPrintable(log));
        QVERIFY(log.contains("| 0 \"first edit\""));
        QVERIFY(!log.contains("second edit"));
        QVERIFY(log.contains("clean index: 0"));
    }

    // A save between two edits of one value leaves them one step: the saved state is kept
    // apart from the clean index, into whose step the stack merges nothing.
    void aSaveDoesNotSplitARunOfEdits()
    {
        GProject project;
        PropertyString p(&project, QString());
        GUndoStack* stack = project.undoStack();
        QSignalSpy saved(stack, &GUndoStack::savedChanged);
        p.setValue("he", "type");
        stack->markSaved();
        QVERIFY(stack->isSaved());
        // Whoever hears of the edit from the stack (the window's save after a pause) finds
        // the document modified already.
        QList<bool> savedWhenTold;
        connect(stack, &QUndoStack::indexChanged, this,
                [&] { savedWhenTold.append(stack->isSaved()); });
        p.setValue("hello", "type");
        QCOMPARE(stack->count(), 1);
        QVERIFY(!stack->isSaved());
        QCOMPARE(savedWhenTold, QList<bool>{false});
        disconnect(stack, nullptr, this, nullptr);
        // The state that was saved lies inside the step now: no undo or redo returns to it.
        stack->undo();
        QCOMPARE(p.value(), QString());
        QVERIFY(!stack->isSaved());
        stack->redo();
        QCOMPARE(p.value(), QStringLiteral("hello"));
        QVERIFY(!stack->isSaved());
        stack->markSaved();
        QVERIFY(stack->isSaved());
        QList<bool> told;
        for (const QList<QVariant>& signal : std::as_const(saved))
            told.append(signal.first().toBool());
        QCOMPARE(told, QList<bool>({false, true, false, true}));
    }

    void savedStateFollowsUndoRedoAndNewSteps()
    {
        GProject project;
        PropertyInt p(&project, 0), q(&project, 0);
        GUndoStack* stack = project.undoStack();
        QVERIFY(stack->isSaved());
        p.setValue(1, "p");
        q.setValue(1, "q");
        QVERIFY(!stack->isSaved());
        stack->markSaved();
        stack->undo();
        QVERIFY(!stack->isSaved());
        stack->redo();
        QVERIFY(stack->isSaved());
        stack->markUnsaved();
        QVERIFY(!stack->isSaved());
        stack->markSaved();
        // A new step in place of the undone one: the saved state is gone with it.
        stack->undo();
        p.setValue(2, "p");
        stack->undo();
        QVERIFY(!stack->isSaved());
        // Saved while a macro is open: the document holds part of a step no index names.
        stack->markSaved();
        stack->beginMacro("m");
        q.setValue(5, "q");
        stack->markSaved();
        stack->endMacro();
        QVERIFY(!stack->isSaved());
        stack->clear();
        QVERIFY(stack->isSaved());
    }

    // Records that leave the document outside the history take the steps that name them along:
    // a step with nothing left is gone, one that names records still there keeps those. The
    // records left are freed, so a step that still named them would touch freed memory.
    void stepsLetGoOfRecordsThatLeave_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QList<int>>("leaving");
        QTest::addColumn<int>("stepsLeft");
        QTest::newRow("value step, its record leaves") << "value" << QList<int>{0} << 0;
        QTest::newRow("shared step, one record leaves") << "shared" << QList<int>{0} << 1;
        QTest::newRow("shared step, both records leave") << "shared" << QList<int>{0, 1} << 0;
        QTest::newRow("macro step, one record leaves") << "macro" << QList<int>{0} << 1;
        QTest::newRow("macro step, both records leave") << "macro" << QList<int>{0, 1} << 0;
    }
    void stepsLetGoOfRecordsThatLeave()
    {
        QFETCH(QString, step);
        QFETCH(QList<int>, leaving);
        QFETCH(int, stepsLeft);
        GProject project;
        GUndoStack* stack = project.undoStack();
        Records records(project, 3);
        records.value(2)->setValue(7, "kept apart");
        if (step == "value") {
            records.value(0)->setValue(1, "edit");
        } else if (step == "shared") {
            stack->push(new SharedValueUndoCommand<PropertyInt, int>(
                "edit", GUndoStack::mergeIdFor(records.value(0)),
                {records.value(0), records.value(1)}, &PropertyInt::setValueWithoutUndoAndAnnounceChange,
                {0, 0}, 1));
        } else {
            auto block = stack->createMacroBlock("edit", true);
            records.value(0)->setValue(1, "edit");
            records.value(1)->setValue(1, "edit");
        }
        QCOMPARE(stack->count(), 2);
        stack->markSaved();
        QSignalSpy dropped(stack, &GUndoStack::stepsDropped);
        PropertyInt* kept = records.value(1);

        const QWeakPointer<Property> gone = records.drop(leaving);
        QVERIFY(gone.isNull());
        QCOMPARE(stack->count(), 1 + stepsLeft);
        QCOMPARE(dropped.size(), stepsLeft == 0 ? 1 : 0);
        // Taking out a step that changed nothing leaves the document as it was saved.
        QVERIFY(stack->isSaved());
        stack->undo();
        if (stepsLeft > 0) {
            QCOMPARE(kept->value(), 0);
            stack->undo();
        }
        QCOMPARE(records.value(records.list.count() - 1)->value(), 0);
        QVERIFY(!stack->canUndo());
        while (stack->canRedo())
            stack->redo();
        QCOMPARE(records.value(records.list.count() - 1)->value(), 7);
        if (stepsLeft > 0)
            QCOMPARE(kept->value(), 1);
    }

    // A step gone between two others leaves when Undo or Redo reaches it, so that each press
    // takes a step that changes something, and Undo is offered only while one is left.
    void stepsGoneInTheMiddleLeaveWhenReached()
    {
        GProject project;
        GUndoStack* stack = project.undoStack();
        Records records(project, 2);
        records.value(0)->setValue(1, "gone");
        records.value(1)->setValue(1, "kept");
        records.value(1)->setValue(5, "kept");
        QCOMPARE(stack->count(), 2);
        records.drop({0});
        QCOMPARE(stack->count(), 2);
        QVERIFY(stack->canUndo());
        QSignalSpy canUndo(stack, &QUndoStack::canUndoChanged);
        stack->undo();
        QCOMPARE(records.value(0)->value(), 0);
        QCOMPARE(stack->count(), 1);
        QVERIFY(!stack->canUndo());
        QVERIFY(!canUndo.isEmpty());
        QCOMPARE(canUndo.last().first().toBool(), false);
        stack->redo();
        QCOMPARE(records.value(0)->value(), 5);

        // The same on the side of Redo.
        GProject other;
        GUndoStack* redoStack = other.undoStack();
        Records three(other, 2);
        PropertyInt* staying = three.value(1);
        staying->setValue(1, "first");
        three.value(0)->setValue(1, "gone");
        staying->setValue(2, "second");
        while (redoStack->canUndo())
            redoStack->undo();
        three.drop({0});
        QCOMPARE(redoStack->count(), 3);
        redoStack->redo();
        QCOMPARE(staying->value(), 1);
        QCOMPARE(redoStack->count(), 2);
        QVERIFY(redoStack->canRedo());
        QSignalSpy canRedo(redoStack, &QUndoStack::canRedoChanged);
        redoStack->redo();
        QCOMPARE(staying->value(), 2);
        QVERIFY(!redoStack->canRedo());
        QCOMPARE(canRedo.last().first().toBool(), false);
    }

    // Records taken out by a step itself stay with the step, and so do the steps that name
    // them: undoing the removal brings the record back, and its edit can be undone too.
    void recordsTakenOutByAStepKeepTheirSteps()
    {
        GProject project;
        GUndoStack* stack = project.undoStack();
        Records records(project, 2);
        PropertyInt* value = records.value(0);
        value->setValue(4, "edit");
        QSignalSpy dropped(stack, &GUndoStack::stepsDropped);
        records.list.remove(0, "remove record");
        QCOMPARE(stack->count(), 2);
        stack->undo();
        QCOMPARE(records.list.count(), 2);
        stack->undo();
        QCOMPARE(value->value(), 0);
        QCOMPARE(dropped.size(), 0);
    }

    // A macro still open when its records leave is judged when it closes.
    void openMacroWhoseRecordsLeaveGoesWhenItCloses()
    {
        GProject project;
        GUndoStack* stack = project.undoStack();
        Records records(project, 2);
        records.value(1)->setValue(2, "before");
        QSignalSpy dropped(stack, &GUndoStack::stepsDropped);
        {
            auto block = stack->createMacroBlockPtr("tags", true);
            records.value(0)->setValue(1, "edit");
            records.drop({0});
            QCOMPARE(dropped.size(), 0);
        }
        QCOMPARE(dropped.size(), 1);
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->index(), 1);
        stack->undo();
        QCOMPARE(records.value(0)->value(), 0);
    }

    void settingNaNOverNaNIsNotAnEdit()
    {
        GProject project;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        PropertyDouble p(&project, nan);
        RecordingObserver o;
        p.registerObserver(&o);
        p.setValue(nan, "nan");
        p.setValue(std::nan("1"), "other payload");
        p.setValueWithoutUndoAndAnnounceChange(nan);
        QCOMPARE(project.undoStack()->count(), 0);
        QCOMPARE(o.changedCount(), 0);
        project.undoStack()->setClean();
        p.setValue(1.0, "number");
        p.setValue(nan, "back to nan");
        QCOMPARE(project.undoStack()->count(), 1);
        QVERIFY(std::isnan(p.value()));
    }
};

QY_TEST_GUILESS_MAIN(TestUndoStack)
#include "test_undo_stack.moc"
