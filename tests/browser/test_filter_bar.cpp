/*
 * Tests for FilterBar and its SizeFilterPanel. The Bar fixture puts four designs of known sizes
 * and types in /d with the filter set to /d, so every filter change can be read back as the list
 * of files shown. Some tests use a SizeFilterPanel alone to check bounds in millimetres and
 * inches, the user's number notation, text that fits its box, and line breaking. Others collect
 * RecordedActions: some lines are written at once, while search and size changes wait for the
 * onboarding timer's pause. The imperial units setting is shared by all tests, so init resets it,
 * and tests set it before building a panel.
 */
#include "browser/FilterBar.h"
#include "browser/FilterModel.h"
#include "browser/SizeFilterPanel.h"
#include "browser_fixture.h"

#include "catalog/GlobalSettings.h"
#include "support/TempHome.h"
#include "widget_fixture.h"
#include "support/main/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// Sizes are width by height in millimetres: a 100x40, b 60x120, c 140x140, d 20x20. With a minimum
// width of 100, a and c pass; if rotation is allowed, b passes too because its height of 120
// reaches 100; d never does.
struct Bar
{
    Bar()
    {
        catalog.add("/d/a.pes", QSizeF(100, 40));
        catalog.add("/d/b.PES", QSizeF(60, 120));
        catalog.add("/d/c.dst", QSizeF(140, 140));
        catalog.add("/d/d.jef", QSizeF(20, 20));
        filter.reset(new FilterModel(catalog.project));
        // Every design sits in /d, so all four are shown before any other filter is set.
        filter->setDirectory("/d");
        bar.reset(new FilterBar(nullptr, catalog.project, filter.get()));
    }

    // The paths of the files the filter lets through, in its order.
    QStringList shown() const { return pathsOf(filter->filteredFiles()); }
    // Looks up a size panel combo by object name; it gives null for a name the panel lacks.
    QComboBox* combo(const char* name) const
    {
        return bar->sizePanel()->findChild<QComboBox*>(name);
    }

    CatalogFixture catalog;
    std::unique_ptr<FilterModel> filter;
    std::unique_ptr<FilterBar> bar;
};

} // namespace

class TestFilterBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileTypes();
    void searchFiltersOnEveryKeystroke();
    void sizePanelAppliesOnlyWhileOpen();
    void bounds_data();
    void bounds();
    void unitSwitchKeepsTheRange();
    void unitRoundTripKeepsTheBounds_data();
    void unitRoundTripKeepsTheBounds();
    void boundsShowWhole_data();
    void boundsShowWhole();
    void boundsInTheUsersNotation_data();
    void boundsInTheUsersNotation();
    void typedBoundsInTheUsersNotation_data();
    void typedBoundsInTheUsersNotation();
    void narrowPanelBreaksItsLineBetweenGroups();
    void tooltipOfTheRange();
    void tooltipInTheUsersNotation();
    void backgroundFillDisablesSizeControls();
    void resetClearsEverything();
    void favouritesSwitch();
    void iconButtonsSayWhatTheyDo();
    void immediateRecords_data();
    void immediateRecords();
    void searchRecordsOncePerPause_data();
    void searchRecordsOncePerPause();
    void anotherActionEndsThePause();
    void sizeFilterRecords_data();
    void sizeFilterRecords();
    void closingAndReopeningTheSizePanel();

private:
    TempHome mHome;
};

// Runs before every test function, so units set by one test do not carry into the next.
void TestFilterBar::init()
{
    GlobalSettings settings;
    settings.setImperialUnits(false);
}

// any comes first, then the extensions in alphabetical order. Choosing pes also keeps b.PES, so
// case does not matter, and index 0 (any) shows all four again.
void TestFilterBar::fileTypes()
{
    Bar b;
    QComboBox* types = b.bar->form().fileTypeCombobox;
    QStringList items;
    for (int i = 0; i < types->count(); ++i)
        items.append(types->itemText(i));
    QCOMPARE(items, (QStringList{"any", "dst", "emd", "exp", "hus", "jef", "pcs", "pec", "pes",
                                 "sew", "shv", "vip", "vp3", "xxx"}));
    types->setCurrentText("pes");
    QCOMPARE(b.shown(), (QStringList{"/d/a.pes", "/d/b.PES"}));
    types->setCurrentIndex(0);
    QCOMPARE(b.shown().size(), 4);
}

// The list is filtered on each key press: c leaves only c.dst, and Backspace brings back all four.
void TestFilterBar::searchFiltersOnEveryKeystroke()
{
    Bar b;
    QTest::keyClicks(b.bar->form().searchTextLineEdit, "c");
    QCOMPARE(b.shown(), QStringList{"/d/c.dst"});
    QTest::keyClick(b.bar->form().searchTextLineEdit, Qt::Key_Backspace);
    QCOMPARE(b.shown().size(), 4);
}

