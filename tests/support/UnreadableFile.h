#pragma once

#include <QByteArray>
#include <QString>

// A file whose open for reading fails with "Permission denied" (EACCES), made at path with the
// given content. The tests run as root in CI, where a file without permissions can still be
// read: there path becomes a link to a write-only attribute of the kernel (sysfs), which
// nobody may open for reading. Gives false, with why in *why, when neither way works here.
bool makeUnreadableFile(const QString& path, const QByteArray& content, QString* why);
