/*
 * Checks the decision rules behind a catalog export without rendering anything. These rules are
 * how design records are sorted by readable stitch count, which of three file lists a scope value
 * picks, which page sizes are offered and remembered, and how a default page size follows from
 * printer, territory and the unit setting. Every data row runs after init, which gives it a fresh
 * TempHome and Project, so a catalogPageSize value stored by one row is never seen by the next.
 * The page size tests read and write that key through short-lived GlobalSettings objects and rely
 * on it starting out absent.
 */
#include "catalog/File.h"
#include "catalog/GlobalSettings.h"
#include "catalog/Project.h"
#include "transfer/CatalogExportPlan.h"
#include "transfer/PageSizeDefaults.h"

#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QPrinterInfo>
#include <QTest>

class TestCatalogExportPlan : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row. Resetting mHome before building the new one means the old
    // temporary home is gone before its replacement exists.
    void init();

    void classify_data();
    void classify();
    void resolveScope_data();
    void resolveScope();

    void offeredSizes();
    void territories_data();
    void territories();
    void resolve_data();
    void resolve();

    void firstCurrentFollowsTheUnitSetting_data();
    void firstCurrentFollowsTheUnitSetting();
    void storedSize_data();
    void storedSize();
    void remember_data();
    void remember();

private:
    // Builds one File per count, at /designs/dN.dst where N is the list index. A count of 0 is how
    // the classify rows mark an unreadable record.
    IFileList records(const QList<int>& stitchCounts);

    // Recreated for each row, so settings written during a row start from an empty home.
    std::unique_ptr<TempHome> mHome;
    // Passed to every File that records builds.
    QSharedPointer<Project> mProject;
};

void TestCatalogExportPlan::init()
{
    mHome.reset();
    mHome = std::make_unique<TempHome>();
    mProject.reset(new Project);
}

IFileList TestCatalogExportPlan::records(const QList<int>& stitchCounts)
{
    IFileList files;
    for (int i = 0; i < stitchCounts.size(); ++i) {
        QSharedPointer<File> file(new File(mProject.data()));
        file->setAbsoluteFilePath(QStringLiteral("/designs/d%1.dst").arg(i));
        file->setStitchCount(stitchCounts.at(i));
        files.append(file);
    }
    return files;
}

void TestCatalogExportPlan::classify_data()
{
    QTest::addColumn<QList<int>>("stitchCounts");
    QTest::addColumn<bool>("aborted");
    QTest::addColumn<int>("outcome");
    // Indices into stitchCounts of the files expected in validFiles, in input order.
    QTest::addColumn<QList<int>>("kept");

    QTest::newRow("empty") << QList<int>{} << false << int(CatalogExportPlan::Empty) << QList<int>{};
    QTest::newRow("empty, aborted") << QList<int>{} << true << int(CatalogExportPlan::Aborted)
                                    << QList<int>{};
    QTest::newRow("all valid") << QList<int>{5, 7} << false << int(CatalogExportPlan::AllValid)
                               << QList<int>{0, 1};
    // The 0 at index 1 is dropped, so indices 0 and 2 remain, and a mixed list reports SomeInvalid
    // rather than AllValid.
    QTest::newRow("one unreadable in the middle")
        << QList<int>{12, 0, 30} << false << int(CatalogExportPlan::SomeInvalid)
        << QList<int>{0, 2};
    QTest::newRow("none readable") << QList<int>{0, 0, 0} << false
                                   << int(CatalogExportPlan::NoneValid) << QList<int>{};
    // An abort outranks the content: two readable records still give Aborted with nothing kept.
    QTest::newRow("aborted keeps nothing")
        << QList<int>{5, 6} << true << int(CatalogExportPlan::Aborted) << QList<int>{};
}

void TestCatalogExportPlan::classify()
{
    QFETCH(QList<int>, stitchCounts);
    QFETCH(bool, aborted);
    QFETCH(int, outcome);
    QFETCH(QList<int>, kept);

    const IFileList files = records(stitchCounts);
    const CatalogExportPlan::Result result = CatalogExportPlan::classify(files, aborted);
    QCOMPARE(result.outcome, outcome);
    // totalCount counts every input record, readable or not.
    QCOMPARE(result.totalCount, int(stitchCounts.size()));
    QCOMPARE(result.validCount(), int(kept.size()));
    // validFiles entries must be the same shared pointers as the inputs, in the same order.
    for (int i = 0; i < kept.size(); ++i)
        QCOMPARE(result.validFiles.at(i), files.at(kept.at(i)));
}

