#pragma once

#include "editors/PropertyEdit.h"

#include <QPointF>
#include <QPointer>

class PropertyDescriptionPointF;
class QDoubleSpinBox;

// Edits a point property of every selected object with one spin box per coordinate. The
// coordinates are separate values: x may show a common value while y shows the mixed state,
// and a change of x leaves every y as it was.
class PropertyPointFEdit : public PropertyEdit
{
    Q_OBJECT
public:
    PropertyPointFEdit(QWidget* parent, PropertyDescriptionPointF* description, GProject* project);
    ~PropertyPointFEdit() override;

    QWidget* widget() override;
    bool allValuesIdentical() const override { return false; }
    void disableWidget() override;
    void setMultiState() override {}
    void displayValue() override {}
    void updateWidget() override;

    QDoubleSpinBox* xSpinBox() const { return mXSpinBox; }
    QDoubleSpinBox* ySpinBox() const { return mYSpinBox; }

    static double subValue(const QPointF& point, int component);
    static void setSubValue(QPointF& point, int component, double value);

public Q_SLOTS:
    void xChanged(double x);
    void yChanged(double y);

private:
    bool valuesIdentical(int component) const;
    void displayValue(int component);
    void setMultiState(int component);
    void setValue(const QPointF& value, int component);
    QDoubleSpinBox* createSpinBox(double minimum, double maximum, int decimals, const char* slot);
    QDoubleSpinBox* spinBox(int component) const { return component == 1 ? mYSpinBox : mXSpinBox; }

    // The container and the spin boxes in it belong to the parent widget, which may delete
    // them before this editor goes: all three are guarded.
    QPointer<QWidget> mWidget;
    QPointer<QDoubleSpinBox> mXSpinBox;
    QPointer<QDoubleSpinBox> mYSpinBox;
    bool mUpdatingWidget = false;
};
