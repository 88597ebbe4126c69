#include "preview/PreviewDiskGC.h"

#include "catalog/GlobalSettings.h"
#include "platform/NativeDirectory.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

const QStringList& pngFilter()
{
    static const QStringList filter{QStringLiteral("*.png")};
    return filter;
}

} // namespace

QString PreviewDiskGC::previewDir()
{
    return GlobalSettings().previewImagePath(QByteArray());
}

int PreviewDiskGC::removeOrphanedPreviews(const QList<IFilePtr>& files)
{
    if (files.isEmpty())
        return 0;
    // The folder within its bound is the usual case, and told without a look at every record.
    if (!isOverLimit())
        return 0;
    const QString dir = previewDir();
    QSet<QByteArray> keep;
    keep.reserve(files.size());
    for (const IFilePtr& file : files) {
        const QByteArray hash = file->contentHash();
        if (hash.isEmpty())
            return 0;
        keep.insert(hash);
    }
    QSet<QByteArray> orphans = existingPreviews();
    orphans.subtract(keep);
    for (const QByteArray& key : std::as_const(orphans))
        QFile::remove(GlobalSettings::previewImagePath(dir, key));
    return int(orphans.size());
}

bool PreviewDiskGC::isOverLimit()
{
    return maxCacheSizeMB == 0 || maxCacheSizeMB < previewDirectoryBytes(previewDir()) / 1048576;
}

qint64 PreviewDiskGC::previewDirectoryBytes(const QString& dir)
{
    // Every design helper process sums the folder before it adds a preview, and the folder
    // holds one file per design of the user's library: the system's calls take about half the
    // time of a directory iterator for the same entries ("*.png", hidden ones left out).
    return NativeDirectory::fileBytes(dir, ".png");
}

QSet<QByteArray> PreviewDiskGC::existingPreviews()
{
    QSet<QByteArray> keys;
    QDirIterator it(previewDir(), pngFilter(), QDir::Files);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        keys.insert(QByteArray::fromHex(name.left(name.size() - 4).toUtf8()));
    }
    return keys;
}
