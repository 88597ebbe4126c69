/*
 * Drives DropController end to end against a small library on disk. DropSetup builds that library
 * in a temporary folder and plays the window's part: it records the controller's signals as
 * events, catalogues designs when folders are added or rescanned, and replaces the folder offer
 * dialog with a chooser that returns a fixed answer. Tests drop paths through itemsDropped or
 * handleFolders. They then compare the recorded events, the prompts kept by PromptRecorder, the
 * activity kept by ActivityRecorder, the filter's directory and the selection. Other tests check
 * DropOfferDialog's check boxes and texts, and how FileDropInterceptor's event filter treats
 * drag-enter and drop events, including its deferred hand-off and its refusal while a modal dialog
 * is open.
 */
#include "transfer/DropController.h"

#include "catalog/FilterSelectionModel.h"
#include "catalog/Project.h"
#include "transfer/DropOfferDialog.h"
#include "transfer/FileDropInterceptor.h"
#include "transfer_fixture.h"

#include "support/EventWaits.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A library below a temporary folder: "lib" with two designs and a missing library folder
// "gone/Old". Outside it: "out" and "out2" with loose designs, "moved/Old", "text" with text
// files. The window's handlers are played by this fixture: adding folders and rescanning
// catalogue the designs on disk, as the scan would.
struct DropSetup
{
    // Each test builds its own setup, so every row starts from the same state: records for lib's
    // two designs, gone/Old listed as missing, and no events.
    DropSetup()
    {
        const QDir dir(root.path());
        writeFixtureFile(dir.filePath("lib/a/rose.pes"), "");
        writeFixtureFile(dir.filePath("lib/a/tulip.dst"), "");
        writeFixtureFile(dir.filePath("out/cat.jef"), "");
        writeFixtureFile(dir.filePath("out/dog.pes"), "");
        writeFixtureFile(dir.filePath("out2/heart.pes"), "");
        writeFixtureFile(dir.filePath("moved/Old/star.pes"), "");
        writeFixtureFile(dir.filePath("text/readme.txt"), "");
        writeFixtureFile(dir.filePath("text/NOSUFFIX"), "");
        // An empty folder, for the row that drops it next to a path that does not exist.
        QVERIFY(dir.mkpath("other/Fresh"));
        // Back on disk, though the catalog still knows it as missing until the rescan.
        QVERIFY(dir.mkpath("gone/Old"));
        // Both folders become library folders first; the next line then marks gone/Old missing
        // without an undo step.
        project->setSmartFolders({path("lib"), path("gone/Old")}, QStringLiteral("add"));
        project->missingSmartFoldersProp()->setValueWithoutUndoAndAnnounceChange({path("gone/Old")});
        // Only lib's two designs get records here; gone/Old holds no designs and the other folders
        // lie outside the library.
        catalogue();
        // Takes the place of the offer dialog: it records each offer with its design count in the
        // order given, and turns chooserAnswer's relative names into absolute paths.
        controller.setOfferChooser(
            [this](QWidget*, const QList<DropClassifier::FolderOffer>& offers)
                -> std::optional<QStringList> {
                for (const auto& offer : offers)
                    events << QStringLiteral("offer %1 (%2)")
                                  .arg(short_(offer.folder))
                                  .arg(offer.designCount);
                // An empty answer stands for a cancelled dialog, which the "cancelled" row relies
                // on.
                if (chooserAnswer.isEmpty())
                    return std::nullopt;
                QStringList chosen;
                for (const QString& folder : chooserAnswer)
                    chosen << path(folder);
                return chosen;
            });
        // Adding a folder also catalogues it, so the controller can then find and select a record
        // for a design dropped from that folder.
        QObject::connect(&controller, &DropController::addFoldersRequested,
                         [this](const QStringList& folders) {
                             QStringList names;
                             for (const QString& folder : folders)
                                 names << short_(folder);
                             events << "add " + names.join(", ");
                             project->setSmartFolders(project->smartFolders() + folders,
                                                      QStringLiteral("add"));
                             catalogue();
                         });
        // A rescan only catalogues again; the missing list is left as it was.
        QObject::connect(&controller, &DropController::rescanRequested, [this] {
            events << QStringLiteral("rescan");
            catalogue();
        });
        // Only recorded; library folders and catalog stay unchanged, so no directory is shown
        // afterwards.
        QObject::connect(&controller, &DropController::relocationRequested,
                         [this](const QString& missing, const QString& newFolder, bool offer) {
                             events << QStringLiteral("relocate %1 to %2%3")
                                           .arg(short_(missing), short_(newFolder),
                                                offer ? " offering to add" : "");
                         });
        // The rows expect this event whenever a dropped design ends up selected, and never
        // otherwise.
        QObject::connect(filterSelection.filter(), &IFilterModel::clearAllFilters,
                         [this] { events << QStringLiteral("clear filters"); });
    }

