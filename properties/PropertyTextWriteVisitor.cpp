#include "properties/PropertyTextWriteVisitor.h"

#include "properties/AttributeFormat.h"
#include "properties/PropertyByteArray.h"
#include "properties/PropertyDescription.h"
#include "properties/PropertyDescriptionPreset.h"
#include "properties/PropertyDescriptionReference.h"
#include "properties/PropertyPreset.h"
#include "properties/PropertyPresetCollection.h"
#include "properties/PropertyReference.h"
#include "properties/PropertyStructStatic.h"
#include "properties/PropertyTextSink.h"

#include "foundation/Error.h"
#include "foundation/GDebug.h"

#include <QCoreApplication>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

std::atomic<bool> sNoOmitLogged{false};

} // namespace

// Removes an entry from the path when the value has been written (or has failed).
class PropertyTextWriteVisitor::PathGuard
{
public:
    // name must outlive the guard.
    PathGuard(PropertyTextWriteVisitor* visitor, const QString& name) : mPath(visitor->mPath)
    {
        mPath.push_back({&name, -1});
    }
    PathGuard(PropertyTextWriteVisitor* visitor, qsizetype index) : mPath(visitor->mPath)
    {
        mPath.push_back({nullptr, index});
    }
    ~PathGuard() { mPath.pop_back(); }
    PathGuard(const PathGuard&) = delete;
    PathGuard& operator=(const PathGuard&) = delete;

private:
    std::vector<PathSegment>& mPath;
};

PropertyTextWriteVisitor::PropertyTextWriteVisitor(const QString& baseDir,
                                                   PropertySerializer* serializer,
                                                   DefaultFields fields)
    : mBaseDir(baseDir), mSerializer(serializer), mOmitDefaults(false)
{
    if (fields == OmitDefaults) {
        if (qEnvironmentVariableIsSet("PVW_TEXT_NO_OMIT")) {
            if (!sNoOmitLogged.exchange(true)) {
                // A C string: the logger would put a QString between quotation marks.
                GDebug("PropertyTextWriteVisitor", GDebug::Info).nospace()
                    << "PropertyTextWriteVisitor: PVW_TEXT_NO_OMIT is set (presence counts, "
                       "any value \u2014 unset to re-enable omission); writing every field "
                       "explicitly";
            }
        } else {
            mOmitDefaults = true;
        }
    }
}

PropertyTextWriteVisitor::~PropertyTextWriteVisitor() = default;

QByteArray PropertyTextWriteVisitor::writeToByteArray(Property* root, const QString& rootName,
                                                      int schema, const QString& app,
                                                      QByteArray buffer)
{
    auto* structure = dynamic_cast<PropertyStruct*>(root);
    if (!structure) {
        throw Error(QCoreApplication::translate("QObject",
                                                "the root of a text property file must be a "
                                                "struct"),
                    QString(), -1);
    }
    // Emptying a buffer that is shared detaches it: the other holder's bytes stay untouched.
    QByteArray out = std::move(buffer);
    out.resize(0);
    PropertyTextSink sink(out);
    struct SinkGuard
    {
        PropertyTextWriteVisitor* visitor;
        ~SinkGuard()
        {
            visitor->mSink = nullptr;
            visitor->mPendingItemTag.clear();
            visitor->mPath.clear();
        }
    } guard{this};
    mSink = &sink;
    mPath.clear();
    checkHeader(rootName, schema, app);
    sink.writeHeader(rootName, 1, schema, app);
    sink.beginRootObject();
    visitStruct(structure);
    sink.endRootObject();
    return out;
}

QString PropertyTextWriteVisitor::currentPath() const
{
    QStringList segments;
    for (const PathSegment& segment : mPath)
        segments.append(segment.index >= 0 ? QString::number(segment.index) : *segment.name);
    return u'/' + segments.join(u'/');
}

namespace {

// Bytes that end a header value when the file is read.
bool endsHeaderValue(QChar c, bool isRootName)
{
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u' ' || c == u']' || c == u'}' ||
           (isRootName && c == u'=');
}

[[noreturn]] void refuseHeader(const char* message, const QString& value)
{
    throw Error(QCoreApplication::translate("QObject", message).arg(value), QString(), -1);
}

} // namespace

