#include "uikit/IconColorTable.h"
#include "support/main/TestMain.h"

#include <QColor>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(const QColor& color)
{
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF())
        + 0.0722 * channel(color.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The small grey icons of the side bars and the filter bar, drawn in the dark mode's colours
// on its button face, stand out as much as graphics must (3:1).
class TestBrowserIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(browser_icons);
        Q_INIT_RESOURCE(tag_icons);
    }
    void visibleInDarkMode_data();
    void visibleInDarkMode();
};

void TestBrowserIcons::visibleInDarkMode_data()
{
    QTest::addColumn<QString>("icon");
    for (const char* name : {"small_add", "small_refresh", "small_all", "small_clear",
                             "small_clear_alt", "small_rename", "small_tag", "small_tag_off",
                             "small_trash"})
        QTest::newRow(name) << QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name));
}

void TestBrowserIcons::visibleInDarkMode()
{
    QFETCH(QString, icon);
    QFile file(icon);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(icon));
    const QString dark = QString::fromUtf8(IconColorTable::recolor(file.readAll(), true, "#000"));
    const QColor face(QStringLiteral("#474747"));
    static const QRegularExpression paint(
        QStringLiteral("(?:stroke|fill)=\"(#[0-9a-fA-F]{3,6})\""));
    int colours = 0;
    for (const QRegularExpressionMatch& match : paint.globalMatch(dark)) {
        const QColor colour(match.captured(1));
        QVERIFY2(contrast(colour, face) >= 3.0,
                 qPrintable(QStringLiteral("%1 at %2:1").arg(match.captured(1))
                                .arg(contrast(colour, face), 0, 'f', 1)));
        ++colours;
    }
    QVERIFY(colours > 0);
}

QY_TEST_GUILESS_MAIN(TestBrowserIcons)
#include "test_browser_icons.moc"
