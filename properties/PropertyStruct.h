#pragma once

#include "properties/Property.h"
#include "properties/PropertyList.h"

#include "foundation/Error.h"

#include <QFlags>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

class PropertyDescription;
class PropertyPresetCollection;
class GUndoStack;

// A node with named children.
class PropertyStruct : public Property
{
public:
    using ChildFunction = std::function<void(const QString& name, Property* child)>;

    explicit PropertyStruct(GProject* project);
    ~PropertyStruct() override;

    void acceptVisitor(PropertyVisitor* visitor) override;
    bool valueEquals(Property& other) override;

    virtual QList<QString> propertyNames() const = 0;
    virtual Property* findProperty(const QString& name) const = 0;
    virtual void forEachNamedChild(const ChildFunction& function) const = 0;

    // findProperty, or ErrorDoesNotExist.
    Property* property(const QString& name) const;

    // The child cast to T; ErrorDoesNotExist when missing, ErrorTypeConflict when of another
    // class.
    template <class T> T* property(const QString& name) const
    {
        T* child = dynamic_cast<T*>(property(name));
        if (!child) {
            throw ErrorTypeConflict(
                QObject::tr("requested property '%1' has wrong type").arg(name));
        }
        return child;
    }
};

enum class PropertyFieldFlag
{
    NoFlags = 0,
    // The text writer leaves the member out when it writes with default omission.
    OmitWhenDefault = 1,
};
using PropertyFieldFlags = QFlags<PropertyFieldFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(PropertyFieldFlags)

class PropertyStructStatic;

// The class-wide, ordered list of a static struct's members, with an index by name. Entries of
// a parent schema (a base struct class) come first.
class PropertyStructSchema
{
public:
    struct Entry
    {
        QString name;
        PropertyFieldFlags flags;
        std::function<Property*(PropertyStructStatic*)> accessor;
    };

    PropertyStructSchema(QList<Entry> entries, const PropertyStructSchema* parent);

    static QHash<QString, int> buildIndex(const QList<Entry>& entries);

    const PropertyStructSchema* parent;
    QList<Entry> ownEntries;
    QList<Entry> entries;
    // Name -> position in entries; a repeated name maps to its last position.
    QHash<QString, int> index;
    QList<QString> names;
};

// A schema entry for the member `member` of Owner, stored under name.
template <class Owner, class P>
PropertyStructSchema::Entry field(P Owner::*member, const QString& name,
                                  PropertyFieldFlags flags = PropertyFieldFlag::NoFlags)
{
    return PropertyStructSchema::Entry{name, flags, [member](PropertyStructStatic* s) -> Property* {
                                           return &(static_cast<Owner*>(s)->*member);
                                       }};
}

// A struct whose members are member objects of the concrete class, described by its schema.
// A concrete class returns its schema (built once, e.g. in a static staticSchema()) and calls
// adoptMembers() at the end of its constructor.
class PropertyStructStatic : public PropertyStruct
{
public:
    explicit PropertyStructStatic(GProject* project);
    ~PropertyStructStatic() override;

    void acceptVisitor(PropertyVisitor* visitor) override;

    QList<QString> propertyNames() const override;
    Property* findProperty(const QString& name) const override;
    void forEachNamedChild(const ChildFunction& function) const override;

    virtual const PropertyStructSchema* schema() const = 0;
    // The registered default prototype of the class, or null.
    virtual PropertyStructStatic* defaultPrototype() const;

    void assertChildrenRegistered() const;

protected:
    // Makes this struct the parent of every member its schema names.
    void adoptMembers();
};

// The registration of a struct class's default values. The application stores a struct built
// by the class's ordinary constructor in sInstance and never changes it; classes that take part
// return it from defaultPrototype().
template <class T> class PropertyDefaultPrototype
{
public:
    static inline T* sInstance = nullptr;
};

// A struct that gets its children at run time, from descriptions or by addProperty. It owns
// its children.
class PropertyStructDynamic : public PropertyStruct
{
public:
    PropertyStructDynamic(GProject* project, const QList<PropertyDescription*>& descriptions);
    ~PropertyStructDynamic() override;

    // Takes ownership of child; ErrorAlreadyExists (and child not taken) for a taken name.
    template <class T> T* addProperty(const QString& name, T* child)
    {
        addChild(name, child);
        return child;
    }

    QList<QString> propertyNames() const override;
    Property* findProperty(const QString& name) const override;
    void forEachNamedChild(const ChildFunction& function) const override;

private:
    void addChild(const QString& name, Property* child);
    void deleteChildren();

    QList<QString> mNames;
    QMap<QString, Property*> mChildren;
};

// The "preset_collections" child of every project: at most one collection per preset type,
// each written under a tag of its own.
class ProjectPresetCollectionList : public PropertyListT<PropertyPresetCollection>
{
public:
    using PropertyListT<PropertyPresetCollection>::add;
    using PropertyListT<PropertyPresetCollection>::itemTagName;

    explicit ProjectPresetCollectionList(GProject* project);
    ~ProjectPresetCollectionList() override;

    void add(PropertyPresetCollection* collection, const QString& undoText);
    void addWithoutUndo(Property* collection) override;
    QString itemTagName(Property* item) const override;

private:
    void makeRoomFor(PropertyPresetCollection* collection);
};

// The root of a document: a dynamic struct that is its own project and owns the undo stack.
class GProject : public PropertyStructDynamic
{
public:
    explicit GProject(const QList<PropertyDescription*>& descriptions = {});
    ~GProject() override;

    void acceptVisitor(PropertyVisitor* visitor) override;

    GUndoStack* undoStack() const { return mUndoStack; }
    ProjectPresetCollectionList* presetCollections() const;
    PropertyPresetCollection* presetCollectionByName(const QString& typeName) const;

private:
    GUndoStack* mUndoStack;
};
