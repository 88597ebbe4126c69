#include "browser/DirectoriesBox.h"
#include "browser/FilterModel.h"
#include "browser/LeftSidebar.h"
#include "browser/TagListWidget.h"
#include "browser/TagsBox.h"
#include "browser_fixture.h"

#include "editors/GTreeView.h"
#include "foundation/GSettings.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QAction>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>

namespace {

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

private:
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
    QCOMPARE(s.sidebar->minimumContentWidth(), s.sidebar->tagsBox()->minimumContentWidth());
}

void TestLeftSidebar::requestsOfTheFoldersBoxPassOn()
{
    Sidebar s;
    s.sidebar->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.sidebar.get()));
    QSignalSpy removal(s.sidebar.get(), &LeftSidebar::removeSelectedDirectory);
    QSignalSpy add(s.sidebar.get(), &LeftSidebar::addFolderRequested);
    s.tree()->setFocus();
    QTest::keyClick(s.tree(), Qt::Key_Backspace, Qt::ControlModifier);
    QCOMPARE(removal.size(), 1);
    s.sidebar->foldersBox()->findChildren<QAction*>().first()->trigger();
    QCOMPARE(add.size(), 1);
}

void TestLeftSidebar::stateAcrossRuns()
{
    {
        Sidebar s;
        s.tree()->collapse(s.row("/lib"));
        s.tree()->expand(s.row("/lib/a"));
        GSettings settings;
        s.sidebar->saveWidgetState(settings);
        s.sidebar->saveFolderState(settings);
        QVERIFY(settings.contains("leftSidebarSplitter"));
        for (const QString& key : settings.allKeys())
            QVERIFY2(!key.endsWith("-expanded"), qPrintable(key));
        QCOMPARE(settings.value("expandedFolders").toStringList(),
                 (QStringList{"/lib/a", "/usb"}));
    }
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
    s.catalog.project->files().first()->setTags({"Birds"});
    s.tree()->selectionModel()->select(s.row("/lib/a"), QItemSelectionModel::ClearAndSelect);
    s.sidebar->tagsBox()->tagList()->selectTags({"Birds"});
    QCOMPARE(s.filter->directoryFilter(), QString("/lib/a"));
    QCOMPARE(s.filter->tagFilter(), QList<QString>{"Birds"});
    QCOMPARE(pathsOf(s.filter->filteredFiles()), QStringList{"/lib/a/1.pes"});
}

QY_TEST_MAIN(TestLeftSidebar)
#include "test_left_sidebar.moc"
