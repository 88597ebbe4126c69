/*
 * Checks how the catalog is written and read in three forms: the text form that starts with a
 * "!ptf-1" header, the current XML form 1.1 with a shared thread pool, and the legacy XML form
 * 1.0, which is upgraded on load. Helpers in the anonymous namespace build catalogs either as raw
 * bytes (legacy and current XML) or as in-memory projects (fillSample, fillKillTestCatalog). Tests
 * save those, load them, and compare bytes, error text, records, thread ids and undo state. init
 * creates a fresh TempHome before each test function and each data row, and cleanup removes it, so
 * catalogPath never carries over between tests. initTestCase also serves as a child process: when
 * QY_CATALOG_SAVING_CHILD is set, it saves in a loop until saveKilledAtAnyMomentKeepsACatalog
 * kills it.
 */
#include "catalog/DataModelReader.h"
#include "catalog/DataModelWriter.h"
#include "catalog/File.h"
#include "catalog/Project.h"
#include "catalog/Thread.h"
#include "catalog/ThreadPool.h"

#include "foundation/Error.h"
#include "properties/ChangeManager.h"
#include "support/FileSizeLimit.h"
#include "support/TempHome.h"
#include "sync_fixture.h"
#include "support/main/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// The header each text save starts with. Its app= field is the application version that
// initTestCase sets to "2.3.4", so changing either value breaks every comparison against this
// constant.
const QByteArray kTextHeader("!ptf-1 quillory_organizer schema=1 app=2.3.4\n");

// Returns an empty array when the file cannot be opened, so a missing file and an empty file look
// the same to the byte comparisons that use it.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Succeeds only when every byte was written, so a short write counts as a failure. WriteOnly
// truncates any earlier content. The parent folder is not created here, which is why
// pathWithPercentSignsInMessages makes its folder with mkpath first.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A small catalog in the legacy XML form 1.0: threads are written into every file.
struct LegacyThread
{
    // Written into the XML exactly as given: a colour name such as "red", a hex form such as
    // "#FF0000", or text that is no colour at all.
    QString color;
    QString name;
    // May be empty. The upgrade then writes an empty chart element for the thread.
    QString chart;
};

// Builds one 1.0-style file element with a fixed stitch count of 10 and notes of "n " plus the
// path, so each record can be told apart after loading. When withThreads is false there is no
// threads element at all, which is not the same as an empty one. Paths and thread texts are pasted
// in without XML escaping, so callers pass plain text only.
QByteArray legacyFileXml(const QString& path, const QList<LegacyThread>& threads, bool withThreads)
{
    QByteArray xml = "<file>\n<absolute_file_path>" + path.toUtf8() +
                     "</absolute_file_path>\n"
                     "<stitch_count>10</stitch_count>\n";
    if (withThreads) {
        xml += "<threads>\n";
        for (const LegacyThread& t : threads) {
            xml += "<thread>\n<color>" + t.color.toUtf8() + "</color>\n<color_name>" +
                   t.name.toUtf8() + "</color_name>\n<chart>" + t.chart.toUtf8() +
                   "</chart>\n</thread>\n";
        }
        xml += "</threads>\n";
    }
    xml += "<notes>n " + path.toUtf8() + "</notes>\n</file>\n";
    return xml;
}

// Wraps the given file elements in a complete document under the given version attribute. It adds
// one smart folder "/d" and one tag "red", and legacyCatalogLoadsAndCountsAsModified checks both
// after loading.
QByteArray legacyCatalog(const QByteArray& version, const QByteArray& files)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quillory_organizer version=\"" + version +
           "\">\n<preset_collections/>\n<smart_folders>\n<string>/d</string>\n</smart_folders>\n"
           "<files>\n" +
           files +
           "</files>\n<all_tags>\n<string>red</string>\n</all_tags>\n"
           "</quillory_organizer>\n";
}

// A catalog in the current XML form 1.1 with a pool and files that refer to it by id.
QByteArray currentXmlCatalog(const QByteArray& poolIds, const QByteArray& fileThreadIds,
                             const QByteArray& version = "1.1")
{
    // Each comma-separated id in poolIds becomes a pool thread named "c" plus the id, and empty
    // pieces are skipped. For example, poolIds "4,2" gives threads 4 ("c4") and 2 ("c2"), and
    // fileThreadIds "2,4,2" gives three int elements. The single record always has the path
    // /d/a.pes.
    QByteArray pool;
    for (const QByteArray& id : poolIds.split(',')) {
        if (id.isEmpty())
            continue;
        pool += "<thread>\n<color>#102030</color>\n<color_name>c" + id +
                "</color_name>\n<chart/>\n<id>" + id + "</id>\n</thread>\n";
    }
    QByteArray ints;
    for (const QByteArray& id : fileThreadIds.split(',')) {
        if (!id.isEmpty())
            ints += "<int>" + id + "</int>\n";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quillory_organizer version=\"" + version +
           "\">\n<preset_collections/>\n<smart_folders/>\n<files>\n<file>\n"
           "<absolute_file_path>/d/a.pes</absolute_file_path>\n<threads>\n" +
           ints + "</threads>\n</file>\n</files>\n<thread_pool>\n" + pool +
           "</thread_pool>\n<all_tags/>\n</quillory_organizer>\n";
}

// The raw pool ids a record refers to, read through the concrete File type. Duplicates and order
// are kept, as in [2, 4, 2].
QList<int> idsOf(const IFilePtr& file)
{
    return file.dynamicCast<File>()->threadIds();
}

// A project with something in every part of the catalog.
void fillSample(Project& project)
{
    // The first smart folder has no space and the second has one, which makes the text form quote
    // only the second. The tag "true" has to be quoted so it is not read as a value. Because
    // loaded files come back in path order, plain.dst is files().at(0) and rose.pes is at(1) in
    // the tests that use this sample.
    project.setSmartFolders({"/d/Designs", "/d/More Designs"}, "add");
    project.setAllTags({"flowers", "birds", "true"});
    // Sets every field, so one record covers each key that the text writer can emit.
    QSharedPointer<File> rose(new File(&project));
    rose->setAbsoluteFilePath("/d/Designs/rose.pes");
    // Larger than 32 bits (123456789012), so the size must survive as a 64-bit number.
    rose->setFileSize(123456789012ull);
    rose->setModificationDate(1700000000ull);
    rose->setContentHash(QByteArray::fromHex("00112233445566778899aabbccddeeff"));
    // Quotes and "=" inside the name exercise escaping. The expected output writes them as \"
    // inside a quoted value.
    rose->setName("Rose \"red\" = nice");
    rose->setDesignSize(QSizeF(101.5, 88.25));
    rose->setStitchCount(4321);
    // A newline, a tab, "]" and "}" inside notes must be escaped or quoted so they do not end the
    // record or the list.
    rose->setNotes("first line\nsecond\tline ] }");
    rose->setTags({"flowers", "zz top"});
    rose->setFavorite(true);
    // Only a path is set, so the record tests that every defaulted key is left out of the output.
    QSharedPointer<File> plain(new File(&project));
    plain->setAbsoluteFilePath("/d/Designs/plain.dst");
    project.setFiles({rose, plain});
    QSharedPointer<Thread> red(new Thread(&project));
    red->setColor(QColor("#ff0000"));
    red->setColorName("Red");
    red->setChart("Madeira Rayon");
    // Has neither a colour name nor a chart, so its pool entry carries only color and id.
    QSharedPointer<Thread> nameless(new Thread(&project));
    nameless->setColor(QColor("#00ff00"));
    // Red appears twice, so the pool holds two threads and rose refers to them as [0 1 0].
    // roundTripText checks that entries 0 and 2 load as the same shared thread.
    rose->setThreads({red, nameless, red});
}

// Two catalogs of different sizes, one written over the other by the saving child. Long
// notes make writing the bytes take a good part of each save.
void fillKillTestCatalog(Project& project, int variant)
{
    // Variant 0 has 30 records and variant 1 has 300, so the two saves differ greatly in size. The
    // notes string is the 19-character "notes of catalog N " repeated 5000 times, which is 95000
    // characters. It goes on every tenth record: 3 records in variant 0 and 30 in variant 1, which
    // is about 2.85 million characters of notes.
    IFileList files;
    const int count = variant == 0 ? 30 : 300;
    const QString notes = QStringLiteral("notes of catalog %1 ").arg(variant).repeated(5000);
    for (int i = 0; i < count; ++i) {
        QSharedPointer<File> file(new File(&project));
        // Paths sit under /d/0 or /d/1, so the two variants share no record, and a file read back
        // can be matched to exactly one of them.
        file->setAbsoluteFilePath(QStringLiteral("/d/%1/design %2.pes").arg(variant).arg(i));
        file->setStitchCount(1000 + i);
        if (i % 10 == 0)
            file->setNotes(notes);
        files.append(file);
    }
    project.setFiles(files);
    // The smart folder also differs between variants, so the two catalogs also differ outside the
    // records.
    project.setSmartFolders({QStringLiteral("/d/%1").arg(variant)}, "add");
}

// Bytes that no writer produces, the same on every run; starting with "!" they take the text
// path of the reader, else the XML path.
QByteArray randomBytes(bool textPath)
{
    // A shift-and-xor generator with a fixed seed. It produces the same 4096 bytes on every run,
    // so a failing row can be reproduced. Each byte is the low 8 bits of the state.
    QByteArray bytes;
    quint32 state = 0x2545F491u;
    for (int i = 0; i < 4096; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes.append(char(state & 0xff));
    }
    // The reader chooses the text path from a leading "!". Forcing that byte, or replacing an
    // accidental "!" with "?", makes the one generator serve both the text row and the XML row.
    if (textPath)
        bytes[0] = '!';
    else if (bytes[0] == '!')
        bytes[0] = '?';
    return bytes;
}

} // namespace

