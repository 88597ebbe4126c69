#include "catalog/FileSync.h"

#include "catalog/EmptyProgressListener.h"
#include "catalog/File.h"
#include "catalog/FolderPath.h"
#include "catalog/Project.h"

#include "embroidery/DesignFileReader.h"
#include "foundation/DirectoryScanner.h"
#include "foundation/Error.h"
#include "foundation/GDebug.h"
#include "foundation/PausePoints.h"
#include "platform/FileStatus.h"
#include "platform/FolderAccess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>
#include <QMap>

#include <algorithm>

namespace {

EmptyProgressListener emptyProgressListener;

const QStringList kExcludedFolders = {QStringLiteral("_vti_cnf"), QStringLiteral("__MACOSX"),
                                      QStringLiteral(".git"), QStringLiteral(".svn")};

// The listing announces this many steps without counting folders first.
constexpr int kListingSteps = 10000;

// Passes progress on and remembers whether any abort check during the listing said stop. The
// scanner returns what it found so far once told to stop, so a listing that saw a stop even
// once is incomplete, whatever the listener answers afterwards.
class ListingAbortLatch : public IProgressAbortListener
{
public:
    explicit ListingAbortLatch(IProgressAbortListener* listener) : mListener(listener) {}

    void setSteps(int steps) override { mListener->setSteps(steps); }
    void proceed(const QString& text) override { mListener->proceed(text); }
    int abortState() const override
    {
        const int state = mListener->abortState();
        if (state != 0)
            mTripped = true;
        return mTripped ? (state != 0 ? state : 1) : 0;
    }
    bool tripped() const { return mTripped; }

private:
    IProgressAbortListener* mListener;
    mutable bool mTripped = false;
};

FileStatus statusOf(const QString& path)
{
    FileStatus status;
    FileStatus::read(path, status);
    return status;
}

bool lessThanCaseSensitive(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

QStringList sortedCaseSensitive(const QSet<QString>& paths)
{
    QStringList list(paths.cbegin(), paths.cend());
    std::sort(list.begin(), list.end(), lessThanCaseSensitive);
    return list;
}

// The catalog has no widgets: the application installs its message box in place of the log,
// and a process without one (a console mode, a benchmark) keeps the log.
void logImporterError(const QString& title, const QString& text)
{
    GDebug("FileSync", GDebug::Warning) << title << text;
}

// A files list holds only records.
QString pathOfRecord(const QSharedPointer<Property>& record)
{
    return static_cast<const File*>(record.data())->absoluteFilePath();
}

} // namespace

FileSync::ImporterErrorFunction FileSync::sShowImporterError = logImporterError;
FileSync::FolderTestFunction FileSync::sPrivacyBlocked = FolderAccess::isPrivacyBlocked;
std::atomic<qint32> FileSync::sContentHashCallCount{0};

FileSync::FileSync(QSharedPointer<Project> project, IProgressAbortListener* listener, bool force)
    : mProject(std::move(project)), mListener(listener ? listener : &emptyProgressListener),
      mForce(force)
{
    const QString previews = mSettings.previewImagePath(QByteArray());
    if (!QFileInfo(previews).isDir())
        QDir().mkpath(previews);
}

bool FileSync::aborted() const
{
    return mListener->abortState() != 0;
}

int FileSync::numChangedFiles() const
{
    return mNumReconnected + mNumRemoved + mNumAdded + mNumUpdated;
}

void FileSync::beginScan(const QStringList& patterns)
{
    mTracking.beginSync(patterns);
    mNumReconnected = mNumRemoved = mNumAdded = mNumUpdated = 0;
    mAddedFiles.clear();
    mRemovedFiles.clear();
    mKeptFiles.clear();
    mMissingFolders.clear();
    mUnreadableFolders.clear();
    mScanCompleted = false;
}

QSet<QString> FileSync::projectFileNames() const
{
    // The list's own records: a copy of a large catalog's list, made and let go of, holds the
    // window for a while.
    const PropertyList::Items records = mProject->filesProp()->items();
    QSet<QString> paths;
    paths.reserve(records.size());
    for (const QSharedPointer<Property>& record : records) {
        paths.insert(pathOfRecord(record));
        PausePoints::whenDue();
    }
    return paths;
}

IFileList FileSync::recordsAt(const QSet<QString>& paths) const
{
    IFileList result;
    const IFileList files = mProject->files();
    for (const IFilePtr& file : files) {
        if (paths.contains(file->absoluteFilePath()))
            result.append(file);
        PausePoints::whenDue();
    }
    return result;
}

QSet<QString> FileSync::listSupportedFiles(const QStringList& roots, QStringList& unreachable,
                                           QStringList& unreadable, bool& listingAborted)
{
    ListingAbortLatch latch(mListener);
    DirectoryScanner scanner;
    scanner.setAbortCheck(&latch);
    scanner.setProgressListener(&latch);
    scanner.setExcludeDirs(kExcludedFolders);
    mListener->setSteps(kListingSteps);
    QStringList found;
    for (const QString& root : roots) {
        if (QFileInfo(root).isDir())
            found.append(scanner.findFilesRecursive(root));
        else
            unreachable.append(root);
    }
    listingAborted = latch.tripped() || aborted();
    unreadable = scanner.unreadableFolders();
    mTracking.logFileCountByExtension(found);
    const QStringList supported = mTracking.supportedFiles();
    return QSet<QString>(supported.cbegin(), supported.cend());
}

QStringList FileSync::missingFolders(const QStringList& roots, const QStringList& unreachable,
                                     const QSet<QString>& onDisk,
                                     const PropertyList::Items& records) const
{
    auto anyBelow = [](const auto& paths, const QString& folder, auto pathOf) {
        return std::any_of(paths.cbegin(), paths.cend(), [&](const auto& entry) {
            PausePoints::whenDue();
            return FolderPath::isBelow(pathOf(entry), folder);
        });
    };
    const auto asIs = [](const QString& path) { return path; };
    QStringList missing;
    for (const QString& root : roots) {
        if (unreachable.contains(root) ||
            (!anyBelow(onDisk, root, asIs) && anyBelow(records, root, &pathOfRecord)))
            missing.append(root);
    }
    return missing;
}

void FileSync::splitAgainstCatalog(const QSet<QString>& onDisk, const QSet<QString>& catalogPaths)
{
    mKeptFiles.reserve(std::min(onDisk.size(), catalogPaths.size()));
    for (const QString& path : onDisk) {
        if (catalogPaths.contains(path))
            mKeptFiles.insert(path);
        else
            mAddedFiles.insert(path);
        PausePoints::whenDue();
    }
}

void FileSync::scanFilesOnDisk(const QStringList& patterns)
{
    scanRoots(mProject->smartFolders(), true, patterns);
}

void FileSync::scanWatchedFolders(const QStringList& folders, const QStringList& patterns)
{
    scanRoots(folders, false, patterns);
}

void FileSync::scanRoots(const QStringList& roots, bool wholeCatalog, const QStringList& patterns)
{
    beginScan(patterns);
    QStringList unreachable;
    QStringList unreadable;
    bool listingAborted = false;
    const QSet<QString> onDisk = listSupportedFiles(roots, unreachable, unreadable, listingAborted);
    // An incomplete listing would make every file it did not reach look deleted.
    if (listingAborted)
        return;
    const PropertyList::Items records = mProject->filesProp()->items();
    mMissingFolders = missingFolders(roots, unreachable, onDisk, records);
    mUnreadableFolders = unreadable;
    mScanCompleted = true;

    // The records' paths are looked up only for files found on disk: with every folder
    // missing (a catalog restored on another machine) no set of them is made.
    if (!onDisk.isEmpty())
        splitAgainstCatalog(onDisk, projectFileNames());
    // A folder that could not be listed says nothing about the designs below it: they stay.
    // So do those below a missing folder; they are set aside only while a new file may turn
    // out to be one of them moved, and a large catalog whose folders are all missing is then
    // not held twice.
    const bool mayReconnect = !mAddedFiles.isEmpty();
    if (mayReconnect) {
        // Growing a set of a large catalog's paths rehashes all of them at once.
        mRemovedFiles.reserve(records.size() - mKeptFiles.size());
    }
    for (const QSharedPointer<Property>& record : records) {
        const QString path = pathOfRecord(record);
        if (!mKeptFiles.contains(path) && !FolderPath::isBelowAny(path, unreadable) &&
            (wholeCatalog || FolderPath::isBelowAny(path, roots)) &&
            (mayReconnect || !FolderPath::isBelowAny(path, mMissingFolders)))
            mRemovedFiles.insert(path);
        PausePoints::whenDue();
    }
    mKeptFiles.unite(reconnectFiles(mAddedFiles, mRemovedFiles));

    if (!mMissingFolders.isEmpty()) {
        for (auto it = mRemovedFiles.begin(); it != mRemovedFiles.end();) {
            const QString& path = *it;
            if (FolderPath::isBelowAny(path, mMissingFolders))
                it = mRemovedFiles.erase(it);
            else
                ++it;
            PausePoints::whenDue();
        }
    }
}

void FileSync::scanAddedFolders(const QStringList& folders, const QStringList& patterns)
{
    beginScan(patterns);
    const QSet<QString> catalogPaths = projectFileNames();
    QStringList unreachable;
    QStringList unreadable;
    bool listingAborted = false;
    const QSet<QString> onDisk = listSupportedFiles(folders, unreachable, unreadable, listingAborted);
    if (listingAborted)
        return;
    mScanCompleted = true;
    mMissingFolders = missingFolders(folders, unreachable, onDisk, mProject->filesProp()->items());
    mUnreadableFolders = unreadable;

    splitAgainstCatalog(onDisk, catalogPaths);
    QSet<QString> vanished;
    for (const QString& path : catalogPaths) {
        if (!mKeptFiles.contains(path) && !QFileInfo::exists(path))
            vanished.insert(path);
        PausePoints::whenDue();
    }
    mKeptFiles.unite(reconnectFiles(mAddedFiles, vanished));
}

void FileSync::applyChanges(bool removeMissing)
{
    if (!aborted()) {
        mTotalSteps = int(mAddedFiles.size() + mKeptFiles.size());
        mCurrentStep = 0;
        mListener->setSteps(mTotalSteps);
        // Removals come only from a listing that reached every watched folder.
        if (removeMissing && mScanCompleted)
            removeFileData(mRemovedFiles);
        try {
            addFileData(mAddedFiles);
            updateFileData(mKeptFiles);
        } catch (const Error& error) {
            showImporterError(error.toString());
        }
    }
    mTotalSteps = 0;
    mCurrentStep = 0;
    mTracking.endSync(int(mProject->smartFolders().size()), int(mProject->files().size()));
}

void FileSync::showImporterError(const QString& text) const
{
    if (sShowImporterError)
        sShowImporterError(tr("Importer error:"), text);
}

void FileSync::removeFileData(const QSet<QString>& paths)
{
    if (paths.isEmpty())
        return;
    const IFileList files = mProject->files();
    IFileList kept;
    kept.reserve(files.size());
    for (const IFilePtr& file : files) {
        if (!paths.contains(file->absoluteFilePath()))
            kept.append(file);
    }
    mProject->setFiles(kept);
    mNumRemoved = qint32(files.size() - kept.size());
}

void FileSync::addFileData(const QSet<QString>& paths)
{
    if (paths.isEmpty())
        return;
    IFileList files = mProject->files();
    files.reserve(files.size() + paths.size());
    qint32 added = 0;
    for (const QString& path : paths) {
        IFilePtr record(new File(mProject.data()));
        record->setAbsoluteFilePath(path);
        if (updateFileData(record)) {
            files.append(record);
            ++added;
        }
    }
    mProject->setFiles(files);
    mNumAdded = added;
}

void FileSync::updateFileData(const QSet<QString>& paths)
{
    if (paths.isEmpty())
        return;
    for (const IFilePtr& file : recordsAt(paths)) {
        if (updateFileData(file))
            ++mNumUpdated;
        // A stat per design: for a large catalog long enough to hold the window.
        PausePoints::whenDue();
    }
}

bool FileSync::updateFileData(const IFilePtr& record)
{
    const QString path = record->absoluteFilePath();
    if (aborted()) {
        //: Progress text while a cancelled scan stops.
        mListener->proceed(tr("Aborting..."));
        return false;
    }
    if (mTotalSteps <= 0) {
        //: Progress text; %1 is a file name.
        mListener->proceed(tr("Loading %1").arg(QFileInfo(path).fileName()));
    } else {
        ++mCurrentStep;
        const QLocale locale;
        mListener->proceed(tr("Checking designs %1 of %2")
                               .arg(locale.toString(mCurrentStep), locale.toString(mTotalSteps)));
    }
    const FileStatus status = statusOf(path);
    const quint64 size = quint64(std::max<qint64>(0, status.size));
    const quint64 mtime = status.modificationSeconds;
    if (!mForce && mtime == record->modificationDate() && size == record->fileSize())
        return false;
    record->setModificationDate(mtime);
    record->setFileSize(size);
    record->setContentHash(QByteArray());
    return true;
}

bool FileSync::isAbsent(const QString& path)
{
    return !QFileInfo(path).isDir();
}

bool FileSync::isPrivacyBlocked(const QString& path)
{
    return sPrivacyBlocked && sPrivacyBlocked(path);
}

bool FileSync::isReachable(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return false;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return it.hasNext();
}

int FileSync::contentHashCallCount()
{
    return sContentHashCallCount.load();
}

void FileSync::resetContentHashCallCount()
{
    sContentHashCallCount = 0;
}

// Reconnection of moved and renamed design files.

QString FileSync::metaKey(quint64 size, quint64 mtime)
{
    return QString::number(size) + QLatin1Char(':') + QString::number(mtime);
}

int FileSync::commonSuffixComponents(const QString& a, const QString& b)
{
    const QStringList left = a.split(QLatin1Char('/'));
    const QStringList right = b.split(QLatin1Char('/'));
    int count = 0;
    qsizetype i = left.size() - 1;
    qsizetype j = right.size() - 1;
    while (i >= 0 && j >= 0 && left.at(i) == right.at(j)) {
        ++count;
        if (i == 0 || j == 0)
            break;
        --i;
        --j;
    }
    return count;
}

QByteArray FileSync::calculateContentHash(const QByteArray& bytes)
{
    ++sContentHashCallCount;
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

QSet<QString> FileSync::reconnectFiles(QSet<QString>& added, QSet<QString>& removed)
{
    const QHash<QString, QString> map = matchFiles(added, removed);
    applyReconnections(map);
    mNumReconnected = qint32(map.size());
    QSet<QString> newPaths;
    newPaths.reserve(map.size());
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        newPaths.insert(it.value());
    return newPaths;
}

QHash<QString, QString> FileSync::matchFiles(QSet<QString>& added, QSet<QString>& removed)
{
    if (added.isEmpty() || removed.isEmpty())
        return {};
    QHash<QString, QString> result = matchByMetadata(added, removed);
    const QHash<QString, QString> byContent = matchByContentHash(added, removed);
    for (auto it = byContent.cbegin(); it != byContent.cend(); ++it)
        result.insert(it.key(), it.value());
    return result;
}

QHash<QString, QString> FileSync::matchByMetadata(QSet<QString>& added, QSet<QString>& removed)
{
    QHash<QString, QString> result;
    if (added.isEmpty() || removed.isEmpty())
        return result;
    QHash<QString, QStringList> recordsByKey;
    for (const IFilePtr& file : recordsAt(removed)) {
        recordsByKey[metaKey(file->fileSize(), file->modificationDate())].append(
            file->absoluteFilePath());
        PausePoints::whenDue();
    }
    if (recordsByKey.isEmpty())
        return result;
    QHash<QString, int> newCount;
    QHash<QString, QString> newPathOf;
    for (const QString& path : added) {
        const FileStatus status = statusOf(path);
        const QString key =
            metaKey(quint64(std::max<qint64>(0, status.size)), status.modificationSeconds);
        if (++newCount[key] == 1)
            newPathOf.insert(key, path);
        PausePoints::whenDue();
    }
    for (auto it = recordsByKey.cbegin(); it != recordsByKey.cend(); ++it) {
        if (it.value().size() != 1 || newCount.value(it.key()) != 1)
            continue;
        const QString& oldPath = it.value().first();
        const QString newPath = newPathOf.value(it.key());
        if (commonSuffixComponents(oldPath, newPath) > 0) {
            removed.remove(oldPath);
            added.remove(newPath);
            result.insert(oldPath, newPath);
        }
    }
    return result;
}

QHash<QString, QString> FileSync::matchByContentHash(QSet<QString>& added, QSet<QString>& removed)
{
    QHash<QString, QString> result;
    if (added.isEmpty() || removed.isEmpty())
        return result;

    // Vanished records with a known digest, grouped by digest.
    QHash<QByteArray, QStringList> groups;
    QSet<quint64> candidateSizes;
    for (const IFilePtr& file : recordsAt(removed)) {
        const QByteArray digest = file->contentHash();
        if (digest.isEmpty())
            continue;
        groups[digest].append(file->absoluteFilePath());
        candidateSizes.insert(file->fileSize());
    }
    if (groups.isEmpty())
        return result;
    for (QStringList& group : groups)
        std::sort(group.begin(), group.end(), lessThanCaseSensitive);

    // Digest only the new files whose size could belong to one of them.
    const QStringList newPaths = sortedCaseSensitive(added);
    mListener->setSteps(int(newPaths.size()));
    QMap<QByteArray, QStringList> newByDigest;
    for (const QString& path : newPaths) {
        if (aborted())
            break;
        const QFileInfo info(path);
        mListener->proceed(tr("Matching %1").arg(info.fileName()));
        if (!candidateSizes.contains(quint64(std::max<qint64>(0, info.size()))))
            continue;
        // Design bytes come through the one safe read, like every other read of a design.
        const Embroidery::DesignFileReader::Result read = Embroidery::DesignFileReader::read(path);
        if (!read.ok())
            continue;
        const QByteArray digest = calculateContentHash(read.bytes);
        if (groups.contains(digest))
            newByDigest[digest].append(path);
    }

    // Within each digest the pairs whose paths look most alike win.
    mListener->setSteps(int(newByDigest.size()));
    for (auto it = newByDigest.cbegin(); it != newByDigest.cend(); ++it) {
        if (aborted())
            return result;
        const QStringList& group = groups.value(it.key());
        const QStringList& candidates = it.value();
        mListener->proceed(tr("Reconnecting %1").arg(QFileInfo(candidates.first()).fileName()));
        QList<Pair> pairs;
        pairs.reserve(candidates.size() * group.size());
        for (const QString& newPath : candidates) {
            if (aborted())
                return result;
            for (int index = 0; index < group.size(); ++index)
                pairs.append({commonSuffixComponents(group.at(index), newPath), index, newPath});
        }
        std::sort(pairs.begin(), pairs.end(), [&](const Pair& a, const Pair& b) {
            if (a.score != b.score)
                return a.score > b.score;
            const int byRecord =
                QString::compare(group.at(a.oldIndex), group.at(b.oldIndex), Qt::CaseSensitive);
            if (byRecord != 0)
                return byRecord < 0;
            return lessThanCaseSensitive(a.newPath, b.newPath);
        });
        QSet<int> usedRecords;
        QSet<QString> usedPaths;
        for (const Pair& pair : pairs) {
            if (usedRecords.contains(pair.oldIndex) || usedPaths.contains(pair.newPath))
                continue;
            const QString& oldPath = group.at(pair.oldIndex);
            removed.remove(oldPath);
            added.remove(pair.newPath);
            result.insert(oldPath, pair.newPath);
            usedRecords.insert(pair.oldIndex);
            usedPaths.insert(pair.newPath);
        }
    }
    return result;
}

void FileSync::applyReconnections(const QHash<QString, QString>& map)
{
    if (map.isEmpty())
        return;
    const IFileList files = mProject->files();
    for (const IFilePtr& file : files) {
        const auto it = map.constFind(file->absoluteFilePath());
        if (it != map.cend())
            file->setAbsoluteFilePath(it.value());
        PausePoints::whenDue();
    }
    mProject->setFiles(files);
}

RelocationPlan FileSync::planRelocation(const QString& oldRoot, const QString& newRoot,
                                        const QStringList& patterns)
{
    beginScan(patterns);
    RelocationPlan plan;
    plan.oldRoot = oldRoot;
    plan.newRoot = newRoot;

    const QSet<QString> catalogPaths = projectFileNames();
    QStringList unreachable;
    QStringList unreadable;
    bool listingAborted = false;
    const QSet<QString> listed =
        listSupportedFiles({newRoot}, unreachable, unreadable, listingAborted);
    if (listingAborted) {
        plan.aborted = true;
        return plan;
    }

    QSet<QString> kept;
    QSet<QString> unclaimed;
    for (const QString& path : listed) {
        if (catalogPaths.contains(path))
            kept.insert(path);
        else
            unclaimed.insert(path);
    }
    QSet<QString> unplaced;
    QSet<QString> candidates;
    for (const QString& path : catalogPaths) {
        if (FolderPath::isBelow(path, oldRoot)) {
            const QString expected =
                FolderPath::child(newRoot, FolderPath::relative(path, oldRoot));
            if (unclaimed.remove(expected))
                plan.reconnections.insert(path, expected);
            else if (!FolderPath::isBelowAny(expected, unreadable))
                unplaced.insert(path);
            // else: its new place lies in a folder that could not be listed; it is kept.
        } else if (!kept.contains(path) && !QFileInfo::exists(path)) {
            candidates.insert(path);
        }
    }
    candidates.unite(unplaced);

    const QHash<QString, QString> matched = matchFiles(unclaimed, candidates);
    for (auto it = matched.cbegin(); it != matched.cend(); ++it)
        plan.reconnections.insert(it.key(), it.value());
    plan.aborted = aborted();

    for (const QString& path : std::as_const(unplaced)) {
        if (!matched.contains(path))
            plan.removals.append(path);
    }
    std::sort(plan.removals.begin(), plan.removals.end(), lessThanCaseSensitive);
    plan.additions = sortedCaseSensitive(unclaimed);
    return plan;
}

void FileSync::applyRelocation(const RelocationPlan& plan)
{
    mNumReconnected = mNumRemoved = mNumAdded = mNumUpdated = 0;
    applyReconnections(plan.reconnections);
    mNumReconnected = qint32(plan.reconnections.size());
    removeFileData(QSet<QString>(plan.removals.cbegin(), plan.removals.cend()));
    mTotalSteps = int(plan.additions.size());
    mCurrentStep = 0;
    mListener->setSteps(mTotalSteps);
    try {
        addFileData(QSet<QString>(plan.additions.cbegin(), plan.additions.cend()));
    } catch (const Error& error) {
        showImporterError(error.toString());
    }
    mTotalSteps = 0;
    mCurrentStep = 0;
}
