/*
 * Tests the two custom mac styles, both built on Fusion. The checks cover their names, the heights
 * sizeFromContents returns in normal and small state, and the special treatment of the line edit
 * inside an editable combo box: Fusion's size, a transparent base and no panel. The remaining
 * checks cover the field fill that PE_PanelLineEdit paints, the inset of the line-edit contents
 * and layout spacing. drawPanel renders one panel into a white image so that the tests can read
 * individual pixels.
 */
#include "uikit/PvwMacOS26Style.h"
#include "uikit/PvwMacStyle.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>

#include <memory>

namespace {

// Paints a PE_PanelLineEdit into a 40x24 image filled with white. Any pixel the style leaves
// untouched stays white, which lets a test detect whether anything was drawn at all.
QImage drawPanel(QStyle* style, const QColor& base, const QWidget* widget)
{
    QImage image(40, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QStyleOptionFrame option;
    option.rect = image.rect();
    option.palette.setColor(QPalette::Base, base);
    option.state = QStyle::State_Enabled;
    option.lineWidth = 1;
    QPainter painter(&image);
    // The widget is passed through so the style can tell a combo box's line edit apart from a
    // plain one.
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, widget);
    return image;
}

} // namespace

class TestMacStyles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void overFusionWithTheirNames()
    {
        PvwMacOS26Style modern;
        PvwMacStyle classic;
        QCOMPARE(modern.objectName(), QStringLiteral("modern macintosh"));
        QCOMPARE(classic.objectName(), QStringLiteral("custom macintosh"));
        QCOMPARE(modern.baseStyle()->name(), QStringLiteral("fusion"));
        QCOMPARE(classic.baseStyle()->name(), QStringLiteral("fusion"));
    }

    void heights_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("small");
        QTest::addColumn<bool>("modern");
        QTest::addColumn<int>("height");
        QTest::newRow("line edit") << int(QStyle::CT_LineEdit) << false << true << 24;
        QTest::newRow("small line edit") << int(QStyle::CT_LineEdit) << true << true << 20;
        QTest::newRow("spin box") << int(QStyle::CT_SpinBox) << false << true << 26;
        QTest::newRow("small spin box") << int(QStyle::CT_SpinBox) << true << true << 22;
        // In small state the classic spin box is 20 high, while the modern one is 22.
        QTest::newRow("classic small spin box") << int(QStyle::CT_SpinBox) << true << false << 20;
    }
    void heights()
    {
        QFETCH(int, type);
        QFETCH(bool, small);
        QFETCH(bool, modern);
        QFETCH(int, height);
        // The unique_ptr owns the style, whichever type it is, and deletes it when the test ends.
        std::unique_ptr<QStyle> style(modern ? static_cast<QStyle*>(new PvwMacOS26Style)
                                             : static_cast<QStyle*>(new PvwMacStyle));
        QStyleOptionFrame option;
        option.state = QStyle::State_Enabled | (small ? QStyle::State_Small : QStyle::State_None);
        // The contents are 50x14 and the widget is null, so only the option state decides between
        // the normal and small heights.
        const QSize size = style->sizeFromContents(QStyle::ContentsType(type), &option,
                                                   QSize(50, 14), nullptr);
        QCOMPARE(size.height(), height);
    }

    void minimumHeights()
    {
        PvwMacOS26Style style;
        QStyleOptionButton check;
        check.state = QStyle::State_Enabled;
        // With contents only 2 high, the height that comes back reflects the style's minimum
        // rather than the contents.
        QVERIFY(style.sizeFromContents(QStyle::CT_CheckBox, &check, QSize(10, 2)).height() >= 18);
        check.state |= QStyle::State_Small;
        QVERIFY(style.sizeFromContents(QStyle::CT_CheckBox, &check, QSize(10, 2)).height() >= 22);
    }

    void lineEditOfAComboKeepsItsHeight()
    {
        PvwMacOS26Style style;
        QComboBox combo;
        combo.setEditable(true);
        QStyleOptionFrame option;
        option.state = QStyle::State_Enabled;
        // Fusion's own answer for the same combo box line edit is the expected value: the taller
        // heights must not apply inside a combo box.
        const QSize fusion = style.baseStyle()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                                 QSize(50, 14), combo.lineEdit());
        QCOMPARE(style.sizeFromContents(QStyle::CT_LineEdit, &option, QSize(50, 14), combo.lineEdit()),
                 fusion);
    }

    void comboLineEditIsTransparent_data()
    {
        QTest::addColumn<bool>("modern");
        QTest::newRow("modern") << true;
        QTest::newRow("classic") << false;
    }
    void comboLineEditIsTransparent()
    {
        QFETCH(bool, modern);
        std::unique_ptr<QStyle> style(modern ? static_cast<QStyle*>(new PvwMacOS26Style)
                                             : static_cast<QStyle*>(new PvwMacStyle));
        QComboBox combo;
        combo.setEditable(true);
        QLineEdit plain;
        // Both line edits are polished by the same style. Only the combo box's line edit should
        // end up with a fully transparent Base.
        style->polish(combo.lineEdit());
        style->polish(&plain);
        QCOMPARE(combo.lineEdit()->palette().color(QPalette::Base).alpha(), 0);
        QCOMPARE(plain.palette().color(QPalette::Base).alpha(), 255);
    }

    void panelOfAComboLineEditIsNotDrawn()
    {
        PvwMacOS26Style style;
        QComboBox combo;
        combo.setEditable(true);
        // The panel is given a red base, yet the image must stay all white. This means the style
        // skips the panel for a combo box's line edit.
        const QImage image = drawPanel(&style, Qt::red, combo.lineEdit());
        QImage blank(image.size(), image.format());
        blank.fill(Qt::white);
        QCOMPARE(image, blank);
    }

    void fieldOverlay_data()
    {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("centre");
        // Light: black at alpha 20 over white; dark: the field colour.
        QTest::newRow("light") << QColor(Qt::white) << QColor(235, 235, 235);
        // In dark mode the expected centre comes from the style's public fieldColor applied to the
        // base.
        QTest::newRow("dark") << QColor("#1e1e1e") << PvwMacOS26Style::fieldColor(QColor("#1e1e1e"));
    }
    void fieldOverlay()
    {
        QFETCH(QColor, base);
        QFETCH(QColor, centre);
        PvwMacOS26Style style;
        QLineEdit edit;
        const QImage image = drawPanel(&style, base, &edit);
        const QColor actual = image.pixelColor(image.width() / 2, image.height() / 2);
        // One step per channel is allowed for rounding in the premultiplied blend, and green is
        // not checked. Light example: black at alpha 20 over white gives 255 - 20 = 235.
        QVERIFY2(qAbs(actual.red() - centre.red()) <= 1 && qAbs(actual.blue() - centre.blue()) <= 1,
                 qPrintable(actual.name() + QStringLiteral(" vs ") + centre.name()));
    }

    void lineEditContentsStartFurtherIn()
    {
        PvwMacOS26Style style;
        QLineEdit edit;
        QStyleOptionFrame option;
        option.rect = QRect(0, 0, 100, 24);
        option.state = QStyle::State_Enabled;
        const QRect fusion = style.baseStyle()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
        const QRect ours = style.subElementRect(QStyle::SE_LineEditContents, &option, &edit);
        // The contents start 4 pixels to the right of Fusion's, and the right edge is unchanged.
        QCOMPARE(ours.left(), fusion.left() + 4);
        QCOMPARE(ours.right(), fusion.right());
    }

    void spacingOutsideSidebarsIsFusions()
    {
        PvwMacOS26Style style;
        QWidget parent;
        QWidget child(&parent);
        // The child has a plain QWidget as parent, and here the spacing must equal the base
        // style's.
        QCOMPARE(style.layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                     Qt::Horizontal, nullptr, &child),
                 style.baseStyle()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                                  Qt::Horizontal, nullptr, &child));
    }
};

QY_TEST_MAIN(TestMacStyles)
#include "test_macstyles.moc"
