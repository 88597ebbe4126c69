/*
 * Unit tests for property descriptions: their names, texts and defaults, the visitor double
 * dispatch, enum element lookup and defaults, the preset's owned name index, and the struct
 * factory that turns descriptions into child properties of a dynamic struct. KindRecorder and
 * AllKinds are shared fixtures. AllKinds holds one description of every kind with set defaults,
 * and KindRecorder logs which visit overload each acceptVisitor call reaches. The factory tests
 * feed descriptions to a PropertyStructFactory bound to a PropertyStructDynamic, either through
 * the struct's constructor or by calling acceptVisitor directly, then inspect the struct's
 * children. The error tests catch the thrown exception and compare its message template.
 */
#include "foundation/Error.h"
#include "properties/GProject.h"
#include "properties/PropertyDescription.h"
#include "properties/PropertyDescriptionEnum.h"
#include "properties/PropertyDescriptionPreset.h"
#include "properties/PropertyDescriptionReference.h"
#include "properties/PropertyDescriptionVisitor.h"
#include "properties/PropertyEnum.h"
#include "properties/PropertyReference.h"
#include "properties/PropertyStruct.h"
#include "properties/PropertyStructDynamic.h"
#include "properties/PropertyStructFactory.h"
#include "properties/PropertyValues.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <memory>

namespace {

// Names the visit overload each description reached.
class KindRecorder : public PropertyDescriptionVisitor
{
public:
    // Each override appends a short label rather than the type name, so the expected list in the
    // test spells kinds as "uint", "point", "vector" and so on.
    void visit(const PropertyDescriptionInt*) override { kinds << "int"; }
    void visit(const PropertyDescriptionUnsignedInt*) override { kinds << "uint"; }
    void visit(const PropertyDescriptionUnsignedLongLong*) override { kinds << "ulonglong"; }
    void visit(const PropertyDescriptionDouble*) override { kinds << "double"; }
    void visit(const PropertyDescriptionString*) override { kinds << "string"; }
    void visit(const PropertyDescriptionBool*) override { kinds << "bool"; }
    void visit(const PropertyDescriptionEnum*) override { kinds << "enum"; }
    void visit(const PropertyDescriptionReference*) override { kinds << "reference"; }
    void visit(const PropertyDescriptionFilename*) override { kinds << "filename"; }
    void visit(const PropertyDescriptionPreset*) override { kinds << "preset"; }
    void visit(const PropertyDescriptionPointF*) override { kinds << "point"; }
    void visit(const PropertyDescriptionSizeF*) override { kinds << "size"; }
    void visit(const PropertyDescriptionVector3D*) override { kinds << "vector"; }
    void visit(const PropertyDescriptionColor*) override { kinds << "color"; }
    // Labels are appended in call order, so tests compare the whole ordered list and catch a
    // description dispatching to the wrong overload or dispatching twice.
    QStringList kinds;
};

// One description of every kind, each with a non-trivial default where the kind has one.
struct AllKinds
{
    // Members are built in declaration order, not in the order of this list, so hoop exists before
    // hoopRef receives its address. The alignment enum gets its default element from the
    // constructor argument, and the preset takes only a type name and a description.
    AllKinds()
        : hoop(QStringLiteral("hoop"), QStringLiteral("A hoop size")),
          count(QStringLiteral("count"), QStringLiteral("Count"), QStringLiteral("how many")),
          colours(QStringLiteral("colours"), QStringLiteral("Colours"), QString()),
          stitches(QStringLiteral("stitches"), QStringLiteral("Stitches"), QString()),
          scale(QStringLiteral("scale"), QStringLiteral("Scale"), QString()),
          notes(QStringLiteral("notes"), QStringLiteral("Notes"), QStringLiteral("Your notes")),
          favourite(QStringLiteral("favourite"), QStringLiteral("Favourite"), QString()),
          alignment(QStringLiteral("alignment"), QStringLiteral("Alignment"), QString(),
                    PropertyEnumElement(QStringLiteral("Left"), QStringLiteral("left"))),
          hoopRef(&hoop, QStringLiteral("hoopRef"), QStringLiteral("Hoop"), QString()),
          file(QStringLiteral("file"), QStringLiteral("File"), QString()),
          origin(QStringLiteral("origin"), QStringLiteral("Origin"), QString()),
          extent(QStringLiteral("extent"), QStringLiteral("Extent"), QString()),
          normal(QStringLiteral("normal"), QStringLiteral("Normal"), QString()),
          colour(QStringLiteral("colour"), QStringLiteral("Colour"), QString())
    {
        // -3 exercises a negative int, and 12345678901 is above the 32-bit unsigned limit of
        // 4294967295, so a ulonglong default cut to 32 bits would show up in the factory test.
        count.setDefaultValue(-3);
        colours.setDefaultValue(7u);
        stitches.setDefaultValue(12345678901ull);
        scale.setDefaultValue(0.5);
        notes.setDefaultValue(QStringLiteral("none yet"));
        favourite.setDefaultValue(true);
        // After this call the elements are Left then Right, while the default stays Left, which
        // the factory test reads back as "left".
        alignment.addValue(QStringLiteral("Right"), QStringLiteral("right"));
        file.setDefaultValue(QStringLiteral("/designs/rose.pes"));
        origin.setDefaultValue(QPointF(1.5, -2));
        extent.setDefaultValue(QSizeF(100, 50));
        normal.setDefaultValue(QVector3D(0, 0, 1));
        colour.setDefaultValue(QColor(255, 0, 0));
    }

