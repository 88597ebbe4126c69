#include "properties/PropertyTextReadVisitor.h"

#include "properties/ListItemBatch.h"
#include "properties/PropertyByteArray.h"
#include "properties/PropertyDescription.h"
#include "properties/PropertyPreset.h"
#include "properties/PropertyPresetCollection.h"
#include "properties/PropertyReference.h"
#include "properties/PropertyStructStatic.h"
#include "properties/PropertyTextSource.h"

#include "foundation/Error.h"

#include <QCoreApplication>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const char* kindName(PropertyTextSource::Kind kind)
{
    switch (kind) {
    case PropertyTextSource::Scalar:
        return QT_TRANSLATE_NOOP("QObject", "a single value");
    case PropertyTextSource::Object:
        return QT_TRANSLATE_NOOP("QObject", "an object");
    case PropertyTextSource::List:
        return QT_TRANSLATE_NOOP("QObject", "a list");
    case PropertyTextSource::Flag:
        return QT_TRANSLATE_NOOP("QObject", "a flag");
    }
    return "";
}

} // namespace

PropertyTextReadVisitor::PropertyTextReadVisitor(GProject* project, const PropertyFactory* factory)
    : mProject(project), mFactory(factory)
{
}

PropertyTextReadVisitor::~PropertyTextReadVisitor() = default;

void PropertyTextReadVisitor::readFrom(PropertyTextSource& source, Property* root,
                                       const QString& baseDir)
{
    struct SourceGuard
    {
        PropertyTextReadVisitor* visitor;
        ~SourceGuard() { visitor->mSource = nullptr; }
    } guard{this};
    mSource = &source;
    mBaseDir = QDir(baseDir);
    if (!source.enterNextChild())
        source.fail(QObject::tr("unexpected end of file inside an object"));
    root->acceptVisitor(this);
}

void PropertyTextReadVisitor::failKind(const char* expected)
{
    //: %1 and %2 are kinds of entries: "an object", "a list", "a single value" or "a flag".
    mSource->fail(QObject::tr("expected %1, found %2")
                      .arg(QCoreApplication::translate("QObject", expected),
                           QCoreApplication::translate("QObject", kindName(mSource->kind()))));
    Q_UNREACHABLE();
}

void PropertyTextReadVisitor::expectObject()
{
    if (mSource->kind() != PropertyTextSource::Object)
        failKind(QT_TRANSLATE_NOOP("QObject", "an object"));
}

void PropertyTextReadVisitor::expectList()
{
    if (mSource->kind() != PropertyTextSource::List)
        failKind(QT_TRANSLATE_NOOP("QObject", "a list"));
}

void PropertyTextReadVisitor::expectScalar()
{
    const PropertyTextSource::Kind kind = mSource->kind();
    if (kind == PropertyTextSource::Object || kind == PropertyTextSource::List)
        failKind(QT_TRANSLATE_NOOP("QObject", "a single value"));
}

QByteArrayView PropertyTextReadVisitor::scalarValue()
{
    expectScalar();
    return mSource->value();
}

QString PropertyTextReadVisitor::decodedText()
{
    return QString::fromUtf8(scalarValue());
}

void PropertyTextReadVisitor::failDuplicate(const QString& key)
{
    mSource->fail(QObject::tr("duplicate key '%1'").arg(key));
    Q_UNREACHABLE();
}

void PropertyTextReadVisitor::failMalformedNumber(QByteArrayView text)
{
    mSource->fail(QObject::tr("malformed number '%1'").arg(PropertyTextSource::readable(text)));
    Q_UNREACHABLE();
}

int PropertyTextReadVisitor::parseInt(QByteArrayView text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok || value < -2147483648LL || value > 2147483647LL)
        failMalformedNumber(text);
    return int(value);
}

unsigned int PropertyTextReadVisitor::parseUnsignedInt(QByteArrayView text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    if (!ok || value >= 4294967296ULL)
        failMalformedNumber(text);
    return static_cast<unsigned int>(value);
}

unsigned long long PropertyTextReadVisitor::parseUnsignedLongLong(QByteArrayView text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    if (!ok)
        failMalformedNumber(text);
    return value;
}

