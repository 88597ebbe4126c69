/*
 * Checks LeftSidebar as a whole: the folders box sits above the tags box in a splitter that cannot
 * collapse, the sidebar re-emits the folder tree's requests, folder expansion and splitter state
 * go to GSettings and come back, and both boxes feed one FilterModel. The last test makes sure the
 * empty-tree message fits at the sidebar's minimum width under lengthened and Japanese texts. Most
 * tests build their widgets through the Sidebar fixture. The TempHome member stays alive for the
 * whole test object.
 */
#include "browser/DirectoriesBox.h"
#include "browser/FilterModel.h"
#include "browser/LeftSidebar.h"
#include "browser/TagListWidget.h"
#include "browser/TagsBox.h"
#include "browser_fixture.h"

#include "editors/GTreeView.h"
#include "foundation/GSettings.h"
#include "support/FixedTexts.h"
#include "support/LongerTexts.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QAction>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>

namespace {

// Two watched folders hold three designs and there are two tags, so the tree has rows for paths
// such as /lib, /lib/a and /usb, which row() looks up by path. The sidebar has no parent, so its
// unique_ptr owns it.
struct Sidebar
{
    Sidebar()
    {
        catalog.project->setSmartFolders({"/lib", "/usb"}, "add directory");
        catalog.project->setAllTags({"Birds", "Hearts"});
        catalog.addAll({"/lib/a/1.pes", "/lib/a/b/2.pes", "/usb/x/3.pes"});
        filter.reset(new FilterModel(catalog.project));
        sidebar.reset(new LeftSidebar(nullptr, catalog.project, filter.get()));
        sidebar->resize(260, 600);
    }

    GTreeView* tree() const { return sidebar->foldersBox()->tree(); }
    QModelIndex row(const QString& path) const
    {
        return sidebar->foldersBox()->model().indexForPath(path);
    }

    // Members are destroyed in reverse order, so the sidebar goes first, then the filter it points
    // to, and the catalog last.
    CatalogFixture catalog;
    std::unique_ptr<FilterModel> filter;
    std::unique_ptr<LeftSidebar> sidebar;
};

} // namespace

class TestLeftSidebar : public QObject
{
    Q_OBJECT

private slots:
    void foldersAboveTagsInASplitter();
    void requestsOfTheFoldersBoxPassOn();
    void stateAcrossRuns();
    void bothBoxesSetTheOneFilter();
    void emptyFolderTreeMessageFitsTheNarrowestSideBar_data();
    void emptyFolderTreeMessageFitsTheNarrowestSideBar();

private:
    // One TempHome serves every test here. stateAcrossRuns needs the settings written in its first
    // scope to still be there in its second.
    TempHome mHome;
};

void TestLeftSidebar::foldersAboveTagsInASplitter()
{
    Sidebar s;
    QCOMPARE(s.sidebar->objectName(), QString("leftSidebar"));
    QVERIFY(s.sidebar->splitter());
    QCOMPARE(s.sidebar->splitter()->count(), 2);
    QCOMPARE(s.sidebar->splitter()->widget(0), s.sidebar->foldersBox());
    QCOMPARE(s.sidebar->splitter()->widget(1), s.sidebar->tagsBox());
    QVERIFY(!s.sidebar->splitter()->childrenCollapsible());
    QCOMPARE(s.sidebar->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!s.sidebar->foldersBox()->isExpandable());
    QVERIFY(!s.sidebar->tagsBox()->isExpandable());
    // The minimum width takes the wider box and does not add the two: tags at 180 and folders at
    // 210 give 210.
    QCOMPARE(s.sidebar->minimumContentWidth(),
             std::max(s.sidebar->tagsBox()->minimumContentWidth(),
                      s.sidebar->foldersBox()->minimumContentWidth()));
}

void TestLeftSidebar::requestsOfTheFoldersBoxPassOn()
{
    Sidebar s;
    s.sidebar->show();
    // Key events reach the tree only once the window is exposed and the tree has focus.
    QVERIFY(QTest::qWaitForWindowExposed(s.sidebar.get()));
    QSignalSpy removal(s.sidebar.get(), &LeftSidebar::removeSelectedDirectory);
    QSignalSpy add(s.sidebar.get(), &LeftSidebar::addFolderRequested);
    s.tree()->setFocus();
    // Ctrl+Backspace in the tree is the remove shortcut, and the sidebar must re-emit it exactly
    // once as removeSelectedDirectory.
    QTest::keyClick(s.tree(), Qt::Key_Backspace, Qt::ControlModifier);
    QCOMPARE(removal.size(), 1);
    // The folders box's first QAction must surface as the sidebar's addFolderRequested.
    s.sidebar->foldersBox()->findChildren<QAction*>().first()->trigger();
    QCOMPARE(add.size(), 1);
}