void PropertyTextWriteVisitor::checkHeader(const QString& rootName, int schema, const QString& app)
{
    // A header the reader cannot take apart would make the whole file unreadable.
    if (rootName.isEmpty() || std::any_of(rootName.cbegin(), rootName.cend(),
                                          [](QChar c) { return endsHeaderValue(c, true); })) {
        refuseHeader("cannot save the text property file: the root name '%1' is empty or holds "
                     "white space, '=', ']' or '}'",
                     rootName);
    }
    if (std::any_of(app.cbegin(), app.cend(), [](QChar c) { return endsHeaderValue(c, false); }))
        refuseHeader("cannot save the text property file: the application text '%1' holds "
                     "white space, ']' or '}'",
                     app);
    if (schema < 1)
        refuseHeader("cannot save the text property file: the schema number %1 is not positive",
                     QString::number(schema));
}

void PropertyTextWriteVisitor::requireFinite(double value)
{
    // The reader refuses "nan" and "inf"; a file holding them could never be opened again.
    if (std::isfinite(value))
        return;
    throw Error(QCoreApplication::translate(
                    "QObject", "cannot save the property '%1': its value %2 is not a finite "
                               "number")
                    .arg(currentPath(), formatAttributeDouble(value)),
                QString(), -1);
}

void PropertyTextWriteVisitor::writeNumberMember(const QString& name, double value)
{
    {
        PathGuard path(this, name);
        requireFinite(value);
    }
    mSink->beginKey(name);
    mSink->scalarDouble(value);
}

void PropertyTextWriteVisitor::writeFloatMember(const QString& name, float value)
{
    {
        PathGuard path(this, name);
        requireFinite(double(value));
    }
    mSink->beginKey(name);
    mSink->scalarFloat(value);
}

void PropertyTextWriteVisitor::visit(PropertyBool* property)
{
    mSink->boolFlag(property->value());
}

void PropertyTextWriteVisitor::visit(PropertyString* property)
{
    mSink->scalarText(property->value());
}

void PropertyTextWriteVisitor::visit(PropertyInt* property)
{
    mSink->scalarInteger(property->value());
}

void PropertyTextWriteVisitor::visit(PropertyUnsignedInt* property)
{
    mSink->scalarUnsigned(property->value());
}

void PropertyTextWriteVisitor::visit(PropertyUnsignedLongLong* property)
{
    mSink->scalarUnsigned(property->value());
}

void PropertyTextWriteVisitor::visit(PropertyDouble* property)
{
    const double value = property->value();
    requireFinite(value);
    mSink->scalarGeneralNumber(value, 6);
}

void PropertyTextWriteVisitor::writeInlinePoint(const QPointF& point)
{
    // Check both before anything of the object is written.
    const QString xName = QStringLiteral("x");
    const QString yName = QStringLiteral("y");
    {
        PathGuard x(this, xName);
        requireFinite(point.x());
    }
    {
        PathGuard y(this, yName);
        requireFinite(point.y());
    }
    mSink->beginObject(PropertyTextSink::Inline);
    writeNumberMember(xName, point.x());
    writeNumberMember(yName, point.y());
    mSink->endObject();
}

void PropertyTextWriteVisitor::visit(PropertyPointF* property)
{
    writeInlinePoint(property->value());
}

void PropertyTextWriteVisitor::visit(PropertySizeF* property)
{
    const QSizeF size = property->value();
    mSink->beginObject(PropertyTextSink::Inline);
    writeNumberMember(QStringLiteral("w"), size.width());
    writeNumberMember(QStringLiteral("h"), size.height());
    mSink->endObject();
}

void PropertyTextWriteVisitor::visit(PropertyVector3D* property)
{
    const QVector3D vector = property->value();
    mSink->beginObject(PropertyTextSink::Inline);
    writeFloatMember(QStringLiteral("x"), vector.x());
    writeFloatMember(QStringLiteral("y"), vector.y());
    writeFloatMember(QStringLiteral("z"), vector.z());
    mSink->endObject();
}

