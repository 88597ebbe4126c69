#include "browser/TagChipsArea.h"

#include "browser/FlowLayout.h"

#include <QEvent>
#include <QResizeEvent>

#include <algorithm>

TagChipsArea::TagChipsArea(QWidget* parent)
    : QScrollArea(parent), mFlow(new FlowLayout(0, 4, 4))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    // Never taller than its rows: what room the box has over goes below the tag field.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The chips sit on the box's own background.
    viewport()->setAutoFillBackground(false);
    auto* chips = new QWidget;
    chips->setAutoFillBackground(false);
    chips->setLayout(mFlow);
    setWidget(chips);
    // A chip added or taken away changes the rows' height.
    chips->installEventFilter(this);
}

int TagChipsArea::rowsHeight() const
{
    if (mFlow->count() == 0)
        return 0;
    return mFlow->heightForWidth(contentsRect().width());
}

QSize TagChipsArea::sizeHint() const
{
    return QSize(QScrollArea::sizeHint().width(), rowsHeight());
}

QSize TagChipsArea::minimumSizeHint() const
{
    int shown = 0;
    if (const QLayoutItem* first = mFlow->itemAt(0)) {
        const int row = first->sizeHint().height();
        shown = kRowsAlwaysShown * row + (kRowsAlwaysShown - 1) * mFlow->verticalSpacing();
    }
    return QSize(QScrollArea::minimumSizeHint().width(), std::min(rowsHeight(), shown));
}

bool TagChipsArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

void TagChipsArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // The rows' height depends on the width: the layout hears of it as of a changed hint,
    // not by asking a height per width, which would give the chips all the room they want.
    if (event->oldSize().width() != event->size().width())
        updateGeometry();
}
