/*
 * Exercises PreviewRender, which takes a file name and its bytes and returns a status, an MD5 of
 * the bytes, a preview image and a cacheable flag; it also tests names for a supported suffix and
 * encodes images as PNG. Designs come from fixture builders such as dstDesign and go straight to
 * renderBytes. Only the sidecar-colour test writes files, into the designs folder of a fresh
 * DataHome made before each test function. Quarantine is global state held by QuarantineList, so
 * init reloads it after swapping the home. The PNG tests check the encoder's bytes and also decode
 * them with Qt's own reader.
 */
#include "preview/PreviewRender.h"

#include "preview/QuarantineList.h"
#include "preview_fixture.h"
#include "support/main/TestMain.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

using namespace pvtest;

class TestPreviewRender : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void statuses_data();
    void statuses();
    void quarantinedContentIsNeverRead();
    void cacheableOnlyForColoursOfTheFileItself_data();
    void cacheableOnlyForColoursOfTheFileItself();
    void supportedNames_data();
    void supportedNames();
    void pngRoundTrip();
    void pngKeepsEveryPixel_data();
    void pngKeepsEveryPixel();

private:
    // Replaced by init before each test function; supplies the designs folder that the sidecar
    // test writes into.
    std::unique_ptr<DataHome> mHome;
};

void TestPreviewRender::init()
{
    // The old home is destroyed before the new one is built, so the two never exist at the same
    // time.
    mHome.reset();
    mHome = std::make_unique<DataHome>();
    // Rereads the quarantine list after the home changes, so each test function sees the list of
    // its own data home.
    QuarantineList::instance()->reload();
}

void TestPreviewRender::statuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::newRow("design") << "rose.dst" << dstDesign(300, 1) << int(PreviewRender::Image);
    // Suffix matching ignores case.
    QTest::newRow("capital suffix") << "ROSE.DST" << dstDesign(300, 1) << int(PreviewRender::Image);
    // DST bytes under a .txt name give NoReader: the reader is picked by the name's suffix, not by
    // the content.
    QTest::newRow("no reader") << "notes.txt" << dstDesign(300, 1) << int(PreviewRender::NoReader);
    // The suffix is right but the reader cannot decode the bytes: Failure, which is distinct from
    // NoReader.
    QTest::newRow("undecodable") << "broken.pes" << QByteArray("#PES0001garbage")
                                 << int(PreviewRender::Failure);
    // A design without a single stitch has no picture: a blank tile would pass for a preview.
    QTest::newRow("no stitch") << "empty.dst" << emptyDst() << int(PreviewRender::Failure);
    // A design sewn along one line is drawn: it has a picture, however thin.
    QTest::newRow("stitches on one line") << "line.dst"
                                          << dstFile({{QPoint(10, 0), QPoint(10, 0)}})
                                          << int(PreviewRender::Image);
}

void TestPreviewRender::statuses()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    const PreviewRender::Result r = PreviewRender::renderBytes(name, bytes);
    QCOMPARE(r.status, status);
    // The MD5 is taken of the input bytes whatever the status, NoReader and Failure included.
    QCOMPARE(r.md5, md5(bytes));
    // An image is present exactly when the status is Image.
    QCOMPARE(r.image.isNull(), status != PreviewRender::Image);
    // The longer side is scaled to 400 pixels.
    if (status == PreviewRender::Image)
        QCOMPARE(std::max(r.image.width(), r.image.height()), 400);
}

void TestPreviewRender::quarantinedContentIsNeverRead()
{
    const QByteArray bytes = dstDesign(200, 7);
    // The bytes are quarantined under an unrelated path, so the match is made on content, not on
    // the name.
    QVERIFY(quarantine(bytes, QStringLiteral("/x/crash.dst")));
    // With a .txt name the result is still Quarantined rather than NoReader, so the quarantine
    // check comes before a reader is picked.
    for (const QString& name : {QStringLiteral("a.dst"), QStringLiteral("a.txt")}) {
        const PreviewRender::Result r = PreviewRender::renderBytes(name, bytes);
        QCOMPARE(r.status, int(PreviewRender::Quarantined));
        QCOMPARE(r.md5, md5(bytes));
        QVERIFY(r.image.isNull());
    }
}

