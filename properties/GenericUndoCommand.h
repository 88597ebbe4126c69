#pragma once

#include "properties/PropertyValueEquality.h"

#include <QSet>
#include <QString>
#include <QUndoCommand>

#include <type_traits>

class Property;

// A command that knows whether it changes the saved data; commands that do not are ignored by
// GUndoStack::isClean.
class GenericUndoCommandBase : public QUndoCommand
{
public:
    GenericUndoCommandBase(const QString& text, QUndoCommand* parent, int id,
                           bool modifiesDataModel);
    ~GenericUndoCommandBase() override;

    int id() const override { return mMergeId; }
    // A command whose targets have all gone changes nothing any more.
    bool modifiesDataModel() const { return mModifiesDataModel && !isHollow(); }

    // Nodes left the document outside the undo history and may be freed at once: the command
    // lets go of every target that lies within one of them, and never touches it again.
    virtual void letGoOf(const QSet<const Property*>& departed) { Q_UNUSED(departed); }
    // Every target of the command has been let go of: undoing or redoing it does nothing.
    virtual bool isHollow() const { return false; }

    // Whether node is one of the departed nodes or lies below one of them; the departed nodes
    // have no parent any more.
    static bool liesWithin(const Property* node, const QSet<const Property*>& departed);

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

    void undo() override
    {
        if (mTarget)
            (mTarget->*mSetter)(mOldValue);
    }
    void redo() override
    {
        if (mTarget)
            (mTarget->*mSetter)(mNewValue);
    }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* o = dynamic_cast<const GenericUndoCommand*>(other);
        if (!o || !mTarget || o->mTarget != mTarget || o->mSetter != mSetter)
            return false;
        if (!PropertyValueEquality::equal(mNewValue, o->mOldValue))
            return false;
        mNewValue = o->mNewValue;
        setText(o->text());
        return true;
    }

    void letGoOf(const QSet<const Property*>& departed) override
    {
        // Targets outside the property tree (tests drive the stack with plain objects) never
        // leave a document.
        if constexpr (std::is_base_of_v<Property, Target>) {
            if (mTarget && liesWithin(mTarget, departed))
                mTarget = nullptr;
        }
    }
    bool isHollow() const override { return !mTarget; }

    Target* target() const { return mTarget; }
    const Value& oldValue() const { return mOldValue; }
    const Value& newValue() const { return mNewValue; }

private:
    Target* mTarget;
    Setter mSetter;
    Value mOldValue;
    Value mNewValue;
};
