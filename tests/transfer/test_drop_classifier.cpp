/*
 * Checks DropClassifier's static functions with Qt data-driven tests, where each *_data slot
 * builds named rows and its twin fetches one row per run. classify sorts dropped folders and files
 * into the lists of a Result, comparing them against library roots and the subset of those roots
 * that is missing. describe flattens the lists so a whole row is compared at once. nameKey,
 * countDesignsInFolder and findFileByPath are checked on their own; the last two run against real
 * files written into a QTemporaryDir.
 */
#include "transfer/DropClassifier.h"

#include "catalog/FolderPath.h"
#include "transfer_fixture.h"

#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Glob patterns handed over as the supported formats; the rows show suffixes match regardless of
// case, so "a.PES" is covered and "d0.DST" is counted.
const QStringList kFormats{"*.pes", "*.dst", "*.jef"};

// One line per entry of every list, in the result's order: easy to read in a table and in a
// failure message.
QStringList describe(const DropClassifier::Result& r)
{
    QStringList lines;
    for (const QString& p : r.newFolders)
        lines << "new " + p;
    for (const DropClassifier::FolderOffer& o : r.offers)
        lines << QStringLiteral("offer %1 [%2]").arg(o.folder, o.files.join(", "));
    for (const QString& p : r.coveredFiles)
        lines << "covered " + p;
    for (const QString& p : r.knownFolders)
        lines << "known " + p;
    for (const QString& p : r.reappearedRoots)
        lines << "back " + p;
    for (const auto& m : r.relocations)
        lines << QStringLiteral("moved %1 from %2").arg(m.newLocation, m.missingRoot);
    for (const QString& p : r.ambiguousFolders)
        lines << "ambiguous " + p;
    return lines;
}

// Installed as FolderPath::sVolumeLabel around each classify call: "/" gets the label "Designs"
// and every other root an empty one, which lets "/" match the missing root "/media/designs" by
// name.
QString volumeLabel(const QString& root)
{
    return root == QLatin1String("/") ? QStringLiteral("Designs") : QString();
}

} // namespace

class TestDropClassifier : public QObject
{
    Q_OBJECT

private slots:
    void classify_data();
    void classify();
    void nameKeys_data();
    void nameKeys();
    void designCount_data();
    void designCount();
    void designCountOfUnreadableFolder();
    void findFileByPath_data();
    void findFileByPath();

private:
    TempHome mHome;
};

