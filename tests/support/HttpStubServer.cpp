#include "support/HttpStubServer.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

constexpr qsizetype kMaxHeaderBytes = 64 * 1024;

} // namespace

QByteArray HttpStubServer::Request::header(const QByteArray& name) const
{
    for (const auto& entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return entry.second;
    }
    return QByteArray();
}

HttpStubServer::HttpStubServer(QObject* parent) : QObject(parent)
{
    mDefault.status = 404;
    mDefault.body = QByteArrayLiteral("no reply queued");
    connect(&mServer, &QTcpServer::newConnection, this, &HttpStubServer::onNewConnection);
    mServer.listen(QHostAddress::LocalHost, 0);
}

HttpStubServer::~HttpStubServer()
{
    const QList<QTcpSocket*> sockets = mConnections.keys();
    mConnections.clear();
    for (QTcpSocket* socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
}

QUrl HttpStubServer::url(const QString& path) const
{
    QUrl result;
    result.setScheme(QStringLiteral("http"));
    result.setHost(QStringLiteral("127.0.0.1"));
    result.setPort(port());
    const qsizetype question = path.indexOf(QLatin1Char('?'));
    if (question < 0) {
        result.setPath(path, QUrl::TolerantMode);
    } else {
        result.setPath(path.left(question), QUrl::TolerantMode);
        result.setQuery(path.mid(question + 1));
    }
    return result;
}

void HttpStubServer::enqueueReply(const Reply& reply)
{
    mQueue.enqueue(reply);
}

void HttpStubServer::enqueueReply(int status, const QByteArray& body, const QByteArray& contentType)
{
    Reply reply;
    reply.status = status;
    reply.body = body;
    if (!contentType.isEmpty())
        reply.headers.append({QByteArrayLiteral("Content-Type"), contentType});
    enqueueReply(reply);
}

void HttpStubServer::setDefaultReply(const Reply& reply)
{
    mDefault = reply;
}

bool HttpStubServer::waitForRequests(qsizetype count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (mRequests.size() < count) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        connect(this, &HttpStubServer::requestReceived, &loop, &QEventLoop::quit);
        QTimer::singleShot(qMax<qint64>(1, deadline.remainingTime()), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

QByteArray HttpStubServer::reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 202:
        return "Accepted";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 307:
        return "Temporary Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Payload Too Large";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

void HttpStubServer::onNewConnection()
{
    while (QTcpSocket* socket = mServer.nextPendingConnection()) {
        mConnections.insert(socket, Connection());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (mConnections.remove(socket))
                socket->deleteLater();
        });
    }
}

void HttpStubServer::onReadyRead(QTcpSocket* socket)
{
    auto it = mConnections.find(socket);
    if (it == mConnections.end())
        return;
    it->buffer.append(socket->readAll());
    for (;;) {
        Request request;
        bool malformed = false;
        if (!takeRequest(it->buffer, request, malformed)) {
            if (malformed) {
                socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n"
                              "Connection: close\r\n\r\n");
                socket->disconnectFromHost();
            }
            return;
        }
        mRequests.append(request);
        answer(socket, request);
        QPointer<HttpStubServer> alive(this);
        emit requestReceived();
        // A slot may have deleted the server, and the reply may have closed the connection.
        if (!alive)
            return;
        it = mConnections.find(socket);
        if (it == mConnections.end() || socket->state() != QAbstractSocket::ConnectedState)
            return;
    }
}

bool HttpStubServer::takeRequest(QByteArray& buffer, Request& request, bool& malformed)
{
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        malformed = buffer.size() > kMaxHeaderBytes;
        return false;
    }
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3) {
        malformed = true;
        return false;
    }
    Headers headers;
    qint64 contentLength = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            malformed = true;
            return false;
        }
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            bool ok = false;
            contentLength = value.toLongLong(&ok);
            if (!ok || contentLength < 0) {
                malformed = true;
                return false;
            }
        }
    }
    const qsizetype bodyStart = headerEnd + 4;
    if (buffer.size() - bodyStart < contentLength)
        return false;

    request.method = requestLine.at(0);
    request.target = requestLine.at(1);
    request.headers = headers;
    request.body = buffer.mid(bodyStart, contentLength);
    const QUrl target = QUrl::fromEncoded(request.target);
    request.path = target.path(QUrl::FullyDecoded);
    request.query = QUrlQuery(target);
    buffer.remove(0, bodyStart + contentLength);
    return true;
}

void HttpStubServer::answer(QTcpSocket* socket, const Request& request)
{
    const Reply reply = mQueue.isEmpty() ? mDefault : mQueue.dequeue();
    if (reply.dropConnection) {
        socket->abort();
        if (mConnections.remove(socket))
            socket->deleteLater();
        return;
    }
    const bool close = request.header("Connection").compare("close", Qt::CaseInsensitive) == 0;
    const bool noBody =
        reply.status == 204 || reply.status == 304 || (reply.status >= 100 && reply.status < 200);

    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    bool hasLength = false;
    for (const auto& header : reply.headers) {
        hasLength = hasLength || header.first.compare("Content-Length", Qt::CaseInsensitive) == 0;
        out += header.first + ": " + header.second + "\r\n";
    }
    if (!hasLength && !noBody)
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    if (close)
        out += "Connection: close\r\n";
    out += "\r\n";
    if (request.method != "HEAD" && !noBody)
        out += reply.body;
    socket->write(out);
    if (close)
        socket->disconnectFromHost();
}
