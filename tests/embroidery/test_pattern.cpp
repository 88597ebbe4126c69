/*
 * Exercises EmbPattern, a list of points each tagged with a command code, through its append
 * calls, bounds, colour-block counting, thread-list repair and conversion into stitch polylines.
 * Append calls either take absolute coordinates, add an offset to previousPosition(), or repeat
 * that position. Bounds start from float-max sentinels and only become real once a point other
 * than an end mark exists. fixupThreadList() sizes the thread list to the colour-block count,
 * filling gaps with spread greys and replacing nulls; asStitchBlock() uses that list and adds a
 * random grey when it is empty. A point limit caps storage, and appending past it throws.
 */
#include "embroidery/EmbPattern.h"

#include "support/embroidery/builders.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace Embroidery;

class TestPattern : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newPatternIsEmpty();
    void emptyPatternSizesAreFinite();
    void relativeCommandsAndBounds();
    void everyCommandAppendsOnePoint_data();
    void everyCommandAppendsOnePoint();
    void colourBlockCount_data();
    void colourBlockCount();
    void fixupAddsSpreadGreys_data();
    void fixupAddsSpreadGreys();
    void fixupFillerNeverWraps();
    void fixupTruncates();
    void fixupReplacesNullThreads();
    void asStitchBlockSplitsAtMovesAndTrims();
    void asStitchBlockUsesColourBlocks();
    void asStitchBlockKeepsThreadOfMovesOnlyFirstBlock();
    void asStitchBlockAddsRandomThread();
    void firstBlockStartsAtOrigin();
    void noStitchNoBlock();
    void threadForIndexFillsList();
    void metadataSetters();
    void threadColours();
    void pointsOutOfRange();
    void setLocationRecomputesBounds();
    void replacedCommandRecountsBlocks();
    void reserveStoresNoPoint();
    void pointLimitStopsTheStorage_data();
    void pointLimitStopsTheStorage();
};

void TestPattern::newPatternIsEmpty()
{
    EmbPatternPtr p = EmbPattern::create();
    QVERIFY(p->isEmpty());
    QVERIFY(!p->hasBounds());
    QCOMPARE(p->getStitchCount(), 0);
    QCOMPARE(p->size(), 0);
    QVERIFY(p->threadList().isEmpty());
    QVERIFY(p->getMetadata().isEmpty());
    QCOMPARE(p->previousPosition(), QPointF(0, 0));
    QCOMPARE(p->preferExternalColorFile(), false);
    // With no points the rectangle spans from +float-max down to -float-max, so its width and
    // height come out negative. hasBounds() is what tells this case apart from a real design of
    // zero size.
    const QRectF r = p->boundingRect();
    QCOMPARE(float(r.left()), std::numeric_limits<float>::max());
    QCOMPARE(float(r.top()), std::numeric_limits<float>::max());
    QVERIFY(r.width() < 0);
    QVERIFY(r.height() < 0);
    QCOMPARE(p->getMinX(), std::numeric_limits<float>::max());
    QCOMPARE(p->getMaxY(), -std::numeric_limits<float>::max());
}