void PropertyTextWriteVisitor::visit(PropertyColor* property)
{
    const QColor color = property->value();
    if (color.isValid())
        mSink->scalarRaw(color.name());
    else
        mSink->scalarText(QString());
}

void PropertyTextWriteVisitor::visit(PropertyEnum* property)
{
    mSink->scalarText(property->value().elementName());
}

void PropertyTextWriteVisitor::visit(PropertyFilename* property)
{
    const QString path = property->value().path();
    if (path.isEmpty()) {
        mSink->scalarText(QString());
        return;
    }
    QString relative = mBaseDir.relativeFilePath(path);
    // The base folder itself: Qt answers "." (older versions an empty text).
    if (relative.isEmpty() || relative == QLatin1String("."))
        relative = QStringLiteral("./");
    mSink->scalarText(relative);
}

void PropertyTextWriteVisitor::visit(PropertyCircle* property)
{
    const GCircle circle = property->value();
    mSink->beginObject(PropertyTextSink::Inline);
    writeNumberMember(QStringLiteral("x"), circle.centre().x());
    writeNumberMember(QStringLiteral("y"), circle.centre().y());
    writeNumberMember(QStringLiteral("radius"), circle.radius());
    mSink->endObject();
}

void PropertyTextWriteVisitor::visit(PropertyPolygon* property)
{
    const GPolygonF polygon = property->value();
    mSink->beginList(PropertyTextSink::Block);
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        PathGuard path(this, qsizetype(i));
        mSink->beginItem();
        writeInlinePoint(polygon.at(i));
    }
    mSink->endList();
}

void PropertyTextWriteVisitor::visit(PropertyRect* property)
{
    const QRectF rect = property->value();
    mSink->beginObject(PropertyTextSink::Inline);
    writeNumberMember(QStringLiteral("x"), rect.x());
    writeNumberMember(QStringLiteral("y"), rect.y());
    writeNumberMember(QStringLiteral("width"), rect.width());
    writeNumberMember(QStringLiteral("height"), rect.height());
    mSink->endObject();
}

void PropertyTextWriteVisitor::visit(PropertyByteArray* property)
{
    if (!mSerializer) {
        throw Error(QCoreApplication::translate(
                        "QObject", "cannot save the property '%1': no serializer for its bytes")
                        .arg(currentPath()),
                    QString(), -1);
    }
    const QByteArray compressed = qCompress(property->value(), -1);
    QString name = property->uniqueId();
    if (name.isEmpty())
        name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    mSerializer->saveBinaryLargeObject(name, compressed);
    mSink->beginObject(PropertyTextSink::Inline);
    mSink->beginKey(QStringLiteral("datafile"));
    mSink->scalarText(name);
    mSink->endObject();
}

void PropertyTextWriteVisitor::visit(PropertyReference* property)
{
    const QSharedPointer<PropertyPreset> preset = property->value();
    const PropertyDescriptionReference* description = property->description();
    const QString typeName = description && description->targetType()
                                 ? description->targetType()->typeName()
                                 : QString();
    mPendingItemTag.clear();
    if (preset->isSharedGroup()) {
        mSink->beginObject(PropertyTextSink::Block);
        mSink->beginKey(QStringLiteral("type"));
        mSink->scalarText(typeName);
        mSink->beginKey(QStringLiteral("name"));
        mSink->scalarText(preset->name()->value());
        mSink->endObject();
    } else {
        writeStructObject(preset->data(), typeName);
    }
}

void PropertyTextWriteVisitor::visit(PropertyStringList* property)
{
    mSink->beginList(PropertyTextSink::Inline);
    for (const QString& text : property->value()) {
        mSink->beginItem();
        mSink->scalarText(text);
    }
    mSink->endList();
}

