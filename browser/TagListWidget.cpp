#include "browser/TagListWidget.h"

#include "catalog/IFilterModel.h"
#include "foundation/Contexts.h"
#include "foundation/OnboardingHook.h"
#include "uikit/GAction.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QSet>
#include <QStyle>

#include <algorithm>

static void initTagIcons()
{
    Q_INIT_RESOURCE(tag_icons);
}

namespace {

QString showAllText()
{
    //: First row of the tag list: shows the designs whatever their tags.
    return QCoreApplication::translate("QObject", "- show all files -");
}

QString newTagPlaceholder()
{
    //: Text of a new row in the tag list until the user types the tag's name.
    return QCoreApplication::translate("QObject", "<enter tag name>");
}

} // namespace

TagListWidget::TagListWidget(QWidget* parent)
    : QListView(parent),
      mTagIcon((initTagIcons(), QStringLiteral(":/icons/small_tag.svg"))),
      mShowAllIcon(QStringLiteral(":/icons/small_all.svg")),
      mUntaggedIcon(QStringLiteral(":/icons/small_tag_off.svg"))
{
    setFrameShape(QFrame::NoFrame);
    setModel(&mModel);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setIconSize(QSize(16, 16));
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection&) {
                onItemSelectionChanged(selected);
            });
    connect(&mModel, &QStandardItemModel::itemChanged, this, &TagListWidget::onItemChanged);
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            &TagListWidget::onEditorClosed);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            &TagListWidget::onCustomContextMenuRequested);
    mFadeTimer.setInterval(50);
    connect(&mFadeTimer, &QTimer::timeout, this, &TagListWidget::animateItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

TagListWidget::~TagListWidget()
{
    // An editor still open closes while the view's base is destroyed; by then this part of
    // the list is gone and must hear nothing of it.
    disconnect(itemDelegate(), nullptr, this, nullptr);
    disconnect(&mModel, nullptr, this, nullptr);
}

QStandardItem* TagListWidget::newTagItem(const QString& text) const
{
    auto* item = new QStandardItem(mTagIcon, text);
    item->setData(text, NameRole);
    return item;
}

void TagListWidget::setTags(const QList<QString>& tags)
{
    const QList<QString> previous = selectedTags();
    mRowsChanging = true;
    mPendingNewItem = nullptr;
    mHighlightedItems.clear();
    mFadeTimer.stop();
    mShowAllItem = nullptr;
    mUntaggedItem = nullptr;
    mModel.clear();

    auto* showAll = new QStandardItem(mShowAllIcon, showAllText());
    showAll->setEditable(false);
    //: Second row of the tag list: shows the designs that have no tag.
    auto* untagged = new QStandardItem(mUntaggedIcon, tr("- untagged files -"));
    untagged->setData(IFilterModel::UntaggedFilter, NameRole);
    untagged->setEditable(false);
    mModel.appendRow(showAll);
    mModel.appendRow(untagged);
    mShowAllItem = showAll;
    mUntaggedItem = untagged;
    for (const QString& tag : tags)
        mModel.appendRow(newTagItem(tag));

    selectTags(previous);
    mRowsChanging = false;
    const QList<QString> now = selectedTags();
    if (now != previous)
        Q_EMIT selectedTagsChanged(now);
}

QList<QString> TagListWidget::selectedTags() const
{
    QModelIndexList rows = selectionModel()->selectedRows(0);
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QList<QString> names;
    for (const QModelIndex& row : rows) {
        // The show-all row, and a new row still being typed, carry no name.
        const QVariant name = row.data(NameRole);
        if (name.isValid())
            names.append(name.toString());
    }
    return names;
}

QList<QString> TagListWidget::selectedRealTags() const
{
    QList<QString> names = selectedTags();
    names.removeAll(IFilterModel::UntaggedFilter);
    return names;
}

void TagListWidget::selectTags(const QList<QString>& names)
{
    if (!mShowAllItem || !mUntaggedItem)
        return;
    QItemSelectionModel* selection = selectionModel();
    if (selection->hasSelection()) {
        const QList<QString> current = selectedTags();
        if (QSet<QString>(names.cbegin(), names.cend())
            == QSet<QString>(current.cbegin(), current.cend()))
            return;
    }
    QItemSelection wanted;
    QModelIndex first;
    for (const QString& name : names) {
        QStandardItem* item =
            name == IFilterModel::UntaggedFilter ? mUntaggedItem : findItem(name);
        if (!item)
            continue;
        const QModelIndex index = item->index();
        wanted.select(index, index);
        if (!first.isValid())
            first = index;
    }
    if (wanted.isEmpty()) {
        first = mShowAllItem->index();
        wanted.select(first, first);
    }
    selection->select(wanted, QItemSelectionModel::ClearAndSelect);
    selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    scrollTo(first, QAbstractItemView::EnsureVisible);
}

QStandardItem* TagListWidget::findItem(const QString& name) const
{
    for (int row = 0; row < mModel.rowCount(); ++row) {
        QStandardItem* item = mModel.item(row);
        if (item == mShowAllItem || item == mUntaggedItem)
            continue;
        const QVariant itemName = item->data(NameRole);
        if (itemName.isValid() && itemName.toString() == name)
            return item;
    }
    return nullptr;
}

QModelIndex TagListWidget::indexOfSelectedTag() const
{
    const QList<QString> real = selectedRealTags();
    if (real.size() != 1)
        return {};
    QStandardItem* item = findItem(real.first());
    return item ? item->index() : QModelIndex();
}

void TagListWidget::ensureVisible(const QModelIndex& index)
{
    if (index.isValid() && !viewport()->rect().contains(visualRect(index)))
        scrollTo(index, QAbstractItemView::PositionAtCenter);
}

bool TagListWidget::isSpecialRow(const QModelIndex& index) const
{
    return (mShowAllItem && index == mShowAllItem->index())
           || (mUntaggedItem && index == mUntaggedItem->index());
}

void TagListWidget::onItemSelectionChanged(const QItemSelection& selected)
{
    if (mNormalizing)
        return;
    mNormalizing = true;
    normalizeSelection(selected);
    mNormalizing = false;
    if (mRowsChanging)
        return;
    Q_EMIT selectedTagsChanged(selectedTags());
}

void TagListWidget::normalizeSelection(const QItemSelection& selected)
{
    if (!mShowAllItem || !mUntaggedItem)
        return;
    QItemSelectionModel* selection = selectionModel();
    const QModelIndex showAll = mShowAllItem->index();
    const QModelIndex untagged = mUntaggedItem->index();
    const QModelIndexList added = selected.indexes();
    if (added.size() == 1 && isSpecialRow(added.first())) {
        selection->select(added.first(), QItemSelectionModel::ClearAndSelect);
    } else if (!selectedRealTags().isEmpty()) {
        selection->select(showAll, QItemSelectionModel::Deselect);
        selection->select(untagged, QItemSelectionModel::Deselect);
    } else if (selection->isSelected(showAll)) {
        selection->select(untagged, QItemSelectionModel::Deselect);
    }
    if (!selection->hasSelection())
        selection->select(showAll, QItemSelectionModel::Select);
}

QItemSelectionModel::SelectionFlags TagListWidget::selectionCommand(const QModelIndex& index,
                                                                    const QEvent* event) const
{
    // A click into the empty area below the rows keeps what is chosen.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    return QListView::selectionCommand(index, event);
}

bool TagListWidget::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if ((trigger == DoubleClicked || trigger == EditKeyPressed)
        && (!index.isValid() || index != indexOfSelectedTag()))
        return false;
    return QListView::edit(index, trigger, event);
}

