// The large preview sheet (Space on a tile): from the sheet's creation until it shows the
// design's picture, for a design of many stitches. The first argument is the stitch count, the
// second the file format (0 DST, 1 PEC), the third whether the preview is on disk already
// (1, as for a design whose tile has been shown) or still to be made (0).
//
// Goal: the picture of a 45,000-stitch design in at most 0.2 s.
#include "browser/PreviewSheet.h"

#include "catalog/File.h"
#include "catalog/GlobalSettings.h"
#include "catalog/Project.h"
#include "embroidery/EmbPattern.h"
#include "embroidery/EmbroideryIO.h"
#include "foundation/GSettingsBase.h"
#include "preview/PreviewCache.h"

#include "support/embroidery/SampleDesigns.h"
#include "support/embroidery/builders.h"
#include "support/embroidery/builders_formats.h"

#include "bench/BenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace {

// Fill-like stitching in 0.1 mm units: rows of 30 stitches of about 3 mm sweeping to and fro,
// the rows 0.4 mm apart, going down and up again over a band of 50 mm.
QList<QPoint> fillSteps(int stitches)
{
    QList<QPoint> steps;
    steps.reserve(stitches);
    quint32 state = 12345;
    for (int i = 0; i < stitches; ++i) {
        state = state * 1664525u + 1013904223u;
        const int row = i / 30;
        const int dx = (row % 2 ? -1 : 1) * (30 + int((state >> 16) % 9) - 4);
        const int dy = i % 30 == 29 ? (row % 250 < 125 ? 4 : -4) : 0;
        steps.append(QPoint(dx, dy));
    }
    return steps;
}

QByteArray dstDesign(int stitches)
{
    QByteArray out = ebtest::dstHeader({QStringLiteral("LA:Sheet")});
    for (const QPoint& step : fillSteps(stitches))
        out += ebtest::dstRecord(step.x(), step.y());
    out += ebtest::dstRecord(0, 0, 'E');
    return out;
}

// PEC's short form holds steps of -64 to 63.
QByteArray pecDesign(int stitches)
{
    QByteArray records;
    for (const QPoint& step : fillSteps(stitches)) {
        records.append(char(step.x() & 0x7f));
        records.append(char(step.y() & 0x7f));
    }
    records.append(char(0xff));
    return pecFile("Sheet", {1, 5, 9}, records);
}

bool isolateSettings(const QTemporaryDir& dir)
{
    GSettingsBase::setIniFile(dir.filePath(QStringLiteral("settings.ini")));
    GlobalSettings().setApplicationDataPath(dir.filePath(QStringLiteral("data")));
    return true;
}

struct SheetFixture
{
    QTemporaryDir dir;
    bool isolated = isolateSettings(dir);
    Project project;
};

SheetFixture& fixture()
{
    static SheetFixture sheet;
    return sheet;
}

// Opens the sheet and waits for its picture; returns the picture's width.
int openSheet(const IFilePtr& file)
{
    PreviewSheet sheet(nullptr, file);
    if (sheet.isLoading()) {
        QEventLoop loop;
        QObject::connect(&sheet, &PreviewSheet::imageShown, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return sheet.imageLabel()->pixmap().width();
}

// Opens the sheet of `file` once per round, its preview already on disk or removed before each
// round; returns the width of the picture shown.
int timeSheets(benchmark::State& state, const IFilePtr& file, bool onDisk)
{
    const QString png = GlobalSettings().previewImagePath(file->contentHash());
    if (onDisk)
        openSheet(file);
    int width = 0;
    for (auto _ : state) {
        if (!onDisk) {
            state.PauseTiming();
            QFile::remove(png);
            state.ResumeTiming();
        }
        width = openSheet(file);
        state.PauseTiming();
        // The preview is written behind the sheet's back; the next round starts without it.
        while (PreviewCache::instance()->writer().pendingCount() > 0)
            QThread::msleep(1);
        state.ResumeTiming();
    }
    return width;
}

void BM_SheetPicture(benchmark::State& state)
{
    SheetFixture& fx = fixture();
    const int stitches = int(state.range(0));
    const bool pec = state.range(1) == 1;
    const bool onDisk = state.range(2) == 1;
    const QByteArray bytes = pec ? pecDesign(stitches) : dstDesign(stitches);
    const QString path = writeFile(
        fx.dir.filePath(QStringLiteral("designs/sheet-%1.%2").arg(stitches).arg(pec ? "pec" : "dst")),
        bytes);
    QSharedPointer<File> file(new File(&fx.project));
    file->setAbsoluteFilePath(path);
    file->setContentHash(QCryptographicHash::hash(bytes, QCryptographicHash::Md5));
    state.counters["shown_px"] = timeSheets(state, file, onDisk);
}
BENCHMARK(BM_SheetPicture)
    ->Args({45000, 0, 0})
    ->Args({45000, 0, 1})
    ->Args({45000, 1, 0})
    ->Args({45000, 1, 1})
    ->Args({10000, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The largest of the real sample designs (QY_SAMPLES_DIR), the preview on disk or not.
const char* const kLargeSamples[] = {
    "exp/rust-catalogue__01Peacock.exp", "vp3/rust-catalogue__370655.vp3",
    "vp3/rust-catalogue__01Peacock.vp3", "pes/rust-catalogue__Cake_3.pes",
    "pcs/embroidermodder__geometric_objects.pcs",
};

void BM_SheetSamplePicture(benchmark::State& state)
{
    const QString path =
        SampleDesigns::folder() + QLatin1Char('/') + QLatin1String(kLargeSamples[state.range(0)]);
    QFile source(path);
    if (SampleDesigns::folder().isEmpty() || !source.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no sample files (set QY_SAMPLES_DIR)");
        return;
    }
    const QByteArray bytes = source.readAll();
    SheetFixture& fx = fixture();
    const bool onDisk = state.range(1) == 1;
    QSharedPointer<File> file(new File(&fx.project));
    file->setAbsoluteFilePath(path);
    file->setContentHash(QCryptographicHash::hash(bytes, QCryptographicHash::Md5));
    const int width = timeSheets(state, file, onDisk);
    const Embroidery::EmbPatternPtr pattern = Embroidery::EmbroideryIO::readByteArray(path, bytes);
    state.counters["stitches"] = pattern ? pattern->getStitchCount() : -1;
    state.counters["shown_px"] = width;
}
BENCHMARK(BM_SheetSamplePicture)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status = runBenchmarks(argc, argv);
    PreviewCache::shutdown();
    GSettingsBase::setIniFile(QString());
    return status;
}
