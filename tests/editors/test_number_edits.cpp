/*
 * Tests GIntEdit and GDoubleEdit, each a line edit paired with a slider over a GSliderRange. The
 * second constructor argument switches the percent display, shown as "50 %". Tests type text and
 * then emit textEdited by hand, since QLineEdit::setText does not emit it. Others press keys in a
 * shown window or move the slider, then check value, shown text, slider position and valueChanged.
 * Binding tests use Level, whose setter counts every call. They check that a user change writes
 * once, that setValue and setRange never write, and that property changes are shown without an
 * echo.
 */
#include "editors/GDoubleEdit.h"
#include "editors/GIntEdit.h"
#include "support/main/TestMain.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

// Bind target starting at 40. Its setter counts each call in writes and emits levelChanged only on
// a real change.
class Level : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged)
public:
    int level() const { return mLevel; }
    void setLevel(int v)
    {
        ++writes;
        if (v == mLevel)
            return;
        mLevel = v;
        emit levelChanged(v);
    }
    int mLevel = 40;
    int writes = 0;
signals:
    void levelChanged(int);
};

class TestNumberEdits : public QObject
{
    Q_OBJECT
private slots:
    void intDefaultRangeClamps();
    void percentTyping_data();
    void percentTyping();
    void focusLossRestoresLastValue();
    void stepAtMaximumStillSignals();
    void keysStep_data();
    void keysStep();
    void sliderSignalsOnlyUserMoves();
    void objectNameRenamesLineEdit();
    void setRangeClampsSilently();
    void bindingWritesOncePerChange();
    void bindingFollowsPropertyWithoutEcho();
    void bindingSkipsDestroyedObject();
    void doubleShows_data();
    void doubleShows();
    void doubleKeepsExactValue();
    void doubleTypingWithPercent();
};

void TestNumberEdits::intDefaultRangeClamps()
{
    // The default range is 1..100, with the slider running 0..9999. Out-of-range values clamp
    // silently: 500 shows 100 with the slider at 9999, and 0 becomes 1 with the slider at 0.
    GIntEdit edit(nullptr, false);
    QSignalSpy changed(&edit, &GIntEdit::valueChanged);
    edit.setValue(500);
    QCOMPARE(edit.value(), 100);
    QCOMPARE(edit.lineEdit()->text(), QStringLiteral("100"));
    QCOMPARE(edit.slider()->value(), 9999);
    edit.setValue(0);
    QCOMPARE(edit.value(), 1);
    QCOMPARE(edit.slider()->value(), 0);
    QCOMPARE(changed.size(), 0);
}

// A percent sign is accepted with or without a blank before it. 1750 lies beyond the range and
// 4294967371 is larger than any int, so both are refused, as is empty text.
void TestNumberEdits::percentTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::newRow("bare") << "75" << true;
    QTest::newRow("percent sign") << "75%" << true;
    QTest::newRow("blank and sign") << "75 %" << true;
    QTest::newRow("out of range") << "1750" << false;
    QTest::newRow("beyond int") << "4294967371" << false;
    QTest::newRow("empty") << "" << false;
}

void TestNumberEdits::percentTyping()
{
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    GIntEdit edit(nullptr, true);
    edit.setValue(50);
    QCOMPARE(edit.lineEdit()->text(), QStringLiteral("50 %"));
    const int sliderBefore = edit.slider()->value();
    QSignalSpy changed(&edit, &GIntEdit::valueChanged);
    edit.lineEdit()->setText(typed);
    emit edit.lineEdit()->textEdited(typed);
    if (taken) {
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 75);
        QCOMPARE(edit.value(), 75);
        // The slider follows to the position the range assigns to 75.
        QCOMPARE(edit.slider()->value(), edit.range().sliderPositionForValue(75));
        // The typed form stays as typed.
        edit.setValue(75);
        QCOMPARE(edit.lineEdit()->text(), typed);
    } else {
        QCOMPARE(changed.size(), 0);
        QCOMPARE(edit.value(), 50);
        QCOMPARE(edit.slider()->value(), sliderBefore);
    }
}

void TestNumberEdits::focusLossRestoresLastValue()
{
    QWidget window;
    auto* edit = new GIntEdit(&window, true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edit->setValue(50);
    edit->lineEdit()->setFocus();
    QTRY_VERIFY(edit->lineEdit()->hasFocus());
    // While focused, the style uses palette(base). Clearing the text and editing switches to a
    // style containing #e0a0a0.
    QVERIFY(edit->lineEdit()->styleSheet().contains(QStringLiteral("palette(base)")));
    edit->lineEdit()->clear();
    emit edit->lineEdit()->textEdited(QString());
    QVERIFY(edit->lineEdit()->styleSheet().contains(QStringLiteral("#e0a0a0")));
    // Return drops focus. The empty text is replaced by the last value, 50 %, and the unfocused
    // style has border:none.
    QTest::keyClick(edit->lineEdit(), Qt::Key_Return);
    QTRY_VERIFY(!edit->lineEdit()->hasFocus());
    QCOMPARE(edit->lineEdit()->text(), QStringLiteral("50 %"));
    QCOMPARE(edit->value(), 50);
    QVERIFY(edit->lineEdit()->styleSheet().contains(QStringLiteral("border:none")));
}

void TestNumberEdits::stepAtMaximumStillSignals()
{
    QWidget window;
    auto* edit = new GIntEdit(&window, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edit->setValue(100);
    edit->lineEdit()->setFocus();
    QTRY_VERIFY(edit->lineEdit()->hasFocus());
    QSignalSpy changed(edit, &GIntEdit::valueChanged);
    // Key Up at the maximum of 100 cannot raise the value, yet valueChanged is still emitted once,
    // with 100.
    QTest::keyClick(edit->lineEdit(), Qt::Key_Up);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 100);
}

// From 50, the arrow keys step by 1 and the page keys by 10.
void TestNumberEdits::keysStep_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("up") << int(Qt::Key_Up) << 51;
    QTest::newRow("down") << int(Qt::Key_Down) << 49;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 60;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 40;
}

