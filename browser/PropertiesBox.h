#pragma once

#include "catalog/IFile.h"
#include "properties/Observer.h"
#include "uikit/ElidedLabel.h"
#include "uikit/composite/GSideBarBox.h"

#include <QList>
#include <QSharedPointer>

class Project;
class PropertyDescriptionString;
class PropertyStringMultilineEdit;
class QGridLayout;
class QLabel;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class TagWidget;
class WrappedLabel;

// The upper box of the right side bar: file, name, size, stitch count and number of colours
// of one selected design (a count for several), "-" for what is not known of it, and why it
// cannot be read where it cannot; the notes of all selected designs and their tags. Follows
// the one shown design's record, so a rescan or a preview pass shows at once.
class PropertiesBox : public GSideBarBox, public Observer
{
    Q_OBJECT
public:
    PropertiesBox(QWidget* parent, const QSharedPointer<Project>& project);
    ~PropertiesBox() override;

    void setFiles(const QList<IFilePtr>& files);
    int minimumContentWidth() const;

    void observedObjectChanged(const Observable* changed) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLabel* fileValue() const { return mFileValue; }
    QLabel* nameValue() const { return mNameValue; }
    QLabel* nameCaption() const { return mNameCaption; }
    QLabel* sizeValue() const { return mSizeValue; }
    QLabel* stitchesValue() const { return mStitchesValue; }
    QLabel* colorsValue() const { return mColorsValue; }
    PropertyStringMultilineEdit* notesEditor() const { return mNotesEdit; }
    TagWidget* tagWidget() const { return mTagWidget; }
    QScrollArea* scrollArea() const { return mScrollArea; }
    QTimer* notesTimer() const { return mNotesTimer; }

public Q_SLOTS:
    void scrollToBottomDelayed();
    void scrollToBottom();
    // Shows the design's size again in the unit the preferences now name.
    void updateUnits();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The rows of the shown designs: one design's values, or their count.
    void showValues();
    void showReadFailure();
    static QString sizeText(const IFile& file);
    void observeShownFile(bool observe);
    QList<const Observable*> shownFileProperties() const;
    void updateNameRowVisibility();

    QSharedPointer<Project> mProject;
    QList<IFilePtr> mFiles;
    QScrollArea* mScrollArea;
    QWidget* mScrollWidget;
    QVBoxLayout* mColumn;
    QGridLayout* mGrid;
    QList<QLabel*> mCaptions;
    // Each keeps a tooltip set through its own setToolTip, and shortens a text too long.
    ElidedLabel* mFileValue = nullptr;
    ElidedLabel* mNameValue = nullptr;
    ElidedLabel* mSizeValue = nullptr;
    ElidedLabel* mStitchesValue = nullptr;
    ElidedLabel* mColorsValue = nullptr;
    QLabel* mNameCaption = nullptr;
    WrappedLabel* mReadFailure = nullptr;
    TagWidget* mTagWidget = nullptr;
    PropertyDescriptionString* mNotesDescription;
    PropertyStringMultilineEdit* mNotesEdit;
    // A burst of typing in the notes is recorded once, when it has stopped.
    QTimer* mNotesTimer;
};