    QString path(const QString& relative) const { return QDir(root.path()).filePath(relative); }
    // Paths relative to the temporary root, as events and expectations are written.
    QString short_(const QString& absolute) const
    {
        return QDir(root.path()).relativeFilePath(absolute);
    }

    // Records for every design below the library folders that has none yet.
    void catalogue()
    {
        // Existing records are kept as they are; only files without a record get new ones.
        IFileList files = project->files();
        QStringList known;
        for (const IFilePtr& file : files)
            known << file->absoluteFilePath();
        QStringList added;
        for (const QString& folder : project->smartFolders()) {
            QDirIterator it(folder, {"*.pes", "*.dst", "*.jef"}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                // Skips a file already known or found through an earlier library folder, so no
                // design gets two records.
                if (!known.contains(file) && !added.contains(file))
                    added << file;
            }
        }
        project->setFiles(files + fileRecords(project, added));
    }

    // The filter's directory, made relative for comparison.
    QString directory() const { return short_(filterSelection.filter()->directoryFilter()); }
    QStringList selected() const
    {
        QStringList paths;
        for (const IFilePtr& file : filterSelection.selection()->selectedFiles())
            paths << short_(file->absoluteFilePath());
        return paths;
    }

    // Declaration order is construction order: project must exist before filterSelection and
    // controller take it, and the controller is destroyed before both.
    QTemporaryDir root;
    QSharedPointer<Project> project{new Project};
    FilterSelectionModel filterSelection{project};
    QWidget window;
    DropController controller{&window, project, &filterSelection};
    QStringList events;
    QStringList chooserAnswer;
};

QMimeData* urlData(const QStringList& paths)
{
    // The caller owns the returned object; the tests release it through a unique_ptr.
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

} // namespace

class TestDropController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dropOutcomes_data();
    void dropOutcomes();
    void unusableDropIsExplained();
    void ambiguousFolderIsExplained();
    void offersAreRecorded_data();
    void offersAreRecorded();
    void bigFolderIsDescribedWithPlus();
    void addFolderDialogChoices_data();
    void addFolderDialogChoices();
    void offerDialog();
    void offerTexts_data();
    void offerTexts();
    void interceptorTakesDropsOnChildWidgets();
    void interceptorLeavesOtherDragsAlone_data();
    void interceptorLeavesOtherDragsAlone();
    void interceptorRefusesWhileModal();

private:
    TempHome mHome;
};

// Counts are written as this locale writes them ("1,000").
void TestDropController::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestDropController::cleanupTestCase()
{
    // Puts back the system locale for whatever runs after this test class.
    QLocale::setDefault(QLocale::system());
}