// QTest runs each private slot as a test, except initTestCase, init and cleanup. A slot ending in
// _data supplies the rows for the slot of the same name without the suffix.
class TestCatalogFile : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test. In the saving child started by the kill test, it never returns.
    void initTestCase();
    // QTest calls init and cleanup around each test function and around each data row, so every
    // row gets its own empty home folder.
    void init();
    void cleanup();

    void headerLine();
    void headerWithoutApplicationVersion();
    void emptyCatalogWritesFiveKeys();
    void everyFieldKeepsItsBytes();
    void roundTripText();
    void roundTripXml();
    void omittedDefaults();
    void byteOrderMarkIsSkipped();
    void unknownKeyIsDroppedOnNextSave();
    void saveCompactsThreadPool();
    void readErrors_data();
    void readErrors();
    void pathWithPercentSignsInMessages();
    void missingFileLeavesProjectUntouched();
    void currentXmlIsStreamed();
    void recordsInAnyOrderLoadInPathOrder_data();
    void recordsInAnyOrderLoadInPathOrder();
    void olderXmlWithoutUpgradeIsReadClean();
    void legacyUpgradeMergesThreadSpellings();
    void legacyUpgradeWithoutThreads();
    void legacyCatalogLoadsAndCountsAsModified();
    void olderXmlReadsAsItsParsedTree_data();
    void olderXmlReadsAsItsParsedTree();
    void xmlNestedTooDeepFails_data();
    void xmlNestedTooDeepFails();
    void factoryCreatesRecordsByTag();
    void twinSpellingsStayTwoRecords();
    void writeFailsWhenFolderCannotBeCreated();
    void failedWriteKeepsPreviousCatalog();
    void saveKilledAtAnyMomentKeepsACatalog();
    void catalogInMemoryReadsAsItsFile_data();
    void catalogInMemoryReadsAsItsFile();
    void pausesComeBetweenRecords_data();
    void pausesComeBetweenRecords();
    void recordsReadOverGoWithPausesBetween();

private:
    // The catalog's place inside the current temporary home. It changes with every init, so a path
    // saved in one test is never valid in the next.
    QString catalogPath() const { return mHome->filePath("data/quillory-organizer.qkl"); }
    // Held by pointer so that cleanup can destroy the folder and init can create a new one for
    // each test.
    std::unique_ptr<TempHome> mHome;
};

void TestCatalogFile::initTestCase()
{
    // The app= field of the text header comes from this value. headerWithoutApplicationVersion
    // clears it for a moment and then sets it back to this value.
    QCoreApplication::setApplicationVersion("2.3.4");
    // Done once for the whole run, before any test reads or writes a catalog.
    registerDataModelPrototypes();
    // Run as the child of saveKilledAtAnyMomentKeepsACatalog: save two catalogs in turn
    // until killed.
    const QString savePath = qEnvironmentVariable("QY_CATALOG_SAVING_CHILD");
    // Only a child started by saveKilledAtAnyMomentKeepsACatalog has this variable set. It then
    // loops forever and runs no tests, because it ends only when the parent kills it.
    if (!savePath.isEmpty()) {
        // Saving the two catalogs in turn means each save replaces the file with one of a clearly
        // different size. A kill during any save can then be checked against both possible
        // results.
        Project catalogs[2];
        fillKillTestCatalog(catalogs[0], 0);
        fillKillTestCatalog(catalogs[1], 1);
        for (int round = 0;; ++round) {
            catalogs[round % 2].save(savePath);
            // "saved" is printed only after the first complete save, so the parent knows a whole
            // catalog is on disk before it times the kill. The flush is needed because stdout is a
            // pipe to the parent and would otherwise stay buffered.
            if (round == 0) {
                std::fputs("saved\n", stdout);
                std::fflush(stdout);
            }
        }
    }
}

void TestCatalogFile::init()
{
    // A new temporary home for every test and every data row. Its removal in cleanup takes along
    // any catalog a test wrote.
    mHome = std::make_unique<TempHome>();
    // A QVERIFY failure in init fails the test that was about to run.
    QVERIFY(mHome->isValid());
}

void TestCatalogFile::cleanup()
{
    mHome.reset();
}

// A catalog saved to disk and a catalog built in memory must match byte for byte. The empty
// project still gets the full header.
void TestCatalogFile::headerLine()
{
    Project project;
    project.save(catalogPath());
    const QByteArray bytes = readFile(catalogPath());
    QVERIFY(bytes.startsWith(kTextHeader));
    QCOMPARE(DataModelWriter().writeToByteArray(&project), bytes);
}

void TestCatalogFile::headerWithoutApplicationVersion()
{
    // The version is set back before the check: a failing QVERIFY returns at once, and the empty
    // version would otherwise leak into every later test.
    QCoreApplication::setApplicationVersion(QString());
    Project project;
    const QByteArray bytes = DataModelWriter().buildTextBytes(&project);
    QCoreApplication::setApplicationVersion("2.3.4");
    // With no application version, the app= field is left out entirely rather than written with an
    // empty value.
    QVERIFY(bytes.startsWith("!ptf-1 quillory_organizer schema=1\n"));
}

// An empty project still writes all five top-level keys, each with an empty list, in this fixed
// order.
void TestCatalogFile::emptyCatalogWritesFiveKeys()
{
    Project project;
    const QByteArray bytes = DataModelWriter().buildTextBytes(&project);
    QCOMPARE(bytes, kTextHeader + "{\n\tpreset_collections=[]\n\tsmart_folders=[]\n\tfiles=[]\n"
                                  "\tthread_pool=[]\n\tall_tags=[]\n}\n");
}