void TestNumberEdits::keysStep()
{
    QFETCH(int, key);
    QFETCH(int, expected);
    QWidget window;
    auto* edit = new GIntEdit(&window, false);
    auto* dbl = new GDoubleEdit(&window, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edit->setValue(50);
    dbl->setValue(50.25);
    edit->lineEdit()->setFocus();
    QTRY_VERIFY(edit->lineEdit()->hasFocus());
    QSignalSpy changed(edit, &GIntEdit::valueChanged);
    QTest::keyClick(edit->lineEdit(), Qt::Key(key));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(edit->value(), expected);
    // Without percent format, the bare number is shown.
    QCOMPARE(edit->lineEdit()->text(), QString::number(expected));
    QCOMPARE(edit->slider()->value(), edit->range().sliderPositionForValue(expected));

    dbl->lineEdit()->setFocus();
    QTRY_VERIFY(dbl->lineEdit()->hasFocus());
    QSignalSpy dchanged(dbl, &GDoubleEdit::valueChanged);
    QTest::keyClick(dbl->lineEdit(), Qt::Key(key));
    QCOMPARE(dchanged.size(), 1);
    // The double edit steps by the same amounts and keeps its fraction: 50.25 with Page Up becomes
    // 60.25.
    QCOMPARE(dbl->value(), 50.25 + (expected - 50));
}

void TestNumberEdits::sliderSignalsOnlyUserMoves()
{
    GIntEdit edit(nullptr, false);
    QSignalSpy changed(&edit, &GIntEdit::valueChanged);
    edit.setValue(30);
    // setSliderPos moves the slider without emitting, like setValue.
    edit.setSliderPos(5000);
    QCOMPARE(changed.size(), 0);
    // Moving the slider itself counts as a user change: position 9999 maps to 100 and updates the
    // text.
    edit.slider()->setValue(9999);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 100);
    QCOMPARE(edit.lineEdit()->text(), QStringLiteral("100"));
    // Setting 9999 again does not change QSlider, so nothing is emitted. Only the move to 0, value
    // 1, adds the second signal.
    edit.slider()->setValue(9999);
    edit.slider()->setValue(0);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(edit.value(), 1);
}

void TestNumberEdits::objectNameRenamesLineEdit()
{
    GIntEdit edit(nullptr, true);
    QCOMPARE(edit.lineEdit()->objectName(), QStringLiteral("GNumberEdit.lineedit"));
    // Naming the edit renames its line edit to name + LineEdit. The slider keeps its default name.
    edit.setObjectName(QStringLiteral("zoom"));
    QCOMPARE(edit.lineEdit()->objectName(), QStringLiteral("zoomLineEdit"));
    QCOMPARE(edit.slider()->objectName(), QStringLiteral("GNumberEdit.slider"));
}

void TestNumberEdits::setRangeClampsSilently()
{
    GIntEdit edit(nullptr, false);
    edit.setValue(80);
    QSignalSpy changed(&edit, &GIntEdit::valueChanged);
    // A wider range keeps 80. The range 200..300 then clamps it to 200 with the slider at 0, all
    // without valueChanged.
    edit.setRange(GSliderRange<int>(0, 2000000000));
    QCOMPARE(edit.value(), 80);
    edit.setRange(GSliderRange<int>(200, 300));
    QCOMPARE(edit.value(), 200);
    QCOMPARE(edit.lineEdit()->text(), QStringLiteral("200"));
    QCOMPARE(edit.slider()->value(), 0);
    QCOMPARE(changed.size(), 0);
    // Values typed outside the new range are no longer taken.
    edit.lineEdit()->setText(QStringLiteral("150"));
    emit edit.lineEdit()->textEdited(QStringLiteral("150"));
    QCOMPARE(changed.size(), 0);
    // A power-of-two range has one slider position per power.
    edit.setRange(GSliderRangePOT(1, 1024));
    // 1..1024 spans 2^0..2^10, so positions 0..10 give a maximum of 10.
    QCOMPARE(edit.slider()->maximum(), 10);
}

