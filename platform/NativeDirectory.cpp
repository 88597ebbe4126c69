#include "platform/NativeDirectory.h"

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>

QByteArray NativeDirectory::encodePath(const QString& path)
{
    return path.toUtf8();
}

QString NativeDirectory::decodeName(const QByteArray& name)
{
    return QString::fromUtf8(name);
}

bool NativeDirectory::entryNames(const QString& folder, QStringList& names)
{
    names.clear();
    DIR* dir = ::opendir(encodePath(folder).constData());
    if (!dir)
        return false;
    // readdir tells the end of the folder from a failed read only by errno; a folder read in
    // part is a folder not read.
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry)
            break;
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        names.append(decodeName(QByteArray(entry->d_name)));
    }
    const bool complete = errno == 0;
    ::closedir(dir);
    if (!complete)
        names.clear();
    return complete;
}

bool NativeDirectory::identity(const QString& path, Identity& id)
{
    struct stat st;
    if (::stat(encodePath(path).constData(), &st) != 0)
        return false;
    id = Identity(quint64(st.st_dev), quint64(st.st_ino));
    return true;
}
