#include "browser/FilterModel.h"

#include "catalog/FilterSelectionModel.h"
#include "catalog/FolderPath.h"
#include "catalog/Project.h"
#include "preview/PreviewCache.h"

#include "foundation/PausePoints.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

bool withinBounds(qreal value, qreal low, qreal high)
{
    // A negative or not-a-number bound is open.
    if (low >= 0 && !(value >= low))
        return false;
    if (high >= 0 && !(value <= high))
        return false;
    return true;
}

bool sameObjects(const IFileList& a, const IFileList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i) != b.at(i))
            return false;
    }
    return true;
}

} // namespace

FilterModel::FilterModel(const QSharedPointer<Project>& project)
    : mProject(project), mCoalescingPredicate([] {
          const PreviewCache* cache = PreviewCache::liveInstance();
          return cache && cache->backgroundPassActive();
      })
{
    mCoalescingTimer.setInterval(kCoalescingMs);
    mCoalescingTimer.setSingleShot(true);
    QObject::connect(&mCoalescingTimer, &QTimer::timeout, this,
                     [this] { flushCoalescedSingleFileUpdates(); });
    mProject->filesProp()->registerObserver(this);
    mProject->missingSmartFoldersProp()->registerObserver(this);
    observedObjectChanged(mProject->filesProp());
}

FilterModel::~FilterModel() = default;

void FilterModel::installAsCatalogFilter()
{
    FilterSelectionModel::setFilterFactory(
        [](QSharedPointer<Project> project) { return new FilterModel(project); });
}

void FilterModel::setCoalescingPredicate(std::function<bool()> predicate)
{
    mCoalescingPredicate = std::move(predicate);
}

void FilterModel::setDirectory(const QString& path)
{
    if (path == mDirectoryFilter)
        return;
    mDirectoryFilter = path;
    updateFilterListForAllFilesAndEmitChange();
    emit directoryFilterChanged(path);
}

void FilterModel::setTags(const QList<QString>& tags)
{
    if (QSet<QString>(tags.cbegin(), tags.cend()) ==
        QSet<QString>(mTagFilter.cbegin(), mTagFilter.cend()))
        return;
    mTagFilter = tags;
    updateFilterListForAllFilesAndEmitChange();
    emit tagFilterChanged(tags);
}

void FilterModel::setFileType(const QString& type)
{
    mFileType = type.toLower();
    updateFilterListForAllFilesAndEmitChange();
}

void FilterModel::setDesignSizeRange(const QSizeF& min, const QSizeF& max, bool allowRotated)
{
    mMinSize = min;
    mMaxSize = max;
    mAllowRotated = allowRotated;
    updateFilterListForAllFilesAndEmitChange();
}

void FilterModel::setSearchSubstring(const QString& text)
{
    QString pattern;
    if (text.size() >= 3)
        pattern = QRegularExpression::escape(text);
    else if (!text.isEmpty())
        pattern = QStringLiteral("\\b") + QRegularExpression::escape(text) + QStringLiteral("\\b");
    // Unicode properties make the word boundary of a short search hold in every script, not
    // only between ASCII letters.
    mSearch = QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::UseUnicodePropertiesOption);
    // A longer text matches anywhere, which a plain case-insensitive search answers far faster
    // than the expression engine on every keystroke over a large catalog.
    mSearchText = text;
    updateFilterListForAllFilesAndEmitChange();
}

void FilterModel::setFavoritesOnly(bool on)
{
    mFavoritesOnly = on;
    updateFilterListForAllFilesAndEmitChange();
}

void FilterModel::refreshFilter()
{
    handleFileListChange();
}

void FilterModel::beginBulkUpdate()
{
    mBulkUpdate = true;
}

void FilterModel::endBulkUpdate()
{
    if (!mBulkUpdate)
        return;
    mBulkUpdate = false;
    handleFileListChange();
}

QString FilterModel::directoryFilter() const
{
    return mDirectoryFilter;
}

QList<QString> FilterModel::tagFilter() const
{
    return mTagFilter;
}

IFileList FilterModel::filteredFiles() const
{
    return mResult.list;
}

int FilterModel::totalFilesInDirectory() const
{
    return mFilesInDirectory;
}

