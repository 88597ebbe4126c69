#include "editors/GDoubleSpinBox.h"

#include "uikit/TextExtent.h"

#include <QWheelEvent>

#include <cmath>

GDoubleSpinBox::GDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    setLocale(QLocale::c());
    setDecimals(2);
    setRange(-99999999999999.0, 99999999999999.0);
    setSingleStep(0.1);
    setAlignment(Qt::AlignRight);
}

void GDoubleSpinBox::setValue(double v)
{
    const double current = value();
    if (v == current && !std::isnan(v) && !std::isnan(current))
        return;
    QDoubleSpinBox::setValue(v);
    setMinimumSize(getMinimumSize(text()));
}

QSize GDoubleSpinBox::getMinimumSize(const QString& text) const
{
    const_cast<GDoubleSpinBox*>(this)->ensurePolished();
    return QSize(TextExtent::width(font(), text) + 35, QAbstractSpinBox::sizeHint().height() + 2);
}

QSize GDoubleSpinBox::sizeHint() const
{
    return getMinimumSize(QStringLiteral("-1000.00"));
}

QSize GDoubleSpinBox::minimumSizeHint() const
{
    return getMinimumSize(QStringLiteral("9.9"));
}

QValidator::State GDoubleSpinBox::validate(QString& text, int&) const
{
    const QRegularExpressionMatch m = mPattern.match(text);
    if (!m.hasMatch())
        return QValidator::Invalid;
    if (m.captured(1).isEmpty() && m.captured(2).isEmpty())
        return QValidator::Intermediate;
    return m.captured(2).size() <= 2 ? QValidator::Acceptable : QValidator::Intermediate;
}

void GDoubleSpinBox::fixup(QString& text) const
{
    const QRegularExpressionMatch m = mPattern.match(text);
    if (m.hasMatch() && m.captured(2).size() > decimals())
        text = QString::number(text.toDouble(), 'f', decimals());
}

void GDoubleSpinBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