double PropertyTextReadVisitor::parseDouble(QByteArrayView text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        failMalformedNumber(text);
    return value;
}

float PropertyTextReadVisitor::parseFloat(QByteArrayView text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    if (!ok || !std::isfinite(value))
        failMalformedNumber(text);
    return value;
}

void PropertyTextReadVisitor::visit(PropertyBool* property)
{
    const PropertyTextSource::Kind kind = mSource->kind();
    if (kind == PropertyTextSource::Flag) {
        property->setValueWithoutUndoAndAnnounceChange(true);
        return;
    }
    const QByteArrayView text = scalarValue();
    if (text == "true")
        property->setValueWithoutUndoAndAnnounceChange(true);
    else if (text == "false")
        property->setValueWithoutUndoAndAnnounceChange(false);
    else
        mSource->fail(QObject::tr("malformed boolean '%1'").arg(PropertyTextSource::readable(text)));
}

void PropertyTextReadVisitor::visit(PropertyString* property)
{
    property->setValueWithoutUndoAndAnnounceChange(mStringPool.dedup(decodedText()));
}

void PropertyTextReadVisitor::visit(PropertyInt* property)
{
    property->setValueWithoutUndoAndAnnounceChange(parseInt(scalarValue()));
}

void PropertyTextReadVisitor::visit(PropertyUnsignedInt* property)
{
    property->setValueWithoutUndoAndAnnounceChange(parseUnsignedInt(scalarValue()));
}

void PropertyTextReadVisitor::visit(PropertyUnsignedLongLong* property)
{
    property->setValueWithoutUndoAndAnnounceChange(parseUnsignedLongLong(scalarValue()));
}

void PropertyTextReadVisitor::visit(PropertyDouble* property)
{
    property->setValueWithoutUndoAndAnnounceChange(parseDouble(scalarValue()));
}

void PropertyTextReadVisitor::readMembers(std::initializer_list<const char*> names, double* values)
{
    expectObject();
    const int count = int(names.size());
    bool seen[8] = {};
    for (int i = 0; i < count; ++i)
        values[i] = 0.0;
    mSource->enter();
    while (mSource->enterNextChild()) {
        const QByteArrayView key = mSource->key();
        int index = 0;
        for (const char* name : names) {
            if (key == QByteArrayView(name))
                break;
            ++index;
        }
        if (index == count) {
            mSource->skip();
            continue;
        }
        if (seen[index])
            failDuplicate(PropertyTextSource::readable(key));
        seen[index] = true;
        values[index] = parseDouble(scalarValue());
    }
    mSource->leave();
}

QPointF PropertyTextReadVisitor::readInlinePoint()
{
    double v[2];
    readMembers({"x", "y"}, v);
    return QPointF(v[0], v[1]);
}

void PropertyTextReadVisitor::visit(PropertyPointF* property)
{
    property->setValueWithoutUndoAndAnnounceChange(readInlinePoint());
}

void PropertyTextReadVisitor::visit(PropertySizeF* property)
{
    double v[2];
    readMembers({"w", "h"}, v);
    property->setValueWithoutUndoAndAnnounceChange(QSizeF(v[0], v[1]));
}

void PropertyTextReadVisitor::visit(PropertyVector3D* property)
{
    expectObject();
    float v[3] = {0.0f, 0.0f, 0.0f};
    bool seen[3] = {};
    static const char* const names[3] = {"x", "y", "z"};
    mSource->enter();
    while (mSource->enterNextChild()) {
        const QByteArrayView key = mSource->key();
        int index = 0;
        while (index < 3 && key != QByteArrayView(names[index]))
            ++index;
        if (index == 3) {
            mSource->skip();
            continue;
        }
        if (seen[index])
            failDuplicate(PropertyTextSource::readable(key));
        seen[index] = true;
        v[index] = parseFloat(scalarValue());
    }
    mSource->leave();
    property->setValueWithoutUndoAndAnnounceChange(QVector3D(v[0], v[1], v[2]));
}

void PropertyTextReadVisitor::visit(PropertyColor* property)
{
    property->setValueWithoutUndoAndAnnounceChange(QColor::fromString(decodedText()));
}

