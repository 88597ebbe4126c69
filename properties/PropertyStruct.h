#pragma once

#include "properties/Property.h"

#include "foundation/Error.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class PropertyStructStatic;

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
    // This struct when its members are listed by a class-wide schema, else null: cheaper than
    // a cast for a writer that asks it of every record.
    virtual PropertyStructStatic* asStaticStruct() { return nullptr; }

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
