#include "properties/PropertyStruct.h"

#include "properties/PropertyDescription.h"
#include "properties/PropertyPresetCollection.h"
#include "properties/PropertyStructFactory.h"
#include "properties/PropertyVisitor.h"
#include "properties/UndoStack.h"

#include <QCoreApplication>

#include <typeinfo>

// --- PropertyStruct -----------------------------------------------------------------------

PropertyStruct::PropertyStruct(GProject* project) : Property(project) {}

PropertyStruct::~PropertyStruct() = default;

void PropertyStruct::acceptVisitor(PropertyVisitor* visitor)
{
    visitor->visit(this);
}

bool PropertyStruct::valueEquals(Property& other)
{
    auto* o = dynamic_cast<PropertyStruct*>(&other);
    if (!o || typeid(*o) != typeid(*this))
        return false;
    if (propertyNames().size() != o->propertyNames().size())
        return false;
    bool result = true;
    forEachNamedChild([&](const QString& name, Property* child) {
        if (!result)
            return;
        Property* counterpart = o->findProperty(name);
        result = counterpart && child->mayOmitWhenDefault() && child->valueEquals(*counterpart);
    });
    return result;
}

Property* PropertyStruct::property(const QString& name) const
{
    Property* child = findProperty(name);
    if (!child)
        throw ErrorDoesNotExist(QObject::tr("requested undefined property '%1'").arg(name));
    return child;
}

// --- PropertyStructSchema -----------------------------------------------------------------

PropertyStructSchema::PropertyStructSchema(QList<Entry> ownEntriesIn,
                                           const PropertyStructSchema* parentSchema)
    : parent(parentSchema), ownEntries(std::move(ownEntriesIn))
{
    if (parent)
        entries = parent->entries;
    entries.append(ownEntries);
    index = buildIndex(entries);
    names.reserve(entries.size());
    for (const Entry& entry : std::as_const(entries))
        names.append(entry.name);
}

QHash<QString, int> PropertyStructSchema::buildIndex(const QList<Entry>& entries)
{
    QHash<QString, int> result;
    for (int i = 0; i < entries.size(); ++i)
        result.insert(entries.at(i).name, i);
    return result;
}

// --- PropertyStructStatic -----------------------------------------------------------------

PropertyStructStatic::PropertyStructStatic(GProject* project) : PropertyStruct(project) {}

PropertyStructStatic::~PropertyStructStatic() = default;

void PropertyStructStatic::acceptVisitor(PropertyVisitor* visitor)
{
    assertChildrenRegistered();
    visitor->visit(static_cast<PropertyStruct*>(this));
}

QList<QString> PropertyStructStatic::propertyNames() const
{
    return schema()->names;
}

Property* PropertyStructStatic::findProperty(const QString& name) const
{
    const PropertyStructSchema* s = schema();
    const auto it = s->index.constFind(name);
    if (it == s->index.constEnd())
        return nullptr;
    return s->entries.at(it.value()).accessor(const_cast<PropertyStructStatic*>(this));
}

void PropertyStructStatic::forEachNamedChild(const ChildFunction& function) const
{
    auto* self = const_cast<PropertyStructStatic*>(this);
    for (const PropertyStructSchema::Entry& entry : schema()->entries)
        function(entry.name, entry.accessor(self));
}

PropertyStructStatic* PropertyStructStatic::defaultPrototype() const
{
    return nullptr;
}

void PropertyStructStatic::assertChildrenRegistered() const
{
    (void)schema();
}

void PropertyStructStatic::adoptMembers()
{
    for (const PropertyStructSchema::Entry& entry : schema()->entries)
        entry.accessor(this)->setParent(this);
}

// --- PropertyStructDynamic ----------------------------------------------------------------

PropertyStructDynamic::PropertyStructDynamic(GProject* project,
                                             const QList<PropertyDescription*>& descriptions)
    : PropertyStruct(project)
{
    if (descriptions.isEmpty())
        return;
    // A failing description leaves a half-built object whose destructor never runs; the
    // children made so far must not leak.
    try {
        PropertyStructFactory factory(project, this);
        for (PropertyDescription* description : descriptions)
            description->acceptVisitor(&factory);
    } catch (...) {
        deleteChildren();
        throw;
    }
}