void PropertyTextReadVisitor::visit(PropertyEnum* property)
{
    const QString name = decodedText();
    property->setValueWithoutUndoAndAnnounceChange(
        mFactory->createEnumElem(property->description(), name));
}

void PropertyTextReadVisitor::visit(PropertyFilename* property)
{
    const QString text = decodedText();
    if (text.isEmpty()) {
        property->setValueWithoutUndoAndAnnounceChange(GFileName());
        return;
    }
    property->setValueWithoutUndoAndAnnounceChange(
        GFileName(QDir::cleanPath(mBaseDir.absoluteFilePath(text))));
}

void PropertyTextReadVisitor::visit(PropertyCircle* property)
{
    double v[3];
    readMembers({"x", "y", "radius"}, v);
    property->setValueWithoutUndoAndAnnounceChange(GCircle(QPointF(v[0], v[1]), v[2]));
}

void PropertyTextReadVisitor::visit(PropertyPolygon* property)
{
    expectList();
    GPolygonF polygon;
    mSource->enter();
    while (mSource->enterNextChild())
        polygon.append(readInlinePoint());
    mSource->leave();
    property->setValueWithoutUndoAndAnnounceChange(polygon);
}

void PropertyTextReadVisitor::visit(PropertyRect* property)
{
    double v[4];
    readMembers({"x", "y", "width", "height"}, v);
    property->setValueWithoutUndoAndAnnounceChange(QRectF(v[0], v[1], v[2], v[3]));
}

void PropertyTextReadVisitor::visit(PropertyByteArray* property)
{
    const PropertyTextSource::Kind kind = mSource->kind();
    if (kind == PropertyTextSource::List)
        failKind(QT_TRANSLATE_NOOP("QObject", "an object"));
    if (kind == PropertyTextSource::Object) {
        QString name;
        bool seen = false;
        mSource->enter();
        while (mSource->enterNextChild()) {
            if (mSource->key() != QByteArrayView("datafile")) {
                mSource->skip();
                continue;
            }
            if (seen)
                failDuplicate(QStringLiteral("datafile"));
            seen = true;
            name = decodedText();
        }
        mSource->leave();
        if (name.isEmpty())
            return;
        const QByteArray stored = mFactory->loadBinaryLargeObject(name);
        property->setValueWithoutUndoAndAnnounceChange(qUncompress(stored));
        property->setUniqueId(name);
        return;
    }
    const QByteArray packed = QByteArray::fromBase64(mSource->value().toByteArray());
    property->setValueWithoutUndoAndAnnounceChange(qUncompress(packed));
}

void PropertyTextReadVisitor::visit(PropertyReference* property)
{
    expectObject();
    const QByteArrayView tag = mSource->typeTag();
    if (!tag.isEmpty()) {
        const QString typeName = QString::fromUtf8(tag);
        QSharedPointer<PropertyPreset> preset(mFactory->createPreset(typeName));
        if (!preset)
            mSource->fail(QObject::tr("unknown preset type '%1'").arg(PropertyTextSource::readable(tag)));
        readStruct(preset->data());
        property->setValueWithoutUndoAndAnnounceChange(preset);
        return;
    }
    QString type;
    QString name;
    bool typeSeen = false;
    bool nameSeen = false;
    mSource->enter();
    while (mSource->enterNextChild()) {
        const QByteArrayView key = mSource->key();
        if (key == QByteArrayView("type")) {
            if (typeSeen)
                failDuplicate(QStringLiteral("type"));
            typeSeen = true;
            type = decodedText();
        } else if (key == QByteArrayView("name")) {
            if (nameSeen)
                failDuplicate(QStringLiteral("name"));
            nameSeen = true;
            name = decodedText();
        } else {
            mSource->skip();
        }
    }
    mSource->leave();
    GProject* project = mProject ? mProject : property->project();
    property->setValueWithoutUndoAndAnnounceChange(
        project->presetCollectionByName(type)->preset(name));
}

void PropertyTextReadVisitor::visit(PropertyStringList* property)
{
    expectList();
    QList<QString> texts;
    mSource->enter();
    while (mSource->enterNextChild()) {
        if (mSource->kind() != PropertyTextSource::Scalar) {
            mSource->skip();
            continue;
        }
        texts.append(mStringPool.dedup(QString::fromUtf8(mSource->value())));
    }
    mSource->leave();
    property->setValueWithoutUndoAndAnnounceChange(texts);
}

