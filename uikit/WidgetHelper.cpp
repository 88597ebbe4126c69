#include "uikit/WidgetHelper.h"

#include "platform/ColorScheme.h"
#include "uikit/EventEater.h"
#include "uikit/ToolTipIgnore.h"
#include "uikit/ToolTipOnEnter.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSlider>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>

#include <cmath>

bool WidgetHelper::isDarkMode()
{
    return ColorScheme::isDark();
}

void WidgetHelper::ignoreWheelEvents(QWidget* widget)
{
    widget->installEventFilter(new EventEater(widget, true, false));
}

void WidgetHelper::ignoreShortcutEvents(QWidget* widget)
{
    widget->installEventFilter(new EventEater(widget, false, true));
}

namespace {

template<class Filter>
void installOnTree(QWidget* widget)
{
    widget->installEventFilter(new Filter(widget));
    const auto children = widget->findChildren<QWidget*>();
    for (QWidget* child : children)
        child->installEventFilter(new Filter(child));
}

QWidget* boxContainer(QWidget* parent, QBoxLayout::Direction direction,
                      std::initializer_list<QWidget*> widgets, int spacing, int margin)
{
    auto* container = new QWidget(parent);
    auto* layout = new QBoxLayout(direction, container);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets) {
        if (widget)
            layout->addWidget(widget);
    }
    return container;
}

QWidget* stretchContainer(QWidget* parent, QWidget* widget, int margin, bool stretchFirst)
{
    auto* container = new QWidget(parent);
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(margin, margin, margin, margin);
    if (stretchFirst)
        layout->addStretch(100);
    layout->addWidget(widget);
    if (!stretchFirst)
        layout->addStretch(100);
    return container;
}

bool isInputWidget(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)
        || qobject_cast<const QAbstractButton*>(widget)
        || qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QSlider*>(widget)
        || qobject_cast<const QComboBox*>(widget);
}

} // namespace

void WidgetHelper::showToolTipsImmediately(QWidget* widget)
{
    installOnTree<ToolTipOnEnter>(widget);
}

void WidgetHelper::disableToolTips(QWidget* widget)
{
    installOnTree<ToolTipIgnore>(widget);
}

void WidgetHelper::cloneToolTipsFromLabelsIntoBuddies(QWidget* widget)
{
    const auto labels = widget->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (QWidget* buddy = label->buddy())
            buddy->setToolTip(label->toolTip());
    }
}

void WidgetHelper::setMacSmallSizeAttributeOnWidgetTree(QWidget* widget)
{
    widget->setAttribute(Qt::WA_MacSmallSize);
    for (QObject* child : widget->children()) {
        if (auto* childWidget = qobject_cast<QWidget*>(child))
            setMacSmallSizeAttributeOnWidgetTree(childWidget);
    }
}

void WidgetHelper::setExpanding(QWidget* widget, bool horizontal, bool vertical)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setHorizontalPolicy(horizontal ? QSizePolicy::Expanding : QSizePolicy::Minimum);
    policy.setHorizontalStretch(horizontal ? 100 : 0);
    policy.setVerticalPolicy(vertical ? QSizePolicy::Expanding : QSizePolicy::Minimum);
    policy.setVerticalStretch(vertical ? 100 : 0);
    widget->setSizePolicy(policy);
}

void WidgetHelper::setScaledFont(QWidget* widget, double factor)
{
    QFont font = widget->font();
    font.setPointSizeF(font.pointSizeF() * factor);
    widget->setFont(font);
}

QString WidgetHelper::plainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return unwrappedRichToolTip(text.toHtmlEscaped());
}

QString WidgetHelper::unwrappedRichToolTip(const QString& html)
{
    return QStringLiteral("<p style=\"white-space:pre\">") + html + QStringLiteral("</p>");
}

QLabel* WidgetHelper::createHelpLabel(const QString& text, QWidget* parent)
{
    // Key names stay written out ("Ctrl", "Shift", "Alt"), as Linux desktops show them.
    QString html = QStringLiteral("<table><tr><td>") + text + QStringLiteral("</td></tr></table>");
    html.replace(QLatin1Char('|'), QStringLiteral("</td><td>&nbsp;&nbsp;&nbsp;"));
    html.replace(QLatin1Char('\n'), QStringLiteral("</td></tr><tr><td>"));
    auto* label = new QLabel(html, parent);
    label->setProperty("type", QStringLiteral("helpLabel"));
    return label;
}

