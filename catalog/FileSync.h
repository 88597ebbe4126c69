#pragma once

#include "catalog/FileSyncTracking.h"
#include "catalog/GlobalSettings.h"
#include "catalog/IFile.h"
#include "catalog/RelocationPlan.h"

#include "properties/PropertyList.h"

#include "foundation/IProgressAbortListener.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <atomic>

class Project;

// One synchronisation of the catalog with what lies below its watched folders: a scan splits the
// design files on disk against the records into kept, added and removed paths, reconnects
// records whose file was moved or renamed, and sets aside folders that are missing; applying it
// adds, refreshes and (on request) removes records. Also plans and applies the move of one
// watched folder. Runs on the GUI thread against the caller's progress listener.
class FileSync
{
    Q_DECLARE_TR_FUNCTIONS(FileSync)

public:
    using ImporterErrorFunction = void (*)(const QString& title, const QString& text);
    using FolderTestFunction = bool (*)(const QString& path);

    // Shows an error met while adding or refreshing records. The log by default; the application
    // puts its critical message box here when it starts.
    static ImporterErrorFunction sShowImporterError;
    // Tells whether the system's privacy protection keeps the program out of a folder.
    // Replaceable so that callers can be exercised against a blocked folder.
    static FolderTestFunction sPrivacyBlocked;

    FileSync(QSharedPointer<Project> project, IProgressAbortListener* listener, bool force);

    void scanFilesOnDisk(const QStringList& patterns);
    // The same for the given watched folders alone: the records below them are set against
    // what lies there, the others are left as they are.
    void scanWatchedFolders(const QStringList& folders, const QStringList& patterns);
    // Scans only the given folders and never removes a record.
    void scanAddedFolders(const QStringList& folders, const QStringList& patterns);
    void applyChanges(bool removeMissing);

    QStringList missingSmartFolders() const { return mMissingFolders; }
    // Folders the completed scan found but could not list (no access, a disk error): the
    // designs below them were neither added nor removed.
    QStringList unreadableFolders() const { return mUnreadableFolders; }
    bool scanCompleted() const { return mScanCompleted; }
    int disappearedFileCount() const { return int(mRemovedFiles.size()); }
    int numChangedFiles() const;

    RelocationPlan planRelocation(const QString& oldRoot, const QString& newRoot,
                                  const QStringList& patterns);
    void applyRelocation(const RelocationPlan& plan);

    // Pairs vanished records with new files, rewrites the paired records' paths and returns the
    // new paths; paired paths leave both sets.
    QSet<QString> reconnectFiles(QSet<QString>& added, QSet<QString>& removed);
    QHash<QString, QString> matchFiles(QSet<QString>& added, QSet<QString>& removed);
    QHash<QString, QString> matchByMetadata(QSet<QString>& added, QSet<QString>& removed);
    QHash<QString, QString> matchByContentHash(QSet<QString>& added, QSet<QString>& removed);
    void applyReconnections(const QHash<QString, QString>& map);
    QByteArray calculateContentHash(const QByteArray& bytes);

    static QString metaKey(quint64 size, quint64 mtime);
    static int commonSuffixComponents(const QString& a, const QString& b);

    static bool isAbsent(const QString& path);
    static bool isPrivacyBlocked(const QString& path);
    static bool isReachable(const QString& path);

    static int contentHashCallCount();
    static void resetContentHashCallCount();

private:
    struct Pair
    {
        int score;
        int oldIndex;
        QString newPath;
    };

    bool aborted() const;
    void beginScan(const QStringList& patterns);
    // The scan of scanFilesOnDisk over the roots; with wholeCatalog, records outside every
    // root count as gone too.
    void scanRoots(const QStringList& roots, bool wholeCatalog, const QStringList& patterns);
    QSet<QString> projectFileNames() const;
    // The records whose paths are among the given ones, in catalog order.
    IFileList recordsAt(const QSet<QString>& paths) const;
    // The supported files below the roots; roots that are no folder go to unreachable, folders
    // that could not be listed to unreadable. listingAborted tells whether the listing was cut
    // short.
    QSet<QString> listSupportedFiles(const QStringList& roots, QStringList& unreachable,
                                     QStringList& unreadable,
                                     bool& listingAborted);
    // Roots that are no folder, and those with records below them but no file found there.
    QStringList missingFolders(const QStringList& roots, const QStringList& unreachable,
                               const QSet<QString>& onDisk,
                               const PropertyList::Items& records) const;
    // Files on disk that a record claims are kept, the others added.
    void splitAgainstCatalog(const QSet<QString>& onDisk, const QSet<QString>& catalogPaths);
    void removeFileData(const QSet<QString>& paths);
    void addFileData(const QSet<QString>& paths);
    void updateFileData(const QSet<QString>& paths);
    bool updateFileData(const IFilePtr& record);
    void showImporterError(const QString& text) const;

    QSharedPointer<Project> mProject;
    IProgressAbortListener* mListener;
    bool mForce;
    qint32 mNumReconnected = 0;
    qint32 mNumRemoved = 0;
    qint32 mNumAdded = 0;
    qint32 mNumUpdated = 0;
    GlobalSettings mSettings;
    FileSyncTracking mTracking;
    int mTotalSteps = 0;
    int mCurrentStep = 0;
    QSet<QString> mAddedFiles;
    QSet<QString> mRemovedFiles;
    QSet<QString> mKeptFiles;
    QStringList mMissingFolders;
    QStringList mUnreadableFolders;
    bool mScanCompleted = false;

    static std::atomic<qint32> sContentHashCallCount;
};
