#include "catalog/CatalogSnapshot.h"

#include "catalog/DataModelWriter.h"
#include "catalog/File.h"
#include "catalog/ParallelParts.h"
#include "catalog/Project.h"
#include "catalog/Thread.h"
#include "catalog/ThreadPool.h"

#include "properties/ChangeManager.h"

#include <QSet>

#include <algorithm>

namespace {

// Below this many records one thread copies them all; above, up to this many share them.
constexpr qsizetype kShareCopyFrom = 20000;
constexpr int kMostParts = 4;

// The fields the copy carries; a record or thread that grows a field is written by its own
// thread until the copy carries it too.
constexpr qsizetype kFileFields = 11;
constexpr qsizetype kThreadFields = 4;
// smart_folders, files, thread_pool, all_tags and the document's preset_collections.
constexpr qsizetype kCatalogFields = 5;

using Record = CatalogSnapshot::Record;

Record recordOf(File& file)
{
    Record record;
    record.absoluteFilePath = file.absoluteFilePathProp()->value();
    record.contentHash = file.contentHashProp()->value();
    record.name = file.nameProp()->value();
    record.notes = file.notesProp()->value();
    record.threads = file.threadsProp()->value();
    record.tags = file.tagsProp()->value();
    record.designSize = file.designSizeProp()->value();
    record.fileSize = file.fileSizeProp()->value();
    record.modificationDate = file.modificationDateProp()->value();
    record.stitchCount = file.stitchCountProp()->value();
    record.isFavorite = file.isFavoriteProp()->value();
    return record;
}

// The one record of the scratch catalog, standing at every place of its list: each time the
// text writer visits it, it shows the next record of the copy. The writer visits a list's
// items once each, in order, so the text is that of the copied records, while only one
// record's worth of the catalog's objects is made.
class RecordCursor : public File
{
public:
    RecordCursor(Project* project, const std::vector<std::vector<Record>>& parts)
        : File(project), mParts(parts)
    {
    }

    void acceptVisitor(PropertyVisitor* visitor) override
    {
        while (mIndex >= mParts[mPart].size()) {
            ++mPart;
            mIndex = 0;
        }
        show(mParts[mPart][mIndex++]);
        File::acceptVisitor(visitor);
    }

private:
    // Every value is the record's own: a setter that skips a value equal to the current one
    // would keep the previous record's size where the two differ by less than the fuzzy
    // equality of sizes sees.
    void show(const Record& record)
    {
        absoluteFilePathProp()->assignWithoutUndo(record.absoluteFilePath);
        fileSizeProp()->assignWithoutUndo(record.fileSize);
        modificationDateProp()->assignWithoutUndo(record.modificationDate);
        contentHashProp()->assignWithoutUndo(record.contentHash);
        nameProp()->assignWithoutUndo(record.name);
        designSizeProp()->assignWithoutUndo(record.designSize);
        stitchCountProp()->assignWithoutUndo(record.stitchCount);
        threadsProp()->assignWithoutUndo(record.threads);
        notesProp()->assignWithoutUndo(record.notes);
        tagsProp()->assignWithoutUndo(record.tags);
        isFavoriteProp()->assignWithoutUndo(record.isFavorite);
    }

    const std::vector<std::vector<Record>>& mParts;
    size_t mPart = 0;
    size_t mIndex = 0;
};

} // namespace

void CatalogSnapshotMemory::prepare(qsizetype count)
{
    const int parts = ParallelParts::partCount(count, kShareCopyFrom);
    // Some room for the catalog to grow.
    const qsizetype room = count / parts + count / parts / 8 + 1;
    for (int part = 0; part < parts; ++part) {
        Records records(static_cast<size_t>(room));
        records.clear();
        giveBack(std::move(records));
    }
}

CatalogSnapshotMemory::Records CatalogSnapshotMemory::take(qsizetype count)
{
    Records records;
    {
        std::lock_guard lock(mMutex);
        // The parts of a catalog are about the same size: the largest is taken.
        auto best =
            std::max_element(mSpare.begin(), mSpare.end(), [](const Records& a, const Records& b) {
                return a.capacity() < b.capacity();
            });
        if (best != mSpare.end()) {
            records = std::move(*best);
            mSpare.erase(best);
        }
    }
    records.reserve(size_t(count));
    return records;
}

void CatalogSnapshotMemory::giveBack(Records records)
{
    records.clear();
    Records dropped;
    std::lock_guard lock(mMutex);
    mSpare.push_back(std::move(records));
    // No more than one copy's parts are kept (a copy taken before the memory was prepared
    // gives back parts of its own).
    if (mSpare.size() > size_t(kMostParts)) {
        auto smallest =
            std::min_element(mSpare.begin(), mSpare.end(), [](const Records& a, const Records& b) {
                return a.capacity() < b.capacity();
            });
        dropped = std::move(*smallest);
        mSpare.erase(smallest);
    }
}

