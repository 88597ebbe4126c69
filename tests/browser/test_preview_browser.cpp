/*
 * Tests PreviewBrowser, the design grid. It follows a FilterSelectionModel's filter, keeps its
 * view selection in step with the program's selection model in both directions, and zooms in fixed
 * steps saved in GlobalSettings. It also sizes the PreviewCache request queue to what fits on
 * screen, shows hint panels for missing, blocked, empty, unreadable or filtered folders, and opens
 * DesignActionsMenu popups. Static hooks for the sheet opener, illustration renderers, privacy
 * check and onboarding recorder replace outside effects, and they are reset per test or at the
 * end. BrowserFixture builds the catalog, models and a shown browser, and its helpers read the
 * hint panel's child widgets by object name.
 */
#include "browser/DesignActionsMenu.h"
#include "browser/EmbroideryGridDelegate.h"
#include "browser/EmbroideryGridModel.h"
#include "browser/FilterModel.h"
#include "browser/GridListView.h"
#include "browser/PreviewBrowser.h"
#include "browser_fixture.h"
#include "widget_fixture.h"

#include "catalog/FileSync.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/GlobalSettings.h"
#include "foundation/OnboardingHook.h"
#include "preview/PreviewCache.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// A catalog with one watched folder "/lib" and a browser over it, shown at a fixed size.
struct BrowserFixture
{
    // Only /lib is watched, though paths outside it are still added. folder becomes the filter's
    // directory, where empty means none chosen. missing lists paths the catalog reports as absent,
    // and it is set before the files are added.
    explicit BrowserFixture(const QStringList& paths, const QString& folder = "/lib",
                            const QSize& size = QSize(760, 600), const QStringList& missing = {})
    {
        catalog.project->setSmartFolders({"/lib"}, "add directory");
        catalog.setMissing(missing);
        files = catalog.addAll(paths);
        pair = std::make_unique<FilterSelectionModel>(catalog.project);
        pair->filter()->setDirectory(folder);
        // The browser is made after the filter has its directory, so it first shows the chosen
        // folder.
        browser = std::make_unique<PreviewBrowser>(nullptr, catalog.project, pair.get());
        browser->resize(size);
        browser->show();
        // Lays out the items now, so visualRect and clicks on tiles work without waiting for a
        // deferred layout.
        view()->doItemsLayout();
    }

    GridListView* view() const { return browser->view(); }
    EmbroideryGridModel* model() const { return browser->model(); }
    ISelectionModel* selection() const { return pair->selection(); }
    IFilterModel* filter() const { return pair->filter(); }

    // Sorted because selectedIndexes comes in selection order, not row order.
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex& index : view()->selectionModel()->selectedIndexes())
            rows.append(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    QStringList shownPaths() const
    {
        QStringList paths;
        for (int row = 0; row < model()->rowCount(); ++row)
            paths.append(model()->fileAt(row)->absoluteFilePath());
        return paths;
    }
    // Returns an empty string when the panel is hidden, so an old title on a hidden panel reads as
    // no hint.
    QString hintTitle() const
    {
        auto* panel = view()->findChild<QWidget*>("hintPanel");
        return panel->isVisible() ? view()->findChild<QLabel*>("hintTitle")->text() : QString();
    }
    // Lists the main button first, then hintSecondaryButton0, 1 and so on until a name is not
    // found. Hidden buttons are skipped, so the list is what the user sees.
    QStringList hintButtons() const
    {
        QStringList texts;
        auto* main = view()->findChild<QPushButton*>("hintButton");
        if (!main->isHidden())
            texts.append(main->text());
        for (int i = 0;; ++i) {
            auto* button =
                view()->findChild<QPushButton*>(QStringLiteral("hintSecondaryButton%1").arg(i));
            if (!button)
                break;
            if (!button->isHidden())
                texts.append(button->text());
        }
        return texts;
    }
    // -1 picks the main button and 0 or more picks a secondary one. The result is null when no
    // such child exists.
    QPushButton* hintButton(int secondary) const
    {
        return secondary < 0 ? view()->findChild<QPushButton*>("hintButton")
                             : view()->findChild<QPushButton*>(
                                   QStringLiteral("hintSecondaryButton%1").arg(secondary));
    }

    CatalogFixture catalog;
    // The files in the order they were added, which the tests index with files.at(i).
    IFileList files;
    std::unique_ptr<FilterSelectionModel> pair;
    std::unique_ptr<PreviewBrowser> browser;
};

// Zero-padded to three digits: ("/lib", 2) gives /lib/design000.pes and /lib/design001.pes. The
// padding keeps name order equal to number order, so row i shows design i.
QStringList numberedPaths(const QString& folder, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(QStringLiteral("%1/design%2.pes").arg(folder).arg(i, 3, 10, QLatin1Char('0')));
    return paths;
}

// Runs the action while a popup menu is open, then closes it; returns the menu's designs.
QStringList withOpenMenu(const std::function<void()>& open,
                         const std::function<void(DesignActionsMenu*)>& inside = {})
{
    QStringList shown;
    // Owned here so that it never fires after a call that opened no menu.
    QTimer timer;
    timer.setSingleShot(true);
    // A zero timer fires only when an event loop runs. If open() shows the menu in its own loop,
    // this lambda reads and closes the menu from inside it. If no loop runs, the timer is
    // destroyed unfired and the result stays empty. A popup that is not a DesignActionsMenu is
    // left open.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<DesignActionsMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // revealPaths gives the designs the menu acts on, in the menu's own order.
        shown = menu->revealPaths();
        if (inside)
            inside(menu);
        // Closing ends the menu's loop and lets open() return.
        menu->close();
    });
    timer.start(0);
    open();
    return shown;
}

