// The services that the libraries leave to the program (crash reporter, file dialogs of the
// path edits, language switch, reveal in the file manager, usage events, first-start
// classification, unit changes, the hashes a recovery scan cleared) as the program's own
// application object installs them: no test here sets a replacement for any of them.

#include "app/MainWindow.h"
#include "app/OnboardingKillswitch.h"
#include "app/OnboardingRecorder.h"
#include "app/PreferencesDialog.h"
#include "app/ProgressDialogSheet.h"
#include "app/QuilloryApplication.h"
#include "app/TrackingAgreementDialog.h"
#include "app/Ui_PreferencesDialog.h"

#include "appframe/GTranslationLoader.h"
#include "appframe/GUrlProvider.h"
#include "browser/CenterView.h"
#include "browser/DesignActionsMenu.h"
#include "browser/EmbroideryGridModel.h"
#include "browser/PreviewBrowser.h"
#include "browser/PropertiesBox.h"
#include "browser/RightSidebar.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/GlobalSettings.h"
#include "catalog/IFilterModel.h"
#include "catalog/LocaleAwareFunctions.h"
#include "catalog/Project.h"
#include "editors/GFileNameEdit.h"
#include "foundation/GSettings.h"
#include "foundation/GSettingsBase.h"
#include "foundation/Metrics.h"
#include "platform/FileManager.h"
#include "preview/PreviewCache.h"
#include "preview/PreviewVerifier.h"
#include "support/HttpStubServer.h"
#include "support/TempHome.h"
#include "support/UrlRecorder.h"
#include "tests/preview/preview_fixture.h"
#include "transfer/TransferServices.h"
#include "uikit/KitServices.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QMessageBox>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace {

const char* const kReportCrashChild = "QY_HOOKS_TEST_REPORT_CRASH";

// The program's application object; only its request to end the event loop is counted.
class LaunchableApplication : public QuilloryApplication
{
public:
    LaunchableApplication(int& argc, char** argv) : QuilloryApplication(argc, argv, true) {}
    void launchNow() { launchAsync(); }
    int quitRequests = 0;

protected:
    void quitEventLoop() override { ++quitRequests; }
};

LaunchableApplication* app()
{
    return static_cast<LaunchableApplication*>(QuilloryApplication::instance());
}

// Answers the modal windows the program opens: each one is handed to the handler and then
// rejected, as a user who looked and pressed Escape.
class ModalAnswerer
{
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> handler) : mHandler(std::move(handler))
    {
        mTimer.setInterval(20);
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == mLast)
                return;
            mLast = modal;
            mHandler(modal);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        mTimer.start();
    }

private:
    std::function<void(QWidget*)> mHandler;
    QPointer<QWidget> mLast;
    QTimer mTimer;
};

// A crash log of this program newer than the last look at the crash logs.
void plantCrashLog(const QString& folder)
{
    QDir().mkpath(folder);
    pvtest::writeFile(folder + QStringLiteral("/QuilloryOrganizer-1.crash"),
                      QByteArrayLiteral("Thread 0 crashed"));
    GSettings settings;
    settings.setValue(QStringLiteral("crashReportFolders"), QStringList{folder});
    settings.setCrashLoggerLastCheck(QDateTime::currentDateTime().addSecs(-3600));
}

// In the child started by reportCrashOptionShowsTheCrashReporter: once the application object
// exists, the title of the first modal window is printed and the window closed.
void answerCrashReporterInChild()
{
    static QTimer* timer = nullptr;
    timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            std::fputs(qPrintable(dialog->windowTitle() + QLatin1Char('\n')), stdout);
            std::fflush(stdout);
            dialog->reject();
        }
    });
    timer->start();
}

} // namespace

