/*
 * Checks the folder hint illustrations that FolderHintImage renders from SVG resources: the
 * first-start and missing-folder pictures, each in a light and a dark variant picked by the
 * application palette at the moment of the call. Texts are read through the installed translators
 * and escaped into the first-start template, which holds placeholders %1 to %6. renderDocument
 * turns SVG bytes into a pixmap as wide as asked, as high as the view box's proportions give, both
 * scaled by the device pixel ratio. Tests that switch palettes rely on cleanup to restore the
 * light one.
 */
#include "browser/FolderHintImage.h"

#include "tests/uikit/palette_fixture.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTranslator>

namespace {

// Stands for a translation of the illustration's texts.
class FakeTranslator : public QTranslator
{
public:
    explicit FakeTranslator(QHash<QString, QString> texts) : mTexts(std::move(texts)) {}
    bool isEmpty() const override { return false; }
    // Texts of any other context give a null string, which Qt takes as no translation and so keeps
    // the source text. A source missing from the table gives a null string too, and the "source
    // text" row relies on that.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) != "FolderHintImage")
            return QString();
        return mTexts.value(QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> mTexts;
};

// Share of the picture's pixels that are not transparent.
double coverage(const QPixmap& pixmap)
{
    // Converting to ARGB32 gives every pixel an alpha channel to read, whatever format the pixmap
    // holds. The share is counted pixels over width times height, for example out of 460 × 175 =
    // 80500 pixels at ratio 1.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    qint64 drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) > 0;
    return double(drawn) / (qint64(image.width()) * image.height());
}

// Reads a whole resource or file. A file that cannot be opened gives an empty array, which callers
// check with isEmpty.
QByteArray resourceBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFolderHintImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void picturesInBothPalettes_data();
    void picturesInBothPalettes();
    void variantFollowsTheMode();
    void documentHoldsTheTextsEscaped_data();
    void documentHoldsTheTextsEscaped();
    void noStrayPlaceholdersInTheTemplates_data();
    void noStrayPlaceholdersInTheTemplates();
    void renderDocumentSizes_data();
    void renderDocumentSizes();
    void unusableDocumentsGiveNull_data();
    void unusableDocumentsGiveNull();
};

// QtTest runs this after every test function, so a dark palette set by one test never reaches the
// next.
void TestFolderHintImage::cleanup()
{
    QApplication::setPalette(lightPalette());
}

// Each row gives the expected device pixel size. The first-start picture at width 460 is 175 high,
// and ratio 2 doubles both to 920 × 350; the missing-folder picture at 220 is 86 high, and ratio
// 1.5 gives 330 × 129.
void TestFolderHintImage::picturesInBothPalettes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("missingFolder");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("devicePixels");

    QTest::newRow("first start, light") << false << false << 460 << 1.0 << QSize(460, 175);
    QTest::newRow("first start, dark") << true << false << 460 << 1.0 << QSize(460, 175);
    QTest::newRow("first start, light, ratio 2") << false << false << 460 << 2.0 << QSize(920, 350);
    QTest::newRow("first start, dark, ratio 2") << true << false << 460 << 2.0 << QSize(920, 350);
    QTest::newRow("missing folder, light") << false << true << 220 << 1.0 << QSize(220, 86);
    QTest::newRow("missing folder, dark") << true << true << 220 << 1.0 << QSize(220, 86);
    QTest::newRow("missing folder, ratio 1.5") << false << true << 220 << 1.5 << QSize(330, 129);
}

void TestFolderHintImage::picturesInBothPalettes()
{
    QFETCH(bool, dark);
    QFETCH(bool, missingFolder);
    QFETCH(int, width);
    QFETCH(double, ratio);
    QFETCH(QSize, devicePixels);

    // The palette is set before rendering, since the variant is chosen from it on each call.
    QApplication::setPalette(dark ? darkPalette() : lightPalette());
    const QPixmap pixmap = missingFolder ? FolderHintImage::renderMissingFolder(width, ratio)
                                         : FolderHintImage::render(width, ratio);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), devicePixels);
    // The pixmap keeps its ratio, so it is laid out at its logical width, 460 or 220, though it
    // holds more pixels.
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    // Something is drawn, on a transparent ground.
    const double drawn = coverage(pixmap);
    // The bounds rule out both a blank picture and one painted over nearly its whole area.
    QVERIFY2(drawn > 0.05 && drawn < 0.9, qPrintable(QString::number(drawn)));
    // The bottom-left pixel must stay fully transparent, so no background is filled behind the
    // drawing.
    QCOMPARE(qAlpha(pixmap.toImage().pixel(0, pixmap.height() - 1)), 0);
}

