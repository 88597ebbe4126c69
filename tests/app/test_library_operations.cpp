/*
 * Drives LibraryOperations against a real ProjectController and ProgressDialog inside a temporary
 * home, with every dialog routed through Conversation. Its prompts() returns lambdas that record
 * each title and box text and answer from queues the test fills beforehand. init runs before each
 * test function and each data row; it gives every run a fresh data path and design folder numbered
 * by mRun, so no run sees an earlier library. Tests write PEC designs with writeDesign, then
 * delete, rename, lock or link folders on disk. Afterwards they check the project's smart folders
 * and files, the filter's directory and what the boxes said.
 */
#include "app/LibraryOperations.h"
#include "app/ProgressDialog.h"

#include "catalog/FilterSelectionModel.h"
#include "catalog/GlobalSettings.h"
#include "catalog/IFilterModel.h"
#include "catalog/Project.h"
#include "catalog/controller/ProjectController.h"
#include "preview/PreviewCache.h"
#include "support/PlainTextBox.h"
#include "support/TempHome.h"
#include "support/embroidery/builders.h"
#include "tests/catalog/sync_fixture.h"
#include "uikit/GMessageBox.h"
#include "support/main/TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <QTimer>

#include <memory>

namespace {

// Trailing bytes after the design make files differ in size, which tells moved files apart.
void writeDesign(const QString& path, int trailing = 0)
{
    // Creates every missing parent folder, so callers can name nested paths such as
    // a/sub/tulip.pec directly.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // qFatal stops the whole run, since every later count assumes the file exists.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(pecFile("design", {1, 2}, simpleStitches()) + QByteArray(trailing, '\0'));
}

// What the operations asked, and the answers the test gives.
struct Conversation
{
    // Consumed one per folder or open-file prompt, in order. An empty queue answers with an empty
    // string, which the operations treat as a cancel.
    QStringList folderAnswers;
    // Consumed one per save prompt. The answer "<suggested>" returns the name the operation
    // proposed instead.
    QStringList fileAnswers;
    // Text of the button to press in the next boxes; empty closes a box without a button.
    QStringList buttons;
    // One entry per box shown, in order; informativeTexts and detailedTexts line up with it index
    // by index.
    QStringList texts;
    QStringList informativeTexts;
    QStringList detailedTexts;
    // Filled only by the choosers, never by message boxes.
    QStringList titles;

    // The lambdas capture this, so they stay valid only while this Conversation lives at the same
    // address. Assigning a new Conversation to mTalk keeps that address.
    LibraryOperations::Prompts prompts()
    {
        LibraryOperations::Prompts p;
        p.chooseFolder = [this](QWidget*, const QString& title, const QString&) {
            titles.append(title);
            return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
        };
        p.chooseSaveFile = [this](QWidget*, const QString& title, const QString& suggested) {
            titles.append(title);
            const QString answer = fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
            return answer == QLatin1String("<suggested>") ? suggested : answer;
        };
        // Open-file prompts share the folder queue and title record, so restoreProject takes the
        // backup path from folderAnswers.
        p.chooseOpenFile = p.chooseFolder;
        p.runBox = [this](GMessageBox& box) {
            texts.append(box.box().text());
            // Folder paths and file names are shown as written.
            QVERIFY(showsPlainText(box.box()));
            informativeTexts.append(box.box().informativeText().trimmed());
            detailedTexts.append(box.box().detailedText());
            // An answer is consumed even when no button carries its text. A misspelled answer
            // therefore acts like closing the box, and the next box gets the next answer.
            const QString wanted = buttons.isEmpty() ? QString() : buttons.takeFirst();
            const QList<QAbstractButton*> all = box.box().buttons();
            for (QAbstractButton* button : all) {
                if (!wanted.isEmpty() && button->text() == wanted) {
                    button->click();
                    return;
                }
            }
        };
        return p;
    }
};

} // namespace

