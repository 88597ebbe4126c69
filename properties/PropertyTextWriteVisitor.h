#pragma once

#include "properties/PropertySerializer.h"
#include "properties/PropertyVisitor.h"

#include <QByteArray>
#include <QDir>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class PropertyTextSink;
class PropertyStructStatic;

// Writes a property tree in the text property format. Fields of a struct that equal its
// registered default prototype are left out unless every field is asked for.
class PropertyTextWriteVisitor : public PropertyVisitor
{
public:
    enum DefaultFields
    {
        OmitDefaults = 0,
        WriteAllFields = 1,
    };

    // Omission is also switched off while the environment variable PVW_TEXT_NO_OMIT is
    // present, whatever its value.
    PropertyTextWriteVisitor(const QString& baseDir, PropertySerializer* serializer,
                             DefaultFields fields);
    ~PropertyTextWriteVisitor() override;

    // The complete file. root must be a struct. A value the reader would refuse (a number
    // that is not finite, a negative entry of an int list) raises an Error naming the
    // property, and so do a root name, application text or schema number the header cannot
    // carry; nothing is returned then. The text is written into buffer where no one else
    // holds it (its memory is kept, its bytes are replaced), else into new memory.
    QByteArray writeToByteArray(Property* root, const QString& rootName, int schema,
                                const QString& app, QByteArray buffer = QByteArray());

    bool omitsDefaults() const { return mOmitDefaults; }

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

    void writeStructObject(PropertyStruct* structure, const QString& tag);
    void writeFieldsOmittingDefaults(PropertyStructStatic* s, PropertyStructStatic* prototype);
    void writeAllFields(PropertyStruct* structure);
    void writeField(const QString& name, Property* property);
    void writeInlinePoint(const QPointF& point);

private:
    void writeNumberMember(const QString& name, double value);
    void writeFloatMember(const QString& name, float value);
    void requireFinite(double value);
    void checkHeader(const QString& rootName, int schema, const QString& app);
    QString currentPath() const;

    PropertyTextSink* mSink = nullptr;
    QDir mBaseDir;
    PropertySerializer* mSerializer;
    QString mPendingItemTag;
    bool mOmitDefaults;
    QSet<QByteArray> mMismatchLogged;
    // Field names and list positions down to the value being written, for error messages;
    // a position is kept as a number and only turned into text for a message.
    struct PathSegment
    {
        const QString* name = nullptr;
        qsizetype index = -1;
    };
    std::vector<PathSegment> mPath;
    class PathGuard;
};
