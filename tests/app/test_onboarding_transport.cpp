/*
 * Checks the onboarding log transports. A factory picks a file, stdout or HTTP transport from the
 * log mode, or none for Off. The file transport picks an unused path through nextAvailablePath and
 * appends pretty-printed documents, and writeFully keeps writing after short writes. The HTTP
 * transport runs against a local stub server that replies with queued statuses, so the killswitch
 * poll and the compressed submit can each be checked request by request. Each test builds its own
 * TempHome or server, so nothing carries between them, and the stdout test reruns this same binary
 * as a child to capture what it prints.
 */
#include "app/FileOnboardingTransport.h"
#include "app/HttpOnboardingTransport.h"
#include "app/OnboardingKillswitch.h"
#include "app/OnboardingPayload.h"
#include "app/StdoutOnboardingTransport.h"

#include "support/HttpStubServer.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Takes at most a few bytes per write call, as a full disk or a pipe may.
class TrickleDevice : public QBuffer
{
public:
    // Bytes accepted per write call: a 17-byte array takes six calls of 3, 3, 3, 3, 3 and 2 bytes.
    qint64 perCall = 3;
    // Negative means never refuse; with N of zero or more, the first N calls write and every later
    // call returns -1.
    int refuseAfterCalls = -1;
    int calls = 0;

protected:
    // Counts every call, refused ones included, then writes at most perCall bytes and reports that
    // short count, so the caller has to loop for the rest.
    qint64 writeData(const char* data, qint64 length) override
    {
        ++calls;
        if (refuseAfterCalls >= 0 && calls > refuseAfterCalls)
            return -1;
        return QBuffer::writeData(data, qMin(length, perCall));
    }
};

// Compact JSON that the file and stdout tests compare in pretty-printed form, and that the submit
// test compares byte for byte after decompressing the upload.
const QByteArray kPayload = R"({"events":[],"jxid":"","startNumber":1})";

} // namespace

class TestOnboardingTransport : public QObject
{
    Q_OBJECT

private slots:
    void createForEachMode()
    {
        // Off yields a null transport, so a caller has to check the result before posting.
        QVERIFY(!createOnboardingTransport(OnboardingLogMode::Off, {}, {}));
        // The test takes ownership of each returned transport through unique_ptr.
        std::unique_ptr<OnboardingTransport> file(
            createOnboardingTransport(OnboardingLogMode::File, QStringLiteral("x.json"), {}));
        QVERIFY(dynamic_cast<FileOnboardingTransport*>(file.get()));
        std::unique_ptr<OnboardingTransport> out(
            createOnboardingTransport(OnboardingLogMode::Stdout, {}, {}));
        QVERIFY(dynamic_cast<StdoutOnboardingTransport*>(out.get()));
        // Only the transport type is checked here; no request is awaited.
        std::unique_ptr<OnboardingTransport> web(createOnboardingTransport(
            OnboardingLogMode::Submit, {}, QStringLiteral("http://127.0.0.1:1/x")));
        QVERIFY(dynamic_cast<HttpOnboardingTransport*>(web.get()));
    }

