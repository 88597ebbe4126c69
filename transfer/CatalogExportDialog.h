#pragma once

#include "transfer/CatalogExportConfig.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QRadioButton;

// The small sheet in which the user chooses which designs go into the catalog and on which
// paper. Accepting it remembers the paper size, also when the later save or print dialog is
// cancelled.
class CatalogExportDialog : public QDialog
{
    Q_OBJECT

public:
    CatalogExportDialog(QWidget* parent, int mode, int allCount, int visibleCount,
                        int selectedCount);

    CatalogExportConfig config() const;
    int selectedPageSize() const;
    void accept() override;

    QRadioButton* allButton() const { return mAll; }
    QRadioButton* visibleButton() const { return mVisible; }
    QRadioButton* selectedButton() const { return mSelected; }
    QComboBox* pageSizeCombo() const { return mPageSize; }
    QDialogButtonBox* buttons() const { return mButtons; }

private:
    QRadioButton* mAll;
    QRadioButton* mVisible;
    QRadioButton* mSelected;
    QComboBox* mPageSize;
    QDialogButtonBox* mButtons;
};
