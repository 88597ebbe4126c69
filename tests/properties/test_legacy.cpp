/*
 * Tests for the XML stream writer, change announcement between GSerializable objects, batching of
 * announcements through the shared GChangeManager, and the type-name constructor registry. Sample
 * is a serializable whose XML body is a test-supplied callback. writeDocument runs a body between
 * open() and close() over an in-memory buffer, and body() strips the XML declaration and root
 * element so that expected text holds only the content. The change tests connect to
 * propertyChanged and record which object spoke, with which text and in what order.
 */
#include "foundation/Error.h"
#include "properties/GChangeManager.h"
#include "properties/GSerializable.h"
#include "properties/GSerializableRegisty.h"
#include "properties/GXmlStreamWriter.h"
#include "support/main/TestMain.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// A serializable whose XML body is supplied by the test.
class Sample : public GSerializable
{
    Q_OBJECT

public:
    // The name becomes the object name; later checks compare both objectName() and elementName()
    // against it.
    Sample(GSerializable* parent, const char* name) : GSerializable(parent, name) {}

    void writeXml(GXmlStreamWriter& writer) const override
    {
        // With no callback set, writeXml writes nothing.
        if (body)
            body(writer);
    }
    QString typeName() const override { return QStringLiteral("sample"); }
    QString displayName() const override { return objectName(); }

    // Set by each test before writing, and called with the writer that toString or writeDocument
    // supplies.
    std::function<void(GXmlStreamWriter&)> body;
};

// Runs body between open() and close() of a writer over base and returns the document.
QString writeDocument(const QDir& base, const std::function<void(GXmlStreamWriter&)>& body)
{
    // The buffer must already be open for writing before the writer is given it.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        GXmlStreamWriter writer(base, &buffer);
        writer.open();
        body(writer);
        writer.close();
    }
    return QString::fromUtf8(buffer.data());
}

// The document with only the lines between the root element's tags (indentation kept).
QString body(const QString& document)
{
    // Splits the document into lines and returns only the lines inside the root element. Trailing
    // empty lines, such as the one left by the final newline, are dropped before the closing tag
    // is checked. For [declaration, <data>, <int>7</int>, </data>], mid(2, 4-3) keeps just the int
    // line. When the head or tail does not match, the whole document comes back with a prefix, so
    // the test's comparison fails and shows it.
    QStringList lines = document.split(QLatin1Char('\n'));
    const QString head = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    if (lines.value(0) != head || lines.value(1) != QLatin1String("<data version=\"1.0\">"))
        return QStringLiteral("unexpected head: ") + document;
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.last() != QLatin1String("</data>"))
        return QStringLiteral("unexpected tail: ") + document;
    return lines.mid(2, lines.size() - 3).join(QLatin1Char('\n'));
}

} // namespace

class TestLegacy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyDocument();
    void scalars_data();
    void scalars();
    void structsListsAndMaps();
    void fileNamesRelativeToBase_data();
    void fileNamesRelativeToBase();
    void destructorClosesDocument();
    void toStringWritesObject();

    void changeAnnouncesAncestorsFirst();
    void changedFalseAnnouncesNothing();
    void deadParentIsSkipped();
    void bulkAnnouncesEachObjectOnceWithFinishText();
    void nestedBulkAnnouncesAtOutermostFinish();
    void objectDestroyedInBulkIsNotAnnounced();

    void registryConstructsRegisteredType();
    void registryReplacesConstructor();
    void registryUnknownTypeRaises();
};

void TestLegacy::emptyDocument()
{
    // With nothing written between open() and close(), the root element is self-closing.
    const QString document = writeDocument(QDir(QStringLiteral("/")), [](GXmlStreamWriter&) {});
    QCOMPARE(document, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<data version=\"1.0\"/>\n"));
}

