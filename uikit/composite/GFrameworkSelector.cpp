/*
 * Builds the framework dialog. setupUi lays out the widgets, and the constructor fills a standard
 * item model with one title row and one row per framework for each section. The list shows that
 * model through a case-insensitive filter proxy, with a selection model on the proxy. Typing
 * filters the list, and finishing the edit or pressing Down selects the first selectable row. OK
 * or a double-click passes the row to acceptRow, which stores the identifier from Qt::UserRole and
 * accepts. The delegate recognises title rows by their leading kTitleMark and draws them as
 * headings.
 */
#include "uikit/composite/GFrameworkSelector.h"

#include "editors/GTextButton.h"
#include "uikit/DesktopLinks.h"
#include "uikit/GFrameworkDescription.h"
#include "uikit/KitServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
// Section title rows begin with this mark; addSection puts it in twice and the delegate strips
// every occurrence before drawing.
const QString kTitleMark = QStringLiteral("---");
// Holds the text the filter proxy matches; a row without it has an empty filter value, so any
// non-empty filter hides it.
constexpr int kFilterRole = Qt::UserRole + 1;
} // namespace

void Ui_GFrameworkSelector::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("GFrameworkSelector"));
    dialog->resize(502, 635);
    mainLayout = new QHBoxLayout(dialog);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(20);
    mainLayout->setContentsMargins(20, 20, 20, 20);
    rightLayout = new QVBoxLayout;
    rightLayout->setObjectName(QStringLiteral("rightLayout"));
    rightLayout->setSpacing(12);
    selectFrameworkLabel = new QLabel(dialog);
    selectFrameworkLabel->setObjectName(QStringLiteral("selectFrameworkLabel"));
    selectFrameworkLabel->setContextMenuPolicy(Qt::NoContextMenu);
    rightLayout->addWidget(selectFrameworkLabel);
    frameworkList = new QListView(dialog);
    frameworkList->setObjectName(QStringLiteral("frameworkList"));
    frameworkList->setViewMode(QListView::ListMode);
    rightLayout->addWidget(frameworkList);
    filterLineEdit = new QLineEdit(dialog);
    filterLineEdit->setObjectName(QStringLiteral("filterLineEdit"));
    rightLayout->addWidget(filterLineEdit);
    rightLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    applyDefaultsCheckbox = new QCheckBox(dialog);
    applyDefaultsCheckbox->setObjectName(QStringLiteral("applyDefaultsCheckbox"));
    applyDefaultsCheckbox->setChecked(true);
    rightLayout->addWidget(applyDefaultsCheckbox);
    rightHorizontalLayout = new QHBoxLayout;
    rightHorizontalLayout->setObjectName(QStringLiteral("rightHorizontalLayout"));
    createExporterLabel = new GTextButton(dialog);
    createExporterLabel->setObjectName(QStringLiteral("createExporterLabel"));
    rightHorizontalLayout->addWidget(createExporterLabel);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    rightHorizontalLayout->addWidget(buttonBox);
    rightLayout->addLayout(rightHorizontalLayout);
    mainLayout->addLayout(rightLayout);
    mainLayout->setStretch(0, 2);
    QWidget::setTabOrder(frameworkList, filterLineEdit);
    QWidget::setTabOrder(filterLineEdit, applyDefaultsCheckbox);
    // Sets every translatable text once the widgets exist.
    retranslateUi(dialog);
}

void Ui_GFrameworkSelector::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("GFrameworkSelector", "Convert to framework"));
    selectFrameworkLabel->setText(
        QCoreApplication::translate("GFrameworkSelector", "<b>Convert to framework:</b>"));
    //: Grey text inside the empty field that filters the list of frameworks.
    filterLineEdit->setPlaceholderText(QCoreApplication::translate("GFrameworkSelector", "Search"));
    applyDefaultsCheckbox->setText(QCoreApplication::translate(
        "GFrameworkSelector", "Update project settings to recommended values"));
}

void GFrameworkListRenderDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    // Ordinary rows keep the default painting; only rows starting with the title mark are drawn as
    // headings.
    if (!text.startsWith(kTitleMark)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // "------popular" becomes "popular".
    const QString title = QString(text).remove(kTitleMark);
    const QRect r = option.rect;
    const int tw = QFontMetrics(option.font).horizontalAdvance(title);
    // The text is centred in the row. For a row 400 wide at left 0 and a title 60 wide, x = 170,
    // the left rule runs from 0 to 160 and the right rule from 240 to the row's right edge,
    // leaving 10 pixels on each side.
    const double x = r.width() * 0.5 - tw * 0.5 + r.left();
    painter->save();
    QPen pen(QApplication::palette().color(QPalette::Dark));
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setFont(option.font);
    painter->drawText(QRectF(x, r.top(), r.width(), r.height()), title, QTextOption());
    const int y = (r.top() + r.bottom()) / 2;
    painter->drawLine(r.left(), y, int(x - 10), y);
    painter->drawLine(int(tw + x + 10), y, r.right(), y);
    painter->restore();
}

