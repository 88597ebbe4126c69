#include "preview/VerificationDialog.h"

#include "catalog/GlobalSettings.h"
#include "preview/VerificationScanController.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

VerificationDialog::VerificationDialog(VerificationScanController* controller, int fileCount,
                                       QWidget* parent)
    : QDialog(parent), controller(controller), messageLabel(new QLabel(this)),
      currentFileLabel(new QLabel(this)), submitNoticeLabel(new QLabel(this)),
      progressBar(new QProgressBar(this)), culpritList(new QListWidget(this)),
      cancelButton(new QPushButton(tr("Cancel"), this)),
      //: Button: sends the listed design files to the maker, who uses them to fix the crash.
      submitButton(new QPushButton(tr("Submit files"), this)),
      continueButton(new QPushButton(tr("Continue"), this))
{
    setWindowTitle(tr("Verifying design files"));
    setModal(true);
    // Room for the notice to wrap into a few lines rather than a narrow column.
    setMinimumWidth(440);

    messageLabel->setText(tr("QuilloryOrganizer closed unexpectedly while generating previews.\n"
                             "Your design files are being checked — this happens only once."));
    messageLabel->setWordWrap(true);
    progressBar->setRange(0, fileCount);
    progressBar->setValue(0);
    currentFileLabel->setTextFormat(Qt::PlainText);
    culpritList->setSelectionMode(QAbstractItemView::NoSelection);
    culpritList->setFocusPolicy(Qt::NoFocus);
    culpritList->hide();

    // The privacy page lives on the maker's site; without its address the notice has no link.
    const QString policy = GlobalSettings().privacyPolicyUrl();
    submitNoticeLabel->setTextFormat(Qt::RichText);
    submitNoticeLabel->setWordWrap(true);
    submitNoticeLabel->setOpenExternalLinks(true);
    submitNoticeLabel->setText(
        policy.isEmpty()
            //: Parvane is the maker of the program.
            ? tr("Submitting sends these design files to Parvane solely for debugging and fixing "
                 "QuilloryOrganizer. We do not use them for any other purpose. The files are "
                 "transmitted through an encrypted connection and processed according to our "
                 "privacy policy.")
                  .toHtmlEscaped()
            //: Parvane is the maker of the program. Rich text: keep the link markup; %1 is the
            //: address of the privacy policy.
            : tr("Submitting sends these design files to Parvane solely for debugging and fixing "
                 "QuilloryOrganizer. We do not use them for any other purpose. The files are "
                 "transmitted through an encrypted connection and processed according to our "
                 "<a href=\"%1\">privacy policy</a>.")
                  .arg(policy.toHtmlEscaped()));
    submitNoticeLabel->hide();
    continueButton->hide();
    submitButton->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(continueButton);
    buttons->addWidget(submitButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(messageLabel);
    layout->addWidget(progressBar);
    layout->addWidget(currentFileLabel);
    layout->addWidget(culpritList);
    layout->addWidget(submitNoticeLabel);
    layout->addLayout(buttons);

    connect(controller, &VerificationScanController::fileStarted, this,
            [this](const QString& path) { currentFileLabel->setText(QFileInfo(path).fileName()); });
    connect(controller, &VerificationScanController::progress, this, [this](int done, int total) {
        progressBar->setRange(0, total);
        progressBar->setValue(done);
    });
    connect(cancelButton, &QPushButton::clicked, controller, &VerificationScanController::cancel);
    connect(submitButton, &QPushButton::clicked, this, [this] {
        emit submitRequested();
        accept();
    });
    connect(continueButton, &QPushButton::clicked, this, &QDialog::accept);
}

void VerificationDialog::showSummaryState(const QList<QString>& paths)
{
    messageLabel->setText(tr("%Ln design file(s) crashed preview generation and were skipped.",
                             "", int(paths.size())));
    currentFileLabel->clear();
    progressBar->hide();
    cancelButton->hide();
    culpritList->clear();
    for (const QString& path : paths) {
        auto* item = new QListWidgetItem(QFileInfo(path).fileName(), culpritList);
        item->setToolTip(path);
        item->setFlags(Qt::ItemIsEnabled);
    }
    culpritList->show();
    submitNoticeLabel->show();
    continueButton->show();
    submitButton->show();
    submitButton->setDefault(true);

    // The dialog was laid out for the scan, and its set minimum width keeps the layout from
    // raising its minimum height: it grows now to show the list and every line of the
    // notice, the last one with its link included, and cannot be made smaller than that.
    QLayout* box = layout();
    box->activate();
    setMinimumHeight(box->totalMinimumHeightForWidth(minimumWidth()));
    const int wanted = box->totalHeightForWidth(width());
    if (height() < wanted)
        resize(width(), wanted);
}

void VerificationDialog::reject()
{
    // Escape or the close button: during the scan it cancels the scan (whose end closes the
    // dialog); on the summary it is the same as "Continue".
    if (controller->result().state != VerificationScanEngine::Running) {
        accept();
        return;
    }
    controller->cancel();
}
