/*
 * Builds a zoom bar from a percentage edit, four icon buttons, an auto-zoom checkbox and matching
 * shortcut actions. The zoom is kept twice, as mZoom and as the edit's percentage. showZoom
 * updates both with mUpdating set, so a value shown from outside never comes back as a user edit.
 * Every user zoom except fit unchecks auto zoom and emits zoomScaleChanged with a factor, where
 * 1.0 is 100 percent. It also passes an origin: the centre for buttons, keys and the edit, and the
 * pointer for mouseZoom.
 */
#include "uikit/composite/ZoomWidget.h"

#include "editors/GIntEdit.h"
#include "uikit/GSvgIcon.h"
#include "uikit/Icons.h"
#include "uikit/WidgetHelper.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

ZoomWidget::ZoomWidget(QWidget* parent, bool extendedRange) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 12, 0);
    auto* label = new QLabel(tr("Zoom:"), this);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(label);
    mZoomEdit = new GIntEdit(this, true, false);
    mZoomEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mZoomEdit->setMaximumWidth(300);
    layout->addWidget(mZoomEdit);
    mZoomOutButton =
        createIconButton(Icons::SmallZoomMinus, QStringLiteral("zoomOut"), tr("Zoom Out"), layout);
    mZoomInButton =
        createIconButton(Icons::SmallZoomPlus, QStringLiteral("zoomIn"), tr("Zoom In"), layout);
    mZoom100Button =
        createIconButton(Icons::SmallZoom1, QStringLiteral("zoom100"), tr("Zoom 1:1"), layout);
    mZoomFitButton =
        createIconButton(Icons::SmallZoomFit, QStringLiteral("zoomFit"), tr("Zoom Fit"), layout);
    mAutoFit = new QCheckBox(tr("Auto Zoom"), this);
    mAutoFit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(mAutoFit);

    // The factors the step buttons move between; zoomIn, zoomOut and the mouse limits depend on
    // them being in rising order.
    mZoomSteps = {0.1, 0.2, 0.25, 0.33, 0.5, 0.75, 1.0, 1.5, 2.0,
                  3.0, 4.0, 5.0,  6.0,  7.0, 8.0,  9.0, 10.0};
    // The extended range appends steps up to 50, that is 5000 percent.
    if (extendedRange)
        mZoomSteps << 15 << 20 << 25 << 30 << 40 << 50;
    // Without the extended range, the edit's bounds come from the first and last steps as
    // percentages: 10 and 1000.
    if (extendedRange)
        mZoomEdit->setRange(GSliderRange<int>(10, 5000, 4, 20, 25, 50, 100));
    else
        mZoomEdit->setRange(GSliderRange<int>(int(100 * mZoomSteps.first()), 100,
                                              int(100 * mZoomSteps.last())));
    mUpdating = true;
    mZoomEdit->setValue(100);
    mUpdating = false;

    connect(mZoomEdit, &GIntEdit::valueChanged, this, &ZoomWidget::sliderValueChanged);
    connect(mZoomInButton, &QPushButton::clicked, this, &ZoomWidget::zoomIn);
    connect(mZoomOutButton, &QPushButton::clicked, this, &ZoomWidget::zoomOut);
    connect(mZoom100Button, &QPushButton::clicked, this, &ZoomWidget::zoom100);
    connect(mZoomFitButton, &QPushButton::clicked, this, &ZoomWidget::zoomFit);
    connect(mAutoFit, &QCheckBox::toggled, this, &ZoomWidget::autoFitChanged);

    // The keys read as on this desktop: Ctrl for the command key, Alt for the option key.
    const QString cmd = QStringLiteral("Ctrl");
    const QString opt = QStringLiteral("Alt");
    // A table of keys and what they do; each cell is a text of its own.
    const QString help =
        //: Heading of the zoom keys in the zoom tooltip (noun).
        QStringLiteral("<table><tr><td><b>") + tr("Zoom") +
        QStringLiteral("</b></td><td></td></tr><tr><td>") + cmd +
        //: Zoom tooltip, beside "Ctrl +": zooms in.
        QStringLiteral(" +</td><td>&nbsp;&nbsp;") + tr("in") + QStringLiteral("</td></tr><tr><td>") +
        //: Zoom tooltip, beside "Ctrl -": zooms out.
        cmd + QStringLiteral(" -</td><td>&nbsp;&nbsp;") + tr("out") +
        QStringLiteral("</td></tr><tr><td>") + cmd + QStringLiteral(" 0</td><td>&nbsp;&nbsp;") +
        //: Zoom tooltip, beside "Ctrl 0": zooms so that the whole design fits the view.
        tr("fit") + QStringLiteral("</td></tr><tr><td>") + cmd +
        QStringLiteral(" 1</td><td>&nbsp;&nbsp;1:1</td></tr><tr><td>") + opt + QStringLiteral("+") +
        //: Zoom tooltip: turning the mouse wheel, after "Alt+".
        tr("Scroll") + QStringLiteral("</td><td>&nbsp;&nbsp;") +
        //: Zoom tooltip, beside "Alt+Scroll": zooms smoothly rather than in steps.
        tr("continuous") + QStringLiteral("</td></tr><tr><td></td><td></td></tr><tr><td><b>") +
        //: Heading of the keys that move the view in the zoom tooltip (noun).
        tr("Pan") + QStringLiteral("</b></td><td></td></tr><tr><td>") +
        //: Zoom tooltip: the space bar, held while dragging.
        tr("Space") + QStringLiteral(" + ") +
        //: Zoom tooltip: dragging with the mouse, after "Space +".
        tr("Drag") + QStringLiteral("</td><td>&nbsp;&nbsp;") +
        //: Zoom tooltip, beside "Space + Drag": moves the view.
        tr("pan view") + QStringLiteral("</td></tr></table>");
    WidgetHelper::setMacSmallSizeAttributeOnWidgetTree(this);
    // The tooltip goes on the bar and on each direct child, so it appears wherever the pointer
    // rests.
    setToolTips(help);
    createShortCuts();
}