void TestPattern::emptyPatternSizesAreFinite()
{
    // The sentinel bounds must not overflow to infinity (or NaN after scaling).
    EmbPatternPtr p = EmbPattern::create();
    QVERIFY(std::isfinite(p->getWidth()));
    QVERIFY(std::isfinite(p->getHeight()));
    const QRectF r = p->boundingRect();
    QVERIFY(std::isfinite(r.width()) && std::isfinite(r.height()));
    QVERIFY(std::isfinite(r.width() / 10.0 * 0.0));
    QVERIFY(std::isfinite(p->points()->getCenterX()));
    QVERIFY(std::isfinite(p->points()->getCenterY()));
    // A pattern with threads but no points is not isEmpty(), yet still has no bounds.
    p->addThread(EmbPattern::getRandomThread());
    QVERIFY(!p->isEmpty());
    QVERIFY(!p->hasBounds());
    // designSizeMm() reports -1 by -1 whenever hasBounds() is false.
    QCOMPARE(p->designSizeMm(), QSizeF(-1, -1));
    // End marks alone measure nothing either.
    p->end();
    p->end(5, 5);
    QVERIFY(!p->hasBounds());
    QCOMPARE(p->designSizeMm(), QSizeF(-1, -1));
    p->moveAbs(3, 4);
    QVERIFY(p->hasBounds());
    // Once there is something to measure, the end marks count like any other point.
    QCOMPARE(p->getWidth(), 5.0);
    p->stitchAbs(33, 4);
    // x spans 0 to 33 and y spans 0 to 5. Dividing by ten gives 3.3 by 0.5, so coordinates are
    // tenths of a millimetre.
    QCOMPARE(p->designSizeMm(), QSizeF(3.3, 0.5));
}

void TestPattern::relativeCommandsAndBounds()
{
    EmbPatternPtr p = EmbPattern::create();
    // stitch() adds to the previous position, giving (10, 5) and then (7, 5). The colour change
    // and the end, called without arguments, repeat (7, 5).
    p->stitch(10, 5);
    p->stitch(-3, 0);
    p->color_change();
    p->end();
    QCOMPARE(p->getStitchCount(), 4);
    QCOMPARE(p->stitchCount(), 8);
    const QList<QPointF> expected = {{10, 5}, {7, 5}, {7, 5}, {7, 5}};
    const QList<int> commands = {STITCH, STITCH, COLOR_CHANGE, END};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(QPointF(p->getX(i), p->getY(i)), expected.at(i));
        QCOMPARE(p->getData(i), commands.at(i));
    }
    // Two stitches, a colour change and an end make two colour blocks, with the change opening the
    // second block.
    QCOMPARE(p->getThreadCount(), 2);
    QCOMPARE(p->getMinX(), 7.0f);
    QCOMPARE(p->getMaxX(), 10.0f);
    QCOMPARE(p->getMinY(), 5.0f);
    QCOMPARE(p->getMaxY(), 5.0f);
    QCOMPARE(p->getWidth(), 3.0);
    QCOMPARE(p->getHeight(), 0.0);
    QCOMPARE(p->boundingRect(), QRectF(7, 5, 3, 0));
}

using PatternOp = void (*)(EmbPattern&);

// Each appending operation by name; the pattern stands at (1, 2), relative forms add (3, 4).
static const QHash<QString, PatternOp>& patternOps()
{
    // A function-local static, built on the first call and shared by every data row. Captureless
    // lambdas convert to PatternOp.
    static const QHash<QString, PatternOp> ops = {
        {"stitchAbs", [](EmbPattern& p) { p.stitchAbs(3, 4); }},
        {"addStitchAbs", [](EmbPattern& p) { p.addStitchAbs(3, 4, 7); }},
        {"moveAbs", [](EmbPattern& p) { p.moveAbs(3, 4); }},
        {"stitch", [](EmbPattern& p) { p.stitch(3, 4); }},
        {"addStitchRel", [](EmbPattern& p) { p.addStitchRel(3, 4, 9); }},
        {"move", [](EmbPattern& p) { p.move(3, 4); }},
        {"trim d", [](EmbPattern& p) { p.trim(3, 4); }},
        {"trim", [](EmbPattern& p) { p.trim(); }},
        {"stop d", [](EmbPattern& p) { p.stop(3, 4); }},
        {"stop", [](EmbPattern& p) { p.stop(); }},
        {"end d", [](EmbPattern& p) { p.end(3, 4); }},
        {"end", [](EmbPattern& p) { p.end(); }},
        {"color_change d", [](EmbPattern& p) { p.color_change(3, 4); }},
        {"color_change", [](EmbPattern& p) { p.color_change(); }},
        {"sequin_mode d", [](EmbPattern& p) { p.sequin_mode(3, 4); }},
        {"sequin_mode", [](EmbPattern& p) { p.sequin_mode(); }},
        {"sequin_eject d", [](EmbPattern& p) { p.sequin_eject(3, 4); }},
        {"sequin_eject", [](EmbPattern& p) { p.sequin_eject(); }},
    };
    return ops;
}

