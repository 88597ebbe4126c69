#include "editors/PropertyStringMultilineEdit.h"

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
    if (edit->toPlainText() != v)
        setPlainTextQuietly(v);
    edit->setPlaceholderText(QString());
    edit->setEnabled(true);
}

void PropertyStringMultilineEdit::setText(const QString& text)
{
    setPlainTextQuietly(text);
}

void PropertyStringMultilineEdit::textChanged()
{
    if (QTextEdit* edit = textEdit(); mPropagateChanges && edit)
        setValue(edit->toPlainText());
}
