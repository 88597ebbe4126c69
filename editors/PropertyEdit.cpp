#include "editors/PropertyEdit.h"

#include "properties/Property.h"
#include "properties/PropertyDescription.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

PropertyEdit::PropertyEdit(PropertyDescription* description, GProject* project)
    : mProject(project), mDescription(description),
      mMultipleValuesText(multipleValuesText())
{
}

QString PropertyEdit::multipleValuesText()
{
    return QCoreApplication::translate("PropertyEdit", "multiple values");
}

PropertyEdit::~PropertyEdit() = default;

void PropertyEdit::setProperties(QList<Property*> properties)
{
    for (Property* p : std::as_const(mProperties))
        p->unregister(this);
    for (Property* p : std::as_const(properties))
        p->registerObserver(this);
    mProperties = std::move(properties);
    updateWidget();
}

void PropertyEdit::updateWidget()
{
    if (mProperties.isEmpty())
        disableWidget();
    else if (allValuesIdentical())
        displayValue();
    else
        setMultiState();
    mUpdatePending = false;
}

void PropertyEdit::observedObjectChanged(const Observable*)
{
    queueUpdate();
}

void PropertyEdit::observableDestroyed(const Observable* object)
{
    const qsizetype before = mProperties.size();
    mProperties.removeIf([object](Property* p) { return static_cast<const Observable*>(p) == object; });
    if (mProperties.size() != before)
        queueUpdate();
}

void PropertyEdit::queueUpdate()
{
    if (mUpdatePending)
        return;
    mUpdatePending = true;
    QTimer::singleShot(0, this, [this] { updateWidget(); });
}

void PropertyEdit::setToolTip()
{
    QWidget* w = widget();
    if (w && mDescription && !mDescription->description().isEmpty())
        w->setToolTip(mDescription->description());
}
