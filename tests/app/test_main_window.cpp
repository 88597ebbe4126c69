#include "app/LibraryOperations.h"
#include "app/MainWindow.h"
#include "app/ProgressDialog.h"
#include "app/QuilloryApplication.h"
#include "app/StatusBar.h"

#include "browser/CenterView.h"
#include "browser/EmbroideryGridModel.h"
#include "browser/PreviewBrowser.h"
#include "browser/PropertiesBox.h"
#include "browser/RightSidebar.h"
#include "browser/TagWidget.h"
#include "editors/PropertyStringMultilineEdit.h"
#include "foundation/Error.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/GlobalSettings.h"
#include "catalog/IFilterModel.h"
#include "catalog/ISelectionModel.h"
#include "catalog/Project.h"
#include "catalog/DataModelWriter.h"
#include "catalog/controller/ProjectController.h"
#include "catalog/controller/ZipEntryReader.h"
#include "foundation/FileTools.h"
#include "preview/PreviewCache.h"
#include "preview/RenderDiagnostics.h"
#include "transfer/DropController.h"
#include "properties/GUndoStack.h"
#include "platform/FileManager.h"
#include "support/FileSizeLimit.h"
#include "support/PlainTextBox.h"
#include "support/SessionBuses.h"
#include "support/TempHome.h"
#include "tests/preview/preview_fixture.h"
#include "uikit/GAction.h"
#include "uikit/GMessageBox.h"
#include "support/main/TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>

#include <unistd.h>

namespace {

// The program's application object without its start-up (no launch opens a window of its
// own here), counting the requests to end the program instead of ending it.
class CountingApplication : public QuilloryApplication
{
public:
    CountingApplication(int& argc, char** argv) : QuilloryApplication(argc, argv, true) {}
    int quitRequests = 0;
    void launchNow() { launchAsync(); }

protected:
    void quitEventLoop() override { ++quitRequests; }
};

// The boxes the window shows, and the buttons the test presses in them.
struct Boxes
{
    QStringList press;
    QStringList texts;
    QStringList details;
    std::function<void()> whileOpen;

