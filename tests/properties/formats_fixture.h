#pragma once

// Small property trees for the file format tests: a static record with a registered default
// prototype, a one-field struct, a derived record without a prototype of its own, a factory
// and a serializer that keeps side files in memory.

#include "properties/GProject.h"
#include "properties/PropertyByteArray.h"
#include "properties/PropertyDescription.h"
#include "properties/PropertyDescriptionEnum.h"
#include "properties/PropertyDescriptionPreset.h"
#include "properties/PropertyEnum.h"
#include "properties/PropertyFactory.h"
#include "properties/PropertyList.h"
#include "properties/PropertyPreset.h"
#include "properties/PropertyPresetCollection.h"
#include "properties/PropertyReference.h"
#include "properties/PropertySerializer.h"
#include "properties/PropertyStruct.h"
#include "properties/PropertyStructSchema.h"
#include "properties/PropertyStructStatic.h"
#include "properties/PropertyValues.h"
#include "properties/PropertyVisitor.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

namespace formats_fixture {

// A design-file-like record. Defaults: name "", favorite false, stitches 0, scale 1,
// size (100, 50), threads [], tags [], colour black, path "".
class Record : public PropertyStructStatic
{
public:
    explicit Record(GProject* project);
    ~Record() override;

    const PropertyStructSchema* schema() const override;
    PropertyStructStatic* defaultPrototype() const override;
    static const PropertyStructSchema* staticSchema();

    PropertyString name;
    PropertyBool favorite;
    PropertyInt stitches;
    PropertyDouble scale;
    PropertySizeF size;
    PropertyIntList threads;
    PropertyStringList tags;
    PropertyColor colour;
    PropertyFilename path;
};

// A record kind that adds a field but has no prototype of its own: it inherits Record's.
class DerivedRecord : public Record
{
public:
    explicit DerivedRecord(GProject* project);
    ~DerivedRecord() override;

    const PropertyStructSchema* schema() const override;
    static const PropertyStructSchema* staticSchema();

    PropertyString extra;
};

// One field only: written inline even as a list item.
class Thread : public PropertyStructStatic
{
public:
    explicit Thread(GProject* project);
    ~Thread() override;

    const PropertyStructSchema* schema() const override;
    PropertyStructStatic* defaultPrototype() const override;
    static const PropertyStructSchema* staticSchema();

    PropertyInt code;
};

// A struct whose second field is never saved.
class Hidden : public PropertyString
{
public:
    using PropertyString::PropertyString;
    bool isSerialized() const override { return false; }
};

// Registers the prototypes of Record and Thread once per process.
void registerPrototypes();

// The text of a project file's parse error: what went wrong and where.
QString located(const QString& message, const QString& where);

// The preset type "style" with one string "font" (default "Sans") and one int "size".
const PropertyDescriptionPreset* styleType();
// The enumeration "align" with elements left and right.
const PropertyDescriptionEnum* alignDescription();

class Factory : public PropertyFactory
{
public:
    explicit Factory(GProject* project) : mProject(project) {}

    Property* createProperty(const QString& tag, const Property* list) const override;
    bool canCreate(const QString& tag) const override;
    PropertyEnumElement createEnumElem(const PropertyDescriptionEnum* description,
                                       const QString& name) const override;
    PropertyPreset* createPreset(const QString& typeName) const override;
    QByteArray loadBinaryLargeObject(const QString& name) const override;

    QHash<QString, QByteArray> blobs;
    QList<QString> createdTags;
    QString refusedTag; // canCreate answers false for it

private:
    GProject* mProject;
};

class Serializer : public PropertySerializer
{
public:
    void saveBinaryLargeObject(const QString& name, const QByteArray& data) override;

    QHash<QString, QByteArray> blobs;
};

// A document with one child of every kind the formats know.
class Document
{
public:
    Document();
    ~Document();

    GProject* project() { return mProject.get(); }

    PropertyString* title;
    PropertyBool* flag;
    PropertyInt* number;
    PropertyUnsignedInt* unsignedNumber;
    PropertyUnsignedLongLong* bigNumber;
    PropertyDouble* ratio;
    PropertyPointF* point;
    PropertySizeF* size;
    PropertyVector3D* vector;
    PropertyColor* colour;
    PropertyEnum* align;
    PropertyFilename* file;
    PropertyCircle* circle;
    PropertyPolygon* polygon;
    PropertyRect* rect;
    PropertyStringList* texts;
    PropertyIntList* ids;
    PropertyByteArray* bytes;
    PropertyListT<Record>* records;
    PropertyListT<Thread>* threads;
    PropertyReference* style;

private:
    std::unique_ptr<GProject> mProject;
};

} // namespace formats_fixture
