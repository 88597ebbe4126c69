#include "browser/EmbroideryGridModel.h"

#include "browser/GridUnitsRelay.h"
#include "browser/ReadFailureNote.h"

#include "catalog/GlobalSettings.h"
#include "catalog/LocaleAwareFunctions.h"
#include "preview/PreviewCache.h"
#include "properties/Observable.h"
#include "properties/PropertyValues.h"
#include "uikit/WidgetHelper.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

std::array<const Observable*, 4> observedProperties(const IFilePtr& file)
{
    return {file->absoluteFilePathProp(), file->designSizeProp(), file->isFavoriteProp(),
            file->contentHashProp()};
}

QString fileName(const IFilePtr& file)
{
    const QString path = file->absoluteFilePath();
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool readImperialUnits()
{
    GlobalSettings settings;
    return settings.imperialUnits();
}

} // namespace

EmbroideryGridModel::EmbroideryGridModel(QObject* parent)
    : QAbstractListModel(parent), mImperialUnits(readImperialUnits())
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && app->metaObject()->indexOfSignal("syncGlobalSettings()") >= 0)
        QObject::connect(app, SIGNAL(syncGlobalSettings()), new GridUnitsRelay(this),
                         SLOT(settingsChanged()));
}

EmbroideryGridModel::~EmbroideryGridModel()
{
    clearObservers();
}

void EmbroideryGridModel::setFiles(const IFileList& files)
{
    if (PreviewCache* cache = PreviewCache::liveInstance())
        cache->dropRequestsOfListener(this);
    clearObservers();
    beginResetModel();
    mFiles = files;
    mRowsByFile.clear();
    mRowsByFile.reserve(files.size());
    for (int row = 0; row < mFiles.size(); ++row)
        mRowsByFile[mFiles.at(row)].append(row);
    endResetModel();
}

IFilePtr EmbroideryGridModel::fileAt(int row) const
{
    return row >= 0 && row < mFiles.size() ? mFiles.at(row) : IFilePtr();
}

QList<int> EmbroideryGridModel::rowsForFiles(const IFileList& files) const
{
    QList<int> rows;
    for (const IFilePtr& file : files)
        rows += mRowsByFile.value(file);
    std::sort(rows.begin(), rows.end());
    return rows;
}

int EmbroideryGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(mFiles.size());
}

bool EmbroideryGridModel::isValidRow(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.row() < mFiles.size();
}

QVariant EmbroideryGridModel::data(const QModelIndex& index, int role) const
{
    if (!isValidRow(index))
        return QVariant();
    const IFilePtr& file = mFiles.at(index.row());
    ensureObserving(file);
    switch (role) {
    case FileNameRole:
        return fileName(file);
    case Qt::ToolTipRole: {
        // A tile cuts a long name short; its tooltip shows the whole of it, as written, and
        // under it why the design could not be read where its tile is the error tile.
        const QString readFailure = ReadFailureNote::of(file);
        return WidgetHelper::plainToolTip(readFailure.isEmpty()
                                              ? fileName(file)
                                              : fileName(file) + QLatin1Char('\n') + readFailure);
    }
    case SizeTextRole:
        return LocaleAwareFunctions::toString(file->designSize(), mImperialUnits);
    case FavoriteRole:
        return file->isFavorite();
    default:
        return QVariant();
    }
}

bool EmbroideryGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != FavoriteRole || !isValidRow(index))
        return QAbstractListModel::setData(index, value, role);
    mFiles.at(index.row())->setFavorite(value.toBool());
    emit dataChanged(index, index, {FavoriteRole});
    return true;
}

void EmbroideryGridModel::previewAvailable(const IFilePtr& file)
{
    const auto it = mRowsByFile.constFind(file);
    if (it == mRowsByFile.cend())
        return;
    for (int row : it.value())
        emit dataChanged(index(row), index(row), {Qt::DecorationRole});
}

void EmbroideryGridModel::observedObjectChanged(const Observable* observable)
{
    const auto file = mFileByObservable.constFind(observable);
    if (file == mFileByObservable.cend())
        return;
    const auto rows = mRowsByFile.constFind(file.value());
    if (rows == mRowsByFile.cend())
        return;
    for (int row : rows.value())
        emit dataChanged(index(row), index(row));
}

void EmbroideryGridModel::observableDestroyed(const Observable* observable)
{
    mFileByObservable.remove(observable);
    Observer::observableDestroyed(observable);
}

void EmbroideryGridModel::clearObservers()
{
    for (const IFilePtr& file : std::as_const(mObservedFiles)) {
        for (const Observable* property : observedProperties(file))
            property->unregister(this);
    }
    mObservedFiles.clear();
    mFileByObservable.clear();
}

void EmbroideryGridModel::ensureObserving(const IFilePtr& file) const
{
    if (mObservedFiles.contains(file))
        return;
    mObservedFiles.insert(file);
    auto* self = const_cast<EmbroideryGridModel*>(this);
    for (const Observable* property : observedProperties(file)) {
        property->registerObserver(self);
        mFileByObservable.insert(property, file);
    }
}

void EmbroideryGridModel::onGlobalSettingsChanged()
{
    mImperialUnits = readImperialUnits();
    if (!mFiles.isEmpty())
        emit dataChanged(index(0), index(int(mFiles.size()) - 1), {SizeTextRole});
}
