#pragma once

#include "properties/PropertyList.h"
#include "properties/PropertyStruct.h"
#include "properties/PropertyValues.h"

#include <QByteArray>
#include <QString>

class PropertyByteArray;
class PropertyReference;
class PropertyPreset;
class PropertyPresetCollection;
class PropertyDescriptionEnum;

// Double dispatch over the node classes: a node's acceptVisitor calls the visit of its own
// class. Lists and structs default to walking their children in order.
class PropertyVisitor
{
public:
    virtual ~PropertyVisitor();

    virtual void visit(PropertyBool* property) = 0;
    virtual void visit(PropertyString* property) = 0;
    virtual void visit(PropertyInt* property) = 0;
    virtual void visit(PropertyUnsignedInt* property) = 0;
    virtual void visit(PropertyUnsignedLongLong* property) = 0;
    virtual void visit(PropertyDouble* property) = 0;
    virtual void visit(PropertyPointF* property) = 0;
    virtual void visit(PropertySizeF* property) = 0;
    virtual void visit(PropertyVector3D* property) = 0;
    virtual void visit(PropertyColor* property) = 0;
    virtual void visit(PropertyEnum* property) = 0;
    virtual void visit(PropertyFilename* property) = 0;
    virtual void visit(PropertyCircle* property) = 0;
    virtual void visit(PropertyPolygon* property) = 0;
    virtual void visit(PropertyRect* property) = 0;
    virtual void visit(PropertyByteArray* property) = 0;
    virtual void visit(PropertyReference* property) = 0;
    virtual void visit(PropertyStringList* property) = 0;
    virtual void visit(PropertyIntList* property) = 0;
    virtual void visit(PropertyList* list);
    virtual void visit(PropertyStruct* structure);
    virtual void visit(PropertyPresetCollection* collection);
    virtual void visit(PropertyPreset* preset);
    virtual void visit(GProject* project);
    // Each child in struct order.
    virtual void visitStruct(PropertyStruct* structure);
    // Each item in list order; the count is read once.
    virtual void visitList(PropertyList* list);
};

// What a reader asks of the application: list items by tag, enumeration elements, presets and
// bytes stored apart from the document.
class PropertyFactory
{
public:
    virtual ~PropertyFactory();

    // A new node for an item of tag, to be put into list; the caller owns it.
    virtual Property* createProperty(const QString& tag, const Property* list) const = 0;
    virtual bool canCreate(const QString& tag) const;
    virtual PropertyEnumElement createEnumElem(const PropertyDescriptionEnum* description,
                                               const QString& name) const = 0;
    virtual PropertyPreset* createPreset(const QString& typeName) const;
    virtual QByteArray loadBinaryLargeObject(const QString& name) const;
};

// What a writer asks of the application: storing byte arrays apart from the document. The base
// cannot store anything; it raises Error so that the save fails instead of writing a document
// whose bytes are lost.
class PropertySerializer
{
public:
    virtual ~PropertySerializer();

    virtual void saveBinaryLargeObject(const QString& name, const QByteArray& data);
};
