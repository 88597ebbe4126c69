#include "platform/NativeDirectory.h"

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>

QByteArray NativeDirectory::encodePath(const QString& path)
{
    return path.toUtf8();
}

QString NativeDirectory::decodeName(const QByteArray& name)
{
    return QString::fromUtf8(name);
}

namespace {

NativeDirectory::EntryKind kindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return NativeDirectory::EntryKind::File;
    if (S_ISDIR(mode))
        return NativeDirectory::EntryKind::Folder;
    return NativeDirectory::EntryKind::Other;
}

// Hands every entry but "." and ".." to take, with the open folder; false when the folder
// cannot be opened or read to its end. readdir tells the end of the folder from a failed read
// only by errno; a folder read in part is a folder not read.
template <typename Take> bool readFolder(const QString& folder, Take take)
{
    DIR* dir = ::opendir(NativeDirectory::encodePath(folder).constData());
    if (!dir)
        return false;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry)
            break;
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        take(dir, entry);
    }
    const bool complete = errno == 0;
    ::closedir(dir);
    return complete;
}

} // namespace

bool NativeDirectory::entryNames(const QString& folder, QStringList& names)
{
    names.clear();
    const bool complete = readFolder(folder, [&](DIR*, const dirent* entry) {
        names.append(decodeName(QByteArray(entry->d_name)));
    });
    if (!complete)
        names.clear();
    return complete;
}

bool NativeDirectory::entries(const QString& folder, QList<Entry>& entries)
{
    entries.clear();
    const bool complete = readFolder(folder, [&](DIR* dir, const dirent* entry) {
        const QByteArray raw =
            QByteArray::fromRawData(entry->d_name, qsizetype(std::strlen(entry->d_name)));
        QString name = decodeName(raw);
        // A name that is not UTF-8 does not come back as itself from its decoded form: the path
        // every caller makes of it names something else, so that is what the entry is to them.
        if (!QByteArrayView(raw).isValidUtf8()) {
            const EntryKind kind = kindOf(folder + QLatin1Char('/') + name);
            entries.append(Entry{std::move(name), kind});
            return;
        }
        EntryKind kind = EntryKind::Other;
        switch (entry->d_type) {
        case DT_REG:
            kind = EntryKind::File;
            break;
        case DT_DIR:
            kind = EntryKind::Folder;
            break;
        case DT_LNK:
        case DT_UNKNOWN: {
            struct stat st;
            if (::fstatat(::dirfd(dir), entry->d_name, &st, 0) == 0)
                kind = kindOfMode(st.st_mode);
            break;
        }
        default:
            break;
        }
        entries.append(Entry{std::move(name), kind});
    });
    if (!complete)
        entries.clear();
    return complete;
}

NativeDirectory::EntryKind NativeDirectory::kindOf(const QString& path)
{
    struct stat st;
    if (::stat(encodePath(path).constData(), &st) != 0)
        return EntryKind::Other;
    return kindOfMode(st.st_mode);
}

bool NativeDirectory::identity(const QString& path, Identity& id)
{
    struct stat st;
    if (::stat(encodePath(path).constData(), &st) != 0)
        return false;
    id = Identity(quint64(st.st_dev), quint64(st.st_ino));
    return true;
}

qint64 NativeDirectory::fileBytes(const QString& folder, const char* suffix)
{
    const size_t suffixLength = std::strlen(suffix);
    qint64 total = 0;
    readFolder(folder, [&](DIR* dir, const dirent* entry) {
        const char* name = entry->d_name;
        const size_t length = std::strlen(name);
        if (name[0] == '.' || length <= suffixLength
            || ::strcasecmp(name + length - suffixLength, suffix) != 0)
            return;
        if (entry->d_type != DT_REG && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
            return;
        struct stat st;
        if (::fstatat(::dirfd(dir), name, &st, 0) == 0 && S_ISREG(st.st_mode))
            total += qint64(st.st_size);
    });
    return total;
}