    // Every description that the struct factory can build, in a fixed order.
    QList<PropertyDescription*> buildable()
    {
        // hoop is left out because the factory refuses a preset description. This order is the one
        // the factory test expects from propertyNames().
        return {&count,   &colours, &stitches, &scale,  &notes,  &favourite, &alignment,
                &hoopRef, &file,    &origin,   &extent, &normal, &colour};
    }

    PropertyDescriptionPreset hoop;
    PropertyDescriptionInt count;
    PropertyDescriptionUnsignedInt colours;
    PropertyDescriptionUnsignedLongLong stitches;
    PropertyDescriptionDouble scale;
    PropertyDescriptionString notes;
    PropertyDescriptionBool favourite;
    PropertyDescriptionEnum alignment;
    PropertyDescriptionReference hoopRef;
    PropertyDescriptionFilename file;
    PropertyDescriptionPointF origin;
    PropertyDescriptionSizeF extent;
    PropertyDescriptionVector3D normal;
    PropertyDescriptionColor colour;
};

// The default element has no element name, so it adds no element and only Red and Green are
// listed. Each of the two addValue overloads is used once, taking a name pair and a ready element
// respectively.
std::unique_ptr<PropertyDescriptionEnum> colourEnum()
{
    auto description = std::make_unique<PropertyDescriptionEnum>(
        QStringLiteral("shade"), QStringLiteral("Shade"), QString(), PropertyEnumElement());
    description->addValue(QStringLiteral("Red"), QStringLiteral("red"));
    description->addValue(PropertyEnumElement(QStringLiteral("Green"), QStringLiteral("green")));
    return description;
}

} // namespace

// QtTest runs each private slot as a separate test function in declaration order; every slot
// builds its own descriptions, so none depends on another's state.
class TestDescription : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textsAndDefaults();
    void eachKindReachesItsOwnVisit();
    void baseVisitorIgnoresEveryKind();

    void enumDefaultWithElementNameIsFirstElement();
    void enumDefaultWithoutElementNameAddsNothing();
    void enumDuplicateNamesFindTheFirst();
    void enumElementByNameIsCaseSensitive();
    void enumSetDefaultValueByName();
    void enumUnknownDefaultNameKeepsDefault();

    void presetOwnsAndIndexesItsDescriptions();
    void presetRefusesDuplicateName();
    void presetUnknownNameRaises();

    void factoryBuildsEveryKindWithDefaults();
    void factoryRefusesPresetDescriptionAfterEarlierChildren();
    void factoryRefusesRepeatedName();
    void factoryAddToContainerMakesStructParent();
};

