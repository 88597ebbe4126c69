/*
 * Tests DirectoryScanner against real folder trees built inside a temporary home, which init
 * creates and cleanup removes for each test. Tests make files with makeFileBelow and scan with
 * findFilesRecursive, findDirsRecursive, findFileRecursive or the one-folder fileEntries and
 * dirEntries. Their paths are compared after relativeTo strips the root. The tests pin down how
 * wildcard filters, exclude filters, extensions and excluded folder names select entries. They
 * also fix the order of results, hidden entries, symbolic links and link loops, abort checks and
 * progress texts. Names that are decomposed, spelt twice under normalisation or not UTF-8 are
 * covered too.
 */
#include "foundation/DirectoryScanner.h"

#include "support/RecordingProgress.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates the file (and its folders) below root with a little content.
void makeFileBelow(const QString& root, const QString& relative)
{
    // Parent folders are made first, so nested names such as c/z/f.txt work.
    const QString path = root + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("x");
}

// Strips the root plus a slash. A path outside the root is kept whole, so it stays visible when a
// comparison fails.
QStringList relativeTo(const QString& root, const QStringList& paths)
{
    QStringList result;
    for (const QString& path : paths)
        result.append(path.startsWith(root + QLatin1Char('/')) ? path.mid(root.size() + 1) : path);
    return result;
}

} // namespace

class TestDirectoryScanner : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void filters_data();
    void filters();
    void excludeFilters();
    void extensions();
    void depthFirstOrder();
    void excludedFolderNames();
    void hiddenEntries();
    void linksToFilesAndDanglingLinks();
    void linkLoopEnds();
    void linkToSiblingFolderIsFollowed();
    void abortFromStart();
    void abortDuringScan();
    void progressTexts();
    void decomposedNames();
    void composedAndDecomposedTwins();
    void namesOutsideUtf8_data();
    void namesOutsideUtf8();
    void oneFolderEntries();
    void missingFolderIsEmpty();
    void findDirsRecursive();
    void findFileRecursive();

private:
    TempHome* mHome = nullptr;
    QString mRoot;
};

void TestDirectoryScanner::init()
{
    // Each test gets its own temporary home, so files made by one test never show up in another.
    mHome = new TempHome;
    mRoot = mHome->path() + QStringLiteral("/root");
    QDir().mkpath(mRoot);
}

void TestDirectoryScanner::cleanup()
{
    delete mHome;
    mHome = nullptr;
}

void TestDirectoryScanner::filters_data()
{
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QStringList>("expected");
    // Patterns match in any case, and the results are ordered by name regardless of case.
    QTest::newRow("suffix, any case") << QStringList{"*.pes"} << QStringList{"A.PES", "b.pes"};
    QTest::newRow("no wildcard never matches") << QStringList{"a.pes"} << QStringList{};
    // ? stands for exactly one character, so c.pes.txt is left out.
    QTest::newRow("question mark") << QStringList{"*/?.pes"} << QStringList{"A.PES", "b.pes"};
    // A file is kept when any of the patterns matches.
    QTest::newRow("two patterns") << QStringList{"*.txt", "*/b.*"}
                                  << QStringList{"b.pes", "c.pes.txt"};
    // An empty filter list returns every file.
    QTest::newRow("no filter lists all")
        << QStringList{} << QStringList{"A.PES", "b.pes", "c.pes.txt"};
}

void TestDirectoryScanner::filters()
{
    QFETCH(QStringList, patterns);
    QFETCH(QStringList, expected);
    for (const char* name : {"A.PES", "b.pes", "c.pes.txt"})
        makeFileBelow(mRoot, QString::fromLatin1(name));
    DirectoryScanner scanner;
    scanner.setFilters(patterns);
    QCOMPARE(relativeTo(mRoot, scanner.findFilesRecursive(mRoot)), expected);
}

void TestDirectoryScanner::excludeFilters()
{
    for (const char* name : {"a.pes", "b.pes", "skip/c.pes", "d.txt"})
        makeFileBelow(mRoot, QString::fromLatin1(name));
    DirectoryScanner scanner(QStringList{"*.pes"}, QStringList{});
    scanner.setExcludeFilters(QStringList{"*/B.PES", "*/skip/*"});
    QCOMPARE(relativeTo(mRoot, scanner.findFilesRecursive(mRoot)), QStringList{"a.pes"});
    // Exclude patterns never keep a folder from being entered.
    scanner.setExcludeFilters(QStringList{"*/skip"});
    QCOMPARE(relativeTo(mRoot, scanner.findFilesRecursive(mRoot)),
             (QStringList{"a.pes", "b.pes", "skip/c.pes"}));
}