void TestLeftSidebar::stateAcrossRuns()
{
    {
        Sidebar s;
        // A fresh tree has /lib expanded (checked below) and, as the saved list shows, /usb as
        // well. Closing /lib while opening its child checks that the child's state is kept under a
        // collapsed parent.
        s.tree()->collapse(s.row("/lib"));
        s.tree()->expand(s.row("/lib/a"));
        GSettings settings;
        s.sidebar->saveWidgetState(settings);
        s.sidebar->saveFolderState(settings);
        QVERIFY(settings.contains("leftSidebarSplitter"));
        // Expansion is stored as one list, not as one key per folder.
        for (const QString& key : settings.allKeys())
            QVERIFY2(!key.endsWith("-expanded"), qPrintable(key));
        // /lib is left out because it was collapsed. /lib/a stays even though its parent is
        // closed, and the untouched /usb keeps its default.
        QCOMPARE(settings.value("expandedFolders").toStringList(),
                 (QStringList{"/lib/a", "/usb"}));
    }
    // A second sidebar stands for the next run: it starts from defaults, and only the restore
    // calls bring back the saved state.
    Sidebar s;
    QVERIFY(s.tree()->isExpanded(s.row("/lib")));
    GSettings settings;
    s.sidebar->restoreWidgetState(settings);
    s.sidebar->restoreFolderState(settings);
    QVERIFY(!s.tree()->isExpanded(s.row("/lib")));
    QVERIFY(s.tree()->isExpanded(s.row("/usb")));
    QCOMPARE(s.sidebar->foldersBox()->expandedFolders(), (QSet<QString>{"/lib/a", "/usb"}));
}

void TestLeftSidebar::bothBoxesSetTheOneFilter()
{
    Sidebar s;
    // Tags the first catalog file, which the last check expects to be /lib/a/1.pes.
    s.catalog.project->files().first()->setTags({"Birds"});
    // The folder row and the tag row must land in the same FilterModel, which shows their
    // intersection. /lib/a/b/2.pes is untagged and /usb/x/3.pes is outside the folder, so one file
    // remains.
    s.tree()->selectionModel()->select(s.row("/lib/a"), QItemSelectionModel::ClearAndSelect);
    s.sidebar->tagsBox()->tagList()->selectTags({"Birds"});
    QCOMPARE(s.filter->directoryFilter(), QString("/lib/a"));
    QCOMPARE(s.filter->tagFilter(), QList<QString>{"Birds"});
    QCOMPARE(pathsOf(s.filter->filteredFiles()), QStringList{"/lib/a/1.pes"});
}

void TestLeftSidebar::emptyFolderTreeMessageFitsTheNarrowestSideBar_data()
{
    // longer is the factor by which LongerTexts stretches translated texts, with 1.0 giving twice
    // the length. japanese, when not empty, replaces the messages outright through FixedTexts.
    QTest::addColumn<double>("longer");
    QTest::addColumn<QString>("japanese");
    QTest::newRow("as written") << 0.0 << QString();
    QTest::newRow("a third longer") << 0.35 << QString();
    QTest::newRow("twice as long") << 1.0 << QString();
    QTest::newRow("Japanese") << 0.0
                              << QStringLiteral("\u30d5\u30a9\u30eb\u30c0\u306f\u307e\u3060"
                                                "\u3042\u308a\u307e\u305b\u3093");
}

void TestLeftSidebar::emptyFolderTreeMessageFitsTheNarrowestSideBar()
{
    QFETCH(double, longer);
    QFETCH(QString, japanese);
    // Created before the sidebar, so the sidebar's texts are built under them.
    LongerTexts texts(longer);
    // With the tag list's entries as the Japanese catalogue has them.
    FixedTexts fixed(
        japanese.isEmpty()
            ? QHash<QString, QString>()
            : QHash<QString, QString>{{QStringLiteral("No folders yet"), japanese},
                                      {QStringLiteral("- show all files -"),
                                       QStringLiteral("- \u3059\u3079\u3066\u306e\u30d5\u30a1\u30a4"
                                                      "\u30eb\u3092\u8868\u793a -")},
                                      {QStringLiteral("- untagged files -"),
                                       QStringLiteral("- \u30bf\u30b0\u306a\u3057\u306e\u30d5\u30a1"
                                                      "\u30a4\u30eb -")}});
    // This catalog is given no watched folders, unlike the one in the Sidebar fixture.
    CatalogFixture catalog;
    FilterModel filter(catalog.project);
    LeftSidebar sidebar(nullptr, catalog.project, &filter);
    // This is the narrowest the sidebar may be, and the message has to fit at exactly this width.
    const int width = sidebar.minimumContentWidth();
    sidebar.resize(width, 600);
    sidebar.show();

    const GTreeView* tree = sidebar.foldersBox()->tree();
    // The Japanese row expects its fixed text as given, and the other rows expect the English
    // message lengthened by the row's factor.
    QCOMPARE(tree->placeholderText(),
             japanese.isEmpty() ? LongerTexts::lengthened("No folders yet", longer) : japanese);
    // Measured in the tree's placeholder font, not the widget font.
    const qreal text =
        QFontMetricsF(tree->placeholderFont()).horizontalAdvance(tree->placeholderText());
    // The enlarged message, with some room on either side.
    QVERIFY2(tree->viewport()->width() >= text + 20,
             qPrintable(QStringLiteral("%1 < %2").arg(tree->viewport()->width()).arg(text + 20)));
}

QY_TEST_MAIN(TestLeftSidebar)
#include "test_left_sidebar.moc"