void TestPattern::everyCommandAppendsOnePoint_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("command");
    QTest::addColumn<QPointF>("position");
    const QPointF abs(3, 4);
    // rel is here plus (3, 4). The relative forms land at (4, 6), the absolute forms at (3, 4),
    // and the forms without arguments stay at here.
    const QPointF rel(4, 6);
    const QPointF here(1, 2);
    QTest::newRow("stitchAbs") << "stitchAbs" << int(STITCH) << abs;
    // addStitchAbs and addStitchRel store the given code, 7 or 9 here, unchanged as the point's
    // command.
    QTest::newRow("addStitchAbs") << "addStitchAbs" << 7 << abs;
    QTest::newRow("moveAbs") << "moveAbs" << int(MOVE) << abs;
    QTest::newRow("stitch") << "stitch" << int(STITCH) << rel;
    QTest::newRow("addStitchRel") << "addStitchRel" << 9 << rel;
    QTest::newRow("move") << "move" << int(MOVE) << rel;
    QTest::newRow("trim d") << "trim d" << int(TRIM) << rel;
    QTest::newRow("trim") << "trim" << int(TRIM) << here;
    QTest::newRow("stop d") << "stop d" << int(STOP) << rel;
    QTest::newRow("stop") << "stop" << int(STOP) << here;
    QTest::newRow("end d") << "end d" << int(END) << rel;
    QTest::newRow("end") << "end" << int(END) << here;
    QTest::newRow("color_change d") << "color_change d" << int(COLOR_CHANGE) << rel;
    QTest::newRow("color_change") << "color_change" << int(COLOR_CHANGE) << here;
    QTest::newRow("sequin_mode d") << "sequin_mode d" << int(SEQUIN_MODE) << rel;
    QTest::newRow("sequin_mode") << "sequin_mode" << int(SEQUIN_MODE) << here;
    QTest::newRow("sequin_eject d") << "sequin_eject d" << int(SEQUIN_EJECT) << rel;
    QTest::newRow("sequin_eject") << "sequin_eject" << int(SEQUIN_EJECT) << here;
}

void TestPattern::everyCommandAppendsOnePoint()
{
    QFETCH(QString, op);
    QFETCH(int, command);
    QFETCH(QPointF, position);
    EmbPatternPtr p = EmbPattern::create();
    // The seed move creates point 0, so the operation under test must add exactly point 1 and move
    // previousPosition() to it.
    p->moveAbs(1, 2);
    // Stops the row at once if its name has no entry in patternOps().
    QVERIFY(patternOps().contains(op));
    patternOps().value(op)(*p);
    QCOMPARE(p->getStitchCount(), 2);
    QCOMPARE(p->getData(1), command);
    QCOMPARE(QPointF(p->getX(1), p->getY(1)), position);
    QCOMPARE(p->previousPosition(), position);
}

