/*
 * Tests HttpStubServer, the local HTTP server the other tests use in place of real services. Each
 * test creates a server, queues replies or sets a default reply, sends requests through
 * QNetworkAccessManager or a raw QTcpSocket, and then checks both the client's reply and the
 * requests the server recorded. The raw socket tests control exact framing, such as pipelining,
 * split bodies and malformed lines, which the network manager does not expose.
 */
#include "support/HttpStubServer.h"
#include "support/main/TestMain.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

class TestHttpStub : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void getRecordsPathQueryAndHeaders();
    void postBodiesArriveWhole_data();
    void postBodiesArriveWhole();
    void queuedRepliesThenDefault();
    void methodsAreRecorded_data();
    void methodsAreRecorded();
    void headHasNoBody();
    void droppedConnectionIsAnError();
    void pipelinedAndSplitRequests();
    void malformedRequestGets400();
    void waitForRequestsTimesOut();

private:
    // Runs the request to its end and hands back the finished reply.
    std::unique_ptr<QNetworkReply> run(QNetworkReply* reply);
    QNetworkAccessManager mManager;
};

// Takes ownership first, so the reply is deleted even when the caller returns early after a failed
// check. It waits up to 10 s for finished. A timeout only warns, leaving the caller's own checks
// to report the failure.
std::unique_ptr<QNetworkReply> TestHttpStub::run(QNetworkReply* reply)
{
    std::unique_ptr<QNetworkReply> owned(reply);
    if (!reply->isFinished()) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!finished.wait(10000))
            qWarning("request did not finish");
    }
    return owned;
}

