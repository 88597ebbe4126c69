/*
 * Exercises FileTools: whole-file reads and writes, atomic writes and copies that must keep old
 * content on failure, folder creation, syncing and removal, touching, deleting and copying files,
 * and path helpers for common prefixes, wildcards, shortening and Unicode normalization. init
 * gives every test function a new TempHome with an empty root folder, and cleanup deletes it
 * again. The helpers in the anonymous namespace make files, read them back and flatten a thrown
 * Error into template|file|line text, so expected failures compare as plain strings.
 * errorUnderSizeLimit lowers the file size limit to force writes to fall short.
 */
#include "foundation/Error.h"
#include "foundation/FileTools.h"

#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void makeFile(const QString& path, const QByteArray& content = QByteArray("x"))
{
    // Missing parent folders are made first; if the file cannot be opened, nothing is written and
    // nothing is reported.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file yields the text <missing>, so a comparison against expected
    // bytes fails instead of looking like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString errorOf(const std::function<void()>& action)
{
    // Returns the template, file name and line of a thrown Error joined by |, so an error with no
    // file and no line ends in ||-1; <no error> means the action returned normally, and other
    // exception types pass through.
    try {
        action();
    } catch (const Error& error) {
        return error.messageTemplate() + QLatin1Char('|') + error.fileName() + QLatin1Char('|') +
               QString::number(error.lineNumber());
    }
    return QStringLiteral("<no error>");
}

// Runs the action with a small file-size limit: every write beyond it fails, also for
// privileged users, and the write call only reports a short count.
QString errorUnderSizeLimit(const std::function<void()>& action)
{
    struct rlimit saved;
    // The current limits are saved so they can be restored after the action.
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0)
        return QStringLiteral("<getrlimit failed>");
    // Ignoring SIGXFSZ makes a write past the limit fail or fall short instead of ending the
    // process.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit drops, to 4096 bytes; the hard limit stays, so setting the saved values
    // back later is allowed.
    small.rlim_cur = 4096;
    if (setrlimit(RLIMIT_FSIZE, &small) != 0)
        return QStringLiteral("<setrlimit failed>");
    const QString error = errorOf(action);
    // Limit and handler are put back after errorOf has caught any Error, before the text is
    // returned.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    return error;
}

} // namespace

class TestFileTools : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void readAll();
    void readAllTextMode();
    void writeAllCreatesFolders();
    void writeAllFailure();
    void writeAllAtomicReplaces();
    void writeAllAtomicKeepsOldContentWhenTargetIsFolder();
    void writeAllAtomicKeepsOldContentWhenWriteFails_data();
    void writeAllAtomicKeepsOldContentWhenWriteFails();
    void writeAllAtomicRemovesLeftovers();
    void copyFileAtomicCopiesEveryByte_data();
    void copyFileAtomicCopiesEveryByte();
    void copyFileAtomicKeepsOldContentOnFailure_data();
    void copyFileAtomicKeepsOldContentOnFailure();
    void syncFolder();
    void mkParentDir();
    void mkParentDirFailureNamesCause_data();
    void mkParentDirFailureNamesCause();
    void removeDir();
    void removeDirLeavesLinkTargetsAlone();
    void touchFile();
    void deleteFiles();
    void copyFiles();
    void longestCommonPathPrefix_data();
    void longestCommonPathPrefix();
    void wildcard_data();
    void wildcard();
    void areUnique();
    void shortenPaths_data();
    void shortenPaths();
    void shortenPathsForIdenticalFilenames();
    void replaceDirectoriesByContent();
    void replaceDirectoriesByContentStaysInTree();
    void normalizePath();
    void normalizePathNeverSwapsFiles();

private:
    // Owned by the test object: created in init and deleted in cleanup.
    TempHome* mHome = nullptr;
    QString mRoot;
};

void TestFileTools::init()
{
    // init runs before every test function, so each gets a new temporary home and an existing root
    // folder below it.
    mHome = new TempHome;
    mRoot = mHome->path() + QStringLiteral("/root");
    QDir().mkpath(mRoot);
}

void TestFileTools::cleanup()
{
    delete mHome;
    mHome = nullptr;
}

