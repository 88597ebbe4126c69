#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Hands files to the desktop: reveals them in the file manager (the folders of missing files
// are opened instead), finds the default application of an extension, and opens files. When the
// desktop has no program to show or open an item, a message box says so and gives its path.
class DesktopInteraction
{
public:
    static QString revealActionTextString();
    static void revealInFinder(QWidget* parent, QString path);
    static void revealFilesInFinder(QWidget* parent, const QStringList& paths);
    // As above; handedOver is called once the desktop has the items: the file manager showed
    // them or their folders were handed to open (which says so in a box when it cannot). The
    // answer comes from the event loop, within a few seconds; it may come before this returns.
    static void revealFilesInFinder(QWidget* parent, const QStringList& paths,
                                    const std::function<void()>& handedOver);
    // Opens a file or folder with the desktop's default program.
    static void openLocalPath(QWidget* parent, const QString& path);
    static void planReveal(const QStringList& paths, QStringList* filesToSelect, QStringList* foldersToOpen);
    static QString defaultApplicationForFileType(const QString& extension, QString* applicationId);
    // Opens the file with its default application. No code editor is known by name on this
    // system, so the line is not passed on; editor becomes "default" when it was empty.
    static bool openWithDefaultEditor(const QString& path, int line, QString* editor);
};
