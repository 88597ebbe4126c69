#include "foundation/FileTools.h"

#include "foundation/DirectoryScanner.h"
#include "foundation/Error.h"

#include "platform/NativeDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

[[noreturn]] void raise(const char* text, const QString& path, const QString& reason)
{
    throw Error(QCoreApplication::translate("FileTools", text).arg(path, reason), QString(), -1);
}

QIODevice::OpenMode withMode(QIODevice::OpenMode flags, FileTools::OpenMode mode)
{
    return mode != FileTools::Raw ? flags | QIODevice::Text : flags;
}

// Something exists at the path, a link that leads nowhere included.
bool existsAt(const QFileInfo& info)
{
    return info.exists() || info.isSymLink();
}

// The parent folder of a file about to be written; a failure is a failure of the write.
// Without a report of its own, a folder that cannot be made would surface only as the
// following write failing with "No such file or directory", which hides the real cause.
void makeParentFolderForWrite(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    QString reason;
    if (!FileTools::makeFolder(folder, reason)) {
        raise(QT_TRANSLATE_NOOP("FileTools", "Failed to write %1: %2"), path,
              QCoreApplication::translate("FileTools", "cannot create folder %1: %2")
                  .arg(folder, reason));
    }
}

} // namespace

bool FileTools::makeFolder(const QString& folder, QString& reason)
{
    if (QFileInfo(folder).isDir())
        return true;
    std::error_code error;
    std::filesystem::create_directories(
        std::filesystem::path(NativeDirectory::encodePath(folder).toStdString()), error);
    if (!error && QFileInfo(folder).isDir())
        return true;
    // "File exists" is the creation's word for a name that is taken but no folder: a dangling
    // link (the system's reason is then that its target does not exist), or a file.
    struct stat info = {};
    if (!error || error.value() == EEXIST) {
        if (::stat(NativeDirectory::encodePath(folder).constData(), &info) != 0)
            reason = qt_error_string(errno);
        else
            reason = qt_error_string(ENOTDIR);
        return false;
    }
    reason = QString::fromLocal8Bit(error.message().c_str());
    return false;
}

QByteArray FileTools::readAll(const QString& path, OpenMode mode)
{
    QFile file(path);
    if (!file.open(withMode(QIODevice::ReadOnly, mode)))
        raise(QT_TRANSLATE_NOOP("FileTools", "Failed to load %1: %2"), path, file.errorString());
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        raise(QT_TRANSLATE_NOOP("FileTools", "Failed to read %1: %2"), path, file.errorString());
    return data;
}

void FileTools::writeAll(const QString& path, const QByteArray& data, OpenMode mode)
{
    makeParentFolderForWrite(path);
    QFile file(path);
    if (!file.open(withMode(QIODevice::WriteOnly, mode)))
        raise(QT_TRANSLATE_NOOP("FileTools", "Failed to write %1: %2"), path, file.errorString());
    // A short write (a full disk, a size limit) need not set an error, so the count is checked.
    const bool complete = file.write(data) == data.size() && file.flush();
    if (!complete || file.error() != QFileDevice::NoError)
        raise(QT_TRANSLATE_NOOP("FileTools", "Failed to write %1: %2"), path, file.errorString());
}

namespace {

// Replaces the file at path with what write puts into the save file, only once everything is
// written, and makes the new name durable. write gives false when a piece did not go in whole,
// or raises its own error.
template <typename Write> void writeAtomically(const QString& path, Write&& write)
{
    makeParentFolderForWrite(path);
    QSaveFile file(path);
    // Writing straight into the target would lose its old content on a failure.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        raise(QT_TRANSLATE_NOOP("FileTools", "Failed to write %1: %2"), path, file.errorString());
    // A short write need not set an error, and the save file commits a temporary file whose
    // buffered tail never reached the disk as if it had; both would replace the old content
    // with a truncated file. So the count is checked and the buffer flushed before committing.
    bool complete = false;
    try {
        complete = write(file) && file.flush();
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    if (!complete || file.error() != QFileDevice::NoError) {
        const int systemError = errno;
        const QString reason = file.error() != QFileDevice::NoError &&
                                       file.errorString() != QLatin1String("Unknown error")
                                   ? file.errorString()
                                   : qt_error_string(systemError);
        file.cancelWriting();
        raise(QT_TRANSLATE_NOOP("FileTools", "Failed to write %1: %2"), path, reason);
    }
    if (!file.commit())
        raise(QT_TRANSLATE_NOOP("FileTools", "Failed to write %1: %2"), path, file.errorString());
    // The rename is on disk only once the folder is: until then a power cut can bring back
    // the old file, or leave none.
    const QString folder = QFileInfo(path).absolutePath();
    const int syncError = FileTools::syncFolder(folder);
    if (syncError != 0)
        raise(QT_TRANSLATE_NOOP("FileTools", "Failed to write %1: %2"), path,
              qt_error_string(syncError));
    FileTools::removeAtomicWriteLeftovers(path);
}

} // namespace

void FileTools::writeAllAtomic(const QString& path, const QByteArray& data)
{
    writeAtomically(path, [&data](QSaveFile& file) { return file.write(data) == data.size(); });
}

void FileTools::copyFileAtomic(const QString& source, const QString& target)
{
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly))
        raise(QT_TRANSLATE_NOOP("FileTools", "Failed to load %1: %2"), source, from.errorString());
    writeAtomically(target, [&from, &source](QSaveFile& file) {
        // A piece at a time: a large file is never held whole in memory.
        QByteArray piece(qsizetype(1) << 20, Qt::Uninitialized);
        while (true) {
            const qint64 read = from.read(piece.data(), piece.size());
            if (read < 0)
                raise(QT_TRANSLATE_NOOP("FileTools", "Failed to read %1: %2"), source,
                      from.errorString());
            if (read == 0)
                return true;
            if (file.write(piece.constData(), read) != read)
                return false;
        }
    });
}

