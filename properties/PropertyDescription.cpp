#include "properties/PropertyDescription.h"

#include "foundation/Error.h"

#include <QCoreApplication>

PropertyDescription::PropertyDescription(const QString& propertyName, const QString& displayName,
                                         const QString& description)
    : mPropertyName(propertyName), mDisplayName(displayName), mDescription(description)
{
}

PropertyDescription::~PropertyDescription() = default;

#define QY_DEFINE_VALUE_DESCRIPTION(ClassName)                                                     \
    ClassName::ClassName(const QString& propertyName, const QString& displayName,                  \
                         const QString& description)                                               \
        : PropertyDescriptionT(propertyName, displayName, description)                             \
    {                                                                                              \
    }                                                                                              \
    void ClassName::acceptVisitor(PropertyDescriptionVisitor* visitor) const                       \
    {                                                                                              \
        visitor->visit(this);                                                                      \
    }

QY_DEFINE_VALUE_DESCRIPTION(PropertyDescriptionInt)
QY_DEFINE_VALUE_DESCRIPTION(PropertyDescriptionUnsignedInt)
QY_DEFINE_VALUE_DESCRIPTION(PropertyDescriptionUnsignedLongLong)
QY_DEFINE_VALUE_DESCRIPTION(PropertyDescriptionDouble)
QY_DEFINE_VALUE_DESCRIPTION(PropertyDescriptionString)
QY_DEFINE_VALUE_DESCRIPTION(PropertyDescriptionBool)
QY_DEFINE_VALUE_DESCRIPTION(PropertyDescriptionFilename)
QY_DEFINE_VALUE_DESCRIPTION(PropertyDescriptionPointF)
QY_DEFINE_VALUE_DESCRIPTION(PropertyDescriptionSizeF)
QY_DEFINE_VALUE_DESCRIPTION(PropertyDescriptionVector3D)
QY_DEFINE_VALUE_DESCRIPTION(PropertyDescriptionColor)

#undef QY_DEFINE_VALUE_DESCRIPTION

PropertyDescriptionEnum::PropertyDescriptionEnum(const QString& propertyName,
                                                 const QString& displayName,
                                                 const QString& description,
                                                 PropertyEnumElement defaultValue)
    : PropertyDescriptionT(propertyName, displayName, description, defaultValue)
{
    if (!defaultValue.elementName().isEmpty())
        mElements.append(defaultValue);
}

void PropertyDescriptionEnum::acceptVisitor(PropertyDescriptionVisitor* visitor) const
{
    visitor->visit(this);
}

void PropertyDescriptionEnum::addValue(const QString& first, const QString& second)
{
    mElements.append(PropertyEnumElement(first, second));
}

void PropertyDescriptionEnum::addValue(const PropertyEnumElement& element)
{
    mElements.append(element);
}

PropertyEnumElement PropertyDescriptionEnum::elementByName(const QString& name) const
{
    for (const PropertyEnumElement& element : mElements) {
        if (element.elementName() == name)
            return element;
    }
    throw ErrorDoesNotExist(QStringLiteral("Enumeration type '%1' does not have '%2' element")
                                .arg(propertyName(), name));
}

void PropertyDescriptionEnum::setDefaultValueByName(const QString& name)
{
    setDefaultValue(elementByName(name));
}

PropertyDescriptionReference::PropertyDescriptionReference(
    const PropertyDescriptionPreset* targetType, const QString& propertyName,
    const QString& displayName, const QString& description)
    : PropertyDescription(propertyName, displayName, description), mTargetType(targetType)
{
}

void PropertyDescriptionReference::acceptVisitor(PropertyDescriptionVisitor* visitor) const
{
    visitor->visit(this);
}

PropertyDescriptionPreset::PropertyDescriptionPreset(const QString& typeName,
                                                     const QString& description)
    : PropertyDescription(QString(), QString(), description), mTypeName(typeName)
{
}

PropertyDescriptionPreset::~PropertyDescriptionPreset()
{
    qDeleteAll(mOrderedProperties);
}

void PropertyDescriptionPreset::acceptVisitor(PropertyDescriptionVisitor* visitor) const
{
    visitor->visit(this);
}

void PropertyDescriptionPreset::addProperty(PropertyDescription* description)
{
    const QString name = description->propertyName();
    if (mIndex.contains(name)) {
        throw ErrorAlreadyExists(
            QCoreApplication::translate("PropertyDescription",
                                        "property '%1' already exists in preset '%2'")
                .arg(name, mTypeName));
    }
    mOrderedProperties.append(description);
    mIndex.insert(name, description);
}

PropertyDescription*
PropertyDescriptionPreset::descriptionForPropertyWithName(const QString& name) const
{
    PropertyDescription* description = mIndex.value(name, nullptr);
    if (!description) {
        throw ErrorDoesNotExist(
            QCoreApplication::translate("PropertyDescription",
                                        "property '%1' does not exist in preset '%2'")
                .arg(name, mTypeName));
    }
    return description;
}

PropertyDescriptionVisitor::~PropertyDescriptionVisitor() = default;
