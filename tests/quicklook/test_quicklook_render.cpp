// The renderer and the providers inside one process, with replaced render and process hooks.
#include "catalog/GlobalSettings.h"
#include "foundation/GSettings.h"
#include "platform/ApplicationIdentity.h"
#include "preview/PreviewRender.h"
#include "preview/QuarantineList.h"
#include "quicklook/ExtensionContext.h"
#include "quicklook/QuickLookRender.h"
#include "quicklook/ThumbnailProvider.h"
#include "support/ProcessThreads.h"
#include "support/TempHome.h"
#include "../preview/preview_fixture.h"
#include "support/main/TestMain.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMutex>
#include <QSemaphore>
#include <QSet>
#include <QTest>
#include <QRegularExpression>
#include <QThread>

#include <memory>
#include <vector>

namespace {

// Tests the preview renderer, the thumbnail provider and the extension context together: each test
// builds a renderer over a fresh temporary home and swaps in hooks for the render, the online-only
// check, the process exit and the cache limits. The hooks count calls, block on semaphores or
// report fixed answers, so the tests can check caching, concurrency limits, refusals, cache-write
// failures and the watchdog. Results are read back through the returned outcome, the previews
// folder and the render log. Helpers below make solid-colour images and read a log file back.
QImage filled(int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A render that counts its calls and answers a fixed picture.
struct CountingRender
{
    // Atomic so that calls made from any thread the renderer uses are counted; the tests read it
    // after imageFor has returned.
    QAtomicInt calls;
    // Set by the caching tests so that results ask to be written into the previews folder.
    bool cacheable = false;
    PreviewRender::Result operator()(const QString&, const QByteArray& bytes)
    {
        calls.ref();
        PreviewRender::Result result;
        result.status = PreviewRender::Image;
        // The hash of the input bytes, the same key the caching test passes to
        // GlobalSettings::previewImagePath to find the written PNG.
        result.md5 = pvtest::md5(bytes);
        // The memory-cache test expects this 40x30 picture to come back as a 44x34 thumbnail once
        // the border is added.
        result.image = filled(40, 30, Qt::red);
        result.cacheable = cacheable;
        return result;
    }
};

QString readAll(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty string, so the log checks fail cleanly instead
    // of aborting.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// QtTest runs each private slot as a test, calling init before every one; the _data slots supply
// the rows for their same-named test.
class TestQuickLookRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void thumbnailBorder();
    void fittedSize_data();
    void fittedSize();
    void completePngOnly_data();
    void completePngOnly();
    void replaceFile_data();
    void replaceFile();
    void memoryCacheAnswersRepeats();
    void atMostTwoRendersAtOnce();
    void onlineOnlyIsRefused();
    void cacheCapZeroWritesNothing();
    void cacheWriteFailureLoggedOnce();
    void watchdogQuarantinesAndExits();
    void errorOfOkIsFailed();
    void verboseTimingFollowsSetting();

private:
    // Writes the bytes under the current test's home and returns the full path.
    QString file(const QString& name, const QByteArray& bytes) const;
    QString previews() const { return mHome->filePath(QStringLiteral("previews/")); }
    QString logPath() const { return mHome->filePath(QStringLiteral("render.log")); }

    // Created once in initTestCase and shared by every test.
    std::unique_ptr<pvtest::DataHome> mData;
    // Replaced before each test, so no test sees files left by another.
    std::unique_ptr<TempHome> mHome;
};

void TestQuickLookRender::initTestCase()
{
    ApplicationIdentity::applyToApplication();
    // Made once, after the application identity is applied.
    mData = std::make_unique<pvtest::DataHome>();
}

void TestQuickLookRender::init()
{
    // The old home is destroyed before the new one is made, so two never exist at the same time.
    mHome.reset();
    mHome = std::make_unique<TempHome>();
    // The renderer writes cached PNGs here; the cache-failure test shows that writes fail when
    // this folder cannot be made.
    QDir().mkpath(previews());
}

QString TestQuickLookRender::file(const QString& name, const QByteArray& bytes) const
{
    return pvtest::writeFile(mHome->filePath(name), bytes);
}

void TestQuickLookRender::thumbnailBorder()
{
    // Worked case: 400x300 gains a 20-pixel transparent margin on every side, giving 440x340;
    // pixel 19 is still margin, pixels 20 through 419 (and 20 through 319 down) are the picture.
    const QImage framed = QuickLookRender::withThumbnailBorder(filled(400, 300, Qt::red));
    QCOMPARE(framed.size(), QSize(440, 340));
    QCOMPARE(framed.pixelColor(19, 19).alpha(), 0);
    QCOMPARE(framed.pixelColor(420, 320).alpha(), 0);
    QCOMPARE(framed.pixelColor(20, 20), QColor(Qt::red));
    QCOMPARE(framed.pixelColor(419, 319), QColor(Qt::red));
}

void TestQuickLookRender::fittedSize_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("expected");
    // Scale 220/440 = 0.5 gives 220x170; the height 170 stays inside the box.
    QTest::newRow("down") << QSize(440, 340) << QSize(220, 220) << QSize(220, 170);
    // Small images are enlarged too: 44x34 times 5 gives 220x170.
    QTest::newRow("up") << QSize(44, 34) << QSize(220, 220) << QSize(220, 170);
    // The height limits here: 128/400 = 0.32, and 100 times 0.32 gives 32x128.
    QTest::newRow("tall") << QSize(100, 400) << QSize(128, 128) << QSize(32, 128);
    // An image with no area gets a null size, not a zero-sized box.
    QTest::newRow("no area") << QSize(0, 10) << QSize(128, 128) << QSize();
}

void TestQuickLookRender::fittedSize()
{
    QFETCH(QSize, image);
    QFETCH(QSize, box);
    QFETCH(QSize, expected);
    QCOMPARE(ThumbnailProvider::fittedSize(image, box), expected);
}

void TestQuickLookRender::completePngOnly_data()
{
    // The IEND chunk is the last 12 bytes of a PNG, so the rows cut it off whole, break its CRC,
    // or drop the 8-byte signature.
    const QByteArray png = PreviewRender::encodePng(filled(8, 6, Qt::blue));
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("whole") << png << true;
    QTest::newRow("IEND cut off") << png.left(png.size() - 12) << false;
    QTest::newRow("last byte missing") << png.left(png.size() - 1) << false;
    QTest::newRow("no signature") << png.mid(8) << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestQuickLookRender::completePngOnly()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    const QString path = file(QStringLiteral("cached.png"), bytes);
    // Preset to a marker so the test can tell that a rejected file leaves the output bytes as they
    // were.
    QByteArray out("untouched");
    const QImage image = QuickLookRender::loadCompletePng(path, &out);
    QCOMPARE(!image.isNull(), accepted);
    QCOMPARE(out, accepted ? bytes : QByteArray("untouched"));
}

void TestQuickLookRender::replaceFile_data()
{
    QTest::addColumn<QByteArray>("before"); // null: no file there yet
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("written");
    QTest::newRow("new file") << QByteArray() << "out" << true;
    // Replacing a 5000-byte file with 9 bytes checks that none of the old content is left at the
    // end.
    QTest::newRow("replaces a longer file") << QByteArray(5000, 'o') << "out" << true;
    // Both folders are missing, so the write must fail and report an error.
    QTest::newRow("folder missing") << QByteArray() << "missing/deeper" << false;
}

void TestQuickLookRender::replaceFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, folder);
    QFETCH(bool, written);
    // A file made the usual way, to compare the access rights with.
    const QString usual = file(QStringLiteral("out/usual"), "u");
    // The home's paths come with their folders made; a missing one is taken away again.
    const QString target = mHome->filePath(folder + QStringLiteral("/target.png"));
    if (!written)
        QVERIFY(QDir(QFileInfo(target).path()).removeRecursively());
    if (!before.isNull())
        file(folder + QStringLiteral("/target.png"), before);

    QString error;
    // Success and an empty error go together: false must come with a message.
    QCOMPARE(QuickLookRender::replaceFile(target, "new bytes", &error), written);
    QCOMPARE(error.isEmpty(), written);
    QStringList expected;
    if (written) {
        QFile result(target);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(result.readAll(), QByteArray("new bytes"));
        // The previews are shared with the program: not owner-only as a temporary file is.
        QCOMPARE(result.permissions(), QFile::permissions(usual));
        expected.append(QStringLiteral("target.png"));
    }
    expected.append(QStringLiteral("usual"));
    // Nothing of the write stays behind.
    QCOMPARE(QDir(mHome->filePath(QStringLiteral("out"))).entryList(QDir::Files, QDir::Name),
             expected);
}

