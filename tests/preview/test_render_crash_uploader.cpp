/*
 * Tests RenderCrashUploader: its multipart body format, filename escaping, response and endpoint
 * rules, and the endpoint taken from settings or an environment override. Live runs against an
 * HTTP stub send one POST per uploadable file and skip missing, oversized or refused cases without
 * sending. It also tests the key/value payloads built by RenderCrashMetrics. The uploader deletes
 * itself after finished(), so live runs go through runToEnd.
 */
#include "catalog/GlobalSettings.h"
#include "embroidery/DesignFileReader.h"
#include "foundation/GLogServer.h"
#include "preview/RenderCrashMetrics.h"
#include "preview/RenderCrashUploader.h"
#include "preview_fixture.h"
#include "support/HttpStubServer.h"

#include "support/ScopedEnv.h"
#include "support/main/TestMain.h"

#include <QtTest>

namespace {

// The uploader ends with finished() and deletes itself; this waits for that.
bool runToEnd(RenderCrashUploader* uploader, int timeoutMs = 10000)
{
    // The spy is attached before start() because finished() can be emitted inside start() itself,
    // as allMissingFinishesAtOnce expects.
    QSignalSpy finished(uploader, &RenderCrashUploader::finished);
    // QPointer becomes null once the self-deleting uploader is destroyed, which is how the end of
    // its life is observed.
    QPointer<RenderCrashUploader> alive(uploader);
    uploader->start();
    if (finished.isEmpty() && !finished.wait(timeoutMs))
        return false;
    // QTest::qWaitFor delivers the deferred deletes as it waits.
    return QTest::qWaitFor([&alive] { return alive.isNull(); }, 2000) && finished.size() == 1;
}

} // namespace

class TestRenderCrashUploader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void bodyByteForByte();
    void fileNameEscaping_data();
    void fileNameEscaping();
    void successResponses_data();
    void successResponses();
    void allowedEndpoints_data();
    void allowedEndpoints();
    void endpointFromSettings();
    void uploadsEachFileToTheStub();
    void sizeLimit();
    void fileAboveTheReadCapIsLoggedAsTooLarge();
    void allMissingFinishesAtOnce();
    void refusedAddressSendsNothing();
    void crashPayload_data();
    void crashPayload();
    void otherPayloads();

private:
    // A fresh data home per test via init/cleanup, so settings and designs written by one test
    // cannot reach the next.
    std::unique_ptr<pvtest::DataHome> home;
};

void TestRenderCrashUploader::init()
{
    home = std::make_unique<pvtest::DataHome>();
}

void TestRenderCrashUploader::cleanup()
{
    home.reset();
}

void TestRenderCrashUploader::bodyByteForByte()
{
    // A fixed boundary makes the whole body predictable so it can be compared byte for byte.
    const QByteArray boundary = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
    // The file bytes include a NUL and a CRLF to show the content is placed into the body
    // unchanged.
    const auto request = RenderCrashUploader::buildUploadRequest(
        "rose.pes", QByteArray("\x00\x01\r\n", 4), "1.2.3", "Debian 12", boundary);
    QCOMPARE(request.contentType, "multipart/form-data; boundary=" + boundary);
    // Parts appear in the order appVersion, os, file. Each opens with "--" plus the boundary, and
    // the body closes with the boundary followed by "--".
    const QByteArray expected =
        "--" + boundary +
        "\r\n"
        "Content-Disposition: form-data; name=\"appVersion\"\r\n\r\n"
        "1.2.3\r\n"
        "--" +
        boundary +
        "\r\n"
        "Content-Disposition: form-data; name=\"os\"\r\n\r\n"
        "Debian 12\r\n"
        "--" +
        boundary +
        "\r\n"
        "Content-Disposition: form-data; name=\"file\"; filename=\"rose.pes\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\n" +
        QByteArray("\x00\x01\r\n", 4) +
        "\r\n"
        "--" +
        boundary + "--\r\n";
    QCOMPARE(request.body, expected);
}

