/*
 * Builds the centre column. The constructor sets the grid's hooks on PreviewBrowser, creates the
 * filter bar and the grid, forwards four grid signals as its own and stacks three widgets without
 * margins or gaps. Zoom and copy-to-USB pass to the grid, while select-all works on the model.
 */
#include "browser/CenterView.h"

#include "browser/FilterBar.h"
#include "browser/FolderHintImage.h"
#include "browser/NewsArea.h"
#include "browser/PreviewBrowser.h"
#include "browser/PreviewSheet.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/IFilterModel.h"
#include "catalog/ISelectionModel.h"

#include <QVBoxLayout>

// The grid's large preview and the pictures of its hints come from here, so that the grid
// itself knows nothing of how they are made.
void CenterView::installGridServices()
{
    // The sheet lives on the stack and runs modally through exec, so opening a preview returns
    // only after the sheet is closed.
    PreviewBrowser::setSheetOpener([](QWidget* parent, const IFilePtr& file) {
        PreviewSheet sheet(parent, file);
        sheet.exec();
    });
    PreviewBrowser::setIllustrationRenderers(
        [](qreal ratio) { return FolderHintImage::render(460, ratio); },
        [](qreal ratio) { return FolderHintImage::renderMissingFolder(220, ratio); });
}

CenterView::CenterView(QWidget* parent, QSharedPointer<Project> project,
                       FilterSelectionModel* model)
    : QWidget(parent), mModel(model)
{
    // Runs before the grid is built, so PreviewBrowser's hooks are already set when it first needs
    // them.
    installGridServices();
    mFilterBar = new FilterBar(this, project, model->filter());
    mPreviewBrowser = new PreviewBrowser(this, project, model);
    // Signal-to-signal connections re-emit the grid's requests with their arguments unchanged.
    connect(mPreviewBrowser, &PreviewBrowser::addFolderRequested, this,
            &CenterView::addFolderRequested);
    connect(mPreviewBrowser, &PreviewBrowser::selectNewLocationRequested, this,
            &CenterView::selectNewLocationRequested);
    connect(mPreviewBrowser, &PreviewBrowser::removeFolderRequested, this,
            &CenterView::removeFolderRequested);
    connect(mPreviewBrowser, &PreviewBrowser::copyToUsbRequested, this,
            &CenterView::copyToUsbRequested);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mFilterBar);
    layout->addWidget(mPreviewBrowser);
    layout->addWidget(new NewsArea(this));
}

void CenterView::setCopyToUsbAction(QAction* action)
{
    mPreviewBrowser->setCopyToUsbAction(action);
}

void CenterView::zoomIn()
{
    mPreviewBrowser->zoomIn();
}

void CenterView::zoomOut()
{
    mPreviewBrowser->zoomOut();
}

void CenterView::selectAll()
{
    // Selects the filtered list rather than every file of the project, so designs the filter hides
    // stay unselected.
    mModel->selection()->setSelection(mModel->filter()->filteredFiles());
}
