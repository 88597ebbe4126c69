/*
 * Tests for DirectoryModel, built over a CatalogFixture project and flattened by dump into one
 * line per row. The tree_data rows fix how watched folders and file paths turn into rows:
 * intermediate folders, leaves, sorting and nested watched folders. Other tests check how a
 * missing folder is shown, that indexForPath matches only exact paths, that refresh reads new
 * files and folders, and that the old tree stays visible in the pauses while a refresh gathers
 * folders.
 */
#include "browser/DirectoryModel.h"
#include "browser_fixture.h"

#include "foundation/PausePoints.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QTest>

namespace {

// The tree as lines of "depth text | path".
QStringList dump(const DirectoryModel& model, const QModelIndex& parent = {}, int depth = 0)
{
    QStringList lines;
    // The walk goes depth first, each row followed by its children, so the list order is the order
    // shown on screen.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        // Two spaces per level; for example, row b under /a at depth 1 becomes "  b | /a/b".
        lines.append(QString(depth * 2, QLatin1Char(' ')) + index.data().toString() + " | " +
                     model.absoluteFilePath(index));
        lines += dump(model, index, depth + 1);
    }
    return lines;
}

} // namespace

class TestDirectoryModel : public QObject
{
    Q_OBJECT

private slots:
    void tree_data();
    void tree();
    void missingFolderIsGreyedWithoutChildren();
    void indexForPathIsExact();
    void refreshReplacesTheTree();
    void treeStaysWhileTheFoldersAreGathered();

private:
    TempHome mHome;
};

void TestDirectoryModel::tree_data()
{
    QTest::addColumn<QStringList>("smartFolders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("expected");

    // /a/b holds no file itself but still gets a row, because /a/b/c below it does.
    QTest::newRow("intermediate folders")
        << QStringList{"/a"} << QStringList{"/a/x.pes", "/a/b/c/y.pes"}
        << QStringList{"a | /a", "  b | /a/b", "    c | /a/b/c"};
    // A watched folder with no files is a leaf, and its text is the last part of its path.
    QTest::newRow("empty smart folder is a leaf")
        << QStringList{"/lib/Empty"} << QStringList{} << QStringList{"Empty | /lib/Empty"};
    // /ab/r.pes does not land under /a, because paths are matched by whole parts and not by
    // leading characters; /z is outside every watched folder.
    QTest::newRow("files outside add nothing")
        << QStringList{"/a"} << QStringList{"/z/q.pes", "/ab/r.pes"} << QStringList{"a | /a"};
    // Case does not decide the order: Alpha, beta, zeta.
    QTest::newRow("locale-aware order")
        << QStringList{"/m/zeta", "/m/Alpha", "/m/beta"} << QStringList{}
        << QStringList{"Alpha | /m/Alpha", "beta | /m/beta", "zeta | /m/zeta"};
    // Numbers are compared by value, so folder1 comes before Folder2 and Folder2 before folder10,
    // while a plain compare of characters would put folder10 before Folder2.
    QTest::newRow("children in sorted order")
        << QStringList{"/a"}
        << QStringList{"/a/folder10/1.pes", "/a/Folder2/1.pes", "/a/folder1/x/1.pes"}
        << QStringList{"a | /a", "  folder1 | /a/folder1", "    x | /a/folder1/x",
                       "  Folder2 | /a/Folder2", "  folder10 | /a/folder10"};
    // /a/b appears under /a with c below it, and again as a top-level row without children, so c
    // is shown only once.
    QTest::newRow("nested smart folders show a folder once")
        << QStringList{"/a", "/a/b"} << QStringList{"/a/b/c/1.pes"}
        << QStringList{"a | /a", "  b | /a/b", "    c | /a/b/c", "b | /a/b"};
    // A folder whose real name ends in [missing] is shown exactly as it is named.
    QTest::newRow("names that look like markers")
        << QStringList{"/s"} << QStringList{"/s/old [missing]/1.pes"}
        << QStringList{"s | /s", "  old [missing] | /s/old [missing]"};
}

// Besides the rows, the model has a single column headed Directories.
void TestDirectoryModel::tree()
{
    QFETCH(QStringList, smartFolders);
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);

    CatalogFixture catalog;
    catalog.project->setSmartFolders(smartFolders, "add directory");
    catalog.addAll(files);
    DirectoryModel model(catalog.project);
    QCOMPARE(dump(model), expected);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Directories"));
}