    void run(GMessageBox& box)
    {
        texts.append(box.box().text());
        details.append(box.box().informativeText());
        // Paths and names in the window's boxes are shown as written.
        QVERIFY(showsPlainText(box.box()));
        if (whileOpen) {
            auto once = std::move(whileOpen);
            whileOpen = nullptr;
            once();
        }
        const QString wanted = press.isEmpty() ? QString() : press.takeFirst();
        const QList<QAbstractButton*> buttons = box.box().buttons();
        for (QAbstractButton* button : buttons) {
            if (!wanted.isEmpty() && button->text() == wanted) {
                button->click();
                return;
            }
        }
    }
};

// Stands in for the disk under a backup: the write waits until the window's thread has served
// a timer after the write began, then writes. A write on the window's own thread waits for a
// timer that cannot come, and gives up after a while.
class BackupGate
{
public:
    CatalogWriter::WriteFunction function()
    {
        return [this](const QString& path, const QByteArray& bytes) {
            {
                std::unique_lock lock(mMutex);
                mWriting = true;
                mServedInTime = mServed.wait_for(lock, std::chrono::seconds(10),
                                                 [this] { return mServing; });
            }
            FileTools::writeAllAtomic(path, bytes);
        };
    }
    bool waitsForTheWindow() const
    {
        std::lock_guard lock(mMutex);
        return mWriting && !mServing;
    }
    void serve()
    {
        std::lock_guard lock(mMutex);
        mServing = true;
        mServed.notify_all();
    }
    bool servedInTime() const
    {
        std::lock_guard lock(mMutex);
        return mServedInTime;
    }

private:
    mutable std::mutex mMutex;
    std::condition_variable mServed;
    bool mWriting = false;
    bool mServing = false;
    bool mServedInTime = false;
};

void touchLater(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)
        || !file.setFileTime(QDateTime::currentDateTime().addSecs(10),
                             QFileDevice::FileModificationTime))
        qFatal("cannot touch %s", qPrintable(path));
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(mHome.isValid());
        registerDataModelPrototypes();
    }
    void init()
    {
        ++mRun;
        mData = mHome.filePath(QStringLiteral("data%1").arg(mRun));
        GlobalSettings().setApplicationDataPath(mData);
        GSettings().remove(QStringLiteral("windowSettings"));
        mDesigns = mHome.filePath(QStringLiteral("designs%1").arg(mRun));
        QDir().mkpath(mDesigns);
        PreviewCache::instance()->paused = false;
        mBoxes = Boxes();
        mFolderAnswers.clear();
    }
    void cleanup()
    {
        delete mWindow;
        PreviewCache::instance()->clear();
        PreviewCache::instance()->stopSweeper();
    }
    void cleanupTestCase() { PreviewCache::shutdown(); }

    // The whole road of a first start: an empty library, a folder of designs added, their
    // previews made, and the library there again at the next start.
    void firstStartAddFolderAndRestart()
    {
        openWindow();
        QVERIFY(project()->files().isEmpty());
        QVERIFY(filter()->directoryFilter().isEmpty());
        QVERIFY(!mWindow->action("remove-folder")->isEnabled());

        for (int i = 0; i < 3; ++i)
            pvtest::writeFile(mDesigns + QStringLiteral("/d%1.dst").arg(i),
                              pvtest::dstDesign(200, i));
        mFolderAnswers = {mDesigns};
        mWindow->action("add-folder")->trigger();
        QCOMPARE(project()->smartFolders(), QStringList{mDesigns});
        QCOMPARE(project()->files().size(), 3);

        // Every design is read on a worker, its preview written and its facts stored, and the
        // grid's tiles of the folder get their pictures.
        EmbroideryGridModel* grid = mWindow->centerView()->previewBrowser()->model();
        QSet<int> tilesFilled;
        connect(grid, &QAbstractItemModel::dataChanged, this,
                [&tilesFilled](const QModelIndex& first, const QModelIndex& last,
                               const QList<int>& roles) {
                    if (roles.contains(Qt::DecorationRole))
                        for (int row = first.row(); row <= last.row(); ++row)
                            tilesFilled.insert(row);
                });
        filter()->setDirectory(mDesigns);
        QTRY_COMPARE_WITH_TIMEOUT(grid->rowCount(), 3, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(tilesFilled.size(), 3, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(allDesignsRead(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(
            QDir(mData + "/previews").entryList({"*.png"}, QDir::Files).size(), 3, 20000);

        mWindow->close();
        QTRY_VERIFY(mWindow.isNull());
        openWindow();
        QCOMPARE(project()->smartFolders(), QStringList{mDesigns});
        QCOMPARE(project()->files().size(), 3);
        QVERIFY(allDesignsRead());
        QCOMPARE(filter()->directoryFilter(), mDesigns);
        QVERIFY(mWindow->action("remove-folder")->isEnabled());
    }

    void removeFolderActionFollowsTheFolderFilter_data()
    {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("watched folder") << QStringLiteral("a") << true;
        QTest::newRow("subfolder") << QStringLiteral("a/sub") << false;
        QTest::newRow("none") << QString() << false;
    }
    void removeFolderActionFollowsTheFolderFilter()
    {
        QFETCH(QString, directory);
        QFETCH(bool, enabled);
        pvtest::writeFile(mDesigns + "/a/sub/d.dst", pvtest::dstDesign(20, 1));
        openWindow();
        mWindow->addFolders({mDesigns + "/a"});
        filter()->setDirectory(directory.isEmpty() ? QString() : mDesigns + "/" + directory);
        QCOMPARE(mWindow->action("remove-folder")->isEnabled(), enabled);
    }

    // Coming back to the program reads a catalog another process wrote, but never over edits
    // that were not saved yet.
    void activationReloadKeepsUnsavedEdits_data()
    {
        QTest::addColumn<bool>("unsavedEdit");
        QTest::newRow("nothing unsaved: reloaded") << false;
        QTest::newRow("unsaved edit: kept") << true;
    }
    void activationReloadKeepsUnsavedEdits()
    {
        QFETCH(bool, unsavedEdit);
        openWindow();
        {
            // Another process's catalog with one watched folder, written after ours.
            Project other;
            other.smartFoldersProp()->setValueWithoutUndoAndAnnounceChange({"/elsewhere"});
            other.save(mWindow->projectController()->projectFilePath());
            touchLater(mWindow->projectController()->projectFilePath());
        }
        if (unsavedEdit)
            project()->setSmartFolders({"/mine"}, QStringLiteral("add directory"));
        mWindow->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(project()->smartFolders(),
                 QStringList{unsavedEdit ? QStringLiteral("/mine") : QStringLiteral("/elsewhere")});
    }

    void leavingTheProgramSaves()
    {
        openWindow();
        project()->setSmartFolders({"/mine"}, QStringLiteral("add directory"));
        {
            FileSizeLimit full(16);
            QVERIFY(full.isActive());
            mWindow->applicationStateChanged(Qt::ApplicationInactive);
            // The file is written behind the window; its outcome is known once it is done.
            mWindow->projectController()->finishPendingSaves();
        }
        QCOMPARE(mWindow->statusBarWidget()->warning(), saveWarning());
        QVERIFY(!project()->undoStack()->isSaved());
        mWindow->applicationStateChanged(Qt::ApplicationInactive);
        mWindow->projectController()->finishPendingSaves();
        QVERIFY(project()->undoStack()->isSaved());
        QVERIFY(mWindow->statusBarWidget()->warning().isEmpty());
        Project saved;
        saved.load(mWindow->projectController()->projectFilePath());
        QCOMPARE(saved.smartFolders(), QStringList{"/mine"});
    }

    // A save that fails stays in view, also when no preview pass shows the status bar, until
    // a later save succeeds: until then the edits are in memory only.
    void failedSaveStaysInViewUntilASaveSucceeds_data()
    {
        QTest::addColumn<bool>("atPassEnd");
        QTest::newRow("an edit saved after a pause") << false;
        QTest::newRow("the save at the end of a preview pass") << true;
    }
    void failedSaveStaysInViewUntilASaveSucceeds()
    {
        QFETCH(bool, atPassEnd);
        QSignalSpy passOver(PreviewCache::instance(), &PreviewCache::previewWorkFinished);
        openWindow();
        QTRY_VERIFY(passOver.size() > 0);
        StatusBar* bar = mWindow->statusBarWidget();
        QVERIFY(!bar->isVisible());
        const auto save = [this, atPassEnd] {
            if (atPassEnd)
                Q_EMIT PreviewCache::instance()->previewWorkFinished();
            else
                mWindow->saveAfterEdits();
        };

        project()->addTag(QStringLiteral("roses"));
        {
            FileSizeLimit full(16);
            QVERIFY(full.isActive());
            save();
            mWindow->projectController()->finishPendingSaves();
        }
        QVERIFY(!project()->undoStack()->isSaved());
        QCOMPARE(bar->warning(), saveWarning());
        QVERIFY(bar->isVisible());
        QVERIFY(bar->warningLabel()->isVisible());
        // The tip of a menu entry covers it only while it is shown.
        QStatusTipEvent tip(QStringLiteral("Add a folder"));
        QApplication::sendEvent(mWindow.data(), &tip);
        QStatusTipEvent tipGone{QString()};
        QApplication::sendEvent(mWindow.data(), &tipGone);
        QVERIFY(bar->warningLabel()->isVisible());
        QVERIFY(bar->isVisible());

        project()->addTag(QStringLiteral("lilies"));
        save();
        mWindow->projectController()->finishPendingSaves();
        QVERIFY(project()->undoStack()->isSaved());
        QVERIFY(bar->warning().isEmpty());
        QVERIFY(!bar->isVisible());
        Project saved;
        saved.load(mWindow->projectController()->projectFilePath());
        QCOMPARE(saved.allTags(), QStringList({"lilies", "roses"}));
    }

    // An edit reaches the catalog file a moment after the last one, with the program still in
    // front: a crash or a kill later loses nothing.
    void editsAreSavedSoonAfterwards()
    {
        // The program stays in front, and the preview pass of the start is over: neither
        // saves the edits here.
        QSignalSpy passOver(PreviewCache::instance(), &PreviewCache::previewWorkFinished);
        openWindow();
        QObject::disconnect(qApp, &QGuiApplication::applicationStateChanged, mWindow.data(),
                            nullptr);
        QTRY_VERIFY(passOver.size() > 0);
        project()->addTag(QStringLiteral("roses"));
        project()->addTag(QStringLiteral("lilies"));
        QVERIFY(!project()->undoStack()->isSaved());
        QTRY_VERIFY_WITH_TIMEOUT(project()->undoStack()->isSaved(),
                                 5 * MainWindow::kEditSaveDelayMs);
        mWindow->projectController()->finishPendingSaves();
        Project saved;
        saved.load(mWindow->projectController()->projectFilePath());
        QCOMPARE(saved.allTags(), QStringList({"lilies", "roses"}));
    }

    // A steady stream of edits, each sooner after the one before than the pause that saves,
    // still reaches the catalog file while it goes on; once it stops, the pause after its last
    // edit saves the rest.
    void aStreamOfEditsReachesTheDiskWhileItGoesOn()
    {
        QSignalSpy passOver(PreviewCache::instance(), &PreviewCache::previewWorkFinished);
        openWindow();
        QObject::disconnect(qApp, &QGuiApplication::applicationStateChanged, mWindow.data(),
                            nullptr);
        QTRY_VERIFY(passOver.size() > 0);
        const QString path = mWindow->projectController()->projectFilePath();
        const auto tagsOnDisk = [&path] {
            Project saved;
            try {
                saved.load(path);
            } catch (const Error&) {
                return QStringList();
            }
            return saved.allTags();
        };

        project()->addTag(QStringLiteral("early"));
        int edits = 0;
        QTimer stream;
        // The time between the edits is the case: less than the pause after which one saves.
        stream.setInterval(MainWindow::kEditSaveDelayMs / 4);
        connect(&stream, &QTimer::timeout, this, [this, &edits] {
            project()->addTag(QStringLiteral("tag %1").arg(++edits));
        });
        stream.start();
        const bool earlyOnDisk = QTest::qWaitFor(
            [&] { return tagsOnDisk().contains(QStringLiteral("early")); },
            4 * MainWindow::kEditSaveDelayMs);
        stream.stop();
        QVERIFY2(earlyOnDisk, qPrintable(QStringLiteral("not on disk after %1 more edits")
                                             .arg(edits)));

        const QString last = QStringLiteral("tag %1").arg(edits);
        QVERIFY(QTest::qWaitFor([&] { return tagsOnDisk().contains(last); },
                                5 * MainWindow::kEditSaveDelayMs));
    }

    // While an operation holds the catalog the save waits, and follows once it has ended.
    void editSaveWaitsForARunningOperation()
    {
        openWindow();
        {
            LibraryOperations::Busy busy(*mWindow->libraryOperations());
            project()->setSmartFolders({"/mine"}, QStringLiteral("add directory"));
            mWindow->saveAfterEdits();
            QVERIFY(!project()->undoStack()->isSaved());
        }
        QTRY_VERIFY_WITH_TIMEOUT(project()->undoStack()->isSaved(),
                                 5 * MainWindow::kEditSaveDelayMs);
        mWindow->projectController()->finishPendingSaves();
        Project saved;
        saved.load(mWindow->projectController()->projectFilePath());
        QCOMPARE(saved.smartFolders(), QStringList{"/mine"});
    }

    // File > Create Backup, chosen with the keys: the archive is written while the window
    // serves its timers behind the progress sheet, which turns away a second operation and a
    // close meanwhile; the backup holds the edit made just before it and restores.
    void backupIsWrittenWhileTheWindowGoesOn()
    {
        PreviewCache::instance()->paused = true;
        openWindow();
        QApplication::setActiveWindow(mWindow);
        QVERIFY(QTest::qWaitForWindowActive(mWindow));
        ProjectController* controller = mWindow->projectController();
        project()->setSmartFolders({mDesigns}, QStringLiteral("add directory"));
        controller->saveProjectIfModified();
        project()->addTag(QStringLiteral("roses"));
        const QByteArray atRequest = DataModelWriter().writeToByteArray(project());
        mSaveAnswer = mHome.filePath(QStringLiteral("backup%1.qlb").arg(mRun));
        BackupGate gate;
        controller->setBackupWriteFunction(gate.function());

        QSignalSpy refused(mWindow->libraryOperations(), &LibraryOperations::refused);
        QStringList captions;
        bool closeRefused = false;
        QTimer window;
        window.setInterval(5);
        connect(&window, &QTimer::timeout, this, [&] {
            if (!gate.waitsForTheWindow())
                return;
            captions.append(mWindow->progressDialog()->isVisible()
                                ? mWindow->progressDialog()->captionLabel()->text()
                                : QString());
            QCloseEvent close;
            QApplication::sendEvent(mWindow.data(), &close);
            closeRefused = !close.isAccepted();
            mWindow->action(QStringLiteral("restore-backup"))->trigger();
            gate.serve();
        });
        window.start();
        QTest::keyClick(mWindow, Qt::Key_F, Qt::AltModifier);
        QMenu* fileMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(fileMenu);
        QTest::keyClick(fileMenu, Qt::Key_B);
        window.stop();

        QVERIFY(gate.servedInTime());
        QCOMPARE(captions, QStringList{QStringLiteral("Create Backup")});
        QVERIFY(closeRefused);
        QCOMPARE(refused.count(), 1);
        QVERIFY(mWindow->isVisible());
        QVERIFY(!mWindow->progressDialog()->isVisible());
        QCOMPARE(mBoxes.texts, QStringList());
        // The backup's save wrote the edit into the library's file as well.
        controller->finishPendingSaves();
        Project saved;
        saved.load(controller->projectFilePath());
        QCOMPARE(saved.allTags(), QStringList{QStringLiteral("roses")});

        QByteArray entry;
        QCOMPARE(int(ZipEntryReader::read(mSaveAnswer, QStringLiteral("quillory-organizer.qkl"),
                                          atRequest.size(),
                                          [&entry](const char* piece, qint64 size) {
                                              entry.append(piece, size);
                                              return true;
                                          })),
                 int(ZipEntryReader::Result::Ok));
        QCOMPARE(entry, atRequest);
        project()->undoStack()->undo();
        QVERIFY(project()->allTags().isEmpty());
        QCOMPARE(controller->restoreProject(mSaveAnswer, mHome.path()), QString());
        controller->finishScan(true);
        QCOMPARE(project()->allTags(), QStringList{QStringLiteral("roses")});
        QCOMPARE(project()->smartFolders(), QStringList{mDesigns});
    }

    // A close whose save fails asks; only its three buttons end the question.
    void closeWithAFailingSave_data()
    {
        QTest::addColumn<QStringList>("press");
        QTest::addColumn<bool>("diskFreedAtFirstQuestion");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("backupWritten");
        QTest::addColumn<QStringList>("expectedTexts");
        const QString question = QStringLiteral("Your library could not be saved.");
        QTest::newRow("quit without saving")
            << QStringList{"Quit Without Saving"} << false << true << false << false
            << QStringList{question};
        QTest::newRow("escape keeps the window")
            << QStringList{""} << false << false << false << false << QStringList{question};
        QTest::newRow("retry succeeds")
            << QStringList{"Retry"} << true << true << true << false << QStringList{question};
        QTest::newRow("backup, then the save succeeds")
            << QStringList{"Save a Backup\u2026"} << true << true << true << true
            << QStringList{question};
        QTest::newRow("backup fails too, asked again")
            << QStringList{"Save a Backup\u2026", "OK", "Quit Without Saving"} << false << true
            << false << false << QStringList{question, "Backup failed", question};
    }
    void closeWithAFailingSave()
    {
        QFETCH(QStringList, press);
        QFETCH(bool, diskFreedAtFirstQuestion);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        QFETCH(bool, backupWritten);
        QFETCH(QStringList, expectedTexts);
        openWindow();
        project()->setSmartFolders({"/mine"}, QStringLiteral("add directory"));
        const QString backup = mHome.filePath(QStringLiteral("backup%1.qlb").arg(mRun));
        mSaveAnswer = backup;

        auto full = std::make_unique<FileSizeLimit>(16);
        QVERIFY(full->isActive());
        mBoxes.press = press;
        // A second close request while the question is open is refused.
        mBoxes.whileOpen = [this, &full, diskFreedAtFirstQuestion] {
            QCloseEvent again;
            QApplication::sendEvent(mWindow.data(), &again);
            QVERIFY(!again.isAccepted());
            if (diskFreedAtFirstQuestion)
                full.reset();
        };
        QPointer<MainWindow> window = mWindow.data();
        window->close();
        full.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(mBoxes.texts, expectedTexts);
        QCOMPARE(window.isNull() || !window->isVisible(), closed);
        QCOMPARE(QFileInfo::exists(backup), backupWritten);
        Project onDisk;
        onDisk.load(mData + "/quillory-organizer.qkl");
        QCOMPARE(onDisk.smartFolders(), saved ? QStringList{"/mine"} : QStringList());
    }

    // The question at a close whose save fails names the system's reason, whatever it is:
    // a folder that may not be written is no full disk.
    void closeWithAFailingSaveNamesTheReason_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::addColumn<int>("error");
        QTest::newRow("disk full") << false << int(EFBIG);
        QTest::newRow("folder may not be written") << true << int(EACCES);
    }
    void closeWithAFailingSaveNamesTheReason()
    {
        QFETCH(bool, readOnlyFolder);
        QFETCH(int, error);
        openWindow();
        project()->setSmartFolders({"/mine"}, QStringLiteral("add directory"));
        std::unique_ptr<FileSizeLimit> full;
        const QFile::Permissions permissions = QFile(mData).permissions();
        if (readOnlyFolder) {
            QVERIFY(QFile(mData).setPermissions(QFile::ReadOwner | QFile::ExeOwner));
            // A process that may write anyway (run as root) cannot see this failure.
            if (QFileInfo(mData).isWritable() || ::access(QFile::encodeName(mData), W_OK) == 0) {
                QFile(mData).setPermissions(permissions);
                QSKIP("this process may write into a read-only folder");
            }
        } else {
            full = std::make_unique<FileSizeLimit>(16);
            QVERIFY(full->isActive());
        }
        mBoxes.press = {QStringLiteral("Quit Without Saving")};
        QPointer<MainWindow> window = mWindow.data();
        window->close();
        full.reset();
        QFile(mData).setPermissions(permissions);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(mBoxes.texts, QStringList{QStringLiteral("Your library could not be saved.")});
        const QString details = mBoxes.details.first();
        QVERIFY2(details.contains(qt_error_string(error)), qPrintable(details));
        QVERIFY2(!details.contains(QStringLiteral("disk may be full")), qPrintable(details));
    }

    // Dropped folders reach the library through the window's operations: a new folder is
    // added, the new place of a missing folder is offered as its relocation.
    // Edit > Undo and Redo step the catalog's edits, with the platform's keys, and are
    // offered only when there is a step to take.
    void undoAndRedoFollowTheCatalogsSteps()
    {
        openWindow();
        GAction* undo = mWindow->action("undo");
        GAction* redo = mWindow->action("redo");
        QVERIFY(undo && redo);
        QCOMPARE(undo->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
        QCOMPARE(redo->shortcuts(), QKeySequence::keyBindings(QKeySequence::Redo));
        QMenu* edit = nullptr;
        const QList<QAction*> menus = mWindow->menuBar()->actions();
        for (QAction* menu : menus) {
            if (menu->text() == QStringLiteral("&Edit"))
                edit = menu->menu();
        }
        QVERIFY(edit);
        QVERIFY(edit->actions().contains(undo));
        QVERIFY(edit->actions().contains(redo));
        QCOMPARE(undo->text(), QStringLiteral("&Undo"));
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        project()->addTag(QStringLiteral("roses"));
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        // The step's own text is not for users: the entry keeps its words.
        QCOMPARE(undo->text(), QStringLiteral("&Undo"));
        {
            // Inside an edit that is still open there is no step to take.
            auto macro = project()->undoStack()->createMacroBlock(QStringLiteral("open"), true);
            QVERIFY(!undo->isEnabled());
            undo->trigger();
            QCOMPARE(project()->allTags(), QStringList{QStringLiteral("roses")});
            macro.cancelMacro();
        }
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        undo->trigger();
        QVERIFY(project()->allTags().isEmpty());
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
        undo->trigger();
        QVERIFY(project()->allTags().isEmpty());
        redo->trigger();
        QCOMPARE(project()->allTags(), QStringList{QStringLiteral("roses")});
        QVERIFY(!redo->isEnabled());
    }

    // The undo and redo keys pressed where the user edits the selection's notes and tags
    // reach the window's actions, and the catalog file follows.
    void undoKeysReachTheWindowFromTheSelectionsFields_data()
    {
        QTest::addColumn<bool>("notes");
        QTest::newRow("notes field") << true;
        QTest::newRow("tag field") << false;
    }
    void undoKeysReachTheWindowFromTheSelectionsFields()
    {
        QFETCH(bool, notes);
        openWindowOnThreeDesigns();
        mWindow->action("select-all")->trigger();
        QTRY_COMPARE(mWindow->filterSelectionModel()->selection()->selectedFiles().size(), 3);
        QApplication::setActiveWindow(mWindow);
        QVERIFY(QTest::qWaitForWindowActive(mWindow));

        PropertiesBox* box = mWindow->rightSidebar()->propertiesBox();
        QWidget* field = notes ? box->notesEditor()->widget() : box->tagWidget()->field();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // One step each: a pasted note, a tag typed and entered.
        if (notes) {
            qobject_cast<QTextEdit*>(field)->insertPlainText(QStringLiteral("blue"));
        } else {
            QTest::keyClicks(field, QStringLiteral("blue"));
            QTest::keyClick(field, Qt::Key_Return);
        }
        const auto edited = [this, notes] {
            const IFileList files = project()->files();
            return std::all_of(files.cbegin(), files.cend(), [notes](const IFilePtr& file) {
                return notes ? file->notes() == QStringLiteral("blue")
                             : file->tags() == QStringList{QStringLiteral("blue")};
            });
        };
        const auto untouched = [this] {
            const IFileList files = project()->files();
            return std::all_of(files.cbegin(), files.cend(), [](const IFilePtr& file) {
                return file->notes().isEmpty() && file->tags().isEmpty();
            });
        };
        QVERIFY(edited());
        QTRY_VERIFY_WITH_TIMEOUT(project()->undoStack()->isSaved(),
                                 5 * MainWindow::kEditSaveDelayMs);

        QTest::keySequence(field, QKeySequence::Undo);
        QVERIFY(untouched());
        QVERIFY(field->hasFocus());
        if (notes)
            QTRY_COMPARE(qobject_cast<QTextEdit*>(field)->toPlainText(), QString());
        // An undo is saved like any edit.
        QTRY_VERIFY_WITH_TIMEOUT(project()->undoStack()->isSaved(),
                                 5 * MainWindow::kEditSaveDelayMs);
        mWindow->projectController()->finishPendingSaves();
        {
            Project saved;
            saved.load(mWindow->projectController()->projectFilePath());
            QCOMPARE(saved.files().size(), 3);
            for (const IFilePtr& file : saved.files())
                QVERIFY(file->notes().isEmpty() && file->tags().isEmpty());
        }

        QTest::keySequence(field, QKeySequence::keyBindings(QKeySequence::Redo).first());
        QVERIFY(edited());
        if (notes)
            QTRY_COMPARE(qobject_cast<QTextEdit*>(field)->toPlainText(), QStringLiteral("blue"));
    }

    // Typing into the notes field and pressing the undo key behaves as in a text editor, for
    // one design as for several: a run of typing is one step, and the text cursor stays where
    // the text was taken back.
    void notesUndoTakesBackARunOfTypingAndKeepsTheCursor_data()
    {
        QTest::addColumn<int>("selected");
        QTest::newRow("one design") << 1;
        QTest::newRow("many selected") << 3;
    }
    void notesUndoTakesBackARunOfTypingAndKeepsTheCursor()
    {
        QFETCH(int, selected);
        openWindowOnThreeDesigns();
        QTRY_COMPARE(filter()->filteredFiles().size(), 3);
        const IFileList files = filter()->filteredFiles().mid(0, selected);
        ISelectionModel* selection = mWindow->filterSelectionModel()->selection();
        selection->setSelection(files);
        QCOMPARE(selection->selectedFiles().size(), selected);
        QApplication::setActiveWindow(mWindow);
        QVERIFY(QTest::qWaitForWindowActive(mWindow));

        auto* notes =
            qobject_cast<QTextEdit*>(mWindow->rightSidebar()->propertiesBox()->notesEditor()->widget());
        QVERIFY(notes);
        notes->setFocus();
        QTRY_VERIFY(notes->hasFocus());
        const auto notesAre = [&files](const QString& text) {
            return std::all_of(files.cbegin(), files.cend(),
                               [&text](const IFilePtr& file) { return file->notes() == text; });
        };
        const auto undoKey = [notes] { QTest::keyClick(notes, Qt::Key_Z, Qt::ControlModifier); };

        QTest::keyClicks(notes, QStringLiteral("hello"));
        QVERIFY(notesAre(QStringLiteral("hello")));
        undoKey();
        QVERIFY(notesAre(QString()));
        QTRY_COMPARE(notes->toPlainText(), QString());
        QTest::keyClicks(notes, QStringLiteral("X"));
        QCOMPARE(notes->toPlainText(), QStringLiteral("X"));
        QVERIFY(notesAre(QStringLiteral("X")));

        // The window saves after a pause in the typing and during a long run of it; the run
        // stays one step whatever the saves did meanwhile, and taking it back leaves the
        // cursor where the run began.
        const auto waitForTheSave = [this] {
            return QTest::qWaitFor([this] { return project()->undoStack()->isSaved(); },
                                   5 * MainWindow::kEditSaveDelayMs);
        };
        QVERIFY(waitForTheSave());
        QTest::keyClicks(notes, QStringLiteral(" world"));
        QVERIFY(notesAre(QStringLiteral("X world")));
        QVERIFY(!project()->undoStack()->isSaved());
        QVERIFY(waitForTheSave());
        QTest::keyClicks(notes, QStringLiteral("!"));
        undoKey();
        QVERIFY(notesAre(QString()));
        QTRY_COMPARE(notes->toPlainText(), QString());
        QCOMPARE(notes->textCursor().position(), 0);
        QTest::keyClicks(notes, QStringLiteral("Y"));
        QCOMPARE(notes->toPlainText(), QStringLiteral("Y"));
        QVERIFY(notesAre(QStringLiteral("Y")));
    }

    void droppedFoldersBecomeLibraryActions()
    {
        pvtest::writeFile(mDesigns + "/new/a.dst", pvtest::dstDesign(20, 1));
        pvtest::writeFile(mDesigns + "/gone/b.dst", pvtest::dstDesign(20, 2));
        openWindow();
        mWindow->dropController()->itemsDropped({mDesigns + "/new"});
        QCOMPARE(project()->smartFolders(), QStringList{mDesigns + "/new"});

        mWindow->addFolders({mDesigns + "/gone"});
        // The same folder name at another place is taken for the missing folder's new place.
        QVERIFY(QDir().mkpath(mDesigns + "/disk2"));
        QVERIFY(QDir(mDesigns).rename("gone", "disk2/gone"));
        pvtest::writeFile(mDesigns + "/disk2/gone/c.dst", pvtest::dstDesign(20, 3));
        mWindow->projectController()->markAbsentSmartFoldersMissing();
        mBoxes.press = {QStringLiteral("Update")};
        mWindow->dropController()->itemsDropped({mDesigns + "/disk2/gone"});
        QCOMPARE(mBoxes.texts.size(), 1);
        QVERIFY2(mBoxes.texts.first().startsWith(QStringLiteral("Use '")),
                 qPrintable(mBoxes.texts.first()));
        QCOMPARE(project()->smartFolders(),
                 QStringList({mDesigns + "/disk2/gone", mDesigns + "/new"}));
        QVERIFY(project()->missingSmartFolders().isEmpty());
        QCOMPARE(filter()->directoryFilter(), mDesigns + "/disk2/gone");
    }

    // While an operation runs behind the progress sheet, a drop is turned away.
    void dropWhileAnOperationRunsIsRefused()
    {
        pvtest::writeFile(mDesigns + "/new/a.dst", pvtest::dstDesign(20, 1));
        openWindow();
        {
            LibraryOperations::Busy busy(*mWindow->libraryOperations());
            mWindow->dropController()->itemsDropped({mDesigns + "/new"});
        }
        QVERIFY(project()->smartFolders().isEmpty());
    }

    // The application opens a window only when none is open, and closing its last window
    // ends the program.
    void oneWindowAndQuitWhenItCloses()
    {
        auto* app = static_cast<CountingApplication*>(QuilloryApplication::instance());
        QCOMPARE(app->mainWindowCount(), 0);
        app->newDocument();
        QCOMPARE(app->mainWindowCount(), 1);
        QPointer<MainWindow> first = app->mainWindow();
        QVERIFY(first && first->isVisible());
        app->newDocument();
        QCOMPARE(app->mainWindowCount(), 1);
        QCOMPARE(app->mainWindow(), first.data());

        const int quits = app->quitRequests;
        first->close();
        QTRY_VERIFY(first.isNull());
        QTRY_COMPARE(app->quitRequests, quits + 1);
        QCOMPARE(app->mainWindowCount(), 0);
    }

    // After a crash the launch either checks the designs first (here there is nothing to
    // check: the flag is cleared and previews go on) or, after repeated crashes, shows the
    // window first and then says that previews stay paused.
    void launchAfterACrash_data()
    {
        QTest::addColumn<int>("unexplainedCrashes");
        QTest::addColumn<bool>("staysPaused");
        QTest::newRow("verification first") << 0 << false;
        QTest::newRow("previews paused") << 2 << true;
    }
    void launchAfterACrash()
    {
        QFETCH(int, unexplainedCrashes);
        QFETCH(bool, staysPaused);
        auto* app = static_cast<CountingApplication*>(QuilloryApplication::instance());
        {
            GSettings settings;
            settings.setValue(QLatin1String(RenderDiagnostics::kFlagKey), true);
            settings.setValue(QLatin1String(RenderDiagnostics::kCounterKey), unexplainedCrashes);
        }
        RenderDiagnostics::resetForTest();
        QStringList titles;
        bool windowShownFirst = false;
        QuilloryApplication::setBoxRunner([&](QMessageBox& box) {
            titles.append(box.windowTitle());
            windowShownFirst = app->mainWindow() && app->mainWindow()->isVisible();
        });
        app->launchNow();
        QuilloryApplication::setBoxRunner({});
        mWindow = app->mainWindow();
        QVERIFY(mWindow && mWindow->isVisible());
        QCOMPARE(PreviewCache::instance()->paused, staysPaused);
        QCOMPARE(GSettings().value(QLatin1String(RenderDiagnostics::kFlagKey)).toBool(),
                 staysPaused);
        if (staysPaused) {
            QCOMPARE(titles, QStringList{QStringLiteral("Preview generation paused")});
            QVERIFY(windowShownFirst);
        } else {
            QVERIFY(titles.isEmpty());
        }
        RenderDiagnostics::resetForTest();
    }

    void copyToUsbWithNothingSelectedExplains()
    {
        openWindow();
        mWindow->action("transfer-to-machine")->trigger();
        QCOMPARE(mBoxes.texts, QStringList{QStringLiteral("No embroidery files selected!")});
    }

    void helpMenuOffersTheDiagnosticLogWithoutDocumentation()
    {
        openWindow();
        QMenu* help = nullptr;
        const QList<QAction*> menus = mWindow->menuBar()->actions();
        for (QAction* menu : menus) {
            if (menu->text() == QLatin1String("&Help"))
                help = menu->menu();
        }
        QVERIFY(help);
        const QList<QAction*> actions = help->actions();
        QVERIFY(!actions.isEmpty());
        for (QAction* action : actions)
            QVERIFY(action->objectName() != QLatin1String("documentation"));
        QStringList texts;
        for (QAction* action : actions)
            texts.append(action->text());
        QVERIFY2(texts.contains(QStringLiteral("Reveal Diagnostic Log")), qPrintable(texts.join(',')));
    }

    // A watched folder that comes back is rescanned by the poll, but never while a dialog is
    // open or another library operation runs.
    void reappearedFolderIsRescanned()
    {
        pvtest::writeFile(mDesigns + "/away/d.dst", pvtest::dstDesign(20, 1));
        openWindow();
        mWindow->addFolders({mDesigns + "/away"});
        QVERIFY(QDir(mDesigns).rename("away", "parked"));
        mWindow->projectController()->markAbsentSmartFoldersMissing();
        mWindow->pollReappearedFolders();
        QCOMPARE(project()->missingSmartFolders(), QStringList{mDesigns + "/away"});
        QVERIFY(QDir(mDesigns).rename("parked", "away"));
        pvtest::writeFile(mDesigns + "/away/new.dst", pvtest::dstDesign(20, 2));
        {
            LibraryOperations::Busy busy(*mWindow->libraryOperations());
            mWindow->pollReappearedFolders();
        }
        QCOMPARE(project()->files().size(), 1);
        mWindow->pollReappearedFolders();
        QCOMPARE(project()->files().size(), 2);
    }

    // "Show in File Manager" in the box of a catalog that cannot be read: the program ends
    // only once the desktop has the catalog. No file manager is on this bus, so it answers
    // with an error, later, from the event loop; the catalog's folder is opened then.
    void unreadableCatalogIsShownBeforeTheProgramEnds()
    {
        PrivateSessionBus bus;
        if (!bus.isValid())
            QSKIP(qPrintable(bus.whyNot()));
        pvtest::writeFile(mData + QStringLiteral("/quillory-organizer.qkl"),
                          QByteArray("not a catalog"));
        QStringList events;
        FileManager::setHooks({nullptr, [&events](const QString& folder) {
                                   events << QStringLiteral("opened ") + folder;
                                   return true;
                               }});
        const auto restore = qScopeGuard([] { FileManager::setHooks({}); });
        const StartFailure start = openUntilTheProgramEnds(QStringLiteral("Show in File Manager"), events);
        QVERIFY(start.ended);
        QCOMPARE(start.boxes, QStringList{QStringLiteral("Failed to load configuration:")});
        QCOMPARE(events, (QStringList{QStringLiteral("opened ") + mData, QStringLiteral("ended with 1")}));
    }

    // A quote a damaged catalog never closes runs on to the next quote, maybe hundreds of lines
    // further: the box names the place and quotes a short excerpt, and fits the screen.
    void damagedCatalogBoxFitsTheScreen()
    {
        QByteArray text("!ptf-1 quillory_organizer schema=1\n{\n\tfiles=[\n\t\t{file\n"
                        "\t\t\tabsolute_file_path=/d/a.dst\n\t\t\tstitch_count=\"25\xFE"
                        "67\n");
        for (int line = 0; line < 120; ++line)
            text += "\t\t\n";
        text += "\t\t\tnotes=\"x\"\n\t\t}\n\t]\n}\n";
        pvtest::writeFile(mData + QStringLiteral("/quillory-organizer.qkl"), text);
        QStringList events;
        const StartFailure start = openUntilTheProgramEnds(QStringLiteral("Quit"), events);
        QVERIFY(start.ended);
        QCOMPARE(start.boxes, QStringList{QStringLiteral("Failed to load configuration:")});
        QVERIFY2(start.details.contains(QStringLiteral("/files/stitch_count 6:17")),
                 qPrintable(start.details));
        QVERIFY2(start.details.contains(QStringLiteral("'25\\xFE67\\x0A\\x09\\x09\\x0A")),
                 qPrintable(start.details));
        QVERIFY2(start.details.size() < 1000, qPrintable(start.details));
        QVERIFY2(start.screen.contains(start.frame),
                 qPrintable(QStringLiteral("%1x%2 at %3,%4 on %5x%6")
                                .arg(start.frame.width())
                                .arg(start.frame.height())
                                .arg(start.frame.x())
                                .arg(start.frame.y())
                                .arg(start.screen.width())
                                .arg(start.screen.height())));
    }

    // A data folder that cannot be reached is named in a box with the system's reason, and
    // the program ends instead of showing an empty library that it would later save there.
    void unreachableDataFolderIsNamedBeforeTheProgramEnds()
    {
        pvtest::writeFile(mData, QByteArray("not a folder"));
        QStringList events;
        const StartFailure start = openUntilTheProgramEnds(QStringLiteral("Quit"), events);
        QVERIFY(start.ended);
        QCOMPARE(start.boxes, QStringList{QStringLiteral("Couldn't open your library")});
        QVERIFY(start.plainText);
        QVERIFY2(start.details.contains(QDir::toNativeSeparators(mData)), qPrintable(start.details));
        QVERIFY2(start.details.contains(qt_error_string(EEXIST))
                     || start.details.contains(qt_error_string(ENOTDIR)),
                 qPrintable(start.details));
        QCOMPARE(events, QStringList{QStringLiteral("ended with 1")});
        QFile file(mData);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("not a folder"));
    }

private:
    // What a start that ends the program showed: the boxes, the last one's informative text.
    struct StartFailure
    {
        bool ended = false;
        bool plainText = true;
        QStringList boxes;
        QString details;
        // Where the last box stood, and the screen's free area.
        QRect frame;
        QRect screen;
    };

    // Opens the window while every box of its start is answered with the button; the end of
    // the program is recorded in events instead of ending the test.
    StartFailure openUntilTheProgramEnds(const QString& button, QStringList& events)
    {
        struct ProgramEnded
        {
        };
        MainWindow::setExitFunction([&events](int status) {
            events << QStringLiteral("ended with %1").arg(status);
            throw ProgramEnded();
        });
        const auto restore = qScopeGuard(
            [] { MainWindow::setExitFunction([](int status) { std::exit(status); }); });
        StartFailure result;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&result, &button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            result.boxes << box->text();
            result.details = box->informativeText();
            result.frame = box->frameGeometry();
            result.screen = box->screen()->availableGeometry();
            result.plainText = result.plainText && showsPlainText(*box);
            for (QAbstractButton* candidate : box->buttons())
                if (candidate->text() == button)
                    candidate->click();
        });
        answer.start(10);
        try {
            MainWindow window;
        } catch (const ProgramEnded&) {
            result.ended = true;
        }
        answer.stop();
        return result;
    }

    void openWindow()
    {
        mWindow = new MainWindow;
        LibraryOperations::Prompts prompts = mWindow->libraryOperations()->prompts();
        prompts.chooseFolder = [this](QWidget*, const QString&, const QString&) {
            return mFolderAnswers.isEmpty() ? QString() : mFolderAnswers.takeFirst();
        };
        prompts.chooseSaveFile = [this](QWidget*, const QString&, const QString&) {
            return mSaveAnswer;
        };
        prompts.runBox = [this](GMessageBox& box) { mBoxes.run(box); };
        mWindow->libraryOperations()->setPrompts(prompts);
        mWindow->show();
    }
    // The window over a library of three designs, their folder shown in the grid.
    void openWindowOnThreeDesigns()
    {
        for (int i = 0; i < 3; ++i)
            pvtest::writeFile(mDesigns + QStringLiteral("/d%1.dst").arg(i),
                              pvtest::dstDesign(40, i));
        openWindow();
        mWindow->addFolders({mDesigns});
        filter()->setDirectory(mDesigns);
    }
    bool allDesignsRead() const
    {
        const IFileList files = project()->files();
        for (const IFilePtr& file : files) {
            if (file->contentHash().isEmpty() || file->stitchCount() <= 0)
                return false;
        }
        return !files.isEmpty();
    }
    static QString saveWarning()
    {
        return QStringLiteral("Couldn't save your library \u2014 will retry on the next change.");
    }
    Project* project() const { return mWindow->project().data(); }
    IFilterModel* filter() const { return mWindow->filterSelectionModel()->filter(); }

    TempHome mHome;
    QPointer<MainWindow> mWindow;
    Boxes mBoxes;
    QStringList mFolderAnswers;
    QString mSaveAnswer;
    QString mData;
    QString mDesigns;
    int mRun = 0;
};

QY_TEST_MAIN_FUNCTION(TestMainWindow)
{
    CountingApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_main_window.moc"
