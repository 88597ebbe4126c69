/*
 * Links the update feed to a hand-over object and to the program's own verified download. A check,
 * automatic or from the menu, goes to the feed. When the feed reports an update, onUpdateAvailable
 * creates the NativeAutoUpdater on first use and gives it the newest version, notes and download
 * addresses. An install click opens at most one DownloadDialog, which checks the file against the
 * built-in key. onDownloadFinished then tells the user where the file was saved.
 */
#include "appframe/AutoUpdater.h"

#include "appframe/DesktopInteraction.h"
#include "appframe/DownloadDialog.h"
#include "appframe/GApplicationAddons.h"
#include "appframe/GUrlProvider.h"
#include "appframe/NativeAutoUpdater.h"
#include "foundation/GSettings.h"
#include "uikit/GMessageBox.h"

#include <QCoreApplication>

AutoUpdater::AutoUpdater()
{
    connect(&mFeed, &UpdateFeed::updateAvailable, this, &AutoUpdater::onUpdateAvailable);
}

AutoUpdater::~AutoUpdater()
{
    // mDownload is a QPointer. Once the dialog has deleted itself it is null, and this delete does
    // nothing.
    delete mDownload;
    delete mNative;
}

QString AutoUpdater::updatePublicKey()
{
    return QStringLiteral("peHFsxG+AUvCZnyxZHkx+gKRWxzBAv5KUqe41Eq7MZo=");
}

void AutoUpdater::checkForUpdates()
{
    mFeed.request(UpdateFeed::Automatic);
}

void AutoUpdater::checkForUpdatesMenuItem()
{
    mFeed.request(UpdateFeed::Manual);
}

void AutoUpdater::onUpdateAvailable(bool interactive)
{
    // The native updater is created once, with the check address chosen by the beta setting at
    // that moment. A later change of that setting does not reach it.
    if (!mNative) {
        const bool beta = GSettings().betaUpdatesEnabled();
        mNative = new NativeAutoUpdater(QString::fromUtf8(
            GApplicationAddons::urlProvider()->updateCheckUrl(beta).toEncoded(QUrl::FullyEncoded)));
    }
    mNative->setOffer(mFeed.newestVersion(), mFeed.newestReleaseNotesUrl(),
                      mFeed.newestDownloadUrl());
    mNative->checkForUpdate(interactive);
}

void AutoUpdater::onInstallUpdateClicked(const QString& downloadUrl, const QString& signature)
{
    // An empty address, or a dialog that is still open, makes the click do nothing, so two
    // downloads never run at once.
    if (downloadUrl.isEmpty() || mDownload)
        return;
    mDownload = new DownloadDialog(downloadUrl, updatePublicKey(), signature, nullptr);
    connect(mDownload, &DownloadDialog::downloadFinished, this, &AutoUpdater::onDownloadFinished);
    // Deleting on finish nulls mDownload through the QPointer, which lets the next click open a
    // new dialog.
    connect(mDownload, &QDialog::finished, mDownload, &QObject::deleteLater);
    mDownload->show();
}

void AutoUpdater::onDownloadFinished(const QString& installerFile)
{
    // This system installs nothing itself: the user learns where the verified file is and may
    // have it shown in the file manager.
    GMessageBox box(GMessageBox::Information);
    box.setMessage(
        QCoreApplication::translate("AutoUpdater", "Update downloaded"),
        QCoreApplication::translate(
            "AutoUpdater", "The verified update has been saved as %1. Nothing has been installed.")
            .arg(installerFile));
    // The file name is shown as written; after the texts, as the informative label exists
    // only once its text is set.
    GMessageBox::makePlainText(box.box());
    box.setButtons(QMessageBox::Ok, QMessageBox::Ok);
    box.addButton(DesktopInteraction::revealActionTextString(), QMessageBox::ActionRole);
    box.exec();
    // Only the reveal button has ActionRole, so Ok or closing the box shows nothing.
    if (box.clickedButtonRole() == QMessageBox::ActionRole)
        DesktopInteraction::revealInFinder(nullptr, installerFile);
}
