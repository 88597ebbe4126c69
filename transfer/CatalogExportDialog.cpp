/*
 * Builds the catalog sheet: three exclusive design choices labelled with their counts, a
 * paper-size combo with two entries, and an accept button whose text follows the mode. The
 * constructor picks the default design choice from the counts. config() reads the checked button
 * and the combo back into a CatalogExportConfig, and accept() stores the chosen paper size through
 * PageSizeDefaults before the sheet closes.
 */
#include "transfer/CatalogExportDialog.h"

#include "transfer/PageSizeDefaults.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CatalogExportDialog::CatalogExportDialog(QWidget* parent, int mode, int allCount,
                                         int visibleCount, int selectedCount)
    : QDialog(parent, Qt::Sheet)
{
    setWindowTitle(tr("Export Catalog"));
    setMinimumWidth(300);
    auto* layout = new QVBoxLayout(this);

    //: Title of the box that chooses which designs go into the catalog (noun, plural).
    auto* designs = new QGroupBox(tr("Designs"), this);
    auto* designsLayout = new QVBoxLayout(designs);
    //: The number in parentheses counts the designs of this choice.
    mAll = new QRadioButton(tr("All designs (%Ln)", nullptr, allCount), designs);
    //: The designs that the filters leave in the grid; the number counts them.
    mVisible = new QRadioButton(tr("Currently visible designs (%Ln)", nullptr, visibleCount),
                                designs);
    mSelected = new QRadioButton(tr("Selected designs (%Ln)", nullptr, selectedCount), designs);
    auto* group = new QButtonGroup(designs);
    group->setExclusive(true);
    for (QRadioButton* button : {mAll, mVisible, mSelected}) {
        group->addButton(button);
        designsLayout->addWidget(button);
    }
    // The visible choice is hidden when the filters leave every design in view, because it would
    // then list the same designs as the first choice.
    mVisible->setVisible(visibleCount != allCount);
    // Selected is disabled without a selection, so it cannot be chosen with a count of zero.
    mSelected->setEnabled(selectedCount > 0);
    // The default goes to a selection first, then to Visible only when the filters hid some
    // designs but not all. For example, with all 10, visible 4 and selected 0, Visible is checked;
    // with visible 0 or 10, All is checked.
    if (selectedCount >= 1)
        mSelected->setChecked(true);
    else if (visibleCount > 0 && visibleCount < allCount)
        mVisible->setChecked(true);
    else
        mAll->setChecked(true);
    layout->addWidget(designs);

    auto* paper = new QGroupBox(tr("Paper size"), this);
    auto* paperLayout = new QVBoxLayout(paper);
    mPageSize = new QComboBox(paper);
    mPageSize->setObjectName(QStringLiteral("catalogPageSizeCombo"));
    //: Paper size (ISO A4).
    mPageSize->addItem(tr("A4"), int(QPageSize::A4));
    //: Paper size (8.5 x 11 inches).
    mPageSize->addItem(tr("US Letter"), int(QPageSize::Letter));
    // findData answers -1 when the remembered size is neither of the two entries; the combo then
    // keeps its first entry, A4.
    const int current = mPageSize->findData(PageSizeDefaults::current());
    if (current >= 0)
        mPageSize->setCurrentIndex(current);
    paperLayout->addWidget(mPageSize);
    layout->addWidget(paper);

    mButtons = new QDialogButtonBox(this);
    //: Buttons (verbs): print the catalog, or save it as a PDF file.
    mButtons->addButton(mode == CatalogExportPrint ? tr("Print") : tr("Save PDF"),
                        QDialogButtonBox::AcceptRole);
    mButtons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(mButtons);
    mButtons->setFocus();
    connect(mButtons, &QDialogButtonBox::accepted, this, &CatalogExportDialog::accept);
    connect(mButtons, &QDialogButtonBox::rejected, this, &CatalogExportDialog::reject);
}

int CatalogExportDialog::selectedPageSize() const
{
    bool ok = false;
    const int id = mPageSize->currentData().toInt(&ok);
    // A4 is also the answer when the current item carries no integer, for example when the combo
    // has no current item.
    return ok ? id : int(QPageSize::A4);
}

CatalogExportConfig CatalogExportDialog::config() const
{
    CatalogExportConfig config;
    config.overview = true;
    config.pageSize = QPageSize::PageSizeId(selectedPageSize());
    // Anything neither All nor Selected counts as Visible; the constructor checks a hidden Visible
    // button only when some designs are filtered out.
    if (mAll->isChecked())
        config.scope = CatalogScopeAll;
    else if (mSelected->isChecked())
        config.scope = CatalogScopeSelected;
    else
        config.scope = CatalogScopeVisible;
    return config;
}

void CatalogExportDialog::accept()
{
    // The size is stored here, before the base class closes the sheet, so it is kept even if
    // config() is never read afterwards.
    PageSizeDefaults::remember(selectedPageSize());
    QDialog::accept();
}
