/*
 * Tests EmbroideryGridModel against files from a CatalogFixture. Each case builds a model, gives
 * it a file list with setFiles, then reads roles through model indexes or records dataChanged with
 * a QSignalSpy. The cases fix which rows repaint, and with which roles, when a preview arrives, an
 * observed file changes, the unit setting flips or a favorite is edited through setData. A file is
 * observed only after one of its rows has been read, and a later setFiles drops that observation.
 * Units live in GlobalSettings, which every case shares, so a case that switches to imperial
 * switches back before it returns.
 */
#include "browser/EmbroideryGridModel.h"
#include "browser_fixture.h"

#include "catalog/GlobalSettings.h"
#include "catalog/LocaleAwareFunctions.h"
#include "support/TempHome.h"
#include "support/UnreadableFile.h"
#include "preview/PreviewCache.h"
#include "support/main/TestMain.h"

#include <cerrno>

#include <QDir>
#include <QSignalSpy>
#include <QTest>

namespace {

// Returns the row of the top-left index (argument 0) of each recorded dataChanged emission, in
// emission order, so a case can compare which rows were repainted as one list.
QList<int> changedRows(const QSignalSpy& spy)
{
    QList<int> rows;
    for (const QList<QVariant>& emission : spy)
        rows.append(emission.at(0).toModelIndex().row());
    return rows;
}

} // namespace

// mHome supplies the folder in which unreadableDesignsTooltipSaysWhy creates its locked design.
class TestGridModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rolesOfARow_data();
    void rolesOfARow();
    void emptyModelEmitsNothingOnUnitsChange();
    void sameFileTwiceStandsInTwoRows();
    void previewOfHiddenFileChangesNothing();
    void askedRowsAreObservedAndRepaintedOnRename();
    void newFilesDropOldObservers();
    void favoriteRoleEditsTheFlag();
    void unitsChangeRepaintsSizeTexts();
    void unreadableDesignsTooltipSaysWhy();

private:
    TempHome mHome;
};

void TestGridModel::initTestCase()
{
    // Metric units are set before any case runs, so size texts read in millimetres, as the
    // rolesOfARow data expects.
    GlobalSettings settings;
    settings.setImperialUnits(false);
}

void TestGridModel::rolesOfARow_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sizeText");

    // The width 100.4 is shown as 100mm, so the size text shows whole millimetres.
    QTest::newRow("known size") << "/d/Rose.pes" << QSizeF(100.4, 50) << "Rose.pes"
                                << "100mm x 50mm";
    // A negative size stands for an unknown one and gives an empty size text; the name keeps its
    // space and the upper-case extension.
    QTest::newRow("unknown size") << "/d/x y.DST" << QSizeF(-1, -1) << "x y.DST"
                                  << "";
    // The name is everything after the folder, so both dots stay in it.
    QTest::newRow("two dots") << "/d/a.b.jef" << QSizeF(10, 20) << "a.b.jef"
                              << "10mm x 20mm";
}

void TestGridModel::rolesOfARow()
{
    QFETCH(QString, path);
    QFETCH(QSizeF, size);
    QFETCH(QString, name);
    QFETCH(QString, sizeText);

    CatalogFixture catalog;
    IFilePtr file = catalog.add(path, size);
    EmbroideryGridModel model(nullptr);
    model.setFiles({file});
    const QModelIndex index = model.index(0);
    QCOMPARE(index.data(EmbroideryGridModel::FileNameRole).toString(), name);
    QCOMPARE(index.data(EmbroideryGridModel::SizeTextRole).toString(), sizeText);
    QCOMPARE(index.data(EmbroideryGridModel::FavoriteRole).toBool(), false);
    // The model gives no DisplayRole or DecorationRole data of its own. Row 1 lies past the single
    // file, so it has no data, fileAt returns null for it and for -1, and a row has no children.
    QVERIFY(!index.data(Qt::DisplayRole).isValid());
    QVERIFY(!index.data(Qt::DecorationRole).isValid());
    QVERIFY(!model.index(1).data(EmbroideryGridModel::FileNameRole).isValid());
    QVERIFY(model.fileAt(0) == file);
    QVERIFY(model.fileAt(1).isNull());
    QVERIFY(model.fileAt(-1).isNull());
    QCOMPARE(model.rowCount(index), 0);
}

