/*
 * Tests the PDF catalog renderer at two levels. The first is the pure helpers that group design
 * files by watched folder and compute relative paths. The second is full renders whose output is
 * read back with poppler tools (page count, page size, text, word boxes and rasterised pixels).
 * Every render goes through renderPdf, which writes an A4 page at 300 dpi, builds the renderer
 * with a preview source (the red stub unless a test passes another), captures the card geometry
 * shifted into page pixels, renders and records whether it was aborted. Layout assertions compare
 * poppler's point positions with that geometry via toPoints, or scale it to the raster's dpi.
 * initTestCase fixes the default locale and points application data into one temporary home shared
 * by the whole test case, and cleanupTestCase shuts the preview cache down and restores the system
 * locale.
 */
#include "catalog_export_fixture.h"

#include "catalog/GlobalSettings.h"
#include "catalog/LocaleAwareFunctions.h"
#include "catalog/Project.h"
#include "preview/PreviewCache.h"
#include "transfer/CatalogRenderer.h"

#include "support/RecordingProgress.h"
#include "support/TempHome.h"
#include "support/embroidery/builders.h"
#include "support/main/TestMain.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPdfWriter>
#include <QTest>

using namespace catalogtest;

namespace {

// The footer tests expect the render date in ISO form, e.g. 2024-01-31.
QString today()
{
    return QDate::currentDate().toString(Qt::ISODate);
}

// A small preview that stands out on the page, for tests that are about the layout only.
QImage stubPreview(const IFilePtr&)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    return image;
}

// pdftotext's positions are in points, the renderer's in pixels of the 300 dpi writer.
qreal toPoints(qreal pixels)
{
    // Example: the 2480 pixel width of an A4 page at 300 dpi gives 2480 × 72 / 300 = 595.2 points.
    return pixels * 72.0 / 300.0;
}

// Returns the first exact match or null. The pointer points into words, so that list must outlive
// it.
const Word* findWord(const QList<Word>& words, const QString& text)
{
    for (const Word& word : words) {
        if (word.text == text)
            return &word;
    }
    return nullptr;
}

} // namespace

class TestCatalogRenderer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void grouping_data();
    void grouping();
    void relativePath_data();
    void relativePath();

    void catalogOfGeneratedDesigns();
    void pagesCarryFooters();
    void fiveDesignsMakeTwoRows();
    void headerMovesWithItsFirstRow();
    void cancelling_data();
    void cancelling();
    void noDesignsNoInk();
    void sizesAsTheGridWritesThem();

private:
    // What a render leaves for the assertions: the output path, the renderer's geometry in page
    // pixels, and the abort flag.
    struct Rendered
    {
        QString path;
        CatalogRenderer::Geometry geometry; // relative to the page's paintable area
        bool aborted = false;
    };
    Rendered renderPdf(const QString& name, const IFileList& files, const QStringList& roots,
                       IProgressAbortListener* listener = nullptr,
                       CatalogRenderer::PreviewSource previews = stubPreview);
    // Design i is 10·i mm × 5·i mm with 100 stitches, so design 5 is 50mm × 25mm.
    IFileList stubDesigns(const QString& folder, int count, const QString& stem);

    std::unique_ptr<TempHome> mHome;
    QSharedPointer<Project> mProject;
};

void TestCatalogRenderer::initTestCase()
{
    // A fixed locale keeps the number formatting in the rendered text and the progress messages
    // the same on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    mHome = std::make_unique<TempHome>();
    GlobalSettings().setApplicationDataPath(mHome->filePath("data"));
}

void TestCatalogRenderer::init()
{
    mProject.reset(new Project);
    const QByteArray test = QTest::currentTestFunction();
    // The grouping and relativePath tests call pure helpers and need no PDF tools. Every other
    // test does.
    const bool readsPdf = !test.startsWith("grouping") && !test.startsWith("relativePath");
    if (readsPdf && !popplerAvailable())
        QSKIP("poppler-utils (pdfinfo, pdftotext, pdftoppm) are not installed");
}