// The panel starts hidden. Closing it drops the size filter from the results but keeps the combo
// text, so reopening applies 100 again. Allowing rotation then lets b (60x120) pass.
void TestFilterBar::sizePanelAppliesOnlyWhileOpen()
{
    Bar b;
    QPushButton* button = b.bar->form().sizeFilterButton;
    QVERIFY(b.bar->sizePanel()->isHidden());
    button->click();
    QVERIFY(!b.bar->sizePanel()->isHidden());
    b.combo("minWidthCombo")->setCurrentText("100");
    QCOMPARE(b.shown(), (QStringList{"/d/a.pes", "/d/c.dst"}));
    QVERIFY(button->isChecked());

    button->click();
    QVERIFY(b.bar->sizePanel()->isHidden());
    QVERIFY(!button->isChecked());
    QCOMPARE(b.shown().size(), 4);

    button->click();
    QCOMPARE(b.combo("minWidthCombo")->currentText(), QString("100"));
    QCOMPARE(b.shown(), (QStringList{"/d/a.pes", "/d/c.dst"}));

    b.bar->sizePanel()->findChild<QCheckBox*>("allowRotatedCheckBox")->setChecked(true);
    QCOMPARE(b.shown(), (QStringList{"/d/a.pes", "/d/b.PES", "/d/c.dst"}));
}

// Inches are multiplied by 25.4, so 3.9 in becomes 99.06 mm. A comma works as a decimal sign like
// a point, and anything that is not a number gives -1, which means no bound.
void TestFilterBar::bounds_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("millimetres");

    QTest::newRow("preset") << false << "100" << 100.0;
    QTest::newRow("decimal point") << false << "5.5" << 5.5;
    QTest::newRow("decimal comma") << false << "5,5" << 5.5;
    QTest::newRow("inches") << true << "3.9" << 99.06;
    QTest::newRow("inches with comma") << true << "3,9" << 99.06;
    QTest::newRow("not a number") << false << "big" << -1.0;
    QTest::newRow("any") << false << "any" << -1.0;
    QTest::newRow("empty") << false << "" << -1.0;
}

// The setting is written in its own scope before the panel is built, so the panel starts in those
// units.
void TestFilterBar::bounds()
{
    QFETCH(bool, imperial);
    QFETCH(QString, typed);
    QFETCH(double, millimetres);
    {
        GlobalSettings settings;
        settings.setImperialUnits(imperial);
    }
    SizeFilterPanel panel(nullptr);
    QComboBox* combo = panel.findChild<QComboBox*>("minWidthCombo");
    combo->setCurrentText(typed);
    // A tolerance is used because 3.9 times 25.4 is not exact in binary floating point.
    QVERIFY(qAbs(panel.boundFromCombo(combo) - millimetres) < 1e-9);
}

// After the switch, 100 mm shows as 100/25.4 = 3.937, rounded to 3.94, and 130 mm as 5.118,
// rounded to 5.12. The list holds 14 entries, the first preset 3.9, and the label says inches.
// Only a.pes still passes: if the bound had become 3.94 in, that is 100.076 mm, a at exactly 100
// would drop out, so the bound in millimetres has not moved.
void TestFilterBar::unitSwitchKeepsTheRange()
{
    Bar b;
    b.bar->form().sizeFilterButton->click();
    b.combo("minWidthCombo")->setCurrentText("100");
    b.combo("maxWidthCombo")->setCurrentText("130");
    {
        GlobalSettings settings;
        settings.setImperialUnits(true);
    }
    b.bar->sizePanel()->updateUnits();
    QCOMPARE(b.combo("minWidthCombo")->currentText(), QString("3.94"));
    QCOMPARE(b.combo("maxWidthCombo")->currentText(), QString("5.12"));
    QCOMPARE(b.combo("minWidthCombo")->count(), 14);
    QCOMPARE(b.combo("minWidthCombo")->itemText(1), QString("3.9"));
    QCOMPARE(b.bar->sizePanel()->findChild<QLabel*>("widthLabel")->text(), QString("Width (in):"));
    QCOMPARE(b.shown(), QStringList{"/d/a.pes"});
}

