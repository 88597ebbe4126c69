#pragma once

#include "properties/ChangeManager.h"
#include "properties/GenericUndoCommand.h"
#include "properties/PropertyValueEquality.h"

#include <QList>
#include <QString>

#include <utility>

// Gives several targets one value through the given setter as one step, their changes
// announced together at its end; undo gives each target its own old value back.
//
// A command for the same targets that goes on from this one's value merges into it, as one
// target's commands do: a run of typing into a field of many selected objects is then one step,
// as it is for one object, and the stack holds one list of old values per run rather than a
// command per object and key.
template <typename Target, typename Value>
class SharedValueUndoCommand : public GenericUndoCommandBase
{
public:
    using Setter = void (Target::*)(const Value&);

    SharedValueUndoCommand(const QString& text, int id, QList<Target*> targets, Setter setter,
                           QList<Value> oldValues, Value newValue)
        : GenericUndoCommandBase(text, nullptr, id, true), mTargets(std::move(targets)),
          mSetter(setter), mOldValues(std::move(oldValues)), mNewValue(std::move(newValue))
    {
    }

    void redo() override
    {
        Bulk bulk;
        for (Target* target : std::as_const(mTargets))
            (target->*mSetter)(mNewValue);
    }

    void undo() override
    {
        Bulk bulk;
        for (qsizetype i = 0; i < mTargets.size(); ++i)
            (mTargets.at(i)->*mSetter)(mOldValues.at(i));
    }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* o = dynamic_cast<const SharedValueUndoCommand*>(other);
        if (!o || mTargets.isEmpty() || o->mSetter != mSetter || o->mTargets != mTargets)
            return false;
        for (const Value& old : o->mOldValues) {
            if (!PropertyValueEquality::equal(old, mNewValue))
                return false;
        }
        mNewValue = o->mNewValue;
        setText(o->text());
        return true;
    }

    void letGoOf(const QSet<const Property*>& departed) override
    {
        for (qsizetype i = mTargets.size() - 1; i >= 0; --i) {
            if (liesWithin(mTargets.at(i), departed)) {
                mTargets.removeAt(i);
                mOldValues.removeAt(i);
            }
        }
    }
    bool isHollow() const override { return mTargets.isEmpty(); }

    const QList<Target*>& targets() const { return mTargets; }
    const Value& newValue() const { return mNewValue; }

private:
    // Observers of many targets hear of each once, when all have their value.
    struct Bulk
    {
        Bulk() { ChangeManager::instance()->startBulkOperation(); }
        ~Bulk() { ChangeManager::instance()->finishBulkOperation(); }
        Bulk(const Bulk&) = delete;
        Bulk& operator=(const Bulk&) = delete;
    };

    QList<Target*> mTargets;
    Setter mSetter;
    QList<Value> mOldValues;
    Value mNewValue;
};
