#include "platform/ColorScheme.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QtTest>

namespace {

QPalette paletteOf(const QColor& window, const QColor& text)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

} // namespace

class TestColorScheme : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { QApplication::setPalette(paletteOf(Qt::white, Qt::black)); }

    void judgesFromPalette_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << QColor("#ececec") << QColor("#000000") << false;
        QTest::newRow("dark") << QColor("#323232") << QColor("#ffffff") << true;
        QTest::newRow("dim text on grey") << QColor("#808080") << QColor("#202020") << false;
        QTest::newRow("grey text on near black") << QColor("#101010") << QColor("#7f7f7f") << true;
        QTest::newRow("equal dark") << QColor("#202020") << QColor("#202020") << true;
        QTest::newRow("equal light") << QColor("#e0e0e0") << QColor("#e0e0e0") << false;
    }
    void judgesFromPalette()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        QFETCH(bool, dark);
        QCOMPARE(ColorScheme::isDark(paletteOf(window, text)), dark);
    }

    void applicationPaletteDecides()
    {
        QVERIFY(!ColorScheme::isDark());
        QApplication::setPalette(paletteOf(QColor("#323232"), Qt::white));
        QVERIFY(ColorScheme::isDark());
    }

    void onlyARealFlipIsSignalled()
    {
        ColorScheme* scheme = ColorScheme::instance();
        QVERIFY(scheme);
        QCOMPARE(ColorScheme::instance(), scheme);
        QVERIFY(!scheme->lastKnownDark());
        QSignalSpy palettes(scheme, &ColorScheme::paletteChanged);
        QSignalSpy flips(scheme, &ColorScheme::colorSchemeChanged);

        // Another accent colour keeps the mode.
        QPalette accent = paletteOf(Qt::white, Qt::black);
        accent.setColor(QPalette::Highlight, QColor("#ff8800"));
        QApplication::setPalette(accent);
        QCOMPARE(palettes.count(), 1);
        QCOMPARE(flips.count(), 0);

        QApplication::setPalette(paletteOf(QColor("#323232"), Qt::white));
        QCOMPARE(palettes.count(), 2);
        QCOMPARE(flips.count(), 1);
        QCOMPARE(flips.at(0).at(0).toBool(), true);
        QVERIFY(scheme->lastKnownDark());

        // A second dark palette is no flip; going back to light is.
        QApplication::setPalette(paletteOf(QColor("#202020"), QColor("#dddddd")));
        QCOMPARE(flips.count(), 1);
        QApplication::setPalette(paletteOf(Qt::white, Qt::black));
        QCOMPARE(flips.count(), 2);
        QCOMPARE(flips.at(1).at(0).toBool(), false);
    }

    void flipIsSignalledAfterThePaletteChange()
    {
        ColorScheme* scheme = ColorScheme::instance();
        QStringList order;
        QMetaObject::Connection a = connect(scheme, &ColorScheme::paletteChanged, this,
                                            [&order] { order << QStringLiteral("palette"); });
        QMetaObject::Connection b = connect(scheme, &ColorScheme::colorSchemeChanged, this,
                                            [&order] { order << QStringLiteral("flip"); });
        QApplication::setPalette(paletteOf(QColor("#323232"), Qt::white));
        disconnect(a);
        disconnect(b);
        QCOMPARE(order, QStringList({QStringLiteral("palette"), QStringLiteral("flip")}));
    }
};

QY_TEST_MAIN(TestColorScheme)
#include "test_colorscheme.moc"
