#include "catalog/Project.h"

#include "catalog/DataModelReader.h"
#include "catalog/DataModelWriter.h"
#include "catalog/LocaleAwareFunctions.h"
#include "catalog/ParallelParts.h"

#include "properties/ChangeManager.h"

#include "foundation/Error.h"
#include "foundation/FileTools.h"
#include "foundation/PausePoints.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QObject>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

const QString Project::RootElementName = QStringLiteral("quillory_organizer");
const QString Project::kSmartFolders = QStringLiteral("smart_folders");
const QString Project::kFiles = QStringLiteral("files");
const QString Project::kThreadPool = QStringLiteral("thread_pool");
const QString Project::kAllTags = QStringLiteral("all_tags");

Project::Project()
    : GProject(QList<PropertyDescription*>()), mSmartFolders(new PropertyStringList(this, {})),
      mMissingSmartFolders(new PropertyStringList(this, {})),
      mUnreadableFolders(new PropertyStringList(this, {})),
      mFiles(new FileList(this, true, File::ElementName)), mThreadPool(new ThreadPool(this)),
      mAllTags(new PropertyStringList(this, {}))
{
    addProperty(kSmartFolders, mSmartFolders);
    addProperty(kFiles, mFiles);
    addProperty(kThreadPool, mThreadPool);
    addProperty(kAllTags, mAllTags);
}

Project::~Project()
{
    delete mUnreadableFolders;
    delete mMissingSmartFolders;
}

void Project::load(const QString& path)
{
    DataModelReader reader;
    reader.readFromFile(this, path);
}

void Project::save(const QString& path)
{
    FileTools::writeAllAtomic(path, catalogBytes());
}

QByteArray Project::catalogBytes(QByteArray buffer)
{
    compactThreadPool();
    DataModelWriter writer;
    return writer.buildTextBytes(this, std::move(buffer));
}

void Project::clear()
{
    // No step survives an emptied catalog: the history goes first, so that it is not asked
    // about every record that leaves.
    undoStack()->clear();
    // The records first: with the folders emptied before them, every record would for a moment
    // lie in a folder no longer marked missing, and the views would show them all.
    mFiles->setValueWithoutUndoAndAnnounceChange({});
    mThreadPool->clearWithoutUndo();
    mSmartFolders->setValueWithoutUndoAndAnnounceChange({});
    mMissingSmartFolders->setValueWithoutUndoAndAnnounceChange({});
    mUnreadableFolders->setValueWithoutUndoAndAnnounceChange({});
    mAllTags->setValueWithoutUndoAndAnnounceChange({});
}

QStringList Project::smartFolders() const
{
    return mSmartFolders->value();
}

void Project::setSmartFolders(const QStringList& folders, const QString& undoText)
{
    mSmartFolders->setValue(folders, undoText);
}

IFileList Project::files() const
{
    IFileList result;
    const int n = mFiles->count();
    result.reserve(n);
    for (int i = 0; i < n; ++i) {
        result.append(mFiles->sharedAt(i));
        PausePoints::whenDue();
    }
    return result;
}

void Project::setFiles(const IFileList& files)
{
    QList<QSharedPointer<File>> records;
    records.reserve(files.size());
    for (const IFilePtr& file : files) {
        QSharedPointer<File> record = file.dynamicCast<File>();
        if (!record) {
            throw ErrorTypeConflict(
                QCoreApplication::translate(
                    "Project", "cannot add property to list (expected item tag '%1'): wrong type")
                    .arg(File::ElementName));
        }
        records.append(record);
    }
    mFiles->replaceListWithoutUndo(records);
}

QStringList Project::allTags() const
{
    return mAllTags->value();
}

void Project::setAllTags(const QStringList& tags)
{
    QStringList sorted = tags;
    LocaleAwareFunctions::sort(sorted);
    mAllTags->setValueWithoutUndoAndAnnounceChange(sorted);
}

