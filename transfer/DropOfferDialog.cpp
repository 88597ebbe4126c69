/*
 * Builds the check list shown for several folder offers: one checked box per offer, labelled by
 * offerText and carrying the full path as its tooltip, followed by Add and Cancel. mChoices pairs
 * each box with its folder, so selectedFolders can read the checked folders after exec, in offer
 * order.
 */
#include "transfer/DropOfferDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DropOfferDialog::DropOfferDialog(QWidget* parent,
                                 const QList<DropClassifier::FolderOffer>& offers)
    : QDialog(parent)
{
    setWindowTitle(tr("Add folders"));
    setMinimumWidth(400);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    auto* label =
        new QLabel(tr("Add the folders containing the dropped designs to your library?"), this);
    label->setWordWrap(true);
    layout->addWidget(label);
    for (const DropClassifier::FolderOffer& offer : offers) {
        auto* box = new QCheckBox(offerText(offer), this);
        box->setChecked(true);
        box->setToolTip(offer.folder);
        layout->addWidget(box);
        // The folder path is stored beside the box, because the box text holds only the display
        // name and the count.
        mChoices.append({box, offer.folder});
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    //: Button (verb): add the checked folders to the library.
    QPushButton* add = buttons->addButton(tr("Add"), QDialogButtonBox::AcceptRole);
    add->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString DropOfferDialog::offerText(const DropClassifier::FolderOffer& offer)
{
    const QString name = DropClassifier::folderDisplayName(offer.folder);
    //: %1 is a folder's name; the count stopped early, the folder holds at least this many.
    if (offer.truncated)
        return tr("%1 (%Ln+ designs)", nullptr, offer.designCount).arg(name);
    //: %1 is a folder's name.
    return tr("%1 (%Ln designs)", nullptr, offer.designCount).arg(name);
}

QStringList DropOfferDialog::selectedFolders() const
{
    QStringList folders;
    for (const auto& choice : mChoices)
        if (choice.first->isChecked())
            folders.append(choice.second);
    return folders;
}

QList<QCheckBox*> DropOfferDialog::checkBoxes() const
{
    // The boxes come back in offer order, the same order selectedFolders uses.
    QList<QCheckBox*> boxes;
    for (const auto& choice : mChoices)
        boxes.append(choice.first);
    return boxes;
}
