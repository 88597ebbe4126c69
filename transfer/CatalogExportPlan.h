#pragma once

#include "catalog/IFile.h"
#include "transfer/CatalogExportConfig.h"

// Which designs a catalog contains: the scope the user chose, then only the designs that
// could be read.
namespace CatalogExportPlan {

enum Outcome : int
{
    AllValid = 0,
    SomeInvalid = 1,
    Empty = 2,
    NoneValid = 3,
    Aborted = 4,
};

struct Result
{
    int outcome = Empty;
    IFileList validFiles; // in the order of the input list
    int totalCount = 0;
    int validCount() const { return int(validFiles.size()); }
};

// The lists are handed in, not looked up; an unknown scope means every design.
IFileList resolveScope(const IFileList& all, const IFileList& visible, const IFileList& selected,
                       int scope);
Result classify(const IFileList& files, bool aborted);
// Only the sizes the catalog dialog offers are worth remembering.
bool shouldRemember(int pageSizeId);

} // namespace CatalogExportPlan
