#pragma once

#include <QMetaObject>
#include <QString>

class GMainWindow;

// One registered document type: a file-name extension (with its dot, matched as a suffix
// without regard to case) bound to a description and to the main-window class that handles it.
class GFileType
{
public:
    GFileType(const QString& typeName, const QString& description, const QString& extension,
              const QString& associationText, bool readable, bool writable, const QMetaObject& windowClass);

    QString typeName() const { return mTypeName; }
    QString description() const { return mDescription; }
    QString extension() const { return mExtension; }
    QString associationText() const { return mAssociationText; }
    bool isReadable() const { return mReadable; }
    bool isWritable() const { return mWritable; }

    QString windowClassName() const;
    // A new window through the class's invokable constructor without arguments; null when that
    // fails or the object is no GMainWindow.
    GMainWindow* newWindow() const;

private:
    QString mTypeName;
    QString mDescription;
    QString mExtension;
    QString mAssociationText;
    bool mReadable;
    bool mWritable;
    QMetaObject mWindowClass;
};
