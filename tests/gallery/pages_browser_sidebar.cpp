// Gallery pages of the left side bar: the folder tree over the tags box of a small catalog
// with a missing watched folder, one tag chosen (with the tip on combining tags), and the tags
// box with several tags chosen while a new tag is typed.

#include "Gallery.h"

#include "browser/FilterModel.h"
#include "browser/LeftSidebar.h"
#include "browser/TagListWidget.h"
#include "browser/TagsBox.h"
#include "catalog/File.h"
#include "catalog/Project.h"

namespace {

QSharedPointer<Project> taggedCatalog()
{
    static QSharedPointer<Project> project = [] {
        QSharedPointer<Project> catalog(new Project);
        catalog->setSmartFolders({"/home/user/Embroidery", "/media/stick/Machine"},
                                 "add directory");
        catalog->setAllTags({"Animals", "Birthday", "Christmas", "Flowers", "Kids", "Monograms",
                             "Quilting", "Work in progress"});
        const QList<QPair<QString, QStringList>> designs{
            {"/home/user/Embroidery/Garden/Rose.pes", {"Flowers"}},
            {"/home/user/Embroidery/Garden/Daisies/Daisy.jef", {"Flowers", "Kids"}},
            {"/home/user/Embroidery/Seasons/Winter/Star.dst", {"Christmas"}},
            {"/home/user/Embroidery/Seasons/Spring/Bunny.exp", {"Animals", "Kids"}},
            {"/home/user/Embroidery/Letters/M.vp3", {"Monograms"}},
            {"/media/stick/Machine/Heart.pes", {}},
        };
        IFileList files;
        for (const auto& [path, tags] : designs) {
            QSharedPointer<File> file(new File(catalog.data()));
            file->setAbsoluteFilePath(path);
            file->setTags(tags);
            files.append(file);
        }
        catalog->setFiles(files);
        catalog->missingSmartFoldersProp()->setValueWithoutUndoAndAnnounceChange(
            {"/media/stick/Machine"});
        return catalog;
    }();
    return project;
}

} // namespace

GALLERY_PAGE(leftSidebar, "browser-left-sidebar")
{
    auto* filter = new FilterModel(taggedCatalog());
    auto* sidebar = new LeftSidebar(nullptr, taggedCatalog(), filter);
    filter->setParent(sidebar);
    filter->setDirectory("/home/user/Embroidery/Garden");
    filter->setTags({"Flowers"});
    sidebar->resize(280, 640);
    return sidebar;
}

GALLERY_PAGE(tagsBoxAdding, "browser-tags-box-adding")
{
    auto* filter = new FilterModel(taggedCatalog());
    auto* box = new TagsBox(nullptr, taggedCatalog(), filter);
    filter->setParent(box);
    filter->setTags({"Flowers", "Kids"});
    box->resize(280, 340);
    box->tagList()->startAddingTag();
    return box;
}
