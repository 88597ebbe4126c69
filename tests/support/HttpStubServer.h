#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests: it records every request and answers with
// the replies queued by the test, then with the default reply. Keep-alive connections and
// request bodies with a Content-Length are understood; chunked request bodies are not.
class HttpStubServer : public QObject
{
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    struct Request
    {
        QByteArray method;
        QString path;      // decoded path without the query
        QUrlQuery query;   // decoded query items
        QByteArray target; // the request target exactly as sent
        Headers headers;   // in the order sent, names as sent
        QByteArray body;

        // The first header of that name (compared case-insensitively); empty when absent.
        QByteArray header(const QByteArray& name) const;
    };

    struct Reply
    {
        int status = 200;
        Headers headers;
        QByteArray body;
        // Close the connection without answering, as a crashed server would.
        bool dropConnection = false;
    };

    explicit HttpStubServer(QObject* parent = nullptr);
    ~HttpStubServer() override;

    // False when no port could be opened.
    bool isListening() const { return mServer.isListening(); }
    quint16 port() const { return mServer.serverPort(); }
    // http://127.0.0.1:<port> followed by the path, which may be percent-encoded and carry a
    // query after "?".
    QUrl url(const QString& path = QStringLiteral("/")) const;

    void enqueueReply(const Reply& reply);
    void enqueueReply(int status, const QByteArray& body,
                      const QByteArray& contentType = QByteArrayLiteral("text/plain"));
    void setDefaultReply(const Reply& reply);

    QList<Request> requests() const { return mRequests; }
    qsizetype requestCount() const { return mRequests.size(); }
    Request lastRequest() const { return mRequests.isEmpty() ? Request() : mRequests.last(); }
    void clearRequests() { mRequests.clear(); }

    // Runs the event loop until count requests have arrived in all; false after the timeout.
    bool waitForRequests(qsizetype count, int timeoutMs = 5000);

    static QByteArray reasonPhrase(int status);

Q_SIGNALS:
    void requestReceived();

private:
    struct Connection
    {
        QByteArray buffer;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    // Takes one complete request off the buffer; false while more bytes are needed.
    bool takeRequest(QByteArray& buffer, Request& request, bool& malformed);
    void answer(QTcpSocket* socket, const Request& request);

    QTcpServer mServer;
    QHash<QTcpSocket*, Connection> mConnections;
    QQueue<Reply> mQueue;
    Reply mDefault;
    QList<Request> mRequests;
};