// Worked values: 360/25.4 = 14.173, shown as 14.17; 5.5/25.4 = 0.2165, shown as 0.22; 3.94 in =
// 100.076 mm, shown as 100.08.
void TestFilterBar::unitRoundTripKeepsTheBounds_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("millimetres");
    QTest::addColumn<QString>("switched");

    QTest::newRow("100 mm") << false << "100" << 100.0 << "3.94";
    QTest::newRow("130 mm") << false << "130" << 130.0 << "5.12";
    QTest::newRow("360 mm") << false << "360" << 360.0 << "14.17";
    QTest::newRow("5.5 mm") << false << "5.5" << 5.5 << "0.22";
    QTest::newRow("3.9 in") << true << "3.9" << 99.06 << "99.06";
    QTest::newRow("3.94 in") << true << "3.94" << 100.076 << "100.08";
    QTest::newRow("any") << false << "any" << -1.0 << "any";
}

// There and back: the same text, and the bound it stands for has not moved.
void TestFilterBar::unitRoundTripKeepsTheBounds()
{
    QFETCH(bool, imperial);
    QFETCH(QString, typed);
    QFETCH(double, millimetres);
    QFETCH(QString, switched);
    const auto setUnits = [](bool inches) {
        GlobalSettings settings;
        settings.setImperialUnits(inches);
    };
    setUnits(imperial);
    Bar b;
    b.bar->form().sizeFilterButton->click();
    QComboBox* combo = b.combo("minHeightCombo");
    combo->setCurrentText(typed);
    QSignalSpy changes(b.bar->sizePanel(), &SizeFilterPanel::rangeChanged);

    // Two full trips out and back: each time the text returns to what was typed and the bound
    // stays at the exact value. No rangeChanged is emitted, because switching units alone changes
    // no bound.
    for (int trip = 0; trip < 2; ++trip) {
        setUnits(!imperial);
        b.bar->sizePanel()->updateUnits();
        QCOMPARE(combo->currentText(), switched);
        QCOMPARE(b.bar->sizePanel()->range().minSize.height(), millimetres);
        setUnits(imperial);
        b.bar->sizePanel()->updateUnits();
        QCOMPARE(combo->currentText(), typed);
        QCOMPARE(b.bar->sizePanel()->range().minSize.height(), millimetres);
    }
    QCOMPARE(changes.count(), 0);

    // A change of another bound hands the untouched one on as it was.
    b.combo("maxWidthCombo")->setCurrentText(imperial ? "20" : "500");
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().value<SizeFilterRange>().minSize.height(), millimetres);
}

// 2539.7/25.4 = 99.988, shown as 99.99. 9999.99 is the widest millimetre value in these rows, and
// whole presets such as 360 show without decimals.
void TestFilterBar::boundsShowWhole_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("millimetres");
    QTest::addColumn<QString>("shown");

    QTest::newRow("100 mm in inches") << true << 100.0 << "3.94";
    QTest::newRow("360 mm in inches") << true << 360.0 << "14.17";
    QTest::newRow("long inch value") << true << 2539.7 << "99.99";
    QTest::newRow("preset in millimetres") << false << 360.0 << "360";
    QTest::newRow("two decimals in millimetres") << false << 100.076 << "100.08";
    QTest::newRow("largest millimetres") << false << 9999.99 << "9999.99";
}

// The box is wide enough for the whole number: nothing scrolled out at either side.
void TestFilterBar::boundsShowWhole()
{
    QFETCH(bool, imperial);
    QFETCH(double, millimetres);
    QFETCH(QString, shown);
    {
        GlobalSettings settings;
        settings.setImperialUnits(!imperial);
    }
    // Laid out first in the other unit, as after a switch of the units setting.
    SizeFilterPanel panel(nullptr);
    panel.resize(panel.sizeHint());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    {
        GlobalSettings settings;
        settings.setImperialUnits(imperial);
    }
    panel.updateUnits();
    // The same value goes into min width and max height, the two combos checked below.
    panel.setRange(SizeFilterRange(QSizeF(millimetres, -1), QSizeF(-1, millimetres), false));
    // The panel is sized again after the new text is set, so the combo widths come from the new
    // unit.
    panel.resize(panel.sizeHint());
    panel.layout()->activate();
    for (const char* name : {"minWidthCombo", "maxHeightCombo"}) {
        QLineEdit* edit = panel.findChild<QComboBox*>(name)->lineEdit();
        QCOMPARE(edit->text(), shown);
        edit->setCursorPosition(int(shown.size()));
        edit->grab(); // a paint lays the text out and scrolls it to the cursor
        const QRect area = edit->contentsRect();
        // A position near the left edge must map to character 0 and one near the right edge to the
        // end of the text, so no character is scrolled out of view.
        QCOMPARE(edit->cursorPositionAt(QPoint(area.left() + 1, area.center().y())), 0);
        QCOMPARE(edit->cursorPositionAt(QPoint(area.right() - 1, area.center().y())),
                 int(shown.size()));
    }
}

