#include "sync_fixture.h"

#include "catalog/File.h"
#include "catalog/Project.h"

#include "foundation/DirectoryScanner.h"
#include "foundation/Metrics.h"
#include "platform/NativeDirectory.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

DesignTree::DesignTree() = default;

QString DesignTree::path(const QString& relative) const
{
    return mDir.path() + QLatin1Char('/') + relative;
}

QString DesignTree::write(const QString& relative, const QByteArray& bytes, qint64 mtime)
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file %s", qPrintable(full));
    file.close();
    // Set after the bytes are written, or the write would move the time again.
    if (!file.open(QIODevice::ReadOnly) ||
        !file.setFileTime(QDateTime::fromSecsSinceEpoch(mtime), QFileDevice::FileModificationTime))
        qFatal("cannot set the time of %s", qPrintable(full));
    return full;
}

QString DesignTree::mkdir(const QString& relative)
{
    QDir().mkpath(path(relative));
    return path(relative);
}

void DesignTree::remove(const QString& relative)
{
    const QFileInfo info(path(relative));
    if (info.isDir())
        QDir(info.absoluteFilePath()).removeRecursively();
    else
        QFile::remove(info.absoluteFilePath());
}

void DesignTree::move(const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(path(to)).absolutePath());
    if (!QDir().rename(path(from), path(to)))
        qFatal("cannot move %s", qPrintable(from));
}

QSharedPointer<Project> newProject(const QStringList& folders)
{
    QSharedPointer<Project> project(new Project);
    project->setSmartFolders(folders, "add folder");
    return project;
}

IFilePtr addRecord(Project& project, const QString& path, quint64 size, quint64 mtime,
                   const QByteArray& digest)
{
    QSharedPointer<File> record(new File(&project));
    record->setAbsoluteFilePath(path);
    record->setFileSize(size);
    record->setModificationDate(mtime);
    record->setContentHash(digest);
    IFileList files = project.files();
    files.append(record);
    project.setFiles(files);
    return record;
}

IFilePtr addRecordForFile(Project& project, const QString& path, bool withDigest)
{
    const QFileInfo info(path);
    QByteArray digest;
    if (withDigest) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
    }
    return addRecord(project, path, quint64(info.size()),
                     quint64(info.fileTime(QFileDevice::FileModificationTime).toSecsSinceEpoch()),
                     digest);
}

IFilePtr findRecord(const Project& project, const QString& path)
{
    for (const IFilePtr& file : project.files()) {
        if (file->absoluteFilePath() == path)
            return file;
    }
    return IFilePtr();
}

QStringList recordPaths(const Project& project)
{
    QStringList paths;
    for (const IFilePtr& file : project.files())
        paths.append(file->absoluteFilePath());
    paths.sort();
    return paths;
}

QStringList sortedPaths(QStringList paths)
{
    paths.sort();
    return paths;
}

MetricsRecorder::MetricsRecorder()
{
    Metrics::createInstance(QStringLiteral("12345678"));
    Metrics::instance()->setTrackingEnabled(true);
    Metrics::setEventObserver([this](const QString& name, const QJsonObject& properties) {
        mEvents.append({name, properties});
    });
}

MetricsRecorder::~MetricsRecorder()
{
    Metrics::setEventObserver({});
    Metrics::deleteInstance();
}

QList<QJsonObject> MetricsRecorder::eventsNamed(const QString& name) const
{
    QList<QJsonObject> result;
    for (const auto& event : mEvents) {
        if (event.first == name)
            result.append(event.second);
    }
    return result;
}

namespace {
QStringList sUnlistableFolders;
bool listAllButUnlistable(const QString& folder, QStringList& names)
{
    names.clear();
    if (sUnlistableFolders.contains(folder))
        return false;
    return NativeDirectory::entryNames(folder, names);
}
} // namespace

UnlistableFolder::UnlistableFolder(const QString& folder) : UnlistableFolder(QStringList{folder})
{
}

UnlistableFolder::UnlistableFolder(const QStringList& folders)
{
    for (const QString& folder : folders)
        sUnlistableFolders.append(QFileInfo(folder).absoluteFilePath());
    DirectoryScanner::setFolderLister(listAllButUnlistable);
}

UnlistableFolder::~UnlistableFolder()
{
    DirectoryScanner::setFolderLister(nullptr);
    sUnlistableFolders.clear();
}

QStringList pathsOf(const IFileList& files)
{
    QStringList paths;
    for (const IFilePtr& file : files)
        paths.append(file->absoluteFilePath());
    return paths;
}
