#include "platform/FolderAccess.h"

bool FolderAccess::isPrivacyBlocked(const QString& path)
{
    return false;
}

bool FolderAccess::openPrivacySettings()
{
    return false;
}
