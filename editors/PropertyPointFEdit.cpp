#include "editors/PropertyPointFEdit.h"

#include "properties/GProject.h"
#include "properties/GUndoStack.h"
#include "properties/PropertyDescription.h"
#include "properties/PropertyValues.h"
#include "uikit/WidgetHelper.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>

PropertyPointFEdit::PropertyPointFEdit(QWidget* parent, PropertyDescriptionPointF* description,
                                       GProject* project)
    : PropertyEdit(description, project)
{
    mXSpinBox = createSpinBox(description->minimum().x(), description->maximum().x(),
                              description->decimals(), SLOT(xChanged(double)));
    mYSpinBox = createSpinBox(description->minimum().y(), description->maximum().y(),
                              description->decimals(), SLOT(yChanged(double)));
    //: Label of the horizontal coordinate.
    QWidget* xRow =
        WidgetHelper::createHBoxLayout(parent, new QLabel(tr("x:")), mXSpinBox, nullptr, 0, 0);
    //: Label of the vertical coordinate.
    QWidget* yRow =
        WidgetHelper::createHBoxLayout(parent, new QLabel(tr("y:")), mYSpinBox, nullptr, 0, 0);
    mWidget = WidgetHelper::createHBoxLayout(parent, xRow, yRow, nullptr, 10, 0);
    for (QDoubleSpinBox* box : {mXSpinBox.data(), mYSpinBox.data()})
        box->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    mWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    setToolTip();
    disableWidget();
}

PropertyPointFEdit::~PropertyPointFEdit()
{
    delete mWidget.data();
}

QWidget* PropertyPointFEdit::widget()
{
    return mWidget.data();
}

QDoubleSpinBox* PropertyPointFEdit::createSpinBox(double minimum, double maximum, int decimals,
                                                  const char* slot)
{
    auto* box = new QDoubleSpinBox;
    WidgetHelper::ignoreShortcutEvents(box);
    WidgetHelper::ignoreWheelEvents(box);
    connect(box, SIGNAL(valueChanged(double)), this, slot);
    // Decimals first: the range is rounded to the decimals the box has at that moment.
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    if (decimals >= 4)
        box->setSingleStep(0.1);
    return box;
}

double PropertyPointFEdit::subValue(const QPointF& point, int component)
{
    return component == 1 ? point.y() : point.x();
}

void PropertyPointFEdit::setSubValue(QPointF& point, int component, double value)
{
    if (component == 1)
        point.setY(value);
    else
        point.setX(value);
}

void PropertyPointFEdit::xChanged(double x)
{
    if (!mUpdatingWidget)
        setValue(QPointF(x, 0), 0);
}

void PropertyPointFEdit::yChanged(double y)
{
    if (!mUpdatingWidget)
        setValue(QPointF(0, y), 1);
}

void PropertyPointFEdit::setValue(const QPointF& value, int component)
{
    QString text = QStringLiteral("'%1' change").arg(mDescription->displayName());
    const double v = subValue(value, component);
    QList<PropertyPointF*> changed;
    for (Property* p : std::as_const(mProperties)) {
        auto* point = static_cast<PropertyPointF*>(p);
        if (!(subValue(point->value(), component) == v))
            changed.append(point);
    }
    if (changed.size() > 1)
        text += QStringLiteral(" (%1x)").arg(changed.size());
    auto block = mProject->undoStack()->createMacroBlock(text, true);
    for (PropertyPointF* p : std::as_const(changed)) {
        QPointF point = p->value();
        setSubValue(point, component, v);
        p->setValue(point, text);
    }
}

bool PropertyPointFEdit::valuesIdentical(int component) const
{
    if (mProperties.size() < 2)
        return true;
    const double first = subValue(static_cast<PropertyPointF*>(mProperties.first())->value(), component);
    for (qsizetype i = 1; i < mProperties.size(); ++i)
        if (!(subValue(static_cast<PropertyPointF*>(mProperties.at(i))->value(), component) == first))
            return false;
    return true;
}

void PropertyPointFEdit::updateWidget()
{
    if (mProperties.isEmpty()) {
        disableWidget();
    } else {
        for (int c = 0; c < 2; ++c) {
            if (valuesIdentical(c))
                displayValue(c);
            else
                setMultiState(c);
        }
    }
    mUpdatePending = false;
}

void PropertyPointFEdit::displayValue(int component)
{
    QDoubleSpinBox* box = spinBox(component);
    if (!box)
        return;
    const double v = subValue(static_cast<PropertyPointF*>(mProperties.first())->value(), component);
    if (!(box->value() == v && !box->text().isEmpty())) {
        mUpdatingWidget = true;
        box->setValue(v);
        mUpdatingWidget = false;
    }
    box->setEnabled(true);
}

void PropertyPointFEdit::setMultiState(int component)
{
    QDoubleSpinBox* box = spinBox(component);
    if (!box)
        return;
    box->clear();
    box->setEnabled(true);
}

void PropertyPointFEdit::disableWidget()
{
    for (QDoubleSpinBox* box : {mXSpinBox.data(), mYSpinBox.data()}) {
        if (!box)
            continue;
        box->clear();
        box->setEnabled(false);
    }
}
