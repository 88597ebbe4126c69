/*
 * Checks the integer and double validators and the slider ranges behind number editors. Each _data
 * function declares columns and rows; QtTest then runs the matching test once per row, and QFETCH
 * reads that row's values. The validator tests compare the returned state and whether the text
 * comes back unchanged or rewritten. The range tests compare positions, values and a printout.
 */
#include "editors/GDoubleValidator.h"
#include "editors/GIntValidator.h"
#include "editors/GSliderRange.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <climits>

class TestNumberValidators : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void intValidate_data();
    void intValidate();
    void intToInt_data();
    void intToInt();
    void doubleValidate_data();
    void doubleValidate();
    void doubleToDouble();
    void powerOfTwoRange();
    void initKeepsTable();
    void printsTableAndPositions();
};

using State = QValidator::State;

void TestNumberValidators::intValidate_data()
{
    QTest::addColumn<bool>("percent");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("text");
    QTest::addColumn<State>("state");
    // Empty text or a lone minus is Intermediate because further typing can still reach a number
    // in -50..50.
    QTest::newRow("empty") << false << -50 << 50 << "" << QValidator::Intermediate;
    QTest::newRow("minus") << false << -50 << 50 << "-" << QValidator::Intermediate;
    QTest::newRow("negative") << false << -50 << 50 << "-7" << QValidator::Acceptable;
    // Well-formed text that is out of range is Intermediate; only text that can never become valid
    // is Invalid.
    QTest::newRow("above") << false << -50 << 50 << "60" << QValidator::Intermediate;
    QTest::newRow("letter") << false << -50 << 50 << "7a" << QValidator::Invalid;
    // With a minimum of 0 a minus sign can never help, so "-7" is Invalid here although it is
    // Acceptable in the -50..50 rows.
    QTest::newRow("minus not allowed") << false << 0 << 50 << "-7" << QValidator::Invalid;
    QTest::newRow("int max") << false << 0 << INT_MAX << "2147483647" << QValidator::Acceptable;
    QTest::newRow("int min") << false << INT_MIN << 0 << "-2147483648" << QValidator::Acceptable;
    // One past either edge must not turn into 0, which lies inside the range.
    QTest::newRow("beyond int max") << false << -5 << 5 << "2147483648" << QValidator::Invalid;
    QTest::newRow("beyond int min") << false << -5 << 5 << "-2147483649" << QValidator::Invalid;
    QTest::newRow("many digits") << false << 0 << 100 << "99999999999999999999"
                                 << QValidator::Invalid;
    QTest::newRow("percent plain") << true << 0 << 100 << "50" << QValidator::Acceptable;
    QTest::newRow("percent sign") << true << 0 << 100 << "50%" << QValidator::Acceptable;
    QTest::newRow("percent blank") << true << 0 << 100 << "50 %" << QValidator::Acceptable;
    QTest::newRow("percent twice") << true << 0 << 100 << "50%%" << QValidator::Invalid;
    QTest::newRow("percent huge") << true << 0 << 100 << "5000000000%" << QValidator::Invalid;
    QTest::newRow("percent in plain") << false << 0 << 100 << "50%" << QValidator::Invalid;
}

void TestNumberValidators::intValidate()
{
    QFETCH(bool, percent);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, text);
    QFETCH(State, state);
    // The second argument is the power-of-two flag seen in intToInt, left off so that only range
    // and syntax are checked.
    GIntValidator v(percent, false);
    v.setRange(min, max);
    int pos = 0;
    const QString before = text;
    QCOMPARE(v.validate(text, pos), state);
    // The integer validator must leave the text exactly as it was.
    QCOMPARE(text, before);
}

void TestNumberValidators::intToInt_data()
{
    QTest::addColumn<bool>("percent");
    QTest::addColumn<bool>("pot");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << false << false << "123" << 123;
    QTest::newRow("no number") << false << false << "x" << 0;
    QTest::newRow("percent") << true << false << "50 %" << 50;
    // With the power-of-two flag the value snaps to the nearest power, and ties go up: 3 is 1 away
    // from both 2 and 4 and gives 4, while 100 gives 128 because 128 is 28 away and 64 is 36.
    QTest::newRow("pot 3") << false << true << "3" << 4;
    QTest::newRow("pot 5") << false << true << "5" << 4;
    QTest::newRow("pot 6") << false << true << "6" << 8;
    QTest::newRow("pot 100") << false << true << "100" << 128;
    // Negatives give 1. At the top, 2147483647 gives 1 << 30, the largest power of two an int
    // holds.
    QTest::newRow("pot 0") << false << true << "0" << 0;
    QTest::newRow("pot negative") << false << true << "-9" << 1;
    QTest::newRow("pot exact") << false << true << "64" << 64;
    QTest::newRow("pot top") << false << true << "2147483647" << (1 << 30);
    // In percent mode no rounding applies, so "3%" reads as 3.
    QTest::newRow("pot in percent mode") << true << true << "3%" << 3;
}

