/*
 * Tests how GDebug formats Qt value types, variants, events and containers. The log server is set
 * so every line has a fixed header of "INFO |   0.000 | F | ". capture() points the output at a
 * fresh file, runs one writer lambda on an Info stream, and returns the text after that header
 * without the newline. Data-driven tests compare that text exactly, including the trailing and
 * inner spaces each operator emits.
 */
#include "foundation/GLogServer.h"
#include "foundation/LogFormat.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QBitArray>
#include <QEvent>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

class TestLogFormat : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void values_data();
    void values();
    void variants_data();
    void variants();
    void events_data();
    void events();
    void mapAndHash();
    void emptyContainers();
    void variantList();
    void spaceFlagIsSetAfterValue();
    void nullStreamWritesNothing();
    void typesWithoutOperatorEnd();

private:
    // The message text one stream produced (the line without its header and newline).
    QString capture(const std::function<void(GDebug)>& write);

    TempHome mHome;
    int mCounter = 0;
};

void TestLogFormat::initTestCase()
{
    // Every level enabled, facility column one wide and elapsed time frozen at 0, so the header
    // capture strips is always the same.
    theLogServer()->setGlobalLogLevel(0x7fffffff);
    theLogServer()->setFacilityWidth(1);
    theLogServer()->setElapsedSource([] { return qint64(0); });
}

void TestLogFormat::cleanupTestCase()
{
    // Switches file output off and puts back the normal elapsed source and a facility width of 32.
    theLogServer()->setOutputFile(QString());
    theLogServer()->setElapsedSource({});
    theLogServer()->setFacilityWidth(32);
}

QString TestLogFormat::capture(const std::function<void(GDebug)>& write)
{
    // A new numbered file per call, so no line from an earlier capture can appear in this one.
    const QString path = mHome.filePath(QStringLiteral("fmt%1.log").arg(++mCounter));
    theLogServer()->setOutputFile(path);
    // The GDebug temporary and the lambda's by-value copy are destroyed by the end of this
    // statement, before output is switched off and the file read.
    write(GDebug("F", GDebug::Info));
    theLogServer()->setOutputFile(QString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<no output>");
    QString line = QString::fromUtf8(file.readAll());
    const QString header = QStringLiteral("INFO |   0.000 | F | ");
    // An unexpected line comes back wrapped in a marker, so the failing QCOMPARE shows the raw
    // output.
    if (!line.startsWith(header) || !line.endsWith(QLatin1Char('\n')))
        return QStringLiteral("<bad line: %1>").arg(line);
    return line.mid(header.size(), line.size() - header.size() - 1);
}

using Writer = std::function<void(GDebug)>;

void TestLogFormat::values_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("expected");
    // Every value is followed by one space. Nested values, as in QLine or QVariant, add a space
    // before their closing parenthesis as well.
    QTest::newRow("QSize") << Writer([](GDebug d) { d << QSize(640, 480); }) << "QSize(640, 480) ";
    QTest::newRow("QSizeF") << Writer([](GDebug d) { d << QSizeF(1.5, 0.25); })
                            << "QSizeF(1.5, 0.25) ";
    QTest::newRow("QPoint") << Writer([](GDebug d) { d << QPoint(-1, 2); }) << "QPoint(-1, 2) ";
    // QPointF uses six significant digits: 1/3 prints as 0.333333 and 1e7 as 1e+07. QPolygonF
    // below uses eight, giving 0.33333333.
    QTest::newRow("QPointF six digits")
        << Writer([](GDebug d) { d << QPointF(1.0 / 3.0, 1e7); }) << "QPointF(0.333333, 1e+07) ";
    // A QRect from corners (0,0) and (9,4) has inclusive edges, so width 9 - 0 + 1 = 10 and height
    // 5.
    QTest::newRow("QRect width from edges")
        << Writer([](GDebug d) { d << QRect(QPoint(0, 0), QPoint(9, 4)); })
        << "QRect(0, 0, 10, 5) ";
    QTest::newRow("QRectF") << Writer([](GDebug d) { d << QRectF(0.5, 1, 2, 3.25); })
                            << "QRectF(0.5, 1, 2, 3.25) ";
    QTest::newRow("QLine") << Writer([](GDebug d) { d << QLine(1, 2, 3, 4); })
                           << "QLine(QPoint(1, 2)  -  QPoint(3, 4) )  ";
    QTest::newRow("QLineF") << Writer([](GDebug d) { d << QLineF(0.5, 2, 3, 4); })
                            << "QLineF(QPointF(0.5, 2)  -  QPointF(3, 4) )  ";
    QTest::newRow("QPolygon") << Writer([](GDebug d) {
        d << QPolygon({QPoint(1, 2), QPoint(3, 4)});
    }) << "[ (1,2) (3,4) ] ";
    QTest::newRow("empty QPolygon") << Writer([](GDebug d) { d << QPolygon(); }) << "[  ] ";
    QTest::newRow("QPolygonF eight digits") << Writer([](GDebug d) {
        d << QPolygonF({QPointF(0.1, 2), QPointF(1.0 / 3.0, -5)});
    }) << "[ (0.1,2) (0.33333333,-5) ] ";
    QTest::newRow("QVector2D") << Writer([](GDebug d) { d << QVector2D(1.5f, 2); })
                               << "QVector2D(1.5, 2) ";
    QTest::newRow("QVector3D") << Writer([](GDebug d) { d << QVector3D(1, 2.5f, -3); })
                               << "QVector3D(1, 2.5, -3) ";
    QTest::newRow("QDate") << Writer([](GDebug d) { d << QDate(2024, 3, 7); })
                           << "QDate(\"2024-03-07\") ";
    // The 500 ms part of the time is dropped from the output.
    QTest::newRow("QTime") << Writer([](GDebug d) { d << QTime(9, 5, 1, 500); })
                           << "QTime(\"09:05:01\") ";
    QTest::newRow("QDateTime") << Writer([](GDebug d) {
        d << QDateTime(QDate(2024, 3, 7), QTime(23, 59, 58));
    }) << "QDateTime(\"2024-03-07 23:59:58\") ";
    QTest::newRow("QUrl") << Writer([](GDebug d) {
        d << QUrl(QStringLiteral("https://x.org/a b"));
    }) << "QUrl(\"https://x.org/a b\") ";
    QTest::newRow("chained") << Writer([](GDebug d) { d << "size" << QSize(1, 2) << 3; })
                             << "size QSize(1, 2) 3 ";
}

