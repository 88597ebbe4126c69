/*
 * Checks the preferences dialog against a fresh TempHome and a fresh Metrics instance for each
 * test. Opening the dialog writes nothing, each control stores its choice as soon as it is
 * clicked, and a language change goes through a replaceable switcher and a restart note. Switching
 * data collection on opens a modal tracking agreement; the tests answer it from a zero timer
 * queued before the click, because the click does not return until the agreement closes. A layout
 * check compares widths under a replaced translation, and screenshots are saved only when
 * QY_SHOT_DIR is set.
 */
#include "app/PreferencesDialog.h"
#include "app/TrackingAgreementDialog.h"
#include "app/Ui_PreferencesDialog.h"
#include "catalog/GlobalSettings.h"
#include "foundation/GSettings.h"
#include "foundation/Metrics.h"

#include "support/FixedTexts.h"
#include "support/TempHome.h"
#include "tests/uikit/palette_fixture.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Everything the settings store holds, to see that a choice stored nothing.
QMap<QString, QVariant> storedSettings()
{
    // Reads every key back through GSettings, so two snapshots can be compared for any change.
    GSettings settings;
    QMap<QString, QVariant> all;
    const QStringList keys = settings.allKeys();
    for (const QString& key : keys)
        all.insert(key, settings.value(key));
    return all;
}

// Answers the agreement once it is open: the handler gets it (null when another window or
// none came up) and presses a button. Nothing is answered after the context has gone.
void answerAgreement(QObject* context, std::function<void(TrackingAgreementDialog*)> handler)
{
    // Tied to context, so the shot is dropped if the dialog is destroyed first; the zero delay
    // lets it fire inside the modal loop that the next click starts.
    QTimer::singleShot(0, context, [handler = std::move(handler)] {
        handler(qobject_cast<TrackingAgreementDialog*>(QApplication::activeModalWidget()));
    });
}

} // namespace

class TestPreferencesDialog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempHome> mHome;