void TestCatalogExportPlan::resolveScope_data()
{
    QTest::addColumn<int>("scope");
    QTest::addColumn<int>("expectedList"); // 0 all, 1 visible, 2 selected

    QTest::newRow("all") << int(CatalogScopeAll) << 0;
    QTest::newRow("visible") << int(CatalogScopeVisible) << 1;
    QTest::newRow("selected") << int(CatalogScopeSelected) << 2;
    // Values outside the three scope constants, above or below, are expected to fall back to the
    // full list.
    QTest::newRow("unknown value") << 9 << 0;
    QTest::newRow("negative value") << -1 << 0;
}

void TestCatalogExportPlan::resolveScope()
{
    QFETCH(int, scope);
    QFETCH(int, expectedList);
    const IFileList all = records({1, 1, 1});
    // The three lists differ (three, the first two, the last one), so picking the wrong one cannot
    // compare equal.
    const QList<IFileList> lists{all, all.mid(0, 2), all.mid(2, 1)};
    QCOMPARE(CatalogExportPlan::resolveScope(lists[0], lists[1], lists[2], scope),
             lists.at(expectedList));
}

void TestCatalogExportPlan::offeredSizes()
{
    // The order matters too: A4 first, then Letter.
    QCOMPARE(PageSizeDefaults::offered(), (QList<int>{QPageSize::A4, QPageSize::Letter}));
    // The stored ids are Qt 6's numbers.
    QCOMPARE(int(QPageSize::A4), 7);
    QCOMPARE(int(QPageSize::Letter), 0);
    for (int id : {int(QPageSize::A4), int(QPageSize::Letter)}) {
        QVERIFY(PageSizeDefaults::isOffered(id));
        QVERIFY(CatalogExportPlan::shouldRemember(id));
    }
    // Sizes Qt knows but does not offer, and ids outside any range, are refused by both checks
    // alike.
    for (int id : {int(QPageSize::Legal), int(QPageSize::A3), int(QPageSize::A5), -1, 9999}) {
        QVERIFY(!PageSizeDefaults::isOffered(id));
        QVERIFY(!CatalogExportPlan::shouldRemember(id));
    }
}

void TestCatalogExportPlan::territories_data()
{
    QTest::addColumn<int>("territory");
    QTest::addColumn<bool>("letter");
    // Raw territory enum values that expect Letter paper. The row names come from
    // territoryToString, so a failure names the territory.
    for (int t : {41, 49, 54, 59, 69, 72, 99, 152, 168, 181, 185, 189, 248, 254})
        QTest::addRow("%s", qPrintable(QLocale::territoryToString(QLocale::Territory(t)))) << t << true;
    // AnyTerritory stands for an unknown territory and expects A4.
    for (QLocale::Territory t : {QLocale::Germany, QLocale::France, QLocale::UnitedKingdom,
                                 QLocale::Japan, QLocale::Brazil, QLocale::AnyTerritory})
        QTest::addRow("%s", qPrintable(QLocale::territoryToString(t))) << int(t) << false;
}

void TestCatalogExportPlan::territories()
{
    QFETCH(int, territory);
    QFETCH(bool, letter);
    QCOMPARE(PageSizeDefaults::territoryUsesLetterPaper(QLocale::Territory(territory)), letter);
}

void TestCatalogExportPlan::resolve_data()
{
    QTest::addColumn<QPageSize>("printer");
    QTest::addColumn<int>("territory");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("expected");

    const int us = QLocale::UnitedStates;
    const int de = QLocale::Germany;
    const int fr = QLocale::France;
    const int mx = QLocale::Mexico;
    const int a4 = QPageSize::A4;
    const int letter = QPageSize::Letter;
    // Precedence traced through the rows: a printer size that is offered wins outright, even A4 in
    // the United States with inches. Without one, inches force Letter, and otherwise the territory
    // decides. A Legal printer counts as no printer because Legal is not offered.
    QTest::newRow("no printer, Mexico, mm") << QPageSize() << mx << false << letter;
    QTest::newRow("no printer, Germany, mm") << QPageSize() << de << false << a4;
    QTest::newRow("no printer, Germany, inches") << QPageSize() << de << true << letter;
    QTest::newRow("no printer, United States, mm") << QPageSize() << us << false << letter;
    QTest::newRow("no printer, United States, inches") << QPageSize() << us << true << letter;
    QTest::newRow("Legal printer, United States") << QPageSize(QPageSize::Legal) << us << false
                                                  << letter;
    QTest::newRow("Legal printer, France") << QPageSize(QPageSize::Legal) << fr << false << a4;
    QTest::newRow("Legal printer, France, inches") << QPageSize(QPageSize::Legal) << fr << true
                                                   << letter;
    QTest::newRow("A4 printer, United States, inches") << QPageSize(QPageSize::A4) << us << true
                                                       << a4;
    QTest::newRow("Letter printer, Germany, mm") << QPageSize(QPageSize::Letter) << de << false
                                                 << letter;
}

