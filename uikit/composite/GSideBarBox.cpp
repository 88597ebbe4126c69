/*
 * Builds a sidebar box as a title over a panel, in a vertical layout with no margins. The title's
 * toggleExpanded signal shows or hides the panel, and setExpanded sets both the title and the
 * panel at once.
 */
#include "uikit/composite/GSideBarBox.h"

#include "uikit/GWidgetStyles.h"

#include <QVBoxLayout>

GSideBarBox::GSideBarBox(const QString& title, QWidget* parent, TopBorderVisibility topBorder)
    : QWidget(parent)
    , mLayout(new QVBoxLayout(this))
{
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    mTitle = new GExpandingTitle(title, this, topBorder);
    mLayout->addWidget(mTitle);
    connect(mTitle, &GExpandingTitle::toggleExpanded, this, &GSideBarBox::setContentVisible);
    // The box starts with an empty panel, so panel() and setPanelLayout have a widget to work on.
    setPanel(new QWidget(this));
    GWidgetStyles::set(this, &GWidgetStyles::SideBarBox_Style, false);
}

GSideBarBox::~GSideBarBox() = default;

void GSideBarBox::setPanel(QWidget* panel)
{
    if (panel == mPanel)
        return; // the panel in place already: deleting it would delete the new one
    if (mPanel) {
        mLayout->removeWidget(mPanel);
        delete mPanel;
    }
    mPanel = panel;
    // Reparenting makes the box own the panel, so a later setPanel or the box's own destruction
    // deletes it.
    panel->setParent(this);
    mLayout->addWidget(panel);
}

void GSideBarBox::setPanelLayout(QLayout* layout)
{
    mPanel->setLayout(layout);
}

QLayout* GSideBarBox::panelLayout() const
{
    return mPanel->layout();
}

void GSideBarBox::addTitleButton(QAction* action)
{
    mTitle->addButton(action);
}

void GSideBarBox::setExpandable(bool expandable)
{
    mTitle->setExpandable(expandable);
}

bool GSideBarBox::isExpandable() const
{
    return mTitle->isExpandable();
}

void GSideBarBox::setExpanded(bool expanded)
{
    // Unlike a click on the title, this emits no toggleExpanded; the panel's visibility is set
    // directly.
    mTitle->setExpanded(expanded);
    mPanel->setVisible(expanded);
}

bool GSideBarBox::isExpanded() const
{
    return mTitle->isExpanded();
}

void GSideBarBox::setContentVisible(bool visible)
{
    mPanel->setVisible(visible);
}

void GSideBarBox::setWidgetVisible(QWidget* widget, bool visible)
{
    widget->setVisible(visible);
    // Activating the panel's layout and then the box's recomputes the sizes now rather than on the
    // next pass of the event loop.
    if (QLayout* layout = mPanel->layout())
        layout->activate();
    mLayout->activate();
}
