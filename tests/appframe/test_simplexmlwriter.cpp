/*
 * Checks the exact bytes an XML writer puts into a buffer: the declaration, the root element with
 * its attributes, escaping, tab indentation, nested maps and the comments it writes for values it
 * cannot write. Each test builds the writer on a QByteArray and compares the whole buffer, so any
 * change of whitespace or order fails.
 */
#include "appframe/SimpleXmlWriter.h"
#include "support/main/TestMain.h"

#include <QDateTime>
#include <QtTest>

class TestSimpleXmlWriter : public QObject
{
    Q_OBJECT
private slots:
    void emptyDocument()
    {
        QByteArray buffer;
        {
            // The writer is destroyed at the closing brace, and the buffer compared after the
            // block shows that destruction alone closes the root, which with no children becomes
            // self-closing.
            SimpleXmlWriter w(&buffer, "feedback", {{"version", "2"}});
        }
        QCOMPARE(buffer, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<feedback version=\"2\"/>\n"));
    }

    void documentByteForByte()
    {
        QByteArray buffer;
        SimpleXmlWriter w(&buffer, "feedback");
        // Text and attribute values are both escaped: <, & and the double quote become entities,
        // as the expected subject line shows.
        w.addElement("subject", QString("a < b & \"c\""), {{"kind", "x<y"}});
        w.addElement("empty", QString(), {});
        w.addElement("utf8", "Stich\xc3\xa9");
        // A null char pointer gives an empty element, the same output as the empty QString above.
        w.addElement("null", static_cast<const char*>(nullptr));
        w.startElement("open", {{"a", "1"}, {"b", "2"}});
        w.endElement();
        w.addElement("flag", QVariant(true));
        w.addElement("count", QVariant(42));
        // A QVariantMap becomes child elements in key order, so a is written before z although it
        // was listed second; a bool is written as true or false.
        QVariantMap inner{{"z", "last"}, {"a", false}};
        w.addElement("map", QVariant(inner));
        // An invalid QVariant still opens and closes its element, with an "invalid data" comment
        // inside.
        w.addElement("nothing", QVariant());
        w.close();
        w.close(); // completes once
        const QByteArray expected =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<feedback>\n"
            "\t<subject kind=\"x&lt;y\">a &lt; b &amp; &quot;c&quot;</subject>\n"
            "\t<empty></empty>\n"
            "\t<utf8>Stich\xc3\xa9</utf8>\n"
            "\t<null></null>\n"
            "\t<open a=\"1\" b=\"2\"/>\n"
            "\t<flag>true</flag>\n"
            "\t<count>42</count>\n"
            "\t<map>\n"
            "\t\t<a>false</a>\n"
            "\t\t<z>last</z>\n"
            "\t</map>\n"
            "\t<nothing>\n"
            "\t\t<!--invalid data-->\n"
            "\t</nothing>\n"
            "</feedback>\n";
        QCOMPARE(buffer, expected);
    }

    void unsupportedValuesAreMarked()
    {
        QByteArray buffer;
        {
            SimpleXmlWriter w(&buffer, "r");
            // The list is written in key order, so b comes before ratio; a double is not a type
            // the writer handles, so it writes one comment naming the problem and another holding
            // the value's text.
            w.addElementList(QMap<QString, QVariant>{{"ratio", 1.5}, {"b", "x"}});
        }
        QCOMPARE(buffer, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>\n"
                                    "\t<b>x</b>\n"
                                    "\t<ratio>\n\t\t<!--unknown value type-->\n\t\t<!--1.5-->\n\t</ratio>\n"
                                    "</r>\n"));
    }
};

QY_TEST_GUILESS_MAIN(TestSimpleXmlWriter)
#include "test_simplexmlwriter.moc"
