#include "browser/GridListView.h"

#include "browser/EmbroideryGridDelegate.h"
#include "browser/GridListViewAccessible.h"
#include "browser/WidgetStyles.h"
#include "foundation/Contexts.h"
#include "foundation/OnboardingHook.h"
#include "uikit/GWidgetStyles.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Used as both the spacing between tiles and the margin around them.
constexpr int kSpacing = 20;

void installAccessibilityOnce()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(gridListViewA11yFactory);
}

QLabel* hintLabel(QWidget* panel, const char* name, const QMargins& margins, bool wraps)
{
    auto* label = new QLabel(panel);
    label->setObjectName(QLatin1String(name));
    // The hints name the user's folders: shown as written, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setContentsMargins(margins);
    if (wraps) {
        label->setWordWrap(true);
        QSizePolicy policy = label->sizePolicy();
        policy.setHeightForWidth(true);
        label->setSizePolicy(policy);
    }
    return label;
}

// The width a label of the hint panel needs to show its text without wrapping; zero when it
// shows nothing.
int unwrappedWidth(const QLabel* label)
{
    if (label->isHidden() || label->text().isEmpty())
        return 0;
    const QMargins margins = label->contentsMargins();
    const QRect text = label->fontMetrics().boundingRect(
        QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), Qt::AlignLeft, label->text());
    return text.width() + margins.left() + margins.right();
}

} // namespace

