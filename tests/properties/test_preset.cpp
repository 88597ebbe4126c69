/*
 * Tests for PropertyPreset, a named struct of values laid out by a PropertyDescriptionPreset, and
 * for PropertyPresetCollection, a list of presets addressed by name with undoable add and remove.
 * HoopType supplies a description with a width defaulting to 100 and a label. namedPreset makes a
 * named preset without touching the undo stack, and messageOf turns a thrown error of a chosen
 * type into its message template. The collection tests check names and order, undo stack entries
 * and their texts, refused additions, and lookup and removal by name.
 */
#include "foundation/Error.h"
#include "properties/GProject.h"
#include "properties/GUndoStack.h"
#include "properties/PropertyDescription.h"
#include "properties/PropertyDescriptionPreset.h"
#include "properties/PropertyEnum.h"
#include "properties/PropertyPreset.h"
#include "properties/PropertyPresetCollection.h"
#include "properties/PropertyStruct.h"
#include "properties/PropertyValues.h"
#include "properties/PropertyVisitor.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <memory>

namespace {

// Records the container operations a node reaches; leaves are not expected here.
class ContainerRecorder : public PropertyVisitor
{
public:
// Defines a visit overload for each leaf property type that records the class name. These tests
// expect only container entries, so a class name in reached would show dispatch went to a leaf
// overload.
#define QY_LEAF(Class)                                                                             \
    void visit(Class*) override                                                                    \
    {                                                                                              \
        reached << QStringLiteral(#Class);                                                         \
    }
    QY_LEAF(PropertyBool)
    QY_LEAF(PropertyString)
    QY_LEAF(PropertyInt)
    QY_LEAF(PropertyUnsignedInt)
    QY_LEAF(PropertyUnsignedLongLong)
    QY_LEAF(PropertyDouble)
    QY_LEAF(PropertyPointF)
    QY_LEAF(PropertySizeF)
    QY_LEAF(PropertyVector3D)
    QY_LEAF(PropertyColor)
    QY_LEAF(PropertyEnum)
    QY_LEAF(PropertyFilename)
    QY_LEAF(PropertyCircle)
    QY_LEAF(PropertyPolygon)
    QY_LEAF(PropertyRect)
    QY_LEAF(PropertyByteArray)
    QY_LEAF(PropertyReference)
    QY_LEAF(PropertyStringList)
    QY_LEAF(PropertyIntList)
#undef QY_LEAF
    void visit(PropertyPreset*) override
    {
        // The two container overloads record short tags, which the dispatch test compares against.
        reached << QStringLiteral("preset");
    }
    void visit(PropertyPresetCollection*) override
    {
        reached << QStringLiteral("collection");
    }
    QStringList reached;
};

// A hoop preset type: a width with a default and a label.
struct HoopType
{
    // The description name "hoop" appears later in default undo texts, error messages and the
    // project's lookup by collection name.
    HoopType() : type(QStringLiteral("hoop"), QStringLiteral("Embroidery hoop"))
    {
        auto* width =
            new PropertyDescriptionDouble(QStringLiteral("width"), QStringLiteral("Width"), {});
        // This default is what a new preset's width starts at.
        width->setDefaultValue(100.0);
        type.addProperty(width);
        type.addProperty(
            new PropertyDescriptionString(QStringLiteral("label"), QStringLiteral("Label"), {}));
    }
    PropertyDescriptionPreset type;
};

PropertyPreset* namedPreset(GProject* project, const PropertyDescriptionPreset* type,
                            const QString& name)
{
    auto* preset = new PropertyPreset(project, type);
    // The name is set without an undo command, so the stack counts in the tests include only
    // collection operations.
    preset->name()->setValueWithoutUndoAndAnnounceChange(name);
    return preset;
}

// Only errors of type E are caught; any other exception propagates. If the call returns normally,
// the placeholder text is returned so the comparison fails and shows it.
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

class TestPreset : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void presetHoldsNameAndDefaults();
    void presetWithoutType();
    void presetTypeHoldingPresetIsRefused();
    void presetDispatchesToPresetVisit();

