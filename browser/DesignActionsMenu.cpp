/*
 * Builds the design context menu from the selected paths, leaving out those below missing watched
 * folders, and enables each entry from how many designs remain and how many folders they span.
 * Opening, revealing and the application check go through replaceable function objects held in
 * function-local statics, so a caller can swap them through the setters before any menu acts.
 * Failed opens are diagnosed one by one after the attempt and reported together in a single
 * warning box.
 */
#include "browser/DesignActionsMenu.h"

#include "catalog/FolderPath.h"
#include "foundation/Contexts.h"
#include "foundation/OnboardingHook.h"
#include "platform/FileManager.h"
#include "platform/PlatformTexts.h"
#include "uikit/GAction.h"
#include "uikit/GMessageBox.h"
#include "uikit/GSvgIcon.h"
#include "uikit/Icons.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QSet>

namespace {

// Starts as the desktop's URL opener; setOpener replaces this one instance, which every later open
// uses.
DesignActionsMenu::Opener& opener()
{
    static DesignActionsMenu::Opener open = [](const QUrl& url) {
        return QDesktopServices::openUrl(url);
    };
    return open;
}

DesignActionsMenu::Revealer& revealer()
{
    // The browser cannot reach the file manager; until the application installs its reveal,
    // the folders of the files are opened.
    static DesignActionsMenu::Revealer reveal = [](const QList<QString>& paths) {
        // Each distinct folder is opened once, however many selected files share it.
        QSet<QString> opened;
        for (const QString& path : paths) {
            const QString folder = DesignActionsMenu::folderOf(path);
            if (!opened.contains(folder)) {
                opened.insert(folder);
                QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
            }
        }
    };
    return reveal;
}

DesignActionsMenu::ApplicationCheck& applicationCheck()
{
    // Counts a file as openable when the file manager names a default application for its suffix.
    static DesignActionsMenu::ApplicationCheck check = [](const QString& path) {
        return !FileManager::defaultApplicationForExtension(QFileInfo(path).suffix(), nullptr)
                    .isEmpty();
    };
    return check;
}

} // namespace

void DesignActionsMenu::setApplicationCheck(ApplicationCheck check)
{
    applicationCheck() = std::move(check);
}

void DesignActionsMenu::setOpener(Opener open)
{
    opener() = std::move(open);
}

void DesignActionsMenu::setRevealer(Revealer reveal)
{
    revealer() = std::move(reveal);
}

// Cuts at the last slash: "/a/b/c.pes" gives "/a/b", "/x.pes" gives "/" and "C:/x.pes" gives "C:/"
// through the added slash; a path without any slash comes back as it is.
QString DesignActionsMenu::folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    QString folder = slash < 0 ? path : path.left(slash);
    if (folder.isEmpty() || (folder.size() == 2 && folder.at(1) == QLatin1Char(':')))
        folder += QLatin1Char('/');
    return folder;
}

DesignActionsMenu::DesignActionsMenu(QWidget* parent, const QList<QString>& paths,
                                     const QList<QString>& missingFolders,
                                     const QString& currentFolder, QAction* copyAction)
    : QMenu(parent)
{
    // A design counts as available unless it lies below one of the missing folders.
    QList<QString> available;
    for (const QString& path : paths) {
        bool below = false;
        for (const QString& missing : missingFolders)
            below = below || FolderPath::isBelow(path, missing);
        if (!below)
            available.append(path);
    }
    QSet<QString> folders;
    for (const QString& path : std::as_const(available))
        folders.insert(folderOf(path));
    const int folderCount = int(folders.size());
    // Equal sizes mean no path was dropped, since available only ever takes paths from paths.
    const bool allAvailable = available.size() == paths.size();

    // An empty selection gets no heading or separator; the entries below still appear, all of them
    // disabled.
    if (!paths.isEmpty()) {
        //: Greyed heading of the design menu when several designs are selected.
        QAction* header =
            addAction(paths.size() == 1 ? GAction::literalText(QFileInfo(paths.first()).fileName())
                                        : tr("%Ln designs selected", nullptr, int(paths.size())));
        header->setEnabled(false);
        addSeparator();
    }

    const QString revealText = PlatformTexts::showInFileManager();
    QAction* reveal =
        addAction(GSvgIcon(Icons::ToolbarOpen),
                  //: Design menu entry when the designs lie in several folders: %1 is the entry
                  //: that shows them in the file manager, the count is how many folders will open.
                  folderCount >= 2 ? tr("%1 (%Ln folders)", nullptr, folderCount).arg(revealText)
                                   : revealText);
    reveal->setObjectName(QStringLiteral("revealAction"));
    // With more than ten folders the reveal paths stay empty, so the entry is disabled; with ten
    // or fewer it reveals every available design.
    if (folderCount <= 10)
        mRevealPaths = available;
    reveal->setEnabled(!mRevealPaths.isEmpty());
    // The folder count is captured for the record; the paths are read from the member when the
    // entry fires.
    connect(reveal, &QAction::triggered, this, [this, folderCount] {
        OnboardingHook::record(Contexts::CenterView, QStringLiteral("reveal in finder"),
                               {{QStringLiteral("folders"), QString::number(folderCount)}});
        revealer()(mRevealPaths);
    });

    //: Design menu entry: opens the design file in the application the system associates with it.
    QAction* open = addAction(GSvgIcon(Icons::SmallPen), tr("Open in Default App"));
    open->setObjectName(QStringLiteral("openInAppAction"));
    // Needs every design available and between one and ten designs; the lambda keeps its own copy
    // of the paths.
    open->setEnabled(allAvailable && !paths.isEmpty() && paths.size() <= 10);
    connect(open, &QAction::triggered, this, [this, paths] { openInApp(paths); });

    if (copyAction) {
        QAction* copy = addAction(copyAction->icon(), copyAction->text());
        copy->setObjectName(QStringLiteral("copyToUsbAction"));
        // Enabled once any design is available, yet the signal carries every selected path.
        copy->setEnabled(!available.isEmpty());
        connect(copy, &QAction::triggered, this, [this, paths] { emit copyToUsbRequested(paths); });
    }
    addSeparator();

    QString folder;
    // Only a single folder holding every design is offered, and not when the view already shows
    // it; an empty folder disables the entry.
    if (folderCount == 1 && allAvailable)
        folder = *folders.cbegin();
    QAction* go = addAction(GSvgIcon(Icons::SmallTree), tr("Go to Folder"));
    go->setObjectName(QStringLiteral("goToFolderAction"));
    go->setEnabled(!folder.isEmpty() && folder != currentFolder);
    connect(go, &QAction::triggered, this, [this, folder] {
        OnboardingHook::record(Contexts::CenterView, QStringLiteral("go to folder"));
        emit goToFolderRequested(folder);
    });

    // Forces the icons on even where the platform hides them in menus by default.
    for (QAction* action : actions())
        action->setIconVisibleInMenu(true);
}

