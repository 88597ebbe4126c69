// Undo and Redo of the folder steps, and restores, in the program's window: the catalog
// follows the disk, and the grid always shows a folder of the library.
#include "app/LibraryOperations.h"
#include "app/MainWindow.h"
#include "app/ProgressDialog.h"
#include "app/QuilloryApplication.h"
#include "window_fixture.h"

#include "browser/CenterView.h"
#include "browser/DirectoriesBox.h"
#include "browser/DirectoryModel.h"
#include "browser/EmbroideryGridModel.h"
#include "browser/GridListView.h"
#include "browser/LeftSidebar.h"
#include "browser/PreviewBrowser.h"
#include "browser/PropertiesBox.h"
#include "browser/RightSidebar.h"
#include "app/StatusBar.h"
#include "catalog/ISelectionModel.h"
#include "editors/PropertyStringMultilineEdit.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/GlobalSettings.h"
#include "catalog/IFilterModel.h"
#include "catalog/File.h"
#include "catalog/Project.h"
#include "properties/GUndoStack.h"
#include "catalog/controller/ProjectController.h"
#include "editors/GTreeView.h"
#include "preview/PreviewCache.h"
#include "support/EventWaits.h"
#include "support/TempHome.h"
#include "tests/preview/preview_fixture.h"
#include "uikit/GAction.h"
#include "uikit/GMessageBox.h"
#include "support/main/TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

// Every question of the window answered with Yes.
void answerYes(GMessageBox& box)
{
    if (QAbstractButton* yes = box.box().button(QMessageBox::Yes))
        yes->click();
}

QStringList sortedRecordPaths(const Project& project)
{
    QStringList paths;
    for (const IFilePtr& file : project.files())
        paths.append(file->absoluteFilePath());
    paths.sort();
    return paths;
}

IFilePtr recordAt(const Project& project, const QString& path)
{
    for (const IFilePtr& file : project.files()) {
        if (file->absoluteFilePath() == path)
            return file;
    }
    return {};
}

} // namespace

class TestFolderStepsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(mHome.isValid());
        registerDataModelPrototypes();
        // The designs here need no pictures: the folders and records are under test.
        PreviewCache::instance()->paused = true;
    }
    void init() { mDesigns = windowtest::freshFolders(mHome, ++mRun); }
    void cleanup() { windowtest::closeWindow(mWindow); }
    void cleanupTestCase() { PreviewCache::shutdown(); }

    // A folder step undone or redone after designs were deleted, added and changed on disk:
    // the folders it brings back hold what the disk holds, and the designs still there keep
    // their notes and tags.
    void folderStepsFollowTheDisk_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("gone");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QStringList>("expected");
        const QStringList both = {"a/lily.dst", "a/rose.dst", "a/sub/iris.dst",
                                  "a/sub/violet.dst", "b/daisy.dst"};
        QTest::newRow("removal undone")
            << "undo removal" << "a/tulip.dst" << "a/lily.dst" << "a/sub/iris.dst" << both;
        QTest::newRow("addition redone")
            << "redo addition" << "a/tulip.dst" << "a/lily.dst" << "a/sub/iris.dst" << both;
        QTest::newRow("addition of the parent undone")
            << "undo parent addition" << "a/sub/iris.dst" << "a/sub/lily.dst"
            << "a/sub/violet.dst" << QStringList{"a/sub/lily.dst", "a/sub/violet.dst"};
    }
    void folderStepsFollowTheDisk()
    {
        QFETCH(QString, step);
        QFETCH(QString, gone);
        QFETCH(QString, added);
        QFETCH(QString, changed);
        QFETCH(QStringList, expected);
        for (const char* name : {"a/rose.dst", "a/tulip.dst", "a/sub/iris.dst",
                                 "a/sub/violet.dst", "b/daisy.dst"})
            pvtest::writeFile(path(name), pvtest::dstDesign(20, qHash(QByteArray(name)) % 50));
        openWindow();
        const QString noted = changed;
        auto annotate = [this, &noted] {
            IFilePtr record = recordAt(*project(), path(noted));
            QVERIFY(record);
            // Set as before the steps, so that the steps are the stack's last.
            record->notesProp()->setValueWithoutUndoAndAnnounceChange(
                QStringLiteral("gift for Anna"));
            record->tagsProp()->setValueWithoutUndoAndAnnounceChange({QStringLiteral("flowers")});
        };
        if (step == "undo removal") {
            mWindow->addFolders({path("a"), path("b")});
            annotate();
            filter()->setDirectory(path("a"));
            mWindow->removeSelectedDirectory();
            QCOMPARE(project()->smartFolders(), QStringList{path("b")});
        } else if (step == "redo addition") {
            mWindow->addFolders({path("b")});
            mWindow->addFolders({path("a")});
            annotate();
            filter()->setDirectory(path("a"));
            undo();
            QCOMPARE(project()->smartFolders(), QStringList{path("b")});
        } else {
            mWindow->addFolders({path("a/sub")});
            annotate();
            mWindow->addFolders({path("a")});
            filter()->setDirectory(path("a"));
        }

        QVERIFY(QFile::remove(path(gone)));
        pvtest::writeFile(path(added), pvtest::dstDesign(30, 7));
        pvtest::writeFile(path(changed), pvtest::dstDesign(60, 8));
        const qint64 changedSize = QFileInfo(path(changed)).size();

        if (step == "redo addition")
            redo();
        else
            undo();
        QStringList expectedPaths;
        for (const QString& name : expected)
            expectedPaths.append(path(name));
        QTRY_COMPARE(sortedRecordPaths(*project()), expectedPaths);
        QTRY_VERIFY(!mWindow->libraryOperations()->isBusy());
        const IFilePtr kept = recordAt(*project(), path(noted));
        QCOMPARE(kept->notes(), QStringLiteral("gift for Anna"));
        QCOMPARE(kept->tags(), QStringList{QStringLiteral("flowers")});
        QCOMPARE(qint64(kept->fileSize()), changedSize);
        QVERIFY(project()->missingSmartFolders().isEmpty());

        // The catalog as written holds what the window shows.
        QVERIFY(mWindow->projectController()->saveProjectIfModified());
        Project saved;
        saved.load(mWindow->projectController()->projectFilePath());
        QCOMPARE(sortedRecordPaths(saved), expectedPaths);

        // And the way back: the step's other side is the disk's as well.
        if (step == "redo addition")
            undo();
        else
            redo();
        if (step != "undo parent addition") {
            QTRY_COMPARE(sortedRecordPaths(*project()), QStringList{path("b/daisy.dst")});
        } else {
            // The added folder again: what lies there now, nothing that went before.
            QTRY_VERIFY(!sortedRecordPaths(*project()).contains(path(gone)));
            QTRY_VERIFY(sortedRecordPaths(*project()).contains(path(added)));
        }
    }

    // An undo while another operation holds the library: the folder it brings back is set
    // against the disk once that operation has ended, not in the middle of it.
    void folderStepUndoneDuringAnOperationFollowsTheDiskAfterIt()
    {
        openOnFolderA({"a/rose.dst", "a/tulip.dst"});
        mWindow->removeSelectedDirectory();
        QVERIFY(QFile::remove(path("a/tulip.dst")));
        {
            LibraryOperations::Busy busy(*mWindow->libraryOperations());
            mWindow->action("undo")->trigger();
            QCOMPARE(project()->smartFolders(), QStringList{path("a")});
            EventWaits::drainPostedEvents();
            QCOMPARE(sortedRecordPaths(*project()),
                     QStringList({path("a/rose.dst"), path("a/tulip.dst")}));
        }
        QTRY_COMPARE(sortedRecordPaths(*project()), QStringList{path("a/rose.dst")});
    }

    // Undoing the addition of the folder the grid shows: the grid shows a folder of the
    // library, chosen in the tree, with its designs.
    void undoingTheAdditionOfTheShownFolder()
    {
        pvtest::writeFile(path("one/a.dst"), pvtest::dstDesign(20, 1));
        pvtest::writeFile(path("one/b.dst"), pvtest::dstDesign(20, 2));
        pvtest::writeFile(path("two/c.dst"), pvtest::dstDesign(20, 3));
        openWindow();
        mWindow->addFolders({path("one")});
        mWindow->addFolders({path("two")});
        filter()->setDirectory(path("two"));
        QTRY_COMPARE(gridRows(), 1);

        undo();
        QCOMPARE(project()->smartFolders(), QStringList{path("one")});
        QTRY_COMPARE(filter()->directoryFilter(), path("one"));
        QCOMPARE(treeSelection(), path("one"));
        QTRY_COMPARE(gridRows(), 2);
    }

    // A restore whose folder is missing, then one whose folder is there: the grid shows the
    // folder of the second, chosen in the tree, with its designs.
    void aSecondRestoreShowsItsFolder()
    {
        pvtest::writeFile(path("here/a.dst"), pvtest::dstDesign(20, 1));
        pvtest::writeFile(path("here/b.dst"), pvtest::dstDesign(20, 2));
        pvtest::writeFile(path("gone/c.dst"), pvtest::dstDesign(20, 3));
        openWindow();
        ProjectController* controller = mWindow->projectController();
        const QString withHere = mHome.filePath(QStringLiteral("here%1.qlb").arg(mRun));
        const QString withGone = mHome.filePath(QStringLiteral("gone%1.qlb").arg(mRun));
        mWindow->addFolders({path("here")});
        QCOMPARE(controller->exportBackup(withHere), QString());
        filter()->setDirectory(path("here"));
        mWindow->removeSelectedDirectory();
        mWindow->addFolders({path("gone")});
        QCOMPARE(controller->exportBackup(withGone), QString());
        QVERIFY(QDir(path("gone")).removeRecursively());

        mOpenAnswer = withGone;
        mWindow->restoreProject();
        QCOMPARE(project()->smartFolders(), QStringList{path("gone")});
        QCOMPARE(filter()->directoryFilter(), path("gone"));
        QTRY_COMPARE(hintTitle(), QStringLiteral("Folder not available:"));

        mOpenAnswer = withHere;
        mWindow->restoreProject();
        QCOMPARE(project()->smartFolders(), QStringList{path("here")});
        QTRY_COMPARE(filter()->directoryFilter(), path("here"));
        QCOMPARE(treeSelection(), path("here"));
        QTRY_COMPARE(gridRows(), 2);
    }

    // Undo after a design left the library outside the history, by a rescan or by the sync
    // after a folder step: the change made to it leaves the history with it (its record is
    // freed; the step used to go on naming it, and Undo crashed the program), the window says
    // so, and Undo and Redo take the steps that are left.
    void undoAfterADesignLeftTheLibrary_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("rescan removes it") << "rescan";
        QTest::newRow("folder step undone without it") << "folder step";
    }
    void undoAfterADesignLeftTheLibrary()
    {
        QFETCH(QString, way);
        openOnFolderA({"a/rose.dst", "a/tulip.dst", "a/lily.dst"});
        QTRY_COMPARE(gridRows(), 3);
        QWeakPointer<IFile> rose = recordAt(*project(), path("a/rose.dst"));
        mWindow->filterSelectionModel()->selection()->setSelection({rose.toStrongRef()});
        typeNotes(QStringLiteral("abc"));
        QCOMPARE(rose.toStrongRef()->notes(), QStringLiteral("abc"));
        // Written, as the window writes after a pause in the typing.
        mWindow->projectController()->saveProjectInBackground();
        mWindow->projectController()->finishPendingSaves();

        QVERIFY(QFile::remove(path("a/rose.dst")));
        if (way == "rescan") {
            QTest::keySequence(grid(), QKeySequence::Refresh);
        } else {
            filter()->setDirectory(path("a"));
            mWindow->removeSelectedDirectory();
            QVERIFY(project()->smartFolders().isEmpty());
            undo();
        }
        QTRY_VERIFY(!mWindow->libraryOperations()->isBusy());
        QTRY_COMPARE(sortedRecordPaths(*project()),
                     QStringList({path("a/lily.dst"), path("a/tulip.dst")}));
        QTRY_VERIFY(rose.isNull());
        // The English plural forms come from the English catalogue, which this test has not.
        const QString note = mWindow->statusBarWidget()->note();
        QVERIFY2(note.startsWith(QStringLiteral("1 change")) && note.endsWith("undone."),
                 qPrintable(note));
        QVERIFY(mWindow->statusBarWidget()->isVisible());

        // What is left of the history: the folder's addition.
        QVERIFY(mWindow->action("undo")->isEnabled());
        undo();
        QTRY_VERIFY(project()->smartFolders().isEmpty());
        QVERIFY(!mWindow->action("undo")->isEnabled());
        undo();
        undo();
        QVERIFY(project()->smartFolders().isEmpty());
        redo();
        QTRY_COMPARE(project()->smartFolders(), QStringList{path("a")});
        QTRY_COMPARE(sortedRecordPaths(*project()),
                     QStringList({path("a/lily.dst"), path("a/tulip.dst")}));
    }

    // Undo and Redo pressed while a rescan runs behind the progress sheet: the sheet says that
    // they are not available, nothing is undone in the middle of the scan, and both work once
    // it is over.
    void undoKeysDuringARescanAreRefusedVisibly()
    {
        openOnFolderA({"a/rose.dst", "a/tulip.dst"});
        // A design the scan adds: it reads it, with a step of progress.
        pvtest::writeFile(path("a/lily.dst"), pvtest::dstDesign(20, 3));
        ProgressDialog* sheet = mWindow->progressDialog();
        // Every step of the scan lets the window handle its events, the keys among them.
        sheet->setClock([now = qint64(0)]() mutable { return now += 1000; });
        QWidget* view = grid();
        QString shown;
        QStringList foldersMeanwhile;
        bool busyMeanwhile = false;
        QTimer::singleShot(0, sheet, [&] {
            // The window manager hands the keyboard to the sheet.
            QApplication::setActiveWindow(sheet);
            QWidget* keys = sheet->focusWidget() ? sheet->focusWidget() : sheet;
            QTest::keySequence(keys, QKeySequence::Undo);
            QTest::keySequence(keys, QKeySequence::keyBindings(QKeySequence::Redo).first());
            busyMeanwhile = mWindow->libraryOperations()->isBusy();
            shown = sheet->refusalLabel()->isVisible() ? sheet->refusalLabel()->text() : QString();
            foldersMeanwhile = project()->smartFolders();
        });
        QTest::keySequence(view, QKeySequence::Refresh);
        QTRY_VERIFY(!mWindow->libraryOperations()->isBusy());
        QVERIFY(busyMeanwhile);
        QCOMPARE(shown, QStringLiteral("Undo and Redo are not available until this is done."));
        QCOMPARE(foldersMeanwhile, QStringList{path("a")});
        QVERIFY(!sheet->refusalLabel()->isVisible());
        undo();
        QTRY_VERIFY(project()->smartFolders().isEmpty());
        redo();
        QTRY_COMPARE(project()->smartFolders(), QStringList{path("a")});
    }