void TestPattern::colourBlockCount_data()
{
    QTest::addColumn<QList<int>>("commands");
    QTest::addColumn<int>("blocks");
    // Each row is a command sequence appended with addStitchRel(1, 1, code), together with the
    // number of colour blocks getThreadCount() must report.
    QTest::newRow("none") << QList<int>{} << 0;
    // A colour change before any stitch opens no extra block, so this gives one block, not two.
    QTest::newRow("cc first") << QList<int>{COLOR_CHANGE, STITCH, STITCH} << 1;
    QTest::newRow("stitch cc stitch") << QList<int>{STITCH, COLOR_CHANGE, STITCH} << 2;
    QTest::newRow("move end") << QList<int>{MOVE, END} << 0;
    // Codes outside the named commands still take part in counting: two stitches with codes 9 and
    // 0xE2 after them give three blocks.
    QTest::newRow("foreign codes 9 and 0xE2") << QList<int>{STITCH, 9, STITCH, 0xE2} << 3;
    // Only the low byte of a command is compared, so 0x100|STITCH counts as a stitch and
    // 0x300|COLOR_CHANGE as a change.
    QTest::newRow("only low byte counts") << QList<int>{0x100 | STITCH, 0x300 | COLOR_CHANGE} << 2;
    QTest::newRow("trailing cc") << QList<int>{STITCH, STITCH, COLOR_CHANGE, END} << 2;
    // A first block of moves only still owns its thread: the change behind it starts block 1.
    QTest::newRow("moves-only first block")
        << QList<int>{MOVE, MOVE, COLOR_CHANGE, STITCH, COLOR_CHANGE, STITCH, END} << 3;
    // A trim before the change owns the first block just as moves do. An end before the change
    // does not, as the "end before cc" row shows.
    QTest::newRow("trim-only first block") << QList<int>{TRIM, COLOR_CHANGE, STITCH} << 2;
    QTest::newRow("cc first, then moves") << QList<int>{COLOR_CHANGE, MOVE, STITCH} << 1;
    QTest::newRow("end before cc") << QList<int>{END, COLOR_CHANGE, STITCH} << 1;
    // Travel commands with no colour change form no block at all.
    QTest::newRow("moves only") << QList<int>{MOVE, TRIM, MOVE} << 0;
}

void TestPattern::colourBlockCount()
{
    QFETCH(QList<int>, commands);
    QFETCH(int, blocks);
    EmbPatternPtr p = EmbPattern::create();
    for (int c : commands)
        p->addStitchRel(1, 1, c);
    QCOMPARE(p->getThreadCount(), blocks);
}

void TestPattern::fixupAddsSpreadGreys_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("threads");
    QTest::addColumn<QList<int>>("levels");
    // Filler block i gets the grey level i * 196 / blocks + 32 in integer arithmetic. For 3 blocks
    // that is 0 + 32, 65 + 32 and 130 + 32, which gives 32, 97 and 162.
    QTest::newRow("3 blocks, no threads") << 3 << 0 << QList<int>{32, 97, 162};
    // The filler continues the grey ramp over all blocks instead of wrapping past 255.
    QTest::newRow("3 blocks, 2 threads") << 3 << 2 << QList<int>{162};
    // With one own thread the fillers start at block 1. Since 196 / 4 = 49, the levels are 81, 130
    // and 179.
    QTest::newRow("4 blocks, 1 thread") << 4 << 1 << QList<int>{81, 130, 179};
}

void TestPattern::fixupAddsSpreadGreys()
{
    QFETCH(int, blocks);
    QFETCH(int, threads);
    QFETCH(QList<int>, levels);
    EmbPatternPtr p = EmbPattern::create();
    // Makes one stitch per block with a colour change between blocks, so the block count equals
    // blocks.
    for (int b = 0; b < blocks; ++b) {
        if (b > 0)
            p->color_change();
        p->stitch(1, 1);
    }
    for (int t = 0; t < threads; ++t)
        p->addThread(QSharedPointer<EmbThread>(
            new EmbThread(1, 2, 3, "own", QString(), QString(), QString())));
    p->fixupThreadList();
    const auto list = p->threadList();
    QCOMPARE(list.size(), blocks);
    for (int i = 0; i < levels.size(); ++i) {
        const auto& t = list.at(threads + i);
        // Each filler is an opaque grey: multiplying the level by 0x010101 copies it into all
        // three channels, and alpha is set on top.
        QCOMPARE(t->getRGB(), 0xFF000000u | quint32(levels.at(i)) * 0x010101u);
        // Fillers carry no description, catalog number, brand or chart.
        QVERIFY(t->getDescription().isEmpty());
        QVERIFY(t->getCatalogNumber().isEmpty());
        QVERIFY(t->getBrand().isEmpty());
        QVERIFY(t->getChart().isEmpty());
    }
}

