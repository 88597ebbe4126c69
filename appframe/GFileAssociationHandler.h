#pragma once

#include <QByteArray>
#include <QString>

// The hook through which document types would be announced to the desktop. This system
// registers none, and the desktop learns file types from installed .desktop and MIME files
// rather than at run time, so every operation here does nothing.
class GFileAssociationHandler
{
public:
    enum DdeCommands
    {
        NoCommands = 0,
        OpenCommand = 1,
    };

    GFileAssociationHandler() = default;
    virtual ~GFileAssociationHandler();

    virtual void registerFileType(const QString& typeName, const QString& description,
                                  const QString& extension, const QString& associationText,
                                  int iconIndex, bool registerForOpen, DdeCommands commands);
    virtual void registerCommand(const QString& command, const QString& typeName, QString arguments,
                                 QString ddeCommand);
    // Always false: no native event is claimed.
    virtual bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result);
};
