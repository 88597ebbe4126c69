#include "uikit/GRecentFileProvider.h"

#include "foundation/FileTools.h"
#include "foundation/GSettings.h"
#include "uikit/GAction.h"

#include <QFileInfo>
#include <QMenu>

namespace {
constexpr int kActionCount = 5;
}

GRecentFileProvider* GRecentFileProvider::instance()
{
    static GRecentFileProvider* provider = new GRecentFileProvider;
    return provider;
}

GRecentFileProvider::GRecentFileProvider()
{
    for (int i = 0; i < kActionCount; ++i) {
        auto* action = new GAction(QString(), this, nullptr);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &GRecentFileProvider::openRecentFile);
        mActions.append(action);
    }
    updateRecentFileActions();
}

void GRecentFileProvider::addToRecentFiles(const QString& path)
{
    // A backslash is an ordinary character of a Linux file name, not a separator to rewrite.
    if (!matchesFilter(path))
        return;
    GSettings().addRecentFile(path);
    updateRecentFileActions();
    emit fileListRefreshed();
}

QString GRecentFileProvider::lastFilePath() const
{
    for (const GAction* action : mActions)
        if (action->isVisible())
            return action->data().toString();
    return QString();
}

void GRecentFileProvider::addRecentMenuActions(QMenu* menu)
{
    for (GAction* action : std::as_const(mActions))
        menu->addAction(action);
}

void GRecentFileProvider::setFilter(const QString& suffix)
{
    mFilter = suffix;
    updateRecentFileActions();
    emit fileListRefreshed();
}

void GRecentFileProvider::clearRecentFiles()
{
    GSettings().clearRecentFiles();
    updateRecentFileActions();
    emit fileListRefreshed();
}

bool GRecentFileProvider::matchesFilter(const QString& path) const
{
    return mFilter.isEmpty() ||
           QFileInfo(path).suffix().compare(mFilter, Qt::CaseInsensitive) == 0;
}

QList<QString> GRecentFileProvider::applyFilter(const QList<QString>& paths) const
{
    QList<QString> kept;
    for (const QString& path : paths)
        if (matchesFilter(path))
            kept.append(path);
    return kept;
}

QList<QString> GRecentFileProvider::removeNonExistingFiles(const QList<QString>& paths)
{
    QList<QString> kept;
    for (const QString& path : paths)
        if (QFileInfo::exists(path))
            kept.append(path);
    return kept;
}

void GRecentFileProvider::updateRecentFileActions()
{
    QList<QString> paths = applyFilter(removeNonExistingFiles(GSettings().recentFiles()));
    if (paths.size() > kActionCount)
        paths.resize(kActionCount);
    mRecentFileNames = FileTools::shortenPaths(paths);
    for (int i = 0; i < kActionCount; ++i) {
        GAction* action = mActions.at(i);
        if (i < paths.size()) {
            action->setText(GAction::literalText(mRecentFileNames.value(i)));
            action->setData(paths.at(i));
            action->setToolTip(paths.at(i));
            action->setVisible(true);
        } else {
            action->setVisible(false);
            action->setText(QString());
        }
    }
}

void GRecentFileProvider::openRecentFile()
{
    if (auto* action = qobject_cast<QAction*>(sender()))
        emit loadFile(action->data().toString());
}
