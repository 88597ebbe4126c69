#pragma once

#include "catalog/IFile.h"

#include <QSharedPointer>
#include <QWidget>

class FilterBar;
class FilterSelectionModel;
class PreviewBrowser;
class Project;
class QAction;

// The centre column of the main window: the filter bar over the design grid over the news
// area. Passes the grid's requests up to the window and the window's zoom, select-all and
// copy-to-USB commands down to the grid.
class CenterView : public QWidget
{
    Q_OBJECT
public:
    CenterView(QWidget* parent, QSharedPointer<Project> project, FilterSelectionModel* model);

    // What the design grid needs from outside (its large preview and the pictures of its
    // hints); the constructor installs it, and a grid shown without this view calls it.
    static void installGridServices();

    void setCopyToUsbAction(QAction* action);

    FilterBar* filterBar() const { return mFilterBar; }
    PreviewBrowser* previewBrowser() const { return mPreviewBrowser; }

Q_SIGNALS:
    void addFolderRequested();
    void selectNewLocationRequested(const QString& missingFolder);
    void removeFolderRequested();
    void copyToUsbRequested(const IFileList& files);

public Q_SLOTS:
    void zoomIn();
    void zoomOut();
    void selectAll();

private:
    FilterBar* mFilterBar;
    PreviewBrowser* mPreviewBrowser;
    FilterSelectionModel* mModel;
};