namespace {

// The save file writes into a temporary file named after the target, a dot and six random
// letters, and renames it over the target. A write killed between the two leaves it behind.
bool isAtomicWriteLeftover(const QString& name, const QString& targetName)
{
    if (name.size() != targetName.size() + 7 || !name.startsWith(targetName) ||
        name.at(targetName.size()) != u'.')
        return false;
    for (qsizetype i = targetName.size() + 1; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return true;
}

} // namespace

int FileTools::syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    // Some file systems cannot sync a folder; they say so, and there is nothing more to do.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        error = errno;
    ::close(fd);
    return error;
}

void FileTools::removeAtomicWriteLeftovers(const QString& path)
{
    const QFileInfo target(path);
    const QString targetName = target.fileName();
    const QDir folder = target.absoluteDir();
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        // Only plain files: a link of that name is someone's, not a write's.
        if (!entry.isSymLink() && isAtomicWriteLeftover(entry.fileName(), targetName))
            QFile::remove(entry.absoluteFilePath());
    }
}

void FileTools::mkParentDir(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    QString reason;
    if (!makeFolder(folder, reason))
        raise(QT_TRANSLATE_NOOP("FileTools", "Failed to create folder %1: %2"), folder, reason);
}

bool FileTools::removeDir(const QString& path)
{
    // "link/" and "link/." resolve through the link: the trailing part would make the target
    // of a link look like the folder to remove, and its files would go.
    QString own = path;
    for (;;) {
        if (own.size() > 1 && own.endsWith(QLatin1Char('/')))
            own.chop(1);
        else if (own.size() > 2 && own.endsWith(QLatin1String("/.")))
            own.chop(2);
        else
            break;
    }
    const QFileInfo info(own);
    if (!existsAt(info))
        return true;
    // A link to a folder is removed as a link: what it points at lies outside the tree being
    // removed. A link to a file names a file, not a folder, and stays.
    if (info.isSymLink()) {
        if (info.exists() && !info.isDir())
            return false;
        return QFile::remove(own);
    }

    const QDir dir(own);
    DirectoryScanner scanner;
    scanner.setReturnHidden(true);
    for (const QFileInfo& folder : scanner.dirEntries(dir)) {
        if (!removeDir(folder.absoluteFilePath()))
            return false;
    }
    for (const QFileInfo& file : scanner.fileEntries(dir)) {
        if (!QFile::remove(file.absoluteFilePath()))
            return false;
    }
    // Links that lead nowhere, sockets and the like are neither files nor folders to the
    // scanner, but the folder cannot go while they are there.
    const QFileInfoList rest =
        dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : rest) {
        if (entry.isSymLink() || !entry.isDir()) {
            if (!QFile::remove(entry.absoluteFilePath()))
                return false;
        }
    }
    return QDir().rmdir(info.absoluteFilePath());
}

void FileTools::touchFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return;
    char byte = 0;
    if (file.read(&byte, 1) != 1)
        return;
    file.seek(0);
    file.write(&byte, 1);
}

void FileTools::touchFiles(const QList<QString>& paths)
{
    for (const QString& path : paths)
        touchFile(path);
}

void FileTools::deleteFiles(const QList<QString>& paths)
{
    for (const QString& path : paths) {
        if (path.isEmpty())
            throw Error(QStringLiteral("Delete file: No name given"), QString(), -1);
        if (!QFileInfo::exists(path))
            continue;
        if (!QFile::remove(path))
            throw Error(QStringLiteral("%1: Failed to delete file").arg(path), QString(), -1);
    }
}

void FileTools::copyFile(const QString& source, const QString& target)
{
    writeAll(target, readAll(source, Raw), Raw);
}

void FileTools::copyFilesRecursive(const QString& sourceDir, const QString& targetDir)
{
    const QDir source(sourceDir);
    const QStringList files = DirectoryScanner().findFilesRecursive(sourceDir);
    for (const QString& file : files) {
        const QString relative = source.relativeFilePath(file);
        writeAll(QDir(targetDir).filePath(relative), readAll(file, Raw), Raw);
    }
}

