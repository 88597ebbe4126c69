#include "browser/PreviewBrowser.h"

#include "browser/DesignActionsMenu.h"
#include "browser/EmbroideryGridModel.h"
#include "browser/GridListView.h"
#include "catalog/FileSync.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/FolderPath.h"
#include "catalog/GlobalSettings.h"
#include "catalog/IFilterModel.h"
#include "catalog/ISelectionModel.h"
#include "catalog/Project.h"
#include "foundation/Contexts.h"
#include "foundation/OnboardingHook.h"
#include "platform/FolderAccess.h"
#include "platform/PlatformTexts.h"
#include "preview/PreviewCache.h"

#include <QDir>
#include <QEvent>
#include <QItemSelection>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

PreviewBrowser::SheetOpener& sheetOpener()
{
    static PreviewBrowser::SheetOpener opener;
    return opener;
}

PreviewBrowser::IllustrationRenderer& folderHintRenderer()
{
    static PreviewBrowser::IllustrationRenderer renderer;
    return renderer;
}

PreviewBrowser::IllustrationRenderer& missingFolderRenderer()
{
    static PreviewBrowser::IllustrationRenderer renderer;
    return renderer;
}

// Lets the word-wrapping subtitle break a long path after any separator.
QString displayPath(const QString& folder)
{
    QString path = QDir::toNativeSeparators(folder);
    path.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    return path;
}

QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

} // namespace

const QList<int> PreviewBrowser::ScaleFactors = {33, 50, 75, 100, 150, 200};

PreviewBrowser::PreviewBrowser(QWidget* parent, QSharedPointer<Project> project,
                               FilterSelectionModel* model)
    : QWidget(parent), mProject(std::move(project)), mFilterSelectionModel(model),
      mFilter(model->filter())
{
    installOnboardingTracking();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mModel = new EmbroideryGridModel(this);
    mView = new GridListView(this);
    mView->setModel(mModel);

    connect(mView, &GridListView::visibleCapacityChanged, this, &PreviewBrowser::sizePreviewQueue);
    connect(mView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PreviewBrowser::onViewSelectionChanged);
    connect(selection(), &ISelectionModel::selectionChanged, this,
            &PreviewBrowser::applySelectionToView);
    connect(mView, &GridListView::openSelection, this, &PreviewBrowser::previewSelection);
    connect(mView, &GridListView::hintActionClicked, this, &PreviewBrowser::onHintAction);
    connect(mView, &GridListView::hintSecondaryActionClicked, this,
            &PreviewBrowser::onHintSecondaryAction);
    mView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mView, &QWidget::customContextMenuRequested, this,
            &PreviewBrowser::onContextMenuRequested);
    connect(mView, &GridListView::tileMenuButtonPressed, this,
            &PreviewBrowser::onTileMenuButtonPressed);
    layout->addWidget(mView);

    mProject->filesProp()->registerObserver(this);
    mProject->unreadableFoldersProp()->registerObserver(this);
    reload();

    connect(mFilter, &IFilterModel::filterChanged, this, &PreviewBrowser::reload);
    connect(mFilter, &IFilterModel::directoryFilterChanged, this,
            &PreviewBrowser::refreshUsageHint);

    const int stored = GlobalSettings().gridScaleFactor();
    const int position = int(ScaleFactors.indexOf(stored));
    mZoomIndex = position >= 0 ? position : int(ScaleFactors.indexOf(100));
    mView->setZoomScale(zoomPercent() / 100.0);
    recordOnboardingGridScale(QStringLiteral("grid scale at startup"));
    sizePreviewQueue(mView->visibleItemCapacity());
}

PreviewBrowser::~PreviewBrowser()
{
    GlobalSettings().setGridScaleFactor(zoomPercent());
}

void PreviewBrowser::installOnboardingTracking()
{
    mSelectionTimer = new QTimer(this);
    mSelectionTimer->setObjectName(QStringLiteral("selectionRecordTimer"));
    mSelectionTimer->setSingleShot(true);
    mSelectionTimer->setInterval(300);
    connect(mSelectionTimer, &QTimer::timeout, this, &PreviewBrowser::recordOnboardingSelection);
    mContentTimer = new QTimer(this);
    mContentTimer->setObjectName(QStringLiteral("contentRecordTimer"));
    mContentTimer->setSingleShot(true);
    mContentTimer->setInterval(1000);
    connect(mContentTimer, &QTimer::timeout, this, &PreviewBrowser::recordOnboardingContent);
}

