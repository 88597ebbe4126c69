// Saving and loading a large catalog: 100,000 design-file records sharing 2,000 threads.
#include "catalog/DataModelWriter.h"
#include "catalog/File.h"
#include "catalog/Project.h"
#include "catalog/ThreadPool.h"

#include "bench/ProcessMemory.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <memory>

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
        QSharedPointer<File> file(new File(project.get()));
        file->setAbsoluteFilePath(
            QStringLiteral("/home/user/Designs/Collection %1/design %2.pes").arg(i / 500).arg(i));
        file->setFileSize(10000 + quint64(i) * 7);
        file->setModificationDate(1600000000ull + quint64(i) * 60);
        file->setContentHash(
            QCryptographicHash::hash(QByteArray::number(i), QCryptographicHash::Md5));
        file->setName(QStringLiteral("Design %1").arg(i));
        file->setDesignSize(QSizeF(50 + i % 150, 40.5 + i % 120));
        file->setStitchCount(1000 + i % 50000);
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

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<Project> project;
    double catalogKiB = 0;
    QString path() const { return dir.filePath(QStringLiteral("quillory-organizer.qkl")); }
};

Fixture& fixture()
{
    static Fixture* f = [] {
        auto* created = new Fixture;
        malloc_trim(0);
        const double before = procStatusKiB("VmRSS");
        created->project = buildCatalog();
        created->catalogKiB = procStatusKiB("VmRSS") - before;
        created->project->save(created->path());
        return created;
    }();
    return *f;
}

void BM_SaveCatalog(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state)
        f.project->save(f.path());
    state.counters["file_MiB"] = toMiB(QFileInfo(f.path()).size() / 1024.0);
    state.counters["catalog_MiB"] = toMiB(f.catalogKiB);
    state.counters["peak_rss_MiB"] = toMiB(procStatusKiB("VmHWM"));
}
BENCHMARK(BM_SaveCatalog)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadCatalog(benchmark::State& state)
{
    Fixture& f = fixture();
    double loadedKiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto project = std::make_unique<Project>();
        // Hand memory freed by earlier iterations back, so the delta shows this load alone.
        malloc_trim(0);
        const double before = procStatusKiB("VmRSS");
        state.ResumeTiming();
        project->load(f.path());
        state.PauseTiming();
        loadedKiB = std::max(loadedKiB, procStatusKiB("VmRSS") - before);
        if (project->files().size() != kFileCount || project->threadPool()->count() != kThreadCount)
            state.SkipWithError("catalog read back incompletely");
        project.reset();
        state.ResumeTiming();
    }
    state.counters["loaded_catalog_MiB"] = toMiB(loadedKiB);
    state.counters["peak_rss_MiB"] = toMiB(procStatusKiB("VmHWM"));
}
BENCHMARK(BM_LoadCatalog)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    registerDataModelPrototypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