void TestGridModel::emptyModelEmitsNothingOnUnitsChange()
{
    EmbroideryGridModel model(nullptr);
    // With zero rows there is no range to report, so a units change must emit nothing.
    model.setFiles({});
    QCOMPARE(model.rowCount(), 0);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.onGlobalSettingsChanged();
    QCOMPARE(changed.size(), 0);
}

void TestGridModel::sameFileTwiceStandsInTwoRows()
{
    CatalogFixture catalog;
    const IFileList files = catalog.addAll({"/d/a.pes", "/d/b.pes"});
    EmbroideryGridModel model(nullptr);
    // File a stands in rows 0 and 2, and file b in row 1.
    model.setFiles({files.at(0), files.at(1), files.at(0)});
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.rowsForFiles({files.at(0)}), (QList<int>{0, 2}));
    // Rows come back in ascending order, and each time a file is asked for its rows are listed
    // again: b twice gives row 1 twice, and a adds 0 and 2, so the result is 0, 1, 1, 2.
    QCOMPARE(model.rowsForFiles({files.at(1), files.at(0), files.at(1)}), (QList<int>{0, 1, 1, 2}));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // A preview repaints each row that shows the file, one emission per row, and names
    // DecorationRole as the only changed role.
    model.previewAvailable(files.at(0));
    QCOMPARE(changedRows(changed), (QList<int>{0, 2}));
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{Qt::DecorationRole});
}

void TestGridModel::previewOfHiddenFileChangesNothing()
{
    CatalogFixture catalog;
    const IFileList files = catalog.addAll({"/d/a.pes", "/d/b.pes"});
    EmbroideryGridModel model(nullptr);
    model.setFiles({files.at(0)});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // A file outside the list matches no row, so its preview emits nothing.
    model.previewAvailable(files.at(1));
    QCOMPARE(changed.size(), 0);
    QVERIFY(model.rowsForFiles({files.at(1)}).isEmpty());
}

void TestGridModel::askedRowsAreObservedAndRepaintedOnRename()
{
    CatalogFixture catalog;
    const IFileList files = catalog.addAll({"/d/a.pes", "/d/b.pes", "/d/c.pes"});
    EmbroideryGridModel model(nullptr);
    model.setFiles({files.at(0), files.at(1), files.at(0), files.at(2)});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    files.at(0)->setAbsoluteFilePath("/d/a2.pes");
    // The rename is not seen, because no row had been read and so no file was observed.
    QCOMPARE(changed.size(), 0); // nothing was asked yet, nothing is observed

    // Reading any role of row 2 (file a) or row 3 (file c) starts observing that file. A later
    // change to a then repaints both of its rows, 0 and 2, with an empty role list, which
    // dataChanged takes to mean all roles.
    model.index(2).data(Qt::DisplayRole);
    model.index(3).data(EmbroideryGridModel::FavoriteRole);
    files.at(0)->setAbsoluteFilePath("/d/a3.pes");
    QCOMPARE(changedRows(changed), (QList<int>{0, 2}));
    QVERIFY(changed.at(0).at(2).value<QList<int>>().isEmpty());
    changed.clear();
    // Each change to c repaints row 3, so two changes give 3, 3. Row 1 was never read, so b's size
    // change adds nothing.
    files.at(2)->setDesignSize(QSizeF(4, 4));
    files.at(2)->setContentHash(QByteArray(16, 'x'));
    files.at(1)->setDesignSize(QSizeF(4, 4));
    QCOMPARE(changedRows(changed), (QList<int>{3, 3}));
}

void TestGridModel::newFilesDropOldObservers()
{
    CatalogFixture catalog;
    const IFileList files = catalog.addAll({"/d/a.pes", "/d/b.pes"});
    EmbroideryGridModel model(nullptr);
    model.setFiles({files.at(0)});
    model.index(0).data(EmbroideryGridModel::FileNameRole);
    // setFiles replaces the list and drops the observation of a made by the read above, so a's
    // later change emits nothing.
    model.setFiles({files.at(1)});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    files.at(0)->setDesignSize(QSizeF(9, 9));
    QCOMPARE(changed.size(), 0);
}

