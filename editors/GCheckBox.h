#pragma once

#include "editors/GPluggableValidator.h"
#include "editors/GPropertyWidget.h"

#include <QCheckBox>
#include <QPointer>

class GPopupIcon;

// A check box that validates its state, shows the result in an icon beside it and writes the
// state into a bound bool or string property while no error stands and the box is enabled.
class GCheckBox : public QCheckBox, public GPluggableValidator<int>, public GPropertyWidget
{
    Q_OBJECT
public:
    explicit GCheckBox(QWidget* parent = nullptr);
    ~GCheckBox() override;

    using GPropertyWidget::connectToProperty;
    void connectToProperty(QObject* object, const char* propertyName,
                           GPropertyWidget::Direction direction) override;
    void connectToStringProperty(QObject* object, const char* propertyName,
                                 GPropertyWidget::Direction direction);

    GPopupIcon* popupIcon() const;
    GValidationStateList validationResult() const { return mValidation; }

public Q_SLOTS:
    void setError(GValidationStateList list);
    void reValidate();
    void setValue(bool value);
    void setValue(QString value);

protected Q_SLOTS:
    void updateProperty(Qt::CheckState value);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void init();
    void displayErrors();
    void updateButtonPositions();

    // A sibling of the box, child of the box's parent, so that it can sit beside it; it
    // follows the box into another parent and goes with the box. A box without a parent keeps
    // it without one; such a sign never shows (it would be a window of its own).
    QPointer<GPopupIcon> mPopupIcon;
    GValidationStateList mValidation;
    GValidationStateList mErrors;
};