QPushButton* ZoomWidget::createIconButton(const QString& iconPath, const QString& objectName,
                                          const QString& accessibleName, QBoxLayout* layout)
{
    auto* button = new QPushButton(this);
    button->setIcon(GSvgIcon(iconPath));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMaximumWidth(32);
    button->setObjectName(objectName);
    button->setAccessibleName(accessibleName);
    layout->addWidget(button);
    return button;
}

void ZoomWidget::createShortCuts()
{
    // Each action is owned by this widget, but its shortcuts work only once it is added to a shown
    // widget, which addShortCutsToWidget does.
    const auto make = [this](const QString& text, const QList<QKeySequence>& keys, auto slot) {
        auto* action = new QAction(text, this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // Ctrl+= is added beside the platform's zoom-in bindings.
    QList<QKeySequence> in = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    in << QKeySequence(Qt::CTRL | Qt::Key_Equal);
    mZoomInAction = make(tr("Zoom In"), in, &ZoomWidget::zoomIn);
    mZoomOutAction =
        make(tr("Zoom Out"), QKeySequence::keyBindings(QKeySequence::ZoomOut), &ZoomWidget::zoomOut);
    mZoom100Action = make(tr("Zoom 1:1"), {QKeySequence(Qt::CTRL | Qt::Key_1)}, &ZoomWidget::zoom100);
    mZoomFitAction = make(tr("Zoom Fit"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, &ZoomWidget::zoomFit);
}

QList<QAction*> ZoomWidget::shortcutActions() const
{
    return {mZoomInAction, mZoomOutAction, mZoom100Action, mZoomFitAction};
}

void ZoomWidget::addShortCutsToWidget(QWidget* widget)
{
    widget->addActions(shortcutActions());
}

void ZoomWidget::setToolTips(const QString& toolTip)
{
    setToolTip(toolTip);
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setToolTip(toolTip);
}

void ZoomWidget::showZoom(double z)
{
    // An unchanged factor returns early, leaving the edit untouched.
    if (z == mZoom)
        return;
    mUpdating = true;
    mZoom = z;
    // Truncated to a whole percent: 1.234 shows as 123.
    mZoomEdit->setValue(int(100 * z));
    mUpdating = false;
}

void ZoomWidget::setZoom(double zoom)
{
    showZoom(zoom);
}

void ZoomWidget::setAutoFit(bool on)
{
    mAutoFit->setChecked(on);
}

void ZoomWidget::disableAutoFit()
{
    // Unchecking emits toggled and with it autoFitChanged(false), so any user zoom ends auto zoom.
    if (mAutoFit->isChecked())
        mAutoFit->setChecked(false);
}

void ZoomWidget::showAutoFitCheckbox(bool show)
{
    mAutoFit->setVisible(show);
}

void ZoomWidget::zoomIn()
{
    disableAutoFit();
    // Reads the edit's percentage, so 0.33, shown as 33, becomes 0.33 again and the next step up
    // is 0.5.
    const double p = mZoomEdit->value() / 100.0;
    for (double step : std::as_const(mZoomSteps)) {
        // Takes the first step strictly above the current value: 0.8 goes to 1.0 and 1.0 to 1.5.
        // At or above the last step, nothing is shown or emitted.
        if (step > p) {
            showZoom(step);
            emit zoomScaleChanged(step, CenterOrigin);
            return;
        }
    }
}

void ZoomWidget::zoomOut()
{
    disableAutoFit();
    const double p = mZoomEdit->value() / 100.0;
    double target = mZoomSteps.first();
    bool anySmaller = false;
    // Keeps the last step below the current value, which is the largest in rising order, so 1.2
    // goes to 1.0. At or under the first step, the first step is shown and emitted again.
    for (double step : std::as_const(mZoomSteps)) {
        if (step < p) {
            target = step;
            anySmaller = true;
        }
    }
    if (!anySmaller)
        target = mZoomSteps.first();
    showZoom(target);
    emit zoomScaleChanged(target, CenterOrigin);
}

void ZoomWidget::zoom100()
{
    disableAutoFit();
    showZoom(1.0);
    emit zoomScaleChanged(1.0, CenterOrigin);
}

void ZoomWidget::zoomFit()
{
    // Fitting leaves the auto zoom checkbox as it is.
    emit fitInView();
}

void ZoomWidget::sliderValueChanged(int value)
{
    if (mUpdating)
        return;
    disableAutoFit();
    // The edit works in percent: 150 becomes 1.5.
    mZoom = value / 100.0;
    emit zoomScaleChanged(mZoom, CenterOrigin);
}

void ZoomWidget::mouseZoom(int delta)
{
    disableAutoFit();
    // Each wheel unit of 800 doubles the factor: delta 120 multiplies it by 1.15 and delta -120
    // divides it by 1.15. Delta 0 leaves the zoom as it is.
    double z = delta > 0 ? mZoom * (1.0 + delta / 800.0) : mZoom / (1.0 + (-delta) / 800.0);
    z = qBound(mZoomSteps.first(), z, mZoomSteps.last());
    // Crossing 100 percent stops there: from 0.9, delta 120 gives 1.035, which snaps to 1.0, so
    // the wheel pauses at 1:1 on its way through.
    if ((mZoom < 1.0 && z > 1.0) || (mZoom > 1.0 && z < 1.0))
        z = 1.0;
    showZoom(z);
    // Emits mZoom, which showZoom has just set, or the old value when z was unchanged.
    emit zoomScaleChanged(mZoom, MouseOrigin);
}
