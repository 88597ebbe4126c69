#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

// Shows what data collection sends before it is switched on, with the choice to accept or
// decline. Accepting is the dialog's acceptance; declining, Escape and closing reject it.
class TrackingAgreementDialog : public QDialog
{
    Q_OBJECT
public:
    // agreementHtml is the program's own agreement document (its links open in the browser).
    TrackingAgreementDialog(const QString& agreementHtml, QWidget* parent);

    // The agreement document with its privacy-policy link pointing at privacyUrl; without an
    // address the link's paragraph is left out.
    static QString withPrivacyLink(const QString& agreementHtml, const QString& privacyUrl);

    QTextBrowser* textView() const { return mText; }
    QPushButton* acceptButton() const { return mAccept; }
    QPushButton* declineButton() const { return mDecline; }

private:
    QTextBrowser* mText;
    QPushButton* mAccept;
    QPushButton* mDecline;
};