void FilterModel::handleFileListChange()
{
    observedObjectChanged(mProject->filesProp());
}

void FilterModel::observedObjectChanged(const Observable* changed)
{
    if (mBulkUpdate)
        return;
    if (changed == mProject->filesProp())
        watchRecords();
    const auto it = mWatched.constFind(changed);
    if (it != mWatched.cend()) {
        const IFilePtr file = it.value();
        if (mCoalescingPredicate && mCoalescingPredicate()) {
            mPending.insert(file);
            if (!mCoalescingTimer.isActive())
                mCoalescingTimer.start();
        } else {
            updateFilterListForSingleFileAndEmitChange(file);
        }
        return;
    }
    // The full pass below judges every file, waiting ones included; and a waiting file that
    // left the catalog must not come back when the timer fires.
    mPending.clear();
    updateFilterListForAllFilesAndEmitChange();
}

void FilterModel::watchRecords()
{
    // A scan or a bulk change that ends with the same records (the usual rescan) leaves the
    // watches as they are: for a large catalog, making them anew takes seconds.
    const PropertyList::Items items = mProject->filesProp()->items();
    const qsizetype n = items.size();
    std::vector<const Property*> records;
    records.reserve(size_t(n));
    for (const QSharedPointer<Property>& item : items)
        records.push_back(item.data());
    if (records == mWatchedRecords)
        return;
    QHash<const Observable*, IFilePtr> watched;
    watched.reserve(n * 2);
    for (const QSharedPointer<Property>& item : items) {
        const IFilePtr file = item.staticCast<File>();
        // A record watched before still is.
        if (!mWatched.contains(file->absoluteFilePathProp())) {
            file->absoluteFilePathProp()->registerObserver(this);
            file->designSizeProp()->registerObserver(this);
        }
        watched.insert(file->absoluteFilePathProp(), file);
        watched.insert(file->designSizeProp(), file);
        PausePoints::whenDue();
    }
    // The watches of the records that left are let go of between the window's paints: when a
    // large catalog is emptied (a restore over it), letting go of them at once holds the
    // window for half a second.
    QHash<const Observable*, IFilePtr> left = std::exchange(mWatched, std::move(watched));
    mWatchedRecords = std::move(records);
    for (IFilePtr& file : left) {
        file.reset();
        PausePoints::whenDue();
    }
}

bool FilterModel::isBelowMissingFolder(const QString& path) const
{
    for (const QString& missing : mMissingFolders) {
        if (FolderPath::isBelow(path, missing))
            return true;
    }
    return false;
}

bool FilterModel::isInDirectory(const QString& path) const
{
    if (mDirectoryFilter.isEmpty())
        return false;
    if (mDirectoryFilter.endsWith(QLatin1Char('/'))) {
        if (!path.startsWith(mDirectoryFilter))
            return false;
    } else if (!(path.size() > mDirectoryFilter.size() && path.startsWith(mDirectoryFilter) &&
                 path.at(mDirectoryFilter.size()) == QLatin1Char('/'))) {
        return false;
    }
    return !isBelowMissingFolder(path);
}

bool FilterModel::matchesDesignSize(const QSizeF& size) const
{
    const qreal w = size.width();
    const qreal h = size.height();
    if (withinBounds(w, mMinSize.width(), mMaxSize.width()) &&
        withinBounds(h, mMinSize.height(), mMaxSize.height()))
        return true;
    return mAllowRotated && withinBounds(h, mMinSize.width(), mMaxSize.width()) &&
           withinBounds(w, mMinSize.height(), mMaxSize.height());
}

