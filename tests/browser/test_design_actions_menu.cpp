/*
 * Checks the context menu for selected designs. The tests cover which entries it enables for given
 * paths, folders known to be missing and the folder the grid shows, the header line, the signals
 * it sends, and how opening designs in their application reports each failure. The menu reaches
 * the desktop only through static hooks for revealing, opening and checking for an application.
 * initTestCase replaces them with stubs, and tests that install their own put the stubs back,
 * because the hooks stay in force for later tests. BoxCatcher collects the message box the menu
 * shows, and RecordedActions collects the records the menu sends out.
 */
#include "browser/DesignActionsMenu.h"

#include "support/TempHome.h"
#include "widget_fixture.h"
#include "support/main/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

#include <unistd.h>

namespace {

// Finds an entry by its object name among the menu's children. It returns null when the menu has
// no such entry, which headerOfOneDesign relies on for the copy entry.
QAction* entry(const QMenu& menu, const char* name)
{
    return menu.findChild<QAction*>(name);
}

QStringList inFolders(int designs, int folders)
{
    QStringList paths;
    for (int i = 0; i < designs; ++i)
        paths.append(QString("/lib/f%1/d%2.pes").arg(i % folders).arg(i));
    return paths;
}

using Details = QMap<QString, QString>;

} // namespace

class TestDesignActionsMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void entries_data();
    void entries();
    void headerOfOneDesign();
    void countsInTheUsersNotation();
    void copySendsAllPaths();
    void folders_data();
    void folders();
    void openReportsEveryFailure();
    void openFailuresSayWhy_data();
    void openFailuresSayWhy();
    void vanishedDesignsAreNamedAndTheOthersOpen_data();
    void vanishedDesignsAreNamedAndTheOthersOpen();
    void records_data();
    void records();

private:
    // One temporary home for the whole test object, so each test writes its files under its own
    // subfolder or names.
    TempHome mHome;
};

void TestDesignActionsMenu::initTestCase()
{
    // No file manager is started from a test, and no program is asked about file types.
    DesignActionsMenu::setRevealer([](const QList<QString>&) {});
    // Every design has an application unless a test installs a check of its own.
    DesignActionsMenu::setApplicationCheck([](const QString&) { return true; });
}

void TestDesignActionsMenu::entries_data()
{
    // Each row gives the selected paths, the folders known to be missing, the folder the grid
    // shows, whether the reveal, open, copy and go-to-folder entries are enabled, and the reveal
    // entry's text.
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("reveal");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("go");
    QTest::addColumn<QString>("revealText");

    // Eleven designs in one folder: open is off, while two designs allow it. Go-to-folder is on
    // because the grid shows /lib and not the designs' folder.
    QTest::newRow("eleven in one folder") << inFolders(11, 1) << QStringList{} << "/lib" << true
                                          << false << true << true << "Show in File Manager";
    // The grid already shows the designs' folder, so go-to-folder is off.
    QTest::newRow("grid shows that folder") << inFolders(2, 1) << QStringList{} << "/lib/f0" << true
                                            << true << true << false << "Show in File Manager";
    // With eleven folders, reveal is off and the text gives the count of folders.
    QTest::newRow("eleven folders")
        << inFolders(11, 11) << QStringList{} << "/lib" << false << false << true << false
        << "Show in File Manager (11 folders)";
    QTest::newRow("two folders") << inFolders(2, 2) << QStringList{} << "/lib" << true << true
                                 << true << false << "Show in File Manager (2 folders)";
    // One design lies below a missing folder. Reveal stays on for the other design, and copy stays
    // on for both.
    QTest::newRow("one below a missing folder")
        << QStringList{"/lib/a/1.pes", "/gone/2.pes"} << QStringList{"/gone"} << "/lib" << true
        << false << true << false << "Show in File Manager";
    // Every design lies below a missing folder, so nothing but the header can act.
    QTest::newRow("all below missing folders")
        << QStringList{"/gone/1.pes"} << QStringList{"/gone"} << "/lib" << false << false << false
        << false << "Show in File Manager";
}

