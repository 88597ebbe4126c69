// One frame of the design grid: every visible tile of a grid over 50,000 designs painted, with
// all previews already in the preview cache's memory, at a scroll position that moves on with
// every frame as when the user scrolls.
#include "browser/EmbroideryGridDelegate.h"
#include "browser/EmbroideryGridModel.h"
#include "browser/GridListView.h"

#include "catalog/File.h"
#include "catalog/GlobalSettings.h"
#include "catalog/Project.h"
#include "foundation/GSettingsBase.h"
#include "preview/PreviewCache.h"

#include "bench/BenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

constexpr int kDesigns = 50000;
// Distinct preview images; designs share them in turn, so that all fit the memory cache.
constexpr int kPreviews = 1500;

QImage samplePreview(int i)
{
    QImage image(200, 120 + i % 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromHsv((i * 37) % 360, 200, 180), 2));
    for (int k = 0; k < 40; ++k)
        painter.drawLine(QPointF(10 + (k * 13 + i) % 180, 5 + (k * 7) % 100),
                         QPointF(10 + (k * 29 + i) % 180, 15 + (k * 11) % 100));
    return image;
}

// Points the settings at a temporary file before anything reads them.
bool isolateSettings(const QTemporaryDir& dir)
{
    GSettingsBase::setIniFile(dir.filePath(QStringLiteral("settings.ini")));
    return true;
}

struct GridFixture
{
    GridFixture()
    {
        GlobalSettings().setApplicationDataPath(dir.filePath(QStringLiteral("data")));
        GlobalSettings().setImperialUnits(false);

        IFileList files;
        files.reserve(kDesigns);
        for (int i = 0; i < kDesigns; ++i) {
            QSharedPointer<File> file(new File(&project));
            file->setAbsoluteFilePath(
                QStringLiteral("/home/user/Designs/Set %1/Flower border %2.pes")
                    .arg(i / 500)
                    .arg(i));
            file->setDesignSize(QSizeF(40 + i % 160, 30 + (i * 7) % 170));
            file->setContentHash(QCryptographicHash::hash(QByteArray::number(i % kPreviews),
                                                          QCryptographicHash::Md5));
            if (i % 9 == 0)
                file->setFavorite(true);
            files.append(file);
        }
        for (int i = 0; i < kPreviews; ++i)
            previews.append(samplePreview(i));
        model.setFiles(files);
        view.setModel(&model);
        view.resize(1400, 900);
        view.show();
        view.doItemsLayout();
    }

    QTemporaryDir dir;
    bool isolated = isolateSettings(dir);
    Project project;
    QList<QImage> previews;
    EmbroideryGridModel model{nullptr};
    GridListView view{nullptr};
};

GridFixture& fixture()
{
    static GridFixture grid;
    return grid;
}

// Every preview cached at the size the tiles of this zoom ask for, as the pipeline delivers it
// after the first frame: fitted into a square of that size.
void cachePreviews(GridFixture& grid)
{
    const int size = grid.view.gridDelegate()->requestedPreviewSize(grid.view.devicePixelRatioF());
    PreviewCache* cache = PreviewCache::instance();
    for (int i = 0; i < kPreviews; ++i) {
        const QByteArray key = grid.model.fileAt(i)->contentHash();
        const QImage& full = grid.previews.at(i);
        auto* image = new QImage(
            size < 400 ? full.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                       : full);
        cache->previewLoaded(key, key, image, size < 400 ? size : 0, 0, 0);
    }
}

void BM_PaintVisibleTiles(benchmark::State& state)
{
    GridFixture& grid = fixture();
    grid.view.setZoomScale(state.range(0) / 100.0);
    cachePreviews(grid);
    QWidget* viewport = grid.view.viewport();
    QImage frame(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar* bar = grid.view.verticalScrollBar();
    const int step = grid.view.gridDelegate()->cellHeight() * 3 + 17;
    int position = 0;
    for (auto _ : state) {
        position = (position + step) % std::max(1, bar->maximum());
        bar->setValue(position);
        viewport->render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["tiles"] = grid.view.visibleItemCapacity();
}
BENCHMARK(BM_PaintVisibleTiles)->Arg(33)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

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
