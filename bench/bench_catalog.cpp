// Saving and loading a large catalog: 100,000 design-file records sharing 2,000 threads, in
// the text form sorted and shuffled and in the legacy XML form; a legacy file nested far too
// deep; and a record holding one very long text.
#include "catalog/DataModelWriter.h"
#include "catalog/File.h"
#include "catalog/LocaleAwareFunctions.h"
#include "catalog/Project.h"
#include "catalog/ThreadPool.h"

#include "foundation/Error.h"

#include "bench/DesignRecords.h"
#include "bench/ProcessMemory.h"

#include "bench/BenchMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

constexpr int kFileCount = 100000;
constexpr int kThreadCount = 2000;

// A field of /proc/self/status in KiB (VmRSS, VmHWM), 0 when unavailable.
double procStatusKiB(const char* field)
{
    return std::max<qint64>(0, ProcessMemory::statusBytes(field)) / 1024.0;
}

double toMiB(double kib)
{
    return kib / 1024.0;
}

std::unique_ptr<Project> buildCatalog()
{
    auto project = std::make_unique<Project>();
    QList<int> threadIds;
    threadIds.reserve(kThreadCount);
    for (int i = 0; i < kThreadCount; ++i) {
        const QColor color = QColor::fromRgb((i * 37) % 256, (i * 91) % 256, (i * 53) % 256);
        threadIds.append(project->threadPool()
                             ->getOrAddThread(color, QStringLiteral("Colour %1").arg(i),
                                              i % 3 ? QStringLiteral("Madeira Rayon") : QString())
                             ->id());
    }
    IFileList files;
    files.reserve(kFileCount);
    for (int i = 0; i < kFileCount; ++i) {
        QSharedPointer<File> file = benchDesignRecord(project.get(), i);
        QList<int> ids;
        for (int k = 0; k < 3 + i % 6; ++k)
            ids.append(threadIds.at((i * 7 + k * 131) % kThreadCount));
        file->setThreadIds(ids);
        if (i % 10 == 0)
            file->tagsProp()->setValueWithoutUndoAndAnnounceChange({"flowers", "spring"});
        if (i % 25 == 0)
            file->notesProp()->setValueWithoutUndoAndAnnounceChange("stitched on linen");
        if (i % 50 == 0)
            file->isFavoriteProp()->setValueWithoutUndoAndAnnounceChange(true);
        files.append(file);
    }
    project->setFiles(files);
    project->setSmartFolders({"/home/user/Designs"}, "add folder");
    project->setAllTags({"flowers", "spring"});
    return project;
}

// The saved catalog with its file records in a shuffled order, as a catalog written under
// another locale, edited by hand or merged from two machines looks to this run.
QByteArray shuffledRecords(const QByteArray& sorted)
{
    const QByteArray open = "\n\tfiles=[";
    const QByteArray close = "\n\t]";
    const QByteArray recordStart = "\n\t\t{file";
    const qsizetype listStart = sorted.indexOf(open) + open.size();
    const qsizetype listEnd = sorted.indexOf(close, listStart);
    QList<QByteArray> records;
    qsizetype pos = sorted.indexOf(recordStart, listStart);
    while (pos >= 0 && pos < listEnd) {
        qsizetype next = sorted.indexOf(recordStart, pos + 1);
        if (next < 0 || next > listEnd)
            next = listEnd;
        records.append(sorted.mid(pos, next - pos));
        pos = next;
    }
    std::mt19937 random(20240917);
    std::shuffle(records.begin(), records.end(), random);
    return sorted.left(listStart) + records.join() + sorted.mid(listEnd);
}

