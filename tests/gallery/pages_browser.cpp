// Gallery pages of the browsing interface: the filter bar with its size panel open and the
// folder tree of a small catalog with a missing folder.

#include "Gallery.h"

#include "browser/DirectoriesBox.h"
#include "browser/DirectoryModel.h"
#include "browser/FilterBar.h"
#include "browser/FilterModel.h"
#include "browser/SizeFilterPanel.h"
#include "catalog/File.h"
#include "catalog/Project.h"

#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

QSharedPointer<Project> sampleCatalog()
{
    static QSharedPointer<Project> project = [] {
        QSharedPointer<Project> catalog(new Project);
        catalog->setSmartFolders({"/home/user/Designs", "/media/stick/Old designs"},
                                 "add directory");
        IFileList files;
        for (const QString& path :
             {"/home/user/Designs/Flowers/Rose.pes", "/home/user/Designs/Flowers/Tulips/Tulip.dst",
              "/home/user/Designs/Animals/Cat.jef", "/home/user/Designs/Letters/A.pes",
              "/media/stick/Old designs/Heart.exp"}) {
            QSharedPointer<File> file(new File(catalog.data()));
            file->setAbsoluteFilePath(path);
            files.append(file);
        }
        catalog->setFiles(files);
        catalog->missingSmartFoldersProp()->setValueWithoutUndoAndAnnounceChange(
            {"/media/stick/Old designs"});
        return catalog;
    }();
    return project;
}

} // namespace

GALLERY_PAGE(filterBar, "browser-filter-bar")
{
    auto* filter = new FilterModel(sampleCatalog());
    auto* bar = new FilterBar(nullptr, sampleCatalog(), filter);
    filter->setParent(bar);
    bar->form().sizeFilterButton->click();
    bar->applySizeRange(SizeFilterRange(QSizeF(100, -1), QSizeF(130, -1), false));
    bar->sizePanel()->setRange(SizeFilterRange(QSizeF(100, -1), QSizeF(130, -1), false));
    bar->resize(900, 80);
    return bar;
}

// As narrow as the bar goes: the search field gives way, the type box keeps its entries.
GALLERY_PAGE(filterBarNarrow, "browser-filter-bar-narrow")
{
    auto* filter = new FilterModel(sampleCatalog());
    auto* bar = new FilterBar(nullptr, sampleCatalog(), filter);
    filter->setParent(bar);
    bar->resize(bar->minimumSizeHint().width(), 42);
    return bar;
}

GALLERY_PAGE(folderTree, "browser-folder-tree")
{
    auto* model = new DirectoryModel(sampleCatalog());
    auto* tree = new QTreeView;
    model->setParent(tree);
    tree->setModel(model);
    // As in the folders box: the model's column name is not for the user.
    tree->setHeaderHidden(true);
    tree->expandAll();
    tree->resize(320, 260);
    return tree;
}

GALLERY_PAGE(foldersBox, "browser-folders-box")
{
    auto* filter = new FilterModel(sampleCatalog());
    auto* box = new DirectoriesBox(nullptr, sampleCatalog(), filter);
    filter->setParent(box);
    filter->setDirectory("/home/user/Designs/Flowers");
    box->resize(280, 260);
    return box;
}
