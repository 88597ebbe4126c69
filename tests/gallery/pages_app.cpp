// Gallery pages of the program: the main window with the shared sample designs
// (QY_SAMPLES_DIR) as its library, their previews made, one design selected; both tabs of the
// preferences dialog; the progress sheet of long operations; the status bar during a preview
// fill.

#include "Gallery.h"

#include "app/MainWindow.h"
#include "app/PreferencesDialog.h"
#include "app/ProgressDialog.h"
#include "app/StatusBar.h"
#include "browser/FilterModel.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/GlobalSettings.h"
#include "catalog/IFilterModel.h"
#include "catalog/ISelectionModel.h"
#include "catalog/Project.h"
#include "catalog/controller/ProjectController.h"
#include "preview/PreviewCache.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Lets the preview workers finish what the window asked for, within a bound.
void waitForPreviews(int boundMs)
{
    QDeadlineTimer deadline(boundMs);
    QDeadlineTimer settle(500);
    PreviewCache* cache = PreviewCache::instance();
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (settle.hasExpired() && !cache->backgroundPassActive() && cache->waitingCount() == 0)
            break;
        QThread::msleep(20);
    }
}

} // namespace

GALLERY_PAGE(mainWindow, "main-window")
{
    // One data folder for both palettes: the second window finds the library and its
    // previews the first one made.
    static QTemporaryDir data;
    static bool prepared = false;
    if (!prepared) {
        prepared = true;
        registerDataModelPrototypes();
        FilterModel::installAsCatalogFilter();
        GlobalSettings().setApplicationDataPath(data.path());
    }

    auto* window = new MainWindow;
    const QString samples = qEnvironmentVariable("QY_SAMPLES_DIR");
    const QSharedPointer<Project> project = window->project();
    if (project->smartFolders().isEmpty() && !samples.isEmpty() && QDir(samples).exists())
        window->addFolders({QDir(samples).absolutePath()});
    const QStringList folders = project->smartFolders();
    if (!folders.isEmpty())
        window->filterSelectionModel()->filter()->setDirectory(folders.first());
    window->resize(1280, 800);
    window->show();
    waitForPreviews(60000);

    const IFileList files = project->files();
    if (!files.isEmpty())
        window->filterSelectionModel()->selection()->setSelection({files.first()});
    waitForPreviews(5000);
    return window;
}

GALLERY_PAGE(preferencesDialog, "preferences-dialog")
{
    return new PreferencesDialog;
}

GALLERY_PAGE(preferencesDialogUpdates, "preferences-dialog-updates")
{
    auto* dialog = new PreferencesDialog;
    if (auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabWidget")))
        tabs->setCurrentIndex(1);
    return dialog;
}

GALLERY_PAGE(progressSheet, "progress-sheet")
{
    auto* dialog = new ProgressDialog(nullptr);
    dialog->setCaption(QStringLiteral("Scanning folders"));
    dialog->setSteps(120);
    for (int i = 0; i < 45; ++i)
        dialog->proceed(QString());
    dialog->proceed(QStringLiteral("Flowers/Garden Rose.pes"));
    return dialog;
}

// Undo pressed while the operation runs.
GALLERY_PAGE(progressSheetRefusingUndo, "progress-sheet-refusing-undo")
{
    auto* dialog = new ProgressDialog(nullptr);
    dialog->setCaption(QStringLiteral("Scanning folders"));
    dialog->setSteps(120);
    dialog->proceed(QStringLiteral("Flowers/Garden Rose.pes"));
    QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::sendEvent(dialog, &undo);
    return dialog;
}

// Designs left the library, and their changes the Undo history.
GALLERY_PAGE(statusBarNote, "status-bar-note")
{
    auto* window = new QMainWindow;
    window->setCentralWidget(new QLabel(QStringLiteral("Designs"), window));
    auto* bar = new StatusBar(window);
    window->setStatusBar(bar);
    bar->showNote(QStringLiteral("3 changes to designs no longer in your library can no longer "
                                 "be undone."));
    window->resize(600, 120);
    return window;
}

GALLERY_PAGE(statusBar, "status-bar")
{
    auto* window = new QMainWindow;
    window->setCentralWidget(new QLabel(QStringLiteral("Designs"), window));
    auto* bar = new StatusBar(window);
    window->setStatusBar(bar);
    bar->showRenderProgress(37, 208);
    window->resize(600, 120);
    return window;
}

// The program's icon, as the desktop shows it in menus and the task bar.
static void initApplicationResources()
{
    Q_INIT_RESOURCE(app);
}

GALLERY_PAGE(applicationIcon, "application-icon")
{
    initApplicationResources();
    auto* panel = new QWidget;
    auto* row = new QHBoxLayout(panel);
    const QIcon icon(QStringLiteral(":/app/quillory-organizer.svg"));
    for (int size : {16, 32, 64, 128}) {
        auto* label = new QLabel(panel);
        label->setPixmap(icon.pixmap(size, size));
        row->addWidget(label, 0, Qt::AlignBottom);
    }
    return panel;
}