void TestCatalogRenderer::cleanupTestCase()
{
    // The real preview pipeline in catalogOfGeneratedDesigns goes through PreviewCache.
    PreviewCache::shutdown();
    QLocale::setDefault(QLocale::system());
}

TestCatalogRenderer::Rendered TestCatalogRenderer::renderPdf(
    const QString& name, const IFileList& files, const QStringList& roots,
    IProgressAbortListener* listener, CatalogRenderer::PreviewSource previews)
{
    Rendered result;
    // mHome lives for the whole test case, so data rows that reuse a name such as cancel.pdf
    // overwrite the same file.
    result.path = mHome->filePath(QStringLiteral("out/") + name);
    QPdfWriter writer(result.path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Fixes the unit of the geometry as pixels at 300 dpi. toPoints and the raster scale dpi / 300
    // both depend on it.
    writer.setResolution(300);
    CatalogRenderer renderer(&writer, std::move(previews));
    result.geometry = renderer.geometry();
    // Positions on the page: the writer paints inside its page margins.
    result.geometry.content.translate(writer.pageLayout().paintRectPixels(300).topLeft());
    renderer.render(files, CatalogExportConfig{}, roots, listener);
    result.aborted = renderer.wasAborted();
    return result;
}

IFileList TestCatalogRenderer::stubDesigns(const QString& folder, int count, const QString& stem)
{
    IFileList files;
    // The arguments fill folder, stem and index in that order: ("/lib", 3, "d") gives /lib/d3.dst
    // at 30 × 15.
    for (int i = 1; i <= count; ++i)
        files.append(record(mProject.data(), QStringLiteral("%1/%2%3.dst").arg(folder, stem).arg(i),
                            QSizeF(10 * i, 5 * i), 100));
    return files;
}

void TestCatalogRenderer::grouping_data()
{
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("groups"); // "title:file,file" in the expected order

    // Files directly in the root get an empty title and sort first. Deeper files get their folder
    // path below the root, e.g. a/b.
    QTest::newRow("one watched folder")
        << QStringList{"/lib/root"}
        << QStringList{"/lib/root/x.dst", "/lib/root/a/b/y.dst", "/lib/root/z.dst"}
        << QStringList{":x.dst,z.dst", "a/b:y.dst"};
    // With two roots, each title starts with the root's own folder name, and groups come out
    // sorted by title rather than in the order the roots are listed.
    QTest::newRow("two watched folders")
        << QStringList{"/w/Beta", "/w/Alpha"}
        << QStringList{"/w/Beta/d1.dst", "/w/Alpha/a1.dst", "/w/Beta/x/d2.dst",
                       "/w/Alpha/k/a2.dst", "/w/Beta/d3.dst"}
        << QStringList{"Alpha:a1.dst", "Alpha/k:a2.dst", "Beta:d1.dst,d3.dst", "Beta/x:d2.dst"};
    // Trailing slashes, doubled slashes and "." are cleaned before paths are compared, so both
    // files land in group a.
    QTest::newRow("unclean spellings")
        << QStringList{"/lib/root/"}
        << QStringList{"/lib/root//a/./c.dst", "/lib/root/a/d.dst"}
        << QStringList{"a:c.dst,d.dst"};
    // Titles sort by case: B comes before a, and the empty title still comes first.
    QTest::newRow("case-sensitive order")
        << QStringList{"/lib"}
        << QStringList{"/lib/a/1.dst", "/lib/B/2.dst", "/lib/3.dst"}
        << QStringList{":3.dst", "B:2.dst", "a:1.dst"};
    // A file below no root is titled with its own absolute folder.
    QTest::newRow("outside every watched folder")
        << QStringList{"/lib"}
        << QStringList{"/lib/in.dst", "/elsewhere/out.dst"}
        << QStringList{":in.dst", "/elsewhere:out.dst"};
    // Matching goes by whole path components: /lib/rooted/x.dst is not below /lib/root.
    QTest::newRow("a folder that only starts like another")
        << QStringList{"/lib/root", "/lib/rooted"}
        << QStringList{"/lib/rooted/x.dst", "/lib/root/y.dst", "/lib/root/ed/z.dst"}
        << QStringList{"root:y.dst", "root/ed:z.dst", "rooted:x.dst"};
}

void TestCatalogRenderer::grouping()
{
    QFETCH(QStringList, roots);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, groups);

    IFileList files;
    for (const QString& path : paths)
        files.append(record(mProject.data(), path, QSizeF(10, 10), 10));
    QStringList actual;
    // Flattens each group to "title:name,name" so a whole grouping can be compared in one step.
    for (const CatalogRenderer::FolderGroup& group : CatalogRenderer::groupFilesByFolder(files, roots)) {
        QStringList names;
        for (const IFilePtr& file : group.files)
            names << QFileInfo(file->absoluteFilePath()).fileName();
        actual << group.title + QLatin1Char(':') + names.join(QLatin1Char(','));
    }
    QCOMPARE(actual, groups);
}

