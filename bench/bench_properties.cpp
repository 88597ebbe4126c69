// Throughput and memory of the property file formats on a catalog-sized document: 100,000
// list items shaped like the catalog's design records, written and read back through the text
// format and through the XML format. And the change registry as the window's filter uses it:
// one observer of two properties per record of a large catalog, what a pair costs, and how long
// the GUI thread is held when the catalog goes and its stale pairs are purged.

#include "bench/ProcessMemory.h"

#include "properties/ChangeManager.h"
#include "properties/GProject.h"
#include "properties/PropertyDescriptionEnum.h"
#include "properties/PropertyFactory.h"
#include "properties/PropertyFileReadVisitor.h"
#include "properties/PropertyFileSource.h"
#include "properties/PropertyFileSourceXmlStream.h"
#include "properties/PropertyFileWriteVisitor.h"
#include "properties/PropertySerializer.h"
#include "properties/PropertyStruct.h"
#include "properties/PropertyStructSchema.h"
#include "properties/PropertyStructStatic.h"
#include "properties/PropertyTextReadVisitor.h"
#include "properties/PropertyTextSourceBuffer.h"
#include "properties/PropertyTextWriteVisitor.h"
#include "properties/PropertyValues.h"
#include "properties/PropertyVisitor.h"
#include "properties/PropertyXMLStreamWriter.h"

#include "foundation/Error.h"

#include "bench/BenchMain.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QVersionNumber>
#include <QXmlStreamAttributes>

#include <malloc.h>

#include <memory>

namespace {

// Size of every document written and read; runWrite and runRead report items processed as
// iterations times this, and runRead rejects a read-back tree whose list does not hold exactly
// this many entries.
constexpr int kItems = 100000;
const QString kRootName = QStringLiteral("quillory_organizer");
const QString kItemTag = QStringLiteral("file");
const QString kListName = QStringLiteral("files");

// A design record as the catalog keeps one per file: where it is, what it is, and what the
// user said about it.
class DesignRecord : public PropertyStructStatic
{
public:
    explicit DesignRecord(GProject* project)
        : PropertyStructStatic(project), mPath(project, QString()), mFileSize(project, 0),
          mModified(project, 0), mHash(project, QString()), mName(project, QString()),
          mDesignSize(project, QSizeF()), mStitches(project, 0), mThreads(project, {}),
          mNotes(project, QString()), mTags(project, {}), mFavorite(project, false)
    {
        // The body runs only after every member property listed above has been constructed with
        // this record's project, so adoptMembers sees all eleven.
        adoptMembers();
    }

    static const PropertyStructSchema* staticSchema()
    {
        // A function-local static, so it is built once on first call and shared by every record
        // through schema(); each entry pairs a member with the name it carries in the files.
        static const PropertyStructSchema schema(
            {
                field(&DesignRecord::mPath, QStringLiteral("path")),
                field(&DesignRecord::mFileSize, QStringLiteral("size")),
                field(&DesignRecord::mModified, QStringLiteral("modified")),
                field(&DesignRecord::mHash, QStringLiteral("hash")),
                field(&DesignRecord::mName, QStringLiteral("name")),
                field(&DesignRecord::mDesignSize, QStringLiteral("design_size")),
                field(&DesignRecord::mStitches, QStringLiteral("stitches")),
                field(&DesignRecord::mThreads, QStringLiteral("threads")),
                field(&DesignRecord::mNotes, QStringLiteral("notes")),
                field(&DesignRecord::mTags, QStringLiteral("tags")),
                field(&DesignRecord::mFavorite, QStringLiteral("favorite")),
            },
            nullptr);
        return &schema;
    }

    const PropertyStructSchema* schema() const override { return staticSchema(); }
    PropertyStructStatic* defaultPrototype() const override
    {
        return PropertyDefaultPrototype<DesignRecord>::sInstance;
    }
    // With fill's zero-padded numbers the paths compare in the order of i, e.g. i = 1234 gives
    // folder 2 and ".../collection_002/design_001234.pes".
    QString sortName() const override { return mPath.value(); }