private slots:
    void init()
    {
        mHome = std::make_unique<TempHome>();
        // A new Metrics for each test, because tracking state is read from Metrics::instance and
        // must not carry over.
        Metrics::createInstance(QStringLiteral("test"));
    }

    void cleanup()
    {
        // Clears the switcher, so no lambda that captures a finished test's locals is kept.
        PreferencesDialog::setLanguageSwitcher({});
        Metrics::deleteInstance();
        // Reset last, after the objects that may still use settings in the home.
        mHome.reset();
    }

    void openingChangesNoChoice()
    {
        {
            PreferencesDialog dialog;
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
            QCOMPARE(dialog.ui()->tabWidget->currentIndex(), 0);
            // Nine language entries, with the first one selected when nothing is stored.
            QCOMPARE(dialog.ui()->languageComboBox->count(), 9);
            QCOMPARE(dialog.ui()->languageComboBox->currentIndex(), 0);
            QCOMPARE(dialog.ui()->appDataDirectory->text(), GlobalSettings().applicationDataPath());
            QVERIFY(dialog.ui()->appDataDirectory->isReadOnly());
            QVERIFY(dialog.ui()->autoUpdatesCheckBox->isChecked());
            QVERIFY(!dialog.ui()->includeBetaUpdatesCheckBox->isChecked());
            QVERIFY(!dialog.ui()->sendStatisticsCheckBox->isChecked());
            // The doubled ampersand shows a literal & in the tab text instead of marking a
            // shortcut.
            QCOMPARE(dialog.ui()->tabWidget->tabText(1), QStringLiteral("Updates && Privacy"));
        }
        GSettings settings;
        // Opening the dialog must not write defaults for these keys.
        for (const char* key : {"uiLanguage", "autoUpdatesEnabled", "enableBetaUpdates"})
            QVERIFY2(!settings.contains(QString::fromLatin1(key)), key);
    }

    void storedLanguageIsSelected_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("pt_BR") << "pt_BR" << QStringLiteral("Portugu\u00eas (Brasil)");
        QTest::newRow("ja") << "ja" << QStringLiteral("\u65e5\u672c\u8a9e");
        // Codes are matched case-sensitively, so DE matches no entry, and an unmatched code
        // selects the system entry.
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
        // Showing the dialog keeps the stored code even when no entry matches it, and never calls
        // the switcher.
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
        // Queued before the change, because the restart box opens modally while setCurrentIndex
        // runs.
        QTimer::singleShot(0, [&shownText] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shownText = box->text() + QLatin1Char('|') + box->informativeText();
                box->done(QMessageBox::Ok);
            }
        });
        // Index 0 is the system entry: it stores an empty code and passes that empty code to the
        // switcher.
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
        // Each click stores at once, and every value is read back through a new settings object
        // before OK is pressed.
        ui->useImperialUnits->click();
        QCOMPARE(GlobalSettings().imperialUnits(), ui->useImperialUnits->isChecked());
        ui->autoUpdatesCheckBox->click();
        QCOMPARE(GSettings().autoUpdatesEnabled(), false);
        ui->tabWidget->setCurrentIndex(1);
        ui->includeBetaUpdatesCheckBox->click();
        QCOMPARE(GSettings().betaUpdatesEnabled(), true);
        // Has to be queued before the click that opens the agreement.
        answerAgreement(&dialog, [](TrackingAgreementDialog* agreement) {
            QVERIFY(agreement);
            agreement->acceptButton()->click();
        });
        ui->sendStatisticsCheckBox->click();
        QCOMPARE(Metrics::instance()->trackingEnabled(), true);
        ui->sendStatisticsCheckBox->click();
        QCOMPARE(Metrics::instance()->trackingEnabled(), false);

        ui->okButton->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // Switching data collection on first shows what it sends; only an accepted agreement turns
    // it on, and only then is the agreement recorded as presented.
    void dataCollectionNeedsTheAgreement_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("accepted") << "acceptButton" << true;
        QTest::newRow("declined") << "declineButton" << false;
        // An empty answer closes the agreement with Escape instead of a button.
        QTest::newRow("escape") << "" << false;
    }
    void dataCollectionNeedsTheAgreement()
    {
        QFETCH(QString, answer);
        QFETCH(bool, enabled);
        PreferencesDialog dialog;
        dialog.show();
        dialog.ui()->tabWidget->setCurrentIndex(1);
        QCheckBox* box = dialog.ui()->sendStatisticsCheckBox;
        // Snapshot taken before the click, so a refused agreement can be shown to leave every
        // stored key as it was.
        const QMap<QString, QVariant> before = storedSettings();
        QString shown;
        bool asked = false;
        answerAgreement(&dialog, [&](TrackingAgreementDialog* agreement) {
            QVERIFY(agreement);
            asked = true;
            QVERIFY(agreement->isModal());
            shown = agreement->textView()->toPlainText();
            // Only the accepted row saves the agreement screenshot, and only when the folder is
            // set.
            const QString dir = qEnvironmentVariable("QY_SHOT_DIR");
            if (!dir.isEmpty() && enabled)
                agreement->grab().save(dir + QStringLiteral("/tracking-agreement-light.png"));
            if (answer.isEmpty())
                QTest::keyClick(agreement, Qt::Key_Escape);
            else
                agreement->findChild<QPushButton*>(answer)->click();
        });
        box->click();
        QVERIFY(asked);
        QVERIFY2(shown.contains(QStringLiteral("Help us improve")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("A random user identifier")), qPrintable(shown));
        QCOMPARE(box->isChecked(), enabled);
        Metrics* metrics = Metrics::instance();
        QCOMPARE(metrics->trackingEnabled(), enabled);
        QCOMPARE(metrics->trackingAgreementPresented(), enabled);
        if (enabled) {
            QCOMPARE(GSettings().sendStatisticsEnabled(), true);
        } else {
            QCOMPARE(storedSettings(), before);
        }

        // Switching it off asks nothing.
        if (enabled) {
            bool askedAgain = false;
            answerAgreement(&dialog, [&askedAgain](TrackingAgreementDialog* agreement) {
                askedAgain = agreement != nullptr;
                if (agreement)
                    agreement->reject();
            });
            box->click();
            // If the click opened no modal window, the queued shot runs here and finds none,
            // leaving askedAgain false.
            QCoreApplication::processEvents();
            QVERIFY(!askedAgain);
            QVERIFY(!box->isChecked());
            QVERIFY(!metrics->trackingEnabled());
        }
    }

    void longerFolderNoteWrapsInsteadOfWideningTheDialog_data()
    {
        QTest::addColumn<QString>("note");
        QTest::newRow("German") << QStringLiteral(
            "Tags, Notizen und Vorschauen der Stickmuster werden in diesem Ordner gespeichert:");
        QTest::newRow("twice as long")
            << QStringLiteral("Tags, notes and design previews are stored in this directory, "
                              "and so are the backups of the library and its settings:");
    }
    void longerFolderNoteWrapsInsteadOfWideningTheDialog()
    {
        QFETCH(QString, note);
        int width = 0;
        {
            PreferencesDialog english;
            english.show();
            // Width with the untranslated note, kept as the reference.
            width = english.width();
        }
        // Replaces the English note with the row's longer text while this object lives.
        FixedTexts texts(
            {{QStringLiteral("Tags, notes and design previews are stored in this directory:"),
              note}});
        PreferencesDialog dialog;
        dialog.show();
        // Waits until the dialog is exposed, so its width and the label's geometry come from a
        // finished layout.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.width(), width);
        QLabel* label = dialog.ui()->label_4;
        QCOMPARE(label->text(), note);
        // Every line of it is shown.
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
    }

    void trackingTextShowsTheUserId()
    {
        // The id is stored before the dialog is built, so the dialog's text already holds it.
        GSettings().setStatisticsUUID(QStringLiteral("abc123def"));
        PreferencesDialog dialog;
        const QString text = dialog.ui()->trackingDescriptionLabel->text();
        QVERIFY(text.contains(QStringLiteral("abc123def")));
        // No placeholder may be left unfilled.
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