void TestCatalogRenderer::relativePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("folderName");

    QTest::newRow("direct") << "/lib/a.dst" << QStringList{"/lib"} << "a.dst" << "lib";
    QTest::newRow("nested") << "/lib/x/y/a.dst" << QStringList{"/lib"} << "x/y/a.dst" << "lib";
    // The first matching root in list order wins, even when a later root is a shorter prefix of
    // the same path.
    QTest::newRow("first root wins") << "/lib/x/a.dst" << QStringList{"/lib/x", "/lib"} << "a.dst"
                                     << "x";
    QTest::newRow("unclean root") << "/lib/x/../a.dst" << QStringList{"/lib/./"} << "a.dst"
                                  << "lib";
    // Below no root, or the root itself: the full path comes back unchanged and the folder name is
    // empty.
    QTest::newRow("below none") << "/other/a.dst" << QStringList{"/lib"} << "/other/a.dst" << "";
    QTest::newRow("the root itself") << "/lib" << QStringList{"/lib"} << "/lib" << "";
}

void TestCatalogRenderer::relativePath()
{
    QFETCH(QString, path);
    QFETCH(QStringList, roots);
    QFETCH(QString, relative);
    QFETCH(QString, folderName);
    QCOMPARE(CatalogRenderer::relativePath(path, roots), relative);
    QCOMPARE(CatalogRenderer::smartFolderName(path, roots), folderName);
}

