#pragma once

#include "catalog/IFile.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

// Removes previews that belong to no catalog file once the previews folder has grown beyond a
// limit. Only ever with the full list of catalog hashes: an empty list, or one with a file the
// catalog has not hashed yet, removes nothing, since the folder is shared with the Quick Look
// hosts and a missing hash would make a live preview look orphaned.
class PreviewDiskGC
{
public:
    PreviewDiskGC() = default;

    void setMaxCacheSizeMB(int mb) { maxCacheSizeMB = mb; }
    // Returns the number of orphans found (0 when nothing was done).
    int removeOrphanedPreviews(const QList<IFilePtr>& files);
    // Whether the previews folder has grown beyond the limit, so that orphans would be looked
    // for: told without the catalog's records, which a large catalog takes a while to list.
    bool isOverLimit();

    static qint64 previewDirectoryBytes(const QString& dir);
    QSet<QByteArray> existingPreviews();

private:
    QString previewDir();

    int maxCacheSizeMB = 250; // 0: remove orphans whatever the folder size
};
