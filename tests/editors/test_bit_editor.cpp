/*
 * Tests GBitEditor, which shows each column of bits as check boxes with a hex line edit and a name
 * edit per bit, and emits valueChanged with the column and the new value. The tests drive it
 * through its button slots, setValue, typed or pasted text and box clicks. They check that boxes,
 * hex text and signals agree, and which inputs emit nothing.
 */
#include "editors/GBitEditor.h"
#include "support/main/TestMain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

class TestBitEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newEditor();
    void buttons();
    void inverse16();
    void unchangedValueEmitsNothing();
    void invalidHexKeepsValue_data();
    void invalidHexKeepsValue();
    void validHexSetsBoxes();
    void labels();
};

void TestBitEditor::newEditor()
{
    // By default there is one column of 32 bits named bit_0 to bit_31, the hex edit starts empty,
    // and it takes up to 8 digits.
    GBitEditor e;
    QCOMPARE(e.labels().size(), 32);
    QCOMPARE(e.labels().first(), QStringLiteral("bit_0"));
    QCOMPARE(e.labels().last(), QStringLiteral("bit_31"));
    QVERIFY(e.columnLabel(0).isEmpty());
    QVERIFY(e.hexEdit(0)->text().isEmpty());
    QCOMPARE(e.getValueFromBoxes(0), 0u);
    QCOMPARE(e.hexEdit(0)->maxLength(), 8);
    // A 16-bit column needs only 16 / 4 = 4 hex digits.
    GBitEditor small(nullptr, 1, 16);
    QCOMPARE(small.hexEdit(0)->maxLength(), 4);
}

void TestBitEditor::buttons()
{
    GBitEditor e(nullptr, 2, 32);
    QSignalSpy spy(&e, &GBitEditor::valueChanged);
    e.allButtonPressed(1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().at(0).toInt(), 1);
    // All 32 bits set give 0xffffffff, that is 4294967295, and the hex text is padded to the full
    // width.
    QCOMPARE(spy.last().at(1).toUInt(), 4294967295u);
    QCOMPARE(e.hexEdit(1)->text(), QStringLiteral("ffffffff"));
    QVERIFY(e.bitBox(1, 31)->isChecked());
    e.noneButtonPressed(1);
    QCOMPARE(spy.last().at(1).toUInt(), 0u);
    QCOMPARE(e.hexEdit(1)->text(), QStringLiteral("00000000"));
    QCOMPARE(e.getValueFromBoxes(0), 0u);
}

void TestBitEditor::inverse16()
{
    GBitEditor e(nullptr, 1, 16);
    e.setValue(0, 0x00F0);
    e.inverseButtonPressed(0);
    // Inverting 0x00F0 within 16 bits flips only those bits, giving 0xFF0F rather than a 32-bit
    // value.
    QCOMPARE(e.getValueFromBoxes(0), 0xFF0Fu);
    QCOMPARE(e.hexEdit(0)->text(), QStringLiteral("ff0f"));
}

void TestBitEditor::unchangedValueEmitsNothing()
{
    GBitEditor e;
    e.setValue(0, 5);
    QSignalSpy spy(&e, &GBitEditor::valueChanged);
    // Hex text that already reads as the value is left as typed, and setting the same value again
    // emits nothing.
    e.hexEdit(0)->setText(QStringLiteral("5"));
    e.setValue(0, 5);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(e.hexEdit(0)->text(), QStringLiteral("5"));
    e.setValue(0, 0);
    e.noneButtonPressed(0);
    QCOMPARE(spy.count(), 1);
}

void TestBitEditor::invalidHexKeepsValue_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("letters") << "xyz";
    QTest::newRow("empty") << "";
    QTest::newRow("beyond 32 bits") << "1ffffffff";
}

void TestBitEditor::invalidHexKeepsValue()
{
    QFETCH(QString, typed);
    // With 36 bits the 9-digit text fits the edit, so the third row is rejected for its value
    // rather than its length.
    GBitEditor e(nullptr, 1, 36);
    e.setValue(0, 0x81);
    QSignalSpy spy(&e, &GBitEditor::valueChanged);
    QLineEdit* hex = e.hexEdit(0);
    // One edit that replaces the whole text, as a paste does.
    hex->setText(typed);
    Q_EMIT hex->textEdited(typed);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(e.getValueFromBoxes(0), 0x81u);
    QCOMPARE(hex->text(), typed); // stays as typed while editing
    Q_EMIT hex->editingFinished();
    // Finishing the edit redraws the text from the value that was kept, 0x81.
    QCOMPARE(hex->text(), QStringLiteral("0081"));
    QCOMPARE(e.getValueFromBoxes(0), 0x81u);
}

void TestBitEditor::validHexSetsBoxes()
{
    GBitEditor e;
    QSignalSpy spy(&e, &GBitEditor::valueChanged);
    QTest::keyClicks(e.hexEdit(0), "A0");
    QCOMPARE(e.getValueFromBoxes(0), 0xA0u);
    QCOMPARE(spy.last().at(1).toUInt(), 0xA0u);
    // Valid typed text stays as typed; a box click rewrites it padded and in lower case.
    QCOMPARE(e.hexEdit(0)->text(), QStringLiteral("A0"));
    e.bitBox(0, 0)->click();
    QCOMPARE(spy.last().at(1).toUInt(), 0xA1u);
    QCOMPARE(e.hexEdit(0)->text(), QStringLiteral("000000a1"));
}

void TestBitEditor::labels()
{
    GBitEditor e(nullptr, 1, 4);
    QSignalSpy spy(&e, &GBitEditor::labelsChanged);
    // Labels shorter than the bit count keep the default names for the rest. Setting labels emits
    // no labelsChanged, while typing into a name edit emits it with the whole list.
    e.setLabels({"a", "b"});
    QCOMPARE(e.labels(), (QStringList{"a", "b", "bit_2", "bit_3"}));
    QCOMPARE(spy.count(), 0);
    QTest::keyClicks(e.nameEdit(3), "x");
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().first().toStringList(), (QStringList{"a", "b", "bit_2", "bit_3x"}));
    e.setColumnLabel(0, "Flags");
    QCOMPARE(e.columnLabel(0), QStringLiteral("Flags"));
}

QY_TEST_MAIN(TestBitEditor)
#include "test_bit_editor.moc"