void TestCatalogRenderer::catalogOfGeneratedDesigns()
{
    // Real design files, previewed by the preview pipeline as the export does it.
    const QString root = mHome->filePath("designs");
    const struct
    {
        const char* relative;
        int width;
        int height;
    } designs[] = {{"rose.dst", 40, 20}, {"tulip.dst", 25, 60}, {"garden/daisy.dst", 30, 30},
                   {"garden/more/lily.dst", 80, 10}};
    IFileList files;
    for (const auto& d : designs) {
        // Writes a real DST file from dstRectangle and records the same millimetre size in the
        // File record.
        const QString path =
            writeFile(root + QLatin1Char('/') + QLatin1String(d.relative), dstRectangle(d.width, d.height));
        files.append(record(mProject.data(), path, QSizeF(d.width, d.height), 60));
    }
    RecordingProgress progress;
    // An empty PreviewSource makes the renderer use its own preview path instead of the stub.
    const Rendered pdf = renderPdf("generated.pdf", files, {root}, &progress,
                                   CatalogRenderer::PreviewSource());
    QVERIFY(!pdf.aborted);
    QCOMPARE(pdfPageCount(pdf.path), 1);
    // 595 × 842 points is A4.
    QCOMPARE(pdfPageSize(pdf.path), QStringLiteral("595 x 842"));

    const QString text = pdfPageText(pdf.path, 1);
    for (const QString& part : {"rose.dst", "tulip.dst", "daisy.dst", "lily.dst", "40mm x 20mm",
                                "25mm x 60mm", "30mm x 30mm", "80mm x 10mm", "garden",
                                "garden/more", "Page 1"})
        QVERIFY2(text.contains(part), qPrintable(part + " missing in: " + text));
    QVERIFY(text.contains(today()));
    // The group without heading comes first, then the folders in order.
    QVERIFY(text.indexOf("tulip.dst") < text.indexOf("daisy.dst"));
    QVERIFY(text.indexOf("daisy.dst") < text.indexOf("lily.dst"));

    // Progress announces a total of 4, one step per design, and then one numbered message per
    // card.
    QCOMPARE(progress.steps(), QList<int>{4});
    QCOMPARE(progress.texts(), (QStringList{"Exporting embroidery pattern 1/4...",
                                            "Exporting embroidery pattern 2/4...",
                                            "Exporting embroidery pattern 3/4...",
                                            "Exporting embroidery pattern 4/4..."}));

    // The page as an image: the two cards of the first row hold the blue stitches of their
    // previews in their image squares,
    // the text area is the light gray band, and the page below the cards stays white.
    const int dpi = 100;
    const QImage page = pdfPageImage(pdf.path, 1, dpi);
    QVERIFY(!page.isNull());
    page.save(mHome->filePath("out/generated-page1.png"));
    // Converts geometry in 300 dpi pixels to pixels of the 100 dpi raster, a factor of one third.
    const qreal scale = dpi / 300.0;
    const CatalogRenderer::Geometry& g = pdf.geometry;
    const auto pagePoint = [&](qreal x, qreal y) {
        return QPoint(int((g.content.left() + x) * scale), int((g.content.top() + y) * scale));
    };
    // Counts a pixel as stitch-coloured only when blue exceeds red by more than 40. White, light
    // grey and the red stub do not qualify.
    const auto bluish = [](QRgb c) { return qBlue(c) > qRed(c) + 40; };
    const qreal firstRowY = 0;
    for (int column = 0; column < 2; ++column) {
        // Card columns begin one gap in and step by cardWidth + gap: column 1 starts at 2·gap +
        // cardWidth.
        const qreal x = g.gap + column * (g.cardWidth + g.gap);
        // Samples the cardWidth-sized image square at the top of the card, inset by 5% on each
        // side so the card border is not counted.
        const QRect square(pagePoint(x + 0.05 * g.cardWidth, firstRowY + 0.05 * g.cardWidth),
                           pagePoint(x + 0.95 * g.cardWidth, firstRowY + 0.95 * g.cardWidth));
        int blue = 0;
        for (int py = square.top(); py <= square.bottom(); ++py)
            for (int px = square.left(); px <= square.right(); ++px)
                blue += bluish(page.pixel(px, py)) ? 1 : 0;
        QVERIFY2(blue > 20, qPrintable(QStringLiteral("card %1 has no stitches").arg(column)));
    }
    // Halfway down the part of the card below its square image area, near the right edge, where
    // the light grey text band is expected.
    const QPoint band = pagePoint(g.gap + 0.9 * g.cardWidth, g.cardWidth + 0.5 * (g.cardHeight - g.cardWidth));
    QCOMPARE(QColor(page.pixel(band)).red(), 224);
    // Two gaps above the bottom of the content, at mid width: below every card, so it must still
    // be white.
    QCOMPARE(page.pixel(pagePoint(g.content.width() / 2, g.content.height() - 2 * g.gap)),
             qRgb(255, 255, 255));
}