void TestDropClassifier::classify_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QStringList>("expected");

    // Most rows share these roots; "/media/stick/Old" counts as missing only in rows whose missing
    // column lists it.
    const QStringList roots{"/home/u/Designs", "/media/stick/Old"};
    QTest::newRow("empty drop") << QStringList{} << QStringList{} << roots << QStringList{}
                                << QStringList{};
    QTest::newRow("new folder") << QStringList{"/home/u/Other"} << QStringList{} << roots
                                << QStringList{} << QStringList{"new /home/u/Other"};
    QTest::newRow("known: equal and below")
        << QStringList{"/home/u/Designs", "/home/u/Designs/Flowers/"} << QStringList{} << roots
        << QStringList{} << QStringList{"known /home/u/Designs", "known /home/u/Designs/Flowers"};
    // Starts with the text of root "/home/u/Designs" but lies beside it, so it must come out new,
    // not known.
    QTest::newRow("prefix is not below") << QStringList{"/home/u/Designs2"} << QStringList{}
                                         << roots << QStringList{}
                                         << QStringList{"new /home/u/Designs2"};
    // Dropping the missing root itself reports it back, and a folder below it counts as known even
    // though its root was missing.
    QTest::newRow("reappeared missing root, below it known")
        << QStringList{"/media/stick/Old/", "/media/stick/Old/Sub"} << QStringList{} << roots
        << QStringList{"/media/stick/Old"}
        << QStringList{"known /media/stick/Old/Sub", "back /media/stick/Old"};
    // Its last name "old" differs from the missing root's "Old" only in case, which is enough to
    // offer it as the new location.
    QTest::newRow("relocated: named like one missing root")
        << QStringList{"/mnt/new/old"} << QStringList{} << roots << QStringList{"/media/stick/Old"}
        << QStringList{"moved /mnt/new/old from /media/stick/Old"};
    // A present root sharing the missing root's name makes the choice unclear, so neither a
    // relocation nor a new folder is reported.
    QTest::newRow("ambiguous: one missing, one present")
        << QStringList{"/mnt/x/Old"} << QStringList{}
        << QStringList{"/media/stick/Old", "/home/u/Old"} << QStringList{"/media/stick/Old"}
        << QStringList{"ambiguous /mnt/x/Old"};
    // Names shared only with present roots lead nowhere, so the folder is plain new.
    QTest::newRow("named like two present roots only is new")
        << QStringList{"/mnt/x/Old"} << QStringList{} << QStringList{"/a/Old", "/b/Old"}
        << QStringList{} << QStringList{"new /mnt/x/Old"};
    QTest::newRow("no library yet") << QStringList{"/mnt/x"} << QStringList{} << QStringList{}
                                    << QStringList{} << QStringList{"new /mnt/x"};
    // Drop and root spell one name with a precomposed and a combining accent; their name keys must
    // be equal.
    QTest::newRow("composed and decomposed names match")
        << QStringList{QString::fromUtf8("/mnt/Broder\u00ede")} << QStringList{}
        << QStringList{QString::fromUtf8("/media/Broderi\u0301e")}
        << QStringList{QString::fromUtf8("/media/Broderi\u0301e")}
        << QStringList{QString::fromUtf8("moved /mnt/Broder\u00ede from /media/Broderi\u0301e")};
    QTest::newRow("root matched by its volume label")
        << QStringList{"/"} << QStringList{} << QStringList{"/media/designs"}
        << QStringList{"/media/designs"} << QStringList{"moved / from /media/designs"};
    // The text file matches no format and appears in no list.
    QTest::newRow("files: covered, capital suffix, text dropped")
        << QStringList{} << QStringList{"/home/u/Designs/a.PES", "/home/u/Designs/x/b.dst",
                                        "/home/u/Designs/notes.txt"}
        << roots << QStringList{}
        << QStringList{"covered /home/u/Designs/a.PES", "covered /home/u/Designs/x/b.dst"};
    // Nothing survives, so the expected list is empty and isUnusable must be true.
    QTest::newRow("only text files") << QStringList{} << QStringList{"/tmp/a.txt", "/tmp/b"}
                                     << roots << QStringList{} << QStringList{};
    // Offers are grouped by parent folder and sorted by its path, "/tmp/b" before "/tmp/z", while
    // files inside one offer keep their drop order.
    QTest::newRow("loose files from two folders, offers in path order")
        << QStringList{} << QStringList{"/tmp/z/1.pes", "/tmp/b/2.pes", "/tmp/z/3.jef"} << roots
        << QStringList{}
        << QStringList{"offer /tmp/b [/tmp/b/2.pes]", "offer /tmp/z [/tmp/z/1.pes, /tmp/z/3.jef]"};
    // A file below a folder dropped alongside it is covered rather than offered, even though that
    // folder is not yet in the library.
    QTest::newRow("loose files inside a folder of the same drop are covered")
        << QStringList{"/tmp/new"} << QStringList{"/tmp/new/sub/1.pes", "/tmp/other/2.pes"}
        << roots << QStringList{}
        << QStringList{"new /tmp/new", "offer /tmp/other [/tmp/other/2.pes]",
                       "covered /tmp/new/sub/1.pes"};
    // Dropped and root paths are both cleaned before comparing and reported cleaned:
    // "/tmp//b/../b/1.pes" becomes "/tmp/b/1.pes".
    QTest::newRow("doubled separators and dots")
        << QStringList{"/home//u/./Designs/"} << QStringList{"/tmp//b/../b/1.pes"}
        << QStringList{"/home/u/Designs/"} << QStringList{}
        << QStringList{"offer /tmp/b [/tmp/b/1.pes]", "known /home/u/Designs"};
}

void TestDropClassifier::classify()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QStringList, roots);
    QFETCH(QStringList, missing);
    QFETCH(QStringList, expected);
    // The hook is global, so it is swapped in only around classify and restored before QCOMPARE,
    // which returns on failure and would otherwise leave this test's hook installed.
    const auto saved = FolderPath::sVolumeLabel;
    FolderPath::sVolumeLabel = &volumeLabel;
    const DropClassifier::Result result =
        DropClassifier::classify(folders, files, roots, kFormats, missing);
    FolderPath::sVolumeLabel = saved;
    QCOMPARE(describe(result), expected);
    // An empty describe output and isUnusable must agree in every row.
    QCOMPARE(result.isUnusable(), expected.isEmpty());
}

void TestDropClassifier::nameKeys_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("letter case") << "/x/Designs" << "/y/designs" << true;
    QTest::newRow("composition") << QString::fromUtf8("/x/Caf\u00e9") << QString::fromUtf8("/y/Cafe\u0301")
                                 << true;
    // The two spellings differ under plain lower-casing, yet the row expects equal keys, so
    // nameKey cannot rely on lower-casing alone.
    QTest::newRow("case folding, not lower-casing")
        << QString::fromUtf8("/x/\u039f\u0394\u039f\u03a3")
        << QString::fromUtf8("/y/\u03bf\u03b4\u03bf\u03c2") << true;
    // A name that is a prefix of another must still give a different key.
    QTest::newRow("different names") << "/x/Designs" << "/x/Design" << false;
}