void TestDirectoryScanner::extensions()
{
    for (const char* name : {"a.pes", "b.DST", "c.jef", "d.pes.bak"})
        makeFileBelow(mRoot, QString::fromLatin1(name));
    DirectoryScanner scanner;
    // Extensions match the last suffix in any case, so d.pes.bak stays out.
    scanner.setExtensions(QStringList{"pes", "dst"});
    QCOMPARE(relativeTo(mRoot, scanner.findFilesRecursive(mRoot)), (QStringList{"a.pes", "b.DST"}));
    // A single pattern string acts as a one-entry filter list.
    DirectoryScanner single(QStringLiteral("*.jef"));
    QCOMPARE(relativeTo(mRoot, single.findFilesRecursive(mRoot)), QStringList{"c.jef"});
}

void TestDirectoryScanner::depthFirstOrder()
{
    for (const char* name : {"b.txt", "A.txt", "c/d.txt", "C2/e.txt", "c/z/f.txt", "c/a.txt"})
        makeFileBelow(mRoot, QString::fromLatin1(name));
    DirectoryScanner scanner;
    // A folder's files come before its subfolders, each level in case-insensitive order, and
    // subfolders are walked depth first. So c/z/f.txt comes before C2/e.txt.
    const QStringList files = scanner.findFilesRecursive(mRoot + QLatin1Char('/'));
    QCOMPARE(relativeTo(mRoot, files),
             (QStringList{"A.txt", "b.txt", "c/a.txt", "c/d.txt", "c/z/f.txt", "C2/e.txt"}));
    // A trailing separator of the top folder is not doubled.
    QVERIFY(files.first().startsWith(mRoot + QStringLiteral("/A.txt")));
    // fileInfoRecursive walks the tree the same way and returns as many entries.
    const QList<QFileInfo> infos = scanner.fileInfoRecursive(mRoot);
    QCOMPARE(infos.size(), files.size());
    QVERIFY(infos.at(2).isFile());
}

void TestDirectoryScanner::excludedFolderNames()
{
    for (const char* name :
         {"a.pes", "__MACOSX/x.pes", "deep/__MACOSX/y.pes", "__macosx/z.pes", "deep/.git/w.pes"})
        makeFileBelow(mRoot, QString::fromLatin1(name));
    DirectoryScanner scanner;
    scanner.setReturnHidden(true);
    // Folder names are excluded at any depth but compared in exact case, so __macosx is entered.
    // Showing hidden entries lets .git be reached, so its exclusion is actually tested.
    scanner.setExcludeDirs(QStringList{"_vti_cnf", "__MACOSX", ".git", ".svn"});
    QCOMPARE(relativeTo(mRoot, scanner.findFilesRecursive(mRoot)),
             (QStringList{"a.pes", "__macosx/z.pes"}));
    // The top folder is entered whatever its name.
    QCOMPARE(scanner.findFilesRecursive(mRoot + QStringLiteral("/__MACOSX")).size(), 1);
}

void TestDirectoryScanner::hiddenEntries()
{
    for (const char* name : {"a.pes", ".hidden.pes", ".hdir/b.pes"})
        makeFileBelow(mRoot, QString::fromLatin1(name));
    DirectoryScanner scanner;
    // By default, names that start with a dot are skipped, for files and folders alike.
    QCOMPARE(relativeTo(mRoot, scanner.findFilesRecursive(mRoot)), QStringList{"a.pes"});
    scanner.setReturnHidden(true);
    QCOMPARE(relativeTo(mRoot, scanner.findFilesRecursive(mRoot)),
             (QStringList{".hidden.pes", "a.pes", ".hdir/b.pes"}));
    // "." and ".." are listed with hidden entries shown, but are never folders to enter.
    const QList<QFileInfo> dirs = scanner.dirEntries(QDir(mRoot));
    QCOMPARE(dirs.size(), 1);
    QCOMPARE(dirs.first().fileName(), QStringLiteral(".hdir"));
}

