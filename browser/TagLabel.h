#pragma once

#include <QFrame>
#include <QString>

class ElidedLabel;
class QAction;
class QToolButton;

// One chip of the tag editor: the tag's name and a button that takes the tag off every
// selected design. Its look tells whether all or only some of the selected designs carry it.
class TagLabel : public QFrame
{
    Q_OBJECT
public:
    enum MultiSelection
    {
        AllFiles = 0,
        SomeFiles = 1,
    };

    TagLabel(const QString& text, MultiSelection state, QWidget* parent);

    void setText(const QString& text);
    QString text() const;
    void setMultiSelect(const MultiSelection& state);
    MultiSelection multiSelect() const { return mState; }

    QToolButton* removeButton() const { return mRemoveButton; }
    ElidedLabel* label() const { return mLabel; }
    QAction* removeAction() const { return mRemoveAction; }

Q_SIGNALS:
    void removeTag(TagLabel* label);

public Q_SLOTS:
    void removeTriggered();

private:
    void updateToolTips();
    void applyStyle();

    QToolButton* mRemoveButton;
    ElidedLabel* mLabel;
    QAction* mRemoveAction;
    MultiSelection mState;
};