CatalogSnapshot::~CatalogSnapshot()
{
    if (!mMemory)
        return;
    for (std::vector<Record>& part : mRecordParts)
        mMemory->giveBack(std::move(part));
}

std::shared_ptr<const CatalogSnapshot> CatalogSnapshot::take(Project& project)
{
    return take(project, nullptr);
}

std::shared_ptr<const CatalogSnapshot>
CatalogSnapshot::take(Project& project, const std::shared_ptr<CatalogSnapshotMemory>& memory)
{
    if (File::staticSchema()->entries.size() != kFileFields ||
        Thread::staticSchema()->entries.size() != kThreadFields ||
        project.propertyNames().size() != kCatalogFields || !project.presetCollections()->isEmpty())
        return nullptr;
    std::shared_ptr<CatalogSnapshot> snapshot(new CatalogSnapshot);
    snapshot->mMemory = memory;
    snapshot->mSmartFolders = project.smartFolders();
    snapshot->mAllTags = project.allTags();
    const ThreadPool* pool = project.threadPool();
    snapshot->mThreads.reserve(size_t(pool->count()));
    for (int i = 0; i < pool->count(); ++i) {
        Thread* thread = pool->at(i);
        snapshot->mThreads.push_back(
            {thread->id(), thread->color(), thread->colorName(), thread->chart()});
    }
    // The catalog's thread waits while the parts are copied: nothing changes the records
    // meanwhile, and copying a value only counts a reference to its text.
    const FileList* files = project.filesProp();
    const qsizetype count = files->count();
    const int parts = ParallelParts::partCount(count, kShareCopyFrom);
    snapshot->mRecordParts.resize(size_t(parts));
    ParallelParts::run(count, parts, [&](int part, qsizetype first, qsizetype last) {
        std::vector<Record>& records = snapshot->mRecordParts[size_t(part)];
        if (memory)
            records = memory->take(last - first);
        else
            records.reserve(size_t(last - first));
        for (qsizetype i = first; i < last; ++i)
            records.push_back(recordOf(*static_cast<File*>(files->PropertyList::at(int(i)))));
    });
    return snapshot;
}

QByteArray CatalogSnapshot::catalogBytes(QByteArray memory, qsizetype expectedSize) const
{
    return text(std::move(memory), expectedSize, false);
}

QByteArray CatalogSnapshot::backupBytes(qsizetype expectedSize) const
{
    return text(QByteArray(), expectedSize, true);
}

QByteArray CatalogSnapshot::text(QByteArray memory, qsizetype expectedSize, bool everyThread) const
{
    // The scratch catalog and the registry its objects would reach belong to this call alone.
    const ChangeManager::ThreadScope registry;
    Project scratch;
    scratch.smartFoldersProp()->setValueWithoutUndoAndAnnounceChange(mSmartFolders);
    scratch.allTagsProp()->setValueWithoutUndoAndAnnounceChange(mAllTags);

    // The pool as a save leaves it: only the threads some record uses, in their order; for a
    // backup, the pool as it stands.
    QSet<int> used;
    qsizetype recordCount = 0;
    for (const std::vector<Record>& part : mRecordParts) {
        recordCount += qsizetype(part.size());
        if (everyThread)
            continue;
        for (const Record& record : part) {
            for (int id : record.threads)
                used.insert(id);
        }
    }
    PropertyList::Items threads;
    for (const ThreadValues& values : mThreads) {
        if (!everyThread && !used.contains(values.id))
            continue;
        QSharedPointer<Thread> thread(new Thread(&scratch));
        thread->setColor(values.color);
        thread->setColorName(values.colorName);
        thread->setChart(values.chart);
        thread->setId(values.id);
        threads.append(thread);
    }
    scratch.threadPool()->setValueWithoutUndoAndAnnounceChange(threads);

    const QSharedPointer<Property> cursor(new RecordCursor(&scratch, mRecordParts));
    scratch.filesProp()->setValueWithoutUndoAndAnnounceChange(
        PropertyList::Items(recordCount, cursor));

    // Room for the text to grow a little, so that it is not moved while it is made.
    if (memory.capacity() < expectedSize) {
        memory = QByteArray();
        memory.reserve(expectedSize + expectedSize / 8 + 64 * 1024);
    }
    DataModelWriter writer;
    return writer.buildTextBytes(&scratch, std::move(memory));
}
