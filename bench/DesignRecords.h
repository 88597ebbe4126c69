#pragma once

#include "catalog/File.h"
#include "catalog/Project.h"

#include <QCryptographicHash>
#include <QSharedPointer>
#include <QSizeF>

// The i-th design-file record of a large benchmark catalog: a path in a collection of 500,
// and a size, a time, a digest, a name, a design size and a stitch count of its own.
inline QSharedPointer<File> benchDesignRecord(Project* project, int i)
{
    QSharedPointer<File> file(new File(project));
    file->setAbsoluteFilePath(
        QStringLiteral("/home/user/Designs/Collection %1/design %2.pes").arg(i / 500).arg(i));
    file->setFileSize(10000 + quint64(i) * 7);
    file->setModificationDate(1600000000ull + quint64(i) * 60);
    file->setContentHash(QCryptographicHash::hash(QByteArray::number(i), QCryptographicHash::Md5));
    file->setName(QStringLiteral("Design %1").arg(i));
    file->setDesignSize(QSizeF(50 + i % 150, 40.5 + i % 120));
    file->setStitchCount(1000 + i % 50000);
    return file;
}
