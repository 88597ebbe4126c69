/*
 * Tests the validating combo boxes: the base GComboBox with its empty and multi-state handling,
 * the int, unsigned and double boxes that parse their edit text, and an enum box filled from a
 * GEnumInfoBase. Scale is a QObject whose two properties are bound both ways to a box through
 * connectToProperty. Units describes a two-value enum, and Warner is a validation callback that
 * warns above 100. A fresh TempHome is made before each test and dropped after it.
 */
#include "editors/GDoubleComboBox.h"
#include "editors/GEnumComboBox.h"
#include "editors/GEnumInfoBase.h"
#include "editors/GIntComboBox.h"
#include "editors/GPopupIcon.h"
#include "editors/GUIntComboBox.h"
#include "support/TempHome.h"
#include "uikit/GGlobalIgnoreList.h"
#include "support/main/TestMain.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QSignalSpy>
#include <QtTest>

class Scale : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double factor MEMBER mFactor NOTIFY factorChanged)
    Q_PROPERTY(QString unit MEMBER mUnit NOTIFY unitChanged)
public:
    double mFactor = 2.0;
    QString mUnit = QStringLiteral("mm");
Q_SIGNALS:
    void factorChanged(double);
    void unitChanged(QString);
};

class Units : public GEnumInfoBase
{
public:
    const GEnumDescription& description() const override { return mD; }
    // Values mm and in; the display names become the item texts.
    GEnumDescription mD{{"mm", "in"}, {{"mm", "Millimetres"}, {"in", "Inches"}}};
};

class Warner
{
public:
    GValidationStateList check(QWidget*, int v)
    {
        // Values above 100 give a warning with the id big, which the global ignore list can
        // silence; other values give no states.
        return v > 100 ? GValidationStateList::warning("big", "large value")
                       : GValidationStateList();
    }
};

class TestComboBoxes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { mHome = std::make_unique<TempHome>(); }
    void cleanup() { mHome.reset(); }
    void emptyAndMultiState();
    void intBox();
    void warningsPassButShow();
    void uintEdges_data();
    void uintEdges();
    void doubleItemsAndExactText();
    void doubleWritesExactValue();
    void doubleValueWithoutItem_data();
    void doubleValueWithoutItem();
    void enumBox();

private:
    std::unique_ptr<TempHome> mHome;
};

// Collects each state's message in order, for comparison with the expected texts.
static QStringList messages(const GValidationStateList& l)
{
    QStringList m;
    for (const auto& s : l)
        m << s.message();
    return m;
}

void TestComboBoxes::emptyAndMultiState()
{
    GComboBox box;
    box.setEditable(true);
    box.reValidate();
    // An editable box with no text fails validation until multi-state is set. Multi-state shows
    // its text as a placeholder and hides the error icon, and typing anything leaves multi-state.
    QCOMPARE(messages(box.validationErrors()), QStringList{"Value must not be empty"});
    QVERIFY(!box.isValid());
    box.setMultiState(true, "multiple values");
    QVERIFY(box.isValid());
    QCOMPARE(box.lineEdit()->placeholderText(), QStringLiteral("multiple values"));
    QVERIFY(!box.errorIcon()->isVisibleTo(&box));
    box.reValidate();
    QVERIFY(box.isValid());
    QTest::keyClicks(box.lineEdit(), "x");
    QVERIFY(!box.isMultiState());
    QVERIFY(box.lineEdit()->placeholderText().isEmpty());
}

void TestComboBoxes::intBox()
{
    GIntComboBox box;
    QVERIFY(box.currentText().isEmpty());
    QSignalSpy spy(&box, qOverload<int>(&GIntComboBox::valueChanged));
    box.setEditText("12a");
    QCOMPARE(messages(box.validationErrors()), QStringList{"Value must be an integer number"});
    QCOMPARE(spy.count(), 0);
    box.setEditText("12");
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().first().toInt(), 12);
    // 99999999999 is beyond int range, so it gets the same message as text that is not a number.
    box.setEditText("99999999999");
    QCOMPARE(messages(box.validationErrors()), QStringList{"Value must be an integer number"});
    box.setEditText("3");
    spy.clear();
    box.setValue(12);
    QCOMPARE(spy.count(), 2);
    // With empty allowed and a default of 5, empty text reports 5; setValue(5) then shows empty
    // text and emits nothing, since the value is already 5.
    box.setAllowEmpty(true, 5);
    spy.clear();
    box.setEditText("");
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().first().toInt(), 5);
    spy.clear();
    box.setValue(5);
    QVERIFY(box.currentText().isEmpty());
    QCOMPARE(spy.count(), 0);
}