GridListView::GridListView(QWidget* parent) : QListView(parent)
{
    installAccessibilityOnce();

    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setLayoutMode(QListView::SinglePass);
    setUniformItemSizes(true);

    mDelegate = new EmbroideryGridDelegate(this);
    setItemDelegate(mDelegate);
    connect(mDelegate, &EmbroideryGridDelegate::menuButtonPressed, this,
            &GridListView::tileMenuButtonPressed);

    setFrameShape(QFrame::NoFrame);
    GWidgetStyles::set(this, WidgetStyles::GridView, true);

    setSpacing(kSpacing);
    buildHintPanel();

    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionRectVisible(true);
    setAutoScroll(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    viewport()->setAttribute(Qt::WA_Hover);
}

void GridListView::buildHintPanel()
{
    mHintPanel = new QWidget(viewport());
    mHintPanel->setObjectName(QStringLiteral("hintPanel"));
    mTitle = hintLabel(mHintPanel, "hintTitle", QMargins(0, 0, 0, 0), true);
    mSubtitle = hintLabel(mHintPanel, "hintSubtitle", QMargins(0, 0, 0, 10), true);
    mIllustration = hintLabel(mHintPanel, "hintIllustration", QMargins(0, 0, 0, 10), false);
    mFootnote = hintLabel(mHintPanel, "hintFootnote", QMargins(0, 10, 0, 0), true);
    GWidgetStyles::set(mFootnote, WidgetStyles::HintFootnote, true);

    mButton = new QPushButton(mHintPanel);
    mButton->setObjectName(QStringLiteral("hintButton"));
    connect(mButton, &QPushButton::clicked, this, &GridListView::hintActionClicked);

    auto* layout = new QVBoxLayout(mHintPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    mButtonRow = new QHBoxLayout;
    mButtonRow->setSpacing(10);
    mButtonRow->addStretch();
    mButtonRow->addWidget(mButton);
    mButtonRow->addStretch();
    layout->addWidget(mTitle);
    layout->addWidget(mSubtitle);
    layout->addWidget(mIllustration);
    layout->addLayout(mButtonRow);
    layout->addWidget(mFootnote);
    mHintPanel->hide();
}

void GridListView::setZoomScale(double z)
{
    mDelegate->setZoom(z);
    doItemsLayout();
    viewport()->update();
    updateVisibleCapacity();
}

void GridListView::setMenuOpenIndex(const QModelIndex& index)
{
    mDelegate->setMenuOpenIndex(index);
    viewport()->update();
}

void GridListView::setSecondaryHintButtons(const QStringList& texts)
{
    while (mSecondaryButtons.size() < texts.size()) {
        const int index = int(mSecondaryButtons.size());
        auto* button = new QPushButton(mHintPanel);
        button->setObjectName(QStringLiteral("hintSecondaryButton%1").arg(index));
        connect(button, &QPushButton::clicked, this,
                [this, index] { Q_EMIT hintSecondaryActionClicked(index); });
        // Just before the trailing stretch.
        mButtonRow->insertWidget(mButtonRow->count() - 1, button);
        mSecondaryButtons.append(button);
    }
    for (int i = 0; i < mSecondaryButtons.size(); ++i) {
        QPushButton* button = mSecondaryButtons.at(i);
        const bool used = i < texts.size();
        button->setText(used ? texts.at(i) : QString());
        button->setVisible(used);
    }
}

void GridListView::setCenteredHint(const CenteredHint& hint)
{
    const bool hasPixmap = !hint.pixmap.isNull();
    mIllustration->setPixmap(hint.pixmap);
    mTitle->setText(hint.title);
    mSubtitle->setText(hint.subtitle);
    mButton->setText(hint.buttonText);
    setSecondaryHintButtons(hint.secondaryButtons);
    mFootnote->setText(hint.footnote);

    QFont titleFont = mSubtitle->font();
    if (hasPixmap) {
        if (titleFont.pointSizeF() > 0)
            titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
        else
            titleFont.setPixelSize(qRound(titleFont.pixelSize() * 1.4));
        titleFont.setWeight(QFont::Bold);
    } else {
        titleFont.setWeight(QFont::Normal);
    }
    mTitle->setFont(titleFont);
    mTitle->setForegroundRole(hasPixmap ? QPalette::Text : QPalette::PlaceholderText);

    if (hasPixmap)
        GWidgetStyles::set(mButton, WidgetStyles::PrimaryButton, true);
    else
        GWidgetStyles::clear(mButton);

    if (hasPixmap != mFirstStartStyle) {
        mFirstStartStyle = hasPixmap;
        GWidgetStyles::set(
            this, hasPixmap ? WidgetStyles::GridViewFirstStart : WidgetStyles::GridView, true);
    }

    mSubtitle->setVisible(!hint.subtitle.isEmpty());
    mButton->setVisible(!hint.buttonText.isEmpty());
    mFootnote->setVisible(!hint.footnote.isEmpty());
    mHintPanel->setVisible(!hint.title.isEmpty());
    repositionHintWidgets();
}

int GridListView::panelHeightForWidth(int width) const
{
    return std::max(mHintPanel->heightForWidth(width), mHintPanel->sizeHint().height());
}

void GridListView::repositionHintWidgets()
{
    if (mTitle->text().isEmpty())
        return;
    const int viewWidth = viewport()->width();
    const int viewHeight = viewport()->height();
    const QPixmap pixmap = mIllustration->pixmap();
    const bool fits = !pixmap.isNull() &&
                      viewWidth >= int(std::ceil(pixmap.deviceIndependentSize().width())) + 80;
    mIllustration->setVisible(fits);

    // A wrapping label asks for a narrow width of its own (a fraction of 80 average Latin
    // letters), which breaks short sentences, and those of other scripts sooner. The panel
    // gets the width of its widest text instead, up to a comfortable reading line; a longer
    // text is given lines of about even length rather than a last line of one word.
    const int readingLine = mSubtitle->fontMetrics().averageCharWidth() * 90;
    int textWidth = 0;
    for (const QLabel* label : {mTitle, mSubtitle, mFootnote})
        textWidth = std::max(textWidth, unwrappedWidth(label));
    if (textWidth > readingLine) {
        const int lines = (textWidth + readingLine - 1) / readingLine;
        // An eighth more than the even share, for the words that do not fit at a line's end.
        textWidth = std::min(readingLine, textWidth / lines + textWidth / (8 * lines));
    }
    auto measure = [&](int& w, int& h) {
        w = std::min(viewWidth - 40, std::max(mHintPanel->sizeHint().width(), textWidth));
        h = panelHeightForWidth(w);
    };
    int w = 0;
    int h = 0;
    measure(w, h);
    if (mIllustration->isVisibleTo(mHintPanel) && h > viewHeight) {
        mIllustration->hide();
        measure(w, h);
    }
    mHintPanel->setGeometry((viewWidth - w) / 2, (viewHeight - h) / 2, w, h);
}

void GridListView::setBottomStripHint(const QString& text)
{
    if (text == mBottomStripText)
        return;
    mBottomStripText = text;
    updateGeometries();
    viewport()->update();
}

QRect GridListView::bottomStripContentRect() const
{
    if (mBottomStripText.isEmpty() || !model())
        return QRect();
    const int rows = model()->rowCount(rootIndex());
    if (rows <= 0)
        return QRect();
    const int bottom = visualRect(model()->index(rows - 1, 0, rootIndex())).bottom();
    return QRect(0, bottom + verticalScrollBar()->value() + 21, viewport()->width(),
                 QFontMetrics(font()).height());
}

void GridListView::reserveRoomForBottomStrip()
{
    if (mReserving)
        return;
    const QRect strip = bottomStripContentRect();
    if (strip.isNull())
        return;
    const int needed = std::max(0, strip.bottom() + 21 - viewport()->height());
    QScrollBar* bar = verticalScrollBar();
    if (bar->maximum() >= needed)
        return;
    mReserving = true;
    bar->setRange(0, needed);
    bar->setPageStep(viewport()->height());
    mReserving = false;
}

void GridListView::updateGeometries()
{
    QListView::updateGeometries();
    reserveRoomForBottomStrip();
}

void GridListView::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    const QRect strip = bottomStripContentRect();
    if (strip.isNull())
        return;
    QPainter painter(viewport());
    painter.setPen(QColor(128, 128, 128));
    painter.drawText(strip.translated(0, -verticalScrollBar()->value()), Qt::AlignCenter,
                     mBottomStripText);
}

void GridListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    repositionHintWidgets();
    updateVisibleCapacity();
}