// What onboarding heard, one "context|action|key=value,..." line per record.
QStringList& records()
{
    // A function-local static shared by every test, so tests clear it before the gestures they
    // check.
    static QStringList heard;
    return heard;
}

// QMap iterates in key order, so the details always read the same way. For example, CenterView,
// single selection and {designs: 1} give CenterView|single selection|designs=1, and no details
// leave a trailing bar.
void recordOnboarding(const QString& context, const QString& action,
                      const QMap<QString, QString>& details)
{
    QStringList pairs;
    for (auto it = details.cbegin(); it != details.cend(); ++it)
        pairs.append(it.key() + QLatin1Char('=') + it.value());
    records().append(context + QLatin1Char('|') + action + QLatin1Char('|') +
                     pairs.join(QLatin1Char(',')));
}

// Fires a debounce timer of the browser at once, as if its delay had passed.
void fireTimer(PreviewBrowser* browser, const char* name)
{
    auto* timer = browser->findChild<QTimer*>(QLatin1String(name));
    // On failure, QVERIFY returns only from this helper, but the calling test is already marked
    // failed.
    QVERIFY(timer);
    // An idle timer means nothing is pending, so nothing is recorded. Invoking the timeout signal
    // emits it just as an elapsed timer would.
    if (timer->isActive()) {
        timer->stop();
        QMetaObject::invokeMethod(timer, "timeout");
    }
}

} // namespace

class TestPreviewBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void gridFollowsTheFilter();
    void programSelectionSelectsTiles_data();
    void programSelectionSelectsTiles();
    void gridSelectionReachesTheProgramInRowOrder();
    void selectionStaysInStepWithTheFilter();
    void zoomSteps_data();
    void zoomSteps();
    void zoomKeepsTheSelectionInView();
    void previewQueueFollowsVisibleCapacity_data();
    void previewQueueFollowsVisibleCapacity();
    void usageHints_data();
    void usageHints();
    void folderNamesShowAsWritten_data();
    void folderNamesShowAsWritten();
    void hintButtonsAct_data();
    void hintButtonsAct();
    void hintFollowsTheChosenFolder();
    void illustrationsAreDrawnOncePerRatio();
    void spaceOpensTheSheetForOneDesign_data();
    void spaceOpensTheSheetForOneDesign();
    void rightClickMenuActsOnTheRightDesigns_data();
    void rightClickMenuActsOnTheRightDesigns();
    void tileMenuActsOnItsDesignAlone();
    void menuGoesToTheDesignsFolder();
    void onboardingHearsWhatTheUserDoes_data();
    void onboardingHearsWhatTheUserDoes();
    void onboardingHearsOfNewContentOnce();

private:
    // One home serves all tests here, and init resets the settings that tests change.
    TempHome mHome;
};

void TestPreviewBrowser::initTestCase()
{
    // Process-wide setup, done once before any browser exists.
    FilterModel::installAsCatalogFilter();
    PreviewCache::instance()->paused = true;
    OnboardingHook::setRecorder(recordOnboarding);
}

void TestPreviewBrowser::cleanupTestCase()
{
    // Every static hook is cleared before the cache singleton is shut down.
    PreviewBrowser::setSheetOpener({});
    PreviewBrowser::setIllustrationRenderers({}, {});
    FileSync::sPrivacyBlocked = nullptr;
    OnboardingHook::setRecorder({});
    PreviewCache::shutdown();
}

void TestPreviewBrowser::init()
{
    // Zoom persists in settings and zoom tests change it, so each test starts at 100. The privacy
    // hook is set by the blocked-folder rows.
    GlobalSettings().setGridScaleFactor(100);
    FileSync::sPrivacyBlocked = nullptr;
}

void TestPreviewBrowser::gridFollowsTheFilter()
{
    // /other/x.pes lies outside the watched folder and never shows.
    BrowserFixture f({"/lib/a/rose.pes", "/lib/b/tulip.pes", "/lib/a/heart.pes", "/other/x.pes"},
                     "/lib/a");
    // Rows run in path order, so heart comes before rose even though rose was added first.
    QCOMPARE(f.shownPaths(), (QStringList{"/lib/a/heart.pes", "/lib/a/rose.pes"}));
    f.filter()->setDirectory("/lib");
    // /lib shows all three designs, including those in its subfolders.
    QCOMPARE(f.shownPaths().size(), 3);
    // files.at(1) is tulip, since files keep the order they were added in.
    f.files.at(1)->setFavorite(true);
    f.filter()->setFavoritesOnly(true);
    QCOMPARE(f.shownPaths(), QStringList{"/lib/b/tulip.pes"});

    // Files leaving the catalog leave the grid.
    f.filter()->setFavoritesOnly(false);
    f.catalog.remove(f.files.at(0));
    // Polled, because the grid may update only after remove returns.
    QTRY_COMPARE(f.shownPaths(), (QStringList{"/lib/a/heart.pes", "/lib/b/tulip.pes"}));
}

void TestPreviewBrowser::programSelectionSelectsTiles_data()
{
    // selectedFiles are indexes into f.files, and rows are the tile rows expected to be selected,
    // in sorted order.
    QTest::addColumn<QList<int>>("selectedFiles");
    QTest::addColumn<QList<int>>("rows");

    QTest::newRow("one") << QList<int>{4} << QList<int>{4};
    // The order given to the program does not matter, because the view reports rows sorted.
    QTest::newRow("several, any order") << QList<int>{29, 2, 7} << QList<int>{2, 7, 29};
    QTest::newRow("far below the visible tiles") << QList<int>{29} << QList<int>{29};
    // An empty selection must also clear the row-1 tile that the test body selects first.
    QTest::newRow("none") << QList<int>{} << QList<int>{};
}

