#include "catalog/FolderPath.h"

#include <algorithm>

#include <QDir>
#include <QStorageInfo>

FolderPath::VolumeLabelFunction FolderPath::sVolumeLabel = &FolderPath::readVolumeLabel;

namespace {

QString withTrailingSlash(const QString& folder)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

bool isDriveLetter(QChar c)
{
    const ushort u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
        return true;
    return u > 0x7f && c.isLetter();
}

} // namespace

bool FolderPath::isDriveRoot(const QString& path)
{
    if (path.size() != 2 && path.size() != 3)
        return false;
    if (!isDriveLetter(path.at(0)) || path.at(1) != QLatin1Char(':'))
        return false;
    return path.size() == 2 || path.at(2) == QLatin1Char('/');
}

bool FolderPath::isBelow(const QString& path, const QString& folder)
{
    // Asked of every record of a large catalog, on several threads at once: the folder's name
    // is not copied to add its slash.
    const bool slashed = folder.endsWith(QLatin1Char('/'));
    const qsizetype prefix = folder.size() + (slashed ? 0 : 1);
    return path.size() > prefix && path.startsWith(folder, Qt::CaseSensitive) &&
           (slashed || path.at(folder.size()) == QLatin1Char('/'));
}

bool FolderPath::isBelowAny(const QString& path, const QStringList& folders)
{
    return std::any_of(folders.cbegin(), folders.cend(),
                       [&](const QString& folder) { return isBelow(path, folder); });
}

QString FolderPath::child(const QString& folder, const QString& name)
{
    return withTrailingSlash(folder) + name;
}

QString FolderPath::relative(const QString& path, const QString& folder)
{
    return path.mid(withTrailingSlash(folder).size());
}

QString FolderPath::driveLetter(const QString& path)
{
    return isDriveRoot(path) ? path.left(2) : QString();
}

QString FolderPath::rootLabel(const QString& path)
{
    if (isDriveRoot(path))
        return sVolumeLabel(path.left(2) + QLatin1Char('/'));
    if (path == QLatin1String("/"))
        return sVolumeLabel(path);
    return QString();
}

QString FolderPath::readVolumeLabel(const QString& rootPath)
{
    const QStorageInfo info(rootPath);
    if (!info.isValid())
        return QString();
    if (QDir::cleanPath(info.rootPath()) != QDir::cleanPath(rootPath))
        return QString();
    return info.name();
}

QString FolderPath::name(const QString& path)
{
    const QString label = rootLabel(path);
    if (!label.isEmpty())
        return label;
    if (isDriveRoot(path))
        return path.left(2);
    if (path == QLatin1String("/"))
        return path;
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString FolderPath::displayName(const QString& path)
{
    const QString drive = driveLetter(path);
    if (!drive.isEmpty()) {
        const QString label = rootLabel(path);
        if (!label.isEmpty())
            return QStringLiteral("%1 (%2)").arg(label, drive);
    }
    return name(path);
}

QString FolderPath::displayPath(const QString& path)
{
    if (!rootLabel(path).isEmpty())
        return displayName(path);
    return QDir::toNativeSeparators(path);
}
