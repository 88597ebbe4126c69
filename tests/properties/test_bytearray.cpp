#include "foundation/Error.h"
#include "properties/ChangeManager.h"
#include "properties/GProject.h"
#include "properties/GUndoStack.h"
#include "properties/Observable.h"
#include "properties/Observer.h"
#include "properties/PropertyByteArray.h"
#include "properties/PropertyEnum.h"
#include "properties/PropertyStruct.h"
#include "properties/PropertyVisitor.h"
#include "support/main/TestMain.h"

#include <QtTest>

namespace {

class ChangeCounter : public Observer
{
public:
    void observedObjectChanged(const Observable*) override { ++changes; }
    int changes = 0;
};

// Records which visit operation a node reached.
class DispatchRecorder : public PropertyVisitor
{
public:
    void visit(PropertyBool*) override { reached << "bool"; }
    void visit(PropertyString*) override { reached << "string"; }
    void visit(PropertyInt*) override { reached << "int"; }
    void visit(PropertyUnsignedInt*) override { reached << "uint"; }
    void visit(PropertyUnsignedLongLong*) override { reached << "ulonglong"; }
    void visit(PropertyDouble*) override { reached << "double"; }
    void visit(PropertyPointF*) override { reached << "point"; }
    void visit(PropertySizeF*) override { reached << "size"; }
    void visit(PropertyVector3D*) override { reached << "vector"; }
    void visit(PropertyColor*) override { reached << "color"; }
    void visit(PropertyEnum*) override { reached << "enum"; }
    void visit(PropertyFilename*) override { reached << "filename"; }
    void visit(PropertyCircle*) override { reached << "circle"; }
    void visit(PropertyPolygon*) override { reached << "polygon"; }
    void visit(PropertyRect*) override { reached << "rect"; }
    void visit(PropertyByteArray*) override { reached << "bytearray"; }
    void visit(PropertyReference*) override { reached << "reference"; }
    void visit(PropertyStringList*) override { reached << "stringlist"; }
    void visit(PropertyIntList*) override { reached << "intlist"; }
    QStringList reached;
};

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

} // namespace

class TestByteArray : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newNodeIsEmpty();
    void dispatchesToItsOwnVisit();
    void valueEquals();
    void setValuePushesOneCommandPerChange();
    void setValueWithEqualBytesPushesNothing();
    void setValueWithoutUndoAnnounces();
    void calculateDelta_data();
    void calculateDelta();
    void applyDeltaRoundTrip_data();
    void applyDeltaRoundTrip();
    void applyDeltaAnnouncesWithoutUndo();
    void applyCorruptDeltaRaisesAndKeepsValue_data();
    void applyCorruptDeltaRaisesAndKeepsValue();
};

void TestByteArray::newNodeIsEmpty()
{
    GProject project;
    PropertyByteArray bytes(&project);
    QVERIFY(bytes.value().isEmpty());
    QVERIFY(bytes.uniqueId().isEmpty());
    QVERIFY(!bytes.mayOmitWhenDefault());
    QVERIFY(bytes.isSerialized());
    QVERIFY(bytes.sortName().isEmpty());
    QCOMPARE(bytes.project(), &project);

    bytes.setUniqueId(QStringLiteral("thumbnail-7"));
    QCOMPARE(bytes.uniqueId(), QStringLiteral("thumbnail-7"));
}

void TestByteArray::dispatchesToItsOwnVisit()
{
    GProject project;
    PropertyByteArray bytes(&project);
    DispatchRecorder recorder;
    bytes.acceptVisitor(&recorder);
    QCOMPARE(recorder.reached, QStringList({"bytearray"}));
}

void TestByteArray::valueEquals()
{
    GProject project;
    PropertyByteArray a(&project);
    PropertyByteArray b(&project);
    a.setValueWithoutUndoAndAnnounceChange(hex("010203"));
    b.setValueWithoutUndoAndAnnounceChange(hex("010203"));
    QVERIFY(a.valueEquals(b));
    b.setValueWithoutUndoAndAnnounceChange(hex("01020300"));
    QVERIFY(!a.valueEquals(b));

    PropertyString text(&project, QString::fromLatin1(hex("010203")));
    QVERIFY(!a.valueEquals(text));
}

void TestByteArray::setValuePushesOneCommandPerChange()
{
    GProject project;
    PropertyByteArray bytes(&project);
    GUndoStack* stack = project.undoStack();
    bytes.setValue(hex("aa"), QStringLiteral("first"));
    bytes.setValue(hex("bbcc"), QStringLiteral("second"));
    QCOMPARE(stack->count(), 2);
    QCOMPARE(stack->text(0), QStringLiteral("first"));
    QCOMPARE(stack->text(1), QStringLiteral("second"));
    QCOMPARE(bytes.value(), hex("bbcc"));

    stack->undo();
    QCOMPARE(bytes.value(), hex("aa"));
    stack->undo();
    QVERIFY(bytes.value().isEmpty());
    stack->redo();
    stack->redo();
    QCOMPARE(bytes.value(), hex("bbcc"));
}

