#pragma once

#include "uikit/GSvgIcon.h"

#include <QList>
#include <QListView>
#include <QStandardItemModel>
#include <QString>
#include <QTimer>

class QItemSelection;
class QStandardItem;

// The list of the tags box: a row for all designs, a row for the designs without tags, and
// one row per catalog tag. Choosing rows chooses the tag filter; a special row is always
// chosen alone and something is always chosen. It also carries the inline editors for adding
// and renaming a tag and the context menu of the tags. It knows nothing of the catalog: the
// tags box hands it the names and acts on its signals.
class TagListWidget : public QListView
{
    Q_OBJECT

public:
    explicit TagListWidget(QWidget* parent);
    ~TagListWidget() override;

    // Replaces the tag rows; the chosen names that still exist stay chosen.
    void setTags(const QList<QString>& tags);
    // The names of the chosen rows in row order; empty when the show-all row is chosen.
    QList<QString> selectedTags() const;
    // The chosen names without the untagged marker.
    QList<QString> selectedRealTags() const;
    void selectTags(const QList<QString>& names);
    void startAddingTag();
    void startRenamingTag();
    void highlightTag(const QString& name);
    int minimumContentWidth() const;

    QStandardItemModel* tagModel() { return &mModel; }
    // The reported name of a row: the tag, the untagged marker, or nothing for show-all.
    static constexpr int NameRole = Qt::UserRole + 1;

Q_SIGNALS:
    void tagAdded(const QString& name);
    void tagRenamed(const QString& oldName, const QString& newName);
    void selectedTagsChanged(const QList<QString>& names);
    void removeTags(const QList<QString>& names);

public Q_SLOTS:
    void onCustomContextMenuRequested(const QPoint& pos);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void onItemChanged(QStandardItem* item);
    void onEditorClosed();
    void animateItems();
    QStandardItem* findItem(const QString& name) const;
    QModelIndex indexOfSelectedTag() const;
    void ensureVisible(const QModelIndex& index);
    bool isSpecialRow(const QModelIndex& index) const;
    void onItemSelectionChanged(const QItemSelection& selected);
    void normalizeSelection(const QItemSelection& selected);
    QStandardItem* newTagItem(const QString& text) const;

    QStandardItemModel mModel;
    QStandardItem* mShowAllItem = nullptr;
    QStandardItem* mUntaggedItem = nullptr;
    QStandardItem* mPendingNewItem = nullptr;
    GSvgIcon mTagIcon;
    GSvgIcon mShowAllIcon;
    GSvgIcon mUntaggedIcon;
    QList<QStandardItem*> mHighlightedItems;
    QTimer mFadeTimer;
    bool mNormalizing = false;
    bool mRowsChanging = false;
};