void TestDropController::dropOutcomes_data()
{
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<int>("answer");          // to a question box
    QTest::addColumn<QStringList>("chooser"); // folders the check list returns
    QTest::addColumn<QStringList>("events");  // signals and prompts, in order
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QStringList>("selected");

    // Both designs of "out" are counted, not just the dropped one; answering Yes adds the folder,
    // clears filters and selects the dropped design.
    QTest::newRow("one loose design, yes")
        << QStringList{"out/dog.pes"} << int(QMessageBox::Yes) << QStringList{}
        << QStringList{"prompt Add folder 'out' to your library? / It contains 2 designs.",
                       "add out", "clear filters"}
        << "out" << QStringList{"out/dog.pes"};
    // Declining adds nothing, leaves the directory filter empty and selects nothing.
    QTest::newRow("one loose design, no")
        << QStringList{"out/dog.pes"} << int(QMessageBox::No) << QStringList{}
        << QStringList{"prompt Add folder 'out' to your library? / It contains 2 designs."}
        << "" << QStringList{};
    // Two source folders go to the chooser rather than a question box, so the answer column is
    // unused; offers come in path order, "out" before "out2", whatever the drop order.
    QTest::newRow("loose designs of two folders, one kept")
        << QStringList{"out2/heart.pes", "out/cat.jef"} << 0 << QStringList{"out2"}
        << QStringList{"offer out (2)", "offer out2 (1)", "add out2", "clear filters"} << "out2"
        << QStringList{"out2/heart.pes"};
    QTest::newRow("loose designs of two folders, cancelled")
        << QStringList{"out2/heart.pes", "out/cat.jef"} << 0 << QStringList{}
        << QStringList{"offer out (2)", "offer out2 (1)"} << "" << QStringList{};
    // A design already catalogued needs no question: filters are cleared, its folder is shown and
    // the design is selected.
    QTest::newRow("design in the library")
        << QStringList{"lib/a/tulip.dst"} << 0 << QStringList{} << QStringList{"clear filters"}
        << "lib/a" << QStringList{"lib/a/tulip.dst"};
    // A library folder is only shown; no signal is emitted.
    QTest::newRow("folder in the library") << QStringList{"lib/a"} << 0 << QStringList{}
                                           << QStringList{} << "lib/a" << QStringList{};
    // A dropped folder is added without a question; with no design dropped, nothing is selected
    // and filters stay.
    QTest::newRow("new folder") << QStringList{"out"} << 0 << QStringList{}
                                << QStringList{"add out"} << "out" << QStringList{};
    // The design inside the new folder is covered by it and is selected once adding has catalogued
    // it.
    QTest::newRow("new folder and a design inside it")
        << QStringList{"out", "out/cat.jef"} << 0 << QStringList{}
        << QStringList{"add out", "clear filters"} << "out" << QStringList{"out/cat.jef"};
    // moved/Old has the name of the missing gone/Old, so only a relocation is requested, with its
    // offer flag set.
    QTest::newRow("missing library folder named alike")
        << QStringList{"moved/Old"} << 0 << QStringList{}
        << QStringList{"relocate gone/Old to moved/Old offering to add"} << ""
        << QStringList{};
    // The missing folder exists on disk again, so dropping it asks for a rescan and shows it.
    QTest::newRow("missing library folder is back")
        << QStringList{"gone/Old"} << 0 << QStringList{} << QStringList{"rescan"} << "gone/Old"
        << QStringList{};
    // The nonexistent path is dropped silently; the empty folder is still added.
    QTest::newRow("a folder that is neither file nor folder is ignored")
        << QStringList{"nowhere", "other/Fresh"} << 0 << QStringList{}
        << QStringList{"add other/Fresh"} << "other/Fresh" << QStringList{};
}

void TestDropController::dropOutcomes()
{
    QFETCH(QStringList, dropped);
    QFETCH(int, answer);
    QFETCH(QStringList, chooser);
    QFETCH(QStringList, events);
    QFETCH(QString, directory);
    QFETCH(QStringList, selected);
    DropSetup setup;
    setup.chooserAnswer = chooser;
    // Answers every question box with the row's answer and records what was asked.
    PromptRecorder prompts(answer);
    QStringList paths;
    for (const QString& path : dropped)
        paths << setup.path(path);
    setup.controller.itemsDropped(paths);
    QStringList seen = setup.events;
    // Prompts go before everything the answer leads to.
    for (const TransferPrompt& prompt : prompts.prompts())
        seen.prepend("prompt " + prompt.title + " / " + prompt.text);
    QCOMPARE(seen, events);
    // A row with no directory compares against short_ of an empty path, the same conversion the
    // actual value goes through.
    QCOMPARE(setup.directory(), directory.isEmpty() ? setup.short_(QString()) : directory);
    QCOMPARE(setup.selected(), selected);
}

