#include "editors/GLineEdit.h"

#include "uikit/TextExtent.h"

GLineEdit::GLineEdit(QWidget* parent) : GPluggableValidatingLineEdit(parent)
{
    setMaximumWidth(160000);
}

void GLineEdit::connectToProperty(QObject* object, const char* propertyName, Direction direction)
{
    GPropertyWidget::connectToProperty<QString>(object, propertyName, this, "updateText(QString)",
                                                direction);
}

void GLineEdit::setNumChars(int n)
{
    setMinMaxValue(QStringLiteral("MM"), QString(n, QLatin1Char('M')));
}

void GLineEdit::setMinMaxValue(const QString& min, const QString& max)
{
    setMaxLength(int(max.size()));
    setMinimumWidth(TextExtent::width(font(), min) + 6);
    setMaximumWidth(TextExtent::width(font(), max) + 6);
}

GValidationStateList GLineEdit::validate(const QString& text)
{
    return GPluggableValidatingLineEdit::validate(text);
}

void GLineEdit::revalidate()
{
    slotChanged(text());
}

void GLineEdit::updateText(QString newText)
{
    if (text() != newText)
        setText(newText);
    slotChanged(text());
}

void GLineEdit::slotChanged(const QString& text)
{
    GValidatingLineEdit::slotChanged(text);
    if (!isValid())
        return;
    writeProperty(QVariant(text));
    Q_EMIT stringValueChanged(this->text());
}
