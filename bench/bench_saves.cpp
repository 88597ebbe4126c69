// Saves, backups and restores of a large catalog as the window feels them: how long the GUI
// thread is held by an autosave of 40,000 designs, and by a backup of 40,000 and of 800,000
// (with the whole time the backup takes); and, while a backup of about 250 MiB is restored
// (and its scan taken in) and while one whose entry holds far more than it claims is refused,
// the longest gap of a timer on the GUI thread (the worst frame) and the peak resident set
// above where the restore started (and where the scan's findings are taken in too). The large
// restore is measured on the catalog alone and with the window's filter following it, which
// watches every record, both into an empty library and, with the filter, over a library of
// the same size. Each case is best run in a process of its own (--benchmark_filter): memory a
// case before gave back to the allocator, but not to the system, hides part of the next one's.
#include "browser/FilterModel.h"
#include "catalog/DataModelWriter.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/File.h"
#include "catalog/GlobalSettings.h"
#include "catalog/Project.h"
#include "catalog/controller/ProjectController.h"
#include "foundation/GSettingsBase.h"
#include "preview/PreviewCache.h"
#include "properties/ChangeManager.h"
#include "properties/GUndoStack.h"

#include "bench/BenchMain.h"
#include "bench/FrameGaps.h"
#include "bench/ThrowAwayHome.h"
#include "bench/DesignRecords.h"
#include "bench/ProcessMemory.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <private/qzipwriter_p.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kSavedDesigns = 40000;
constexpr int kLargeLibraryDesigns = 800000;
constexpr qint64 kBackupBytes = qint64(250) << 20;
constexpr qint64 kLyingClaim = qint64(200) << 20;
constexpr qint64 kLyingContent = qint64(1) << 30;

QTemporaryDir& home()
{
    static QTemporaryDir dir;
    return dir;
}

// A controller on a data folder of its own, its catalog filled with count designs.
std::unique_ptr<ProjectController> controllerWith(const QString& folder, int count)
{
    GlobalSettings().setApplicationDataPath(home().filePath(folder));
    auto controller = std::make_unique<ProjectController>();
    QSharedPointer<Project> project = controller->loadOrCreateProject();
    IFileList files;
    files.reserve(count);
    for (int i = 0; i < count; ++i) {
        QSharedPointer<File> file = benchDesignRecord(project.data(), i);
        if (i % 10 == 0)
            file->tagsProp()->setValueWithoutUndoAndAnnounceChange({"flowers", "spring"});
        if (i % 25 == 0)
            file->notesProp()->setValueWithoutUndoAndAnnounceChange("stitched on linen");
        files.append(file);
    }
    project->setFiles(files);
    project->setSmartFolders({"/home/user/Designs"}, "add folder");
    project->undoStack()->markUnsaved();
    return controller;
}