void TestPreviewBrowser::programSelectionSelectsTiles()
{
    QFETCH(QList<int>, selectedFiles);
    QFETCH(QList<int>, rows);

    BrowserFixture f(numberedPaths("/lib", 30));
    // A view-side selection that the program's selection must replace.
    f.view()->selectionModel()->select(f.model()->index(1), QItemSelectionModel::Select);
    IFileList files;
    for (int i : selectedFiles)
        files.append(f.files.at(i));
    QSignalSpy programChanges(f.selection(), &ISelectionModel::selectionChanged);
    f.selection()->setSelection(files);

    QCOMPARE(f.selectedRows(), rows);
    // The current index moves to the first selected row.
    if (!rows.isEmpty())
        QCOMPARE(f.view()->currentIndex().row(), rows.first());
    // Not scrolled, and not echoed back to the program.
    QCOMPARE(f.view()->verticalScrollBar()->value(), 0);
    // There is one change from the setSelection call itself, and the view's resulting change is
    // not sent back as a second.
    QCOMPARE(programChanges.size(), 1);
    QCOMPARE(f.selection()->selectedFiles(), files);
}

void TestPreviewBrowser::gridSelectionReachesTheProgramInRowOrder()
{
    BrowserFixture f(numberedPaths("/lib", 8));
    QItemSelectionModel* viewSelection = f.view()->selectionModel();
    // Selected out of order: 6, then 2, then 4.
    viewSelection->select(f.model()->index(6), QItemSelectionModel::Select);
    viewSelection->select(f.model()->index(2), QItemSelectionModel::Select);
    viewSelection->select(f.model()->index(4), QItemSelectionModel::Select);
    // They reach the program in row order: 2, 4, 6.
    QCOMPARE(pathsOf(f.selection()->selectedFiles()),
             (QStringList{"/lib/design002.pes", "/lib/design004.pes", "/lib/design006.pes"}));

    // A click selects one tile; a Ctrl-click adds one.
    QTest::mouseClick(f.view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      f.view()->visualRect(f.model()->index(5)).center());
    QCOMPARE(pathsOf(f.selection()->selectedFiles()), QStringList{"/lib/design005.pes"});
    QTest::mouseClick(f.view()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      f.view()->visualRect(f.model()->index(1)).center());
    QCOMPARE(pathsOf(f.selection()->selectedFiles()),
             (QStringList{"/lib/design001.pes", "/lib/design005.pes"}));
    // Escape clears the selection to an empty list.
    QTest::keyClick(f.view(), Qt::Key_Escape);
    QCOMPARE(f.selection()->selectedFiles(), IFileList());
}

void TestPreviewBrowser::selectionStaysInStepWithTheFilter()
{
    BrowserFixture f({"/lib/a/rose.pes", "/lib/b/tulip.pes", "/lib/a/heart.pes"});
    // Selects rose and tulip, which sit at rows 1 and 2 in /lib (heart, rose, tulip).
    f.selection()->setSelection({f.files.at(0), f.files.at(1)});
    QCOMPARE(f.selectedRows().size(), 2);

    // Narrowing to /lib/a drops tulip from the program's selection, not only from the view.
    f.filter()->setDirectory("/lib/a");
    QCOMPARE(f.selection()->selectedFiles(), IFileList{f.files.at(0)});
    QCOMPARE(f.shownPaths(), (QStringList{"/lib/a/heart.pes", "/lib/a/rose.pes"}));
    // In /lib/a, heart is row 0 and rose is row 1.
    QCOMPARE(f.selectedRows(), QList<int>{1});
    QCOMPARE(f.view()->currentIndex().row(), 1);

    // Back in the whole folder, the hidden file does not come back selected.
    f.filter()->setDirectory("/lib");
    QCOMPARE(f.selection()->selectedFiles(), IFileList{f.files.at(0)});
    QCOMPARE(f.selectedRows().size(), 1);
    QCOMPARE(f.model()->fileAt(f.selectedRows().first()), f.files.at(0));
}

void TestPreviewBrowser::zoomSteps_data()
{
    QTest::addColumn<int>("stored");
    // The rows put 75 one step below 100, 33 three steps below, and 150 and 200 above, with
    // clamping at both ends. From 150, three steps in stop at 200. A stored 120 is not a step and
    // is read as 100.
    QTest::addColumn<int>("steps"); // positive: zoom in, negative: zoom out
    QTest::addColumn<int>("percent");

    QTest::newRow("stored step") << 150 << 0 << 150;
    QTest::newRow("unknown stored value starts at 100") << 120 << 0 << 100;
    QTest::newRow("one in") << 100 << 1 << 150;
    QTest::newRow("two in") << 100 << 2 << 200;
    QTest::newRow("past the largest") << 150 << 3 << 200;
    QTest::newRow("one out") << 100 << -1 << 75;
    QTest::newRow("down to the smallest") << 100 << -3 << 33;
    QTest::newRow("past the smallest") << 50 << -4 << 33;
}

void TestPreviewBrowser::zoomSteps()
{
    QFETCH(int, stored);
    QFETCH(int, steps);
    QFETCH(int, percent);

    GlobalSettings().setGridScaleFactor(stored);
    {
        BrowserFixture f(numberedPaths("/lib", 3));
        for (int i = 0; i < qAbs(steps); ++i)
            steps > 0 ? f.browser->zoomIn() : f.browser->zoomOut();
        QCOMPARE(f.browser->zoomPercent(), percent);
        // A separate delegate at the same zoom gives the expected cell width, so no pixel sizes
        // are hard-coded.
        EmbroideryGridDelegate reference(nullptr);
        reference.setZoom(percent / 100.0);
        QCOMPARE(f.view()->gridDelegate()->cellWidth(), reference.cellWidth());
        QCOMPARE(f.view()->visualRect(f.model()->index(0)).width(), reference.cellWidth());
    }
    // The stored factor ends at the step reached, for example 200 after three steps in from 150.
    QCOMPARE(GlobalSettings().gridScaleFactor(), percent);
}