void TagListWidget::startAddingTag()
{
    if (!mShowAllItem || !mUntaggedItem)
        return;
    const QModelIndex selected = indexOfSelectedTag();
    ensureVisible(selected);
    auto* item = new QStandardItem(mTagIcon, newTagPlaceholder());
    mPendingNewItem = item;
    mRowsChanging = true;
    mModel.insertRow(selected.isValid() ? selected.row() + 1 : 1, item);
    mRowsChanging = false;
    QAbstractItemView::edit(item->index());
}

void TagListWidget::startRenamingTag()
{
    const QModelIndex selected = indexOfSelectedTag();
    if (!selected.isValid())
        return;
    ensureVisible(selected);
    QAbstractItemView::edit(selected);
}

void TagListWidget::onItemChanged(QStandardItem* item)
{
    const QString text = item->text().trimmed();
    // This runs inside the model's change notification, with the editor's commit still on the
    // stack. Whoever hears of the new name rebuilds every row, which would delete the item
    // under the notification; the news therefore goes out once the commit has returned.
    if (item == mPendingNewItem) {
        mPendingNewItem = nullptr;
        QMetaObject::invokeMethod(
            this,
            [this, text] {
                Q_EMIT tagAdded(text);
                highlightTag(text);
            },
            Qt::QueuedConnection);
        return;
    }
    const QVariant name = item->data(NameRole);
    if (!name.isValid() || !item->isEditable())
        return;
    const QString oldName = name.toString();
    if (text != oldName) {
        QMetaObject::invokeMethod(
            this, [this, oldName, text] { Q_EMIT tagRenamed(oldName, text); },
            Qt::QueuedConnection);
    } else if (item->text() != oldName) {
        // Only blanks were added around the name: the row shows the name as it is again.
        const QPersistentModelIndex row = item->index();
        QMetaObject::invokeMethod(
            this,
            [this, row, oldName] {
                if (row.isValid() && row.data(NameRole).toString() == oldName)
                    mModel.setData(row, oldName, Qt::DisplayRole);
            },
            Qt::QueuedConnection);
    }
}