void TestDirectoryScanner::linksToFilesAndDanglingLinks()
{
    makeFileBelow(mRoot, QStringLiteral("real.pes"));
    // A link to a file is listed under the link's own name.
    QVERIFY(QFile::link(mRoot + QStringLiteral("/real.pes"), mRoot + QStringLiteral("/link.pes")));
    // A link whose target is missing is left out of the results.
    QVERIFY(QFile::link(mRoot + QStringLiteral("/gone.pes"), mRoot + QStringLiteral("/dead.pes")));
    DirectoryScanner scanner;
    QCOMPARE(relativeTo(mRoot, scanner.findFilesRecursive(mRoot)),
             (QStringList{"link.pes", "real.pes"}));
}

void TestDirectoryScanner::linkLoopEnds()
{
    makeFileBelow(mRoot, QStringLiteral("f.txt"));
    makeFileBelow(mRoot, QStringLiteral("sub/g.txt"));
    // back points at the root and self points at sub itself, which makes two loops.
    QVERIFY(QFile::link(mRoot, mRoot + QStringLiteral("/sub/back")));
    QVERIFY(QFile::link(mRoot + QStringLiteral("/sub"), mRoot + QStringLiteral("/sub/self")));
    RecordingProgress progress;
    DirectoryScanner scanner;
    scanner.setProgressListener(&progress);
    // The scan still ends, and each real folder is entered once, which gives two progress texts.
    // findDirsRecursive reports only sub.
    QCOMPARE(relativeTo(mRoot, scanner.findFilesRecursive(mRoot)),
             (QStringList{"f.txt", "sub/g.txt"}));
    QCOMPARE(progress.texts().size(), 2);
    QCOMPARE(relativeTo(mRoot, scanner.findDirsRecursive(mRoot)), QStringList{"sub"});
}

void TestDirectoryScanner::linkToSiblingFolderIsFollowed()
{
    makeFileBelow(mRoot, QStringLiteral("a/x.txt"));
    QDir().mkpath(mRoot + QStringLiteral("/b"));
    // A link to a folder that is not an ancestor is entered, so the same file shows up under a
    // second path.
    QVERIFY(QFile::link(mRoot + QStringLiteral("/a"), mRoot + QStringLiteral("/b/link")));
    DirectoryScanner scanner;
    QCOMPARE(relativeTo(mRoot, scanner.findFilesRecursive(mRoot)),
             (QStringList{"a/x.txt", "b/link/x.txt"}));
}

void TestDirectoryScanner::abortFromStart()
{
    makeFileBelow(mRoot, QStringLiteral("a.pes"));
    RecordingProgress progress;
    // With the abort state set before the scan, nothing is returned and no progress is reported.
    progress.setAbortState(2);
    DirectoryScanner scanner;
    scanner.setAbortCheck(&progress);
    scanner.setProgressListener(&progress);
    QVERIFY(scanner.findFilesRecursive(mRoot).isEmpty());
    QVERIFY(progress.texts().isEmpty());
    QVERIFY(progress.steps().isEmpty());
}

void TestDirectoryScanner::abortDuringScan()
{
    for (const char* name : {"top.txt", "a/1.txt", "b/2.txt", "c/3.txt"})
        makeFileBelow(mRoot, QString::fromLatin1(name));
    RecordingProgress progress;
    // The scan reaches only the root and a, so their files are returned, and b and c are never
    // entered.
    progress.abortAfter(2);
    DirectoryScanner scanner;
    scanner.setAbortCheck(&progress);
    scanner.setProgressListener(&progress);
    QCOMPARE(relativeTo(mRoot, scanner.findFilesRecursive(mRoot)),
             (QStringList{"top.txt", "a/1.txt"}));
    QCOMPARE(progress.texts().size(), 2);
    QVERIFY(progress.steps().isEmpty());
}