// Earlier versions read these bytes: a save must not change one of them.
void TestCatalogFile::everyFieldKeepsItsBytes()
{
    // Adds two more records to the sample, so every field kind and every quoting rule appears in
    // one expected text below.
    Project project;
    fillSample(project);
    QSharedPointer<File> unicode(new File(&project));
    unicode->setAbsoluteFilePath(
        QString::fromUtf8("/d/\xE5\x88\xBA\xE3\x81\x97\xE3\x82\x85\xE3\x81\x86/"
                          "Gr\xC3\xBCn \xF0\x9F\x8C\xB9.jef"));
    // The largest unsigned 64-bit value, written as 18446744073709551615 with no loss.
    unicode->setFileSize(std::numeric_limits<unsigned long long>::max());
    // A five-byte hash is written quoted as "1234567890", while rose's sixteen-byte hash is
    // written bare.
    unicode->setContentHash(QByteArray::fromHex("1234567890"));
    // A name made only of digits, which the expected output shows in quotes.
    unicode->setName("42");
    // Values that are not exact in binary. The expected text shows them at 17 significant digits,
    // 0.10000000000000001 and 1.0000000000000001e-05.
    unicode->setDesignSize(QSizeF(0.1, 1e-5));
    // A negative stitch count is written, while the default count of 0 is left out
    // (omittedDefaults).
    unicode->setStitchCount(-1);
    unicode->setNotes("back\\slash \\ \"quote\"\r\n[x] {y}");
    // Each tag here could pass for another kind of value or for syntax: empty, boolean, number,
    // key=value, a leading "!", an opening bracket, or a non-ASCII space. The expected text quotes
    // every one of them.
    unicode->setTags(
        {"", "false", "nan", "1e3", "a=b", "!bang", "[list", QString::fromUtf8("\xC2\xA0")});
    QSharedPointer<File> numbers(new File(&project));
    numbers->setAbsoluteFilePath("/d/Designs/numbers.pes");
    numbers->setName("inf");
    // A large width with a fractional part and an exponent-sized height, written as 123456789.125
    // and 2e+20.
    numbers->setDesignSize(QSizeF(123456789.125, 2e20));
    // The smallest nonzero date is still written, so only zero counts as absent.
    numbers->setModificationDate(1);
    IFileList files = project.files();
    files << unicode << numbers;
    project.setFiles(files);
    QSharedPointer<Thread> blue(new Thread(&project));
    blue->setColor(QColor(0x12, 0xab, 0xef));
    blue->setColorName(QString::fromUtf8("Bleu \xC3\xA9t\xC3\xA9"));
    // An empty chart is left out of the thread item, just as a default would be.
    blue->setChart("");
    numbers->setThreads({blue});
    // After compaction the pool holds red, nameless and blue as ids 0, 1 and 2. Rose refers to [0
    // 1 0] and numbers to [2].
    project.compactThreadPool();

    // Records are written in path order, not insertion order: numbers.pes, plain.dst and rose.pes,
    // then the non-ASCII path, whose first byte after "/d/" is above every ASCII letter. Values
    // without spaces or special characters appear bare, such as color_name=Red and smart folder
    // /d/Designs. The rest appear quoted.
    const QByteArray expected(
        "!ptf-1 quillory_organizer schema=1 app=2.3.4\n"
        "{\n"
        "\tpreset_collections=[]\n"
        "\tsmart_folders=[/d/Designs \"/d/More Designs\"]\n"
        "\tfiles=[\n"
        "\t\t{file\n"
        "\t\t\tabsolute_file_path=/d/Designs/numbers.pes\n"
        "\t\t\tmodification_date=1\n"
        "\t\t\tname=\"inf\"\n"
        "\t\t\tdesign_size={w=123456789.125 h=2e+20}\n"
        "\t\t\tthreads=[2]\n"
        "\t\t}\n"
        "\t\t{file\n"
        "\t\t\tabsolute_file_path=/d/Designs/plain.dst\n"
        "\t\t}\n"
        "\t\t{file\n"
        "\t\t\tabsolute_file_path=/d/Designs/rose.pes\n"
        "\t\t\tfile_size=123456789012\n"
        "\t\t\tmodification_date=1700000000\n"
        "\t\t\tcontent_hash=00112233445566778899aabbccddeeff\n"
        "\t\t\tname=\"Rose \\\"red\\\" = nice\"\n"
        "\t\t\tdesign_size={w=101.5 h=88.25}\n"
        "\t\t\tstitch_count=4321\n"
        "\t\t\tthreads=[0 1 0]\n"
        "\t\t\tnotes=\"first line\\nsecond\\tline ] }\"\n"
        "\t\t\ttags=[flowers \"zz top\"]\n"
        "\t\t\tis_favorite\n"
        "\t\t}\n"
        "\t\t{file\n"
        "\t\t\tabsolute_file_path=\"/d/\xE5\x88\xBA\xE3\x81\x97\xE3\x82\x85\xE3\x81\x86/"
        "Gr\xC3\xBCn \xF0\x9F\x8C\xB9.jef\"\n"
        "\t\t\tfile_size=18446744073709551615\n"
        "\t\t\tcontent_hash=\"1234567890\"\n"
        "\t\t\tname=\"42\"\n"
        "\t\t\tdesign_size={w=0.10000000000000001 h=1.0000000000000001e-05}\n"
        "\t\t\tstitch_count=-1\n"
        "\t\t\tnotes=\"back\\\\slash \\\\ \\\"quote\\\"\\r\\n[x] {y}\"\n"
        "\t\t\ttags=[\"\" \"false\" \"nan\" \"1e3\" \"a=b\" \"!bang\" \"[list\" \"\xC2\xA0\"]\n"
        "\t\t}\n"
        "\t]\n"
        "\tthread_pool=[\n"
        "\t\t{thread\n"
        "\t\t\tcolor=#ff0000\n"
        "\t\t\tcolor_name=Red\n"
        "\t\t\tchart=\"Madeira Rayon\"\n"
        "\t\t\tid=0\n"
        "\t\t}\n"
        "\t\t{thread\n"
        "\t\t\tcolor=#00ff00\n"
        "\t\t\tid=1\n"
        "\t\t}\n"
        "\t\t{thread\n"
        "\t\t\tcolor=#12abef\n"
        "\t\t\tcolor_name=\"Bleu \xC3\xA9t\xC3\xA9\"\n"
        "\t\t\tid=2\n"
        "\t\t}\n"
        "\t]\n"
        "\tall_tags=[birds flowers \"true\"]\n"
        "}\n");
    QCOMPARE(DataModelWriter().buildTextBytes(&project), expected);
}

void TestCatalogFile::roundTripText()
{
    Project original;
    fillSample(original);
    // Missing smart folders are set without an undo entry. The check after saving shows they are
    // not written, and the checks after loading show they come back empty.
    original.missingSmartFoldersProp()->setValueWithoutUndoAndAnnounceChange({"/gone"});
    original.save(catalogPath());
    QVERIFY(!readFile(catalogPath()).contains("/gone"));

    Project loaded;
    loaded.load(catalogPath());
    QCOMPARE(loaded.smartFolders(), original.smartFolders());
    QCOMPARE(loaded.allTags(), QStringList({"birds", "flowers", "true"}));
    QVERIFY(loaded.missingSmartFolders().isEmpty());
    QCOMPARE(pathsOf(loaded.files()), QStringList({"/d/Designs/plain.dst", "/d/Designs/rose.pes"}));
    // Beyond the individual field checks below, every value of the loaded project must equal the
    // original.
    QVERIFY(loaded.valueEquals(original));
    // Loading adds nothing to the undo stack and leaves the project in the saved state, so a fresh
    // load never asks to be saved.
    QCOMPARE(loaded.undoStack()->count(), 0);
    QVERIFY(loaded.undoStack()->isSaved());

    // Index 1 because loaded records are in path order, with plain.dst first.
    const IFilePtr rose = loaded.files().at(1);
    QCOMPARE(rose->fileSize(), 123456789012ull);
    QCOMPARE(rose->modificationDate(), 1700000000ull);
    QCOMPARE(rose->contentHash(), QByteArray::fromHex("00112233445566778899aabbccddeeff"));
    QCOMPARE(rose->name(), QStringLiteral("Rose \"red\" = nice"));
    QCOMPARE(rose->designSize(), QSizeF(101.5, 88.25));
    QCOMPARE(rose->stitchCount(), 4321);
    QCOMPARE(rose->notes(), QStringLiteral("first line\nsecond\tline ] }"));
    QCOMPARE(rose->tags(), QStringList({"flowers", "zz top"}));
    QVERIFY(rose->isFavorite());
    const QList<IThreadPtr> threads = rose->threads();
    QCOMPARE(threads.size(), 3);
    QCOMPARE(threads.at(0)->colorName(), QStringLiteral("Red"));
    QCOMPARE(threads.at(0)->chart(), QStringLiteral("Madeira Rayon"));
    QCOMPARE(threads.at(1)->color(), QColor("#00ff00"));
    // The two references to id 0 load as one shared thread object, not as two copies.
    QCOMPARE(threads.at(2), threads.at(0));
    // The loaded pool holds ids 0 and 1, so the next new thread gets id 2.
    QCOMPARE(loaded.threadPool()->nextId(), 2);

    // Saving what was read gives the same bytes.
    loaded.save(catalogPath() + ".2");
    QCOMPARE(readFile(catalogPath() + ".2"), readFile(catalogPath()));
}

void TestCatalogFile::roundTripXml()
{
    Project original;
    fillSample(original);
    // Compacted before writing because the XML pool is written as it stands, and the loaded
    // project must compare equal to this one.
    original.compactThreadPool();
    const QString path = mHome->filePath("data/quillory-organizer.xml");
    DataModelWriter().writeToFile(&original, path, DataModelWriter::SaveFormat::Xml);
    const QByteArray bytes = readFile(path);
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\""));
    QVERIFY(bytes.contains("<quillory_organizer version=\"1.1\">"));
    // With newlines after each opening tag, as the writer lays them out. writeToByteArray must
    // then produce exactly the same bytes as writeToFile.
    QVERIFY(bytes.contains("\n<files>\n<file>\n"));
    QCOMPARE(DataModelWriter().writeToByteArray(&original, DataModelWriter::SaveFormat::Xml),
             bytes);

    Project loaded;
    loaded.load(path);
    QVERIFY(loaded.valueEquals(original));
    QVERIFY(loaded.undoStack()->isSaved());
    // Rose keeps three thread references, with the duplicate still there, through the XML form as
    // well.
    QCOMPARE(loaded.files().at(1)->threads().size(), 3);
}

void TestCatalogFile::omittedDefaults()
{
    Project project;
    QSharedPointer<File> file(new File(&project));
    file->setAbsoluteFilePath("/d/x.pes");
    project.setFiles({file});
    // The first thread added to an empty pool gets id 0, which threadById(0) looks up after
    // loading.
    QSharedPointer<Thread> thread =
        project.threadPool()->getOrAddThread(QColor("#123456"), "Blue", "");
    file->setThreadIds({thread->id()});
    const QByteArray bytes = DataModelWriter().buildTextBytes(&project);
    QVERIFY(bytes.contains("absolute_file_path=/d/x.pes"));
    QVERIFY(bytes.contains("color_name=Blue"));
    // Each key is searched with three leading tabs, the indentation of record keys. That covers
    // chart inside the thread item as well as the file's own keys.
    for (const char* omitted : {"is_favorite", "notes", "tags", "file_size", "design_size",
                                "content_hash", "stitch_count", "chart"})
        QVERIFY2(!bytes.contains(QByteArray("\t\t\t") + omitted), omitted);

    QVERIFY(writeFile(catalogPath(), bytes));
    Project loaded;
    loaded.load(catalogPath());
    const IFilePtr read = loaded.files().first();
    QVERIFY(!read->isFavorite());
    // The defaults a loaded record gets for keys that were left out: a design size of (-1, -1), a
    // stitch count of 0, and no favourite flag.
    QCOMPARE(read->designSize(), QSizeF(-1, -1));
    QCOMPARE(read->stitchCount(), 0);
    QCOMPARE(loaded.threadPool()->threadById(0)->chart(), QString());
    QCOMPARE(loaded.threadPool()->threadById(0)->colorName(), QStringLiteral("Blue"));
}