void TestFileTools::readAll()
{
    const QString missing = mRoot + QStringLiteral("/missing.pes");
    // A missing file fails with a template that already names the path; the file name stays empty
    // and the line is -1, as the ||-1 tail shows.
    const QString error = errorOf([&] { FileTools::readAll(missing, FileTools::Raw); });
    QVERIFY2(error.startsWith(QStringLiteral("Failed to load %1: ").arg(missing)),
             qPrintable(error));
    QVERIFY(error.endsWith(QStringLiteral("||-1")));

    makeFile(mRoot + QStringLiteral("/empty"), QByteArray());
    QCOMPARE(FileTools::readAll(mRoot + QStringLiteral("/empty"), FileTools::Raw), QByteArray());
    // The length 6 is passed explicitly so the embedded NUL is kept; Raw mode must return CR LF
    // and NUL unchanged.
    const QByteArray bytes("a\r\nb\0c", 6);
    makeFile(mRoot + QStringLiteral("/bytes"), bytes);
    QCOMPARE(FileTools::readAll(mRoot + QStringLiteral("/bytes"), FileTools::Raw), bytes);

    // A folder opens but cannot be read.
    const QString folderError = errorOf([&] { FileTools::readAll(mRoot, FileTools::Raw); });
    QVERIFY2(folderError.startsWith(QStringLiteral("Failed to")), qPrintable(folderError));
}

void TestFileTools::readAllTextMode()
{
    // Text mode turns CR LF into LF while reading.
    makeFile(mRoot + QStringLiteral("/t.txt"), "a\r\nb");
    QCOMPARE(FileTools::readAll(mRoot + QStringLiteral("/t.txt"), FileTools::Text),
             QByteArray("a\nb"));
}

void TestFileTools::writeAllCreatesFolders()
{
    const QString path = mRoot + QStringLiteral("/new/deeper/file.bin");
    // Both missing folders on the way are created by the write itself.
    FileTools::writeAll(path, QByteArray("abc"), FileTools::Raw);
    QCOMPARE(contentOf(path), QByteArray("abc"));
    // A shorter second write replaces the whole file, leaving none of the old bytes behind.
    FileTools::writeAll(path, QByteArray("z"), FileTools::Raw);
    QCOMPARE(contentOf(path), QByteArray("z"));
}

void TestFileTools::writeAllFailure()
{
    // A folder where the file should be cannot be opened for writing.
    const QString path = mRoot + QStringLiteral("/taken");
    QVERIFY(QDir().mkpath(path));
    const QString error =
        errorOf([&] { FileTools::writeAll(path, QByteArray("abc"), FileTools::Raw); });
    QVERIFY2(error.startsWith(QStringLiteral("Failed to write %1: ").arg(path)), qPrintable(error));

    // A write cut short is a failure, not a success.
    const QString big = mRoot + QStringLiteral("/big.bin");
    const QString shortError = errorUnderSizeLimit(
        [&] { FileTools::writeAll(big, QByteArray(1 << 20, 'n'), FileTools::Raw); });
    QVERIFY2(shortError.startsWith(QStringLiteral("Failed to write %1: ").arg(big)),
             qPrintable(shortError));
}

void TestFileTools::writeAllAtomicReplaces()
{
    const QString path = mRoot + QStringLiteral("/sub/catalog.xml");
    // The sub folder does not exist yet and is created by the atomic write.
    FileTools::writeAllAtomic(path, QByteArray("first"));
    QCOMPARE(contentOf(path), QByteArray("first"));
    FileTools::writeAllAtomic(path, QByteArray("second"));
    QCOMPARE(contentOf(path), QByteArray("second"));
    // No temporary files are left beside the target.
    QCOMPARE(QDir(mRoot + QStringLiteral("/sub")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"catalog.xml"});
}

void TestFileTools::writeAllAtomicKeepsOldContentWhenTargetIsFolder()
{
    const QString path = mRoot + QStringLiteral("/target");
    makeFile(path + QStringLiteral("/inner.txt"), "old");
    // A folder stands at the target path, so the new content cannot take its place.
    const QString error = errorOf([&] { FileTools::writeAllAtomic(path, QByteArray("new")); });
    QVERIFY2(error.startsWith(QStringLiteral("Failed to write %1: ").arg(path)), qPrintable(error));
    // After the failure the folder and its file are left as they were.
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(contentOf(path + QStringLiteral("/inner.txt")), QByteArray("old"));
}

void TestFileTools::writeAllAtomicKeepsOldContentWhenWriteFails_data()
{
    QTest::addColumn<int>("size");
    // Below the save file's buffer the failure only shows when the buffer is flushed.
    QTest::newRow("held in the buffer") << 8000;
    // Both sizes exceed the 4096-byte limit set by errorUnderSizeLimit, so each write must fail.
    QTest::newRow("larger than the buffer") << (1 << 20);
}