void TestFolderHintImage::variantFollowsTheMode()
{
    QApplication::setPalette(lightPalette());
    // Under the light palette the plain resource names are used; the dark palette switches both
    // pictures to their -dark resources.
    QCOMPARE(FolderHintImage::firstStartResource(), QStringLiteral(":/first-start-folder-hint.svg"));
    QCOMPARE(FolderHintImage::missingFolderResource(), QStringLiteral(":/missing-folder.svg"));
    const QString light = FolderHintImage::localizedDocument();
    // Kept to show below that the picture changes with the palette and comes back pixel for pixel
    // once the light palette returns, so the light result does not depend on an earlier dark
    // rendering.
    const QImage lightPicture = FolderHintImage::render(460, 1).toImage();

    QApplication::setPalette(darkPalette());
    QCOMPARE(FolderHintImage::firstStartResource(),
             QStringLiteral(":/first-start-folder-hint-dark.svg"));
    QCOMPARE(FolderHintImage::missingFolderResource(), QStringLiteral(":/missing-folder-dark.svg"));
    const QString dark = FolderHintImage::localizedDocument();
    // Each variant is told apart by a colour found in its own document, and the dark document must
    // not keep the light colour.
    QVERIFY(light.contains("#2d3a8c"));
    QVERIFY(dark.contains("#e0e8f9"));
    QVERIFY(!dark.contains("#2d3a8c"));
    QVERIFY(FolderHintImage::render(460, 1).toImage() != lightPicture);

    QApplication::setPalette(lightPalette());
    QCOMPARE(FolderHintImage::render(460, 1).toImage(), lightPicture);
}

void TestFolderHintImage::documentHoldsTheTextsEscaped_data()
{
    QTest::addColumn<QString>("callout");
    QTest::addColumn<QString>("inDocument");
    // An empty callout leaves the text untranslated, so the document holds the source text. The
    // other rows check that & and angle brackets reach the document as XML entities, and that %1
    // or %6 inside a translation stays literal instead of taking another text's place.
    QTest::newRow("source text") << "" << "Select this folder";
    QTest::newRow("ampersand") << "Diesen Ordner & mehr" << "Diesen Ordner &amp; mehr";
    QTest::newRow("angle brackets") << "<Choose> this" << "&lt;Choose&gt; this";
    QTest::newRow("placeholder in a translation") << "Pick %1 here" << "Pick %1 here";
    QTest::newRow("later placeholder") << "Pick %6 %5" << "Pick %6 %5";
}

void TestFolderHintImage::documentHoldsTheTextsEscaped()
{
    QFETCH(QString, callout);
    QFETCH(QString, inDocument);

    // The Documents text is always translated, so the test can check that it lands in its own text
    // element and is not put into the callout's %1.
    QHash<QString, QString> texts{{"Documents", "Dokumente"}};
    if (!callout.isEmpty())
        texts.insert("Select this folder", callout);
    FakeTranslator translator(texts);
    // The translator is installed only around localizedDocument, as the texts are read while the
    // document is built. It is removed before the local translator goes out of scope.
    QCoreApplication::installTranslator(&translator);
    const QString document = FolderHintImage::localizedDocument();
    QCoreApplication::removeTranslator(&translator);

    // Matching the > and </text> around the text makes sure the text fills a whole text element.
    QVERIFY2(document.contains(">" + inDocument + "</text>"), qPrintable(document));
    QVERIFY(document.contains(">Dokumente</text>"));
    // These folder labels have no entry in the fake translator and come out in their source text.
    QVERIFY(document.contains(">My Embroidery Files</text>"));
    QVERIFY(document.contains(">Flowers</text>"));
    QVERIFY(document.contains(">Animals</text>"));
    // The application font's family is written into the document, escaped the same way as the
    // texts.
    QVERIFY(document.contains("font-family=\"" + QGuiApplication::font().family().toHtmlEscaped()));
    // This text would appear only if the callout's %1 had been filled with the Documents text.
    QVERIFY(!document.contains("Dokumente here"));
    // Still a valid picture.
    QVERIFY(!FolderHintImage::renderDocument(document.toUtf8(), 460, 1).isNull());
}

