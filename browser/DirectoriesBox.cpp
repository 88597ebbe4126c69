/*
 * Shows the project's folders in a tree and keeps its selection and the filter's folder in step:
 * choosing a row sets the filter, and a filter change selects and scrolls to its row. The
 * mSelecting flag marks selections the box makes itself, so they neither clear the remembered
 * replacement folder nor get recorded as user actions. After each change of the project's files,
 * watched folders or missing folders, the model is refreshed, expanded rows are expanded again
 * and, when the shown folder has left the library, another is put in its place. Expanded rows are
 * saved to and restored from settings.
 */
#include "browser/DirectoriesBox.h"

#include "browser/FolderActionsMenu.h"

#include "catalog/FolderPath.h"
#include "catalog/IFilterModel.h"
#include "catalog/Project.h"
#include "editors/GTreeView.h"
#include "foundation/Contexts.h"
#include "foundation/OnboardingHook.h"
#include "foundation/GSettingsBase.h"
#include "uikit/GSvgIcon.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QShortcut>
#include <QVBoxLayout>

static void initFolderIcons()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so the resource is registered from this
    // free function.
    Q_INIT_RESOURCE(browser_icons);
}

DirectoriesBox::DirectoriesBox(QWidget* parent, QSharedPointer<Project> project,
                               IFilterModel* filter)
    : GSideBarBox(tr("Folders"), parent, NoTopBorder), mProject(project), mModel(project),
      mFilter(filter)
{
    initFolderIcons();
    setExpandable(false);
    auto* layout = new QVBoxLayout(panel());
    layout->setContentsMargins(0, 0, 0, 0);
    mTree = new GTreeView(panel());
    mTree->setPlaceholderIcon(GSvgIcon(QStringLiteral(":/icons/folder_gray.svg")));
    mTree->setPlaceholderText(tr("No folders yet"));

    auto* add =
        new QAction(GSvgIcon(QStringLiteral(":/icons/small_add.svg")), tr("Add folder"), this);
    connect(add, &QAction::triggered, this, &DirectoriesBox::addFolderRequested);
    addTitleButton(add);

    mTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTree->setHeaderHidden(true);
    mTree->setFrameShape(QFrame::NoFrame);
    mTree->setModel(&mModel);
    layout->addWidget(mTree);

    // Runs before the expanded and collapsed signals are connected; the restore itself records the
    // folders it expands.
    restoreExpandedFolders();
    connect(mTree, &QTreeView::expanded, this, &DirectoriesBox::onFolderExpanded);
    connect(mTree, &QTreeView::collapsed, this, &DirectoriesBox::onFolderCollapsed);

    // Delete and Ctrl+Backspace both emit removeSelectedDirectory, but only while the tree or a
    // child of it has focus.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_Backspace)}) {
        auto* shortcut = new QShortcut(keys, mTree);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, &DirectoriesBox::removeSelectedDirectory);
    }

    // A change to any of these three properties triggers observedObjectChanged and a full rebuild.
    mProject->filesProp()->registerObserver(this);
    mProject->smartFoldersProp()->registerObserver(this);
    mProject->missingSmartFoldersProp()->registerObserver(this);

    connect(mTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DirectoriesBox::onItemSelectionChanged);
    connect(mFilter, &IFilterModel::directoryFilterChanged, this,
            &DirectoriesBox::onDirectoryFilterChanged);
    mTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mTree, &QWidget::customContextMenuRequested, this, &DirectoriesBox::showFolderMenu);
    installOnboardingTracking();
}

int DirectoriesBox::minimumContentWidth() const
{
    // The tree asks for the width of its enlarged message; longer in most languages than the
    // tag list's entries, it would touch the side bar's edges or be cut off.
    return mTree->sizeHint().width();
}

void DirectoriesBox::installOnboardingTracking()
{
    connect(mTree->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Selections the box makes itself set mSelecting and are not recorded.
        if (!mSelecting)
            OnboardingHook::record(Contexts::Folders, QStringLiteral("folder selection changed"));
    });
    connect(mTree, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        OnboardingHook::record(Contexts::Folders, QStringLiteral("folder double-clicked"),
                               {{QStringLiteral("hasChildren"),
                                 mModel.hasChildren(index) ? QStringLiteral("true")
                                                           : QStringLiteral("false")}});
    });
    // Right-clicks reach eventFilter through the viewport, where only those on a row are recorded.
    mTree->viewport()->installEventFilter(this);
}

