#pragma once

#include "uikit/composite/GSideBar.h"

#include <QSharedPointer>

class DirectoriesBox;
class GSettings;
class IFilterModel;
class Project;
class TagsBox;

// The left side bar of the main window: the folders box above the tags box, in a splitter.
// Its two signals pass on the folders box's requests, which the main window carries out.
class LeftSidebar : public GSideBar
{
    Q_OBJECT

public:
    LeftSidebar(QWidget* parent, QSharedPointer<Project> project, IFilterModel* filter);

    int minimumContentWidth() const;
    // The folders the user expanded; called with the same settings right after the side
    // bar's own state.
    void saveFolderState(GSettings& settings) const;
    void restoreFolderState(const GSettings& settings);

    DirectoriesBox* foldersBox() const { return mFoldersBox; }
    TagsBox* tagsBox() const { return mTagsBox; }

Q_SIGNALS:
    void removeSelectedDirectory();
    void addFolderRequested();

private:
    QSharedPointer<Project> mProject;
    DirectoriesBox* mFoldersBox = nullptr;
    TagsBox* mTagsBox = nullptr;
};
