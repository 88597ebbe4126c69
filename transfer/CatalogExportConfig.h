#pragma once

#include <QPageSize>

// What a catalog export produces.
enum CatalogExportMode : int
{
    CatalogExportPdf = 0,
    CatalogExportPrint = 1,
};

// Which designs go into the catalog.
enum CatalogDesignScope : int
{
    CatalogScopeAll = 0,
    CatalogScopeVisible = 1,
    CatalogScopeSelected = 2,
};

// The choices of the catalog dialog.
struct CatalogExportConfig
{
    // Without the overview the catalog has no design pages.
    bool overview = true;
    QPageSize::PageSizeId pageSize = QPageSize::A4;
    CatalogDesignScope scope = CatalogScopeAll;
};