void TestPreviewBrowser::zoomKeepsTheSelectionInView()
{
    // 40 designs, so some rows fall off screen at the zooms used.
    BrowserFixture f(numberedPaths("/lib", 40));
    f.selection()->setSelection({f.files.at(1)});
    // Two steps in from 100 reach 200, and row 1 must still overlap the viewport at the larger
    // tiles.
    f.browser->zoomIn();
    f.browser->zoomIn();
    const QRect tile = f.view()->visualRect(f.model()->index(1));
    QVERIFY(f.view()->viewport()->rect().intersects(tile));

    // setSelection alone does not scroll, as programSelectionSelectsTiles checks, so only the zoom
    // can bring row 39 into view.
    f.view()->verticalScrollBar()->setValue(0);
    f.selection()->setSelection({f.files.at(39)});
    f.browser->zoomOut();
    QVERIFY(f.view()->viewport()->rect().intersects(f.view()->visualRect(f.model()->index(39))));
}

void TestPreviewBrowser::previewQueueFollowsVisibleCapacity_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QSize>("size");

    QTest::newRow("small window keeps the floor") << 100 << QSize(500, 400);
    QTest::newRow("many small tiles") << 33 << QSize(2400, 1600);
}

void TestPreviewBrowser::previewQueueFollowsVisibleCapacity()
{
    QFETCH(int, stored);
    QFETCH(QSize, size);

    GlobalSettings().setGridScaleFactor(stored);
    BrowserFixture f(numberedPaths("/lib", 3), "/lib", size);
    const int capacity = f.view()->visibleItemCapacity();
    // The queue holds twice the tiles that fit, never fewer than 256: 100 fitting tiles give 256,
    // and 200 give 400.
    QCOMPARE(PreviewCache::instance()->requestQueue().capacity(), std::max(256, 2 * capacity));
    // Halving both sides must recompute the capacity.
    f.browser->resize(size / 2);
    QCOMPARE(PreviewCache::instance()->requestQueue().capacity(),
             std::max(256, 2 * f.view()->visibleItemCapacity()));
}

void TestPreviewBrowser::usageHints_data()
{
    // situation picks the setup in usageHints, and kind is what hintKind returns. strip is the
    // bottom-strip text shown while some tiles remain.
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("strip");

    // Each zw is a slash followed by the character the subtitle inserts after every slash of a
    // path.
    const QString zw = QStringLiteral("/\u200B");
    QTest::newRow("no watched folders")
        << "no folders" << 2 << "Add the folder that contains your embroidery files"
        << "QuilloryOrganizer finds all designs in that folder and in all its subfolders."
        << QStringList{"Add folder..."} << "";
    QTest::newRow("no folder chosen")
        << "no folder chosen" << 0 << "Select a folder to browse embroidery files"
        << "" << QStringList{} << "";
    QTest::newRow("missing folder")
        << "missing" << 3 << "Folder not available:" << zw + "lib" + zw + "gone"
        << QStringList{"Select New Location...", "Remove from Library"} << "";
    QTest::newRow("blocked folder")
        << "blocked" << 4 << "Folder not available:"
        << zw + "lib" + zw +
               "gone\n\nYour system blocks access to this folder. Allow it for "
               "QuilloryOrganizer in Privacy & Security."
        << QStringList{"Open Privacy Settings", "Select New Location...", "Remove from Library"}
        << "";
    QTest::newRow("empty folder") << "empty" << 0 << "This folder contains no embroidery files"
                                  << "" << QStringList{} << "";
    QTest::newRow("unreadable folder")
        << "unreadable" << 0 << "This folder could not be read:" << zw + "lib" + zw + "nothing"
        << QStringList{} << "";
    // Lists three of the four unreadable subfolders of /lib/nothing, then a final line.
    // /lib/nothing-else is never listed, so the match goes by folder rather than by string prefix.
    QTest::newRow("unreadable subfolders")
        << "unreadable below" << 0 << "Folders in it could not be read:"
        << zw + "lib" + zw + "nothing" + zw + "a\n" + zw + "lib" + zw + "nothing" + zw + "b\n" + zw
               + "lib" + zw + "nothing" + zw + "c\n\u2026"
        << QStringList{} << "";
    // None of the ten designs is a favorite, so favorites-only hides them all and offers Clear
    // Filters.
    QTest::newRow("all hidden") << "all hidden" << 1 << "All 10 files are hidden by active filters"
                                << "" << QStringList{"Clear Filters"} << "";
    // Three of ten are favorites, so no panel shows, but the strip counts the other seven.
    QTest::newRow("some hidden") << "some hidden" << 0 << ""
                                 << "" << QStringList{} << "7 more files hidden by active filters";
    QTest::newRow("nothing hidden") << "nothing hidden" << 0 << ""
                                    << "" << QStringList{} << "";
}