void TestLegacy::scalars_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("expected");
    // The characters < and > in string content are escaped as entities.
    QTest::newRow("string") << 0 << "    <string>a &lt;b&gt;</string>";
    QTest::newRow("int") << 1 << "    <int>-42</int>";
    // The largest 32-bit unsigned value is written in full rather than wrapping to a negative
    // number.
    QTest::newRow("uint") << 2 << "    <uint>4294967295</uint>";
    // Both float and double are printed with six significant digits: 1/3 becomes 0.333333 and
    // 1234567 becomes 1.23457e+06.
    QTest::newRow("float") << 3 << "    <float>0.333333</float>";
    QTest::newRow("double") << 4 << "    <double>1.23457e+06</double>";
    QTest::newRow("true") << 5 << "    <true/>";
    QTest::newRow("false") << 6 << "    <false/>";
    QTest::newRow("point") << 7 << "    <point_f>0.1,1.23457e+06</point_f>";
    // A rect is written as x,y,width,height. The corners (10,20) and (29,49) give width 29-10+1 =
    // 20 and height 49-20+1 = 30.
    QTest::newRow("rect") << 8 << "    <rect>10,20,20,30</rect>";
    // A QSize is written as its own element holding key/int pairs, each level indented four more
    // spaces.
    QTest::newRow("size") << 9
                          << "    <QSize>\n"
                             "        <key>width</key>\n"
                             "        <int>640</int>\n"
                             "        <key>height</key>\n"
                             "        <int>480</int>\n"
                             "    </QSize>";
    QTest::newRow("enum") << 10 << "    <enum type=\"Alignment\">left</enum>";
    QTest::newRow("key") << 11 << "    <key>width</key>";
}

void TestLegacy::scalars()
{
    QFETCH(int, which);
    QFETCH(QString, expected);
    // Each data row picks exactly one value to write, so body() must return a single element.
    const QString document = writeDocument(QDir(QStringLiteral("/")), [which](GXmlStreamWriter& w) {
        switch (which) {
        case 0:
            w << QStringLiteral("a <b>");
            break;
        case 1:
            w << -42;
            break;
        case 2:
            w << 4294967295u;
            break;
        case 3:
            w << 1.0f / 3.0f;
            break;
        case 4:
            w << 1234567.0;
            break;
        case 5:
            w << true;
            break;
        case 6:
            w << false;
            break;
        case 7:
            w << QPointF(0.1, 1234567);
            break;
        case 8:
            w << QRect(QPoint(10, 20), QPoint(29, 49));
            break;
        case 9:
            w << QSize(640, 480);
            break;
        case 10:
            w.writeEnum(QStringLiteral("Alignment"), QStringLiteral("left"));
            break;
        case 11:
            w.key(QStringLiteral("width"));
            break;
        }
    });
    QCOMPARE(body(document), expected);
}

void TestLegacy::structsListsAndMaps()
{
    QObject typed;
    const QString document =
        writeDocument(QDir(QStringLiteral("/")), [&typed](GXmlStreamWriter& w) {
            // Nested containers: the struct carries its type name, a list becomes an array
            // element, and the map records the class name of the object passed, here QObject.
            w.beginStruct(QStringLiteral("Hoop"));
            w.key(QStringLiteral("sizes"));
            w.beginList();
            w << 1 << 2;
            w.endList();
            w.key(QStringLiteral("extra"));
            w.beginMap(&typed);
            w.key(QStringLiteral("a"));
            w << QStringLiteral("b");
            w.endMap();
            w.endStruct();
        });
    QCOMPARE(body(document), QStringLiteral("    <struct type=\"Hoop\">\n"
                                            "        <key>sizes</key>\n"
                                            "        <array>\n"
                                            "            <int>1</int>\n"
                                            "            <int>2</int>\n"
                                            "        </array>\n"
                                            "        <key>extra</key>\n"
                                            "        <map type=\"QObject\">\n"
                                            "            <key>a</key>\n"
                                            "            <string>b</string>\n"
                                            "        </map>\n"
                                            "    </struct>"));
}

void TestLegacy::fileNamesRelativeToBase_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // Paths are made relative to /designs. Paths below the base lose its prefix, siblings gain
    // "../", the base itself becomes "./", and an empty name stays empty.
    QTest::newRow("below base") << "/designs/flowers/rose.pes"
                                << "flowers/rose.pes";
    QTest::newRow("beside base") << "/other/a.dst"
                                 << "../other/a.dst";
    QTest::newRow("base itself") << "/designs"
                                 << "./";
    QTest::newRow("empty stays empty") << QString() << QString();
}