void TestHttpStub::getRecordsPathQueryAndHeaders()
{
    HttpStubServer server;
    QVERIFY(server.isListening());
    HttpStubServer::Reply reply;
    reply.status = 201;
    reply.headers = {{"Content-Type", "application/json"}, {"X-Stub", "yes"}};
    reply.body = R"({"ok":true})";
    server.enqueueReply(reply);

    // The path is percent-encoded on the wire, and the server records it decoded as "/api/v1/na
    // me".
    QUrl url = server.url("/api/v1/na%20me");
    url.setQuery("a=1&b=x%20y&c=%C3%A4");
    QNetworkRequest request(url);
    request.setRawHeader("X-Custom", "Value 1");
    auto finished = run(mManager.get(request));

    QCOMPARE(finished->error(), QNetworkReply::NoError);
    QCOMPARE(finished->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
    QCOMPARE(finished->readAll(), QByteArray(R"({"ok":true})"));
    QCOMPARE(finished->rawHeader("X-Stub"), QByteArray("yes"));
    QCOMPARE(finished->header(QNetworkRequest::ContentTypeHeader).toString(),
             QStringLiteral("application/json"));

    QCOMPARE(server.requestCount(), 1);
    const HttpStubServer::Request got = server.lastRequest();
    QCOMPARE(got.method, QByteArray("GET"));
    QCOMPARE(got.path, QStringLiteral("/api/v1/na me"));
    QCOMPARE(got.query.queryItemValue("a"), QStringLiteral("1"));
    // The recorded query keeps its encoding, so the encoded values are read with FullyDecoded. The
    // plain "1" needs no decoding.
    QCOMPARE(got.query.queryItemValue("b", QUrl::FullyDecoded), QStringLiteral("x y"));
    QCOMPARE(got.query.queryItemValue("c", QUrl::FullyDecoded), QStringLiteral("\u00e4"));
    // Header lookup ignores case: "x-custom" finds "X-Custom" and "HOST" finds "Host". The Host
    // value carries the server's loopback address and port.
    QCOMPARE(got.header("x-custom"), QByteArray("Value 1"));
    QCOMPARE(got.header("HOST"), QByteArray("127.0.0.1:") + QByteArray::number(server.port()));
    QVERIFY(got.body.isEmpty());
}

void TestHttpStub::postBodiesArriveWhole_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("json") << QByteArray(R"({"event":"qy start","props":{"a":1}})");
    // All 256 byte values followed by blank lines and request-like text. The server must treat
    // these as body bytes and not as a new request.
    QByteArray binary;
    for (int i = 0; i < 256; ++i)
        binary.append(char(i));
    binary.append("\r\n\r\nGET / HTTP/1.1\r\n\r\n");
    QTest::newRow("binary with blank lines") << binary;
    // 3 MiB of repeating a to z, so the body arrives over many socket reads and must still be put
    // back together whole.
    QByteArray large(3 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char('a' + i % 26);
    QTest::newRow("3 MiB") << large;
    QTest::newRow("empty") << QByteArray();
}

void TestHttpStub::postBodiesArriveWhole()
{
    QFETCH(QByteArray, body);
    HttpStubServer server;
    server.enqueueReply(200, "thanks");
    QNetworkRequest request(server.url("/submit"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    auto finished = run(mManager.post(request, body));
    QCOMPARE(finished->error(), QNetworkReply::NoError);
    QCOMPARE(finished->readAll(), QByteArray("thanks"));
    QCOMPARE(server.requestCount(), 1);
    QCOMPARE(server.lastRequest().method, QByteArray("POST"));
    // Sizes are compared first so a mismatch reports lengths. The byte comparison then checks the
    // content.
    QCOMPARE(server.lastRequest().body.size(), body.size());
    QVERIFY(server.lastRequest().body == body);
    QCOMPARE(server.lastRequest().header("Content-Type"), QByteArray("application/octet-stream"));
}

void TestHttpStub::queuedRepliesThenDefault()
{
    HttpStubServer server;
    // Queued replies are used first in, first out, one per request. Once the queue is empty, every
    // later request gets the default reply.
    server.enqueueReply(200, "first");
    server.enqueueReply(503, "second");
    HttpStubServer::Reply fallback;
    fallback.status = 200;
    fallback.body = "default";
    server.setDefaultReply(fallback);

    QStringList bodies;
    QList<int> statuses;
    for (int i = 0; i < 4; ++i) {
        auto finished = run(mManager.get(QNetworkRequest(server.url(QString("/n%1").arg(i)))));
        statuses.append(finished->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
        bodies.append(QString::fromUtf8(finished->readAll()));
    }
    QCOMPARE(statuses, (QList<int>{200, 503, 200, 200}));
    QCOMPARE(bodies, (QStringList{"first", "second", "default", "default"}));
    QCOMPARE(server.requestCount(), 4);
    QCOMPARE(server.requests().at(2).path, QStringLiteral("/n2"));
}

void TestHttpStub::methodsAreRecorded_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::newRow("PUT") << QByteArray("PUT");
    QTest::newRow("DELETE") << QByteArray("DELETE");
    QTest::newRow("PATCH") << QByteArray("PATCH");
}

void TestHttpStub::methodsAreRecorded()
{
    QFETCH(QByteArray, method);
    HttpStubServer server;
    server.enqueueReply(204, QByteArray(), QByteArray());
    // DELETE is sent without a body. The other methods carry "payload", which the server must
    // record exactly.
    const QByteArray body = method == "DELETE" ? QByteArray() : QByteArray("payload");
    auto finished =
        run(mManager.sendCustomRequest(QNetworkRequest(server.url("/x")), method, body));
    QCOMPARE(finished->error(), QNetworkReply::NoError);
    QCOMPARE(finished->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 204);
    QCOMPARE(server.lastRequest().method, method);
    QCOMPARE(server.lastRequest().body, body);
}

void TestHttpStub::headHasNoBody()
{
    HttpStubServer server;
    // The HEAD reply announces Content-Length 10 but sends no body. The second queued reply
    // answers the GET that follows.
    server.enqueueReply(200, "0123456789");
    server.enqueueReply(200, "after");
    auto head = run(mManager.head(QNetworkRequest(server.url("/h"))));
    QCOMPARE(head->error(), QNetworkReply::NoError);
    QCOMPARE(head->header(QNetworkRequest::ContentLengthHeader).toInt(), 10);
    QVERIFY(head->readAll().isEmpty());
    // The connection stays usable: no stray body bytes confuse the next reply.
    auto next = run(mManager.get(QNetworkRequest(server.url("/g"))));
    QCOMPARE(next->readAll(), QByteArray("after"));
}

void TestHttpStub::droppedConnectionIsAnError()
{
    HttpStubServer server;
    HttpStubServer::Reply drop;
    // As the default reply, the server drops the connection instead of answering.
    drop.dropConnection = true;
    server.setDefaultReply(drop);
    QNetworkRequest request(server.url("/gone"));
    // No automatic retry on a fresh connection, so exactly one request reaches the server.
    request.setRawHeader("Connection", "close");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
    auto finished = run(mManager.post(request, QByteArray("data")));
    QVERIFY(finished->error() != QNetworkReply::NoError);
    // Checked as at least one, and the recorded path still shows the request was read before the
    // connection dropped.
    QVERIFY(server.requestCount() >= 1);
    QCOMPARE(server.lastRequest().path, QStringLiteral("/gone"));
}

void TestHttpStub::pipelinedAndSplitRequests()
{
    HttpStubServer server;
    server.enqueueReply(200, "one");
    server.enqueueReply(200, "two");
    server.enqueueReply(200, "three");
    // A raw socket, so framing is exact. The first write holds two whole requests back to back.
    // The second holds a request whose 4-byte body is only half sent, and its header is lowercase
    // "content-length".
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    QVERIFY(socket.waitForConnected(5000));
    socket.write("GET /a HTTP/1.1\r\nHost: x\r\n\r\n"
                 "POST /b HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello");
    socket.write("POST /c HTTP/1.1\r\nHost: x\r\ncontent-length: 4\r\n\r\nab");
    // Only two requests are complete until "cd" completes the third body, so the count must stop
    // at 2 here.
    QVERIFY(server.waitForRequests(2));
    QCOMPARE(server.requestCount(), 2);
    socket.write("cd");
    QVERIFY(server.waitForRequests(3));

    const QList<HttpStubServer::Request> requests = server.requests();
    QCOMPARE(requests.at(0).path, QStringLiteral("/a"));
    QCOMPARE(requests.at(1).body, QByteArray("hello"));
    QCOMPARE(requests.at(2).path, QStringLiteral("/c"));
    QCOMPARE(requests.at(2).body, QByteArray("abcd"));

    QByteArray answers;
    // Keeps appending whatever arrives until three status lines are seen. Replies come in request
    // order, so the last one ends with "three".
    QTRY_VERIFY_WITH_TIMEOUT((answers += socket.readAll()).count("HTTP/1.1 200 OK") == 3, 5000);
    QVERIFY(answers.endsWith("\r\n\r\nthree"));
    QVERIFY(answers.contains("Content-Length: 3\r\n\r\none"));
}

void TestHttpStub::malformedRequestGets400()
{
    HttpStubServer server;
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    QVERIFY(socket.waitForConnected(5000));
    // A request line without a method, path and version gets a 400 answer and is not counted as a
    // request.
    socket.write("NONSENSE\r\n\r\n");
    QByteArray answer;
    QTRY_VERIFY_WITH_TIMEOUT((answer += socket.readAll()).startsWith("HTTP/1.1 400"), 5000);
    QCOMPARE(server.requestCount(), 0);
}

void TestHttpStub::waitForRequestsTimesOut()
{
    HttpStubServer server;
    QVERIFY(!server.waitForRequests(1, 50));
    QCOMPARE(server.url("/p?q=1").toString(),
             QStringLiteral("http://127.0.0.1:%1/p?q=1").arg(server.port()));
}

QY_TEST_GUILESS_MAIN(TestHttpStub)
#include "test_httpstub.moc"