void TestDropController::unusableDropIsExplained()
{
    DropSetup setup;
    PromptRecorder prompts;
    ActivityRecorder activity;
    // One file with a suffix that is not a design format and one with no suffix at all.
    setup.controller.itemsDropped({setup.path("text/readme.txt"), setup.path("text/NOSUFFIX")});
    QCOMPARE(prompts.titles(), QStringList{"Nothing to add"});
    const QString text = prompts.prompts().first().text;
    QVERIFY(text.startsWith("QuilloryOrganizer keeps your embroidery designs in order: drop "
                            "design files or the folder containing them.\n\nSupported formats: "));
    // Formats are listed as suffixes; the glob stars must not show.
    QVERIFY2(text.contains(".pes, ") && text.contains(".dst") && !text.contains('*'),
             qPrintable(text));
    QCOMPARE(activity.actions(),
             (QStringList{"items dropped: 0 folders, 2 files", "unusable drop explained"}));
    // The file without a suffix is recorded as "." beside ".txt".
    QCOMPARE(activity.details("items dropped: 0 folders, 2 files").value("extensions"),
             QStringLiteral(". .txt"));
    QCOMPARE(activity.details("unusable drop explained").value("items"), QStringLiteral("2"));
    // No signal reaches the window for an unusable drop.
    QVERIFY(setup.events.isEmpty());
}

void TestDropController::ambiguousFolderIsExplained()
{
    DropSetup setup;
    // lib/Old is a present library folder named like the missing gone/Old, so moved/Old matches
    // two roots and is not treated as a relocation.
    setup.project->setSmartFolders(setup.project->smartFolders() + QStringList{setup.path("lib/Old")},
                                   QStringLiteral("add"));
    PromptRecorder prompts;
    setup.controller.itemsDropped({setup.path("moved/Old")});
    QCOMPARE(prompts.titles(), QStringList{"Several folders are named 'Old'"});
    QCOMPARE(prompts.prompts().first().text,
             QStringLiteral("To use it as the new location of the missing folder, select the "
                            "missing folder in Folders and click 'Select New Location...'"));
    QCOMPARE(prompts.prompts().first().kind, TransferPrompt::Information);
    // Only an information box is shown; nothing is added or relocated.
    QVERIFY(setup.events.isEmpty());
}

void TestDropController::offersAreRecorded_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("actions");
    QTest::newRow("accepted") << int(QMessageBox::Yes)
                              << QStringList{"items dropped: 0 folders, 2 files",
                                             "folder offer shown", "folder offer accepted"};
    QTest::newRow("declined") << int(QMessageBox::No)
                              << QStringList{"items dropped: 0 folders, 2 files",
                                             "folder offer shown", "folder offer declined"};
}

void TestDropController::offersAreRecorded()
{
    QFETCH(int, answer);
    QFETCH(QStringList, actions);
    DropSetup setup;
    PromptRecorder prompts(answer);
    ActivityRecorder activity;
    // Two designs from one folder make a single offered folder with two dropped files.
    setup.controller.itemsDropped({setup.path("out/dog.pes"), setup.path("out/cat.jef")});
    QCOMPARE(activity.actions(), actions);
    // Extensions are recorded sorted and separated by spaces.
    QCOMPARE(activity.details(actions.first()).value("extensions"), QStringLiteral(".jef .pes"));
    QCOMPARE(activity.details("folder offer shown"),
             (QMap<QString, QString>{{"folders", "1"}, {"files", "2"}}));
    if (answer == QMessageBox::Yes)
        QCOMPARE(activity.details("folder offer accepted").value("folders"), QStringLiteral("1"));
    const TransferPrompt& question = prompts.prompts().first();
    QCOMPARE(question.kind, TransferPrompt::Question);
    // The question defaults to No, so pressing Enter does not add a folder.
    QCOMPARE(question.defaultButton, QMessageBox::No);
}

