#pragma once

#include "appframe/RedirectGuard.h"

#include <QDialog>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QString>
#include <QUrl>

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

// The form of the download dialog.
class Ui_DownloadDialog
{
public:
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* iconLabel = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    QProgressBar* progressBar = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QLabel* progressLabel = nullptr;
    QPushButton* abortButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// Fetches an update with progress, following a limited number of redirects, checks its Ed25519
// signature and only then saves it, under a name nobody can predict, into the user's own
// download folder. The saved file is reported, never opened or run.
class DownloadDialog : public QDialog
{
    Q_OBJECT
public:
    DownloadDialog(const QString& url, const QString& publicKey, const QString& signature,
                   QWidget* parent = nullptr);
    ~DownloadDialog() override;

    // The per-user folder below which every download gets a folder of its own.
    static QString downloadFolder();

    Ui_DownloadDialog* form() const { return mUi; }

Q_SIGNALS:
    void downloadFinished(const QString& installerFile);

public Q_SLOTS:
    void replyFinished(QNetworkReply* reply);
    void error(QNetworkReply::NetworkError code);
    void downloadProgress(qint64 received, qint64 total);
    void download(const QUrl& fileToLoad);
    void abortClicked();

private:
    // Shows why the download failed and closes the dialog.
    void fail(const QString& title, const QString& text);
    // Writes the verified data; the saved path, or empty after reporting the failure.
    QString save(const QByteArray& data);

    Ui_DownloadDialog* mUi;
    QNetworkReply* mReply = nullptr;
    QNetworkAccessManager mNetwork;
    QString mUrl;
    QString mPublicKey;
    QString mSignature;
    RedirectGuard mRedirects{RedirectGuard::WebAddress};
};
