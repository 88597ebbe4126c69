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

private:
    std::unique_ptr<DataHome> mHome;
};

void TestPreviewRender::init()
{
    mHome.reset();
    mHome = std::make_unique<DataHome>();
    QuarantineList::instance()->reload();
}

void TestPreviewRender::statuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::newRow("design") << "rose.dst" << dstDesign(300, 1) << int(PreviewRender::Image);
    QTest::newRow("capital suffix") << "ROSE.DST" << dstDesign(300, 1) << int(PreviewRender::Image);
    QTest::newRow("no reader") << "notes.txt" << dstDesign(300, 1) << int(PreviewRender::NoReader);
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
    QCOMPARE(r.md5, md5(bytes));
    QCOMPARE(r.image.isNull(), status != PreviewRender::Image);
    if (status == PreviewRender::Image)
        QCOMPARE(std::max(r.image.width(), r.image.height()), 400);
}

void TestPreviewRender::quarantinedContentIsNeverRead()
{
    const QByteArray bytes = dstDesign(200, 7);
    QVERIFY(quarantine(bytes, QStringLiteral("/x/crash.dst")));
    for (const QString& name : {QStringLiteral("a.dst"), QStringLiteral("a.txt")}) {
        const PreviewRender::Result r = PreviewRender::renderBytes(name, bytes);
        QCOMPARE(r.status, int(PreviewRender::Quarantined));
        QCOMPARE(r.md5, md5(bytes));
        QVERIFY(r.image.isNull());
    }
}

void TestPreviewRender::cacheableOnlyForColoursOfTheFileItself_data()
{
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
    const QString design = mHome->designsDir() + QStringLiteral("/rose.dst");
    const QByteArray bytes = dstDesign(200, 3, fileColours);
    writeFile(design, bytes);
    if (sidecar == QLatin1String("col"))
        writeFile(mHome->designsDir() + QStringLiteral("/rose.col"), "1\r\n0,10,200,30\r\n");
    else if (!sidecar.isEmpty())
        writeFile(mHome->designsDir() + QStringLiteral("/rose.") + sidecar,
                  QByteArray::fromHex("0a14c800"));
    const PreviewRender::Result r = PreviewRender::renderBytes(design, bytes);
    QCOMPARE(r.status, int(PreviewRender::Image));
    QCOMPARE(r.cacheable, cacheable);
    if (sidecar == QLatin1String("edr")) {
        // The sidecar really coloured the picture.
        bool found = false;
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
    QTest::newRow("two dots") << "rose.v2.pes" << true;
    QTest::newRow("folder with dot") << "/a.pes/rose" << false;
    QTest::newRow("no dot") << "rose" << false;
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
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    QImage back;
    QVERIFY(back.loadFromData(png, "png"));
    QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), r.image);
    QVERIFY(PreviewRender::encodePng(QImage()).isEmpty());
}

QY_TEST_MAIN(TestPreviewRender)
#include "test_preview_render.moc"
