/*
 * Qt test cases for property structs. Static structs list their members in a schema chained to the
 * parent class's schema. Dynamic structs get their members by name at run time. The tests also
 * cover default prototypes and the project's list of preset collections. Each record class below
 * builds its schema once as a function-local static, passes the parent class's schema as the
 * second argument and calls adoptMembers in its constructor body, after its own members are built.
 * The tests check name lookup, visiting order, the rules of valueEquals and the error messages
 * thrown on bad lookups or duplicate names.
 */
#include "foundation/Error.h"
#include "properties/GProject.h"
#include "properties/ProjectPresetCollectionList.h"
#include "properties/PropertyDescription.h"
#include "properties/PropertyDescriptionPreset.h"
#include "properties/PropertyPreset.h"
#include "properties/PropertyPresetCollection.h"
#include "properties/PropertyStruct.h"
#include "properties/PropertyStructDynamic.h"
#include "properties/PropertyStructSchema.h"
#include "properties/PropertyStructStatic.h"
#include "properties/PropertyValues.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <typeinfo>

namespace {

class BaseRecord : public PropertyStructStatic
{
public:
    explicit BaseRecord(GProject* project)
        : PropertyStructStatic(project), name(project, "unnamed"), size(project, 0)
    {
        // Called once the member fields exist. The tests show that each member afterwards has the
        // struct as its parent.
        adoptMembers();
    }
    static const PropertyStructSchema* staticSchema()
    {
        // nullptr as the parent schema makes this the root of the chain.
        static const PropertyStructSchema schema(
            {field(&BaseRecord::name, "name"), field(&BaseRecord::size, "size")}, nullptr);
        return &schema;
    }
    const PropertyStructSchema* schema() const override { return staticSchema(); }

    PropertyString name;
    PropertyInt size;
};

// Repeats "size" with a member of its own and adds "note".
class OverridingRecord : public BaseRecord
{
public:
    explicit OverridingRecord(GProject* project)
        : BaseRecord(project), size2(project, 7), note(project, "")
    {
        adoptMembers();
    }
    static const PropertyStructSchema* staticSchema()
    {
        // "size" is listed again, bound to size2. names then holds "size" twice, and the index
        // maps it to position 2, so name lookups reach size2 and not the base member.
        static const PropertyStructSchema schema(
            {field(&OverridingRecord::size2, "size"),
             field(&OverridingRecord::note, "note", PropertyFieldFlag::OmitWhenDefault)},
            BaseRecord::staticSchema());
        return &schema;
    }
    const PropertyStructSchema* schema() const override { return staticSchema(); }
    PropertyInt size2;
    PropertyString note;
};

// Extends the base by one member, with a registered prototype.
class NotedRecord : public BaseRecord
{
public:
    explicit NotedRecord(GProject* project) : BaseRecord(project), note(project, "")
    {
        adoptMembers();
    }
    static const PropertyStructSchema* staticSchema()
    {
        static const PropertyStructSchema schema({field(&NotedRecord::note, "note")},
                                                 BaseRecord::staticSchema());
        return &schema;
    }
    const PropertyStructSchema* schema() const override { return staticSchema(); }
    // Returns whatever prototype is registered in
    // PropertyDefaultPrototype<NotedRecord>::sInstance, which is null until a test sets it.
    PropertyStructStatic* defaultPrototype() const override
    {
        return PropertyDefaultPrototype<NotedRecord>::sInstance;
    }

    PropertyString note;
};

// Has the same members and schema as BaseRecord but is a distinct class, so valueEquals can be
// shown to tell classes apart.
class OtherRecord : public BaseRecord
{
public:
    using BaseRecord::BaseRecord;
};

class NeverOmitted : public PropertyInt
{
public:
    using PropertyInt::PropertyInt;
    // Returning false makes equal values still count as different in valueEquals.
    bool mayOmitWhenDefault() const override { return false; }
};

} // namespace

class TestPropertyStruct : public QObject
{
    Q_OBJECT

private slots:
    void schemaListsParentEntriesFirst()
    {
        const PropertyStructSchema* s = OverridingRecord::staticSchema();
        // The parent's names come first, then the own entries, and the repeated "size" is kept.
        QCOMPARE(s->names, (QList<QString>{"name", "size", "size", "note"}));
        QCOMPARE(s->ownEntries.size(), 2);
        QCOMPARE(s->parent, BaseRecord::staticSchema());
        QCOMPARE(s->index.value("size"), 2);
        QCOMPARE(s->entries.at(3).flags, PropertyFieldFlags(PropertyFieldFlag::OmitWhenDefault));
        // buildIndex maps each name to its position, so "name" maps to 0.
        QCOMPARE(PropertyStructSchema::buildIndex(s->entries).value("name"), 0);
    }