namespace {

// The notation of one language for the life of a test function.
struct NotationOfLanguage
{
    // Sets the default QLocale used for the rest of the test function.
    explicit NotationOfLanguage(const QString& name) { QLocale::setDefault(QLocale(name)); }
    // Puts back the locale that was in force before, even when a QCOMPARE returns early.
    ~NotationOfLanguage() { QLocale::setDefault(before); }
    NotationOfLanguage(const NotationOfLanguage&) = delete;
    NotationOfLanguage& operator=(const NotationOfLanguage&) = delete;
    // A member is initialised before the constructor body runs, so this holds the default from
    // before the change. Copying is deleted so the restore happens only once.
    const QLocale before;
};

} // namespace

// Each row gives the text shown for the bound and for the first preset in that locale. 254 mm is
// exactly 10 in and shows no decimals, and 2500.5 shows with no thousands separator in German or
// English.
void TestFilterBar::boundsInTheUsersNotation_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("millimetres");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("firstPreset");

    QTest::newRow("German inches") << "de_DE" << true << 100.0 << "3,94" << "3,9";
    QTest::newRow("German whole inches") << "de_DE" << true << 254.0 << "10" << "3,9";
    QTest::newRow("German millimetres") << "de_DE" << false << 100.076 << "100,08" << "90";
    QTest::newRow("German, no grouping") << "de_DE" << false << 2500.5 << "2500,5" << "90";
    QTest::newRow("French inches") << "fr_FR" << true << 360.0 << "14,17" << "3,9";
    QTest::newRow("Brazilian inches") << "pt_BR" << true << 100.0 << "3,94" << "3,9";
    QTest::newRow("Japanese inches") << "ja_JP" << true << 100.0 << "3.94" << "3.9";
    QTest::newRow("English, no grouping") << "en_US" << false << 2500.5 << "2500.5" << "90";
}

// Bounds written by the panel and its presets read as the tiles and tooltips do.
void TestFilterBar::boundsInTheUsersNotation()
{
    QFETCH(QString, locale);
    QFETCH(bool, imperial);
    QFETCH(double, millimetres);
    QFETCH(QString, shown);
    QFETCH(QString, firstPreset);
    const NotationOfLanguage notation(locale);
    GlobalSettings().setImperialUnits(imperial);
    SizeFilterPanel panel(nullptr);
    panel.setRange(SizeFilterRange(QSizeF(millimetres, -1), QSizeF(-1, -1), false));
    QComboBox* combo = panel.findChild<QComboBox*>("minWidthCombo");
    QCOMPARE(combo->currentText(), shown);
    QCOMPARE(combo->itemText(1), firstPreset);
    // Chosen from the list, a preset is the bound it reads as.
    combo->setCurrentIndex(1);
    // Choosing the first preset gives the bound it reads as: 3.9 in, that is 99.06 mm, or 90 mm.
    QVERIFY(qAbs(panel.range().minSize.width()
                 - (imperial ? 3.9 * 25.4 : 90.0)) < 1e-9);
}

// In German a typed point is still read as a decimal sign in 3.9, but 1.000 reads as one thousand.
// Spaces around the text are ignored, and 3,9,4 and -5 are both rejected as -1.
void TestFilterBar::typedBoundsInTheUsersNotation_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("millimetres");

    QTest::newRow("German comma") << "de_DE" << true << "3,94" << 3.94 * 25.4;
    QTest::newRow("German, a point typed") << "de_DE" << true << "3.9" << 3.9 * 25.4;
    QTest::newRow("German millimetres") << "de_DE" << false << " 100,5 " << 100.5;
    QTest::newRow("German thousands") << "de_DE" << false << "1.000" << 1000.0;
    QTest::newRow("French comma") << "fr_FR" << false << "5,5" << 5.5;
    QTest::newRow("English point") << "en_US" << false << "5.5" << 5.5;
    QTest::newRow("English, a comma typed") << "en_US" << false << "5,5" << 5.5;
    QTest::newRow("German, not a number") << "de_DE" << false << "3,9,4" << -1.0;
    QTest::newRow("German, negative") << "de_DE" << false << "-5" << -1.0;
}

void TestFilterBar::typedBoundsInTheUsersNotation()
{
    QFETCH(QString, locale);
    QFETCH(bool, imperial);
    QFETCH(QString, typed);
    QFETCH(double, millimetres);
    const NotationOfLanguage notation(locale);
    GlobalSettings().setImperialUnits(imperial);
    SizeFilterPanel panel(nullptr);
    QComboBox* combo = panel.findChild<QComboBox*>("maxHeightCombo");
    combo->setCurrentText(typed);
    // On failure, the message prints the bound that was actually read.
    QVERIFY2(qAbs(panel.range().maxSize.height() - millimetres) < 1e-9,
             qPrintable(QString::number(panel.range().maxSize.height())));
}

