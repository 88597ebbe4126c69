/*
 * Implements the shared behaviour of document windows: the Save, Save As and Close actions, the
 * save and close flow, and storing and restoring the window layout in settings. Save writes to the
 * known name through saveFile, or falls back to saveAs. saveAs keeps asking for a name until
 * saveFile succeeds or the dialog is cancelled. Closing runs through closeWindow or closeEvent,
 * and both ask confirmCloseWindowIfModified; mCloseConfirmed lets a close that closeWindow already
 * confirmed skip the second question. Layout goes under windowSettings/<group>, and subclasses add
 * their own values through writeSettings and readSettings.
 */
#include "appframe/GMainWindow.h"
#include "appframe/GApplication.h"
#include "appframe/GFileDialog.h"
#include "appframe/GFileType.h"
#include "appframe/GFileTypeRegistry.h"

#include "foundation/GSettings.h"
#include "uikit/GAction.h"
#include "uikit/GRecentFileProvider.h"
#include "uikit/GSvgIcon.h"
#include "uikit/Icons.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kWindowSettings = QStringLiteral("windowSettings");

// Only splitters with an object name are stored, because that name is their settings key.
QList<QSplitter*> namedSplitters(QWidget* window)
{
    QList<QSplitter*> named;
    for (QSplitter* splitter : window->findChildren<QSplitter*>()) {
        if (!splitter->objectName().isEmpty())
            named.append(splitter);
    }
    return named;
}

} // namespace

GMainWindow::GMainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    // With this attribute an accepted close deletes the window, so the destructor runs right after
    // closeEvent accepts.
    setAttribute(Qt::WA_DeleteOnClose);
    setContextMenuPolicy(Qt::NoContextMenu);
    createBasicActions();
    // Registration happens only when a framework application exists; the destructor unregisters
    // under the same condition.
    if (GApplication* application = GApplication::instance())
        application->registerMainWindow(this);
}

GMainWindow::~GMainWindow()
{
    if (GApplication* application = GApplication::instance())
        application->unregisterMainWindow(this);
    delete mSaveAction;
    delete mSaveAsAction;
    delete mCloseAction;
}

void GMainWindow::createBasicActions()
{
    const GSvgIcon saveIcon(Icons::ToolbarSave);
    mSaveAction = new GAction(saveIcon, tr("&Save project"), this, nullptr);
    mSaveAction->setStatusTip(tr("Save the project to disk"));
    mSaveAction->setShortcut(QKeySequence::Save);
    connect(mSaveAction, &QAction::triggered, this, &GMainWindow::save);

    mSaveAsAction = new GAction(saveIcon, tr("Save &As..."), this, nullptr);
    mSaveAsAction->setStatusTip(tr("Save the project under a new name"));
    mSaveAsAction->setShortcut(QKeySequence::SaveAs);
    connect(mSaveAsAction, &QAction::triggered, this, &GMainWindow::saveAs);

    //: Menu entry: closes the project's window (verb).
    mCloseAction = new GAction(tr("Close"), this, nullptr);
    mCloseAction->setStatusTip(tr("Close project"));
    mCloseAction->setShortcut(QKeySequence::Close);
    connect(mCloseAction, &QAction::triggered, this, &GMainWindow::closeWindow);
}

QString GMainWindow::currentDataFormat() const
{
    return QString();
}

void GMainWindow::setCurrentFileName(const QString& fileName)
{
    mCurrentFileName = fileName;
    // The window path is set on a later event-loop turn and read from the member, not the
    // argument, so it shows the latest name even if the name changes again before then.
    QTimer::singleShot(0, this, [this] { setWindowFilePath(mCurrentFileName); });
    // Only names of a registered type enter the recent-files list.
    if (theFileTypeRegistry()->typeForFileName(fileName))
        GRecentFileProvider::instance()->addToRecentFiles(fileName);
}

QString GMainWindow::windowStateGroup(const QString& name) const
{
    if (!name.isEmpty())
        return name;
    // Every character outside ASCII letters and digits is dropped, so "/home/a/My Doc.prj" gives
    // the group "homeaMyDocprj". An unnamed window gets an empty group name.
    static const QRegularExpression outside(QStringLiteral("[^a-zA-Z0-9]"));
    return QString(mCurrentFileName).remove(outside);
}

void GMainWindow::saveWindowState(const QString& name)
{
    // Hidden windows write nothing, so saving a window that was never shown leaves its stored
    // layout untouched.
    if (!isVisible())
        return;
    GSettings settings;
    settings.beginGroup(kWindowSettings);
    settings.beginGroup(windowStateGroup(name));
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    // Version 0 here must match the version in restoreState, which rejects state stored under
    // another version.
    settings.setValue(QStringLiteral("windowState"), saveState(0));
    // Splitter states share the group with "geometry", "windowState" and the keys of
    // writeSettings, so a splitter with one of those names would overwrite that value.
    for (QSplitter* splitter : namedSplitters(this))
        settings.setValue(splitter->objectName(), splitter->saveState());
    writeSettings(settings);
    settings.endGroup();
    settings.endGroup();
}

void GMainWindow::restoreWindowState(const QString& name)
{
    GSettings settings;
    settings.beginGroup(kWindowSettings);
    settings.beginGroup(windowStateGroup(name));
    // A missing key gives an empty array, which restoreGeometry and restoreState reject, leaving
    // the window as it is.
    restoreGeometry(settings.value(QStringLiteral("geometry"), QByteArray()).toByteArray());
    restoreState(settings.value(QStringLiteral("windowState"), QByteArray()).toByteArray(), 0);
    readSettings(settings);
    for (QSplitter* splitter : namedSplitters(this)) {
        // Splitters with no stored state keep their current sizes.
        if (settings.contains(splitter->objectName()))
            splitter->restoreState(settings.value(splitter->objectName()).toByteArray());
    }
    settings.endGroup();
    settings.endGroup();
}

