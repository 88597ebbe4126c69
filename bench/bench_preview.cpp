// Speed of the preview pipeline: painting one 400-pixel preview against the design's stitch
// count, PNG encoding of a preview, and the throughput of a background fill over 2,000
// generated designs on the two workers next to the same work done by one thread.
//
// Goals: a 10,000-stitch design becomes its 400-pixel PNG in at most 10 ms on one core
// (BM_RenderAndEncode/10000); the fill on two workers reaches at least 1.8 times the
// single-thread rate (previews_per_s of BM_PipelineWorkers/2 against BM_PipelineWorkers/1;
// BM_BackgroundFill is the whole cache's fill on its two workers; BM_SamplesFill the same fill over
// the real sample designs of QY_SAMPLES_DIR, skipped without them).

#include "catalog/File.h"
#include "catalog/GlobalSettings.h"
#include "catalog/Project.h"
#include "embroidery/EmbPattern.h"
#include "embroidery/EmbThread.h"
#include "foundation/GSettingsBase.h"
#include "preview/DiskWriter.h"
#include "preview/PreviewCache.h"
#include "preview/PreviewPipelineWorker.h"
#include "preview/PreviewRender.h"
#include "preview/PreviewRenderer.h"
#include "preview/RenderDiagnostics.h"

#include "support/embroidery/SampleDesigns.h"
#include "support/embroidery/builders_formats.h"

#include "bench/BenchMain.h"

#include <benchmark/benchmark.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace Embroidery;