void TestLogFormat::values()
{
    QFETCH(Writer, writer);
    QFETCH(QString, expected);
    QCOMPARE(capture(writer), expected);
}

void TestLogFormat::variants_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("int") << QVariant(42) << "QVariant(int, 42) ";
    // An invalid variant prints an empty type name and "unknown" as its value.
    QTest::newRow("invalid") << QVariant() << "QVariant(, unknown) ";
    QTest::newRow("bool") << QVariant(true) << "QVariant(bool, true) ";
    QTest::newRow("uint") << QVariant(4000000000u) << "QVariant(uint, 4000000000) ";
    QTest::newRow("qlonglong") << QVariant(qlonglong(-12345678901LL))
                               << "QVariant(qlonglong, -12345678901) ";
    QTest::newRow("qulonglong") << QVariant(qulonglong(18446744073709551615ULL))
                                << "QVariant(qulonglong, 18446744073709551615) ";
    QTest::newRow("double") << QVariant(2.5) << "QVariant(double, 2.5) ";
    QTest::newRow("char") << QVariant::fromValue('z') << "QVariant(char, 'z') ";
    QTest::newRow("string") << QVariant(QStringLiteral("a b")) << "QVariant(QString, \"a b\") ";
    QTest::newRow("bytes") << QVariant(QByteArray("xy")) << "QVariant(QByteArray, \"xy\") ";
    QTest::newRow("string list") << QVariant(QStringList{"a", "b"})
                                 << "QVariant(QStringList, QList(\"a\", \"b\") ) ";
    QTest::newRow("size") << QVariant(QSize(3, 4)) << "QVariant(QSize, QSize(3, 4) ) ";
    QTest::newRow("date") << QVariant(QDate(2000, 1, 2))
                          << "QVariant(QDate, QDate(\"2000-01-02\") ) ";
    QTest::newRow("point") << QVariant(QPoint(5, 6)) << "QVariant(QPoint, QPoint(5, 6) ) ";
    // A QChar variant prints as a quoted string, while a char variant uses single quotes.
    QTest::newRow("qchar as text") << QVariant(QChar(u'q')) << "QVariant(QChar, \"q\") ";
}

void TestLogFormat::variants()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    QCOMPARE(capture([&](GDebug d) { d << value; }), expected);
}

void TestLogFormat::events_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << 0 << "QEvent(\"None\") ";
    QTest::newRow("resize") << 14 << "QEvent(\"Resize\") ";
    // Type numbers with no entry, such as 15 or 300 past the last known 214, print as "UNKNOWN".
    QTest::newRow("gap 15") << 15 << "QEvent(\"UNKNOWN\") ";
    QTest::newRow("deferred delete") << 52 << "QEvent(\"DeferredDelete\") ";
    QTest::newRow("last") << 214 << "QEvent(\"ApplicationStateChange\") ";
    QTest::newRow("above table") << 300 << "QEvent(\"UNKNOWN\") ";
}

void TestLogFormat::events()
{
    QFETCH(int, type);
    QFETCH(QString, expected);
    QEvent event(static_cast<QEvent::Type>(type));
    QCOMPARE(capture([&](GDebug d) { d << &event; }), expected);
}

