// Gallery pages of the browsing interface's right side and centre: the right side bar with one
// design selected (one with many tags, one that cannot be read), the preview sheet, the folder
// hint pictures and the centre view.

#include "Gallery.h"

#include "browser/CenterView.h"
#include "browser/DesignActionsMenu.h"
#include "browser/FilterModel.h"
#include "browser/FolderHintImage.h"
#include "browser/PreviewSheet.h"
#include "browser/PropertiesBox.h"
#include "browser/RightSidebar.h"
#include "catalog/File.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/GlobalSettings.h"
#include "catalog/Project.h"
#include "catalog/SelectionModel.h"
#include "preview/PreviewCache.h"
#include "preview/PreviewPlaceholders.h"
#include "preview/PreviewRender.h"
#include "preview/PreviewRequestQueue.h"
#include "uikit/GMessageBox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cerrno>
#include <memory>
#include <vector>

namespace {

QSharedPointer<Project> selectedCatalog(IFileList* selection)
{
    QSharedPointer<Project> catalog(new Project);
    IFileList files;
    // Marks above capitals reach higher than most letters: the side bar must show them whole.
    const QStringList paths{
        QStringLiteral("/home/user/Designs/Flowers/\u00c9\u00c5\u00d6\u00dc_\u0124_Rose.pes"),
        "/home/user/Designs/Flowers/Tulip.dst", "/home/user/Designs/Animals/Cat.jef"};
    for (const QString& path : paths) {
        QSharedPointer<File> file(new File(catalog.data()));
        file->setAbsoluteFilePath(path);
        files.append(file);
    }
    catalog->setFiles(files);
    catalog->setAllTags({"flowers", "gift", "spring"});
    const IFilePtr rose = files.first();
    rose->setName("Garden Rose");
    rose->setDesignSize(QSizeF(130, 180));
    rose->setStitchCount(14250);
    rose->setNotes("Stitched for the spring market.");
    rose->setTags({"flowers", "spring"});
    QList<int> ids;
    const struct
    {
        const char* color;
        const char* name;
        const char* chart;
    } threads[] = {{"#c8102e", "Poppy", "Madeira 1147"},
                   {"#2e7d32", "Leaf Green", "Isacord 5513"},
                   {"#f5e6c8", "Cream", ""},
                   {"#1a237e", "", "Robison-Anton 2501"}};
    for (const auto& t : threads)
        ids.append(catalog->threadPool()->getOrAddThread(QColor(t.color), t.name, t.chart)->id());
    rose->setThreadIds(ids);
    files[1]->setTags({"spring"});
    *selection = {rose};
    return catalog;
}

QImage samplePreview()
{
    const QString dir = qEnvironmentVariable("QY_SAMPLES_DIR");
    for (const QString& sub : {QStringLiteral("pes"), QStringLiteral("dst"), QStringLiteral("jef")}) {
        const QFileInfoList entries = QDir(dir + "/" + sub).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& entry : entries) {
            QFile file(entry.filePath());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const PreviewRender::Result result =
                PreviewRender::renderBytes(entry.fileName(), file.readAll());
            if (result.status == PreviewRender::Image)
                return result.image;
        }
    }
    return PreviewPlaceholders::errorImage();
}

// The right side bar over the catalog, showing the selected designs.
QWidget* rightSidebarShowing(const QSharedPointer<Project>& catalog, const IFileList& selected,
                             const QSize& size)
{
    auto* sidebar = new RightSidebar(nullptr, catalog, nullptr);
    sidebar->onSelectionChanged(selected);
    sidebar->resize(size);
    return sidebar;
}

} // namespace

GALLERY_PAGE(rightSidebar, "browser-right-sidebar")
{
    IFileList selection;
    const QSharedPointer<Project> catalog = selectedCatalog(&selection);
    return rightSidebarShowing(catalog, selection, QSize(320, 640));
}

// At the window's first height: the chips of many tags scroll above the tag field.
GALLERY_PAGE(rightSidebarManyTags, "browser-right-sidebar-many-tags")
{
    IFileList selection;
    const QSharedPointer<Project> catalog = selectedCatalog(&selection);
    QStringList tags;
    for (int i = 1; i <= 20; ++i)
        tags.append(QStringLiteral("tag %1").arg(i));
    catalog->setAllTags(tags);
    selection.first()->setTags(tags);
    return rightSidebarShowing(catalog, selection, QSize(220, 620));
}

// A design never read, whose tile is the error tile: the system's reason below its values.
GALLERY_PAGE(rightSidebarUnreadable, "browser-right-sidebar-unreadable")
{
    IFileList selection;
    const QSharedPointer<Project> catalog = selectedCatalog(&selection);
    IFilePtr cat;
    for (const IFilePtr& file : catalog->files()) {
        if (file->absoluteFilePath().endsWith(QStringLiteral("/Cat.jef")))
            cat = file;
    }
    PreviewCache::instance()->requestQueue().markFailed(
        PreviewRequestQueue::provisionalKeyForPath(cat->absoluteFilePath()),
        qt_error_string(EACCES));
    return rightSidebarShowing(catalog, {cat}, QSize(220, 620));
}