    void newCollection();
    void addNamedPresetWithUndo();
    void addKeepsGivenUndoText();
    void addRefusals_data();
    void addRefusals();
    void lookupIsCaseSensitive();
    void removeByName();
    void removeUnknownNameRaises();
    void removeNameHeldTwiceRemovesBoth();
    void removedPresetSurvivesWhileHeld();
    void collectionInProject();
};

void TestPreset::presetHoldsNameAndDefaults()
{
    HoopType hoop;
    GProject project;
    PropertyPreset preset(&project, &hoop.type);
    QCOMPARE(preset.description(), &hoop.type);
    // A preset has exactly two properties: an initially empty name, and data, a struct built from
    // the description's fields with their defaults.
    QCOMPARE(preset.propertyNames(), QList<QString>({"name", "data"}));
    QCOMPARE(preset.name(), preset.findProperty(QStringLiteral("name")));
    QCOMPARE(preset.data(), preset.findProperty(QStringLiteral("data")));
    QVERIFY(preset.name()->value().isEmpty());
    // The preset is not a shared group while its name is empty; naming it at the end turns that
    // on.
    QVERIFY(!preset.isSharedGroup());
    QCOMPARE(preset.name()->parent(), &preset);
    QCOMPARE(preset.data()->parent(), &preset);
    QCOMPARE(preset.data()->project(), &project);

    QCOMPARE(preset.data()->propertyNames(), QList<QString>({"width", "label"}));
    QCOMPARE(preset.data()->property<PropertyDouble>(QStringLiteral("width"))->value(), 100.0);
    QVERIFY(preset.data()->property<PropertyString>(QStringLiteral("label"))->value().isEmpty());

    preset.name()->setValueWithoutUndoAndAnnounceChange(QStringLiteral("large"));
    QVERIFY(preset.isSharedGroup());
}

void TestPreset::presetWithoutType()
{
    GProject project;
    // Without a description, the data struct has no fields.
    PropertyPreset preset(&project, nullptr);
    QCOMPARE(preset.description(), nullptr);
    QVERIFY(preset.data()->propertyNames().isEmpty());
}

void TestPreset::presetTypeHoldingPresetIsRefused()
{
    PropertyDescriptionPreset outer(QStringLiteral("outer"), {});
    outer.addProperty(new PropertyDescriptionPreset(QStringLiteral("inner"), {}));
    GProject project;
    // Construction is refused when the description itself holds a preset. The preset is built
    // inside the lambda so that the throw from the PropertyStruct check is caught by messageOf.
    QCOMPARE(messageOf<Error>([&] { PropertyPreset preset(&project, &outer); }),
             QStringLiteral("PropertyStruct may not contain a preset property"));
}

void TestPreset::presetDispatchesToPresetVisit()
{
    HoopType hoop;
    GProject project;
    PropertyPreset preset(&project, &hoop.type);
    PropertyPresetCollection collection(&project, &hoop.type);
    ContainerRecorder recorder;
    preset.acceptVisitor(&recorder);
    collection.acceptVisitor(&recorder);
    // Presets and collections dispatch to their own container overloads rather than to a leaf
    // visit.
    QCOMPARE(recorder.reached, QStringList({"preset", "collection"}));
}

void TestPreset::newCollection()
{
    HoopType hoop;
    GProject project;
    PropertyPresetCollection collection(&project, &hoop.type);
    QCOMPARE(collection.description(), &hoop.type);
    // A new collection is unsorted, uses the item tag "preset", and holds nothing, so even the
    // empty name is not found.
    QVERIFY(!collection.isSorted());
    QCOMPARE(collection.itemTagName(), QStringLiteral("preset"));
    QVERIFY(collection.presetNames().isEmpty());
    QVERIFY(!collection.contains(QString()));
}

void TestPreset::addNamedPresetWithUndo()
{
    HoopType hoop;
    GProject project;
    PropertyPresetCollection collection(&project, &hoop.type);
    PropertyPreset* large = namedPreset(&project, &hoop.type, QStringLiteral("large"));
    PropertyPreset* small = namedPreset(&project, &hoop.type, QStringLiteral("small"));
    // An empty undo text makes add use the default "Add <type> <name>". Added presets keep
    // insertion order and are reparented to the collection.
    collection.add(large, QString());
    collection.add(small, QString());

    QCOMPARE(collection.presetNames(), QList<QString>({"large", "small"}));
    QVERIFY(collection.contains(QStringLiteral("small")));
    QCOMPARE(collection.preset(QStringLiteral("large")).data(), large);
    QCOMPARE(large->parent(), &collection);

    GUndoStack* stack = project.undoStack();
    QCOMPARE(stack->count(), 2);
    QCOMPARE(stack->text(0), QStringLiteral("Add hoop large"));
    QCOMPARE(stack->text(1), QStringLiteral("Add hoop small"));
    // Undo removes the last preset added and redo puts it back at the end.
    stack->undo();
    QCOMPARE(collection.presetNames(), QList<QString>({"large"}));
    stack->redo();
    QCOMPARE(collection.presetNames(), QList<QString>({"large", "small"}));
}

void TestPreset::addKeepsGivenUndoText()
{
    HoopType hoop;
    GProject project;
    PropertyPresetCollection collection(&project, &hoop.type);
    // A non-empty undo text is used exactly as given.
    collection.add(namedPreset(&project, &hoop.type, QStringLiteral("x")),
                   QStringLiteral("New hoop"));
    QCOMPARE(project.undoStack()->text(0), QStringLiteral("New hoop"));
}

void TestPreset::addRefusals_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("unnamed") << 0 << "cannot add unnamed property preset to collection 'hoop'";
    QTest::newRow("taken name") << 1 << "property preset 'large' already exists in 'hoop'";
    QTest::newRow("not a preset")
        << 2 << "cannot add property to list (expected item tag 'preset'): wrong type";
    QTest::newRow("null") << 3
                          << "cannot add property to list (expected item tag 'preset'): wrong type";
}

