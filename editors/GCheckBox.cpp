#include "editors/GCheckBox.h"

#include "editors/GPopupIcon.h"
#include "uikit/GGlobalIgnoreList.h"

#include <QWheelEvent>

GCheckBox::GCheckBox(QWidget* parent) : QCheckBox(parent)
{
    init();
}

GPopupIcon* GCheckBox::popupIcon() const
{
    return mPopupIcon;
}

GCheckBox::~GCheckBox()
{
    // The parent deletes the icon itself when it goes first.
    delete mPopupIcon.data();
}

void GCheckBox::init()
{
    // Qt 6.4 reports the new state as an int.
    connect(this, &QCheckBox::stateChanged, this,
            [this](int state) { updateProperty(Qt::CheckState(state)); });
    mPopupIcon = new GPopupIcon(parentWidget());
    connect(mPopupIcon, &GPopupIcon::revalidate, this, &GCheckBox::reValidate);
    connect(GGlobalIgnoreList::instance(), &GGlobalIgnoreList::ignoredWarningsChanged, this,
            &GCheckBox::reValidate);
}

void GCheckBox::connectToProperty(QObject* object, const char* propertyName,
                                  GPropertyWidget::Direction direction)
{
    GPropertyWidget::connectToProperty<bool>(object, propertyName, this, "setValue(bool)",
                                             direction);
}

void GCheckBox::connectToStringProperty(QObject* object, const char* propertyName,
                                        GPropertyWidget::Direction direction)
{
    GPropertyWidget::connectToProperty<QString>(object, propertyName, this,
                                                "setValue(QString)", direction);
}

void GCheckBox::setValue(bool value)
{
    setChecked(value);
}

void GCheckBox::setValue(QString value)
{
    setChecked(value == QLatin1String("true"));
}

void GCheckBox::setError(GValidationStateList list)
{
    mErrors = list;
    displayErrors();
}

void GCheckBox::reValidate()
{
    updateProperty(checkState());
}

void GCheckBox::updateProperty(Qt::CheckState value)
{
    mValidation = runValidation(this, int(value));
    displayErrors();
    if (mValidation.isValid() && isEnabled())
        writeProperty(QVariant(value != Qt::Unchecked));
}

void GCheckBox::displayErrors()
{
    if (!mPopupIcon)
        return;
    GValidationStateList shown = mValidation;
    shown.append(mErrors);
    mPopupIcon->setValidationList(shown);
    updateButtonPositions();
}

void GCheckBox::updateButtonPositions()
{
    if (!mPopupIcon)
        return;
    mPopupIcon->move(x() + width() + 5, y() + height() / 2 - mPopupIcon->height() / 2);
}

void GCheckBox::wheelEvent(QWheelEvent* event)
{
    // Scrolling over a form scrolls the form.
    event->ignore();
}

void GCheckBox::moveEvent(QMoveEvent* event)
{
    QCheckBox::moveEvent(event);
    updateButtonPositions();
}

void GCheckBox::resizeEvent(QResizeEvent* event)
{
    QCheckBox::resizeEvent(event);
    updateButtonPositions();
}

void GCheckBox::changeEvent(QEvent* event)
{
    QCheckBox::changeEvent(event);
    if (event->type() == QEvent::ParentChange && mPopupIcon &&
        mPopupIcon->parentWidget() != parentWidget()) {
        mPopupIcon->setParent(parentWidget());
        displayErrors();
    }
}