void TestLogFormat::mapAndHash()
{
    const QVariantMap map{{"b", 2}, {"a", 1}};
    // QMap prints in key order whatever the insertion order. The first entry is written with
    // different spacing than the later ones.
    QCOMPARE(capture([&](GDebug d) { d << map; }),
             QStringLiteral("QMap((\"a\", QVariant(int, 1) ) ( \"b\" ,  QVariant(int, 2) ) )  "));
    QVariantHash hash{{"a", 1}, {"b", 2}};
    // The expected text is built from the hash's own key order, which is not fixed. The first pair
    // uses "=" and later pairs " = ".
    const QStringList keys = hash.keys();
    const QString first = keys.at(0), second = keys.at(1);
    const QString expected =
        QStringLiteral("QHash(\"%1\"=QVariant(int, %2) , \"%3\" = "
                       "QVariant(int, %4) )  ")
            .arg(first, hash.value(first).toString(), second, hash.value(second).toString());
    QCOMPARE(capture([&](GDebug d) { d << hash; }), expected);
    QCOMPARE(capture([&](GDebug d) { d << QVariant(map); }),
             QStringLiteral(
                 "QVariant(QVariantMap, QMap((\"a\", QVariant(int, 1) ) ( \"b\" ,  QVariant(int, "
                 "2) ) )  ) "));
}

void TestLogFormat::emptyContainers()
{
    // Empty containers print just their name and "() ".
    QCOMPARE(capture([](GDebug d) { d << QVariantMap(); }), QStringLiteral("QMap() "));
    QCOMPARE(capture([](GDebug d) { d << QVariantHash(); }), QStringLiteral("QHash() "));
    QCOMPARE(capture([](GDebug d) { debugPrintListElements(d, "QList", QVariantList()); }),
             QStringLiteral("QList() "));
    QCOMPARE(capture([](GDebug d) { debugPrintListElements(d, "Names", QStringList()); }),
             QStringLiteral("Names() "));
}

void TestLogFormat::variantList()
{
    const QVariantList list{1, QStringLiteral("x")};
    QCOMPARE(capture([&](GDebug d) { debugPrintListElements(d, "QList", list); }),
             QStringLiteral("QList(QVariant(int, 1) ,  QVariant(QString, \"x\") )  "));
    QCOMPARE(capture([&](GDebug d) { d << QVariant(list); }),
             QStringLiteral("QVariant(QVariantList, QList(QVariant(int, 1) ,  QVariant(QString, "
                            "\"x\") )  ) "));
}

void TestLogFormat::spaceFlagIsSetAfterValue()
{
    // nospace() drops the separator after "a", but a space still follows QPoint and every later
    // item, so the space flag is back on after a value.
    QCOMPARE(capture([](GDebug d) { d.nospace() << "a" << QPoint(1, 2) << "b" << 3; }),
             QStringLiteral("aQPoint(1, 2) b 3 "));
}

void TestLogFormat::nullStreamWritesNothing()
{
    // At Warning, an Info stream is inactive. Every chained operator, including
    // debugPrintListElements, must return an inactive stream and write nothing.
    theLogServer()->setGlobalLogLevel(GDebug::Warning);
    const QString path = mHome.filePath(QStringLiteral("null.log"));
    theLogServer()->setOutputFile(path);
    {
        GDebug d("F", GDebug::Info);
        QVERIFY(!d.isActive());
        GDebug r = d << QSize(1, 2) << QVariant(QVariantMap{{"a", 1}}) << QVariantHash{{"b", 2}};
        QVERIFY(!r.isActive());
        QEvent event(QEvent::None);
        r = debugPrintListElements(d << &event << QPolygonF(), "QList", QStringList{"a"});
        QVERIFY(!r.isActive());
    }
    theLogServer()->setOutputFile(QString());
    theLogServer()->setGlobalLogLevel(0x7fffffff);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().isEmpty());
}

void TestLogFormat::typesWithoutOperatorEnd()
{
    // Bit 1 of three set gives "010". These types print as a quoted string inside the variant
    // text.
    QBitArray bits(3);
    bits.setBit(1);
    QCOMPARE(capture([&](GDebug d) { d << QVariant(bits); }),
             QStringLiteral("QVariant(QBitArray, \"010\") "));
    QCOMPARE(capture([](GDebug d) { d << QVariant(QLocale(QLocale::German, QLocale::Germany)); }),
             QStringLiteral("QVariant(QLocale, \"de_DE\") "));
    QCOMPARE(capture([](GDebug d) { d << QVariant(QRegularExpression(QStringLiteral("a+"))); }),
             QStringLiteral("QVariant(QRegularExpression, \"a+\") "));
    // The curve prints its numeric type, so the expected text is built from the enum value.
    QCOMPARE(capture([](GDebug d) { d << QVariant(QEasingCurve(QEasingCurve::InQuad)); }),
             QStringLiteral("QVariant(QEasingCurve, \"QEasingCurve(%1)\") ")
                 .arg(int(QEasingCurve::InQuad)));
}

QY_TEST_GUILESS_MAIN(TestLogFormat)
#include "test_logformat.moc"
