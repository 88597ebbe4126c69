/*
 * Builds design-file records in an in-memory project and puts finished previews into the shared
 * preview cache for the browser tests. Every change to the records replaces the project's whole
 * file list through setFiles rather than editing it in place.
 */
#include "browser_fixture.h"

#include "preview/PreviewCache.h"

#include <QCryptographicHash>

CatalogFixture::CatalogFixture() : project(new Project) {}

IFileList CatalogFixture::addAll(const QStringList& paths)
{
    IFileList added;
    for (const QString& path : paths) {
        // Each record is created with the project passed in and held by a QSharedPointer.
        QSharedPointer<File> file(new File(project.data()));
        file->setAbsoluteFilePath(path);
        added.append(file);
    }
    // One setFiles call for the whole batch; the returned list keeps the given order, whatever
    // order the catalog keeps.
    project->setFiles(project->files() + added);
    return added;
}

IFilePtr CatalogFixture::add(const QString& path, const QSizeF& sizeMm, const QStringList& tags)
{
    QSharedPointer<File> file(new File(project.data()));
    file->setAbsoluteFilePath(path);
    file->setDesignSize(sizeMm);
    // An empty tag list leaves the record's tags untouched.
    if (!tags.isEmpty())
        file->setTags(tags);
    project->setFiles(project->files() + IFileList{file});
    return file;
}

void CatalogFixture::remove(const IFilePtr& file)
{
    IFileList files = project->files();
    // removeOne drops the first equal pointer only; a record not in the list leaves it unchanged.
    files.removeOne(file);
    project->setFiles(files);
}

void CatalogFixture::setMissing(const QStringList& folders)
{
    // The missing folders are set without an undo entry, but the change is still announced.
    project->missingSmartFoldersProp()->setValueWithoutUndoAndAnnounceChange(folders);
}

const QString Untagged = QStringLiteral("<untagged>");

QStringList pathsOf(const IFileList& files)
{
    QStringList paths;
    for (const IFilePtr& file : files)
        paths.append(file->absoluteFilePath());
    return paths;
}

QImage solidImage(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

void seedPreview(const IFilePtr& file, const QImage& image, int size)
{
    // The MD5 of the path is used only when the file has no content hash, so an existing hash is
    // kept and serves as the cache key.
    if (file->contentHash().isEmpty())
        file->setContentHash(
            QCryptographicHash::hash(file->absoluteFilePath().toUtf8(), QCryptographicHash::Md5));
    const QByteArray key = file->contentHash();
    PreviewCache::instance()->previewLoaded(key, key, new QImage(image), size, 0, 0);
}