void TestDesignActionsMenu::entries()
{
    QFETCH(QStringList, paths);
    QFETCH(QStringList, missing);
    QFETCH(QString, current);
    QFETCH(bool, reveal);
    QFETCH(bool, open);
    QFETCH(bool, copy);
    QFETCH(bool, go);
    QFETCH(QString, revealText);

    QAction copyAction("Copy to USB Stick");
    // The copy action is passed in; its text becomes the copy entry's text.
    DesignActionsMenu menu(nullptr, paths, missing, current, &copyAction);
    QCOMPARE(entry(menu, "revealAction")->isEnabled(), reveal);
    QCOMPARE(entry(menu, "revealAction")->text(), revealText);
    QCOMPARE(entry(menu, "openInAppAction")->isEnabled(), open);
    QCOMPARE(entry(menu, "copyToUsbAction")->isEnabled(), copy);
    QCOMPARE(entry(menu, "copyToUsbAction")->text(), QString("Copy to USB Stick"));
    QCOMPARE(entry(menu, "goToFolderAction")->isEnabled(), go);
    // Whatever the menu would reveal lies outside every missing folder.
    for (const QString& path : menu.revealPaths()) {
        for (const QString& folder : missing)
            QVERIFY(!path.startsWith(folder + "/"));
    }
}

void TestDesignActionsMenu::headerOfOneDesign()
{
    // With no copy action passed in, the menu has no copy entry at all.
    DesignActionsMenu one(nullptr, {"/lib/Rose.pes"}, {}, "/", nullptr);
    // The first action is the header: the file name for one design, disabled, and followed by a
    // separator.
    QCOMPARE(one.actions().at(0)->text(), QString("Rose.pes"));
    QVERIFY(!one.actions().at(0)->isEnabled());
    QVERIFY(one.actions().at(1)->isSeparator());
    QVERIFY(!entry(one, "copyToUsbAction"));
    DesignActionsMenu three(nullptr, inFolders(3, 1), {}, "/", nullptr);
    QCOMPARE(three.actions().at(0)->text(), QString("3 designs selected"));
    // "&" in a file name is no shortcut letter.
    DesignActionsMenu ampersand(nullptr, {"/lib/Tom&Jerry.pes"}, {}, "/", nullptr);
    // The ampersand is doubled so Qt shows it as written instead of taking the next letter as a
    // shortcut.
    QCOMPARE(ampersand.actions().at(0)->text(), QString("Tom&&Jerry.pes"));
}

void TestDesignActionsMenu::countsInTheUsersNotation()
{
    const QLocale before;
    // German notation applies only while the menu is built and is restored before the check. The
    // count is then written with a period as the thousands separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    DesignActionsMenu menu(nullptr, inFolders(1500, 1), {}, "/", nullptr);
    QLocale::setDefault(before);
    QCOMPARE(menu.actions().at(0)->text(), QString("1.500 designs selected"));
}

void TestDesignActionsMenu::copySendsAllPaths()
{
    QAction copyAction("Copy");
    const QStringList paths{"/lib/a/1.pes", "/gone/2.pes"};
    // Copy sends every path, including the one below the missing folder, while reveal keeps only
    // the design that is present.
    DesignActionsMenu menu(nullptr, paths, {"/gone"}, "/lib", &copyAction);
    QSignalSpy copies(&menu, &DesignActionsMenu::copyToUsbRequested);
    entry(menu, "copyToUsbAction")->trigger();
    QCOMPARE(copies.size(), 1);
    QCOMPARE(copies.at(0).at(0).toStringList(), paths);
    QCOMPARE(menu.revealPaths(), QList<QString>{"/lib/a/1.pes"});
}

void TestDesignActionsMenu::folders_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    // folderOf keeps the slash of a root, whether it is a drive or the file system's root. A path
    // with no slash comes back unchanged.
    QTest::newRow("drive root") << "C:/a.pes"
                                << "C:/";
    QTest::newRow("file-system root") << "/a.pes"
                                      << "/";
    QTest::newRow("no slash") << "a.pes"
                              << "a.pes";
    QTest::newRow("ordinary") << "/x/y/a.pes"
                              << "/x/y";
}

void TestDesignActionsMenu::folders()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QCOMPARE(DesignActionsMenu::folderOf(path), folder);
    // The grid shows /elsewhere, so go-to-folder is enabled in every row.
    DesignActionsMenu menu(nullptr, {path}, {}, "/elsewhere", nullptr);
    QSignalSpy go(&menu, &DesignActionsMenu::goToFolderRequested);
    entry(menu, "goToFolderAction")->trigger();
    QCOMPARE(go.at(0).at(0).toString(), folder);
}

