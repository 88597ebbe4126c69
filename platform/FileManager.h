#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Hands files to the desktop's file manager. Paths are passed as arguments or as D-Bus
// values, never through a shell.
class FileManager
{
public:
    // Opens a folder in the desktop's default handler (xdg-open).
    static bool openFolder(const QString& folder);
    // Asks the file manager to show the items selected (freedesktop FileManager1.ShowItems over
    // the session bus), or opens their folders when no file manager takes the call. Returns at
    // once: the answer is awaited in the event loop, so the folders may open later.
    static void reveal(const QStringList& paths);

    // The desktop file of the default application for an extension (without dot), found
    // through the MIME database and xdg-mime; empty when there is none. The desktop file id
    // is written into applicationId when given.
    static QString defaultApplicationForExtension(const QString& extension, QString* applicationId);

    // For tests: replaces the calls that reach outside the process. showItems answers at once
    // whether the file manager showed the items; open records the folder.
    struct Hooks
    {
        std::function<bool(const QStringList&)> showItems;
        std::function<bool(const QString&)> openFolder;
    };
    static void setHooks(const Hooks& hooks);
};
