#include "foundation/GSettings.h"
#include "support/EventWaits.h"
#include "support/TempHome.h"
#include "uikit/DragDropHelper.h"
#include "uikit/GAction.h"
#include "uikit/GRecentFileProvider.h"
#include "support/main/TestMain.h"

#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestDragDrop : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void modes_data();
    void modes();
    void suffixPatternIsCaseSensitive();
    void emptySuffixListMatchesAnyFile();
    void localPathsKeepUrlsInOrder();
    void decomposedNameThatExistsIsKept();
    void missingNameIsComposed();
    void dropDeliversLaterInDragOrder();
    void nothingAcceptedNoDrop();
    void otherWindowsModalDialogRefuses();

    void recentShowsOnlyExistingFiles();
    void recentShowsNamesAsWritten();
    void recordingMovesToTopAndKeepsFive();
    void filterOnRecording();
    void backslashesAreKept();
    void clearEmptiesMenu();
    void triggeringLoadsFile();

private:
    QString makeFile(const QString& name);
    // Sends a drag-enter with the given local paths and URLs to the helper; true when it was
    // accepted.
    bool dragEnter(DragDropHelper& helper, QWidget& target, const QList<QUrl>& urls);

    std::unique_ptr<TempHome> mHome;
    QString mRoot;
};

void TestDragDrop::init()
{
    mHome = std::make_unique<TempHome>();
    QVERIFY(mHome->isValid());
    mRoot = mHome->filePath(QStringLiteral("files"));
    QDir().mkpath(mRoot);
    GRecentFileProvider::instance()->setFilter(QString());
    GRecentFileProvider::instance()->clearRecentFiles();
}

void TestDragDrop::cleanup()
{
    mHome.reset();
}

QString TestDragDrop::makeFile(const QString& name)
{
    const QString path = mRoot + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write("x");
    return path;
}

bool TestDragDrop::dragEnter(DragDropHelper& helper, QWidget& target, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent event(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    event.ignore();
    helper.handleDragEnter(&event);
    if (event.isAccepted())
        [&] { QCOMPARE(event.dropAction(), Qt::CopyAction); }();
    Q_UNUSED(target);
    return event.isAccepted();
}

void TestDragDrop::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("accepted");
    QTest::newRow("any existing") << 0 << QStringList{"a.pes", "dir"};
    QTest::newRow("folders only") << 1 << QStringList{"dir"};
    QTest::newRow("matching files, no pattern") << 2 << QStringList{"a.pes"};
}

void TestDragDrop::modes()
{
    QFETCH(int, mode);
    QFETCH(QStringList, accepted);
    const QString file = makeFile(QStringLiteral("a.pes"));
    QDir().mkpath(mRoot + QStringLiteral("/dir"));
    QWidget target;
    DragDropHelper helper(&target, DragDropHelper::AcceptedDrops(mode));
    QVERIFY(target.acceptDrops());
    QVERIFY(dragEnter(helper, target,
                      {QUrl::fromLocalFile(file), QUrl::fromLocalFile(mRoot + "/dir"),
                       QUrl::fromLocalFile(mRoot + "/missing.pes"),
                       QUrl(QStringLiteral("https://example.org/a.pes"))}));
    QStringList names;
    for (const QString& p : helper.acceptedPaths())
        names << QFileInfo(p).fileName();
    QCOMPARE(names, accepted);
}

void TestDragDrop::suffixPatternIsCaseSensitive()
{
    const QString lower = makeFile(QStringLiteral("a.pes"));
    const QString upper = makeFile(QStringLiteral("b.PES"));
    const QString dst = makeFile(QStringLiteral("c.dst"));
    const QString other = makeFile(QStringLiteral("d.jef"));
    QDir().mkpath(mRoot + QStringLiteral("/folder.pes"));
    QWidget target;
    DragDropHelper helper(&target, QList<QString>{QStringLiteral("pes"), QStringLiteral("dst")});
    QCOMPARE(helper.pattern().pattern(), QStringLiteral("(.*\\.pes|.*\\.dst)$"));
    QVERIFY(dragEnter(helper, target,
                      {QUrl::fromLocalFile(lower), QUrl::fromLocalFile(upper),
                       QUrl::fromLocalFile(dst), QUrl::fromLocalFile(other),
                       QUrl::fromLocalFile(mRoot + "/folder.pes")}));
    QCOMPARE(helper.acceptedPaths(), (QList<QString>{lower, dst}));
    QVERIFY(!dragEnter(helper, target, {QUrl::fromLocalFile(upper)}));
    QVERIFY(helper.acceptedPaths().isEmpty());
}

void TestDragDrop::emptySuffixListMatchesAnyFile()
{
    const QString file = makeFile(QStringLiteral("x.anything"));
    QWidget target;
    DragDropHelper helper(&target, QList<QString>{});
    QCOMPARE(helper.mode(), DragDropHelper::MatchingFiles);
    QVERIFY(dragEnter(helper, target, {QUrl::fromLocalFile(file)}));
}

