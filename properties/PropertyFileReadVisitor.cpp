#include "properties/PropertyFileReadVisitor.h"

#include "properties/ListItemBatch.h"
#include "properties/PropertyByteArray.h"
#include "properties/PropertyDescription.h"
#include "properties/PropertyFileSource.h"
#include "properties/PropertyPreset.h"
#include "properties/PropertyPresetCollection.h"
#include "properties/PropertyReference.h"

#include "foundation/Error.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>

#include <memory>

namespace {

[[noreturn]] void failValue(const char* message, const QString& text)
{
    throw Error(QCoreApplication::translate("PropertyFileReadVisitor", message).arg(text),
                QString(), -1);
}

} // namespace

PropertyFileReadVisitor::PropertyFileReadVisitor(GProject* project, const PropertyFactory* factory)
    : mProject(project), mFactory(factory)
{
}

PropertyFileReadVisitor::~PropertyFileReadVisitor() = default;

void PropertyFileReadVisitor::readFrom(PropertyFileSource& source, Property* target,
                                       const QString& baseDir)
{
    struct SourceGuard
    {
        PropertyFileReadVisitor* visitor;
        ~SourceGuard() { visitor->mSource = nullptr; }
    } guard{this};
    mSource = &source;
    mBaseDir = QDir(baseDir);
    target->acceptVisitor(this);
}

double PropertyFileReadVisitor::numberAttribute(const QString& name) const
{
    // Absent or malformed attributes read as 0.
    return mSource->attribute(name).toDouble();
}

void PropertyFileReadVisitor::visit(PropertyBool* property)
{
    property->setValueWithoutUndoAndAnnounceChange(mSource->readText().trimmed() ==
                                                   QLatin1String("true"));
}

void PropertyFileReadVisitor::visit(PropertyString* property)
{
    property->setValueWithoutUndoAndAnnounceChange(mStringPool.dedup(mSource->readText()));
}

void PropertyFileReadVisitor::visit(PropertyInt* property)
{
    const QString text = mSource->readText().trimmed();
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        failValue(QT_TRANSLATE_NOOP("PropertyFileReadVisitor", "Invalid integer '%1'"), text);
    property->setValueWithoutUndoAndAnnounceChange(value);
}

void PropertyFileReadVisitor::visit(PropertyUnsignedInt* property)
{
    const QString text = mSource->readText().trimmed();
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    if (!ok)
        failValue(QT_TRANSLATE_NOOP("PropertyFileReadVisitor", "Invalid unsigned integer '%1'"),
                  text);
    property->setValueWithoutUndoAndAnnounceChange(value);
}

void PropertyFileReadVisitor::visit(PropertyUnsignedLongLong* property)
{
    const QString text = mSource->readText().trimmed();
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    if (!ok)
        failValue(QT_TRANSLATE_NOOP("PropertyFileReadVisitor", "Invalid unsigned integer '%1'"),
                  text);
    property->setValueWithoutUndoAndAnnounceChange(value);
}

void PropertyFileReadVisitor::visit(PropertyDouble* property)
{
    const QString text = mSource->readText().trimmed();
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        failValue(QT_TRANSLATE_NOOP("PropertyFileReadVisitor", "Invalid number '%1'"), text);
    property->setValueWithoutUndoAndAnnounceChange(value);
}

void PropertyFileReadVisitor::visit(PropertyPointF* property)
{
    const QPointF point(numberAttribute(QStringLiteral("x")), numberAttribute(QStringLiteral("y")));
    mSource->skipElement();
    property->setValueWithoutUndoAndAnnounceChange(point);
}

void PropertyFileReadVisitor::visit(PropertySizeF* property)
{
    const QSizeF size(numberAttribute(QStringLiteral("w")), numberAttribute(QStringLiteral("h")));
    mSource->skipElement();
    property->setValueWithoutUndoAndAnnounceChange(size);
}

void PropertyFileReadVisitor::visit(PropertyVector3D* property)
{
    const QVector3D vector(mSource->attribute(QStringLiteral("x")).toFloat(),
                           mSource->attribute(QStringLiteral("y")).toFloat(),
                           mSource->attribute(QStringLiteral("z")).toFloat());
    mSource->skipElement();
    property->setValueWithoutUndoAndAnnounceChange(vector);
}

void PropertyFileReadVisitor::visit(PropertyColor* property)
{
    property->setValueWithoutUndoAndAnnounceChange(QColor::fromString(mSource->readText()));
}

void PropertyFileReadVisitor::visit(PropertyEnum* property)
{
    const QString name = mSource->readText();
    property->setValueWithoutUndoAndAnnounceChange(
        mFactory->createEnumElem(property->description(), name));
}

void PropertyFileReadVisitor::visit(PropertyFilename* property)
{
    const QString text = mSource->readText();
    if (text.isEmpty()) {
        property->setValueWithoutUndoAndAnnounceChange(GFileName());
        return;
    }
    property->setValueWithoutUndoAndAnnounceChange(
        GFileName(QDir::cleanPath(mBaseDir.absoluteFilePath(text))));
}

void PropertyFileReadVisitor::visit(PropertyCircle* property)
{
    const GCircle circle(
        QPointF(numberAttribute(QStringLiteral("x")), numberAttribute(QStringLiteral("y"))),
        numberAttribute(QStringLiteral("radius")));
    mSource->skipElement();
    property->setValueWithoutUndoAndAnnounceChange(circle);
}

