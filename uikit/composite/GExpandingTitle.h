#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QWidget>

class GTextButton;
class QAction;
class QHBoxLayout;

// Whether a title bar draws a line along its top edge.
enum TopBorderVisibility
{
    NoTopBorder = 0,
    TopBorder = 1,
};

// The painted title bar of a sidebar box: its text, an arrow when the box can be expanded,
// and optional buttons on the right. A click on the text of an expandable title toggles it.
class GExpandingTitle : public QWidget
{
    Q_OBJECT
public:
    GExpandingTitle(const QString& title, QWidget* parent, TopBorderVisibility topBorder);

    void setExpandable(bool expandable) { mExpandable = expandable; }
    bool isExpandable() const { return mExpandable; }
    void setExpanded(bool expanded);
    bool isExpanded() const { return mExpanded; }
    bool isHovered() const { return mHovered; }
    void addButton(QAction* action);
    GTextButton* textButton() const { return mButton; }

    // The geometry of the painting, for a title of the given height.
    static QPolygonF arrow(double height, bool expanded);
    static int textIndent(double height, int padding);
    static double bottomLineY(double height, double devicePixelRatio);

Q_SIGNALS:
    void toggleExpanded(bool expanded);

public Q_SLOTS:
    void buttonClicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    GTextButton* mButton;
    QHBoxLayout* mLayout;
    int mPadding = 10;
    bool mExpandable = true;
    bool mExpanded = true;
    bool mHovered = false;
    TopBorderVisibility mTopBorder;
};
