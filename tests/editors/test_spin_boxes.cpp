/*
 * Tests integer, unsigned, double and clearable spin boxes and an unsigned slider, bound through
 * connectToProperty to properties of a small QObject. Holder counts every write to count,
 * including writes that change nothing, so tests can tell whether a widget wrote back while
 * connecting. The tests cover validation, error display, two-way binding, values above INT_MAX,
 * wheel events, and textChanged staying silent on changes made from code. They also cover number
 * formatting under a German default locale.
 */
#include "editors/DoubleSpinBox.h"
#include "editors/GDoubleSpinBox.h"
#include "editors/GPopupIcon.h"
#include "editors/GSliderUInt.h"
#include "editors/GSpinBoxInt.h"
#include "editors/GSpinBoxUInt.h"
#include "editors/SpinBox.h"
#include "support/main/TestMain.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <climits>

class Holder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(int number MEMBER mNumber NOTIFY numberChanged)
public:
    uint count() const { return mCount; }
    // Each call is counted before the equality check, so writes also counts no-op writes.
    // countChanged fires only on a real change.
    void setCount(uint c)
    {
        ++writes;
        if (c == mCount)
            return;
        mCount = c;
        Q_EMIT countChanged(c);
    }
    uint mCount = 7;
    int mNumber = -5;
    int writes = 0;
Q_SIGNALS:
    void countChanged(uint count);
    void numberChanged(int number);
};

class TestSpinBoxes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void intRefusesDecimals();
    void errorStates();
    void unsignedBinding();
    void unsignedAboveIntMaxNotWrittenBack();
    void sliderFollowsAndWrites();
    void wheelChangesNothing();
    void clearableSpinBox();
    void doubleSpinBoxText_data();
    void doubleSpinBoxText();
};

// A decimal part is invalid with either separator, while a negative whole number is acceptable.
// Binding reads -5 from the holder, and stepUp writes -4 back.
void TestSpinBoxes::intRefusesDecimals()
{
    GSpinBoxInt box;
    int pos = 0;
    QString a = "12.5", b = "12,5", c = "-12";
    QCOMPARE(box.validate(a, pos), QValidator::Invalid);
    QCOMPARE(box.validate(b, pos), QValidator::Invalid);
    QCOMPARE(box.validate(c, pos), QValidator::Acceptable);
    Holder h;
    box.connectToProperty(&h, "number", GPropertyWidget::Bidirectional);
    QCOMPARE(box.value(), -5);
    box.stepUp();
    QCOMPARE(h.mNumber, -4);
}

// An error reserves 24 pixels at the right of the line edit and colours the text red. A warning
// keeps the icon visible but drops both the margin and the colour. setError() with no arguments
// hides the icon.
void TestSpinBoxes::errorStates()
{
    GSpinBoxInt box;
    box.resize(120, 24);
    box.setError(GValidationStateList::error("bad"));
    QCOMPARE(box.internalLineEdit()->textMargins().right(), 24);
    QCOMPARE(box.styleSheet(), QStringLiteral("color:red"));
    QVERIFY(box.errorIcon()->isVisibleTo(&box));
    box.setError(GValidationStateList::warning("w", "careful"));
    QCOMPARE(box.styleSheet(), QString());
    QCOMPARE(box.internalLineEdit()->textMargins().right(), 0);
    QVERIFY(box.errorIcon()->isVisibleTo(&box));
    box.setError();
    QVERIFY(!box.errorIcon()->isVisibleTo(&box));
}

// The box takes 7 from the holder, and a step writes 8 back. A change in the holder reaches the
// box, whose minimum is 0.
void TestSpinBoxes::unsignedBinding()
{
    Holder h;
    GSpinBoxUInt box;
    box.connectToProperty(&h, "count", GPropertyWidget::Bidirectional);
    QCOMPARE(box.value(), 7);
    box.stepUp();
    QCOMPARE(h.count(), 8u);
    h.setCount(20);
    QCOMPARE(box.value(), 20);
    QCOMPARE(box.minimum(), 0);
}

