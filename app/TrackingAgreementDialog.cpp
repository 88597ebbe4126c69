#include "app/TrackingAgreementDialog.h"

#include "catalog/GlobalSettings.h"

#include <QDialogButtonBox>
#include <QRegularExpression>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

TrackingAgreementDialog::TrackingAgreementDialog(const QString& agreementHtml, QWidget* parent)
    : QDialog(parent, Qt::Sheet), mText(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("TrackingAgreementDialog"));
    setWindowTitle(tr("Data collection"));
    setModal(true);
    resize(520, 480);

    mText->setObjectName(QStringLiteral("agreementText"));
    mText->setOpenExternalLinks(true);
    mText->setHtml(withPrivacyLink(agreementHtml, GlobalSettings().privacyPolicyUrl()));

    auto* buttons = new QDialogButtonBox(this);
    //: Accepts the data-collection agreement.
    mAccept = buttons->addButton(tr("Accept"), QDialogButtonBox::AcceptRole);
    mAccept->setObjectName(QStringLiteral("acceptButton"));
    //: Declines the data-collection agreement; data collection stays off.
    mDecline = buttons->addButton(tr("Decline"), QDialogButtonBox::RejectRole);
    mDecline->setObjectName(QStringLiteral("declineButton"));
    // Nothing is agreed to by pressing Return by accident.
    mAccept->setAutoDefault(false);
    mDecline->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mText);
    layout->addWidget(buttons);
}

QString TrackingAgreementDialog::withPrivacyLink(const QString& agreementHtml,
                                                 const QString& privacyUrl)
{
    static const QString kPlaceholder = QStringLiteral("@privacyPolicyUrl@");
    if (!privacyUrl.isEmpty())
        return QString(agreementHtml).replace(kPlaceholder, privacyUrl.toHtmlEscaped());
    // Without the maker's site there is no page to point to: the paragraph of the link goes.
    static const QRegularExpression linkParagraph(
        QStringLiteral("<p[^>]*>\\s*<a [^>]*href=\"%1\"[^>]*>.*?</a>\\s*</p>\\s*")
            .arg(QRegularExpression::escape(kPlaceholder)),
        QRegularExpression::DotMatchesEverythingOption);
    return QString(agreementHtml).remove(linkParagraph);
}
