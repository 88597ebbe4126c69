#pragma once

#include "editors/GValidationState.h"
#include "uikit/GIconWidget.h"

#include <QTimer>

class GValidatingPopup;

// The small information, warning or error sign of a validating input. Hovering it opens a
// balloon that lists every message that is not ignored, with its buttons.
class GPopupIcon : public GIconWidget
{
    Q_OBJECT
public:
    explicit GPopupIcon(QWidget* parent);
    ~GPopupIcon() override;

    void setValidationList(const GValidationStateList& list);
    void setInfo(const QString& id, const QString& message);
    void setWarning(const QString& id, const QString& message);
    // An empty message clears the list and hides the icon.
    // A bare text is taken as it reads: it may come from a file or a server.
    void setError(const QString& message);

    bool hasSomethingToDisplay() const { return !mList.isEmpty(); }

    // Without a parent the sign would be a window of its own: it stays hidden until it sits
    // in one.
    void setVisible(bool visible) override;
    GValidationStateList validationList() const { return mList; }
    GValidationStateList filterIgnoredStates(const GValidationStateList& list) const;
    int getMostImportantState() const;
    void setIconForState(GValidationState::State state);

    GValidatingPopup* popup() const { return mPopup; }
    QTimer* hideTimer() { return &mHideTimer; }

Q_SIGNALS:
    void revalidate();

public Q_SLOTS:
    void disableTimeout();
    void hideNow();
    void hideWithTimeout();
    void refilterValidationList();

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void configureWidget();
    void connectSignalsAndSlots();
    void updateAndShowPopup();
    void destroyPopup();

    GValidatingPopup* mPopup = nullptr;
    QTimer mHideTimer;
    GValidationStateList mList;
};
