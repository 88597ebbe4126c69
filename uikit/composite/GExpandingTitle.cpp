/*
 * Builds a title bar from a text button that takes most of the row, optional tool buttons after
 * it, and an arrow and border lines painted over a flat background. A click on the text button
 * runs buttonClicked, which flips mExpanded, repaints and emits toggleExpanded. setExpanded
 * changes the state without emitting. The static helpers derive the arrow, the text indent and the
 * bottom line from the widget's height, and paintEvent applies them on every paint.
 */
#include "uikit/composite/GExpandingTitle.h"

#include "editors/GTextButton.h"
#include "uikit/GWidgetStyles.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

GExpandingTitle::GExpandingTitle(const QString& title, QWidget* parent,
                                 TopBorderVisibility topBorder)
    : QWidget(parent)
    , mLayout(new QHBoxLayout(this))
    , mTopBorder(topBorder)
{
    setAttribute(Qt::WA_MacSmallSize);
    mLayout->setSpacing(2);
    // Keeps the style's left and right margins but drops the top and bottom ones, so the button
    // alone sets the bar's height.
    const QMargins margins = mLayout->contentsMargins();
    mLayout->setContentsMargins(margins.left(), 0, margins.right(), 0);

    mButton = new GTextButton(this);
    mButton->setFocusPolicy(Qt::NoFocus);
    mButton->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mButton->setPadding(mPadding);
    connect(mButton, &QAbstractButton::clicked, this, &GExpandingTitle::buttonClicked);
    // Stretch 100 gives the text button nearly all spare width, which pushes tool buttons added
    // later to the right.
    mLayout->addWidget(mButton, 100);
    mButton->setText(title);

    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void GExpandingTitle::setExpanded(bool expanded)
{
    mExpanded = expanded;
    update();
}

void GExpandingTitle::addButton(QAction* action)
{
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(GWidgetStyles::Title_Button_WithHover());
    mLayout->addWidget(button);
}

void GExpandingTitle::buttonClicked()
{
    if (!mExpandable)
        return;
    mExpanded = !mExpanded;
    update();
    Q_EMIT toggleExpanded(mExpanded);
}

void GExpandingTitle::enterEvent(QEnterEvent* event)
{
    mHovered = true;
    update();
    QWidget::enterEvent(event);
}

void GExpandingTitle::leaveEvent(QEvent* event)
{
    mHovered = false;
    update();
    QWidget::leaveEvent(event);
}

namespace {

struct ArrowGeometry
{
    double c; // the vertical centre
    double t; // a third of the height
    double s; // the arrow's extent along its base
    double r; // the arrow's depth
};

// For height 24: c = 12, t = 8, s = 24 - 16 = 8 and r = 1.7 * 8 * 0.5 = 6.8.
ArrowGeometry arrowGeometry(double height)
{
    const double c = height / 2;
    const double t = height / 3;
    const double s = height - 2 * (height / 3);
    return {c, t, s, 1.7 * s * 0.5};
}

} // namespace

QPolygonF GExpandingTitle::arrow(double height, bool expanded)
{
    const ArrowGeometry g = arrowGeometry(height);
    // Collapsed, the triangle points right: for height 24, x0 = 10 and the points are (10, 8),
    // (16.8, 12), (10, 16). Expanded, it points down from y0 = 12 - 8/3 ≈ 9.33 to a tip at y ≈
    // 16.13.
    if (!expanded) {
        const double x0 = g.c - g.s / 4;
        return QPolygonF({QPointF(x0, g.t), QPointF(x0 + g.r, g.t + g.s / 2), QPointF(x0, g.t + g.s)});
    }
    const double y0 = g.c - g.s / 3;
    return QPolygonF({QPointF(g.t, y0), QPointF(g.t + g.s / 2, y0 + g.r), QPointF(g.t + g.s, y0)});
}

int GExpandingTitle::textIndent(double height, int padding)
{
    const ArrowGeometry g = arrowGeometry(height);
    // For height 24 and padding 10: int(12 + 6.8 - 5) = 13, so the text starts just past the
    // arrow's tip.
    return int(g.c + g.r - padding / 2.0);
}

// For height 24 the line lies at 23 with ratio 1 and at 23.5 with ratio 2.
double GExpandingTitle::bottomLineY(double height, double devicePixelRatio)
{
    // On a double-resolution screen the line falls on the last physical pixel row.
    return height - 1 + (1 - 1 / devicePixelRatio);
}

void GExpandingTitle::paintEvent(QPaintEvent* event)
{
    const double h = height();
    const double w = width();
    // Set on every paint because it depends on the current height; a title that is not expandable
    // has no arrow and no indent.
    mButton->setIndent(mExpandable ? textIndent(h, mPadding) : 0);

    QWidget::paintEvent(event);
    QPainter painter(this);
    const QPalette palette = QApplication::palette();
    const QString background = (mHovered && mExpandable) ? GWidgetStyles::Window_TitleHoverColor
                                                         : GWidgetStyles::Window_LowContrastColor;
    painter.fillRect(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)), QColor(background));

    if (mExpandable) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette.color(QPalette::Text));
        painter.setBrush(palette.color(QPalette::Text));
        painter.drawPolygon(arrow(h, mExpanded), Qt::OddEvenFill);
        painter.restore();
    }

    QPen line{QColor(GWidgetStyles::Window_HighContrastColor)};
    // Width 0 makes a cosmetic pen, one device pixel wide whatever the painter's transform.
    line.setWidth(0);
    painter.setPen(line);
    if (mTopBorder == TopBorder)
        painter.drawLine(QPointF(0, 0), QPointF(w - 1, 0));
    const double y = bottomLineY(h, devicePixelRatioF());
    painter.drawLine(QPointF(0, y), QPointF(w - 1, y));
}
