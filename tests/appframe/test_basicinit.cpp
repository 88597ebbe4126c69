/*
 * Checks what GApplicationAddons::basicInitialization leaves in place when it runs before any
 * QApplication exists: environment variables for Qt, image and high-DPI settings, resources, and
 * GDebug::redirectQDebug as the Qt message handler. It also checks which warnings reach the log,
 * how the URL provider is taken from the dependency registry, and the default resources directory.
 * The main function looks at the handler right after initialization and stores the answer in
 * gRedirectInstalled, because QTest::qExec installs its own handler later. The qtSettings slot
 * then checks that flag.
 */
#include "appframe/GApplicationAddons.h"
#include "appframe/GFileAssociationHandler.h"
#include "appframe/GUrlProvider.h"

#include "foundation/DependencyRegistry.h"
#include "foundation/GDebug.h"
#include "foundation/GLogServer.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QtTest>

namespace {

// What the basic initialisation left installed, seen before Qt Test puts in its own handler.
bool gRedirectInstalled = false;

// Adds no behaviour of its own, so a dynamic_cast to it only shows whether the provider came from
// a registration rather than the default.
class ReplacementProvider : public GUrlProvider
{
public:
    explicit ReplacementProvider(const QString& name)
        : GUrlProvider(name)
    {
    }
};

} // namespace

class TestBasicInitialization : public QObject
{
    Q_OBJECT
private slots:
    // Each row holds a variable and the exact value basicInitialization must have set.
    void environmentForQt_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("bearer poll") << QByteArray("QT_BEARER_POLL_TIMEOUT") << QByteArray("864000000");
        QTest::newRow("render loop") << QByteArray("QML_BAD_GUI_RENDER_LOOP") << QByteArray("yes");
        QTest::newRow("quick backend") << QByteArray("QT_QUICK_BACKEND") << QByteArray("software");
    }
    void environmentForQt()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        // qgetenv gives an empty array for an unset variable, so a missing variable fails here as
        // well as a wrong value.
        QCOMPARE(qgetenv(name.constData()), value);
    }

    void qtSettings()
    {
        // QImageReader::allocationLimit is counted in megabytes.
        QCOMPARE(QImageReader::allocationLimit(), 1024);
        QCOMPARE(QGuiApplication::highDpiScaleFactorRoundingPolicy(),
                 Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
        QVERIFY(!QCoreApplication::testAttribute(Qt::AA_UseDesktopOpenGL));
        // Set in the main function, before Qt Test replaced the handler.
        QVERIFY(gRedirectInstalled);
        // The framework's icons and the frame's own resources are reachable.
        QVERIFY(QFile::exists(QStringLiteral(":pvw_icons/toolbar/new.svg")));
        QVERIFY(QFile::exists(QStringLiteral(":/AboutBox@2x.png")));
    }

    void qtMessagesReachTheLogExceptSuppressedOnes()
    {
        TempHome home;
        const QString logPath = home.filePath(QStringLiteral("log.txt"));
        theLogServer()->setOutputFile(logPath);
        // The redirect is installed only around the three warnings, and the previous handler is
        // put back before the log is read.
        const QtMessageHandler previous = qInstallMessageHandler(GDebug::redirectQDebug);
        qWarning("libpng warning: iCCP: known incorrect sRGB profile");
        qWarning("Failed to load libssl/libcrypto.");
        qWarning("a warning that matters");
        qInstallMessageHandler(previous);
        theLogServer()->setOutputFile(QString());

        QFile file(logPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray log = file.readAll();
        QVERIFY(log.contains("a warning that matters"));
        QVERIFY(!log.contains("iCCP"));
        QVERIFY(!log.contains("libssl"));
    }

    void urlProviderFromTheRegistry_data()
    {
        // The number selects what is registered for di_UrlProvider before the addons are built.
        QTest::addColumn<int>("registration"); // 0 none, 1 constructor, 2 fixed instance
        QTest::newRow("nothing registered") << 0;
        QTest::newRow("a constructor") << 1;
        QTest::newRow("a fixed instance") << 2;
    }
    void urlProviderFromTheRegistry()
    {
        QFETCH(int, registration);
        // Clearing the registry first keeps one row's registration out of the next row. The call
        // at the end of the slot does the same for later slots.
        theDependencyRegistry()->reset();
        QSharedPointer<GUrlProvider> fixed(new ReplacementProvider(QStringLiteral("fixed")));
        if (registration == 1)
            theDependencyRegistry()->registerConstructor(
                GApplicationAddons::di_UrlProvider, new ConstructorP1For<GUrlProvider, ReplacementProvider, QString>);
        else if (registration == 2)
            theDependencyRegistry()->registerConstructor(GApplicationAddons::di_UrlProvider,
                                                         new ConcreteInstance<GUrlProvider>(fixed));
        {
            // Scoped in a block so the addons are destroyed before the registry is reset again.
            GApplicationAddons addons(true, QStringLiteral("Organizer"), QStringLiteral("qy"));
            const QSharedPointer<GUrlProvider> provider = GApplicationAddons::urlProvider();
            // Either kind of registration must yield a ReplacementProvider; with none, the default
            // provider must not be one.
            QCOMPARE(dynamic_cast<ReplacementProvider*>(provider.data()) != nullptr, registration != 0);
            if (registration == 2)
                QCOMPARE(provider, fixed);
            QCOMPARE(GApplicationAddons::urlProvider(), provider); // shared, not made again
            QCOMPARE(addons.applicationShortName(), QStringLiteral("qy"));
            QVERIFY(addons.hasTrackingAgreement());
            QVERIFY(!addons.crashDetected());
            // An empty event type with null message and result pointers must not be claimed by the
            // filter.
            QVERIFY(!addons.fileAssocHandler()->nativeEventFilter(QByteArray(), nullptr, nullptr));
        }
        theDependencyRegistry()->reset();
    }

    void resourcesDirectorySetAndDefault()
    {
        const QDir initial = GApplicationAddons::resourcesDirectory();
        // The default is derived from the application folder, for example /usr/bin with the name
        // Organizer gives /usr/bin/../share/organizer, which absolutePath reduces to
        // /usr/share/organizer.
        QCOMPARE(initial.absolutePath(),
                 QDir(QCoreApplication::applicationDirPath() + "/../share/" +
                      QCoreApplication::applicationName().toLower())
                     .absolutePath());
        GApplicationAddons::setResourcesDirectory(QStringLiteral("/opt/elsewhere"));
        QCOMPARE(GApplicationAddons::resourcesDirectory().absolutePath(), QStringLiteral("/opt/elsewhere"));
    }
};

QY_TEST_MAIN_FUNCTION(TestBasicInitialization)
{
    GApplicationAddons::basicInitialization();
    // Installing nullptr returns the current handler, which is put back straight after being
    // compared.
    const QtMessageHandler installed = qInstallMessageHandler(nullptr);
    gRedirectInstalled = installed == GDebug::redirectQDebug;
    qInstallMessageHandler(installed);
    QApplication application(argc, argv);
    TestBasicInitialization test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_basicinit.moc"
