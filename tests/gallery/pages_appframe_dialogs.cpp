// Gallery pages of the application frame's update download and feedback dialogs.

#include "Gallery.h"

#include "appframe/DownloadDialog.h"
#include "appframe/FeedbackDialog.h"
#include "appframe/GApplicationAddons.h"
#include "foundation/GSettingsBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace {

void setNames()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("2.4.0"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quillory Organizer"));
    // Addresses only shown as links here; nothing is requested while a page is built.
    GSettingsBase settings;
    settings.setValue(QStringLiteral("secureWebsiteBaseUrl"),
                      QStringLiteral("https://www.example.com"));
    settings.setValue(QStringLiteral("privacyPolicyUrl"),
                      QStringLiteral("https://www.example.com/privacy"));
}

template <typename T> T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name));
}

FeedbackDialog* feedbackOnTab(int tab)
{
    setNames();
    auto* dialog = new FeedbackDialog(nullptr);
    dialog->tabWidget()->setCurrentIndex(tab);
    return dialog;
}

} // namespace

// The form of the download dialog halfway through a download. The dialog itself starts its
// request when built, which a gallery page must not do.
GALLERY_PAGE(downloadDialog, "download-dialog")
{
    setNames();
    auto* dialog = new QDialog;
    auto* ui = new Ui_DownloadDialog;
    ui->setupUi(dialog);
    dialog->setWindowTitle(QStringLiteral("Downloading Quillory Organizer"));
    ui->iconLabel->setPixmap(GApplicationAddons::updaterPixmap().scaled(
        128, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    ui->progressBar->setMaximum(48 * 1024);
    ui->progressBar->setValue(17 * 1024);
    ui->progressLabel->setText(QStringLiteral("17.00 MiB / 48.00 MiB"));
    QObject::connect(dialog, &QObject::destroyed, [ui] { delete ui; });
    return dialog;
}

GALLERY_PAGE(feedbackQuick, "feedback-dialog-quick")
{
    FeedbackDialog* dialog = feedbackOnTab(FeedbackDialog::QuickFeedbackTab);
    child<QTextEdit>(dialog, "feedbackMessage")
        ->setPlainText(
            QStringLiteral("The new thumbnails are great. Could the grid remember its zoom?"));
    child<QLineEdit>(dialog, "feedbackMail")->setText(QStringLiteral("maria@example.org"));
    return dialog;
}

GALLERY_PAGE(feedbackSupport, "feedback-dialog-support")
{
    FeedbackDialog* dialog = feedbackOnTab(FeedbackDialog::SupportQuestionTab);
    child<QLineEdit>(dialog, "supportTopic")->setText(QStringLiteral("USB stick"));
    child<QTextEdit>(dialog, "supportQuestion")
        ->setPlainText(QStringLiteral("My machine does not see the designs copied to the stick."));
    child<QLineEdit>(dialog, "feedbackMail")->setText(QStringLiteral("maria@example"));
    // The error text as it shows once typing stopped.
    child<QLabel>(dialog, "feedbackMailError")->show();
    return dialog;
}

GALLERY_PAGE(feedbackFeature, "feedback-dialog-feature")
{
    FeedbackDialog* dialog = feedbackOnTab(FeedbackDialog::FeatureRequestTab);
    child<QLineEdit>(dialog, "featureTopic")->setText(QStringLiteral("Colours"));
    child<QTextEdit>(dialog, "featureRequest")
        ->setPlainText(QStringLiteral("Show the thread chart."));
    child<QComboBox>(dialog, "featureUrgency")->setCurrentIndex(1);
    return dialog;
}

GALLERY_PAGE(feedbackBug, "feedback-dialog-bug")
{
    FeedbackDialog* dialog = feedbackOnTab(FeedbackDialog::BugReportTab);
    child<QLineEdit>(dialog, "bugTopic")->setText(QStringLiteral("Preview"));
    child<QTextEdit>(dialog, "bugExpected")
        ->setPlainText(QStringLiteral("A preview; the tile stays grey."));
    child<QTextEdit>(dialog, "bugSteps")
        ->setPlainText(QStringLiteral("1. Open a folder\n2. Scroll down"));
    child<QCheckBox>(dialog, "bugCritical")->setChecked(true);
    return dialog;
}

GALLERY_PAGE(feedbackCrash, "feedback-crash-reporter")
{
    setNames();
    auto* dialog = new FeedbackDialog(
        nullptr, {}, {},
        QStringLiteral("Process:  QuilloryOrganizer [4242]\nVersion:  2.4.0\n\nThread 3 Crashed:\n"
                       "0   libQt6Gui.so.6   0x00007f3a1c2b4e10 QImage::scanLine + 16\n"
                       "1   QuilloryOrganizer 0x000055d0c1a2f3b4 PreviewRenderer::render + 212\n"));
    child<QTextEdit>(dialog, "crashDescription")
        ->setPlainText(QStringLiteral("I scrolled quickly."));
    return dialog;
}