void TestCatalogRenderer::pagesCarryFooters()
{
    // Four rows of four fit on an A4 page at this scale; 25 designs need two pages.
    const IFileList files = stubDesigns("/lib", 25, "d");
    const Rendered pdf = renderPdf("footers.pdf", files, {"/lib"});
    // The first row needs cardHeight, and each further row needs cardHeight + gap. Example: H =
    // 3000, cardHeight = 600, gap = 50 gives floor(2400 / 650) + 1 = 4 rows.
    const qreal rowsPerPage = std::floor((pdf.geometry.content.height() - pdf.geometry.cardHeight)
                                         / (pdf.geometry.cardHeight + pdf.geometry.gap)) + 1;
    // Four cards per row. With 4 rows that is 16 per page, and 25 designs give (25 + 15) / 16 = 2
    // pages.
    const int perPage = int(rowsPerPage) * 4;
    QCOMPARE(pdfPageCount(pdf.path), (25 + perPage - 1) / perPage);
    QVERIFY(pdfPageCount(pdf.path) >= 2);

    const QList<Word> second = pdfWords(pdf.path, 2);
    const Word* page = findWord(second, "Page");
    const Word* number = findWord(second, "2");
    const Word* date = findWord(second, today());
    QVERIFY(page && number && date);
    // Footer order from left to right: "Page", the number, then the date.
    QVERIFY(page->box.left() < number->box.left());
    QVERIFY(number->box.right() < date->box.left());
    // Left edge of the content and right edge of the content, below the content.
    QVERIFY(qAbs(page->box.left() - toPoints(pdf.geometry.content.left())) < 2);
    QVERIFY(qAbs(date->box.right() - toPoints(pdf.geometry.content.right())) < 2);
    QVERIFY(page->box.top() > toPoints(pdf.geometry.content.bottom()) - 1);
    // The first card of page 2 is the first one that did not fit on page 1.
    QVERIFY(findWord(second, QStringLiteral("d%1.dst").arg(perPage + 1)));
    QVERIFY(!findWord(second, QStringLiteral("d%1.dst").arg(perPage)));
    QVERIFY(pdfPageText(pdf.path, 1).contains("Page 1"));
}

void TestCatalogRenderer::fiveDesignsMakeTwoRows()
{
    const IFileList files = stubDesigns("/lib", 5, "n");
    const Rendered pdf = renderPdf("rows.pdf", files, {"/lib"});
    const QList<Word> words = pdfWords(pdf.path, 1);
    QList<const Word*> names;
    for (int i = 1; i <= 5; ++i) {
        names.append(findWord(words, QStringLiteral("n%1.dst").arg(i)));
        QVERIFY(names.last());
    }
    const CatalogRenderer::Geometry& g = pdf.geometry;
    // Cards 2 to 4 share the first card's top, and each sits one cardWidth + gap further right.
    for (int i = 1; i < 4; ++i) {
        QVERIFY(qAbs(names[i]->box.top() - names[0]->box.top()) < 0.5);
        QVERIFY(qAbs(names[i]->box.left() - names[0]->box.left() - toPoints(i * (g.cardWidth + g.gap)))
                < 1);
    }
    // The fifth card opens the second row at the left, one card height and gap lower.
    QVERIFY(qAbs(names[4]->box.left() - names[0]->box.left()) < 0.5);
    QVERIFY(qAbs(names[4]->box.top() - names[0]->box.top() - toPoints(g.cardHeight + g.gap)) < 1);
    QVERIFY(pdfPageText(pdf.path, 1).contains("50mm x 25mm"));
}

void TestCatalogRenderer::headerMovesWithItsFirstRow()
{
    // Enough rows without heading that a header would still fit below them, but not the
    // header with one row of cards.
    Rendered probe = renderPdf("probe.pdf", {}, {"/lib"});
    const CatalogRenderer::Geometry& g = probe.geometry;
    const qreal H = g.content.height();
    int rows = 0;
    // y is the top of the space below r rows. The kept r lets a header (two gaps plus
    // headerHeight) still fit there, but not the header together with one more row of cards. The
    // loop keeps the largest such r.
    for (int r = 1; r < 20; ++r) {
        const qreal y = r * (g.cardHeight + g.gap);
        const bool rowFits = (r - 1) * (g.cardHeight + g.gap) + g.cardHeight <= H;
        if (rowFits && y + 2 * g.gap + g.headerHeight <= H
            && y + 2 * g.gap + g.headerHeight + g.cardHeight + g.gap > H)
            rows = r;
    }
    if (rows == 0)
        QSKIP("no row count puts the header at the foot of the page for this font");

    // rows·4 designs fill exactly r rows of the untitled root group, which sorts first. The two
    // Section designs then need a header.
    IFileList files = stubDesigns("/lib", rows * 4, "top");
    files += stubDesigns("/lib/Section", 2, "sec");
    const Rendered pdf = renderPdf("header.pdf", files, {"/lib"});
    // The header must move to page 2 together with its first row instead of being left alone at
    // the foot of page 1.
    QCOMPARE(pdfPageCount(pdf.path), 2);
    const QString first = pdfPageText(pdf.path, 1);
    const QString second = pdfPageText(pdf.path, 2);
    QVERIFY(!first.contains("Section"));
    QVERIFY(second.startsWith("Section"));
    QVERIFY(second.contains("sec1.dst"));
    QVERIFY(first.contains(QStringLiteral("top%1.dst").arg(rows * 4)));
}

