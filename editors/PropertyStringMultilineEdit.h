#pragma once

#include "editors/GResizingTextEdit.h"
#include "editors/PropertyEditT.h"

#include <QPointer>

class PropertyDescriptionString;

// A string property of the selected objects as multi-line plain text; every change of the
// text is written at once as one undo step.
class PropertyStringMultilineEdit : public PropertyEditT<PropertyString, QString>
{
public:
    PropertyStringMultilineEdit(QWidget* parent, PropertyDescriptionString* description,
                                GProject* project);
    ~PropertyStringMultilineEdit() override;

    QWidget* widget() override;
    void disableWidget() override;
    void setMultiState() override;
    void displayValue() override;

    void setText(const QString& text);
    void textChanged();

private:
    void setPlainTextQuietly(const QString& text);
    QTextEdit* textEdit() const;

    // Held as a plain widget: the box's event filter asks for it while the widget is being
    // destroyed, when it is no longer a text edit.
    QPointer<QWidget> mTextEdit;
    bool mPropagateChanges = true;
};