// Too narrow for one line, the panel puts its groups on lines of their own, each group whole;
// wide enough, it keeps them on one line at the right edge.
void TestFilterBar::narrowPanelBreaksItsLineBetweenGroups()
{
    SizeFilterPanel panel(nullptr);
    auto* widthGroup = panel.findChild<QLayout*>("widthGroup");
    auto* heightGroup = panel.findChild<QLayout*>("heightGroup");
    auto* rotated = panel.findChild<QCheckBox*>("allowRotatedCheckBox");
    QVERIFY(widthGroup && heightGroup && rotated);
    // The width of all three parts side by side, the width one line would need.
    const int oneLine = widthGroup->sizeHint().width() + heightGroup->sizeHint().width()
                        + rotated->sizeHint().width();
    // The minimum is below one line's width, so the panel can wrap, but at least as wide as its
    // widest part, so no group is split.
    QVERIFY(panel.minimumSizeHint().width() < oneLine);
    QVERIFY(panel.minimumSizeHint().width()
            >= std::max({widthGroup->sizeHint().width(), heightGroup->sizeHint().width(),
                         rotated->sizeHint().width()}));

    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const int narrow = panel.minimumSizeHint().width();
    // The height comes from heightForWidth so the wrapped lines fit; QTRY_COMPARE retries until
    // the resize takes effect.
    panel.resize(narrow, panel.layout()->heightForWidth(narrow));
    QTRY_COMPARE(panel.width(), narrow);
    panel.layout()->activate();
    QVERIFY(widthGroup->geometry().bottom() < heightGroup->geometry().top());
    QVERIFY(heightGroup->geometry().bottom() < rotated->geometry().top());
    for (const QRect& part : {widthGroup->geometry(), heightGroup->geometry(),
                              rotated->geometry()})
        QVERIFY(panel.rect().contains(part));
    QCOMPARE(widthGroup->geometry().width(), widthGroup->sizeHint().width());
    QCOMPARE(heightGroup->geometry().width(), heightGroup->sizeHint().width());

    // 200 pixels of spare room: all three parts share one top, the check box ends at the right
    // edge, and the width group does not start at 0, so the spare room lies on the left.
    const int wide = oneLine + 200;
    panel.resize(wide, panel.layout()->heightForWidth(wide));
    QTRY_COMPARE(panel.width(), wide);
    panel.layout()->activate();
    QCOMPARE(widthGroup->geometry().top(), heightGroup->geometry().top());
    QCOMPARE(heightGroup->geometry().top(), rotated->geometry().top());
    QCOMPARE(rotated->geometry().right(), panel.rect().right());
    QVERIFY(widthGroup->geometry().left() > 0);
}

// A default range has an empty tooltip and is inactive. A minimum of 0 is already an active bound,
// because only negative values mean unset. Rotation counts in equality. 254 mm reads as 10 in.
void TestFilterBar::tooltipOfTheRange()
{
    QCOMPARE(SizeFilterRange().tooltipText(false), QString());
    SizeFilterRange range(QSizeF(90, 100), QSizeF(130, -1), true);
    QCOMPARE(range.tooltipText(false), QString("90 ≤ w ≤ 130 mm\nh ≥ 100 mm"));
    QCOMPARE(SizeFilterRange(QSizeF(-1, -1), QSizeF(-1, 254), false).tooltipText(true),
             QString("h ≤ 10 in"));
    QVERIFY(range == SizeFilterRange(QSizeF(90, 100), QSizeF(130, -1), true));
    QVERIFY(range != SizeFilterRange(QSizeF(90, 100), QSizeF(130, -1), false));
    QVERIFY(SizeFilterRange(QSizeF(0, -1), {-1, -1}, false).isActive());
    QVERIFY(!SizeFilterRange().isActive());

    Bar b;
    b.bar->form().sizeFilterButton->click();
    b.bar->sizePanel()->setRange(range);
    // Once the bar has the range, its size button shows the range's millimetre tooltip.
    b.bar->applySizeRange(range);
    QCOMPARE(b.bar->form().sizeFilterButton->toolTip(), range.tooltipText(false));
}

// Both texts are made in German and the old locale is restored before any QCOMPARE, because a
// failed compare returns at once and would leave German in force for later tests.
void TestFilterBar::tooltipInTheUsersNotation()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString inches =
        SizeFilterRange(QSizeF(-1, 25.4), QSizeF(-1, 100), false).tooltipText(true);
    const QString millimetres =
        SizeFilterRange(QSizeF(95.5, -1), QSizeF(-1, -1), false).tooltipText(false);
    QLocale::setDefault(before);
    QCOMPARE(inches, QString("1 ≤ h ≤ 3,9 in"));
    QCOMPARE(millimetres, QString("w ≥ 95,5 mm"));
}

