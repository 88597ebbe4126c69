#pragma once

#include "appframe/DownloadDialog.h"
#include "appframe/UpdateFeed.h"

#include <QObject>
#include <QPointer>

class NativeAutoUpdater;

// Owns the update feed and hands an offered update over, creating the hand-over point once.
class AutoUpdater : public QObject
{
public:
    AutoUpdater();
    ~AutoUpdater() override;

    void checkForUpdates();
    void checkForUpdatesMenuItem();
    void onUpdateAvailable(bool interactive);

    // The program's own download path: fetches and verifies the offered file against the
    // built-in key, then reports where it was saved. Nothing is run or installed.
    void onInstallUpdateClicked(const QString& downloadUrl, const QString& signature);
    void onDownloadFinished(const QString& installerFile);

    // The Base64 Ed25519 key with which releases are signed.
    static QString updatePublicKey();

    UpdateFeed* feed() { return &mFeed; }
    NativeAutoUpdater* nativeUpdater() const { return mNative; }
    DownloadDialog* downloadDialog() const { return mDownload; }

private:
    UpdateFeed mFeed;
    NativeAutoUpdater* mNative = nullptr;
    QPointer<DownloadDialog> mDownload;
};