void TestCatalogFile::byteOrderMarkIsSkipped()
{
    Project original;
    fillSample(original);
    original.save(catalogPath());
    // Prepends the three-byte UTF-8 byte-order mark to an otherwise valid text catalog.
    QVERIFY(writeFile(catalogPath(), "\xEF\xBB\xBF" + readFile(catalogPath())));
    Project loaded;
    loaded.load(catalogPath());
    QVERIFY(loaded.valueEquals(original));
}

void TestCatalogFile::unknownKeyIsDroppedOnNextSave()
{
    Project project;
    fillSample(project);
    QByteArray bytes = DataModelWriter().buildTextBytes(&project);
    // Puts an unknown key before the path key of rose's record. The load must go past it without
    // losing the rest of the record.
    bytes.replace("\t\t\tabsolute_file_path=/d/Designs/rose.pes",
                  "\t\t\tfuture_field=42\n\t\t\tabsolute_file_path=/d/Designs/rose.pes");
    QVERIFY(bytes.contains("future_field=42"));
    QVERIFY(writeFile(catalogPath(), bytes));
    Project loaded;
    loaded.load(catalogPath());
    // The unknown key changes nothing in what is loaded.
    QVERIFY(loaded.valueEquals(project));
    loaded.save(catalogPath());
    // The key is not kept, so the next save drops it.
    QVERIFY(!readFile(catalogPath()).contains("future_field"));
}

void TestCatalogFile::saveCompactsThreadPool()
{
    Project project;
    fillSample(project);
    const IFilePtr rose = project.files().at(1);
    QCOMPARE(project.threadPool()->count(), 2);
    // Rose now refers only to id 1, which leaves id 0 unused in the pool.
    rose->setThreadIds({1});
    project.save(catalogPath());
    // Saving compacts the pool of the project in memory too, not only the written file. The
    // remaining thread keeps id 1 rather than being renumbered.
    QCOMPARE(project.threadPool()->count(), 1);
    Project loaded;
    loaded.load(catalogPath());
    QCOMPARE(loaded.threadPool()->count(), 1);
    QVERIFY(loaded.threadPool()->containsId(1));
    QCOMPARE(idsOf(loaded.files().at(1)), QList<int>({1}));
}

void TestCatalogFile::readErrors_data()
{
    QTest::addColumn<QByteArray>("content");
    // In these rows, "%1" is replaced by the catalog path and "*" matches any text. That lets a
    // row pin down the stable part of a message whose position details vary.
    QTest::addColumn<QString>("message"); // %1 is the path; a trailing "*" matches any rest
    QTest::addColumn<bool>("empties");    // whether the project is left empty (else unchanged)

    Project sample;
    fillSample(sample);
    // Each variant below edits this valid text. QByteArray::replace changes every occurrence, so
    // for example every file item becomes a folder item.
    const QByteArray text = DataModelWriter().buildTextBytes(&sample);
    QByteArray otherRoot = text;
    otherRoot.replace("quillory_organizer", "stitch_album");
    QByteArray schema2 = text;
    schema2.replace("schema=1", "schema=2");
    QByteArray unknownItem = text;
    unknownItem.replace("{file\n", "{folder\n");
    QByteArray threadInFiles = text;
    threadInFiles.replace("{file\n", "{thread\n");
    QByteArray fileInPool = text;
    fileInPool.replace("{thread\n", "{file\n");
    QByteArray duplicateId = text;
    // The second pool thread now has id 0 as well, so the pool has a duplicate id.
    duplicateId.replace("\t\t\tid=1\n", "\t\t\tid=0\n");
    QByteArray unknownId = text;
    unknownId.replace("threads=[0 1 0]", "threads=[0 7 0]");
    QByteArray topId = text;
    // The pool id and rose's reference are both INT_MAX, so the reference check passes and the
    // range check is what fails, even though the value fits in an int.
    topId.replace("\t\t\tid=1\n", "\t\t\tid=2147483647\n");
    topId.replace("threads=[0 1 0]", "threads=[0 2147483647 0]");
    const QString top = QString::number(std::numeric_limits<int>::max());
    QByteArray overflow = text;
    // Twenty digits, beyond any 64-bit integer.
    overflow.replace("stitch_count=4321", "stitch_count=99999999999999999999");
    QByteArray overflowId = text;
    // Eleven digits fit in 64 bits but not in an int, so the check must be made at the width of a
    // thread id.
    overflowId.replace("threads=[0 1 0]", "threads=[0 99999999999 0]");
    QByteArray nulByte = text;
    // Built with an explicit length of 9 so the NUL byte is kept. The reader stops at the NUL, and
    // the rest of the text counts as missing.
    nulByte.replace("\t\t{file\n", QByteArray("\t\t{file\n\0", 9));
    QByteArray badTag = text;
    // 0xFF is never valid UTF-8. The expected message shows it decoded as U+FFFD in the element
    // name.
    badTag.replace("{file\n", "{fil\xff\n");
    QByteArray duplicatePath = text;
    // Rose's path becomes plain's path, so two records claim one file.
    duplicatePath.replace("/d/Designs/rose.pes", "/d/Designs/plain.dst");

    // Rows that fail at the header or root check leave the project as it was (false). Rows that
    // fail once records are being read leave it empty (true).
    QTest::newRow("text: other root")
        << otherRoot << "'%1' is a 'stitch_album' file, not a QuilloryOrganizer project" << false;
    QTest::newRow("text: schema 2")
        << schema2 << "'%1' uses text schema 2; this build reads up to schema 1." << false;
    QTest::newRow("text: other signature")
        << QByteArray("!ptx-1 quillory_organizer\n{}\n")
        << "'%1' is not a valid QuilloryOrganizer project file" << false;
    QTest::newRow("text: malformed signature")
        << QByteArray("!ptf1 quillory_organizer schema=1\n{}\n")
        << "project file error: malformed header: signature token must be '!ptf-<format>' "
           "(at / 1:*)"
        << false;
    // The first 20 bytes stop inside the root name, before any schema field. The error points at
    // column 21, just past the last byte read.
    QTest::newRow("text: header cut short")
        << text.left(20) << "project file error: header is missing the schema field (at / 1:21)"
        << false;
    // Half the text ends somewhere in the files list. Only the start of the message is fixed; the
    // reason and the position vary with the sample.
    QTest::newRow("text: cut in the middle")
        << text.left(text.size() / 2) << "project file error: * (at /files/* *:*)" << true;
    QTest::newRow("text: random bytes")
        << randomBytes(true) << "'%1' is not a valid QuilloryOrganizer project file" << false;
    QTest::newRow("xml: random bytes")
        << randomBytes(false) << "'%1' is not a valid QuilloryOrganizer project file" << false;
    QTest::newRow("text: number beyond its type")
        << overflow
        << "project file error: malformed number '99999999999999999999' "
           "(at /files/stitch_count *:*)"
        << true;
    QTest::newRow("text: thread id beyond int")
        << overflowId
        << "project file error: malformed number '99999999999' (at /files/threads/ *:*)" << true;
    QTest::newRow("text: NUL byte ends the text early")
        << nulByte << "project file error: * (at * *:*)" << true;
    QTest::newRow("text: invalid UTF-8 in an item tag")
        << badTag << "Unknown list element 'fil\uFFFD'" << true;
    QTest::newRow("text: two records for one path")
        << duplicatePath
        << "Corrupt project: more than one record for the file /d/Designs/plain.dst" << true;
    // Adds a second file element with the same path, /d/a.pes, to a valid 1.1 catalog.
    QTest::newRow("xml 1.1: two records for one path")
        << currentXmlCatalog("0", "0").replace("</file>\n</files>",
                                               "</file>\n<file>\n<absolute_file_path>/d/a.pes"
                                               "</absolute_file_path>\n</file>\n</files>")
        << "Corrupt project: more than one record for the file /d/a.pes" << true;
    QTest::newRow("text: unknown list element")
        << unknownItem << "Unknown list element 'folder'*" << true;
    // Items of the other record type in a list: refused, never taken for the expected type.
    QTest::newRow("text: thread item in the files list") << threadInFiles << "*wrong type*" << true;
    QTest::newRow("text: file item in the thread pool") << fileInPool << "*wrong type*" << true;
    QTest::newRow("text: duplicate thread id")
        << duplicateId << "Corrupt project: duplicate thread id 0 in pool" << true;
    QTest::newRow("text: unknown thread id")
        << unknownId << "Corrupt project: file references unknown thread id 7" << true;
    QTest::newRow("text: thread id at the top of the range")
        << topId << "Corrupt project: thread id " + top + " in pool is out of range" << true;
    // An empty file is not taken as an empty catalog. It fails like any other bytes that are not a
    // catalog.
    QTest::newRow("xml: empty file")
        << QByteArray() << "'%1' is not a valid QuilloryOrganizer project file" << false;
    QTest::newRow("xml: not xml") << QByteArray("hello there")
                                  << "'%1' is not a valid QuilloryOrganizer project file" << false;
    QTest::newRow("xml: other root")
        << QByteArray("<?xml version=\"1.0\"?>\n<album version=\"1.1\"/>")
        << "'%1' is not a QuilloryOrganizer project file" << false;
    QTest::newRow("xml: no version")
        << QByteArray("<quillory_organizer><files/></quillory_organizer>")
        << "'%1' has no valid format version" << false;
    QTest::newRow("xml: version not a number") << QByteArray("<quillory_organizer version=\"x\"/>")
                                               << "'%1' has no valid format version" << false;
    QTest::newRow("xml: 1.2") << currentXmlCatalog("0", "0", "1.2")
                              << "'%1' uses project format 1.2; this build reads up to format 1.1."
                              << false;
    // The three-part version "1.1.0" is refused as newer than the 1.1 form this build reads.
    QTest::newRow("xml: 1.1.0")
        << currentXmlCatalog("0", "0", "1.1.0")
        << "'%1' uses project format 1.1.0; this build reads up to format 1.1." << false;
    // A 1.1 stream cut after 200 bytes fails inside the records, so the project is emptied (true).
    QTest::newRow("xml 1.1: broken stream")
        << currentXmlCatalog("0", "0").left(200) << "XML parser error: *" << true;
    QTest::newRow("xml 1.1: duplicate thread id")
        << currentXmlCatalog("0,0", "0") << "Corrupt project: duplicate thread id 0 in pool"
        << true;
    QTest::newRow("xml 1.1: unknown thread id")
        << currentXmlCatalog("0,1", "1,5") << "Corrupt project: file references unknown thread id 5"
        << true;
    QTest::newRow("xml 1.1: unknown list element") << currentXmlCatalog("0", "0")
                                                          .replace("<thread>", "<Thread>")
                                                          .replace("</thread>", "</Thread>")
                                                   << "*Unknown list element 'Thread'*" << true;
    // A broken 1.0 document fails before anything in the project changes (false), and its message
    // carries a line number.
    QTest::newRow("xml 1.0: broken document")
        << legacyCatalog("1.0", legacyFileXml("/d/a.pes", {}, false)).left(150)
        << "XML parser error: * (line *)" << false;
}

