/*
 * Opens and reveals local paths through the platform's file manager, and shows a warning box when
 * the desktop cannot open one. planReveal sorts the requested paths into existing files to select
 * and, for missing paths, their existing parent folders to open. revealFilesInFinder opens those
 * folders and then reveals all the files in one call. Every failure callback holds the asking
 * window only through a QPointer.
 */
#include "appframe/DesktopInteraction.h"

#include "appframe/PlainMessageBox.h"
#include "platform/FileManager.h"
#include "platform/PlatformTexts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace {

// The desktop may answer after the window that asked has closed; the box then stands alone.
FileManager::Failure sayNotOpened(QWidget* parent)
{
    // Each call returns a new callable, so every open or reveal request has its own copy of the
    // window pointer.
    return [window = QPointer<QWidget>(parent)](const QString& path) {
        PlainMessageBox::show(
            window, QMessageBox::Warning,
            QCoreApplication::translate("DesktopInteraction", "Could not open"),
            QCoreApplication::translate("DesktopInteraction",
                                        "The desktop has no program set up to open it. It is "
                                        "here:\n\n%1")
                .arg(QDir::toNativeSeparators(path)));
    };
}

} // namespace

QString DesktopInteraction::revealActionTextString()
{
    return PlatformTexts::showInFileManager();
}

void DesktopInteraction::revealInFinder(QWidget* parent, QString path)
{
    revealFilesInFinder(parent, QStringList{path});
}

// Worked example: /a/x.txt exists, /a/y.txt is missing, /b/z.txt is missing but /b exists, /c/q is
// missing along with /c. The result is the file /a/x.txt and the folder /b. /a is not opened
// because revealing x.txt already shows it, and /c is dropped. Results are appended to the lists,
// never cleared.
void DesktopInteraction::planReveal(const QStringList& paths, QStringList* filesToSelect, QStringList* foldersToOpen)
{
    QStringList candidates;
    QStringList selected;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.exists()) {
            selected << info.absoluteFilePath();
        } else if (info.absoluteDir().exists()) {
            const QString folder = info.absolutePath();
            // Several missing files in one folder open that folder only once.
            if (!candidates.contains(folder))
                candidates << folder;
        }
    }
    QStringList shownFolders;
    for (const QString& s : selected)
        shownFolders << QFileInfo(s).absolutePath();
    *filesToSelect += selected;
    for (const QString& folder : candidates)
        if (!shownFolders.contains(folder))
            *foldersToOpen << folder;
}

void DesktopInteraction::revealFilesInFinder(QWidget* parent, const QStringList& paths)
{
    revealFilesInFinder(parent, paths, {});
}

void DesktopInteraction::revealFilesInFinder(QWidget* parent, const QStringList& paths,
                                             const std::function<void()>& handedOver)
{
    QStringList files, folders;
    planReveal(paths, &files, &folders);
    for (const QString& folder : folders)
        FileManager::open(folder, sayNotOpened(parent));
    // With no file to reveal, handedOver is called at once, so a caller waiting for it still goes
    // on. Otherwise the file manager calls it.
    if (!files.isEmpty())
        FileManager::reveal(files, sayNotOpened(parent), handedOver);
    else if (handedOver)
        handedOver();
}

void DesktopInteraction::openLocalPath(QWidget* parent, const QString& path)
{
    FileManager::open(path, sayNotOpened(parent));
}

QString DesktopInteraction::defaultApplicationForFileType(const QString& extension, QString* applicationId)
{
    return FileManager::defaultApplicationForExtension(extension, applicationId);
}

bool DesktopInteraction::openWithDefaultEditor(const QString& path, int line, QString* editor)
{
    // The line and the editor do not change what opens: the file goes to the desktop's default
    // program for its type. The editor is set to "default" only when a line was given and the
    // editor string is empty.
    if (line != -1 && editor && editor->isEmpty())
        *editor = QStringLiteral("default");
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
