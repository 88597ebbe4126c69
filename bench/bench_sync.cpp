// Folder synchronisation of a tree of 100,000 design files in 2,000 folders: against an empty
// catalog (every file becomes a record) and against an up-to-date one (nothing changed), next to
// plain listings of the same tree, which are the floor any sync stands on (the listing with one
// stat per file is the yardstick of the up-to-date rescan).
#include "catalog/FileSync.h"
#include "catalog/GlobalSettings.h"
#include "catalog/Project.h"

#include "foundation/DirectoryScanner.h"
#include "foundation/GSettingsBase.h"

#include "bench/ProcessMemory.h"

#include "bench/BenchMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kFolderCount = 2000;
constexpr int kFilesPerFolder = 50;
constexpr int kFileCount = kFolderCount * kFilesPerFolder;

const QStringList kPatterns = {"*.pes", "*.pec", "*.dst", "*.xxx", "*.exp", "*.sew", "*.jef",
                               "*.hus", "*.vp3", "*.vip", "*.pcs", "*.shv", "*.emd"};

struct Tree
{
    QTemporaryDir dir;
    QString root() const { return dir.filePath(QStringLiteral("designs")); }
};

// 40 collections of 50 folders, each folder holding 50 small designs of mixed formats.
Tree& tree()
{
    static Tree* t = [] {
        auto* created = new Tree;
        const char* suffixes[] = {"pes", "dst", "jef", "PES", "exp"};
        const QByteArray bytes(64, 'x');
        for (int folder = 0; folder < kFolderCount; ++folder) {
            const QString path =
                created->root() +
                QStringLiteral("/Collection %1/Set %2").arg(folder / 50).arg(folder);
            QDir().mkpath(path);
            for (int i = 0; i < kFilesPerFolder; ++i) {
                QFile file(path + QStringLiteral("/design %1.%2").arg(i).arg(suffixes[i % 5]));
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                    qFatal("cannot write the benchmark tree");
            }
        }
        return created;
    }();
    return *t;
}

// With statFiles, each file is also examined once (size and time), as any rescan must.
qint64 walk(const QByteArray& path, bool statFiles)
{
    DIR* dir = ::opendir(path.constData());
    if (!dir)
        return 0;
    qint64 files = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        if (entry->d_type == DT_DIR) {
            files += walk(path + '/' + entry->d_name, statFiles);
        } else if (entry->d_type == DT_REG) {
            struct stat st;
            if (!statFiles || ::stat((path + '/' + entry->d_name).constData(), &st) == 0)
                ++files;
        }
    }
    ::closedir(dir);
    return files;
}

void setRate(benchmark::State& state)
{
    state.counters["files_per_s"] = benchmark::Counter(
        double(kFileCount) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peak_rss_MiB"] = ProcessMemory::statusBytes("VmHWM") / 1048576.0;
}

void walkTree(benchmark::State& state, bool statFiles)
{
    const QByteArray root = QFile::encodeName(tree().root());
    for (auto _ : state) {
        if (walk(root, statFiles) != kFileCount)
            state.SkipWithError("tree listed incompletely");
    }
    setRate(state);
}

// readdir with the file type from the directory entry: no stat at all.
void BM_BareListingReaddir(benchmark::State& state)
{
    walkTree(state, false);
}
BENCHMARK(BM_BareListingReaddir)->Unit(benchmark::kMillisecond)->Iterations(3);

// readdir plus one stat per file: the least an up-to-date rescan can do, and its yardstick.
void BM_BareListingReaddirStat(benchmark::State& state)
{
    walkTree(state, true);
}
BENCHMARK(BM_BareListingReaddirStat)->Unit(benchmark::kMillisecond)->Iterations(3);

// The listing a sync makes, before any catalog work.
void BM_BareListingScanner(benchmark::State& state)
{
    DirectoryScanner scanner;
    scanner.setExcludeDirs({"_vti_cnf", "__MACOSX", ".git", ".svn"});
    for (auto _ : state) {
        if (scanner.findFilesRecursive(tree().root()).size() != kFileCount)
            state.SkipWithError("tree listed incompletely");
    }
    setRate(state);
}
BENCHMARK(BM_BareListingScanner)->Unit(benchmark::kMillisecond)->Iterations(3);

QSharedPointer<Project> watchingProject()
{
    QSharedPointer<Project> project(new Project);
    project->setSmartFolders({tree().root()}, QStringLiteral("add folder"));
    return project;
}

void syncOnce(const QSharedPointer<Project>& project)
{
    FileSync sync(project, nullptr, false);
    sync.scanFilesOnDisk(kPatterns);
    sync.applyChanges(true);
}

void BM_SyncEmptyCatalog(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QSharedPointer<Project> project = watchingProject();
        state.ResumeTiming();
        syncOnce(project);
        state.PauseTiming();
        if (project->files().size() != kFileCount)
            state.SkipWithError("not every file became a record");
        project.reset();
        state.ResumeTiming();
    }
    setRate(state);
}
BENCHMARK(BM_SyncEmptyCatalog)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SyncUpToDateCatalog(benchmark::State& state)
{
    QSharedPointer<Project> project = watchingProject();
    syncOnce(project);
    for (auto _ : state) {
        FileSync sync(project, nullptr, false);
        sync.scanFilesOnDisk(kPatterns);
        sync.applyChanges(true);
        if (sync.numChangedFiles() != 0)
            state.SkipWithError("an untouched tree changed the catalog");
    }
    setRate(state);
}
BENCHMARK(BM_SyncUpToDateCatalog)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The sync reads the settings for its previews folder: keep them away from the real home.
    QTemporaryDir home;
    GSettingsBase::setIniFile(home.filePath(QStringLiteral("settings.ini")));
    GlobalSettings().setApplicationDataPath(home.filePath(QStringLiteral("data")));
    registerDataModelPrototypes();
    return runBenchmarks(argc, argv);
}
