/*
 * Checks PropertyReference, a property whose value is a shared pointer to a PropertyPreset of one
 * preset description. Fixture builds a "style" preset description with a single colour field
 * defaulting to blue, a reference description that points to it, and a project whose undo stack
 * receives the commands pushed by setValue. The tests cover the unshared preset a fresh reference
 * creates, visitor dispatch, undoable and merging assignments, refusal of null and of presets from
 * any other description object, and a reference keeping its preset after the owning collection
 * drops it.
 */
#include "foundation/Error.h"
#include "properties/ChangeManager.h"
#include "properties/GProject.h"
#include "properties/GUndoStack.h"
#include "properties/Observable.h"
#include "properties/Observer.h"
#include "properties/PropertyDescription.h"
#include "properties/PropertyDescriptionPreset.h"
#include "properties/PropertyDescriptionReference.h"
#include "properties/PropertyEnum.h"
#include "properties/PropertyPresetCollection.h"
#include "properties/PropertyReference.h"
#include "properties/PropertyStruct.h"
#include "properties/PropertyValues.h"
#include "properties/PropertyVisitor.h"
#include "support/main/TestMain.h"

#include <QtTest>

namespace {

// Every non-reference leaf operation appends "other", so a list holding only "reference" shows
// that dispatch went to visit(PropertyReference*) and to nothing else.
class ReferenceRecorder : public PropertyVisitor
{
public:
// Expands to one leaf override per class. The macro is undefined right after its uses, so the name
// does not leak into the rest of the file.
#define QY_OTHER(Class)                                                                            \
    void visit(Class*) override                                                                    \
    {                                                                                              \
        reached << QStringLiteral("other");                                                        \
    }
    QY_OTHER(PropertyBool)
    QY_OTHER(PropertyString)
    QY_OTHER(PropertyInt)
    QY_OTHER(PropertyUnsignedInt)
    QY_OTHER(PropertyUnsignedLongLong)
    QY_OTHER(PropertyDouble)
    QY_OTHER(PropertyPointF)
    QY_OTHER(PropertySizeF)
    QY_OTHER(PropertyVector3D)
    QY_OTHER(PropertyColor)
    QY_OTHER(PropertyEnum)
    QY_OTHER(PropertyFilename)
    QY_OTHER(PropertyCircle)
    QY_OTHER(PropertyPolygon)
    QY_OTHER(PropertyRect)
    QY_OTHER(PropertyByteArray)
    QY_OTHER(PropertyStringList)
    QY_OTHER(PropertyIntList)
#undef QY_OTHER
    void visit(PropertyReference*) override
    {
        reached << QStringLiteral("reference");
    }
    QStringList reached;
};

// Counts observedObjectChanged calls, so a test can assert how many change announcements one
// setValue makes.
class ChangeCounter : public Observer
{
public:
    void observedObjectChanged(const Observable*) override { ++changes; }
    int changes = 0;
};

// A "style" preset type with one colour, and a reference description pointing to it.
struct Fixture
{
    // Members are initialised in declaration order (style, styleRef, project). style therefore
    // exists before styleRef stores its address.
    Fixture()
        : style(QStringLiteral("style"), {}),
          styleRef(&style, QStringLiteral("style"), QStringLiteral("Style"), {})
    {
        // A new preset of this type starts with the colour set here, which
        // newReferenceOwnsUnnamedPreset reads back as QColor(0, 0, 255).
        auto* colour = new PropertyDescriptionColor(QStringLiteral("colour"), {}, {});
        colour->setDefaultValue(QColor(0, 0, 255));
        style.addProperty(colour);
    }

    // Creates a preset of the style type outside any collection, owned by a QSharedPointer. The
    // name is set without undo, so the project's undo stack stays empty for the assertions that
    // follow.
    QSharedPointer<PropertyPreset> named(const QString& name)
    {
        auto preset = QSharedPointer<PropertyPreset>::create(&project, &style);
        preset->name()->setValueWithoutUndoAndAnnounceChange(name);
        return preset;
    }

