#include "app/PreferencesDialog.h"

#include "app/QuilloryApplication.h"
#include "app/TrackingAgreementDialog.h"
#include "app/Ui_PreferencesDialog.h"
#include "appframe/DesktopInteraction.h"
#include "appframe/GApplication.h"
#include "catalog/GlobalSettings.h"
#include "foundation/Error.h"
#include "foundation/GDebug.h"
#include "foundation/GSettings.h"
#include "foundation/Metrics.h"
#include "uikit/GMessageBox.h"
#include "uikit/KitServices.h"

#include <QUrl>

namespace {

PreferencesDialog::LanguageSwitcher& languageSwitcher()
{
    static PreferencesDialog::LanguageSwitcher switcher;
    return switcher;
}

} // namespace

void PreferencesDialog::setLanguageSwitcher(LanguageSwitcher switcher)
{
    languageSwitcher() = std::move(switcher);
}

PreferencesDialog::PreferencesDialog(QWidget* parent)
    : QDialog(parent, Qt::Sheet), mUi(new Ui_PreferencesDialog)
{
    mUi->setupUi(this);
    GlobalSettings settings;
    mUi->appDataDirectory->setText(settings.applicationDataPath());
    mUi->useImperialUnits->setChecked(settings.imperialUnits());
    setupLanguageComboBox();
    updatePrivacyTab();
}

PreferencesDialog::~PreferencesDialog()
{
    delete mUi;
}

void PreferencesDialog::setupLanguageComboBox()
{
    QComboBox* box = mUi->languageComboBox;
    box->addItem(QCoreApplication::translate("PreferencesDialog", "System language"), QString());
    // Each language is named in itself, not translated: a user finds their own language
    // whatever language the interface shows.
    const QList<QPair<QString, QString>> languages = {
        {QStringLiteral("English"), QStringLiteral("en")},
        {QStringLiteral("Deutsch"), QStringLiteral("de")},
        {QStringLiteral("Fran\u00e7ais"), QStringLiteral("fr")},
        {QStringLiteral("Espa\u00f1ol"), QStringLiteral("es")},
        {QStringLiteral("Italiano"), QStringLiteral("it")},
        {QStringLiteral("Nederlands"), QStringLiteral("nl")},
        {QStringLiteral("Portugu\u00eas (Brasil)"), QStringLiteral("pt_BR")},
        {QStringLiteral("\u65e5\u672c\u8a9e"), QStringLiteral("ja")},
    };
    for (const auto& [name, code] : languages)
        box->addItem(name, code);

    const QString stored = GSettings().uiLanguage();
    for (int i = 1; i < box->count(); ++i) {
        if (box->itemData(i).toString() == stored) {
            box->setCurrentIndex(i);
            break;
        }
    }
    // Connected only now, so that selecting the stored entry changes nothing.
    connect(box, &QComboBox::currentIndexChanged, this, &PreferencesDialog::onLanguageChanged);
}

void PreferencesDialog::updatePrivacyTab()
{
    GSettings settings;
    // The privacy page lives on the maker's site; without its address the sentence has no link.
    const QUrl privacy = KitServices::link(QStringLiteral("privacy"));
    const QString closing =
        privacy.isEmpty()
            ? QCoreApplication::translate("PreferencesDialog",
                                          "Our privacy policy explains how the data is used.")
            : QCoreApplication::translate("PreferencesDialog",
                                          "Our <a href=\"%1\">privacy policy</a> explains how "
                                          "the data is used.")
                  .arg(privacy.toString(QUrl::FullyEncoded).toHtmlEscaped());
    mUi->trackingDescriptionLabel->setText(mUi->trackingDescriptionLabel->text()
                                               .arg(settings.statisticsUUID().toHtmlEscaped(),
                                                    closing));
    mUi->autoUpdatesCheckBox->setChecked(settings.autoUpdatesEnabled());
    mUi->includeBetaUpdatesCheckBox->setChecked(settings.betaUpdatesEnabled());
    const Metrics* metrics = Metrics::instance();
    mUi->sendStatisticsCheckBox->setChecked(metrics && metrics->trackingEnabled());
}

void PreferencesDialog::onLanguageChanged(int index)
{
    const QString code = mUi->languageComboBox->itemData(index).toString();
    GSettings().setUiLanguage(code);
    if (languageSwitcher())
        languageSwitcher()(code);
    GMessageBox::information(
        QCoreApplication::translate("PreferencesDialog", "Language changed"),
        QCoreApplication::translate("PreferencesDialog",
                                    "Please restart the application to apply the new language."));
}

void PreferencesDialog::on_useImperialUnits_clicked(bool checked)
{
    GlobalSettings().setImperialUnits(checked);
    // The application class tells the open views to show sizes in the new unit.
    if (QuilloryApplication* app = QuilloryApplication::instance())
        app->emitSyncGlobalSettings();
}

void PreferencesDialog::on_openAppDataDirectory_clicked()
{
    DesktopInteraction::openLocalPath(this, mUi->appDataDirectory->text());
}

void PreferencesDialog::on_autoUpdatesCheckBox_clicked(bool checked)
{
    GSettings().setAutoUpdatesEnabled(checked);
}

void PreferencesDialog::on_includeBetaUpdatesCheckBox_clicked(bool checked)
{
    GSettings().setBetaUpdatesEnabled(checked);
}

void PreferencesDialog::on_sendStatisticsCheckBox_clicked(bool checked)
{
    Metrics* metrics = Metrics::instance();
    if (!metrics)
        return;
    if (!checked || !metrics->hasTrackingAgreement()) {
        metrics->setTrackingEnabled(checked);
        return;
    }
    // Data collection goes on only once the user has read what it sends and agreed.
    QString agreement;
    try {
        agreement = metrics->trackingAgreementText(false);
    } catch (const Error& error) {
        GDebug("PreferencesDialog", GDebug::Warning)
            << "tracking agreement unavailable:" << error.toString();
    }
    bool accepted = false;
    if (!agreement.isEmpty()) {
        TrackingAgreementDialog dialog(agreement, this);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted) {
        mUi->sendStatisticsCheckBox->setChecked(false);
        return;
    }
    metrics->setTrackingAgreementPresented();
    metrics->setTrackingEnabled(true);
    if (GApplication* app = GApplication::instance())
        app->onTrackingAccepted();
}