namespace {

constexpr int kFillDesigns = 2000;
constexpr int kFillStitches = 3000;

// Small pseudo-random steps, the same for every run.
class Wobble
{
public:
    explicit Wobble(quint32 seed) : mState(seed * 2654435761u + 1u) {}
    int next(int span)
    {
        mState = mState * 1664525u + 1013904223u;
        return int((mState >> 16) % unsigned(2 * span + 1)) - span;
    }

private:
    quint32 mState;
};

// Fill-like stitching: rows of 3 mm stitches swept across a 100 mm square, eight colours.
EmbPatternPtr makePattern(int stitches)
{
    EmbPatternPtr p = EmbPattern::create();
    Wobble w(7);
    const int blocks = 8;
    float x = 0, y = 0;
    for (int b = 0; b < blocks; ++b) {
        if (b > 0)
            p->addStitchAbs(x, y, COLOR_CHANGE);
        p->addStitchAbs(x, y, MOVE);
        for (int i = 0; i < stitches / blocks; ++i) {
            x += float(30 + w.next(4)) * ((i / 33) % 2 ? -1.0f : 1.0f);
            y += float(1 + w.next(1)) * 0.5f;
            if (y > 1000)
                y = 0;
            p->addStitchAbs(x, y, STITCH);
        }
        p->addThread(EmbThreadPtr(new EmbThread(quint32(0xFF000000u | (0x1F3A5Bu * (b + 1))),
                                                QString(), QString(), QString(), QString())));
    }
    p->fixupThreadList();
    return p;
}

QByteArray makeDst(int stitches, int seed)
{
    Wobble w{quint32(seed)};
    QByteArray out = ebtest::dstHeader({QStringLiteral("LA:Fill%1").arg(seed),
                                        QStringLiteral("TC:#2255aa,Blue,1")});
    out.reserve(512 + 3 * stitches + 3);
    for (int i = 0; i < stitches; ++i)
        out += ebtest::dstRecord(w.next(30) + ((i / 40) % 2 ? 4 : -4), w.next(30) + 1);
    out += ebtest::dstRecord(0, 0, 'E');
    return out;
}

void BM_RenderPreview(benchmark::State& state)
{
    const EmbPatternPtr pattern = makePattern(int(state.range(0)));
    for (auto _ : state) {
        const QImage image = PreviewRenderer().render(pattern, 400.0);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["stitches/s"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RenderPreview)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

void BM_EncodePng(benchmark::State& state)
{
    const QImage image = PreviewRenderer().render(makePattern(int(state.range(0))), 400.0);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray png = PreviewRender::encodePng(image);
        bytes = png.size();
        benchmark::DoNotOptimize(png.constData());
    }
    state.counters["png_KiB"] = double(bytes) / 1024.0;
}
BENCHMARK(BM_EncodePng)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The goal's figure: design to PNG bytes on one core.
void BM_RenderAndEncode(benchmark::State& state)
{
    const EmbPatternPtr pattern = makePattern(int(state.range(0)));
    for (auto _ : state) {
        const QByteArray png = PreviewRender::encodePng(PreviewRenderer().render(pattern, 400.0));
        benchmark::DoNotOptimize(png.constData());
    }
}
BENCHMARK(BM_RenderAndEncode)->Arg(10000)->Unit(benchmark::kMillisecond);

// 2,000 design files on disk and their catalog records, not yet hashed (as after a scan).
struct FillFixture
{
    FillFixture()
    {
        GSettingsBase::setIniFile(dir.filePath(QStringLiteral("settings.ini")));
        GlobalSettings().setApplicationDataPath(dir.filePath(QStringLiteral("data")));
        for (int i = 0; i < kFillDesigns; ++i) {
            const QString path = dir.filePath(QStringLiteral("designs/%1.dst").arg(i));
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(makeDst(kFillStitches, i));
            f.close();
            QSharedPointer<File> file(new File(&project));
            file->setAbsoluteFilePath(path);
            files.append(file);
        }
    }
    QString previewsDir() const { return GlobalSettings().previewImagePath(QByteArray()); }
    int writtenPreviews() const
    {
        return int(QDir(previewsDir()).entryList({QStringLiteral("*.png")}, QDir::Files).size());
    }
    void clearPreviews() { QDir(previewsDir()).removeRecursively(); }

    QTemporaryDir dir;
    Project project;
    QList<IFilePtr> files;
};

FillFixture& fillFixture()
{
    static FillFixture fixture;
    return fixture;
}

// Catalog records of the real sample designs, read where they lie.
struct SamplesFixture
{
    SamplesFixture()
    {
        for (const QString& path : SampleDesigns::files()) {
            QSharedPointer<File> file(new File(&fillFixture().project));
            file->setAbsoluteFilePath(path);
            files.append(file);
        }
    }
    QList<IFilePtr> files;
};

// One background fill of an empty previews folder over the given records on the cache's two
// workers, until every preview is reported and written; returns the number of PNG files.
void fillOnce(benchmark::State& state, FillFixture& fx, const QList<IFilePtr>& files)
{
    state.PauseTiming();
    fx.clearPreviews();
    auto cache = std::make_unique<PreviewCache>();
    state.ResumeTiming();
    QEventLoop loop;
    QObject::connect(cache.get(), &PreviewCache::previewWorkFinished, &loop, &QEventLoop::quit);
    cache->startBackgroundFill(files);
    loop.exec();
    while (cache->writer().pendingCount() > 0)
        QThread::msleep(1);
    cache.reset(); // joins the threads, so the writer's last file is complete
}

// The real pipeline: a background fill of the preview cache on its two workers, until every
// preview is reported and the disk writer has nothing left.
void BM_BackgroundFill(benchmark::State& state)
{
    FillFixture& fx = fillFixture();
    int written = 0;
    for (auto _ : state) {
        fillOnce(state, fx, fx.files);
        state.PauseTiming();
        written = fx.writtenPreviews();
        state.ResumeTiming();
    }
    state.counters["previews_per_s"] =
        benchmark::Counter(double(kFillDesigns), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pngs_written"] = written;
}
BENCHMARK(BM_BackgroundFill)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// The same fill over the real sample designs (some of them malformed on purpose: those count
// as done without a PNG).
void BM_SamplesFill(benchmark::State& state)
{
    static SamplesFixture samples;
    if (samples.files.isEmpty()) {
        state.SkipWithError("no sample files (set QY_SAMPLES_DIR)");
        return;
    }
    FillFixture& fx = fillFixture();
    int written = 0;
    for (auto _ : state) {
        fillOnce(state, fx, samples.files);
        state.PauseTiming();
        written = fx.writtenPreviews();
        state.ResumeTiming();
    }
    state.counters["previews_per_s"] = benchmark::Counter(
        double(samples.files.size()), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pngs_written"] = written;
}
BENCHMARK(BM_SamplesFill)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The workers of the pipeline without the cache around them: 1 or 2 worker threads (first
// argument) and the disk writer over the same 2,000 background requests. The figure for 1 is
// the single-thread rate the two-worker fill is measured against. With the second argument 1
// an outer decode bracket is held for the whole run, so that the crash flag is stored once
// instead of twice for every design whose decode overlaps no other (see BM_CrashFlagBracket):
// the rates of the work itself.
void BM_PipelineWorkers(benchmark::State& state)
{
    FillFixture& fx = fillFixture();
    const QString dir = fx.previewsDir();
    QList<PreviewRequestQueue::Request> requests;
    for (const IFilePtr& file : fx.files)
        requests.append({PreviewRequestQueue::provisionalKeyForPath(file->absoluteFilePath()), dir,
                         file->absoluteFilePath(), 0});
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fx.clearPreviews();
        PreviewRequestQueue queue(512);
        DiskWriter writer;
        writer.restart();
        QAtomicInt done(0);
        QList<PreviewPipelineWorker*> workers;
        for (int i = 0; i < state.range(0); ++i) {
            auto* worker = new PreviewPipelineWorker(&queue, &writer);
            QObject::connect(worker, &PreviewPipelineWorker::previewLoaded, worker,
                             [&done](QByteArray, QByteArray, QImage* image, int, quint64,
                                     quint64) {
                                 delete image;
                                 done.fetchAndAddRelaxed(1);
                             },
                             Qt::DirectConnection);
            workers.append(worker);
        }
        if (state.range(1))
            RenderDiagnostics::beginDecodeWork();
        state.ResumeTiming();
        for (PreviewPipelineWorker* worker : workers)
            worker->start();
        queue.setBackground(requests);
        while (done.loadRelaxed() < kFillDesigns)
            QThread::msleep(1);
        while (writer.pendingCount() > 0)
            QThread::msleep(1);
        queue.stop();
        for (PreviewPipelineWorker* worker : workers) {
            worker->wait();
            delete worker;
        }
        writer.stop();
        writer.wait();
        state.PauseTiming();
        if (state.range(1))
            RenderDiagnostics::endDecodeWork();
        written = fx.writtenPreviews();
        state.ResumeTiming();
    }
    state.counters["previews_per_s"] =
        benchmark::Counter(double(kFillDesigns), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pngs_written"] = written;
}
BENCHMARK(BM_PipelineWorkers)->Args({1, 0})->Args({2, 0})->Args({1, 1})->Args({2, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// One decode bracket with no other decode running: the crash flag is stored as true and then
// as false, each with a synced settings write. What one worker pays per design whenever its
// decodes do not overlap another's.
void BM_CrashFlagBracket(benchmark::State& state)
{
    fillFixture(); // the settings file of the fixture
    for (auto _ : state) {
        RenderDiagnostics::beginDecodeWork();
        RenderDiagnostics::endDecodeWork();
    }
}
BENCHMARK(BM_CrashFlagBracket)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int status = runBenchmarks(argc, argv);
    GSettingsBase::setIniFile(QString());
    return status;
}