    PropertyDescriptionPreset style;
    PropertyDescriptionReference styleRef;
    GProject project;
};

// Runs `call` and returns the message template of an E it throws. Exceptions of other types
// propagate. When nothing is thrown it returns "<no error>", which makes the failed QCOMPARE print
// a readable value.
template <typename E, typename F> QString messageOf(F&& call)
{
    try {
        call();
    } catch (const E& error) {
        return error.messageTemplate();
    }
    return QStringLiteral("<no error>");
}

} // namespace

class TestReference : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newReferenceOwnsUnnamedPreset();
    void dispatchesToReferenceVisit();
    void setSharedPresetWithUndo();
    void setSamePresetPushesNothing();
    void consecutiveSetsMerge();
    void nullIsRefused();
    void presetOfOtherDescriptionIsRefused_data();
    void presetOfOtherDescriptionIsRefused();
    void referenceKeepsRemovedPreset();
};

// A fresh reference holds a preset it created itself: same description, not a shared group, filled
// with defaults. A second reference creates a different preset, so the two are not valueEquals,
// while a reference equals itself.
void TestReference::newReferenceOwnsUnnamedPreset()
{
    Fixture f;
    PropertyReference reference(&f.project, &f.styleRef);
    QCOMPARE(reference.description(), &f.styleRef);
    QVERIFY(!reference.mayOmitWhenDefault());
    QSharedPointer<PropertyPreset> own = reference.value();
    QVERIFY(own);
    QCOMPARE(own->description(), &f.style);
    QVERIFY(!own->isSharedGroup());
    QCOMPARE(own->data()->property<PropertyColor>(QStringLiteral("colour"))->value(),
             QColor(0, 0, 255));

    PropertyReference other(&f.project, &f.styleRef);
    QVERIFY(other.value() != own);
    QVERIFY(!reference.valueEquals(other));
    QVERIFY(reference.valueEquals(reference));
}

// acceptVisitor on a reference must reach exactly one operation, the reference one.
void TestReference::dispatchesToReferenceVisit()
{
    Fixture f;
    PropertyReference reference(&f.project, &f.styleRef);
    ReferenceRecorder recorder;
    reference.acceptVisitor(&recorder);
    QCOMPARE(recorder.reached, QStringList({"reference"}));
}

// One setValue pushes one undo command labelled with the given text and announces one change. Undo
// restores the reference's own original preset and redo restores `bold`.
void TestReference::setSharedPresetWithUndo()
{
    Fixture f;
    PropertyReference reference(&f.project, &f.styleRef);
    const QSharedPointer<PropertyPreset> own = reference.value();
    const QSharedPointer<PropertyPreset> bold = f.named(QStringLiteral("bold"));
    ChangeCounter counter;
    // Registered before the assignment, so the single counted change comes from setValue.
    reference.registerObserver(&counter);

    reference.setValue(bold, QStringLiteral("Use bold style"));
    QCOMPARE(reference.value(), bold);
    QCOMPARE(counter.changes, 1);
    GUndoStack* stack = f.project.undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->text(0), QStringLiteral("Use bold style"));
    stack->undo();
    QCOMPARE(reference.value(), own);
    stack->redo();
    QCOMPARE(reference.value(), bold);
}

// Assigning the pointer the reference already holds pushes no undo command.
void TestReference::setSamePresetPushesNothing()
{
    Fixture f;
    PropertyReference reference(&f.project, &f.styleRef);
    reference.setValue(reference.value(), QStringLiteral("no-op"));
    QCOMPARE(f.project.undoStack()->count(), 0);
}

