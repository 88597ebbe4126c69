/*
 * Keeps the registered document types in registration order and answers lookups over them: which
 * type a file name has, which extensions can be read, and which ones a given window can write.
 * Registering can also hand the type to the system file-association handler, but only when the
 * application add-ons exist. The lists it returns pair each extension with its description for the
 * file dialogs.
 */
#include "appframe/GFileTypeRegistry.h"
#include "appframe/GApplicationAddons.h"
#include "appframe/GFileAssociationHandler.h"
#include "appframe/GFileType.h"

#include <QObject>

GFileTypeRegistry* theFileTypeRegistry()
{
    static GFileTypeRegistry* registry = new GFileTypeRegistry; // lives for the whole process
    return registry;
}

void GFileTypeRegistry::registerType(const QString& typeName, QString description, const QString& extension,
                                     const QString& associationText, bool readable, bool registerWithSystem,
                                     bool writable, QMetaObject windowClass)
{
    // Types are kept by pointer and nothing here deletes them, so the pointers that lookups return
    // stay valid.
    mTypes.append(new GFileType(typeName, description, extension, associationText, readable, writable,
                                windowClass));
    if (!registerWithSystem)
        return;
    if (GApplicationAddons* addons = GApplicationAddons::instance())
        addons->fileAssocHandler()->registerFileType(typeName, description, extension, associationText, 0,
                                                     true, GFileAssociationHandler::OpenCommand);
}

GFileType* GFileTypeRegistry::typeForFileName(const QString& fileName) const
{
    // Both sides are upper-cased, so "A.TXT" matches ".txt". The first registered match wins: with
    // ".gz" registered before ".tar.gz", the name "x.tar.gz" gets the ".gz" type.
    const QString upper = fileName.toUpper();
    for (GFileType* type : mTypes) {
        if (upper.endsWith(type->extension().toUpper()))
            return type;
    }
    return nullptr;
}

KeyValueList<QString> GFileTypeRegistry::getReadExtensions() const
{
    KeyValueList<QString> list;
    for (const GFileType* type : mTypes) {
        if (type->isReadable())
            list.append(type->extension(), type->description());
    }
    return list;
}

KeyValueList<QString> GFileTypeRegistry::getWriteExtensions(QObject* window) const
{
    KeyValueList<QString> list;
    // A null window gives an empty class name, which matches no type's window class, so the list
    // comes back empty.
    const QString className = window ? QString::fromLatin1(window->metaObject()->className()) : QString();
    for (const GFileType* type : mTypes) {
        if (type->isWritable() && type->windowClassName() == className)
            list.append(type->extension(), type->description());
    }
    return list;
}

GFileType* GFileTypeRegistry::defaultFileType() const
{
    return mTypes.isEmpty() ? nullptr : mTypes.first();
}