// While previews are being made, the size button and panel are disabled, but the panel stays open
// and its filter still applies (a and c shown). When the work finishes, the button's tooltip goes
// back to the range.
void TestFilterBar::backgroundFillDisablesSizeControls()
{
    Bar b;
    b.bar->form().sizeFilterButton->click();
    b.combo("minWidthCombo")->setCurrentText("100");
    b.bar->onPreviewWorkStarted();
    QVERIFY(!b.bar->form().sizeFilterButton->isEnabled());
    QVERIFY(!b.bar->sizePanel()->isEnabled());
    QVERIFY(!b.bar->sizePanel()->isHidden());
    QCOMPARE(b.bar->form().sizeFilterButton->toolTip(),
             QString("Available once importing finishes"));
    QCOMPARE(b.shown().size(), 2);
    b.bar->onPreviewWorkFinished();
    QVERIFY(b.bar->form().sizeFilterButton->isEnabled());
    QCOMPARE(b.bar->form().sizeFilterButton->toolTip(), QString("w ≥ 100 mm"));
}

// All four filters together leave nothing shown, since no design is a favourite. After
// clearAllFilters the reopened panel shows any, so the bound was cleared, not merely hidden as
// when the panel is closed.
void TestFilterBar::resetClearsEverything()
{
    Bar b;
    b.bar->form().fileTypeCombobox->setCurrentText("pes");
    b.bar->form().searchTextLineEdit->setText("a");
    b.bar->form().favoritesButton->setChecked(true);
    b.bar->form().sizeFilterButton->click();
    b.combo("minWidthCombo")->setCurrentText("100");
    QVERIFY(b.shown().isEmpty());

    emit b.filter->clearAllFilters();
    QCOMPARE(b.bar->form().fileTypeCombobox->currentText(), QString("any"));
    QVERIFY(b.bar->form().searchTextLineEdit->text().isEmpty());
    QVERIFY(!b.bar->form().favoritesButton->isChecked());
    QVERIFY(b.bar->sizePanel()->isHidden());
    QCOMPARE(b.shown().size(), 4);
    b.bar->form().sizeFilterButton->click();
    QCOMPARE(b.combo("minWidthCombo")->currentText(), QString("any"));
}

// Files are in the order they were added, so index 2 is c.dst. The icon's cache key changes when
// favourites are on and returns to the same key when they are off.
void TestFilterBar::favouritesSwitch()
{
    Bar b;
    b.catalog.project->files().at(2)->setFavorite(true);
    QToolButton* favourites = b.bar->form().favoritesButton;
    const qint64 offKey = favourites->icon().cacheKey();
    favourites->click();
    QCOMPARE(b.shown(), QStringList{"/d/c.dst"});
    QVERIFY(favourites->icon().cacheKey() != offKey);
    favourites->click();
    QCOMPARE(b.shown().size(), 4);
    QCOMPARE(favourites->icon().cacheKey(), offKey);
}

// The star and the refresh button show only an icon: a tooltip tells what they do.
void TestFilterBar::iconButtonsSayWhatTheyDo()
{
    Bar b;
    QCOMPARE(b.bar->form().favoritesButton->toolTip(), QStringLiteral("Show only favorites"));
    QCOMPARE(b.bar->form().refreshButton->toolTip(), QStringLiteral("Refresh the designs shown"));
}

namespace {

// One case for each user or program action whose record is checked in immediateRecords.
enum class Gesture
{
    KeyUpToAny,
    KeyDownToPes,
    ProgrammaticType,
    FavouritesOn,
    FavouritesOnOff,
    ProgrammaticFavourites,
    Refresh
};

} // namespace

// Needed so that Gesture can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Gesture)

void TestFilterBar::immediateRecords_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QStringList>("records");

    QTest::newRow("type any") << Gesture::KeyUpToAny << QStringList{"FilterBar|file type: all"};
    QTest::newRow("type pes") << Gesture::KeyDownToPes << QStringList{"FilterBar|file type: pes"};
    QTest::newRow("type set by the program") << Gesture::ProgrammaticType << QStringList{};
    QTest::newRow("favourites on") << Gesture::FavouritesOn
                                   << QStringList{"FilterBar|show favs only"};
    QTest::newRow("favourites on and off")
        << Gesture::FavouritesOnOff
        << QStringList{"FilterBar|show favs only", "FilterBar|clear fav filter"};
    QTest::newRow("favourites set by the program") << Gesture::ProgrammaticFavourites
                                                   << QStringList{};
    QTest::newRow("refresh") << Gesture::Refresh
                             << QStringList{"FilterBar|clicked 'refresh-filter'"};
}

