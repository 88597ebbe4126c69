#include "catalog/File.h"

#include "catalog/LocaleAwareFunctions.h"
#include "catalog/Project.h"
#include "catalog/ThreadPool.h"

#include "foundation/GDebug.h"

#include <QCoreApplication>

const QString File::ElementName = QStringLiteral("file");
const QString File::kAbsoluteFilePath = QStringLiteral("absolute_file_path");
const QString File::kFileSize = QStringLiteral("file_size");
const QString File::kModificationDate = QStringLiteral("modification_date");
const QString File::kContentHash = QStringLiteral("content_hash");
const QString File::kName = QStringLiteral("name");
const QString File::kDesignSize = QStringLiteral("design_size");
const QString File::kStitchCount = QStringLiteral("stitch_count");
const QString File::kThreads = QStringLiteral("threads");
const QString File::kNotes = QStringLiteral("notes");
const QString File::kTags = QStringLiteral("tags");
const QString File::kIsFavorite = QStringLiteral("is_favorite");

namespace {

GProject* documentOf(Project* project)
{
    return project;
}

} // namespace

File::File(Project* project)
    : PropertyStructStatic(documentOf(project)), mAbsoluteFilePath(documentOf(project), QString()),
      mFileSize(documentOf(project), 0), mModificationDate(documentOf(project), 0),
      mContentHash(documentOf(project), QString()), mName(documentOf(project), QString()),
      mDesignSize(documentOf(project), QSizeF(-1, -1)), mStitchCount(documentOf(project), 0),
      mThreads(documentOf(project), QList<int>()), mNotes(documentOf(project), QString()),
      mTags(documentOf(project), QList<QString>()), mIsFavorite(documentOf(project), false),
      mProject(project)
{
    adoptMembers();
}

File::~File()
{
    for (const PropertyStructSchema::Entry& entry : staticSchema()->entries)
        entry.accessor(this)->setParent(nullptr);
}

const PropertyStructSchema* File::staticSchema()
{
    static const PropertyStructSchema schema(
        {
            field(&File::mAbsoluteFilePath, kAbsoluteFilePath),
            field(&File::mFileSize, kFileSize),
            field(&File::mModificationDate, kModificationDate),
            field(&File::mContentHash, kContentHash),
            field(&File::mName, kName),
            field(&File::mDesignSize, kDesignSize),
            field(&File::mStitchCount, kStitchCount),
            field(&File::mThreads, kThreads),
            field(&File::mNotes, kNotes),
            field(&File::mTags, kTags),
            field(&File::mIsFavorite, kIsFavorite),
        },
        nullptr);
    return &schema;
}

const PropertyStructSchema* File::schema() const
{
    return staticSchema();
}

PropertyStructStatic* File::defaultPrototype() const
{
    return PropertyDefaultPrototype<File>::sInstance;
}

QString File::sortName() const
{
    return mAbsoluteFilePath.value();
}

bool File::lessThan(const QString& otherSortName) const
{
    return LocaleAwareFunctions::compare(sortName(), otherSortName) < 0;
}

QString File::absoluteFilePath() const
{
    return mAbsoluteFilePath.value();
}

void File::setAbsoluteFilePath(const QString& path)
{
    mAbsoluteFilePath.setValueWithoutUndoAndAnnounceChange(path);
}

PropertyString* File::absoluteFilePathProp()
{
    return &mAbsoluteFilePath;
}

unsigned long long File::fileSize() const
{
    return mFileSize.value();
}

void File::setFileSize(unsigned long long size)
{
    mFileSize.setValueWithoutUndoAndAnnounceChange(size);
}

PropertyUnsignedLongLong* File::fileSizeProp()
{
    return &mFileSize;
}

unsigned long long File::modificationDate() const
{
    return mModificationDate.value();
}

void File::setModificationDate(unsigned long long secondsSinceEpoch)
{
    mModificationDate.setValueWithoutUndoAndAnnounceChange(secondsSinceEpoch);
}