void PropertyTextWriteVisitor::visit(PropertyIntList* property)
{
    // The reader refuses negative entries (the lists hold ids).
    for (const int number : property->value()) {
        if (number < 0) {
            throw Error(QCoreApplication::translate(
                            "QObject", "cannot save the property '%1': its list holds the "
                                       "negative number %2")
                            .arg(currentPath())
                            .arg(number),
                        QString(), -1);
        }
    }
    mSink->beginList(PropertyTextSink::Inline);
    for (const int number : property->value()) {
        mSink->beginItem();
        mSink->scalarInteger(number);
    }
    mSink->endList();
}

void PropertyTextWriteVisitor::visit(PropertyList* list)
{
    mSink->beginList(PropertyTextSink::Block);
    visitList(list);
    mSink->endList();
}

void PropertyTextWriteVisitor::visit(PropertyPresetCollection* collection)
{
    visit(static_cast<PropertyList*>(collection));
}

void PropertyTextWriteVisitor::visit(PropertyStruct* structure)
{
    const QString tag = mPendingItemTag;
    mPendingItemTag.clear();
    writeStructObject(structure, tag);
}

void PropertyTextWriteVisitor::visit(PropertyPreset* preset)
{
    visit(static_cast<PropertyStruct*>(preset));
}

void PropertyTextWriteVisitor::visit(GProject* project)
{
    visit(static_cast<PropertyStruct*>(project));
}

void PropertyTextWriteVisitor::writeStructObject(PropertyStruct* structure, const QString& tag)
{
    const PropertyTextSink::Layout layout =
        structure->propertyNames().size() >= 2 ? PropertyTextSink::Block : PropertyTextSink::Inline;
    mSink->beginObject(layout, tag);
    visitStruct(structure);
    mSink->endObject();
}

void PropertyTextWriteVisitor::visitStruct(PropertyStruct* structure)
{
    if (mOmitDefaults) {
        if (PropertyStructStatic* s = structure->asStaticStruct()) {
            if (PropertyStructStatic* prototype = s->defaultPrototype()) {
                writeFieldsOmittingDefaults(s, prototype);
                return;
            }
        }
    }
    writeAllFields(structure);
}

void PropertyTextWriteVisitor::visitList(PropertyList* list)
{
    const int count = list->count();
    for (int i = 0; i < count; ++i) {
        Property* item = list->at(i);
        if (!item->isSerialized())
            continue;
        PathGuard path(this, qsizetype(i));
        mSink->beginItem();
        mPendingItemTag = list->itemTagName(item);
        item->acceptVisitor(this);
    }
    mPendingItemTag.clear();
}

void PropertyTextWriteVisitor::writeFieldsOmittingDefaults(PropertyStructStatic* s,
                                                           PropertyStructStatic* prototype)
{
    const PropertyStructSchema* schema = s->schema();
    if (schema == prototype->schema()) {
        for (const PropertyStructSchema::Entry& entry : schema->entries) {
            Property* member = entry.accessor(s);
            if (!member->isSerialized())
                continue;
            if (entry.flags.testFlag(PropertyFieldFlag::OmitWhenDefault))
                continue;
            if (member->mayOmitWhenDefault() && member->valueEquals(*entry.accessor(prototype)))
                continue;
            writeField(entry.name, member);
        }
        return;
    }
    const QByteArray typeName = typeid(*s).name();
    if (!mMismatchLogged.contains(typeName)) {
        mMismatchLogged.insert(typeName);
        GDebug("PropertyTextWriteVisitor", GDebug::Warning).nospace()
            << "PropertyTextWriteVisitor: schema/prototype mismatch (" << typeName.constData()
            << ") \u2014 omission disabled for this struct (register a prototype for the "
               "derived type)";
    }
    writeAllFields(s);
}

void PropertyTextWriteVisitor::writeAllFields(PropertyStruct* structure)
{
    structure->forEachNamedChild([this](const QString& name, Property* child) {
        if (child->isSerialized())
            writeField(name, child);
    });
}

void PropertyTextWriteVisitor::writeField(const QString& name, Property* property)
{
    PathGuard path(this, name);
    mSink->beginKey(name);
    mPendingItemTag.clear();
    property->acceptVisitor(this);
}