void Project::addTag(const QString& tag)
{
    QStringList tags = allTags();
    if (tags.contains(tag, Qt::CaseSensitive))
        return;
    tags.append(tag);
    LocaleAwareFunctions::sort(tags);
    mAllTags->setValue(tags, QCoreApplication::translate("Project", "new tag"));
}

void Project::removeTag(const QString& tag)
{
    QStringList tags = allTags();
    tags.removeOne(tag);
    mAllTags->setValue(tags, QCoreApplication::translate("Project", "remove tag"));
}

QStringList Project::missingSmartFolders() const
{
    return mMissingSmartFolders->value();
}

QStringList Project::unreadableFolders() const
{
    return mUnreadableFolders->value();
}

void Project::compactThreadPool()
{
    ChangeManager* changes = ChangeManager::instance();
    changes->startBulkOperation();
    try {
        QSet<int> used;
        const int n = mFiles->count();
        for (int i = 0; i < n; ++i) {
            const QList<int> ids = mFiles->sharedAt(i)->threadIds();
            for (int id : ids)
                used.insert(id);
        }
        mThreadPool->markSweep(used);
    } catch (...) {
        changes->finishBulkOperation();
        throw;
    }
    changes->finishBulkOperation();
}

namespace {

// The positions of a list's items in the order they lie in memory. A catalog read from a file
// that was not in this run's order has its records scattered over the sorted list; a check of
// every record that visits them in the order they were allocated (the file's order) stays in
// the cache instead of missing it on nearly every record.
std::vector<int> positionsInMemoryOrder(const PropertyList::Items& items)
{
    std::vector<std::pair<quintptr, int>> byAddress;
    byAddress.reserve(size_t(items.size()));
    for (int i = 0; i < int(items.size()); ++i) {
        byAddress.emplace_back(quintptr(items.at(i).data()), i);
        PausePoints::whenDue();
    }
    if (!std::is_sorted(byAddress.begin(), byAddress.end()))
        PausePoints::sort(byAddress.begin(), byAddress.end());
    std::vector<int> positions;
    positions.reserve(byAddress.size());
    for (const auto& entry : byAddress) {
        positions.push_back(entry.second);
        PausePoints::whenDue();
    }
    return positions;
}

// A files list holds only records (it refuses anything else when items are added).
const File* fileAt(const PropertyList::Items& items, int i)
{
    return dynamic_cast<const File*>(items.at(i).data());
}

// Below this many records a check runs on the calling thread alone.
constexpr qsizetype kShareChecksFrom = 16384;

} // namespace

void Project::validateThreadUsagesOrThrow() const
{
    const PropertyList::Items items = mFiles->items();
    validateThreadUsagesOrThrow(items, positionsInMemoryOrder(items));
}

void Project::validateUniquePathsOrThrow() const
{
    const PropertyList::Items items = mFiles->items();
    validateUniquePathsOrThrow(items, positionsInMemoryOrder(items));
}

void Project::validateRecordsOrThrow() const
{
    const PropertyList::Items items = mFiles->items();
    const std::vector<int> positions = positionsInMemoryOrder(items);
    validateThreadUsagesOrThrow(items, positions);
    validateUniquePathsOrThrow(items, positions);
}

