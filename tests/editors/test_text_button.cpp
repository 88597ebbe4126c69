/*
 * Tests a text-only button, the tree view's placeholder, GSliderRange, and GIntEdit. GSliderRange
 * maps slider positions 0 to 9999 onto a value range in one or more segments, and GIntEdit pairs a
 * line edit and a slider over such a range. The tests check size hints, link-mode fonts and
 * colours, placeholder geometry and its fixed font, and painting only while the view is empty.
 * They also check the mapping at segment borders, that it never decreases, clamping, and how typed
 * text is parsed and kept.
 */
#include "editors/GIntEdit.h"
#include "editors/GSliderRange.h"
#include "editors/GTextButton.h"
#include "editors/GTreeView.h"
#include "uikit/GSvgIcon.h"
#include "uikit/Icons.h"
#include "support/main/TestMain.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardItemModel>
#include <QtTest>

#include <cmath>

class TestTextButton : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sizeHintAddsPaddingOnce();
    void defaults();
    void linkModeUnderlinesOnHoverOrFocus();
    void treeSizeHintFromText();
    void treePlaceholderBlock();
    void treePlaceholderFontFixed();
    void treePaintsOnlyWhileEmpty();

    void linearTable();
    void twoHalves();
    void threeSegments();
    void wideRangeDoesNotOverflow();
    void bound();
    void intEditValue_data();
    void intEditValue();
    void intEditKeepsTypedText();
};

// The hint is the text size rounded up plus the padding added once per direction, so 10 and not
// 20. An indent of 7 widens only, giving a width of text plus 17. The minimum hint equals the
// hint.
void TestTextButton::sizeHintAddsPaddingOnce()
{
    GTextButton b(QStringLiteral("No folders yet"));
    b.setPadding(10);
    // The text's size in whole pixels, rounded up.
    const QRectF measured = QFontMetricsF(b.font()).boundingRect(b.text());
    const QSize text(int(std::ceil(measured.width())), int(std::ceil(measured.height())));
    QCOMPARE(b.sizeHint(), QSize(text.width() + 10, text.height() + 10));
    b.setIndent(7);
    QCOMPARE(b.sizeHint(), QSize(text.width() + 17, text.height() + 10));
    QCOMPARE(b.minimumSizeHint(), b.sizeHint());
}

