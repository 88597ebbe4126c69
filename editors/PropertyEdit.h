#pragma once

#include "properties/Observer.h"

#include <QList>
#include <QObject>
#include <QString>

class GProject;
class Property;
class PropertyDescription;
class QWidget;

// Binds one input widget to one property of every selected object. Shows the common value,
// an empty "multiple values" state when the objects disagree, or a disabled widget when
// nothing is selected; changes made elsewhere refresh the widget at most once per pass of
// the event loop.
class PropertyEdit : public QObject, public Observer
{
public:
    PropertyEdit(PropertyDescription* description, GProject* project);
    ~PropertyEdit() override;

    virtual void setProperties(QList<Property*> properties);
    virtual QWidget* widget() = 0;
    virtual bool allValuesIdentical() const = 0;
    virtual void disableWidget() = 0;
    virtual void setMultiState() = 0;
    virtual void displayValue() = 0;
    virtual void updateWidget();
    void observedObjectChanged(const Observable* object) override;
    // A listed property that goes away is dropped, so nothing reads or writes it afterwards.
    void observableDestroyed(const Observable* object) override;

    const QList<Property*>& properties() const { return mProperties; }
    bool updatePending() const { return mUpdatePending; }
    // What an editor shows, greyed, when the objects disagree; in the interface's language.
    static QString multipleValuesText();

protected:
    void setToolTip();

    GProject* mProject;
    QList<Property*> mProperties;
    PropertyDescription* mDescription;
    bool mUpdatePending = false;
    QString mMultipleValuesText;

private:
    void queueUpdate();
};
