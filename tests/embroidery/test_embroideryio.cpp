/*
 * Tests the EmbroideryIO facade. It covers the ordered list of supported formats, picking a reader
 * from the last suffix of a file name, reading byte arrays and files into patterns, the log lines
 * written on failure, refusing non-regular or oversized files, sizes of designs without stitches,
 * and concurrent reads. ProbeReader drives the frame that EmbReader puts around a read pass,
 * called through IReader, to check what that frame does before and after the pass. A replacement
 * global operator new lets one test make large allocations fail; under a sanitizer that test
 * skips.
 */
#include "embroidery/EmbReader.h"
#include "embroidery/EmbroideryIO.h"
#include "embroidery/formats/PecReader.h"
#include "embroidery/formats/PesReader.h"

#include "support/embroidery/builders.h"
#include "support/main/TestMain.h"

#include <cerrno>
#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

using namespace Embroidery;

namespace {

// A reader whose pass adds two stitches or fails, to watch the frame around it.
class ProbeReader : public EmbReader
{
public:
    // The format name given to the base is what the pattern reports as its format after a pass.
    explicit ProbeReader(bool fail) : EmbReader(QStringLiteral("probe")), mFail(fail) {}
    // Counted in read() so the tests can check that the frame ran the pass exactly once.
    int passes = 0;
    // Stays -1 until read() runs; then it holds the byte count the frame handed over.
    qint64 sizeSeen = -1;

protected:
    // Both stitches are added before the optional failure, so the failing case can show that
    // partial work stays in the pattern.
    void read() override
    {
        ++passes;
        sizeSeen = size();
        pattern()->stitch(1, 2);
        pattern()->stitch(3, 4);
        // The failure test expects this to surface from IReader::read as an IOException.
        if (mFail)
            throwEof("probe");
    }

private:
    bool mFail;
};

} // namespace

// A sanitizer's runtime defines the global operator new and delete itself (ThreadSanitizer's
// then clash with these at link time, AddressSanitizer's would lose their checks): under a
// sanitizer the allocator stays the runtime's and the test that needs a failing one skips.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QY_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) \
    || __has_feature(memory_sanitizer)
#define QY_SANITIZER_ALLOCATOR 1
#endif
#endif

#ifndef QY_SANITIZER_ALLOCATOR
namespace {

// While set, every allocation through operator new of 1 MB or more fails, as it would on a
// machine out of memory. Byte arrays allocate with malloc and are not affected.
std::atomic<bool> gRefuseLargeAllocations{false};

} // namespace

// This replaces allocation for the whole test binary. The flag is only set and cleared around a
// single call, so a relaxed load is enough. A zero-byte request is rounded up to 1 so malloc still
// returns a unique non-null pointer.
void* operator new(std::size_t size)
{
    // The limit 1u << 20 is 1,048,576 bytes.
    if (gRefuseLargeAllocations.load(std::memory_order_relaxed) && size >= (1u << 20))
        throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

// Memory from the operator new above comes from malloc, so every delete form must release it with
// free.
void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#endif

class TestEmbroideryIO : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void supportedFormatsInOrder();
    void extensions_data();
    void extensions();
    void readersBySuffix();
    void everySupportedFormatHasItsReader();
    void otherFailuresAreLoggedAsUnknownError();
    void unknownSuffixIsLoggedAndNull();
    void emptyPesIsLoggedAndNull();
    void readsPecAndFixesThreads();
    void passSetsNameFormatAndRunsSidecarOnSuccess();
    void failedPassSkipsSidecar();
    void readFile();
    void readFileRefusesWhatIsNoDesignFile_data();
    void readFileRefusesWhatIsNoDesignFile();
    void designsWithoutStitchesHaveNoBounds_data();
    void designsWithoutStitchesHaveNoBounds();
    void parallelReads();
};

// The order is part of the contract: the list comes back in exactly this order, with 13 patterns.
void TestEmbroideryIO::supportedFormatsInOrder()
{
    const QStringList expected = {"*.pes", "*.pec", "*.dst", "*.xxx", "*.exp", "*.sew", "*.jef",
                                  "*.hus", "*.vp3", "*.vip", "*.pcs", "*.shv", "*.emd"};
    QCOMPARE(EmbroideryIO::supportedFormats(), expected);
}

