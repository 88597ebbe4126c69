/*
 * Tests the XML property format by writing property trees to bytes and reading them back. writeXml
 * runs a PropertyXMLStreamWriter under the fixed root name, and readXmlStream or readXmlDom run a
 * PropertyFileReadVisitor over a stream or DOM source. The tests compare written text against
 * exact expected bytes, check that values survive a round trip through both sources, and check the
 * error texts that readError collects. They also check that root sniffing leaves its outputs alone
 * when it fails, and that both sources move their cursor the same way.
 */
#include "formats_fixture.h"

#include "foundation/Error.h"
#include "properties/GPolygonF.h"
#include "properties/GProject.h"
#include "properties/PropertyFactory.h"
#include "properties/PropertyFileReadVisitor.h"
#include "properties/PropertyFileSink.h"
#include "properties/PropertyFileSinkXmlStream.h"
#include "properties/PropertyFileSource.h"
#include "properties/PropertyFileSourceXmlDom.h"
#include "properties/PropertyFileSourceXmlStream.h"
#include "properties/PropertyFileWriteVisitor.h"
#include "properties/PropertySerializer.h"
#include "properties/PropertyStructDynamic.h"
#include "properties/PropertyXMLStreamWriter.h"
#include "support/main/TestMain.h"

#include <QBuffer>
#include <QDomDocument>
#include <QTest>
#include <QVersionNumber>

#include <cmath>
#include <limits>

using namespace formats_fixture;

namespace {

// Root element name for every document written here; readError wraps its bodies in the same
// element, so written and hand-made documents look alike to the reader.
const QString kRoot = QStringLiteral("quillory_organizer");

// Default root attributes for writeXml; goldenDocument expects exactly this version="1.1" on the
// root element.
QXmlStreamAttributes versionAttribute()
{
    QXmlStreamAttributes attributes;
    attributes.append(QStringLiteral("version"), QStringLiteral("1.1"));
    return attributes;
}

// Writes root as a whole document under kRoot and returns the bytes. With no serializer given, a
// local fallback serves and dies with the call, so any blobs it collected are lost;
// roundTripOfEveryKind passes its own Serializer so it can hand serializer.blobs to the reading
// Factory.
QByteArray writeXml(Property* root, XmlIndent indent = XmlIndent::FourSpaces,
                    const QXmlStreamAttributes& attributes = versionAttribute(),
                    const QString& baseDir = QStringLiteral("/"),
                    PropertySerializer* serializer = nullptr)
{
    Serializer fallback;
    PropertyXMLStreamWriter writer(baseDir, serializer ? serializer : &fallback);
    return writer.writeToByteArray(root, kRoot, attributes, indent);
}

// Reads a whole document through the stream source.
void readXmlStream(const QByteArray& bytes, Property* root, GProject* project,
                   const PropertyFactory* factory, const QString& baseDir = QStringLiteral("/"))
{
    // The buffer is filled and opened read-only before the source is built on it, so the source
    // reads from the start of the bytes.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    PropertyFileSourceXmlStream source(&buffer);
    QString rootName;
    QVersionNumber version;
    // The stream source is sniffed first, as cursorContract also does, so it stands on the root
    // element before the visitor reads. Empty input or a break before the root (see sniffing)
    // becomes an Error here.
    if (!source.sniffRoot(rootName, version))
        throw Error(QStringLiteral("no root element"), QString(), -1);
    PropertyFileReadVisitor reader(project, factory);
    reader.readFrom(source, root, baseDir);
    // readFrom does not throw on malformed XML; it stops early and leaves hasError set (see
    // malformedXmlEndsTheReadEarly). This helper turns that into an Error, after any values read
    // before the fault have already been set.
    if (source.hasError())
        throw Error(QStringLiteral("XML parser error: %1").arg(source.errorString()), QString(),
                    -1);
}

// Parses the whole document before reading anything. A document that is not well formed therefore
// fails with nothing read, unlike the stream path, where values before the fault stay set.
void readXmlDom(const QByteArray& bytes, Property* root, GProject* project,
                const PropertyFactory* factory, const QString& baseDir = QStringLiteral("/"))
{
    QDomDocument document;
    if (!document.setContent(bytes))
        throw Error(QStringLiteral("not well-formed"), QString(), -1);
    PropertyFileSourceXmlDom source(document.documentElement());
    PropertyFileReadVisitor reader(project, factory);
    reader.readFrom(source, root, baseDir);
}

// The error text of reading a document whose root holds body into a fresh document.
QString readError(const QByteArray& body)
{
    // Each call reads into a fresh Document, so every valueErrors row starts from the fixture's
    // defaults. A read that succeeds returns an empty string, which then fails the comparison with
    // the expected message.
    Document document;
    Factory factory(document.project());
    try {
        // The document's project serves both as the project and as the root being read, so body
        // elements are matched against the top-level properties.
        readXmlStream("<?xml version=\"1.0\"?>\n<quillory_organizer>" + body +
                          "</quillory_organizer>",
                      document.project(), document.project(), &factory);
    } catch (const Error& error) {
        // The message template is compared, not any text built around it.
        return error.messageTemplate();
    }
    return QString();
}

// Returns the text from the first match of start up to the next line break, without the
// indentation before it. For "    <size h=\"6\" w=\"5\"/>\n" and "<size" it gives <size h="6"
// w="5"/>. If no line break follows, mid with a negative length runs to the end. An absent start
// gives an empty array.
QByteArray elementLine(const QByteArray& text, const QByteArray& start)
{
    const qsizetype at = text.indexOf(start);
    if (at < 0)
        return QByteArray();
    const qsizetype end = text.indexOf('\n', at);
    return text.mid(at, end - at);
}

} // namespace

