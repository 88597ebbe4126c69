#pragma once

#include "browser/DirectoryModel.h"

#include "properties/Observer.h"
#include "uikit/composite/GSideBarBox.h"

#include <QSet>
#include <QSharedPointer>

#include <optional>

class GSettingsBase;
class GTreeView;
class IFilterModel;
class Project;

// The folders box of the left side bar: the tree of watched folders and of the folders that
// hold designs. Choosing a row sets the filter's folder, and every change of the filter's
// folder selects its row. The tree is rebuilt after every change of the catalog's files or
// folders; the rows the user expanded stay expanded, also across runs.
class DirectoriesBox : public GSideBarBox, public Observer
{
    Q_OBJECT

public:
    DirectoriesBox(QWidget* parent, QSharedPointer<Project> project, IFilterModel* filter);

    // Wide enough for the message of an empty tree.
    int minimumContentWidth() const;

    void saveFolderState(GSettingsBase& settings) const;
    void restoreFolderState(const GSettingsBase& settings);

    void observedObjectChanged(const Observable* changed) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    GTreeView* tree() const { return mTree; }
    const DirectoryModel& model() const { return mModel; }
    QSet<QString> expandedFolders() const { return mExpanded; }

    static constexpr const char* ExpandedFoldersKey = "expandedFolders";

Q_SIGNALS:
    void removeSelectedDirectory();
    void addFolderRequested();

public Q_SLOTS:
    void onItemSelectionChanged();
    void onDirectoryFilterChanged(const QString& path);
    void showFolderMenu(const QPoint& pos);
    void onFolderExpanded(const QModelIndex& index);
    void onFolderCollapsed(const QModelIndex& index);

private:
    void restoreExpandedFolders();
    bool isBelowMissingFolder(const QString& path) const;
    bool isAtOrBelowWatchedFolder(const QString& path) const;
    // The folder the grid shows when the one it showed has left the library.
    QString folderInPlaceOfOneGone() const;
    void installOnboardingTracking();
    void recordOnboardingModelSize();

    QSharedPointer<Project> mProject;
    DirectoryModel mModel;
    GTreeView* mTree;
    IFilterModel* mFilter;
    QSet<QString> mExpanded;
    QSet<QString> mKnownWatchedFolders;
    bool mSelecting = false;
    // The folder (or none) that the box put in place of one that left the library, while
    // the grid shows it.
    std::optional<QString> mInPlaceOfGone;
    int mLastTopLevelCount = -1;
    int mLastSubfolderCount = -1;
};
