#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

// The widget tree of the preferences dialog, in the form-class shape: setupUi builds it, sets
// its texts and connects the dialog's on_<object>_<signal> slots by object name.
class Ui_PreferencesDialog
{
public:
    QVBoxLayout* verticalLayout;
    QTabWidget* tabWidget;
    QWidget* settingsTab;
    QVBoxLayout* verticalLayout_4;
    QHBoxLayout* languageLayout;
    QLabel* languageLabel;
    QComboBox* languageComboBox;
    QCheckBox* useImperialUnits;
    QVBoxLayout* settingsTag;
    QLabel* label_4;
    QLineEdit* appDataDirectory;
    QPushButton* openAppDataDirectory;
    QWidget* updatesAndPrivacyTab;
    QVBoxLayout* verticalLayout_8;
    QVBoxLayout* verticalLayout_6;
    QLabel* label_17;
    QVBoxLayout* verticalLayout_9;
    QCheckBox* autoUpdatesCheckBox;
    QCheckBox* includeBetaUpdatesCheckBox;
    QVBoxLayout* verticalLayout_5;
    QLabel* trackingDescriptionLabel;
    QCheckBox* sendStatisticsCheckBox;
    QHBoxLayout* horizontalLayout;
    QPushButton* okButton;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("PreferencesDialog"));
        dialog->resize(542, 584);
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

        tabWidget = new QTabWidget(dialog);
        tabWidget->setObjectName(QStringLiteral("tabWidget"));

        settingsTab = new QWidget();
        settingsTab->setObjectName(QStringLiteral("settingsTab"));
        verticalLayout_4 = new QVBoxLayout(settingsTab);
        verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
        verticalLayout_4->setSpacing(20);
        QMargins margins = verticalLayout_4->contentsMargins();
        margins.setTop(20);
        verticalLayout_4->setContentsMargins(margins);

        languageLayout = new QHBoxLayout();
        languageLayout->setObjectName(QStringLiteral("languageLayout"));
        languageLabel = new QLabel(settingsTab);
        languageLabel->setObjectName(QStringLiteral("languageLabel"));
        languageComboBox = new QComboBox(settingsTab);
        languageComboBox->setObjectName(QStringLiteral("languageComboBox"));
        languageComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        languageLayout->addWidget(languageLabel);
        languageLayout->addWidget(languageComboBox);
        verticalLayout_4->addLayout(languageLayout);

        useImperialUnits = new QCheckBox(settingsTab);
        useImperialUnits->setObjectName(QStringLiteral("useImperialUnits"));
        verticalLayout_4->addWidget(useImperialUnits);

        settingsTag = new QVBoxLayout();
        settingsTag->setObjectName(QStringLiteral("settingsTag"));
        settingsTag->setSpacing(10);
        label_4 = new QLabel(settingsTab);
        label_4->setObjectName(QStringLiteral("label_4"));
        // A longer translation takes a second line instead of widening the dialog.
        label_4->setWordWrap(true);
        appDataDirectory = new QLineEdit(settingsTab);
        appDataDirectory->setObjectName(QStringLiteral("appDataDirectory"));
        appDataDirectory->setReadOnly(true);
        openAppDataDirectory = new QPushButton(settingsTab);
        openAppDataDirectory->setObjectName(QStringLiteral("openAppDataDirectory"));
        openAppDataDirectory->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        openAppDataDirectory->setMinimumWidth(120);
        openAppDataDirectory->setAutoDefault(false);
        settingsTag->addWidget(label_4);
        settingsTag->addWidget(appDataDirectory);
        settingsTag->addWidget(openAppDataDirectory);
        verticalLayout_4->addLayout(settingsTag);
        verticalLayout_4->addItem(
            new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        tabWidget->addTab(settingsTab, QString());

        updatesAndPrivacyTab = new QWidget();
        updatesAndPrivacyTab->setObjectName(QStringLiteral("updatesAndPrivacyTab"));
        verticalLayout_8 = new QVBoxLayout(updatesAndPrivacyTab);
        verticalLayout_8->setObjectName(QStringLiteral("verticalLayout_8"));
        verticalLayout_8->setSpacing(30);

        verticalLayout_6 = new QVBoxLayout();
        verticalLayout_6->setObjectName(QStringLiteral("verticalLayout_6"));
        verticalLayout_6->setSpacing(10);
        label_17 = new QLabel(updatesAndPrivacyTab);
        label_17->setObjectName(QStringLiteral("label_17"));
        verticalLayout_6->addWidget(label_17);
        verticalLayout_9 = new QVBoxLayout();
        verticalLayout_9->setObjectName(QStringLiteral("verticalLayout_9"));
        autoUpdatesCheckBox = new QCheckBox(updatesAndPrivacyTab);
        autoUpdatesCheckBox->setObjectName(QStringLiteral("autoUpdatesCheckBox"));
        autoUpdatesCheckBox->setFocusPolicy(Qt::StrongFocus);
        includeBetaUpdatesCheckBox = new QCheckBox(updatesAndPrivacyTab);
        includeBetaUpdatesCheckBox->setObjectName(QStringLiteral("includeBetaUpdatesCheckBox"));
        includeBetaUpdatesCheckBox->setFocusPolicy(Qt::StrongFocus);
        verticalLayout_9->addWidget(autoUpdatesCheckBox);
        verticalLayout_9->addWidget(includeBetaUpdatesCheckBox);
        verticalLayout_6->addLayout(verticalLayout_9);
        verticalLayout_8->addLayout(verticalLayout_6);

        verticalLayout_5 = new QVBoxLayout();
        verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
        verticalLayout_5->setSpacing(15);
        trackingDescriptionLabel = new QLabel(updatesAndPrivacyTab);
        trackingDescriptionLabel->setObjectName(QStringLiteral("trackingDescriptionLabel"));
        trackingDescriptionLabel->setTextFormat(Qt::RichText);
        trackingDescriptionLabel->setWordWrap(true);
        trackingDescriptionLabel->setOpenExternalLinks(true);
        sendStatisticsCheckBox = new QCheckBox(updatesAndPrivacyTab);
        sendStatisticsCheckBox->setObjectName(QStringLiteral("sendStatisticsCheckBox"));
        sendStatisticsCheckBox->setFocusPolicy(Qt::StrongFocus);
        verticalLayout_5->addWidget(trackingDescriptionLabel);
        verticalLayout_5->addWidget(sendStatisticsCheckBox);
        verticalLayout_5->addItem(
            new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        verticalLayout_8->addLayout(verticalLayout_5);
        tabWidget->addTab(updatesAndPrivacyTab, QString());
        verticalLayout->addWidget(tabWidget);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        okButton = new QPushButton(dialog);
        okButton->setObjectName(QStringLiteral("okButton"));
        okButton->setMinimumWidth(100);
        okButton->setAutoDefault(false);
        okButton->setDefault(true);
        horizontalLayout->addWidget(okButton);
        verticalLayout->addLayout(horizontalLayout);

        retranslateUi(dialog);
        QObject::connect(okButton, &QPushButton::clicked, dialog, &QDialog::accept);
        tabWidget->setCurrentIndex(0);
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("PreferencesDialog", "Preferences"));
        languageLabel->setText(QCoreApplication::translate("PreferencesDialog", "Language:"));
        useImperialUnits->setText(
            QCoreApplication::translate("PreferencesDialog", "use imperial units (inch)"));
        label_4->setText(QCoreApplication::translate(
            "PreferencesDialog", "Tags, notes and design previews are stored in this directory:"));
        //: Button under the data folder's path: shows that folder in the file manager.
        openAppDataDirectory->setText(QCoreApplication::translate("PreferencesDialog", "Open..."));
        //: Tab title: the general settings.
        tabWidget->setTabText(tabWidget->indexOf(settingsTab),
                              QCoreApplication::translate("PreferencesDialog", "Settings"));
        label_17->setText(
            QCoreApplication::translate("PreferencesDialog", "<b>QuilloryOrganizer updates</b>"));
        autoUpdatesCheckBox->setText(
            QCoreApplication::translate("PreferencesDialog", "Automatically check for updates"));
        includeBetaUpdatesCheckBox->setText(QCoreApplication::translate(
            "PreferencesDialog", "Include beta updates (always enabled for beta versions)"));
        //: Rich text. %1 is the random user identifier, %2 the closing sentence about the
        //: privacy policy (translated on its own).
        trackingDescriptionLabel->setText(QCoreApplication::translate(
            "PreferencesDialog",
            "<p><b>Help us improve QuilloryOrganizer</b></p>"
            "<p>Enabling this option transmits the following data. No private or personal data "
            "is transferred.</p><ul>"
            "<li>Number of processor cores, memory, display size</li>"
            "<li>Operating system (type, version)</li>"
            "<li>Application version and timings</li>"
            "<li>Anonymous usage events (screens, widgets)</li>"
            "<li>Random user identifier: %1</li>"
            "<li>Days since the application was installed</li>"
            "<li>File information (format, number of stitches)</li>"
            "<li>Do-not-track status</li></ul>"
            "<p>%2</p>"));
        sendStatisticsCheckBox->setText(
            QCoreApplication::translate("PreferencesDialog", "Enable data collection"));
        //: Tab title; "&&" shows as a single "&".
        tabWidget->setTabText(tabWidget->indexOf(updatesAndPrivacyTab),
                              QCoreApplication::translate("PreferencesDialog",
                                                          "Updates && Privacy"));
        //: Button that closes the dialog.
        okButton->setText(QCoreApplication::translate("PreferencesDialog", "Ok"));
    }
};