int GridListView::columnsForWidth(int width, int cellWidth, int spacing, int margin)
{
    return std::max(1, (width + spacing - 2 * margin) / (cellWidth + spacing));
}

int GridListView::rowsForHeight(int height, int cellHeight, int spacing, int margin)
{
    const double rows = std::ceil(double(height + spacing - 2 * margin) / (cellHeight + spacing));
    return rows <= 0 ? 1 : int(rows) + 1;
}

int GridListView::visibleItemCapacity() const
{
    const QSize size = viewport()->size();
    return columnsForWidth(size.width(), mDelegate->cellWidth(), kSpacing, kSpacing) *
           rowsForHeight(size.height(), mDelegate->cellHeight(), kSpacing, kSpacing);
}

void GridListView::updateVisibleCapacity()
{
    const int capacity = visibleItemCapacity();
    if (capacity == mVisibleCapacity)
        return;
    mVisibleCapacity = capacity;
    Q_EMIT visibleCapacityChanged(capacity);
}

void GridListView::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_D && modifiers == Qt::ControlModifier) ||
        (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier)) {
        clearSelection();
        return;
    }
    if (event->key() == Qt::Key_Space) {
        Q_EMIT openSelection();
        return;
    }
    QListView::keyPressEvent(event);
}

void GridListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    OnboardingHook::record(Contexts::CenterView, QStringLiteral("design double-clicked"));
    Q_EMIT openSelection();
}

QItemSelectionModel::SelectionFlags GridListView::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const
{
    if (event && index.isValid() &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            option.rect = visualRect(index);
            if (mDelegate->isButtonAt(option, mouse->position().toPoint()))
                return QItemSelectionModel::NoUpdate;
        }
    }
    return QListView::selectionCommand(index, event);
}