class TestInstalledHooks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        registerDataModelPrototypes();
        Metrics::instance()->setTrackingEnabled(true);
    }
    void cleanupTestCase()
    {
        Metrics::setEventObserver({});
        delete app()->mainWindow();
        PreviewCache::shutdown();
        OnboardingRecorder::deleteInstance();
    }

    // The launch finds a crash log newer than the last look and shows the crash reporter,
    // then opens the window.
    void launchShowsTheCrashReporter()
    {
        plantCrashLog(QDir::tempPath() + QStringLiteral("/crash-logs"));
        QStringList shown;
        {
            ModalAnswerer answerer([&shown](QWidget* modal) { shown << modal->windowTitle(); });
            app()->launchNow();
        }
        QCOMPARE(shown, QStringList{QStringLiteral("QuilloryOrganizer crash reporter")});
        QVERIFY(app()->mainWindow() && app()->mainWindow()->isVisible());
        GSettings().remove(QStringLiteral("crashReportFolders"));
    }

    // This run is the installation's first start (a fresh home): the onboarding started by
    // the launch stores the installation as fresh.
    void firstStartIsClassifiedAsAFreshInstall()
    {
        QVERIFY(app()->isFirstStart());
        QTRY_VERIFY_WITH_TIMEOUT(OnboardingRecorder::maybeInstance(), 10000);
        QVERIFY(GlobalSettings().onboardingFreshInstall());
    }

    // On this first start the user switches data collection on in the preferences and accepts
    // the agreement: the first-start event goes out, and the onboarding of the next session
    // records for the service. Declining first changes nothing.
    void acceptedAgreementStartsDataCollection()
    {
        Metrics* metrics = Metrics::instance();
        metrics->setTrackingEnabled(false);
        QVERIFY(!metrics->trackingAgreementPresented());
        QVERIFY(app()->isFirstStart());
        QStringList events;
        Metrics::setEventObserver([&events](const QString& name, const QJsonObject&) {
            if (!name.isEmpty())
                events << name;
        });
        PreferencesDialog dialog(app()->mainWindow());
        QCheckBox* collect = dialog.ui()->sendStatisticsCheckBox;
        QString shown;
        const auto answer = [&shown, &dialog](const char* button) {
            QTimer::singleShot(0, &dialog, [&shown, button] {
                auto* agreement =
                    qobject_cast<TrackingAgreementDialog*>(QApplication::activeModalWidget());
                QVERIFY(agreement);
                shown = agreement->textView()->toPlainText();
                agreement->findChild<QPushButton*>(QLatin1String(button))->click();
            });
        };

        // The agreement comes in the interface's language.
        const QString language = GTranslationLoader::instance()->languageCode();
        GTranslationLoader::instance()->switchLanguage(QStringLiteral("de"));
        answer("declineButton");
        collect->click();
        GTranslationLoader::instance()->switchLanguage(language);
        QVERIFY2(shown.contains(QStringLiteral("Helfen Sie uns")), qPrintable(shown));
        QVERIFY(!collect->isChecked());
        QVERIFY(!metrics->trackingEnabled());
        QVERIFY(!metrics->trackingAgreementPresented());
        QVERIFY(events.isEmpty());

        answer("acceptButton");
        collect->click();
        QVERIFY2(shown.contains(QStringLiteral("Help us improve")), qPrintable(shown));
        QVERIFY(collect->isChecked());
        QVERIFY(metrics->trackingEnabled());
        QVERIFY(metrics->trackingAgreementPresented());
        QCOMPARE(events, QStringList{QStringLiteral("first start")});
        Metrics::setEventObserver({});

        // The next session's recorder, made as the launch makes it, records for the service
        // (here one on this machine).
        HttpStubServer service;
        QVERIFY(service.isListening());
        GSettings().setValue(QString::fromLatin1(OnboardingKillswitch::kBaseUrlKey),
                             service.url(QString()).toString());
        qunsetenv("QY_ONBOARDING_LOG");
        {
            OnboardingRecorder next(metrics);
            QCOMPARE(next.logMode(), OnboardingLogMode::Submit);
            QVERIFY2(next.isRecording(), qPrintable(next.disabledReason()));
            next.drainKillswitchPoll();
        }
        GSettings().remove(QString::fromLatin1(OnboardingKillswitch::kBaseUrlKey));
    }

    // The end of a preview pass over newly added designs is reported as a usage event.
    void previewPassEndsWithTheSweepEvent()
    {
        MainWindow* window = app()->mainWindow();
        QVERIFY(window);
        for (int i = 0; i < 3; ++i)
            pvtest::writeFile(designs() + QStringLiteral("/d%1.dst").arg(i),
                              pvtest::dstDesign(200, i));
        // Listening in the onboarding tracker's place, which the launch installed.
        Metrics::setEventObserver([this](const QString& name, const QJsonObject& properties) {
            if (!name.isEmpty())
                mEvents.append({name, properties});
        });
        window->addFolders({designs()});
        QCOMPARE(window->project()->files().size(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(sweepEvent().has_value(), 20000);
        QCOMPARE(sweepEvent()->value(QStringLiteral("num processed")).toInt(), 3);
        QCOMPARE(sweepEvent()->value(QStringLiteral("num format errors")).toInt(), 0);
    }

    // Ticking "use imperial units" in the preferences changes the size texts of the open
    // window's grid and Properties box at once.
    void imperialUnitsReachTheOpenWindow()
    {
        MainWindow* window = app()->mainWindow();
        QVERIFY(window);
        window->filterSelectionModel()->filter()->setDirectory(designs());
        EmbroideryGridModel* grid = window->centerView()->previewBrowser()->model();
        QTRY_COMPARE_WITH_TIMEOUT(grid->rowCount(), 3, 5000);
        const QModelIndex first = grid->index(0);
        const QSizeF size = grid->fileAt(0)->designSize();
        QVERIFY(size.width() > 0);
        QCOMPARE(first.data(EmbroideryGridModel::SizeTextRole).toString(),
                 LocaleAwareFunctions::toString(size, false));
        PropertiesBox* properties = window->rightSidebar()->propertiesBox();
        properties->setFiles({grid->fileAt(0)});
        QCOMPARE(properties->sizeValue()->text(), LocaleAwareFunctions::toString(size, false));

        PreferencesDialog dialog(window);
        QCheckBox* imperial = dialog.ui()->useImperialUnits;
        QVERIFY(!imperial->isChecked());
        imperial->click();
        QVERIFY(GlobalSettings().imperialUnits());
        QCOMPARE(first.data(EmbroideryGridModel::SizeTextRole).toString(),
                 LocaleAwareFunctions::toString(size, true));
        QCOMPARE(properties->sizeValue()->text(), LocaleAwareFunctions::toString(size, true));
        imperial->click();
        QCOMPARE(first.data(EmbroideryGridModel::SizeTextRole).toString(),
                 LocaleAwareFunctions::toString(size, false));
        QCOMPARE(properties->sizeValue()->text(), LocaleAwareFunctions::toString(size, false));
    }

    // Choosing a language in the preferences stores it, installs that language's
    // translators and tells the user to restart.
    void languageChoiceSwitchesTheTranslators_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("Brazilian Portuguese") << QStringLiteral("pt_BR");
    }
    void languageChoiceSwitchesTheTranslators()
    {
        QFETCH(QString, code);
        PreferencesDialog dialog(app()->mainWindow());
        QComboBox* languages = dialog.ui()->languageComboBox;
        const int index = languages->findData(code);
        QVERIFY(index > 0);
        QStringList notices;
        {
            ModalAnswerer answerer([&notices](QWidget* modal) {
                if (auto* box = qobject_cast<QMessageBox*>(modal))
                    notices << box->text() << box->informativeText().trimmed();
            });
            languages->setCurrentIndex(index);
        }
        QCOMPARE(GSettings().uiLanguage(), code);
        QCOMPARE(GTranslationLoader::instance()->languageCode(), code);
        // The notice already speaks the language chosen: its translators are in place.
        const QStringList expected{
            QCoreApplication::translate("PreferencesDialog", "Language changed"),
            QCoreApplication::translate("PreferencesDialog",
                                        "Please restart the application to apply the new "
                                        "language.")};
        GSettings().setUiLanguage(QString());
        GTranslationLoader::instance()->switchLanguage(QStringLiteral("en"));
        QCOMPARE(notices, expected);
        QVERIFY(!notices.contains(QStringLiteral("Language changed")));
    }

    // The path edits open the program's file dialogs: its filter texts, and for a save the
    // first extension as the default suffix.
    void pathEditsUseTheProgramsFileDialogs_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("save") << int(GFileNameEdit::SaveFile) << QStringLiteral("pes");
        QTest::newRow("open") << int(GFileNameEdit::OpenFile) << QString();
    }
    void pathEditsUseTheProgramsFileDialogs()
    {
        QFETCH(int, mode);
        QFETCH(QString, suffix);
        GFileNameEdit edit;
        edit.setMode(GFileNameEdit::Mode(mode));
        edit.setFileExtensions({QStringLiteral("pes"), QStringLiteral("dst")},
                               QStringLiteral("Designs"));
        edit.setDefaultDirectory(designs());
        QStringList filters;
        QString defaultSuffix = QStringLiteral("(no dialog)");
        {
            ModalAnswerer answerer([&](QWidget* modal) {
                if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                    filters = dialog->nameFilters();
                    defaultSuffix = dialog->defaultSuffix();
                }
            });
            edit.triggerDialog();
        }
        QCOMPARE(filters, (QStringList{QStringLiteral("All known types (*.pes *.dst)"),
                                       QStringLiteral("Designs (*.pes)"),
                                       QStringLiteral("Designs (*.dst)"),
                                       QStringLiteral("All files (*)")}));
        QCOMPARE(defaultSuffix, suffix);
        QVERIFY(edit.value().isEmpty());
    }

    // "Show in File Manager" asks the file manager to show the designs selected, in one
    // request, instead of opening their folders.
    void revealShowsTheDesignsSelected()
    {
        const QStringList paths{designs() + QStringLiteral("/d0.dst"),
                                designs() + QStringLiteral("/d1.dst")};
        QList<QStringList> shown;
        FileManager::Hooks hooks;
        hooks.showItems = [&shown](const QStringList& items) {
            shown << items;
            return true;
        };
        hooks.open = [](const QString&) { return true; };
        FileManager::setHooks(hooks);
        UrlRecorder desktop;
        DesignActionsMenu menu(nullptr, paths, {}, QString(), nullptr);
        auto* reveal = menu.findChild<QAction*>(QStringLiteral("revealAction"));
        QVERIFY(reveal && reveal->isEnabled());
        reveal->trigger();
        FileManager::setHooks({});
        QCOMPARE(shown, QList<QStringList>{paths});
        QVERIFY(desktop.opened.isEmpty());
    }

    // A verification scan after a crash stores the hashes of the files it read safely, so
    // that the next scan leaves them out; here before any preview work could hash them.
    void recoveryScanKeepsTheHashesOfClearedFiles()
    {
        MainWindow* window = app()->mainWindow();
        QVERIFY(window);
        const QString folder = designs() + QStringLiteral("/unread");
        for (int i = 0; i < 2; ++i)
            pvtest::writeFile(folder + QStringLiteral("/u%1.dst").arg(i),
                              pvtest::dstDesign(120, 40 + i));
        PreviewCache::instance()->paused = true;
        window->addFolders({folder});
        IFileList unread;
        for (const IFilePtr& file : window->project()->files())
            if (file->absoluteFilePath().startsWith(folder))
                unread << file;
        QCOMPARE(unread.size(), 2);
        for (const IFilePtr& file : unread)
            QVERIFY(file->contentHash().isEmpty());

        app()->runRenderCrashRecovery(window);
        // No event has been handled since the scan: the hashes come from the scan itself.
        for (const IFilePtr& file : unread)
            QCOMPARE(file->contentHash().size(), 16);
        QVERIFY(!PreviewCache::instance()->paused);
    }

    // The interface kit's links come from the program's address book, and the transfers show
    // the program's own progress sheet.
    void kitLinksAndProgressSheetAreTheProgramsOwn()
    {
        GSettings().setValue(QStringLiteral("secureWebsiteBaseUrl"),
                             QStringLiteral("https://quillory.example"));
        const QUrl support = KitServices::link(QStringLiteral("support"));
        QVERIFY(!support.isEmpty());
        QCOMPARE(support, GApplicationAddons::urlProvider()->url(QStringLiteral("support"), {}));
        GSettings().remove(QStringLiteral("secureWebsiteBaseUrl"));

        const std::unique_ptr<ProgressSheet> progress = TransferServices::createProgress(nullptr);
        QVERIFY(dynamic_cast<ProgressDialogSheet*>(progress.get()));
    }

    // "--report-crash" shows the crash reporter for a new crash log, then the program ends
    // with 1.
    void reportCrashOptionShowsTheCrashReporter()
    {
        plantCrashLog(QDir::tempPath() + QStringLiteral("/crash-logs-child"));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kReportCrashChild), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--report-crash")});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
        QCOMPARE(child.readAllStandardOutput().trimmed(),
                 QByteArray("QuilloryOrganizer crash reporter"));
        GSettings().remove(QStringLiteral("crashReportFolders"));
    }