QSize GFrameworkListRenderDelegate::sizeHint(const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    // A title row is one line of the item font high, shorter than the 40-pixel framework rows.
    if (index.data(Qt::DisplayRole).toString().startsWith(kTitleMark))
        return QSize(4, QFontMetrics(option.font).height());
    return QStyledItemDelegate::sizeHint(option, index);
}

GFrameworkSelector::GFrameworkSelector(QWidget* parent,
                                       QList<const GFrameworkDescription*>& popular,
                                       QList<const GFrameworkDescription*>& generic,
                                       const QList<const GFrameworkDescription*>& all,
                                       const QString& currentFramework)
    : QDialog(parent, Qt::Sheet), mCurrentFramework(currentFramework)
{
    // As a window-modal sheet, the dialog blocks only its parent window.
    setWindowModality(Qt::WindowModal);
    mUi.setupUi(this);
    mOkButton = mUi.buttonBox->button(QDialogButtonBox::Ok);
    // A non-empty current framework means a conversion: only then is the defaults checkbox shown
    // and OK relabelled.
    mUi.applyDefaultsCheckbox->setVisible(!currentFramework.isEmpty());
    if (!currentFramework.isEmpty())
        mOkButton->setText(tr("Convert"));
    mUi.filterLineEdit->setFocus();

    mUi.createExporterLabel->setText(tr("Create your own data format..."));
    mUi.createExporterLabel->setLinkMode();
    connect(mUi.createExporterLabel, &QAbstractButton::clicked, this,
            &GFrameworkSelector::createExporterClicked);
    connect(mOkButton, &QPushButton::clicked, this, &GFrameworkSelector::createButtonClicked);
    connect(mUi.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The three models have no Qt parent; the destructor deletes them.
    mItemModel = new QStandardItemModel;
    mFilterModel = new QSortFilterProxyModel;
    mFilterModel->setSourceModel(mItemModel);
    mFilterModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    mFilterModel->setFilterRole(kFilterRole);
    // The selection model works on the proxy, so every index it holds or receives is a proxy index
    // and must be mapped to reach an item.
    mSelectionModel = new QItemSelectionModel(mFilterModel);
    mUi.frameworkList->setModel(mFilterModel);
    mUi.frameworkList->setSelectionModel(mSelectionModel);
    connect(mSelectionModel, &QItemSelectionModel::selectionChanged, this,
            &GFrameworkSelector::frameworkSelectionChanged);
    connect(mUi.frameworkList, &QAbstractItemView::doubleClicked, this,
            &GFrameworkSelector::frameworkDoubleClicked);
    connect(mUi.filterLineEdit, &QLineEdit::textChanged, this, &GFrameworkSelector::setFilter);
    connect(mUi.filterLineEdit, &QLineEdit::editingFinished, this,
            &GFrameworkSelector::filterFinished);
    // The Down key inside the filter field, and only there, runs filterFinished just as finishing
    // the edit does.
    auto* down = new QShortcut(QKeySequence(QKeySequence::MoveToNextLine), mUi.filterLineEdit,
                               nullptr, nullptr, Qt::WidgetShortcut);
    connect(down, &QShortcut::activated, this, &GFrameworkSelector::filterFinished);

    //: Heading of a section in the list of frameworks.
    addSection(tr("popular"), popular, true);
    // Passing true here and for popular leaves those rows without filter text, so while a filter
    // is typed the matches come only from the all section.
    addSection(tr("generic"), generic, true);
    //: Heading of a section in the list of frameworks: every framework.
    addSection(tr("all"), all, false);
    mUi.frameworkList->setItemDelegate(new GFrameworkListRenderDelegate(this));
    // Nothing emits selectionChanged when no row was preselected, so this call disables OK for
    // that case.
    frameworkSelectionChanged();
}

GFrameworkSelector::~GFrameworkSelector()
{
    // Detaches the view first. It then deletes the selection model before the proxy it watches,
    // and the proxy before its source.
    mUi.frameworkList->setModel(nullptr);
    delete mSelectionModel;
    delete mFilterModel;
    delete mItemModel;
}

bool GFrameworkSelector::applyDefaultSettingsChecked() const
{
    return mUi.applyDefaultsCheckbox->isChecked();
}

void GFrameworkSelector::setTitle(const QString& windowTitle, const QString& labelText)
{
    setWindowTitle(windowTitle);
    mUi.selectFrameworkLabel->setText(labelText);
}

void GFrameworkSelector::addSection(const QString& title,
                                    const QList<const GFrameworkDescription*>& frameworks,
                                    bool withoutFilterTexts)
{
    auto* item = new QStandardItem(kTitleMark + kTitleMark + title);
    // With no flags the title is neither enabled nor selectable, which filterFinished relies on.
    // It also carries no identifier, so acceptRow never accepts it.
    item->setFlags(Qt::NoItemFlags);
    mItemModel->appendRow(item);
    addFrameworksToList(frameworks, withoutFilterTexts);
}

void GFrameworkSelector::addFrameworksToList(const QList<const GFrameworkDescription*>& frameworks,
                                             bool withoutFilterTexts)
{
    for (const GFrameworkDescription* f : frameworks) {
        auto* item = new QStandardItem(f->icon(), f->displayName());
        item->setEditable(false);
        item->setSizeHint(QSize(item->sizeHint().width(), 40));
        // The framework identifier, read back by acceptRow.
        item->setData(f->identifier(), Qt::UserRole);
        // Deprecated entries in a filtered section also get no filter text, so they vanish
        // whenever a filter is typed.
        if (!withoutFilterTexts &&
            !f->displayName().contains(QLatin1String("deprecated"), Qt::CaseInsensitive))
            item->setData(f->displayName(), kFilterRole);
        mItemModel->appendRow(item);
        // A framework can be listed in several sections; the selection check makes only its first
        // row selected.
        if (f->identifier() == mCurrentFramework && !mSelectionModel->hasSelection()) {
            // The new item is mapped to the proxy because the selection model works on the proxy.
            const QModelIndex index = mFilterModel->mapFromSource(item->index());
            mSelectionModel->select(index, QItemSelectionModel::ClearAndSelect);
        }
    }
    if (!frameworks.isEmpty())
        mUi.frameworkList->setIconSize(QSize(32, 32));
}

void GFrameworkSelector::acceptRow(const QModelIndex& proxyIndex)
{
    const QModelIndex source = mFilterModel->mapToSource(proxyIndex);
    const QStandardItem* item = mItemModel->itemFromIndex(source);
    if (!item)
        return;
    // Title rows carry no identifier, so for them the stored value becomes empty and the dialog
    // stays open.
    mSelectedFramework = item->data(Qt::UserRole).toString();
    if (!mSelectedFramework.isEmpty())
        accept();
}

void GFrameworkSelector::createButtonClicked()
{
    // The list has one column, so the first selected index is the selected row.
    const QModelIndexList rows = mSelectionModel->selectedIndexes();
    if (rows.isEmpty())
        return;
    acceptRow(rows.first());
}

void GFrameworkSelector::frameworkDoubleClicked(const QModelIndex& index)
{
    acceptRow(index);
}

void GFrameworkSelector::frameworkSelectionChanged()
{
    // OK is enabled, and is the default button, only when exactly one index is selected.
    const bool one = mSelectionModel->selectedIndexes().size() == 1;
    mOkButton->setEnabled(one);
    mOkButton->setDefault(one);
}

void GFrameworkSelector::setFilter(const QString& text)
{
    mFilterModel->setFilterFixedString(text);
    // Any change of filter text drops the selection, which disables OK until a row is chosen
    // again.
    mSelectionModel->clearSelection();
}

void GFrameworkSelector::filterFinished()
{
    mUi.frameworkList->setFocus();
    // Scans in proxy order, taking the first visible selectable row and skipping section titles.
    // It also makes that row current, so the arrow keys continue from there.
    for (int row = 0; row < mFilterModel->rowCount(); ++row) {
        const QModelIndex index = mFilterModel->index(row, 0);
        if (index.flags() & Qt::ItemIsSelectable) {
            mSelectionModel->select(index, QItemSelectionModel::ClearAndSelect |
                                               QItemSelectionModel::Rows);
            mSelectionModel->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            return;
        }
    }
}

void GFrameworkSelector::createExporterClicked()
{
    const QUrl url = KitServices::link(QStringLiteral("custom-exporter"));
    // Opens nothing when the service gives no link for the key.
    if (!url.isEmpty())
        DesktopLinks::open(url.toString());
}