DesignActionsMenu::OpenFailure DesignActionsMenu::diagnoseOpenFailure(const QString& path)
{
    const QFileInfo info(path);
    // Existence is checked first, as a missing file would also fail the readability test.
    if (!info.exists())
        return OpenFailure::Missing;
    if (!info.isReadable())
        return OpenFailure::Unreadable;
    // The check is skipped when it was replaced by an empty function; Refused is the fallback once
    // no other cause is found.
    if (applicationCheck() && !applicationCheck()(path))
        return OpenFailure::NoApplication;
    return OpenFailure::Refused;
}

QString DesignActionsMenu::openFailuresText(int count)
{
    return tr("%Ln design(s) could not be opened.", nullptr, count);
}

QString DesignActionsMenu::openFailuresDetails(const QList<QPair<QString, OpenFailure>>& failures)
{
    QStringList lines;
    bool noApplication = false;
    for (const auto& [path, failure] : failures) {
        const QString name = QFileInfo(path).fileName();
        switch (failure) {
        case OpenFailure::Missing:
            lines.append(tr("“%1” is no longer there.").arg(name));
            break;
        case OpenFailure::Unreadable:
            lines.append(tr("You do not have permission to read “%1”.").arg(name));
            break;
        case OpenFailure::NoApplication:
            noApplication = true;
            lines.append(tr("No application is set up to open “%1”.").arg(name));
            break;
        case OpenFailure::Refused:
            lines.append(tr("The desktop refused to open “%1”.").arg(name));
            break;
        }
    }
    // The settings advice follows once, after a blank line, however many designs lacked an
    // application.
    if (noApplication) {
        lines.append(QString());
        lines.append(
            tr("Choose an application for embroidery files in your desktop's settings, then "
               "try again."));
    }
    return lines.join(QLatin1Char('\n'));
}

void DesignActionsMenu::showOpenFailures(const QList<QPair<QString, OpenFailure>>& failures)
{
    GMessageBox box(GMessageBox::Warning);
    composeOpenFailures(box, failures);
    box.exec();
}

void DesignActionsMenu::composeOpenFailures(GMessageBox& box,
                                            const QList<QPair<QString, OpenFailure>>& failures)
{
    box.setMessage(openFailuresText(int(failures.size())), openFailuresDetails(failures));
    // File names, never markup; one line for each design, each kept on its line.
    GMessageBox::makePlainText(box.box());
    GMessageBox::keepLinesWhole(box.box());
}

QList<QString> DesignActionsMenu::openInApp(const QList<QString>& paths)
{
    OnboardingHook::record(Contexts::CenterView, QStringLiteral("open in app"),
                           {{QStringLiteral("designs"), QString::number(paths.size())}});
    // Every design is tried, and all that failed are named in one notice, each with the reason;
    // a design gone since the last scan is not handed to the desktop at all.
    QList<QString> failed;
    QList<QPair<QString, OpenFailure>> failures;
    for (const QString& path : paths) {
        // A file gone since the scan short-circuits past the opener and is diagnosed straight
        // away.
        if (QFileInfo::exists(path) && opener()(QUrl::fromLocalFile(path)))
            continue;
        failed.append(path);
        failures.append({path, diagnoseOpenFailure(path)});
    }
    // No notice appears when everything opened; the failed paths come back in their input order
    // either way.
    if (!failures.isEmpty())
        showOpenFailures(failures);
    return failed;
}
