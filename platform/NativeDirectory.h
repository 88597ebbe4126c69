#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>

// The operating system's own folder calls, with the one path encoding the program uses for
// them (UTF-8). Entry names come back exactly as the file system stores them: two names that
// differ only in their Unicode form are two entries, each under its own spelling.
class NativeDirectory
{
public:
    // Identity of a folder or file on disk (device, inode).
    using Identity = std::pair<quint64, quint64>;

    static QByteArray encodePath(const QString& path);
    static QString decodeName(const QByteArray& name);

    // The entry names of a folder without "." and "..", in the order the system gives them;
    // false (and no names) when the folder cannot be opened or read to its end.
    static bool entryNames(const QString& folder, QStringList& names);

    // Follows links; false when nothing can be reached at the path.
    static bool identity(const QString& path, Identity& id);
};