QWidget* WidgetHelper::createHBoxLayout(QWidget* parent, QWidget* first, QWidget* second,
                                        QWidget* third, int spacing, int margin)
{
    return boxContainer(parent, QBoxLayout::LeftToRight, {first, second, third}, spacing, margin);
}

QWidget* WidgetHelper::createVBoxLayout(QWidget* parent, QWidget* first, QWidget* second,
                                        QWidget* third, int spacing, int margin)
{
    return boxContainer(parent, QBoxLayout::TopToBottom, {first, second, third}, spacing, margin);
}

QWidget* WidgetHelper::addStretchLeft(QWidget* parent, QWidget* widget, int margin)
{
    return stretchContainer(parent, widget, margin, true);
}

QWidget* WidgetHelper::addStretchRight(QWidget* parent, QWidget* widget, int margin)
{
    return stretchContainer(parent, widget, margin, false);
}

QShortcut* WidgetHelper::createShortcut(QWidget* widget, const QKeySequence& key,
                                        const char* slot, bool alsoAmbiguous)
{
    auto* shortcut = new QShortcut(key, widget);
    shortcut->setContext(Qt::WidgetShortcut);
    QObject::connect(shortcut, SIGNAL(activated()), widget, slot);
    if (alsoAmbiguous)
        QObject::connect(shortcut, SIGNAL(activatedAmbiguously()), widget, slot);
    return shortcut;
}

QWidget* WidgetHelper::previousFocusableWidget(QWidget* widget)
{
    // The chain is circular: one full turn without a focusable widget ends the walk.
    for (QWidget* w = widget->previousInFocusChain(); w; w = w->previousInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus)
            return w;
        if (w == widget)
            break;
    }
    return nullptr;
}

void WidgetHelper::recursivelyUpdateTabOrder(const QList<QWidget*>& widgets)
{
    QList<QWidget*> flat;
    for (QWidget* widget : widgets) {
        flat.append(widget);
        flat.append(widget->findChildren<QWidget*>());
    }
    QWidget* previous = nullptr;
    for (QWidget* widget : std::as_const(flat)) {
        if (!isInputWidget(widget))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void WidgetHelper::equalizeFirstColumnWidth(const QList<QLayout*>& layouts)
{
    int width = 0;
    auto consider = [&width](QLayoutItem* item) {
        if (item && item->widget())
            width = qMax(width, item->widget()->sizeHint().width());
    };
    for (QLayout* layout : layouts) {
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            for (int row = 0; row < grid->rowCount(); ++row)
                consider(grid->itemAtPosition(row, 0));
        } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
            for (int row = 0; row < form->rowCount(); ++row)
                consider(form->itemAt(row, QFormLayout::LabelRole));
        }
    }
    for (QLayout* layout : layouts) {
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            grid->setColumnMinimumWidth(0, width);
        } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
            if (form->rowCount() > 0) {
                QLayoutItem* item = form->itemAt(0, QFormLayout::LabelRole);
                if (item && item->widget())
                    item->widget()->setMinimumWidth(width);
            }
        }
    }
}

QString WidgetHelper::doubleResolutionName(const QString& name)
{
    QString result = name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return result + QStringLiteral("@2x");
    return result.insert(dot, QStringLiteral("@2x"));
}

QPixmap WidgetHelper::deviceSpecificPixmap(const QString& name, double ratio, int width,
                                           int height)
{
    QPixmap pixmap;
    if (qFuzzyCompare(ratio, 1.0) && QFileInfo::exists(name))
        pixmap.load(name);
    else
        pixmap.load(doubleResolutionName(name));
    if (pixmap.isNull())
        return pixmap;

    QSize logical(width, height);
    if (width <= 0 || height <= 0) {
        logical = QSize(int(pixmap.width() / pixmap.devicePixelRatio()),
                        int(pixmap.height() / pixmap.devicePixelRatio()));
    }
    const QSize target(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
    if (pixmap.size() != target) {
        pixmap = pixmap.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(ratio);
    }
    return pixmap;
}