void TestEmbroideryIO::extensions_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("suffix");
    // Only the part after the last dot of the file name counts, lower-cased; a dot in a folder
    // name gives no suffix.
    QTest::newRow("upper") << "/a/b/A.PES"
                           << "pes";
    QTest::newRow("last only") << "a.pes.bak"
                               << "bak";
    QTest::newRow("none") << "noext"
                          << "";
    QTest::newRow("dot in folder") << "/x.y/noext"
                                   << "";
    QTest::newRow("mixed") << "Rose.Vp3"
                           << "vp3";
}

void TestEmbroideryIO::extensions()
{
    QFETCH(QString, fileName);
    QFETCH(QString, suffix);
    QCOMPARE(EmbroideryIO::getExtensionByFilename(fileName), suffix);
}

// The returned pointer is null for an unknown suffix, a name without a dot, or an empty name.
void TestEmbroideryIO::readersBySuffix()
{
    auto pes = EmbroideryIO::getReaderByFilename("A.PES");
    QVERIFY(dynamic_cast<PesReader*>(pes.data()));
    QCOMPARE(dynamic_cast<PesReader*>(pes.data())->format(), QString("pes"));
    auto pec = EmbroideryIO::getReaderByFilename("dir/b.pec");
    QVERIFY(dynamic_cast<PecReader*>(pec.data()));
    QVERIFY(!dynamic_cast<PesReader*>(pec.data()));
    QCOMPARE(dynamic_cast<PecReader*>(pec.data())->format(), QString("pec"));
    QVERIFY(!EmbroideryIO::getReaderByFilename("a.pes.bak"));
    QVERIFY(!EmbroideryIO::getReaderByFilename("pes"));
    QVERIFY(!EmbroideryIO::getReaderByFilename("x.abc"));
    QVERIFY(!EmbroideryIO::getReaderByFilename(""));
    // Each call makes a new reader: a reader serves one pass.
    QVERIFY(EmbroideryIO::getReaderByFilename("a.pes") !=
            EmbroideryIO::getReaderByFilename("a.pes"));
}

void TestEmbroideryIO::everySupportedFormatHasItsReader()
{
    const QStringList patterns = EmbroideryIO::supportedFormats();
    QCOMPARE(patterns.size(), 13);
    for (const QString& pattern : patterns) {
        // mid(2) strips the leading "*.". The upper-cased file name checks that suffix matching
        // ignores case, while format() stays lower-case.
        const QString suffix = pattern.mid(2);
        const auto reader = EmbroideryIO::getReaderByFilename("design." + suffix.toUpper());
        auto* embReader = dynamic_cast<EmbReader*>(reader.data());
        QVERIFY2(embReader, qPrintable(suffix));
        QCOMPARE(embReader->format(), suffix);
    }
}

// Shows that a failure outside the readers' own exceptions, here bad_alloc, is logged as "unknown
// error" and yields a null pattern.
void TestEmbroideryIO::otherFailuresAreLoggedAsUnknownError()
{
#ifdef QY_SANITIZER_ALLOCATOR
    QSKIP("the sanitizer's runtime owns operator new: no allocation can be made to fail");
#else
    // A DST of 3 MB makes the pass reserve room for a million points up front; with memory
    // refused that is a failure other than the readers' own.
    QByteArray bytes(512, ' ');
    // 3 MiB of zero bytes is 1,048,576 three-byte records, and reserving room for that many points
    // needs more than 1 MB from operator new.
    bytes.append(QByteArray(3 * 1024 * 1024, '\0'));
    LogCapture log;
    gRefuseLargeAllocations = true;
    const EmbPatternPtr p = EmbroideryIO::readByteArray("big.dst", bytes);
    // The flag is cleared right after the call so that the log checks and later tests can allocate
    // again.
    gRefuseLargeAllocations = false;
    QVERIFY(!p);
    const QString text = log.text();
    QVERIFY2(text.contains("parse failed:"), qPrintable(text));
    QVERIFY2(text.contains("big.dst\" [ \"dst\" ] : unknown error"), qPrintable(text));
    QVERIFY(text.contains("EmbroideryIO::readByteArray"));
    // Without the refusal the same bytes read.
    QVERIFY(EmbroideryIO::readByteArray("big.dst", bytes));
#endif
}