// Checks that accessors return the constructor texts and that an unset default is empty, zero or
// false depending on the kind.
void TestDescription::textsAndDefaults()
{
    PropertyDescriptionString notes(QStringLiteral("notes"), QStringLiteral("Notes"),
                                    QStringLiteral("Your own notes on the design"));
    QCOMPARE(notes.propertyName(), QStringLiteral("notes"));
    QCOMPARE(notes.displayName(), QStringLiteral("Notes"));
    QCOMPARE(notes.description(), QStringLiteral("Your own notes on the design"));
    QVERIFY(notes.defaultValue().isEmpty());

    PropertyDescriptionInt count(QStringLiteral("n"), QString(), QString());
    QCOMPARE(count.defaultValue(), 0);
    PropertyDescriptionBool flag(QStringLiteral("f"), QString(), QString());
    QCOMPARE(flag.defaultValue(), false);
    PropertyDescriptionDouble scale(QStringLiteral("s"), QString(), QString());
    QCOMPARE(scale.defaultValue(), 0.0);
    scale.setDefaultValue(2.5);
    QCOMPARE(scale.defaultValue(), 2.5);

    // The two-argument preset constructor sets the type name and description, leaving the property
    // and display names empty.
    PropertyDescriptionPreset hoop(QStringLiteral("hoop"), QStringLiteral("A hoop"));
    QCOMPARE(hoop.typeName(), QStringLiteral("hoop"));
    QVERIFY(hoop.propertyName().isEmpty());
    QVERIFY(hoop.displayName().isEmpty());
    QCOMPARE(hoop.description(), QStringLiteral("A hoop"));

    PropertyDescriptionReference ref(&hoop, QStringLiteral("r"), QStringLiteral("R"), QString());
    QCOMPARE(ref.targetType(), &hoop);
}

void TestDescription::eachKindReachesItsOwnVisit()
{
    AllKinds all;
    KindRecorder recorder;
    QList<PropertyDescription*> descriptions = all.buildable();
    // buildable() puts file at index 8 and origin at index 9, so inserting at 9 places the preset
    // between them, matching "filename", "preset", "point" in the expected list.
    descriptions.insert(9, &all.hoop);
    for (PropertyDescription* description : descriptions)
        description->acceptVisitor(&recorder);
    // Fourteen labels, one for each visit overload, each reached exactly once.
    QCOMPARE(recorder.kinds,
             QStringList({"int", "uint", "ulonglong", "double", "string", "bool", "enum",
                          "reference", "filename", "preset", "point", "size", "vector", "color"}));
}

void TestDescription::baseVisitorIgnoresEveryKind()
{
    // A visitor that overrides two kinds hears of those two only: the base's visit of every
    // other kind does nothing and passes nothing on.
    class TwoKinds : public PropertyDescriptionVisitor
    {
    public:
        void visit(const PropertyDescriptionInt*) override { kinds << "int"; }
        void visit(const PropertyDescriptionPreset*) override { kinds << "preset"; }
        QStringList kinds;
    };
    AllKinds all;
    TwoKinds two;
    // The preset is visited separately below because buildable() omits it; the expected result
    // shows the other twelve kinds produce nothing.
    for (PropertyDescription* description : all.buildable())
        description->acceptVisitor(&two);
    all.hoop.acceptVisitor(&two);
    QCOMPARE(two.kinds, QStringList({"int", "preset"}));
}