void TestFilterBar::immediateRecords()
{
    QFETCH(Gesture, gesture);
    QFETCH(QStringList, records);

    Bar b;
    QComboBox* types = b.bar->form().fileTypeCombobox;
    // Where the keyboard starts from is set before anything is recorded.
    types->setCurrentText(gesture == Gesture::KeyUpToAny ? "dst" : "pec");
    RecordedActions recorded;
    // Up from dst, the first extension, reaches any; Down from pec reaches pes. Changes the
    // program makes give no record.
    switch (gesture) {
    case Gesture::KeyUpToAny:
        QTest::keyClick(types, Qt::Key_Up);
        QCOMPARE(types->currentText(), QString("any"));
        break;
    case Gesture::KeyDownToPes:
        QTest::keyClick(types, Qt::Key_Down);
        QCOMPARE(b.shown(), (QStringList{"/d/a.pes", "/d/b.PES"}));
        break;
    case Gesture::ProgrammaticType:
        types->setCurrentText("jef");
        break;
    case Gesture::FavouritesOn:
        b.bar->form().favoritesButton->click();
        break;
    case Gesture::FavouritesOnOff:
        b.bar->form().favoritesButton->click();
        b.bar->form().favoritesButton->click();
        break;
    case Gesture::ProgrammaticFavourites:
        b.bar->form().favoritesButton->setChecked(true);
        break;
    case Gesture::Refresh:
        b.bar->form().refreshButton->click();
        break;
    }
    // These records are written at once, without details and without starting the onboarding
    // timer.
    QCOMPARE(recorded.actions, records);
    for (const auto& details : std::as_const(recorded.details))
        QVERIFY(details.isEmpty());
    QVERIFY(!b.bar->onboardingTimer()->isActive());
}

// In the recorded text, letters and digits of any script become x, while spaces, punctuation and
// emoji stay. tulpe with two backspaces leaves tul, that is xxx, and ab with two backspaces leaves
// an empty string.
void TestFilterBar::searchRecordsOncePerPause_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<QString>("record");

    QTest::newRow("letters and digits")
        << "Rosé 2024!" << 0 << "FilterBar|search text: 'xxxx xxxx!'";
    QTest::newRow("corrected") << "tulpe" << 2 << "FilterBar|search text: 'xxx'";
    QTest::newRow("punctuation kept") << "a-b_c.d" << 0 << "FilterBar|search text: 'x-x_x.x'";
    QTest::newRow("other scripts") << "Роза 薔薇" << 0 << "FilterBar|search text: 'xxxx xx'";
    QTest::newRow("emoji kept") << "🌹 a1" << 0 << "FilterBar|search text: '🌹 xx'";
    QTest::newRow("cleared again") << "ab" << 2 << "FilterBar|search text: ''";
}

void TestFilterBar::searchRecordsOncePerPause()
{
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(QString, record);

    Bar b;
    RecordedActions recorded;
    QLineEdit* search = b.bar->form().searchTextLineEdit;
    // One key press per character, as a keyboard of any script gives them.
    for (uint codePoint : typed.toUcs4())
        QTest::sendKeyEvent(QTest::Click, search, Qt::Key_unknown,
                            QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1),
                            Qt::NoModifier);
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(search, Qt::Key_Backspace);
    // Onboarding waits for the pause.
    QVERIFY(recorded.actions.isEmpty());
    QVERIFY(b.bar->onboardingTimer()->isActive());
    // The pause lasts 800 ms from the last key press.
    QCOMPARE(b.bar->onboardingTimer()->interval(), 800);
    // The pause is shortened, not waited for: its end is what counts.
    b.bar->onboardingTimer()->setInterval(1);
    QTRY_COMPARE(recorded.actions, QStringList{record});
    QVERIFY(recorded.details.at(0).isEmpty());

    // Text the program sets is no user typing.
    search->setText("Other");
    // Setting the text from the program stops the pending pause and adds no record.
    QVERIFY(!b.bar->onboardingTimer()->isActive());
    QCOMPARE(recorded.actions, QStringList{record});
}

// A new action ends a pending pause. Opening the size panel first writes the search record for
// ab1, then its own. The size change then waits until the next key press ends its pause. The flush
// finally records ab1c as xxxx, four records in all.
void TestFilterBar::anotherActionEndsThePause()
{
    Bar b;
    RecordedActions recorded;
    QTest::keyClicks(b.bar->form().searchTextLineEdit, "ab1");
    b.bar->form().sizeFilterButton->click();
    QCOMPARE(recorded.actions, (QStringList{"FilterBar|search text: 'xxx'",
                                            "FilterBar|opened size filter"}));
    b.combo("minWidthCombo")->setCurrentText("100");
    QTest::keyClicks(b.bar->form().searchTextLineEdit, "c");
    QCOMPARE(recorded.actions.last(), QString("FilterBar|size filter: w >= 100 mm"));
    b.bar->flushOnboardingRecord();
    QCOMPARE(recorded.actions.last(), QString("FilterBar|search text: 'xxxx'"));
    QCOMPARE(recorded.actions.size(), 4);
    QVERIFY(!b.bar->onboardingTimer()->isActive());
}

