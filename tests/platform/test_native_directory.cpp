#include "platform/NativeDirectory.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Makes one entry named "entry" in the folder: "file", "folder", "fifo", or "link:" and the
// name of what it points at ("file", "folder" or "nothing"), made beside it.
bool makeEntry(const QString& folder, const QString& kind)
{
    const QString path = folder + "/entry";
    if (kind == "file" || kind == "link:file") {
        QFile file(folder + (kind == "file" ? "/entry" : "/file"));
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    if (kind == "folder")
        return QDir().mkpath(path);
    if (kind == "link:folder" && !QDir().mkpath(folder + "/folder"))
        return false;
    if (kind == "fifo")
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind.startsWith("link:"))
        return QFile::link(folder + "/" + kind.mid(5), path);
    return true;
}

} // namespace

class TestNativeDirectory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void kinds_data();
    void kinds();
    void namesAsStored();
    void missingFolder();
};

void TestNativeDirectory::kinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("expected");
    QTest::newRow("file") << "file" << int(NativeDirectory::EntryKind::File);
    QTest::newRow("folder") << "folder" << int(NativeDirectory::EntryKind::Folder);
    QTest::newRow("link to a file") << "link:file" << int(NativeDirectory::EntryKind::File);
    QTest::newRow("link to a folder") << "link:folder" << int(NativeDirectory::EntryKind::Folder);
    QTest::newRow("dangling link") << "link:nothing" << int(NativeDirectory::EntryKind::Other);
    QTest::newRow("pipe") << "fifo" << int(NativeDirectory::EntryKind::Other);
}

// The kind the listing tells and the kind of the path examined on its own agree.
void TestNativeDirectory::kinds()
{
    QFETCH(QString, kind);
    QFETCH(int, expected);
    QTemporaryDir dir;
    QVERIFY(makeEntry(dir.path(), kind));
    QList<NativeDirectory::Entry> entries;
    QVERIFY(NativeDirectory::entries(dir.path(), entries));
    const auto entry =
        std::find_if(entries.cbegin(), entries.cend(),
                     [](const NativeDirectory::Entry& e) { return e.name == "entry"; });
    QVERIFY(entry != entries.cend());
    QCOMPARE(int(entry->kind), expected);
    QCOMPARE(int(NativeDirectory::kindOf(dir.filePath("entry"))), expected);
}

void TestNativeDirectory::namesAsStored()
{
    QTemporaryDir dir;
    const QStringList names = {QString::fromUtf8("ros\u00e9.pes"),
                               QString::fromUtf8("rose\u0301.pes"), ".hidden"};
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QList<NativeDirectory::Entry> entries;
    QVERIFY(NativeDirectory::entries(dir.path(), entries));
    QStringList listed;
    for (const NativeDirectory::Entry& entry : entries)
        listed.append(entry.name);
    QStringList plain;
    QVERIFY(NativeDirectory::entryNames(dir.path(), plain));
    listed.sort();
    plain.sort();
    QStringList expected = names;
    expected.sort();
    QCOMPARE(listed, expected);
    QCOMPARE(plain, expected);
}

void TestNativeDirectory::missingFolder()
{
    QTemporaryDir dir;
    QList<NativeDirectory::Entry> entries = {{"stale", NativeDirectory::EntryKind::File}};
    QVERIFY(!NativeDirectory::entries(dir.filePath("missing"), entries));
    QVERIFY(entries.isEmpty());
    QCOMPARE(int(NativeDirectory::kindOf(dir.filePath("missing"))),
             int(NativeDirectory::EntryKind::Other));
}

QY_TEST_GUILESS_MAIN(TestNativeDirectory)
#include "test_native_directory.moc"