void TestComboBoxes::warningsPassButShow()
{
    Warner w;
    GIntComboBox box;
    box.resize(120, 26);
    box.addCallback(&w, &Warner::check);
    QSignalSpy spy(&box, qOverload<int>(&GIntComboBox::valueChanged));
    // A warning does not block the value: 500 is still emitted, but the error icon shows and the
    // text turns red until big is on the ignore list.
    box.setEditText("500");
    QCOMPARE(spy.count(), 1);
    QVERIFY(box.errorIcon()->isVisibleTo(&box));
    QCOMPARE(box.lineEdit()->palette().color(QPalette::Text), QColor(Qt::red));
    GGlobalIgnoreList::instance()->ignoreWarning("big");
    QVERIFY(!box.errorIcon()->isVisibleTo(&box));
}

void TestComboBoxes::uintEdges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("negative") << "-3" << false;
    // 4294967296 is one past the unsigned 32-bit maximum.
    QTest::newRow("beyond") << "4294967296" << false;
    QTest::newRow("zero") << "0" << true;
    QTest::newRow("top") << "4294967295" << true;
    QTest::newRow("letters") << "x1" << false;
}

void TestComboBoxes::uintEdges()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    GUIntComboBox box;
    QSignalSpy spy(&box, qOverload<unsigned int>(&GUIntComboBox::valueChanged));
    box.setEditText(text);
    QCOMPARE(box.validationErrors().isValid(), valid);
    if (!valid)
        QCOMPARE(messages(box.validationErrors()),
                 QStringList{"Value must be a positive integer number"});
    else
        QCOMPARE(spy.last().first().toUInt(), text.toUInt());
}

void TestComboBoxes::doubleItemsAndExactText()
{
    GDoubleComboBox box;
    box.setEditable(true);
    box.addItem("50 %", 0.5);
    box.addItem("100 %", 1.0);
    box.setValue(0.5);
    QCOMPARE(box.currentIndex(), 0);
    // The text shows the value, 0.5, not the item label "50 %".
    QCOMPARE(box.currentText(), QStringLiteral("0.5"));
    box.setValue(1.0 / 3.0);
    QCOMPARE(box.currentIndex(), -1);
    // A value with no item clears the index, but the text keeps full double precision.
    QCOMPARE(box.currentText().toDouble(), 1.0 / 3.0);
}

void TestComboBoxes::doubleWritesExactValue()
{
    Scale s;
    GDoubleComboBox box;
    box.setEditable(true);
    box.connectToProperty(&s, "factor", GPropertyWidget::Bidirectional);
    QCOMPARE(box.currentText(), QStringLiteral("2"));
    box.setValue(1.0 / 3.0);
    QCOMPARE(s.mFactor, 1.0 / 3.0);
    box.setValue(123456.789);
    QCOMPARE(s.mFactor, 123456.789);
    box.setEnabled(false);
    // A disabled box writes nothing to the property; once enabled again it shows the property's
    // current value, 4.
    box.setEditText("7");
    QCOMPARE(s.mFactor, 123456.789);
    s.mFactor = 4.0;
    box.setEnabled(true);
    QCOMPARE(box.currentText(), QStringLiteral("4"));
}

void TestComboBoxes::doubleValueWithoutItem_data()
{
    QTest::addColumn<bool>("allowEmpty");
    QTest::newRow("empty not allowed") << false;
    QTest::newRow("empty allowed") << true;
}

// Leaving the items for a value none of them holds passes through no other value.
void TestComboBoxes::doubleValueWithoutItem()
{
    QFETCH(bool, allowEmpty);
    Scale s;
    GDoubleComboBox box;
    box.setEditable(true);
    box.addItem("1x", 1.0);
    box.addItem("2x", 2.0);
    box.setAllowEmpty(allowEmpty);
    box.connectToProperty(&s, "factor", GPropertyWidget::Bidirectional);
    // Bound to a factor of 2.0, the box starts on the 2x item.
    QCOMPARE(box.currentIndex(), 1);
    QSignalSpy written(&s, &Scale::factorChanged);
    QSignalSpy told(&box, qOverload<double>(&GDoubleComboBox::valueChanged));
    box.setValue(0.5);
    QCOMPARE(written.size(), 1);
    QCOMPARE(written.first().first().toDouble(), 0.5);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().first().toDouble(), 0.5);
    QCOMPARE(s.mFactor, 0.5);
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(box.currentText(), QStringLiteral("0.5"));
}

void TestComboBoxes::enumBox()
{
    Units units;
    Scale s;
    GEnumComboBox box;
    box.setFromEnum(&units);
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.itemText(1), QStringLiteral("Inches"));
    box.connectToProperty(&s, "unit", GPropertyWidget::Bidirectional);
    QCOMPARE(box.currentIndex(), 0);
    QSignalSpy spy(&box, qOverload<const QString&>(&GEnumComboBox::valueChanged));
    box.setCurrentIndex(1);
    QCOMPARE(s.mUnit, QStringLiteral("in"));
    QCOMPARE(spy.last().first().toString(), QStringLiteral("in"));
    // Items are disabled by their value: mm is the first model item.
    box.setItemEnabled("mm", false);
    auto* model = qobject_cast<QStandardItemModel*>(box.model());
    QVERIFY(!model->item(0)->isEnabled());
}

QY_TEST_MAIN(TestComboBoxes)
#include "test_combo_boxes.moc"