void TestByteArray::setValueWithEqualBytesPushesNothing()
{
    GProject project;
    PropertyByteArray bytes(&project);
    bytes.setValue(hex("aa"), QStringLiteral("set"));
    ChangeCounter counter;
    bytes.registerObserver(&counter);
    bytes.setValue(hex("aa"), QStringLiteral("again"));
    QCOMPARE(project.undoStack()->count(), 1);
    QCOMPARE(counter.changes, 0);
}

void TestByteArray::setValueWithoutUndoAnnounces()
{
    GProject project;
    PropertyByteArray bytes(&project);
    ChangeCounter counter;
    bytes.registerObserver(&counter);
    bytes.setValueWithoutUndoAndAnnounceChange(hex("0102"));
    QCOMPARE(bytes.value(), hex("0102"));
    QCOMPARE(counter.changes, 1);
    QCOMPARE(project.undoStack()->count(), 0);
}

void TestByteArray::calculateDelta_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QByteArray>("difference");
    QTest::newRow("last byte up") << hex("616263") << hex("616264") << hex("000001");
    QTest::newRow("shorter target") << hex("61626364") << hex("6162") << hex("0000");
    QTest::newRow("longer target counts from as zeros")
        << hex("61") << hex("616263") << hex("006263");
    QTest::newRow("wraps below zero") << hex("0110") << hex("00ff") << hex("ffef");
    QTest::newRow("from empty") << QByteArray() << hex("0a0b") << hex("0a0b");
    QTest::newRow("to empty") << hex("0a0b") << QByteArray() << QByteArray();
}

void TestByteArray::calculateDelta()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QByteArray, difference);
    const QByteArray delta = PropertyByteArray::calculateDelta(from, to);
    QCOMPARE(delta, qCompress(difference, -1));
    QCOMPARE(qUncompress(delta), difference);
}

void TestByteArray::applyDeltaRoundTrip_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::newRow("same length") << hex("616263") << hex("616264");
    QTest::newRow("grows") << hex("ff") << hex("00ff10ff");
    QTest::newRow("shrinks") << hex("61626364") << hex("ff");
    QTest::newRow("to empty") << hex("0a0b") << QByteArray();
    QTest::newRow("from empty") << QByteArray() << hex("0a0b0c");
    QByteArray large(70000, '\x5a');
    QByteArray changed = large;
    changed[12345] = '\x00';
    changed.append("tail");
    QTest::newRow("large") << large << changed;
}

void TestByteArray::applyDeltaRoundTrip()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    GProject project;
    PropertyByteArray bytes(&project);
    bytes.setValueWithoutUndoAndAnnounceChange(from);
    bytes.applyDelta(PropertyByteArray::calculateDelta(from, to));
    QCOMPARE(bytes.value(), to);
    bytes.applyDelta(PropertyByteArray::calculateDelta(to, from));
    QCOMPARE(bytes.value(), from);
}

void TestByteArray::applyDeltaAnnouncesWithoutUndo()
{
    GProject project;
    PropertyByteArray bytes(&project);
    bytes.setValueWithoutUndoAndAnnounceChange(hex("01"));
    ChangeCounter counter;
    bytes.registerObserver(&counter);
    bytes.applyDelta(PropertyByteArray::calculateDelta(hex("01"), hex("02")));
    QCOMPARE(bytes.value(), hex("02"));
    QCOMPARE(counter.changes, 1);
    QCOMPARE(project.undoStack()->count(), 0);
}

void TestByteArray::applyCorruptDeltaRaisesAndKeepsValue_data()
{
    QTest::addColumn<QByteArray>("delta");
    QByteArray truncated = qCompress(QByteArray("a delta long enough to be cut short"));
    truncated.chop(6);
    QByteArray badStream = qCompress(QByteArray("0123456789"));
    badStream[6] = char(badStream[6] ^ 0x5a);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("shorter than the length field") << hex("0000");
    QTest::newRow("not compressed") << QByteArray("plain bytes, no zlib stream");
    QTest::newRow("truncated stream") << truncated;
    QTest::newRow("damaged stream") << badStream;
}

void TestByteArray::applyCorruptDeltaRaisesAndKeepsValue()
{
    QFETCH(QByteArray, delta);
    GProject project;
    PropertyByteArray bytes(&project);
    bytes.setValueWithoutUndoAndAnnounceChange(hex("0102030405"));
    ChangeCounter counter;
    bytes.registerObserver(&counter);
    try {
        bytes.applyDelta(delta);
        QFAIL("no error raised");
    } catch (const Error& error) {
        QCOMPARE(error.messageTemplate(), QStringLiteral("byte delta could not be decompressed"));
        QCOMPARE(error.lineNumber(), -1);
    }
    QCOMPARE(bytes.value(), hex("0102030405"));
    QCOMPARE(counter.changes, 0);
}

QY_TEST_GUILESS_MAIN(TestByteArray)
#include "test_bytearray.moc"
