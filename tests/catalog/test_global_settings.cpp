/*
 * Checks how GlobalSettings supplies defaults, writes some of them back on first read, and derives
 * preview and folder paths. Each test function runs against a new temporary home: init points
 * GSettingsBase at that home's settings INI, and cleanup detaches it before the home goes away.
 * The system locale is pinned before first use, and initTestCase sets the organization and
 * application names, so the data and documents defaults are the same on every machine. Many checks
 * read through a second GlobalSettings instance to show that a value reached the file and was not
 * only held by the first object.
 */
#include "catalog/GlobalSettings.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// The system locale is read once, on first use; pin it to a US locale before anything asks, so
// that the default of the units setting does not depend on the machine running the test.
const bool sLocalePinned = [] {
    // The lambda runs as part of initializing sLocalePinned, so the variable exists only to carry
    // this side effect.
    qputenv("LC_ALL", "en_US.UTF-8");
    return true;
}();

} // namespace

class TestGlobalSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dataPathDefaultIsStoredOnFirstRead();
    void emptyStoredDataPathMeansDefault();
    void storedDataPathIsReturnedUnchanged();
    void previewPaths();
    void folderDefaults();
    void catalogPdfPath_data();
    void catalogPdfPath();
    void imperialUnitsFollowLocaleOnceThenStay();
    void onboarding();
    void simpleKeys();

private:
    QString expectedDataFolder() const;
    std::unique_ptr<TempHome> mHome;
};

void TestGlobalSettings::initTestCase()
{
    // Using the flag here ties the test run to the pinned environment.
    QVERIFY(sLocalePinned);
    // These two names become the last two folders of AppDataLocation, which expectedDataFolder
    // rebuilds by hand.
    QCoreApplication::setOrganizationName(QStringLiteral("QuilloryTest"));
    QCoreApplication::setApplicationName(QStringLiteral("QuilloryOrganizer"));
}

void TestGlobalSettings::init()
{
    // A new home for each test function keeps one test's stored keys from leaking into the next.
    mHome = std::make_unique<TempHome>();
    QVERIFY(mHome->isValid());
    GSettingsBase::setIniFile(mHome->settingsIni());
}

void TestGlobalSettings::cleanup()
{
    // Detach the INI file first, so that no settings object still refers to a file below a home
    // that reset is about to delete.
    GSettingsBase::setIniFile(QString());
    mHome.reset();
}

QString TestGlobalSettings::expectedDataFolder() const
{
    // Built independently of QStandardPaths, so the data-path tests also check the folder layout
    // and not only agreement with Qt.
    return mHome->dataHome() + QStringLiteral("/QuilloryTest/QuilloryOrganizer");
}

