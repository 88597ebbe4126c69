#pragma once

#include <QByteArray>
#include <QList>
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

    // What an entry is, links followed: a link that leads nowhere, a socket or a device is
    // neither a file nor a folder.
    enum class EntryKind
    {
        File,
        Folder,
        Other
    };
    struct Entry
    {
        QString name;
        EntryKind kind;
    };

    // The entry names of a folder without "." and "..", in the order the system gives them;
    // false (and no names) when the folder cannot be opened or read to its end.
    static bool entryNames(const QString& folder, QStringList& names);
    // The same entries with their kinds. Most file systems tell the kind in the listing itself,
    // so only links, entries of file systems that do not tell and names that are not UTF-8 (the
    // kind of what their decoded name leads to) are examined one by one.
    static bool entries(const QString& folder, QList<Entry>& entries);
    // The kind of whatever is at the path, links followed.
    static EntryKind kindOf(const QString& path);

    // Follows links; false when nothing can be reached at the path.
    static bool identity(const QString& path, Identity& id);

    // The bytes of the files in a folder (links followed) whose names end with suffix, compared
    // without regard to case; hidden entries left out. Each file is looked up in the open
    // folder, not by its whole path. 0 when the folder cannot be opened.
    static qint64 fileBytes(const QString& folder, const char* suffix);
};