void TestPreviewBrowser::usageHints()
{
    QFETCH(QString, situation);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    QFETCH(QStringList, buttons);
    QFETCH(QString, strip);

    // Only /lib/gone counts as blocked, and init resets the hook.
    if (situation == "blocked")
        FileSync::sPrivacyBlocked = [](const QString& path) { return path == "/lib/gone"; };
    // Ten designs go under /lib/full plus one file directly in /lib, so /lib/full holds exactly
    // ten.
    QStringList paths = numberedPaths("/lib/full", 10);
    paths.append("/lib/empty.pes");
    // Picks the chosen folder from the situation: unreadable below gives /lib/nothing, nothing
    // hidden gives /lib/full, and no folder chosen gives none.
    const QString folder = situation == "no folder chosen"                    ? QString()
                           : situation == "missing" || situation == "blocked" ? "/lib/gone"
                           : situation == "empty" || situation.startsWith("unreadable")
                               ? "/lib/nothing"
                               : "/lib/full";
    const bool missing = situation == "missing" || situation == "blocked";
    // missing and blocked both have /lib/gone reported absent, and blocked differs only by the
    // privacy hook.
    BrowserFixture f(paths, folder, QSize(760, 600),
                     missing ? QStringList{"/lib/gone"} : QStringList());
    if (situation == "no folders") {
        // The invitation wins even while a folder is still chosen.
        f.filter()->setDirectory("/lib/full");
        // The only watched folder is removed, then the same file list is set again.
        f.catalog.project->setSmartFolders({}, "remove directory");
        f.catalog.project->setFiles(f.catalog.project->files());
    }
    // Announced after the grid shows the folder, as a scan that met them would.
    if (situation == "unreadable")
        f.catalog.project->unreadableFoldersProp()->setValueWithoutUndoAndAnnounceChange(
            {"/lib/nothing-else", "/lib/nothing"});
    if (situation == "unreadable below")
        f.catalog.project->unreadableFoldersProp()->setValueWithoutUndoAndAnnounceChange(
            {"/lib/nothing-else", "/lib/nothing/a", "/lib/nothing/b", "/lib/nothing/c",
             "/lib/nothing/d"});
    if (situation == "all hidden" || situation == "some hidden") {
        // Only the some hidden row marks files 0 to 2 as favorites, and all hidden marks none.
        for (int i = 0; i < (situation == "some hidden" ? 3 : 0); ++i)
            f.files.at(i)->setFavorite(true);
        f.filter()->setFavoritesOnly(true);
    }

    QCOMPARE(f.browser->hintKind(), kind);
    QCOMPARE(f.hintTitle(), title);
    auto* subtitleLabel = f.view()->findChild<QLabel*>("hintSubtitle");
    // A hidden subtitle counts as empty.
    QCOMPARE(subtitleLabel->isHidden() ? QString() : subtitleLabel->text(), subtitle);
    // Buttons are compared only when a panel title is expected, because strip-only rows have no
    // panel.
    QCOMPARE(title.isEmpty() ? QStringList() : f.hintButtons(), buttons);
    QCOMPARE(f.view()->bottomStripHint(), strip);
}

void TestPreviewBrowser::folderNamesShowAsWritten_data()
{
    QTest::addColumn<QString>("folder");

    // Names that would look different if read as rich text, with the plain row as the baseline.
    QTest::newRow("bold markup") << "/lib/<b>gone";
    QTest::newRow("image tag") << "/lib/<img src=x>";
    QTest::newRow("escaped entity") << "/lib/a &lt;b&gt; c";
    QTest::newRow("plain") << "/lib/gone";
}

// The hint over a missing folder names the folder as it is written.
void TestPreviewBrowser::folderNamesShowAsWritten()
{
    QFETCH(QString, folder);
    // The folder is both chosen and reported missing, so the missing-folder hint names it.
    BrowserFixture f(numberedPaths("/lib/full", 2), folder, QSize(760, 600), {folder});
    QCOMPARE(f.hintTitle(), QString("Folder not available:"));
    auto* subtitle = f.view()->findChild<QLabel*>("hintSubtitle");
    QString expected = folder;
    // The same slash treatment as the zw strings in usageHints_data.
    expected.replace("/", QStringLiteral("/\u200B"));
    QCOMPARE(subtitle->text(), expected);
    // shownText renders the text under the label's format, so equality means no markup or entity
    // was read as such.
    QCOMPARE(shownText(subtitle->text(), subtitle->textFormat()), expected);
}

void TestPreviewBrowser::hintButtonsAct_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("button"); // -1 the main button, else the secondary index
    QTest::addColumn<QString>("signal");

    QTest::newRow("add folder") << "no folders" << -1 << "add";
    QTest::newRow("clear filters") << "all hidden" << -1 << "clear";
    QTest::newRow("missing: new location") << "missing" << -1 << "relocate";
    QTest::newRow("missing: remove") << "missing" << 0 << "remove";
    // The privacy-settings button emits none of the four spied signals.
    QTest::newRow("blocked: settings") << "blocked" << -1 << "";
    QTest::newRow("blocked: new location") << "blocked" << 0 << "relocate";
    QTest::newRow("blocked: remove") << "blocked" << 1 << "remove";
}