void TestQuickLookRender::memoryCacheAnswersRepeats()
{
    auto counter = std::make_shared<CountingRender>();
    QuickLookRender::Hooks hooks;
    // The lambda and the test share one counter through the pointer, so calls made through the
    // hook show up in the test.
    hooks.render = [counter](const QString& n, const QByteArray& b) { return (*counter)(n, b); };
    QuickLookRender renderer(previews(), logPath(), QStringLiteral("t"), hooks);
    const QString path = file(QStringLiteral("a.dst"), pvtest::dstDesign(20, 1));

    // The first request renders; the thumbnail request below must be answered without a second
    // render.
    const QuickLookRender::Outcome first = renderer.imageFor(path, QuickLookRender::Preview);
    QCOMPARE(int(first.status), int(QuickLookRender::Ok));
    QVERIFY(first.pngBytes.isEmpty());
    const QuickLookRender::Outcome thumb = renderer.imageFor(path, QuickLookRender::Thumbnail);
    QCOMPARE(thumb.image.size(), QSize(44, 34));
    QCOMPARE(counter->calls.loadRelaxed(), 1);
    // Not cacheable: nothing lands in the previews folder, and no breadcrumb stays.
    QCOMPARE(QDir(previews()).entryList(QDir::Files), QStringList());
}

