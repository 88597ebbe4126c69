#pragma once

#include "foundation/IAbortCheck.h"
#include "foundation/IProgressListener.h"

#include "platform/NativeDirectory.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

// Lists the files below a folder, recursively, with include and exclude patterns matched against
// whole absolute paths. A plain value object: configure it, run it one or several times.
class DirectoryScanner
{
public:
    DirectoryScanner();
    explicit DirectoryScanner(const QString& pattern);
    DirectoryScanner(const QStringList& filters, const QStringList& excludeDirs);

    void setFilters(const QStringList& patterns);
    void setFilters(const QList<QRegularExpression>& filters);
    void setExcludeFilters(const QStringList& patterns);
    void setExcludeFilters(const QList<QRegularExpression>& filters);
    void setExtensions(const QStringList& suffixes);
    void setExcludeDirs(const QStringList& names);
    void setReturnHidden(bool returnHidden);
    void setAbortCheck(IAbortCheck* abortCheck);
    void setProgressListener(IProgressListener* listener);

    static QList<QRegularExpression> stringListToRegExp(const QStringList& patterns);

    QStringList findFilesRecursive(const QString& path) const;
    QList<QFileInfo> fileInfoRecursive(const QString& path) const;

    QList<QFileInfo> fileEntries(const QDir& dir) const;
    QList<QFileInfo> dirEntries(const QDir& dir) const;
    QList<QFileInfo> fileEntries(const QList<QFileInfo>& entries) const;
    QList<QFileInfo> dirEntries(const QList<QFileInfo>& entries) const;

    QStringList findDirsRecursive(const QString& path) const;
    QString findFileRecursive(const QString& path, const QString& fileName) const;

    // Folders met by the recursive scans of this scanner that could not be listed (no access,
    // an I/O error): what lies below them is unknown, not absent.
    QStringList unreadableFolders() const { return mUnreadableFolders; }

    // Stands in for the system's folder listing (nullptr: the system's own). Tests run as the
    // superuser, who can list any folder, and need a folder that cannot be listed.
    using FolderLister = bool (*)(const QString& folder, QStringList& names);
    static void setFolderLister(FolderLister lister);

private:
    // Folders are told apart by their identity on disk, so that links leading back up the
    // tree are not followed.
    using FolderIds = QSet<std::pair<quint64, quint64>>;

    // The entries of one folder that the hidden rule lets through, sorted by name, each with
    // its kind as the folder listing tells it: a scan examines no entry on its own that the
    // listing already describes.
    QList<NativeDirectory::Entry> listing(const QString& absolutePath,
                                          bool* listed = nullptr) const;
    bool passesFilters(const QString& path) const;
    bool entersFolder(const QString& name) const;
    QList<QFileInfo> fileEntries(const QString& absolutePath,
                                 const QList<NativeDirectory::Entry>& entries) const;
    QList<QFileInfo> dirEntries(const QString& absolutePath,
                                const QList<NativeDirectory::Entry>& entries) const;
    void scan(const QString& path, FolderIds& ancestors, QStringList& result) const;
    void findDirs(const QString& path, FolderIds& ancestors, QStringList& result) const;

    QList<QRegularExpression> mFilters;
    QStringList mExcludeDirs;
    QList<QRegularExpression> mExcludeFilters;
    bool mReturnHidden = false;
    mutable QStringList mUnreadableFolders;
    IAbortCheck* mAbortCheck = nullptr;
    IProgressListener* mProgressListener = nullptr;
};