// A library as it looks after a while of use: designs in folders below folders of several
// watched places, their previews made (so their thread colours, from a pool of a few hundred
// named colours, their sizes in tenths of a millimetre and their stitch counts are known),
// and the user's tags, notes and favourites on some of them.
std::unique_ptr<ProjectController> usedLibraryWith(const QString& folder, int count)
{
    GlobalSettings().setApplicationDataPath(home().filePath(folder));
    auto controller = std::make_unique<ProjectController>();
    QSharedPointer<Project> project = controller->loadOrCreateProject();
    const QStringList places = {QStringLiteral("/home/user/Designs"),
                                QStringLiteral("/home/user/Downloads/Embroidery"),
                                QStringLiteral("/media/user/USB Stick/Stickdateien")};
    const QStringList charts = {QStringLiteral("Madeira Rayon"), QStringLiteral("Isacord"),
                                QStringLiteral("Robison-Anton")};
    QStringList tagNames;
    for (int t = 0; t < 150; ++t)
        tagNames.append(t % 7 == 0 ? QStringLiteral("Blüten %1").arg(t)
                                   : QStringLiteral("theme %1").arg(t));
    IFileList files;
    files.reserve(count);
    for (int i = 0; i < count; ++i) {
        QSharedPointer<File> file(new File(project.data()));
        const int collection = i / 120;
        file->setAbsoluteFilePath(
            QStringLiteral("%1/Vendor %2/Collection %3/%4/design %5.pes")
                .arg(places.at(collection % places.size()))
                .arg(collection % 37)
                .arg(collection)
                .arg(i % 3 == 0 ? QStringLiteral("PES") : QStringLiteral("alt"))
                .arg(i));
        file->setFileSize(10000 + quint64(i) * 7);
        file->setModificationDate(1600000000ull + quint64(i) * 60);
        file->setContentHash(
            QCryptographicHash::hash(QByteArray::number(i), QCryptographicHash::Md5));
        file->setName(QStringLiteral("design %1").arg(i));
        file->setDesignSize(QSizeF(50 + (i % 1500) / 10.0, 40.5 + (i % 1200) / 10.0));
        file->setStitchCount(1000 + i % 50000);
        QList<int> ids;
        for (int c = 0, colours = 3 + i % 10; c < colours; ++c) {
            const int k = (i * 7 + c * 31) % 400;
            ids.append(project->threadPool()
                           ->getOrAddThread(QColor::fromRgb(QRgb(0x10305 * (k + 1)) & 0xffffff),
                                            QStringLiteral("%1").arg(1000 + k),
                                            charts.at(k % charts.size()))
                           ->id());
        }
        file->setThreadIds(ids);
        if (i % 3 == 0) {
            QStringList tags;
            for (int t = 0, n = 1 + i % 3; t < n; ++t)
                tags.append(tagNames.at((i / 3 + t * 41) % tagNames.size()));
            file->tagsProp()->setValueWithoutUndoAndAnnounceChange(tags);
        }
        if (i % 25 == 0)
            file->notesProp()->setValueWithoutUndoAndAnnounceChange(
                QStringLiteral("Stitched on linen, \"%1\" hoop.\nNäht gut.")
                    .arg(i % 4 ? 130 : 180));
        if (i % 100 == 0)
            file->isFavoriteProp()->setValueWithoutUndoAndAnnounceChange(true);
        files.append(file);
    }
    project->setFiles(files);
    tagNames.sort();
    project->setAllTags(tagNames);
    project->setSmartFolders(places, "add folder");
    project->undoStack()->markUnsaved();
    return controller;
}

// A controller that has read a used library of count designs from its file, as at the start of
// a session, in a data folder of its own.
std::unique_ptr<ProjectController> sessionOnUsedLibrary(const QString& folder, int count)
{
    usedLibraryWith(folder, count)->saveProjectIfModified();
    GlobalSettings().setApplicationDataPath(home().filePath(folder));
    auto controller = std::make_unique<ProjectController>();
    controller->loadOrCreateProject();
    QThreadPool::globalInstance()->waitForDone();
    return controller;
}

// The save the window makes a pause after the user's last edit.
void autosave(ProjectController& controller)
{
    controller.saveProjectInBackground();
}