private:
    // The window on a library of the one folder "a", which holds the given designs.
    void openOnFolderA(std::initializer_list<const char*> designs)
    {
        int seed = 0;
        for (const char* name : designs)
            pvtest::writeFile(path(name), pvtest::dstDesign(20, ++seed));
        openWindow();
        mWindow->addFolders({path("a")});
        filter()->setDirectory(path("a"));
    }
    void typeNotes(const QString& text)
    {
        auto* notes = qobject_cast<QTextEdit*>(
            mWindow->rightSidebar()->propertiesBox()->notesEditor()->widget());
        QVERIFY(notes);
        QApplication::setActiveWindow(mWindow);
        QVERIFY(QTest::qWaitForWindowActive(mWindow));
        notes->setFocus();
        QTRY_VERIFY(notes->hasFocus());
        QTest::keyClicks(notes, text);
    }
    void openWindow()
    {
        mWindow = new MainWindow;
        LibraryOperations::Prompts prompts = mWindow->libraryOperations()->prompts();
        prompts.chooseOpenFile = [this](QWidget*, const QString&, const QString&) {
            return mOpenAnswer;
        };
        prompts.runBox = &answerYes;
        mWindow->libraryOperations()->setPrompts(prompts);
        mWindow->show();
        QApplication::setActiveWindow(mWindow);
        QVERIFY(QTest::qWaitForWindowActive(mWindow));
    }
    // The keys of Undo and Redo, pressed in the grid.
    void undo() { QTest::keySequence(grid(), QKeySequence::Undo); }
    void redo() { QTest::keySequence(grid(), QKeySequence::keyBindings(QKeySequence::Redo).first()); }
    // The progress sheet of an operation took the focus for a while.
    QWidget* grid() const { return windowtest::focusedGrid(mWindow); }
    QString path(const QString& relative) const { return mDesigns + QLatin1Char('/') + relative; }
    Project* project() const { return mWindow->project().data(); }
    IFilterModel* filter() const { return mWindow->filterSelectionModel()->filter(); }
    int gridRows() const { return mWindow->centerView()->previewBrowser()->model()->rowCount(); }
    QString treeSelection() const
    {
        DirectoriesBox* box = mWindow->leftSidebar()->foldersBox();
        const QModelIndexList rows = box->tree()->selectionModel()->selectedRows(0);
        return rows.size() == 1 ? box->model().absoluteFilePath(rows.first()) : QString();
    }
    QString hintTitle() const
    {
        GridListView* view = mWindow->centerView()->previewBrowser()->view();
        auto* panel = view->findChild<QWidget*>(QStringLiteral("hintPanel"));
        return panel && panel->isVisible()
                   ? view->findChild<QLabel*>(QStringLiteral("hintTitle"))->text()
                   : QString();
    }

    TempHome mHome;
    QPointer<MainWindow> mWindow;
    QString mDesigns;
    QString mOpenAnswer;
    int mRun = 0;
};

QY_TEST_MAIN_FUNCTION(TestFolderStepsWindow)
{
    QuilloryApplication app(argc, argv, true);
    TestFolderStepsWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_folder_steps_window.moc"