    // Every value depends only on i, so two documents built by makeDocument hold equal records,
    // which the round-trip check in runRead relies on.
    void fill(int i)
    {
        const int folder = i / 500;
        mPath.setValueWithoutUndoAndAnnounceChange(
            QStringLiteral("/home/anna/Embroidery/collection_%1/design_%2.pes")
                .arg(folder, 3, 10, QLatin1Char('0'))
                .arg(i, 6, 10, QLatin1Char('0')));
        // Sizes run from 20,000 to 419,999; for i = 100, 791,900 % 400,000 = 391,900, giving
        // 411,900.
        mFileSize.setValueWithoutUndoAndAnnounceChange(20000ull + (i * 7919ull) % 400000ull);
        // The ull literal widens i before multiplying, so the product cannot overflow int;
        // timestamps rise by 3,571 per record.
        mModified.setValueWithoutUndoAndAnnounceChange(1600000000ull + i * 3571ull);
        // Both products wrap modulo 2^64 as quint64, and each is padded to 16 hex digits, so every
        // hash is 32 characters long.
        mHash.setValueWithoutUndoAndAnnounceChange(
            QStringLiteral("%1%2")
                .arg(quint64(i) * 0x9e3779b97f4a7c15ull, 16, 16, QLatin1Char('0'))
                .arg(quint64(i + 1) * 0xc2b2ae3d27d4eb4full, 16, 16, QLatin1Char('0')));
        mName.setValueWithoutUndoAndAnnounceChange(QStringLiteral("Design %1").arg(i));
        // Widths fall between 40.0 and 139.6 and heights between 30.0 and 91.2, because i % 997
        // peaks at 996 and i % 613 at 612.
        mDesignSize.setValueWithoutUndoAndAnnounceChange(
            QSizeF(40.0 + (i % 997) * 0.1, 30.0 + (i % 613) * 0.1));
        // Stitch counts range from 1,500 to 91,499.
        mStitches.setValueWithoutUndoAndAnnounceChange(1500 + (i * 37) % 90000);
        QList<int> threads;
        // Between 3 and 8 entries, each below 400; for i = 5 that is 8 entries: 5, 18, 31 and so
        // on up to 96.
        for (int t = 0; t < 3 + i % 6; ++t)
            threads.append((i + t * 13) % 400);
        mThreads.setValueWithoutUndoAndAnnounceChange(threads);
        // Only every tenth record gets a note; the rest keep the empty string they were
        // constructed with.
        if (i % 10 == 0) {
            mNotes.setValueWithoutUndoAndAnnounceChange(
                QStringLiteral("Stitched on linen, %1 colour changes").arg(i % 9));
        }
        // A third of the records carry one tag, a third carry two, and those with i % 3 == 2 keep
        // the empty list.
        if (i % 3 == 0)
            mTags.setValueWithoutUndoAndAnnounceChange({QStringLiteral("flowers")});
        else if (i % 3 == 1)
            mTags.setValueWithoutUndoAndAnnounceChange(
                {QStringLiteral("spring"), QStringLiteral("gift ideas")});
        mFavorite.setValueWithoutUndoAndAnnounceChange(i % 7 == 0);
    }

private:
    PropertyString mPath;
    PropertyUnsignedLongLong mFileSize;
    PropertyUnsignedLongLong mModified;
    PropertyString mHash;
    PropertyString mName;
    PropertySizeF mDesignSize;
    PropertyInt mStitches;
    PropertyIntList mThreads;
    PropertyString mNotes;
    PropertyStringList mTags;
    PropertyBool mFavorite;
};

using DesignList = PropertyListT<DesignRecord>;

// A document root holding the sorted record list, as the catalog's project does.
struct Document
{
    // addProperty's result is kept so that records can be appended and compared without looking
    // the list up by name.
    Document() { list = project.addProperty(kListName, new DesignList(&project, true, kItemTag)); }
    GProject project;
    DesignList* list;
};

class RecordFactory : public PropertyFactory
{
public:
    // The readers create every list element through this; any tag other than kItemTag throws, and
    // runRead turns that into a skipped benchmark.
    Property* createProperty(const QString& tag, const Property* list) const override
    {
        if (tag != kItemTag)
            throw Error(QStringLiteral("Unknown list element '%1'").arg(tag), QString(), -1);
        return new DesignRecord(list->project());
    }
    // None of the record's properties is an enum, so an empty element is returned.
    PropertyEnumElement createEnumElem(const PropertyDescriptionEnum*,
                                       const QString&) const override
    {
        return PropertyEnumElement();
    }
};

void registerPrototype()
{
    // The early return makes repeated calls harmless; makeDocument calls this before any record
    // exists.
    if (PropertyDefaultPrototype<DesignRecord>::sInstance)
        return;
    // Lives until exit, like the application's prototypes.
    static GProject* prototypeProject = new GProject();
    PropertyDefaultPrototype<DesignRecord>::sInstance = new DesignRecord(prototypeProject);
}

// Builds kItems records, fills each from its index and appends it without undo, so no undo history
// is involved.
std::unique_ptr<Document> makeDocument()
{
    registerPrototype();
    auto document = std::make_unique<Document>();
    for (int i = 0; i < kItems; ++i) {
        auto* record = new DesignRecord(&document->project);
        record->fill(i);
        document->list->addWithoutUndo(record);
    }
    return document;
}

// Writes the whole project under kRootName into a byte array in memory, so the timing covers
// formatting alone and no disk access.
QByteArray writeText(Document& document)
{
    PropertySerializer serializer;
    PropertyTextWriteVisitor writer(QStringLiteral("/"), &serializer,
                                    PropertyTextWriteVisitor::OmitDefaults);
    return writer.writeToByteArray(&document.project, kRootName, 1, QStringLiteral("bench"));
}

void readText(const QByteArray& text, Document& document, const PropertyFactory& factory)
{
    PropertyTextSourceBuffer source(text);
    QByteArrayView rootName;
    QByteArrayView app;
    int format = 0;
    int schema = 0;
    // Only success is checked; the root name, format, schema and app that sniffHeader fills are
    // not compared with anything.
    if (!source.sniffHeader(rootName, format, schema, app))
        throw Error(QStringLiteral("not a text property file"), QString(), -1);
    PropertyTextReadVisitor reader(&document.project, &factory);
    reader.readFrom(source, &document.project, QStringLiteral("/"));
}

QByteArray writeXml(Document& document)
{
    PropertySerializer serializer;
    PropertyXMLStreamWriter writer(QStringLiteral("/"), &serializer);
    QXmlStreamAttributes attributes;
    attributes.append(QStringLiteral("version"), QStringLiteral("1.1"));
    return writer.writeToByteArray(&document.project, kRootName, attributes, XmlIndent::FourSpaces);
}

void readXml(const QByteArray& bytes, Document& document, const PropertyFactory& factory)
{
    PropertyFileSourceXmlStream source(bytes);
    QString rootName;
    QVersionNumber version;
    if (!source.sniffRoot(rootName, version))
        throw Error(QStringLiteral("no root element"), QString(), -1);
    PropertyFileReadVisitor reader(&document.project, &factory);
    reader.readFrom(source, &document.project, QStringLiteral("/"));
    // Stream errors are checked only after readFrom returns, and are turned into an Error like the
    // other failures.
    if (source.hasError())
        throw Error(source.errorString(), QString(), -1);
}

using Writer = QByteArray (*)(Document&);
using Reader = void (*)(const QByteArray&, Document&, const PropertyFactory&);

qint64 heapInUse()
{
    // Under glibc, uordblks counts bytes in use in the arenas and hblkhd counts bytes in mmapped
    // blocks, so large allocations that bypass the arenas are included too.
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

constexpr double kMB = 1024.0 * 1024.0;

void runWrite(benchmark::State& state, Writer write)
{
    // One document is built before the timed loop and written on every iteration; the byte count
    // of the last write feeds both throughput and file_MB.
    std::unique_ptr<Document> document = makeDocument();
    qint64 bytes = 0;
    for (auto _ : state) {
        QByteArray text = write(*document);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    // For example, 3 iterations of a 50 MB file report 150 MB processed.
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetItemsProcessed(state.iterations() * kItems);
    state.counters["file_MB"] = double(bytes) / kMB;
}

void runRead(benchmark::State& state, Writer write, Reader read)
{
    const RecordFactory factory;
    QByteArray text;
    {
        // The source and check documents are freed at the end of this block, before any
        // measurement starts.
        std::unique_ptr<Document> source = makeDocument();
        text = write(*source);
        // A reader that loses or alters records would look fast; check the round trip once.
        Document check;
        try {
            read(text, check, factory);
        } catch (const Error& error) {
            state.SkipWithError(qPrintable(error.messageTemplate()));
            return;
        }
        // The comparison needs fill to be deterministic and the factory to rebuild every field.
        if (!source->list->valueEquals(*check.list)) {
            state.SkipWithError("the document read back differs from the one written");
            return;
        }
    }
    double peakRssMB = 0;
    double retainedHeapMB = 0;
    bool peakReset = true;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration reads into a fresh empty document, built while timing is paused.
        auto document = std::make_unique<Document>();
        // Hand freed pages back first, so that the read's growth shows in the resident set
        // instead of being served from memory the previous iteration left behind.
        malloc_trim(0);
        // The reset is on the left of &&, so it runs on every iteration even after an earlier
        // failure; peakReset stays true only if all resets succeeded.
        peakReset = ProcessMemory::resetPeakRss() && peakReset;
        // A negative value means the figure was unavailable, and the check before peakRssMB then
        // skips that sample.
        const qint64 rssBefore = ProcessMemory::statusBytes("VmRSS");
        const qint64 heapBefore = heapInUse();
        state.ResumeTiming();

        try {
            read(text, *document, factory);
        } catch (const Error& error) {
            state.SkipWithError(qPrintable(error.messageTemplate()));
            break;
        }

        state.PauseTiming();
        // The high-water mark minus the resident set before the read gives its growth; e.g. 400 MB
        // before and a 650 MB peak give 250 MB.
        const qint64 hwm = ProcessMemory::statusBytes("VmHWM");
        if (rssBefore >= 0 && hwm >= 0)
            peakRssMB = std::max(peakRssMB, double(hwm - rssBefore) / kMB);
        // Measured before the tree is freed, so it counts what the read document still holds
        // rather than transient buffers.
        retainedHeapMB = std::max(retainedHeapMB, double(heapInUse() - heapBefore) / kMB);
        if (document->list->count() != kItems) {
            state.SkipWithError("the document read back has the wrong number of items");
            break;
        }
        // The tree is destroyed while timing is paused, so its teardown never counts toward the
        // read.
        document.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.SetItemsProcessed(state.iterations() * kItems);
    // Growth of the resident set during one read above what was resident before it; without
    // a resettable high-water mark it is measured against the process's earlier peak.
    state.counters["read_peak_rss_MB"] = peakRssMB;
    state.counters["read_peak_reset"] = peakReset ? 1 : 0;
    // Heap held by the tree that was read (the document's own size in memory).
    state.counters["tree_heap_MB"] = retainedHeapMB;
    state.counters["file_MB"] = double(text.size()) / kMB;
}

void BM_TextWrite(benchmark::State& state)
{
    runWrite(state, writeText);
}

void BM_TextRead(benchmark::State& state)
{
    runRead(state, writeText, readText);
}

void BM_XmlWrite(benchmark::State& state)
{
    runWrite(state, writeXml);
}

void BM_XmlRead(benchmark::State& state)
{
    runRead(state, writeXml, readXml);
}

// A bare subclass used only as something to register with the registry.
class Watched : public Observable
{
};

class Watcher : public Observer
{
};

// state.range(0) records, two watched properties each, as the filter watches a catalog read over
// by one of the same size: the old catalog's pairs go stale, the new one's are made, and the
// next bulk finish purges.
void BM_ChangeRegistryPurge(benchmark::State& state)
{
    // Two pairs per record; the registered argument of 832,203 records gives 1,664,406 pairs.
    const qsizetype pairs = 2 * state.range(0);
    double bytesPerPair = 0;
    double registerMs = 0;
    double purgeMs = 0;
    for (auto _ : state) {
        // A fresh registry for each iteration, so pairs left over from a previous iteration cannot
        // inflate the counts checked below.
        ChangeManager::resetInstance();
        ChangeManager* registry = ChangeManager::instance();
        Watcher filter;
        // Both arrays are allocated before heapBefore is taken, so their own memory is left out of
        // bytes_per_pair.
        auto old = std::make_unique<Watched[]>(size_t(pairs));
        auto current = std::make_unique<Watched[]>(size_t(pairs));
        const qint64 heapBefore = heapInUse();
        QElapsedTimer clock;
        clock.start();
        for (qsizetype i = 0; i < pairs; ++i)
            old[size_t(i)].registerObserver(&filter);
        registerMs = std::max(registerMs, clock.nsecsElapsed() / 1e6);
        bytesPerPair = std::max(bytesPerPair, double(heapInUse() - heapBefore) / double(pairs));
        // Destroying the old objects leaves their pairs in the registry for the bulk finish to
        // purge.
        old.reset();
        for (qsizetype i = 0; i < pairs; ++i)
            current[size_t(i)].registerObserver(&filter);
        // The clock restarts only after current is registered, so purge_ms covers just the bulk
        // start and finish.
        clock.restart();
        registry->startBulkOperation();
        registry->finishBulkOperation();
        purgeMs = std::max(purgeMs, clock.nsecsElapsed() / 1e6);
        // purgeMs is a running maximum, so each iteration reports the slowest purge seen so far
        // rather than its own.
        state.SetIterationTime(purgeMs / 1e3);
        // After the purge, removalCounter must be back at zero and the index must hold exactly the
        // current pairs.
        if (registry->removalCounter() != 0 || registry->indexEntryCount() != pairs)
            state.SkipWithError("the purge left stale pairs or dropped live ones");
        current.reset();
        ChangeManager::resetInstance();
    }
    state.counters["bytes_per_pair"] = bytesPerPair;
    state.counters["register_ms"] = registerMs;
    state.counters["purge_ms"] = purgeMs;
}

} // namespace

// Three iterations with manual time, so the reported time is whatever BM_ChangeRegistryPurge
// passes to SetIterationTime, and registration and teardown stay out of it.
BENCHMARK(BM_ChangeRegistryPurge)
    ->Arg(832203)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// CPU time is summed over every thread of the process, while the reported time is wall-clock time.
BENCHMARK(BM_TextWrite)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_TextRead)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_XmlWrite)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_XmlRead)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

int main(int argc, char** argv)
{
    // A core application without a GUI is enough, because only properties and the registry are
    // exercised.
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
