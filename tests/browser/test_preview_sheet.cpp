/*
 * Qt Test checks for a preview sheet that shows an image enlarged by half, built either from a
 * ready image or from a catalog design decoded later. A temporary folder holds the design paths
 * that the environment variable marks as crashing, and each test starts with a fresh data home and
 * a cleared, unpaused preview cache. Design tests write a file, add it to a catalog, construct the
 * sheet, check the loading tile, wait for imageShown, then compare the label's pixmap with
 * placeholders passed through the same scaling as the sheet.
 */
#include "browser/PreviewSheet.h"

#include "preview/PreviewCache.h"
#include "preview/PreviewPlaceholders.h"
#include "preview/RenderDiagnostics.h"
#include "tests/preview/preview_fixture.h"
#include "support/EventWaits.h"
#include "support/main/TestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads back what the label displays, as an image, so it can be compared with an expected picture.
QImage shown(const PreviewSheet& sheet)
{
    return sheet.imageLabel()->pixmap().toImage();
}

// Applies the sheet's own size rule with aspect-keeping smooth scaling, then converts through
// QPixmap, so the expected picture goes through the same conversion as the label's pixmap that
// shown() reads.
QImage asShown(const QImage& image)
{
    return QPixmap::fromImage(image.scaled(PreviewSheet::shownSize(image.size()),
                                           Qt::KeepAspectRatio, Qt::SmoothTransformation))
        .toImage();
}

} // namespace

class TestPreviewSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void shownSizeIsHalfAgainAsLarge_data();
    void shownSizeIsHalfAgainAsLarge();
    void imageIsShownEnlarged_data();
    void imageIsShownEnlarged();
    void closesOnAnyKeyOrClick_data();
    void closesOnAnyKeyOrClick();
    void closeButtonNeverTakesFocus();

    void designShowsPlaceholderThenImage_data();
    void designShowsPlaceholderThenImage();
    void knownFailureIsNotDecodedAgain();
    void pausedPreviewsLeaveUnreadDesignsUnread();
    void closingBeforeTheImageArrivesIsSafe();

private:
    // Decoding any of these ends the test process, as a decoder crash would.
    QString crashingPath(const QString& name) const { return mCrashDir.filePath(name); }

    // Must stay valid for the whole run, because initTestCase publishes its paths only once.
    QTemporaryDir mCrashDir;
    // Created in init and dropped in cleanup, so files written by one test are gone before the
    // next starts.
    std::unique_ptr<pvtest::DataHome> mHome;
};

void TestPreviewSheet::initTestCase()
{
    QVERIFY(mCrashDir.isValid());
    // Set before any sheet exists, as one comma-joined list of four paths; a test that uses one of
    // them passes only if that path is never decoded.
    qputenv("PVW_TEST_RENDER_SIMCRASH",
            QStringList{crashingPath("quarantined.dst"), crashingPath("quarantined-known.dst"),
                        crashingPath("paused.dst"), crashingPath("failed.dst")}
                .join(',')
                .toUtf8());
}

void TestPreviewSheet::init()
{
    mHome = std::make_unique<pvtest::DataHome>();
    // Cache contents, the paused flag and diagnostics are reset so that state left by an earlier
    // test cannot change this one.
    PreviewCache::instance()->clear();
    PreviewCache::instance()->paused = false;
    RenderDiagnostics::resetForTest();
}

void TestPreviewSheet::cleanup()
{
    // Unpaused here too, so a test that fails after pausing does not leave the flag set before its
    // data home is destroyed.
    PreviewCache::instance()->paused = false;
    mHome.reset();
}

void TestPreviewSheet::shownSizeIsHalfAgainAsLarge_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("400 x 300") << QSize(400, 300) << QSize(600, 450);
    // Each side is multiplied by 1.5: 3 gives 4.5, which rounds to 5, and 5 gives 7.5, which
    // rounds to 8.
    QTest::newRow("halves round away from zero") << QSize(3, 5) << QSize(5, 8);
    QTest::newRow("one pixel") << QSize(1, 1) << QSize(2, 2);
    QTest::newRow("empty") << QSize(0, 0) << QSize(0, 0);
    // 2000000000 times 1.5 is 3000000000, which is above the int range, so the width is clamped to
    // 2147483647, while 10 becomes 15.
    QTest::newRow("clamped") << QSize(2000000000, 10) << QSize(2147483647, 15);
}