// Each slot builds its own documents; only registerPrototypes is shared, run once in initTestCase.
class TestXmlFormat : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test slot; the reads and writes below expect whatever
    // registerPrototypes sets up.
    void initTestCase() { registerPrototypes(); }

    // Each row pairs an XmlIndent value with the text of one indent level. Compact still ends each
    // element with a line break, just without leading whitespace. The row with 7, not one of the
    // listed modes, expects four spaces, so an unknown indent falls back to FourSpaces.
    void goldenDocument_data()
    {
        QTest::addColumn<int>("indent");
        QTest::addColumn<QByteArray>("unit");
        QTest::newRow("four spaces") << int(XmlIndent::FourSpaces) << QByteArray("    ");
        QTest::newRow("tabs") << int(XmlIndent::Tabs) << QByteArray("\t");
        QTest::newRow("compact") << int(XmlIndent::Compact) << QByteArray("");
        QTest::newRow("unknown value") << 7 << QByteArray("    ");
    }
    // The expected text pins several rules. The characters & < > in text are escaped. A double as
    // element text keeps six significant digits (3.14159265 gives 3.14159), while size attributes
    // keep full precision (0.1 gives 0.10000000000000001). Attributes are ordered by name (h
    // before w), an all-space string becomes <string/>, and the Hidden property is left out
    // entirely.
    void goldenDocument()
    {
        QFETCH(int, indent);
        QFETCH(QByteArray, unit);
        GProject project;
        PropertyStructDynamic root(&project, {});
        root.addProperty(QStringLiteral("title"),
                         new PropertyString(&project, QStringLiteral("a&b <c>")));
        root.addProperty(QStringLiteral("flag"), new PropertyBool(&project, true));
        root.addProperty(QStringLiteral("ratio"), new PropertyDouble(&project, 3.14159265));
        root.addProperty(QStringLiteral("size"), new PropertySizeF(&project, QSizeF(1, 0.1)));
        root.addProperty(
            QStringLiteral("texts"),
            new PropertyStringList(&project, {QStringLiteral("x"), QStringLiteral("   ")}));
        root.addProperty(QStringLiteral("hidden"), new Hidden(&project, QStringLiteral("h")));
        auto* threads =
            root.addProperty(QStringLiteral("threads"),
                             new PropertyListT<Thread>(&project, false, QStringLiteral("thread")));
        threads->addWithoutUndo(new Thread(&project));
        // One, two and three indent levels, for elements nested under the root, under a list, and
        // under a list item.
        const QByteArray i1 = unit;
        const QByteArray i2 = unit + unit;
        const QByteArray i3 = unit + unit + unit;
        const QByteArray expected =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<quillory_organizer version=\"1.1\">\n" +
            i1 + "<title>a&amp;b &lt;c&gt;</title>\n" + i1 + "<flag>true</flag>\n" + i1 +
            "<ratio>3.14159</ratio>\n" + i1 + "<size h=\"0.10000000000000001\" w=\"1\"/>\n" + i1 +
            "<texts>\n" + i2 + "<string>x</string>\n" + i2 + "<string/>\n" + i1 + "</texts>\n" +
            i1 + "<threads>\n" + i2 + "<thread>\n" + i3 + "<code>7</code>\n" + i2 + "</thread>\n" +
            i1 + "</threads>\n" + "</quillory_organizer>\n";
        QCOMPARE(writeXml(&root, XmlIndent(indent)), expected);
    }

    // Covers attribute and text formats for each geometric kind. Point doubles print 0.1 with 17
    // digits, while QVector3D floats print 0.1 and 1e-07. A ratio of 1234567.0 as element text
    // becomes 1.23457e+06. A colour with zero alpha is written as #123456 with no alpha part,
    // empty lists become self-closed elements, and bytes are named through a datafile attribute
    // rather than written inline.
    void attributeTexts()
    {
        Document document;
        document.point->setValueWithoutUndoAndAnnounceChange(QPointF(0.1, 2));
        document.vector->setValueWithoutUndoAndAnnounceChange(QVector3D(0.1f, 0.0f, 1e-7f));
        document.rect->setValueWithoutUndoAndAnnounceChange(QRectF(1, 2, 3, 4));
        document.size->setValueWithoutUndoAndAnnounceChange(QSizeF(5, 6));
        document.circle->setValueWithoutUndoAndAnnounceChange(GCircle(QPointF(7, 8), 9));
        document.ratio->setValueWithoutUndoAndAnnounceChange(1234567.0);
        document.polygon->setValueWithoutUndoAndAnnounceChange(
            GPolygonF(QPolygonF({QPointF(0.5, -1)})));
        document.colour->setValueWithoutUndoAndAnnounceChange(QColor(0x12, 0x34, 0x56, 0));
        const QByteArray text = writeXml(document.project());
        QCOMPARE(elementLine(text, "<point"),
                 QByteArray("<point x=\"0.10000000000000001\" y=\"2\"/>"));
        QCOMPARE(elementLine(text, "<vector"),
                 QByteArray("<vector x=\"0.1\" y=\"0\" z=\"1e-07\"/>"));
        QCOMPARE(elementLine(text, "<rect"),
                 QByteArray("<rect height=\"4\" width=\"3\" x=\"1\" y=\"2\"/>"));
        QCOMPARE(elementLine(text, "<size"), QByteArray("<size h=\"6\" w=\"5\"/>"));
        QCOMPARE(elementLine(text, "<circle"),
                 QByteArray("<circle radius=\"9\" x=\"7\" y=\"8\"/>"));
        QCOMPARE(elementLine(text, "<ratio"), QByteArray("<ratio>1.23457e+06</ratio>"));
        QCOMPARE(elementLine(text, "<colour"), QByteArray("<colour>#123456</colour>"));
        // Polygon points nest one level deeper than top-level elements, hence eight spaces before
        // each point and four before the closing tag.
        QVERIFY(text.contains("<polygon>\n        <point x=\"0.5\" y=\"-1\"/>\n    </polygon>"));
        QCOMPARE(elementLine(text, "<texts"), QByteArray("<texts/>"));
        QCOMPARE(elementLine(text, "<records"), QByteArray("<records/>"));
        QVERIFY2(text.contains("<bytes datafile=\""), text.constData());
    }

    // Paths are written relative to the base directory /data. The base itself becomes ./, a path
    // outside it climbs with ../, and an empty path gives an empty element.
    void fileNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("element");
        QTest::newRow("base itself") << "/data" << QByteArray("<file>./</file>");
        QTest::newRow("outside") << "/other/x.pes" << QByteArray("<file>../other/x.pes</file>");
        QTest::newRow("below") << "/data/a/b.pes" << QByteArray("<file>a/b.pes</file>");
        QTest::newRow("empty") << "" << QByteArray("<file/>");
    }
    // Reading back with the same base directory has to give the exact original path, including the
    // empty one.
    void fileNames()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, element);
        Document document;
        document.file->setValueWithoutUndoAndAnnounceChange(GFileName(path));
        const QByteArray text = writeXml(document.project(), XmlIndent::FourSpaces,
                                         versionAttribute(), QStringLiteral("/data"));
        QCOMPARE(elementLine(text, "<file"), element);

        Document target;
        Factory factory(target.project());
        // The base directory must match the one used for writing, since the stored names are
        // relative to it.
        readXmlStream(text, target.project(), target.project(), &factory, QStringLiteral("/data"));
        QCOMPARE(target.file->value().path(), path);
    }

    // A point written as the root puts its x and y attributes on the root element itself. The
    // caller's x="root" is kept and the point's own x is dropped, while y, which has no clash, is
    // added; all attributes come out in name order.
    void rootAttributeWins()
    {
        GProject project;
        PropertyPointF point(&project, QPointF(1, 2));
        QXmlStreamAttributes attributes;
        attributes.append(QStringLiteral("x"), QStringLiteral("root"));
        attributes.append(QStringLiteral("a"), QStringLiteral("first"));
        const QByteArray text = writeXml(&point, XmlIndent::Compact, attributes);
        QCOMPARE(text, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<quillory_organizer a=\"first\" x=\"root\" y=\"2\"/>\n"));
    }

    // Neither a null root nor a Hidden root writes a root element, so both give the same bytes.
    void nullOrHiddenRootWritesTheDeclarationOnly()
    {
        GProject project;
        Hidden hidden(&project, QStringLiteral("x"));
        // The declaration, its line break and the final line break of the document.
        const QByteArray expected("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n");
        QCOMPARE(writeXml(nullptr), expected);
        QCOMPARE(writeXml(&hidden), expected);
    }

    // Drives the sink directly. Attributes are gathered until the first content and written in
    // name order. A repeated name keeps its first value, so a="1" and not "again". An attribute
    // set after characters is dropped, and a text element holding only whitespace is written
    // empty.
    void attributesAfterContentAreDropped()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QXmlStreamWriter writer(&buffer);
        {
            PropertyFileSinkXmlStream sink(writer, QXmlStreamAttributes());
            sink.startElement(QStringLiteral("r"));
            sink.attributeString(QStringLiteral("b"), QStringLiteral("2"));
            sink.attributeString(QStringLiteral("c"), QStringLiteral("3"));
            sink.attributeString(QStringLiteral("a"), QStringLiteral("1"));
            sink.attributeString(QStringLiteral("a"), QStringLiteral("again"));
            sink.characters(QStringLiteral("t"));
            sink.attributeString(QStringLiteral("late"), QStringLiteral("x"));
            sink.textElement(QStringLiteral("s"), QStringLiteral(" \t"));
            sink.endElement();
        }
        writer.writeEndDocument();
        QCOMPARE(bytes, QByteArray("<r a=\"1\" b=\"2\" c=\"3\">t<s/></r>\n"));
    }

    // Runs the same round trip through the stream source and the DOM source.
    void roundTripOfEveryKind_data()
    {
        QTest::addColumn<bool>("dom");
        QTest::newRow("stream") << false;
        QTest::newRow("dom") << true;
    }
    // Round trips one value of every kind at its edges. The title keeps leading and trailing
    // spaces, markup characters and a non-ASCII letter. The integers reach their type's limits,
    // the doubles need all their digits (1/3, -1e-300), and the bytes hold a zero byte. Every
    // value must come back exactly equal through either source.
    void roundTripOfEveryKind()
    {
        QFETCH(bool, dom);
        Document source;
        source.title->setValueWithoutUndoAndAnnounceChange(
            QString::fromUtf8(" lead & <trail> \"q\" Gr\xC3\xBCn "));
        source.flag->setValueWithoutUndoAndAnnounceChange(true);
        // Written as -2147483647 - 1 because the literal 2147483648 would not fit an int before
        // being negated.
        source.number->setValueWithoutUndoAndAnnounceChange(-2147483647 - 1);
        source.unsignedNumber->setValueWithoutUndoAndAnnounceChange(4294967295u);
        source.bigNumber->setValueWithoutUndoAndAnnounceChange(18446744073709551615ull);
        source.ratio->setValueWithoutUndoAndAnnounceChange(0.25);
        source.point->setValueWithoutUndoAndAnnounceChange(QPointF(0.1, -1e-300));
        source.size->setValueWithoutUndoAndAnnounceChange(QSizeF(1.0 / 3.0, 2e20));
        source.vector->setValueWithoutUndoAndAnnounceChange(QVector3D(0.5f, 0.0f, -2.0f));
        source.colour->setValueWithoutUndoAndAnnounceChange(QColor(0x12, 0xab, 0xef));
        // Element 1 of the alignment description; the read side checks its name, "right".
        source.align->setValueWithoutUndoAndAnnounceChange(alignDescription()->elements().value(1));
        source.file->setValueWithoutUndoAndAnnounceChange(GFileName(QStringLiteral("/a/b c.pes")));
        source.circle->setValueWithoutUndoAndAnnounceChange(GCircle(QPointF(1.5, 2.5), 0.75));
        source.polygon->setValueWithoutUndoAndAnnounceChange(
            GPolygonF(QPolygonF({QPointF(0, 0), QPointF(3, 0), QPointF(3, 4)})));
        source.rect->setValueWithoutUndoAndAnnounceChange(QRectF(-1, -2, 30.5, 40.25));
        source.texts->setValueWithoutUndoAndAnnounceChange(
            {QStringLiteral("one"), QStringLiteral("two words")});
        source.ids->setValueWithoutUndoAndAnnounceChange({0, 5, 2147483647});
        // The length 9 is given so the array keeps everything after the leading zero byte, which a
        // plain C-string constructor would stop at.
        source.bytes->setValueWithoutUndoAndAnnounceChange(QByteArray("\x00\x01payload", 9));
        // The unique id names the blob; the serializer collects blobs under it and the reading
        // factory is handed the same map.
        source.bytes->setUniqueId(QStringLiteral("blob-1"));
        auto* record = new Record(source.project());
        record->name.setValueWithoutUndoAndAnnounceChange(QStringLiteral("tulip"));
        record->tags.setValueWithoutUndoAndAnnounceChange({QStringLiteral("spring")});
        source.records->addWithoutUndo(record);
        source.threads->addWithoutUndo(new Thread(source.project()));
        source.style->value()
            ->data()
            ->property<PropertyString>(QStringLiteral("font"))
            ->setValueWithoutUndoAndAnnounceChange(QStringLiteral("Serif"));

        Serializer serializer;
        const QByteArray text = writeXml(source.project(), XmlIndent::Tabs, versionAttribute(),
                                         QStringLiteral("/"), &serializer);
        QCOMPARE(serializer.blobs.keys(), QList<QString>{QStringLiteral("blob-1")});

        Document target;
        Factory factory(target.project());
        factory.blobs = serializer.blobs;
        if (dom)
            readXmlDom(text, target.project(), target.project(), &factory);
        else
            readXmlStream(text, target.project(), target.project(), &factory);

        QCOMPARE(target.title->value(), source.title->value());
        QCOMPARE(target.flag->value(), true);
        QCOMPARE(target.number->value(), source.number->value());
        QCOMPARE(target.unsignedNumber->value(), source.unsignedNumber->value());
        QCOMPARE(target.bigNumber->value(), source.bigNumber->value());
        QCOMPARE(target.ratio->value(), 0.25);
        QCOMPARE(target.point->value().x(), 0.1);
        QCOMPARE(target.point->value().y(), -1e-300);
        QCOMPARE(target.size->value().width(), 1.0 / 3.0);
        QCOMPARE(target.vector->value(), source.vector->value());
        QCOMPARE(target.colour->value(), source.colour->value());
        QCOMPARE(target.align->value().elementName(), QStringLiteral("right"));
        QCOMPARE(target.file->value().path(), QStringLiteral("/a/b c.pes"));
        QVERIFY(target.circle->value() == source.circle->value());
        QCOMPARE(target.polygon->value(), source.polygon->value());
        QCOMPARE(target.rect->value(), source.rect->value());
        QCOMPARE(target.texts->value(), source.texts->value());
        QCOMPARE(target.ids->value(), source.ids->value());
        QCOMPARE(target.bytes->value(), source.bytes->value());
        QCOMPARE(target.bytes->uniqueId(), QStringLiteral("blob-1"));
        QCOMPARE(target.records->count(), 1);
        QVERIFY(target.records->at(0)->valueEquals(*record));
        QCOMPARE(target.threads->count(), 1);
        QCOMPARE(target.style->value()
                     ->data()
                     ->property<PropertyString>(QStringLiteral("font"))
                     ->value(),
                 QStringLiteral("Serif"));
        // Reading sets values without pushing anything onto the target's undo stack.
        QCOMPARE(target.project()->undoStack()->count(), 0);
    }

    // An invalid colour is written as an empty element. Reading that element replaces the target's
    // red with an invalid colour, so an empty colour element is not simply skipped.
    void invalidColourStaysInvalid()
    {
        Document source;
        source.colour->setValueWithoutUndoAndAnnounceChange(QColor());
        const QByteArray text = writeXml(source.project());
        QCOMPARE(elementLine(text, "<colour"), QByteArray("<colour/>"));
        Document target;
        target.colour->setValueWithoutUndoAndAnnounceChange(QColor(Qt::red));
        Factory factory(target.project());
        readXmlStream(text, target.project(), target.project(), &factory);
        QVERIFY(!target.colour->value().isValid());
    }

    // The XML reader gives back what the writer wrote, infinities and NaN included.
    void nonFiniteNumbersRoundTrip()
    {
        const double inf = std::numeric_limits<double>::infinity();
        Document source;
        source.ratio->setValueWithoutUndoAndAnnounceChange(-inf);
        source.point->setValueWithoutUndoAndAnnounceChange(
            QPointF(std::numeric_limits<double>::quiet_NaN(), inf));
        const QByteArray text = writeXml(source.project());
        Document target;
        Factory factory(target.project());
        readXmlStream(text, target.project(), target.project(), &factory);
        QCOMPARE(target.ratio->value(), -inf);
        QVERIFY(std::isnan(target.point->value().x()));
        QCOMPARE(target.point->value().y(), inf);
    }

    // The writer refuses a negative entry in an int list with an Error naming the property's path
    // under the root. The reader refuses -1 too (see the int list row of valueErrors).
    void negativeIdsAreRefused()
    {
        Document document;
        document.ids->setValueWithoutUndoAndAnnounceChange({-5});
        try {
            writeXml(document.project());
            QFAIL("a negative int-list entry was written");
        } catch (const Error& error) {
            QCOMPARE(error.messageTemplate(),
                     QStringLiteral("cannot save the property '/quillory_organizer/ids': its "
                                    "list holds the negative number -5"));
        }
    }

    // The root here is r, not kRoot, and the reader still reads it. Whitespace around bool and int
    // text is trimmed, and the first of two title elements wins. An empty point gives 0,0, and the
    // unknown element is skipped with its contents, so its flag is never applied. Non-string
    // children of texts are dropped, while nested text joins, so "c" and "d" give "cd". The ids
    // keep only int children, the polygon keeps only point children, ./ against the base / gives
    // /, and an unparsable attribute (w="abc") reads as 0 without an error.
    void readingValues()
    {
        Document document;
        Factory factory(document.project());
        readXmlStream("<?xml version=\"1.0\"?>\n<r>"
                      "<flag> true </flag>"
                      "<number>12 </number>"
                      "<title>first</title><title>second</title>"
                      "<point/>"
                      "<unknown><flag>false</flag></unknown>"
                      "<colour>not a colour</colour>"
                      "<texts><string>a</string><other>b</other><string>c<b>d</b></string></texts>"
                      "<ids><int>4</int><x>-1</x></ids>"
                      "<polygon><point x=\"1\" y=\"2\"><inner/></point><corner x=\"9\"/></polygon>"
                      "<file>./</file>"
                      "<size w=\"abc\" h=\"2\"/>"
                      "</r>",
                      document.project(), document.project(), &factory);
        QCOMPARE(document.flag->value(), true);
        QCOMPARE(document.number->value(), 12);
        QCOMPARE(document.title->value(), QStringLiteral("first"));
        QCOMPARE(document.point->value(), QPointF(0, 0));
        QVERIFY(!document.colour->value().isValid());
        QCOMPARE(document.texts->value(),
                 (QList<QString>{QStringLiteral("a"), QStringLiteral("cd")}));
        QCOMPARE(document.ids->value(), QList<int>{4});
        QCOMPARE(document.polygon->value(), GPolygonF(QPolygonF({QPointF(1, 2)})));
        QCOMPARE(document.file->value().path(), QStringLiteral("/"));
        QCOMPARE(document.size->value(), QSizeF(0, 2));
    }

    // Only the exact text true, once trimmed, reads as true; True and 1 read as false.
    void boolTexts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("value");
        QTest::newRow("padded true") << QByteArray("  true\n") << true;
        QTest::newRow("True") << QByteArray("True") << false;
        QTest::newRow("one") << QByteArray("1") << false;
    }
    void boolTexts()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, value);
        Document document;
        // The flag starts at the opposite of the expected value, so each row proves the read
        // actually wrote it.
        document.flag->setValueWithoutUndoAndAnnounceChange(!value);
        Factory factory(document.project());
        readXmlStream("<r><flag>" + text + "</flag></r>", document.project(), document.project(),
                      &factory);
        QCOMPARE(document.flag->value(), value);
    }

    // Messages quote the trimmed text for plain integers (' 1 2 ' is quoted as '1 2') but the
    // untrimmed text inside int lists (' 3x'). Values one past the unsigned limits are refused. A
    // decimal comma is refused. An error inside a list is wrapped in a message naming the list's
    // item tag, with the inner message in parentheses.
    void valueErrors_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("int") << QByteArray("<number>12a</number>") << "Invalid integer '12a'";
        QTest::newRow("int trimmed")
            << QByteArray("<number> 1 2 </number>") << "Invalid integer '1 2'";
        QTest::newRow("unsigned") << QByteArray("<unsigned_number>4294967296</unsigned_number>")
                                  << "Invalid unsigned integer '4294967296'";
        QTest::newRow("unsigned long long")
            << QByteArray("<big_number>18446744073709551616</big_number>")
            << "Invalid unsigned integer '18446744073709551616'";
        QTest::newRow("double") << QByteArray("<ratio>1,5</ratio>") << "Invalid number '1,5'";
        QTest::newRow("int list") << QByteArray("<ids><int>-1</int></ids>")
                                  << "Invalid integer '-1' in int list";
        QTest::newRow("int list untrimmed")
            << QByteArray("<ids><int> 3x</int></ids>") << "Invalid integer ' 3x' in int list";
        QTest::newRow("list item")
            << QByteArray("<records><flower/></records>")
            << "Failed to read list 'record' from XML!\n(Unknown list element 'flower')";
        QTest::newRow("nested list item")
            << QByteArray("<preset_collections><item><preset/></item></preset_collections>")
            << "Failed to read list 'item' from XML!\n(Unknown list element 'item')";
        QTest::newRow("value inside list item")
            << QByteArray("<records><record><stitches>x</stitches></record></records>")
            << "Failed to read list 'record' from XML!\n(Invalid integer 'x')";
    }
    void valueErrors()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QCOMPARE(readError(body), expected);
    }

    // The first record is appended before the second one fails, and the failure does not take it
    // back out.
    void itemsBeforeAnErrorStay()
    {
        Document document;
        Factory factory(document.project());
        QVERIFY_THROWS_EXCEPTION(
            Error, readXmlStream("<r><records><record/><record><stitches>x</stitches></record>"
                                 "</records></r>",
                                 document.project(), document.project(), &factory));
        QCOMPARE(document.records->count(), 1);
    }

    // A tag the factory refuses is skipped without an error, and reading carries on into the
    // records after it.
    void refusedTagsAreSkipped()
    {
        Document document;
        Factory factory(document.project());
        factory.refusedTag = QStringLiteral("thread");
        readXmlStream("<r><threads><thread><code>1</code></thread></threads>"
                      "<records><record/></records></r>",
                      document.project(), document.project(), &factory);
        QCOMPARE(document.threads->count(), 0);
        QCOMPARE(document.records->count(), 1);
    }

    // Reading into a list that already holds an item appends to it; the read thread lands at index
    // 1 with code 1.
    void listsAppend()
    {
        Document document;
        document.threads->addWithoutUndo(new Thread(document.project()));
        Factory factory(document.project());
        readXmlStream("<r><threads><thread><code>1</code></thread></threads></r>",
                      document.project(), document.project(), &factory);
        QCOMPARE(document.threads->count(), 2);
        QCOMPARE(document.threads->at(1)->code.value(), 1);
    }

    // The version attribute becomes a QVersionNumber. A version that is not a number gives a null
    // version while the root is still found, and a missing version also gives a null version.
    void sniffing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("version");
        QTest::newRow("versioned")
            << QByteArray("<?xml version=\"1.0\"?>\n<quillory_organizer version=\"1.1\"/>") << true
            << "quillory_organizer"
            << "1.1";
        QTest::newRow("no version")
            << QByteArray("<catalog a=\"b\"></catalog>") << true << "catalog"
            << "";
        QTest::newRow("version not a number") << QByteArray("<c version=\"x1\"/>") << true << "c"
                                              << "";
        QTest::newRow("empty") << QByteArray() << false << ""
                               << "";
        QTest::newRow("broken before root")
            << QByteArray("<?xml version=\"1.0\"?><<") << false << ""
            << "";
    }
    // The outputs start at sentinel values, so a failed sniff can be shown to leave them
    // untouched.
    void sniffing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, found);
        QFETCH(QString, root);
        QFETCH(QString, version);
        PropertyFileSourceXmlStream source(bytes);
        QString rootName = QStringLiteral("unchanged");
        QVersionNumber versionNumber(9);
        QCOMPARE(source.sniffRoot(rootName, versionNumber), found);
        if (!found) {
            QCOMPARE(rootName, QStringLiteral("unchanged"));
            QCOMPARE(versionNumber, QVersionNumber(9));
            return;
        }
        QCOMPARE(rootName, root);
        QCOMPARE(versionNumber, QVersionNumber::fromString(version));
        // A version is null exactly when the expected text is empty.
        QCOMPARE(versionNumber.isNull(), version.isEmpty());
    }

    // The closing tag </titel> does not match its opening tag. The number read before the fault
    // stays 5, the flag after it is never read and keeps false, and readFrom returns normally with
    // the error left on the source.
    void malformedXmlEndsTheReadEarly()
    {
        Document document;
        Factory factory(document.project());
        const QByteArray bytes("<r><number>5</number><title>t</titel><flag>true</flag></r>");
        PropertyFileSourceXmlStream source(bytes);
        QString rootName;
        QVersionNumber version;
        QVERIFY(source.sniffRoot(rootName, version));
        PropertyFileReadVisitor reader(document.project(), &factory);
        reader.readFrom(source, document.project(), QStringLiteral("/"));
        QVERIFY(source.hasError());
        QVERIFY(!source.errorString().isEmpty());
        QCOMPARE(document.number->value(), 5);
        QCOMPARE(document.flag->value(), false);
    }

    // Both sources keep the same cursor contract.
    void cursorContract_data()
    {
        QTest::addColumn<bool>("dom");
        QTest::newRow("stream") << false;
        QTest::newRow("dom") << true;
    }
    // Both sources are built from the same bytes. Only the stream needs sniffing to stand on r,
    // while the DOM source starts at the document element.
    void cursorContract()
    {
        QFETCH(bool, dom);
        const QByteArray bytes("<r><a k=\"1\" j=\"2\">x<b>y</b>z</a>text<c><d/><e/></c><f/></r>");
        QDomDocument document;
        QVERIFY(bool(document.setContent(bytes)));
        std::unique_ptr<PropertyFileSource> source;
        if (dom) {
            source = std::make_unique<PropertyFileSourceXmlDom>(document.documentElement());
        } else {
            auto stream = std::make_unique<PropertyFileSourceXmlStream>(bytes);
            QString root;
            QVersionNumber version;
            QVERIFY(stream->sniffRoot(root, version));
            source = std::move(stream);
        }
        QCOMPARE(source->name(), QStringLiteral("r"));
        QVERIFY(source->enterNextChild());
        QCOMPARE(source->name(), QStringLiteral("a"));
        QVERIFY(source->hasAttribute(QStringLiteral("j")));
        QCOMPARE(source->attribute(QStringLiteral("k")), QStringLiteral("1"));
        QCOMPARE(source->attribute(QStringLiteral("none")), QString());
        QCOMPARE(source->attributes().size(), 2);
        // readText joins the text of a and all of its descendants, x, y and z, and consumes a. The
        // next enterNextChild therefore reaches c, and r's own "text" between them is never seen.
        QCOMPARE(source->readText(), QStringLiteral("xyz"));
        QVERIFY(source->enterNextChild());
        QCOMPARE(source->name(), QStringLiteral("c"));
        QVERIFY(source->enterNextChild());
        QCOMPARE(source->name(), QStringLiteral("d"));
        // Skipping d consumes it whole, so the next call enters its sibling e.
        source->skipElement();
        QVERIFY(source->enterNextChild());
        QCOMPARE(source->name(), QStringLiteral("e"));
        // With no child left, enterNextChild returns false and leaves the current element, so each
        // false moves the cursor up one level; the next true enters the following sibling.
        QVERIFY(!source->enterNextChild()); // leaves e
        QVERIFY(!source->enterNextChild()); // leaves c
        QVERIFY(source->enterNextChild());
        QCOMPARE(source->name(), QStringLiteral("f"));
        source->skipElement();
        QVERIFY(!source->enterNextChild()); // leaves r
    }
};

QY_TEST_GUILESS_MAIN(TestXmlFormat)
#include "test_xmlformat.moc"