// An element with a non-empty element name passed as the default becomes the first element, ahead
// of any added later.
void TestDescription::enumDefaultWithElementNameIsFirstElement()
{
    PropertyDescriptionEnum description(
        QStringLiteral("align"), QStringLiteral("Align"), QString(),
        PropertyEnumElement(QStringLiteral("Centre"), QStringLiteral("centre")));
    description.addValue(QStringLiteral("Left"), QStringLiteral("left"));
    const QList<PropertyEnumElement> expected = {
        PropertyEnumElement(QStringLiteral("Centre"), QStringLiteral("centre")),
        PropertyEnumElement(QStringLiteral("Left"), QStringLiteral("left"))};
    QCOMPARE(description.elements(), expected);
    QCOMPARE(description.defaultValue(), expected.first());
}

void TestDescription::enumDefaultWithoutElementNameAddsNothing()
{
    // With an empty element name the default is kept only as the default and not listed, so a
    // later addValue leaves exactly one element.
    PropertyDescriptionEnum description(QStringLiteral("align"), QStringLiteral("Align"), QString(),
                                        PropertyEnumElement(QStringLiteral("Shown"), QString()));
    QVERIFY(description.elements().isEmpty());
    QCOMPARE(description.defaultValue().displayName(), QStringLiteral("Shown"));
    description.addValue(QStringLiteral("Left"), QStringLiteral("left"));
    QCOMPARE(description.elements().size(), 1);
}

void TestDescription::enumDuplicateNamesFindTheFirst()
{
    const auto owner = colourEnum();
    PropertyDescriptionEnum& description = *owner;
    // Adding a second element under the existing name "red" is accepted, giving three elements.
    // Lookup by that name then returns the earlier "Red" element, not "Crimson".
    description.addValue(QStringLiteral("Crimson"), QStringLiteral("red"));
    QCOMPARE(description.elements().size(), 3);
    QCOMPARE(description.elementByName(QStringLiteral("red")).displayName(), QStringLiteral("Red"));
}

void TestDescription::enumElementByNameIsCaseSensitive()
{
    const auto owner = colourEnum();
    const PropertyDescriptionEnum& description = *owner;
    QCOMPARE(description.elementByName(QStringLiteral("green")),
             PropertyEnumElement(QStringLiteral("Green"), QStringLiteral("green")));
    try {
        // "Red" is the display name; lookup matches element names only and case-sensitively, so
        // this throws, naming the enum's property name 'shade' in the message.
        description.elementByName(QStringLiteral("Red"));
        QFAIL("no error raised");
    } catch (const ErrorDoesNotExist& error) {
        QCOMPARE(error.messageTemplate(),
                 QStringLiteral("Enumeration type 'shade' does not have 'Red' element"));
    }
}

void TestDescription::enumSetDefaultValueByName()
{
    const auto owner = colourEnum();
    PropertyDescriptionEnum& description = *owner;
    // The default is chosen by element name, so "green" yields the full Green element.
    description.setDefaultValueByName(QStringLiteral("green"));
    QCOMPARE(description.defaultValue(),
             PropertyEnumElement(QStringLiteral("Green"), QStringLiteral("green")));
}

void TestDescription::enumUnknownDefaultNameKeepsDefault()
{
    const auto owner = colourEnum();
    PropertyDescriptionEnum& description = *owner;
    // The default is first set to red so the test can show that the failed call for the unknown
    // "blue" leaves it unchanged.
    description.setDefaultValueByName(QStringLiteral("red"));
    QVERIFY_THROWS_EXCEPTION(ErrorDoesNotExist,
                             description.setDefaultValueByName(QStringLiteral("blue")));
    QCOMPARE(description.defaultValue().elementName(), QStringLiteral("red"));
}

void TestDescription::presetOwnsAndIndexesItsDescriptions()
{
    PropertyDescriptionPreset hoop(QStringLiteral("hoop"), QString());
    // Created with new and handed to the preset, which deletes them when it is destroyed.
    auto* width =
        new PropertyDescriptionDouble(QStringLiteral("width"), QStringLiteral("Width"), QString());
    auto* name =
        new PropertyDescriptionString(QStringLiteral("label"), QStringLiteral("Label"), QString());
    hoop.addProperty(width);
    hoop.addProperty(name);
    // orderedProperties keeps insertion order, while descriptionForPropertyWithName looks each one
    // up by its property name.
    QCOMPARE(hoop.orderedProperties(), QList<PropertyDescription*>({width, name}));
    QCOMPARE(hoop.descriptionForPropertyWithName(QStringLiteral("label")), name);
    QCOMPARE(hoop.descriptionForPropertyWithName(QStringLiteral("width")), width);
    // hoop deletes both descriptions; a leak checker would notice otherwise.
}