void TestRenderCrashUploader::fileNameEscaping_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("escaped");
    // Non-ASCII is kept, quote and backslash get a backslash in front, and CR/LF are dropped so a
    // name cannot start a new header line.
    QTest::newRow("plain") << "Rosé.pes"
                           << "Rosé.pes";
    QTest::newRow("quote and backslash") << "a\"b\\c.pes"
                                         << "a\\\"b\\\\c.pes";
    QTest::newRow("line breaks removed") << "a\r\nContent-Type: x.pes"
                                         << "aContent-Type: x.pes";
}

void TestRenderCrashUploader::fileNameEscaping()
{
    QFETCH(QString, name);
    QFETCH(QString, escaped);
    QCOMPARE(RenderCrashUploader::escapeFileName(name), escaped);
    const auto request = RenderCrashUploader::buildUploadRequest(name, "x", "1", "os", "b");
    QVERIFY(request.body.contains("filename=\"" + escaped.toUtf8() + "\"\r\n"));
}

void TestRenderCrashUploader::successResponses_data()
{
    QTest::addColumn<bool>("networkOk");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("success");
    // An empty body counts as success, and "OK" is accepted after trimming whitespace. The match
    // is case-sensitive, and a network error fails even with an "OK" body.
    QTest::newRow("empty") << true << QByteArray() << true;
    QTest::newRow("OK with blanks") << true << QByteArray("  OK \n\n") << true;
    QTest::newRow("lower case") << true << QByteArray("ok") << false;
    QTest::newRow("other text") << true << QByteArray("error: too big") << false;
    QTest::newRow("network error") << false << QByteArray("OK") << false;
}

void TestRenderCrashUploader::successResponses()
{
    QFETCH(bool, networkOk);
    QFETCH(QByteArray, body);
    QTEST(RenderCrashUploader::isSuccessResponse(networkOk, body), "success");
}

void TestRenderCrashUploader::allowedEndpoints_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << "https://example.org/api" << true;
    QTest::newRow("http loopback v4") << "http://127.0.0.1:8080/x" << true;
    QTest::newRow("http loopback v6") << "http://[::1]:8080/x" << true;
    QTest::newRow("http localhost") << "http://localhost/x" << true;
    QTest::newRow("http elsewhere") << "http://example.org/api" << false;
    QTest::newRow("http lookalike") << "http://127.0.0.1.example.org/api" << false;
    QTest::newRow("ftp") << "ftp://127.0.0.1/x" << false;
    QTest::newRow("file") << "file:///tmp/x" << false;
    QTest::newRow("empty") << "" << false;
}

void TestRenderCrashUploader::allowedEndpoints()
{
    QFETCH(QString, url);
    QTEST(RenderCrashUploader::isAllowedEndpoint(QUrl(url)), "allowed");
}

void TestRenderCrashUploader::endpointFromSettings()
{
    // With no setting and no override there is no endpoint. The setting's base URL gets the API
    // path appended, and the environment variable overrides the setting.
    QVERIFY(RenderCrashUploader::endpointUrl().isEmpty());
    GlobalSettings().setValue("secureWebsiteBaseUrl", "https://maker.example/");
    QCOMPARE(RenderCrashUploader::endpointUrl(),
             QUrl("https://maker.example/api/quillory/render-crash-file"));
    ScopedEnv env("PVW_RENDER_CRASH_UPLOAD_URL", "http://127.0.0.1:9/upload");
    QCOMPARE(RenderCrashUploader::endpointUrl(), QUrl("http://127.0.0.1:9/upload"));
}

