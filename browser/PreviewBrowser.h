#pragma once

#include "catalog/IFile.h"
#include "properties/Observer.h"

#include <QList>
#include <QPixmap>
#include <QSharedPointer>
#include <QWidget>

#include <functional>

class EmbroideryGridModel;
class FilterSelectionModel;
class GridListView;
class IFilterModel;
class ISelectionModel;
class Project;
class QAction;
class QItemSelection;
class QTimer;

// The zoomable grid of design previews in the middle of the main window. Shows what the
// filter lets through, keeps the grid's selection and the program's selection in step both
// ways, steps the zoom through six fixed factors (stored between runs), and explains an empty
// or partly hidden grid: add a first folder, pick a folder, a missing folder with its repair
// buttons, an empty folder, or files hidden by filters. Opens the design menu from a right
// click or a tile's menu button and the large preview for a single selected design.
class PreviewBrowser : public QWidget, public Observer
{
    Q_OBJECT

public:
    static const QList<int> ScaleFactors;

    // What the hint buttons do; see updateUsageHint.
    enum HintKind
    {
        NoAction = 0,
        ClearFilters = 1,
        AddFolder = 2,
        MissingFolder = 3,
        BlockedFolder = 4,
    };

    // Opens the large preview of one design, modally, over the browser.
    using SheetOpener = std::function<void(QWidget* parent, const IFilePtr& file)>;
    // Draws an illustration of the hints at a device pixel ratio.
    using IllustrationRenderer = std::function<QPixmap(qreal devicePixelRatio)>;

    PreviewBrowser(QWidget* parent, QSharedPointer<Project> project, FilterSelectionModel* model);
    ~PreviewBrowser() override;

    void setCopyToUsbAction(QAction* action);

    GridListView* view() const { return mView; }
    EmbroideryGridModel* model() const { return mModel; }
    int zoomPercent() const;
    int hintKind() const { return mHintKind; }

    static void setSheetOpener(SheetOpener opener);
    // The first-start picture (about 460 pixels wide) and the missing-folder picture (about
    // 220). Without renderers the hints show no picture.
    static void setIllustrationRenderers(IllustrationRenderer folderHint,
                                         IllustrationRenderer missingFolder);

    void observedObjectChanged(const Observable* changed) override;

public Q_SLOTS:
    void zoomIn();
    void zoomOut();

Q_SIGNALS:
    void copyToUsbRequested(const IFileList& files);
    void addFolderRequested();
    void selectNewLocationRequested(const QString& folder);
    void removeFolderRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void installOnboardingTracking();
    void recordOnboardingSelection();
    void recordOnboardingContent();
    void recordOnboardingGridScale(const QString& action);
    void reload();
    void refreshUsageHint();
    void updateUsageHint(int visibleCount, int totalCount);
    void applySelectionToView(const IFileList& files);
    void onViewSelectionChanged();
    void updateZoomAndKeepSelectionVisible();
    void sizePreviewQueue(int capacity);
    void previewSelection();
    void onHintAction();
    void onHintSecondaryAction(int index);
    void onContextMenuRequested(const QPoint& pos);
    void onTileMenuButtonPressed(const QModelIndex& index, const QPoint& pos);
    IFileList contextMenuDesigns(const QModelIndex& index);
    void showDesignMenu(const IFileList& files, const QPoint& pos);
    void goToFolder(const QString& folder, const IFileList& files);
    QPixmap folderHintImage();
    QPixmap missingFolderImage();
    QPixmap cachedIllustration(QPixmap& cache, const IllustrationRenderer& renderer);
    ISelectionModel* selection() const;

    int mHintKind = NoAction;
    QSharedPointer<Project> mProject;
    FilterSelectionModel* mFilterSelectionModel;
    IFilterModel* mFilter;
    GridListView* mView = nullptr;
    EmbroideryGridModel* mModel = nullptr;
    QAction* mUsbAction = nullptr;
    QPixmap mFolderHintImage;
    QPixmap mMissingFolderImage;
    bool mSyncing = false;
    int mZoomIndex = 3;
    // Onboarding hears of a burst of changes once, with its final state.
    QTimer* mContentTimer = nullptr;
    QTimer* mSelectionTimer = nullptr;
    int mShownCount = 0;
    int mSelectedCount = 0;
    bool mRubberBand = false;
    int mRecordedCount = -1;
};