// The notice of designs that the desktop did not open, one line for each.
GALLERY_PAGE(openFailures, "browser-open-failures")
{
    static std::vector<std::unique_ptr<GMessageBox>> boxes;
    boxes.push_back(std::make_unique<GMessageBox>(GMessageBox::Warning));
    GMessageBox& box = *boxes.back();
    using Failure = DesignActionsMenu::OpenFailure;
    DesignActionsMenu::composeOpenFailures(
        box, {{QStringLiteral("/home/user/Designs/Flowers/Rose.pes"), Failure::NoApplication},
              {QStringLiteral("/home/user/Designs/Flowers/Tulip.dst"), Failure::Refused},
              {QStringLiteral("/home/user/Designs/Animals/Cat.jef"), Failure::Missing}});
    return &box.box();
}

GALLERY_PAGE(rightSidebarSeveral, "browser-right-sidebar-several")
{
    IFileList selection;
    const QSharedPointer<Project> catalog = selectedCatalog(&selection);
    return rightSidebarShowing(catalog, catalog->files().mid(0, 2), QSize(320, 520));
}

GALLERY_PAGE(previewSheet, "browser-preview-sheet")
{
    return new PreviewSheet(nullptr, samplePreview());
}

GALLERY_PAGE(previewSheetLoading, "browser-preview-sheet-loading")
{
    return new PreviewSheet(nullptr, PreviewPlaceholders::loadingImage());
}

GALLERY_PAGE(folderHints, "browser-folder-hints")
{
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    auto* firstStart = new QLabel(page);
    firstStart->setPixmap(FolderHintImage::render(460, 1.0));
    auto* missing = new QLabel(page);
    missing->setPixmap(FolderHintImage::renderMissingFolder(220, 1.0));
    layout->addWidget(firstStart);
    layout->addWidget(missing);
    page->setAutoFillBackground(true);
    return page;
}

namespace {

// A centre view over a catalog of the sample designs, or over an empty catalog for the
// first-start hint. Previews are rendered before the page is shown, into a data folder of
// the gallery's own.
QWidget* centerView(bool withDesigns, const QString& missingFolder = QString())
{
    static QTemporaryDir data;
    GlobalSettings().setApplicationDataPath(data.path());
    FilterModel::installAsCatalogFilter();

    QSharedPointer<Project> catalog(new Project);
    const QString samples = qEnvironmentVariable("QY_SAMPLES_DIR");
    if (withDesigns && !samples.isEmpty()) {
        catalog->setSmartFolders({samples}, "add directory");
        IFileList files;
        for (const QString& sub : {QStringLiteral("pes"), QStringLiteral("dst")}) {
            const QFileInfoList entries =
                QDir(samples + "/" + sub).entryInfoList(QDir::Files, QDir::Name);
            for (const QFileInfo& entry : entries.mid(0, 6)) {
                QSharedPointer<File> file(new File(catalog.data()));
                file->setAbsoluteFilePath(entry.filePath());
                // As a scan would have recorded it, so the previews are found by content.
                QFile bytes(entry.filePath());
                if (bytes.open(QIODevice::ReadOnly))
                    file->setContentHash(
                        QCryptographicHash::hash(bytes.readAll(), QCryptographicHash::Md5));
                files.append(file);
            }
        }
        catalog->setFiles(files);
        for (const IFilePtr& file : std::as_const(files))
            PreviewCache::instance()->previewImage(file, 0, nullptr);
    }
    if (!missingFolder.isEmpty()) {
        catalog->setSmartFolders({missingFolder}, "add directory");
        catalog->missingSmartFoldersProp()->setValueWithoutUndoAndAnnounceChange({missingFolder});
    }
    auto* model = new FilterSelectionModel(catalog);
    if (!missingFolder.isEmpty())
        model->filter()->setDirectory(missingFolder);
    auto* view = new CenterView(nullptr, catalog, model);
    if (withDesigns && !samples.isEmpty()) {
        model->filter()->setDirectory(samples);
        model->selection()->setSelection(model->filter()->filteredFiles().mid(1, 1));
    }
    // The page owns the models for as long as it lives.
    QObject::connect(view, &QObject::destroyed, [model, catalog] { delete model; });
    view->resize(900, 620);
    return view;
}

} // namespace

GALLERY_PAGE(centerView, "browser-center-view")
{
    return centerView(true);
}

GALLERY_PAGE(centerViewFirstStart, "browser-center-view-first-start")
{
    return centerView(false);
}

GALLERY_PAGE(centerViewMissingFolder, "browser-center-view-missing-folder")
{
    return centerView(false, QStringLiteral("/media/stick/Old designs"));
}
