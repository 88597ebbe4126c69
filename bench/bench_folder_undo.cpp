// Undo of a folder step in a library of 40,000 designs on disk, as the window feels it: the
// undo itself (the folder's records come back in one step), then the sync of the folder it
// brought back with the disk, whose worst frame is the longest time the GUI thread's event
// loop went without serving a timer due every millisecond. The window's filter watches every
// record meanwhile. Beside it, the rescan of the whole library (F5) that the same sync asked
// of the user before, for comparison.
#include "app/LibraryOperations.h"
#include "app/MainWindow.h"
#include "app/QuilloryApplication.h"
#include "browser/FilterModel.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/GlobalSettings.h"
#include "catalog/IFilterModel.h"
#include "catalog/Project.h"
#include "catalog/controller/ProjectController.h"
#include "preview/PreviewCache.h"
#include "properties/GUndoStack.h"
#include "uikit/GAction.h"
#include "uikit/GMessageBox.h"

#include "bench/BenchMain.h"
#include "bench/FrameGaps.h"
#include "bench/ThrowAwayHome.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

constexpr int kFolderCount = 800;
constexpr int kFilesPerFolder = 50;
constexpr int kDesignCount = kFolderCount * kFilesPerFolder;

QTemporaryDir& home()
{
    static QTemporaryDir dir;
    return dir;
}

