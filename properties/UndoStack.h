#pragma once

#include "properties/PropertyValueEquality.h"

#include <QHash>
#include <QSharedPointer>
#include <QString>
#include <QUndoCommand>
#include <QUndoStack>

#include <type_traits>

// A command that knows whether it changes the saved data; commands that do not are ignored by
// GUndoStack::isClean.
class GenericUndoCommandBase : public QUndoCommand
{
public:
    GenericUndoCommandBase(const QString& text, QUndoCommand* parent, int id,
                           bool modifiesDataModel);
    ~GenericUndoCommandBase() override;

    int id() const override { return mMergeId; }
    bool modifiesDataModel() const { return mModifiesDataModel; }

private:
    int mMergeId;
    bool mModifiesDataModel;
};

// Sets one value on one target through the given setter; undo sets the old value back.
// Consecutive commands on the same target merge when the chain of values is continuous.
template <typename Target, typename Setter, typename Value>
class GenericUndoCommand : public GenericUndoCommandBase
{
public:
    GenericUndoCommand(const QString& text, QUndoCommand* parent, int id, bool modifiesDataModel,
                       Target* target, Setter setter, const Value& oldValue, const Value& newValue)
        : GenericUndoCommandBase(text, parent, id, modifiesDataModel), mTarget(target),
          mSetter(setter), mOldValue(oldValue), mNewValue(newValue)
    {
    }

    void undo() override { (mTarget->*mSetter)(mOldValue); }
    void redo() override { (mTarget->*mSetter)(mNewValue); }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* o = dynamic_cast<const GenericUndoCommand*>(other);
        if (!o || o->mTarget != mTarget || o->mSetter != mSetter)
            return false;
        if (!PropertyValueEquality::equal(mNewValue, o->mOldValue))
            return false;
        mNewValue = o->mNewValue;
        setText(o->text());
        return true;
    }

    Target* target() const { return mTarget; }
    const Value& oldValue() const { return mOldValue; }
    const Value& newValue() const { return mNewValue; }

private:
    Target* mTarget;
    Setter mSetter;
    Value mOldValue;
    Value mNewValue;
};

// Brackets the commands of a bulk macro so that undo and redo queue their announcements too.
class StartBulkOperationCommand : public QUndoCommand
{
public:
    StartBulkOperationCommand();
    void undo() override;
    void redo() override;
};

class FinishBulkOperationCommand : public QUndoCommand
{
public:
    FinishBulkOperationCommand();
    void undo() override;
    void redo() override;
};

// The undo stack of one project. Its clean state is the document's "not modified" state.
class GUndoStack : public QUndoStack
{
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

    void beginMacro(const QString& text) { QUndoStack::beginMacro(text); }
    void endMacro() { QUndoStack::endMacro(); }
    void push(QUndoCommand* command) { QUndoStack::push(command); }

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
        QUndoStack::push(new GenericUndoCommand<Target, Setter, Value>(
            text, nullptr, id, modifiesDataModel, target, setter, oldValue, newValue));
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
};
