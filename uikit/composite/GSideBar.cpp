/*
 * Builds a sidebar whose content widget is either a vertical splitter or a plain column with a
 * layout. Exactly one of mSplitter and mLayout is set, and every add method branches on which one.
 * Boxes are also recorded in mBoxes, which drives the saving and restoring of their expanded
 * state.
 */
#include "uikit/composite/GSideBar.h"

#include "foundation/GSettings.h"
#include "uikit/composite/GSideBarBox.h"

#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

GSideBar::GSideBar(QWidget* parent, bool useSplitter)
    : QScrollArea(parent)
{
    if (useSplitter) {
        mSplitter = new QSplitter(Qt::Vertical, this);
        // The splitter handle can make sections small but never collapse one to nothing.
        mSplitter->setChildrenCollapsible(false);
        setWidget(mSplitter);
    } else {
        auto* column = new QWidget(this);
        mLayout = new QVBoxLayout(column);
        mLayout->setContentsMargins(0, 0, 0, 0);
        mLayout->setSpacing(0);
        setWidget(column);
    }
    // Lets the content widget grow with the scroll area instead of keeping its size hint.
    setWidgetResizable(true);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &GSideBar::onScroll);
}

void GSideBar::addSideBarBox(GSideBarBox* box)
{
    mBoxes.append(box);
    if (mSplitter)
        mSplitter->addWidget(box);
    else
        mLayout->addWidget(box);
}

void GSideBar::addWidget(QWidget* widget)
{
    // Without a splitter, the widget sits at the bottom of its layout cell.
    if (mSplitter)
        mSplitter->addWidget(widget);
    else
        mLayout->addWidget(widget, 0, Qt::AlignBottom);
}

void GSideBar::addStretch()
{
    if (mLayout)
        mLayout->addStretch(100);
}

void GSideBar::saveWidgetState(GSettings& settings) const
{
    for (const GSideBarBox* box : mBoxes) {
        if (box->isExpandable())
            settings.setValue(box->objectName() + QStringLiteral("-expanded"), box->isExpanded());
    }
    if (mSplitter && !objectName().isEmpty())
        settings.setValue(objectName() + QStringLiteral("Splitter"), mSplitter->saveState());
}

void GSideBar::restoreWidgetState(const GSettings& settings)
{
    for (GSideBarBox* box : std::as_const(mBoxes)) {
        // Boxes with no stored value open. Non-expandable boxes are set too and get whatever is
        // stored, which by default is expanded.
        box->setExpanded(
            settings.value(box->objectName() + QStringLiteral("-expanded"), true).toBool());
    }
    if (mSplitter && !objectName().isEmpty()) {
        const QVariant state = settings.value(objectName() + QStringLiteral("Splitter"));
        if (state.isValid())
            mSplitter->restoreState(state.toByteArray());
    }
}

QSize GSideBar::minimumSizeHint() const
{
    const QSize contents = mSplitter ? mSplitter->minimumSizeHint() : mLayout->minimumSize();
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        return contents;
    // The width leaves room for the scroll bar. The height is the sidebar's own minimum rather
    // than the content's, so the content can scroll instead of forcing the sidebar taller.
    return QSize(contents.width() + verticalScrollBar()->sizeHint().width(), minimumSize().height());
}

void GSideBar::onScroll(int)
{
    viewport()->update();
}
