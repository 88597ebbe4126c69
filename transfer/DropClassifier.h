#pragma once

#include "catalog/IFile.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a set of dropped folders and files means for the library, decided before anything
// changes: folders to add, folders already in it, missing library folders that came back or
// probably moved, folders whose name several library folders share, design files already
// covered, and folders of loose design files to offer. Stateless; reads path properties only,
// except for the bounded count of designs in an offered folder.
class DropClassifier
{
public:
    DropClassifier() = delete;

    struct FolderOffer
    {
        QString folder;
        QStringList files;
        qint32 designCount = 0;
        bool truncated = false;
    };

    struct Result
    {
        struct Relocation
        {
            QString newLocation;
            QString missingRoot;
        };

        QStringList newFolders;
        QList<FolderOffer> offers;
        QStringList coveredFiles;
        QStringList knownFolders;
        QStringList reappearedRoots;
        QList<Relocation> relocations;
        QStringList ambiguousFolders;

        // Nothing in the drop that the library can use.
        bool isUnusable() const;
    };

    static constexpr qint32 kDesignCountLimit = 1000;
    static constexpr qint64 kCountBudgetMs = 500;
    static constexpr int kEntriesPerClockRead = 512;

    static Result classify(const QStringList& droppedFolders, const QStringList& droppedFiles,
                           const QStringList& libraryRoots, const QStringList& formatPatterns,
                           const QStringList& missingRoots);
    // Design files in the folder tree, at most 1000 and for at most about 500 ms; `truncated`
    // tells whether the count stopped early.
    static qint32 countDesignsInFolder(const QString& folder, const QStringList& formatPatterns,
                                       bool* truncated);
    // The record of the file, also when the dropped path differs from the stored one only in
    // letter case, Unicode composition or a link on the way; null when none.
    static IFilePtr findFileByPath(const IFileList& files, const QString& path);
    static QString folderDisplayName(const QString& path);
    // A folder's name as compared between folders: composed and case-folded.
    static QString nameKey(const QString& path);
    static bool isUnderAnyRoot(const QString& path, const QStringList& roots);
};
