#include "browser/DirectoryModel.h"

#include "catalog/FolderPath.h"
#include "catalog/LocaleAwareFunctions.h"
#include "catalog/Project.h"

#include "foundation/PausePoints.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>
#include <QSet>

// Outside any namespace: the resource's initialiser is declared where this expands.
static GSvgIcon folderIcon()
{
    Q_INIT_RESOURCE(browser_icons);
    return GSvgIcon(QStringLiteral(":/icons/folder_gray.svg"));
}

DirectoryModel::DirectoryModel(QSharedPointer<Project> project)
    : mProject(std::move(project)), mFolderIcon(folderIcon())
{
    refresh();
}

void DirectoryModel::refresh()
{
    // Gathered before the tree is emptied: for a large catalog this takes a while, and the
    // window may paint meanwhile.
    QStringList folders = absoluteDirectoryPaths();
    clear();
    mItemsByPath.clear();
    setHorizontalHeaderLabels({QStringLiteral("Directories")});

    QStringList smartFolders = mProject->smartFolders();
    LocaleAwareFunctions::sort(folders);
    LocaleAwareFunctions::sort(smartFolders);
    const QStringList missing = mProject->missingSmartFolders();

    for (const QString& smartFolder : std::as_const(smartFolders)) {
        const QList<QStringList> paths = takePathsOfSmartfolder(smartFolder, folders);
        if (missing.contains(smartFolder))
            addMissingDirectory(invisibleRootItem(), smartFolder);
        else
            addDirectory(invisibleRootItem(), smartFolder, paths);
    }
}

QString DirectoryModel::absoluteFilePath(const QModelIndex& index) const
{
    return index.isValid() ? index.data(PathRole).toString() : QString();
}

QModelIndex DirectoryModel::indexForPath(const QString& path) const
{
    QStandardItem* item = mItemsByPath.value(path);
    return item ? item->index() : QModelIndex();
}

QStringList DirectoryModel::absoluteDirectoryPaths() const
{
    QSet<QString> seen;
    QStringList folders;
    for (const IFilePtr& file : mProject->files()) {
        const QString path = file->absoluteFilePath();
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash < 0 ? path : path.left(slash);
        if (!seen.contains(folder)) {
            seen.insert(folder);
            folders.append(folder);
        }
        PausePoints::whenDue();
    }
    return folders;
}

QList<QStringList> DirectoryModel::takePathsOfSmartfolder(const QString& smartFolder,
                                                          QStringList& folders)
{
    const QString prefix = FolderPath::child(smartFolder, QString());
    QList<QStringList> taken;
    QStringList left;
    for (const QString& folder : std::as_const(folders)) {
        if (folder != smartFolder && !folder.startsWith(prefix)) {
            left.append(folder);
            continue;
        }
        const QString rest = folder.mid(prefix.size());
        if (!rest.isEmpty())
            taken.append(rest.split(QLatin1Char('/')));
    }
    folders = left;
    return taken;
}

QStandardItem* DirectoryModel::newItem(QStandardItem* parent, const QString& text,
                                       const QString& path)
{
    auto* item = new QStandardItem(text);
    item->setData(path, PathRole);
    item->setIcon(mFolderIcon);
    item->setEditable(false);
    parent->appendRow(item);
    mItemsByPath.insert(path, item);
    return item;
}

void DirectoryModel::addDirectory(QStandardItem* parent, const QString& path,
                                  const QList<QStringList>& componentLists)
{
    QStandardItem* item = newItem(parent, FolderPath::displayName(path), path);
    QStringList order;
    QHash<QString, QList<QStringList>> groups;
    for (const QStringList& components : componentLists) {
        const QString& first = components.first();
        if (!groups.contains(first)) {
            order.append(first);
            groups.insert(first, {});
        }
        if (components.size() > 1)
            groups[first].append(components.mid(1));
    }
    for (const QString& name : std::as_const(order))
        addDirectory(item, FolderPath::child(path, name), groups.value(name));
}

void DirectoryModel::addMissingDirectory(QStandardItem* parent, const QString& path)
{
    QStandardItem* item = newItem(parent,
                                  //: A watched folder that is not on disk; %1 is its name.
                                  QCoreApplication::translate("DirectoryModel", "%1 [missing]")
                                      .arg(FolderPath::displayName(path)),
                                  path);
    item->setForeground(QBrush(QApplication::palette().color(QPalette::Disabled, QPalette::Text)));
}
