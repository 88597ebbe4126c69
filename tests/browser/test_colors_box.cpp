/*
 * Checks that a design's colour list stays readable at the narrowest width the colours box or the
 * right side bar allows. The word for a missing name or chart must fit its column however long it
 * is, titles must keep room after them, and long names and charts must be cut at the right, with
 * the full text as a tool tip. Each test makes a temporary home and a catalog, adds one design,
 * and gives it threads from the project's thread pool. It then compares the list's column widths
 * with the width the list's font needs for the text. Translated words are replaced through
 * LongerTexts or FixedTexts objects created in the test.
 */
#include "browser/ColorsBox.h"
#include "browser/RightSidebar.h"
#include "browser_fixture.h"

#include "support/FixedTexts.h"
#include "support/LongerTexts.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include <cmath>
#include <optional>

namespace {

// Looks up or adds one red thread for each name and chart pair in the project's pool, then gives
// the design those thread ids in the order of the pairs. A pair of empty strings yields a row with
// neither name nor chart, which the box shows with the word for a missing value.
void giveThreads(const CatalogFixture& catalog, const IFilePtr& file,
                 const QList<QPair<QString, QString>>& namesAndCharts)
{
    QList<int> ids;
    for (const auto& [name, chart] : namesAndCharts)
        ids.append(catalog.project->threadPool()->getOrAddThread(Qt::red, name, chart)->id());
    file->setThreadIds(ids);
}

// The width a cell needs to show the text whole, with the view's margins around it.
int textWidthInCell(const QTreeWidget* list, const QString& text)
{
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    // The advance is fractional, and rounding it up makes sure the column can hold the whole text
    // rather than eliding its last glyph.
    return int(std::ceil(QFontMetricsF(list->font()).horizontalAdvance(text))) + 2 * margin;
}

} // namespace

class TestColorsBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void missingNameAndChartFitTheNarrowestBox_data();
    void missingNameAndChartFitTheNarrowestBox();
    void missingNameAndChartFitTheNarrowestSideBar_data();
    void missingNameAndChartFitTheNarrowestSideBar();
    void titlesHaveRoomAfterThem_data();
    void titlesHaveRoomAfterThem();
    void longNamesAreCutShortWithTheirToolTip_data();
    void longNamesAreCutShortWithTheirToolTip();

private:
    std::unique_ptr<TempHome> mHome;
    // Destroyed in cleanup before the home, because the catalog's files live under it.
    std::unique_ptr<CatalogFixture> mCatalog;
};

void TestColorsBox::init()
{
    mHome = std::make_unique<TempHome>();
    mCatalog = std::make_unique<CatalogFixture>();
}

void TestColorsBox::cleanup()
{
    mCatalog.reset();
    mHome.reset();
}

void TestColorsBox::missingNameAndChartFitTheNarrowestBox_data()
{
    // How much longer LongerTexts makes every translated word: 0.35 adds about a third, and 1.0
    // doubles it.
    QTest::addColumn<double>("longer");
    QTest::newRow("as written") << 0.0;
    QTest::newRow("a third longer") << 0.35;
    QTest::newRow("twice as long") << 1.0;
}

void TestColorsBox::missingNameAndChartFitTheNarrowestBox()
{
    QFETCH(double, longer);
    LongerTexts texts(longer);
    const IFilePtr file = mCatalog->add("/d/rose.pes");
    // The first thread has neither name nor chart, so its row shows the word for a missing value
    // in both columns. The second row is ordinary.
    giveThreads(*mCatalog, file, {{QString(), QString()}, {"Red", "M"}});

    ColorsBox box(nullptr);
    box.setFiles({file});
    // The narrowest width the box reports for its contents: the case in which the columns have the
    // least room.
    box.resize(box.minimumContentWidth(), 400);
    box.show();
    QTreeWidget* list = box.list();
    const QString undefined = list->topLevelItem(0)->text(1);
    // Column 1, the name, shows the lengthened word, and column 2, the chart, shows the same word.
    QCOMPARE(undefined, LongerTexts::lengthened(QStringLiteral("undefined"), longer));
    QCOMPARE(list->topLevelItem(0)->text(2), undefined);
    // The header is no wider than the viewport, so nothing needs horizontal scrolling.
    QVERIFY(list->header()->length() <= list->viewport()->width());
    // Both the name column and the chart column must hold the word whole.
    for (int column : {1, 2})
        QVERIFY2(list->columnWidth(column) >= textWidthInCell(list, undefined),
                 qPrintable(QString::number(column)));
}

void TestColorsBox::missingNameAndChartFitTheNarrowestSideBar_data()
{
    QTest::addColumn<QString>("undefined");
    QTest::newRow("English") << QStringLiteral("undefined");
    QTest::newRow("German") << QStringLiteral("nicht angegeben");
    QTest::newRow("longer still") << QStringLiteral("nicht im Stickmuster angegeben");
}

