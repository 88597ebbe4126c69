/*
 * Checks that PropertyVisitor walks a project tree in a fixed order and that its default container
 * operations route presets, preset collections and static structs into the general struct and list
 * paths. Two recorder visitors override the leaf operations to collect what they reach and
 * override the container operations to log a tag, then call the base operation so the walk goes on
 * below that node. Pair is a static struct whose schema lists b before a, so the recorded leaves
 * show that the schema's order governs the walk, not the order of declaration. Further tests pin
 * the defaults of a base PropertyFactory and the Error that a base PropertySerializer throws when
 * asked to save a blob.
 */
#include "foundation/Error.h"
#include "properties/GProject.h"
#include "properties/PropertyDescription.h"
#include "properties/PropertyDescriptionEnum.h"
#include "properties/PropertyDescriptionPreset.h"
#include "properties/PropertyEnum.h"
#include "properties/PropertyFactory.h"
#include "properties/PropertyPreset.h"
#include "properties/PropertyPresetCollection.h"
#include "properties/PropertySerializer.h"
#include "properties/PropertyStructDynamic.h"
#include "properties/PropertyStructSchema.h"
#include "properties/PropertyStructStatic.h"
#include "properties/PropertyVisitor.h"
#include "support/main/TestMain.h"

#include <QtTest>

namespace {

// Records every leaf it reaches, and which container operation was used.
class LeafRecorder : public PropertyVisitor
{
public:
    // Each leaf override appends the node in arrival order, so `leaves` can be compared as an
    // exact sequence of pointers.
    void visit(PropertyBool* p) override { leaves << p; }
    void visit(PropertyString* p) override { leaves << p; }
    void visit(PropertyInt* p) override { leaves << p; }
    void visit(PropertyUnsignedInt* p) override { leaves << p; }
    void visit(PropertyUnsignedLongLong* p) override { leaves << p; }
    void visit(PropertyDouble* p) override { leaves << p; }
    void visit(PropertyPointF* p) override { leaves << p; }
    void visit(PropertySizeF* p) override { leaves << p; }
    void visit(PropertyVector3D* p) override { leaves << p; }
    void visit(PropertyColor* p) override { leaves << p; }
    void visit(PropertyEnum* p) override { leaves << p; }
    void visit(PropertyFilename* p) override { leaves << p; }
    void visit(PropertyCircle* p) override { leaves << p; }
    void visit(PropertyPolygon* p) override { leaves << p; }
    void visit(PropertyRect* p) override { leaves << p; }
    // Byte arrays and references are counted instead of appended, so they never appear in a
    // `leaves` comparison.
    void visit(PropertyByteArray*) override { ++byteArrays; }
    void visit(PropertyReference*) override { ++references; }
    void visit(PropertyStringList* p) override { leaves << p; }
    void visit(PropertyIntList* p) override { leaves << p; }

    // Records the struct and then calls the base operation; without that call the walk would stop
    // here and none of the struct's members would be reached.
    void visitStruct(PropertyStruct* s) override
    {
        structs << s;
        PropertyVisitor::visitStruct(s);
    }
    // Same pattern as visitStruct: record the list, then let the base operation go on to its
    // items.
    void visitList(PropertyList* l) override
    {
        lists << l;
        PropertyVisitor::visitList(l);
    }

    // The three lists fill in the order the walk reaches nodes; the two counters only grow.
    QList<Property*> leaves;
    QList<PropertyStruct*> structs;
    QList<PropertyList*> lists;
    int byteArrays = 0;
    int references = 0;
};

// Notes which struct operation a node reached.
class DispatchRecorder : public LeafRecorder
{
public:
    using LeafRecorder::visit;
    // Each override here adds a tag and then defers to the base operation. The tests expect every
    // one of these to end in visitStruct or visitList, so `structs` and `lists` fill as well.
    void visit(PropertyStruct* s) override
    {
        calls << "struct";
        PropertyVisitor::visit(s);
    }
    void visit(GProject* p) override
    {
        calls << "project";
        PropertyVisitor::visit(p);
    }
    void visit(PropertyPreset* p) override
    {
        calls << "preset";
        PropertyVisitor::visit(p);
    }
    void visit(PropertyList* l) override
    {
        calls << "list";
        PropertyVisitor::visit(l);
    }
    void visit(PropertyPresetCollection* c) override
    {
        calls << "collection";
        PropertyVisitor::visit(c);
    }
    QStringList calls;
};

// Static struct with two int members initialised to 1 and 2. adoptMembers is called in the
// constructor body, after both members have been constructed.
class Pair : public PropertyStructStatic
{
public:
    explicit Pair(GProject* project) : PropertyStructStatic(project), a(project, 1), b(project, 2)
    {
        adoptMembers();
    }
    static const PropertyStructSchema* staticSchema()
    {
        // The schema names b first, so a visitor reaches pair->b before pair->a, as the first test
        // expects.
        static const PropertyStructSchema schema({field(&Pair::b, "b"), field(&Pair::a, "a")},
                                                 nullptr);
        return &schema;
    }
    // Every Pair returns the same function-local static schema.
    const PropertyStructSchema* schema() const override { return staticSchema(); }
    PropertyInt a, b;
};

// Overrides only the two methods it has to, returning null or an empty element. The base-class
// defaults of canCreate, createPreset and loadBinaryLargeObject therefore do the work in
// baseFactoryDefaults.
class MinimalFactory : public PropertyFactory
{
public:
    Property* createProperty(const QString&, const Property*) const override { return nullptr; }
    PropertyEnumElement createEnumElem(const PropertyDescriptionEnum*,
                                       const QString&) const override
    {
        return {};
    }
};

} // namespace

