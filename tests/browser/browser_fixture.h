#pragma once

#include "catalog/File.h"
#include "catalog/Project.h"

#include <QColor>
#include <QImage>
#include <QSharedPointer>
#include <QSizeF>
#include <QStringList>

// A catalog in memory with design-file records at the given paths.
struct CatalogFixture
{
    CatalogFixture();

    // Adds the records (the catalog sorts them by path) and returns them in the given order.
    IFileList addAll(const QStringList& paths);
    IFilePtr add(const QString& path, const QSizeF& sizeMm = QSizeF(-1, -1),
                 const QStringList& tags = {});
    void remove(const IFilePtr& file);
    void setMissing(const QStringList& folders);

    QSharedPointer<Project> project;
};

QStringList pathsOf(const IFileList& files);

// The tag lists' entry for designs without tags.
extern const QString Untagged;

// A preview of one colour, as the pipeline would deliver it.
QImage solidImage(const QSize& size, const QColor& color);

// Puts a finished preview of the file into the process-wide preview cache's memory, made for
// the given requested size (0 for the full preview). Gives the file a content hash from its
// path when it has none.
void seedPreview(const IFilePtr& file, const QImage& image, int size);
