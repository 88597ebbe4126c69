// Gallery pages of the design grid: tiles with real previews of the sample designs (when the
// samples are at hand; drawn stand-ins otherwise), a favourite, a selected tile, an open tile
// menu and a tile still waiting for its preview; the small zoom; the grey line under the last
// tile; and the hints of an empty folder, a missing folder and a first start.

#include "Gallery.h"

#include "browser/CenterView.h"
#include "browser/EmbroideryGridModel.h"
#include "browser/FilterModel.h"
#include "browser/GridListView.h"
#include "browser/PreviewBrowser.h"
#include "catalog/File.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/GlobalSettings.h"
#include "catalog/Project.h"
#include "preview/PreviewCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const QString kFolder = QStringLiteral("/home/user/Designs");

// The preview cache of the gallery: its data folder is temporary, it renders nothing in the
// background, and tiles without a seeded preview show the loading placeholder.
PreviewCache* galleryCache()
{
    static QTemporaryDir data;
    static PreviewCache* cache = [] {
        GlobalSettings().setApplicationDataPath(data.path());
        PreviewCache* instance = PreviewCache::instance();
        instance->paused = true;
        return instance;
    }();
    return cache;
}

QStringList sampleDesigns()
{
    const QString root = qEnvironmentVariable("QY_SAMPLES_DIR");
    QStringList paths;
    if (root.isEmpty())
        return paths;
    for (const char* name :
         {"exp/rust-catalogue__01Peacock.exp", "dst/embroidepy-samples__scene-me.dst",
          "jef/rust-catalogue__Bear_Mask_5x7_Hoop.jef", "dst/embroidermodder__Star.DST",
          "dst/embroidermodder__shamrockin.dst", "dst/rust-catalogue__Bean.dst",
          "dst/rust-catalogue__Cake_3.dst", "jef/embroidepy-samples__spiralbox-janome.jef",
          "emd/embroidermodder__geometric_objects.emd", "jef/rust-catalogue__Reduced_colours.jef",
          "hus/embroidermodder__Embroidermodder.hus", "pcs/rust-catalogue__rectangle.pcs"}) {
        const QString path = QDir(root).filePath(QLatin1String(name));
        if (QFileInfo::exists(path))
            paths.append(path);
    }
    return paths;
}

// The full preview of a sample, rendered once per run by the real pipeline.
QImage samplePreview(const QString& path, const QByteArray& key, Project* project)
{
    static QHash<QString, QImage> rendered;
    if (!rendered.contains(path)) {
        QSharedPointer<File> probe(new File(project));
        probe->setAbsoluteFilePath(path);
        probe->setContentHash(key);
        rendered.insert(path, galleryCache()->previewImage(probe, 0, nullptr));
    }
    return rendered.value(path);
}

QImage standInPreview(int i)
{
    QImage image(400, 260 + (i % 3) * 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 3; ++k) {
        painter.setPen(QPen(QColor::fromHsv((i * 47 + k * 90) % 360, 190, 170), 3));
        for (int s = 0; s < 60; ++s)
            painter.drawLine(QPointF(200 + 150 * std::cos(s * 0.21 + k + i),
                                     image.height() / 2 + 100 * std::sin(s * 0.33 + k)),
                             QPointF(200 + 120 * std::cos(s * 0.27 + i),
                                     image.height() / 2 + 90 * std::sin(s * 0.19 + k * 2)));
    }
    return image;
}