void TestFileTools::writeAllAtomicKeepsOldContentWhenWriteFails()
{
    QFETCH(int, size);
    const QString path = mRoot + QStringLiteral("/catalog.xml");
    makeFile(path, "old content");
    // What an earlier, killed write left stays until a write succeeds.
    makeFile(path + QStringLiteral(".AbCdEf"), "partial");
    // The listing at the end shows that the failed write leaves no temporary file of its own and
    // keeps the older leftover.
    const QString error =
        errorUnderSizeLimit([&] { FileTools::writeAllAtomic(path, QByteArray(size, 'n')); });
    QVERIFY2(error.startsWith(QStringLiteral("Failed to write %1: ").arg(path)), qPrintable(error));
    QCOMPARE(contentOf(path), QByteArray("old content"));
    QCOMPARE(QDir(mRoot).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"catalog.xml", "catalog.xml.AbCdEf"}));
}

// A write killed after its temporary file was named leaves it beside the target; the next
// write that succeeds removes such files of its own target, and nothing else.
void TestFileTools::writeAllAtomicRemovesLeftovers()
{
    const QString folder = mRoot + QStringLiteral("/data");
    const QString path = folder + QStringLiteral("/quillory-organizer.qkl");
    // Leftovers are the full target name, a dot and exactly six letters; both of these must be
    // removed.
    const QStringList leftovers = {"quillory-organizer.qkl.AbCdEf", "quillory-organizer.qkl.qwerty"};
    // Near misses that must stay: three letters, a digit among six characters, seven letters, no
    // dot, another file's name, an extra leading character, and a different name.
    const QStringList others = {"quillory-organizer.qkl.abc",     "quillory-organizer.qkl.Ab1dEf",
                                "quillory-organizer.qkl.abcdefg", "quillory-organizer.qklAbCdEfg",
                                "other.qkl.AbCdEf",               "xquillory-organizer.qkl.AbCdEf",
                                "quillory-organizer.xml.old"};
    for (const QString& name : leftovers + others)
        makeFile(folder + u'/' + name, "x");
    // A folder and a symlink whose names fit the leftover form are expected to stay as well: only
    // files go.
    makeFile(folder + QStringLiteral("/quillory-organizer.qkl.FoLdEr/inside"), "x");
    QVERIFY(QFile::link(mRoot + QStringLiteral("/elsewhere"),
                        folder + QStringLiteral("/quillory-organizer.qkl.LiNkEd")));
    FileTools::writeAllAtomic(path, QByteArray("catalog"));
    QCOMPARE(contentOf(path), QByteArray("catalog"));
    QStringList expected = others + QStringList{"quillory-organizer.qkl",
                                                "quillory-organizer.qkl.FoLdEr",
                                                "quillory-organizer.qkl.LiNkEd"};
    expected.sort();
    // System is included so the LiNkEd symlink, which points at a path that does not exist, still
    // shows; joining with commas makes a mismatch easy to read.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot,
                                    QDir::Name)
                 .join(u','),
             expected.join(u','));
}

// Bytes that differ from one position to the next, so that a piece written twice, left out
// or out of order shows.
QByteArray patternOf(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + i / 251) % 256);
    return bytes;
}

void TestFileTools::copyFileAtomicCopiesEveryByte_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::newRow("empty") << qsizetype(0);
    QTest::newRow("less than a piece") << qsizetype(5000);
    // Three MiB plus 12345 bytes, so the copy runs through several whole pieces and ends with a
    // partial one.
    QTest::newRow("pieces and a rest") << (qsizetype(3) << 20) + 12345;
}

void TestFileTools::copyFileAtomicCopiesEveryByte()
{
    QFETCH(qsizetype, size);
    const QString source = mRoot + QStringLiteral("/copy.tmp");
    const QString target = mRoot + QStringLiteral("/data/catalog.qkl");
    makeFile(source, patternOf(size));
    // The old target is longer than the small copies, so any of its bytes left at the end of the
    // target would show.
    makeFile(target, "old content that is longer than a small copy");
    FileTools::copyFileAtomic(source, target);
    QCOMPARE(contentOf(target), patternOf(size));
    // The source must be unchanged and no temporary file may remain beside the target.
    QCOMPARE(contentOf(source), patternOf(size));
    QCOMPARE(QDir(mRoot + QStringLiteral("/data")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"catalog.qkl"});
}

