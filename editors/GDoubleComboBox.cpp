#include "editors/GDoubleComboBox.h"

#include <QLocale>

GDoubleComboBox::GDoubleComboBox(QWidget* parent) : GComboBox(parent) {}

void GDoubleComboBox::connectToProperty(QObject* object, const char* propertyName,
                                        Direction direction)
{
    GPropertyWidget::connectToProperty<double>(object, propertyName, this, "setValue(double)",
                                               direction);
}

void GDoubleComboBox::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    if (enabled && boundObject())
        setValue(boundObject()->property(boundPropertyName()).toDouble());
}

QString GDoubleComboBox::textFor(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void GDoubleComboBox::setValue(double value)
{
    bool ok = false;
    const double shown = currentText().toDouble(&ok);
    if ((ok ? shown : 0.0) == value)
        return;
    const int index = findData(QVariant(value), Qt::UserRole, Qt::MatchExactly);
    if (index < 0) {
        // Leaving the item empties the text for a moment. That empty text is no value of its
        // own: notified, it would be written as the empty value, whose echo from the property
        // would select that value's item again.
        const bool muted = notificationsDisabled();
        disableNotifications(true);
        setCurrentIndex(-1);
        disableNotifications(muted);
        setEditText(textFor(value));
    } else if (index != currentIndex()) {
        setCurrentIndex(index);
    }
}

void GDoubleComboBox::indexChanged(int index)
{
    const QVariant data = itemData(index, Qt::UserRole);
    if (data.isValid())
        setEditText(textFor(data.toDouble()));
}

void GDoubleComboBox::emitValueChanged()
{
    Q_EMIT GComboBox::valueChanged();
    const QString text = currentText();
    bool ok = false;
    double v = text.toDouble(&ok);
    if (!ok) {
        if (!(text.trimmed().isEmpty() && allowEmpty()))
            return;
        v = mEmptyValue;
    }
    if (isEnabled())
        writeProperty(QVariant(v));
    Q_EMIT valueChanged(v);
}

GValidationStateList GDoubleComboBox::validate(const QString& text)
{
    GValidationStateList list = GComboBox::validate(text);
    if (!list.isValid() || text.trimmed().isEmpty())
        return list;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok)
        list.append(runValidation(this, v));
    else
        list.append(GValidationStateList::error(tr("Value must be an floating point number")));
    return list;
}
