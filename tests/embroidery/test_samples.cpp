/*
 * Reads the real design files in the sample folder that SampleDesigns locates; the whole class is
 * skipped when there is none. Every sample must read and pass checkDesign, and every supported
 * format must have at least one sample. Selected files are checked against known facts: version
 * metadata, name, point count, colour blocks, size and first colours. Matching PES and PEC files
 * must give identical points. PES and PEC files are also truncated at fixed cuts and randomly
 * corrupted; any design that still reads must pass checkDesign.
 */
#include "embroidery/EmbroideryIO.h"

#include "support/embroidery/SampleDesigns.h"
#include "support/embroidery/builders.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

#include <cmath>

using namespace Embroidery;

namespace {

QString samplesDir()
{
    return SampleDesigns::folder();
}

QStringList sampleFiles()
{
    return SampleDesigns::files();
}

// Returns an empty array when the file cannot be opened, so an unreadable path becomes a read of
// empty input rather than a test error.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// What every design that was read must satisfy.
void checkDesign(const EmbPatternPtr& p, const QString& path)
{
    // QVERIFY and QCOMPARE return only from checkDesign, so a caller keeps running after a failed
    // check; the failure is still recorded.
    QVERIFY(p);
    QCOMPARE(p->fileName(), path);
    QCOMPARE(p->format(), EmbroideryIO::getExtensionByFilename(path));
    // There must be exactly one non-null thread per colour block.
    QCOMPARE(int(p->threadList().size()), p->getThreadCount());
    for (const auto& t : p->threadList())
        QVERIFY(t);
    // Width and height must be finite even without bounds. Only with bounds must they be
    // non-negative, and an invalid bounding rect is accepted only when one side is zero, as for a
    // straight horizontal or vertical line.
    QVERIFY(std::isfinite(p->getWidth()) && std::isfinite(p->getHeight()));
    if (p->hasBounds()) {
        QVERIFY(p->getWidth() >= 0 && p->getHeight() >= 0);
        QVERIFY(p->boundingRect().isValid() || p->getWidth() == 0 || p->getHeight() == 0);
    }
    // Every paintable block needs at least two points and a thread.
    const auto blocks = p->asStitchBlock();
    for (const auto& b : blocks) {
        QVERIFY(b.points.size() >= 2);
        QVERIFY(b.thread);
    }
}

} // namespace

class TestSamples : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everySampleReads_data();
    void everySampleReads();
    void everyFormatHasSamples();
    void knownFacts_data();
    void knownFacts();
    void sameDesignInPesAndPec_data();
    void sameDesignInPesAndPec();
    void truncatedBrotherFilesAreRejected_data();
    void truncatedBrotherFilesAreRejected();
};

void TestSamples::initTestCase()
{
    // Skipping in initTestCase skips every test function of the class.
    if (samplesDir().isEmpty())
        QSKIP("no sample folder (QY_SAMPLES_DIR or ../shared/samples)");
}

void TestSamples::everySampleReads_data()
{
    QTest::addColumn<QString>("path");
    // Rows are named by the path relative to the folder, so equal file names in different
    // subfolders stay distinct rows.
    for (const QString& path : sampleFiles())
        QTest::newRow(qPrintable(QDir(samplesDir()).relativeFilePath(path))) << path;
}

// Every sample is a real design saved by a real program: each one must read, so a reader that
// starts rejecting its format fails here on every file of it.
void TestSamples::everySampleReads()
{
    QFETCH(QString, path);
    // Collects the log during the read, so a null result fails with the reader's warnings as its
    // message.
    LogCapture log;
    const EmbPatternPtr p = EmbroideryIO::readByteArray(path, readAll(path));
    QVERIFY2(p, qPrintable(log.text()));
    checkDesign(p, path);
    QVERIFY(p->getStitchCount() > 0);
    QVERIFY(p->hasBounds());
    // Real designs fit into a 2 m square and have something to paint; PCS makes every record
    // more than 10 mm from the last a jump, so a design of long lines may paint nothing.
    QVERIFY(p->getWidth() < 20000 && p->getHeight() < 20000);
    if (p->format() != QLatin1String("pcs"))
        QVERIFY(!p->asStitchBlock().isEmpty());
    // A sample that reads must also have at least one colour block and at least one stitch.
    QVERIFY(p->getThreadCount() > 0);
}