void TestPattern::fixupFillerNeverWraps()
{
    EmbPatternPtr p = EmbPattern::create();
    // A leading change opens no block, so forty change-then-stitch pairs make forty blocks. With
    // 39 own threads, exactly one filler is needed.
    for (int b = 0; b < 40; ++b) {
        p->color_change();
        p->stitch(1, 1);
    }
    for (int t = 0; t < 39; ++t)
        p->addThread(EmbPattern::getRandomThread());
    p->fixupThreadList();
    QCOMPARE(p->threadList().size(), 40);
    // 39 * 196 / 40 = 191, so the last filler is 223. Because i < blocks, i * 196 / blocks stays
    // under 196 and the level stays below 228.
    const int level = p->threadList().last()->red();
    QCOMPARE(level, 39 * 196 / 40 + 32);
    QVERIFY(level >= 32 && level < 228);
}

void TestPattern::fixupTruncates()
{
    EmbPatternPtr p = EmbPattern::create();
    p->stitch(1, 1);
    auto a = EmbPattern::getRandomThread();
    p->addThread(a);
    p->addThread(EmbPattern::getRandomThread());
    p->addThread(EmbPattern::getRandomThread());
    p->fixupThreadList();
    // One colour block keeps one thread. Extra threads are dropped from the end, so the first one
    // added survives.
    QCOMPARE(p->threadList().size(), 1);
    QCOMPARE(p->threadList().first(), a);

    EmbPatternPtr q = EmbPattern::create();
    q->move(1, 1);
    q->addThread(a);
    // A pattern with only a move has zero blocks, so its thread list is emptied.
    q->fixupThreadList();
    QVERIFY(q->threadList().isEmpty());
}

void TestPattern::fixupReplacesNullThreads()
{
    LogCapture log;
    EmbPatternPtr p = EmbPattern::create();
    p->setFileName("/tmp/x/nulls.pes");
    p->stitch(1, 1);
    p->color_change();
    p->stitch(1, 1);
    // Two null thread pointers, one for each colour block.
    p->addThread({});
    p->addThread({});
    p->fixupThreadList();
    QCOMPARE(p->threadList().size(), 2);
    for (const auto& t : p->threadList()) {
        QVERIFY(t);
        QCOMPARE(t->getRGB(), 0xFFFF00FFu);
        QCOMPARE(t->getDescription(), QString("fatal error"));
        QCOMPARE(t->getCatalogNumber(), QString("internal"));
        QVERIFY(t->getBrand().isEmpty());
    }
    // One warning is logged per replaced null, and each names the pattern's file.
    QCOMPARE(log.count("null thread replaced by placeholder in"), 2);
    QVERIFY(log.contains("/tmp/x/nulls.pes"));
    QVERIFY(log.contains("WARN"));
}

void TestPattern::asStitchBlockSplitsAtMovesAndTrims()
{
    EmbPatternPtr p = EmbPattern::create();
    auto thread = EmbPattern::getRandomThread();
    p->addThread(thread);
    p->moveAbs(5, 5);
    p->stitchAbs(6, 5);
    p->stitchAbs(7, 5);
    p->trim();
    p->moveAbs(20, 20);
    p->stitchAbs(21, 20);
    // The trim followed by a move closes the first polyline, and the second starts at the move
    // target (20, 20). Both reuse the single thread, which remains the only one.
    const QList<StitchBlock> blocks = p->asStitchBlock();
    QCOMPARE(blocks.size(), 2);
    QCOMPARE(blocks.at(0).points, (QList<QPointF>{{5, 5}, {6, 5}, {7, 5}}));
    QCOMPARE(blocks.at(1).points, (QList<QPointF>{{20, 20}, {21, 20}}));
    QCOMPARE(blocks.at(0).thread, thread);
    QCOMPARE(blocks.at(1).thread, thread);
    QCOMPARE(p->threadList().size(), 1);
}

