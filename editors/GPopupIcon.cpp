#include "editors/GPopupIcon.h"

#include "editors/GValidatingPopup.h"
#include "uikit/GSvgIcon.h"
#include "uikit/Icons.h"

#include <QEvent>

GPopupIcon::GPopupIcon(QWidget* parent) : GIconWidget(parent)
{
    configureWidget();
    connectSignalsAndSlots();
}

GPopupIcon::~GPopupIcon() = default;

void GPopupIcon::configureWidget()
{
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void GPopupIcon::connectSignalsAndSlots()
{
    mHideTimer.setSingleShot(true);
    connect(&mHideTimer, &QTimer::timeout, this, &GPopupIcon::hideNow);
}

void GPopupIcon::setValidationList(const GValidationStateList& list)
{
    mList = filterIgnoredStates(list);
    setIconForState(GValidationState::State(getMostImportantState()));
    destroyPopup();
    setVisible(!mList.isEmpty());
    raise();
}

void GPopupIcon::setVisible(bool visible)
{
    GIconWidget::setVisible(visible && !isWindow());
}

void GPopupIcon::setInfo(const QString& id, const QString& message)
{
    setValidationList(GValidationStateList::info(id, message));
}

void GPopupIcon::setWarning(const QString& id, const QString& message)
{
    setValidationList(GValidationStateList::warning(id, message));
}

void GPopupIcon::setError(const QString& message)
{
    setValidationList(message.isEmpty() ? GValidationStateList()
                                        : GValidationStateList::plainError(message));
}

GValidationStateList GPopupIcon::filterIgnoredStates(const GValidationStateList& list) const
{
    GValidationStateList kept;
    for (const GValidationState& s : list)
        if (!s.isIgnored())
            kept.append(s);
    return kept;
}

int GPopupIcon::getMostImportantState() const
{
    int most = 0;
    for (const GValidationState& s : mList)
        most = qMax(most, int(s.state()));
    return most;
}

void GPopupIcon::setIconForState(GValidationState::State state)
{
    QString path;
    switch (state) {
    case GValidationState::Info:
        path = Icons::SmallColoredInfo;
        break;
    case GValidationState::Warning:
        path = Icons::SmallColoredWarning;
        break;
    case GValidationState::Error:
        path = Icons::SmallColoredError;
        break;
    default:
        return;
    }
    const GSvgIcon icon(path);
    setIcon(icon);
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    if (!sizes.isEmpty())
        setFixedSize(sizes.first());
}

void GPopupIcon::disableTimeout()
{
    mHideTimer.stop();
}

void GPopupIcon::hideNow()
{
    destroyPopup();
}

void GPopupIcon::hideWithTimeout()
{
    mHideTimer.start(mList.hasButtons() ? 400 : 0);
}

void GPopupIcon::refilterValidationList()
{
    setValidationList(mList);
}

void GPopupIcon::destroyPopup()
{
    if (!mPopup)
        return;
    // The popup may be inside the delivery of its own signal; it goes once that returns.
    mPopup->hide();
    mPopup->deleteLater();
    mPopup = nullptr;
}

bool GPopupIcon::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        event->accept();
        return true;
    }
    return GIconWidget::event(event);
}

void GPopupIcon::enterEvent(QEnterEvent* event)
{
    GIconWidget::enterEvent(event);
    if (isVisible() && !mList.isEmpty())
        updateAndShowPopup();
    mHideTimer.stop();
}

void GPopupIcon::leaveEvent(QEvent* event)
{
    GIconWidget::leaveEvent(event);
    hideWithTimeout();
}

void GPopupIcon::updateAndShowPopup()
{
    if (mPopup)
        return;
    mPopup = new GValidatingPopup(this);
    connect(mPopup, &GFancyPopup::enterWidget, this, &GPopupIcon::disableTimeout);
    connect(mPopup, &GFancyPopup::leaveWidget, this, &GPopupIcon::hideWithTimeout);
    connect(mPopup, &GValidatingPopup::revalidate, this, &GPopupIcon::refilterValidationList);
    connect(mPopup, &GValidatingPopup::revalidate, this, &GPopupIcon::revalidate);
    mPopup->createValidationBoxes(mList);
    mPopup->showAt(mapToGlobal(QPoint(0, 0)), size());
}
