#include "platform/FileManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#if QY_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#endif

namespace {

// How long a file manager may take to answer before its folders are opened instead.
constexpr int kAnswerTimeoutMs = 3000;

FileManager::Hooks& hooks()
{
    static FileManager::Hooks h;
    return h;
}

} // namespace

void FileManager::setHooks(const Hooks& h)
{
    hooks() = h;
}

namespace {

#if QY_HAVE_DBUS
// The freedesktop file manager call that shows the items selected.
QDBusMessage showItemsCall(const QStringList& paths)
{
    QStringList uris;
    for (const QString& p : paths)
        uris << QUrl::fromLocalFile(p).toString(QUrl::FullyEncoded);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << uris << QString();
    return call;
}
#endif

void openFolders(const QStringList& paths, const FileManager::Failure& failed)
{
    QStringList opened;
    for (const QString& p : paths) {
        const QString folder = QFileInfo(p).absolutePath();
        if (!opened.contains(folder)) {
            opened << folder;
            FileManager::open(folder, failed);
        }
    }
}

} // namespace

void FileManager::open(const QString& path, const Failure& failed)
{
    const auto fail = [failed, path] {
        if (failed)
            failed(path);
    };
    if (hooks().open) {
        if (!hooks().open(path))
            fail();
        return;
    }
    // xdg-open itself, not QDesktopServices: only its exit status tells whether a program
    // took the item, and Qt reports a started xdg-open as success.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        fail();
        return;
    }
    // Without a parent: quitting the program must not end an xdg-open that still waits for
    // the program it started.
    auto* process = new QProcess;
    process->setProgram(xdgOpen);
    process->setArguments({path});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, fail](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return; // a crash also ends in finished()
                         fail();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, fail](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0)
                             fail();
                         process->deleteLater();
                     });
    process->start();
}

void FileManager::reveal(const QStringList& paths, const Failure& failed)
{
    if (paths.isEmpty())
        return;
    if (hooks().showItems) {
        if (!hooks().showItems(paths))
            openFolders(paths, failed);
        return;
    }
#if QY_HAVE_DBUS
    // The answer is awaited in the event loop, not on the caller's thread: a file manager
    // that is slow or hangs must not freeze the window that asked.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        auto* watcher = new QDBusPendingCallWatcher(
            bus.asyncCall(showItemsCall(paths), kAnswerTimeoutMs), QCoreApplication::instance());
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                         [paths, failed](QDBusPendingCallWatcher* call) {
                             if (call->isError())
                                 openFolders(paths, failed);
                             call->deleteLater();
                         });
        return;
    }
#endif
    openFolders(paths, failed);
}

QString FileManager::defaultApplicationForExtension(const QString& extension, QString* applicationId)
{
    const QMimeType mime =
        QMimeDatabase().mimeTypeForFile(QStringLiteral("file.") + extension, QMimeDatabase::MatchExtension);
    if (!mime.isValid() || mime.isDefault())
        return QString();
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return QString();
    QProcess process;
    process.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mime.name()});
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    const QString id = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    if (id.isEmpty())
        return QString();
    const QString desktopFile = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
    if (desktopFile.isEmpty())
        return QString();
    if (applicationId)
        *applicationId = id;
    return desktopFile;
}
