/*
 * Checks DownloadDialog and AutoUpdater against a local HttpStubServer. A download signed with
 * Ed25519 is verified, then saved under the address's file name inside a new private folder below
 * the download folder. Bad data, keys or signatures, server errors, failed writes, long or non-web
 * redirect chains and non-web addresses all reject the dialog with a message box and leave nothing
 * saved. After building a dialog, each slot only waits for QDialog::finished, while a
 * ModalBoxWatcher records the boxes shown and a TempHome keeps files and settings apart. The
 * updater slots check that the updater lets go of the dialog after a failure and reports a
 * finished download.
 */
#include "appframe/AutoUpdater.h"
#include "appframe/DownloadDialog.h"
#include "appframe/Ed25519Signature.h"
#include "appframe/GTranslationLoader.h"
#include "foundation/GSettings.h"

#include "modalbox_fixture.h"
#include "support/FileSizeLimit.h"
#include "support/HttpStubServer.h"
#include "tests/support/TempHome.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

struct Keys
{
    QString publicKey;
    QString privateKey;
};

// Each call creates a fresh pair, so a second call gives a key that does not match the first
// signature.
Keys newKeys()
{
    Keys keys;
    Ed25519Signature::createKeyPair(keys.publicKey, keys.privateKey);
    return keys;
}

// The bytes follow a fixed pattern: index 0 gives 7, index 1 gives 138, and index 2 gives 269 &
// 0xff = 13. The same size always gives the same payload.
QByteArray payload(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 131 + 7) & 0xff);
    return data;
}

// A reply with only a status and a Location header; the body stays empty.
HttpStubServer::Reply redirect(int status, const QByteArray& location)
{
    HttpStubServer::Reply reply;
    reply.status = status;
    reply.headers = {{"Location", location}};
    return reply;
}