void TestNumberEdits::bindingWritesOncePerChange()
{
    Level level;
    GIntEdit edit(nullptr, false);
    edit.connectToProperty(&level, "level", GPropertyWidget::Bidirectional);
    // Binding reads 40 without writing anything back.
    QCOMPARE(edit.value(), 40);
    QCOMPARE(level.writes, 0);
    edit.lineEdit()->setText(QStringLiteral("45"));
    emit edit.lineEdit()->textEdited(QStringLiteral("45"));
    QCOMPARE(level.mLevel, 45);
    QCOMPARE(level.writes, 1);
    // The slider end, 9999, maps to 100, which is written once.
    edit.slider()->setValue(9999);
    QCOMPARE(level.mLevel, 100);
    QCOMPARE(level.writes, 2);
    // setValue and setRange never write.
    edit.setValue(20);
    edit.setRange(GSliderRange<int>(30, 60));
    QCOMPARE(level.writes, 2);
    // A second binding call does not double the writes.
    edit.connectToProperty(&level, "level", GPropertyWidget::Bidirectional);
    const int before = level.writes;
    edit.slider()->setValue(0);
    QCOMPARE(level.writes, before + 1);
}

void TestNumberEdits::bindingFollowsPropertyWithoutEcho()
{
    Level level;
    GIntEdit edit(nullptr, false);
    edit.connectToProperty(&level, "level", GPropertyWidget::Bidirectional);
    QSignalSpy changed(&edit, &GIntEdit::valueChanged);
    // The property change updates the edit without valueChanged. writes stays at 1, from setLevel
    // itself, so the edit does not write the value back.
    level.setLevel(70);
    QCOMPARE(edit.value(), 70);
    QCOMPARE(edit.lineEdit()->text(), QStringLiteral("70"));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(level.writes, 1);
    // updateWidget with the current value changes nothing and emits nothing.
    edit.updateWidget(70);
    QCOMPARE(edit.value(), 70);
    QCOMPARE(changed.size(), 0);
}

void TestNumberEdits::bindingSkipsDestroyedObject()
{
    auto* level = new Level;
    GIntEdit edit(nullptr, false);
    // WriteOnly does not read 40, so the value stays 0 here.
    edit.connectToProperty(level, "level", GPropertyWidget::WriteOnly);
    QCOMPARE(edit.value(), 0);
    // After the object is deleted, a slider move must not touch it, yet valueChanged still fires.
    delete level;
    QSignalSpy changed(&edit, &GIntEdit::valueChanged);
    edit.slider()->setValue(9999);
    QCOMPARE(changed.size(), 1);
}

void TestNumberEdits::doubleShows_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole") << 12.0 << false << "12";
    QTest::newRow("half") << 12.5 << false << "12.5";
    QTest::newRow("rounded below 100") << 99.94 << false << "99.9";
    QTest::newRow("hundred") << 100.0 << false << "100";
    QTest::newRow("above 100") << 150.4 << false << "150";
    QTest::newRow("percent") << 12.5 << true << "12.5 %";
}

void TestNumberEdits::doubleShows()
{
    QFETCH(double, value);
    QFETCH(bool, percent);
    QFETCH(QString, shown);
    GDoubleEdit edit(nullptr, percent);
    edit.setRange(GSliderRange<double>(0.0, 1000.0));
    edit.setValue(value);
    QCOMPARE(edit.lineEdit()->text(), shown);
    QCOMPARE(edit.value(), value);
}

void TestNumberEdits::doubleKeepsExactValue()
{
    GDoubleEdit edit(nullptr, false);
    edit.setRange(GSliderRange<double>(0.0, 1000.0));
    QSignalSpy changed(&edit, &GDoubleEdit::valueChanged);
    edit.lineEdit()->setText(QStringLiteral("123.456789"));
    emit edit.lineEdit()->textEdited(QStringLiteral("123.456789"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toDouble(), 123.456789);
    QCOMPARE(edit.value(), 123.456789);
    // What the user typed stays when it stands for the value.
    edit.setValue(123.456789);
    QCOMPARE(edit.lineEdit()->text(), QStringLiteral("123.456789"));
    // The double edit's slider also spans 0..9999.
    QCOMPARE(edit.slider()->maximum(), 9999);
}

void TestNumberEdits::doubleTypingWithPercent()
{
    GDoubleEdit edit(nullptr, false);
    // Percent format can be switched on after construction; 20.0 then shows 20 %.
    edit.setPercentageFormat(true);
    edit.setValue(20.0);
    QCOMPARE(edit.lineEdit()->text(), QStringLiteral("20 %"));
    QSignalSpy changed(&edit, &GDoubleEdit::valueChanged);
    edit.lineEdit()->setText(QStringLiteral("33.5%"));
    emit edit.lineEdit()->textEdited(QStringLiteral("33.5%"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(edit.value(), 33.5);
    // 3000 is refused: no signal is emitted and 33.5 stays.
    edit.lineEdit()->setText(QStringLiteral("3000"));
    emit edit.lineEdit()->textEdited(QStringLiteral("3000"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(edit.value(), 33.5);
}

// Provides main for this test class. The moc include follows for the Q_OBJECT classes defined in
// this .cpp.
QY_TEST_MAIN(TestNumberEdits)
#include "test_number_edits.moc"
