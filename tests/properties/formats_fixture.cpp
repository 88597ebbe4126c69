#include "formats_fixture.h"

#include "foundation/Error.h"
#include "properties/GPolygonF.h"
#include "properties/GProject.h"
#include "properties/PropertyDescriptionEnum.h"
#include "properties/PropertyDescriptionPreset.h"
#include "properties/PropertyDescriptionReference.h"
#include "properties/PropertyEnum.h"
#include "properties/PropertyStructSchema.h"
#include "properties/PropertyStructStatic.h"

#include <QObject>

namespace formats_fixture {

Record::Record(GProject* project)
    : PropertyStructStatic(project), name(project, QString()), favorite(project, false),
      stitches(project, 0), scale(project, 1.0), size(project, QSizeF(100, 50)),
      threads(project, {}), tags(project, {}), colour(project, QColor(Qt::black)),
      path(project, QString())
{
    adoptMembers();
}

Record::~Record() = default;

const PropertyStructSchema* Record::staticSchema()
{
    static const PropertyStructSchema schema({field(&Record::name, QStringLiteral("name")),
                                              field(&Record::favorite, QStringLiteral("favorite")),
                                              field(&Record::stitches, QStringLiteral("stitches")),
                                              field(&Record::scale, QStringLiteral("scale")),
                                              field(&Record::size, QStringLiteral("size")),
                                              field(&Record::threads, QStringLiteral("threads")),
                                              field(&Record::tags, QStringLiteral("tags")),
                                              field(&Record::colour, QStringLiteral("colour")),
                                              field(&Record::path, QStringLiteral("path"))},
                                             nullptr);
    return &schema;
}

const PropertyStructSchema* Record::schema() const
{
    return staticSchema();
}

PropertyStructStatic* Record::defaultPrototype() const
{
    return PropertyDefaultPrototype<Record>::sInstance;
}

DerivedRecord::DerivedRecord(GProject* project) : Record(project), extra(project, QString())
{
    adoptMembers();
}

DerivedRecord::~DerivedRecord() = default;

const PropertyStructSchema* DerivedRecord::staticSchema()
{
    static const PropertyStructSchema schema(
        {field(&DerivedRecord::extra, QStringLiteral("extra"))}, Record::staticSchema());
    return &schema;
}

const PropertyStructSchema* DerivedRecord::schema() const
{
    return staticSchema();
}

Thread::Thread(GProject* project) : PropertyStructStatic(project), code(project, 7)
{
    adoptMembers();
}

Thread::~Thread() = default;

const PropertyStructSchema* Thread::staticSchema()
{
    static const PropertyStructSchema schema({field(&Thread::code, QStringLiteral("code"))},
                                             nullptr);
    return &schema;
}

const PropertyStructSchema* Thread::schema() const
{
    return staticSchema();
}

PropertyStructStatic* Thread::defaultPrototype() const
{
    return PropertyDefaultPrototype<Thread>::sInstance;
}

void registerPrototypes()
{
    // Prototypes live until program exit, in a project of their own.
    static GProject* prototypeProject = new GProject();
    if (!PropertyDefaultPrototype<Record>::sInstance)
        PropertyDefaultPrototype<Record>::sInstance = new Record(prototypeProject);
    if (!PropertyDefaultPrototype<Thread>::sInstance)
        PropertyDefaultPrototype<Thread>::sInstance = new Thread(prototypeProject);
}

const PropertyDescriptionPreset* styleType()
{
    static PropertyDescriptionPreset* type = [] {
        auto* t = new PropertyDescriptionPreset(QStringLiteral("style"), QString());
        auto* font = new PropertyDescriptionString(QStringLiteral("font"), QStringLiteral("Font"),
                                                   QString());
        font->setDefaultValue(QStringLiteral("Sans"));
        t->addProperty(font);
        t->addProperty(
            new PropertyDescriptionInt(QStringLiteral("size"), QStringLiteral("Size"), QString()));
        return t;
    }();
    return type;
}

const PropertyDescriptionEnum* alignDescription()
{
    static PropertyDescriptionEnum* description = [] {
        auto* d = new PropertyDescriptionEnum(
            QStringLiteral("align"), QStringLiteral("Align"), QString(),
            PropertyEnumElement(QStringLiteral("Left"), QStringLiteral("left")));
        d->addValue(QStringLiteral("Right"), QStringLiteral("right"));
        return d;
    }();
    return description;
}

Property* Factory::createProperty(const QString& tag, const Property* list) const
{
    Q_UNUSED(list);
    const_cast<Factory*>(this)->createdTags.append(tag);
    if (tag == QLatin1String("record"))
        return new Record(mProject);
    if (tag == QLatin1String("derived"))
        return new DerivedRecord(mProject);
    if (tag == QLatin1String("thread"))
        return new Thread(mProject);
    throw Error(QObject::tr("Unknown list element '%1'").arg(tag), QString(), -1);
}

bool Factory::canCreate(const QString& tag) const
{
    return tag != refusedTag;
}

PropertyEnumElement Factory::createEnumElem(const PropertyDescriptionEnum* description,
                                            const QString& name) const
{
    for (const PropertyEnumElement& element : description->elements()) {
        if (element.elementName() == name)
            return element;
    }
    return PropertyEnumElement(name, name);
}

PropertyPreset* Factory::createPreset(const QString& typeName) const
{
    if (typeName == styleType()->typeName())
        return new PropertyPreset(mProject, styleType());
    return nullptr;
}

QByteArray Factory::loadBinaryLargeObject(const QString& name) const
{
    return blobs.value(name);
}

void Serializer::saveBinaryLargeObject(const QString& name, const QByteArray& data)
{
    blobs.insert(name, data);
}

Document::Document() : mProject(new GProject())
{
    GProject* p = mProject.get();
    title = p->addProperty(QStringLiteral("title"), new PropertyString(p, QString()));
    flag = p->addProperty(QStringLiteral("flag"), new PropertyBool(p, false));
    number = p->addProperty(QStringLiteral("number"), new PropertyInt(p, 0));
    unsignedNumber =
        p->addProperty(QStringLiteral("unsigned_number"), new PropertyUnsignedInt(p, 0));
    bigNumber = p->addProperty(QStringLiteral("big_number"), new PropertyUnsignedLongLong(p, 0));
    ratio = p->addProperty(QStringLiteral("ratio"), new PropertyDouble(p, 0.0));
    point = p->addProperty(QStringLiteral("point"), new PropertyPointF(p, QPointF()));
    size = p->addProperty(QStringLiteral("size"), new PropertySizeF(p, QSizeF()));
    vector = p->addProperty(QStringLiteral("vector"), new PropertyVector3D(p, QVector3D()));
    colour = p->addProperty(QStringLiteral("colour"), new PropertyColor(p, QColor()));
    align = p->addProperty(QStringLiteral("align"), new PropertyEnum(p, alignDescription()));
    file = p->addProperty(QStringLiteral("file"), new PropertyFilename(p, QString()));
    circle = p->addProperty(QStringLiteral("circle"), new PropertyCircle(p, GCircle()));
    polygon = p->addProperty(QStringLiteral("polygon"), new PropertyPolygon(p, GPolygonF()));
    rect = p->addProperty(QStringLiteral("rect"), new PropertyRect(p, QRectF()));
    texts = p->addProperty(QStringLiteral("texts"), new PropertyStringList(p, {}));
    ids = p->addProperty(QStringLiteral("ids"), new PropertyIntList(p, {}));
    bytes = p->addProperty(QStringLiteral("bytes"), new PropertyByteArray(p));
    records = p->addProperty(QStringLiteral("records"),
                             new PropertyListT<Record>(p, false, QStringLiteral("record")));
    threads = p->addProperty(QStringLiteral("threads"),
                             new PropertyListT<Thread>(p, false, QStringLiteral("thread")));
    static PropertyDescriptionReference* styleReference = new PropertyDescriptionReference(
        styleType(), QStringLiteral("style"), QStringLiteral("Style"), QString());
    style = p->addProperty(QStringLiteral("style"), new PropertyReference(p, styleReference));
}

Document::~Document() = default;

QString located(const QString& message, const QString& where)
{
    return QStringLiteral("project file error: %1 (at %2)").arg(message, where);
}

} // namespace formats_fixture