void TestCatalogFile::readErrors()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(bool, empties);

    QVERIFY(writeFile(catalogPath(), content));
    Project project;
    // This one undo entry is the marker for "unchanged". Rows with empties false expect it still
    // there, and rows with empties true expect it gone.
    project.setSmartFolders({"/keep"}, "add");
    try {
        project.load(catalogPath());
        QFAIL("no error");
    } catch (const ErrorDoesNotExist&) {
        QFAIL("wrong error class");
    } catch (const Error& e) {
        // The path is part of the message text; the error's own file name and line fields stay
        // unset.
        QCOMPARE(e.fileName(), QString());
        QCOMPARE(e.lineNumber(), -1);
        // The message is filled in only when it holds %1, because QString::arg on a string without
        // a placeholder prints a warning.
        const QString expected = message.contains("%1") ? message.arg(catalogPath()) : message;
        // The text is escaped, then each escaped "\*" is turned back into ".*". Anchoring makes
        // the whole message match. For example, "Unknown list element 'folder'*" accepts that text
        // followed by anything, including newlines thanks to DotMatchesEverythingOption.
        const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(
                QRegularExpression::escape(expected).replace("\\*", ".*")),
            QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(pattern.match(e.toString()).hasMatch(), qPrintable(e.toString()));
    }
    // A failed load never touches the file it read.
    QCOMPARE(readFile(catalogPath()), content);
    if (empties) {
        QVERIFY(project.smartFolders().isEmpty());
        QVERIFY(project.files().isEmpty());
        QCOMPARE(project.threadPool()->count(), 0);
        // An emptied project also has an empty undo stack, so the earlier smart-folder entry is
        // gone too.
        QCOMPARE(project.undoStack()->count(), 0);
    } else {
        QCOMPARE(project.smartFolders(), QStringList({"/keep"}));
        QCOMPARE(project.undoStack()->count(), 1);
    }
}

void TestCatalogFile::pathWithPercentSignsInMessages()
{
    // Folder names may hold "%2" or "%3"; the path must reach the message as it is.
    Project sample;
    QByteArray schema2 = DataModelWriter().buildTextBytes(&sample);
    schema2.replace("schema=1", "schema=2");
    // The folder name contains "%2 %3". If the message were built with chained arg() calls, those
    // markers in the path would be replaced, and the path would come out changed.
    const QString path = mHome->filePath("data 100%2 %3/quillory-organizer.qkl");
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(writeFile(path, schema2));
    Project project;
    try {
        project.load(path);
        QFAIL("no error");
    } catch (const Error& e) {
        QCOMPARE(e.toString(),
                 "'" + path + "' uses text schema 2; this build reads up to schema 1.");
    }
}

void TestCatalogFile::missingFileLeavesProjectUntouched()
{
    Project project;
    fillSample(project);
    // The folder "nowhere" is never created, so opening fails before anything is parsed.
    const QString path = mHome->filePath("nowhere/quillory-organizer.qkl");
    try {
        project.load(path);
        QFAIL("no error");
    } catch (const ErrorDoesNotExist& e) {
        QCOMPARE(e.toString(), QStringLiteral("Failed to open file '%1'").arg(path));
    }
    // After the failed open, the two records and the two pool threads are all still there.
    QCOMPARE(project.files().size(), 2);
    QCOMPARE(project.threadPool()->count(), 2);
}

void TestCatalogFile::currentXmlIsStreamed()
{
    const QString path = mHome->filePath("data/quillory-organizer.xml");
    // The pool holds ids 4 and 2, and the record refers to 2, 4, 2. Ids are used as written, not
    // renumbered.
    QVERIFY(writeFile(path, currentXmlCatalog("4,2", "2,4,2")));
    Project project;
    project.load(path);
    QCOMPARE(project.files().size(), 1);
    QCOMPARE(idsOf(project.files().first()), QList<int>({2, 4, 2}));
    // The next id is the highest id used plus one: 4 + 1 = 5.
    QCOMPARE(project.threadPool()->nextId(), 5);
    QCOMPARE(project.threadPool()->threadById(4)->colorName(), QStringLiteral("c4"));
    QVERIFY(project.undoStack()->isSaved());
}

void TestCatalogFile::recordsInAnyOrderLoadInPathOrder_data()
{
    QTest::addColumn<bool>("xml");
    QTest::newRow("text") << false;
    QTest::newRow("xml") << true;
}

// A catalog written under another locale, edited by hand or merged lists its records in
// another order; they are read into path order.
void TestCatalogFile::recordsInAnyOrderLoadInPathOrder()
{
    QFETCH(bool, xml);
    const QList<QPair<QString, QString>> records = {
        {"/d/b 10.pes", "first"}, {"/d/B 2.pes", "upper"}, {"/d/a.pes", "a"},
        {"/d/B 10.pes", "second"}, {"/d/b 9.pes", "nine"},  {"/d/A.pes", "A"}};
    QByteArray bytes;
    if (xml) {
        // Names and paths are pasted in without escaping, so they must stay free of XML syntax.
        bytes = "<?xml version=\"1.0\"?>\n<quillory_organizer version=\"1.1\"><files>";
        for (const auto& r : records)
            bytes += "<file><absolute_file_path>" + r.first.toUtf8() +
                     "</absolute_file_path><name>" + r.second.toUtf8() + "</name></file>";
        bytes += "</files></quillory_organizer>\n";
    } else {
        bytes = kTextHeader + "{\n\tfiles=[\n";
        for (const auto& r : records)
            bytes += "\t\t{file\n\t\t\tabsolute_file_path=\"" + r.first.toUtf8() +
                     "\"\n\t\t\tname=" + r.second.toUtf8() + "\n\t\t}\n";
        bytes += "\t]\n}\n";
    }
    QVERIFY(writeFile(catalogPath(), bytes));
    Project project;
    project.load(catalogPath());
    QStringList names;
    for (const IFilePtr& file : project.files())
        names << file->name();
    QCOMPARE(names, QStringList({"A", "a", "upper", "nine", "second", "first"}));
}

void TestCatalogFile::olderXmlWithoutUpgradeIsReadClean()
{
    // Versions below 1.1 other than 1.0 itself are read as they are.
    const QString path = mHome->filePath("data/quillory-organizer.xml");
    // 1.0.5 is below 1.1 but is not 1.0, so no upgrade runs. The catalog loads as written and
    // stays in the saved state.
    QVERIFY(writeFile(path, currentXmlCatalog("0", "0", "1.0.5")));
    Project project;
    project.load(path);
    QCOMPARE(idsOf(project.files().first()), QList<int>({0}));
    QVERIFY(project.undoStack()->isSaved());
}

