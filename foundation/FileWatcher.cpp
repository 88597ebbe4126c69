#include "foundation/FileWatcher.h"

#include "foundation/DirectoryScanner.h"

#include <QtConcurrent/QtConcurrentRun>

namespace {

const int kFileChangesType =
    qRegisterMetaType<FileWatcher::FileChanges>("FileWatcher::FileChanges");
const int kFileWatcherType = qRegisterMetaType<FileWatcher*>("FileWatcher*");

} // namespace

FileWatcher::FileInfo::FileInfo(const QFileInfo& info)
    : mLastModified(info.lastModified()), mSize(info.size()),
      mAbsoluteFilePath(info.absoluteFilePath())
{
}

FileWatcher::FileInfo& FileWatcher::FileInfo::operator=(const QFileInfo& info)
{
    mLastModified = info.lastModified();
    mSize = info.size();
    mAbsoluteFilePath = info.absoluteFilePath();
    return *this;
}

bool FileWatcher::FileInfo::operator==(const QFileInfo& info) const
{
    return mLastModified == info.lastModified() && mSize == info.size();
}

FileWatcher::FileChanges::FileChanges(const QStringList& newFiles, const QStringList& changedFiles,
                                      const QStringList& deletedFiles, const QStringList& allFiles)
    : mNewFiles(newFiles), mChangedFiles(changedFiles), mDeletedFiles(deletedFiles),
      mAllFiles(allFiles)
{
}

FileWatcher::FileChanges FileWatcher::FileChanges::aborted()
{
    FileChanges changes;
    changes.mWasAborted = true;
    return changes;
}

bool FileWatcher::FileChanges::nothingChanged() const
{
    return mNewFiles.isEmpty() && mChangedFiles.isEmpty() && mDeletedFiles.isEmpty();
}

FileWatcher::RefreshResult::RefreshResult(const FileChanges& changes, const Snapshot& currentFiles)
    : mChanges(changes), mCurrentFiles(currentFiles)
{
}

FileWatcher::RefreshResult FileWatcher::RefreshResult::aborted(const Snapshot& currentFiles)
{
    return RefreshResult(FileChanges::aborted(), currentFiles);
}

FileWatcher::FileWatcher()
{
    Q_UNUSED(kFileChangesType);
    Q_UNUSED(kFileWatcherType);
    connect(&mFutureWatcher, &QFutureWatcher<RefreshResult>::finished, this,
            &FileWatcher::asyncRefreshFinished);
}

FileWatcher::~FileWatcher()
{
    mFutureWatcher.disconnect(this);
    mFutureWatcher.waitForFinished();
}

void FileWatcher::setFilters(const QStringList& filters, const QStringList& excludeFilters,
                             const QStringList& excludeDirs)
{
    mData.filters = filters;
    mData.excludeFilters = excludeFilters;
    mData.excludeDirs = excludeDirs;
}

void FileWatcher::setWatchDirs(const QStringList& dirs)
{
    mData.watchDirs = dirs;
}

void FileWatcher::addWatchDir(const QString& dir)
{
    mData.watchDirs.append(dir);
}

void FileWatcher::removeWatchDir(const QString& dir)
{
    mData.watchDirs.removeAll(dir);
}

void FileWatcher::setAbortCheck(IAbortCheck* abortCheck)
{
    mData.abortCheck = abortCheck;
}

bool FileWatcher::isScanning() const
{
    return mTaskRunning;
}

FileWatcher::RefreshResult FileWatcher::refreshInternal(const ScannerData& data)
{
    DirectoryScanner scanner(data.filters, QStringList());
    scanner.setExcludeFilters(data.excludeFilters);
    scanner.setExcludeDirs(data.excludeDirs);
    scanner.setAbortCheck(data.abortCheck);

    QList<QFileInfo> entries;
    for (const QString& dir : data.watchDirs)
        entries.append(scanner.fileInfoRecursive(dir));
    if (data.abortCheck && data.abortCheck->abortState() != 0)
        return RefreshResult::aborted(data.currentFiles);

    Snapshot current;
    QStringList newFiles, changedFiles, allFiles;
    Snapshot remaining = data.currentFiles;
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        current.insert(path, FileInfo(entry));
        allFiles.append(path);
        const auto old = data.currentFiles.constFind(path);
        if (old != data.currentFiles.constEnd()) {
            if (old.value() != entry)
                changedFiles.append(path);
            remaining.remove(path);
        } else {
            newFiles.append(path);
        }
        if (data.abortCheck && data.abortCheck->abortState() != 0)
            return RefreshResult::aborted(data.currentFiles);
    }
    const QStringList deletedFiles = remaining.keys();
    return RefreshResult(FileChanges(newFiles, changedFiles, deletedFiles, allFiles), current);
}

void FileWatcher::refresh()
{
    apply(refreshInternal(mData));
}

void FileWatcher::refreshAsync()
{
    if (mTaskRunning) {
        mRefreshPending = true;
        return;
    }
    mTaskRunning = true;
    mFutureWatcher.setFuture(QtConcurrent::run(&FileWatcher::refreshInternal, mData));
}

void FileWatcher::asyncRefreshFinished()
{
    mTaskRunning = false;
    apply(mFutureWatcher.result());
    if (mRefreshPending) {
        mRefreshPending = false;
        refreshAsync();
    }
}

void FileWatcher::apply(const RefreshResult& result)
{
    mData.currentFiles = result.currentFiles();
    Q_EMIT filesChanged(result.changes());
}
