#pragma once

#include "transfer/DropClassifier.h"

#include <QDialog>
#include <QList>
#include <QPair>

class QCheckBox;

// The check list of folders offered for adding when loose designs from several folders were
// dropped; every folder is checked at the start.
class DropOfferDialog : public QDialog
{
    Q_OBJECT

public:
    DropOfferDialog(QWidget* parent, const QList<DropClassifier::FolderOffer>& offers);

    // The folders of the checked boxes, in offer order.
    QStringList selectedFolders() const;
    // "Rose (12 designs)", or "Rose (1000+ designs)" when the count stopped early.
    static QString offerText(const DropClassifier::FolderOffer& offer);

    QList<QCheckBox*> checkBoxes() const;

private:
    QList<QPair<QCheckBox*, QString>> mChoices;
};
