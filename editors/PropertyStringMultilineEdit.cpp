#include "editors/PropertyStringMultilineEdit.h"

#include "properties/GUndoStack.h"
#include "properties/SharedValueUndoCommand.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

PropertyStringMultilineEdit::PropertyStringMultilineEdit(QWidget* parent,
                                                         PropertyDescriptionString* description,
                                                         GProject* project)
    : PropertyEditT<PropertyString, QString>(description, project)
{
    auto* edit = new GResizingTextEdit(parent);
    mTextEdit = edit;
    QObject::connect(edit, &QTextEdit::textChanged, this,
                     &PropertyStringMultilineEdit::textChanged);
    edit->setObjectName(
        QStringLiteral("PropertyStringMultilineEdit(%1)").arg(mDescription->propertyName()));
    setToolTip();
    disableWidget();
}

PropertyStringMultilineEdit::~PropertyStringMultilineEdit()
{
    delete mTextEdit.data();
}

QWidget* PropertyStringMultilineEdit::widget()
{
    return mTextEdit.data();
}

QTextEdit* PropertyStringMultilineEdit::textEdit() const
{
    // Null once the edit is on its way out: event filters and signals still reach this object
    // while the text edit's own destructors have already run.
    return qobject_cast<QTextEdit*>(mTextEdit.data());
}

void PropertyStringMultilineEdit::setPlainTextQuietly(const QString& text)
{
    QTextEdit* edit = textEdit();
    if (!edit)
        return;
    mPropagateChanges = false;
    edit->setPlainText(text);
    mPropagateChanges = true;
}

void PropertyStringMultilineEdit::disableWidget()
{
    QTextEdit* edit = textEdit();
    if (!edit)
        return;
    setPlainTextQuietly(QString());
    edit->setPlaceholderText(QString());
    edit->setEnabled(false);
}

void PropertyStringMultilineEdit::setMultiState()
{
    QTextEdit* edit = textEdit();
    if (!edit)
        return;
    setPlainTextQuietly(QString());
    edit->setPlaceholderText(mMultipleValuesText);
    edit->setEnabled(true);
}

void PropertyStringMultilineEdit::displayValue()
{
    QTextEdit* edit = textEdit();
    if (!edit)
        return;
    const QString v = value();
    if (mShowingNewProperties)
        setPlainTextQuietly(v);
    else if (edit->toPlainText() != v)
        replaceChangedText(v);
    edit->setPlaceholderText(QString());
    edit->setEnabled(true);
}

void PropertyStringMultilineEdit::setProperties(QList<Property*> properties)
{
    mShowingNewProperties = true;
    PropertyEditT<PropertyString, QString>::setProperties(std::move(properties));
    mShowingNewProperties = false;
}

void PropertyStringMultilineEdit::replaceChangedText(const QString& text)
{
    // Only the part that differs is replaced, and the text cursor ends where it was changed:
    // after an undo or redo the user goes on typing at the text taken back or made again, as in
    // any text editor, not at the start of the field.
    QTextEdit* edit = textEdit();
    const QString shown = edit->toPlainText();
    const qsizetype shorter = std::min(shown.size(), text.size());
    qsizetype head = 0;
    while (head < shorter && shown.at(head) == text.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head
           && shown.at(shown.size() - 1 - tail) == text.at(text.size() - 1 - tail))
        ++tail;
    QTextCursor cursor(edit->document());
    cursor.setPosition(int(head));
    cursor.setPosition(int(shown.size() - tail), QTextCursor::KeepAnchor);
    mPropagateChanges = false;
    cursor.insertText(text.mid(head, text.size() - head - tail));
    mPropagateChanges = true;
    edit->setTextCursor(cursor);
}

void PropertyStringMultilineEdit::setText(const QString& text)
{
    setPlainTextQuietly(text);
}

void PropertyStringMultilineEdit::textChanged()
{
    if (QTextEdit* edit = textEdit(); mPropagateChanges && edit)
        writeText(edit->toPlainText());
}

void PropertyStringMultilineEdit::writeText(const QString& text)
{
    if (mProperties.size() < 2) {
        setValue(text);
        return;
    }
    // One command for all the objects, which the next key's command joins, as one object's
    // commands join: the same typing makes the same undo steps however many are selected.
    QList<PropertyString*> targets;
    QList<QString> oldValues;
    targets.reserve(mProperties.size());
    oldValues.reserve(mProperties.size());
    qsizetype changed = 0;
    for (qsizetype i = 0; i < mProperties.size(); ++i) {
        PropertyString* property = typed(i);
        targets.append(property);
        oldValues.append(property->value());
        if (oldValues.last() != text)
            ++changed;
    }
    if (changed == 0)
        return;
    QString undoText = QStringLiteral("'%1' change").arg(mDescription->displayName());
    if (changed > 1)
        undoText += QStringLiteral(" (%1x)").arg(changed);
    const int mergeId = GUndoStack::mergeIdFor(targets.first());
    mProject->undoStack()->push(new SharedValueUndoCommand<PropertyString, QString>(
        undoText, mergeId, std::move(targets), &PropertyString::setValueWithoutUndoAndAnnounceChange,
        std::move(oldValues), text));
}