void TestColorsBox::missingNameAndChartFitTheNarrowestSideBar()
{
    QFETCH(QString, undefined);
    // Only the word for a missing name changes; the rest of the side bar stays as narrow as
    // in English.
    FixedTexts texts({{QStringLiteral("undefined"), undefined}});
    const IFilePtr file = mCatalog->add("/d/rose.pes");
    QList<QPair<QString, QString>> threads;
    for (int i = 0; i < 30; ++i) // more rows than fit: the list shows its scroll bar
        threads.append({QString(), QString()});
    giveThreads(*mCatalog, file, threads);

    // As the main window sets it up: the side bar as narrow as its contents allow.
    RightSidebar sidebar(nullptr, mCatalog->project, nullptr);
    sidebar.colorsBox()->setFiles({file});
    // The side bar cannot be made narrower than its contents allow, just as it would be in the
    // main window.
    sidebar.setMinimumWidth(sidebar.minimumContentWidth());
    sidebar.resize(sidebar.minimumContentWidth(), 500);
    sidebar.show();
    QTreeWidget* list = sidebar.colorsBox()->list();
    // The vertical scroll bar takes width from the viewport, so the column checks below run with
    // the least room the list can have.
    QVERIFY(list->verticalScrollBar()->isVisible());
    QCOMPARE(list->topLevelItem(0)->text(1), undefined);
    QVERIFY(list->header()->length() <= list->viewport()->width());
    for (int column : {1, 2})
        QVERIFY2(list->columnWidth(column) >= textWidthInCell(list, undefined),
                 qPrintable(QString::number(column)));
}

void TestColorsBox::titlesHaveRoomAfterThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("chart");
    QTest::newRow("English") << QStringLiteral("Color name") << QStringLiteral("Chart");
    QTest::newRow("Japanese") << QStringLiteral("\u8272\u540d")
                              << QStringLiteral("\u7cf8\u8272\u8868");
}

void TestColorsBox::titlesHaveRoomAfterThem()
{
    QFETCH(QString, name);
    QFETCH(QString, chart);
    // Held in an optional so the replacement can end right after the box is built. The header must
    // keep the titles it took at construction, as checked below.
    std::optional<FixedTexts> texts(std::in_place,
                                    QHash<QString, QString>{{QStringLiteral("Color name"), name},
                                                            {QStringLiteral("Chart"), chart}});
    ColorsBox box(nullptr);
    texts.reset();
    // No design, no rows: the titles alone size the columns.
    box.setFiles({});
    box.resize(400, 300);
    box.show();

    const QHeaderView* header = box.list()->header();
    QCOMPARE(box.list()->headerItem()->text(1), name);
    // The header's margin for this style, taken once for each side in the bound below.
    const int margin = box.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // The title, its margin before it, and more than that after it.
    QVERIFY(header->sectionSize(1) > header->fontMetrics().horizontalAdvance(name) + 2 * margin);
}

void TestColorsBox::longNamesAreCutShortWithTheirToolTip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("chart");
    // Too long to fit beside a second column at the box's narrowest width.
    const QString longName = QStringLiteral("Very Light Antique Mauve Shimmer Blend");
    const QString longChart = QStringLiteral("Robison-Anton Rayon 40 Super Strength 2501");
    QTest::newRow("long chart") << QStringLiteral("Red") << longChart;
    QTest::newRow("long name") << longName << QStringLiteral("M 1147");
    QTest::newRow("both long") << longName << longChart;
}

void TestColorsBox::longNamesAreCutShortWithTheirToolTip()
{
    QFETCH(QString, name);
    QFETCH(QString, chart);
    const IFilePtr file = mCatalog->add("/d/rose.pes");
    // A second row with neither name nor chart, used to check that an empty cell has no tool tip.
    giveThreads(*mCatalog, file, {{name, chart}, {QString(), QString()}});

    ColorsBox box(nullptr);
    box.setFiles({file});
    box.resize(box.minimumContentWidth(), 400);
    box.show();
    QTreeWidget* list = box.list();
    // Nothing runs past the box's edge, where it could only be scrolled to.
    QVERIFY(list->header()->length() <= list->viewport()->width());
    const QTreeWidgetItem* item = list->topLevelItem(0);
    QCOMPARE(item->text(1), name);
    QCOMPARE(item->text(2), chart);
    // The tool tip holds the full text even when the cell shows it cut.
    QCOMPARE(item->toolTip(1), name);
    QCOMPARE(item->toolTip(2), chart);
    // Text is cut at the right end, so the start of the name stays readable.
    QCOMPARE(list->textElideMode(), Qt::ElideRight);
    // The name keeps at least half of the room or all it needs.
    const int room = list->viewport()->width() - list->columnWidth(0);
    QVERIFY(list->columnWidth(1) >= std::min(textWidthInCell(list, name), room / 2));
    // A thread without name or chart has no tool tip to show.
    QVERIFY(list->topLevelItem(1)->toolTip(1).isEmpty());

    // Wide enough, both show whole.
    box.resize(box.minimumContentWidth() + textWidthInCell(list, name) +
                   textWidthInCell(list, chart),
               400);
    // The box was widened by both texts' widths beyond its minimum, so neither column may be
    // narrower than its text.
    QVERIFY(list->columnWidth(1) >= textWidthInCell(list, name));
    QVERIFY(list->columnWidth(2) >= textWidthInCell(list, chart));
}

QY_TEST_MAIN(TestColorsBox)
#include "test_colors_box.moc"