bool DirectoriesBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mTree->viewport() && event->type() == QEvent::ContextMenu) {
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (mTree->indexAt(menuEvent->pos()).isValid())
            OnboardingHook::record(Contexts::Folders, QStringLiteral("folder right-clicked"));
    }
    return GSideBarBox::eventFilter(watched, event);
}

namespace {

// Counts every row below parent at any depth: two top rows with one child each give 4.
int countRowsBelow(const QAbstractItemModel& model, const QModelIndex& parent)
{
    const int rows = model.rowCount(parent);
    int count = rows;
    for (int row = 0; row < rows; ++row)
        count += countRowsBelow(model, model.index(row, 0, parent));
    return count;
}

} // namespace

void DirectoriesBox::recordOnboardingModelSize()
{
    const int topLevel = mModel.rowCount();
    const int subfolders = countRowsBelow(mModel, QModelIndex()) - topLevel;
    // Both counts start at -1, so the first call always records; later calls record only when a
    // count changed.
    if (topLevel == mLastTopLevelCount && subfolders == mLastSubfolderCount)
        return;
    mLastTopLevelCount = topLevel;
    mLastSubfolderCount = subfolders;
    OnboardingHook::record(Contexts::Folders, QStringLiteral("folder model updated"),
                           {{QStringLiteral("toplevel folders"), QString::number(topLevel)},
                            {QStringLiteral("subfolders"), QString::number(subfolders)}});
}

void DirectoriesBox::onItemSelectionChanged()
{
    // The user's choice, also of no folder, stands.
    if (!mSelecting)
        mInPlaceOfGone.reset();
    // Only the first selected row counts; no selection clears the filter's folder with an empty
    // path.
    const QModelIndexList rows = mTree->selectionModel()->selectedRows(0);
    mFilter->setDirectory(rows.isEmpty() ? QString() : mModel.absoluteFilePath(rows.first()));
}

void DirectoriesBox::onDirectoryFilterChanged(const QString& path)
{
    // A filter moved to another folder ends the replacement, so later rebuilds no longer treat it
    // as one the box put in place.
    if (mInPlaceOfGone && *mInPlaceOfGone != path)
        mInPlaceOfGone.reset();
    const QModelIndex index = mModel.indexForPath(path);
    if (!index.isValid())
        return;
    mTree->scrollTo(index, QAbstractItemView::EnsureVisible);
    // mSelecting keeps onItemSelectionChanged from clearing the replacement; NoUpdate moves the
    // current index without touching the selection.
    mSelecting = true;
    mTree->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    mTree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    mSelecting = false;
}

void DirectoriesBox::onFolderExpanded(const QModelIndex& index)
{
    mExpanded.insert(mModel.absoluteFilePath(index));
}

void DirectoriesBox::onFolderCollapsed(const QModelIndex& index)
{
    mExpanded.remove(mModel.absoluteFilePath(index));
}

void DirectoriesBox::restoreExpandedFolders()
{
    // A watched folder is expanded only the first time it is seen, so one the user collapses later
    // stays collapsed.
    for (const QString& folder : mProject->smartFolders()) {
        if (!mKnownWatchedFolders.contains(folder)) {
            mKnownWatchedFolders.insert(folder);
            mExpanded.insert(folder);
        }
    }
    // Iterates a copy: expanding a row emits expanded, whose slot inserts into mExpanded during
    // the loop.
    const QSet<QString> expanded = mExpanded;
    for (const QString& path : expanded) {
        const QModelIndex index = mModel.indexForPath(path);
        if (index.isValid())
            mTree->expand(index);
    }
}

bool DirectoriesBox::isBelowMissingFolder(const QString& path) const
{
    for (const QString& missing : mProject->missingSmartFolders()) {
        if (FolderPath::isBelow(path, missing))
            return true;
    }
    return false;
}

bool DirectoriesBox::isAtOrBelowWatchedFolder(const QString& path) const
{
    const QStringList watched = mProject->smartFolders();
    // A path counts when it is itself watched or lies below any watched folder.
    return watched.contains(path) || FolderPath::isBelowAny(path, watched);
}

