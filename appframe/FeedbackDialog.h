#pragma once

#include "appframe/RedirectGuard.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QNetworkReply>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QVBoxLayout;

// Sends a message to the maker: quick feedback, a support question, a feature request or a bug
// report, one tab each; or, in crash mode, a crash log with the user's description. The
// message is one XML document posted to the feedback address; the mail address is optional
// except for support questions and is remembered.
class FeedbackDialog : public QDialog
{
    Q_OBJECT
public:
    enum Tab
    {
        QuickFeedbackTab = 0,
        SupportQuestionTab = 1,
        FeatureRequestTab = 2,
        BugReportTab = 3,
    };

    explicit FeedbackDialog(QWidget* parent);
    FeedbackDialog(QWidget* parent, const QMap<QString, QVariant>& additionalItems,
                   const QList<QString>& additionalDataLabels);
    // Crash mode when crashLog is not null.
    FeedbackDialog(QWidget* parent, const QMap<QString, QVariant>& additionalItems,
                   const QList<QString>& additionalDataLabels, const QString& crashLog);
    ~FeedbackDialog() override;

    // Offers the crash reporter when crash reports were written since the last look.
    static void presentDialogIfCrashed();
    static bool isValidMailAddress(const QString& address);

    bool isMailRequired() const;
    void addMailField(QVBoxLayout* layout);
    void updateMailHints();

    // The document that Send would post now.
    QByteArray feedbackDocument() const;

    void showProgress();
    void hideProgress();

    bool isCrashMode() const { return !mCrashLog.isNull(); }
    QTabWidget* tabWidget() const { return mTabs; }
    QPushButton* sendButton() const { return mSendButton; }
    QDialog* progressSheet() const { return mProgress; }

public Q_SLOTS:
    // Sends the message; the dialog closes once the server confirmed it.
    void accept() override;
    void replyFinished(QNetworkReply* reply);
    void sendFeedback(const QUrl& url);
    void updateSendButton();
    void currentTabChanged(int index);
    void sslErrors(QNetworkReply* reply, const QList<QSslError>& errors);

private:
    void build();
    QString typeName() const;
    QString consentNote() const;

    QNetworkAccessManager* mNetwork = nullptr;
    QMap<QString, QVariant> mAdditionalItems;
    QList<QString> mAdditionalDataLabels;
    QString mCrashLog;
    QTabWidget* mTabs = nullptr;
    QLineEdit* mMail = nullptr;
    QLabel* mMailError = nullptr;
    QTimer* mMailErrorTimer = nullptr;
    QTextEdit* mFeedbackMessage = nullptr;
    QLineEdit* mSupportTopic = nullptr;
    QTextEdit* mSupportQuestion = nullptr;
    QComboBox* mFeatureUrgency = nullptr;
    QTextEdit* mFeatureRequest = nullptr;
    QLineEdit* mFeatureTopic = nullptr;
    QLineEdit* mBugTopic = nullptr;
    QTextEdit* mBugExpected = nullptr;
    QTextEdit* mBugSteps = nullptr;
    QCheckBox* mBugCritical = nullptr;
    QTextEdit* mCrashDescription = nullptr;
    QTextEdit* mCrashInformation = nullptr;
    QPushButton* mSendButton = nullptr;
    // Whether an address to send to is configured; without one the dialog says so up front and
    // offers no Send, rather than refusing a message the user has written.
    bool mAddressConfigured = true;
    QPointer<QNetworkReply> mReply;
    QString mLastMail;
    QDialog* mProgress = nullptr;
    // Redirects of one post: only to https on the same host, and not endlessly.
    RedirectGuard mRedirects{RedirectGuard::SecureSameHost};
};