void BM_AutosaveHoldsTheWindow(benchmark::State& state)
{
    // As in a session: the catalog is read from its file at the start, and the first autosave
    // comes a while later, after the user's first edit.
    auto controller =
        sessionOnUsedLibrary(QStringLiteral("autosave%1").arg(state.range(0)), int(state.range(0)));
    QSharedPointer<Project> project = controller->project();
    int edit = 0;
    double worstMs = 0;
    double worstWrittenMs = 0;
    for (auto _ : state) {
        project->addTag(QStringLiteral("tag %1").arg(++edit));
        QElapsedTimer held;
        held.start();
        autosave(*controller);
        const double ms = held.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1e3);
        worstMs = std::max(worstMs, ms);
        // The write goes on behind the window; the next edit comes after it.
        controller->finishPendingSaves();
        worstWrittenMs = std::max(worstWrittenMs, held.nsecsElapsed() / 1e6);
    }
    state.counters["worst_held_ms"] = worstMs;
    // From the save's start until the file is written, the window answering meanwhile.
    state.counters["worst_written_ms"] = worstWrittenMs;
    state.counters["file_mib"] =
        ProcessMemory::toMiB(QFile(controller->projectFilePath()).size());
}
BENCHMARK(BM_AutosaveHoldsTheWindow)
    ->Arg(kSavedDesigns)
    ->Arg(kLargeLibraryDesigns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The preview pass that a load starts sweeps the library beside the window and hands what it
// found to the window's thread, which holds it a while for a large library: that is the load's
// work, not what comes after it.
void waitForThePreviewSweep()
{
    PreviewCache* cache = PreviewCache::instance();
    QEventLoop loop;
    QObject::connect(cache, &PreviewCache::previewRenderTotal, &loop, &QEventLoop::quit);
    QObject::connect(cache, &PreviewCache::previewWorkFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
}

// File > Create Backup of a used library as the window feels it: an edit just before it (so
// that the backup's save has something to write), then the backup. The worst frame is the
// longest the GUI thread went without serving a timer from the request until the archive is
// written; the whole time runs until then too, and the peak resident set above where it
// started.
void BM_BackupHoldsTheWindow(benchmark::State& state)
{
    const QString folder = QStringLiteral("backup%1").arg(state.range(0));
    auto controller = sessionOnUsedLibrary(folder, int(state.range(0)));
    QSharedPointer<Project> project = controller->project();
    const QString archive = home().filePath(folder + QStringLiteral("/backup.qlb"));
    // What making the library and loading it left for the event loop (the sweep of the change
    // registry that the end of the first catalog made due) is not the backup's either.
    waitForThePreviewSweep();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    ChangeManager::instance()->startBulkOperation();
    ChangeManager::instance()->finishBulkOperation();
    int edit = 0;
    double worstFrame = 0;
    double worstWhole = 0;
    double peak = 0;
    for (auto _ : state) {
        project->addTag(QStringLiteral("tag %1").arg(++edit));
        QCoreApplication::processEvents();
        const qint64 before = ProcessMemory::statusBytes("VmRSS");
        ProcessMemory::resetPeakRss();
        QElapsedTimer whole;
        whole.start();
        QString problem;
        {
            FrameGaps gaps;
            problem = controller->backupProject(archive);
            worstFrame = std::max(worstFrame, gaps.worstMs());
        }
        peak = std::max(peak, ProcessMemory::toMiB(ProcessMemory::statusBytes("VmHWM") - before));
        const double ms = whole.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1e3);
        worstWhole = std::max(worstWhole, ms);
        if (!problem.isEmpty())
            state.SkipWithError(qPrintable(QStringLiteral("backup failed: ") + problem));
        // The catalog's own save goes on behind the window; the next edit comes after it.
        controller->finishPendingSaves();
    }
    state.counters["worst_frame_ms"] = worstFrame;
    state.counters["worst_whole_ms"] = worstWhole;
    state.counters["peak_mib"] = peak;
    state.counters["archive_mib"] = ProcessMemory::toMiB(QFile(archive).size());
    state.counters["catalog_mib"] =
        ProcessMemory::toMiB(QFile(controller->projectFilePath()).size());
}
BENCHMARK(BM_BackupHoldsTheWindow)
    ->Arg(kSavedDesigns)
    ->Arg(kLargeLibraryDesigns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A catalog text of at least bytes, its records made from those of a small catalog with paths
// of their own, in the order the catalog writes them.
QByteArray largeCatalogText(qint64 bytes)
{
    auto controller = controllerWith(QStringLiteral("template"), 1);
    const QByteArray text = DataModelWriter().writeToByteArray(controller->project().data());
    const QByteArray recordStart = "\n\t\t{file";
    const qsizetype from = text.indexOf(recordStart);
    const qsizetype to = text.indexOf("\n\t]", from);
    const QByteArray record = text.mid(from, to - from);
    const QByteArray path = "Collection 0/design 0.pes";
    const qsizetype pathAt = record.indexOf(path);
    QByteArray result;
    result.reserve(bytes + text.size() + record.size() + 64);
    result += text.left(from);
    for (int i = 0; result.size() < bytes; ++i) {
        result += record.left(pathAt);
        result += "Collection " + QByteArray::number(i / 500).rightJustified(5, '0') + "/design "
                  + QByteArray::number(i).rightJustified(8, '0') + ".pes";
        result += record.mid(pathAt + path.size());
    }
    result += text.mid(to);
    return result;
}

QString writeArchive(const QString& name, const QByteArray& entry)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QZipWriter zip(&buffer);
        zip.addFile(QStringLiteral("quillory-organizer.qkl"), entry);
        zip.close();
    }
    const QString path = home().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(buffer.data()) != buffer.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The archive with its entry's size claimed as claimed in its local and its central header.
QString withClaimedSize(const QString& path, quint32 claimed)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        qFatal("cannot open %s", qPrintable(path));
    QByteArray zip = file.readAll();
    const QByteArray size(reinterpret_cast<const char*>(&claimed), 4); // little-endian host
    for (const QByteArray& signature : {QByteArray("PK\x03\x04", 4), QByteArray("PK\x01\x02", 4)}) {
        const qsizetype at = zip.indexOf(signature);
        zip.replace(at + (signature.at(2) == 3 ? 22 : 24), 4, size);
    }
    file.seek(0);
    file.write(zip);
    return path;
}

