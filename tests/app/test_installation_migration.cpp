#include "app/InstallationMigration.h"

#include "catalog/GlobalSettings.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

bool failingRename(const QString&, const QString&)
{
    return false;
}

std::unique_ptr<QSettings> oldSettings()
{
    auto settings = std::make_unique<QSettings>(
        QCoreApplication::organizationName(),
        QLatin1String(InstallationMigration::kOldApplicationName));
    settings->setFallbacksEnabled(false);
    return settings;
}

} // namespace

class TestInstallationMigration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One home for the run: the native settings store finds its folder once per process.
    void initTestCase()
    {
        mHome = std::make_unique<TempHome>();
        QVERIFY(mHome->isValid());
    }
    void init()
    {
        oldSettings()->clear();
        GSettings().flushSettings({});
        QVERIFY(QDir(mHome->dataHome() + QStringLiteral("/Parvane")).removeRecursively());
    }
    void cleanup() { InstallationMigration::sRename = &InstallationMigration::renameFolder; }
    void cleanupTestCase() { mHome.reset(); }

    void firstStartChangesNothing()
    {
        const InstallationMigration::Outcome outcome = InstallationMigration::run();
        QCOMPARE(outcome.copiedKeys, 0);
        QVERIFY(outcome.failure.isEmpty());
        QVERIFY(!GlobalSettings().contains(GlobalSettings::applicationDataPathKey()));
    }

    // The old folder moves to the new name; the new path is stored only when the library is
    // really there afterwards.
    void dataFolderMoves_data()
    {
        QTest::addColumn<bool>("oldFolderExists");
        QTest::addColumn<bool>("newFolderExists");
        QTest::addColumn<bool>("renameFails");
        QTest::addColumn<bool>("expectNewPath");
        QTest::addColumn<bool>("expectMoved");
        QTest::addColumn<bool>("expectFailure");

        QTest::newRow("moved") << true << false << false << true << true << false;
        QTest::newRow("move failed keeps the old folder") << true << false << true << false
                                                          << false << true;
        QTest::newRow("new folder already there") << true << true << false << true << false
                                                  << false;
        QTest::newRow("no old folder") << false << false << false << true << false << false;
    }
    void dataFolderMoves()
    {
        QFETCH(bool, oldFolderExists);
        QFETCH(bool, newFolderExists);
        QFETCH(bool, renameFails);
        QFETCH(bool, expectNewPath);
        QFETCH(bool, expectMoved);
        QFETCH(bool, expectFailure);

        const QString oldPath = mHome->dataHome() + QStringLiteral("/Parvane/Quillory Organizer");
        const QString newPath = mHome->dataHome() + QStringLiteral("/Parvane/QuilloryOrganizer");
        if (oldFolderExists) {
            QVERIFY(QDir().mkpath(oldPath));
            QFile catalog(oldPath + QStringLiteral("/quillory-organizer.qkl"));
            QVERIFY(catalog.open(QIODevice::WriteOnly));
            catalog.write("catalog");
        }
        if (newFolderExists)
            QVERIFY(QDir().mkpath(newPath));
        {
            const std::unique_ptr<QSettings> old = oldSettings();
            old->setValue(GlobalSettings::applicationDataPathKey(), oldPath);
            old->setValue(QStringLiteral("gridScaleFactor"), 150);
            old->setValue(QStringLiteral("windowSettings/geometry"), QByteArray("geometry"));
        }
        if (renameFails)
            InstallationMigration::sRename = &failingRename;

        const InstallationMigration::Outcome outcome = InstallationMigration::run();

        QCOMPARE(outcome.copiedKeys, 3);
        QCOMPARE(!outcome.failure.isEmpty(), expectFailure);
        if (expectFailure)
            QVERIFY(outcome.failure.contains(QDir::toNativeSeparators(oldPath)));
        GlobalSettings current;
        QCOMPARE(current.value(GlobalSettings::applicationDataPathKey()).toString(),
                 expectNewPath ? newPath : oldPath);
        QCOMPARE(current.gridScaleFactor(), 150);
        QCOMPARE(current.value(QStringLiteral("windowSettings/geometry")).toByteArray(),
                 QByteArray("geometry"));
        QVERIFY(oldSettings()->allKeys().isEmpty());
        QCOMPARE(QFileInfo::exists(newPath + QStringLiteral("/quillory-organizer.qkl")),
                 expectMoved);
        if (oldFolderExists)
            QCOMPARE(QFileInfo::exists(oldPath + QStringLiteral("/quillory-organizer.qkl")),
                     !expectMoved);

        // Once the current installation has its data path, a later start leaves it alone.
        oldSettings()->setValue(QStringLiteral("gridScaleFactor"), 50);
        QCOMPARE(InstallationMigration::run().copiedKeys, 0);
        QCOMPARE(GlobalSettings().gridScaleFactor(), 150);
    }

    void pathWithoutTheOldNameIsKept()
    {
        const QString elsewhere = mHome->filePath(QStringLiteral("my library"));
        QVERIFY(QDir().mkpath(elsewhere));
        oldSettings()->setValue(GlobalSettings::applicationDataPathKey(), elsewhere);
        const InstallationMigration::Outcome outcome = InstallationMigration::run();
        QCOMPARE(outcome.copiedKeys, 1);
        QVERIFY(outcome.failure.isEmpty());
        QCOMPARE(GlobalSettings().value(GlobalSettings::applicationDataPathKey()).toString(),
                 elsewhere);
        QVERIFY(QFileInfo(elsewhere).isDir());
    }

private:
    std::unique_ptr<TempHome> mHome;
};

QY_TEST_MAIN_FUNCTION(TestInstallationMigration)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral(QY_ORGANIZATION_NAME));
    QCoreApplication::setApplicationName(QStringLiteral("QuilloryOrganizer"));
    TestInstallationMigration test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_installation_migration.moc"