void PropertyTextReadVisitor::visit(PropertyIntList* property)
{
    expectList();
    QList<int> numbers;
    mSource->enter();
    while (mSource->enterNextChild()) {
        if (mSource->kind() != PropertyTextSource::Scalar) {
            mSource->skip();
            continue;
        }
        const QByteArrayView text = mSource->value();
        const int number = parseInt(text);
        if (number < 0)
            mSource->fail(QObject::tr("negative id '%1' in int list").arg(PropertyTextSource::readable(text)));
        numbers.append(number);
    }
    mSource->leave();
    property->setValueWithoutUndoAndAnnounceChange(numbers);
}

Property* PropertyTextReadVisitor::createListItem(PropertyList* list)
{
    QString typeName;
    QByteArrayView tag;
    if (mSource->kind() == PropertyTextSource::Object) {
        tag = mSource->typeTag();
        if (!tag.isEmpty())
            typeName = QString::fromUtf8(tag);
    }
    if (typeName.isEmpty())
        typeName = list->itemTagName();
    Property* item = mFactory->createProperty(typeName, list);
    if (!item) {
        mSource->fail(QObject::tr("cannot create a list item of type '%1'")
                          .arg(tag.isEmpty() ? typeName : PropertyTextSource::readable(tag)));
    }
    return item;
}

void PropertyTextReadVisitor::visit(PropertyList* list)
{
    expectList();
    mSource->enter();
    ListItemBatch batch(list);
    while (mSource->enterNextChild()) {
        std::unique_ptr<Property> item(createListItem(list));
        item->acceptVisitor(this);
        batch.append(std::move(item));
    }
    batch.commit();
    mSource->leave();
}

void PropertyTextReadVisitor::visit(PropertyPresetCollection* collection)
{
    visit(static_cast<PropertyList*>(collection));
}

void PropertyTextReadVisitor::visit(PropertyStruct* structure)
{
    readStruct(structure);
}

void PropertyTextReadVisitor::visit(PropertyPreset* preset)
{
    readStruct(preset);
}

void PropertyTextReadVisitor::visit(GProject* project)
{
    readStruct(project);
}

void PropertyTextReadVisitor::readStruct(PropertyStruct* structure)
{
    expectObject();
    mSource->enter();
    // A struct with a schema names its fields there: the keys are looked up as UTF-8, first
    // where the last one was found, since a file holds them in schema order.
    auto* withSchema = dynamic_cast<PropertyStructStatic*>(structure);
    const PropertyStructSchema* schema = withSchema ? withSchema->schema() : nullptr;
    const QList<QByteArray>* names = nullptr;
    if (schema) {
        auto it = mSchemaKeys.find(schema);
        if (it == mSchemaKeys.end()) {
            QList<QByteArray> utf8;
            for (const PropertyStructSchema::Entry& entry : schema->entries)
                utf8.append(entry.name.toUtf8());
            it = mSchemaKeys.insert(schema, utf8);
        }
        names = &it.value();
    }
    qsizetype next = 0;
    // The fields read so far; a struct has few, so a short list beats a hashed set.
    QVarLengthArray<Property*, 16> seen;
    while (mSource->enterNextChild()) {
        Property* child = nullptr;
        if (names) {
            const QByteArrayView key = mSource->key();
            const qsizetype count = names->size();
            for (qsizetype step = 0; step < count; ++step) {
                const qsizetype index = (next + step) % count;
                if (names->at(index) == key) {
                    child = schema->entries.at(index).accessor(withSchema);
                    next = index + 1;
                    break;
                }
            }
        } else {
            child = structure->findProperty(QString::fromUtf8(mSource->key()));
        }
        if (child && child->isSerialized()) {
            if (std::find(seen.cbegin(), seen.cend(), child) != seen.cend())
                failDuplicate(QString::fromUtf8(mSource->key()));
            seen.append(child);
            child->acceptVisitor(this);
        } else {
            mSource->skip();
        }
    }
    mSource->leave();
}