void TestFileTools::copyFileAtomicKeepsOldContentOnFailure_data()
{
    QTest::addColumn<bool>("sourceExists");
    QTest::addColumn<QString>("failure");
    // A missing source fails while reading and names the source; an existing source, at 2 MiB far
    // beyond the size limit, fails while writing and names the target.
    QTest::newRow("source missing") << false << QStringLiteral("Failed to load %1: ");
    QTest::newRow("write cut short") << true << QStringLiteral("Failed to write %1: ");
}

void TestFileTools::copyFileAtomicKeepsOldContentOnFailure()
{
    QFETCH(bool, sourceExists);
    QFETCH(QString, failure);
    const QString source = mRoot + QStringLiteral("/copy.tmp");
    const QString target = mRoot + QStringLiteral("/catalog.qkl");
    if (sourceExists)
        makeFile(source, patternOf(qsizetype(2) << 20));
    makeFile(target, "old content");
    const QString error = errorUnderSizeLimit([&] { FileTools::copyFileAtomic(source, target); });
    QVERIFY2(error.startsWith(failure.arg(sourceExists ? target : source)), qPrintable(error));
    QCOMPARE(contentOf(target), QByteArray("old content"));
    QStringList expected{"catalog.qkl"};
    if (sourceExists)
        expected.append(QStringLiteral("copy.tmp"));
    // Sorted by name, the folder holds only the old target and, when it was made, the source: no
    // temporary file is left behind.
    QCOMPARE(QDir(mRoot).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

void TestFileTools::syncFolder()
{
    // syncFolder reports an errno value instead of throwing: 0 on success, ENOENT for a missing
    // path and ENOTDIR for a plain file.
    QCOMPARE(FileTools::syncFolder(mRoot), 0);
    QCOMPARE(FileTools::syncFolder(mRoot + QStringLiteral("/missing")), ENOENT);
    makeFile(mRoot + QStringLiteral("/plain"));
    QCOMPARE(FileTools::syncFolder(mRoot + QStringLiteral("/plain")), ENOTDIR);
}

void TestFileTools::mkParentDir()
{
    // Only the folders are made; the file named at the end of the path is not created.
    FileTools::mkParentDir(mRoot + QStringLiteral("/a/b/c.txt"));
    QVERIFY(QFileInfo(mRoot + QStringLiteral("/a/b")).isDir());
    QVERIFY(!QFileInfo::exists(mRoot + QStringLiteral("/a/b/c.txt")));
    // An existing folder is fine.
    FileTools::mkParentDir(mRoot + QStringLiteral("/a/b/d.txt"));
}

void TestFileTools::mkParentDirFailureNamesCause_data()
{
    QTest::addColumn<bool>("readOnlyParent");
    QTest::addColumn<QString>("cause");
    QTest::newRow("file in the way") << false << QStringLiteral("Not a directory");
    QTest::newRow("parent not writable") << true << QStringLiteral("Permission denied");
}

void TestFileTools::mkParentDirFailureNamesCause()
{
    QFETCH(bool, readOnlyParent);
    QFETCH(QString, cause);
    QString blocked;
    if (readOnlyParent) {
        // Skipped for root, which is not held back by folder permissions, so Permission denied
        // would never occur.
        if (::geteuid() == 0)
            QSKIP("a privileged user may write into any folder");
        blocked = mRoot + QStringLiteral("/locked");
        QVERIFY(QDir().mkpath(blocked));
        // The owner may list and enter the folder but not create anything in it.
        QVERIFY(QFile::setPermissions(blocked, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        blocked = mRoot + QStringLiteral("/plain");
        // A plain file stands where a folder of the path has to be made.
        makeFile(blocked);
    }
    const QString folder = blocked + QStringLiteral("/new/deeper");
    const QString path = folder + QStringLiteral("/catalog.qkl");
    // The error names the deepest folder asked for, not the blocking entry, and ends with the
    // system's text for the cause.
    QCOMPARE(errorOf([&] { FileTools::mkParentDir(path); }),
             QStringLiteral("Failed to create folder %1: %2||-1").arg(folder, cause));
    // A write reports why its folder could not be made, not that the file is missing.
    const QString writeError = QStringLiteral("Failed to write %1: cannot create folder %2: %3||-1")
                                   .arg(path, folder, cause);
    // Both write functions must give exactly the same text, with the folder cause inside it.
    QCOMPARE(errorOf([&] { FileTools::writeAllAtomic(path, QByteArray("abc")); }), writeError);
    QCOMPARE(errorOf([&] { FileTools::writeAll(path, QByteArray("abc"), FileTools::Raw); }),
             writeError);
    if (readOnlyParent)
        QFile::setPermissions(blocked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestFileTools::removeDir()
{
    // A folder that does not exist counts as removed, while a plain file is refused.
    QVERIFY(FileTools::removeDir(mRoot + QStringLiteral("/nothing")));
    makeFile(mRoot + QStringLiteral("/file.txt"));
    QVERIFY(!FileTools::removeDir(mRoot + QStringLiteral("/file.txt")));

    const QString tree = mRoot + QStringLiteral("/tree");
    // Hidden files, a hidden folder, nested folders and the dangling link added next must all go
    // with the tree.
    for (const char* name : {"/a.txt", "/.hidden", "/.hdir/x", "/sub/deeper/y", "/sub/z"})
        makeFile(tree + QString::fromLatin1(name));
    QVERIFY(QFile::link(tree + QStringLiteral("/gone"), tree + QStringLiteral("/sub/dangling")));
    QVERIFY(FileTools::removeDir(tree));
    QVERIFY(!QFileInfo::exists(tree));
}

void TestFileTools::removeDirLeavesLinkTargetsAlone()
{
    const QString outside = mRoot + QStringLiteral("/outside");
    makeFile(outside + QStringLiteral("/precious.pes"), "keep");
    makeFile(outside + QStringLiteral("/file.pes"), "keep too");
    const QString tree = mRoot + QStringLiteral("/tree");
    makeFile(tree + QStringLiteral("/own.txt"));
    // Links leave the tree to a folder and to a file, and one points back at the tree itself:
    // removal must delete the links, keep their targets and not loop.
    QVERIFY(QFile::link(outside, tree + QStringLiteral("/linkdir")));
    QVERIFY(QFile::link(outside + QStringLiteral("/file.pes"), tree + QStringLiteral("/link.pes")));
    QVERIFY(QFile::link(tree, tree + QStringLiteral("/loop")));

    QVERIFY(FileTools::removeDir(tree));
    QVERIFY(!QFileInfo::exists(tree));
    QCOMPARE(contentOf(outside + QStringLiteral("/precious.pes")), QByteArray("keep"));
    QCOMPARE(contentOf(outside + QStringLiteral("/file.pes")), QByteArray("keep too"));

    // A link given as the folder to remove goes, its target stays.
    QVERIFY(QFile::link(outside, mRoot + QStringLiteral("/toplink")));
    QVERIFY(FileTools::removeDir(mRoot + QStringLiteral("/toplink")));
    // isSymLink looks at the link itself, while exists would follow it to the target, which is
    // still there.
    QVERIFY(!QFileInfo(mRoot + QStringLiteral("/toplink")).isSymLink());
    QCOMPARE(contentOf(outside + QStringLiteral("/precious.pes")), QByteArray("keep"));

    // However the link is spelled, it is removed as a link and never followed.
    for (const QString& suffix :
         {QStringLiteral("/"), QStringLiteral("//"), QStringLiteral("/."), QStringLiteral("/./")}) {
        const QString link = mRoot + QStringLiteral("/spelled");
        // Making the link again under the same name also shows the previous round removed it,
        // since QFile::link fails when the name is already taken.
        QVERIFY(QFile::link(outside, link));
        QVERIFY2(FileTools::removeDir(link + suffix), qPrintable(suffix));
        QVERIFY2(!QFileInfo(link).isSymLink(), qPrintable(suffix));
        QCOMPARE(contentOf(outside + QStringLiteral("/precious.pes")), QByteArray("keep"));
        QCOMPARE(contentOf(outside + QStringLiteral("/file.pes")), QByteArray("keep too"));
    }
    // A real folder given with a trailing slash is still removed.
    makeFile(mRoot + QStringLiteral("/slashed/inner.txt"));
    QVERIFY(FileTools::removeDir(mRoot + QStringLiteral("/slashed/")));
    QVERIFY(!QFileInfo::exists(mRoot + QStringLiteral("/slashed")));

    // A link to a file names a file, not a folder: refused, and both link and file stay.
    const QString fileLink = mRoot + QStringLiteral("/filelink");
    QVERIFY(QFile::link(outside + QStringLiteral("/file.pes"), fileLink));
    // false is returned and nothing is deleted.
    QVERIFY(!FileTools::removeDir(fileLink));
    QVERIFY(QFileInfo(fileLink).isSymLink());
    QCOMPARE(contentOf(outside + QStringLiteral("/file.pes")), QByteArray("keep too"));
}

void TestFileTools::touchFile()
{
    const QString path = mRoot + QStringLiteral("/t.bin");
    makeFile(path, "abc");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // One hour in the past, so that the touch shows as a clear jump in time.
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-3600);
    QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    file.close();
    // A missing path in the list raises no error.
    FileTools::touchFiles({path, mRoot + QStringLiteral("/missing")});
    QCOMPARE(contentOf(path), QByteArray("abc"));
    // The modification time must now lie more than a minute after the old one, and the content
    // stays the same.
    QVERIFY(QFileInfo(path).lastModified().toUTC() > old.addSecs(60));

    const QString empty = mRoot + QStringLiteral("/empty");
    makeFile(empty, QByteArray());
    FileTools::touchFile(empty);
    // Touching changes only the time and adds no bytes to an empty file.
    QCOMPARE(QFileInfo(empty).size(), 0);
}

void TestFileTools::deleteFiles()
{
    const QString a = mRoot + QStringLiteral("/a"), b = mRoot + QStringLiteral("/b");
    makeFile(a);
    makeFile(b);
    // A missing file in the list is passed over without error.
    FileTools::deleteFiles({a, mRoot + QStringLiteral("/missing")});
    QVERIFY(!QFileInfo::exists(a));

    makeFile(a);
    QCOMPARE(errorOf([&] {
                 // Entries are handled in order and the empty name stops the run: a is already
                 // deleted, b is never reached.
                 FileTools::deleteFiles({a, QString(), b});
             }),
             QStringLiteral("Delete file: No name given||-1"));
    QVERIFY(!QFileInfo::exists(a));
    QVERIFY(QFileInfo::exists(b));

    // A folder exists at the path but cannot be deleted as a file.
    const QString folder = mRoot + QStringLiteral("/folder");
    QDir().mkpath(folder);
    QCOMPARE(errorOf([&] {
                 // A folder at the path raises an error naming it, and the file listed after it is
                 // kept.
                 FileTools::deleteFiles({folder, b});
             }),
             QStringLiteral("%1: Failed to delete file||-1").arg(folder));
    QVERIFY(QFileInfo::exists(b));
}

void TestFileTools::copyFiles()
{
    const QString source = mRoot + QStringLiteral("/src");
    makeFile(source + QStringLiteral("/a.pes"), "A");
    makeFile(source + QStringLiteral("/sub/b.pes"), "B");
    const QString target = mRoot + QStringLiteral("/dst");
    // Subfolders are copied as well and created under the target.
    FileTools::copyFilesRecursive(source, target);
    QCOMPARE(contentOf(target + QStringLiteral("/a.pes")), QByteArray("A"));
    QCOMPARE(contentOf(target + QStringLiteral("/sub/b.pes")), QByteArray("B"));

    FileTools::copyFile(source + QStringLiteral("/a.pes"), target + QStringLiteral("/sub/b.pes"));
    // copyFile overwrites an existing target with the source content.
    QCOMPARE(contentOf(target + QStringLiteral("/sub/b.pes")), QByteArray("A"));
    const QString error = errorOf([&] {
        FileTools::copyFile(source + QStringLiteral("/none"), target + QStringLiteral("/x"));
    });
    QVERIFY(error.startsWith(QStringLiteral("Failed to load")));
    // A failed copy creates no target file.
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/x")));
}

void TestFileTools::longestCommonPathPrefix_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("expected");
    // No paths give an empty prefix.
    QTest::newRow("empty") << QStringList{} << "";
    // The result ends at the last separator all paths share, slash included; a single path gives
    // its own folder.
    QTest::newRow("one path") << QStringList{"/a/b.txt"} << "/a/";
    QTest::newRow("siblings") << QStringList{"/a/b/c.txt", "/a/b/d.txt"} << "/a/b/";
    // Characters shared after the last common separator do not count: /a/bc and /a/bd give /a/,
    // not /a/b.
    QTest::newRow("partial name") << QStringList{"/a/bc", "/a/bd"} << "/a/";
    QTest::newRow("nothing shared") << QStringList{"a/x", "b/x"} << "";
    // Compared with case, only the leading slash is common.
    QTest::newRow("case sensitive") << QStringList{"/A/x", "/a/x"} << "/";
    // A path without any separator has no folder part, so the prefix is empty.
    QTest::newRow("no separator") << QStringList{"abc"} << "";
}

void TestFileTools::longestCommonPathPrefix()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, expected);
    QCOMPARE(FileTools::longestCommonPathPrefix(paths), expected);
}

void TestFileTools::wildcard_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    QTest::newRow("suffix") << "*.pes" << false << "rose.pes" << true;
    QTest::newRow("suffix upper") << "*.pes" << false << "ROSE.PES" << true;
    // The pattern must match the whole text, not just a part of it.
    QTest::newRow("suffix anchored") << "*.pes" << false << "rose.pes.bak" << false;
    QTest::newRow("case sensitive") << "*.pes" << true << "ROSE.PES" << false;
    QTest::newRow("dot literal") << "a.b" << false << "a.b" << true;
    QTest::newRow("dot not any") << "a.b" << false << "axb" << false;
    // Brackets form a character class, so file3 misses.
    QTest::newRow("class") << "file[12].pes" << false << "file1.pes" << true;
    QTest::newRow("class miss") << "file[12].pes" << false << "file3.pes" << false;
    // * also matches slashes, while ? matches exactly one character.
    QTest::newRow("star crosses folders") << "*.pes" << false << "/a/b/c.pes" << true;
    QTest::newRow("question one char") << "?.pes" << false << "ab.pes" << false;
    // Regular expression specials, backslash included, match literally, and + does not repeat.
    QTest::newRow("specials literal") << "a$(b){c}+^|d\\e" << true << "a$(b){c}+^|d\\e" << true;
    QTest::newRow("plus not repeat") << "a+" << true << "aa" << false;
}

void TestFileTools::wildcard()
{
    QFETCH(QString, pattern);
    QFETCH(bool, caseSensitive);
    QFETCH(QString, text);
    QFETCH(bool, matches);
    const QRegularExpression expression = FileTools::wildcardToRegularExpression(
        pattern, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    // The built expression must be valid before its match result is checked.
    QVERIFY(expression.isValid());
    QCOMPARE(expression.match(text).hasMatch(), matches);
}

void TestFileTools::areUnique()
{
    QVERIFY(FileTools::areUnique({}));
    // Entries are compared as whole lists: {a} and {a, b} differ, while two empty lists count as
    // duplicates.
    QVERIFY(FileTools::areUnique({{"a"}, {"b"}, {"a", "b"}}));
    QVERIFY(!FileTools::areUnique({{"a"}, {"b"}, {"a"}}));
    QVERIFY(!FileTools::areUnique({{}, {}}));
}

void TestFileTools::shortenPaths_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("expected");
    // Only paths whose file name repeats keep parent folders, as many as it takes to tell them
    // apart; a unique name is cut down to the file name.
    QTest::newRow("one repeated name") << QStringList{"/a/x.pes", "/b/y.pes", "/c/x.pes"}
                                       << QStringList{"a/x.pes", "y.pes", "c/x.pes"};
    QTest::newRow("all unique") << QStringList{"/a/x.pes", "/a/y.pes"}
                                << QStringList{"x.pes", "y.pes"};
    // Both share the folder q, so two folders are needed: a/q/x.pes and b/q/x.pes.
    QTest::newRow("deeper difference") << QStringList{"/p/a/q/x.pes", "/p/b/q/x.pes", "z.pes"}
                                       << QStringList{"a/q/x.pes", "b/q/x.pes", "z.pes"};
    QTest::newRow("empty") << QStringList{} << QStringList{};
}

void TestFileTools::shortenPaths()
{
    QFETCH(QStringList, paths);
    QFETCH(QStringList, expected);
    QCOMPARE(FileTools::shortenPaths(paths), expected);
}

void TestFileTools::shortenPathsForIdenticalFilenames()
{
    // Parent folders are added from the end of each path until the paths differ.
    QCOMPARE(FileTools::shortenPathsForIdenticalFilenames({"/x/red/rose.pes", "/y/blue/rose.pes"}),
             (QStringList{"red/rose.pes", "blue/rose.pes"}));
    // Identical paths can never be told apart and come back unchanged.
    QCOMPARE(FileTools::shortenPathsForIdenticalFilenames({"/a/rose.pes", "/a/rose.pes"}),
             (QStringList{"/a/rose.pes", "/a/rose.pes"}));
    // A shorter path runs out while the other keeps growing.
    QCOMPARE(FileTools::shortenPathsForIdenticalFilenames({"rose.pes", "/b/c/rose.pes"}),
             (QStringList{"rose.pes", "c/rose.pes"}));
}

void TestFileTools::replaceDirectoriesByContent()
{
    const QString folder = mRoot + QStringLiteral("/designs");
    makeFile(folder + QStringLiteral("/a.pes"));
    makeFile(folder + QStringLiteral("/b.txt"));
    makeFile(folder + QStringLiteral("/.hidden.pes"));
    makeFile(folder + QStringLiteral("/sub/c.PES"));
    makeFile(mRoot + QStringLiteral("/single.pes"));
    // The inputs are a folder with a trailing slash, a file with a doubled slash and a name that
    // does not exist.
    const QStringList result = FileTools::replaceDirectoriesByContent(
        {folder + QStringLiteral("/"), mRoot + QStringLiteral("//single.pes"),
         mRoot + QStringLiteral("/other.txt")},
        {"*.pes"});
    // Named files come first, since folder contents are appended behind the work list.
    QCOMPARE(result,
             (QStringList{mRoot + QStringLiteral("/single.pes"), folder + QStringLiteral("/a.pes"),
                          folder + QStringLiteral("/sub/c.PES")}));
    // With no patterns, no file matches.
    QVERIFY(FileTools::replaceDirectoriesByContent({folder}, {}).isEmpty());
}

void TestFileTools::replaceDirectoriesByContentStaysInTree()
{
    const QString outside = mRoot + QStringLiteral("/outside");
    makeFile(outside + QStringLiteral("/foreign.pes"));
    const QString tree = mRoot + QStringLiteral("/tree");
    makeFile(tree + QStringLiteral("/own.pes"));
    QVERIFY(QFile::link(outside, tree + QStringLiteral("/away")));
    // The loop link points back at the tree, so a walk that entered links would never end.
    QVERIFY(QFile::link(tree, tree + QStringLiteral("/loop")));
    QVERIFY(QFile::link(outside + QStringLiteral("/foreign.pes"),
                        tree + QStringLiteral("/linked.pes")));
    // Exactly two entries with own.pes among them: a walk through the loop link would list own.pes
    // again and again.
    QCOMPARE(FileTools::replaceDirectoriesByContent({tree}, {"*.pes"}).size(), 2);
    QVERIFY(FileTools::replaceDirectoriesByContent({tree}, {"*.pes"})
                .contains(tree + QStringLiteral("/own.pes")));
    // A link the caller names is entered.
    QCOMPARE(FileTools::replaceDirectoriesByContent({tree + QStringLiteral("/away")}, {"*.pes"}),
             QStringList{tree + QStringLiteral("/away/foreign.pes")});
}

void TestFileTools::normalizePath()
{
    const QString decomposed = QStringLiteral("/d/Rose\u0301.pes");
    const QString composed = QStringLiteral("/d/Ros\u00e9.pes");
    QVERIFY(decomposed != composed);
    // The spelling with e and a combining accent becomes the composed one when no file on disk is
    // in the way; a composed path stays as it is.
    QCOMPARE(FileTools::normalizePath(decomposed), composed);
    QCOMPARE(FileTools::normalizePath(composed), composed);
    QVERIFY(!FileTools::isNormalizedPath(decomposed));
    // isNormalizedPath judges the spelling alone, even when the decomposed file exists on disk.
    QVERIFY(FileTools::isNormalizedPath(composed));
}

void TestFileTools::normalizePathNeverSwapsFiles()
{
    const QString composed = mRoot + QStringLiteral("/Ros\u00e9.pes");
    const QString decomposed = mRoot + QStringLiteral("/Rose\u0301.pes");
    // Only the decomposed spelling is on disk: the composed path would name nothing.
    makeFile(decomposed, "decomposed");
    // Left as it is, since the composed path would name nothing on disk; the spelling still counts
    // as not normalized.
    QCOMPARE(FileTools::normalizePath(decomposed), decomposed);
    QVERIFY(!FileTools::isNormalizedPath(decomposed));
    // Twins: each spelling keeps leading to its own file.
    makeFile(composed, "composed");
    QCOMPARE(contentOf(FileTools::normalizePath(decomposed)), QByteArray("decomposed"));
    QCOMPARE(contentOf(FileTools::normalizePath(composed)), QByteArray("composed"));
    // Only the composed spelling is on disk: a decomposed name of it becomes composed.
    QVERIFY(QFile::remove(decomposed));
    // Once only the composed file exists, the decomposed spelling is turned into the composed one.
    QCOMPARE(FileTools::normalizePath(decomposed), composed);
}

QY_TEST_GUILESS_MAIN(TestFileTools)
#include "test_filetools.moc"
