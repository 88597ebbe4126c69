#include "browser/ReadFailureNote.h"

#include "preview/PreviewCache.h"

QString ReadFailureNote::of(const IFilePtr& file)
{
    const PreviewCache* cache = PreviewCache::liveInstance();
    const QString reason = cache ? cache->failureReason(file) : QString();
    if (reason.isEmpty())
        return QString();
    //: Said of a design in its tile's tooltip, under the file name, and in the Properties box;
    //: %1 is the reason, often the system's own words ("Permission denied").
    return tr("Cannot be read: %1").arg(reason);
}
