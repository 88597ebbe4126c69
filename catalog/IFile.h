#pragma once

#include "catalog/IThread.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QSizeF>
#include <QString>
#include <QStringList>

class PropertyBool;
class PropertyInt;
class PropertyIntList;
class PropertySizeF;
class PropertyString;
class PropertyStringList;
class PropertyUnsignedLongLong;

// The catalog's record of one design file, as the rest of the application sees it.
class IFile
{
public:
    virtual QString absoluteFilePath() const = 0;
    virtual void setAbsoluteFilePath(const QString& path) = 0;
    virtual PropertyString* absoluteFilePathProp() = 0;
    virtual unsigned long long fileSize() const = 0;
    virtual void setFileSize(unsigned long long size) = 0;
    virtual PropertyUnsignedLongLong* fileSizeProp() = 0;
    virtual unsigned long long modificationDate() const = 0;
    virtual void setModificationDate(unsigned long long secondsSinceEpoch) = 0;
    virtual PropertyUnsignedLongLong* modificationDateProp() = 0;
    virtual QByteArray contentHash() const = 0;
    virtual void setContentHash(const QByteArray& hash) = 0;
    virtual PropertyString* contentHashProp() = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual PropertyString* nameProp() = 0;
    virtual QSizeF designSize() const = 0;
    virtual void setDesignSize(const QSizeF& sizeMm) = 0;
    virtual PropertySizeF* designSizeProp() = 0;
    virtual int stitchCount() const = 0;
    virtual void setStitchCount(int count) = 0;
    virtual PropertyInt* stitchCountProp() = 0;
    virtual IThreadList threads() const = 0;
    virtual void setThreads(const IThreadList& threads) = 0;
    virtual void setThreadIds(const QList<int>& ids) = 0;
    virtual PropertyIntList* threadsProp() = 0;
    virtual QString notes() const = 0;
    virtual void setNotes(const QString& notes) = 0;
    virtual PropertyString* notesProp() = 0;
    virtual QStringList tags() const = 0;
    virtual void setTags(const QStringList& tags) = 0;
    virtual void addTag(const QString& tag) = 0;
    virtual void removeTag(const QString& tag) = 0;
    virtual PropertyStringList* tagsProp() = 0;
    virtual bool isFavorite() const = 0;
    virtual void setFavorite(bool favorite) = 0;
    virtual PropertyBool* isFavoriteProp() = 0;
    virtual bool isValid() const = 0;
    virtual ~IFile() = default;
};

using IFilePtr = QSharedPointer<IFile>;
using IFileList = QList<IFilePtr>;

Q_DECLARE_METATYPE(IFileList)
