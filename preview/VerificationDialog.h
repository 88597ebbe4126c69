#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class VerificationScanController;

// The modal dialog of the crash recovery: shows the verification scan's progress, then the
// design files that crashed preview generation with the offer to send them to the maker.
class VerificationDialog : public QDialog
{
    Q_OBJECT
public:
    VerificationDialog(VerificationScanController* controller, int fileCount,
                       QWidget* parent = nullptr);

    void showSummaryState(const QList<QString>& paths);
    void reject() override;

signals:
    void submitRequested();

private:
    VerificationScanController* controller;
    QLabel* messageLabel;
    QLabel* currentFileLabel;
    QLabel* submitNoticeLabel;
    QProgressBar* progressBar;
    QListWidget* culpritList;
    QPushButton* cancelButton;
    QPushButton* submitButton;
    QPushButton* continueButton;
};
