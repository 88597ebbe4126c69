#include "properties/LegacySerializable.h"

#include "foundation/Error.h"
#include "properties/LegacyXmlStreamWriter.h"

#include <QBuffer>
#include <QSet>

GSerializable::GSerializable(GSerializable* parentElement, const char* elementName)
    : mElementName(elementName), mParentElement(parentElement)
{
    setObjectName(QString::fromUtf8(elementName));
}

GSerializable::~GSerializable() = default;

void GSerializable::setChanged(bool changed, const char* propertyName)
{
    mChanged = changed;
    if (!changed)
        return;
    if (GSerializable* parent = mParentElement.data())
        parent->setChanged(true, propertyName);
    GChangeManager::instance()->announceChange(this, QString::fromUtf8(propertyName));
}

void GSerializable::startBulkOperation()
{
    GChangeManager::instance()->startBulkOperation();
}

void GSerializable::finishBulkOperation(QString text)
{
    GChangeManager::instance()->finishBulkOperation(text);
}

QString GSerializable::toString(QDir baseDir) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        GXmlStreamWriter writer(baseDir, &buffer);
        writer.open();
        writeXml(writer);
        writer.close();
    }
    return QString::fromUtf8(buffer.data());
}

GChangeManager* GChangeManager::instance()
{
    static GChangeManager manager;
    return &manager;
}

void GChangeManager::startBulkOperation()
{
    ++mBulkDepth;
}

void GChangeManager::finishBulkOperation(QString text)
{
    const int depthBefore = mBulkDepth--;
    if (depthBefore != 1)
        return;
    const QList<QPointer<GSerializable>> queue = mQueue;
    mQueue.clear();
    announceQueuedChanges(queue, text);
}

void GChangeManager::announceChange(GSerializable* object, QString text)
{
    if (mBulkDepth == 0) {
        emit object->propertyChanged(text);
        return;
    }
    mQueue.append(QPointer<GSerializable>(object));
}

void GChangeManager::announceQueuedChanges(const QList<QPointer<GSerializable>>& queue,
                                           const QString& text)
{
    QSet<const GSerializable*> announced;
    for (const QPointer<GSerializable>& entry : queue) {
        GSerializable* object = entry.data();
        if (!object || announced.contains(object))
            continue;
        announced.insert(object);
        emit object->propertyChanged(text);
    }
}

GSerializableRegisty* GSerializableRegisty::instance()
{
    static GSerializableRegisty registry;
    return &registry;
}

void GSerializableRegisty::registerConstructor(QString typeName, Constructor constructor)
{
    mConstructors.insert(typeName, std::move(constructor));
}

QSharedPointer<GSerializable> GSerializableRegisty::construct(QString typeName)
{
    const auto it = mConstructors.constFind(typeName);
    if (it == mConstructors.constEnd()) {
        throw Error(QStringLiteral("Failed to construct object of type %1").arg(typeName),
                    QString(), -1);
    }
    return it.value()();
}