PropertyStructDynamic::~PropertyStructDynamic()
{
    deleteChildren();
}

void PropertyStructDynamic::deleteChildren()
{
    for (Property* child : std::as_const(mChildren)) {
        child->setParent(nullptr);
        delete child;
    }
    mChildren.clear();
    mNames.clear();
}

void PropertyStructDynamic::addChild(const QString& name, Property* child)
{
    if (mChildren.contains(name)) {
        throw ErrorAlreadyExists(QObject::tr("property '%1' already exists in struct '%2'")
                                     .arg(name, QString::fromUtf8(typeid(*this).name())));
    }
    mNames.append(name);
    mChildren.insert(name, child);
    child->setParent(this);
}

QList<QString> PropertyStructDynamic::propertyNames() const
{
    return mNames;
}

Property* PropertyStructDynamic::findProperty(const QString& name) const
{
    return mChildren.value(name, nullptr);
}

void PropertyStructDynamic::forEachNamedChild(const ChildFunction& function) const
{
    const QList<QString> names = mNames;
    for (const QString& name : names)
        function(name, property(name));
}

// --- ProjectPresetCollectionList ----------------------------------------------------------

ProjectPresetCollectionList::ProjectPresetCollectionList(GProject* project)
    : PropertyListT<PropertyPresetCollection>(project, false, QStringLiteral("item"))
{
}

ProjectPresetCollectionList::~ProjectPresetCollectionList() = default;

namespace {

QString presetTypeName(const PropertyPresetCollection* collection)
{
    const PropertyDescriptionPreset* description = collection->description();
    return description ? description->typeName() : QString();
}

} // namespace

void ProjectPresetCollectionList::makeRoomFor(PropertyPresetCollection* collection)
{
    const QString typeName = presetTypeName(collection);
    int i = 0;
    while (i < count()) {
        auto* existing = dynamic_cast<PropertyPresetCollection*>(PropertyList::at(i));
        if (!existing || presetTypeName(existing) != typeName) {
            ++i;
            continue;
        }
        if (existing->count() > 0 || existing == collection) {
            throw ErrorAlreadyExists(
                QObject::tr("preset collection of type '%1' already exists").arg(typeName));
        }
        // An empty collection of the type is simply replaced.
        removeWithoutUndo(i);
    }
}

void ProjectPresetCollectionList::add(PropertyPresetCollection* collection, const QString& undoText)
{
    checkItem(collection);
    makeRoomFor(collection);
    PropertyList::add(collection, undoText);
}

void ProjectPresetCollectionList::addWithoutUndo(Property* item)
{
    checkItem(item);
    makeRoomFor(static_cast<PropertyPresetCollection*>(item));
    PropertyList::addWithoutUndo(item);
}

QString ProjectPresetCollectionList::itemTagName(Property* item) const
{
    auto* collection = dynamic_cast<PropertyPresetCollection*>(item);
    if (!collection)
        return PropertyList::itemTagName();
    return presetTypeName(collection) + QStringLiteral("_list");
}

// --- GProject -----------------------------------------------------------------------------

GProject::GProject(const QList<PropertyDescription*>& descriptions)
    : PropertyStructDynamic(this, descriptions), mUndoStack(new GUndoStack)
{
    addProperty(QStringLiteral("preset_collections"), new ProjectPresetCollectionList(this));
}

GProject::~GProject()
{
    delete mUndoStack;
    mUndoStack = nullptr;
}

void GProject::acceptVisitor(PropertyVisitor* visitor)
{
    visitor->visit(this);
}

ProjectPresetCollectionList* GProject::presetCollections() const
{
    return property<ProjectPresetCollectionList>(QStringLiteral("preset_collections"));
}

PropertyPresetCollection* GProject::presetCollectionByName(const QString& typeName) const
{
    ProjectPresetCollectionList* collections = presetCollections();
    for (int i = 0; i < collections->count(); ++i) {
        auto* collection =
            dynamic_cast<PropertyPresetCollection*>(collections->PropertyList::at(i));
        if (collection && presetTypeName(collection) == typeName)
            return collection;
    }
    throw ErrorDoesNotExist(
        QCoreApplication::translate("GProject", "preset collection of type '%1' does not exist")
            .arg(typeName));
}