void TestQuickLookRender::atMostTwoRendersAtOnce()
{
    // running counts renders in progress, most keeps the highest value it reached, and
    // atThePermits counts calls that reached the online-only check.
    QAtomicInt running;
    QAtomicInt most;
    QAtomicInt atThePermits;
    QSemaphore release;
    QuickLookRender::Hooks hooks;
    // The last look at the file before a render takes its permit.
    hooks.isDataless = [&atThePermits](const QString&) {
        atThePermits.ref();
        return false;
    };
    hooks.render = [&](const QString&, const QByteArray& bytes) {
        // Compare-and-swap loop: most is raised to now only if now is larger, retrying when
        // another thread changed most in between.
        const int now = running.fetchAndAddOrdered(1) + 1;
        for (int seen = most.loadAcquire(); now > seen && !most.testAndSetOrdered(seen, now);)
            seen = most.loadAcquire();
        // Each render holds its permit until the test releases it, so the number running can be
        // watched.
        release.acquire();
        running.deref();
        PreviewRender::Result result;
        result.status = PreviewRender::Image;
        result.md5 = pvtest::md5(bytes);
        result.image = filled(4, 4, Qt::red);
        return result;
    };
    QuickLookRender renderer(previews(), logPath(), QStringLiteral("t"), hooks);
    std::vector<std::unique_ptr<QThread>> threads;
    QMutex idsMutex;
    QSet<qint64> ids;
    for (int i = 0; i < 4; ++i) {
        // A different seed for each file gives four different contents, so no request can be
        // answered from another's result.
        const QString path = file(QStringLiteral("d%1.dst").arg(i), pvtest::dstDesign(20, 10 + i));
        threads.emplace_back(QThread::create([&renderer, &idsMutex, &ids, path] {
            {
                const QMutexLocker lock(&idsMutex);
                // The thread id is recorded so the test can later check that every worker is
                // blocked.
                ids.insert(ProcessThreads::currentId());
            }
            renderer.imageFor(path, QuickLookRender::Preview);
        }));
        threads.back()->start();
    }
    // Wait until two renders are holding permits.
    QTRY_COMPARE(running.loadAcquire(), 2);
    // All four have come to the permits and all four threads are blocked at once: two in their
    // renders, two waiting for a permit. Had the permits let a third through, it would be
    // rendering now.
    QTRY_COMPARE(atThePermits.loadAcquire(), 4);
    QSet<qint64> blocked;
    {
        const QMutexLocker lock(&idsMutex);
        blocked = ids;
    }
    QCOMPARE(blocked.size(), 4);
    // Checks that all four threads are asleep rather than still running, so a third render cannot
    // be about to start.
    QVERIFY(ProcessThreads::waitUntilAsleep(blocked));
    QCOMPARE(most.loadAcquire(), 2);
    // Four releases let every render finish, including the two that were waiting for a permit.
    release.release(4);
    for (auto& thread : threads)
        QVERIFY(thread->wait(10000));
    // The peak stays at 2 once the waiting renders have run as well.
    QCOMPARE(most.loadAcquire(), 2);
}