void TestPattern::asStitchBlockUsesColourBlocks()
{
    EmbPatternPtr p = EmbPattern::create();
    p->stitchAbs(1, 1);
    p->color_change();
    p->stitchAbs(2, 2);
    p->trim();
    p->stitchAbs(3, 3);
    // The pattern has two colour blocks, so fixup supplies two grey threads for asStitchBlock() to
    // assign.
    p->fixupThreadList();
    const auto threads = p->threadList();
    QCOMPARE(threads.size(), 2);
    const QList<StitchBlock> blocks = p->asStitchBlock();
    QCOMPARE(blocks.size(), 3);
    QCOMPARE(blocks.at(0).thread, threads.at(0));
    QCOMPARE(blocks.at(1).thread, threads.at(1));
    // A trim ends the polyline but keeps the colour; the next block starts at the last stitch.
    QCOMPARE(blocks.at(2).thread, threads.at(1));
    QCOMPARE(blocks.at(2).points.first(), QPointF(2, 2));
}

void TestPattern::asStitchBlockKeepsThreadOfMovesOnlyFirstBlock()
{
    // The first colour block only travels; each later block must keep its own thread and the
    // last thread must not be dropped.
    EmbPatternPtr p = EmbPattern::create();
    p->moveAbs(5, 5);
    p->color_change();
    p->stitchAbs(6, 6);
    p->color_change();
    p->stitchAbs(7, 7);
    p->end();
    for (int i = 0; i < 3; ++i)
        p->addThread(QSharedPointer<EmbThread>(
            new EmbThread(i, 0, 0, QString::number(i), QString(), QString(), QString())));
    // Three threads for three colour blocks, the first block being moves only, so fixup keeps all
    // three.
    p->fixupThreadList();
    const auto threads = p->threadList();
    QCOMPARE(threads.size(), 3);
    QCOMPARE(threads.at(2)->getDescription(), QStringLiteral("2"));
    const QList<StitchBlock> blocks = p->asStitchBlock();
    QCOMPARE(blocks.size(), 2);
    // The moves-only block yields no polyline, so the first polyline takes thread 1 rather than
    // thread 0, and the second takes thread 2.
    QCOMPARE(blocks.at(0).thread, threads.at(1));
    QCOMPARE(blocks.at(1).thread, threads.at(2));
}

void TestPattern::asStitchBlockAddsRandomThread()
{
    EmbPatternPtr p = EmbPattern::create();
    p->stitch(1, 1);
    // With an empty thread list, asStitchBlock() adds one grey thread described as Random and uses
    // it.
    const auto blocks = p->asStitchBlock();
    QCOMPARE(p->threadList().size(), 1);
    const auto t = p->threadList().first();
    QCOMPARE(t->getDescription(), QString("Random"));
    QCOMPARE(t->red(), t->green());
    QCOMPARE(t->red(), t->blue());
    QVERIFY(t->red() >= 31 && t->red() <= 222);
    QCOMPARE(blocks.size(), 1);
    QCOMPARE(blocks.first().thread, t);
    // Repeated draws check that every random grey stays between 31 and 222 inclusive.
    for (int i = 0; i < 200; ++i) {
        const int g = EmbPattern::getRandomThread()->red();
        QVERIFY(g >= 31 && g <= 222);
    }
}

void TestPattern::firstBlockStartsAtOrigin()
{
    EmbPatternPtr p = EmbPattern::create();
    p->stitchAbs(10, 0);
    const auto blocks = p->asStitchBlock();
    QCOMPARE(blocks.size(), 1);
    // The first polyline starts at the origin, the position before any point, and then runs to the
    // first stitch.
    QCOMPARE(blocks.first().points, (QList<QPointF>{{0, 0}, {10, 0}}));
}