// The same records in the legacy XML form 1.0, each file holding its own thread records.
void writeLegacyXml(Project* project, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(0);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("quillory_organizer"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.writeEmptyElement(QStringLiteral("preset_collections"));
    xml.writeStartElement(QStringLiteral("smart_folders"));
    for (const QString& folder : project->smartFolders())
        xml.writeTextElement(QStringLiteral("string"), folder);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("files"));
    const IFileList files = project->files();
    for (const IFilePtr& record : files) {
        xml.writeStartElement(QStringLiteral("file"));
        xml.writeTextElement(QStringLiteral("absolute_file_path"), record->absoluteFilePath());
        xml.writeTextElement(QStringLiteral("file_size"), QString::number(record->fileSize()));
        xml.writeTextElement(QStringLiteral("modification_date"),
                             QString::number(record->modificationDate()));
        xml.writeTextElement(QStringLiteral("content_hash"),
                             QString::fromLatin1(record->contentHash().toHex()));
        xml.writeTextElement(QStringLiteral("name"), record->name());
        xml.writeEmptyElement(QStringLiteral("design_size"));
        xml.writeAttribute(QStringLiteral("h"), QString::number(record->designSize().height()));
        xml.writeAttribute(QStringLiteral("w"), QString::number(record->designSize().width()));
        xml.writeTextElement(QStringLiteral("stitch_count"),
                             QString::number(record->stitchCount()));
        xml.writeStartElement(QStringLiteral("threads"));
        for (const QSharedPointer<IThread>& thread : record->threads()) {
            xml.writeStartElement(QStringLiteral("thread"));
            xml.writeTextElement(QStringLiteral("color"), thread->color().name());
            xml.writeTextElement(QStringLiteral("color_name"), thread->colorName());
            xml.writeTextElement(QStringLiteral("chart"), thread->chart());
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeTextElement(QStringLiteral("notes"), record->notes());
        xml.writeStartElement(QStringLiteral("tags"));
        for (const QString& tag : record->tags())
            xml.writeTextElement(QStringLiteral("string"), tag);
        xml.writeEndElement();
        xml.writeTextElement(QStringLiteral("is_favorite"),
                             record->isFavorite() ? QStringLiteral("true")
                                                  : QStringLiteral("false"));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("all_tags"));
    for (const QString& tag : project->allTags())
        xml.writeTextElement(QStringLiteral("string"), tag);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
}

// A small legacy catalog whose one record is nested tens of thousands of elements deep.
QByteArray deeplyNestedXml(int depth)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<quillory_organizer version=\"1.0\"><files><file>";
    xml.reserve(xml.size() + depth * 7 + 64);
    for (int i = 0; i < depth; ++i)
        xml += "<a>";
    for (int i = 0; i < depth; ++i)
        xml += "</a>";
    xml += "</file></files></quillory_organizer>\n";
    return xml;
}

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<Project> project;
    double catalogKiB = 0;
    QString path() const { return dir.filePath(QStringLiteral("quillory-organizer.qkl")); }
    QString shuffledPath() const { return dir.filePath(QStringLiteral("shuffled.qkl")); }
    QString legacyPath() const { return dir.filePath(QStringLiteral("legacy.qkl")); }
    QString nestedPath() const { return dir.filePath(QStringLiteral("nested.qkl")); }
};

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

Fixture& fixture()
{
    static Fixture* f = [] {
        auto* created = new Fixture;
        malloc_trim(0);
        const double before = procStatusKiB("VmRSS");
        created->project = buildCatalog();
        created->catalogKiB = procStatusKiB("VmRSS") - before;
        created->project->save(created->path());
        {
            QFile saved(created->path());
            if (saved.open(QIODevice::ReadOnly))
                writeBytes(created->shuffledPath(), shuffledRecords(saved.readAll()));
        }
        writeLegacyXml(created->project.get(), created->legacyPath());
        writeBytes(created->nestedPath(), deeplyNestedXml(40000));
        malloc_trim(0);
        return created;
    }();
    return *f;
}

qint64 fileSize(const QString& path)
{
    return QFileInfo(path).size();
}

void reportPeak(benchmark::State& state, bool peakReset)
{
    state.counters["peak_rss_MiB"] = toMiB(procStatusKiB("VmHWM"));
    state.counters["peak_reset"] = peakReset ? 1 : 0;
}

void BM_SaveCatalog(benchmark::State& state)
{
    Fixture& f = fixture();
    const bool peakReset = ProcessMemory::resetPeakRss();
    for (auto _ : state)
        f.project->save(f.path());
    state.SetBytesProcessed(state.iterations() * fileSize(f.path()));
    state.counters["file_MiB"] = toMiB(fileSize(f.path()) / 1024.0);
    state.counters["catalog_MiB"] = toMiB(f.catalogKiB);
    reportPeak(state, peakReset);
}
BENCHMARK(BM_SaveCatalog)->Unit(benchmark::kMillisecond)->Iterations(3);

