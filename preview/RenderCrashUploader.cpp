#include "preview/RenderCrashUploader.h"

#include "catalog/GlobalSettings.h"
#include "embroidery/DesignFileReader.h"
#include "foundation/GDebug.h"
#include "foundation/SecureAddress.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUuid>

namespace {

const char* const kRenderCrashUploaderFacility = "RenderCrashUploader";

} // namespace

const char* const RenderCrashUploader::kEndpointPath = "/api/quillory/render-crash-file";

RenderCrashUploader::RenderCrashUploader(const QList<QString>& paths, const QString& appVersion,
                                         const QString& os, QObject* parent)
    : QObject(parent), pending(paths), appVersion(appVersion), os(os)
{
}

RenderCrashUploader::~RenderCrashUploader() = default;

void RenderCrashUploader::start()
{
    uploadNext();
}

void RenderCrashUploader::onUploadFinished(bool)
{
    uploadNext();
}

void RenderCrashUploader::finish()
{
    pending.clear();
    emit finished();
    deleteLater();
}

void RenderCrashUploader::uploadNext()
{
    const QUrl endpoint = endpointUrl();
    if (!pending.isEmpty() && !isAllowedEndpoint(endpoint)) {
        if (!endpoint.isEmpty())
            GDebug(kRenderCrashUploaderFacility, GDebug::Warning)
                << "refusing to send design files to" << endpoint.toDisplayString();
        finish();
        return;
    }
    while (!pending.isEmpty()) {
        const QString path = pending.takeFirst();
        const QFileInfo info(path);
        if (!info.exists() || info.size() > maxFileBytes) {
            GDebug(kRenderCrashUploaderFacility, GDebug::Warning) << "skipping missing or oversize file:" << path;
            continue;
        }
        // The guarded read: a name that has become a FIFO or sits on a dead share must not
        // stall the GUI thread this runs on.
        const Embroidery::DesignFileReader::Result read = Embroidery::DesignFileReader::read(path);
        if (!read.ok()) {
            // The read takes no more than a design can be, which is less than may be sent.
            if (read.status == Embroidery::DesignFileReader::Status::TooLarge)
                GDebug(kRenderCrashUploaderFacility, GDebug::Warning) << "skipping file too large to read:" << path;
            else
                GDebug(kRenderCrashUploaderFacility, GDebug::Warning) << "skipping unreadable file:" << path;
            continue;
        }
        const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        const UploadRequest upload =
            buildUploadRequest(info.fileName(), read.bytes, appVersion, os, boundary);
        QNetworkRequest request(endpoint);
        request.setHeader(QNetworkRequest::ContentTypeHeader, upload.contentType);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setTransferTimeout(kTransferTimeoutMs);
        postUpload(request, upload.body);
        return;
    }
    finish();
}

void RenderCrashUploader::postUpload(const QNetworkRequest& request, const QByteArray& body)
{
    if (!network)
        network = new QNetworkAccessManager(this);
    QNetworkReply* reply = network->post(request, body);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const QByteArray answer = reply->readAll();
        const bool ok = isSuccessResponse(reply->error() == QNetworkReply::NoError, answer);
        if (!ok)
            GDebug(kRenderCrashUploaderFacility, GDebug::Warning)
                << "upload failed:" << reply->errorString() << answer.trimmed();
        onUploadFinished(ok);
    });
}

QUrl RenderCrashUploader::endpointUrl()
{
    const QString fromEnvironment = qEnvironmentVariable("PVW_RENDER_CRASH_UPLOAD_URL");
    if (!fromEnvironment.isEmpty())
        return QUrl(fromEnvironment, QUrl::TolerantMode);
    const QString server = GlobalSettings().secureWebsiteBaseUrl();
    if (server.isEmpty())
        return QUrl();
    QUrl url(server, QUrl::TolerantMode);
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QLatin1String(kEndpointPath));
    return url;
}

bool RenderCrashUploader::isAllowedEndpoint(const QUrl& url)
{
    return SecureAddress::isAllowed(url);
}

QString RenderCrashUploader::escapeFileName(const QString& fileName)
{
    QString name = fileName;
    name.remove(QLatin1Char('\r'));
    name.remove(QLatin1Char('\n'));
    name.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    name.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return name;
}

RenderCrashUploader::UploadRequest
RenderCrashUploader::buildUploadRequest(const QString& fileName, const QByteArray& fileBytes,
                                        const QString& appVersion, const QString& os,
                                        const QByteArray& boundary)
{
    const QByteArray crlf("\r\n");
    const QByteArray separator = "--" + boundary + crlf;
    QByteArray body;
    body += separator;
    body += "Content-Disposition: form-data; name=\"appVersion\"" + crlf + crlf;
    body += appVersion.toUtf8() + crlf;
    body += separator;
    body += "Content-Disposition: form-data; name=\"os\"" + crlf + crlf;
    body += os.toUtf8() + crlf;
    body += separator;
    body += "Content-Disposition: form-data; name=\"file\"; filename=\"" +
            escapeFileName(fileName).toUtf8() + "\"" + crlf;
    body += "Content-Type: application/octet-stream" + crlf + crlf;
    body += fileBytes + crlf;
    body += "--" + boundary + "--" + crlf;
    return UploadRequest{"multipart/form-data; boundary=" + boundary, body};
}

bool RenderCrashUploader::isSuccessResponse(bool networkOk, const QByteArray& body)
{
    if (!networkOk)
        return false;
    const QString text = QString::fromUtf8(body).trimmed();
    return text.isEmpty() || text == QLatin1String("OK");
}