void TestDesignActionsMenu::openReportsEveryFailure()
{
    QStringList paths;
    for (const char* name : {"a.pes", "b.pes", "c.pes", "d.pes"}) {
        QFile file(mHome.filePath(QString("designs/") + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        paths.append(file.fileName());
    }
    QList<QUrl> tried;
    // The opener records each URL it is given and fails for b.pes and d.pes.
    DesignActionsMenu::setOpener([&tried](const QUrl& url) {
        tried.append(url);
        return !url.path().endsWith("b.pes") && !url.path().endsWith("d.pes");
    });
    DesignActionsMenu menu(nullptr, paths, {}, "/", nullptr);
    BoxCatcher box;
    // Opening goes on after a failure, so all four are tried. The returned list holds the failed
    // paths in their original order.
    const QList<QString> failed = menu.openInApp(paths);
    QCOMPARE(tried.size(), 4);
    QCOMPARE(failed, (QList<QString>{paths.at(1), paths.at(3)}));
    // One notice for all failures, with the count in its text and each failed design named in the
    // details.
    QCOMPARE(box.text, QString("2 design(s) could not be opened."));
    QVERIFY(box.informative.contains("b.pes"));
    QVERIFY(box.informative.contains("d.pes"));
    // The hook outlives this test, so the stub is put back.
    DesignActionsMenu::setOpener([](const QUrl&) { return true; });
}

// The notice about designs that did not open keeps its count and says for each design why, as
// far as the program can tell.
void TestDesignActionsMenu::openFailuresSayWhy_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("no application for the type")
        << "no application"
        << QStringList{"No application is set up to open \u201cb.pes\u201d.",
                       "No application is set up to open \u201cd.pes\u201d.", "",
                       "Choose an application for embroidery files in your desktop's settings, "
                       "then try again."};
    QTest::newRow("the desktop refused")
        << "refused"
        << QStringList{"The desktop refused to open \u201cb.pes\u201d.",
                       "The desktop refused to open \u201cd.pes\u201d."};
    QTest::newRow("gone since the menu opened")
        << "gone"
        << QStringList{"\u201cb.pes\u201d is no longer there.",
                       "\u201cd.pes\u201d is no longer there."};
    QTest::newRow("not readable")
        << "unreadable"
        << QStringList{"You do not have permission to read \u201cb.pes\u201d.",
                       "You do not have permission to read \u201cd.pes\u201d."};
}

void TestDesignActionsMenu::openFailuresSayWhy()
{
    QFETCH(QString, failure);
    QFETCH(QStringList, lines);
    // Root reads any file regardless of its permissions, so the unreadable row cannot fail and is
    // skipped.
    if (failure == "unreadable" && geteuid() == 0)
        QSKIP("every file is readable for root");
    QStringList paths;
    for (const char* name : {"a.pes", "b.pes", "c.pes", "d.pes"}) {
        QFile file(mHome.filePath(QString("why/") + name));
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#PES0001");
        paths.append(file.fileName());
    }
    const auto fails = [](const QString& path) {
        return path.endsWith("b.pes") || path.endsWith("d.pes");
    };
    // Only in the "no application" row do b.pes and d.pes lack an application.
    DesignActionsMenu::setApplicationCheck(
        [&](const QString& path) { return failure != "no application" || !fails(path); });
    // b.pes and d.pes fail to open. In the "gone" row the file is deleted first, and in the
    // "unreadable" row its read permission is taken away. The reason the notice gives must then
    // match the file's state after the failure.
    DesignActionsMenu::setOpener([&](const QUrl& url) {
        const QString path = url.toLocalFile();
        if (!fails(path))
            return true;
        if (failure == "gone")
            QFile::remove(path);
        if (failure == "unreadable")
            QFile::setPermissions(path, QFileDevice::WriteOwner);
        return false;
    });
    DesignActionsMenu menu(nullptr, paths, {}, "/", nullptr);
    BoxCatcher box;
    const QList<QString> failed = menu.openInApp(paths);
    // The hooks are reset before any check, because a failing check returns early and would leave
    // these stubs in place for later tests.
    DesignActionsMenu::setOpener([](const QUrl&) { return true; });
    DesignActionsMenu::setApplicationCheck([](const QString&) { return true; });

    QCOMPARE(failed, (QList<QString>{paths.at(1), paths.at(3)}));
    QVERIFY(box.seen);
    QCOMPARE(box.text, QString("2 design(s) could not be opened."));
    // One line for each failed design. In the first row an empty line separates them from the
    // advice.
    QCOMPARE(box.informative.trimmed().split('\n'), lines);
    QVERIFY(box.plain);
    // One line for each design: the box is wide enough that none wraps, as far as a line of
    // a comfortable length goes.
    QVERIFY2(
        box.informativeWidth >= std::min(box.longestLine, box.lineWidthLimit),
        qPrintable(
            QString("%1 px for a line of %2 px").arg(box.informativeWidth).arg(box.longestLine)));
    // Restores the read permission removed in the unreadable row.
    for (const QString& path : paths)
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Designs gone since the last scan do not stop the others: every present design is handed to
// the desktop, and one notice names each design that did not open with its own reason.
void TestDesignActionsMenu::vanishedDesignsAreNamedAndTheOthersOpen_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QStringList>("refused");   // present, but the desktop does not open them
    QTest::addColumn<QStringList>("lines");

    // Only here.pes exists, so it alone reaches the opener; the other two fail as gone.
    QTest::newRow("two gone, one present")
        << QStringList{"gone1.pes", "here.pes", "gone2.pes"} << QStringList{"here.pes"}
        << QStringList{}
        << QStringList{"\u201cgone1.pes\u201d is no longer there.",
                       "\u201cgone2.pes\u201d is no longer there."};
    // gone.pes fails as missing, c.pes is refused by the desktop, and only a.pes opens.
    QTest::newRow("one gone, one refused, one opened")
        << QStringList{"a.pes", "gone.pes", "c.pes"} << QStringList{"a.pes", "c.pes"}
        << QStringList{"c.pes"}
        << QStringList{"\u201cgone.pes\u201d is no longer there.",
                       "The desktop refused to open \u201cc.pes\u201d."};
    // Nothing exists, so the opener is never called.
    QTest::newRow("all gone")
        << QStringList{"x.pes", "y.pes"} << QStringList{} << QStringList{}
        << QStringList{"\u201cx.pes\u201d is no longer there.",
                       "\u201cy.pes\u201d is no longer there."};
}

void TestDesignActionsMenu::vanishedDesignsAreNamedAndTheOthersOpen()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, onDisk);
    QFETCH(QStringList, refused);
    QFETCH(QStringList, lines);

    QStringList paths;
    QStringList expectedFailed;
    QStringList expectedTried;
    for (const QString& name : names) {
        // Each row writes under a folder named after its data tag, so files from one row are not
        // present in another.
        paths.append(mHome.filePath(QTest::currentDataTag() + QString("/") + name));
        if (onDisk.contains(name)) {
            QVERIFY(QDir().mkpath(QFileInfo(paths.last()).absolutePath()));
            QFile file(paths.last());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Only designs on disk are expected to reach the opener.
            expectedTried.append(paths.last());
        }
        // A design fails if it is missing or refused, and the failures keep the order of the
        // paths.
        if (!onDisk.contains(name) || refused.contains(name))
            expectedFailed.append(paths.last());
    }
    QStringList tried;
    DesignActionsMenu::setOpener([&](const QUrl& url) {
        tried.append(url.toLocalFile());
        return !refused.contains(QFileInfo(url.toLocalFile()).fileName());
    });
    // The application check always passes, so only absence or refusal can make a design fail.
    DesignActionsMenu::setApplicationCheck([](const QString&) { return true; });
    DesignActionsMenu menu(nullptr, paths, {}, "/", nullptr);
    BoxCatcher box;
    const QList<QString> failed = menu.openInApp(paths);
    DesignActionsMenu::setOpener([](const QUrl&) { return true; });

    // A design that is no longer there is never handed to the desktop.
    QCOMPARE(tried, expectedTried);
    QCOMPARE(failed, expectedFailed);
    QVERIFY(box.seen);
    // The count in the notice follows the number of failures in the row.
    QCOMPARE(box.text, QString("%1 design(s) could not be opened.").arg(expectedFailed.size()));
    QCOMPARE(box.informative.trimmed().split('\n'), lines);
    QVERIFY(box.plain);
    // One line for each design: the box is wide enough that none wraps, as far as a line of
    // a comfortable length goes.
    QVERIFY2(
        box.informativeWidth >= std::min(box.longestLine, box.lineWidthLimit),
        qPrintable(
            QString("%1 px for a line of %2 px").arg(box.informativeWidth).arg(box.longestLine)));
}

