#include "editors/GPointEditWidget.h"

#include "editors/GDoubleSpinBox.h"

#include <QHBoxLayout>
#include <QLabel>

GPointEditWidget::GPointEditWidget(QWidget* parent)
    : QWidget(parent), mX(new GDoubleSpinBox(this)), mY(new GDoubleSpinBox(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    //: Label of the horizontal coordinate.
    auto* xLabel = new QLabel(tr("x:"), this);
    //: Label of the vertical coordinate.
    auto* yLabel = new QLabel(tr("y:"), this);
    xLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    yLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    layout->addWidget(xLabel);
    layout->addWidget(mX);
    layout->addWidget(yLabel);
    layout->addWidget(mY);
    connect(mX, &QDoubleSpinBox::valueChanged, this, &GPointEditWidget::coordinateChanged);
    connect(mY, &QDoubleSpinBox::valueChanged, this, &GPointEditWidget::coordinateChanged);
}

void GPointEditWidget::setPointF(QPointF p)
{
    mX->setValue(p.x());
    mY->setValue(p.y());
}

void GPointEditWidget::coordinateChanged()
{
    emit pointChanged(QPointF(mX->value(), mY->value()));
}