class TestPropertyVisitor : public QObject
{
    Q_OBJECT

private slots:
    // Items go into the list in the order s, pair, last, and "flag" is added to the project after
    // the list. The walk must therefore give x (inside s), then pair's b and a in schema order,
    // then last, then flag.
    void leavesInStructAndListOrder()
    {
        GProject project;
        auto* list = project.addProperty("items", new PropertyList(&project, false, "item"));
        auto* s = new PropertyStructDynamic(&project, {});
        auto* x = s->addProperty("x", new PropertyDouble(&project, 1));
        auto* pair = new Pair(&project);
        list->addWithoutUndo(s);
        list->addWithoutUndo(pair);
        auto* last = new PropertyString(&project, "z");
        list->addWithoutUndo(last);
        auto* flag = project.addProperty("flag", new PropertyBool(&project, true));

        DispatchRecorder r;
        project.acceptVisitor(&r);
        QCOMPARE(r.leaves, (QList<Property*>{x, &pair->b, &pair->a, last, flag}));
        // Of the two "list" tags, one is the "items" list and the other is the project's
        // preset-collection list, which is walked even when it is empty (see the next test). The
        // two "struct" tags are s and pair.
        QCOMPARE(r.calls, (QStringList{"project", "list", "list", "struct", "struct"}));
        // The static struct reached visit(PropertyStruct*), not an operation of its own.
        QCOMPARE(r.structs.last(), pair);
    }

    // Builds a preset type "thread" with one int field, then a collection holding one preset of it
    // inside the project's preset-collection list.
    void presetsAndCollectionsDefaultLikeStructsAndLists()
    {
        PropertyDescriptionPreset type("thread", "");
        type.addProperty(new PropertyDescriptionInt("weight", "Weight", ""));
        GProject project;
        auto* collection = new PropertyPresetCollection(&project, &type);
        project.presetCollections()->addWithoutUndo(collection);
        auto* preset = new PropertyPreset(&project, &type);
        collection->addWithoutUndo(preset);

        DispatchRecorder r;
        project.acceptVisitor(&r);
        // The tag order shows the walk going project, then the collection list, then the
        // collection, then the preset. The final "struct" is the preset's data struct reached
        // through visit(PropertyStruct*).
        QCOMPARE(r.calls, (QStringList{"project", "list", "collection", "preset", "struct"}));
        // The collection lands in `lists` and the preset in `structs`, so the default handling of
        // both matches the plain list and plain struct paths.
        QCOMPARE(r.lists, (QList<PropertyList*>{project.presetCollections(), collection}));
        QCOMPARE(r.structs, (QList<PropertyStruct*>{&project, preset, preset->data()}));
        QCOMPARE(r.leaves.size(), 2); // the preset's name and its weight
    }

    // The list is built with a null project. Calling visitList directly on it records the list
    // once and reaches no leaf.
    void emptyListVisitsNothing()
    {
        PropertyList empty(nullptr, false, "item");
        LeafRecorder r;
        r.visitList(&empty);
        QVERIFY(r.leaves.isEmpty());
        QCOMPARE(r.lists.size(), 1);
    }

    // canCreate accepts any tag, including a null QString. createPreset yields null and
    // loadBinaryLargeObject yields empty bytes, even though MinimalFactory overrides neither.
    void baseFactoryDefaults()
    {
        MinimalFactory factory;
        QVERIFY(factory.canCreate("anything"));
        QVERIFY(factory.canCreate(QString()));
        QCOMPARE(factory.createPreset("stitch"), nullptr);
        QVERIFY(factory.loadBinaryLargeObject("blob").isEmpty());
    }

    // The base serializer must throw an Error, not end the process. Its message template names the
    // blob id, and it carries line -1 and an empty file name.
    void baseSerializerFailsTheSaveInsteadOfAborting()
    {
        PropertySerializer serializer;
        try {
            serializer.saveBinaryLargeObject("1234", QByteArray("data"));
            // Reached only when saveBinaryLargeObject returns normally.
            QFAIL("expected Error");
        } catch (const ErrorTypeConflict&) {
            QFAIL("wrong error class");
        } catch (const Error& e) {
            QCOMPARE(e.messageTemplate(),
                     QStringLiteral("PropertySerializer::saveBinaryLargeObject called on the base "
                                    "(no-op) serializer for blob '1234' \u2014 a "
                                    "PropertyByteArray was serialized without a real "
                                    "serializer."));
            QCOMPARE(e.lineNumber(), -1);
            QVERIFY(e.fileName().isEmpty());
        }
    }
};

QY_TEST_GUILESS_MAIN(TestPropertyVisitor)
#include "test_property_visitor.moc"