// The folder holds designs of every format, so none can drop out of the walk above unseen.
void TestSamples::everyFormatHasSamples()
{
    QSet<QString> seen;
    for (const QString& path : sampleFiles())
        seen.insert(EmbroideryIO::getExtensionByFilename(path));
    for (const QString& pattern : EmbroideryIO::supportedFormats())
        QVERIFY2(seen.contains(pattern.mid(2)), qPrintable(pattern));
}

// Facts of a few samples per format, checked against the files' bytes: points (every command,
// the closing end included), colour blocks, size in 0.1 mm and the first colours.
void TestSamples::knownFacts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QStringList>("firstColours");
    // Sizes are in 0.1 mm, so 40 by 40 is a 4 mm square. Points count every command, including the
    // closing end. An empty version or name means metadata("version") or getName() must return an
    // empty string. An empty colour list checks no colours.
    QTest::newRow("pes v1") << "pes/rust-catalogue__rectangle.pes"
                            << "1"
                            << "Rectangle" << 30 << 1 << QSizeF(40, 40) << QStringList{"#095ba6"};
    QTest::newRow("pes v4") << "pes/embroidepy-samples__random1-brother-v4.pes"
                            << "4"
                            << "random1-" << 40 << 10 << QSizeF(947, 969)
                            << QStringList{"#878787", "#686ab0"};
    QTest::newRow("pes v5 header threads") << "pes/embroidepy-samples__random1-brother-v5.pes"
                                           << "5"
                                           << "random1-" << 40 << 10 << QSizeF(947, 969)
                                           << QStringList{"#878787", "#686ab0", "#4e2990"};
    QTest::newRow("pes v6 other writer") << "pes/embroidepy-samples__scene-me.pes"
                                         << "6"
                                         << "scene-me" << 219 << 3 << QSizeF(1150, 1126)
                                         << QStringList{"#0097df", "#b612cd", "#ff0060"};
    // Its first colour block only moves: ten threads for ten blocks, the last one kept.
    QTest::newRow("pes first block of moves")
        << "pes/embroidepy-samples__random1-me.pes"
        << "6"
        << "random1-me" << 422 << 10 << QSizeF(947, 969)
        << QStringList{"#a6a695", "#c089d8", "#b612cd", "#cfe774", "#edccfb",
                       "#e90e86", "#6bd38a", "#808080", "#feca15", "#fed510"};
    // Versions 7, 10 and 11 are included alongside the earlier ones, so each of these version rows
    // is checked on its own file.
    QTest::newRow("pes v7") << "pes/embroidermodder__Star.pes"
                            << "7"
                            << "Star" << 2554 << 2 << QSizeF(591, 623)
                            << QStringList{"#ed171f", "#f0f0f0"};
    QTest::newRow("pes v10") << "pes/hakasec-embrs__rose.pes"
                             << "10"
                             << "rose" << 5322 << 1 << QSizeF(1098, 1066) << QStringList{"#000000"};
    QTest::newRow("pes v11") << "pes/tsembroidery__flowers.pes"
                             << "11"
                             << "Mothers" << 9929 << 13 << QSizeF(770, 908)
                             << QStringList{"#2584bb", "#293133", "#a8ddc4"};
    QTest::newRow("pec") << "pec/embroidermodder__geometric_objects.pec"
                         << ""
                         << "Geometric_object" << 8289 << 4 << QSizeF(823, 848)
                         << QStringList{"#0b3d91", "#fff36b", "#6a1c8a", "#2584bb"};
    // The dst and pes samples named scene-me report the same size, 1150 by 1126, but different
    // point counts (186 and 219).
    QTest::newRow("dst") << "dst/embroidepy-samples__scene-me.dst"
                         << ""
                         << "scene-me" << 186 << 3 << QSizeF(1150, 1126) << QStringList{};
    QTest::newRow("exp") << "exp/embroidepy-samples__random2-me.exp"
                         << ""
                         << "" << 218 << 10 << QSizeF(943, 830) << QStringList{};
    QTest::newRow("jef") << "jef/embroidepy-samples__spiralbox-me.jef"
                         << ""
                         << "" << 130 << 16 << QSizeF(363, 362)
                         << QStringList{"#ff0000", "#0b2f84"};
    QTest::newRow("sew") << "sew/embroidepy-samples__random1-wilcom.SEW"
                         << ""
                         << "" << 160 << 10 << QSizeF(947, 969)
                         << QStringList{"#889b9b", "#595b61", "#540571"};
    QTest::newRow("emd") << "emd/embroidepy-samples__random2-wilcom.EMD"
                         << ""
                         << "" << 162 << 10 << QSizeF(943, 830) << QStringList{};
    QTest::newRow("hus") << "hus/rust-catalogue__Bean.hus"
                         << ""
                         << "" << 250 << 1 << QSizeF(500, 500) << QStringList{"#ff0000"};
    QTest::newRow("vip") << "vip/rust-catalogue__rectangle.vip"
                         << ""
                         << "" << 34 << 1 << QSizeF(40, 40) << QStringList{"#108cff"};
    QTest::newRow("vp3") << "vp3/embroidepy-samples__scene-me.vp3"
                         << ""
                         << "" << 144 << 5 << QSizeF(1150, 1126)
                         << QStringList{"#0097df", "#b612cd"};
    // Palette offset 0: the colours stand behind the end record, not in the header.
    QTest::newRow("xxx without palette offset")
        << "xxx/embroidepy-samples__random1-wilcom-c.XXX"
        << ""
        << "" << 157 << 10 << QSizeF(947, 969)
        << QStringList{"#878787", "#686ab0", "#4e2990", "#e3f35b", "#b2afd4",
                       "#f73866", "#9ed67d", "#4f5556", "#d0a660", "#ffd911"};
    // Its record count says 40 of 146 records.
    QTest::newRow("pcs count below the records")
        << "pcs/embroidepy-samples__random1-me.pcs"
        << ""
        << "" << 273 << 10 << QSizeF(1073.3333, 1058.3333)
        << QStringList{"#a6a695", "#c089d8", "#b612cd", "#cfe774", "#edccfb",
                       "#e90e86", "#6bd38a", "#808080", "#feca15", "#fed510"};
}

