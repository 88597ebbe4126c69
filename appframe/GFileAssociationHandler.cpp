#include "appframe/GFileAssociationHandler.h"

GFileAssociationHandler::~GFileAssociationHandler() = default;

void GFileAssociationHandler::registerFileType(const QString&, const QString&, const QString&,
                                               const QString&, int, bool, DdeCommands)
{
}

void GFileAssociationHandler::registerCommand(const QString&, const QString&, QString, QString)
{
}

bool GFileAssociationHandler::nativeEventFilter(const QByteArray&, void*, qintptr*)
{
    return false;
}
