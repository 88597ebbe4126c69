/*
 * Decides which designs a catalog contains. resolveScope picks one of three lists handed in by the
 * caller, classify keeps the valid designs and names the outcome, and shouldRemember defers to
 * PageSizeDefaults.
 */
#include "transfer/CatalogExportPlan.h"

#include "transfer/PageSizeDefaults.h"

namespace CatalogExportPlan {

IFileList resolveScope(const IFileList& all, const IFileList& visible, const IFileList& selected,
                       int scope)
{
    switch (scope) {
    case CatalogScopeSelected: return selected;
    case CatalogScopeVisible: return visible;
    default: return all;
    }
}

Result classify(const IFileList& files, bool aborted)
{
    Result result;
    result.totalCount = int(files.size());
    // An abort wins before any check: validFiles stays empty, but totalCount still reports the
    // input size.
    if (aborted) {
        result.outcome = Aborted;
        return result;
    }
    // An empty list keeps the default outcome Empty.
    if (files.isEmpty())
        return result;
    for (const IFilePtr& file : files) {
        // Null entries count as invalid.
        if (file && file->isValid())
            result.validFiles.append(file);
    }
    // For example, 5 files with 3 valid give SomeInvalid, and 5 with 0 valid give NoneValid.
    if (result.validFiles.isEmpty())
        result.outcome = NoneValid;
    else if (result.validCount() < result.totalCount)
        result.outcome = SomeInvalid;
    else
        result.outcome = AllValid;
    return result;
}

bool shouldRemember(int pageSizeId)
{
    return PageSizeDefaults::isOffered(pageSizeId);
}

} // namespace CatalogExportPlan