PropertyUnsignedLongLong* File::modificationDateProp()
{
    return &mModificationDate;
}

QByteArray File::contentHash() const
{
    return QByteArray::fromHex(mContentHash.value().toLatin1());
}

void File::setContentHash(const QByteArray& hash)
{
    mContentHash.setValueWithoutUndoAndAnnounceChange(QString::fromLatin1(hash.toHex()));
}

PropertyString* File::contentHashProp()
{
    return &mContentHash;
}

QString File::name() const
{
    return mName.value();
}

void File::setName(const QString& name)
{
    mName.setValueWithoutUndoAndAnnounceChange(name);
}

PropertyString* File::nameProp()
{
    return &mName;
}

QSizeF File::designSize() const
{
    return mDesignSize.value();
}

void File::setDesignSize(const QSizeF& sizeMm)
{
    mDesignSize.setValueWithoutUndoAndAnnounceChange(sizeMm);
}

PropertySizeF* File::designSizeProp()
{
    return &mDesignSize;
}

int File::stitchCount() const
{
    return mStitchCount.value();
}

void File::setStitchCount(int count)
{
    mStitchCount.setValueWithoutUndoAndAnnounceChange(count);
}

PropertyInt* File::stitchCountProp()
{
    return &mStitchCount;
}

IThreadList File::threads() const
{
    IThreadList result;
    if (!mProject)
        return result;
    const ThreadPool* pool = mProject->threadPool();
    const QList<int> ids = mThreads.value();
    result.reserve(ids.size());
    for (int id : ids) {
        QSharedPointer<Thread> thread = pool->threadById(id);
        if (thread)
            result.append(thread);
        else
            GDebug("File", GDebug::Warning)
                << "unresolved thread id" << id << "in" << absoluteFilePath();
    }
    return result;
}

void File::setThreads(const IThreadList& threads)
{
    ThreadPool* pool = mProject->threadPool();
    QList<int> ids;
    ids.reserve(threads.size());
    for (const IThreadPtr& thread : threads)
        ids.append(
            pool->getOrAddThread(thread->color(), thread->colorName(), thread->chart())->id());
    setThreadIds(ids);
}

void File::setThreadIds(const QList<int>& ids)
{
    mThreads.setValueWithoutUndoAndAnnounceChange(ids);
}

PropertyIntList* File::threadsProp()
{
    return &mThreads;
}

QList<int> File::threadIds() const
{
    return mThreads.value();
}

QString File::notes() const
{
    return mNotes.value();
}

void File::setNotes(const QString& notes)
{
    mNotes.setValue(notes, QCoreApplication::translate("File", "change notes"));
}

PropertyString* File::notesProp()
{
    return &mNotes;
}

QStringList File::tags() const
{
    return mTags.value();
}

void File::setTags(const QStringList& tags)
{
    mTags.setValue(tags, QCoreApplication::translate("File", "update file tags"));
}

void File::addTag(const QString& tag)
{
    QStringList list = tags();
    list.append(tag);
    LocaleAwareFunctions::sort(list);
    mTags.setValue(list, QCoreApplication::translate("File", "add tag"));
}

void File::removeTag(const QString& tag)
{
    QStringList list = tags();
    list.removeOne(tag);
    mTags.setValue(list, QCoreApplication::translate("File", "remove tag"));
}

PropertyStringList* File::tagsProp()
{
    return &mTags;
}

bool File::isFavorite() const
{
    return mIsFavorite.value();
}

void File::setFavorite(bool favorite)
{
    mIsFavorite.setValue(favorite,
                         favorite ? QCoreApplication::translate("File", "mark as favorite")
                                  : QCoreApplication::translate("File", "clear favorite flag"));
}

PropertyBool* File::isFavoriteProp()
{
    return &mIsFavorite;
}

bool File::isValid() const
{
    return stitchCount() > 0;
}
