/*
 * Gives each window test function its own data and designs folders, tears the window down between
 * functions, and hands back the grid that keystrokes should reach. Call freshFolders before
 * building the window, so the window reads the new data path and no stored geometry. Call
 * closeWindow after the function, so the preview cache is emptied once the window that filled it
 * is gone.
 */
#include "window_fixture.h"

#include "app/MainWindow.h"
#include "browser/CenterView.h"
#include "browser/GridListView.h"
#include "browser/PreviewBrowser.h"
#include "catalog/GlobalSettings.h"
#include "foundation/GSettings.h"
#include "preview/PreviewCache.h"
#include "support/TempHome.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace windowtest {

QString freshFolders(const TempHome& home, int run)
{
    GlobalSettings().setApplicationDataPath(home.filePath(QStringLiteral("data%1").arg(run)));
    GSettings().remove(QStringLiteral("windowSettings"));
    const QString designs = home.filePath(QStringLiteral("designs%1").arg(run));
    QDir().mkpath(designs);
    return designs;
}

void closeWindow(QPointer<MainWindow>& window)
{
    // Deleting through a null QPointer does nothing, so a window that is already gone is no
    // problem.
    delete window;
    PreviewCache::instance()->clear();
    PreviewCache::instance()->stopSweeper();
}

QWidget* focusedGrid(MainWindow* window)
{
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the window is not active: the keys go nowhere");
    QWidget* view = window->centerView()->previewBrowser()->view();
    view->setFocus();
    return view;
}

} // namespace windowtest