    void staticStructResolvesMembersThroughSchema()
    {
        OverridingRecord r(nullptr);
        // findProperty follows the index, so "size" resolves to size2.
        QCOMPARE(r.findProperty("size"), &r.size2);
        QCOMPARE(r.findProperty("missing"), nullptr);
        QCOMPARE(r.propertyNames(), OverridingRecord::staticSchema()->names);
        QList<Property*> walked;
        QStringList walkedNames;
        r.forEachNamedChild([&](const QString& n, Property* p) {
            walkedNames << n;
            walked << p;
        });
        // Visiting follows schema order and includes the hidden base size, so all four members are
        // visited.
        QCOMPARE(walkedNames, (QStringList{"name", "size", "size", "note"}));
        QCOMPARE(walked, (QList<Property*>{&r.name, &r.size, &r.size2, &r.note}));
        for (Property* member : walked)
            QCOMPARE(member->parent(), &r);
    }

    void propertyLookupErrors()
    {
        OverridingRecord r(nullptr);
        QCOMPARE(r.property<PropertyString>("name"), &r.name);
        try {
            r.property("nothing");
            QFAIL("expected ErrorDoesNotExist");
        } catch (const ErrorDoesNotExist& e) {
            QCOMPARE(e.messageTemplate(), QStringLiteral("requested undefined property 'nothing'"));
        }
        try {
            r.property<PropertyString>("size");
            QFAIL("expected ErrorTypeConflict");
        } catch (const ErrorTypeConflict& e) {
            QCOMPARE(e.messageTemplate(),
                     QStringLiteral("requested property 'size' has wrong type"));
        }
        // For an unknown name with a requested type, the missing name is what gets reported, not a
        // type conflict.
        QVERIFY_THROWS_EXCEPTION(ErrorDoesNotExist, r.property<PropertyString>("nothing"));
    }

    void valueEqualsOfStaticStructs()
    {
        NotedRecord a(nullptr), b(nullptr);
        OtherRecord other(nullptr);
        BaseRecord base(nullptr);
        QVERIFY(a.valueEquals(b));
        // Equal members are not enough: the two structs must also be of the same class.
        QVERIFY(!base.valueEquals(other)); // same members, different class
        b.note.setValueWithoutUndoAndAnnounceChange("x");
        QVERIFY(!a.valueEquals(b));
        PropertyInt notAStruct(nullptr, 0);
        QVERIFY(!a.valueEquals(notAStruct));
    }

    void valueEqualsOfDynamicStructs()
    {
        PropertyStructDynamic small(nullptr, {}), large(nullptr, {});
        small.addProperty("a", new PropertyInt(nullptr, 1));
        large.addProperty("a", new PropertyInt(nullptr, 1));
        QVERIFY(small.valueEquals(large));
        large.addProperty("b", new PropertyInt(nullptr, 2));
        // Structs with different member counts are unequal in both directions.
        QVERIFY(!small.valueEquals(large));
        QVERIFY(!large.valueEquals(small));

        PropertyStructDynamic x(nullptr, {}), y(nullptr, {});
        x.addProperty("n", new NeverOmitted(nullptr, 1));
        y.addProperty("n", new NeverOmitted(nullptr, 1));
        // NeverOmitted members make even equal values compare as different.
        QVERIFY(!x.valueEquals(y));
    }

    void defaultPrototypeRegistration()
    {
        NotedRecord r(nullptr);
        QCOMPARE(r.defaultPrototype(), nullptr);
        QCOMPARE(BaseRecord(nullptr).defaultPrototype(), nullptr);
        // Static, so the registered pointer stays valid for as long as it is registered.
        static NotedRecord prototype(nullptr);
        PropertyDefaultPrototype<NotedRecord>::sInstance = &prototype;
        QCOMPARE(r.defaultPrototype(), &prototype);
        QVERIFY(r.valueEquals(*r.defaultPrototype()));
        r.size.setValueWithoutUndoAndAnnounceChange(3);
        QVERIFY(!r.valueEquals(*r.defaultPrototype()));
        // Unregisters the prototype so that later tests see none.
        PropertyDefaultPrototype<NotedRecord>::sInstance = nullptr;
    }

