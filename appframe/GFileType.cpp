/*
 * Holds the fixed data of one document type and makes windows for it from the stored meta-object,
 * so a type can open its window class without naming that class in code.
 */
#include "appframe/GFileType.h"
#include "appframe/GMainWindow.h"

GFileType::GFileType(const QString& typeName, const QString& description, const QString& extension,
                     const QString& associationText, bool readable, bool writable,
                     const QMetaObject& windowClass)
    : mTypeName(typeName)
    , mDescription(description)
    , mExtension(extension)
    , mAssociationText(associationText)
    , mReadable(readable)
    , mWritable(writable)
    , mWindowClass(windowClass)
{
}

QString GFileType::windowClassName() const
{
    return QString::fromLatin1(mWindowClass.className());
}

GMainWindow* GFileType::newWindow() const
{
    QObject* object = mWindowClass.newInstance();
    if (!object)
        return nullptr;
    if (auto* window = qobject_cast<GMainWindow*>(object))
        return window;
    // An object of any other class is deleted here, so the caller only ever gets a GMainWindow or
    // null.
    delete object;
    return nullptr;
}