void TestPreset::addRefusals()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    HoopType hoop;
    GProject project;
    PropertyPresetCollection collection(&project, &hoop.type);
    collection.add(namedPreset(&project, &hoop.type, QStringLiteral("large")), QString());
    // The count is taken after the first add, so the refusals below can be shown to push no
    // command.
    const int commands = project.undoStack()->count();

    // A refused item stays with the caller.
    std::unique_ptr<Property> item;
    // Kinds 0 to 3 are: a preset with no name, a name already in the collection, a property that
    // is not a preset, and a null pointer.
    switch (kind) {
    case 0:
        item.reset(new PropertyPreset(&project, &hoop.type));
        QCOMPARE(messageOf<Error>([&] { collection.add(item.get(), QString()); }), message);
        break;
    case 1:
        item.reset(namedPreset(&project, &hoop.type, QStringLiteral("large")));
        QCOMPARE(messageOf<ErrorAlreadyExists>([&] { collection.add(item.get(), QString()); }),
                 message);
        break;
    case 2:
        item.reset(new PropertyInt(&project, 1));
        QCOMPARE(messageOf<ErrorTypeConflict>([&] { collection.add(item.get(), QString()); }),
                 message);
        break;
    case 3:
        // A null item is refused with the same type-conflict message as a wrong type.
        QCOMPARE(messageOf<ErrorTypeConflict>([&] { collection.add(nullptr, QString()); }),
                 message);
        break;
    }
    QCOMPARE(project.undoStack()->count(), commands);
    QCOMPARE(collection.count(), 1);
    if (item)
        QCOMPARE(item->parent(), nullptr);
}

void TestPreset::lookupIsCaseSensitive()
{
    HoopType hoop;
    GProject project;
    PropertyPresetCollection collection(&project, &hoop.type);
    collection.add(namedPreset(&project, &hoop.type, QStringLiteral("Large")), QString());
    QVERIFY(collection.contains(QStringLiteral("Large")));
    QVERIFY(!collection.contains(QStringLiteral("large")));
    // Looking up an unknown name with preset() throws ErrorDoesNotExist rather than returning
    // null.
    QCOMPARE(messageOf<ErrorDoesNotExist>([&] { collection.preset(QStringLiteral("large")); }),
             QStringLiteral("property preset 'large' not found in 'hoop'"));
    // A differently cased name is a new name.
    collection.add(namedPreset(&project, &hoop.type, QStringLiteral("large")), QString());
    QCOMPARE(collection.presetNames(), QList<QString>({"Large", "large"}));
}

