#include "appframe/DownloadDialog.h"

#include "appframe/Ed25519Signature.h"
#include "appframe/GApplicationAddons.h"
#include "appframe/MakerContact.h"
#include "appframe/PlainMessageBox.h"
#include "foundation/Error.h"
#include "uikit/GMessageBox.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkRequest>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The name the saved file keeps: the last segment of the download address's path (never its
// query), reduced to characters that mean nothing special to a file system or a shell.
QString savedFileName(const QUrl& url)
{
    QString name = url.fileName();
    for (QChar& c : name) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                           c == QLatin1Char('.') || c == QLatin1Char('-') ||
                           c == QLatin1Char('_') || c == QLatin1Char('+');
        if (!plain)
            c = QLatin1Char('_');
    }
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("update") : name;
}

} // namespace

void Ui_DownloadDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DownloadDialog"));
    dialog->resize(511, 112);
    verticalLayout_2 = new QVBoxLayout(dialog);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    iconLabel = new QLabel(dialog);
    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    iconLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    horizontalLayout->addWidget(iconLabel);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    verticalLayout->addWidget(label);
    progressBar = new QProgressBar(dialog);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    progressBar->setValue(24);
    verticalLayout->addWidget(progressBar);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalSpacer = new QSpacerItem(293, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer);
    progressLabel = new QLabel(dialog);
    progressLabel->setObjectName(QStringLiteral("progressLabel"));
    progressLabel->setTextFormat(Qt::PlainText);
    progressLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    horizontalLayout_2->addWidget(progressLabel);
    abortButton = new QPushButton(dialog);
    abortButton->setObjectName(QStringLiteral("abortButton"));
    horizontalLayout_2->addWidget(abortButton);
    verticalLayout->addLayout(horizontalLayout_2);

    horizontalLayout->addLayout(verticalLayout);
    verticalLayout_2->addLayout(horizontalLayout);

    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_DownloadDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("DownloadDialog", "Downloading update"));
    //: Stand-in of the form, replaced by a picture before the dialog is shown.
    iconLabel->setText(QCoreApplication::translate("DownloadDialog", "ICON"));
    label->setText(QCoreApplication::translate("DownloadDialog", "Downloading"));
    //: Stand-in of the form, replaced by the downloaded and total size before it is shown.
    progressLabel->setText(QCoreApplication::translate("DownloadDialog", "ProgressLabel"));
    //: Button: stops the download (verb).
    abortButton->setText(QCoreApplication::translate("DownloadDialog", "Abort"));
}

DownloadDialog::DownloadDialog(const QString& url, const QString& publicKey,
                               const QString& signature, QWidget* parent)
    : QDialog(parent), mUi(new Ui_DownloadDialog), mUrl(url), mPublicKey(publicKey),
      mSignature(signature)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);
    mUi->setupUi(this);
    mUi->iconLabel->setPixmap(GApplicationAddons::updaterPixmap().scaled(
        128, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    mUi->progressLabel->setText(QString());
    connect(mUi->abortButton, &QPushButton::clicked, this, &DownloadDialog::abortClicked);
    connect(&mNetwork, &QNetworkAccessManager::finished, this, &DownloadDialog::replyFinished);
    //: Window title; %1 is the application's name.
    setWindowTitle(tr("Downloading %1").arg(QGuiApplication::applicationDisplayName()));
    download(QUrl(url));
}

DownloadDialog::~DownloadDialog()
{
    // A request still under way ends with the network manager, without telling this dialog.
    mNetwork.disconnect(this);
    if (mReply)
        mReply->disconnect(this);
    delete mUi;
}

QString DownloadDialog::downloadFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/updates");
}

