#pragma once

#include "properties/PropertyList.h"
#include "properties/PropertyPreset.h"

#include <QSharedPointer>

class PropertyDescriptionPreset;

// The named presets of one preset type. Undoable adds keep every name present and unique;
// presets read from files are taken as they come.
class PropertyPresetCollection : public PropertyListT<PropertyPreset>
{
public:
    using PropertyList::remove;

    PropertyPresetCollection(GProject* project, const PropertyDescriptionPreset* description);
    ~PropertyPresetCollection() override;

    void acceptVisitor(PropertyVisitor* visitor) override;

    QList<QString> presetNames() const;
    bool contains(const QString& name) const;
    QSharedPointer<PropertyPreset> preset(const QString& name);

    void add(Property* property, const QString& undoText) override;
    void remove(const QString& name, const QString& undoText);

    const PropertyDescriptionPreset* description() const { return mDescription; }

private:
    QString typeName() const;

    const PropertyDescriptionPreset* mDescription;
};
