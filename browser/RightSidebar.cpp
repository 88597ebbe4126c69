/*
 * Stacks a PropertiesBox above a ColorsBox, passes every selection change to both, and reports the
 * wider of their minimum widths.
 */
#include "browser/RightSidebar.h"

#include "browser/ColorsBox.h"
#include "browser/PropertiesBox.h"
#include "browser/WidgetStyles.h"
#include "catalog/ISelectionModel.h"

#include <algorithm>

RightSidebar::RightSidebar(QWidget* parent, QSharedPointer<Project> project,
                           ISelectionModel* selectionModel)
    : GSideBar(parent, true), mProject(std::move(project))
{
    setObjectName(QStringLiteral("rightSidebar"));
    setStyleSheet(WidgetStyles::SideBar());
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    mPropertiesBox = new PropertiesBox(this, mProject);
    mColorsBox = new ColorsBox(this);
    addSideBarBox(mPropertiesBox);
    addSideBarBox(mColorsBox);

    if (selectionModel)
        connect(selectionModel, &ISelectionModel::selectionChanged, this,
                &RightSidebar::onSelectionChanged);
    // Starts both boxes with no selection before any signal arrives, even when no selection model
    // was given.
    onSelectionChanged({});
}

void RightSidebar::onSelectionChanged(const QList<IFilePtr>& files)
{
    mPropertiesBox->setFiles(files);
    mColorsBox->setFiles(files);
}

int RightSidebar::minimumContentWidth() const
{
    // The pane must be wide enough for both boxes, so it takes the larger of their needs.
    return std::max(mPropertiesBox->minimumContentWidth(), mColorsBox->minimumContentWidth());
}