void TestSamples::knownFacts()
{
    QFETCH(QString, file);
    QFETCH(QString, version);
    QFETCH(QString, name);
    QFETCH(int, points);
    QFETCH(int, blocks);
    QFETCH(QSizeF, size);
    QFETCH(QStringList, firstColours);
    const QString path = QDir(samplesDir()).filePath(file);
    // A missing file skips only this row, so renaming a sample silently drops its facts.
    if (!QFileInfo::exists(path))
        QSKIP("sample missing");
    const EmbPatternPtr p = EmbroideryIO::readByteArray(path, readAll(path));
    QVERIFY(p);
    QCOMPARE(p->metadata("version"), version);
    QCOMPARE(p->getName(), name);
    QCOMPARE(p->getStitchCount(), points);
    QCOMPARE(p->getThreadCount(), blocks);
    // Both the count and the list are checked, since sane-style consistency alone would not catch
    // a wrong number of blocks.
    QCOMPARE(p->threadList().size(), qsizetype(blocks));
    // 0.01 of 0.1 mm is loose enough for fractional sizes like 1073.3333 but still catches any
    // whole-unit error.
    QVERIFY(qAbs(p->getWidth() - size.width()) < 0.01);
    QVERIFY(qAbs(p->getHeight() - size.height()) < 0.01);
    const auto threads = p->threadList();
    // Only the leading threads are compared, so each firstColours list must be no longer than the
    // thread list or at() goes out of range.
    for (int i = 0; i < firstColours.size(); ++i)
        QCOMPARE(threads.at(i)->getHexColor(), firstColours.at(i));
}

void TestSamples::sameDesignInPesAndPec_data()
{
    QTest::addColumn<QString>("pes");
    QTest::addColumn<QString>("pec");
    QTest::newRow("rectangle") << "pes/rust-catalogue__rectangle.pes"
                               << "pec/rust-catalogue__rectangle.pec";
    QTest::newRow("random2-wilcom") << "pes/embroidepy-samples__random2-wilcom-v1.PES"
                                    << "pec/embroidepy-samples__random2-wilcom.PEC";
}