QString DirectoriesBox::folderInPlaceOfOneGone() const
{
    // A folder whose designs can be shown, else one that tells where the designs are.
    const QStringList watched = mProject->smartFolders();
    const QStringList missing = mProject->missingSmartFolders();
    for (const QString& folder : watched) {
        if (!missing.contains(folder))
            return folder;
    }
    // With every watched folder missing, the first is still chosen; with none watched the result
    // is empty.
    return watched.isEmpty() ? QString() : watched.first();
}

void DirectoriesBox::observedObjectChanged(const Observable*)
{
    mSelecting = true;
    mModel.refresh();
    restoreExpandedFolders();
    // The rebuild replaced every row; the filter's folder is shown selected again, so the
    // tree and the grid keep telling the same story.
    const QString current = mFilter->directoryFilter();
    const QModelIndex index = mModel.indexForPath(current);
    if (index.isValid()) {
        // The blocker keeps this reselection from reaching onItemSelectionChanged and setting the
        // filter again.
        QSignalBlocker block(mTree->selectionModel());
        mTree->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        mTree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
    mSelecting = false;
    // A folder that left the library (an undone addition, a restored catalog without it)
    // would leave the grid empty under a tree with nothing chosen. A catalog read anew is
    // emptied first, and a step changes the folders before it tells which are missing: the
    // folder put in its place is chosen again as they arrive.
    const bool putInPlace = mInPlaceOfGone && *mInPlaceOfGone == current;
    // An empty current folder counts as gone only when the box itself put the empty folder in
    // place. For a catalog read anew with watched A and B: emptied first, the replacement is
    // empty; when A and B arrive, A is chosen; when A then shows up missing, B replaces it.
    const bool gone = current.isEmpty() ? putInPlace : !isAtOrBelowWatchedFolder(current);
    if (gone || (putInPlace && mProject->missingSmartFolders().contains(current))) {
        const QString replacement = folderInPlaceOfOneGone();
        // When the replacement equals the current folder nothing changes, and the missing-folder
        // pass below still runs.
        if (replacement != current) {
            mInPlaceOfGone = replacement;
            mFilter->setDirectory(replacement);
            recordOnboardingModelSize();
            return;
        }
    }
    for (const QString& missing : mProject->missingSmartFolders()) {
        // A folder below a missing one is swapped for the missing folder itself, the first match
        // winning.
        if (FolderPath::isBelow(current, missing)) {
            mFilter->setDirectory(missing);
            break;
        }
    }
    recordOnboardingModelSize();
}

void DirectoriesBox::showFolderMenu(const QPoint& pos)
{
    const QModelIndex index = mTree->indexAt(pos);
    if (!index.isValid())
        return;
    const QString path = mModel.absoluteFilePath(index);
    if (path.isEmpty())
        return;
    // The menu runs modally here and is told whether the folder lies below a missing one.
    FolderActionsMenu menu(this, path, isBelowMissingFolder(path));
    menu.exec(mTree->viewport()->mapToGlobal(pos));
}

void DirectoriesBox::saveFolderState(GSettingsBase& settings) const
{
    const QStringList watched = mProject->smartFolders();
    QStringList kept;
    // Only expanded paths at or below a still-watched folder are kept, sorted so the stored list
    // has a stable order.
    for (const QString& path : mExpanded) {
        for (const QString& folder : watched) {
            if (path == folder || FolderPath::isBelow(path, folder)) {
                kept.append(path);
                break;
            }
        }
    }
    kept.sort(Qt::CaseSensitive);
    settings.setValue(QLatin1String(ExpandedFoldersKey), kept);
}

void DirectoriesBox::restoreFolderState(const GSettingsBase& settings)
{
    // Without the key the current expansion stays as it is.
    if (!settings.contains(QLatin1String(ExpandedFoldersKey)))
        return;
    const QStringList stored = settings.value(QLatin1String(ExpandedFoldersKey)).toStringList();
    mTree->collapseAll();
    // The stored list replaces the set; restoreExpandedFolders then also expands watched folders
    // not seen before.
    mExpanded = QSet<QString>(stored.cbegin(), stored.cend());
    restoreExpandedFolders();
}
