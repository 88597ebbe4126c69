/*
 * Tests GWidgetStyles, which keeps the application style sheet and registered per-widget style
 * sheets in step with the palette's light or dark mode, along with fixed colour helpers from
 * GWidgetStyles and PvwMacOS26Style. initTestCase installs the styles once, with a global-sheet
 * function that counts its calls, under a temporary home. init resets the light palette before
 * each slot, so every slot starts in light mode and a switch to the dark palette is what triggers
 * recomputation. GWidgetStyles keeps its colours and registrations in static members, so slots
 * that register a widget clear it again before they end.
 */
#include "support/TempHome.h"
#include "uikit/GWidgetStyles.h"
#include "uikit/PvwMacOS26Style.h"

#include "foundation/GSettingsBase.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "palette_fixture.h"

#include <memory>

namespace {



// Counts calls of the global sheet function, so tests can see exactly when the application sheet
// is rebuilt.
int globalCalls = 0;
QString countingGlobal()
{
    ++globalCalls;
    return GWidgetStyles::GlobalStyle();
}

} // namespace

class TestWidgetStyles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // This is the only init that takes effect; later calls are expected to change nothing.
    void initTestCase()
    {
        // The temporary home lives for the whole run and is released in cleanupTestCase, so
        // settings written by the slots never leave it.
        mHome = std::make_unique<TempHome>();
        QApplication::setPalette(lightPalette());
        GWidgetStyles::init(qApp, &countingGlobal);
        // Installing the styles builds the application sheet once, right away.
        QCOMPARE(globalCalls, 1);
        QVERIFY(qApp->styleSheet().contains(GWidgetStyles::Window_HighContrastColor));
        QVERIFY(!GWidgetStyles::Window_HighContrastColor.isEmpty());
    }
    void init() { QApplication::setPalette(lightPalette()); }
    void cleanupTestCase() { mHome.reset(); }

    void secondInitChangesNothing()
    {
        const QString before = qApp->styleSheet();
        // A second init with a different sheet function must be ignored, leaving the first sheet
        // in place.
        GWidgetStyles::init(qApp, [] { return QStringLiteral("QWidget { color: red }"); });
        QCOMPARE(qApp->styleSheet(), before);
    }

    void coloursFollowTheWindow_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QStringList>("expected");
        // The expected values are derived from the window colours #ececec and #323232 with darker
        // and lighter; for example, darker(150) divides the brightness by 1.5, so 236 becomes
        // about 157.
        const QColor light("#ececec");
        const QColor dark("#323232");
        QTest::newRow("light") << false
                               << QStringList{"#ffffff", light.darker(102).name(),
                                              light.darker(105).name(), light.darker(115).name(),
                                              light.darker(150).name()};
        QTest::newRow("dark") << true
                              << QStringList{"#6b6b6b", dark.lighter(125).name(),
                                             dark.darker(70).name(), dark.lighter(200).name(),
                                             dark.lighter(250).name()};
    }
    void coloursFollowTheWindow()
    {
        QFETCH(bool, dark);
        QFETCH(QStringList, expected);
        // Setting the palette alone must flip the dark-mode flag and recompute all five colours.
        QApplication::setPalette(dark ? darkPalette() : lightPalette());
        QCOMPARE(GWidgetStyles::mDarkMode, dark);
        const QStringList actual{GWidgetStyles::Window_ButtonColor,
                                 GWidgetStyles::Window_TitleHoverColor,
                                 GWidgetStyles::Window_LowContrastColor,
                                 GWidgetStyles::Window_MediumContrastColor,
                                 GWidgetStyles::Window_HighContrastColor};
        QCOMPARE(actual, expected);
        if (dark)
            QVERIFY(QColor(GWidgetStyles::Window_HighContrastColor).lightness() > 0x32);
    }

    void registrationNeedsALowerCaseColour_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("registered");
        // Only a lower-case hex colour in the sheet causes registration; the same kind of sheet
        // with upper-case digits is not registered unless force is true.
        QTest::newRow("lower-case literal") << "QLabel { color: #a0a0a0 }" << false << true;
        QTest::newRow("upper-case literal") << "QLabel { color: #A0B0C0 }" << false << false;
        QTest::newRow("no colour") << "QLabel { padding: 2px }" << false << false;
        QTest::newRow("forced") << "QLabel { padding: 2px }" << true << true;
    }
    void registrationNeedsALowerCaseColour()
    {
        QFETCH(QString, sheet);
        QFETCH(bool, force);
        QFETCH(bool, registered);
        QLabel label;
        GWidgetStyles::set(&label, [sheet] { return sheet; }, force);
        // The sheet is applied whether or not the widget is registered.
        QCOMPARE(label.styleSheet(), sheet);
        QCOMPARE(GWidgetStyles::isRegistered(&label), registered);
        // clear both empties the widget's sheet and drops its registration.
        GWidgetStyles::clear(&label);
        QVERIFY(label.styleSheet().isEmpty());
        QVERIFY(!GWidgetStyles::isRegistered(&label));
    }

    void onlyARealFlipReappliesSheets()
    {
        QLabel label;
        int calls = 0;
        // The sheet function runs once at registration and again on each mode flip, so calls
        // counts the flips.
        GWidgetStyles::set(&label, [&calls] {
            ++calls;
            return QStringLiteral("QLabel { color: %1 }").arg(GWidgetStyles::Window_HighContrastColor);
        });
        QCOMPARE(calls, 1);
        const QString lightSheet = label.styleSheet();
        const int globalBefore = globalCalls;
        const QString lowBefore = GWidgetStyles::Window_LowContrastColor;

        // Another accent colour keeps the mode: nothing is recomputed.
        QPalette accent = lightPalette();
        accent.setColor(QPalette::Window, QColor("#d0d0d0"));
        QApplication::setPalette(accent);
        QCOMPARE(calls, 1);
        QCOMPARE(globalCalls, globalBefore);
        // With no flip, neither the widget sheet, the global sheet nor the derived colours are
        // recomputed.
        QCOMPARE(GWidgetStyles::Window_LowContrastColor, lowBefore);

        QApplication::setPalette(darkPalette());
        // The flip to dark reruns the widget's function once and the global function once.
        QCOMPARE(calls, 2);
        QCOMPARE(globalCalls, globalBefore + 1);
        QVERIFY(label.styleSheet() != lightSheet);
        QVERIFY(qApp->styleSheet().contains(GWidgetStyles::Window_HighContrastColor));
        GWidgetStyles::clear(&label);
    }

    void unregisteredSetKeepsAnEarlierRegistration()
    {
        QLabel label;
        // The first set carries a lower-case colour and is registered; the second has no colour.
        GWidgetStyles::set(&label, [] { return QStringLiteral("QLabel { color: #112233 }"); });
        GWidgetStyles::set(&label, [] { return QStringLiteral("QLabel { padding: 1px }"); });
        QVERIFY(GWidgetStyles::isRegistered(&label));
        QApplication::setPalette(darkPalette());
        // After the flip the first function is reapplied, overwriting the padding sheet, so the
        // earlier registration was kept.
        QCOMPARE(label.styleSheet(), QStringLiteral("QLabel { color: #112233 }"));
        GWidgetStyles::clear(&label);
    }

    void destroyedWidgetsAreDroppedAtTheNextFlip()
    {
        auto* label = new QLabel;
        GWidgetStyles::set(label, [] { return QStringLiteral("QLabel { color: #112233 }"); });
        QVERIFY(GWidgetStyles::isRegistered(label));
        // The pointer is kept only as an address to query the registry; it is never dereferenced.
        QWidget* address = label;
        delete label;
        QApplication::setPalette(darkPalette());
        // The deleted widget is no longer registered after the flip, which is when dead entries
        // are dropped.
        QVERIFY(!GWidgetStyles::isRegistered(address));
    }

    void helpBoxStyle_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("background");
        // The type picks a background from a table; each mode has its own table.
        QTest::newRow("info light") << 0 << false << "#daedf6";
        QTest::newRow("warning light") << 1 << false << "#fcf8e4";
        QTest::newRow("error dark") << 2 << true << "#993d3d";
        // Type 3 lies past the table and gives the same background as type 0 in light mode; -1 is
        // checked in dark mode.
        QTest::newRow("past the table") << 3 << false << "#daedf6";
        QTest::newRow("negative") << -1 << true << "#3d7999";
    }
    void helpBoxStyle()
    {
        QFETCH(int, type);
        QFETCH(bool, dark);
        QFETCH(QString, background);
        QApplication::setPalette(dark ? darkPalette() : lightPalette());
        // Every help box gets the current high-contrast colour as its top border.
        QCOMPARE(GWidgetStyles::HelpBoxStyle(type),
                 QStringLiteral("GHelpBox { background: %1; border-top: 1px solid %2 }")
                     .arg(background, GWidgetStyles::Window_HighContrastColor));
        QCOMPARE(GWidgetStyles::HelpBoxLinkColor(), dark ? QStringLiteral("#98c3ff")
                                                         : QStringLiteral("#094fd1"));
    }

    void lineEditErrorFollowsTheMode()
    {
        // init has set the light palette, so the error style carries the light error colour here.
        QVERIFY(GWidgetStyles::LineEdit_ErrorStyle().contains(QStringLiteral("#f2dede")));
        QApplication::setPalette(darkPalette());
        QVERIFY(GWidgetStyles::LineEdit_ErrorStyle().contains(QStringLiteral("#993d3d")));
    }

    void fieldStyleDependsOnTheDesignSetting()
    {
        const QString expected =
            QStringLiteral("QTextEdit:!read-only, QPlainTextEdit:!read-only { background-color: %1; }")
                .arg(PvwMacOS26Style::fieldColor(Qt::white).name());
        // By default the field style sets the background of editable text edits to the field
        // colour derived from white, and the global sheet ends with it.
        QCOMPARE(GWidgetStyles::TextEdit_FieldStyle(), expected);
        QVERIFY(GWidgetStyles::GlobalStyle().endsWith(expected));
        {
            // The settings object is scoped so the value is written before the style is read
            // again.
            GSettingsBase settings;
            settings.setValue(QStringLiteral("uiDesignRequiresCompatibility"), true);
        }
        // With the compatibility setting on, the field style is empty.
        QVERIFY(GWidgetStyles::TextEdit_FieldStyle().isEmpty());
        // Removing the key restores the default for the slots that follow.
        GSettingsBase().remove(QStringLiteral("uiDesignRequiresCompatibility"));
    }

    void customDarkPaletteIsDark()
    {
        const QPalette palette = GWidgetStyles::customDarkPalette();
        QCOMPARE(palette.color(QPalette::Window), QColor("#323232"));
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::WindowText), QColor("#7f7f7f"));
        QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(palette.color(QPalette::ToolTipBase), QColor("#141414"));
        QCOMPARE(palette.color(QPalette::Link), QColor("#2a82da"));
    }

    void fieldColor_data()
    {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("field");
        // White maps to 235 grey and black to 28 grey; only rgb() is compared, so alpha is
        // ignored.
        QTest::newRow("white") << QColor(Qt::white) << QColor(235, 235, 235);
        QTest::newRow("black") << QColor(Qt::black) << QColor(28, 28, 28);
    }
    void fieldColor()
    {
        QFETCH(QColor, base);
        QFETCH(QColor, field);
        QCOMPARE(PvwMacOS26Style::fieldColor(base).rgb(), field.rgb());
    }

private:
    std::unique_ptr<TempHome> mHome;
};

QY_TEST_MAIN(TestWidgetStyles)
#include "test_widgetstyles.moc"