void TestGlobalSettings::dataPathDefaultIsStoredOnFirstRead()
{
    // Precondition: the fresh INI has no entry yet, so the value read next must be the default.
    QVERIFY(!GlobalSettings().contains("applicationDataPath"));
    const QString path = GlobalSettings().applicationDataPath();
    QCOMPARE(path, expectedDataFolder());
    QCOMPARE(path, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // A separate instance proves that the first read wrote the default into the file.
    GlobalSettings settings;
    QVERIFY(settings.contains("applicationDataPath"));
    QCOMPARE(settings.value("applicationDataPath").toString(), path);
    // No folder is created by reading the setting.
    QVERIFY(!QDir(path).exists());
}

void TestGlobalSettings::emptyStoredDataPathMeansDefault()
{
    // An explicitly stored empty string must behave like no value at all.
    GlobalSettings().setApplicationDataPath(QString());
    GlobalSettings settings;
    const QString path = settings.applicationDataPath();
    QCOMPARE(path, expectedDataFolder());
    // Guards against the empty value turning into the root folder.
    QVERIFY(path != QStringLiteral("/"));
    // With a null key, previewImagePath returns the preview folder itself, with its trailing
    // slash.
    QCOMPARE(settings.previewImagePath(QByteArray()), expectedDataFolder() + "/previews/");
    // After the read, the stored empty string has been replaced by the default.
    QCOMPARE(GlobalSettings().value("applicationDataPath").toString(), expectedDataFolder());
}

void TestGlobalSettings::storedDataPathIsReturnedUnchanged()
{
    const QString custom = mHome->filePath("elsewhere/data");
    GlobalSettings().setApplicationDataPath(custom);
    QCOMPARE(GlobalSettings().applicationDataPath(), custom);
    // The preview folder is always the data path followed by "/previews/".
    QCOMPARE(GlobalSettings().previewImagePath(QByteArray()), custom + "/previews/");
}

void TestGlobalSettings::previewPaths()
{
    const QString custom = QStringLiteral("/srv/qy");
    GlobalSettings().setApplicationDataPath(custom);
    // A 16-byte key; the expected file name is its lowercase hex followed by ".png".
    const QByteArray md5 = QByteArray::fromHex("000102030405060708090a0b0c0d0eff");
    QCOMPARE(GlobalSettings().previewImagePath(md5),
             QStringLiteral("/srv/qy/previews/000102030405060708090a0b0c0d0eff.png"));
    // The static overload takes a folder that already ends in a slash and hex-encodes any key, not
    // only hashes.
    QCOMPARE(GlobalSettings::previewImagePath(QStringLiteral("/x/"), QByteArray("path:/a")),
             QStringLiteral("/x/") + QString::fromLatin1(QByteArray("path:/a").toHex()) + ".png");
    // A null key gives the folder itself; an empty but non-null key still names a file.
    QCOMPARE(GlobalSettings::previewImagePath(QStringLiteral("/x/"), QByteArray()),
             QStringLiteral("/x/"));
    // An empty non-null key yields just ".png" below the folder.
    QCOMPARE(GlobalSettings::previewImagePath(QStringLiteral("/x/"), QByteArray("")),
             QStringLiteral("/x/.png"));
}

void TestGlobalSettings::folderDefaults()
{
    // With nothing stored, the import, backup and PDF folders all fall back to Documents, while
    // the PDF path itself is empty.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    GlobalSettings settings;
    QCOMPARE(settings.lastImportPath(), documents);
    QCOMPARE(settings.lastBackupPath(), documents);
    QCOMPARE(settings.lastCatalogPdfDirectory(), documents);
    QCOMPARE(settings.lastCatalogPdfPath(), QString());
    settings.setLastImportPath("/a");
    settings.setLastBackupPath("/b");
    QCOMPARE(settings.lastImportPath(), QStringLiteral("/a"));
    QCOMPARE(settings.lastBackupPath(), QStringLiteral("/b"));
}

void TestGlobalSettings::catalogPdfPath_data()
{
    // Together the rows show the rule: a stored path counts as a PDF file if it exists as a file,
    // or if it does not exist and ends in ".pdf" in any case.
    QTest::addColumn<QString>("relative"); // below the temporary home; "" stores an empty string
    QTest::addColumn<int>("kind");         // 0 nothing on disk, 1 folder, 2 file
    QTest::addColumn<bool>("isFile");
    QTest::addColumn<QString>("expectedDirectory"); // relative, or "<docs>"

    // Nothing stored, so the PDF path is empty and the directory falls back to Documents.
    QTest::newRow("empty") << "" << 0 << false << "<docs>";
    QTest::newRow("existing folder") << "out" << 1 << false << "out";
    // A folder whose name ends in ".pdf" is still a folder, so it becomes the directory and not
    // the file.
    QTest::newRow("existing folder named pdf") << "out.pdf" << 1 << false << "out.pdf";
    // "out/Catalog.PDF" does not exist yet, but the extension matches regardless of case, so it is
    // a file and its parent "out" is the directory.
    QTest::newRow("new pdf in capitals") << "out/Catalog.PDF" << 0 << true << "out";
    // A missing file without a PDF extension is not taken as a file, and the whole path is
    // returned as the directory.
    QTest::newRow("new non-pdf") << "out/Catalog.txt" << 0 << false << "out/Catalog.txt";
    // An existing file counts as a file even without a PDF extension.
    QTest::newRow("existing text file") << "out/notes.txt" << 2 << true << "out";
}

void TestGlobalSettings::catalogPdfPath()
{
    QFETCH(QString, relative);
    QFETCH(int, kind);
    QFETCH(bool, isFile);
    QFETCH(QString, expectedDirectory);

    // The empty row stores a null string rather than the bare home path.
    const QString stored = relative.isEmpty() ? QString() : mHome->path() + "/" + relative;
    if (kind == 1)
        QVERIFY(QDir().mkpath(stored));
    if (kind == 2) {
        QFile file(mHome->filePath(relative));
        // Opening for writing creates an empty file; it is closed when file leaves this block.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Stored through one instance and read back through another, so both getters work from the
    // file.
    GlobalSettings().setLastCatalogPdfPath(stored);
    GlobalSettings settings;
    // The getter returns the stored path only when it qualifies as a file; otherwise it returns an
    // empty string.
    QCOMPARE(settings.lastCatalogPdfPath(), isFile ? stored : QString());
    const QString directory =
        expectedDirectory == QLatin1String("<docs>")
            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
            : mHome->path() + "/" + expectedDirectory;
    QCOMPARE(settings.lastCatalogPdfDirectory(), directory);
}

void TestGlobalSettings::imperialUnitsFollowLocaleOnceThenStay()
{
    // Precondition that depends on LC_ALL having been pinned before QLocale was first used.
    QCOMPARE(QLocale::system().measurementSystem(), QLocale::ImperialUSSystem);
    QVERIFY(!GlobalSettings().contains("imperialUnits"));
    // The first read stores the locale-derived default, and a later explicit false sticks instead
    // of following the locale again.
    QVERIFY(GlobalSettings().imperialUnits());
    QVERIFY(GlobalSettings().contains("imperialUnits"));
    GlobalSettings().setImperialUnits(false);
    QVERIFY(!GlobalSettings().imperialUnits());
}

void TestGlobalSettings::onboarding()
{
    GlobalSettings settings;
    // Nothing is a fresh install before classification.
    QVERIFY(!settings.onboardingFreshInstall());
    settings.classifyOnboardingInstallOnce(false);
    // Only the first classification counts: false is recorded, and the later true is ignored.
    settings.classifyOnboardingInstallOnce(true);
    QVERIFY(!settings.onboardingFreshInstall());
    QCOMPARE(settings.onboardingStartCount(), 0);
    // Each increment returns the new count and persists it, as the fresh instance reading 2 shows.
    QCOMPARE(settings.incrementOnboardingStartCount(), 1);
    QCOMPARE(settings.incrementOnboardingStartCount(), 2);
    QCOMPARE(GlobalSettings().onboardingStartCount(), 2);
}

void TestGlobalSettings::simpleKeys()
{
    GlobalSettings settings;
    // The default scale factor is 100.
    QCOMPARE(settings.gridScaleFactor(), 100);
    settings.setGridScaleFactor(150);
    QCOMPARE(settings.gridScaleFactor(), 150);
    QVERIFY(!settings.tagCombineHintDismissed());
    settings.dismissTagCombineHint();
    QVERIFY(GlobalSettings().tagCombineHintDismissed());
    // The dismissal is stored as a boolean under the key "hints/tagCombineDismissed".
    QCOMPARE(GlobalSettings().value("hints/tagCombineDismissed").toBool(), true);
}

QY_TEST_GUILESS_MAIN(TestGlobalSettings)
#include "test_global_settings.moc"