void TestPattern::noStitchNoBlock()
{
    EmbPatternPtr p = EmbPattern::create();
    p->move(1, 1);
    p->trim();
    p->color_change();
    p->end();
    // Moves, trims, colour changes and ends draw nothing, so no block is produced. The same holds
    // for an empty pattern.
    QVERIFY(p->asStitchBlock().isEmpty());
    QVERIFY(EmbPattern::create()->asStitchBlock().isEmpty());
}

void TestPattern::threadForIndexFillsList()
{
    EmbPatternPtr p = EmbPattern::create();
    // Asking for index 2 on an empty list grows the list to three entries and returns a non-null
    // thread at index 2.
    auto t = p->threadForIndex(2);
    QVERIFY(t);
    QCOMPARE(p->threadList().size(), 3);
    QCOMPARE(p->threadList().at(2), t);
    p->setThreadList({QSharedPointer<EmbThread>()});
    // An existing null entry is returned as it is, without growing the list or replacing the
    // entry.
    QVERIFY(!p->threadForIndex(0));
    QCOMPARE(p->threadList().size(), 1);
}

void TestPattern::metadataSetters()
{
    EmbPatternPtr p = EmbPattern::create();
    p->setName("Rose");
    p->setCategory("c");
    p->setAuthor("a");
    p->setKeywords("k");
    p->setComments("m");
    QCOMPARE(p->getName(), QString("Rose"));
    QCOMPARE(p->metadata("category"), QString("c"));
    QCOMPARE(p->metadata("author"), QString("a"));
    QCOMPARE(p->metadata("keywords"), QString("k"));
    QCOMPARE(p->metadata("comments"), QString("m"));
    // The second argument is returned when the key is absent.
    QCOMPARE(p->metadata("missing", "dflt"), QString("dflt"));
    // Setting an empty value removes the key instead of storing an empty string, and getName()
    // then reads back empty.
    p->setName(QString());
    QVERIFY(!p->getMetadata().contains("name"));
    QVERIFY(p->getName().isEmpty());
    p->setMetadata("hoop_name", "");
    QVERIFY(!p->getMetadata().contains("hoop_name"));
    QCOMPARE(EmbPattern::PROP_FILENAME, QString("filename"));
    QCOMPARE(EmbPattern::PROP_COMMENTS, QString("comments"));
}

void TestPattern::threadColours()
{
    // The constructor that takes one packed value forces the alpha byte to FF, so 0x00123456 reads
    // back as 0xFF123456.
    EmbThread a(0x00123456u, "d", "c", "b", "ch");
    QCOMPARE(a.getRGB(), 0xFF123456u);
    QCOMPARE(a.getHexColor(), QString("#123456"));
    QCOMPARE(a.getDescription(), QString("d"));
    QCOMPARE(a.getCatalogNumber(), QString("c"));
    QCOMPARE(a.getBrand(), QString("b"));
    QCOMPARE(a.getChart(), QString("ch"));
    QVERIFY(a.getDetails().isEmpty());
    QVERIFY(a.getWeight().isEmpty());
    // Channels keep only their low byte: a red of 300 becomes 300 - 256 = 44, which is 0x2C.
    EmbThread b(300, 0, 0, QString(), QString(), QString(), QString());
    QCOMPARE(b.red(), 44);
    QCOMPARE(b.getRGB(), 0xFF2C0000u);
    EmbThread c(0xAB, 0x0C, 0xEF, QString(), QString(), QString(), QString());
    // getHexColor() writes lowercase hex with leading zeros and no alpha.
    QCOMPARE(c.getHexColor(), QString("#ab0cef"));
}

void TestPattern::pointsOutOfRange()
{
    EmbPatternPtr p = EmbPattern::create();
    p->stitchAbs(4, 5);
    QCOMPARE(p->getX(0), 4.0f);
    QCOMPARE(p->getY(0), 5.0f);
    // Indices past the end, negative indices and INT_MAX all read as 0 instead of failing.
    QCOMPARE(p->getX(1), 0.0f);
    QCOMPARE(p->getY(-1), 0.0f);
    QCOMPARE(p->getX(std::numeric_limits<int>::max()), 0.0f);
    QCOMPARE(p->points()->pos(0), QPointF(4, 5));
}