    void addPropertyRefusesTakenNames()
    {
        PropertyStructDynamic s(nullptr, {});
        auto* first = s.addProperty("x", new PropertyInt(nullptr, 1));
        QCOMPARE(first->parent(), &s);
        PropertyInt second(nullptr, 2);
        try {
            s.addProperty("x", &second);
            QFAIL("expected ErrorAlreadyExists");
        } catch (const ErrorAlreadyExists& e) {
            // The message names the struct by its typeid name.
            QCOMPARE(e.messageTemplate(),
                     QStringLiteral("property 'x' already exists in struct '%1'")
                         .arg(QString::fromUtf8(typeid(PropertyStructDynamic).name())));
        }
        QCOMPARE(s.findProperty("x"), first);
        // The refused property is not adopted and the original "x" stays in place.
        QCOMPARE(second.parent(), nullptr);
        QCOMPARE(s.propertyNames(), (QList<QString>{"x"}));
    }

    void dynamicStructKeepsInsertionOrder()
    {
        PropertyStructDynamic s(nullptr, {});
        s.addProperty("b", new PropertyInt(nullptr, 1));
        s.addProperty("a", new PropertyInt(nullptr, 2));
        QStringList walked;
        s.forEachNamedChild([&](const QString& n, Property*) { walked << n; });
        QCOMPARE(walked, (QStringList{"b", "a"}));
        // Names are matched case-sensitively.
        QVERIFY(!s.findProperty("B"));
    }

    void dynamicStructFromDescriptions()
    {
        PropertyDescriptionString notes("notes", "Notes", "Free text");
        PropertyDescriptionInt count("count", "Count", "");
        GProject project({&notes, &count});
        // Members made from descriptions come in the order given, followed by preset_collections.
        QCOMPARE(project.propertyNames(), (QList<QString>{"notes", "count", "preset_collections"}));
        QCOMPARE(project.property<PropertyString>("notes")->project(), &project);
        QCOMPARE(project.property("count")->parent(), &project);
    }

    void failingDescriptionListDoesNotLeak()
    {
        PropertyDescriptionString a("a", "A", "");
        PropertyDescriptionString again("a", "A", "");
        // The repeated name "a" makes the constructor throw ErrorAlreadyExists.
        QVERIFY_THROWS_EXCEPTION(ErrorAlreadyExists, PropertyStructDynamic(nullptr, {&a, &again}));
    }

    void newProjectHasOnlyPresetCollections()
    {
        GProject project;
        // Even an empty project has the preset_collections member.
        QCOMPARE(project.propertyNames(), (QList<QString>{"preset_collections"}));
        QCOMPARE(project.project(), &project);
        QVERIFY(project.presetCollections()->isEmpty());
        QCOMPARE(project.presetCollections()->itemTagName(), QStringLiteral("item"));
        QVERIFY(!project.presetCollections()->isSorted());
        try {
            project.presetCollectionByName("stitch");
            QFAIL("expected ErrorDoesNotExist");
        } catch (const ErrorDoesNotExist& e) {
            QCOMPARE(e.messageTemplate(),
                     QStringLiteral("preset collection of type 'stitch' does not exist"));
        }
    }

    void oneCollectionPerPresetType()
    {
        PropertyDescriptionPreset type("stitch", "");
        GProject project;
        ProjectPresetCollectionList* list = project.presetCollections();

        auto* empty = new PropertyPresetCollection(&project, &type);
        list->addWithoutUndo(empty);
        // The collection is written under its preset type's name plus "_list".
        QCOMPARE(list->itemTagName(empty), QStringLiteral("stitch_list"));
        QCOMPARE(project.presetCollectionByName("stitch"), empty);

        // An empty collection of the type is replaced.
        auto* replacement = new PropertyPresetCollection(&project, &type);
        // An empty collection of the same type is replaced, so the count stays at 1.
        list->add(replacement, "add");
        QCOMPARE(list->count(), 1);
        QCOMPARE(project.presetCollectionByName("stitch"), replacement);

        // The same object again is refused.
        QVERIFY_THROWS_EXCEPTION(ErrorAlreadyExists, list->add(replacement, "again"));

        // A collection that holds a preset is kept, the newcomer refused.
        auto* preset = new PropertyPreset(&project, &type);
        replacement->addWithoutUndo(preset);
        auto* third = new PropertyPresetCollection(&project, &type);
        const int commands = project.undoStack()->count();
        try {
            list->addWithoutUndo(third);
            QFAIL("expected ErrorAlreadyExists");
        } catch (const ErrorAlreadyExists& e) {
            QCOMPARE(e.messageTemplate(),
                     QStringLiteral("preset collection of type 'stitch' already exists"));
        }
        // The list refused third, so the test deletes it itself.
        delete third;
        QCOMPARE(list->count(), 1);
        // The refused add pushed no command.
        QCOMPARE(project.undoStack()->count(), commands);
    }
};

QY_TEST_GUILESS_MAIN(TestPropertyStruct)
#include "test_property_struct.moc"