void TestPreviewBrowser::hintButtonsAct()
{
    QFETCH(QString, situation);
    QFETCH(int, button);
    QFETCH(QString, signal);

    if (situation == "blocked")
        FileSync::sPrivacyBlocked = [](const QString& path) { return path == "/lib/gone"; };
    const bool missing = situation == "missing" || situation == "blocked";
    // Only the missing rows choose /lib/gone, and the others browse /lib with four designs.
    BrowserFixture f(numberedPaths("/lib", 4), missing ? "/lib/gone" : "/lib", QSize(760, 600),
                     missing ? QStringList{"/lib/gone"} : QStringList());
    if (situation == "no folders") {
        f.catalog.project->setSmartFolders({}, "remove directory");
        f.catalog.project->setFiles(f.catalog.project->files());
    } else if (!missing) {
        f.filter()->setFavoritesOnly(true);
    }

    QSignalSpy add(f.browser.get(), &PreviewBrowser::addFolderRequested);
    QSignalSpy relocate(f.browser.get(), &PreviewBrowser::selectNewLocationRequested);
    QSignalSpy remove(f.browser.get(), &PreviewBrowser::removeFolderRequested);
    QSignalSpy clear(f.filter(), &IFilterModel::clearAllFilters);
    QPushButton* target = f.hintButton(button);
    // The button must exist and be visible, since clicking a hidden one would prove nothing.
    QVERIFY(target && target->isVisible());
    target->click();

    QCOMPARE(add.size(), signal == "add" ? 1 : 0);
    QCOMPARE(relocate.size(), signal == "relocate" ? 1 : 0);
    QCOMPARE(remove.size(), signal == "remove" ? 1 : 0);
    QCOMPARE(clear.size(), signal == "clear" ? 1 : 0);
    if (signal == "relocate")
        QCOMPARE(relocate.first().at(0).toString(), QString("/lib/gone"));
}

void TestPreviewBrowser::hintFollowsTheChosenFolder()
{
    // An empty folder string means nothing is chosen.
    BrowserFixture f({"/lib/a/rose.pes"}, QString());
    QCOMPARE(f.hintTitle(), QString("Select a folder to browse embroidery files"));
    f.filter()->setDirectory("/lib/a");
    QCOMPARE(f.hintTitle(), QString());
    f.filter()->setDirectory("/lib/b");
    // /lib/b has no files in the catalog, so the empty-folder hint shows.
    QCOMPARE(f.hintTitle(), QString("This folder contains no embroidery files"));
}

void TestPreviewBrowser::illustrationsAreDrawnOncePerRatio()
{
    // These counters show how often each renderer runs.
    int folderHints = 0;
    int missingFolders = 0;
    PreviewBrowser::setIllustrationRenderers(
        [&](qreal ratio) {
            ++folderHints;
            QPixmap pixmap(QSize(300, 200) * ratio);
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::darkCyan);
            return pixmap;
        },
        [&](qreal ratio) {
            ++missingFolders;
            QPixmap pixmap(QSize(150, 100) * ratio);
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::darkRed);
            return pixmap;
        });

    BrowserFixture f({"/lib/a/rose.pes"});
    // /lib holds a design, so at start there is no hint and nothing is drawn.
    QCOMPARE(folderHints, 0);
    f.catalog.project->setSmartFolders({}, "remove directory");
    // With no watched folders, the add-folder hint shows the first renderer's picture.
    f.catalog.project->setFiles(f.catalog.project->files());
    auto* picture = f.view()->findChild<QLabel*>("hintIllustration");
    QCOMPARE(picture->pixmap().size(), QSize(300, 200));
    QVERIFY(picture->isVisible());
    f.filter()->setDirectory("/lib/a");
    // Changing folder keeps the same invitation hint, and its picture is not drawn a second time.
    QCOMPARE(folderHints, 1);

    // A palette change draws them again (dark mode may have flipped).
    QEvent change(QEvent::PaletteChange);
    QApplication::sendEvent(f.browser.get(), &change);
    QCOMPARE(folderHints, 2);

    f.catalog.project->setSmartFolders({"/lib"}, "add directory");
    // /lib/b is reported missing, so its hint uses the second renderer, drawn once.
    f.catalog.setMissing({"/lib/b"});
    f.filter()->setDirectory("/lib/b");
    QCOMPARE(f.hintTitle(), QString("Folder not available:"));
    QCOMPARE(picture->pixmap().size(), QSize(150, 100));
    QCOMPARE(missingFolders, 1);
    // Reset here as well, so later tests draw with the default renderers.
    PreviewBrowser::setIllustrationRenderers({}, {});
}

void TestPreviewBrowser::spaceOpensTheSheetForOneDesign_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("opened");

    // Space opens the sheet only when exactly one design is selected.
    QTest::newRow("none") << QList<int>{} << false;
    QTest::newRow("one") << QList<int>{2} << true;
    QTest::newRow("two") << QList<int>{0, 2} << false;
}

void TestPreviewBrowser::spaceOpensTheSheetForOneDesign()
{
    QFETCH(QList<int>, selected);
    QFETCH(bool, opened);

    IFileList sheets;
    // Records each opened file instead of showing a sheet.
    PreviewBrowser::setSheetOpener(
        [&](QWidget* parent, const IFilePtr& file) { sheets.append(file); });
    BrowserFixture f(numberedPaths("/lib", 4));
    IFileList files;
    for (int i : selected)
        files.append(f.files.at(i));
    f.selection()->setSelection(files);
    QTest::keyClick(f.view(), Qt::Key_Space);
    QCOMPARE(sheets, opened ? files : IFileList());
    if (opened) {
        // Double-clicking row 2 opens it once more, giving two entries.
        QTest::mouseDClick(f.view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                           f.view()->visualRect(f.model()->index(2)).center());
        QCOMPARE(sheets.size(), 2);
    }
    PreviewBrowser::setSheetOpener({});
}

void TestPreviewBrowser::rightClickMenuActsOnTheRightDesigns_data()
{
    QTest::addColumn<QList<int>>("selectedBefore");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QList<int>>("selectedAfter");
    QTest::addColumn<QList<int>>("menuDesigns");

    // Clicking outside the selection replaces it with the clicked design.
    QTest::newRow("unselected design") << QList<int>{0, 3} << 2 << QList<int>{2} << QList<int>{2};
    // Clicking inside the selection keeps it, and the menu lists the clicked design first, then
    // the rest in row order: 3, 0, 5.
    QTest::newRow("selected design comes first")
        << QList<int>{0, 3, 5} << 3 << QList<int>{0, 3, 5} << QList<int>{3, 0, 5};
    QTest::newRow("nothing selected") << QList<int>{} << 4 << QList<int>{4} << QList<int>{4};
}