void TestLegacy::fileNamesRelativeToBase()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    const QDir base(QStringLiteral("/designs"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    GXmlStreamWriter writer(base, &buffer);
    QCOMPARE(writer.baseDir(), base);
    // makeRelative is checked directly here; the document below shows that keys and values apply
    // the same conversion.
    QCOMPARE(writer.makeRelative(GFileName(path)), expected);

    const QString document = writeDocument(base, [&path](GXmlStreamWriter& w) {
        // A file name used as a key is marked with type="filename"; written as a value, it gets
        // its own filename element.
        w.key(GFileName(path));
        w << GFileName(path);
    });
    const QString keyLine =
        expected.isEmpty() ? QStringLiteral("    <key type=\"filename\"></key>")
                           : QStringLiteral("    <key type=\"filename\">%1</key>").arg(expected);
    const QString valueLine = expected.isEmpty()
                                  ? QStringLiteral("    <filename></filename>")
                                  : QStringLiteral("    <filename>%1</filename>").arg(expected);
    QCOMPARE(body(document), keyLine + QLatin1Char('\n') + valueLine);
}

// The writer is destroyed without close(); the expected text shows the destructor still writes the
// closing root tag.
void TestLegacy::destructorClosesDocument()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        GXmlStreamWriter writer(QDir(QStringLiteral("/")), &buffer);
        writer.open();
        writer << 7;
    }
    QCOMPARE(QString::fromUtf8(buffer.data()),
             QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<data version=\"1.0\">\n"
                            "    <int>7</int>\n"
                            "</data>\n"));
}

void TestLegacy::toStringWritesObject()
{
    Sample sample(nullptr, "sample");
    sample.body = [](GXmlStreamWriter& w) {
        w.beginStruct(QStringLiteral("sample"));
        w.key(QStringLiteral("file"));
        w << GFileName(QStringLiteral("/base/x/y.jef"));
        w.endStruct();
    };
    // toString writes the object against the given base directory, so /base/x/y.jef is stored as
    // x/y.jef.
    QCOMPARE(sample.toString(QDir(QStringLiteral("/base"))),
             QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<data version=\"1.0\">\n"
                            "    <struct type=\"sample\">\n"
                            "        <key>file</key>\n"
                            "        <filename>x/y.jef</filename>\n"
                            "    </struct>\n"
                            "</data>\n"));
    QCOMPARE(sample.objectName(), QStringLiteral("sample"));
    QCOMPARE(QByteArray(sample.elementName()), QByteArray("sample"));
}

void TestLegacy::changeAnnouncesAncestorsFirst()
{
    Sample root(nullptr, "root");
    Sample middle(&root, "middle");
    Sample leaf(&middle, "leaf");
    // parentElement reports the serializable passed to the constructor.
    QCOMPARE(leaf.parentElement(), &middle);

    QStringList order;
    for (Sample* s : {&root, &middle, &leaf}) {
        connect(s, &GSerializable::propertyChanged, this, [s, &order](const QString& name) {
            order << s->objectName() + QLatin1Char(':') + name;
        });
    }
    // Changing the leaf marks every ancestor as changed and emits propertyChanged with the same
    // name, from the root down to the leaf.
    leaf.setChanged(true, "colour");
    QCOMPARE(order, QStringList({"root:colour", "middle:colour", "leaf:colour"}));
    QVERIFY(root.changed());
    QVERIFY(middle.changed());
    QVERIFY(leaf.changed());
}

void TestLegacy::changedFalseAnnouncesNothing()
{
    Sample root(nullptr, "root");
    Sample leaf(&root, "leaf");
    leaf.setChanged(true, "a");
    // The spies are attached only after the first setChanged, so the announcements from that call
    // are not counted.
    QSignalSpy rootSpy(&root, &GSerializable::propertyChanged);
    QSignalSpy leafSpy(&leaf, &GSerializable::propertyChanged);
    // Clearing the flag affects only the leaf: the root stays changed, and nothing is announced.
    leaf.setChanged(false, "a");
    QVERIFY(!leaf.changed());
    QVERIFY(root.changed());
    QCOMPARE(rootSpy.count(), 0);
    QCOMPARE(leafSpy.count(), 0);
}

void TestLegacy::deadParentIsSkipped()
{
    auto* parent = new Sample(nullptr, "parent");
    Sample child(parent, "child");
    delete parent;
    // Once the parent is deleted, the child survives and parentElement reports null.
    QCOMPARE(child.parentElement(), nullptr);
    QSignalSpy spy(&child, &GSerializable::propertyChanged);
    child.setChanged(true, "x");
    // With no live parent, only the child itself announces the change.
    QCOMPARE(spy.count(), 1);

    Sample other(nullptr, "other");
    child.setParentElement(&other);
    QCOMPARE(child.parentElement(), &other);
}