void PreviewBrowser::recordOnboardingSelection()
{
    const QString count = QString::number(mSelectedCount);
    if (mSelectedCount == 0)
        OnboardingHook::record(Contexts::CenterView, QStringLiteral("selection cleared"),
                               {{QStringLiteral("designs"), count}});
    else if (mRubberBand)
        OnboardingHook::record(Contexts::CenterView, QStringLiteral("rubberband selection"),
                               {{QStringLiteral("designs"), count}});
    else if (mSelectedCount == 1)
        OnboardingHook::record(Contexts::CenterView, QStringLiteral("single selection"),
                               {{QStringLiteral("designs"), count}});
    else
        OnboardingHook::record(Contexts::CenterView, QStringLiteral("multi-selection"),
                               {{QStringLiteral("designs"), count}});
    mRubberBand = false;
}

void PreviewBrowser::recordOnboardingContent()
{
    if (mShownCount == mRecordedCount)
        return;
    mRecordedCount = mShownCount;
    OnboardingHook::record(Contexts::CenterView, QStringLiteral("content updated"),
                           {{QStringLiteral("designs"), QString::number(mShownCount)}});
}

void PreviewBrowser::recordOnboardingGridScale(const QString& action)
{
    OnboardingHook::record(Contexts::CenterView, action,
                           {{QStringLiteral("value"), QString::number(zoomPercent())}});
}

ISelectionModel* PreviewBrowser::selection() const
{
    return mFilterSelectionModel->selection();
}

int PreviewBrowser::zoomPercent() const
{
    return ScaleFactors.at(mZoomIndex);
}

void PreviewBrowser::setCopyToUsbAction(QAction* action)
{
    mUsbAction = action;
}

void PreviewBrowser::setSheetOpener(SheetOpener opener)
{
    sheetOpener() = std::move(opener);
}

void PreviewBrowser::setIllustrationRenderers(IllustrationRenderer folderHint,
                                              IllustrationRenderer missingFolder)
{
    folderHintRenderer() = std::move(folderHint);
    missingFolderRenderer() = std::move(missingFolder);
}

void PreviewBrowser::observedObjectChanged(const Observable* changed)
{
    if (changed == mProject->filesProp())
        reload();
    else if (changed == mProject->unreadableFoldersProp())
        refreshUsageHint();
}

void PreviewBrowser::reload()
{
    const IFileList files = mFilter->filteredFiles();
    mModel->setFiles(files);
    applySelectionToView(selection()->selectedFiles());
    updateUsageHint(int(files.size()), mFilter->totalFilesInDirectory());
    mShownCount = int(files.size());
    mContentTimer->start();
}

void PreviewBrowser::refreshUsageHint()
{
    updateUsageHint(mModel->rowCount(), mFilter->totalFilesInDirectory());
}

void PreviewBrowser::updateUsageHint(int visibleCount, int totalCount)
{
    const QString folder = mFilter->directoryFilter();
    GridListView::CenteredHint hint;
    QString strip;
    int kind = NoAction;
    if (mProject->smartFolders().isEmpty()) {
        kind = AddFolder;
        hint.title = QWidget::tr("Add the folder that contains your embroidery files");
        hint.subtitle = QWidget::tr(
            "QuilloryOrganizer finds all designs in that folder and in all its subfolders.");
        hint.pixmap = folderHintImage();
        hint.buttonText = QWidget::tr("Add folder...");
        //: Small line under the "Add folder..." button of the empty grid.
        hint.footnote = QWidget::tr("or drop files and folders here");
    } else if (folder.isEmpty()) {
        hint.title = QWidget::tr("Select a folder to browse embroidery files");
    } else if (mProject->missingSmartFolders().contains(folder)) {
        //: Title over the path of a watched folder that is not on disk; the path follows below.
        hint.title = QWidget::tr("Folder not available:");
        hint.subtitle = displayPath(folder);
        hint.pixmap = missingFolderImage();
        if (FileSync::isPrivacyBlocked(folder)) {
            kind = BlockedFolder;
            hint.subtitle += QStringLiteral("\n\n") +
                             //: %1 is "your system", with a capital first letter.
                             QWidget::tr("%1 blocks access to this folder. Allow it for "
                                         "QuilloryOrganizer in Privacy & Security.")
                                 .arg(capitalized(PlatformTexts::system()));
            hint.buttonText = QWidget::tr("Open Privacy Settings");
            hint.secondaryButtons = {QWidget::tr("Select New Location..."),
                                     QWidget::tr("Remove from Library")};
        } else {
            kind = MissingFolder;
            hint.buttonText = QWidget::tr("Select New Location...");
            hint.secondaryButtons = {QWidget::tr("Remove from Library")};
        }
    } else if (totalCount == 0) {
        // A folder that could not be listed is not known to be empty.
        QStringList unreadable = mProject->unreadableFolders();
        unreadable.removeIf([&folder](const QString& path) {
            return path != folder && !FolderPath::isBelow(path, folder);
        });
        if (unreadable.isEmpty()) {
            hint.title = QWidget::tr("This folder contains no embroidery files");
        } else if (unreadable.contains(folder)) {
            //: Title over the path of a folder the program may not open; the path follows below.
            hint.title = QWidget::tr("This folder could not be read:");
            hint.subtitle = displayPath(folder);
        } else {
            //: Title over the paths of subfolders the program may not open.
            hint.title = QWidget::tr("Folders in it could not be read:");
            constexpr qsizetype kNamed = 3;
            QStringList shown;
            for (const QString& path : unreadable.first(std::min(kNamed, unreadable.size())))
                shown.append(displayPath(path));
            if (unreadable.size() > kNamed)
                shown.append(QStringLiteral("\u2026"));
            hint.subtitle = shown.join(QLatin1Char('\n'));
        }
    } else if (visibleCount == 0) {
        kind = ClearFilters;
        hint.title = QWidget::tr("All %Ln files are hidden by active filters", nullptr, totalCount);
        hint.buttonText = QWidget::tr("Clear Filters");
    } else if (totalCount - visibleCount > 0) {
        //: One line in a strip below the last row of the design grid.
        strip = QWidget::tr("%Ln more files hidden by active filters", nullptr,
                            totalCount - visibleCount);
    }
    mHintKind = kind;
    mView->setCenteredHint(hint);
    mView->setBottomStripHint(strip);
}

