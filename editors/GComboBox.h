#pragma once

#include "editors/GValidationState.h"

#include <QComboBox>
#include <QPalette>

class GPopupIcon;

// A combo box that validates its text on every change and shows the result inside the box,
// with a multi-value state that shows only a placeholder. Never reacts to the wheel.
class GComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit GComboBox(QWidget* parent = nullptr);

    void initGComboBox();
    // A bare text is taken as it reads: it may come from a file or a server.
    void setError(const QString& message);
    void setError(const GValidationStateList& list);
    void setValidationErrors(const GValidationStateList& list);
    void displayErrors();
    bool isValid() const { return mValid; }
    bool allowEmpty() const { return mAllowEmpty; }
    bool isMultiState() const { return mMultiState; }
    void setAllowEmpty(bool allow) { mAllowEmpty = allow; }
    void disableNotifications(bool disable) { mNotificationsDisabled = disable; }
    bool notificationsDisabled() const { return mNotificationsDisabled; }
    void updateMargins();
    void updateButtonPositions();
    GPopupIcon* errorIcon() const { return mErrorIcon; }
    GValidationStateList validationErrors() const { return mValidationErrors; }

    virtual GValidationStateList validate(const QString& text);

Q_SIGNALS:
    void valueChanged();

public Q_SLOTS:
    virtual void indexChanged(int index);
    void reValidate();
    void setMultiState(bool isMulti, const QString& placeholderText);
    void setMultiState(bool isMulti) { setMultiState(isMulti, QString()); }
    void textEdited(const QString& string);
    void validateAndNotify(const QString& string);
    virtual void doValidate(const QString& text);

protected:
    virtual void emitValueChanged();
    void notifyIfValid();
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool mValid = true;
    bool mMultiState = false;
    bool mNotificationsDisabled = false;
    bool mAllowEmpty = false;
    bool mUpdatingMultiState = false;
    GPopupIcon* mErrorIcon = nullptr;
    QPalette mNormalPalette;
    QPalette mErrorPalette;
    GValidationStateList mErrors;
    GValidationStateList mValidationErrors;
};