void TestDirectoryScanner::progressTexts()
{
    RecordingProgress progress;
    DirectoryScanner scanner;
    scanner.setProgressListener(&progress);
    // A missing folder still gets one progress text.
    scanner.findFilesRecursive(QStringLiteral("/tmp/does/not/exist"));
    QCOMPARE(progress.texts(), QStringList{"Scanning directory '/tmp/does/not/exist'"});

    progress.clear();
    // A path longer than 40 characters is shown as "..." followed by its last 40 characters. Here
    // 4 × 11 + 10 = 54.
    const QString longPath =
        QStringLiteral("/0123456789").repeated(4) + QStringLiteral("/abcdefghi");
    QCOMPARE(longPath.size(), 54);
    scanner.findFilesRecursive(longPath);
    QCOMPARE(progress.texts(),
             QStringList{QStringLiteral("Scanning directory '...%1'").arg(longPath.right(40))});

    progress.clear();
    // Exactly 40 characters, 1 + 39, are shown in full.
    const QString forty = QStringLiteral("/") + QString(39, QLatin1Char('x'));
    scanner.findFilesRecursive(forty);
    QCOMPARE(progress.texts(), QStringList{QStringLiteral("Scanning directory '%1'").arg(forty)});
}

void TestDirectoryScanner::decomposedNames()
{
    // An e followed by a combining acute differs from its composed NFC form.
    const QString decomposed = QStringLiteral("Rose\u0301.pes");
    QVERIFY(decomposed != decomposed.normalized(QString::NormalizationForm_C));
    makeFileBelow(mRoot, decomposed);
    const QList<QFileInfo> found = DirectoryScanner().fileInfoRecursive(mRoot);
    QCOMPARE(found.size(), 1);
    // Linux keeps names as stored; only that spelling names the file.
    QCOMPARE(found.first().fileName(), decomposed);
    QVERIFY(found.first().exists());
}

void TestDirectoryScanner::composedAndDecomposedTwins()
{
    // Both spellings of the same visible name are made as separate files, each holding its own
    // name as content.
    const QString composed = QStringLiteral("Ros\u00e9.pes");
    const QString decomposed = QStringLiteral("Rose\u0301.pes");
    for (const QString& name : {composed, decomposed}) {
        QFile file(mRoot + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }
    const QStringList found = DirectoryScanner().findFilesRecursive(mRoot);
    QCOMPARE(found.size(), 2);
    QStringList names;
    for (const QString& path : found) {
        names.append(QFileInfo(path).fileName());
        // Each listed path leads to its own file, not to its twin.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), QFileInfo(path).fileName());
    }
    names.sort();
    QStringList expected{composed, decomposed};
    expected.sort();
    QCOMPARE(names, expected);

    // The one-folder listing also keeps both files.
    QCOMPARE(DirectoryScanner().fileEntries(QDir(mRoot)).size(), 2);
}

void TestDirectoryScanner::namesOutsideUtf8_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("file") << false;
    QTest::newRow("folder") << true;
}

// Paths are spelt in UTF-8; an entry whose stored name is not UTF-8 cannot be reached under any
// path the scanner could return, so it is neither a file to list nor a folder to enter (nor a
// folder that failed to list).
void TestDirectoryScanner::namesOutsideUtf8()
{
    QFETCH(bool, folder);
    makeFileBelow(mRoot, QStringLiteral("ok.pes"));
    // A 0xFF byte never occurs in UTF-8, so this name has no UTF-8 spelling.
    const QByteArray raw = QFile::encodeName(mRoot) + "/b\xff" + (folder ? "" : ".pes");
    // Nor can the temporary folder's own clean-up reach them.
    const auto removeRaw = qScopeGuard([&] {
        ::unlink((raw + "/inside.pes").constData());
        ::rmdir(raw.constData());
        ::unlink(raw.constData());
    });
    if (folder) {
        QVERIFY(::mkdir(raw.constData(), 0700) == 0);
        // open returns -1 on failure, and close(-1) then fails too, so one check covers both
        // calls.
        QVERIFY(::close(::open((raw + "/inside.pes").constData(), O_CREAT | O_WRONLY, 0600)) == 0);
    } else {
        QVERIFY(::close(::open(raw.constData(), O_CREAT | O_WRONLY, 0600)) == 0);
    }
    DirectoryScanner scanner;
    QCOMPARE(relativeTo(mRoot, scanner.findFilesRecursive(mRoot)), QStringList{"ok.pes"});
    QVERIFY(scanner.unreadableFolders().isEmpty());
    QCOMPARE(scanner.fileEntries(QDir(mRoot)).size(), 1);
    QVERIFY(scanner.dirEntries(QDir(mRoot)).isEmpty());
}