void TestRenderCrashUploader::uploadsEachFileToTheStub()
{
    HttpStubServer stub;
    QVERIFY(stub.isListening());
    // Replies are handed out in request order, so the first upload fails with 500 and the second
    // succeeds.
    stub.enqueueReply(500, "broken");
    stub.enqueueReply(200, " OK\n");
    ScopedEnv env("PVW_RENDER_CRASH_UPLOAD_URL", stub.url("/crash").toEncoded());

    const QByteArray first = pvtest::dstDesign(30, 4);
    const QByteArray second = pvtest::dstDesign(30, 5);
    const QString a = pvtest::writeFile(home->designsDir() + "/a.dst", first);
    const QString b = pvtest::writeFile(home->designsDir() + "/b \"2\".dst", second);
    // The missing middle path sends no request, which is why three paths yield two requests.
    auto* uploader =
        new RenderCrashUploader({a, home->designsDir() + "/gone.dst", b}, "1.0.0", "Debian 12");
    QVERIFY(runToEnd(uploader));

    // The failed first upload is not retried and does not stop the second.
    QCOMPARE(stub.requestCount(), 2);
    const QList<HttpStubServer::Request> requests = stub.requests();
    for (int i = 0; i < 2; ++i) {
        const HttpStubServer::Request& r = requests.at(i);
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QStringLiteral("/crash"));
        const QByteArray type = r.header("Content-Type");
        QVERIFY(type.startsWith("multipart/form-data; boundary="));
        // The boundary is whatever follows '='. The pattern requires 36 lowercase hex digits and
        // dashes.
        const QByteArray boundary = type.mid(type.indexOf('=') + 1);
        QVERIFY(
            QRegularExpression("^[0-9a-f-]{36}$").match(QString::fromLatin1(boundary)).hasMatch());
        QVERIFY(r.body.startsWith("--" + boundary + "\r\n"));
        QVERIFY(r.body.endsWith("--" + boundary + "--\r\n"));
        // The file content must be the last part, directly followed by the closing delimiter.
        QVERIFY(r.body.contains((i == 0 ? first : second) + "\r\n--" + boundary + "--"));
    }
    QVERIFY(requests.at(1).body.contains("filename=\"b \\\"2\\\".dst\""));
    // Each request uses its own boundary.
    QVERIFY(requests.at(0).header("Content-Type") != requests.at(1).header("Content-Type"));
}

void TestRenderCrashUploader::sizeLimit()
{
    HttpStubServer stub;
    ScopedEnv env("PVW_RENDER_CRASH_UPLOAD_URL", stub.url("/crash").toEncoded());
    const QString over = home->designsDir() + "/over.dst";
    QVERIFY(pvtest::writeFile(over, QByteArray()) == over);
    // Resizing makes the file one byte above the upload limit without writing its content. Only
    // the small file may reach the stub.
    QVERIFY(QFile::resize(over, RenderCrashUploader::kMaxFileBytes + 1));
    const QString small = pvtest::writeFile(home->designsDir() + "/small.dst", "abc");
    auto* uploader = new RenderCrashUploader({over, small}, "1", "os");
    QVERIFY(runToEnd(uploader));
    QCOMPARE(stub.requestCount(), 1);
    QVERIFY(stub.lastRequest().body.contains("filename=\"small.dst\""));
}

void TestRenderCrashUploader::fileAboveTheReadCapIsLoggedAsTooLarge()
{
    // Below the upload limit but above what a design read takes: the log must not call it
    // unreadable, which sends whoever reads it looking for a permission or disk fault.
    HttpStubServer stub;
    ScopedEnv env("PVW_RENDER_CRASH_UPLOAD_URL", stub.url("/crash").toEncoded());
    const QString big = home->designsDir() + "/big.dst";
    QVERIFY(pvtest::writeFile(big, QByteArray()) == big);
    QVERIFY(QFile::resize(big, Embroidery::DesignFileReader::kMaxBytes + 1));
    // Checks the premise: the read cap must sit below the upload limit, otherwise this case would
    // only repeat sizeLimit.
    QVERIFY(Embroidery::DesignFileReader::kMaxBytes + 1 <= RenderCrashUploader::kMaxFileBytes);
    const QString logPath = home->designsDir() + "/log.txt";
    theLogServer()->setOutputFile(logPath);
    const bool ended = runToEnd(new RenderCrashUploader({big}, "1", "os"));
    // The log output is reset before any check, so a failed check cannot leave the log server
    // writing into the temporary folder.
    theLogServer()->setOutputFile(QString());
    QVERIFY(ended);
    QCOMPARE(stub.requestCount(), 0);

    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    QVERIFY2(text.contains(QStringLiteral("skipping file too large to read:")), qPrintable(text));
    QVERIFY2(text.contains(big), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("unreadable")), qPrintable(text));
}