    void nextPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << "/t/onboarding.json" << QStringList() << "/t/onboarding.json";
        // A taken path gets -2 inserted before the extension, and the next row shows the number
        // counting up past further taken names.
        QTest::newRow("taken") << "/t/onboarding.json" << QStringList{"/t/onboarding.json"}
                               << "/t/onboarding-2.json";
        QTest::newRow("two taken")
            << "/t/onboarding.json" << QStringList{"/t/onboarding.json", "/t/onboarding-2.json"}
            << "/t/onboarding-3.json";
        // A dot in a folder name is not read as an extension: the suffix goes at the end of the
        // file name, bare when the name has no extension.
        QTest::newRow("dot in a folder only") << "/t/my.dir/log" << QStringList{"/t/my.dir/log"}
                                              << "/t/my.dir/log-2";
    }

    void nextPath()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, taken);
        QFETCH(QString, expected);
        // nextAvailablePath asks the predicate whether a path is taken, so a set of names drives
        // it without any file on disk.
        const QSet<QString> set(taken.begin(), taken.end());
        QCOMPARE(nextAvailablePath(path, [&](const QString& p) { return set.contains(p); }),
                 expected);
    }

    void fileTransportAppendsToOneFreshFile()
    {
        TempHome home;
        const QString path = home.filePath(QStringLiteral("logs/onboarding.json"));
        {
            QFile existing(path);
            QVERIFY(existing.open(QIODevice::WriteOnly));
            existing.write("earlier session\n");
        }
        FileOnboardingTransport transport(path);
        QList<bool> results;
        // The callback has run by the time postPayload returns, because results is checked right
        // after with no event loop in between.
        transport.postPayload(kPayload, [&](bool ok) { results << ok; });
        transport.postPayload(kPayload, [&](bool ok) { results << ok; });
        QCOMPARE(results, (QList<bool>{true, true}));
        // Both posts land in one resolved file, so the path is chosen once and not again for each
        // post.
        QCOMPARE(transport.resolvedPath(), home.filePath(QStringLiteral("logs/onboarding-2.json")));

        QFile written(transport.resolvedPath());
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray document = OnboardingPayload::prettyJson(kPayload);
        // Each post appends the pretty JSON followed by a blank line.
        QCOMPARE(written.readAll(), document + "\n\n" + document + "\n\n");
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier session\n"));
    }

    void fileTransportReportsAnUnopenableFile()
    {
        TempHome home;
        // The parent folder does not exist, so opening fails and the transport reports false
        // through the callback.
        FileOnboardingTransport transport(home.filePath(QStringLiteral("missing-folder")) +
                                          QStringLiteral("/sub/none.json"));
        std::optional<bool> result;
        transport.postPayload(kPayload, [&](bool ok) { result = ok; });
        // Comparing the optional also proves the callback ran at all, because an unset optional
        // fails the comparison.
        QCOMPARE(result, std::optional<bool>(false));
    }

    void shortWritesContinueWithoutRepeating()
    {
        TrickleDevice device;
        QVERIFY(device.open(QIODevice::WriteOnly));
        const QByteArray bytes = "0123456789abcdefg";
        // writeFully loops until every byte is written, each call going on from where the last one
        // stopped; identical data proves that no chunk was written twice.
        QVERIFY(FileOnboardingTransport::writeFully(device, bytes));
        QCOMPARE(device.data(), bytes);

        TrickleDevice refusing;
        // Two calls of 3 bytes succeed and the third is refused, so 6 bytes stay written and
        // writeFully returns false.
        refusing.refuseAfterCalls = 2;
        QVERIFY(refusing.open(QIODevice::WriteOnly));
        QVERIFY(!FileOnboardingTransport::writeFully(refusing, bytes));
        QCOMPARE(refusing.data(), bytes.left(6));
    }

    void stdoutTransportPrintsIndentedDocuments()
    {
        // In the child the variable is set, so the function only prints; the parent re-executes
        // this binary with the variable set and reads the child's standard output.
        if (qEnvironmentVariableIsSet("QY_PRINT_PAYLOAD")) {
            StdoutOnboardingTransport().postPayload(kPayload, {});
            StdoutOnboardingTransport().postPayload(kPayload, {});
            return;
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QY_PRINT_PAYLOAD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        // Running only this test function keeps the child's output to the two documents, and the
        // -o option sends the test framework's own log to /dev/null as text.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("stdoutTransportPrintsIndentedDocuments"),
                     QStringLiteral("-o"), QStringLiteral("/dev/null,txt")});
        QVERIFY(child.waitForFinished(10000));
        const QByteArray document = OnboardingPayload::prettyJson(kPayload);
        // Stdout separates documents with a single newline, unlike the blank line the file
        // transport writes.
        QCOMPARE(child.readAllStandardOutput(), document + "\n" + document + "\n");
    }

    void killswitchAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << 200 << QByteArray(R"({"enabled": true})") << true;
        QTest::newRow("disabled") << 200 << QByteArray(R"({"enabled": false})") << false;
        // Only a JSON boolean true enables: a string, an array, an empty body and a missing key
        // all read as disabled.
        QTest::newRow("text yes") << 200 << QByteArray(R"({"enabled": "yes"})") << false;
        QTest::newRow("array") << 200 << QByteArray("[true]") << false;
        QTest::newRow("empty") << 200 << QByteArray() << false;
        QTest::newRow("missing key") << 200 << QByteArray("{}") << false;
        // A 503 reads as disabled whatever its body says.
        QTest::newRow("unavailable") << 503 << QByteArray(R"({"enabled": true})") << false;
    }

    void killswitchAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, enabled);
        HttpStubServer server;
        QVERIFY(server.isListening());
        server.enqueueReply(status, body, "application/json");
        const QString base = server.url(QString()).toString();
        const QString url = OnboardingKillswitch::enabledUrl(base, QStringLiteral("2.4.0"));
        // The enabled URL adds a fixed path to the base and passes the version as a query.
        QCOMPARE(url, base + QStringLiteral("/api/onboarding/quillory/enabled?version=2.4.0"));

        // The transport is built with the submit URL, but it polls whatever URL pollEnabled is
        // given.
        HttpOnboardingTransport transport(OnboardingKillswitch::submitUrl(base));
        std::optional<bool> answer;
        transport.pollEnabled(url, [&](bool on) { answer = on; });
        // The reply arrives through the event loop, so QTRY_VERIFY spins the loop until the
        // callback sets the answer.
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, enabled);
        QCOMPARE(server.lastRequest().method, QByteArray("GET"));
        QCOMPARE(server.lastRequest().header("User-Agent"), QByteArray("quillory-onboarding"));
    }

    void submitPostsCompressedPayload_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("delivered");
        // Both 200 and 204 count as delivered; 400 and 500 do not.
        QTest::newRow("no content") << 204 << true;
        QTest::newRow("ok") << 200 << true;
        QTest::newRow("bad request") << 400 << false;
        QTest::newRow("server error") << 500 << false;
    }

    void submitPostsCompressedPayload()
    {
        QFETCH(int, status);
        QFETCH(bool, delivered);
        HttpStubServer server;
        QVERIFY(server.isListening());
        // The stub replies with an empty body, so only the status decides the result.
        server.enqueueReply(status, QByteArray());
        const QString base = server.url(QString()).toString();
        HttpOnboardingTransport transport(OnboardingKillswitch::submitUrl(base));
        std::optional<bool> result;
        transport.postPayload(kPayload, [&](bool ok) { result = ok; });
        QTRY_VERIFY(result.has_value());
        QCOMPARE(*result, delivered);

        const HttpStubServer::Request request = server.lastRequest();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/api/onboarding/quillory/submit"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/octet-stream"));
        QCOMPARE(request.header("Content-Encoding"), QByteArray("deflate"));
        QCOMPARE(request.header("User-Agent"), QByteArray("quillory-onboarding"));
        // The body must inflate back to the exact payload bytes, which matches the deflate
        // Content-Encoding header.
        QCOMPARE(OnboardingPayload::decompress(request.body), kPayload);
    }

    void emptyBaseAddressMeansNoService()
    {
        TempHome home;
        // With nothing set in a fresh TempHome, baseUrl returns an empty string.
        QCOMPARE(OnboardingKillswitch::baseUrl(), QString());
    }
};

QY_TEST_GUILESS_MAIN(TestOnboardingTransport)
#include "test_onboarding_transport.moc"