// Design records with previews in the cache, named like a user's own designs.
IFileList sampleCatalog(Project* project, int count, int zoom)
{
    static const QStringList names = {"Rose border.pes",
                                      "Tulip bouquet.dst",
                                      "Sleeping cat.jef",
                                      "Letter A.pes",
                                      "Heart wreath.exp",
                                      "Anchor.vp3",
                                      "Butterfly.pec",
                                      "Star of the sea.pes",
                                      "Christmas tree with lights and snow.dst",
                                      "Owl.jef",
                                      "Sunflower.pes",
                                      "Paisley corner.exp",
                                      "Baby bib bunny.pes",
                                      "Monogram frame.dst"};
    const QStringList samples = sampleDesigns();
    PreviewCache* cache = galleryCache();
    IFileList files;
    for (int i = 0; i < count; ++i) {
        QSharedPointer<File> file(new File(project));
        const QString name = names.at(i % names.size());
        const QString path =
            QStringLiteral("%1/%2/%3")
                .arg(kFolder, i < names.size() ? QStringLiteral("Flowers") : QStringLiteral("More"),
                     name);
        file->setDesignSize(QSizeF(40 + (i * 23) % 120, 35 + (i * 31) % 110));
        file->setFavorite(i % 5 == 1);
        // One tile keeps waiting for its preview.
        if (i != 6) {
            file->setContentHash(QCryptographicHash::hash(path.toUtf8() + QByteArray::number(i),
                                                          QCryptographicHash::Md5));
            const QByteArray key = file->contentHash();
            QImage preview;
            if (!samples.isEmpty())
                preview = samplePreview(samples.at(i % samples.size()), key, project);
            if (preview.isNull() || preview == cache->errorTile())
                preview = standInPreview(i);
            // Made for the size the tiles ask for, so that nothing is rendered again.
            const int requested = std::min(400, 2 * zoom);
            cache->previewLoaded(key, key, new QImage(preview), requested < 400 ? requested : 0, 0,
                                 0);
        }
        file->setAbsoluteFilePath(path);
        files.append(file);
    }
    return files;
}

// A preview browser over its own small catalog, as the centre of the main window shows it.
class GridPage : public QWidget
{
public:
    GridPage(int designs, int zoom, const QStringList& watched, const QString& folder,
             const QStringList& missing = {})
    {
        FilterModel::installAsCatalogFilter();
        // The hints' pictures, as the window's centre view installs them.
        CenterView::installGridServices();
        GlobalSettings().setGridScaleFactor(zoom);
        project.reset(new Project);
        project->setSmartFolders(watched, QStringLiteral("add directory"));
        project->missingSmartFoldersProp()->setValueWithoutUndoAndAnnounceChange(missing);
        files = sampleCatalog(project.data(), designs, zoom);
        project->setFiles(files);
        pair = std::make_unique<FilterSelectionModel>(project);
        pair->filter()->setDirectory(folder);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        browser = new PreviewBrowser(this, project, pair.get());
        layout->addWidget(browser);
        resize(980, 640);
    }

    ~GridPage() override
    {
        delete browser;
        GlobalSettings().setGridScaleFactor(100);
    }

    QSharedPointer<Project> project;
    IFileList files;
    std::unique_ptr<FilterSelectionModel> pair;
    PreviewBrowser* browser = nullptr;
};

} // namespace

GALLERY_PAGE(browserGrid, "browser-grid")
{
    auto* page = new GridPage(14, 100, {kFolder}, kFolder);
    page->pair->selection()->setSelection({page->files.at(3)});
    page->resize(1000, 640);
    GridListView* view = page->browser->view();
    view->setMenuOpenIndex(page->browser->model()->index(
        page->browser->model()->rowsForFiles({page->files.at(4)}).first()));
    return page;
}

GALLERY_PAGE(browserGridSmall, "browser-grid-33")
{
    auto* page = new GridPage(28, 33, {kFolder}, kFolder);
    page->pair->selection()->setSelection({page->files.at(1), page->files.at(3)});
    page->resize(700, 360);
    return page;
}

GALLERY_PAGE(browserGridHidden, "browser-grid-hidden-by-filters")
{
    auto* page = new GridPage(14, 75, {kFolder}, kFolder);
    page->pair->filter()->setFavoritesOnly(true);
    page->resize(980, 460);
    return page;
}

GALLERY_PAGE(browserGridAllHidden, "browser-grid-all-hidden")
{
    auto* page = new GridPage(3, 100, {kFolder}, kFolder);
    page->pair->filter()->setSearchSubstring(QStringLiteral("zebra"));
    page->resize(760, 420);
    return page;
}

GALLERY_PAGE(browserGridEmptyFolder, "browser-grid-empty-folder")
{
    auto* page = new GridPage(4, 100, {kFolder, "/home/user/Empty"}, "/home/user/Empty");
    page->resize(760, 420);
    return page;
}

GALLERY_PAGE(browserGridMissingFolder, "browser-grid-missing-folder")
{
    auto* page = new GridPage(4, 100, {kFolder, "/media/stick/Old designs"},
                              "/media/stick/Old designs", {"/media/stick/Old designs"});
    page->resize(760, 420);
    return page;
}

GALLERY_PAGE(browserGridFirstStart, "browser-grid-first-start")
{
    auto* page = new GridPage(0, 100, {}, QString());
    page->resize(760, 520);
    return page;
}