void TestDropClassifier::nameKeys()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    QCOMPARE(DropClassifier::nameKey(a) == DropClassifier::nameKey(b), equal);
}

void TestDropClassifier::designCount_data()
{
    QTest::addColumn<int>("designs");
    QTest::addColumn<int>("others");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("truncated");
    QTest::newRow("small") << 3 << 5 << 3 << false;
    QTest::newRow("999 designs") << 999 << 0 << 999 << false;
    // Reaching the cap of 1000 already sets the truncated flag, while 999 does not.
    QTest::newRow("1000 designs") << 1000 << 0 << 1000 << true;
    // Counting stops at 1000 even though 1200 designs exist.
    QTest::newRow("1200 designs and more files") << 1200 << 600 << 1000 << true;
}

void TestDropClassifier::designCount()
{
    QFETCH(int, designs);
    QFETCH(int, others);
    QFETCH(int, count);
    QFETCH(bool, truncated);
    QTemporaryDir dir;
    // Half the designs in a subfolder, a link back up that must not be followed.
    for (int i = 0; i < designs; ++i)
        writeFixtureFile(dir.filePath(QStringLiteral("%1/d%2.%3")
                                   .arg(i % 2 ? "sub" : ".")
                                   .arg(i)
                                   .arg(i % 3 ? "pes" : "DST")),
                  "");
    // Text files sit only in "sub" and must never be counted.
    for (int i = 0; i < others; ++i)
        writeFixtureFile(dir.filePath(QStringLiteral("sub/n%1.txt").arg(i)), "");
    // "sub/loop" points back at the top folder, so following it would count designs twice or
    // recurse without end.
    QVERIFY(QFile::link(dir.path(), dir.filePath("sub/loop")));
    // Starting from the opposite of the expected value proves the function writes the flag in both
    // cases.
    bool wasTruncated = !truncated;
    QCOMPARE(DropClassifier::countDesignsInFolder(dir.path(), kFormats, &wasTruncated), count);
    QCOMPARE(wasTruncated, truncated);
    // A null flag pointer must be accepted and must not change the count.
    QCOMPARE(DropClassifier::countDesignsInFolder(dir.path(), kFormats, nullptr), count);
}

void TestDropClassifier::designCountOfUnreadableFolder()
{
    // Set to true first so the check below proves an unreadable folder clears it.
    bool truncated = true;
    QCOMPARE(DropClassifier::countDesignsInFolder("/nonexistent/folder", kFormats, &truncated), 0);
    QVERIFY(!truncated);
}

void TestDropClassifier::findFileByPath_data()
{
    QTest::addColumn<QString>("dropped"); // relative to the test folder
    QTest::addColumn<int>("record");      // index into the records, -1 for none
    QTest::newRow("exact") << "a/Rose.pes" << 0;
    // The doubled separator and "." must be cleaned away before matching.
    QTest::newRow("uncleaned") << "a//./Rose.pes" << 0;
    // "link" points at "a", so this path reaches Rose.pes only once the link is resolved.
    QTest::newRow("through a link") << "link/Rose.pes" << 0;
    // Written to disk with a precomposed accent, dropped with a combining one.
    QTest::newRow("decomposed spelling of a composed record")
        << QString::fromUtf8("a/Cafe\u0301.pes") << 1;
    // On disk but without a record, so nothing is found.
    QTest::newRow("not in the catalog") << "a/Tulip.pes" << -1;
    QTest::newRow("missing file") << "a/Gone.pes" << -1;
}

void TestDropClassifier::findFileByPath()
{
    QFETCH(QString, dropped);
    QFETCH(int, record);
    QTemporaryDir dir;
    writeFixtureFile(dir.filePath("a/Rose.pes"), "");
    writeFixtureFile(dir.filePath(QString::fromUtf8("a/Caf\u00e9.pes")), "");
    writeFixtureFile(dir.filePath("a/Tulip.pes"), "");
    QVERIFY(QFile::link(dir.filePath("a"), dir.filePath("link")));
    QSharedPointer<Project> project(new Project);
    // Records exist only for Rose.pes and the precomposed accented name, which are indices 0 and 1
    // of the record column.
    const IFileList records = fileRecords(
        project, {dir.filePath("a/Rose.pes"), dir.filePath(QString::fromUtf8("a/Caf\u00e9.pes"))});
    const IFilePtr found = DropClassifier::findFileByPath(records, dir.filePath(dropped));
    // The very record pointer is expected, or a null pointer when the row's index is negative.
    QCOMPARE(found, record < 0 ? IFilePtr() : records.at(record));
}

QY_TEST_GUILESS_MAIN(TestDropClassifier)
#include "test_drop_classifier.moc"