void TestQuickLookRender::onlineOnlyIsRefused()
{
    auto counter = std::make_shared<CountingRender>();
    QuickLookRender::Hooks hooks;
    hooks.render = [counter](const QString& n, const QByteArray& b) { return (*counter)(n, b); };
    // Every file is reported as not downloaded.
    hooks.isDataless = [](const QString&) { return true; };
    QuickLookRender renderer(previews(), logPath(), QStringLiteral("t"), hooks);
    const QString path = file(QStringLiteral("cloud.pes"), pvtest::dstDesign(20, 2));
    QCOMPARE(int(renderer.imageFor(path, QuickLookRender::Preview).status),
             int(QuickLookRender::OnlineOnly));
    // The refusal comes before any render.
    QCOMPARE(counter->calls.loadRelaxed(), 0);
    // The log line names the file's suffix.
    QVERIFY(readAll(logPath()).contains(QStringLiteral("QL-6 refused: .pes not downloaded")));
}

void TestQuickLookRender::cacheCapZeroWritesNothing()
{
    auto counter = std::make_shared<CountingRender>();
    counter->cacheable = true;
    const QByteArray bytes = pvtest::dstDesign(20, 3);
    const QString path = file(QStringLiteral("c.dst"), bytes);
    // A cap of 0 turns off cache writes; a cap of -1 still lets the PNG be written, as the check
    // below expects.
    for (const qint64 cap : {qint64(0), qint64(-1)}) {
        QuickLookRender::Hooks hooks;
        hooks.render = [counter](const QString& n, const QByteArray& b) { return (*counter)(n, b); };
        hooks.cacheByteCap = cap;
        // A new renderer for each cap, so the first one's in-memory results cannot answer the
        // second.
        QuickLookRender renderer(previews(), logPath(), QStringLiteral("t"), hooks);
        QCOMPARE(int(renderer.imageFor(path, QuickLookRender::Preview).status),
                 int(QuickLookRender::Ok));
        const QString png = GlobalSettings::previewImagePath(previews(), pvtest::md5(bytes));
        QCOMPARE(QFile::exists(png), cap != 0);
    }
    // Each renderer rendered once: the first left nothing for the second to find.
    QCOMPARE(counter->calls.loadRelaxed(), 2);
}

void TestQuickLookRender::cacheWriteFailureLoggedOnce()
{
    auto counter = std::make_shared<CountingRender>();
    counter->cacheable = true;
    QuickLookRender::Hooks hooks;
    hooks.render = [counter](const QString& n, const QByteArray& b) { return (*counter)(n, b); };
    // A plain file where the previews folder should be: it cannot be created.
    const QString blocked = file(QStringLiteral("blocked"), "file");
    // The previews path lies under a plain file, so every cache write must fail.
    QuickLookRender renderer(blocked + QStringLiteral("/previews"), logPath(), QStringLiteral("t"),
                             hooks);
    // Two different files give two failed writes, yet the log must hold only one failure line.
    for (int seed = 0; seed < 2; ++seed) {
        const QString path = file(QStringLiteral("w%1.dst").arg(seed), pvtest::dstDesign(20, 30 + seed));
        QCOMPARE(int(renderer.imageFor(path, QuickLookRender::Preview).status),
                 int(QuickLookRender::Ok));
    }
    const QString log = readAll(logPath());
    QCOMPARE(log.count(QStringLiteral("QL-9 cache write failed: ")), 1);
    // The logged line gives the reason the folder could not be used.
    QVERIFY2(log.contains(QStringLiteral("(folder missing; moved data path")), qPrintable(log));
}

