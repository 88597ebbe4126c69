#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <vector>

class Project;
class CatalogSnapshotMemory;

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
    // The same, with the records copied into memory that earlier copies gave back.
    static std::shared_ptr<const CatalogSnapshot>
    take(Project& project, const std::shared_ptr<CatalogSnapshotMemory>& memory);
    // Gives the records' memory back to where it was taken from, on the thread that lets go
    // of the copy last.
    ~CatalogSnapshot();
    CatalogSnapshot(const CatalogSnapshot&) = delete;
    CatalogSnapshot& operator=(const CatalogSnapshot&) = delete;

    // The bytes Project::catalogBytes would have given at the moment of the copy, written
    // into memory where no one else holds it and it has room for expectedSize bytes (else
    // into new memory with some more room). Runs on any thread, on anything but the catalog's
    // objects; throws Error where the writer refuses a value.
    QByteArray catalogBytes(QByteArray memory = QByteArray(), qsizetype expectedSize = 0) const;
    // The bytes a backup holds of the catalog at the moment of the copy, those of
    // DataModelWriter::writeToByteArray: the thread pool as it stands, with the threads no record
    // uses. Runs on any thread, as catalogBytes does.
    QByteArray backupBytes(qsizetype expectedSize = 0) const;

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
    QByteArray text(QByteArray memory, qsizetype expectedSize, bool everyThread) const;

    std::shared_ptr<CatalogSnapshotMemory> mMemory;
    QStringList mSmartFolders;
    QStringList mAllTags;
    std::vector<ThreadValues> mThreads;
    // The records in the catalog's order, in neighbouring parts copied side by side.
    std::vector<std::vector<Record>> mRecordParts;
};

// Memory for the records of a catalog's copies, kept from one copy to the next: its pages are
// the process's already, so that a copy of a large catalog does not wait for the system to hand
// each of them over. Shared between threads.
class CatalogSnapshotMemory
{
public:
    // Touches room for count records, so that the first copy finds it too; runs on any thread.
    void prepare(qsizetype count);

private:
    friend class CatalogSnapshot;
    using Records = std::vector<CatalogSnapshot::Record>;

    // Empty records with room for at least count where some was given back.
    Records take(qsizetype count);
    void giveBack(Records records);

    std::mutex mMutex;
    std::vector<Records> mSpare;
};