void TestCatalogFile::legacyUpgradeMergesThreadSpellings()
{
    // File a has "red" and file b has "#FF0000", both named Red with chart M. They are the same
    // thread spelled two ways. The thread named X has no valid colour at all.
    const QByteArray xml = legacyCatalog(
        "1.0",
        legacyFileXml("/d/a.pes", {{"red", "Red", "M"}, {"#00FF00", "Green", "M"}}, true) +
            legacyFileXml("/d/b.pes", {{"#FF0000", "Red", "M"}, {"nonsense", "X", ""}}, true));
    QDomDocument document;
    QVERIFY(document.setContent(xml));
    // Returns true when it changed the document. The second call at the end returns false, so the
    // upgrade runs only on 1.0.
    QVERIFY(DataModelReader::upgradeDom(document));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.attribute("version"), QStringLiteral("1.1"));
    // The new pool is inserted as the element right after files, before all_tags.
    QCOMPARE(root.firstChildElement("files").nextSiblingElement().tagName(),
             QStringLiteral("thread_pool"));

    const QDomElement pool = root.firstChildElement("thread_pool");
    QStringList poolEntries;
    for (QDomElement t = pool.firstChildElement(); !t.isNull(); t = t.nextSiblingElement()) {
        poolEntries.append(t.tagName() + ":" + t.firstChildElement("color").text() + ":" +
                           t.firstChildElement("color_name").text() + ":" +
                           t.firstChildElement("id").text());
    }
    // The two spellings of red merge into id 0, which keeps the first spelling seen, "red". Green
    // gets 1, and the invalid colour is still kept as its own entry with id 2.
    QCOMPARE(poolEntries,
             QStringList({"thread:red:Red:0", "thread:#00FF00:Green:1", "thread:nonsense:X:2"}));

    QStringList fileIds;
    const QDomElement files = root.firstChildElement("files");
    for (QDomElement f = files.firstChildElement("file"); !f.isNull(); f = f.nextSiblingElement()) {
        QStringList ids;
        const QDomElement threads = f.firstChildElement("threads");
        for (QDomElement i = threads.firstChildElement(); !i.isNull(); i = i.nextSiblingElement())
            ids.append(i.tagName() + i.text());
        fileIds.append(ids.join(','));
    }
    // Each file's threads are replaced by int elements holding pool ids: a has 0 and 1, b has 0
    // and 2.
    QCOMPARE(fileIds, QStringList({"int0,int1", "int0,int2"}));
    // Nothing to do a second time.
    QVERIFY(!DataModelReader::upgradeDom(document));
}

void TestCatalogFile::legacyUpgradeWithoutThreads()
{
    // A single file with no threads element at all.
    const QByteArray xml = legacyCatalog("1.0", legacyFileXml("/d/a.pes", {}, false));
    QDomDocument document;
    QVERIFY(document.setContent(xml));
    // The upgrade step is called directly, without the version check that upgradeDom makes.
    DataModelReader::upgrade_1_0_to_1_1(document);
    const QDomElement pool =
        document.documentElement().firstChildElement("files").nextSiblingElement();
    QCOMPARE(pool.tagName(), QStringLiteral("thread_pool"));
    // The pool is still created, but empty.
    QVERIFY(!pool.hasChildNodes());
    // A file with no threads element does not get an empty one.
    QVERIFY(document.documentElement()
                .firstChildElement("files")
                .firstChildElement("file")
                .firstChildElement("threads")
                .isNull());

    // Without a "files" element the pool becomes the last child.
    QDomDocument bare;
    // A 1.0 document with no files element.
    QVERIFY(bare.setContent(
        QByteArray("<quillory_organizer version=\"1.0\"><all_tags/></quillory_organizer>")));
    DataModelReader::upgrade_1_0_to_1_1(bare);
    // With no files element to follow, the pool is appended as the last child.
    QCOMPARE(bare.documentElement().lastChildElement().tagName(), QStringLiteral("thread_pool"));
}

void TestCatalogFile::legacyCatalogLoadsAndCountsAsModified()
{
    const QString path = mHome->filePath("data/quillory-organizer.xml");
    // Files are given in the order b, a, c. Both spellings of red merge into one pool thread, and
    // c has no threads.
    QVERIFY(writeFile(
        path, legacyCatalog("1.0", legacyFileXml("/d/b.pes", {{"red", "Red", "M"}}, true) +
                                       legacyFileXml("/d/a.pes", {{"#FF0000", "Red", "M"}}, true) +
                                       legacyFileXml("/d/c.pes", {}, false))));
    Project project;
    project.load(path);
    // An upgraded catalog counts as modified, so the next save rewrites it in the current form.
    QVERIFY(!project.undoStack()->isSaved());
    QCOMPARE(project.smartFolders(), QStringList({"/d"}));
    QCOMPARE(project.allTags(), QStringList({"red"}));
    // Records come back in path order, a, b, c, whatever order the file listed them in.
    QCOMPARE(pathsOf(project.files()), QStringList({"/d/a.pes", "/d/b.pes", "/d/c.pes"}));
    QCOMPARE(project.threadPool()->count(), 1);
    QCOMPARE(project.threadPool()->threadById(0)->color(), QColor(Qt::red));
    QCOMPARE(idsOf(project.files().at(0)), QList<int>({0}));
    // Both a and b refer to the single merged thread 0.
    QCOMPARE(idsOf(project.files().at(1)), QList<int>({0}));
    QVERIFY(idsOf(project.files().at(2)).isEmpty());
    QCOMPARE(project.files().at(0)->notes(), QStringLiteral("n /d/a.pes"));
    QCOMPARE(project.files().at(0)->stitchCount(), 10);

    // The next save writes the text form.
    project.save(catalogPath());
    // The save after an upgrade writes the text form, not XML.
    QVERIFY(readFile(catalogPath()).startsWith(kTextHeader));
}

void TestCatalogFile::olderXmlReadsAsItsParsedTree_data()
{
    QTest::addColumn<QByteArray>("content");
    const QByteArray twoFiles =
        legacyFileXml("/d/b.pes", {{"red", "Red", "M"}, {"#00FF00", "Green", "M"}}, true) +
        legacyFileXml("/d/a.pes", {{"#FF0000", "Red", "M"}, {"nonsense", "X", ""}}, true) +
        legacyFileXml("/d/c.pes", {}, false);
    QTest::newRow("1.0 threads") << legacyCatalog("1.0", twoFiles);
    // 0.9 is not 1.0, so no upgrade applies, and it must still read the same by both routes.
    QTest::newRow("0.9 read as it is") << legacyCatalog("0.9", twoFiles);
    QTest::newRow("1.0.5 read as it is") << currentXmlCatalog("0,3", "3,0,3", "1.0.5");
    // Awkward but well-formed shapes: CDATA, comments, markup inside a colour, extra and unknown
    // children, several threads elements, an empty thread, and a processing instruction between
    // files. The streamed read must treat each of them exactly as the tree read does.
    QTest::newRow("1.0 text forms") << legacyCatalog(
        "1.0",
        "<file>\n  <absolute_file_path>/d/x.pes</absolute_file_path>\n"
        "  <name>   </name>\n  <notes><![CDATA[ <b>&</b> ]]> and &amp; more<!-- c --></notes>\n"
        "  <tags>\n    <string> spaced </string>\n    <string>\t</string>\n  </tags>\n"
        "  <threads>\n"
        "    <thread kind=\"x\"><color>#f<b>f</b>0000</color><color>blue</color>\n"
        "      <color_name><!-- n -->Red</color_name><extra>e</extra><chart>M</chart></thread>\n"
        "    <other><color>green</color></other>\n"
        "    <thread><color_name>Red</color_name><chart>M</chart><color>red</color></thread>\n"
        "    <thread/>\n"
        "  </threads>\n"
        "  <threads><thread><color>green</color></thread></threads>\n"
        "  <other><thread/></other>\n"
        "</file>\n"
        "<?pi x?><file><absolute_file_path>/d/y.pes</absolute_file_path><threads>"
        "<thread><color>white</color></thread><thread/></threads></file>\n");
    // A second files list is inserted before all_tags, so the catalog has two lists of records.
    QTest::newRow("1.0 second files list")
        << legacyCatalog("1.0", legacyFileXml("/d/a.pes", {{"red", "Red", ""}}, true))
               .replace("<all_tags>", "<files>" + legacyFileXml("/d/z.pes", {{"blue", "B", ""}},
                                                                true) +
                                          "</files><all_tags>");
    QTest::newRow("1.0 without files")
        << QByteArray("<quillory_organizer version=\"1.0\"><all_tags><string>t</string>"
                      "</all_tags></quillory_organizer>");
    // Cut at 300 bytes and at 150 bytes, so one row breaks inside a record and the other inside a
    // thread.
    QTest::newRow("1.0 broken") << legacyCatalog("1.0", twoFiles).left(300);
    QTest::newRow("1.0 broken in a thread") << legacyCatalog("1.0", twoFiles).left(150);
    // An unknown element in the files list must give the same error from both routes.
    QTest::newRow("1.0 unknown list element")
        << legacyCatalog("1.0", twoFiles + "<other><thread/></other>\n");
}

