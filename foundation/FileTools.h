#pragma once

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>

// Static file operations shared by the whole program. Failures of reads and writes raise Error.
class FileTools
{
public:
    enum OpenMode
    {
        Raw = 0,
        Text = 1,
    };

    static QByteArray readAll(const QString& path, OpenMode mode);
    static void writeAll(const QString& path, const QByteArray& data, OpenMode mode);
    // Replaces the file only once everything is written and makes the new name durable;
    // removes what earlier atomic writes of the same file left behind when they were killed.
    static void writeAllAtomic(const QString& path, const QByteArray& data);
    // The same with a copy of the file at source, read a piece at a time.
    static void copyFileAtomic(const QString& source, const QString& target);
    // Flushes a folder's entries to disk; 0, or the system's error number.
    static int syncFolder(const QString& folder);
    // Removes the temporary files of atomic writes of path that never finished.
    static void removeAtomicWriteLeftovers(const QString& path);
    static void mkParentDir(const QString& path);
    // Makes the folder and the missing folders above it; false, with the system's reason, when
    // it cannot be made or something else than a folder is in its place.
    static bool makeFolder(const QString& folder, QString& reason);
    static bool removeDir(const QString& path);
    static void touchFile(const QString& path);
    static void touchFiles(const QList<QString>& paths);
    static void deleteFiles(const QList<QString>& paths);
    static void copyFile(const QString& source, const QString& target);
    static void copyFilesRecursive(const QString& sourceDir, const QString& targetDir);
    static QString longestCommonPathPrefix(const QList<QString>& paths);
    static QRegularExpression wildcardToRegularExpression(const QString& pattern,
                                                          Qt::CaseSensitivity cs);
    static bool areUnique(const QList<QList<QString>>& lists);
    static QList<QString> shortenPathsForIdenticalFilenames(const QList<QString>& paths);
    static QList<QString> shortenPaths(const QList<QString>& paths);
    static QList<QString> replaceDirectoriesByContent(const QList<QString>& paths,
                                                      const QList<QString>& nameFilters);
    // The path in Unicode form C; a path that names a file on disk keeps its own spelling when
    // the composed one would name nothing or another file.
    static QString normalizePath(const QString& path);
    static bool isNormalizedPath(const QString& path);
};
