#pragma once

#include <QString>

// Path arithmetic of watched folders and the display names of folders and volumes. Paths are
// absolute with "/" as separator; comparisons are exact and case-sensitive.
class FolderPath
{
public:
    using VolumeLabelFunction = QString (*)(const QString& rootPath);

    // Reads a volume label from a root path; replaceable so the lookup can be substituted.
    static VolumeLabelFunction sVolumeLabel;

    static bool isBelow(const QString& path, const QString& folder);
    static bool isBelowAny(const QString& path, const QStringList& folders);
    static QString child(const QString& folder, const QString& name);
    static QString relative(const QString& path, const QString& folder);
    static QString driveLetter(const QString& path);
    static QString rootLabel(const QString& path);
    static QString readVolumeLabel(const QString& rootPath);
    static QString name(const QString& path);
    static QString displayName(const QString& path);
    static QString displayPath(const QString& path);

    // "C:" or "C:/" (catalogs and backups may come from a system with drive letters).
    static bool isDriveRoot(const QString& path);
};