// Every file below the download folder.
QStringList savedFiles()
{
    QStringList files;
    // Hidden files and subfolders are included, so a partial file left anywhere below the folder
    // is found.
    QDirIterator it(DownloadDialog::downloadFolder(), QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

} // namespace

class TestDownloadDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The display name appears in the window title, and English is loaded so the box texts can
        // be compared.
        QCoreApplication::setApplicationName("QuilloryOrganizer");
        QGuiApplication::setApplicationDisplayName("Quillory Organizer");
        GTranslationLoader::instance()->switchLanguage("en");
    }

    void verifiedDownloadIsSavedUnderAnUnpredictableName()
    {
        TempHome home;
        HttpStubServer server;
        QVERIFY(server.isListening());
        const Keys keys = newKeys();
        const QByteArray body = payload(200 * 1024);
        const QString signature = Ed25519Signature::sign(body, keys.publicKey, keys.privateKey);
        server.setDefaultReply({200, {{"Content-Type", "application/octet-stream"}}, body});
        // The query holds a slash, so a name taken from the whole address would differ from the
        // expected file name.
        const QString url = server.url("/files/QuilloryOrganizer-2.5.tar.gz?token=a/b").toString();

        QStringList paths;
        // Downloading twice shows that each download gets a folder of its own.
        for (int i = 0; i < 2; ++i) {
            ModalBoxWatcher boxes;
            DownloadDialog dialog(url, keys.publicKey, signature);
            QSignalSpy finished(&dialog, &DownloadDialog::downloadFinished);
            QSignalSpy done(&dialog, &QDialog::finished);
            QVERIFY(done.wait(5000));
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(finished.size(), 1);
            QVERIFY(boxes.seen.isEmpty());
            const QString path = finished.at(0).at(0).toString();
            paths << path;
            QFileInfo info(path);
            // The file keeps the address's own name (not its query) inside a folder of a
            // random name that only the user can enter.
            QCOMPARE(info.fileName(), QStringLiteral("QuilloryOrganizer-2.5.tar.gz"));
            QCOMPARE(QFileInfo(info.absolutePath()).absolutePath(),
                     DownloadDialog::downloadFolder());
            QVERIFY(info.absolutePath().section('/', -1).startsWith("download-"));
            QCOMPARE(QFileInfo(info.absolutePath()).permissions() &
                         (QFile::ReadGroup | QFile::ReadOther),
                     0);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), body);
            // The download folder sits under the TempHome's cache folder, so the test writes
            // nothing outside it.
            QVERIFY(DownloadDialog::downloadFolder().startsWith(home.cacheHome()));
        }
        // The two downloads must land in different places, and the server must have seen the path
        // without its query.
        QVERIFY(paths[0] != paths[1]);
        QCOMPARE(server.requestCount(), 2);
        QCOMPARE(server.lastRequest().method, QByteArray("GET"));
        QCOMPARE(server.lastRequest().path, QStringLiteral("/files/QuilloryOrganizer-2.5.tar.gz"));
    }

    void refusedDownloads_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("defect");
        QTest::addColumn<QString>("boxTitle");
        QTest::addColumn<QString>("boxText");
        // Verification boxes are expected to have an empty title and a fixed text. The server
        // error row checks only the title.
        QTest::newRow("data changed on the way") << 200 << "data"
                                                 << ""
                                                 << "Failed to verify download";
        QTest::newRow("signed by another key") << 200 << "key"
                                               << ""
                                               << "Failed to verify download";
        QTest::newRow("signature of the wrong length") << 200 << "short signature"
                                                       << ""
                                                       << "Failed to verify download";
        QTest::newRow("key of the wrong length") << 200 << "short key"
                                                 << ""
                                                 << "Failed to verify download";
        QTest::newRow("no signature at all") << 200 << "no signature"
                                             << ""
                                             << "Failed to verify download";
        QTest::newRow("server error") << 404 << ""
                                      << "Download failed"
                                      << "";
    }
    void refusedDownloads()
    {
        QFETCH(int, status);
        QFETCH(QString, defect);
        QFETCH(QString, boxTitle);
        QFETCH(QString, boxText);
        TempHome home;
        HttpStubServer server;
        const Keys keys = newKeys();
        const QByteArray body = payload(4096);
        QString publicKey = keys.publicKey;
        QString signature = Ed25519Signature::sign(body, keys.publicKey, keys.privateKey);
        QByteArray served = body;
        // Flipping the lowest bit of one byte keeps the length, so only the signature check can
        // notice the change.
        if (defect == "data")
            served[100] = char(served[100] ^ 1);
        else if (defect == "key")
            publicKey = newKeys().publicKey;
        else if (defect == "short signature")
            signature = QByteArray(40, 'x').toBase64();
        else if (defect == "short key")
            publicKey = QByteArray(16, 'k').toBase64();
        else if (defect == "no signature")
            signature.clear();
        server.setDefaultReply({status, {}, served});
        {
            GSettings settings;
            // The support address is expected inside the box's informative text.
            settings.setValue("supportAddress", "help@example.org");
        }

        ModalBoxWatcher boxes;
        DownloadDialog dialog(server.url("/update.bin").toString(), publicKey, signature);
        QSignalSpy finished(&dialog, &DownloadDialog::downloadFinished);
        QSignalSpy done(&dialog, &QDialog::finished);
        QVERIFY(done.wait(5000));
        // The box may appear only after the dialog has finished, hence the wait.
        QTRY_VERIFY(!boxes.seen.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(finished.size(), 0);
        // Nothing may be left behind, not even part of a file.
        QVERIFY(savedFiles().isEmpty());
        const ModalBoxWatcher::Seen box = boxes.seen.first();
        QCOMPARE(box.title, boxTitle);
        if (!boxText.isEmpty()) {
            QCOMPARE(box.text, boxText);
            QCOMPARE(
                box.informativeText,
                QStringLiteral("Please try again later. If it continues to fail please contact "
                               "help@example.org."));
        }
    }

    void failedWriteIsAFailure_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("disk full while writing") << "size limit";
        QTest::newRow("download folder taken by a file") << "file";
    }
    void failedWriteIsAFailure()
    {
        QFETCH(QString, obstacle);
        TempHome home;
        HttpStubServer server;
        const Keys keys = newKeys();
        const QByteArray body = payload(256 * 1024);
        server.setDefaultReply({200, {}, body});
        const QString signature = Ed25519Signature::sign(body, keys.publicKey, keys.privateKey);
        if (obstacle == "file") {
            // A plain file where the download folder should be means no folder can be made inside
            // it. Its parent folder is created first so the file can exist.
            QDir().mkpath(QFileInfo(DownloadDialog::downloadFolder()).absolutePath());
            QFile blocker(DownloadDialog::downloadFolder());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }

        ModalBoxWatcher boxes;
        DownloadDialog dialog(server.url("/dl/update.bin").toString(), keys.publicKey, signature);
        QSignalSpy finished(&dialog, &DownloadDialog::downloadFinished);
        QSignalSpy done(&dialog, &QDialog::finished);
        {
            // Files may grow to 64 KiB while the download is saved.
            std::unique_ptr<FileSizeLimit> limit;
            if (obstacle == "size limit") {
                limit = std::make_unique<FileSizeLimit>(64 * 1024);
                // Where the limit cannot be lowered, the row is skipped rather than failed.
                if (!limit->isActive())
                    QSKIP("the file-size limit cannot be lowered here");
            }
            // The wait stays inside the block so the limit applies only while the download is
            // saved.
            QVERIFY(done.wait(5000));
        }
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(finished.size(), 0);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, QStringLiteral("Failed to save update"));
        // The message names the path that was being written: a folder below the download folder,
        // ending in the file's name.
        QVERIFY(boxes.seen[0].informativeText.startsWith("Failed to write update to " +
                                                         DownloadDialog::downloadFolder() + "/"));
        QVERIFY(boxes.seen[0].informativeText.endsWith("/update.bin"));
        // In the file row the blocker itself occupies the download folder's path, so the
        // saved-file check is left out there.
        if (obstacle != "file")
            QVERIFY(savedFiles().isEmpty());
    }

    void redirectChains_data()
    {
        QTest::addColumn<QList<QByteArray>>("locations");
        QTest::addColumn<QStringList>("requestedPaths");
        QTest::addColumn<bool>("saved");
        QTest::newRow("relative targets resolve against the previous address")
            << QList<QByteArray>{"next/step", "../other/file.bin", "/final/file.bin?x=1"}
            << QStringList{"/dl/QuilloryOrganizer.tar.gz", "/dl/next/step", "/dl/other/file.bin",
                           "/final/file.bin"}
            << true;
        QList<QByteArray> ten;
        QStringList tenPaths{"/dl/QuilloryOrganizer.tar.gz"};
        for (int i = 1; i <= 10; ++i) {
            ten << QByteArray("/hop/") + QByteArray::number(i);
            tenPaths << QStringLiteral("/hop/%1").arg(i);
        }
        // The initial request plus ten hops make eleven requests, and the download is still saved.
        QTest::newRow("ten redirects are followed") << ten << tenPaths << true;
        // An eleventh Location is refused before it is requested, so the requests are the same as
        // in the ten-hop row.
        QTest::newRow("the eleventh is refused")
            << (ten + QList<QByteArray>{"/hop/11"}) << tenPaths << false;
        // A redirect to a file address is not followed, so only the first request reaches the
        // server.
        QTest::newRow("no redirect off the web")
            << QList<QByteArray>{"file:///etc/passwd"}
            << QStringList{"/dl/QuilloryOrganizer.tar.gz"} << false;
    }
    void redirectChains()
    {
        QFETCH(QList<QByteArray>, locations);
        QFETCH(QStringList, requestedPaths);
        QFETCH(bool, saved);
        TempHome home;
        HttpStubServer server;
        const Keys keys = newKeys();
        const QByteArray body = payload(1000);
        for (int i = 0; i < locations.size(); ++i)
            server.enqueueReply(redirect(i % 2 ? 301 : 302, locations[i]));
        server.setDefaultReply({200, {}, body});

        ModalBoxWatcher boxes;
        DownloadDialog dialog(server.url("/dl/QuilloryOrganizer.tar.gz").toString(), keys.publicKey,
                              Ed25519Signature::sign(body, keys.publicKey, keys.privateKey));
        QSignalSpy finished(&dialog, &DownloadDialog::downloadFinished);
        QSignalSpy done(&dialog, &QDialog::finished);
        QVERIFY(done.wait(5000));
        QStringList paths;
        for (const HttpStubServer::Request& request : server.requests())
            paths << request.path;
        QCOMPARE(paths, requestedPaths);
        QCOMPARE(finished.size(), saved ? 1 : 0);
        if (saved) {
            // The name comes from the address the download started from.
            QCOMPARE(QFileInfo(finished.at(0).at(0).toString()).fileName(),
                     QStringLiteral("QuilloryOrganizer.tar.gz"));
            QVERIFY(boxes.seen.isEmpty());
        } else {
            QCOMPARE(boxes.titles(), QStringList{"Download failed"});
            // Plain text, so the box shows the error exactly as written.
            QCOMPARE(boxes.seen[0].format, Qt::PlainText);
            QVERIFY(savedFiles().isEmpty());
        }
    }

    void onlyWebAddressesAreRequested_data()
    {
        QTest::addColumn<QString>("url");
        // No server exists in this slot; each address must be refused before any request is made.
        QTest::newRow("empty") << "";
        QTest::newRow("local file") << "file:///etc/hostname";
        QTest::newRow("ftp") << "ftp://127.0.0.1/update.bin";
        QTest::newRow("no host") << "http:///update.bin";
    }
    void onlyWebAddressesAreRequested()
    {
        QFETCH(QString, url);
        TempHome home;
        ModalBoxWatcher boxes;
        // The signature is empty because verification is never reached.
        DownloadDialog dialog(url, newKeys().publicKey, QString());
        QSignalSpy done(&dialog, &QDialog::finished);
        QVERIFY(done.wait(5000));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(boxes.titles(), QStringList{"Download failed"});
        QVERIFY(savedFiles().isEmpty());
    }

    void progress_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("label");
        // With the C locale, 1536 bytes shows as 1.50 KiB and 1048576 as 1.00 MiB. An unknown
        // length of -1 is shown as-is and also becomes the progress bar's maximum.
        QTest::newRow("kibibytes of mebibytes")
            << qint64(1536) << qint64(1048576) << "1.50 KiB / 1.00 MiB";
        QTest::newRow("no length from the server")
            << qint64(512) << qint64(-1) << "512 bytes / -1 bytes";
    }
    void progress()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(QString, label);
        TempHome home;
        ModalBoxWatcher boxes;
        // The empty address is refused as in onlyWebAddressesAreRequested, and the watcher takes
        // that box. Progress is then fed in by direct call.
        DownloadDialog dialog{QString(), QString(), QString()};
        // The C locale fixes the decimal point as '.' whatever the system locale is.
        dialog.setLocale(QLocale::c());
        dialog.downloadProgress(received, total);
        QCOMPARE(dialog.form()->progressLabel->text(), label);
        QCOMPARE(dialog.form()->progressBar->maximum(), int(total));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Downloading Quillory Organizer"));
    }

    // The failure box runs its own event loop, in which the reply's end closes the dialog and
    // the updater lets it go; the box's return must not touch the dialog again.
    void updaterSurvivesAFailedDownload_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("connection refused") << "refused";
        QTest::newRow("not found") << "404";
    }
    void updaterSurvivesAFailedDownload()
    {
        QFETCH(QString, failure);
        TempHome home;
        auto server = std::make_unique<HttpStubServer>();
        QVERIFY(server->isListening());
        const QUrl url = server->url("/u.bin");
        if (failure == "refused")
            server.reset(); // nothing listens on that port any more
        else
            server->setDefaultReply({404, {}, "gone"});
        AutoUpdater updater;
        // A short signature is enough, because in both rows the download fails before anything is
        // verified.
        updater.onInstallUpdateClicked(url.toString(), QStringLiteral("c2ln"));
        // A QPointer becomes null once the dialog is deleted, which later shows that the updater
        // really let it go.
        QPointer<DownloadDialog> dialog = updater.downloadDialog();
        QVERIFY(dialog);
        QSignalSpy done(dialog.data(), &QDialog::finished);
        // The user reads the box for a while: it closes only once the dialog is gone (or, should
        // the dialog stay, after a while, so that the checks below tell).
        QStringList titles;
        QElapsedTimer reading;
        reading.start();
        QTimer reader;
        connect(&reader, &QTimer::timeout, this, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                // While the dialog still exists, the box is left open for up to five seconds, so
                // it is clicked only after the dialog is gone or that time has passed.
                if (!box || !box->isVisible() || (dialog && reading.elapsed() < 5000))
                    continue;
                titles << box->windowTitle();
                box->defaultButton()->click();
            }
        });
        reader.start(10);
        // Exactly one "Download failed" box must have been seen and clicked within ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(titles, QStringList{"Download failed"}, 10000);
        QVERIFY(dialog.isNull());
        QVERIFY(!done.isEmpty());
        QCOMPARE(done.first().first().toInt(), int(QDialog::Rejected));
        // The updater must have dropped its own pointer to the dialog as well.
        QVERIFY(updater.downloadDialog() == nullptr);
        QVERIFY(savedFiles().isEmpty());
        // In the refused row the server is gone, so the request count is checked only in the 404
        // row.
        if (server)
            QCOMPARE(server->requestCount(), 1);
    }

    void updaterOpensTheDialogAndReportsTheFile()
    {
        TempHome home;
        HttpStubServer server;
        // Nobody here holds the release key, so a download signed by any other key is refused.
        const Keys keys = newKeys();
        const QByteArray body = payload(2048);
        server.setDefaultReply({200, {}, body});
        AutoUpdater updater;
        ModalBoxWatcher boxes;
        // An empty address and signature make no dialog at all.
        updater.onInstallUpdateClicked(QString(), QString());
        QVERIFY(updater.downloadDialog() == nullptr);
        updater.onInstallUpdateClicked(
            server.url("/u.bin").toString(),
            Ed25519Signature::sign(body, keys.publicKey, keys.privateKey));
        QVERIFY(updater.downloadDialog() != nullptr);
        QTRY_COMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, QStringLiteral("Failed to verify download"));
        // After the verification failure the updater releases the dialog on its own.
        QTRY_VERIFY(updater.downloadDialog() == nullptr);

        // The path is passed straight in, so the second box is shown at once, without any wait.
        updater.onDownloadFinished("/home/someone/.cache/updates/download-x/u.bin");
        QCOMPARE(boxes.seen.size(), 2);
        QCOMPARE(boxes.seen[1].text, QStringLiteral("Update downloaded"));
        QVERIFY(boxes.seen[1].informativeText.contains(
            "/home/someone/.cache/updates/download-x/u.bin"));
        QVERIFY(boxes.seen[1].informativeText.contains("Nothing has been installed."));
    }
};

QY_TEST_MAIN(TestDownloadDialog)
#include "test_downloaddialog.moc"
