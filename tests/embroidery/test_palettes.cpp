/*
 * Checks the three built-in thread charts that each chart class returns from getThreadSet(). Each
 * data-driven test takes a chart's function pointer from a table row, calls it, and compares the
 * entry count, the brand and chart strings, and sampled entries. Further tests require that
 * repeated calls, and two threads calling at once, return the very same thread objects. They also
 * require that the Janome class's create() stamps its brand on a new thread.
 */
#include "embroidery/formats/EmbThreadHus.h"
#include "embroidery/formats/EmbThreadJanome.h"
#include "embroidery/formats/EmbThreadShv.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <thread>

using namespace Embroidery;

using ThreadSetFn = EmbThreadList (*)();

class TestPalettes : public QObject
{
    Q_OBJECT

private slots:
    void sizesAndCharts_data();
    void sizesAndCharts();
    void entries_data();
    void entries();
    void sharedObjects();
    void parallelFirstUse();
};

void TestPalettes::sizesAndCharts_data()
{
    QTest::addColumn<ThreadSetFn>("set");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("chart");
    // Each row pairs a chart with its entry count and with the string expected from both
    // getBrand() and getChart(). The explicit ThreadSetFn cast gives the value the type the column
    // was declared with.
    QTest::newRow("janome") << ThreadSetFn(&EmbThreadJanome::getThreadSet) << 79 << "Janome";
    QTest::newRow("husqvarna") << ThreadSetFn(&EmbThreadHus::getThreadSet) << 29 << "Husqvarna";
    QTest::newRow("shv") << ThreadSetFn(&EmbThreadShv::getThreadSet) << 43 << "Shv";
}

void TestPalettes::sizesAndCharts()
{
    QFETCH(ThreadSetFn, set);
    QFETCH(int, size);
    QFETCH(QString, chart);
    const auto threads = set();
    QCOMPARE(threads.size(), size);
    for (const auto& t : threads) {
        QVERIFY(t);
        QCOMPARE(t->getBrand(), chart);
        QCOMPARE(t->getChart(), chart);
        // Chart entries carry no details and no weight, only empty strings.
        QCOMPARE(t->getDetails(), QString());
        QCOMPARE(t->getWeight(), QString());
        // The top byte of getRGB() is alpha, and every chart entry must be fully opaque, so
        // shifting right by 24 leaves 0xFF.
        QCOMPARE(t->getRGB() >> 24, 0xFFu);
    }
}

void TestPalettes::entries_data()
{
    QTest::addColumn<ThreadSetFn>("set");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("catalogNumber");
    const ThreadSetFn janome = &EmbThreadJanome::getThreadSet;
    const ThreadSetFn hus = &EmbThreadHus::getThreadSet;
    const ThreadSetFn shv = &EmbThreadShv::getThreadSet;
    // Index 0 of the Janome chart is an Unknown entry at black with catalog "0". It is separate
    // from the real Black at index 1, whose catalog is "002".
    QTest::newRow("janome 0") << janome << 0 << "Unknown"
                              << "#000000"
                              << "0";
    QTest::newRow("janome 1") << janome << 1 << "Black"
                              << "#000000"
                              << "002";
    QTest::newRow("janome 5") << janome << 5 << "Olive Green"
                              << "#2f5933"
                              << "219";
    QTest::newRow("janome 40") << janome << 40 << "Burgundy"
                               << "#80004b"
                               << "242";
    QTest::newRow("janome 74") << janome << 74 << "Vermilion"
                               << "#f0331f"
                               << "202";
    QTest::newRow("janome 78") << janome << 78 << "Bamboo"
                               << "#e3ac81"
                               << "224";
    // Husqvarna entries have no catalog number. In the SHV rows below, the catalog number is the
    // entry's own index written out, so index 13 gives "13".
    QTest::newRow("hus 0") << hus << 0 << "Black"
                           << "#000000"
                           << "";
    QTest::newRow("hus 7") << hus << 7 << "Light Blue"
                           << "#339aff"
                           << "";
    QTest::newRow("hus 28") << hus << 28 << "Light Brown"
                            << "#af5a0a"
                            << "";
    QTest::newRow("shv 1") << shv << 1 << "Blue"
                           << "#0000ff"
                           << "1";
    QTest::newRow("shv 13") << shv << 13 << "Black"
                            << "#000000"
                            << "13";
    QTest::newRow("shv 27") << shv << 27 << "Light Brown"
                            << "#af5a0a"
                            << "27";
    QTest::newRow("shv 42") << shv << 42 << "Dark Pink"
                            << "#ff667a"
                            << "42";
}

void TestPalettes::entries()
{
    QFETCH(ThreadSetFn, set);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, colour);
    QFETCH(QString, catalogNumber);
    const auto t = set().at(index);
    QCOMPARE(t->getDescription(), name);
    QCOMPARE(t->getHexColor(), colour);
    QCOMPARE(t->getCatalogNumber(), catalogNumber);
}

void TestPalettes::sharedObjects()
{
    // Two separate calls must return lists whose elements point to the identical objects, so the
    // chart is built once and then shared.
    const auto a = EmbThreadJanome::getThreadSet();
    const auto b = EmbThreadJanome::getThreadSet();
    for (int i = 0; i < a.size(); ++i)
        QCOMPARE(a.at(i).data(), b.at(i).data());
    QCOMPARE(EmbThreadShv::getThreadSet().at(3).data(), EmbThreadShv::getThreadSet().at(3).data());
    // Sixteen SHV entries are black placeholders.
    int black = 0;
    for (const auto& t : EmbThreadShv::getThreadSet())
        black += t->getDescription() == QLatin1String("Black") ? 1 : 0;
    QCOMPARE(black, 16);
    // The chart classes make their own thread objects.
    QVERIFY(dynamic_cast<EmbThreadHus*>(EmbThreadHus::getThreadSet().at(0).data()));
    // create() packs the three channels behind an opaque alpha byte, so 1, 2, 3 become 0xFF010203.
    // The brand comes from the chart class, not from the arguments.
    const auto made = EmbThreadJanome::create(1, 2, 3, QStringLiteral("n"), QStringLiteral("c"));
    QCOMPARE(made->getRGB(), 0xFF010203u);
    QCOMPARE(made->getBrand(), QStringLiteral("Janome"));
}

void TestPalettes::parallelFirstUse()
{
    // Two readers may ask for a chart at the same moment; both must see the same objects.
    const EmbThread* seen[2] = {nullptr, nullptr};
    // Both threads race on the first call for the Husqvarna chart. After both join, the entry at
    // index 28 must be non-null and have the same address in each.
    std::thread t1([&] { seen[0] = EmbThreadHus::getThreadSet().at(28).data(); });
    std::thread t2([&] { seen[1] = EmbThreadHus::getThreadSet().at(28).data(); });
    t1.join();
    t2.join();
    QVERIFY(seen[0]);
    QCOMPARE(seen[0], seen[1]);
}

QY_TEST_GUILESS_MAIN(TestPalettes)
#include "test_palettes.moc"