void PreviewBrowser::onHintAction()
{
    switch (mHintKind) {
    case ClearFilters:
        OnboardingHook::record(Contexts::CenterView, QStringLiteral("clicked 'clear filters'"));
        Q_EMIT mFilter->clearAllFilters();
        break;
    case AddFolder:
        Q_EMIT addFolderRequested();
        break;
    case MissingFolder:
        Q_EMIT selectNewLocationRequested(mFilter->directoryFilter());
        break;
    case BlockedFolder:
        FolderAccess::openPrivacySettings();
        break;
    default:
        break;
    }
}

void PreviewBrowser::onHintSecondaryAction(int index)
{
    if (mHintKind == BlockedFolder && index == 0)
        Q_EMIT selectNewLocationRequested(mFilter->directoryFilter());
    else if ((mHintKind == BlockedFolder && index == 1) ||
             (mHintKind == MissingFolder && index == 0))
        Q_EMIT removeFolderRequested();
}

QPixmap PreviewBrowser::cachedIllustration(QPixmap& cache, const IllustrationRenderer& renderer)
{
    const qreal ratio = mView->devicePixelRatioF();
    if (!cache.isNull() && qFuzzyCompare(cache.devicePixelRatio(), ratio))
        return cache;
    cache = renderer ? renderer(ratio) : QPixmap();
    return cache;
}

QPixmap PreviewBrowser::folderHintImage()
{
    return cachedIllustration(mFolderHintImage, folderHintRenderer());
}

QPixmap PreviewBrowser::missingFolderImage()
{
    return cachedIllustration(mMissingFolderImage, missingFolderRenderer());
}

void PreviewBrowser::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationPaletteChange || type == QEvent::PaletteChange ||
        type == QEvent::LanguageChange) {
        mFolderHintImage = QPixmap();
        mMissingFolderImage = QPixmap();
        if (mView)
            updateUsageHint(mModel->rowCount(), mFilter->totalFilesInDirectory());
    }
}

void PreviewBrowser::applySelectionToView(const IFileList& files)
{
    if (mSyncing)
        return;
    const QScopedValueRollback<bool> guard(mSyncing, true);
    const QList<int> rows = mModel->rowsForFiles(files);
    QItemSelection itemSelection;
    for (int row : rows) {
        const QModelIndex index = mModel->index(row);
        itemSelection.select(index, index);
    }
    QItemSelectionModel* viewSelection = mView->selectionModel();
    viewSelection->select(itemSelection, QItemSelectionModel::ClearAndSelect);
    if (!rows.isEmpty()) {
        // A selection made elsewhere (a drop, going to a folder) must not move the grid: the
        // view would otherwise scroll to every new current tile.
        const bool autoScroll = mView->hasAutoScroll();
        mView->setAutoScroll(false);
        viewSelection->setCurrentIndex(mModel->index(rows.first()), QItemSelectionModel::NoUpdate);
        mView->setAutoScroll(autoScroll);
    }
}