// Loads the catalog at path into a fresh project per iteration; expectFiles < 0 expects an
// error instead of a catalog.
void loadCatalog(benchmark::State& state, const QString& path, int expectFiles)
{
    double loadedKiB = 0;
    bool peakReset = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto project = std::make_unique<Project>();
        // Hand memory freed by earlier iterations back, so the delta shows this load alone.
        malloc_trim(0);
        peakReset = ProcessMemory::resetPeakRss() && peakReset;
        const double before = procStatusKiB("VmRSS");
        state.ResumeTiming();
        bool failed = false;
        try {
            project->load(path);
        } catch (const Error&) {
            failed = true;
        }
        state.PauseTiming();
        loadedKiB = std::max(loadedKiB, procStatusKiB("VmRSS") - before);
        const bool wrong = expectFiles < 0 ? !failed
                                           : failed || project->files().size() != expectFiles ||
                                                 project->threadPool()->count() != kThreadCount;
        project.reset();
        if (wrong) {
            state.SkipWithError(expectFiles < 0 ? "the catalog was read without an error"
                                                : "catalog read back incompletely");
            break;
        }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * fileSize(path));
    state.counters["file_MiB"] = toMiB(fileSize(path) / 1024.0);
    state.counters["loaded_catalog_MiB"] = toMiB(loadedKiB);
    reportPeak(state, peakReset);
}

void BM_LoadCatalog(benchmark::State& state)
{
    loadCatalog(state, fixture().path(), kFileCount);
}
BENCHMARK(BM_LoadCatalog)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadCatalogUnsorted(benchmark::State& state)
{
    loadCatalog(state, fixture().shuffledPath(), kFileCount);
}
BENCHMARK(BM_LoadCatalogUnsorted)->Unit(benchmark::kMillisecond)->Iterations(3);

// The order of a shuffled files list alone: one collation per path, the cost a shuffled
// catalog adds to a load.
void BM_OrderShuffledPaths(benchmark::State& state)
{
    QStringList paths;
    paths.reserve(kFileCount);
    for (int i = 0; i < kFileCount; ++i)
        paths.append(QStringLiteral("/home/user/Designs/Collection %1/design %2.pes").arg(i / 500).arg(i));
    std::mt19937 random(7);
    std::shuffle(paths.begin(), paths.end(), random);
    for (auto _ : state)
        benchmark::DoNotOptimize(LocaleAwareFunctions::stableOrder(paths));
    state.SetItemsProcessed(state.iterations() * paths.size());
}
BENCHMARK(BM_OrderShuffledPaths)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadLegacyXmlCatalog(benchmark::State& state)
{
    loadCatalog(state, fixture().legacyPath(), kFileCount);
}
BENCHMARK(BM_LoadLegacyXmlCatalog)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LoadDeeplyNestedXml(benchmark::State& state)
{
    loadCatalog(state, fixture().nestedPath(), -1);
}
BENCHMARK(BM_LoadDeeplyNestedXml)->Unit(benchmark::kMillisecond)->Iterations(1);

// One record whose notes hold a 20 MB text without blanks: the writer's quoting decision
// must stay linear and cheap.
void BM_SaveLongText(benchmark::State& state)
{
    QTemporaryDir dir;
    Project project;
    QSharedPointer<File> file(new File(&project));
    file->setAbsoluteFilePath(QStringLiteral("/home/user/Designs/long.pes"));
    QString text;
    text.reserve(20 * 1000 * 1000);
    const QString chunk = QStringLiteral("0123456789abcdefghij");
    while (text.size() < 20 * 1000 * 1000)
        text += chunk;
    file->notesProp()->setValueWithoutUndoAndAnnounceChange(text);
    project.setFiles({file});
    const QString path = dir.filePath(QStringLiteral("quillory-organizer.qkl"));
    for (auto _ : state)
        project.save(path);
    state.SetBytesProcessed(state.iterations() * fileSize(path));
}
BENCHMARK(BM_SaveLongText)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    registerDataModelPrototypes();
    return runBenchmarks(argc, argv);
}
