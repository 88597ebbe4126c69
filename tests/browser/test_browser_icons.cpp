#include "uikit/IconColorTable.h"
#include "uikit/Icons.h"
#include "support/main/TestMain.h"

#include <QColor>
#include <QDirIterator>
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

// The small grey icons of the side bars, the folder tree and the filter bar, drawn in the dark
// mode's colours on its button face, stand out as much as text must (4.5:1).
class TestBrowserIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(browser_icons);
        Q_INIT_RESOURCE(tag_icons);
        Icons::registerResources();
    }
    void visibleInDarkMode_data();
    void visibleInDarkMode();
    void greysFollowTheScheme();
};

void TestBrowserIcons::visibleInDarkMode_data()
{
    QTest::addColumn<QString>("icon");
    for (const char* name : {"small_add", "small_refresh", "small_all", "small_clear",
                             "small_clear_alt", "small_rename", "small_tag", "small_tag_off",
                             "small_trash", "folder_gray", "small_favorite_off"})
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
        QVERIFY2(contrast(colour, face) >= 4.5,
                 qPrintable(QStringLiteral("%1 at %2:1").arg(match.captured(1))
                                .arg(contrast(colour, face), 0, 'f', 1)));
        ++colours;
    }
    QVERIFY(colours > 0);
}

// The icons that follow the colour scheme by recolouring (no "-colored" in the name, no dark
// sibling) draw their greys only in colours of the table: a grey outside it would look the
// same in dark mode as in light mode, faint on the dark faces.
void TestBrowserIcons::greysFollowTheScheme()
{
    static const QRegularExpression token(QStringLiteral("#[0-9a-fA-F]{3,6}\\b"));
    int icons = 0;
    QStringList strays;
    for (const QString& folder : {QStringLiteral(":/icons"), QStringLiteral(":/pvw_icons")}) {
        QDirIterator it(folder, {QStringLiteral("*.svg")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QString dark = path;
            dark.replace(QStringLiteral(".svg"), QStringLiteral("-dark.svg"));
            if (path.contains(QStringLiteral("-colored")) || path.endsWith(QStringLiteral("-dark.svg"))
                || QFile::exists(dark))
                continue;
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QString svg = QString::fromUtf8(file.readAll());
            ++icons;
            for (const QRegularExpressionMatch& match : token.globalMatch(svg)) {
                const QColor colour(match.captured(0));
                const int spread = std::max({colour.red(), colour.green(), colour.blue()})
                    - std::min({colour.red(), colour.green(), colour.blue()});
                if (spread > 16)
                    continue; // a hue of its own, the same in both schemes
                if (!IconColorTable::SvgFileColors.contains(match.captured(0).toLatin1()))
                    strays << path + QLatin1Char(' ') + match.captured(0);
            }
        }
    }
    QVERIFY(icons > 20);
    QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QStringLiteral(", "))));
}

QY_TEST_GUILESS_MAIN(TestBrowserIcons)
#include "test_browser_icons.moc"
