#pragma once

#include "properties/PropertyEnumElement.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVector3D>

class PropertyDescriptionVisitor;

class PropertyDescriptionVisitorAcceptor
{
public:
    virtual void acceptVisitor(PropertyDescriptionVisitor* visitor) const = 0;

protected:
    ~PropertyDescriptionVisitorAcceptor() = default;
};

// What a property is before it exists: the key it is stored under, the label and the tool tip
// the editors show for it.
class PropertyDescription : public PropertyDescriptionVisitorAcceptor
{
public:
    PropertyDescription(const QString& propertyName, const QString& displayName,
                        const QString& description);
    virtual ~PropertyDescription();

    PropertyDescription(const PropertyDescription&) = delete;
    PropertyDescription& operator=(const PropertyDescription&) = delete;

    QString propertyName() const { return mPropertyName; }
    QString displayName() const { return mDisplayName; }
    QString description() const { return mDescription; }

private:
    QString mPropertyName;
    QString mDisplayName;
    QString mDescription;
};

// A description of a value kind: adds the value a newly built property starts with.
template <typename T> class PropertyDescriptionT : public PropertyDescription
{
public:
    PropertyDescriptionT(const QString& propertyName, const QString& displayName,
                         const QString& description, T defaultValue = T())
        : PropertyDescription(propertyName, displayName, description),
          mDefaultValue(std::move(defaultValue))
    {
    }

    virtual void setDefaultValue(T value) { mDefaultValue = std::move(value); }
    const T& defaultValue() const { return mDefaultValue; }

private:
    T mDefaultValue;
};

#define QY_DECLARE_VALUE_DESCRIPTION(ClassName, ValueType)                                         \
    class ClassName : public PropertyDescriptionT<ValueType>                                       \
    {                                                                                              \
    public:                                                                                        \
        ClassName(const QString& propertyName, const QString& displayName,                         \
                  const QString& description);                                                     \
        void acceptVisitor(PropertyDescriptionVisitor* visitor) const override;                    \
    };

QY_DECLARE_VALUE_DESCRIPTION(PropertyDescriptionInt, int)
QY_DECLARE_VALUE_DESCRIPTION(PropertyDescriptionUnsignedInt, unsigned int)
QY_DECLARE_VALUE_DESCRIPTION(PropertyDescriptionUnsignedLongLong, unsigned long long)
QY_DECLARE_VALUE_DESCRIPTION(PropertyDescriptionDouble, double)
QY_DECLARE_VALUE_DESCRIPTION(PropertyDescriptionString, QString)
QY_DECLARE_VALUE_DESCRIPTION(PropertyDescriptionBool, bool)
QY_DECLARE_VALUE_DESCRIPTION(PropertyDescriptionFilename, QString)
QY_DECLARE_VALUE_DESCRIPTION(PropertyDescriptionPointF, QPointF)
QY_DECLARE_VALUE_DESCRIPTION(PropertyDescriptionSizeF, QSizeF)
QY_DECLARE_VALUE_DESCRIPTION(PropertyDescriptionVector3D, QVector3D)
QY_DECLARE_VALUE_DESCRIPTION(PropertyDescriptionColor, QColor)

#undef QY_DECLARE_VALUE_DESCRIPTION

class PropertyDescriptionEnum : public PropertyDescriptionT<PropertyEnumElement>
{
public:
    // A default element with an element name is also the first permitted element.
    PropertyDescriptionEnum(const QString& propertyName, const QString& displayName,
                            const QString& description, PropertyEnumElement defaultValue);

    void acceptVisitor(PropertyDescriptionVisitor* visitor) const override;

    void addValue(const QString& first, const QString& second);
    void addValue(const PropertyEnumElement& element);
    QList<PropertyEnumElement> elements() const { return mElements; }
    PropertyEnumElement elementByName(const QString& name) const;
    void setDefaultValueByName(const QString& name);

private:
    QList<PropertyEnumElement> mElements;
};

class PropertyDescriptionPreset;

class PropertyDescriptionReference : public PropertyDescription
{
public:
    PropertyDescriptionReference(const PropertyDescriptionPreset* targetType,
                                 const QString& propertyName, const QString& displayName,
                                 const QString& description);

    void acceptVisitor(PropertyDescriptionVisitor* visitor) const override;
    const PropertyDescriptionPreset* targetType() const { return mTargetType; }

private:
    const PropertyDescriptionPreset* mTargetType;
};

// A preset type: its name and the descriptions of the values every preset of it holds. Owns
// the descriptions added to it.
class PropertyDescriptionPreset : public PropertyDescription
{
public:
    PropertyDescriptionPreset(const QString& typeName, const QString& description);
    ~PropertyDescriptionPreset() override;

    void acceptVisitor(PropertyDescriptionVisitor* visitor) const override;

    QString typeName() const { return mTypeName; }
    void addProperty(PropertyDescription* description);
    PropertyDescription* descriptionForPropertyWithName(const QString& name) const;
    QList<PropertyDescription*> orderedProperties() const { return mOrderedProperties; }

private:
    QString mTypeName;
    QList<PropertyDescription*> mOrderedProperties;
    QHash<QString, PropertyDescription*> mIndex;
};

class PropertyDescriptionVisitor
{
public:
    virtual ~PropertyDescriptionVisitor();

    virtual void visit(const PropertyDescriptionInt*) {}
    virtual void visit(const PropertyDescriptionUnsignedInt*) {}
    virtual void visit(const PropertyDescriptionUnsignedLongLong*) {}
    virtual void visit(const PropertyDescriptionDouble*) {}
    virtual void visit(const PropertyDescriptionString*) {}
    virtual void visit(const PropertyDescriptionBool*) {}
    virtual void visit(const PropertyDescriptionEnum*) {}
    virtual void visit(const PropertyDescriptionReference*) {}
    virtual void visit(const PropertyDescriptionFilename*) {}
    virtual void visit(const PropertyDescriptionPreset*) {}
    virtual void visit(const PropertyDescriptionPointF*) {}
    virtual void visit(const PropertyDescriptionSizeF*) {}
    virtual void visit(const PropertyDescriptionVector3D*) {}
    virtual void visit(const PropertyDescriptionColor*) {}
};
