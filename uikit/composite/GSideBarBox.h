#pragma once

#include "uikit/composite/GExpandingTitle.h"

#include <QWidget>

class QAction;
class QLayout;
class QVBoxLayout;

// One titled box of a sidebar: a title bar over a panel that the box's owner fills. An
// expandable box shows or hides its panel when its title is clicked.
class GSideBarBox : public QWidget
{
    // A meta-object of its own, so that styles can recognise the box by name without linking
    // against it.
    Q_OBJECT
public:
    GSideBarBox(const QString& title, QWidget* parent, TopBorderVisibility topBorder);
    ~GSideBarBox() override;

    QWidget* panel() const { return mPanel; }
    // Deletes the current panel and everything in it.
    void setPanel(QWidget* panel);
    void setPanelLayout(QLayout* layout);
    QLayout* panelLayout() const;
    void addTitleButton(QAction* action);
    void setExpandable(bool expandable);
    bool isExpandable() const;
    void setExpanded(bool expanded);
    bool isExpanded() const;
    void setContentVisible(bool visible);
    // Shows or hides a widget of the panel and lets the box's size follow at once.
    void setWidgetVisible(QWidget* widget, bool visible);
    void printMinimumSizes() {}

    GExpandingTitle* title() const { return mTitle; }

private:
    QVBoxLayout* mLayout;
    GExpandingTitle* mTitle;
    QWidget* mPanel = nullptr;
};