// A new button is centred, with padding 2, indent 0 and link mode off, and click() emits clicked
// once.
void TestTextButton::defaults()
{
    GTextButton b(nullptr);
    QCOMPARE(b.alignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(b.padding(), 2);
    QCOMPARE(b.indent(), 0);
    QVERIFY(!b.linkMode());
    QSignalSpy clicked(&b, &QAbstractButton::clicked);
    b.click();
    QCOMPARE(clicked.size(), 1);
}

// Outside link mode neither font is underlined and the colour is the palette's Text colour. In
// link mode only the font for true is underlined, the colour for false is the palette's Link
// colour, and the two colours differ.
void TestTextButton::linkModeUnderlinesOnHoverOrFocus()
{
    GTextButton b(QStringLiteral("link"));
    QVERIFY(!b.textFont(true).underline());
    QCOMPARE(b.textColor(true), b.palette().color(QPalette::Text));
    b.setLinkMode();
    QVERIFY(b.textFont(true).underline());
    QVERIFY(!b.textFont(false).underline());
    QCOMPARE(b.textColor(false), b.palette().color(QPalette::Link));
    QVERIFY(b.textColor(true) != b.textColor(false));
}

// The width is the placeholder text's advance in the placeholder font plus 20, within one pixel
// for rounding.
void TestTextButton::treeSizeHintFromText()
{
    GTreeView view;
    view.setPlaceholderText(QStringLiteral("No folders yet"));
    const QSize hint = view.sizeHint();
    const QFontMetricsF fm(view.placeholderFont());
    QVERIFY(qAbs(hint.width() - 20 - fm.horizontalAdvance(QStringLiteral("No folders yet"))) <= 1.0);
}

// In a 400x300 area without an icon, the text starts about half its height above the centre line.
// For example, a text height of 20 gives y near 140. The icon case is checked only if the icon
// loaded; then the icon is centred at x 200 and the text starts 11 below icon.bottom(), since
// QRect's bottom is the last row inside.
void TestTextButton::treePlaceholderBlock()
{
    GTreeView view;
    view.setPlaceholderText(QStringLiteral("Empty"));
    QRect icon;
    QPoint text;
    view.placeholderGeometry(QSize(400, 300), &icon, &text);
    QVERIFY(icon.isEmpty());
    const int th = qRound(QFontMetricsF(view.placeholderFont()).height());
    QVERIFY(qAbs(text.y() - (150 - th / 2)) <= 1); // the text alone, centred on its own height
    view.setPlaceholderIcon(GSvgIcon(Icons::SmallColoredInfo));
    view.placeholderGeometry(QSize(400, 300), &icon, &text);
    if (!icon.isEmpty()) {
        QCOMPARE(text.y(), icon.bottom() + 1 + 10); // icon, 10 pixels, then the text
        QVERIFY(qAbs(icon.center().x() - 200) <= 1);
    }
}

// The placeholder font is 1.4 times the application's point size at the time the view is created.
// It does not follow later changes to the application font, and the font is restored afterwards.
void TestTextButton::treePlaceholderFontFixed()
{
    const QFont before = QApplication::font();
    GTreeView view;
    const qreal size = view.placeholderFont().pointSizeF();
    QVERIFY(qAbs(size - before.pointSizeF() * 1.4) < 0.01);
    QFont bigger = before;
    bigger.setPointSizeF(before.pointSizeF() * 2);
    QApplication::setFont(bigger);
    QCOMPARE(view.placeholderFont().pointSizeF(), size);
    QApplication::setFont(before);
}

// Two equal views differ while empty because only one has placeholder text. After one blank row is
// added to each model, both grab to the same image, so the placeholder is painted only while the
// model is empty.
void TestTextButton::treePaintsOnlyWhileEmpty()
{
    GTreeView view;
    view.resize(300, 200);
    QStandardItemModel model;
    view.setModel(&model);
    view.setPlaceholderText(QStringLiteral("No folders yet"));
    const QImage empty = view.grab().toImage();
    GTreeView blank;
    blank.resize(300, 200);
    QStandardItemModel model2;
    blank.setModel(&model2);
    QVERIFY(empty != blank.grab().toImage());
    model.appendRow(new QStandardItem(QString()));
    model2.appendRow(new QStandardItem(QString()));
    QCOMPARE(view.grab().toImage(), blank.grab().toImage());
}

// The default range maps position 0 to 1 and position 9999 to 100. Value 0, below the range, maps
// back to position 0. A double range from 0 to 1 reaches 1.0 exactly at the end.
void TestTextButton::linearTable()
{
    const GSliderRange<int> r;
    QCOMPARE(r.valueForSliderPosition(0), 1);
    QCOMPARE(r.valueForSliderPosition(9999), 100);
    QCOMPARE(r.sliderPositionForValue(100), 9999);
    QCOMPARE(r.sliderPositionForValue(0), 0);
    const GSliderRange<double> d(0.0, 1.0);
    QCOMPARE(d.valueForSliderPosition(9999), 1.0);
}

// With three arguments the middle value sits at the slider's midpoint. Positions 4999 and 5000
// both give 100, and 100 maps back to 4999, with 10 to 100 below the midpoint and 100 to 1000
// above it.
void TestTextButton::twoHalves()
{
    const GSliderRange<int> r(10, 100, 1000);
    QCOMPARE(r.valueForSliderPosition(5000), 100);
    QCOMPARE(r.valueForSliderPosition(4999), 100);
    QCOMPARE(r.sliderPositionForValue(100), 4999);
    QCOMPARE(r.valueForSliderPosition(0), 10);
    QCOMPARE(r.valueForSliderPosition(9999), 1000);
}

// At segment borders the values jump, for example from 109 at 2499 to 129 at 2500. The loop checks
// that no position gives a smaller value than the one before it.
void TestTextButton::threeSegments()
{
    const GSliderRange<int> r(10, 5000, 4, 20, 25, 50, 100);
    QCOMPARE(r.valueForSliderPosition(0), 10);
    QCOMPARE(r.valueForSliderPosition(2499), 109);
    QCOMPARE(r.valueForSliderPosition(2500), 129);
    QCOMPARE(r.valueForSliderPosition(7499), 1128);
    QCOMPARE(r.valueForSliderPosition(7500), 1129);
    QCOMPARE(r.valueForSliderPosition(9999), 5000);
    for (int i = 1; i < 10000; ++i)
        QVERIFY(r.valueForSliderPosition(i) >= r.valueForSliderPosition(i - 1));
}

// Over 0 to 2000000000 each position adds about 200000. A product such as 9999 times 2000000000 is
// far beyond int range, so any overflow would show up as a value that fails to rise. The last
// position must hit the maximum exactly.
void TestTextButton::wideRangeDoesNotOverflow()
{
    const GSliderRange<int> r(0, 2000000000);
    for (int i = 1; i < 10000; ++i)
        QVERIFY(r.valueForSliderPosition(i) > r.valueForSliderPosition(i - 1));
    QCOMPARE(r.valueForSliderPosition(9999), 2000000000);
}

// bound clamps to the default range, so 0 gives 1, 500 gives 100 and 50 stays 50. NaN bounds to
// the minimum, 1.0.
void TestTextButton::bound()
{
    const GSliderRange<int> r;
    QCOMPARE(r.bound(0), 1);
    QCOMPARE(r.bound(500), 100);
    QCOMPARE(r.bound(50), 50);
    const GSliderRange<double> d;
    QCOMPARE(d.bound(qQNaN()), 1.0);
}

// The range is 10 to 1000 with 100 in the middle. A number is taken with or without a percent sign
// and space. Text below the range, beyond int, or made of letters is rejected rather than clamped,
// which leaves 100 and emits nothing.
void TestTextButton::intEditValue_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "250" << true << 250;
    QTest::newRow("percent") << "250 %" << true << 250;
    QTest::newRow("percent tight") << "30%" << true << 30;
    QTest::newRow("below range") << "5" << false << 100;
    QTest::newRow("beyond int") << "99999999999" << false << 100;
    QTest::newRow("letters") << "abc" << false << 100;
}