void TestQuickLookRender::watchdogQuarantinesAndExits()
{
    QSemaphore released;
    QAtomicInt exitCode(-1);
    QuickLookRender::Hooks hooks;
    // The render blocks until the exit hook runs, so it hangs past the watchdog timeout.
    hooks.render = [&](const QString&, const QByteArray&) {
        released.acquire();
        return PreviewRender::Result();
    };
    // Stands in for ending the process: it records the code and unblocks the hung render so
    // imageFor can return.
    hooks.exitProcess = [&](int code) {
        exitCode.storeRelease(code);
        released.release();
    };
    // With a 20 ms poll, a 100 ms timeout is noticed within about 120 ms of the render starting.
    hooks.watchdogTimeoutMs = 100;
    hooks.watchdogPollMs = 20;
    const QByteArray bytes = pvtest::dstDesign(20, 4);
    const QString path = file(QStringLiteral("h.dst"), bytes);
    // The build name b7 must appear in the watchdog's log line.
    QuickLookRender renderer(previews(), logPath(), QStringLiteral("b7"), hooks);
    renderer.imageFor(path, QuickLookRender::Preview);
    QCOMPARE(exitCode.loadAcquire(), QuickLookRender::kWatchdogExitCode);
    // Reloaded so that the check sees the entry recorded while the render was hung.
    QuarantineList::instance()->reload();
    QVERIFY(QuarantineList::instance()->contains(pvtest::md5(bytes)));
    QVERIFY(readAll(logPath()).contains(QStringLiteral("exceeded 100 ms, size %1, build b7")
                                            .arg(bytes.size())));
}

void TestQuickLookRender::errorOfOkIsFailed()
{
    // An error asked for with status Ok is still reported as Failed; the description carries the
    // suffix in lower case, .PES becoming .pes.
    const QuickLookError error = ExtensionContext::error(QuickLookRender::Ok,
                                                         QStringLiteral("/x/Design.PES"));
    QCOMPARE(error.code, int(QuickLookRender::Failed));
    QCOMPARE(error.description, QStringLiteral("QL-8 .pes"));
    QVERIFY(error.domain.endsWith(QStringLiteral(".quicklook")));
    // A path with no dot gives the words (no suffix) in place of a suffix.
    QCOMPARE(ExtensionContext::error(QuickLookRender::TooLarge, QStringLiteral("a")).description,
             QStringLiteral("QL-5 (no suffix)"));
}

void TestQuickLookRender::verboseTimingFollowsSetting()
{
    // A .txt file, whose outcome the timing line below records as status 3.
    const QString path = file(QStringLiteral("n.txt"), "x");
    const QString log = ExtensionContext::logPath();
    // With the setting off, the log must hold no timing line.
    GSettings().setValue(QStringLiteral("quicklook/verbose"), false);
    ExtensionContext::imageFor(path, QuickLookRender::Thumbnail);
    QVERIFY(!readAll(log).contains(QStringLiteral("timing:")));
    GSettings().setValue(QStringLiteral("quicklook/verbose"), true);
    ExtensionContext::imageFor(path, QuickLookRender::Thumbnail);
    // The expected line reads, for example: timing: thumbnail .txt status 3 12 ms, 1 in flight.
    QVERIFY2(readAll(log).contains(QRegularExpression(
                 QStringLiteral("timing: thumbnail \\.txt status 3 \\d+ ms, 1 in flight\n"))),
             qPrintable(readAll(log)));
}

QY_TEST_MAIN_FUNCTION(TestQuickLookRender)
{
    // The application object is made before the tests run and stays alive until qExec returns.
    QGuiApplication app(argc, argv);
    TestQuickLookRender test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_quicklook_render.moc"
