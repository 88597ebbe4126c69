#pragma once

#include "catalog/IFile.h"

#include <QString>
#include <QStringList>

// The catalog as the rest of the application reads and edits it.
class IProject
{
public:
    virtual void load(const QString& path) = 0;
    virtual void save(const QString& path) = 0;
    virtual void clear() = 0;
    virtual QStringList smartFolders() const = 0;
    virtual void setSmartFolders(const QStringList& folders, const QString& undoText) = 0;
    virtual IFileList files() const = 0;
    virtual void setFiles(const IFileList& files) = 0;
    virtual QStringList allTags() const = 0;
    virtual void setAllTags(const QStringList& tags) = 0;
    virtual void addTag(const QString& tag) = 0;
    virtual void removeTag(const QString& tag) = 0;
    virtual ~IProject() = default;
};
