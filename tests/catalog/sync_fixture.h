#pragma once

#include "catalog/IFile.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class Project;

// A folder of design files for sync tests, with exact contents and modification times.
class DesignTree
{
public:
    DesignTree();
    bool isValid() const { return mDir.isValid(); }
    QString root() const { return mDir.path(); }
    // The absolute path of a relative one.
    QString path(const QString& relative) const;
    // Writes the bytes (parent folders made) and sets the modification time in seconds since
    // 1970; returns the absolute path.
    QString write(const QString& relative, const QByteArray& bytes, qint64 mtime = 1600000000);
    QString mkdir(const QString& relative);
    void remove(const QString& relative);
    // Moves a file or folder; the modification time travels with it.
    void move(const QString& from, const QString& to);

private:
    QTemporaryDir mDir;
};

// While it lives, the folder scans cannot list the given folders, as if access were denied or
// the disk failed (the tests run as the superuser, who can list any folder).
class UnlistableFolder
{
public:
    explicit UnlistableFolder(const QString& folder);
    explicit UnlistableFolder(const QStringList& folders);
    ~UnlistableFolder();
    UnlistableFolder(const UnlistableFolder&) = delete;
    UnlistableFolder& operator=(const UnlistableFolder&) = delete;
};

// An empty catalog watching the folders.
QSharedPointer<Project> newProject(const QStringList& folders);
// A record as the catalog would hold it after an earlier sync of the file.
IFilePtr addRecord(Project& project, const QString& path, quint64 size, quint64 mtime,
                   const QByteArray& digest = QByteArray());
// A record matching the file on disk as it is now, with the file's digest.
IFilePtr addRecordForFile(Project& project, const QString& path, bool withDigest = true);
IFilePtr findRecord(const Project& project, const QString& path);
QStringList recordPaths(const Project& project);
// The records' paths in the order given.
QStringList pathsOf(const IFileList& files);
QStringList sortedPaths(QStringList paths);

// Collects the usage events the metrics client accepts while it lives; tracking is switched
// on for the time, with no service address so nothing leaves the process.
class MetricsRecorder
{
public:
    MetricsRecorder();
    ~MetricsRecorder();
    QList<QPair<QString, QJsonObject>> events() const { return mEvents; }
    QList<QJsonObject> eventsNamed(const QString& name) const;
    void clear() { mEvents.clear(); }

private:
    QList<QPair<QString, QJsonObject>> mEvents;
};
