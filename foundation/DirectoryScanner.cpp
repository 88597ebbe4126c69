#include "foundation/DirectoryScanner.h"
#include "foundation/PausePoints.h"

#include "foundation/FileTools.h"
#include "foundation/GDebug.h"

#include <QCoreApplication>

#include <algorithm>
#include <filesystem>
#include <system_error>

DirectoryScanner::DirectoryScanner() = default;

DirectoryScanner::DirectoryScanner(const QString& pattern)
    : mFilters(stringListToRegExp(QStringList{pattern}))
{
}

DirectoryScanner::DirectoryScanner(const QStringList& filters, const QStringList& excludeDirs)
    : mFilters(stringListToRegExp(filters)), mExcludeDirs(excludeDirs)
{
}

void DirectoryScanner::setFilters(const QStringList& patterns)
{
    mFilters = stringListToRegExp(patterns);
}

void DirectoryScanner::setFilters(const QList<QRegularExpression>& filters)
{
    mFilters = filters;
}

void DirectoryScanner::setExcludeFilters(const QStringList& patterns)
{
    mExcludeFilters = stringListToRegExp(patterns);
}

void DirectoryScanner::setExcludeFilters(const QList<QRegularExpression>& filters)
{
    mExcludeFilters = filters;
}

void DirectoryScanner::setExtensions(const QStringList& suffixes)
{
    QStringList patterns;
    patterns.reserve(suffixes.size());
    for (const QString& suffix : suffixes)
        patterns.append(QStringLiteral("*.") + suffix);
    setFilters(patterns);
}

void DirectoryScanner::setExcludeDirs(const QStringList& names)
{
    mExcludeDirs = names;
}

void DirectoryScanner::setReturnHidden(bool returnHidden)
{
    mReturnHidden = returnHidden;
}

void DirectoryScanner::setAbortCheck(IAbortCheck* abortCheck)
{
    mAbortCheck = abortCheck;
}

void DirectoryScanner::setProgressListener(IProgressListener* listener)
{
    mProgressListener = listener;
}

QList<QRegularExpression> DirectoryScanner::stringListToRegExp(const QStringList& patterns)
{
    QList<QRegularExpression> result;
    result.reserve(patterns.size());
    for (const QString& pattern : patterns) {
        QRegularExpression expression =
            FileTools::wildcardToRegularExpression(pattern, Qt::CaseInsensitive);
        expression.optimize();
        result.append(expression);
    }
    return result;
}

namespace {
DirectoryScanner::FolderLister sFolderLister = nullptr;
} // namespace

void DirectoryScanner::setFolderLister(FolderLister lister)
{
    sFolderLister = lister;
}

namespace {

// The path of an entry in a folder given by its absolute path, as QDir::filePath makes it.
QString entryPath(const QString& absolutePath, const QString& name)
{
    if (absolutePath.endsWith(QLatin1Char('/')))
        return absolutePath + name;
    return absolutePath + QLatin1Char('/') + name;
}

// Hidden as the platform reports it; Linux has no hidden flag besides the leading dot.
bool isHiddenName(const QString& name)
{
    return name.startsWith(QLatin1Char('.'));
}

} // namespace

QList<NativeDirectory::Entry> DirectoryScanner::listing(const QString& absolutePath,
                                                        bool* listed) const
{
    QList<NativeDirectory::Entry> entries;
    bool ok = false;
    if (sFolderLister) {
        // A stand-in lister gives names only; each entry is examined on its own.
        QStringList names;
        ok = sFolderLister(absolutePath, names);
        if (ok) {
            entries.reserve(names.size());
            for (const QString& name : std::as_const(names)) {
                if (mReturnHidden || !isHiddenName(name))
                    entries.append(NativeDirectory::Entry{
                        name, NativeDirectory::kindOf(entryPath(absolutePath, name))});
            }
        }
    } else {
        ok = NativeDirectory::entries(absolutePath, entries);
        if (ok && !mReturnHidden) {
            entries.removeIf(
                [](const NativeDirectory::Entry& entry) { return isHiddenName(entry.name); });
        }
    }
    if (listed)
        *listed = ok;
    // Each entry keeps the name it is stored under. On a file system that compares names byte
    // by byte a composed and a decomposed spelling are two different files, and a composed
    // path made up for a decomposed entry would name the other file or nothing; callers that
    // match typed or dropped names compare in composed form themselves.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const NativeDirectory::Entry& a, const NativeDirectory::Entry& b) {
                         return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
                     });
    return entries;
}

bool DirectoryScanner::passesFilters(const QString& path) const
{
    if (!mFilters.isEmpty() &&
        std::none_of(mFilters.cbegin(), mFilters.cend(),
                     [&](const QRegularExpression& e) { return e.match(path).hasMatch(); }))
        return false;
    return std::none_of(mExcludeFilters.cbegin(), mExcludeFilters.cend(),
                        [&](const QRegularExpression& e) { return e.match(path).hasMatch(); });
}

bool DirectoryScanner::entersFolder(const QString& name) const
{
    return name != QLatin1String(".") && name != QLatin1String("..") &&
           !mExcludeDirs.contains(name);
}

QList<QFileInfo> DirectoryScanner::fileEntries(const QDir& dir) const
{
    const QString absolutePath = dir.absolutePath();
    return fileEntries(absolutePath, listing(absolutePath));
}

QList<QFileInfo> DirectoryScanner::dirEntries(const QDir& dir) const
{
    const QString absolutePath = dir.absolutePath();
    return dirEntries(absolutePath, listing(absolutePath));
}