void TestFolderHintImage::noStrayPlaceholdersInTheTemplates_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<int>("placeholders");
    // The first-start templates hold %1 to %6; the missing-folder ones hold no placeholders.
    QTest::newRow("first start") << ":/first-start-folder-hint.svg" << 6;
    QTest::newRow("first start, dark") << ":/first-start-folder-hint-dark.svg" << 6;
    QTest::newRow("missing folder") << ":/missing-folder.svg" << 0;
    QTest::newRow("missing folder, dark") << ":/missing-folder-dark.svg" << 0;
}

void TestFolderHintImage::noStrayPlaceholdersInTheTemplates()
{
    QFETCH(QString, resource);
    QFETCH(int, placeholders);
    // Rendering at width 10 is enough here; the pixmap itself is not used.
    FolderHintImage::render(10, 1); // loads the resources
    const QString text = QString::fromUtf8(resourceBytes(resource));
    QVERIFY(!text.isEmpty());
    static const QRegularExpression placeholder("%\\d");
    // Every % followed by a digit is counted. A count equal to the expected number, with each of
    // %1 to %N present, means each appears exactly once and no other placeholder appears.
    QCOMPARE(int(text.count(placeholder)), placeholders);
    for (int i = 1; i <= placeholders; ++i)
        QVERIFY(text.contains(QStringLiteral("%") + QString::number(i)));
}

void TestFolderHintImage::renderDocumentSizes_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("devicePixels");

    // The view box is 600 × 228, so width 460 gives 460 × 228 / 600 = 174.8, rounded to 175. At
    // width 100 and ratio 1.25 the pixmap is 125 wide and 47.5, so 48, high.
    const QByteArray wide = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 600 228'>"
                            "<rect x='0' y='0' width='600' height='228' fill='red'/></svg>";
    QTest::newRow("600 x 228 at 460") << wide << 460 << 1.0 << QSize(460, 175);
    QTest::newRow("at ratio 2") << wide << 460 << 2.0 << QSize(920, 350);
    QTest::newRow("at ratio 1.25") << wide << 100 << 1.25 << QSize(125, 48);
    // Only the view box size counts: 368 × 144 at width 220 gives 220 × 144 / 368 = 86.1, so 86.
    // The origin 52, 44 maps onto the picture's top-left corner.
    const QByteArray offset = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='52 44 368 144'>"
                              "<rect x='52' y='44' width='368' height='144' fill='red'/></svg>";
    QTest::newRow("offset view box") << offset << 220 << 1.0 << QSize(220, 86);
}

void TestFolderHintImage::renderDocumentSizes()
{
    QFETCH(QByteArray, svg);
    QFETCH(int, width);
    QFETCH(double, ratio);
    QFETCH(QSize, devicePixels);
    const QPixmap pixmap = FolderHintImage::renderDocument(svg, width, ratio);
    QCOMPARE(pixmap.size(), devicePixels);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    // The view box fills the picture: the red rectangle reaches the corners.
    const QImage image = pixmap.toImage();
    // Pixels one step in from the corners are sampled rather than the edge pixels themselves.
    QCOMPARE(QColor(image.pixel(1, 1)).red(), 255);
    QCOMPARE(QColor(image.pixel(image.width() - 2, image.height() - 2)).red(), 255);
}

void TestFolderHintImage::unusableDocumentsGiveNull_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<int>("width");
    // Each row fails in its own way: bytes that do not parse, no bytes, a view box with zero width
    // or negative height, and a requested width of zero.
    QTest::newRow("not a document") << QByteArray("no svg here") << 100;
    QTest::newRow("empty") << QByteArray() << 100;
    QTest::newRow("zero-width view box")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 0 10'/>") << 100;
    QTest::newRow("negative height view box")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 -5'/>") << 100;
    QTest::newRow("zero width asked")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'/>") << 0;
}

void TestFolderHintImage::unusableDocumentsGiveNull()
{
    QFETCH(QByteArray, svg);
    QFETCH(int, width);
    // Every one of these cases gives a null pixmap rather than one of some fallback size.
    QVERIFY(FolderHintImage::renderDocument(svg, width, 1.0).isNull());
}

QY_TEST_MAIN(TestFolderHintImage)
#include "test_folder_hint_image.moc"