void TestPreviewRender::cacheableOnlyForColoursOfTheFileItself_data()
{
    // fileColours is passed to dstDesign; sidecar is the suffix of a colour file written beside
    // rose.dst, or empty for none.
    QTest::addColumn<bool>("fileColours");
    QTest::addColumn<QString>("sidecar");
    QTest::addColumn<bool>("cacheable");
    QTest::newRow("own colours") << true << QString() << true;
    QTest::newRow("no colours: made up") << false << QString() << false;
    QTest::newRow("colours from .edr") << false << "edr" << false;
    QTest::newRow("colours from .rgb") << false << "rgb" << false;
    // The reader ignores the sidecar here, but nothing on the design tells which colours won.
    QTest::newRow("own colours beside a .col") << true << "col" << false;
}

void TestPreviewRender::cacheableOnlyForColoursOfTheFileItself()
{
    QFETCH(bool, fileColours);
    QFETCH(QString, sidecar);
    QFETCH(bool, cacheable);
    // The design is written to disk and its full path is passed, so any sidecar shares its folder
    // and base name.
    const QString design = mHome->designsDir() + QStringLiteral("/rose.dst");
    const QByteArray bytes = dstDesign(200, 3, fileColours);
    writeFile(design, bytes);
    // A .col gets a text colour table, while .edr and .rgb share one binary payload.
    if (sidecar == QLatin1String("col"))
        writeFile(mHome->designsDir() + QStringLiteral("/rose.col"), "1\r\n0,10,200,30\r\n");
    else if (!sidecar.isEmpty())
        writeFile(mHome->designsDir() + QStringLiteral("/rose.") + sidecar,
                  QByteArray::fromHex("0a14c800"));
    const PreviewRender::Result r = PreviewRender::renderBytes(design, bytes);
    QCOMPARE(r.status, int(PreviewRender::Image));
    // Only colours taken from the design itself make the result cacheable; made-up colours,
    // sidecar colours or a sidecar merely lying beside the design all give false.
    QCOMPARE(r.cacheable, cacheable);
    if (sidecar == QLatin1String("edr")) {
        // The sidecar really coloured the picture.
        bool found = false;
        // Looks for one opaque pixel that is strongly blue and low in red; both loops stop at the
        // first match.
        for (int y = 0; y < r.image.height() && !found; ++y)
            for (int x = 0; x < r.image.width() && !found; ++x)
                found = qAlpha(r.image.pixel(x, y)) && qBlue(r.image.pixel(x, y)) > 150 &&
                        qRed(r.image.pixel(x, y)) < 60;
        QVERIFY(found);
    }
}

void TestPreviewRender::supportedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("supported");
    QTest::newRow("pes") << "rose.pes" << true;
    QTest::newRow("capitals") << "ROSE.PES" << true;
    // Only the last suffix counts.
    QTest::newRow("two dots") << "rose.v2.pes" << true;
    // Only the file name part is examined: a dot in a folder name gives no suffix.
    QTest::newRow("folder with dot") << "/a.pes/rose" << false;
    QTest::newRow("no dot") << "rose" << false;
    // An empty suffix is not supported.
    QTest::newRow("trailing dot") << "rose." << false;
    QTest::newRow("other type") << "rose.txt" << false;
    QTest::newRow("every format") << "x.emd" << true;
}

void TestPreviewRender::supportedNames()
{
    QFETCH(QString, name);
    QFETCH(bool, supported);
    QCOMPARE(PreviewRender::isSupportedName(name), supported);
}

void TestPreviewRender::pngRoundTrip()
{
    const PreviewRender::Result r = PreviewRender::renderBytes("a.dst", dstDesign(500, 4));
    QCOMPARE(r.status, int(PreviewRender::Image));
    const QByteArray png = PreviewRender::encodePng(r.image);
    // The eight-byte PNG file signature.
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    QImage back;
    QVERIFY(back.loadFromData(png, "png"));
    // Decoding gives back exactly the rendered pixels once converted to ARGB32, so the encoding
    // loses nothing.
    QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), r.image);
    // A null image encodes to an empty byte array, not to a file without pixels.
    QVERIFY(PreviewRender::encodePng(QImage()).isEmpty());
}