void TestPattern::setLocationRecomputesBounds()
{
    EmbPatternPtr p = EmbPattern::create();
    p->stitchAbs(0, 0);
    p->stitchAbs(10, 10);
    // Moving point 1 from (10, 10) to (5, 5) shrinks the box to 0..5. Then moving point 0 to (-2,
    // 1) gives x from -2 to 5 and y from 1 to 5, a width of 7 and a height of 4.
    p->setLocation(1, 5, 5);
    QCOMPARE(p->boundingRect(), QRectF(0, 0, 5, 5));
    p->setLocation(0, -2, 1);
    QCOMPARE(p->boundingRect(), QRectF(-2, 1, 7, 4));
}

// The storage grows up to the limit and no further, whether it grows point by point or is
// reserved ahead; the point past the limit throws and leaves the stored ones as they were.
void TestPattern::pointLimitStopsTheStorage_data()
{
    QTest::addColumn<int>("reserved");
    QTest::newRow("grown point by point") << 0;
    // A reservation of 5000 is still capped at the limit of 1000.
    QTest::newRow("reserved beyond the limit") << 5000;
}

void TestPattern::pointLimitStopsTheStorage()
{
    QFETCH(int, reserved);
    EmbPatternPtr p = EmbPattern::create();
    p->setPointLimit(1000);
    p->reservePoints(reserved);
    for (int i = 0; i < 1000; ++i)
        p->stitch(1, 1);
    QCOMPARE(p->getStitchCount(), 1000);
    QVERIFY(p->isAtPointLimit());
    // Capacity equals the limit exactly, even after a request to reserve more.
    QCOMPARE(p->points()->pointCapacity(), 1000);
    // The 1001st append throws std::length_error. The count stays at 1000 and the maximum x at
    // 1000, since each relative stitch added 1.
    QVERIFY_THROWS_EXCEPTION(std::length_error, p->stitch(1, 1));
    QCOMPARE(p->getStitchCount(), 1000);
    QCOMPARE(p->getMaxX(), 1000.0f);

    // Without a limit nothing changes.
    EmbPatternPtr open = EmbPattern::create();
    for (int i = 0; i < 5000; ++i)
        open->stitch(1, 1);
    QCOMPARE(open->getStitchCount(), 5000);
    QVERIFY(!open->isAtPointLimit());
}

QY_TEST_GUILESS_MAIN(TestPattern)
#include "test_pattern.moc"

void TestPattern::replacedCommandRecountsBlocks()
{
    EmbPatternPtr p = EmbPattern::create();
    p->stitch(1, 1);
    p->stitch(1, 1);
    p->stitch(1, 1);
    QCOMPARE(p->getThreadCount(), 1);
    // Changing a stored point's command through points() must update the colour-block count at
    // once. A change in the middle splits one block into two, and restoring the stitch merges them
    // again.
    p->points()->setData(1, COLOR_CHANGE);
    QCOMPARE(p->getThreadCount(), 2);
    p->points()->setData(1, STITCH);
    QCOMPARE(p->getThreadCount(), 1);
}

void TestPattern::reserveStoresNoPoint()
{
    EmbPatternPtr p = EmbPattern::create();
    // Reserving raises capacity without adding a point, so the count, the bounds and out-of-range
    // reads stay as they are for an empty pattern.
    p->reservePoints(1000);
    QVERIFY(p->points()->pointCapacity() >= 1000);
    QCOMPARE(p->getStitchCount(), 0);
    QVERIFY(!p->hasBounds());
    QCOMPARE(p->getX(0), 0.0f);
    p->stitch(2, 3);
    QCOMPARE(p->getStitchCount(), 1);
    // A single point gives a zero-size rectangle at that point.
    QCOMPARE(p->boundingRect(), QRectF(2, 3, 0, 0));
}
