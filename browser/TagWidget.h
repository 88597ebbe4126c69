#pragma once

#include "properties/GUndoStack.h"
#include "properties/Observer.h"

#include <QFrame>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Project;
class PropertyStringList;
class QComboBox;
class QPushButton;
class TagChipsArea;
class TagLabel;

// The tags of the selected designs as chips, each set on all or only some of them, with a
// field to add a tag to all selected designs and a remove button per chip. Every add or
// remove is one step on the catalog's undo stack.
class TagWidget : public QFrame, public Observer
{
    Q_OBJECT
public:
    TagWidget(const QSharedPointer<Project>& project, QWidget* parent);
    ~TagWidget() override;

    void setAllTagsList(PropertyStringList* list);
    // One list per selected design, in selection order.
    void setTagLists(const QList<PropertyStringList*>& lists);

    void observedObjectChanged(const Observable* changed) override;
    void observableDestroyed(const Observable* destroyed) override;

    // Tag to the number of selected designs whose list holds it (a tag listed twice in one
    // design counts twice).
    static QHash<QString, int> histogram(const QList<PropertyStringList*>& lists);

    QComboBox* field() const { return mField; }
    QPushButton* addButton() const { return mAddButton; }
    const QList<TagLabel*>& chips() const { return mChips; }

Q_SIGNALS:
    void ensureVisible(QWidget* widget);

public Q_SLOTS:
    void removeTag(TagLabel* tag);
    void addPressed();
    void addTag(const QString& text);
    void updateAddButtonState(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void beginBulkChange(const QString& undoText);
    void endBulkChange();
    void refreshChips();
    void fillDropDown();
    void fitDropDownToEntries();
    bool dropDownShows(const QStringList& tags) const;
    void finishEdit();

    TagChipsArea* mChipsArea;
    QComboBox* mField;
    QPushButton* mAddButton;
    QList<TagLabel*> mChips;
    PropertyStringList* mAllTags = nullptr;
    QList<PropertyStringList*> mTagLists;
    QSharedPointer<Project> mProject;
    QSharedPointer<GUndoStack::MacroBlock> mMacro;
    bool mBulkChange = false;
};