void TestDescription::presetRefusesDuplicateName()
{
    PropertyDescriptionPreset hoop(QStringLiteral("hoop"), QString());
    hoop.addProperty(new PropertyDescriptionInt(QStringLiteral("width"), QString(), QString()));
    // The rejected description stays owned by this unique_ptr, which deletes it at scope end; the
    // preset keeps only the first "width".
    std::unique_ptr<PropertyDescriptionString> second(
        new PropertyDescriptionString(QStringLiteral("width"), QString(), QString()));
    try {
        hoop.addProperty(second.get());
        QFAIL("no error raised");
    } catch (const ErrorAlreadyExists& error) {
        QCOMPARE(error.messageTemplate(),
                 QStringLiteral("property 'width' already exists in preset 'hoop'"));
    }
    QCOMPARE(hoop.orderedProperties().size(), 1);
    // The remaining entry is still the int, so the refused string neither replaced it nor was
    // stored alongside it.
    QVERIFY(dynamic_cast<PropertyDescriptionInt*>(
        hoop.descriptionForPropertyWithName(QStringLiteral("width"))));
}

void TestDescription::presetUnknownNameRaises()
{
    PropertyDescriptionPreset hoop(QStringLiteral("hoop"), QString());
    hoop.addProperty(new PropertyDescriptionInt(QStringLiteral("width"), QString(), QString()));
    try {
        // Only "width" was added, so the capitalised name misses and the lookup throws instead of
        // returning null.
        hoop.descriptionForPropertyWithName(QStringLiteral("Width"));
        QFAIL("no error raised");
    } catch (const ErrorDoesNotExist& error) {
        QCOMPARE(error.messageTemplate(),
                 QStringLiteral("property 'Width' does not exist in preset 'hoop'"));
    }
}

void TestDescription::factoryBuildsEveryKindWithDefaults()
{
    AllKinds all;
    GProject project;
    // Building the struct from the list creates one child per description, in list order, each
    // starting from its description's default.
    PropertyStructDynamic record(&project, all.buildable());

    QCOMPARE(
        record.propertyNames(),
        QList<QString>({"count", "colours", "stitches", "scale", "notes", "favourite", "alignment",
                        "hoopRef", "file", "origin", "extent", "normal", "colour"}));
    QCOMPARE(record.property<PropertyInt>(QStringLiteral("count"))->value(), -3);
    QCOMPARE(record.property<PropertyUnsignedInt>(QStringLiteral("colours"))->value(), 7u);
    QCOMPARE(record.property<PropertyUnsignedLongLong>(QStringLiteral("stitches"))->value(),
             12345678901ull);
    QCOMPARE(record.property<PropertyDouble>(QStringLiteral("scale"))->value(), 0.5);
    QCOMPARE(record.property<PropertyString>(QStringLiteral("notes"))->value(),
             QStringLiteral("none yet"));
    QCOMPARE(record.property<PropertyBool>(QStringLiteral("favourite"))->value(), true);
    auto* alignment = record.property<PropertyEnum>(QStringLiteral("alignment"));
    // Enum and reference children keep a pointer to the description they were built from.
    QCOMPARE(alignment->description(), &all.alignment);
    QCOMPARE(alignment->value().elementName(), QStringLiteral("left"));
    auto* reference = record.property<PropertyReference>(QStringLiteral("hoopRef"));
    QCOMPARE(reference->description(), &all.hoopRef);
    // The reference child's value is a property described by the hoop preset that hoopRef targets.
    QCOMPARE(reference->value()->description(), &all.hoop);
    QCOMPARE(record.property<PropertyFilename>(QStringLiteral("file"))->value().path(),
             QStringLiteral("/designs/rose.pes"));
    QCOMPARE(record.property<PropertyPointF>(QStringLiteral("origin"))->value(), QPointF(1.5, -2));
    QCOMPARE(record.property<PropertySizeF>(QStringLiteral("extent"))->value(), QSizeF(100, 50));
    QCOMPARE(record.property<PropertyVector3D>(QStringLiteral("normal"))->value(),
             QVector3D(0, 0, 1));
    QCOMPARE(record.property<PropertyColor>(QStringLiteral("colour"))->value(), QColor(255, 0, 0));

    // Every child must have the struct as parent and share the struct's project; the name argument
    // goes unused here.
    record.forEachNamedChild([&](const QString& name, Property* child) {
        QCOMPARE(child->parent(), &record);
        QCOMPARE(child->project(), &project);
    });
}

