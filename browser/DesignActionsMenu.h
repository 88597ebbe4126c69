#pragma once

#include <QList>
#include <QMenu>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>

class GMessageBox;
class QAction;

// The context menu of one or more designs in the grid: what it acts on, reveal in the file
// manager, open in the default application, copy to a USB stick and go to the design's folder.
// Each entry is enabled only when it can act on every design it would touch; designs below a
// missing watched folder count as unavailable.
class DesignActionsMenu : public QMenu
{
    Q_OBJECT

public:
    // Opens one local file with the application the system associates with it.
    using Opener = std::function<bool(const QUrl&)>;
    // Shows files selected in the file manager.
    using Revealer = std::function<void(const QList<QString>&)>;
    // Whether the desktop has an application set up for the type of that file.
    using ApplicationCheck = std::function<bool(const QString& path)>;

    // Why a design did not open, as far as the program can tell afterwards.
    enum class OpenFailure
    {
        Missing,
        Unreadable,
        NoApplication,
        Refused,
    };

    DesignActionsMenu(QWidget* parent, const QList<QString>& paths,
                      const QList<QString>& missingFolders, const QString& currentFolder,
                      QAction* copyAction);

    // Opens every design; returns the paths that failed, which have been reported together.
    QList<QString> openInApp(const QList<QString>& paths);
    QList<QString> revealPaths() const { return mRevealPaths; }

    static OpenFailure diagnoseOpenFailure(const QString& path);
    // The texts of the notice about designs that did not open: the count and one line per
    // design saying why.
    static QString openFailuresText(int count);
    static QString openFailuresDetails(const QList<QPair<QString, OpenFailure>>& failures);
    static void showOpenFailures(const QList<QPair<QString, OpenFailure>>& failures);
    // Fills the notice that showOpenFailures shows.
    static void composeOpenFailures(GMessageBox& box,
                                    const QList<QPair<QString, OpenFailure>>& failures);
    static QString folderOf(const QString& path);

    static void setOpener(Opener opener);
    static void setRevealer(Revealer revealer);
    static void setApplicationCheck(ApplicationCheck check);

Q_SIGNALS:
    void copyToUsbRequested(const QList<QString>& paths);
    void goToFolderRequested(const QString& folder);

private:
    QList<QString> mRevealPaths;
};