void TestPreviewBrowser::rightClickMenuActsOnTheRightDesigns()
{
    QFETCH(QList<int>, selectedBefore);
    QFETCH(int, clicked);
    QFETCH(QList<int>, selectedAfter);
    QFETCH(QList<int>, menuDesigns);

    BrowserFixture f(numberedPaths("/lib", 6));
    IFileList files;
    for (int i : selectedBefore)
        files.append(f.files.at(i));
    f.selection()->setSelection(files);

    // The tile centre in viewport coordinates. The signal is emitted directly, with no mouse
    // event.
    const QPoint pos = f.view()->visualRect(f.model()->index(clicked)).center();
    const QStringList shown =
        withOpenMenu([&] { Q_EMIT f.view()->customContextMenuRequested(pos); });
    QStringList expected;
    for (int i : menuDesigns)
        expected.append(f.files.at(i)->absoluteFilePath());
    QCOMPARE(shown, expected);
    QCOMPARE(f.selectedRows(), selectedAfter);
    QStringList selectedPaths;
    for (int i : selectedAfter)
        selectedPaths.append(f.files.at(i)->absoluteFilePath());
    QCOMPARE(pathsOf(f.selection()->selectedFiles()), selectedPaths);

    // Between the tiles there is no menu.
    const QPoint gap = f.view()->visualRect(f.model()->index(0)).topRight() + QPoint(10, 0);
    QCOMPARE(withOpenMenu([&] { Q_EMIT f.view()->customContextMenuRequested(gap); }),
             QStringList());
}

void TestPreviewBrowser::tileMenuActsOnItsDesignAlone()
{
    BrowserFixture f(numberedPaths("/lib", 4));
    f.selection()->setSelection({f.files.at(0), f.files.at(1)});
    QStyleOptionViewItem option;
    // Tile 3's rect is what locates its menu button.
    option.rect = f.view()->visualRect(f.model()->index(3));
    const QPoint button = f.view()->gridDelegate()->menuRect(option).center();

    bool drawnWhileOpen = false;
    // Pressing the button opens a menu for tile 3 alone, and while the menu is open the delegate
    // keeps drawing that button.
    const QStringList shown = withOpenMenu(
        [&] { QTest::mousePress(f.view()->viewport(), Qt::LeftButton, Qt::NoModifier, button); },
        [&](DesignActionsMenu*) {
            drawnWhileOpen = f.view()->gridDelegate()->showsMenuButton(QStyleOptionViewItem(),
                                                                       f.model()->index(3));
        });
    // Released after the menu has closed: the button then hides, and the earlier two-design
    // selection is untouched.
    QTest::mouseRelease(f.view()->viewport(), Qt::LeftButton, Qt::NoModifier, button);
    QCOMPARE(shown, QStringList{"/lib/design003.pes"});
    QVERIFY(drawnWhileOpen);
    QVERIFY(
        !f.view()->gridDelegate()->showsMenuButton(QStyleOptionViewItem(), f.model()->index(3)));
    QCOMPARE(f.selection()->selectedFiles(), (IFileList{f.files.at(0), f.files.at(1)}));
    QCOMPARE(f.selectedRows(), (QList<int>{0, 1}));
}

void TestPreviewBrowser::menuGoesToTheDesignsFolder()
{
    BrowserFixture f({"/lib/a/rose.pes", "/lib/b/tulip.pes", "/lib/b/heart.pes"});
    QAction usb("Copy to USB Stick...");
    // The browser is given this action, and triggering the menu's copy entry must lead to
    // copyToUsbRequested.
    f.browser->setCopyToUsbAction(&usb);
    QSignalSpy copies(f.browser.get(), &PreviewBrowser::copyToUsbRequested);
    // Finds tulip's row by file rather than assuming its position.
    const int row = f.model()->rowsForFiles({f.files.at(1)}).first();
    const QPoint pos = f.view()->visualRect(f.model()->index(row)).center();

    withOpenMenu(
        [&] { Q_EMIT f.view()->customContextMenuRequested(pos); },
        [](DesignActionsMenu* menu) { menu->findChild<QAction*>("copyToUsbAction")->trigger(); });
    QCOMPARE(copies.size(), 1);
    // The copied list holds only the right-clicked design.
    QCOMPARE(copies.first().at(0).value<IFileList>(), IFileList{f.files.at(1)});

    withOpenMenu(
        [&] { Q_EMIT f.view()->customContextMenuRequested(pos); },
        [](DesignActionsMenu* menu) { menu->findChild<QAction*>("goToFolderAction")->trigger(); });
    // Go to folder sets the filter to the design's folder, then selects the design and makes it
    // current. Tulip is row 1, after heart.
    QCOMPARE(f.filter()->directoryFilter(), QString("/lib/b"));
    QCOMPARE(f.shownPaths(), (QStringList{"/lib/b/heart.pes", "/lib/b/tulip.pes"}));
    QCOMPARE(f.selection()->selectedFiles(), IFileList{f.files.at(1)});
    QCOMPARE(f.view()->currentIndex().row(), 1);
}

