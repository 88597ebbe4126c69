#pragma once

#include "properties/PropertyFactory.h"
#include "properties/PropertyVisitor.h"
#include "properties/StringPool.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

class PropertyFileSource;

// Fills an existing property tree from an XML property document, element by element.
class PropertyFileReadVisitor : public PropertyVisitor
{
    Q_DECLARE_TR_FUNCTIONS(PropertyFileReadVisitor)

public:
    PropertyFileReadVisitor(GProject* project, const PropertyFactory* factory);
    ~PropertyFileReadVisitor() override;

    // The source's current element must be the element of target; it is left on return.
    void readFrom(PropertyFileSource& source, Property* target, const QString& baseDir);

    void visit(PropertyBool* property) override;
    void visit(PropertyString* property) override;
    void visit(PropertyInt* property) override;
    void visit(PropertyUnsignedInt* property) override;
    void visit(PropertyUnsignedLongLong* property) override;
    void visit(PropertyDouble* property) override;
    void visit(PropertyPointF* property) override;
    void visit(PropertySizeF* property) override;
    void visit(PropertyVector3D* property) override;
    void visit(PropertyColor* property) override;
    void visit(PropertyEnum* property) override;
    void visit(PropertyFilename* property) override;
    void visit(PropertyCircle* property) override;
    void visit(PropertyPolygon* property) override;
    void visit(PropertyRect* property) override;
    void visit(PropertyByteArray* property) override;
    void visit(PropertyReference* property) override;
    void visit(PropertyStringList* property) override;
    void visit(PropertyIntList* property) override;
    void visit(PropertyList* list) override;
    void visit(PropertyStruct* structure) override;
    void visit(PropertyPresetCollection* collection) override;
    void visit(PropertyPreset* preset) override;
    void visit(GProject* project) override;
    void visitStruct(PropertyStruct* structure) override;
    void visitList(PropertyList* list) override;

private:
    double numberAttribute(const QString& name) const;

    PropertyFileSource* mSource = nullptr;
    GProject* mProject;
    const PropertyFactory* mFactory;
    QDir mBaseDir;
    StringPool mStringPool;
};
