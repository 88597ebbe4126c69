#pragma once

#include "properties/GenericUndoCommand.h"
#include "properties/PropertyValueEquality.h"

#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QUndoCommand>
#include <QUndoStack>

#include <type_traits>

class Property;

// The undo stack of one project. Its saved state is the document's "not modified" state.
//
// The saved state is kept beside Qt's clean index rather than in it: a save in the middle of a
// run of typing must not split the run, and Qt merges no command into the one at its clean
// index. The document's owner marks and asks the saved state; the clean index and its test
// stay as Qt and isClean have them.
class GUndoStack : public QUndoStack
{
    Q_OBJECT
public:
    // Groups the commands of one edit into a macro for its lifetime; a bulk block also holds
    // the change notification in bulk state so observers hear of each object once at the end.
    class MacroBlock
    {
    public:
        MacroBlock(GUndoStack* stack, const QString& text, bool bulk);
        MacroBlock(const MacroBlock&) = delete;
        MacroBlock& operator=(const MacroBlock&) = delete;
        ~MacroBlock();

        void setRollbackIfEmpty() { mRollbackIfEmpty = true; }
        void cancelMacro() { mCancelled = true; }

    private:
        GUndoStack* mStack;
        bool mBulk;
        bool mRollbackIfEmpty = false;
        bool mCancelled = false;
    };

    GUndoStack();
    ~GUndoStack() override;

    bool isClean() const;

    // The saved state: whether the document is as it was when markSaved was last called,
    // judged as isClean judges the clean index. markSaved while a macro is open, or a change
    // merged into the step that was saved, leaves the saved state behind for good: the
    // document counts as modified until it is saved again.
    bool isSaved() const;
    void markSaved();
    // Changed outside the history (machine edits): modified until the next markSaved.
    void markUnsaved();

    void beginMacro(const QString& text);
    void endMacro();
    void push(QUndoCommand* command);
    void undo();
    void redo();
    void clear();

    // Builds and pushes a command that sets one value of target through setter; nothing
    // happens when the values are equal. Pushing runs redo, which applies newValue.
    template <typename Target, typename Value>
    void push(std::type_identity_t<Target>* target, void (Target::*setter)(const Value&),
              const std::type_identity_t<Value>& oldValue,
              const std::type_identity_t<Value>& newValue, const QString& text, bool mergeable,
              bool modifiesDataModel)
    {
        if (PropertyValueEquality::equal(oldValue, newValue))
            return;
        using Setter = void (Target::*)(const Value&);
        const int id = mergeable ? mergeIdFor(target) : -1;
        push(new GenericUndoCommand<Target, Setter, Value>(text, nullptr, id, modifiesDataModel,
                                                           target, setter, oldValue, newValue));
    }

    void rollbackLastCommand();

    MacroBlock createMacroBlock(const QString& text, bool bulk)
    {
        return MacroBlock(this, text, bulk);
    }
    QSharedPointer<MacroBlock> createMacroBlockPtr(const QString& text, bool bulk);

    void printStack();

    // The merge id of commands that set a value on the object at address.
    static int mergeIdFor(const void* address);

    // Whether a command of the stack is being done or undone now: nodes that leave the
    // document meanwhile leave through that command, which keeps them for the way back.
    bool isTakingStep() const { return mStepDepth > 0; }
    // Nodes left the document outside the history (a rescan dropped the records of deleted
    // designs) and may be freed right after this: every command lets go of what lies within
    // them, and the steps left with nothing to do leave the history (see stepsDropped).
    void letGoOf(const QSet<const Property*>& departed);

Q_SIGNALS:
    void savedChanged(bool saved);
    // Steps that named only nodes that left the document outside the history are gone.
    void stepsDropped(int count);

private:
    class Step;
    class SavedWatch;

    bool unchangedBetween(int from, int to) const;
    // The steps next to the current index that have nothing left to do go, so that Undo and
    // Redo always take a step that changes something.
    void dropHollowNeighbours();
    void closeMacro();

    int mSavedIndex = 0;
    int mStepDepth = 0;
    int mMacroDepth = 0;
    bool mWatching = false;
};