void PropertyFileReadVisitor::visit(PropertyPolygon* property)
{
    GPolygonF polygon;
    while (mSource->enterNextChild()) {
        if (mSource->name() == QLatin1String("point")) {
            polygon.append(QPointF(numberAttribute(QStringLiteral("x")),
                                   numberAttribute(QStringLiteral("y"))));
        }
        mSource->skipElement();
    }
    property->setValueWithoutUndoAndAnnounceChange(polygon);
}

void PropertyFileReadVisitor::visit(PropertyRect* property)
{
    const QRectF rect(numberAttribute(QStringLiteral("x")), numberAttribute(QStringLiteral("y")),
                      numberAttribute(QStringLiteral("width")),
                      numberAttribute(QStringLiteral("height")));
    mSource->skipElement();
    property->setValueWithoutUndoAndAnnounceChange(rect);
}

void PropertyFileReadVisitor::visit(PropertyByteArray* property)
{
    if (mSource->hasAttribute(QStringLiteral("datafile"))) {
        const QString id = mSource->attribute(QStringLiteral("datafile"));
        if (!id.isEmpty()) {
            const QByteArray stored = mFactory->loadBinaryLargeObject(id);
            property->setValueWithoutUndoAndAnnounceChange(qUncompress(stored));
            property->setUniqueId(id);
        }
        mSource->skipElement();
        return;
    }
    const QByteArray packed = QByteArray::fromBase64(mSource->readText().toLatin1());
    property->setValueWithoutUndoAndAnnounceChange(qUncompress(packed));
}

void PropertyFileReadVisitor::visit(PropertyReference* property)
{
    const QString type = mSource->attribute(QStringLiteral("type"));
    const QString name = mSource->attribute(QStringLiteral("name"));
    if (!name.isEmpty()) {
        GProject* project = mProject ? mProject : property->project();
        const QSharedPointer<PropertyPreset> preset =
            project->presetCollectionByName(type)->preset(name);
        mSource->skipElement();
        property->setValueWithoutUndoAndAnnounceChange(preset);
        return;
    }
    QSharedPointer<PropertyPreset> preset(mFactory->createPreset(type));
    if (!preset)
        throw Error(tr("Unknown preset type '%1'").arg(type), QString(), -1);
    visitStruct(preset->data());
    property->setValueWithoutUndoAndAnnounceChange(preset);
}

void PropertyFileReadVisitor::visit(PropertyStringList* property)
{
    QList<QString> texts;
    while (mSource->enterNextChild()) {
        if (mSource->name() == QLatin1String("string"))
            texts.append(mStringPool.dedup(mSource->readText()));
        else
            mSource->skipElement();
    }
    property->setValueWithoutUndoAndAnnounceChange(texts);
}

void PropertyFileReadVisitor::visit(PropertyIntList* property)
{
    QList<int> numbers;
    while (mSource->enterNextChild()) {
        if (mSource->name() != QLatin1String("int")) {
            mSource->skipElement();
            continue;
        }
        const QString text = mSource->readText();
        bool ok = false;
        const int number = text.toInt(&ok, 10);
        if (!ok || number < 0)
            failValue(
                QT_TRANSLATE_NOOP("PropertyFileReadVisitor", "Invalid integer '%1' in int list"),
                text);
        numbers.append(number);
    }
    property->setValueWithoutUndoAndAnnounceChange(numbers);
}

void PropertyFileReadVisitor::visit(PropertyList* list)
{
    visitList(list);
}

void PropertyFileReadVisitor::visit(PropertyStruct* structure)
{
    visitStruct(structure);
}

void PropertyFileReadVisitor::visit(PropertyPresetCollection* collection)
{
    visitList(collection);
}

void PropertyFileReadVisitor::visit(PropertyPreset* preset)
{
    visitStruct(preset);
}

void PropertyFileReadVisitor::visit(GProject* project)
{
    visitStruct(project);
}

void PropertyFileReadVisitor::visitStruct(PropertyStruct* structure)
{
    QSet<QString> seen;
    while (mSource->enterNextChild()) {
        const QString name = mSource->name();
        if (seen.contains(name)) {
            // The first occurrence wins.
            mSource->skipElement();
            continue;
        }
        Property* child = structure->findProperty(name);
        if (!child) {
            mSource->skipElement();
            continue;
        }
        seen.insert(name);
        child->acceptVisitor(this);
    }
}

void PropertyFileReadVisitor::visitList(PropertyList* list)
{
    ListItemBatch batch(list);
    const auto failed = [list](const Error& error) {
        return Error(tr("Failed to read list '%1' from XML!\n(%2)")
                         .arg(list->itemTagName(), error.toString()),
                     QString(), -1);
    };
    while (mSource->enterNextChild()) {
        const QString tag = mSource->name();
        if (!mFactory->canCreate(tag)) {
            mSource->skipElement();
            continue;
        }
        try {
            std::unique_ptr<Property> item(mFactory->createProperty(tag, list));
            if (!item)
                throw Error(tr("Unknown list element '%1'").arg(tag), QString(), -1);
            item->acceptVisitor(this);
            batch.append(std::move(item));
        } catch (const Error& error) {
            throw failed(error);
        }
    }
    try {
        batch.commit();
    } catch (const Error& error) {
        throw failed(error);
    }
}
