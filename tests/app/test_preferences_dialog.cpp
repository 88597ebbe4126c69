#include "app/PreferencesDialog.h"
#include "app/Ui_PreferencesDialog.h"
#include "catalog/GlobalSettings.h"
#include "foundation/GSettings.h"
#include "foundation/Metrics.h"

#include "support/TempHome.h"
#include "tests/uikit/palette_fixture.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

class TestPreferencesDialog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempHome> mHome;

private slots:
    void init()
    {
        mHome = std::make_unique<TempHome>();
        Metrics::createInstance(QStringLiteral("test"));
    }

    void cleanup()
    {
        PreferencesDialog::setLanguageSwitcher({});
        Metrics::deleteInstance();
        mHome.reset();
    }

    void openingChangesNoChoice()
    {
        {
            PreferencesDialog dialog;
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
            QCOMPARE(dialog.ui()->tabWidget->currentIndex(), 0);
            QCOMPARE(dialog.ui()->languageComboBox->count(), 9);
            QCOMPARE(dialog.ui()->languageComboBox->currentIndex(), 0);
            QCOMPARE(dialog.ui()->appDataDirectory->text(), GlobalSettings().applicationDataPath());
            QVERIFY(dialog.ui()->appDataDirectory->isReadOnly());
            QVERIFY(dialog.ui()->autoUpdatesCheckBox->isChecked());
            QVERIFY(!dialog.ui()->includeBetaUpdatesCheckBox->isChecked());
            QVERIFY(!dialog.ui()->sendStatisticsCheckBox->isChecked());
            QCOMPARE(dialog.ui()->tabWidget->tabText(1), QStringLiteral("Updates && Privacy"));
        }
        GSettings settings;
        for (const char* key : {"uiLanguage", "autoUpdatesEnabled", "enableBetaUpdates"})
            QVERIFY2(!settings.contains(QString::fromLatin1(key)), key);
    }

    void storedLanguageIsSelected_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("pt_BR") << "pt_BR" << QStringLiteral("Portugu\u00eas (Brasil)");
        QTest::newRow("ja") << "ja" << QStringLiteral("\u65e5\u672c\u8a9e");
        QTest::newRow("other case") << "DE" << "System language";
        QTest::newRow("unknown") << "xx" << "System language";
    }

    void storedLanguageIsSelected()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        GSettings().setUiLanguage(stored);
        int switches = 0;
        PreferencesDialog::setLanguageSwitcher([&](const QString&) { ++switches; });
        {
            PreferencesDialog dialog;
            QCOMPARE(dialog.ui()->languageComboBox->currentText(), shown);
        }
        QCOMPARE(GSettings().uiLanguage(), stored);
        QCOMPARE(switches, 0);
    }

    void choosingALanguageStoresItAndAsksForARestart()
    {
        GSettings().setUiLanguage(QStringLiteral("de"));
        QStringList switched;
        PreferencesDialog::setLanguageSwitcher([&](const QString& code) { switched << code; });
        PreferencesDialog dialog;
        QString shownText;
        QTimer::singleShot(0, [&shownText] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shownText = box->text() + QLatin1Char('|') + box->informativeText();
                box->done(QMessageBox::Ok);
            }
        });
        dialog.ui()->languageComboBox->setCurrentIndex(0);
        QCOMPARE(GSettings().uiLanguage(), QString());
        QCOMPARE(switched, QStringList{QString()});
        QVERIFY(shownText.startsWith(QStringLiteral("Language changed|Please restart")));
    }

    void controlsStoreOnClick()
    {
        PreferencesDialog dialog;
        dialog.show();
        Ui_PreferencesDialog* ui = dialog.ui();
        ui->useImperialUnits->click();
        QCOMPARE(GlobalSettings().imperialUnits(), ui->useImperialUnits->isChecked());
        ui->autoUpdatesCheckBox->click();
        QCOMPARE(GSettings().autoUpdatesEnabled(), false);
        ui->tabWidget->setCurrentIndex(1);
        ui->includeBetaUpdatesCheckBox->click();
        QCOMPARE(GSettings().betaUpdatesEnabled(), true);
        ui->sendStatisticsCheckBox->click();
        QCOMPARE(Metrics::instance()->trackingEnabled(), true);
        ui->sendStatisticsCheckBox->click();
        QCOMPARE(Metrics::instance()->trackingEnabled(), false);

        ui->okButton->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void trackingTextShowsTheUserId()
    {
        GSettings().setStatisticsUUID(QStringLiteral("abc123def"));
        PreferencesDialog dialog;
        const QString text = dialog.ui()->trackingDescriptionLabel->text();
        QVERIFY(text.contains(QStringLiteral("abc123def")));
        QVERIFY(!text.contains(QStringLiteral("%1")));
        QVERIFY(!text.contains(QStringLiteral("%2")));

        const QString dir = qEnvironmentVariable("QY_SHOT_DIR");
        if (!dir.isEmpty()) {
            dialog.show();
            QApplication::processEvents();
            dialog.grab().save(dir + QStringLiteral("/preferences-light.png"));
            dialog.ui()->tabWidget->setCurrentIndex(1);
            QApplication::processEvents();
            dialog.grab().save(dir + QStringLiteral("/preferences-privacy-light.png"));
            dialog.setPalette(darkPalette());
            QApplication::processEvents();
            dialog.grab().save(dir + QStringLiteral("/preferences-privacy-dark.png"));
        }
    }
};

QY_TEST_MAIN(TestPreferencesDialog)
#include "test_preferences_dialog.moc"