// A missing folder keeps its row with the marker in its text but loses /gone/sub. It alone gets
// the disabled text colour and an icon; a present folder has no foreground data at all.
void TestDirectoryModel::missingFolderIsGreyedWithoutChildren()
{
    CatalogFixture catalog;
    catalog.project->setSmartFolders({"/gone", "/here"}, "add directory");
    catalog.addAll({"/gone/sub/1.pes", "/here/2.pes"});
    catalog.setMissing({"/gone"});
    DirectoryModel model(catalog.project);
    QCOMPARE(dump(model), (QStringList{"gone [missing] | /gone", "here | /here"}));
    const QModelIndex gone = model.indexForPath("/gone");
    QCOMPARE(gone.data(Qt::ForegroundRole).value<QBrush>().color(),
             QApplication::palette().color(QPalette::Disabled, QPalette::Text));
    QVERIFY(!model.indexForPath("/here").data(Qt::ForegroundRole).isValid());
    QVERIFY(!gone.data(Qt::DecorationRole).value<QIcon>().isNull());
}

// Lookup is exact: a trailing slash, other case or a bare name finds nothing. The top-level /a is
// row 0, and an invalid index maps to an empty path.
void TestDirectoryModel::indexForPathIsExact()
{
    CatalogFixture catalog;
    catalog.project->setSmartFolders({"/a"}, "add directory");
    catalog.addAll({"/a/b/c/1.pes"});
    DirectoryModel model(catalog.project);
    QCOMPARE(model.absoluteFilePath(model.indexForPath("/a/b/c")), QString("/a/b/c"));
    QCOMPARE(model.indexForPath("/a").row(), 0);
    QVERIFY(!model.indexForPath("/a/").isValid());
    QVERIFY(!model.indexForPath("/A").isValid());
    QVERIFY(!model.indexForPath("c").isValid());
    QVERIFY(model.absoluteFilePath(QModelIndex()).isEmpty());
}

// Both changes come after the model is built; after refresh the new file's folder /a/c and the new
// watched folder /d both appear.
void TestDirectoryModel::refreshReplacesTheTree()
{
    CatalogFixture catalog;
    catalog.project->setSmartFolders({"/a"}, "add directory");
    catalog.addAll({"/a/b/1.pes"});
    DirectoryModel model(catalog.project);
    catalog.addAll({"/a/c/1.pes"});
    catalog.project->setSmartFolders({"/a", "/d"}, "add directory");
    model.refresh();
    QCOMPARE(dump(model), (QStringList{"a | /a", "  b | /a/b", "  c | /a/c", "d | /d"}));
    QVERIFY(model.indexForPath("/a/c").isValid());
}

// Gathering the folders of a large catalog takes a while, and the window may paint meanwhile:
// it shows the tree as it was until the new one is made.
void TestDirectoryModel::treeStaysWhileTheFoldersAreGathered()
{
    CatalogFixture catalog;
    catalog.project->setSmartFolders({"/a"}, "add directory");
    catalog.addAll({"/a/b/1.pes", "/a/b/2.pes"});
    DirectoryModel model(catalog.project);
    const QStringList before = dump(model);
    catalog.addAll({"/a/c/1.pes"});
    QStringList shownInPauses;
    {
        // Each time the pause callback runs, it appends one full dump of the model as it looks at
        // that moment.
        const PausePoints::Scope pauses(std::chrono::milliseconds(0),
                                        [&] { shownInPauses.append(dump(model)); });
        model.refresh();
    }
    // At least one pause must occur, or the loop below would check nothing.
    QVERIFY(!shownInPauses.isEmpty());
    // The pauses' dumps are joined into one list, so it is read in chunks of before.size() lines,
    // here 2 (a and a/b); each chunk must be the old tree, not a partial new one.
    for (qsizetype at = 0; at < shownInPauses.size(); at += before.size())
        QCOMPARE(shownInPauses.mid(at, before.size()), before);
    QCOMPARE(dump(model), (QStringList{"a | /a", "  b | /a/b", "  c | /a/c"}));
}

QY_TEST_MAIN(TestDirectoryModel)
#include "test_directory_model.moc"