QList<QFileInfo> DirectoryScanner::fileEntries(const QString& absolutePath,
                                               const QList<NativeDirectory::Entry>& entries) const
{
    QList<QFileInfo> result;
    for (const NativeDirectory::Entry& entry : entries) {
        const QString path = entryPath(absolutePath, entry.name);
        if (entry.kind == NativeDirectory::EntryKind::File && passesFilters(path))
            result.append(QFileInfo(path));
    }
    return result;
}

QList<QFileInfo> DirectoryScanner::dirEntries(const QString& absolutePath,
                                              const QList<NativeDirectory::Entry>& entries) const
{
    QList<QFileInfo> result;
    for (const NativeDirectory::Entry& entry : entries) {
        if (entry.kind == NativeDirectory::EntryKind::Folder && entersFolder(entry.name))
            result.append(QFileInfo(entryPath(absolutePath, entry.name)));
    }
    return result;
}

QList<QFileInfo> DirectoryScanner::fileEntries(const QList<QFileInfo>& entries) const
{
    QList<QFileInfo> result;
    for (const QFileInfo& info : entries) {
        if (passesFilters(info.absoluteFilePath()) && info.isFile())
            result.append(info);
    }
    return result;
}

QList<QFileInfo> DirectoryScanner::dirEntries(const QList<QFileInfo>& entries) const
{
    QList<QFileInfo> result;
    for (const QFileInfo& info : entries) {
        if (info.isDir() && entersFolder(info.fileName()))
            result.append(info);
    }
    return result;
}

QList<QFileInfo> DirectoryScanner::fileInfoRecursive(const QString& path) const
{
    const QStringList files = findFilesRecursive(path);
    QList<QFileInfo> result;
    result.reserve(files.size());
    for (const QString& file : files)
        result.append(QFileInfo(file));
    return result;
}

QStringList DirectoryScanner::findFilesRecursive(const QString& path) const
{
    QStringList result;
    FolderIds ancestors;
    scan(path, ancestors, result);
    return result;
}

void DirectoryScanner::scan(const QString& path, FolderIds& ancestors, QStringList& result) const
{
    if (mAbortCheck && mAbortCheck->abortState() != 0)
        return;
    // Listing a large library takes a while; on the GUI thread the window may paint between
    // two folders.
    PausePoints::whenDue();
    // A link back to a folder that is being scanned further up would never end.
    NativeDirectory::Identity id;
    const bool known = NativeDirectory::identity(path, id);
    if (known && ancestors.contains(id))
        return;
    if (mProgressListener) {
        const QString shown = path.size() <= 40 ? path : QStringLiteral("...") + path.right(40);
        mProgressListener->proceed(
            QCoreApplication::translate("DirectoryScanner", "Scanning directory '%1'").arg(shown));
    }
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    bool listed = true;
    const QList<NativeDirectory::Entry> entries = listing(absolutePath, &listed);
    if (!listed)
        mUnreadableFolders.append(absolutePath);
    QStringList folders;
    for (const NativeDirectory::Entry& entry : entries) {
        if (entry.kind == NativeDirectory::EntryKind::File) {
            QString file = entryPath(absolutePath, entry.name);
            if (passesFilters(file))
                result.append(std::move(file));
        } else if (entry.kind == NativeDirectory::EntryKind::Folder && entersFolder(entry.name)) {
            folders.append(entry.name);
        }
    }
    if (folders.isEmpty())
        return;
    QString prefix = path;
    while (prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    prefix += QLatin1Char('/');
    if (known)
        ancestors.insert(id);
    for (const QString& folder : std::as_const(folders))
        scan(prefix + folder, ancestors, result);
    if (known)
        ancestors.remove(id);
}

QStringList DirectoryScanner::findDirsRecursive(const QString& path) const
{
    QStringList result;
    FolderIds ancestors;
    findDirs(path, ancestors, result);
    return result;
}

void DirectoryScanner::findDirs(const QString& path, FolderIds& ancestors,
                                QStringList& result) const
{
    NativeDirectory::Identity id;
    const bool known = NativeDirectory::identity(path, id);
    if (known && ancestors.contains(id))
        return;
    if (known)
        ancestors.insert(id);
    const QFileInfoList folders =
        QDir(path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& folder : folders) {
        const QString absolute = folder.absoluteFilePath();
        NativeDirectory::Identity childId;
        // A link to a folder further up is neither listed nor entered.
        if (NativeDirectory::identity(absolute, childId) && ancestors.contains(childId))
            continue;
        result.append(absolute);
        findDirs(absolute, ancestors, result);
    }
    if (known)
        ancestors.remove(id);
}

QString DirectoryScanner::findFileRecursive(const QString& path, const QString& fileName) const
{
    namespace fs = std::filesystem;
    const QString folder = QDir::toNativeSeparators(path);
    const QString name = QDir::toNativeSeparators(fileName);
    const QFileInfo folderInfo(folder);
    if (!folderInfo.exists() || !folderInfo.isDir())
        return QString();
    std::error_code error;
    fs::recursive_directory_iterator it(fs::path(NativeDirectory::encodePath(folder).toStdString()),
                                        fs::directory_options::skip_permission_denied, error);
    const fs::recursive_directory_iterator end;
    while (!error && it != end) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) {
            const QString entry =
                NativeDirectory::decodeName(QByteArray::fromStdString(it->path().string()));
            if (entry.endsWith(name))
                return QDir::fromNativeSeparators(entry);
        }
        it.increment(error);
    }
    if (error) {
        GDebug("DirectoryScanner", GDebug::Warning)
            << "DirectoryScanner::findFileRecursive: unexpected error:"
            << QString::fromStdString(error.message());
    }
    return QString();
}