// Two consecutive assignments collapse into one command that carries the later text ("second"). A
// single undo therefore goes back to the value held before the first assignment.
void TestReference::consecutiveSetsMerge()
{
    Fixture f;
    PropertyReference reference(&f.project, &f.styleRef);
    const QSharedPointer<PropertyPreset> own = reference.value();
    reference.setValue(f.named(QStringLiteral("a")), QStringLiteral("first"));
    reference.setValue(f.named(QStringLiteral("b")), QStringLiteral("second"));
    GUndoStack* stack = f.project.undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->text(0), QStringLiteral("second"));
    stack->undo();
    QCOMPARE(reference.value(), own);
}

// A null pointer is refused with an Error carrying this template and line -1. The value and the
// undo stack are left unchanged.
void TestReference::nullIsRefused()
{
    Fixture f;
    PropertyReference reference(&f.project, &f.styleRef);
    const QSharedPointer<PropertyPreset> own = reference.value();
    try {
        reference.setValue(QSharedPointer<PropertyPreset>(), QStringLiteral("clear"));
        QFAIL("no error raised");
    } catch (const Error& error) {
        QCOMPARE(error.messageTemplate(),
                 QStringLiteral("reference property may not be set to NULL"));
        QCOMPARE(error.lineNumber(), -1);
    }
    QCOMPARE(reference.value(), own);
    QCOMPARE(f.project.undoStack()->count(), 0);
}

// Three refused cases. A description with the same type name "style" but a different object is
// still refused, so matching is by description rather than by name. A preset with no description
// reports its type as an empty name.
void TestReference::presetOfOtherDescriptionIsRefused_data()
{
    QTest::addColumn<QString>("otherTypeName");
    QTest::addColumn<bool>("withoutType");
    QTest::addColumn<QString>("message");
    QTest::newRow("same type name, other description")
        << "style" << false << "cannot assign type 'style' to reference property of type 'style'";
    QTest::newRow("other type")
        << "hoop" << false << "cannot assign type 'hoop' to reference property of type 'style'";
    QTest::newRow("preset without type")
        << QString() << true << "cannot assign type '' to reference property of type 'style'";
}

// The foreign preset uses either otherType or no description, depending on the row. The refusal
// must be an ErrorTypeConflict, and the reference's value and the undo stack stay as they were.
void TestReference::presetOfOtherDescriptionIsRefused()
{
    QFETCH(QString, otherTypeName);
    QFETCH(bool, withoutType);
    QFETCH(QString, message);
    Fixture f;
    PropertyDescriptionPreset otherType(otherTypeName, {});
    PropertyReference reference(&f.project, &f.styleRef);
    const QSharedPointer<PropertyPreset> own = reference.value();
    auto foreign =
        QSharedPointer<PropertyPreset>::create(&f.project, withoutType ? nullptr : &otherType);
    foreign->name()->setValueWithoutUndoAndAnnounceChange(QStringLiteral("foreign"));
    QCOMPARE(messageOf<ErrorTypeConflict>([&] { reference.setValue(foreign, QString()); }),
             message);
    QCOMPARE(reference.value(), own);
    QCOMPARE(f.project.undoStack()->count(), 0);
}

// After the collection shares "bold" and the reference points to it, the preset is removed from
// the collection.
void TestReference::referenceKeepsRemovedPreset()
{
    Fixture f;
    PropertyPresetCollection collection(&f.project, &f.style);
    collection.addShared(f.named(QStringLiteral("bold")), QString());
    PropertyReference reference(&f.project, &f.styleRef);
    reference.setValue(collection.preset(QStringLiteral("bold")), QString());
    collection.remove(QStringLiteral("bold"), QString());
    // Clearing the history leaves the reference as the holder that matters. The preset must stay
    // alive with its name and its shared-group flag.
    f.project.undoStack()->clear();
    QVERIFY(collection.isEmpty());
    QCOMPARE(reference.value()->name()->value(), QStringLiteral("bold"));
    QVERIFY(reference.value()->isSharedGroup());
}

QY_TEST_GUILESS_MAIN(TestReference)
#include "test_reference.moc"