void TestRenderCrashUploader::allMissingFinishesAtOnce()
{
    HttpStubServer stub;
    ScopedEnv env("PVW_RENDER_CRASH_UPLOAD_URL", stub.url("/crash").toEncoded());
    // A missing file and a directory: nothing can be uploaded, so finished() must come
    // synchronously inside start(), with no event loop.
    auto* uploader =
        new RenderCrashUploader({home->designsDir() + "/x.dst", home->designsDir()}, "1", "os");
    QSignalSpy finished(uploader, &RenderCrashUploader::finished);
    uploader->start();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(stub.requestCount(), 0);
}

void TestRenderCrashUploader::refusedAddressSendsNothing()
{
    HttpStubServer stub;
    const QString file = pvtest::writeFile(home->designsDir() + "/a.dst", "abc");
    // A non-loopback http address and an ftp address are both refused before any connection is
    // made.
    for (const QByteArray& address :
         {QByteArray("http://example.invalid/upload"), QByteArray("ftp://127.0.0.1/x")}) {
        ScopedEnv env("PVW_RENDER_CRASH_UPLOAD_URL", address);
        auto* uploader = new RenderCrashUploader({file}, "1", "os");
        QSignalSpy finished(uploader, &RenderCrashUploader::finished);
        uploader->start();
        QCOMPARE(finished.size(), 1);
    }
    // Without any address nothing is sent either.
    auto* quiet = new RenderCrashUploader({file}, "1", "os");
    QSignalSpy finished(quiet, &RenderCrashUploader::finished);
    quiet->start();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(stub.requestCount(), 0);
}

void TestRenderCrashUploader::crashPayload_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("md5");
    QTest::addColumn<QString>("fileType");
    // The file type is the last suffix, lowercased, with its dot. A path without a suffix gives
    // ".", and a dot in a folder name does not count.
    QTest::newRow("capital suffix, no hash") << "/d/Rose.PES"
                                             << ""
                                             << ".pes";
    QTest::newRow("hash") << "/d/a.dst"
                          << "0123456789abcdef0123456789abcdef"
                          << ".dst";
    QTest::newRow("no suffix") << "/d.x/rose"
                               << ""
                               << ".";
    QTest::newRow("two dots") << "/d/rose.v2.Jef"
                              << ""
                              << ".jef";
}

void TestRenderCrashUploader::crashPayload()
{
    QFETCH(QString, path);
    QFETCH(QString, md5);
    QFETCH(QString, fileType);
    const QHash<QString, QVariant> p = RenderCrashMetrics::crashPayload(path, md5);
    QCOMPARE(p.value("file type").toString(), fileType);
    QCOMPARE(p.contains("md5"), !md5.isEmpty());
    // The payload holds only the file type, plus md5 when a hash is given.
    QCOMPARE(p.size(), md5.isEmpty() ? 1 : 2);
    if (!md5.isEmpty())
        QCOMPARE(p.value("md5").toString(), md5);
}

void TestRenderCrashUploader::otherPayloads()
{
    // Each of the other payloads is a single key carrying the given value.
    QCOMPARE(RenderCrashMetrics::recoveryPayload(7),
             (QHash<QString, QVariant>{{"suspect count", 7}}));
    QCOMPARE(RenderCrashMetrics::pausedPayload("runaway"),
             (QHash<QString, QVariant>{{"reason", "runaway"}}));
    QCOMPARE(RenderCrashMetrics::submittedPayload(2),
             (QHash<QString, QVariant>{{"file count", 2}}));
}

QY_TEST_GUILESS_MAIN(TestRenderCrashUploader)
#include "test_render_crash_uploader.moc"
