#pragma once

#include "catalog/IFile.h"
#include "preview/PreviewCacheListener.h"
#include "properties/Observer.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>

// The rows of the design grid: one per filtered file, answering the file name (also as the
// tooltip), the size text and the favourite flag. Previews are not model data: the delegate asks
// the preview cache with this model as listener, and a finished preview repaints the rows of its
// file. Only the files of rows whose data was asked for are observed, so a large catalog costs
// nothing until tiles are painted.
class EmbroideryGridModel : public QAbstractListModel, public PreviewCacheListener, public Observer
{
public:
    enum Roles
    {
        FileNameRole = Qt::UserRole + 1,
        SizeTextRole = Qt::UserRole + 2,
        FavoriteRole = Qt::UserRole + 3,
    };

    explicit EmbroideryGridModel(QObject* parent);
    ~EmbroideryGridModel() override;

    void setFiles(const IFileList& files);
    IFilePtr fileAt(int row) const;
    QList<int> rowsForFiles(const IFileList& files) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void previewAvailable(const IFilePtr& file) override;
    void observedObjectChanged(const Observable* observable) override;
    void observableDestroyed(const Observable* observable) override;

    void clearObservers();
    void ensureObserving(const IFilePtr& file) const;
    void onGlobalSettingsChanged();

private:
    bool isValidRow(const QModelIndex& index) const;

    IFileList mFiles;
    bool mImperialUnits;
    QHash<IFilePtr, QList<int>> mRowsByFile;
    mutable QSet<IFilePtr> mObservedFiles;
    mutable QHash<const Observable*, IFilePtr> mFileByObservable;
};
