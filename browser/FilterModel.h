#pragma once

#include "browser/OrderedFileSet.h"
#include "catalog/IFilterModel.h"

#include "properties/Observer.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSharedPointer>
#include <QTimer>

#include <functional>
#include <vector>

class Project;
class Property;

// The one implementation of IFilterModel. It follows the catalog through the property model:
// a change of the file list or of the missing folders recomputes the result, a change of one
// file's path or size moves just that file, and while previews fill in the background those
// single-file changes are gathered for 250 ms and applied together.
class FilterModel : public IFilterModel, public Observer
{
public:
    explicit FilterModel(const QSharedPointer<Project>& project);
    ~FilterModel() override;

    void setDirectory(const QString& path) override;
    void setTags(const QList<QString>& tags) override;
    void setFileType(const QString& type) override;
    void setDesignSizeRange(const QSizeF& min, const QSizeF& max, bool allowRotated) override;
    void setSearchSubstring(const QString& text) override;
    void setFavoritesOnly(bool on) override;
    void refreshFilter() override;
    void beginBulkUpdate() override;
    void endBulkUpdate() override;
    QString directoryFilter() const override;
    QList<QString> tagFilter() const override;
    IFileList filteredFiles() const override;
    int totalFilesInDirectory() const override;

    void observedObjectChanged(const Observable* changed) override;

    bool matchesFilter(const IFilePtr& file) const;
    bool matchesDesignSize(const QSizeF& size) const;

    // Decides whether a single-file change waits for the coalescing timer. By default it asks
    // whether the preview cache is filling previews in the background.
    void setCoalescingPredicate(std::function<bool()> predicate);

    static constexpr int kCoalescingMs = 250;

    // Makes every filter-and-selection pair the catalog controller creates from now on use
    // this filter. Called once at start-up, before a catalog is opened.
    static void installAsCatalogFilter();

private:
    void handleFileListChange();
    // Watches the path and the size of every record of the catalog.
    void watchRecords();
    void updateFilterListForAllFilesAndEmitChange();
    bool updateFilterListForSingleFile(const IFilePtr& file);
    void updateFilterListForSingleFileAndEmitChange(const IFilePtr& file);
    void flushCoalescedSingleFileUpdates();
    bool isInDirectory(const QString& path) const;
    bool isBelowMissingFolder(const QString& path) const;
    bool searchMatches(QStringView text) const;
    // The file name without its last suffix.
    static QStringView completeBaseName(const QString& path);

    QSharedPointer<Project> mProject;
    QString mDirectoryFilter;
    QList<QString> mTagFilter;
    QString mFileType;
    QRegularExpression mSearch;
    QString mSearchText;
    QSizeF mMinSize{-1, -1};
    QSizeF mMaxSize{-1, -1};
    bool mAllowRotated = false;
    bool mFavoritesOnly = false;
    bool mBulkUpdate = false;
    OrderedFileSet mResult;
    int mFilesInDirectory = 0;
    QHash<const Observable*, IFilePtr> mWatched;
    // The records watched, in catalog order.
    std::vector<const Property*> mWatchedRecords;
    QTimer mCoalescingTimer;
    QSet<IFilePtr> mPending;
    std::function<bool()> mCoalescingPredicate;
    // The missing folders, read once per recomputation instead of once per file.
    QStringList mMissingFolders;
};