// Older XML catalogs are rewritten and streamed rather than parsed into a tree: the catalog
// read, its modified state and every error are those of reading the parsed, upgraded tree.
void TestCatalogFile::olderXmlReadsAsItsParsedTree()
{
    QFETCH(QByteArray, content);
    QVERIFY(writeFile(catalogPath(), content));
    // Either reads the whole document into a tree and upgrades it there, or loads the catalog
    // normally. It returns the error text, or an empty string on success, so the two routes can be
    // compared.
    const auto load = [this](Project& project, bool throughTree) {
        try {
            if (throughTree) {
                QFile file(catalogPath());
                if (!file.open(QIODevice::ReadOnly))
                    return QStringLiteral("cannot open");
                DataModelReader().readWithDomUpgrade(&project, file, catalogPath());
            } else {
                project.load(catalogPath());
            }
        } catch (const Error& e) {
            return e.toString();
        }
        return QString();
    };
    Project streamed;
    Project parsed;
    const QString streamedError = load(streamed, false);
    const QString parsedError = load(parsed, true);
    QCOMPARE(streamedError, parsedError);
    // Rows named "broken" or "unknown" are expected to fail and all others to succeed, so renaming
    // a row changes what it expects.
    const bool fails = QByteArray(QTest::currentDataTag()).contains("broken") ||
                       QByteArray(QTest::currentDataTag()).contains("unknown");
    QVERIFY2(streamedError.isEmpty() != fails, qPrintable(streamedError));
    // The projects are compared through their text bytes even after a failure, so whatever a
    // failed read leaves behind must match too.
    QCOMPARE(DataModelWriter().buildTextBytes(&streamed),
             DataModelWriter().buildTextBytes(&parsed));
    QCOMPARE(streamed.threadPool()->nextId(), parsed.threadPool()->nextId());
    QCOMPARE(streamed.undoStack()->isSaved(), parsed.undoStack()->isSaved());
}

void TestCatalogFile::xmlNestedTooDeepFails_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("message");
    // The root, "files" and "file" are three levels; the rest are unknown elements inside the
    // record, which the reading skips.
    QTest::newRow("1.1 at the limit") << QByteArray("1.1") << 61 << QString();
    // The root, files and file make 3 levels, so 61 nested elements reach exactly 64 and 62 reach
    // 65, one over the limit.
    QTest::newRow("1.1 beyond") << QByteArray("1.1") << 62
                                << "XML parser error: elements are nested more than 64 deep";
    // 40000 levels must fail with the same message as 62.
    QTest::newRow("1.1 far beyond") << QByteArray("1.1") << 40000
                                    << "XML parser error: elements are nested more than 64 deep";
    QTest::newRow("1.0 at the limit") << QByteArray("1.0") << 61 << QString();
    QTest::newRow("1.0 far beyond")
        << QByteArray("1.0") << 40000
        << "XML parser error: elements are nested more than 64 deep (line 2)";
}

// However deep a file nests its elements, reading it stops at the nesting limit with an error
// naming the limit; the project is then empty (current form) or untouched (older forms).
void TestCatalogFile::xmlNestedTooDeepFails()
{
    QFETCH(QByteArray, version);
    QFETCH(int, depth);
    QFETCH(QString, message);
    QByteArray xml = "<?xml version=\"1.0\"?>\n<quillory_organizer version=\"" + version +
                     "\"><files><file><absolute_file_path>/d/a.pes</absolute_file_path>";
    for (int i = 0; i < depth; ++i)
        xml += "<a>";
    for (int i = 0; i < depth; ++i)
        xml += "</a>";
    xml += "</file></files></quillory_organizer>\n";
    QVERIFY(writeFile(catalogPath(), xml));
    Project project;
    // The sentinel shows whether a failure emptied the project or left it alone.
    project.setSmartFolders({"/keep"}, "add");
    try {
        project.load(catalogPath());
        // Reaching this line with a message set means the load succeeded when it should have
        // failed.
        QVERIFY2(message.isEmpty(), "no error");
        QCOMPARE(pathsOf(project.files()), QStringList({"/d/a.pes"}));
    } catch (const Error& e) {
        QCOMPARE(e.toString(), message);
        // The 1.1 stream empties the project on failure, while the 1.0 path leaves it as it was.
        QCOMPARE(project.smartFolders(),
                 version == "1.1" ? QStringList() : QStringList({"/keep"}));
    }
}

void TestCatalogFile::factoryCreatesRecordsByTag()
{
    DataModelReader reader;
    // The tag decides the record type: "file" creates a File and "thread" creates a Thread.
    std::unique_ptr<Property> file(reader.createProperty("file", nullptr));
    QVERIFY(dynamic_cast<File*>(file.get()));
    std::unique_ptr<Property> thread(reader.createProperty("thread", nullptr));
    QVERIFY(dynamic_cast<Thread*>(thread.get()));
    try {
        // Tags are matched case-sensitively, so "File" is refused and not treated as "file".
        reader.createProperty("File", nullptr);
        QFAIL("no error");
    } catch (const Error& e) {
        QCOMPARE(e.toString(), QStringLiteral("Unknown list element 'File'"));
    }
    // Asking for the enum element "x" gives a default-constructed element.
    QCOMPARE(reader.createEnumElem(nullptr, "x"), PropertyEnumElement());
}

void TestCatalogFile::twinSpellingsStayTwoRecords()
{
    // Two files whose names differ only in their Unicode form are two records, in both formats.
    const QString composed = QStringLiteral("/d/Ros\u00e9.pes");
    const QString decomposed = QStringLiteral("/d/Rose\u0301.pes");
    // The same two records go through both formats, with a fresh project and a fresh load each
    // time.
    for (auto format : {DataModelWriter::SaveFormat::Text, DataModelWriter::SaveFormat::Xml}) {
        Project project;
        QSharedPointer<File> first(new File(&project));
        first->setAbsoluteFilePath(composed);
        first->setNotes("composed");
        QSharedPointer<File> second(new File(&project));
        second->setAbsoluteFilePath(decomposed);
        second->setNotes("decomposed");
        project.setFiles({first, second});
        DataModelWriter().writeToFile(&project, catalogPath(), format);

        Project loaded;
        loaded.load(catalogPath());
        QCOMPARE(loaded.files().size(), 2);
        for (const QString& path : {composed, decomposed}) {
            // Lookup by path finds each spelling exactly. The two spellings are never normalised
            // into one record.
            const IFilePtr record = loaded.findFileByPath(path);
            QVERIFY(record);
            QCOMPARE(record->absoluteFilePath(), path);
            QCOMPARE(record.dynamicCast<File>()->notes(),
                     path == composed ? QStringLiteral("composed") : QStringLiteral("decomposed"));
        }
    }
}

void TestCatalogFile::writeFailsWhenFolderCannotBeCreated()
{
    // A plain file takes the place of the folder the save would need to create.
    QVERIFY(writeFile(mHome->filePath("blocker"), "a file where a folder should be"));
    // The save has to create blocker/data, which fails because blocker is a file.
    const QString path = mHome->path() + "/blocker/data/quillory-organizer.qkl";
    Project project;
    try {
        project.save(path);
        QFAIL("no error");
    } catch (const Error& e) {
        // The cause names the folder that could not be made.
        QCOMPARE(e.toString(),
                 QStringLiteral("Failed to write %1: cannot create folder %2: Not a directory")
                     .arg(path, mHome->path() + "/blocker/data"));
    }
}

// A save killed at any moment leaves the previous catalog or the new one, never a broken or
// missing file; a later save clears away what the killed ones left.
void TestCatalogFile::saveKilledAtAnyMomentKeepsACatalog()
{
    // The exact bytes each variant saves, which are the only contents allowed after a kill.
    QByteArray expected[2];
    for (int variant = 0; variant < 2; ++variant) {
        Project project;
        fillKillTestCatalog(project, variant);
        expected[variant] = DataModelWriter().buildTextBytes(&project);
    }
    // A fixed seed, so the run of kill moments repeats and a failure can be reproduced.
    QRandomGenerator random(20260917);
    for (int kill = 0; kill < 40; ++kill) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Starts this same test binary as the saving child, which saves to this test's catalog
        // path.
        env.insert(QStringLiteral("QY_CATALOG_SAVING_CHILD"), catalogPath());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted(30000));
        // Past the test runner's header lines, the child's first save is done.
        QByteArray output;
        // QTest prints its own lines first. Reading continues until the child reports a finished
        // save.
        while (!output.contains("saved\n")) {
            QVERIFY2(child.waitForReadyRead(30000), "the child never saved");
            output += child.readAllStandardOutput();
        }
        // Not a wait for an event: a pause of random length is what lands the kill at a
        // different moment of the child's saves each time.
        QThread::usleep(random.bounded(30000));
        child.kill();
        QVERIFY(child.waitForFinished(30000));
        // A crash exit confirms the child was killed by the signal and did not stop by itself.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const QByteArray bytes = readFile(catalogPath());
        // After a kill, the file must be exactly one of the two complete catalogs, never a mix, a
        // truncated file or a missing one.
        QVERIFY2(bytes == expected[0] || bytes == expected[1],
                 qPrintable(QStringLiteral("after kill %1: %2 bytes").arg(kill).arg(bytes.size())));
        Project loaded;
        loaded.load(catalogPath());
        // The bytes decide which catalog to expect: 30 records for variant 0, 300 for variant 1.
        QCOMPARE(loaded.files().size(), bytes == expected[0] ? 30 : 300);
    }

    // A final load and save in this process. Afterwards, even hidden files are counted, and only
    // the catalog may remain, so whatever the killed saves left has been removed.
    Project project;
    project.load(catalogPath());
    project.save(catalogPath());
    QCOMPARE(QDir(QFileInfo(catalogPath()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"quillory-organizer.qkl"}));
}