void TestPreviewSheet::shownSizeIsHalfAgainAsLarge()
{
    QFETCH(QSize, image);
    QFETCH(QSize, expected);
    QCOMPARE(PreviewSheet::shownSize(image), expected);
}

void TestPreviewSheet::imageIsShownEnlarged_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("pixmap");
    QTest::newRow("400 x 300") << QSize(400, 300) << QSize(600, 450);
    QTest::newRow("square") << QSize(400, 400) << QSize(600, 600);
    // An invalid QSize leaves the source image null; the comparison below then expects a 0 x 0
    // pixmap.
    QTest::newRow("null image") << QSize() << QSize();
}

void TestPreviewSheet::imageIsShownEnlarged()
{
    QFETCH(QSize, image);
    QFETCH(QSize, pixmap);
    QImage source;
    if (image.isValid()) {
        source = QImage(image, QImage::Format_ARGB32);
        source.fill(Qt::darkGreen);
    }
    PreviewSheet sheet(nullptr, source);
    QCOMPARE(sheet.imageLabel()->pixmap().size(), pixmap.isValid() ? pixmap : QSize(0, 0));
    // The label must keep a white background whatever the image is.
    QVERIFY(sheet.imageLabel()->styleSheet().contains("background: white"));
    QCOMPARE(sheet.closeButton()->text(), QStringLiteral("Close"));
}

void TestPreviewSheet::closesOnAnyKeyOrClick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("nullImage");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << false;
    QTest::newRow("letter") << int(Qt::Key_A) << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << false;
    // Zero stands for a click on the image label and -1 for a click on the close button; positive
    // values are key codes.
    QTest::newRow("click") << 0 << false;
    QTest::newRow("close button") << -1 << false;
    QTest::newRow("Space, null image") << int(Qt::Key_Space) << true;
    QTest::newRow("click, null image") << 0 << true;
}

void TestPreviewSheet::closesOnAnyKeyOrClick()
{
    QFETCH(int, key);
    QFETCH(bool, nullImage);
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::red);
    PreviewSheet sheet(nullptr, nullImage ? QImage() : image);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    if (key > 0)
        QTest::keyClick(&sheet, Qt::Key(key));
    else if (key == 0)
        QTest::mouseClick(sheet.imageLabel(), Qt::LeftButton);
    else
        QTest::mouseClick(sheet.closeButton(), Qt::LeftButton);
    // QTRY polls, so the check still passes if the sheet hides only after the event has been
    // processed.
    QTRY_VERIFY(!sheet.isVisible());
}

void TestPreviewSheet::closeButtonNeverTakesFocus()
{
    PreviewSheet sheet(nullptr, QImage());
    QCOMPARE(sheet.closeButton()->focusPolicy(), Qt::NoFocus);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    // The focus policy is checked before showing and again after a real click, which must not move
    // focus to the button.
    QTest::mouseClick(sheet.closeButton(), Qt::LeftButton);
    QVERIFY(!sheet.closeButton()->hasFocus());
}

void TestPreviewSheet::designShowsPlaceholderThenImage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("quarantined");
    QTest::addColumn<bool>("hashKnown");
    QTest::addColumn<bool>("rendered");

    // One design is shared by two rows, so the only difference between them is whether its hash is
    // already known to the catalog.
    const QByteArray good = pvtest::dstDesign(300, 7);
    QTest::newRow("good, never read") << "good.dst" << good << false << false << true;
    QTest::newRow("good, hash known") << "good-known.dst" << good << false << true << true;
    QTest::newRow("malformed") << "broken.pes" << QByteArray("#PES0001\xff\xff\xff\xff garbage")
                               << false << false << false;
    QTest::newRow("empty file") << "empty.jef" << QByteArray() << false << false << false;
    // The writeFile step below is skipped for this row, so the catalog points at a path that does
    // not exist.
    QTest::newRow("no such file") << "missing.dst" << QByteArray() << false << false << false;
    QTest::newRow("quarantined, never read")
        << "quarantined.dst" << pvtest::dstDesign(200, 11) << true << false << false;
    QTest::newRow("quarantined, hash known")
        << "quarantined-known.dst" << pvtest::dstDesign(200, 12) << true << true << false;
}

