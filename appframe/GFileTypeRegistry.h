#pragma once

#include "appframe/KeyValueList.h"

#include <QList>
#include <QMetaObject>
#include <QString>

class GFileType;
class QObject;

// The process-wide list of document types, in the order of registration. Types are never
// removed. GUI thread only.
class GFileTypeRegistry
{
public:
    GFileTypeRegistry() = default;
    GFileTypeRegistry(const GFileTypeRegistry&) = delete;
    GFileTypeRegistry& operator=(const GFileTypeRegistry&) = delete;

    void registerType(const QString& typeName, QString description, const QString& extension,
                      const QString& associationText, bool readable, bool registerWithSystem,
                      bool writable, QMetaObject windowClass);

    // The first type whose extension ends the file name, without regard to case.
    GFileType* typeForFileName(const QString& fileName) const;
    KeyValueList<QString> getReadExtensions() const;
    // The writable types handled by the class of the given window.
    KeyValueList<QString> getWriteExtensions(QObject* window) const;
    GFileType* defaultFileType() const;

private:
    QList<GFileType*> mTypes;
};

GFileTypeRegistry* theFileTypeRegistry();