void TestEmbroideryIO::unknownSuffixIsLoggedAndNull()
{
    LogCapture log;
    QVERIFY(!EmbroideryIO::readByteArray("x.abc", QByteArray("whatever")));
    const QString text = log.text();
    QVERIFY2(text.contains("WARN"), qPrintable(text));
    QVERIFY(text.contains("parse failed:"));
    QVERIFY(text.contains("x.abc"));
    // The log line names the suffix and quotes the reader-lookup message.
    QVERIFY(text.contains("\"abc\" ] : \"No reader for file format:abc\""));
    QVERIFY(text.contains("EmbroideryIO::readByteArray"));
}

void TestEmbroideryIO::emptyPesIsLoggedAndNull()
{
    LogCapture log;
    QVERIFY(!EmbroideryIO::readByteArray("x.pes", QByteArray()));
    // An empty PES fails at its first string read; the offset and the file size are both printed
    // in hex.
    QVERIFY2(log.contains("Unexpected end of file: readString at offset 0x0 (file size 0x0)"),
             qPrintable(log.text()));
    QVERIFY(log.contains("[ \"pes\" ]"));
}

void TestEmbroideryIO::readsPecAndFixesThreads()
{
    // Two colours listed, but the stitches hold three colour blocks: the facade's fix-up adds
    // one grey filler.
    const QByteArray stitches = QByteArray::fromHex("0a00"
                                                    "feb002"
                                                    "0a00"
                                                    "feb002"
                                                    "0a00"
                                                    "ff");
    // Colour indices 5 and 13 give the two listed threads, checked below as Red and Yellow.
    EmbPatternPtr p =
        EmbroideryIO::readByteArray("/nowhere/d.PEC", pecFile("D", {5, 13}, stitches));
    QVERIFY(p);
    QCOMPARE(p->format(), QString("pec"));
    // The file name is kept exactly as given, upper-case suffix included, while the format is
    // lower-case.
    QCOMPARE(p->fileName(), QString("/nowhere/d.PEC"));
    QCOMPARE(p->getThreadCount(), 3);
    QCOMPARE(p->threadList().size(), 3);
    QCOMPARE(p->threadList().at(0)->getDescription(), QString("Red"));
    QCOMPARE(p->threadList().at(1)->getDescription(), QString("Yellow"));
    // The filler's red value is 2 * 196 / 3 + 32 = 130 + 32 = 162 in integer arithmetic.
    QCOMPARE(p->threadList().at(2)->red(), 2 * 196 / 3 + 32);
}

void TestEmbroideryIO::passSetsNameFormatAndRunsSidecarOnSuccess()
{
    QTemporaryDir dir;
    const QString design = dir.filePath("rose.probe");
    // A sidecar with the design's base name and the .edr suffix, holding two four-byte colour
    // entries.
    writeFile(dir.filePath("rose.edr"), QByteArray::fromHex("ff000000"
                                                            "00ff0000"));
    EmbPatternPtr p = EmbPattern::create();
    ProbeReader reader(false);
    IReader& asInterface = reader;
    // Calling through IReader& goes through the public entry point that wraps the protected
    // read().
    asInterface.read(p, QByteArray("12345"), design);
    QCOMPARE(reader.passes, 1);
    // 5 is the length of "12345".
    QCOMPARE(reader.sizeSeen, qint64(5));
    QCOMPARE(reader.fileName(), design);
    QCOMPARE(p->fileName(), design);
    QCOMPARE(p->format(), QString("probe"));
    QCOMPARE(p->getStitchCount(), 2);
    // The two threads come from the sidecar's two entries, and each thread's chart is set to the
    // sidecar's file name.
    QCOMPARE(p->threadList().size(), 2);
    QCOMPARE(p->threadList().at(0)->getHexColor(), QString("#ff0000"));
    QCOMPARE(p->threadList().at(0)->getChart(), QString("rose.edr"));
}

void TestEmbroideryIO::failedPassSkipsSidecar()
{
    QTemporaryDir dir;
    const QString design = dir.filePath("rose.probe");
    writeFile(dir.filePath("rose.edr"), QByteArray::fromHex("ff000000"));
    EmbPatternPtr p = EmbPattern::create();
    ProbeReader reader(true);
    IReader& asInterface = reader;
    // The exception leaves the frame, so nothing after the pass runs.
    QVERIFY_THROWS_EXCEPTION(IOException, asInterface.read(p, QByteArray("1"), design));
    // What the pass added stays; the sidecar step did not run.
    QCOMPARE(p->getStitchCount(), 2);
    QVERIFY(p->threadList().isEmpty());
}

