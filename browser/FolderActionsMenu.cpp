#include "browser/FolderActionsMenu.h"

#include "foundation/Contexts.h"
#include "foundation/OnboardingHook.h"
#include "platform/PlatformTexts.h"
#include "uikit/GSvgIcon.h"
#include "uikit/Icons.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

FolderActionsMenu::FolderActionsMenu(QWidget* parent, const QString& folderPath, bool folderMissing)
    : QMenu(parent)
{
    QAction* open = addAction(GSvgIcon(Icons::ToolbarOpen),
                              //: Folder menu entry; %1 is "file manager".
                              QCoreApplication::translate("FolderActionsMenu", "Open in %1")
                                  .arg(PlatformTexts::fileManager()));
    open->setObjectName(QStringLiteral("openFolderAction"));
    open->setIconVisibleInMenu(true);
    open->setEnabled(!folderMissing);
    connect(open, &QAction::triggered, this,
            [folderPath] {
                OnboardingHook::record(Contexts::Folders,
                                       QStringLiteral("open folder in file manager"));
                QDesktopServices::openUrl(QUrl::fromLocalFile(folderPath));
            });
}