// Bounds are recorded in whole millimetres: 50.4 gives 50, 60,6 gives 61, and 3.9 in = 99.06 mm
// gives 99. Rotation without any bound counts as none.
void TestFilterBar::sizeFilterRecords_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QStringList>("bounds"); // min width, max width, min height, max height
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<QString>("details");

    QTest::newRow("lower width") << false << QStringList{"100", "any", "any", "any"} << false
                                 << "w >= 100 mm";
    QTest::newRow("width between") << false << QStringList{"90", "130", "any", "any"} << false
                                   << "90 <= w <= 130 mm";
    QTest::newRow("upper height") << false << QStringList{"any", "any", "any", "255"} << false
                                  << "h <= 255 mm";
    QTest::newRow("both axes, whole millimetres")
        << false << QStringList{"100", "any", "50.4", "60,6"} << false
        << "w >= 100 mm; 50 <= h <= 61 mm";
    QTest::newRow("rotated") << false << QStringList{"100", "any", "any", "any"} << true
                             << "w >= 100 mm; rotated";
    QTest::newRow("inches recorded in millimetres")
        << true << QStringList{"3.9", "any", "any", "any"} << false << "w >= 99 mm";
    QTest::newRow("rotated without bounds") << false << QStringList{"any", "any", "any", "any"}
                                            << true << "none";
}

void TestFilterBar::sizeFilterRecords()
{
    QFETCH(bool, imperial);
    QFETCH(QStringList, bounds);
    QFETCH(bool, rotated);
    QFETCH(QString, details);
    {
        GlobalSettings settings;
        settings.setImperialUnits(imperial);
    }
    Bar b;
    RecordedActions recorded;
    b.bar->form().sizeFilterButton->click();
    const char* combos[] = {"minWidthCombo", "maxWidthCombo", "minHeightCombo", "maxHeightCombo"};
    for (int i = 0; i < 4; ++i)
        b.combo(combos[i])->setCurrentText(bounds.at(i));
    b.bar->sizePanel()->findChild<QCheckBox*>("allowRotatedCheckBox")->setChecked(rotated);
    // Only the opening is recorded at once; the five edits wait for the pause.
    QCOMPARE(recorded.actions, QStringList{"FilterBar|opened size filter"});
    QVERIFY(b.bar->onboardingTimer()->isActive());
    b.bar->flushOnboardingRecord();
    // Every step of the edit ends in one record with the last range.
    QCOMPARE(recorded.actions, (QStringList{"FilterBar|opened size filter",
                                            "FilterBar|size filter: " + details}));
    QVERIFY(recorded.details.at(1).isEmpty());

    // The same range again is not news.
    b.bar->applyActiveFilter();
    QVERIFY(!b.bar->onboardingTimer()->isActive());
    QCOMPARE(recorded.actions.size(), 2);
}

// Closing the panel ends the pending pause, so the 100 mm bound is recorded at once. The next
// pause then reports none, because a closed panel applies no bound. Reopening brings the kept
// bound back and reports it again.
void TestFilterBar::closingAndReopeningTheSizePanel()
{
    Bar b;
    RecordedActions recorded;
    QPushButton* button = b.bar->form().sizeFilterButton;
    button->click();
    b.combo("minWidthCombo")->setCurrentText("100");
    button->click();
    QCOMPARE(recorded.actions.last(), QString("FilterBar|size filter: w >= 100 mm"));
    b.bar->flushOnboardingRecord();
    QCOMPARE(recorded.actions.last(), QString("FilterBar|size filter: none"));
    button->click();
    b.bar->flushOnboardingRecord();
    QCOMPARE(recorded.actions,
             (QStringList{"FilterBar|opened size filter", "FilterBar|size filter: w >= 100 mm",
                          "FilterBar|size filter: none", "FilterBar|opened size filter",
                          "FilterBar|size filter: w >= 100 mm"}));

    // Clearing every filter closes the panel, which the next pause reports.
    emit b.filter->clearAllFilters();
    b.bar->flushOnboardingRecord();
    QCOMPARE(recorded.actions.last(), QString("FilterBar|size filter: none"));
}

QY_TEST_MAIN(TestFilterBar)
#include "test_filter_bar.moc"
