#pragma once

// The typed property model: every saved document is a tree of Property nodes.
//
//  Property.h            Property (base: project, parent, unique id, visitor dispatch, value
//                        comparison, sort key) and PropertyT<T> (a node holding one value).
//  PropertyValues.h      the plain value leaves PropertyBool, PropertyString, PropertyInt,
//                        PropertyUnsignedInt, PropertyUnsignedLongLong, PropertyDouble,
//                        PropertyPointF, PropertySizeF, PropertyVector3D, PropertyColor,
//                        PropertyFilename, PropertyCircle, PropertyPolygon, PropertyRect,
//                        PropertyStringList, PropertyIntList; PropertyEnum.h: PropertyEnum.
//  PropertyList.h        PropertyList (shared items, optionally sorted by sortName, item tag)
//                        and the typed PropertyListT<T>.
//  PropertyStruct.h      PropertyStruct (named children); PropertyStructStatic.h with its
//                        class-wide PropertyStructSchema.h, field<>() and
//                        PropertyDefaultPrototype; PropertyStructDynamic.h; GProject.h (document
//                        root; owns the GUndoStack and the ProjectPresetCollectionList).
//  PropertyVisitor.h     double dispatch over every node class; PropertyFactory.h (what readers
//                        ask of the application), PropertySerializer.h (what writers ask).
//  ChangeManager.h       bulk operations and delivery between Observable.h and Observer.h,
//                        with the BulkChangeQueue.h.
//  GUndoStack.h          clean test, macro blocks, rollback, template push; GenericUndoCommand.h
//                        and the bulk bracket commands (Start/FinishBulkOperationCommand.h).
//  PropertyEnumElement.h an enumeration value (display name, element name).
//  PropertyValueEquality.h  the value equality used by setters, undo merging and valueEquals.
//  GCircle.h, GPolygonF.h, GFileName.h  the geometric and file-name values.
//
// Setting a value: setValue(value, undoText) pushes a mergeable command on the project's undo
// stack (nothing when the value is equal); setValueWithoutUndoAndAnnounceChange(value) assigns
// and announces without undo (readers, machine edits). Misuse raises ErrorDoesNotExist,
// ErrorTypeConflict or ErrorAlreadyExists (foundation/Error.h).

#include "properties/ChangeManager.h"
#include "properties/GUndoStack.h"
#include "properties/PropertyValueEquality.h"

#include <QString>

#include <atomic>
#include <typeinfo>

class GProject;
class PropertyVisitor;

class Property : public Observable
{
public:
    explicit Property(GProject* project);
    ~Property() override;

    GProject* project() const { return mProject; }
    Property* parent() const { return mParent; }
    void setParent(Property* parent) { mParent = parent; }
    int uniqueId() const { return mUniqueId; }

    virtual void acceptVisitor(PropertyVisitor* visitor) = 0;
    virtual bool valueEquals(Property& other) = 0;
    virtual bool mayOmitWhenDefault() const;
    virtual bool isSerialized() const;
    virtual QString sortName() const;
    virtual bool lessThan(const QString& otherSortName) const;

    // Process-wide id source; starts at 0, only ever incremented.
    static std::atomic<int> mIdCounter;

protected:
    // The undo stack of the node's project; the node must belong to a project.
    GUndoStack* projectUndoStack() const;

private:
    // First, so that it fills the space the base leaves after its flag: a catalog holds
    // about a million nodes.
    int mUniqueId;
    GProject* mProject;
    Property* mParent = nullptr;
};

// A node holding one value of type T.
template <typename T> class PropertyT : public Property
{
public:
    using ValueType = T;

    PropertyT(GProject* project, T value) : Property(project), mValue(std::move(value)) {}

    T value() const { return mValue; }

    // The user-level change: one mergeable undo command, nothing for an equal value.
    virtual void setValue(const T& newValue, const QString& undoText)
    {
        if (PropertyValueEquality::equal(newValue, mValue))
            return;
        projectUndoStack()->template push<PropertyT<T>, T>(
            this, &PropertyT<T>::setValueWithoutUndoAndAnnounceChange, mValue, newValue, undoText,
            true, true);
    }

    void setValueWithoutUndoAndAnnounceChange(const T& newValue)
    {
        if (PropertyValueEquality::equal(newValue, mValue))
            return;
        mValue = newValue;
        announceChange();
    }

    // Takes newValue as it is, also where the value's equality (fuzzy for sizes, points and
    // rectangles) calls it equal to the current one, and announces nothing: for copies that
    // must hold each value itself and that nobody observes.
    void assignWithoutUndo(const T& newValue) { mValue = newValue; }

    bool valueEquals(Property& other) override
    {
        // Most comparisons are of two members of one class (a record and its default); the
        // cast that searches the class tree is left for the others.
        auto* o = typeid(other) == typeid(*this) ? static_cast<PropertyT<T>*>(&other)
                                                 : dynamic_cast<PropertyT<T>*>(&other);
        return o && PropertyValueEquality::equal(mValue, o->mValue);
    }

protected:
    T mValue;
};
