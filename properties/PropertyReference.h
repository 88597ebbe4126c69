#pragma once

#include "properties/Property.h"
#include "properties/PropertyPreset.h"

#include <QSharedPointer>

class PropertyDescriptionReference;

extern template class PropertyT<QSharedPointer<PropertyPreset>>;

// A property whose value is a preset of one fixed type: a shared group of a collection or a
// private, unnamed preset. It never holds null.
class PropertyReference : public PropertyT<QSharedPointer<PropertyPreset>>
{
public:
    PropertyReference(GProject* project, const PropertyDescriptionReference* description);
    ~PropertyReference() override;

    void acceptVisitor(PropertyVisitor* visitor) override;
    bool mayOmitWhenDefault() const override;
    void setValue(const QSharedPointer<PropertyPreset>& preset, const QString& undoText) override;

    const PropertyDescriptionReference* description() const { return mDescription; }

private:
    const PropertyDescriptionReference* mDescription;
};
