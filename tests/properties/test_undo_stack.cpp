#include "model_fixture.h"

#include "foundation/GLogServer.h"
#include "properties/GProject.h"
#include "properties/GUndoStack.h"
#include "properties/Observable.h"
#include "properties/PropertyList.h"
#include "properties/PropertyStruct.h"
#include "properties/PropertyValues.h"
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