void GMainWindow::setCentralWidget(QWidget* widget, TopBorderVisibility visibility)
{
    if (visibility != TopBorder) {
        QMainWindow::setCentralWidget(widget);
        return;
    }
    auto* frame = new QFrame(this);
    // The "border-top" property lets a style sheet draw the line. Zero margins and spacing keep
    // the widget filling the frame.
    frame->setProperty("border-top", true);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(widget);
    QMainWindow::setCentralWidget(frame);
}

void GMainWindow::resizeHonoringScreenDimensions(int width, int height)
{
    QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const int left = available.left();
    const int top = available.top();
    const int right = left + available.width() - 1;
    const int bottom = top + available.height() - 1;
    // With an available area of 1920x1040 at (0,0), right is 1919 and bottom is 1039. A request
    // for 2000x900 gives w 1900 and h 900, so x = 959 - 949 = 10 and y = 519 - 449 = 70. The
    // window is centred, and a clipped side keeps 10 pixels free at each edge.
    const int w = std::min(width, available.width() - 20);
    const int h = std::min(height, available.height() - 20);
    setGeometry((left + right) / 2 - (w - 1) / 2, (top + bottom) / 2 - (h - 1) / 2, w, h);
}

void GMainWindow::save()
{
    // A document with no name has nowhere to be written, so Save becomes Save As.
    if (mCurrentFileName.isEmpty()) {
        saveAs();
        return;
    }
    saveWindowState(QString());
    // When writing to the known name fails, the user is asked for another name.
    if (!saveFile(mCurrentFileName))
        saveAs();
}

void GMainWindow::saveAs()
{
    // On each failed save the dialog opens again, starting at the name just chosen, because that
    // name was already set as the current file name.
    for (;;) {
        QString location = mCurrentFileName;
        if (location.isEmpty())
            location = QFileInfo(GRecentFileProvider::instance()->lastFilePath()).absolutePath();
        const QString result =
            GFileDialog::getSaveFileName(this, tr("Save project"), location,
                                         theFileTypeRegistry()->getWriteExtensions(this), false, false);
        if (result.isEmpty())
            return;
        // The name is taken before writing, so after a failed save the window already carries the
        // new name.
        setCurrentFileName(result);
        if (saveFile(result)) {
            GRecentFileProvider::instance()->addToRecentFiles(result);
            saveWindowState(QString());
            return;
        }
    }
}

bool GMainWindow::confirmCloseWindowIfModified()
{
    if (!isModified())
        return true;
    QMessageBox box(QMessageBox::NoIcon, QString(), tr("The document has been modified."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setInformativeText(tr("Do you want to save your changes?"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        save();
        // Save can fail, or its Save As can be cancelled, so closing goes ahead only when the
        // document is no longer modified.
        return !isModified();
    case QMessageBox::Cancel:
        return false;
    default:
        return true;
    }
}

bool GMainWindow::closeWindow()
{
    // The answer is kept so that closeEvent, reached through close(), does not ask a second time.
    mCloseConfirmed = confirmCloseWindowIfModified();
    if (!mCloseConfirmed)
        return false;
    // The window may still turn the close down (work it holds is running): then it is not
    // closed, and a later close asks again.
    const bool closed = close();
    if (!closed)
        mCloseConfirmed = false;
    return closed;
}

void GMainWindow::closeEvent(QCloseEvent* event)
{
    // A close from anywhere else, such as the window manager, still asks here unless closeWindow
    // has already asked.
    if (mCloseConfirmed || confirmCloseWindowIfModified()) {
        saveWindowState(QString());
        shutdownWindow();
        event->accept();
        return;
    }
    event->ignore();
}

void GMainWindow::shutdownWindow()
{
}

void GMainWindow::createRecentFileMenu(QMenu* menu)
{
    QMenu* recent = menu->addMenu(tr("Open recent"));
    GRecentFileProvider::instance()->addRecentMenuActions(recent);
}

void GMainWindow::showRaiseActivateWindow()
{
    // Only the minimized flag goes: a window that was maximized or full screen before it was
    // minimized comes back so (showNormal would drop that too).
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

QMenu* GMainWindow::editMenu()
{
    // The Edit menu is created and added to the menu bar on first request, so a window that never
    // asks for it has none.
    if (!mEditMenu) {
        mEditMenu = menuBar()->addMenu(tr("&Edit"));
        connect(mEditMenu, &QMenu::aboutToShow, this, &GMainWindow::editMenuAboutToShow);
    }
    return mEditMenu;
}

void GMainWindow::editMenuAboutToShow()
{
}

void GMainWindow::installApplicationMenuItems(QMenu* fileMenu, QMenu* helpMenu)
{
    if (GApplication* application = GApplication::instance())
        application->addApplicationMenuItems(fileMenu, helpMenu);
}

bool GMainWindow::isUsed() const
{
    // A window counts as used once it has a file name or unsaved changes.
    return !mCurrentFileName.isEmpty() || isModified();
}

bool GMainWindow::canOpenFile(const QString& fileName) const
{
    const GFileType* type = theFileTypeRegistry()->typeForFileName(fileName);
    if (!type)
        return false;
    // Class names are compared exactly, so a subclass window does not accept types registered for
    // its base class.
    return type->windowClassName() == QString::fromLatin1(metaObject()->className());
}