QStringView FilterModel::completeBaseName(const QString& path)
{
    QStringView name(path);
    name = name.sliced(name.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.first(dot);
}

bool FilterModel::searchMatches(QStringView text) const
{
    if (text.isEmpty())
        return false;
    // The plain search decides a longer text alone; for a short one it rules out most names
    // before the expression checks the word boundaries.
    if (!text.contains(mSearchText, Qt::CaseInsensitive))
        return false;
    return mSearchText.size() >= 3 || mSearch.match(text).hasMatch();
}

bool FilterModel::matchesFilter(const IFilePtr& file) const
{
    const QString path = file->absoluteFilePath();
    if (!isInDirectory(path))
        return false;
    if (mFavoritesOnly && !file->isFavorite())
        return false;
    if (mTagFilter.size() == 1 && mTagFilter.first() == UntaggedFilter) {
        if (!file->tags().isEmpty())
            return false;
    } else if (!mTagFilter.isEmpty()) {
        const QStringList tags = file->tags();
        for (const QString& tag : mTagFilter) {
            if (!tags.contains(tag, Qt::CaseSensitive))
                return false;
        }
    }
    if (!mFileType.isEmpty()) {
        const qsizetype dot = path.size() - mFileType.size() - 1;
        if (dot < 0 || path.at(dot) != QLatin1Char('.') ||
            QStringView(path).sliced(dot + 1).compare(mFileType, Qt::CaseInsensitive) != 0)
            return false;
    }
    if (!matchesDesignSize(file->designSize()))
        return false;
    if (!mSearch.pattern().isEmpty()) {
        if (!searchMatches(completeBaseName(path)) && !searchMatches(file->notes()))
            return false;
    }
    return true;
}

void FilterModel::updateFilterListForAllFilesAndEmitChange()
{
    mMissingFolders = mProject->missingSmartFolders();
    mFilesInDirectory = 0;
    IFileList kept;
    if (!mDirectoryFilter.isEmpty()) {
        // The records straight from the list: the catalog's own copy checks every element's
        // type, which a keystroke over a large catalog should not pay for.
        const PropertyList::Items items = mProject->filesProp()->items();
        const qsizetype n = items.size();
        // 0 outside the folder, 1 in it, 2 in it and matching. A large catalog is judged in
        // slices on the pool's threads: the pass only reads the records, and the GUI thread
        // waits for it, so nothing changes them meanwhile.
        std::vector<char> verdicts(size_t(n), 0);
        auto judge = [&](qsizetype begin, qsizetype end) {
            for (qsizetype i = begin; i < end; ++i) {
                const IFilePtr file = items.at(i).staticCast<File>();
                if (isInDirectory(file->absoluteFilePath()))
                    verdicts[size_t(i)] = matchesFilter(file) ? 2 : 1;
            }
        };
        constexpr qsizetype kSlice = 4096;
        if (n < 2 * kSlice) {
            judge(0, n);
        } else {
            QList<qsizetype> starts;
            for (qsizetype start = 0; start < n; start += kSlice)
                starts.append(start);
            QtConcurrent::blockingMap(
                starts, [&](qsizetype start) { judge(start, std::min(n, start + kSlice)); });
        }
        for (qsizetype i = 0; i < n; ++i) {
            if (verdicts[size_t(i)] == 0)
                continue;
            ++mFilesInDirectory;
            if (verdicts[size_t(i)] == 2)
                kept.append(items.at(i).staticCast<File>());
        }
    }
    if (sameObjects(kept, mResult.list))
        return;
    mResult.reset(kept);
    emit filterChanged(filteredFiles());
}

bool FilterModel::updateFilterListForSingleFile(const IFilePtr& file)
{
    mMissingFolders = mProject->missingSmartFolders();
    const bool matches = matchesFilter(file);
    if (mResult.contains(file)) {
        if (matches && mResult.isAtCanonicalSlot(file))
            return false;
        mResult.remove(file);
        if (matches)
            mResult.insertOrdered(file);
        return true;
    }
    if (!matches)
        return false;
    mResult.insertOrdered(file);
    return true;
}

void FilterModel::updateFilterListForSingleFileAndEmitChange(const IFilePtr& file)
{
    if (updateFilterListForSingleFile(file))
        emit filterChanged(filteredFiles());
}

void FilterModel::flushCoalescedSingleFileUpdates()
{
    if (mBulkUpdate) {
        // The catalog may be half-way through a sync; the end of the bulk phase judges every
        // file anyway.
        return;
    }
    const QSet<IFilePtr> pending = std::exchange(mPending, {});
    bool changed = false;
    for (const IFilePtr& file : pending) {
        // Only files still in the catalog: the watch map is rebuilt with every change of the
        // file list, and a removed file's properties are no longer in it.
        if (!mWatched.contains(file->absoluteFilePathProp()))
            continue;
        changed = updateFilterListForSingleFile(file) || changed;
    }
    if (changed)
        emit filterChanged(filteredFiles());
}