void TestPreviewRender::pngKeepsEveryPixel_data()
{
    QTest::addColumn<QImage>("image");
    // Builds a repeatable ARGB32 pattern in which every channel, alpha included, varies with
    // position, then converts it to the format under test.
    const auto pattern = [](QSize size, QImage::Format format) {
        QImage image(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgba(x * 37 % 256, y * 53 % 256, (x + y) * 11 % 256,
                                           (x * y * 7 + 3 * x) % 256));
        }
        return image.convertToFormat(format);
    };
    QTest::newRow("straight alpha") << pattern(QSize(400, 300), QImage::Format_ARGB32);
    // Premultiplying rounds the colours of translucent pixels; both sides are converted back to
    // ARGB32 before comparing, so the check covers what the premultiplied image actually holds.
    QTest::newRow("premultiplied") << pattern(QSize(256, 200), QImage::Format_ARGB32_Premultiplied);
    // An opaque format and an odd width of 37.
    QTest::newRow("opaque") << pattern(QSize(37, 5), QImage::Format_RGB32);
    QTest::newRow("one pixel") << pattern(QSize(1, 1), QImage::Format_ARGB32);
    // Rows that pack best as differences to the left neighbour, and rows that repeat the one
    // above with a few changes.
    QImage ramp(300, 40, QImage::Format_ARGB32);
    QImage stripes(300, 40, QImage::Format_ARGB32);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 300; ++x) {
            // Colours change steadily along each row, and alpha changes by row, from 128 to 167.
            ramp.setPixel(x, y, qRgba(x % 256, (2 * x + y) % 256, 255 - x % 256, 128 + y));
            // Blocks 7 pixels wide and 13 high alternate between an opaque colour and full
            // transparency.
            stripes.setPixel(x, y, (x / 7 + y / 13) % 2 ? qRgba(200, 30, 90, 255)
                                                         : qRgba(0, 0, 0, 0));
        }
    }
    QTest::newRow("ramps") << ramp;
    QTest::newRow("stripes") << stripes;
    // Pixels that do not compress at all: the deflated rows are stored as they are.
    QImage noise(400, 400, QImage::Format_ARGB32);
    // The seed is fixed, so the noise is the same on every run.
    quint32 state = 12345;
    for (int y = 0; y < noise.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x) {
            // A linear congruential step in unsigned 32-bit arithmetic, which wraps modulo 2^32;
            // the whole state, alpha byte included, becomes the pixel.
            state = state * 1664525u + 1013904223u;
            line[x] = state;
        }
    }
    QTest::newRow("noise") << noise;
}

void TestPreviewRender::pngKeepsEveryPixel()
{
    QFETCH(QImage, image);
    const QByteArray png = PreviewRender::encodePng(image);
    // The readers of the previews folder take a file only with the signature and the end mark.
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    // Built with an explicit length of 12 because the zero length field holds NUL bytes, which
    // would end a plain C string; these are PNG's empty IEND chunk and its CRC.
    QVERIFY(png.endsWith(QByteArray("\x00\x00\x00\x00IEND\xae\x42\x60\x82", 12)));
    QBuffer buffer;
    buffer.setData(png);
    // A QImageReader is used rather than QImage::loadFromData so that a failed decode can report
    // the reader's error text.
    QImageReader reader(&buffer, "png");
    const QImage back = reader.read();
    QVERIFY2(!back.isNull(), qPrintable(reader.errorString()));
    // The sizes are compared first, so a mismatch fails with a clear message before the pixel
    // comparison runs.
    QCOMPARE(back.size(), image.size());
    QCOMPARE(back.convertToFormat(QImage::Format_ARGB32),
             image.convertToFormat(QImage::Format_ARGB32));
}

QY_TEST_MAIN(TestPreviewRender)
#include "test_preview_render.moc"