void TestTextButton::intEditValue()
{
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    QFETCH(int, value);
    GIntEdit edit(nullptr, true);
    edit.setRange(GSliderRange<int>(10, 100, 1000));
    edit.setValue(100);
    QSignalSpy changed(&edit, &GIntEdit::valueChanged);
    edit.lineEdit()->setText(typed);
    emit edit.lineEdit()->textEdited(typed);
    QCOMPARE(changed.size(), taken ? 1 : 0);
    QCOMPARE(edit.value(), value);
    // The slider always sits at the position the range gives for the current value.
    QCOMPARE(edit.slider()->value(), edit.range().sliderPositionForValue(value));
}

// After "250%" is typed, setValue(250) keeps the typed text. setValue(5000) clamps to 1000 and
// rewrites the text as "1000 %". Moving the slider to 0 sets the value to 10 and emits once.
void TestTextButton::intEditKeepsTypedText()
{
    GIntEdit edit(nullptr, true);
    edit.setRange(GSliderRange<int>(10, 100, 1000));
    edit.lineEdit()->setText(QStringLiteral("250%"));
    emit edit.lineEdit()->textEdited(QStringLiteral("250%"));
    edit.setValue(250);
    QCOMPARE(edit.lineEdit()->text(), QStringLiteral("250%"));
    edit.setValue(5000);
    QCOMPARE(edit.value(), 1000);
    QCOMPARE(edit.lineEdit()->text(), QStringLiteral("1000 %"));
    QSignalSpy changed(&edit, &GIntEdit::valueChanged);
    edit.slider()->setValue(0);
    QCOMPARE(edit.value(), 10);
    QCOMPARE(changed.size(), 1);
}

QY_TEST_MAIN(TestTextButton)
#include "test_text_button.moc"