QString FileTools::longestCommonPathPrefix(const QList<QString>& paths)
{
    if (paths.isEmpty())
        return QString();
    const QString& first = paths.first();
    QString remembered;
    for (qsizetype length = 1; length <= first.size(); ++length) {
        const QString candidate = first.left(length);
        bool shared = true;
        for (const QString& path : paths) {
            if (!path.startsWith(candidate)) {
                shared = false;
                break;
            }
        }
        if (!shared)
            break;
        if (candidate.endsWith(QLatin1Char('/')))
            remembered = candidate;
    }
    return remembered;
}

QRegularExpression FileTools::wildcardToRegularExpression(const QString& pattern,
                                                          Qt::CaseSensitivity cs)
{
    static const QString special = QStringLiteral("$(){}\\+.^|");
    QString expression = QStringLiteral("^");
    expression.reserve(pattern.size() * 2 + 2);
    for (const QChar c : pattern) {
        if (c == QLatin1Char('?'))
            expression += QLatin1Char('.');
        else if (c == QLatin1Char('*'))
            expression += QLatin1String(".*");
        else if (special.contains(c))
            expression += QLatin1Char('\\') + QString(c);
        else
            expression += c;
    }
    expression += QLatin1Char('$');
    QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption;
    if (cs != Qt::CaseSensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(expression, options);
}

bool FileTools::areUnique(const QList<QList<QString>>& lists)
{
    for (qsizetype i = 0; i < lists.size(); ++i) {
        for (qsizetype j = i + 1; j < lists.size(); ++j) {
            if (lists.at(i) == lists.at(j))
                return false;
        }
    }
    return true;
}

QList<QString> FileTools::shortenPathsForIdenticalFilenames(const QList<QString>& paths)
{
    QList<QList<QString>> remaining;
    QList<QList<QString>> chosen(paths.size());
    remaining.reserve(paths.size());
    for (const QString& path : paths)
        remaining.append(path.split(QLatin1Char('/')));
    for (;;) {
        bool moved = false;
        for (qsizetype i = 0; i < remaining.size(); ++i) {
            if (remaining[i].isEmpty())
                continue;
            chosen[i].prepend(remaining[i].takeLast());
            moved = true;
        }
        if (!moved || areUnique(chosen))
            break;
    }
    QList<QString> result;
    result.reserve(paths.size());
    for (const QList<QString>& parts : chosen)
        result.append(parts.join(QLatin1Char('/')));
    return result;
}

QList<QString> FileTools::shortenPaths(const QList<QString>& paths)
{
    auto fileNameOf = [](const QString& path) {
        return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    };
    QHash<QString, QList<QString>> byName;
    QList<QString> order;
    for (const QString& path : paths) {
        const QString name = fileNameOf(path);
        if (!byName.contains(name))
            order.append(name);
        byName[name].append(path);
    }
    QHash<QString, QList<QString>> shortened;
    for (const QString& name : order) {
        const QList<QString>& group = byName.value(name);
        if (group.size() > 1)
            shortened.insert(name, shortenPathsForIdenticalFilenames(group));
    }
    QHash<QString, qsizetype> handedOut;
    QList<QString> result;
    result.reserve(paths.size());
    for (const QString& path : paths) {
        const QString name = fileNameOf(path);
        const auto it = shortened.constFind(name);
        if (it == shortened.constEnd()) {
            result.append(name);
            continue;
        }
        qsizetype& next = handedOut[name];
        result.append(it.value().at(next++));
    }
    return result;
}

QList<QString> FileTools::replaceDirectoriesByContent(const QList<QString>& paths,
                                                      const QList<QString>& nameFilters)
{
    struct Item
    {
        QString path;
        bool named; // given by the caller rather than found inside a folder
    };
    QList<Item> work;
    work.reserve(paths.size());
    for (const QString& path : paths)
        work.append({path, true});
    QList<QString> result;
    for (qsizetype i = 0; i < work.size(); ++i) {
        const Item item = work.at(i);
        const QFileInfo info(item.path);
        if (info.isDir()) {
            // A link met inside a folder may lead out of the tree, or back up into it without
            // end; only folders the caller named are entered through a link.
            if (!item.named && info.isSymLink())
                continue;
            const QStringList entries =
                QDir(item.path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
            for (const QString& entry : entries)
                work.append({item.path + QLatin1Char('/') + entry, false});
            continue;
        }
        if (QDir::match(nameFilters, info.fileName()))
            result.append(QDir::cleanPath(item.path));
    }
    return result;
}

QString FileTools::normalizePath(const QString& path)
{
    const QString composed = path.normalized(QString::NormalizationForm_C);
    if (composed == path)
        return composed;
    // Linux keeps names byte for byte: for a file stored under another spelling the composed
    // path would name nothing, or a different file stored under the composed spelling. A path
    // that names something on disk therefore keeps its own spelling unless the composed one
    // leads to the very same file.
    NativeDirectory::Identity given;
    if (!NativeDirectory::identity(path, given))
        return composed;
    NativeDirectory::Identity other;
    if (NativeDirectory::identity(composed, other) && other == given)
        return composed;
    return path;
}

bool FileTools::isNormalizedPath(const QString& path)
{
    return path == path.normalized(QString::NormalizationForm_C);
}