// 3000000000 is above INT_MAX. The box shows INT_MAX and the slider its maximum of 100, yet
// neither writes that back while connecting, so writes stays 0 and the stored value is kept.
void TestSpinBoxes::unsignedAboveIntMaxNotWrittenBack()
{
    Holder h;
    h.mCount = 3000000000u;
    GSpinBoxUInt box;
    GSliderUInt slider;
    slider.setRange(0, 100);
    box.connectToProperty(&h, "count", GPropertyWidget::Bidirectional);
    slider.connectToProperty(&h, "count", GPropertyWidget::Bidirectional);
    QCOMPARE(h.count(), 3000000000u);
    QCOMPARE(h.writes, 0);
    QCOMPARE(box.value(), INT_MAX);
    QCOMPARE(slider.value(), 100);
    // A choice the user makes is written exactly.
    box.setValue(12);
    QCOMPARE(h.count(), 12u);
}

// The slider follows the holder, and one single step writes 31 back.
void TestSpinBoxes::sliderFollowsAndWrites()
{
    Holder h;
    GSliderUInt slider;
    slider.setRange(0, 50);
    slider.connectToProperty(&h, "count", GPropertyWidget::Bidirectional);
    QCOMPARE(slider.value(), 7);
    h.setCount(30);
    QCOMPARE(slider.value(), 30);
    slider.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(h.count(), 31u);
}

// Each widget gets one wheel notch of 120 units upward, and all values stay at 0.
void TestSpinBoxes::wheelChangesNothing()
{
    GSpinBoxInt box;
    GSliderUInt slider;
    slider.setRange(0, 10);
    SpinBox plain;
    GDoubleSpinBox dbl;
    for (QWidget* w : QList<QWidget*>{&box, &slider, &plain, &dbl}) {
        w->resize(100, 30);
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &wheel);
    }
    QCOMPARE(box.value(), 0);
    QCOMPARE(slider.value(), 0);
    QCOMPARE(plain.value(), 0);
    QCOMPARE(dbl.value(), 0.0);
}

// Setting a value from code and clear() never emit textChanged, and setValue after clear shows "5"
// again. Typing 3 at the end emits once with "53", and deleting the selected text emits nothing
// more.
void TestSpinBoxes::clearableSpinBox()
{
    SpinBox box;
    box.setRange(0, 100);
    QSignalSpy spy(&box, &SpinBox::textChanged);
    box.setValue(5);
    box.clear();
    QVERIFY(box.text().isEmpty());
    box.setValue(5);
    QCOMPARE(box.text(), QStringLiteral("5"));
    QCOMPARE(spy.count(), 0);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_3);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().first().toString(), QStringLiteral("53"));
    box.findChild<QLineEdit*>()->selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    QCOMPARE(spy.count(), 1);
    // For the double box, setValue(0.0) after clear shows text again, also without a signal.
    DoubleSpinBox d;
    QSignalSpy dspy(&d, &DoubleSpinBox::textChanged);
    d.clear();
    d.setValue(0.0);
    QVERIFY(!d.text().isEmpty());
    QCOMPARE(dspy.count(), 0);
}

// Under a German default locale the box still uses '.' as its decimal point. Three decimals are
// intermediate, and fixup reduces "1.234" to "1.23". A comma or an exponent is invalid, and fixup
// leaves those strings unchanged.
void TestSpinBoxes::doubleSpinBoxText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("fixed");
    QTest::newRow("three decimals") << "1.234" << int(QValidator::Intermediate) << "1.23";
    QTest::newRow("two decimals") << "1.25" << int(QValidator::Acceptable) << "1.25";
    QTest::newRow("minus") << "-" << int(QValidator::Intermediate) << "-";
    QTest::newRow("exponent") << "1e5" << int(QValidator::Invalid) << "1e5";
    QTest::newRow("comma") << "1,5" << int(QValidator::Invalid) << "1,5";
}

void TestSpinBoxes::doubleSpinBoxText()
{
    QFETCH(QString, text);
    QFETCH(int, state);
    QFETCH(QString, fixed);
    QLocale::setDefault(QLocale(QLocale::German));
    GDoubleSpinBox box;
    int pos = 0;
    QCOMPARE(int(box.validate(text, pos)), state);
    box.fixup(text);
    QCOMPARE(text, fixed);
    // 1234.5 shows as "1234.50" with no group separator. The minimum width is that text's advance
    // plus 35.
    box.setValue(1234.5);
    QCOMPARE(box.text(), QStringLiteral("1234.50"));
    QCOMPARE(box.minimumWidth(), box.fontMetrics().horizontalAdvance("1234.50") + 35);
    // Restores the C locale as default so later tests do not run under German.
    QLocale::setDefault(QLocale::c());
}

QY_TEST_MAIN(TestSpinBoxes)
#include "test_spin_boxes.moc"
