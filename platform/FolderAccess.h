#pragma once

#include <QString>

// Questions about access to folders that only some systems ask.
namespace FolderAccess {

// Whether the system's privacy protection keeps this program out of the folder. Linux has no
// such protection: ordinary permissions are the only barrier, so the answer is always false.
bool isPrivacyBlocked(const QString& path);

// Opens the system's settings where the user lets this program into protected folders.
// Linux has no such settings page: nothing opens and the answer is false.
bool openPrivacySettings();

} // namespace FolderAccess