void TestCatalogFile::failedWriteKeepsPreviousCatalog()
{
    Project small;
    // An empty catalog saved first, so it is the previous catalog the failed save must keep.
    small.save(catalogPath());
    const QByteArray previous = readFile(catalogPath());

    Project large;
    fillSample(large);
    QList<IFilePtr> many;
    for (int i = 0; i < 200; ++i) {
        QSharedPointer<File> file(new File(&large));
        file->setAbsoluteFilePath(QStringLiteral("/d/many/design %1.pes").arg(i));
        many.append(file);
    }
    // setFiles replaces the sample's two records with the 200 new ones. Either way the text goes
    // past the 4096-byte limit used below.
    large.setFiles(many);
    QVERIFY(DataModelWriter().buildTextBytes(&large).size() > 4096);

    // Let the write run into a file-size limit: the save file fails part-way.
    QString message;
    {
        // Scoped, so the limit ends before the checks run.
        FileSizeLimit limit(4096);
        QVERIFY(limit.isActive());
        try {
            large.save(catalogPath());
        } catch (const Error& e) {
            message = e.toString();
        }
    }

    // The cause is the system's text for EFBIG, the error a write past the file-size limit
    // reports.
    QCOMPARE(message, QStringLiteral("Failed to write %1: %2")
                          .arg(catalogPath(), QString::fromLocal8Bit(std::strerror(EFBIG))));
    // The earlier catalog is still there byte for byte after the failed save.
    QCOMPARE(readFile(catalogPath()), previous);
    // No temporary file is left beside the catalog.
    QCOMPARE(QDir(QFileInfo(catalogPath()).absolutePath()).entryList(QDir::Files),
             QStringList({"quillory-organizer.qkl"}));
}

// A catalog read from memory, or through a private mapping of its file, is the catalog read
// from its file, in every form, with the same complaint about a broken one; the mapped read
// leaves the file as it was.
void TestCatalogFile::catalogInMemoryReadsAsItsFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    Project sample;
    fillSample(sample);
    sample.compactThreadPool();
    const QByteArray text = DataModelWriter().writeToByteArray(&sample);
    QTest::newRow("text") << text;
    // The byte-order mark must be skipped in memory and in a mapping just as it is in a file.
    QTest::newRow("text after a byte-order mark") << QByteArray("\xEF\xBB\xBF") + text;
    QTest::newRow("current XML")
        << DataModelWriter().writeToByteArray(&sample, DataModelWriter::SaveFormat::Xml);
    QTest::newRow("XML 1.0, upgraded")
        << legacyCatalog("1.0", legacyFileXml("/d/b.pes", {{"red", "Red", "M"}}, true) +
                                    legacyFileXml("/d/a.pes", {{"#FF0000", "Red", "M"}}, true));
    // The first half of the text with stray closing braces added, so all three reads fail and must
    // fail the same way.
    QTest::newRow("broken text") << text.left(text.size() / 2) + "\n}}}";
    QTest::newRow("not a catalog") << QByteArray("hello");
    QTest::newRow("empty") << QByteArray();
    Project large;
    fillKillTestCatalog(large, 1);
    // The 300-record catalog with about 2.85 million characters of notes, large enough that a
    // mapped read covers a big file.
    QTest::newRow("text of several mebibytes") << DataModelWriter().writeToByteArray(&large);
}

void TestCatalogFile::catalogInMemoryReadsAsItsFile()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(writeFile(catalogPath(), bytes));
    // Runs a read and returns its error text, or an empty string if it succeeded.
    const auto complaintOf = [](const std::function<void()>& read) {
        try {
            read();
        } catch (const Error& e) {
            return e.toString();
        }
        return QString();
    };
    Project fromFile;
    // The normal file load is the reference result the other two reads are compared against.
    const QString fileError = complaintOf([&] { fromFile.load(catalogPath()); });
    Project fromMemory;
    const QString memoryError =
        complaintOf([&] { DataModelReader().readFromBytes(&fromMemory, bytes, catalogPath()); });
    Project fromMapping;
    const QString mappingError = complaintOf(
        [&] { DataModelReader().readFromMappedFile(&fromMapping, catalogPath(), catalogPath()); });
    // The memory read and the mapped read must each match the file load in error text, values,
    // record order and saved state.
    for (const auto& [project, error] :
         {std::pair{&fromMemory, memoryError}, std::pair{&fromMapping, mappingError}}) {
        QCOMPARE(error, fileError);
        QVERIFY(project->valueEquals(fromFile));
        QCOMPARE(pathsOf(project->files()), pathsOf(fromFile.files()));
        QCOMPARE(project->undoStack()->isSaved(), fromFile.undoStack()->isSaved());
    }
    // The mapped read must not change a byte of the file.
    QCOMPARE(readFile(catalogPath()), bytes);
}

// A reader given a pause calls it between records while the catalog is half read (inside
// its bulk operation), never more often than asked, and reads the catalog all the same. It
// pauses also once every record is in (in the checks of the records), which for a large
// catalog take as long as reading a good part of it.
void TestCatalogFile::pausesComeBetweenRecords_data()
{
    QTest::addColumn<bool>("xml");
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<bool>("paused");
    // An interval of 0 asks for a pause at every chance, so pauses must happen.
    QTest::newRow("text, every record") << false << 0 << true;
    QTest::newRow("XML, every record") << true << 0 << true;
    // The read of the small sample finishes well within an hour, so no pause is expected.
    QTest::newRow("text, an hour apart") << false << 3600000 << false;
}

void TestCatalogFile::pausesComeBetweenRecords()
{
    QFETCH(bool, xml);
    QFETCH(int, intervalMs);
    QFETCH(bool, paused);
    Project sample;
    fillSample(sample);
    sample.compactThreadPool();
    const QByteArray bytes = DataModelWriter().writeToByteArray(
        &sample, xml ? DataModelWriter::SaveFormat::Xml : DataModelWriter::SaveFormat::Text);

    Project project;
    DataModelReader reader;
    int pauses = 0;
    bool halfRead = true;
    bool everyRecordIn = false;
    // Pauses may come no closer together than the interval. The callback records what the project
    // looks like at each pause.
    reader.setPause(std::chrono::milliseconds(intervalMs), [&] {
        ++pauses;
        // Stays true only if every pause came inside a bulk change, that is, while the catalog was
        // only partly read.
        halfRead = halfRead && ChangeManager::instance()->bulkDepth() > 0;
        // Becomes true once any pause sees all records and all pool threads in place, which is the
        // pause made during the checks of the records.
        everyRecordIn = everyRecordIn || (project.files().size() == sample.files().size() &&
                                          project.threadPool()->count() ==
                                              sample.threadPool()->count());
    });
    reader.readFromBytes(&project, bytes, QStringLiteral("sample"));
    // For the hour-apart row, no pause at all, not even the one after every record is in.
    QCOMPARE(pauses > 0, paused);
    QCOMPARE(everyRecordIn, paused);
    QVERIFY(halfRead);
    QVERIFY(project.valueEquals(sample));
}

// The records of the catalog read over are let go of one by one, with pauses between them:
// for a large catalog that takes seconds. They are gone before the new ones come in.
void TestCatalogFile::recordsReadOverGoWithPausesBetween()
{
    Project sample;
    fillSample(sample);
    sample.compactThreadPool();
    const QByteArray bytes = DataModelWriter().writeToByteArray(&sample);

    Project project;
    IFileList earlier;
    for (int i = 0; i < 5; ++i) {
        // Five records that the read must replace.
        QSharedPointer<File> file(new File(&project));
        file->setAbsoluteFilePath(QStringLiteral("/earlier/%1.pes").arg(i));
        earlier.append(file);
    }
    project.setFiles(earlier);
    // Weak pointers show when each old record is actually destroyed, without keeping any of them
    // alive.
    QList<QWeakPointer<IFile>> watched;
    for (const IFilePtr& file : std::as_const(earlier))
        watched.append(file);
    // The local strong references are dropped, so the project holds the last ones.
    earlier.clear();

    // Counts the old records already destroyed, from 0 to 5.
    const auto gone = [&watched] {
        return int(std::count_if(watched.cbegin(), watched.cend(),
                                 [](const QWeakPointer<IFile>& file) { return file.isNull(); }));
    };
    QList<int> goneAtPauses;
    bool newBeforeOldGone = false;
    DataModelReader reader;
    reader.setPause(std::chrono::milliseconds(0), [&] {
        goneAtPauses.append(gone());
        // Set if any pause sees new records while some of the five old ones still exist.
        newBeforeOldGone = newBeforeOldGone || (!project.files().isEmpty() && gone() < 5);
    });
    reader.readFromBytes(&project, bytes, QStringLiteral("sample"));

    QCOMPARE(gone(), 5);
    // Some pause must see between 1 and 4 old records destroyed, which shows they are let go of
    // one at a time with pauses in between.
    QVERIFY(std::any_of(goneAtPauses.cbegin(), goneAtPauses.cend(),
                        [](int count) { return count > 0 && count < 5; }));
    // No new record may appear until all five old ones are gone.
    QVERIFY(!newBeforeOldGone);
    QVERIFY(project.valueEquals(sample));
}

// QTest's entry point for a test without a GUI. It runs the slots above in order.
QY_TEST_GUILESS_MAIN(TestCatalogFile)
#include "test_catalog_file.moc"
