#include "appframe/NativeAutoUpdater.h"

#include "uikit/GMessageBox.h"

#include <QCoreApplication>
#include <QGuiApplication>

NativeAutoUpdater::NativeAutoUpdater(const QString& feedUrl)
    : mFeedUrl(feedUrl)
{
}

NativeAutoUpdater::~NativeAutoUpdater() = default;

void NativeAutoUpdater::setOffer(const QString& version, const QString& releaseNotesUrl,
                                 const QString& downloadUrl)
{
    mVersion = version;
    mReleaseNotesUrl = releaseNotesUrl;
    mDownloadUrl = downloadUrl;
}

void NativeAutoUpdater::checkForUpdate(bool)
{
    ++mChecks;
    QString details = QCoreApplication::translate("AutoUpdater", "Version %1 of %2 is available.")
                          .arg(mVersion, QGuiApplication::applicationDisplayName());
    // Plain text: the addresses come from the server and are shown, not interpreted.
    if (!mReleaseNotesUrl.isEmpty())
        details += QLatin1Char('\n') + QCoreApplication::translate("AutoUpdater", "Release notes: %1").arg(mReleaseNotesUrl);
    if (!mDownloadUrl.isEmpty())
        details += QLatin1Char('\n') + QCoreApplication::translate("AutoUpdater", "Download: %1").arg(mDownloadUrl);
    GMessageBox box(GMessageBox::Information);
    box.setMessage(QCoreApplication::translate("AutoUpdater", "An update is available"), details);
    // After the texts: the informative label exists only once its text is set.
    GMessageBox::makePlainText(box.box());
    box.setButtons(QMessageBox::Ok, QMessageBox::Ok);
    box.exec();
}