void measureRestore(benchmark::State& state, const QString& archive, qint64 entryBytes,
                    bool expectRestored, bool windowFilter = false, bool overLibrary = false)
{
    if (windowFilter)
        FilterModel::installAsCatalogFilter();
    const auto plainFilter = qScopeGuard([] { FilterSelectionModel::setFilterFactory({}); });
    double worstFrame = 0;
    double peak = 0;
    double peakWithScan = 0;
    int run = 0;
    for (auto _ : state) {
        auto controller = controllerWith(QStringLiteral("restore%1").arg(++run), 0);
        // A library of the same size to be read over: the one the backup itself gives.
        if (overLibrary) {
            if (!controller->restoreProject(archive, home().path()).isEmpty())
                qFatal("cannot restore %s", qPrintable(archive));
            controller->finishScan(false);
        }
        // What the runs before left for the event loop, and the sweep of the change registry
        // that their catalogs' end has made due, are not this restore's frames.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        ChangeManager::instance()->startBulkOperation();
        ChangeManager::instance()->finishBulkOperation();
        const qint64 before = ProcessMemory::statusBytes("VmRSS");
        ProcessMemory::resetPeakRss();
        QElapsedTimer clock;
        clock.start();
        QString error;
        {
            FrameGaps gaps;
            error = controller->restoreProject(archive, home().path());
            peak = std::max(peak,
                            ProcessMemory::toMiB(ProcessMemory::statusBytes("VmHWM") - before));
            // What the scan found is taken in as the window does after a restore, which starts
            // the library's preview pass.
            if (error.isEmpty())
                controller->finishScan(false);
            worstFrame = std::max(worstFrame, gaps.worstMs());
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        peakWithScan = std::max(
            peakWithScan, ProcessMemory::toMiB(ProcessMemory::statusBytes("VmHWM") - before));
        if (error.isEmpty() != expectRestored)
            state.SkipWithError(qPrintable(QStringLiteral("unexpected outcome: ") + error));
        controller.reset();
    }
    state.counters["worst_frame_ms"] = worstFrame;
    state.counters["peak_mib"] = peak;
    state.counters["peak_taken_in_mib"] = peakWithScan;
    state.counters["entry_mib"] = ProcessMemory::toMiB(entryBytes);
}

// The lying entry first: the large restore leaves the system busy returning its memory.
void BM_RestoreLyingEntry(benchmark::State& state)
{
    static const QString archive = [] {
        QByteArray content(kLyingContent, ' ');
        content.prepend(largeCatalogText(1));
        return withClaimedSize(writeArchive(QStringLiteral("lying.qlb"), content),
                               quint32(kLyingClaim));
    }();
    measureRestore(state, archive, kLyingClaim, false);
}
BENCHMARK(BM_RestoreLyingEntry)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RestoreLargeBackup(benchmark::State& state)
{
    static const QByteArray catalog = largeCatalogText(kBackupBytes);
    static const QString archive = writeArchive(QStringLiteral("large.qlb"), catalog);
    measureRestore(state, archive, catalog.size(), true, state.range(0) != 0,
                   state.range(1) != 0);
}
BENCHMARK(BM_RestoreLargeBackup)
    ->ArgNames({"window", "over"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!home().isValid())
        return 1;
    useThrowAwayHome(home());
    registerDataModelPrototypes();
    PreviewCache::instance()->paused = true;
    const int status = runBenchmarks(argc, argv);
    PreviewCache::shutdown();
    GSettingsBase::setIniFile(QString());
    return status;
}