class TestLibraryOperations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        mHome = std::make_unique<TempHome>();
        QVERIFY(mHome->isValid());
        registerDataModelPrototypes();
        // Set once for the whole run, before any test function starts.
        PreviewCache::instance()->paused = true;
    }
    void init()
    {
        // Numbers each function and data row, giving each a data path and design folder of its
        // own.
        ++mRun;
        GlobalSettings().setApplicationDataPath(mHome->filePath(QStringLiteral("data%1").arg(mRun)));
        mDesigns = mHome->filePath(QStringLiteral("designs%1").arg(mRun));
        mWindow = std::make_unique<QMainWindow>();
        mController = std::make_unique<ProjectController>();
        // With a fresh data path this starts from an empty project.
        mController->loadOrCreateProject();
        // Parented to the window, so Qt deletes it when mWindow is reset; mProgress is not owned
        // here.
        mProgress = new ProgressDialog(mWindow.get());
        mController->setProgressAbortListener(mProgress);
        mOps = std::make_unique<LibraryOperations>(mWindow.get(), mController.get(), mProgress);
        mTalk = Conversation();
        // Each run gets a fresh conversation and installs its prompts.
        mOps->setPrompts(mTalk.prompts());
    }
    void cleanup()
    {
        // LibraryOperations was built with the window, controller and progress sheet, so it goes
        // first, then the controller, then the window together with the progress sheet.
        mOps.reset();
        mController.reset();
        mWindow.reset();
        PreviewCache::instance()->stopSweeper();
    }
    void cleanupTestCase() { PreviewCache::shutdown(); }

    void addedFolderIsScannedAndRemembered()
    {
        writeDesign(mDesigns + "/a/rose.pec");
        writeDesign(mDesigns + "/a/sub/tulip.pec");
        mTalk.folderAnswers = {mDesigns + "/a/"};
        mOps->addDirectory();
        // The trailing slash in the answer does not survive: the folder is stored and remembered
        // as mDesigns + "/a".
        QCOMPARE(project()->smartFolders(), QStringList{mDesigns + "/a"});
        QCOMPARE(project()->files().size(), 2);
        QCOMPARE(GlobalSettings().lastImportPath(), mDesigns + "/a");
        // The progress sheet is hidden again once the scan ends.
        QVERIFY(!mProgress->isVisible());

        // Cancelling the dialog changes nothing.
        mOps->addDirectory();
        QCOMPARE(project()->smartFolders(), QStringList{mDesigns + "/a"});
        // Both calls asked, with the same title, even though the second was cancelled.
        QCOMPARE(mTalk.titles,
                 QStringList(2, QStringLiteral("Select the folder with your embroidery files")));
    }

    void unreadableFoldersAreNamed_data()
    {
        QTest::addColumn<QString>("locked"); // below the watched folder; empty: that folder
        QTest::addColumn<bool>("onRescan"); // locked only after the folder was added
        QTest::addColumn<int>("designs"); // in the library while the folder is locked

        // A locked added folder yields no designs. A locked subfolder on first add loses only
        // tulip, leaving 1. On a rescan, both designs already in the library stay, leaving 2.
        QTest::newRow("the added folder") << QString() << false << 0;
        QTest::newRow("a subfolder of the added folder") << QStringLiteral("sub") << false << 1;
        QTest::newRow("a subfolder locked before a rescan") << QStringLiteral("sub") << true << 2;
        QTest::newRow("the watched folder locked before a rescan") << QString() << true << 2;
    }

    // The user learns which folders could not be read, whether they were added so or became
    // unreadable later; once they can be read, a rescan takes in their designs and says nothing.
    void unreadableFoldersAreNamed()
    {
        QFETCH(QString, locked);
        QFETCH(bool, onRescan);
        QFETCH(int, designs);
        const QString watched = mDesigns + "/a";
        const QString lockedFolder = locked.isEmpty() ? watched : watched + "/" + locked;
        writeDesign(watched + "/rose.pec");
        writeDesign(watched + "/sub/tulip.pec");
        // Here the folder is first added while it is readable, so the lock only meets the rescan.
        if (onRescan) {
            mOps->addFolders({watched});
            QCOMPARE(project()->files().size(), 2);
        }
        // The report comes once the operation is over, not over its progress sheet.
        QList<bool> progressShown;
        LibraryOperations::Prompts prompts = mTalk.prompts();
        // Wraps the normal box handler to record whether the progress sheet was visible when each
        // box appeared. The original handler is captured by value, and progressShown outlives
        // every call.
        prompts.runBox = [this, &progressShown, talk = prompts.runBox](GMessageBox& box) {
            progressShown.append(mProgress->isVisible());
            talk(box);
        };
        mOps->setPrompts(prompts);
        {
            // The block bounds the denied state, so the rescan further down finds the folder
            // readable again.
            const UnlistableFolder denied(lockedFolder);
            if (onRescan)
                mOps->rescanDirectories();
            else
                mOps->addFolders({watched});
        }
        QCOMPARE(mTalk.texts, QStringList{QStringLiteral("1 folder(s) could not be read.")});
        QCOMPARE(progressShown, QList<bool>{false});
        // The informative text ends with a blank line and then the folder in native separators.
        QVERIFY2(mTalk.informativeTexts.first().endsWith(
                     QStringLiteral("\n\n") + QDir::toNativeSeparators(lockedFolder)),
                 qPrintable(mTalk.informativeTexts.first()));
        QCOMPARE(project()->files().size(), designs);
        QCOMPARE(mController->unreadableFolders(), QStringList{lockedFolder});

        // A fresh conversation, so the checks below see only what this rescan says.
        mTalk = Conversation();
        mOps->setPrompts(mTalk.prompts());
        mOps->rescanDirectories();
        QCOMPARE(mTalk.texts, QStringList());
        QCOMPARE(project()->files().size(), 2);
        QCOMPARE(mController->unreadableFolders(), QStringList());
    }

    // Many unreadable folders: the box names a few and holds them all in its details.
    void manyUnreadableFoldersAreListedInTheDetails()
    {
        const QString watched = mDesigns + "/a";
        QStringList locked;
        // Seven locked subfolders, sub0 to sub6, each holding one design.
        for (int i = 0; i < 7; ++i) {
            locked.append(watched + QStringLiteral("/sub%1").arg(i));
            writeDesign(locked.last() + "/tulip.pec");
        }
        {
            const UnlistableFolder denied(locked);
            mOps->addFolders({watched});
        }
        QCOMPARE(mTalk.texts, QStringList{QStringLiteral("7 folder(s) could not be read.")});
        const QString informative = mTalk.informativeTexts.first();
        // The box names only the first five, sub0 to sub4, and sums up the remaining 7 - 5 = 2.
        QVERIFY2(informative.contains(QDir::toNativeSeparators(locked.at(4))), qPrintable(informative));
        QVERIFY2(!informative.contains(QDir::toNativeSeparators(locked.at(5))), qPrintable(informative));
        QVERIFY2(informative.endsWith(QStringLiteral("and 2 more")), qPrintable(informative));
        QStringList native;
        for (const QString& folder : std::as_const(locked))
            native.append(QDir::toNativeSeparators(folder));
        // The details list all seven, in creation order, one per line.
        QCOMPARE(mTalk.detailedTexts.first(), native.join(QLatin1Char('\n')));
    }

    void rescanAsksOnlyWhenDesignsVanished_data()
    {
        QTest::addColumn<bool>("deleteOne");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("expectedFiles");
        QTest::addColumn<int>("expectedQuestions");
        // With nothing deleted, no box is shown and the empty answer is never consumed.
        QTest::newRow("all found") << false << QString() << 2 << 0;
        QTest::newRow("vanished, keep") << true << QStringLiteral("&No") << 2 << 1;
        QTest::newRow("vanished, remove") << true << QStringLiteral("&Yes") << 1 << 1;
    }
    void rescanAsksOnlyWhenDesignsVanished()
    {
        QFETCH(bool, deleteOne);
        QFETCH(QString, answer);
        QFETCH(int, expectedFiles);
        QFETCH(int, expectedQuestions);
        writeDesign(mDesigns + "/rose.pec");
        writeDesign(mDesigns + "/tulip.pec");
        mOps->addFolders({mDesigns});
        QCOMPARE(project()->files().size(), 2);
        if (deleteOne)
            QVERIFY(QFile::remove(mDesigns + "/tulip.pec"));
        // A single answer, because at most one question is expected.
        mTalk.buttons = {answer};
        mOps->rescanDirectories();
        QCOMPARE(mTalk.texts.size(), expectedQuestions);
        if (expectedQuestions)
            QCOMPARE(mTalk.texts.first(), QStringLiteral("1 file(s) are no longer accessible."));
        QCOMPARE(project()->files().size(), expectedFiles);
        QVERIFY(!mProgress->isVisible());
    }

    void removingAFolder_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("expectedFolders");
        QTest::addColumn<QString>("expectedDirectory");
        QTest::addColumn<QString>("expectedText");
        // selected is the filter's directory relative to mDesigns. Removing "a" moves the filter
        // to "b", the remaining folder. A subfolder is refused with an OK-only box, and with
        // nothing selected no box appears.
        QTest::newRow("watched, yes") << "a" << "&Yes" << QStringList{"b"} << "b"
                                      << "Remove selected folder from list?";
        QTest::newRow("watched, no") << "a" << "&No" << QStringList{"a", "b"} << "a"
                                     << "Remove selected folder from list?";
        QTest::newRow("subfolder") << "a/sub" << "OK" << QStringList{"a", "b"} << "a/sub"
                                   << "Subfolders cannot be removed";
        QTest::newRow("nothing selected") << "" << "" << QStringList{"a", "b"} << "" << "";
    }
    void removingAFolder()
    {
        QFETCH(QString, selected);
        QFETCH(QString, answer);
        QFETCH(QStringList, expectedFolders);
        QFETCH(QString, expectedDirectory);
        QFETCH(QString, expectedText);
        writeDesign(mDesigns + "/a/sub/rose.pec");
        writeDesign(mDesigns + "/b/tulip.pec");
        mOps->addFolders({mDesigns + "/a", mDesigns + "/b"});
        // Maps an empty name to an empty string, so "nothing selected" means an empty filter
        // rather than mDesigns + "/".
        const auto full = [this](const QString& name) {
            return name.isEmpty() ? QString() : mDesigns + "/" + name;
        };
        filter()->setDirectory(full(selected));
        mTalk.buttons = {answer};
        mOps->removeSelectedDirectory();
        QStringList folders;
        for (const QString& name : expectedFolders)
            folders.append(full(name));
        QCOMPARE(project()->smartFolders(), folders);
        QCOMPARE(filter()->directoryFilter(), full(expectedDirectory));
        QCOMPARE(mTalk.texts, expectedText.isEmpty() ? QStringList() : QStringList{expectedText});
    }

    void removingTheLastFolderEmptiesTheFilter()
    {
        writeDesign(mDesigns + "/a/rose.pec");
        mOps->addFolders({mDesigns + "/a"});
        filter()->setDirectory(mDesigns + "/a");
        mTalk.buttons = {QStringLiteral("&Yes")};
        mOps->removeSelectedDirectory();
        QVERIFY(project()->smartFolders().isEmpty());
        // The folder's designs leave the library with it.
        QVERIFY(project()->files().isEmpty());
        QVERIFY(filter()->directoryFilter().isEmpty());
    }

    // A target that is, or lies inside, a watched folder is refused before anything is
    // planned; also when it reaches the watched folder through a symbolic link.
    void relocationIntoTheLibraryIsRefused_data()
    {
        QTest::addColumn<QString>("target");
        // Each target is relative to mDesigns; "link" is the symbolic link made to the watched
        // folder below.
        QTest::newRow("the watched folder") << QStringLiteral("watched");
        QTest::newRow("inside the watched folder") << QStringLiteral("watched/inner");
        QTest::newRow("through a link") << QStringLiteral("link/inner");
        QTest::newRow("spelled with dot-dot") << QStringLiteral("elsewhere/../watched/inner");
    }
    void relocationIntoTheLibraryIsRefused()
    {
        QFETCH(QString, target);
        writeDesign(mDesigns + "/watched/inner/rose.pec");
        writeDesign(mDesigns + "/gone/tulip.pec");
        // Made before the folders are added, so the link exists when the target is checked.
        QVERIFY(QFile::link(mDesigns + "/watched", mDesigns + "/link"));
        mOps->addFolders({mDesigns + "/watched", mDesigns + "/gone"});
        // The relocation needs a missing folder: gone is deleted from disk and then marked
        // missing.
        QVERIFY(QDir(mDesigns + "/gone").removeRecursively());
        mController->markAbsentSmartFoldersMissing();
        // Taken before the attempt, so the check at the end can show that nothing was planned or
        // applied.
        const int files = int(project()->files().size());

        mOps->relocateFolder(mDesigns + "/gone", mDesigns + "/" + target, true);

        QCOMPARE(mTalk.texts.size(), 1);
        QVERIFY2(mTalk.texts.first().endsWith(QStringLiteral("' is already in your library")),
                 qPrintable(mTalk.texts.first()));
        QCOMPARE(project()->smartFolders(),
                 QStringList({mDesigns + "/gone", mDesigns + "/watched"}));
        QCOMPARE(project()->missingSmartFolders(), QStringList{mDesigns + "/gone"});
        QCOMPARE(int(project()->files().size()), files);
    }

    void relocationAsksWhatToDo_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("offerAddAsNew");
        QTest::addColumn<QStringList>("expectedFolders");
        QTest::addColumn<QString>("expectedDirectory");
        QTest::newRow("update") << "Update" << false << QStringList{"moved"} << "moved";
        // The update replaces gone with moved. "Add as New Folder", offered only when
        // offerAddAsNew is true, keeps gone and adds moved. Cancel and escape change nothing and
        // leave the filter empty.
        QTest::newRow("add as new") << "Add as New Folder" << true
                                    << QStringList{"gone", "moved"} << "moved";
        QTest::newRow("cancel") << "Cancel" << true << QStringList{"gone"} << "";
        QTest::newRow("escape") << "" << false << QStringList{"gone"} << "";
    }
    void relocationAsksWhatToDo()
    {
        QFETCH(QString, button);
        QFETCH(bool, offerAddAsNew);
        QFETCH(QStringList, expectedFolders);
        QFETCH(QString, expectedDirectory);
        writeDesign(mDesigns + "/gone/rose.pec");
        mOps->addFolders({mDesigns + "/gone"});
        QVERIFY(QDir(mDesigns).rename("gone", "moved"));
        // A design that is not yet in the library, so the relocation has a change to report and
        // asks before applying.
        writeDesign(mDesigns + "/moved/new/extra.pec");
        mController->markAbsentSmartFoldersMissing();
        // Cleared, so expectedDirectory shows only where the relocation moved the filter.
        filter()->setDirectory(QString());

        mTalk.buttons = {button};
        mOps->relocateFolder(mDesigns + "/gone", mDesigns + "/moved", offerAddAsNew);

        QCOMPARE(mTalk.texts.size(), 1);
        QCOMPARE(mTalk.texts.first(), QStringLiteral("Use '%1' as the new location of '%2'?")
                                          .arg(mDesigns + "/moved", mDesigns + "/gone"));
        QCOMPARE(mTalk.informativeTexts.first(), QStringLiteral("1 new design(s) will be added."));
        // The details repeat the summary and list each new design indented by four spaces,
        // relative to the new folder.
        QCOMPARE(mTalk.detailedTexts.first(),
                 QStringLiteral("1 new design(s) will be added.\n    new/extra.pec"));
        QStringList folders;
        for (const QString& name : expectedFolders)
            folders.append(mDesigns + "/" + name);
        QCOMPARE(project()->smartFolders(), folders);
        QCOMPARE(filter()->directoryFilter(),
                 expectedDirectory.isEmpty() ? QString() : mDesigns + "/" + expectedDirectory);
    }

    void relocationWithoutChangesIsAppliedAtOnce()
    {
        writeDesign(mDesigns + "/gone/rose.pec");
        mOps->addFolders({mDesigns + "/gone"});
        QVERIFY(QDir(mDesigns).rename("gone", "moved"));
        mController->markAbsentSmartFoldersMissing();
        // Nothing new was found in moved, so no question is asked, and the stored file paths are
        // rewritten at once.
        mOps->relocateFolder(mDesigns + "/gone", mDesigns + "/moved", false);
        QVERIFY(mTalk.texts.isEmpty());
        QCOMPARE(project()->smartFolders(), QStringList{mDesigns + "/moved"});
        QCOMPARE(project()->files().first()->absoluteFilePath(), mDesigns + "/moved/rose.pec");
    }

    void locatingTheFolderAtItsOwnPlaceRescans()
    {
        writeDesign(mDesigns + "/back/rose.pec");
        mOps->addFolders({mDesigns + "/back"});
        mTalk.folderAnswers = {mDesigns + "/back"};
        // Choosing the folder's own place shows no box, keeps the folder and selects it in the
        // filter.
        mOps->selectNewLocation(mDesigns + "/back");
        QCOMPARE(mTalk.titles, QStringList{QStringLiteral("Select New Location")});
        QVERIFY(mTalk.texts.isEmpty());
        QCOMPARE(filter()->directoryFilter(), mDesigns + "/back");
        QCOMPARE(project()->smartFolders(), QStringList{mDesigns + "/back"});
    }

    // A subfolder renamed on disk: the rescan reconnects its designs, and the grid follows
    // them instead of staying on the folder that is gone.
    void rescanFollowsARenamedSubfolder_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("reload");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the renamed folder") << "a/old" << false << "a/new";
        QTest::newRow("a folder inside it") << "a/old/deep" << false << "a/new/deep";
        QTest::newRow("reload all files") << "a/old" << true << "a/new";
        QTest::newRow("another folder stays") << "a/kept" << false << "a/kept";
        QTest::newRow("the watched folder stays") << "a" << false << "a";
    }
    void rescanFollowsARenamedSubfolder()
    {
        QFETCH(QString, shown);
        QFETCH(bool, reload);
        QFETCH(QString, expected);
        // The trailing byte counts 1, 2 and 3 give each file its own size, so the rescan can tell
        // which moved file is which.
        writeDesign(mDesigns + "/a/old/rose.pec", 1);
        writeDesign(mDesigns + "/a/old/deep/tulip.pec", 2);
        writeDesign(mDesigns + "/a/kept/lily.pec", 3);
        mOps->addFolders({mDesigns + "/a"});
        filter()->setDirectory(mDesigns + "/" + shown);
        QVERIFY(QDir(mDesigns + "/a").rename("old", "new"));
        if (reload)
            mOps->reloadAllFiles();
        else
            mOps->rescanDirectories();
        // Every design was reconnected, so no box about inaccessible files came up.
        QVERIFY2(mTalk.texts.isEmpty(), qPrintable(mTalk.texts.join(";"))); // every design was found again
        QCOMPARE(project()->files().size(), 3);
        QCOMPARE(filter()->directoryFilter(), mDesigns + "/" + expected);
    }

    // While one operation runs behind the progress sheet, another started from an event it
    // lets through is turned away; the first completes as if alone.
    void secondOperationDuringOneIsTurnedAway()
    {
        // Forty designs give the scan a progress sheet that lets events through while it runs.
        for (int i = 0; i < 40; ++i)
            writeDesign(mDesigns + QStringLiteral("/many/d%1.pec").arg(i));
        QSignalSpy refused(mOps.get(), &LibraryOperations::refused);
        // If backupProject were not turned away, this answer would make it write x.qlb; the checks
        // below show that it was never written.
        mTalk.fileAnswers = {mHome->filePath("backups/x.qlb")};
        // A zero-delay timer fires only once an event loop processes events. Here that can only
        // happen inside addFolders, so all four calls arrive while it is busy.
        QTimer::singleShot(0, mOps.get(), [this] {
            mOps->rescanDirectories();
            mOps->removeSelectedDirectory();
            mOps->backupProject();
            mOps->relocateFolder(mDesigns + "/many", mDesigns + "/other", false);
        });
        mOps->addFolders({mDesigns + "/many"});
        QCOMPARE(refused.count(), 4);
        // Turned-away calls never open a chooser.
        QVERIFY(mTalk.titles.isEmpty());
        QVERIFY(!QFileInfo::exists(mHome->filePath("backups/x.qlb")));
        QCOMPARE(project()->files().size(), 40);
        QVERIFY(!mOps->isBusy());
        mOps->rescanDirectories();
        // Once the first operation has finished, a new one is accepted: the refusal count stays at
        // 4.
        QCOMPARE(refused.count(), 4);
    }

    void backupAndRestore()
    {
        writeDesign(mDesigns + "/a/rose.pec");
        mOps->addFolders({mDesigns + "/a"});
        const QString backups = mHome->filePath("backups");
        GlobalSettings().setLastBackupPath(backups);
        // Takes the suggested name inside lastBackupPath, which must match quillory-backup-*.qlb.
        mTalk.fileAnswers = {QStringLiteral("<suggested>")};
        mOps->backupProject();
        QCOMPARE(mTalk.titles, QStringList{QStringLiteral("Create Backup")});
        const QStringList written = QDir(backups).entryList({"quillory-backup-*.qlb"}, QDir::Files);
        QCOMPARE(written.size(), 1);

        mTalk.folderAnswers = {backups + "/" + written.first()};
        // Refusing the restore keeps the current library with both folders.
        mTalk.buttons = {QStringLiteral("&No")};
        writeDesign(mDesigns + "/b/tulip.pec");
        mOps->addFolders({mDesigns + "/b"});
        mOps->restoreProject();
        QCOMPARE(project()->smartFolders().size(), 2);

        mTalk.folderAnswers = {backups + "/" + written.first()};
        mTalk.buttons = {QStringLiteral("&Yes")};
        // Accepting replaces the library with the backed-up one, holding only folder a and its one
        // design.
        mOps->restoreProject();
        QCOMPARE(project()->smartFolders(), QStringList{mDesigns + "/a"});
        QCOMPARE(project()->files().size(), 1);
    }

    void failedBackupsAndRestoresSaySo_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("expectedInformative");
        // operation 0 is backupProject, 1 is saveLibraryBackup and 2 is restoreProject.
        QTest::newRow("create") << 0 << QStringLiteral("Could not create backup file.");
        QTest::newRow("save library")
            << 1 << QStringLiteral("Could not write the backup to that location.");
        QTest::newRow("restore") << 2 << QString();
    }
    void failedBackupsAndRestoresSaySo()
    {
        QFETCH(int, operation);
        QFETCH(QString, expectedInformative);
        // A file where the backup's folder would have to be.
        const QString blocker = mHome->filePath(QStringLiteral("blocker%1").arg(mRun));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a backup");
        file.close();
        if (operation == 2) {
            mTalk.folderAnswers = {blocker};
            // "&Yes" confirms the restore and "OK" dismisses the failure box that follows.
            mTalk.buttons = {QStringLiteral("&Yes"), QStringLiteral("OK")};
            mOps->restoreProject();
            QCOMPARE(mTalk.texts.last(), QStringLiteral("Restore failed"));
            QVERIFY(!mTalk.informativeTexts.last().isEmpty());
            return;
        }
        // A path below a regular file cannot be created; the system reports ENOTDIR.
        mTalk.fileAnswers = {blocker + "/backup.qlb"};
        if (operation == 0)
            mOps->backupProject();
        else
            mOps->saveLibraryBackup();
        QCOMPARE(mTalk.texts, QStringList{QStringLiteral("Backup failed")});
        // What failed, then the system's reason.
        const QString informative = mTalk.informativeTexts.first();
        QVERIFY2(informative.startsWith(expectedInformative + QStringLiteral("\n\n")),
                 qPrintable(informative));
        // qt_error_string(ENOTDIR) is the system's own message for that error.
        QVERIFY2(informative.contains(qt_error_string(ENOTDIR)), qPrintable(informative));
    }

    void backupNamesCarrySeconds()
    {
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
        // 05:06:07 is written as 050607, after the date, with zero padding throughout.
        QCOMPARE(LibraryOperations::backupFileName(when),
                 QStringLiteral("quillory-backup-2026-03-04-050607.qlb"));
        // Names resolve to the second, so backups taken one second apart do not collide.
        QVERIFY(LibraryOperations::backupFileName(when)
                != LibraryOperations::backupFileName(when.addSecs(1)));
    }

private:
    Project* project() const { return mController->project().data(); }
    // The filter whose directory the tests set and read back as the selected folder.
    IFilterModel* filter() const { return mController->selectionModel()->filter(); }

    std::unique_ptr<TempHome> mHome;
    std::unique_ptr<QMainWindow> mWindow;
    std::unique_ptr<ProjectController> mController;
    // Owned by mWindow as its Qt parent.
    ProgressDialog* mProgress = nullptr;
    std::unique_ptr<LibraryOperations> mOps;
    Conversation mTalk;
    QString mDesigns;
    int mRun = 0;
};

QY_TEST_MAIN(TestLibraryOperations)
#include "test_library_operations.moc"