void TestPreviewBrowser::onboardingHearsWhatTheUserDoes_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QStringList>("heard");

    // Every record comes from CenterView. heard lists the records in order, after the startup
    // record has been cleared.
    const QString grid = QStringLiteral("CenterView|");
    QTest::newRow("zoom in") << "zoom in" << QStringList{grid + "changed grid scale|value=150"};
    // At 33, zooming out changes nothing and so records nothing.
    QTest::newRow("zoom out at the smallest step") << "zoom out at 33" << QStringList{};
    QTest::newRow("one design") << "select one" << QStringList{grid + "single selection|designs=1"};
    // A click and a Shift-click in quick succession produce one debounced record with the final
    // count.
    QTest::newRow("several designs, one record")
        << "select three" << QStringList{grid + "multi-selection|designs=3"};
    // With three tiles per row, a rectangle from the margin to tile 4's centre covers tiles 0, 1,
    // 3 and 4.
    QTest::newRow("selection rectangle")
        << "drag" << QStringList{grid + "rubberband selection|designs=4"};
    QTest::newRow("selection cleared")
        << "clear"
        << QStringList{grid + "single selection|designs=1", grid + "selection cleared|designs=0"};
    // Selections made by the program record nothing.
    QTest::newRow("selected by the program") << "program selects" << QStringList{};
    // The single click is recorded and flushed first, then the double-click and sheet records,
    // which have no details.
    QTest::newRow("double click") << "double click"
                                  << QStringList{grid + "single selection|designs=1",
                                                 grid + "design double-clicked|",
                                                 grid + "preview sheet opened|"};
    // The right-click is recorded at once, and the selection it makes only when the timer fires.
    QTest::newRow("right click") << "right click"
                                 << QStringList{grid + "design right-clicked|",
                                                grid + "single selection|designs=1"};
    // The tile's menu button neither selects nor records a selection.
    QTest::newRow("tile menu") << "tile menu" << QStringList{grid + "design menu button clicked|"};
    QTest::newRow("clear filters")
        << "clear filters" << QStringList{grid + "clicked 'clear filters'|"};
}

void TestPreviewBrowser::onboardingHearsWhatTheUserDoes()
{
    QFETCH(QString, gesture);
    QFETCH(QStringList, heard);

    // 33 only for the zoom-out row, so that zooming out cannot go any lower.
    GlobalSettings().setGridScaleFactor(gesture == "zoom out at 33" ? 33 : 100);
    // A do-nothing opener, so a double-click opens no real sheet.
    PreviewBrowser::setSheetOpener([](QWidget*, const IFilePtr&) {});
    records().clear();
    BrowserFixture f(numberedPaths("/lib", 6));
    // Building the browser records the starting zoom once.
    QCOMPARE(records(), QStringList{QStringLiteral("CenterView|grid scale at startup|value=%1")
                                        .arg(f.browser->zoomPercent())});
    records().clear();

    GridListView* view = f.view();
    auto tileCentre = [&](int row) { return view->visualRect(f.model()->index(row)).center(); };
    if (gesture == "zoom in") {
        f.browser->zoomIn();
    } else if (gesture == "zoom out at 33") {
        f.browser->zoomOut();
    } else if (gesture == "select one") {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, tileCentre(2));
    } else if (gesture == "select three") {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, tileCentre(0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, tileCentre(2));
    } else if (gesture == "drag") {
        // From the margin above the first tile to the middle of the second row's second tile.
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // Four moves along the line, with step 2 landing halfway.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(view->viewport(),
                             QPoint(5, 5) + (tileCentre(4) - QPoint(5, 5)) * step / 4);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, tileCentre(4));
    } else if (gesture == "clear") {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, tileCentre(2));
        // Flushes the pending single-selection record so it comes before the cleared one.
        fireTimer(f.browser.get(), "selectionRecordTimer");
        QTest::keyClick(view, Qt::Key_Escape);
    } else if (gesture == "program selects") {
        f.selection()->setSelection({f.files.at(1), f.files.at(4)});
    } else if (gesture == "double click") {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, tileCentre(3));
        fireTimer(f.browser.get(), "selectionRecordTimer");
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, tileCentre(3));
    } else if (gesture == "right click") {
        withOpenMenu([&] { Q_EMIT view->customContextMenuRequested(tileCentre(1)); });
    } else if (gesture == "tile menu") {
        QStyleOptionViewItem option;
        option.rect = view->visualRect(f.model()->index(1));
        const QPoint button = view->gridDelegate()->menuRect(option).center();
        withOpenMenu(
            [&] { QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, button); });
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, button);
    } else if (gesture == "clear filters") {
        f.filter()->setFavoritesOnly(true);
        f.hintButton(-1)->click();
    }
    // Flushes any pending selection record before the comparison.
    fireTimer(f.browser.get(), "selectionRecordTimer");
    QCOMPARE(records(), heard);
    PreviewBrowser::setSheetOpener({});
}

void TestPreviewBrowser::onboardingHearsOfNewContentOnce()
{
    records().clear();
    BrowserFixture f({"/lib/a/rose.pes", "/lib/b/tulip.pes", "/lib/a/heart.pes"});
    records().clear();
    // The load during construction is debounced, and firing the timer reports three designs.
    fireTimer(f.browser.get(), "contentRecordTimer");
    QCOMPARE(records(), QStringList{"CenterView|content updated|designs=3"});

    // A burst of reloads is heard once, with its final count; the same count not again.
    f.filter()->setDirectory("/lib/b");
    f.filter()->setDirectory("/lib/a");
    // The burst ends at /lib/a with two designs, which gives one record.
    fireTimer(f.browser.get(), "contentRecordTimer");
    f.filter()->setDirectory("/lib/b");
    f.filter()->setDirectory("/lib/a");
    // The same count again gives no new record.
    fireTimer(f.browser.get(), "contentRecordTimer");
    QCOMPARE(records(), (QStringList{"CenterView|content updated|designs=3",
                                     "CenterView|content updated|designs=2"}));
}

QY_TEST_MAIN(TestPreviewBrowser)
#include "test_preview_browser.moc"