void TestCatalogRenderer::cancelling_data()
{
    QTest::addColumn<int>("cardsBefore");
    QTest::newRow("before the first card") << 0;
    QTest::newRow("during the third card") << 2;
    // Five of the six cards drawn, so the abort lands on the last one.
    QTest::newRow("during the last card") << 5;
}

void TestCatalogRenderer::cancelling()
{
    QFETCH(int, cardsBefore);
    const IFileList files = stubDesigns("/lib", 6, "c");
    RecordingProgress progress;
    progress.abortAfter(cardsBefore);
    const Rendered pdf = renderPdf("cancel.pdf", files, {"/lib"}, &progress);
    QVERIFY(pdf.aborted);
    // The document is finished all the same: a valid PDF with the cards drawn so far.
    QCOMPARE(pdfPageCount(pdf.path), 1);
    const QString text = pdfPageText(pdf.path, 1);
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(text.contains(QStringLiteral("c%1.dst").arg(i)), i <= cardsBefore);
    QCOMPARE(progress.texts().size(), cardsBefore);
}

void TestCatalogRenderer::noDesignsNoInk()
{
    RecordingProgress progress;
    const Rendered pdf = renderPdf("empty.pdf", {}, {"/lib"}, &progress);
    QVERIFY(!pdf.aborted);
    QCOMPARE(pdfPageCount(pdf.path), 1);
    QCOMPARE(pdfPageText(pdf.path, 1), QString());
    // An empty input still announces progress, with a total of 0.
    QCOMPARE(progress.steps(), QList<int>{0});
    // A coarse 20 dpi raster is enough to show that no border, header or footer was drawn.
    const QImage page = pdfPageImage(pdf.path, 1, 20);
    QVERIFY(!page.isNull());
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            QCOMPARE(page.pixel(x, y), qRgb(255, 255, 255));
}

// Each card writes its design's size as the grid writes it, in millimetres whatever the
// preferences say; a card whose design has no known size writes none.
void TestCatalogRenderer::sizesAsTheGridWritesThem()
{
    // Fractional sizes check that the card uses the grid's own millimetre formatting, including
    // its rounding, rather than a formatting of its own.
    const QSizeF known(40.4, 19.6);
    const IFileList files{record(mProject.data(), "/lib/known.dst", known, 100),
                          record(mProject.data(), "/lib/unread.dst", QSizeF(-1, -1), 0)};
    // Inches are switched on only around the render and off again right after it, because the
    // settings home is shared by the whole test case.
    GlobalSettings().setImperialUnits(true);
    const Rendered pdf = renderPdf("sizes.pdf", files, {"/lib"});
    GlobalSettings().setImperialUnits(false);
    const QString text = pdfPageText(pdf.path, 1);
    QVERIFY2(text.contains(LocaleAwareFunctions::toString(known, false)), qPrintable(text));
    QVERIFY2(text.contains("unread.dst"), qPrintable(text));
    QVERIFY2(!text.contains("-1mm"), qPrintable(text));
}

QY_TEST_MAIN(TestCatalogRenderer)
#include "test_catalog_renderer.moc"