void TestPreviewSheet::designShowsPlaceholderThenImage()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, quarantined);
    QFETCH(bool, hashKnown);
    QFETCH(bool, rendered);

    // Quarantined rows live in the crash folder, so a passing row proves the sheet shows the error
    // tile without ever decoding the file.
    const bool crashing = name.startsWith("quarantined");
    const QString path = crashing ? crashingPath(name) : mHome->designsDir() + "/" + name;
    if (name != "missing.dst")
        pvtest::writeFile(path, bytes);
    if (quarantined)
        QVERIFY(pvtest::quarantine(bytes, path));
    pvtest::Catalog catalog;
    // An empty hash leaves the file's hash unknown to the catalog.
    const IFilePtr file = catalog.add(path, hashKnown ? pvtest::md5(bytes) : QByteArray());

    PreviewSheet sheet(nullptr, file);
    // The constructor returned without decoding: the loading tile shows.
    QVERIFY(sheet.isLoading());
    QCOMPARE(shown(sheet), asShown(PreviewPlaceholders::loadingImage()));

    QSignalSpy arrived(&sheet, &PreviewSheet::imageShown);
    QVERIFY(arrived.wait(20000));
    QVERIFY(!sheet.isLoading());
    const QImage now = shown(sheet);
    if (rendered) {
        QVERIFY(now != asShown(PreviewPlaceholders::loadingImage()));
        QVERIFY(now != asShown(PreviewPlaceholders::errorImage()));
        // A 600-pixel longest side means the rendered picture was 400 pixels before the 1.5 rule
        // was applied.
        QCOMPARE(std::max(now.width(), now.height()), 600);
    } else {
        QCOMPARE(now, asShown(PreviewPlaceholders::errorImage()));
    }
    // Zero depth shows that no decode was left open after the result arrived.
    QCOMPARE(RenderDiagnostics::decodeDepth(), 0);
}

void TestPreviewSheet::knownFailureIsNotDecodedAgain()
{
    const QByteArray bytes = pvtest::dstDesign(100, 3);
    const QString path = crashingPath("failed.dst");
    pvtest::writeFile(path, bytes);
    pvtest::Catalog catalog;
    const IFilePtr file = catalog.add(path, pvtest::md5(bytes));
    // With the hash marked as failed, the sheet must show the error tile at once and never load;
    // decoding this crash-listed path would end the run.
    PreviewCache::instance()->requestQueue().markFailed(pvtest::md5(bytes));

    PreviewSheet sheet(nullptr, file);
    QVERIFY(!sheet.isLoading());
    QCOMPARE(shown(sheet), asShown(PreviewPlaceholders::errorImage()));
}

void TestPreviewSheet::pausedPreviewsLeaveUnreadDesignsUnread()
{
    const QString path = crashingPath("paused.dst");
    pvtest::writeFile(path, pvtest::dstDesign(100, 4));
    pvtest::Catalog catalog;
    const IFilePtr file = catalog.add(path);
    // While previews are paused, the sheet starts no load; after posted events drain it still
    // shows the loading tile, and the crash-listed file stays unread.
    PreviewCache::instance()->paused = true;

    PreviewSheet sheet(nullptr, file);
    QVERIFY(!sheet.isLoading());
    QVERIFY(EventWaits::drainPostedEvents());
    QCOMPARE(shown(sheet), asShown(PreviewPlaceholders::loadingImage()));
}

void TestPreviewSheet::closingBeforeTheImageArrivesIsSafe()
{
    const QString path = mHome->designsDir() + "/large.dst";
    // A large design keeps the render running while the first sheet is destroyed in the block
    // below.
    const QByteArray bytes = pvtest::dstDesign(20000, 9);
    pvtest::writeFile(path, bytes);
    pvtest::Catalog catalog;
    const IFilePtr file = catalog.add(path);
    {
        PreviewSheet sheet(nullptr, file);
        QVERIFY(sheet.isLoading());
    }
    // The render finishes on its own thread (its picture reaches the previews folder) and its
    // result goes nowhere.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(mHome->pngPath(pvtest::md5(bytes))), 20000);
    // A fresh sheet for the same file must still receive a real image after the earlier sheet was
    // destroyed mid-render.
    PreviewSheet again(nullptr, file);
    QSignalSpy arrived(&again, &PreviewSheet::imageShown);
    QVERIFY(arrived.wait(20000));
    QVERIFY(shown(again) != asShown(PreviewPlaceholders::errorImage()));
}

QY_TEST_MAIN(TestPreviewSheet)
#include "test_preview_sheet.moc"
