#include "platform/RemovableMedia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace RemovableMedia {

namespace {

bool readsOne(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(8).trimmed() == "1";
}

} // namespace

bool isRemovableDevice(const QString& device, const QString& blockRoot)
{
    const QString name = QFileInfo(device).fileName();
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    const QString entry = QDir(blockRoot).filePath(name);
    if (!QFileInfo::exists(entry))
        return false;
    if (readsOne(entry + QStringLiteral("/removable")))
        return true;
    // A partition's folder lies inside its disk's folder, which holds the attribute.
    if (QFileInfo::exists(entry + QStringLiteral("/partition"))) {
        const QString resolved = QFileInfo(entry).canonicalFilePath();
        if (!resolved.isEmpty())
            return readsOne(QFileInfo(resolved).absolutePath() + QStringLiteral("/removable"));
    }
    return false;
}

bool isDesktopMountPoint(const QString& rootPath)
{
    const QString path = QDir::cleanPath(rootPath);
    return path.startsWith(QLatin1String("/media/")) || path.startsWith(QLatin1String("/run/media/"));
}

} // namespace RemovableMedia