void TestPreset::removeByName()
{
    HoopType hoop;
    GProject project;
    PropertyPresetCollection collection(&project, &hoop.type);
    collection.add(namedPreset(&project, &hoop.type, QStringLiteral("large")), QString());
    collection.add(namedPreset(&project, &hoop.type, QStringLiteral("small")), QString());
    // An empty text gives "Remove hoop large"; the next remove keeps its custom text. Stack
    // entries 2 and 3 follow the two adds at 0 and 1.
    collection.remove(QStringLiteral("large"), QString());
    collection.remove(QStringLiteral("small"), QStringLiteral("Drop small hoop"));
    QVERIFY(collection.presetNames().isEmpty());

    GUndoStack* stack = project.undoStack();
    QCOMPARE(stack->count(), 4);
    QCOMPARE(stack->text(2), QStringLiteral("Remove hoop large"));
    QCOMPARE(stack->text(3), QStringLiteral("Drop small hoop"));
    stack->undo();
    stack->undo();
    // Undoing both removals restores the presets in their original order.
    QCOMPARE(collection.presetNames(), QList<QString>({"large", "small"}));
}

void TestPreset::removeUnknownNameRaises()
{
    HoopType hoop;
    GProject project;
    PropertyPresetCollection collection(&project, &hoop.type);
    collection.add(namedPreset(&project, &hoop.type, QStringLiteral("large")), QString());
    // The unknown-name error happens before anything changes: no command is pushed, and the preset
    // stays.
    QCOMPARE(messageOf<ErrorDoesNotExist>(
                 [&] { collection.remove(QStringLiteral("Large"), QString()); }),
             QStringLiteral("property preset 'Large' not found in 'hoop'"));
    QCOMPARE(project.undoStack()->count(), 1);
    QCOMPARE(collection.count(), 1);
}

void TestPreset::removeNameHeldTwiceRemovesBoth()
{
    HoopType hoop;
    GProject project;
    PropertyPresetCollection collection(&project, &hoop.type);
    // Readers add without the name checks, so a file can bring a name twice.
    collection.addWithoutUndo(namedPreset(&project, &hoop.type, QStringLiteral("twin")));
    collection.addWithoutUndo(namedPreset(&project, &hoop.type, QStringLiteral("other")));
    collection.addWithoutUndo(namedPreset(&project, &hoop.type, QStringLiteral("twin")));
    // When a name appears twice, preset() returns the first match, at index 0.
    QCOMPARE(collection.preset(QStringLiteral("twin")).data(), collection.at(0));

    // Removing by name takes out every preset with that name, pushing one command per preset: two
    // here, since addWithoutUndo pushed none. Undoing both restores the original positions.
    collection.remove(QStringLiteral("twin"), QString());
    QCOMPARE(collection.presetNames(), QList<QString>({"other"}));
    QCOMPARE(project.undoStack()->count(), 2);
    project.undoStack()->undo();
    project.undoStack()->undo();
    QCOMPARE(collection.presetNames(), QList<QString>({"twin", "other", "twin"}));
}

void TestPreset::removedPresetSurvivesWhileHeld()
{
    HoopType hoop;
    GProject project;
    PropertyPresetCollection collection(&project, &hoop.type);
    collection.add(namedPreset(&project, &hoop.type, QStringLiteral("large")), QString());
    // preset() returns a shared pointer, which keeps the removed preset alive after the undo stack
    // is cleared; the preset then has no parent.
    QSharedPointer<PropertyPreset> held = collection.preset(QStringLiteral("large"));
    collection.remove(QStringLiteral("large"), QString());
    project.undoStack()->clear();
    QCOMPARE(held->name()->value(), QStringLiteral("large"));
    QCOMPARE(held->parent(), nullptr);
}

void TestPreset::collectionInProject()
{
    HoopType hoop;
    GProject project;
    auto* collection = new PropertyPresetCollection(&project, &hoop.type);
    // The project finds a collection by its description name, and its item tag is that name with
    // "_list" appended.
    project.presetCollections()->addWithoutUndo(collection);
    QCOMPARE(project.presetCollectionByName(QStringLiteral("hoop")), collection);
    QCOMPARE(project.presetCollections()->itemTagName(collection), QStringLiteral("hoop_list"));
}

QY_TEST_GUILESS_MAIN(TestPreset)
#include "test_preset.moc"