void DownloadDialog::download(const QUrl& fileToLoad)
{
    if (!RedirectGuard::isAllowed(RedirectGuard::WebAddress, fileToLoad, fileToLoad)) {
        // Nothing is requested from an address that is not on the web; the dialog closes once
        // it has been shown.
        QTimer::singleShot(0, this, [this] {
            fail(tr("Download failed"), tr("The download address is not a web address."));
        });
        return;
    }
    QNetworkRequest request(fileToLoad);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Redirects are followed here, where they are counted and checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    mReply = mNetwork.get(request);
    connect(mReply, &QNetworkReply::downloadProgress, this, &DownloadDialog::downloadProgress);
    connect(mReply, &QNetworkReply::errorOccurred, this, &DownloadDialog::error);
}

void DownloadDialog::downloadProgress(qint64 received, qint64 total)
{
    mUi->progressBar->setMaximum(static_cast<int>(total));
    mUi->progressBar->setValue(static_cast<int>(received));
    mUi->progressLabel->setText(QStringLiteral("%1 / %2").arg(
        locale().formattedDataSize(received, 2, QLocale::DataSizeIecFormat),
        locale().formattedDataSize(total, 2, QLocale::DataSizeIecFormat)));
}

void DownloadDialog::replyFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != mReply)
        return; // an earlier request of this dialog
    mReply = nullptr;

    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!target.isEmpty()) {
        QString refusal;
        const QUrl next = mRedirects.follow(reply->url(), target, &refusal);
        if (next.isEmpty())
            fail(tr("Download failed"), refusal);
        else
            download(next);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        reject();
        return;
    }

    const QByteArray body = reply->readAll();
    bool valid = false;
    try {
        valid = Ed25519Signature::verify(body, mPublicKey, mSignature);
    } catch (const Error&) {
        // A key or signature of the wrong length proves nothing about the download.
        valid = false;
    }
    // Each box below runs an event loop of its own, in which the dialog may be closed and
    // deleted (its owner lets it go when it finishes).
    QPointer<DownloadDialog> alive(this);
    if (!valid) {
        const QString support = MakerContact::supportAddress();
        GMessageBox::critical(
            tr("Failed to verify download"),
            //: %1 is the support's e-mail address, or "our support" when none is configured.
            tr("Please try again later. If it continues to fail please contact %1.")
                //: Stands for the support's address in "please contact %1".
                .arg(support.isEmpty() ? tr("our support") : support));
        if (alive)
            reject();
        return;
    }

    const QString path = save(body);
    if (!alive)
        return;
    if (path.isEmpty()) {
        reject();
        return;
    }
    emit downloadFinished(path);
    accept();
}

QString DownloadDialog::save(const QByteArray& data)
{
    const QString folder = downloadFolder();
    QString path = folder + QLatin1Char('/') + savedFileName(QUrl(mUrl));
    if (QDir().mkpath(folder)) {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        // A fresh folder of a random name (readable by the user only) keeps the file's own
        // name while nobody can place or swap a file at that path beforehand.
        QTemporaryDir dir(folder + QStringLiteral("/download-XXXXXX"));
        if (dir.isValid()) {
            path = dir.filePath(savedFileName(QUrl(mUrl)));
            QSaveFile file(path);
            if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() &&
                file.commit()) {
                dir.setAutoRemove(false);
                return path;
            }
        }
    }
    GMessageBox::critical(tr("Failed to save update"),
                          //: %1 is the path of the file.
                          tr("Failed to write update to %1").arg(path));
    return QString();
}

void DownloadDialog::error(QNetworkReply::NetworkError code)
{
    Q_UNUSED(code);
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        reply = mReply;
    fail(tr("Download failed"), reply ? reply->errorString() : QString());
}

void DownloadDialog::fail(const QString& title, const QString& text)
{
    // While the box is up, the failed reply ends and rejects the dialog, whose owner may delete
    // it before the box returns.
    QPointer<DownloadDialog> alive(this);
    PlainMessageBox::show(nullptr, QMessageBox::Critical, title, text);
    if (alive)
        reject();
}

void DownloadDialog::abortClicked()
{
    // The aborted reply reports its cancellation at once, through the failure box.
    QPointer<DownloadDialog> alive(this);
    if (mReply)
        mReply->abort();
    if (alive)
        reject();
}
