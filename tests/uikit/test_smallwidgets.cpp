/*
 * Tests a handful of small widgets by painting them into images and reading back pixels, tooltips
 * and sizes. ElidedLabel is checked for its static word wrapping at a limit of 100, its elision
 * per mode, its automatic tooltip and its size hints. GSpinner is checked for its fixed frame set
 * and for a frame counter that advances as it paints. GIconWidget, GImageButton and
 * GSeparatorWidget get one look each. Each test builds its widgets on the stack and paints them
 * through grab, so state that changes while painting is read only after a paint.
 */
#include "uikit/ElidedLabel.h"
#include "uikit/GIconWidget.h"
#include "uikit/GImageButton.h"
#include "uikit/GSeparatorWidget.h"
#include "uikit/GSpinner.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QPainter>
#include <QTextDocument>
#include <QtTest>

namespace {

// Builds count words of `letters` copies of one letter, cycling a to z, joined by single blanks;
// words(3, 2) gives "aa bb cc", and the length is count * letters + count - 1.
QString words(int count, int letters)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString(letters, QLatin1Char('a' + i % 26));
    return list.join(QLatin1Char(' '));
}

// Paints the widget once, as the window system would.
QImage paint(QWidget* widget)
{
    // grab runs the widget's paintEvent even when it is not shown, so the tooltip and spinner
    // state it updates can be read right after.
    return widget->grab().toImage();
}

// Compares colours exactly, so any antialiased edge pixel counts as ink; it stops at the first
// one.
bool hasInk(const QImage& image, const QColor& background)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background)
                return true;
        }
    }
    return false;
}

// Counts every pixel that differs from the background, so two paints of the same text can be
// compared for clipped ink.
int inkPixels(const QImage& image, const QColor& background)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background)
                ++count;
        }
    }
    return count;
}

} // namespace