QString designsRoot()
{
    return home().filePath(QStringLiteral("designs"));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// 40 collections of 20 folders, each folder holding 50 small design files.
void writeTree()
{
    const QByteArray bytes(64, 'x');
    for (int folder = 0; folder < kFolderCount; ++folder) {
        const QString path = designsRoot()
                             + QStringLiteral("/Collection %1/Set %2").arg(folder / 20).arg(folder);
        QDir().mkpath(path);
        for (int i = 0; i < kFilesPerFolder; ++i)
            writeFile(path + QStringLiteral("/design %1.pes").arg(i), bytes);
    }
}

// The tree as writeTree made it again, and the catalog following it, for the next round.
void putTreeBack(ProjectController* controller, const QString& gone, const QString& added)
{
    writeFile(gone, QByteArray(64, 'x'));
    QFile::remove(added);
    controller->beginScan();
    controller->finishScan(true);
}

// A controller whose library watches the tree, with the window's filter showing it.
std::unique_ptr<ProjectController> watchingController()
{
    static int run = 0;
    GlobalSettings().setApplicationDataPath(home().filePath(QStringLiteral("data%1").arg(++run)));
    FilterModel::installAsCatalogFilter();
    auto controller = std::make_unique<ProjectController>();
    controller->loadOrCreateProject();
    controller->addDirectories({designsRoot()});
    if (controller->project()->files().size() != kDesignCount)
        qFatal("the tree did not become %d records", kDesignCount);
    controller->selectionModel()->filter()->setDirectory(designsRoot());
    QCoreApplication::processEvents();
    return controller;
}

void BM_UndoFolderRemoval(benchmark::State& state)
{
    auto controller = watchingController();
    GUndoStack* stack = controller->project()->undoStack();
    double undoWorst = 0;
    double syncWorst = 0;
    double syncTotal = 0;
    const QString gone = designsRoot() + QStringLiteral("/Collection 3/Set 60/design 7.pes");
    const QString added = designsRoot() + QStringLiteral("/Collection 5/Set 100/new.pes");
    for (auto _ : state) {
        controller->selectionModel()->filter()->setDirectory(designsRoot());
        controller->removeSelectedDirectory();
        // The disk changes while the folder is out of the library.
        QFile::remove(gone);
        writeFile(added, QByteArray(80, 'y'));
        QCoreApplication::processEvents();

        QElapsedTimer clock;
        clock.start();
        stack->undo();
        const double undoMs = clock.nsecsElapsed() / 1e6;
        QElapsedTimer syncClock;
        syncClock.start();
        double worst = 0;
        {
            FrameGaps gaps;
            controller->syncFoldersBroughtBack();
            worst = gaps.worstMs();
        }
        const double syncMs = syncClock.nsecsElapsed() / 1e6;
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        undoWorst = std::max(undoWorst, undoMs);
        syncWorst = std::max(syncWorst, worst);
        syncTotal += syncMs;
        const IFileList files = controller->project()->files();
        if (files.size() != kDesignCount
            || std::none_of(files.cbegin(), files.cend(), [&added](const IFilePtr& file) {
                   return file->absoluteFilePath() == added;
               }))
            state.SkipWithError("the undone removal does not hold what the disk holds");
        putTreeBack(controller.get(), gone, added);
    }
    state.counters["undo_hold_ms"] = undoWorst;
    state.counters["sync_worst_frame_ms"] = syncWorst;
    state.counters["sync_ms"] = syncTotal / std::max<qint64>(1, state.iterations());
}
BENCHMARK(BM_UndoFolderRemoval)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The same in the program's window, from the Undo action to the end of the sync it starts:
// the folder tree, the grid and the progress sheet follow the catalog meanwhile.
void BM_UndoFolderRemovalInWindow(benchmark::State& state)
{
    static int run = 0;
    GlobalSettings().setApplicationDataPath(
        home().filePath(QStringLiteral("window%1").arg(++run)));
    MainWindow window;
    LibraryOperations* operations = window.libraryOperations();
    LibraryOperations::Prompts prompts = operations->prompts();
    prompts.runBox = [](GMessageBox& box) {
        if (QAbstractButton* yes = box.box().button(QMessageBox::Yes))
            yes->click();
    };
    operations->setPrompts(prompts);
    window.show();
    window.addFolders({designsRoot()});
    ProjectController* controller = window.projectController();
    if (controller->project()->files().size() != kDesignCount)
        qFatal("the tree did not become %d records", kDesignCount);
    IFilterModel* filter = controller->selectionModel()->filter();
    const QString gone = designsRoot() + QStringLiteral("/Collection 3/Set 60/design 7.pes");
    const QString added = designsRoot() + QStringLiteral("/Collection 5/Set 100/new.pes");
    double undoWorst = 0;
    double syncWorst = 0;
    for (auto _ : state) {
        filter->setDirectory(designsRoot());
        window.removeSelectedDirectory();
        QFile::remove(gone);
        writeFile(added, QByteArray(80, 'y'));
        QCoreApplication::processEvents();

        QElapsedTimer clock;
        clock.start();
        window.action(QStringLiteral("undo"))->trigger();
        undoWorst = std::max(undoWorst, clock.nsecsElapsed() / 1e6);
        {
            FrameGaps gaps;
            // The sync starts from the event loop once the step is over.
            while (controller->hasFoldersToSync() || operations->isBusy())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            syncWorst = std::max(syncWorst, gaps.worstMs());
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        if (controller->project()->files().size() != kDesignCount)
            state.SkipWithError("the undone removal does not hold what the disk holds");
        putTreeBack(controller, gone, added);
    }
    state.counters["undo_hold_ms"] = undoWorst;
    state.counters["sync_worst_frame_ms"] = syncWorst;
}
BENCHMARK(BM_UndoFolderRemovalInWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The rescan of the whole library, which the user had to start to bring the catalog in step.
void BM_RescanAfterUndo(benchmark::State& state)
{
    auto controller = watchingController();
    double worstFrame = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        {
            FrameGaps gaps;
            controller->beginScan();
            controller->finishScan(true);
            worstFrame = std::max(worstFrame, gaps.worstMs());
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    state.counters["worst_frame_ms"] = worstFrame;
}
BENCHMARK(BM_RescanAfterUndo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QuilloryApplication app(argc, argv, true);
    if (!home().isValid())
        return 1;
    useThrowAwayHome(home());
    registerDataModelPrototypes();
    // The files are no designs: no previews are made of them.
    PreviewCache::instance()->paused = true;
    writeTree();
    const int status = runBenchmarks(argc, argv);
    PreviewCache::shutdown();
    return status;
}