void TestLegacy::bulkAnnouncesEachObjectOnceWithFinishText()
{
    Sample a(nullptr, "a");
    Sample b(nullptr, "b");
    QStringList heard;
    for (Sample* s : {&a, &b}) {
        connect(s, &GSerializable::propertyChanged, this, [s, &heard](const QString& text) {
            heard << s->objectName() + QLatin1Char(':') + text;
        });
    }
    // Starting a bulk operation through one object holds back announcements for all objects; b's
    // changes are also held.
    a.startBulkOperation();
    b.setChanged(true, "one");
    a.setChanged(true, "two");
    b.setChanged(true, "three");
    a.setChanged(true, "four");
    QVERIFY(heard.isEmpty());
    a.finishBulkOperation(QStringLiteral("Move designs"));
    // At finish, each changed object is announced once, with the finish text instead of its
    // property names, in the order of first change: b before a.
    QCOMPARE(heard, QStringList({"b:Move designs", "a:Move designs"}));
    // The manager is a single shared instance, so its depth must return to 0 or later tests would
    // run inside a bulk operation.
    QCOMPARE(GChangeManager::instance()->bulkDepth(), 0);

    heard.clear();
    a.setChanged(true, "after");
    // Once the bulk ends, changes are announced immediately again, with their own text.
    QCOMPARE(heard, QStringList({"a:after"}));
}

void TestLegacy::nestedBulkAnnouncesAtOutermostFinish()
{
    Sample a(nullptr, "a");
    QSignalSpy spy(&a, &GSerializable::propertyChanged);
    GChangeManager* manager = GChangeManager::instance();
    manager->startBulkOperation();
    manager->startBulkOperation();
    a.setChanged(true, "x");
    a.setChanged(true, "x");
    a.setChanged(true, "x");
    // Nested starts raise the depth to 2. Finishing the inner one announces nothing, and the three
    // changes collapse into one announcement at the outer finish, carrying the outer text.
    manager->finishBulkOperation(QStringLiteral("inner"));
    QCOMPARE(spy.count(), 0);
    manager->finishBulkOperation(QStringLiteral("outer"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("outer"));
}

void TestLegacy::objectDestroyedInBulkIsNotAnnounced()
{
    Sample survivor(nullptr, "survivor");
    auto* doomed = new Sample(nullptr, "doomed");
    QSignalSpy spy(&survivor, &GSerializable::propertyChanged);
    int doomedCalls = 0;
    connect(doomed, &GSerializable::propertyChanged, this, [&doomedCalls] { ++doomedCalls; });
    GChangeManager::instance()->startBulkOperation();
    doomed->setChanged(true, "x");
    survivor.setChanged(true, "y");
    // Deleting an object during the bulk drops its pending announcement, while the survivor is
    // still announced once.
    delete doomed;
    GChangeManager::instance()->finishBulkOperation(QStringLiteral("done"));
    QCOMPARE(doomedCalls, 0);
    QCOMPARE(spy.count(), 1);
}

void TestLegacy::registryConstructsRegisteredType()
{
    GSerializableRegisty* registry = GSerializableRegisty::instance();
    // instance() returns the same registry on every call, so registrations persist across all
    // tests in this process.
    QCOMPARE(registry, GSerializableRegisty::instance());
    // The factory is stored under the type name, and construct calls it to get a new shared
    // object.
    registry->registerConstructor(QStringLiteral("sample"), [] {
        return QSharedPointer<GSerializable>(new Sample(nullptr, "made"));
    });
    QSharedPointer<GSerializable> made = registry->construct(QStringLiteral("sample"));
    QVERIFY(made);
    QCOMPARE(made->objectName(), QStringLiteral("made"));
}

void TestLegacy::registryReplacesConstructor()
{
    GSerializableRegisty* registry = GSerializableRegisty::instance();
    registry->registerConstructor(QStringLiteral("replaced"), [] {
        return QSharedPointer<GSerializable>(new Sample(nullptr, "first"));
    });
    // Registering the same name a second time replaces the earlier factory.
    registry->registerConstructor(QStringLiteral("replaced"), [] {
        return QSharedPointer<GSerializable>(new Sample(nullptr, "second"));
    });
    QCOMPARE(registry->construct(QStringLiteral("replaced"))->objectName(),
             QStringLiteral("second"));
}

void TestLegacy::registryUnknownTypeRaises()
{
    try {
        // An unregistered name throws Error; QFAIL is reached only if construct returns normally.
        GSerializableRegisty::instance()->construct(QStringLiteral("Stitchery"));
        QFAIL("no error raised");
    } catch (const Error& error) {
        QCOMPARE(error.messageTemplate(),
                 QStringLiteral("Failed to construct object of type Stitchery"));
        // The error carries no file name, and its line number is -1.
        QCOMPARE(error.fileName(), QString());
        QCOMPARE(error.lineNumber(), -1);
    }
}

QY_TEST_GUILESS_MAIN(TestLegacy)
#include "test_legacy.moc"