void TestCatalogExportPlan::resolve()
{
    QFETCH(QPageSize, printer);
    QFETCH(int, territory);
    QFETCH(bool, imperial);
    QFETCH(int, expected);
    QCOMPARE(PageSizeDefaults::resolve(printer, QLocale::Territory(territory), imperial), expected);
}

void TestCatalogExportPlan::firstCurrentFollowsTheUnitSetting_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::newRow("millimetres") << false;
    QTest::newRow("inches") << true;
}

void TestCatalogExportPlan::firstCurrentFollowsTheUnitSetting()
{
    QFETCH(bool, imperial);
    // A real default printer would decide the size, so the expected value computed below would not
    // hold.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a default printer decides the paper size on this machine");
    GlobalSettings().setImperialUnits(imperial);
    // The same rule resolve applies with no printer: inches or a Letter territory give Letter.
    const bool letter =
        imperial || PageSizeDefaults::territoryUsesLetterPaper(QLocale::system().territory());
    const int expected = letter ? QPageSize::Letter : QPageSize::A4;

    // A fresh TempHome means nothing is stored yet, so current has to compute a size.
    QVERIFY(!GlobalSettings().contains("catalogPageSize"));
    QCOMPARE(PageSizeDefaults::forThisSystem(), expected);
    QCOMPARE(PageSizeDefaults::current(), expected);
    // The first answer is kept, also when the unit setting changes later.
    QCOMPARE(GlobalSettings().value("catalogPageSize").toInt(), expected);
    // After the first call has stored its answer, flipping the unit setting must not change what
    // current returns.
    GlobalSettings().setImperialUnits(!imperial);
    QCOMPARE(PageSizeDefaults::current(), expected);
}

void TestCatalogExportPlan::storedSize_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("Letter") << QVariant(0) << int(QPageSize::Letter);
    QTest::newRow("A4") << QVariant(7) << int(QPageSize::A4);
    // A stored string that parses as a number is read like the number.
    QTest::newRow("Letter as text") << QVariant(QStringLiteral("0")) << int(QPageSize::Letter);
    // 3 is a stored id that is not offered. With inches switched on, the expected fallback is
    // still A4, so the fallback for an unusable stored value ignores the unit setting.
    QTest::newRow("not offered") << QVariant(3) << int(QPageSize::A4);
    QTest::newRow("unreadable") << QVariant(QStringLiteral("tabloid")) << int(QPageSize::A4);
}

void TestCatalogExportPlan::storedSize()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    GlobalSettings().setImperialUnits(true);
    GlobalSettings().setValue("catalogPageSize", stored);
    QCOMPARE(PageSizeDefaults::current(), expected);
    // Reading never rewrites an existing stored value, even one that cannot be used.
    QCOMPARE(GlobalSettings().value("catalogPageSize"), stored);
}

void TestCatalogExportPlan::remember_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("stored");
    QTest::newRow("Letter") << int(QPageSize::Letter) << int(QPageSize::Letter);
    QTest::newRow("A4") << int(QPageSize::A4) << int(QPageSize::A4);
    // Sizes that are not offered leave the stored value alone, so the 3 seeded below survives.
    QTest::newRow("Legal is ignored") << int(QPageSize::Legal) << 3;
    QTest::newRow("A5 is ignored") << int(QPageSize::A5) << 3;
}

void TestCatalogExportPlan::remember()
{
    QFETCH(int, size);
    QFETCH(int, stored);
    // Seeds the key with 3, a marker that is not offered, so the test can tell whether remember
    // wrote anything.
    GlobalSettings().setValue("catalogPageSize", 3);
    PageSizeDefaults::remember(size);
    QCOMPARE(GlobalSettings().value("catalogPageSize").toInt(), stored);
}

QY_TEST_MAIN(TestCatalogExportPlan)
#include "test_catalog_export_plan.moc"
