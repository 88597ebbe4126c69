#pragma once

#include "browser/TagController.h"

#include "properties/Observer.h"
#include "uikit/composite/GSideBarBox.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class IFilterModel;
class Project;
class QAction;
class QLabel;
class QToolButton;
class TagListWidget;

// The tags box of the left side bar: the catalog's tags in the tag list, whose choice of rows
// is the filter's tag filter. Its title buttons add, remove and rename tags, remove the tags
// no design carries and show all designs again. It checks new names, asks before taking tags
// off designs, keeps the tag filter on renamed tags and shows a tip on combining tags.
class TagsBox : public GSideBarBox, public Observer
{
    Q_OBJECT

public:
    TagsBox(QWidget* parent, const QSharedPointer<Project>& project, IFilterModel* filter);

    int minimumContentWidth() const;
    void observedObjectChanged(const Observable* changed) override;

    TagListWidget* tagList() const { return mTagList; }
    QAction* renameAction() const { return mRenameAction; }
    QAction* removeAction() const { return mRemoveAction; }
    QWidget* combineHint() const { return mHint; }
    QToolButton* combineHintCloseButton() const { return mHintClose; }

public Q_SLOTS:
    void onTagAdded(const QString& name);
    void onTagRenamed(const QString& oldName, const QString& newName);
    void removeTags(const QList<QString>& names);
    void removeUnusedTags();
    void clearTagFilter();

private:
    void createTagList();
    void createButtons();
    void onSelectedTagsChanged(const QList<QString>& tags);
    void updateTagListWidget();
    bool checkNewTagName(const QString& name);
    bool isRealTagSelected() const;
    void createCombineHint(QWidget* parent);
    void updateCombineHint();
    void recordOnboardingTagCount();
    void installOnboardingTracking();

    QSharedPointer<Project> mProject;
    IFilterModel* mFilter;
    TagController mController;
    TagListWidget* mTagList = nullptr;
    QAction* mRenameAction = nullptr;
    QAction* mRemoveAction = nullptr;
    QWidget* mHint = nullptr;
    QLabel* mHintLabel = nullptr;
    QToolButton* mHintClose = nullptr;
    bool mUpdating = false;
    int mLastRecordedTagCount = -1;
};
