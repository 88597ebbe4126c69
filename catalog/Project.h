#pragma once

#include "catalog/File.h"
#include "catalog/FileList.h"
#include "catalog/IProject.h"
#include "catalog/ThreadPool.h"

#include "properties/GProject.h"
#include "properties/PropertyList.h"
#include "properties/PropertyStruct.h"
#include "properties/PropertyValues.h"

#include <QString>
#include <QStringList>

#include <vector>

// The catalog: watched folders, the records of every design file below them, the pool of
// thread colours those records refer to and the catalog-wide tag names. Its serialisation is
// the catalog file.
class Project : public IProject, public GProject
{
public:
    static const QString RootElementName;
    static const QString kSmartFolders;
    static const QString kFiles;
    static const QString kThreadPool;
    static const QString kAllTags;

    Project();
    ~Project() override;

    void load(const QString& path) override;
    void save(const QString& path) override;
    // What save writes: the catalog file's bytes, its thread pool compacted first; written
    // into buffer's memory where no one else holds it.
    QByteArray catalogBytes(QByteArray buffer = QByteArray());
    void clear() override;
    QStringList smartFolders() const override;
    void setSmartFolders(const QStringList& folders, const QString& undoText) override;
    IFileList files() const override;
    void setFiles(const IFileList& files) override;
    QStringList allTags() const override;
    void setAllTags(const QStringList& tags) override;
    void addTag(const QString& tag) override;
    void removeTag(const QString& tag) override;

    PropertyStringList* smartFoldersProp() { return mSmartFolders; }
    FileList* filesProp() { return mFiles; }
    const FileList* filesProp() const { return mFiles; }
    PropertyStringList* allTagsProp() { return mAllTags; }
    QStringList missingSmartFolders() const;
    PropertyStringList* missingSmartFoldersProp() { return mMissingSmartFolders; }
    // Folders below the watched ones that the last scans could not list; what they hold is
    // unknown to the catalog.
    QStringList unreadableFolders() const;
    PropertyStringList* unreadableFoldersProp() { return mUnreadableFolders; }
    ThreadPool* threadPool() { return mThreadPool; }
    const ThreadPool* threadPool() const { return mThreadPool; }

    // The record of the file at path, or null. A path in another Unicode form than the record's
    // (a dropped path comes composed, a scanned one as the file system stores it) finds the
    // record too, unless several records share that form; the exact spelling always wins.
    IFilePtr findFileByPath(const QString& path) const;

    // Drops threads that no record refers to.
    void compactThreadPool();
    // Every thread id used by a record must be in the pool.
    void validateThreadUsagesOrThrow() const;
    // The catalog holds one record per path.
    void validateUniquePathsOrThrow() const;
    // Both checks after a load, in that order, with one walk order for the two.
    void validateRecordsOrThrow() const;

private:
    void validateThreadUsagesOrThrow(const PropertyList::Items& items,
                                     const std::vector<int>& positions) const;
    void validateUniquePathsOrThrow(const PropertyList::Items& items,
                                    const std::vector<int>& positions) const;

    PropertyStringList* mSmartFolders;
    // Transient: never saved and never visited by the serialisers.
    PropertyStringList* mMissingSmartFolders;
    PropertyStringList* mUnreadableFolders;
    FileList* mFiles;
    ThreadPool* mThreadPool;
    PropertyStringList* mAllTags;
};

// Registers the default-valued file and thread records against which the text writer leaves
// out unchanged fields. Called once at start-up, before any catalog is read or written.
void registerDataModelPrototypes();