class TestSmallWidgets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wrapText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // twelve is 12 nine-letter words, 108 letters; the first 11 words hold 99 letters, and the
        // twelfth, spelled with 'l' because 'a' + 11 is 'l', would make 108 > 100, so it goes to a
        // second line.
        const QString twelve = words(12, 9);
        QString wrapped = words(11, 9) + QLatin1Char('\n') + QString(9, QLatin1Char('l'));
        // A single word under the limit comes back unchanged.
        QTest::newRow("99 characters") << QString(99, QLatin1Char('x')) << QString(99, QLatin1Char('x'));
        QTest::newRow("twelve nine-letter words") << twelve << wrapped;
        // 100 characters whose words hold 91 letters: the blanks do not count.
        const QString hundred = words(9, 9) + QLatin1Char(' ') + QString(10, QLatin1Char('z'));
        QTest::newRow("100 characters, 91 letters") << hundred << hundred;
        // A single word longer than the limit is never split; it stays whole on its line.
        QTest::newRow("one long word") << QString(150, QLatin1Char('w')) << QString(150, QLatin1Char('w'));
        // Each line between existing breaks is wrapped on its own, and the empty line between them
        // is kept.
        QTest::newRow("line breaks kept, each line wrapped")
            << twelve + QStringLiteral("\n\nshort") << wrapped + QStringLiteral("\n\nshort");
        // "ab" plus the 120-letter word passes 100, so the break comes before it; the word alone
        // is already over 100, so "cd" breaks onto a line of its own too.
        QTest::newRow("long word moves to its own line")
            << QStringLiteral("ab ") + QString(120, QLatin1Char('w')) + QStringLiteral(" cd")
            << QStringLiteral("ab\n") + QString(120, QLatin1Char('w')) + QStringLiteral("\ncd");
    }
    void wrapText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ElidedLabel::wrapText(text, 100), expected);
    }

    void wrapTextKeepsEmptyWords()
    {
        // Two blanks give an empty word; the line never starts with a blank.
        const QString text = QString(60, 'a') + QStringLiteral("  ") + QString(60, 'b');
        // The a-word and the empty word hold 60 letters, and adding the 60 b's would give 120, so
        // the break comes after the blank that ends the empty word.
        QCOMPARE(ElidedLabel::wrapText(text, 100),
                 QString(60, 'a') + QStringLiteral(" \n") + QString(60, 'b'));
    }

    void elidesOnlyWhenNarrow()
    {
        ElidedLabel label(QStringLiteral("A rather long folder name for a label"));
        // The constructor must size the label to its size hint, or this fails before any resize.
        QCOMPARE(label.size(), label.sizeHint());
        label.resize(label.sizeHint().width() + 40, label.sizeHint().height());
        paint(&label);
        // Wider than its hint the text fits, so no tooltip is set.
        QVERIFY(label.toolTip().isEmpty());
        // Narrowed with the same text: the tooltip follows only a change of text.
        label.resize(40, label.height());
        paint(&label);
        QVERIFY(label.toolTip().isEmpty());
        // Changing the text while the label is narrow makes the next paint set the full text as
        // tooltip.
        label.setText(QStringLiteral("Another rather long folder name"));
        paint(&label);
        QCOMPARE(label.toolTip(), QStringLiteral("Another rather long folder name"));
    }

    void firstPaintNarrowSetsTheTooltip()
    {
        ElidedLabel label(QStringLiteral("first\n second"));
        // The hint width measures the text with the line break and following blank collapsed into
        // one blank, plus the left and right margins.
        QCOMPARE(label.sizeHint().width(),
                 QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("first second"))
                     + label.contentsMargins().left() + label.contentsMargins().right());
        label.resize(20, label.height());
        paint(&label);
        // The tooltip holds the unsimplified text.
        QCOMPARE(label.toolTip(), QStringLiteral("first\n second"));
    }

    void explicitTooltipIsKept()
    {
        ElidedLabel label(QStringLiteral("some text that will not fit"));
        label.setToolTip(QStringLiteral("mine"));
        label.resize(20, label.height());
        paint(&label);
        QCOMPARE(label.toolTip(), QStringLiteral("mine"));
        // Clearing the explicit tooltip lets the automatic one come back at the next change of
        // text.
        label.setToolTip(QString());
        label.setText(QStringLiteral("other text that will not fit"));
        paint(&label);
        QCOMPARE(label.toolTip(), QStringLiteral("other text that will not fit"));
    }

    void automaticTooltipShowsMarkupAsWritten()
    {
        const QString text = QStringLiteral("<b>Roses</b> and a much longer name that does not fit");
        ElidedLabel label(text);
        label.resize(60, label.height());
        paint(&label);
        QTextDocument document;
        // The tooltip is read as HTML; its plain text only equals the raw text if the markup was
        // escaped, so "<b>" must show as written and not make the word bold.
        document.setHtml(label.toolTip());
        QCOMPARE(document.toPlainText(), text);
    }

    void shownTextFollowsTheWidth_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("ellipsisAfter");
        QTest::newRow("right") << int(Qt::ElideRight) << "The start";
        QTest::newRow("middle") << int(Qt::ElideMiddle) << "The";
    }
    void shownTextFollowsTheWidth()
    {
        QFETCH(int, mode);
        QFETCH(QString, ellipsisAfter);
        const QString text = QStringLiteral("The start of a long name, and its end.pes");
        ElidedLabel label(text, nullptr, Qt::TextElideMode(mode));
        QCOMPARE(label.shownText(), text);
        // Half the hint width forces elision; shownText is worked out from the current width
        // without a paint.
        label.resize(label.sizeHint().width() / 2, label.height());
        const QString shown = label.shownText();
        // The elided text must fit inside the contents rectangle.
        QVERIFY(QFontMetrics(label.font()).horizontalAdvance(shown) <= label.contentsRect().width());
        QVERIFY2(shown.startsWith(ellipsisAfter), qPrintable(shown));
        // Right elision drops the end, while middle elision keeps both the start and the "end.pes"
        // tail.
        QCOMPARE(shown.endsWith(QStringLiteral("end.pes")), mode == Qt::ElideMiddle);
        // Either the single ellipsis character or three dots is accepted.
        QVERIFY2(shown.contains(QChar(0x2026)) || shown.contains(QStringLiteral("...")),
                 qPrintable(shown));
    }

    // Marks above capitals can rise beyond the ascent a font declares, and letters from
    // fallback fonts beyond this font's: the line is as tall as the ink of its text, and
    // painted at its size hint it shows all the ink it shows with room to spare.
    void tallLettersAreNotCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::newRow("accents, middle")
            << QStringLiteral("\u00c9\u00c5\u00d6\u00dc_\u0124_accents_top.dst")
            << int(Qt::ElideMiddle);
        QTest::newRow("accents, right")
            << QStringLiteral("\u00c9t\u00e9 \u00c0 \u0124\u00f4tel") << int(Qt::ElideRight);
        QTest::newRow("Japanese") << QStringLiteral(
                                         "\u523a\u7e4d\u306e\u30c7\u30b6\u30a4\u30f3.pes")
                                  << int(Qt::ElideMiddle);
    }
    void tallLettersAreNotCut()
    {
        QFETCH(QString, text);
        QFETCH(int, mode);
        ElidedLabel label(text, nullptr, Qt::TextElideMode(mode));
        const QMargins margins = label.contentsMargins();
        // tightBoundingRect measures the glyphs' actual ink, which can exceed the font's ascent
        // plus descent.
        const QRectF ink = QFontMetricsF(label.font()).tightBoundingRect(text);
        // The hint's content height, its height minus top and bottom margins, must cover the ink
        // height.
        QVERIFY2(
            label.sizeHint().height() - margins.top() - margins.bottom() >= ink.height(),
            qPrintable(QStringLiteral("%1 < %2").arg(label.sizeHint().height()).arg(ink.height())));
        const QColor background = label.palette().color(QPalette::Window);
        label.resize(label.sizeHint());
        const int fitting = inkPixels(paint(&label), background);
        // The same text painted 40 pixels taller cannot be clipped vertically; equal ink counts
        // show nothing was cut at the hint size.
        label.resize(label.sizeHint() + QSize(0, 40));
        const int roomy = inkPixels(paint(&label), background);
        // Guards against a blank paint making the equality true with zero on both sides.
        QVERIFY(roomy > 0);
        QCOMPARE(fitting, roomy);
    }

    void minimumWidthIsCapped()
    {
        ElidedLabel label(QString(300, QLatin1Char('m')));
        const QMargins m = label.contentsMargins();
        // For 300 letters the minimum width is capped at 100 plus horizontal margins, while the
        // size hint stays wider.
        QCOMPARE(label.minimumSizeHint().width(), 100 + m.left() + m.right());
        QVERIFY(label.sizeHint().width() > 100);
        // With ElideNone the label sizes itself exactly like a plain QLabel.
        ElidedLabel plain(QStringLiteral("x"), nullptr, Qt::ElideNone);
        QLabel reference(QStringLiteral("x"));
        QCOMPARE(plain.sizeHint(), reference.sizeHint());
    }

    void spinnerStartsStopsAndKeepsItsFrame()
    {
        GSpinner spinner;
        // The spinner is fixed at 18 by 18, with 24 frames of that size; frameIndex -1 means
        // stopped, and a stopped spinner paints nothing.
        QCOMPARE(spinner.size(), QSize(18, 18));
        QCOMPARE(spinner.minimumSize(), QSize(18, 18));
        QCOMPARE(spinner.maximumSize(), QSize(18, 18));
        QCOMPARE(spinner.frames().size(), 24);
        QCOMPARE(spinner.frames().first().size(), QSize(18, 18));
        QCOMPARE(spinner.frameIndex(), -1);
        QVERIFY(!hasInk(paint(&spinner), spinner.palette().color(QPalette::Window)));

        spinner.start();
        QCOMPARE(spinner.frameIndex(), 0);
        // Each paint draws the current frame and then advances the index, so 0 becomes 1.
        QVERIFY(hasInk(paint(&spinner), spinner.palette().color(QPalette::Window)));
        QCOMPARE(spinner.frameIndex(), 1);
        // A second start while running leaves the index alone instead of restarting at 0.
        spinner.start();
        QCOMPARE(spinner.frameIndex(), 1);
        spinner.stop();
        QCOMPARE(spinner.frameIndex(), -1);
        QVERIFY(!spinner.isRunning());
        QVERIFY(!hasInk(paint(&spinner), spinner.palette().color(QPalette::Window)));
    }

    void spinnerFramesTurn()
    {
        GSpinner spinner;
        // Frames 0 and 6 must differ, so the frames are not all one image.
        QVERIFY(spinner.frames().at(0).toImage() != spinner.frames().at(6).toImage());
    }

    void spinnerWrapsAfterTheLastFrame()
    {
        GSpinner spinner;
        spinner.start();
        // From index 0, 24 paints step through every frame and wrap back: 24 mod 24 is 0.
        for (int i = 0; i < 24; ++i)
            paint(&spinner);
        QCOMPARE(spinner.frameIndex(), 0);
    }

    void iconWidgetFillsItsArea()
    {
        QPixmap red(4, 4);
        red.fill(Qt::red);
        GIconWidget widget;
        widget.resize(16, 16);
        widget.setIcon(QIcon(red));
        // A 4 by 4 icon in a 16 by 16 widget is scaled up, so both corner pixels are red.
        const QImage image = paint(&widget);
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(image.pixelColor(15, 15), QColor(Qt::red));
    }

    void imageButtonIsFlat()
    {
        QPixmap red(4, 4);
        red.fill(Qt::red);
        GImageButton button{QIcon(red)};
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        QVERIFY(!button.icon().isNull());
        // The style sheet must match exactly: a borderless transparent button with the palette's
        // light colour on hover.
        QCOMPARE(button.styleSheet(),
                 QStringLiteral("QToolButton { background-color: transparent; border: 0 }"
                                "QToolButton:hover { background-color: palette(light) }"));
    }

    void separatorIsTwoFadingRows()
    {
        GSeparatorWidget separator;
        QCOMPARE(separator.maximumHeight(), 2);
        QCOMPARE(separator.minimumSizeHint(), QSize(1, 2));
        separator.resize(100, 2);
        // Rendering into a transparent ARGB image with DrawChildren but no DrawWindowBackground
        // lands only what the separator paints itself.
        QImage image(100, 2, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        separator.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const QColor top = image.pixelColor(50, 0);
        const QColor bottom = image.pixelColor(50, 1);
        // The top row is dark and the bottom row light, both mostly opaque at the middle.
        QVERIFY(top.alpha() > 150 && top.red() < 10);
        QVERIFY(bottom.alpha() > 150 && bottom.red() > 245);
        // Alpha rises along the width: near transparent at x 0, near opaque at x 99.
        QVERIFY(image.pixelColor(0, 0).alpha() < 10);
        QVERIFY(image.pixelColor(99, 1).alpha() > 240);
    }
};

QY_TEST_MAIN(TestSmallWidgets)
#include "test_smallwidgets.moc"
