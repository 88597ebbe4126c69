/*
 * Tests the icon recolouring table and its recolor function. The file-colour, dark-mode and
 * light-mode columns must line up row for row. SVG fragments are then passed through recolor with
 * a dark flag and an app colour, and the resulting text is compared byte for byte. The data rows
 * cover token boundaries, letter case, colours outside the table, swapped pairs and input that is
 * empty or ends at a colour.
 */
#include "uikit/IconColorTable.h"
#include "support/main/TestMain.h"

#include <QtTest>

class TestIconColorTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tablesAreParallel()
    {
        // The row count is fixed at 28, so adding or removing a table row also means changing this
        // number.
        QCOMPARE(IconColorTable::SvgFileColors.size(), 28);
        QCOMPARE(IconColorTable::DarkModeColors.size(), IconColorTable::SvgFileColors.size());
        // The light column equals the file column, so in light mode only the accent row can change
        // anything, as the recolor rows confirm.
        QCOMPARE(IconColorTable::LightModeColors, IconColorTable::SvgFileColors);
        // Row 0 is the accent, which recolor swaps for the app colour that the caller passes in.
        QCOMPARE(IconColorTable::SvgFileColors.first(), IconColorTable::AccentColor);
    }

    void recolor_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QByteArray>("expected");
        // One fragment holding both the accent and the short white serves the light and the dark
        // rows.
        const QByteArray icon = "<path fill=\"#301466\" stroke=\"#fff\"/>";
        QTest::newRow("light: accent becomes the app colour")
            << icon << false << QByteArray("<path fill=\"#003d7b\" stroke=\"#fff\"/>");
        QTest::newRow("dark: accent and white follow the dark column")
            << icon << true << QByteArray("<path fill=\"#e0e0e0\" stroke=\"#494949\"/>");
        QTest::newRow("dark: long white is a colour of its own")
            << QByteArray("fill:#ffffff;stroke:#fff") << true
            << QByteArray("fill:#ffffff;stroke:#494949");
        QTest::newRow("light: long white unchanged")
            << QByteArray("fill:#ffffff") << false << QByteArray("fill:#ffffff");
        // A short token is replaced only when a complete token matches: "#4444ff" starts with
        // "#444" but stays as it is.
        QTest::newRow("short grey is not a prefix of a longer one")
            << QByteArray("#444 #4444ff #444;") << true << QByteArray("#58595b #4444ff #58595b;");
        QTest::newRow("upper case left alone")
            << QByteArray("#FFF #58595B") << true << QByteArray("#FFF #58595B");
        QTest::newRow("colours outside the table left alone")
            << QByteArray("#123456 #abc") << true << QByteArray("#123456 #abc");
        // The two greys trade places in the dark; neither may be caught twice.
        QTest::newRow("swapped pair stays swapped")
            << QByteArray("#58595b,#bcbec0") << true << QByteArray("#bcbec0,#58595b");
        // Each token is rewritten once in a single pass. Here "#f7f7f7" becomes "#0f0f0f" and
        // "#0f0f0f" becomes "#f7f7f7", and neither result is rewritten a second time.
        QTest::newRow("dark replacement that is itself a file colour")
            << QByteArray("#f7f7f7 #0f0f0f") << true << QByteArray("#0f0f0f #f7f7f7");
        // When "-" follows "#fff", the text is not treated as a colour token.
        QTest::newRow("reference that starts like a colour")
            << QByteArray("fill=\"url(#fff-glow)\"") << true << QByteArray("fill=\"url(#fff-glow)\"");
        QTest::newRow("token at the very end") << QByteArray("a #fff") << true
                                               << QByteArray("a #494949");
        QTest::newRow("lonely hash") << QByteArray("# #") << true << QByteArray("# #");
        QTest::newRow("empty") << QByteArray() << true << QByteArray();
    }
    void recolor()
    {
        QFETCH(QByteArray, svg);
        QFETCH(bool, dark);
        QFETCH(QByteArray, expected);
        QCOMPARE(IconColorTable::recolor(svg, dark, "#003d7b"), expected);
    }

    void everyRowIsApplied()
    {
        for (qsizetype i = 0; i < IconColorTable::SvgFileColors.size(); ++i) {
            // The quote placed after the colour acts as the closing boundary, so every row is
            // checked with a terminated token.
            const QByteArray svg = "x" + IconColorTable::SvgFileColors.at(i) + "\"";
            QCOMPARE(IconColorTable::recolor(svg, true, "#003d7b"),
                     "x" + IconColorTable::DarkModeColors.at(i) + "\"");
        }
    }

    void withoutAppColourTheAccentIsKept()
    {
        // When the app colour is the accent itself, light mode returns the input unchanged.
        QCOMPARE(IconColorTable::recolor("#301466", false, IconColorTable::AccentColor),
                 QByteArray("#301466"));
    }
};

QY_TEST_APPLESS_MAIN(TestIconColorTable)
#include "test_iconcolortable.moc"
