#include "browser/ColorsBox.h"

#include "browser/ColorBoxPainter.h"
#include "properties/PropertyValues.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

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
    mList->resizeColumnToContents(1);
    mList->resizeColumnToContents(2);

    mList->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::MinimumExpanding);
    mList->setItemDelegateForColumn(0, new ColorBoxPainter(mList, 6));
    setPanel(mList);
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
        auto* item = new QTreeWidgetItem(
            //: A thread without a colour name or chart in the design file.
            {QString(), name.isEmpty() ? tr("undefined") : name,
             chart.isEmpty() ? tr("undefined") : chart});
        item->setBackground(0, QBrush(thread->color()));
        item->setSizeHint(0, QSize(0, 30));
        rows.append(item);
    }
    mList->addTopLevelItems(rows);
    mList->resizeColumnToContents(1);
    mList->resizeColumnToContents(2);
}

int ColorsBox::minimumContentWidth() const
{
    const QHeaderView* header = mList->header();
    return header->sectionSize(0) + header->sectionSizeHint(1) + header->sectionSizeHint(2) +
           style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}
