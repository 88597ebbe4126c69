#pragma once

#include "properties/PropertyStruct.h"
#include "properties/PropertyStructSchema.h"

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
    PropertyStructStatic* asStaticStruct() override { return this; }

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