private:
    QString designs() const { return QDir::tempPath() + QStringLiteral("/designs"); }
    std::optional<QJsonObject> sweepEvent() const
    {
        for (const auto& [name, properties] : mEvents)
            if (name == QLatin1String("qy sweep finished"))
                return properties;
        return std::nullopt;
    }

    QList<QPair<QString, QJsonObject>> mEvents;
};

QY_TEST_MAIN_FUNCTION(TestInstalledHooks)
{
    // The recovery scan runs this program as its verification child, as it runs itself.
    if (argc == 3 && QByteArray(argv[1]) == "--verify-files") {
        QCoreApplication child(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral(QY_ORGANIZATION_NAME));
        QCoreApplication::setApplicationName(QStringLiteral("QuilloryOrganizer"));
        GSettingsBase::setIniFile(qEnvironmentVariable("PVW_TEST_SETTINGS_INI"));
        return PreviewVerifier::run(QString::fromLocal8Bit(argv[2]), stdout);
    }
    if (qEnvironmentVariableIsSet(kReportCrashChild)) {
        GSettingsBase::setIniFile(qEnvironmentVariable("PVW_TEST_SETTINGS_INI"));
        qAddPreRoutine(&answerCrashReporterInChild);
        LaunchableApplication application(argc, argv);
        return 0; // not reached: a start with --report-crash ends in the constructor
    }

    // A fresh home before the application object reads its first-start flag.
    TempHome home;
    Metrics::createInstance(QStringLiteral("test"));
    LaunchableApplication application(argc, argv);
    TestInstalledHooks test;
    const int status = QTest::qExec(&test, argc, argv);
    Metrics::deleteInstance();
    return status;
}

#include "test_installed_hooks.moc"
