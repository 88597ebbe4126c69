/*
 * Checks that every reader survives damaged input. Each row of formatCorpus() is one small valid
 * design per format, and it is fed to EmbroideryIO::readByteArray in several ways: whole, as every
 * shorter prefix, and with each byte overwritten by four values. The same corpus is also read by
 * two threads at once, and the real sample files of the listed formats are read too. Every result
 * goes through sane(), which accepts a null result but rejects a design with non-finite
 * coordinates or an inconsistent thread list.
 */
#include "embroidery/EmbroideryIO.h"

#include "support/embroidery/SampleDesigns.h"
#include "support/embroidery/builders_corpus.h"
#include "support/embroidery/builders_readers.h"
#include "support/main/TestMain.h"

#include <QFile>
#include <QtTest>

#include <cmath>
#include <thread>

using namespace Embroidery;
using namespace ebtest;

namespace {

// A null pattern passes, because rejecting bad input is an allowed outcome. A non-null pattern
// must have finite X and Y at every point and a thread list that matches getThreadCount() with no
// null entry.
bool sane(const EmbPatternPtr& p)
{
    if (!p)
        return true;
    for (int i = 0; i < p->size(); ++i) {
        if (!std::isfinite(p->getX(i)) || !std::isfinite(p->getY(i)))
            return false;
    }
    // The facade's repair leaves one non-null thread per colour block.
    if (p->threadList().size() != p->getThreadCount())
        return false;
    for (const auto& t : p->threadList()) {
        if (!t)
            return false;
    }
    return true;
}

} // namespace

class TestReadersRobustness : public QObject
{
    Q_OBJECT

private slots:
    void corpusReads_data();
    void corpusReads();
    void everyTruncation_data();
    void everyTruncation();
    void corruptedBytes_data();
    void corruptedBytes();
    void parallelReads();
    void samples();
};

void TestReadersRobustness::corpusReads_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("bytes");
    for (const auto& [suffix, bytes] : formatCorpus())
        QTest::newRow(qPrintable(suffix)) << suffix << bytes;
}

void TestReadersRobustness::corpusReads()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, bytes);
    const EmbPatternPtr p = EmbroideryIO::readByteArray(designName(suffix), bytes);
    // A valid corpus file must read as more than two points, and its format must equal the suffix
    // it was listed under.
    QVERIFY(p);
    QVERIFY(p->size() > 2);
    QCOMPARE(p->format(), suffix);
    QVERIFY(sane(p));
}

void TestReadersRobustness::everyTruncation_data()
{
    // Reuses the corpus rows, so each format is truncated using the same bytes that corpusReads
    // accepts whole.
    corpusReads_data();
}

void TestReadersRobustness::everyTruncation()
{
    // Every prefix of a valid file gives a design or null (with a logged warning), never a
    // crash; a prefix cut inside the header never gives a design with points.
    QFETCH(QString, suffix);
    QFETCH(QByteArray, bytes);
    // n runs from 0, the empty input, up to size minus one, so every cut short of the full file is
    // tried.
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        const EmbPatternPtr p = EmbroideryIO::readByteArray(designName(suffix), bytes.left(n));
        QVERIFY2(sane(p), qPrintable(QStringLiteral("%1 bytes").arg(n)));
    }
    // At three bytes only dst and exp may return a design; every other format must give null.
    QVERIFY(!EmbroideryIO::readByteArray(designName(suffix), bytes.left(3)) || suffix == "dst" ||
            suffix == "exp");
}

void TestReadersRobustness::corruptedBytes_data()
{
    corpusReads_data();
}

void TestReadersRobustness::corruptedBytes()
{
    // Each byte in turn set to a few hostile values: counts, offsets and lengths go wild.
    QFETCH(QString, suffix);
    QFETCH(QByteArray, bytes);
    // In the failure message these show as 0, 127, 128 and 255, because the byte is printed as
    // unsigned.
    const char values[] = {'\x00', '\x7F', '\x80', '\xFF'};
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        for (char v : values) {
            // Each read starts from a fresh copy, so exactly one byte differs from the valid file.
            QByteArray b = bytes;
            b[i] = v;
            const EmbPatternPtr p = EmbroideryIO::readByteArray(designName(suffix), b);
            QVERIFY2(sane(p), qPrintable(QStringLiteral("byte %1 = %2").arg(i).arg(int(uchar(v)))));
        }
    }
}

void TestReadersRobustness::parallelReads()
{
    // Two workers read every format at once, as the preview workers do.
    const auto corpus = formatCorpus();
    QStringList expected;
    // The expected dumps are built on this thread before the workers start. The result is
    // dereferenced without a null check, so every corpus entry must read.
    for (const auto& [suffix, bytes] : corpus)
        expected << dump(*EmbroideryIO::readByteArray(designName(suffix), bytes));
    // Each worker appends only to its own slot, so no lock is needed. Both threads are joined
    // before either slot is compared.
    QStringList results[2];
    const auto work = [&](int w) {
        for (int round = 0; round < 20; ++round) {
            for (const auto& [suffix, bytes] : corpus) {
                const EmbPatternPtr p = EmbroideryIO::readByteArray(designName(suffix), bytes);
                // Only round 0 is recorded; the other 19 rounds exist to keep both threads reading
                // at the same time.
                if (round == 0)
                    results[w] << (p ? dump(*p) : QStringLiteral("null"));
            }
        }
    };
    std::thread a(work, 0);
    std::thread b(work, 1);
    a.join();
    b.join();
    QCOMPARE(results[0], expected);
    QCOMPARE(results[1], expected);
}

void TestReadersRobustness::samples()
{
    const QStringList files = SampleDesigns::files();
    if (files.isEmpty())
        QSKIP("no sample folder (QY_SAMPLES_DIR or ../shared/samples)");
    // Only files with these extensions are read; samples of other formats are skipped.
    const QStringList mine{"dst", "xxx", "exp", "emd", "sew", "jef",
                           "hus", "vip", "vp3", "pcs", "shv"};
    int read = 0;
    for (const QString& path : files) {
        if (!mine.contains(EmbroideryIO::getExtensionByFilename(path)))
            continue;
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const EmbPatternPtr p = EmbroideryIO::readByteArray(path, f.readAll());
        QVERIFY2(sane(p), qPrintable(path));
        // Counts samples that gave at least one point, so the test fails if none of the listed
        // formats has a readable sample.
        if (p && p->size() > 0)
            ++read;
    }
    QVERIFY(read > 0);
}

QY_TEST_GUILESS_MAIN(TestReadersRobustness)
#include "test_readers_robustness.moc"