void TestDescription::factoryRefusesPresetDescriptionAfterEarlierChildren()
{
    GProject project;
    PropertyStructDynamic record(&project, {});
    PropertyDescriptionString notes(QStringLiteral("notes"), QString(), QString());
    PropertyDescriptionPreset hoop(QStringLiteral("hoop"), QString());
    PropertyDescriptionInt count(QStringLiteral("count"), QString(), QString());

    // The factory adds to an existing struct, so children added before a failure stay in place.
    PropertyStructFactory factory(&project, &record);
    notes.acceptVisitor(&factory);
    try {
        hoop.acceptVisitor(&factory);
        QFAIL("no error raised");
    } catch (const Error& error) {
        // The error carries no file name and a line number of -1.
        QCOMPARE(error.messageTemplate(),
                 QStringLiteral("PropertyStruct may not contain a preset property"));
        QCOMPARE(error.fileName(), QString());
        QCOMPARE(error.lineNumber(), -1);
    }
    // notes was added before the preset failed, and count was never visited, so only notes is
    // present.
    QCOMPARE(record.propertyNames(), QList<QString>({"notes"}));

    // Through the struct's own constructor the failure ends the construction.
    QVERIFY_THROWS_EXCEPTION(Error, PropertyStructDynamic(&project, {&notes, &hoop, &count}));
}

void TestDescription::factoryRefusesRepeatedName()
{
    GProject project;
    PropertyStructDynamic record(&project, {});
    PropertyDescriptionString first(QStringLiteral("notes"), QString(), QString());
    PropertyDescriptionInt second(QStringLiteral("notes"), QString(), QString());
    PropertyStructFactory factory(&project, &record);
    first.acceptVisitor(&factory);
    try {
        second.acceptVisitor(&factory);
        QFAIL("no error raised");
    } catch (const ErrorAlreadyExists& error) {
        // Only the prefix is checked because the struct's name after the opening quote is not
        // fixed here; QVERIFY2 prints the full message if it fails.
        QVERIFY2(error.messageTemplate().startsWith(
                     QStringLiteral("property 'notes' already exists in struct '")),
                 qPrintable(error.messageTemplate()));
    }
    // The first property is kept and the repeated name adds nothing, so "notes" is still the
    // string property.
    QCOMPARE(record.propertyNames(), QList<QString>({"notes"}));
    QVERIFY(record.property<PropertyString>(QStringLiteral("notes")));
}

void TestDescription::factoryAddToContainerMakesStructParent()
{
    GProject project;
    PropertyStructDynamic record(&project, {});
    PropertyStructFactory factory(&project, &record);
    // A property built by hand without any description goes straight into the struct through
    // addToContainer, which stores it under the given name and makes the struct its parent.
    auto* child = new PropertyInt(&project, 4);
    factory.addToContainer(QStringLiteral("four"), child);
    QCOMPARE(record.findProperty(QStringLiteral("four")), child);
    QCOMPARE(child->parent(), &record);
}

QY_TEST_GUILESS_MAIN(TestDescription)
#include "test_description.moc"
