#pragma once

#include "editors/GResizingTextEdit.h"
#include "editors/PropertyEditT.h"

#include <QPointer>

class PropertyDescriptionString;

// A string property of the selected objects as multi-line plain text; every change of the
// text is written at once, and a run of typing is one undo step whatever the number of objects.
class PropertyStringMultilineEdit : public PropertyEditT<PropertyString, QString>
{
public:
    PropertyStringMultilineEdit(QWidget* parent, PropertyDescriptionString* description,
                                GProject* project);
    ~PropertyStringMultilineEdit() override;

    void setProperties(QList<Property*> properties) override;
    QWidget* widget() override;
    void disableWidget() override;
    void setMultiState() override;
    void displayValue() override;

    void setText(const QString& text);
    void textChanged();

private:
    void setPlainTextQuietly(const QString& text);
    void replaceChangedText(const QString& text);
    void writeText(const QString& text);
    QTextEdit* textEdit() const;

    // Held as a plain widget: the box's event filter asks for it while the widget is being
    // destroyed, when it is no longer a text edit.
    QPointer<QWidget> mTextEdit;
    bool mPropagateChanges = true;
    // The objects shown are another set: their text replaces the field's as a whole.
    bool mShowingNewProperties = false;
};
