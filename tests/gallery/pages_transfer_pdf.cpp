// Gallery pages of the catalog export: the dialog for a PDF with a filter and a selection
// active, and the dialog for printing on US Letter with neither.

#include "Gallery.h"

#include "catalog/GlobalSettings.h"
#include "transfer/CatalogExportDialog.h"

GALLERY_PAGE(catalogExportPdf, "transfer-catalog-export-pdf")
{
    GlobalSettings().setValue(QStringLiteral("catalogPageSize"), int(QPageSize::A4));
    auto* dialog = new CatalogExportDialog(nullptr, CatalogExportPdf, 1284, 212, 7);
    dialog->setWindowFlags(Qt::Widget);
    dialog->adjustSize();
    return dialog;
}

GALLERY_PAGE(catalogExportPrint, "transfer-catalog-export-print")
{
    GlobalSettings().setValue(QStringLiteral("catalogPageSize"), int(QPageSize::Letter));
    auto* dialog = new CatalogExportDialog(nullptr, CatalogExportPrint, 86, 86, 0);
    dialog->setWindowFlags(Qt::Widget);
    dialog->adjustSize();
    return dialog;
}