void TestSamples::sameDesignInPesAndPec()
{
    // The PES file's stitches are its embedded PEC block: the same design saved as PEC by the
    // same program gives the same points.
    QFETCH(QString, pes);
    QFETCH(QString, pec);
    const QString a = QDir(samplesDir()).filePath(pes);
    const QString b = QDir(samplesDir()).filePath(pec);
    // Either file missing skips the row.
    if (!QFileInfo::exists(a) || !QFileInfo::exists(b))
        QSKIP("sample missing");
    const EmbPatternPtr p = EmbroideryIO::readByteArray(a, readAll(a));
    const EmbPatternPtr q = EmbroideryIO::readByteArray(b, readAll(b));
    QVERIFY(p && q);
    // The counts are compared first; once they match, indexing q with p's count stays in range.
    QCOMPARE(p->getStitchCount(), q->getStitchCount());
    QCOMPARE(p->boundingRect(), q->boundingRect());
    QCOMPARE(p->getThreadCount(), q->getThreadCount());
    for (int i = 0; i < p->getStitchCount(); ++i) {
        // getData is compared too, so the command of each point must match as well as its
        // position.
        QCOMPARE(p->getData(i), q->getData(i));
        QCOMPARE(p->getX(i), q->getX(i));
        QCOMPARE(p->getY(i), q->getY(i));
    }
}

void TestSamples::truncatedBrotherFilesAreRejected_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& path : sampleFiles()) {
        const QString suffix = EmbroideryIO::getExtensionByFilename(path);
        // Only pes and pec samples become rows, named by file name alone.
        if (suffix == QLatin1String("pes") || suffix == QLatin1String("pec"))
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }
}

void TestSamples::truncatedBrotherFilesAreRejected()
{
    QFETCH(QString, path);
    const QByteArray bytes = readAll(path);
    // Cuts through the header, the colour table and the stitches: each one either still reads
    // (a cut behind the end marker) or gives null, never a crash.
    const qsizetype cuts[] = {0,
                              1,
                              8,
                              11,
                              12,
                              40,
                              100,
                              300,
                              530,
                              600,
                              bytes.size() / 2,
                              bytes.size() - 40,
                              bytes.size() - 1};
    for (qsizetype cut : cuts) {
        // Fixed cuts past the end of a small file are skipped. For a file under 40 bytes the
        // size-minus-40 cut is negative and skipped too. Cut 0 feeds empty input.
        if (cut < 0 || cut >= bytes.size())
            continue;
        const EmbPatternPtr p = EmbroideryIO::readByteArray(path, bytes.left(cut));
        // A cut file may still read, for example when the cut falls after the end marker. Only the
        // checkDesign rules apply then, not a stitch count or bounds.
        if (p)
            checkDesign(p, path);
    }
    // Garbage anywhere (header, offsets, counts, stitches) does not crash either. A fixed seed
    // keeps the damage the same on every run.
    QRandomGenerator random(quint32(qHash(QFileInfo(path).fileName())));
    // The empty check keeps random.bounded from being called with a zero limit.
    for (int round = 0; round < 12 && !bytes.isEmpty(); ++round) {
        QByteArray mangled = bytes;
        // The number of changed bytes grows from 1 in round 0 to 34 in round 11.
        const int changes = 1 + round * 3;
        for (int c = 0; c < changes; ++c) {
            // Early rounds aim at the headers, where the counts and offsets live.
            const qsizetype limit =
                round < 6 ? qMin<qsizetype>(mangled.size(), 700) : mangled.size();
            // The position is drawn from 0 up to limit minus one and the value from 0 to 255. The
            // same position may be hit twice, so fewer distinct bytes can change.
            mangled[random.bounded(int(limit))] = char(random.bounded(256));
        }
        const EmbPatternPtr p = EmbroideryIO::readByteArray(path, mangled);
        if (p)
            checkDesign(p, path);
    }
}

QY_TEST_GUILESS_MAIN(TestSamples)
#include "test_samples.moc"