void TestDesignActionsMenu::records_data()
{
    QTest::addColumn<QStringList>("names");    // below the test home's "designs" folder
    QTest::addColumn<QStringList>("onDisk");   // of those, the files that exist
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<QString>("action");
    QTest::addColumn<Details>("details");

    QTest::newRow("reveal one folder")
        << QStringList{"a/1.pes", "a/2.pes"} << QStringList{} << "revealAction"
        << "CenterView|reveal in finder" << Details{{"folders", "1"}};
    QTest::newRow("reveal three folders")
        << QStringList{"a/1.pes", "b/2.pes", "c/3.pes", "c/4.pes"} << QStringList{}
        << "revealAction" << "CenterView|reveal in finder" << Details{{"folders", "3"}};
    QTest::newRow("go to folder") << QStringList{"a/1.pes"} << QStringList{} << "goToFolderAction"
                                  << "CenterView|go to folder" << Details{};
    QTest::newRow("open in app")
        << QStringList{"a/1.pes", "a/2.pes", "b/3.pes"}
        << QStringList{"a/1.pes", "a/2.pes", "b/3.pes"} << "openInAppAction"
        << "CenterView|open in app" << Details{{"designs", "3"}};
    // The count of designs includes the vanished one.
    QTest::newRow("open a vanished design")
        << QStringList{"a/1.pes", "a/gone.pes"} << QStringList{"a/1.pes"} << "openInAppAction"
        << "CenterView|open in app" << Details{{"designs", "2"}};
}

