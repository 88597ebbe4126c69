#include "properties/PropertyVisitor.h"

#include "properties/PropertyPreset.h"
#include "properties/PropertyPresetCollection.h"

#include "foundation/Error.h"
#include "foundation/Logger.h"

PropertyVisitor::~PropertyVisitor() = default;

void PropertyVisitor::visit(PropertyList* list)
{
    visitList(list);
}

void PropertyVisitor::visit(PropertyStruct* structure)
{
    visitStruct(structure);
}

void PropertyVisitor::visit(PropertyPresetCollection* collection)
{
    visitList(collection);
}

void PropertyVisitor::visit(PropertyPreset* preset)
{
    visitStruct(preset);
}

void PropertyVisitor::visit(GProject* project)
{
    visitStruct(project);
}

void PropertyVisitor::visitStruct(PropertyStruct* structure)
{
    structure->forEachNamedChild(
        [this](const QString&, Property* child) { child->acceptVisitor(this); });
}

void PropertyVisitor::visitList(PropertyList* list)
{
    const int count = list->count();
    for (int i = 0; i < count; ++i)
        list->PropertyList::at(i)->acceptVisitor(this);
}

PropertyFactory::~PropertyFactory() = default;

bool PropertyFactory::canCreate(const QString&) const
{
    return true;
}

PropertyPreset* PropertyFactory::createPreset(const QString&) const
{
    return nullptr;
}

QByteArray PropertyFactory::loadBinaryLargeObject(const QString&) const
{
    return QByteArray();
}

PropertySerializer::~PropertySerializer() = default;

void PropertySerializer::saveBinaryLargeObject(const QString& name, const QByteArray&)
{
    const QString message =
        QStringLiteral("PropertySerializer::saveBinaryLargeObject called on the base (no-op) "
                       "serializer for blob '%1' \u2014 a PropertyByteArray was serialized "
                       "without a real serializer.")
            .arg(name);
    GDebug(__PRETTY_FUNCTION__, GDebug::Critical) << message.toUtf8().constData();
    throw Error(message, QString(), -1);
}