void TestDropController::bigFolderIsDescribedWithPlus()
{
    DropSetup setup;
    // Exactly the 1000 designs at which counting stops, so the text carries a plus.
    for (int i = 0; i < 1000; ++i)
        writeFixtureFile(setup.path(QStringLiteral("big/d%1.pes").arg(i)), "");
    PromptRecorder prompts(QMessageBox::No);
    setup.controller.itemsDropped({setup.path("big/d7.pes")});
    // Grouped as the locale set in initTestCase writes 1,000.
    QCOMPARE(prompts.prompts().first().text, QStringLiteral("It contains 1,000+ designs."));
}

void TestDropController::addFolderDialogChoices_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("directory");
    QTest::newRow("new folder") << QStringList{"out"} << QStringList{"add out"} << "out";
    QTest::newRow("folder in the library") << QStringList{"lib/a"} << QStringList{} << "lib/a";
    QTest::newRow("missing library folder") << QStringList{"gone/Old"}
                                            << QStringList{"rescan"} << "gone/Old";
}

// handleFolders takes folders that were already chosen, so unlike a drop it shows no prompt and
// records no activity.
void TestDropController::addFolderDialogChoices()
{
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, events);
    QFETCH(QString, directory);
    DropSetup setup;
    PromptRecorder prompts;
    ActivityRecorder activity;
    QStringList paths;
    for (const QString& path : chosen)
        paths << setup.path(path);
    setup.controller.handleFolders(paths);
    QCOMPARE(setup.events, events);
    QCOMPARE(setup.directory(), directory);
    QVERIFY(activity.actions().isEmpty());
    QVERIFY(prompts.prompts().isEmpty());
}

void TestDropController::offerDialog()
{
    // Fields in order: folder, files, design count, truncated flag.
    QList<DropClassifier::FolderOffer> offers{{"/home/u/Flowers", {"/home/u/Flowers/a.pes"}, 12, false},
                                              {"/home/u/Animals", {"/home/u/Animals/b.pes"}, 1000, true}};
    DropOfferDialog dialog(nullptr, offers);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add folders"));
    QCOMPARE(dialog.minimumWidth(), 400);
    const QList<QCheckBox*> boxes = dialog.checkBoxes();
    QCOMPARE(boxes.size(), 2);
    // Every offer starts checked.
    QVERIFY(boxes.at(0)->isChecked() && boxes.at(1)->isChecked());
    QCOMPARE(boxes.at(1)->toolTip(), QStringLiteral("/home/u/Animals"));
    // Selected folders follow the offer order and the state of the check boxes.
    QCOMPARE(dialog.selectedFolders(), (QStringList{"/home/u/Flowers", "/home/u/Animals"}));
    boxes.at(0)->setChecked(false);
    QCOMPARE(dialog.selectedFolders(), QStringList{"/home/u/Animals"});
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QPushButton* add = nullptr;
    // The Add button is found by its text among the box's buttons.
    for (QAbstractButton* button : buttons->buttons())
        if (button->text() == QLatin1String("Add"))
            add = qobject_cast<QPushButton*>(button);
    QVERIFY(add && add->isDefault());
    add->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestDropController::offerTexts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("truncated");
    QTest::addColumn<QString>("text");
    QTest::newRow("exact") << 999 << false << "Flowers (999 designs)";
    // A truncated count gets a plus, and counts are grouped as the locale writes them.
    QTest::newRow("stopped early") << 1000 << true << "Flowers (1,000+ designs)";
    QTest::newRow("many") << 4321 << false << "Flowers (4,321 designs)";
    // Zero still takes the plural.
    QTest::newRow("none") << 0 << false << "Flowers (0 designs)";
}

void TestDropController::offerTexts()
{
    QFETCH(int, count);
    QFETCH(bool, truncated);
    QFETCH(QString, text);
    QCOMPARE(DropOfferDialog::offerText({"/home/u/Flowers", {}, count, truncated}), text);
}