void TestGridModel::favoriteRoleEditsTheFlag()
{
    CatalogFixture catalog;
    IFilePtr file = catalog.add("/d/a.pes");
    file->setFavorite(true);
    // The stack is cleared so that the undo below can only reverse the edit made through the
    // model.
    catalog.project->undoStack()->clear();
    EmbroideryGridModel model(nullptr);
    model.setFiles({file});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Writing FavoriteRole changes the file's flag, repaints the row once and puts the edit on the
    // project's undo stack.
    QVERIFY(model.setData(model.index(0), false, EmbroideryGridModel::FavoriteRole));
    QVERIFY(!file->isFavorite());
    QCOMPARE(changed.size(), 1);
    // Any other role, or a row past the end, is refused and leaves the flag as it was.
    QVERIFY(!model.setData(model.index(0), true, EmbroideryGridModel::FileNameRole));
    QVERIFY(!model.setData(model.index(5), true, EmbroideryGridModel::FavoriteRole));
    QVERIFY(!file->isFavorite());
    catalog.project->undoStack()->undo();
    QVERIFY(file->isFavorite());
}

void TestGridModel::unitsChangeRepaintsSizeTexts()
{
    CatalogFixture catalog;
    const IFileList files = catalog.addAll({"/d/a.pes", "/d/b.pes"});
    // 254 x 127 mm is 10 x 5 inches, so the imperial text differs from the metric one.
    files.at(0)->setDesignSize(QSizeF(254, 127));
    EmbroideryGridModel model(nullptr);
    model.setFiles(files);
    {
        GlobalSettings settings;
        settings.setImperialUnits(true);
    }
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.onGlobalSettingsChanged();
    // A single emission covers rows 0 to 1 and names only SizeTextRole, even though file b has no
    // known size.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(),
             QList<int>{EmbroideryGridModel::SizeTextRole});
    QCOMPARE(model.index(0).data(EmbroideryGridModel::SizeTextRole).toString(),
             LocaleAwareFunctions::toString(QSizeF(254, 127), true));
    GlobalSettings settings;
    // Metric is restored, because the setting outlives this case.
    settings.setImperialUnits(false);
}

// The tile of a design the user may not read is the error tile; its tooltip says why, in the
// system's words, under the name.
void TestGridModel::unreadableDesignsTooltipSaysWhy()
{
    // The locked design lives in its own folder under the temporary home.
    const QString folder = mHome.filePath(QStringLiteral("designs"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/locked.dst");
    QString why;
    if (!makeUnreadableFile(path, QByteArray("LA:locked"), &why))
        QSKIP(qPrintable(why));
    CatalogFixture catalog;
    IFilePtr file = catalog.add(path, QSizeF(-1, -1));
    EmbroideryGridModel model(nullptr);
    model.setFiles({file});
    const QModelIndex index = model.index(0);
    // Before any preview is asked for, the tooltip is the file name alone.
    QCOMPARE(index.data(Qt::ToolTipRole).toString(), QStringLiteral("locked.dst"));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    PreviewCache* cache = PreviewCache::instance();
    // Asking the shared cache for a 200-pixel preview, with the model as receiver, starts the
    // load. A dataChanged within 20 seconds shows that the load has ended.
    cache->previewImage(file, 200, &model);
    QVERIFY(changed.wait(20000));
    // The failed load leaves the error tile in the cache, and the tooltip adds the system's text
    // for EACCES on a second line.
    QCOMPARE(cache->previewImage(file, 200, &model), cache->errorTile());
    QCOMPARE(index.data(Qt::ToolTipRole).toString(),
             QStringLiteral("locked.dst\nCannot be read: ") + qt_error_string(EACCES));
    // Clearing the cache forgets the failure, so the tooltip is the name alone again.
    cache->clear();
    QCOMPARE(index.data(Qt::ToolTipRole).toString(), QStringLiteral("locked.dst"));
}

QY_TEST_MAIN(TestGridModel)
#include "test_grid_model.moc"