void TestDragDrop::localPathsKeepUrlsInOrder()
{
    QMimeData data;
    data.setUrls({QUrl(QStringLiteral("https://example.org/x")), QUrl::fromLocalFile("/tmp/b"),
                  QUrl::fromLocalFile("/tmp/a")});
    QCOMPARE(DragDropHelper::getLocalFilesFromMimeData(&data),
             (QList<QString>{QString(), "/tmp/b", "/tmp/a"}));
}

void TestDragDrop::decomposedNameThatExistsIsKept()
{
    // "é" as e + combining acute accent: a name as another system may have written it.
    const QString decomposed = QStringLiteral("Cafe\u0301.pes");
    const QString path = makeFile(decomposed);
    QVERIFY(!path.isEmpty());
    QVERIFY(!QFileInfo::exists(path.normalized(QString::NormalizationForm_C)));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QCOMPARE(DragDropHelper::getLocalFilesFromMimeData(&data), QList<QString>{path});
    QWidget target;
    DragDropHelper helper(&target, DragDropHelper::AnyExisting);
    QVERIFY(dragEnter(helper, target, {QUrl::fromLocalFile(path)}));
    QCOMPARE(helper.acceptedPaths(), QList<QString>{path});
}

void TestDragDrop::missingNameIsComposed()
{
    const QString missing = mRoot + QStringLiteral("/Cafe\u0301-gone.pes");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(missing)});
    QCOMPARE(DragDropHelper::getLocalFilesFromMimeData(&data),
             QList<QString>{missing.normalized(QString::NormalizationForm_C)});
}

