#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Hands files to the desktop's file manager. Paths are passed as arguments or as D-Bus
// values, never through a shell.
class FileManager
{
public:
    // Called with the path that the desktop could not open or show.
    using Failure = std::function<void(const QString& path)>;

    // Opens a file or folder in the desktop's default handler (xdg-open). failed is called
    // when there is none: xdg-open is missing, does not start or ends with an error (it does so
    // when no program is set up for the item); that may be after this returns, from the event
    // loop, as xdg-open can wait for the program it starts.
    static void open(const QString& path, const Failure& failed);
    // Asks the file manager to show the items selected (freedesktop FileManager1.ShowItems over
    // the session bus), or opens their folders when no file manager takes the call or none
    // answers within a few seconds; failed as for open. Returns at once: the bus is never
    // waited for on the caller's thread, so the folders may open later. handedOver is called
    // once, when the items are with the desktop: shown by the file manager, or their folders
    // handed to open (and failed called for those it could not). It may be called before this
    // returns.
    static void reveal(const QStringList& paths, const Failure& failed = {},
                       const std::function<void()>& handedOver = {});

    // The desktop file of the default application for an extension (without dot), found
    // through the MIME database and xdg-mime; empty when there is none. The desktop file id
    // is written into applicationId when given.
    static QString defaultApplicationForExtension(const QString& extension, QString* applicationId);

    // For tests: replaces the calls that reach outside the process. showItems answers at once
    // whether the file manager showed the items; open records the file or folder and returns
    // whether a program took it.
    struct Hooks
    {
        std::function<bool(const QStringList&)> showItems;
        std::function<bool(const QString&)> open;
    };
    static void setHooks(const Hooks& hooks);
};