void Project::validateThreadUsagesOrThrow(const PropertyList::Items& items,
                                          const std::vector<int>& positions) const
{
    // The error names the first record in list order that uses an unknown thread. Each part
    // finds its own first; the least of them is the one.
    const qsizetype n = qsizetype(positions.size());
    const int parts = ParallelParts::partCount(n, kShareChecksFrom);
    std::vector<std::pair<int, int>> firstBad(size_t(parts), {int(n), 0});
    ParallelParts::run(n, parts, [&](int part, qsizetype first, qsizetype last) {
        std::pair<int, int>& bad = firstBad[size_t(part)];
        for (qsizetype k = first; k < last; ++k) {
            const int i = positions[size_t(k)];
            if (i > bad.first)
                continue;
            // Only the part on the calling thread pauses.
            PausePoints::whenDue();
            const File* file = fileAt(items, i);
            if (!file)
                continue;
            const QList<int> ids = file->threadIds();
            for (int id : ids) {
                if (!mThreadPool->containsId(id)) {
                    bad = {i, id};
                    break;
                }
            }
        }
    });
    const auto least = std::min_element(firstBad.begin(), firstBad.end());
    if (least->first < n) {
        throw Error(QCoreApplication::translate(
                        "Project", "Corrupt project: file references unknown thread id %1")
                        .arg(least->second),
                    QString(), -1);
    }
}

IFilePtr Project::findFileByPath(const QString& path) const
{
    // Spellings are compared as texts here; which file each names is for the disk to say.
    const QString composed = path.normalized(QString::NormalizationForm_C);
    IFilePtr sameForm;
    int sameFormCount = 0;
    const int n = mFiles->count();
    for (int i = 0; i < n; ++i) {
        const QSharedPointer<File> file = mFiles->sharedAt(i);
        const QString recordPath = file->absoluteFilePath();
        if (recordPath == path)
            return file;
        if (recordPath.normalized(QString::NormalizationForm_C) == composed) {
            sameForm = file;
            ++sameFormCount;
        }
    }
    return sameFormCount == 1 ? sameForm : IFilePtr();
}

void Project::validateUniquePathsOrThrow(const PropertyList::Items& items,
                                         const std::vector<int>& positions) const
{
    // Compared byte for byte: a composed and a decomposed spelling of one name are two files.
    // The paths are ordered by hash rather than put into a set, which costs a catalog of many
    // records far more; the record named is the first one, in list order, whose path an
    // earlier record has. Only paths of equal hash are read again, so that no copy of every
    // path stands beside a large catalog being read.
    const int n = int(positions.size());
    const auto pathAt = [&items](int i) {
        const File* file = fileAt(items, i);
        return file ? file->absoluteFilePath() : QString();
    };
    std::vector<std::pair<size_t, int>> hashed(static_cast<size_t>(n));
    ParallelParts::run(n, ParallelParts::partCount(n, kShareChecksFrom),
                       [&](int, qsizetype first, qsizetype last) {
                           for (qsizetype k = first; k < last; ++k) {
                               const int i = positions[size_t(k)];
                               hashed[size_t(k)] = {qHash(pathAt(i), size_t(0)), i};
                               PausePoints::whenDue();
                           }
                       });
    PausePoints::sort(hashed.begin(), hashed.end());
    int firstRepeat = n;
    for (size_t first = 0; first < hashed.size();) {
        PausePoints::whenDue();
        size_t end = first + 1;
        while (end < hashed.size() && hashed[end].first == hashed[first].first)
            ++end;
        // Within one hash the positions ascend.
        for (size_t k = first + 1; k < end; ++k) {
            for (size_t j = first; j < k; ++j) {
                if (pathAt(hashed[j].second) == pathAt(hashed[k].second)) {
                    firstRepeat = std::min(firstRepeat, hashed[k].second);
                    break;
                }
            }
        }
        first = end;
    }
    if (firstRepeat < n) {
        throw Error(QCoreApplication::translate(
                        "Project", "Corrupt project: more than one record for the file %1")
                        .arg(pathAt(firstRepeat)),
                    QString(), -1);
    }
}

void registerDataModelPrototypes()
{
    // The prototype records need a project to belong to; it lives until the process ends.
    static Project* prototypeProject = new Project;
    if (!PropertyDefaultPrototype<File>::sInstance)
        PropertyDefaultPrototype<File>::sInstance = new File(prototypeProject);
    if (!PropertyDefaultPrototype<Thread>::sInstance)
        PropertyDefaultPrototype<Thread>::sInstance = new Thread(prototypeProject);
}