void TagListWidget::onEditorClosed()
{
    if (mPendingNewItem && mPendingNewItem->text() == newTagPlaceholder()) {
        mRowsChanging = true;
        mModel.removeRow(mPendingNewItem->row());
        mRowsChanging = false;
        mPendingNewItem = nullptr;
    }
    setFocus(Qt::OtherFocusReason);
}

void TagListWidget::onCustomContextMenuRequested(const QPoint& pos)
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid() || isSpecialRow(index) || !index.data(NameRole).isValid())
        return;
    OnboardingHook::record(Contexts::Tags, QStringLiteral("tag right-clicked"));
    const QString name = index.data(NameRole).toString();
    QList<QString> targets = selectedRealTags();
    if (!targets.contains(name))
        targets = {name};

    QMenu menu;
    QAction* remove = nullptr;
    QAction* rename = nullptr;
    if (targets.size() == 1) {
        const QString shown = GAction::literalText(index.data(Qt::DisplayRole).toString());
        //: Context menu of a tag; %1 is the tag's name.
        remove = menu.addAction(tr("Remove '%1'").arg(shown));
        //: Context menu of a tag; %1 is the tag's name.
        rename = menu.addAction(tr("Rename '%1'").arg(shown));
    } else {
        remove = menu.addAction(tr("Remove %Ln tags", nullptr, int(targets.size())));
    }
    const QPersistentModelIndex clicked = index;
    QAction* chosen = menu.exec(viewport()->mapToGlobal(pos));
    if (!chosen)
        return;
    if (chosen == remove)
        Q_EMIT removeTags(targets);
    else if (chosen == rename && clicked.isValid())
        QAbstractItemView::edit(clicked);
}

void TagListWidget::highlightTag(const QString& name)
{
    QStandardItem* item = findItem(name);
    if (!item)
        return;
    ensureVisible(item->index());
    item->setBackground(QApplication::palette().color(QPalette::Highlight));
    mHighlightedItems.append(item);
    mFadeTimer.start();
}

void TagListWidget::animateItems()
{
    for (qsizetype i = mHighlightedItems.size() - 1; i >= 0; --i) {
        QStandardItem* item = mHighlightedItems.at(i);
        QColor colour = item->background().color();
        if (colour.alphaF() > 0.05f) {
            colour.setAlphaF(colour.alphaF() - 0.05f);
            item->setBackground(colour);
        } else {
            item->setBackground(palette().color(QPalette::Base));
            mHighlightedItems.removeAt(i);
        }
    }
    if (mHighlightedItems.isEmpty())
        mFadeTimer.stop();
}

int TagListWidget::minimumContentWidth() const
{
    int width = 0;
    for (QStandardItem* item : {mShowAllItem, mUntaggedItem}) {
        if (item)
            width = std::max(width, sizeHintForIndex(item->index()).width());
    }
    return width + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}
