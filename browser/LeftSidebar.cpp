#include "browser/LeftSidebar.h"

#include "browser/DirectoriesBox.h"
#include "browser/TagsBox.h"
#include "browser/WidgetStyles.h"

#include "foundation/GSettings.h"
#include "uikit/GWidgetStyles.h"

#include <algorithm>

LeftSidebar::LeftSidebar(QWidget* parent, QSharedPointer<Project> project, IFilterModel* filter)
    : GSideBar(parent, true), mProject(project)
{
    setObjectName(QStringLiteral("leftSidebar"));
    GWidgetStyles::set(this, &WidgetStyles::SideBar, false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    mFoldersBox = new DirectoriesBox(this, mProject, filter);
    connect(mFoldersBox, &DirectoriesBox::removeSelectedDirectory, this,
            &LeftSidebar::removeSelectedDirectory);
    connect(mFoldersBox, &DirectoriesBox::addFolderRequested, this,
            &LeftSidebar::addFolderRequested);
    addSideBarBox(mFoldersBox);

    mTagsBox = new TagsBox(this, mProject, filter);
    addSideBarBox(mTagsBox);
}

int LeftSidebar::minimumContentWidth() const
{
    return std::max(mTagsBox->minimumContentWidth(), mFoldersBox->minimumContentWidth());
}

void LeftSidebar::saveFolderState(GSettings& settings) const
{
    mFoldersBox->saveFolderState(settings);
}

void LeftSidebar::restoreFolderState(const GSettings& settings)
{
    mFoldersBox->restoreFolderState(settings);
}
