#include "browser/ColorsBox.h"

#include "browser/ColorBoxPainter.h"
#include "properties/PropertyValues.h"
#include "uikit/TextExtent.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

ColorsBox::ColorsBox(QWidget* parent) : GSideBarBox(tr("Colors"), parent, TopBorder)
{
    setExpandable(false);

    mList = new QTreeWidget;
    mList->setFrameShape(QFrame::NoFrame);
    mList->setRootIsDecorated(false);
    mList->setSelectionMode(QAbstractItemView::NoSelection);
    mList->setFocusPolicy(Qt::ClickFocus);
    mList->setColumnCount(3);
    mList->setHeaderLabels({QString(), tr("Color name"),
                            //: Column header: the thread maker's colour chart of the colour.
                            tr("Chart")});

    QHeaderView* header = mList->header();
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->resizeSection(0, 30);
    // The chart column takes what the name leaves (see fitColumns); names and charts too long
    // for the side bar are cut short with "...", and their tool tips show them whole.
    header->setStretchLastSection(false);
    mList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mList->setTextElideMode(Qt::ElideRight);
    mList->viewport()->installEventFilter(this);

    mList->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::MinimumExpanding);
    mList->setItemDelegateForColumn(0, new ColorBoxPainter(mList, 6));
    setPanel(mList);
    fitColumns();
}

ColorsBox::~ColorsBox()
{
    if (mFile)
        mFile->threadsProp()->unregister(this);
}

void ColorsBox::setFiles(const QList<IFilePtr>& files)
{
    if (mFile) {
        mFile->threadsProp()->unregister(this);
        mFile.reset();
    }
    if (files.size() == 1) {
        mFile = files.first();
        mFile->threadsProp()->registerObserver(this);
    }
    rebuild();
}

void ColorsBox::observedObjectChanged(const Observable*)
{
    rebuild();
}

void ColorsBox::rebuild()
{
    mList->clear();
    if (!mFile)
        return;
    QList<QTreeWidgetItem*> rows;
    for (const IThreadPtr& thread : mFile->threads()) {
        if (!thread)
            continue;
        const QString name = thread->colorName();
        const QString chart = thread->chart();
        auto* item = new QTreeWidgetItem({QString(), name.isEmpty() ? undefinedText() : name,
                                          chart.isEmpty() ? undefinedText() : chart});
        item->setBackground(0, QBrush(thread->color()));
        item->setSizeHint(0, QSize(0, 30));
        item->setToolTip(1, name);
        item->setToolTip(2, chart);
        rows.append(item);
    }
    mList->addTopLevelItems(rows);
    fitColumns();
}

QString ColorsBox::undefinedText()
{
    //: A thread without a colour name or chart in the design file.
    return tr("undefined");
}

int ColorsBox::titleWidth(int column) const
{
    const QHeaderView* header = mList->header();
    // The header measures its titles in bold; a script without a bold face (Japanese, for
    // one) then gets no room after the title, which runs into the next column.
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int text = TextExtent::width(header->font(), mList->headerItem()->text(column));
    return std::max(header->sectionSizeHint(column), text + 3 * margin);
}

int ColorsBox::cellWidth(const QString& text) const
{
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, mList) + 1;
    // Rounded up: the view cuts a text short that is a fraction of a pixel too wide. A third
    // margin keeps two full columns from reading as one line.
    return TextExtent::width(mList->font(), text) + 3 * margin;
}

int ColorsBox::leastColumnWidth(int column) const
{
    // Its title, and the word for a missing name: a thread without name and chart always shows
    // both words whole.
    return std::max(titleWidth(column), cellWidth(undefinedText()));
}

void ColorsBox::fitColumns()
{
    // The widest entry of each column, but never less than its least width.
    int name = leastColumnWidth(1);
    int chart = leastColumnWidth(2);
    for (int row = 0; row < mList->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = mList->topLevelItem(row);
        name = std::max(name, cellWidth(item->text(1)));
        chart = std::max(chart, cellWidth(item->text(2)));
    }
    QHeaderView* header = mList->header();
    const int room = std::max(0, mList->viewport()->width() - header->sectionSize(0));
    // When both do not fit, the name keeps at least half of the room; the chart takes the
    // rest. (The header's own stretching of its last column leaves that column wider than the
    // room of a narrow box.)
    if (name + chart > room)
        name = std::max(std::min(name, room / 2), room - chart);
    header->resizeSection(1, name);
    header->resizeSection(2, std::max(0, room - name));
}

bool ColorsBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mList->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return GSideBarBox::eventFilter(watched, event);
}

int ColorsBox::minimumContentWidth() const
{
    return mList->header()->sectionSize(0) + leastColumnWidth(1) + leastColumnWidth(2) +
           style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}