void TestEmbroideryIO::readFile()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.pec");
    try {
        EmbroideryIO::readFile(missing);
        QFAIL("no exception");
    } catch (const IOException& e) {
        // The message holds the path and the system error text for ENOENT.
        QCOMPARE(e.message(), "Failed to open file: " + missing + " (" + qt_error_string(ENOENT) + ")");
    }
    const QString path = writeFile(dir.filePath("ok.pec"), pecFile("OK", {1}, simpleStitches()));
    EmbPatternPtr p = EmbroideryIO::readFile(path);
    QVERIFY(p);
    QCOMPARE(p->getName(), QString("OK"));
}

void TestEmbroideryIO::readFileRefusesWhatIsNoDesignFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // kind selects what the support helper creates; the expected message is the path followed by
    // the reason.
    QTest::newRow("fifo") << "fifo"
                          << "x.dst"
                          << " is a FIFO (named pipe), not a regular file";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero"
                                       << "x.pes"
                                       << " is a character device, not a regular file";
    QTest::newRow("folder") << "folder"
                            << "x.pes"
                            << " is a folder, not a regular file";
    // The limit is 8388608 bytes (8 MiB); the file is one byte over it.
    QTest::newRow("above the size limit")
        << "large"
        << "x.exp"
        << " is 8388609 bytes, above the 8388608 byte limit for design files";
}

void TestEmbroideryIO::readFileRefusesWhatIsNoDesignFile()
{
    // Each of these used to block the reading thread forever, exhaust memory or fail with a
    // message that did not say what was wrong.
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (kind == "large") {
        // A sparse file reaches the size without writing 8 MiB of data.
        if (!makeSparseFile(path, 8 * 1024 * 1024 + 1))
            QSKIP("file system cannot hold a sparse file");
    } else {
        QVERIFY(makeNonRegular(kind, path));
    }
    try {
        EmbroideryIO::readFile(path);
        QFAIL("no exception");
    } catch (const IOException& e) {
        QCOMPARE(e.message(), path + reason);
    }
}

void TestEmbroideryIO::designsWithoutStitchesHaveNoBounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSizeF>("sizeMm");
    // (-1, -1) is the size reported for a design without bounds.
    const QSizeF none(-1, -1);
    const QByteArray dstHeader = ByteWriter().text("LA:empty\r").padTo(512, ' ');
    QTest::newRow("empty dst") << "a.dst" << QByteArray() << none;
    QTest::newRow("dst header only") << "a.dst" << dstHeader << none;
    QTest::newRow("dst end record only")
        << "a.dst" << dstHeader + QByteArray::fromHex("0000f3") << none;
    QTest::newRow("empty exp") << "a.exp" << QByteArray() << none;
    QTest::newRow("exp end control only") << "a.exp" << QByteArray::fromHex("80030000") << none;
    QTest::newRow("emd header only") << "a.emd" << QByteArray(48, '\0') << none;
    // The one row that has stitches, and so a real size, to contrast with the rows above.
    QTest::newRow("exp two stitches")
        << "a.exp" << QByteArray::fromHex("0a0a0a14") << QSizeF(1.0, 2.0);
}

void TestEmbroideryIO::designsWithoutStitchesHaveNoBounds()
{
    // The bounds of such designs are the sentinels (about -6.8e38 wide) or a lone end mark;
    // sizes taken from them must say "no size", never a number.
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSizeF, sizeMm);
    const EmbPatternPtr p = EmbroideryIO::readByteArray(name, bytes);
    QVERIFY(p);
    // hasBounds must agree with the expected size: true only when the width is not negative.
    QCOMPARE(p->hasBounds(), sizeMm.width() >= 0);
    QCOMPARE(p->designSizeMm(), sizeMm);
}

// Two threads each read the same shared bytes 50 times; 100 good results mean no read disturbed
// the other.
void TestEmbroideryIO::parallelReads()
{
    const QByteArray pec = pecFile("P", {1, 2, 3}, simpleStitches());
    std::atomic<int> good{0};
    auto work = [&] {
        for (int i = 0; i < 50; ++i) {
            EmbPatternPtr p = EmbroideryIO::readByteArray("p.pec", pec);
            if (p && p->getStitchCount() == 3 && p->threadList().size() == 1)
                ++good;
        }
    };
    std::thread a(work);
    std::thread b(work);
    a.join();
    b.join();
    QCOMPARE(good.load(), 100);
}

QY_TEST_GUILESS_MAIN(TestEmbroideryIO)
#include "test_embroideryio.moc"