void TestDropController::interceptorTakesDropsOnChildWidgets()
{
    DropSetup setup;
    auto* layout = new QVBoxLayout(&setup.window);
    // A pane that takes drops of its own (as item views do) but would ignore files.
    auto* child = new QLabel(QStringLiteral("grid"));
    child->setAcceptDrops(true);
    layout->addWidget(child);
    QSignalSpy dropped(setup.controller.interceptor(), &FileDropInterceptor::filesDropped);
    std::unique_ptr<QMimeData> data(
        urlData({setup.path("out/dog.pes"), setup.path("missing.pes")}));
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, data.get(),
                          Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(child, &enter);
    QVERIFY(enter.isAccepted());
    // Copy is chosen even though move is offered too.
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                    Qt::NoModifier);
    PromptRecorder prompts(QMessageBox::No);
    QApplication::sendEvent(child, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(dropped.size(), 0); // handed on only after the drop event returned
    QVERIFY(dropped.wait(1000));
    // Only the existing file is passed on; missing.pes is filtered out.
    QCOMPARE(dropped.first().first().toStringList(), QStringList{setup.path("out/dog.pes")});
    // The controller reacted: the loose design's folder was offered.
    QTRY_COMPARE(prompts.titles(), QStringList{"Add folder 'out' to your library?"});
}

void TestDropController::interceptorLeavesOtherDragsAlone_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("existing");
    // A path that does not exist gives the filter nothing to take, so the drag is left to the
    // child.
    QTest::newRow("nothing on disk") << "child" << false;
    // The window itself and a widget of another window are not intercepted, even with an existing
    // design.
    QTest::newRow("the window itself") << "window" << true;
    QTest::newRow("a widget of another window") << "stranger" << true;
}

void TestDropController::interceptorLeavesOtherDragsAlone()
{
    QFETCH(QString, target);
    QFETCH(bool, existing);
    DropSetup setup;
    auto* child = new QLabel(&setup.window);
    QWidget stranger;
    QWidget* watched = target == "child" ? static_cast<QWidget*>(child)
        : target == "window"             ? &setup.window
                                         : &stranger;
    std::unique_ptr<QMimeData> data(
        urlData({existing ? setup.path("out/dog.pes") : setup.path("missing.pes")}));
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton,
                          Qt::NoModifier);
    // Events start out accepted; ignoring it first lets the check below see whether the filter
    // accepted it.
    enter.ignore();
    // False means the event goes on to the watched widget untouched.
    QVERIFY(!setup.controller.interceptor()->eventFilter(watched, &enter));
    QVERIFY(!enter.isAccepted());
}

void TestDropController::interceptorRefusesWhileModal()
{
    DropSetup setup;
    auto* child = new QLabel(&setup.window);
    setup.window.show();
    QDialog modal;
    modal.setModal(true);
    modal.show();
    // Waits until Qt reports the dialog as the active modal widget.
    QTRY_VERIFY(QApplication::activeModalWidget() == &modal);
    QSignalSpy dropped(setup.controller.interceptor(), &FileDropInterceptor::filesDropped);
    std::unique_ptr<QMimeData> data(urlData({setup.path("out/dog.pes")}));
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton,
                          Qt::NoModifier);
    enter.ignore();
    // While the modal dialog is open, the filter consumes the enter event but leaves it
    // unaccepted, so the drag is refused.
    QVERIFY(setup.controller.interceptor()->eventFilter(child, &enter));
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    // The drop is consumed and refused in the same way.
    QVERIFY(setup.controller.interceptor()->eventFilter(child, &drop));
    QVERIFY(!drop.isAccepted());
    // An accepted drop is handed on from a 10 ms timer; none may fire.
    EventWaits::letTimersFire(50);
    // No files were handed on.
    QCOMPARE(dropped.size(), 0);
}

QY_TEST_MAIN(TestDropController)
#include "test_drop_controller.moc"