void TestDesignActionsMenu::records()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, onDisk);
    QFETCH(QString, entryName);
    QFETCH(QString, action);
    QFETCH(Details, details);

    QStringList paths;
    for (const QString& name : names) {
        paths.append(mHome.filePath("designs/" + name));
        if (onDisk.contains(name)) {
            QFile file(paths.last());
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    BoxCatcher box;
    RecordedActions recorded;
    // How many records had gone out each time the menu acted.
    QList<qsizetype> actedAfter;
    // Each hook notes how many records had gone out at the moment the menu acted.
    DesignActionsMenu::setOpener([&](const QUrl&) {
        actedAfter.append(recorded.actions.size());
        return true;
    });
    DesignActionsMenu::setRevealer(
        [&](const QList<QString>&) { actedAfter.append(recorded.actions.size()); });
    DesignActionsMenu menu(nullptr, paths, {}, "/elsewhere", nullptr);
    // Go-to-folder acts only through this signal, so the count is taken here as well.
    connect(&menu, &DesignActionsMenu::goToFolderRequested, this,
            [&] { actedAfter.append(recorded.actions.size()); });
    QAction* chosen = menu.findChild<QAction*>(entryName);
    // The grid shows /elsewhere, so each entry used in the rows is enabled.
    QVERIFY(chosen->isEnabled());
    chosen->trigger();
    // Exactly one record goes out, with the row's action and details.
    QCOMPARE(recorded.actions, QStringList{action});
    QCOMPARE(recorded.details.at(0), details);
    // The record goes out before the menu acts; a vanished design is recorded all the same.
    const bool vanished = onDisk.size() < names.size() && entryName == "openInAppAction";
    QCOMPARE(box.seen, vanished);
    // The designs still there are opened all the same.
    QVERIFY(!actedAfter.isEmpty());
    // Every action saw exactly one record already sent, so the record comes before the action and
    // no second record follows it.
    for (qsizetype before : std::as_const(actedAfter))
        QCOMPARE(before, 1);
    DesignActionsMenu::setOpener([](const QUrl&) { return true; });
    // Both hooks outlive the test, so the stubs are put back.
    DesignActionsMenu::setRevealer([](const QList<QString>&) {});
}

QY_TEST_MAIN(TestDesignActionsMenu)
#include "test_design_actions_menu.moc"
