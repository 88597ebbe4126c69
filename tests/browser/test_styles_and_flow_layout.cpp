/*
 * Checks the style-sheet strings that WidgetStyles builds against literal text in light and dark
 * mode, and the geometry FlowLayout gives to fixed-size items. The DarkMode guard sets
 * GWidgetStyles::mDarkMode for one scope and puts the old value back, so no test leaks its mode
 * into the next. Layout tests add spacer items of known size, call setGeometry and read back each
 * item's rectangle.
 */
#include "browser/FlowLayout.h"
#include "browser/WidgetStyles.h"

#include "uikit/GWidgetStyles.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QTest>
#include <QWidgetItem>

namespace {

// A layout item of a fixed size.
class FixedItem : public QSpacerItem
{
public:
    // Fixed size policies in both directions make the item report exactly w by h to the layout.
    FixedItem(int w, int h) : QSpacerItem(w, h, QSizePolicy::Fixed, QSizePolicy::Fixed) {}
};

struct DarkMode
{
    // Keeps the previous mode so the destructor can restore it; guards can nest, and each one
    // undoes only its own change.
    explicit DarkMode(bool on) : mWas(GWidgetStyles::mDarkMode) { GWidgetStyles::mDarkMode = on; }
    ~DarkMode() { GWidgetStyles::mDarkMode = mWas; }
    bool mWas;
};

} // namespace

class TestStylesAndFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    void gridBackgrounds_data();
    void gridBackgrounds();
    void tagChipOnSomeFilesInLightMode();
    void tagChipFontSize();
    void primaryButtonAndSizeButton();
    void flowWrapsRows();
    void wideItemIsClampedOnItsOwnRow();
    void outOfRangeItems();
    void emptyLayoutSize();
};

void TestStylesAndFlowLayout::gridBackgrounds_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("firstStart");
    QTest::addColumn<QString>("background");
    QTest::newRow("light") << false << false << "#c0c0c0";
    QTest::newRow("light first start") << false << true << "#ffffff";
    // The marker low stands for GWidgetStyles::Window_LowContrastColor, which the test swaps in
    // itself; in dark mode, first start makes no difference.
    QTest::newRow("dark") << true << false << "low";
    QTest::newRow("dark first start") << true << true << "low";
}

void TestStylesAndFlowLayout::gridBackgrounds()
{
    QFETCH(bool, dark);
    QFETCH(bool, firstStart);
    QFETCH(QString, background);
    DarkMode mode(dark);
    if (background == "low")
        background = GWidgetStyles::Window_LowContrastColor;
    const QString sheet =
        firstStart ? WidgetStyles::GridViewFirstStart() : WidgetStyles::GridView();
    // In every row the sheets differ only in their background, and the top border uses the
    // high-contrast colour.
    QCOMPARE(sheet, QString("QListView { border: solid %1; border-width: 1px 0px 0px 0px; "
                            "background:%2; }")
                        .arg(GWidgetStyles::Window_HighContrastColor, background));
}

void TestStylesAndFlowLayout::tagChipOnSomeFilesInLightMode()
{
    DarkMode mode(false);
    const QString sheet = WidgetStyles::TagLabel(false);
    QVERIFY(sheet.contains(".TagLabel { border: 1px solid #aaa; background-color: #eee;"));
    QVERIFY(sheet.contains("ElidedLabel { color: #666;"));
    QVERIFY(sheet.contains("QToolButton:hover { background-color: #ddd; }"));
    // A second guard in the same scope. Guards are destroyed in reverse order, so dark is undone
    // first and then mode restores the original value.
    DarkMode dark(true);
    QVERIFY(WidgetStyles::TagLabel(true).contains("background-color: #666;"));
}

void TestStylesAndFlowLayout::tagChipFontSize()
{
    const QFont before = QApplication::font();
    QFont font = before;
    font.setPointSize(13);
    QApplication::setFont(font);
    QVERIFY(WidgetStyles::TagLabel(true).contains("font-size: 13pt;"));
    // Puts the application font back so the 13 point size does not carry into later tests.
    QApplication::setFont(before);
}

void TestStylesAndFlowLayout::primaryButtonAndSizeButton()
{
    {
        // The inner block ends the light guard before the dark one begins, so the two never
        // overlap.
        DarkMode mode(false);
        QVERIFY(WidgetStyles::PrimaryButton().startsWith(
            "QPushButton { background: #2d3a8c; color: #f5f8fd;"));
        QVERIFY(WidgetStyles::SizeFilterButton().contains("border: 1px solid #0f0f0f;"));
        QCOMPARE(WidgetStyles::HintFootnote(), QString("QLabel { color:#6e7589; }"));
    }
    DarkMode mode(true);
    QVERIFY(WidgetStyles::PrimaryButton().contains("QPushButton:pressed { background: #2d3a8c; }"));
    QVERIFY(WidgetStyles::SizeFilterButton().contains("border: 1px solid #e0e8f9;"));
    QCOMPARE(WidgetStyles::SideBar(), QString("QScrollArea { border: none }"));
}

void TestStylesAndFlowLayout::flowWrapsRows()
{
    FlowLayout layout(0, 4, 4);
    QList<FixedItem*> items;
    for (int i = 0; i < 3; ++i) {
        items.append(new FixedItem(40, 20));
        layout.addItem(items.last());
    }
    // The positions show gaps of 4: the second item starts at 40 + 4 = 44. A third item would
    // start at 88 and end at 128, past the width of 100, so it wraps to y = 20 + 4 = 24.
    layout.setGeometry(QRect(0, 0, 100, 60));
    QCOMPARE(items.at(0)->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(items.at(1)->geometry().topLeft(), QPoint(44, 0));
    QCOMPARE(items.at(2)->geometry().topLeft(), QPoint(0, 24));
    // Two rows of 20 with one gap of 4 between them give 44.
    QCOMPARE(layout.heightForWidth(100), 44);
    QVERIFY(layout.hasHeightForWidth());
}

void TestStylesAndFlowLayout::wideItemIsClampedOnItsOwnRow()
{
    FlowLayout layout(0, 4, 4);
    auto* small = new FixedItem(30, 20);
    auto* wide = new FixedItem(150, 20);
    layout.addItem(small);
    layout.addItem(wide);
    layout.setGeometry(QRect(0, 0, 100, 60));
    // The 150-wide item cannot share a row with the 30-wide one, so it starts a new row at y = 24
    // and is narrowed to the full width of 100.
    QCOMPARE(wide->geometry(), QRect(0, 24, 100, 20));
}

void TestStylesAndFlowLayout::outOfRangeItems()
{
    FlowLayout layout(0, 4, 4);
    layout.addItem(new FixedItem(10, 10));
    // Indices below 0 or at count() give null, and takeAt out of range removes nothing.
    QVERIFY(!layout.itemAt(-1));
    QVERIFY(!layout.itemAt(1));
    QVERIFY(!layout.takeAt(1));
    QCOMPARE(layout.count(), 1);
}

void TestStylesAndFlowLayout::emptyLayoutSize()
{
    FlowLayout layout(3, 4, 4);
    // Even with no items, the layout reports a nonzero minimum size and height.
    QCOMPARE(layout.minimumSize(), QSize(5, 5));
    QCOMPARE(layout.heightForWidth(50), 6);
}

QY_TEST_MAIN(TestStylesAndFlowLayout)
#include "test_styles_and_flow_layout.moc"