void TestNumberValidators::intToInt()
{
    QFETCH(bool, percent);
    QFETCH(bool, pot);
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(GIntValidator(percent, pot).toInt(text), value);
}

void TestNumberValidators::doubleValidate_data()
{
    QTest::addColumn<bool>("percent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rewritten");
    QTest::addColumn<State>("state");
    // A comma is rewritten to a point in place before the text is judged.
    QTest::newRow("comma") << false << "1,5" << "1.5" << QValidator::Acceptable;
    QTest::newRow("point") << false << "1.5" << "1.5" << QValidator::Acceptable;
    QTest::newRow("trailing point") << false << "1." << "1." << QValidator::Intermediate;
    // No range is set here; the rows show 1000 as Acceptable but 1000.01 and -3.25 only as
    // Intermediate.
    QTest::newRow("negative") << false << "-3.25" << "-3.25" << QValidator::Intermediate;
    QTest::newRow("top edge") << false << "1000" << "1000" << QValidator::Acceptable;
    QTest::newRow("above") << false << "1000.01" << "1000.01" << QValidator::Intermediate;
    QTest::newRow("two points") << false << "1.2.3" << "1.2.3" << QValidator::Invalid;
    QTest::newRow("letters") << false << "1e5" << "1e5" << QValidator::Invalid;
    QTest::newRow("percent") << true << "12,5 %" << "12.5 %" << QValidator::Acceptable;
    QTest::newRow("percent in plain") << false << "12%" << "12%" << QValidator::Invalid;
}

void TestNumberValidators::doubleValidate()
{
    QFETCH(bool, percent);
    QFETCH(QString, text);
    QFETCH(QString, rewritten);
    QFETCH(State, state);
    GDoubleValidator v(percent);
    int pos = 0;
    QCOMPARE(v.validate(text, pos), state);
    QCOMPARE(text, rewritten);
}

void TestNumberValidators::doubleToDouble()
{
    QCOMPARE(GDoubleValidator(true).toDouble("12.5 %"), 12.5);
    QCOMPARE(GDoubleValidator(false).toDouble("-0.125"), -0.125);
    QCOMPARE(GDoubleValidator(false).toDouble("abc"), 0.0);
    // The C locale reads the text whatever the user's locale is.
    QLocale::setDefault(QLocale(QLocale::German));
    QCOMPARE(GDoubleValidator(false).toDouble("2.75"), 2.75);
    // The default locale is process-wide, so it is set back to C for later tests.
    QLocale::setDefault(QLocale::c());
}

void TestNumberValidators::powerOfTwoRange()
{
    // 1..1024 spans 2^0 to 2^10, which gives eleven positions; position 3 is 2^3 = 8.
    GSliderRangePOT r(1, 1024);
    QCOMPARE(r.sliderResolution(), 11);
    QCOMPARE(r.valueForSliderPosition(0), 1);
    QCOMPARE(r.valueForSliderPosition(3), 8);
    QCOMPARE(r.valueForSliderPosition(10), 1024);
    // 100 maps to 7, the position of 128.
    QCOMPARE(r.sliderPositionForValue(100), 7);
    GSliderRangePOT near(1, INT_MAX);
    QCOMPARE(near.valueForSliderPosition(near.sliderResolution() - 1), 1 << 30);
}

void TestNumberValidators::initKeepsTable()
{
    GSliderRange<int> r(0, 10);
    // Bounds and resolution report the new 5, 6 and 10002, yet positions 9999 and 10001 give 10
    // and 0, both outside 5..6. So init does not rebuild the position values from the new bounds.
    r.init(5, 6, 10002);
    QCOMPARE(r.min(), 5);
    QCOMPARE(r.max(), 6);
    QCOMPARE(r.sliderResolution(), 10002);
    QCOMPARE(r.valueForSliderPosition(9999), 10);
    QCOMPARE(r.valueForSliderPosition(10001), 0);
}

void TestNumberValidators::printsTableAndPositions()
{
    GSliderRangePOT r(1, 16);
    const QString text = r.printToDebug();
    // The first line holds the values of positions 0..4 and the second the positions themselves,
    // each right-aligned to width three and followed by a comma.
    QCOMPARE(text, QStringLiteral("  1,  2,  4,  8, 16,\n  0,  1,  2,  3,  4,"));
}

QY_TEST_MAIN(TestNumberValidators)
#include "test_number_validators.moc"
