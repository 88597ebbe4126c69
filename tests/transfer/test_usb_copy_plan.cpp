/*
 * Checks how UsbCopyPlan maps chosen design files to target names in a USB stick folder. Names
 * that clash with each other, ignoring case, get a numbered suffix. Names that clash with files
 * already on the stick get one too, unless the Replace policy lets the new file overwrite the old
 * one. A source that already lies in the stick folder keeps its own name. The data-driven targets
 * test writes real files into a temporary folder before calling build, because the plan looks at
 * what exists there. The other two tests call sharedNames and existingNames directly.
 */
#include "transfer/UsbCopyPlan.h"

#include "transfer_fixture.h"

#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestUsbCopyPlan : public QObject
{
    Q_OBJECT

private slots:
    void targets_data();
    void targets();
    void sharedNamesIgnoreCase();
    void existingNamesLeaveOutTheSourceItself();

private:
    TempHome mHome;
};

// Each row gives the sources in the order passed to build, and expects targets and replaces at the
// same index; sameFile needs no column because it follows from the source starting with stick/.
void TestUsbCopyPlan::targets_data()
{
    QTest::addColumn<QStringList>("sources");     // relative to the computer's folder
    QTest::addColumn<QStringList>("onStick");     // files already on the stick
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QStringList>("targets");     // names on the stick, in source order
    QTest::addColumn<QList<bool>>("replaces");

    QTest::newRow("distinct names") << QStringList{"a/rose.pes", "a/tulip.dst"} << QStringList{}
                                    << true << QStringList{"rose.pes", "tulip.dst"}
                                    << QList<bool>{false, false};
    // Numbering starts at 2: the first rose.pes keeps its name, and the next two become rose
    // (2).pes and rose (3).pes.
    QTest::newRow("same name in two folders")
        << QStringList{"a/rose.pes", "b/rose.pes", "c/rose.pes"} << QStringList{} << true
        << QStringList{"rose.pes", "rose (2).pes", "rose (3).pes"}
        << QList<bool>{false, false, false};
    // Clashes are found ignoring case, but each target keeps its own source's spelling, so
    // b/rose.pes becomes rose (2).pes rather than Rose (2).PES.
    QTest::newRow("names differing in case only")
        << QStringList{"a/Rose.PES", "b/rose.pes"} << QStringList{} << true
        << QStringList{"Rose.PES", "rose (2).pes"} << QList<bool>{false, false};
    QTest::newRow("existing replaced when told") << QStringList{"a/rose.pes"}
                                                 << QStringList{"rose.pes"} << true
                                                 << QStringList{"rose.pes"} << QList<bool>{true};
    // With KeepBoth the suffix skips numbers already taken on the stick: rose.pes and rose (2).pes
    // exist, so the new file becomes rose (3).pes and replaces nothing.
    QTest::newRow("existing kept") << QStringList{"a/rose.pes"}
                                   << QStringList{"rose.pes", "rose (2).pes"} << false
                                   << QStringList{"rose (3).pes"} << QList<bool>{false};
    // Replace only covers files that were on the stick beforehand: the first source replaces the
    // old rose.pes, while the second, which clashes only with the first, is renamed to rose
    // (2).pes.
    QTest::newRow("duplicates never replace each other, existing replaced")
        << QStringList{"a/rose.pes", "b/rose.pes"} << QStringList{"rose.pes"} << true
        << QStringList{"rose.pes", "rose (2).pes"} << QList<bool>{true, false};
    // Without an extension the number is appended to the whole name.
    QTest::newRow("no suffix") << QStringList{"a/README", "b/README"} << QStringList{} << true
                               << QStringList{"README", "README (2)"}
                               << QList<bool>{false, false};
    // stick/rose.pes is the stick's own file, so it keeps rose.pes and is marked sameFile;
    // a/rose.pes, although listed first, moves to rose (2).pes.
    QTest::newRow("design on the stick keeps its name")
        << QStringList{"a/rose.pes", "stick/rose.pes"} << QStringList{"rose.pes"} << false
        << QStringList{"rose (2).pes", "rose.pes"} << QList<bool>{false, false};
}

void TestUsbCopyPlan::targets()
{
    QFETCH(QStringList, sources);
    QFETCH(QStringList, onStick);
    QFETCH(bool, replace);
    QFETCH(QStringList, targets);
    QFETCH(QList<bool>, replaces);
    QTemporaryDir root;
    const QDir dir(root.path());
    const QString stick = dir.filePath("stick");
    QVERIFY(dir.mkpath("stick"));
    for (const QString& name : onStick)
        writeFixtureFile(QDir(stick).filePath(name), "old");
    QStringList paths;
    for (const QString& source : sources) {
        paths.append(dir.filePath(source));
        // A source under stick/ may already have been written as an old stick file; it is left as
        // it is, so the plan sees the very file that sits on the stick.
        if (!QFileInfo::exists(paths.last()))
            writeFixtureFile(paths.last(), "new");
    }
    const QList<UsbCopyPlan::Entry> plan = UsbCopyPlan::build(
        paths, stick, replace ? UsbCopyPlan::Existing::Replace : UsbCopyPlan::Existing::KeepBoth);
    QCOMPARE(plan.size(), sources.size());
    for (int i = 0; i < plan.size(); ++i) {
        QCOMPARE(plan.at(i).source, paths.at(i));
        QCOMPARE(plan.at(i).target, QDir(stick).filePath(targets.at(i)));
        QCOMPARE(plan.at(i).replaces, replaces.at(i));
        // sameFile is expected exactly for the sources that lie in the stick folder itself.
        QCOMPARE(plan.at(i).sameFile, sources.at(i).startsWith("stick/"));
    }
}

// Rose.pes and rose.PES count as one shared name, reported in the first source's spelling; names
// used once are left out, so nothing shared yields an empty list.
void TestUsbCopyPlan::sharedNamesIgnoreCase()
{
    QCOMPARE(UsbCopyPlan::sharedNames({"/a/Rose.pes", "/b/tulip.pes", "/c/rose.PES", "/d/x.dst"}),
             QStringList{"Rose.pes"});
    QCOMPARE(UsbCopyPlan::sharedNames({"/a/rose.pes", "/b/tulip.pes"}), QStringList{});
}

// Only home/rose.pes is reported: lily.pes has no counterpart on the stick, and tulip.pes is
// itself the stick's file, so its presence there is no clash.
void TestUsbCopyPlan::existingNamesLeaveOutTheSourceItself()
{
    QTemporaryDir root;
    const QDir dir(root.path());
    writeFixtureFile(dir.filePath("stick/rose.pes"), "old");
    writeFixtureFile(dir.filePath("stick/tulip.pes"), "on the stick");
    writeFixtureFile(dir.filePath("home/rose.pes"), "new");
    writeFixtureFile(dir.filePath("home/lily.pes"), "new");
    QCOMPARE(UsbCopyPlan::existingNames({dir.filePath("home/rose.pes"),
                                         dir.filePath("home/lily.pes"),
                                         dir.filePath("stick/tulip.pes")},
                                        dir.filePath("stick")),
             QStringList{"rose.pes"});
}

QY_TEST_GUILESS_MAIN(TestUsbCopyPlan)
#include "test_usb_copy_plan.moc"