void TestDirectoryScanner::oneFolderEntries()
{
    for (const char* name : {"b.pes", "a.txt", "sub/c.pes", "skip/d.pes"})
        makeFileBelow(mRoot, QString::fromLatin1(name));
    // fileEntries and dirEntries look at mRoot only. sub/c.pes is not returned, and dirEntries
    // leaves out skip.
    DirectoryScanner scanner(QStringList{"*.pes"}, QStringList{"skip"});
    const QList<QFileInfo> files = scanner.fileEntries(QDir(mRoot));
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first().fileName(), QStringLiteral("b.pes"));
    const QList<QFileInfo> dirs = scanner.dirEntries(QDir(mRoot));
    QCOMPARE(dirs.size(), 1);
    QCOMPARE(dirs.first().fileName(), QStringLiteral("sub"));
    // The list overloads filter entries the caller already has.
    const QList<QFileInfo> given{QFileInfo(mRoot + QStringLiteral("/a.txt")),
                                 QFileInfo(mRoot + QStringLiteral("/b.pes")),
                                 QFileInfo(mRoot + QStringLiteral("/skip"))};
    QCOMPARE(scanner.fileEntries(given).size(), 1);
    // skip is left out of the given list as well, and a.txt and b.pes are not folders.
    QVERIFY(scanner.dirEntries(given).isEmpty());
}

void TestDirectoryScanner::missingFolderIsEmpty()
{
    DirectoryScanner scanner;
    // A path that does not exist and a path to a file both give an empty list.
    QVERIFY(scanner.findFilesRecursive(mRoot + QStringLiteral("/missing")).isEmpty());
    makeFileBelow(mRoot, QStringLiteral("file.txt"));
    QVERIFY(scanner.findFilesRecursive(mRoot + QStringLiteral("/file.txt")).isEmpty());
}

void TestDirectoryScanner::findDirsRecursive()
{
    for (const char* name : {"b/x/f", "B/f", "a/f", ".h/f", "skip/f"})
        makeFileBelow(mRoot, QString::fromLatin1(name));
    DirectoryScanner scanner(QStringList{"*.none"}, QStringList{"skip"});
    // The folder list ignores the *.none file filter, includes skip, leaves out the hidden .h, and
    // puts B before a and b.
    QCOMPARE(relativeTo(mRoot, scanner.findDirsRecursive(mRoot)),
             (QStringList{"B", "a", "b", "b/x", "skip"}));
}

void TestDirectoryScanner::findFileRecursive()
{
    for (const char* name : {"one/ba.pes", "two/a.pes"})
        makeFileBelow(mRoot, QString::fromLatin1(name));
    QDir().mkpath(mRoot + QStringLiteral("/dir.pes"));
    DirectoryScanner scanner;
    // The name is matched as a path suffix, and one/ba.pes also ends in a.pes, so either file may
    // be returned.
    const QString found = scanner.findFileRecursive(mRoot, QStringLiteral("a.pes"));
    QVERIFY(found == mRoot + QStringLiteral("/one/ba.pes") ||
            found == mRoot + QStringLiteral("/two/a.pes"));
    // A suffix with a folder part picks out two/a.pes.
    QCOMPARE(scanner.findFileRecursive(mRoot, QStringLiteral("two/a.pes")),
             mRoot + QStringLiteral("/two/a.pes"));
    // A matching folder is not returned. No match, a missing start folder, or a start that is a
    // file all give a null string.
    QVERIFY(scanner.findFileRecursive(mRoot, QStringLiteral("dir.pes")).isNull());
    QVERIFY(scanner.findFileRecursive(mRoot, QStringLiteral("none.pes")).isNull());
    QVERIFY(scanner.findFileRecursive(mRoot + QStringLiteral("/missing"), QStringLiteral("a.pes"))
                .isNull());
    QVERIFY(scanner.findFileRecursive(mRoot + QStringLiteral("/two/a.pes"), QStringLiteral("a.pes"))
                .isNull());
}

QY_TEST_GUILESS_MAIN(TestDirectoryScanner)
#include "test_directoryscanner.moc"