void PreviewBrowser::onViewSelectionChanged()
{
    if (mSyncing)
        return;
    const QScopedValueRollback<bool> guard(mSyncing, true);
    QModelIndexList indexes = mView->selectionModel()->selectedIndexes();
    std::sort(indexes.begin(), indexes.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    IFileList files;
    for (const QModelIndex& index : std::as_const(indexes)) {
        if (IFilePtr file = mModel->fileAt(index.row()))
            files.append(file);
    }
    mSelectedCount = int(files.size());
    if (mView->isDragSelecting())
        mRubberBand = true;
    mSelectionTimer->start();
    selection()->setSelection(files);
}

void PreviewBrowser::zoomIn()
{
    if (mZoomIndex >= int(ScaleFactors.size()) - 1)
        return;
    ++mZoomIndex;
    updateZoomAndKeepSelectionVisible();
    recordOnboardingGridScale(QStringLiteral("changed grid scale"));
}

void PreviewBrowser::zoomOut()
{
    if (mZoomIndex < 1)
        return;
    --mZoomIndex;
    updateZoomAndKeepSelectionVisible();
    recordOnboardingGridScale(QStringLiteral("changed grid scale"));
}

void PreviewBrowser::updateZoomAndKeepSelectionVisible()
{
    QModelIndex anchor = mView->currentIndex();
    if (!anchor.isValid()) {
        const QModelIndexList selected = mView->selectionModel()->selectedIndexes();
        if (!selected.isEmpty())
            anchor = selected.first();
    }
    mView->setZoomScale(zoomPercent() / 100.0);
    if (anchor.isValid())
        mView->scrollTo(anchor, QAbstractItemView::EnsureVisible);
}

void PreviewBrowser::sizePreviewQueue(int capacity)
{
    PreviewCache::instance()->setRequestQueueCapacity(std::max(256, 2 * capacity));
}

void PreviewBrowser::previewSelection()
{
    const IFileList files = selection()->selectedFiles();
    if (files.size() != 1 || !sheetOpener())
        return;
    OnboardingHook::record(Contexts::CenterView, QStringLiteral("preview sheet opened"));
    sheetOpener()(this, files.first());
}

void PreviewBrowser::onContextMenuRequested(const QPoint& pos)
{
    const QModelIndex index = mView->indexAt(pos);
    if (!index.isValid() || !mModel->fileAt(index.row()))
        return;
    OnboardingHook::record(Contexts::CenterView, QStringLiteral("design right-clicked"));
    showDesignMenu(contextMenuDesigns(index), pos);
}

IFileList PreviewBrowser::contextMenuDesigns(const QModelIndex& index)
{
    QItemSelectionModel* viewSelection = mView->selectionModel();
    if (!viewSelection->isSelected(index))
        viewSelection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    QModelIndexList indexes = viewSelection->selectedIndexes();
    std::sort(indexes.begin(), indexes.end(), [&](const QModelIndex& a, const QModelIndex& b) {
        const bool aFirst = a.row() == index.row();
        const bool bFirst = b.row() == index.row();
        if (aFirst != bFirst)
            return aFirst;
        return a.row() < b.row();
    });
    IFileList files;
    for (const QModelIndex& selected : std::as_const(indexes)) {
        if (IFilePtr file = mModel->fileAt(selected.row()))
            files.append(file);
    }
    return files;
}

void PreviewBrowser::onTileMenuButtonPressed(const QModelIndex& index, const QPoint& pos)
{
    const IFilePtr file = mModel->fileAt(index.row());
    if (!file)
        return;
    OnboardingHook::record(Contexts::CenterView, QStringLiteral("design menu button clicked"));
    mView->setMenuOpenIndex(index);
    showDesignMenu({file}, pos);
    mView->setMenuOpenIndex(QModelIndex());
}

void PreviewBrowser::showDesignMenu(const IFileList& files, const QPoint& pos)
{
    QList<QString> paths;
    for (const IFilePtr& file : files)
        paths.append(file->absoluteFilePath());
    auto* menu = new DesignActionsMenu(this, paths, mProject->missingSmartFolders(),
                                       mFilter->directoryFilter(), mUsbAction);
    connect(menu, &DesignActionsMenu::copyToUsbRequested, this,
            [this, files] { Q_EMIT copyToUsbRequested(files); });
    connect(menu, &DesignActionsMenu::goToFolderRequested, this,
            [this, files](const QString& folder) { goToFolder(folder, files); });
    menu->exec(mView->viewport()->mapToGlobal(pos));
    delete menu;
}

void PreviewBrowser::goToFolder(const QString& folder, const IFileList& files)
{
    mFilter->setDirectory(folder);
    selection()->setSelection(files);
    if (mView->currentIndex().isValid())
        mView->scrollTo(mView->currentIndex(), QAbstractItemView::EnsureVisible);
}
