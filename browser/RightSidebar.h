#pragma once

#include "catalog/IFile.h"
#include "uikit/composite/GSideBar.h"

#include <QList>
#include <QSharedPointer>

class ColorsBox;
class ISelectionModel;
class Project;
class PropertiesBox;

// The right pane of the main window: the properties box above the colours box, both showing
// what is selected in the design grid.
class RightSidebar : public GSideBar
{
    Q_OBJECT
public:
    RightSidebar(QWidget* parent, QSharedPointer<Project> project,
                 ISelectionModel* selectionModel);

    int minimumContentWidth() const;

    PropertiesBox* propertiesBox() const { return mPropertiesBox; }
    ColorsBox* colorsBox() const { return mColorsBox; }

public Q_SLOTS:
    void onSelectionChanged(const QList<IFilePtr>& files);

private:
    QSharedPointer<Project> mProject;
    PropertiesBox* mPropertiesBox;
    ColorsBox* mColorsBox;
};
