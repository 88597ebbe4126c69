#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Project;

// The values a catalog file holds, copied from the catalog at one moment on the thread that
// owns it, and written out as the catalog file's text on any thread. The copy costs a small
// part of writing the text, so a save of a large catalog holds the window only for the copy;
// edits made after it are left for the next save.
class CatalogSnapshot
{
public:
    // Null when the catalog holds something the copy does not carry (then the catalog has to
    // be written by its own thread).
    static std::shared_ptr<const CatalogSnapshot> take(Project& project);

    // The bytes Project::catalogBytes would have given at the moment of the copy, written
    // into memory where no one else holds it and it has room for expectedSize bytes (else
    // into new memory with some more room). Runs on any thread, on anything but the catalog's
    // objects; throws Error where the writer refuses a value.
    QByteArray catalogBytes(QByteArray memory = QByteArray(), qsizetype expectedSize = 0) const;

    struct Record
    {
        QString absoluteFilePath;
        QString contentHash;
        QString name;
        QString notes;
        QList<int> threads;
        QStringList tags;
        QSizeF designSize;
        unsigned long long fileSize = 0;
        unsigned long long modificationDate = 0;
        int stitchCount = 0;
        bool isFavorite = false;
    };

private:
    struct ThreadValues
    {
        int id = -1;
        QColor color;
        QString colorName;
        QString chart;
    };

    CatalogSnapshot() = default;

    QStringList mSmartFolders;
    QStringList mAllTags;
    std::vector<ThreadValues> mThreads;
    // The records in the catalog's order, in neighbouring parts copied side by side.
    std::vector<std::vector<Record>> mRecordParts;
};
