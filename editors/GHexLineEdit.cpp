#include "editors/GHexLineEdit.h"

#include <QCoreApplication>
#include <QLocale>

GHexLineEdit::GHexLineEdit(QWidget* parent) : GPluggableValidatingLineEdit(parent)
{
    setMinimumWidth(200);
}

void GHexLineEdit::connectToProperty(QObject* object, const char* propertyName,
                                     Direction direction)
{
    GPropertyWidget::connectToProperty<QString>(object, propertyName, this, "setValue(QString)",
                                                direction);
}

QString GHexLineEdit::value() const
{
    return text().trimmed().toLower();
}

void GHexLineEdit::setValue(QString value)
{
    if (!mUpdating)
        setText(value);
}

GValidationStateList GHexLineEdit::validate(const QString& text)
{
    auto tr = [](const char* s) { return QCoreApplication::translate("GHexLineEdit", s); };
    GValidationStateList list;
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty() && !mPattern.match(text).hasMatch())
        list.append(GValidationStateList::error(
            tr("Not a valid hexadecimal value. Allowed characters are 0-9 a-f.")));
    const int n = int(trimmed.size());
    if (n == 0 && mAllowEmpty)
        return list;
    if (mMinLen == mMaxLen && n != mMinLen)
        list.append(GValidationStateList::error(
            //: %1 is the required number of characters, %2 the number typed.
            tr("The value must consist of %1 hex characters (currently: %2)")
                .arg(QLocale().toString(mMinLen), QLocale().toString(n))));
    else if (n < mMinLen)
        list.append(GValidationStateList::error(
            //: %1 is the least number of characters, %2 the number typed.
            tr("Minimum length: %1 hex characters (currently: %2)")
                .arg(QLocale().toString(mMinLen), QLocale().toString(n))));
    else if (n > mMaxLen)
        list.append(GValidationStateList::error(
            //: %1 is the greatest number of characters, %2 the number typed.
            tr("Maximum length: %1 hex characters (currently: %2)")
                .arg(QLocale().toString(mMaxLen), QLocale().toString(n))));
    else
        list.append(GPluggableValidatingLineEdit::validate(text));
    return list;
}

void GHexLineEdit::slotChanged(const QString& text)
{
    mUpdating = true;
    GValidatingLineEdit::slotChanged(text);
    if (isValid()) {
        writeProperty(QVariant(value()));
        Q_EMIT stringValueChanged(value());
    }
    mUpdating = false;
}