void TestDragDrop::dropDeliversLaterInDragOrder()
{
    const QString b = makeFile(QStringLiteral("b.pes"));
    const QString a = makeFile(QStringLiteral("a.pes"));
    QWidget target;
    DragDropHelper helper(&target, DragDropHelper::AnyExisting);
    QSignalSpy dropped(&helper, &DragDropHelper::filesDropped);
    QVERIFY(dragEnter(helper, target, {QUrl::fromLocalFile(b), QUrl::fromLocalFile(a)}));
    QMimeData data;
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    QElapsedTimer clock;
    clock.start();
    helper.handleDropEvent(&drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(dropped.size(), 0); // never inside the drop event
    QVERIFY(dropped.wait(1000));
    QVERIFY(clock.elapsed() >= 9);
    QCOMPARE(dropped.first().first().value<QList<QString>>(), (QList<QString>{b, a}));
}

void TestDragDrop::nothingAcceptedNoDrop()
{
    QWidget target;
    DragDropHelper helper(&target, DragDropHelper::AnyExisting);
    QSignalSpy dropped(&helper, &DragDropHelper::filesDropped);
    QVERIFY(!dragEnter(helper, target, {QUrl(QStringLiteral("https://example.org/"))}));
    QMimeData data;
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    helper.handleDropEvent(&drop);
    QVERIFY(!drop.isAccepted());
    // An accepted drop is handed on from a 10 ms timer; none may fire.
    EventWaits::letTimersFire(50);
    QCOMPARE(dropped.size(), 0);
}

void TestDragDrop::otherWindowsModalDialogRefuses()
{
    const QString file = makeFile(QStringLiteral("a.pes"));
    QWidget target;
    target.show();
    DragDropHelper helper(&target, DragDropHelper::AnyExisting);
    QVERIFY(dragEnter(helper, target, {QUrl::fromLocalFile(file)}));
    QWidget other;
    QDialog otherModal(&other);
    otherModal.setModal(true);
    otherModal.show();
    QTRY_COMPARE(QApplication::activeModalWidget(), &otherModal);
    QVERIFY(!dragEnter(helper, target, {QUrl::fromLocalFile(file)}));
    QCOMPARE(helper.acceptedPaths(), QList<QString>{file}); // a refused drag keeps the old ones
    otherModal.hide();
    // A modal dialog that is the target's own window does not block.
    QDialog own;
    own.setModal(true);
    QWidget inner(&own);
    DragDropHelper ownHelper(&inner, DragDropHelper::AnyExisting);
    own.show();
    QTRY_COMPARE(QApplication::activeModalWidget(), &own);
    QVERIFY(dragEnter(ownHelper, inner, {QUrl::fromLocalFile(file)}));
}

void TestDragDrop::recentShowsOnlyExistingFiles()
{
    auto* provider = GRecentFileProvider::instance();
    const QString a = makeFile(QStringLiteral("one/a.pes"));
    const QString b = makeFile(QStringLiteral("b.pes"));
    const QString c = makeFile(QStringLiteral("two/a.pes"));
    provider->addToRecentFiles(c);
    provider->addToRecentFiles(b);
    provider->addToRecentFiles(a);
    QMenu menu;
    provider->addRecentMenuActions(&menu);
    QCOMPARE(menu.actions().size(), 5);
    QFile::rename(b, b + QStringLiteral(".away"));
    provider->updateRecentFileActions();
    QCOMPARE(provider->recentFileNames().size(), 2);
    QCOMPARE(provider->lastFilePath(), a);
    int visible = 0;
    for (QAction* action : menu.actions())
        visible += action->isVisible() ? 1 : 0;
    QCOMPARE(visible, 2);
    // Same file names are told apart by their folders.
    QVERIFY(provider->recentFileNames().at(0) != provider->recentFileNames().at(1));
    QCOMPARE(provider->recentFileActions().at(0)->toolTip(), a);
    QFile::rename(b + QStringLiteral(".away"), b);
    provider->updateRecentFileActions();
    QCOMPARE(provider->recentFileNames().size(), 3);
    QCOMPARE(GSettings().recentFiles(), (QStringList{a, b, c}));
}

// "&" in a file name is no shortcut letter in the menu.
void TestDragDrop::recentShowsNamesAsWritten()
{
    auto* provider = GRecentFileProvider::instance();
    const QString file = makeFile(QStringLiteral("Tom&Jerry.pes"));
    provider->addToRecentFiles(file);
    QMenu menu;
    provider->addRecentMenuActions(&menu);
    QCOMPARE(provider->recentFileNames(), QStringList{"Tom&Jerry.pes"});
    QCOMPARE(provider->recentFileActions().at(0)->text(), QStringLiteral("Tom&&Jerry.pes"));
}

void TestDragDrop::recordingMovesToTopAndKeepsFive()
{
    auto* provider = GRecentFileProvider::instance();
    QStringList paths;
    for (int i = 0; i < 6; ++i)
        paths << makeFile(QStringLiteral("f%1.pes").arg(i));
    for (int i = 0; i < 5; ++i)
        provider->addToRecentFiles(paths.at(i));
    provider->addToRecentFiles(paths.at(1));
    QCOMPARE(GSettings().recentFiles(),
             (QStringList{paths[1], paths[4], paths[3], paths[2], paths[0]}));
    provider->addToRecentFiles(paths.at(5));
    QCOMPARE(GSettings().recentFiles(),
             (QStringList{paths[5], paths[1], paths[4], paths[3], paths[2]}));
}

void TestDragDrop::filterOnRecording()
{
    auto* provider = GRecentFileProvider::instance();
    provider->setFilter(QStringLiteral("pes"));
    QSignalSpy refreshed(provider, &GRecentFileProvider::fileListRefreshed);
    provider->addToRecentFiles(makeFile(QStringLiteral("x.dst")));
    QCOMPARE(refreshed.size(), 0);
    QVERIFY(GSettings().recentFiles().isEmpty());
    const QString capital = makeFile(QStringLiteral("y.PES"));
    provider->addToRecentFiles(capital);
    QCOMPARE(refreshed.size(), 1);
    QCOMPARE(GSettings().recentFiles(), QStringList{capital});
    QVERIFY(provider->matchesFilter(QStringLiteral("/a/b.Pes")));
    QVERIFY(!provider->matchesFilter(QStringLiteral("/a/pes")));
    QCOMPARE(provider->applyFilter({"/a.pes", "/b.jef", "/c.PES"}),
             (QList<QString>{"/a.pes", "/c.PES"}));
    provider->setFilter(QString());
}

void TestDragDrop::backslashesAreKept()
{
    // On Linux a backslash is part of the file name.
    const QString path = makeFile(QStringLiteral("odd\\name.pes"));
    QVERIFY(QFileInfo::exists(path));
    GRecentFileProvider::instance()->addToRecentFiles(path);
    QCOMPARE(GSettings().recentFiles(), QStringList{path});
    QCOMPARE(GRecentFileProvider::instance()->lastFilePath(), path);
}

void TestDragDrop::clearEmptiesMenu()
{
    auto* provider = GRecentFileProvider::instance();
    provider->addToRecentFiles(makeFile(QStringLiteral("a.pes")));
    QSignalSpy refreshed(provider, &GRecentFileProvider::fileListRefreshed);
    provider->clearRecentFiles();
    QCOMPARE(refreshed.size(), 1);
    QCOMPARE(provider->lastFilePath(), QString());
    for (GAction* action : provider->recentFileActions()) {
        QVERIFY(!action->isVisible());
        QVERIFY(action->text().isEmpty());
    }
}

void TestDragDrop::triggeringLoadsFile()
{
    auto* provider = GRecentFileProvider::instance();
    const QString a = makeFile(QStringLiteral("a.pes"));
    provider->addToRecentFiles(a);
    QSignalSpy load(provider, &GRecentFileProvider::loadFile);
    provider->recentFileActions().first()->trigger();
    QCOMPARE(load.size(), 1);
    QCOMPARE(load.first().first().toString(), a);
}

QY_TEST_MAIN(TestDragDrop)
#include "test_drag_drop.moc"
