#include "appframe/FeedbackDialog.h"

#include "appframe/FeedbackPage.h"
#include "appframe/GApplicationAddons.h"
#include "appframe/GCrashLogCollector.h"
#include "appframe/GFileDialog.h"
#include "appframe/GUrlProvider.h"
#include "appframe/MakerContact.h"
#include "appframe/PlainMessageBox.h"
#include "appframe/SimpleXmlWriter.h"
#include "foundation/GDebug.h"
#include "foundation/GSettings.h"
#include "foundation/SecureAddress.h"
#include "foundation/SystemInquiry.h"
#include "uikit/GSpinner.h"
#include "uikit/WidgetHelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QTextEdit* textEdit(const QString& objectName, QWidget* parent)
{
    auto* edit = new QTextEdit(parent);
    edit->setObjectName(objectName);
    edit->setAcceptRichText(false);
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return edit;
}

QLineEdit* lineEdit(const QString& objectName, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    return edit;
}

} // namespace

FeedbackDialog::FeedbackDialog(QWidget* parent) : FeedbackDialog(parent, {}, {}, QString()) {}

FeedbackDialog::FeedbackDialog(QWidget* parent, const QMap<QString, QVariant>& additionalItems,
                               const QList<QString>& additionalDataLabels)
    : FeedbackDialog(parent, additionalItems, additionalDataLabels, QString())
{
}

FeedbackDialog::FeedbackDialog(QWidget* parent, const QMap<QString, QVariant>& additionalItems,
                               const QList<QString>& additionalDataLabels, const QString& crashLog)
    : QDialog(parent), mAdditionalItems(additionalItems),
      mAdditionalDataLabels(additionalDataLabels), mCrashLog(crashLog)
{
    build();
}

FeedbackDialog::~FeedbackDialog()
{
    // A post still under way ends with the network manager, without telling this dialog.
    mNetwork->disconnect(this);
    delete mNetwork;
}

void FeedbackDialog::build()
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* mainLayout = new QVBoxLayout(this);
    setModal(true);
    setWindowModality(Qt::WindowModal);

    mAddressConfigured = !GApplicationAddons::urlProvider()->feedBackUrl().isEmpty();
    if (!mAddressConfigured) {
        //: Shown at the top of the feedback dialog, before the user writes anything.
        auto* notice = plainLabel(tr("This copy of the program has no address to send messages "
                                     "to: what you write here cannot be sent."),
                                  this);
        notice->setObjectName(QStringLiteral("noAddressNotice"));
        notice->setWordWrap(true);
        mainLayout->addWidget(notice);
    }

    if (isCrashMode()) {
        const QString name = QGuiApplication::applicationDisplayName();
        //: Window title; %1 is the application's name.
        setWindowTitle(tr("%1 crash reporter").arg(name));
        setWindowIcon(QIcon());
        auto* page = new FeedbackPage(this, QStringLiteral("bug.svg"));
        mainLayout->addWidget(page);
        QVBoxLayout* content = page->contentLayout();
        //: Rich text; %1 is the application's name. Keep the tags.
        auto* prompt = new QLabel(tr("<b>Sorry, %1 crashed!</b><br><br>Please describe what "
                                     "you did just before the crash. (optional)")
                                      .arg(name.toHtmlEscaped()),
                                  page);
        prompt->setObjectName(QStringLiteral("crashPrompt"));
        // The prompt sets the dialog's width up to about seventy letters; a longer translation
        // goes on to a further line instead of widening the dialog.
        const int unwrapped = prompt->sizeHint().width();
        prompt->setWordWrap(true);
        prompt->setMinimumWidth(std::min(unwrapped, prompt->fontMetrics().averageCharWidth() * 70));
        content->addWidget(prompt);
        mCrashDescription = textEdit(QStringLiteral("crashDescription"), page);
        mCrashDescription->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        content->addWidget(mCrashDescription);
        content->addWidget(plainLabel(tr("You are sending the following information:"), page));
        mCrashInformation = textEdit(QStringLiteral("crashInformation"), page);
        mCrashInformation->setPlainText(mCrashLog);
        mCrashInformation->setReadOnly(true);
        mCrashInformation->setLineWrapMode(QTextEdit::NoWrap);
        content->addWidget(mCrashInformation);
        addMailField(content);
    } else {
        mTabs = new QTabWidget(this);
        WidgetHelper::ignoreWheelEvents(mTabs->tabBar());
        mainLayout->addWidget(mTabs);

        auto* quick = new FeedbackPage(mTabs, QStringLiteral("feedback.svg"));
        quick->contentLayout()->addWidget(
            plainLabel(tr("What do you like, what can we do better?"), quick));
        mFeedbackMessage = textEdit(QStringLiteral("feedbackMessage"), quick);
        quick->contentLayout()->addWidget(mFeedbackMessage);
        mTabs->addTab(quick, tr("Quick Feedback"));

        auto* support = new FeedbackPage(mTabs, QStringLiteral("question.svg"));
        support->contentLayout()->addWidget(plainLabel(tr("Topic:"), support));
        mSupportTopic = lineEdit(QStringLiteral("supportTopic"), support);
        support->contentLayout()->addWidget(mSupportTopic);
        support->contentLayout()->addWidget(plainLabel(tr("Your question:"), support));
        mSupportQuestion = textEdit(QStringLiteral("supportQuestion"), support);
        support->contentLayout()->addWidget(mSupportQuestion);
        const QUrl knowledgeBase = GApplicationAddons::urlProvider()->supportUrl();
        auto* knowledge =
            //: Rich text; %1 is the knowledge base's web address. Keep the link tags.
            new QLabel(tr("Have you checked our <a href='%1'>knowledge base</a>?")
                           .arg(knowledgeBase.toString(QUrl::FullyEncoded).toHtmlEscaped()),
                       support);
        knowledge->setObjectName(QStringLiteral("knowledgeBase"));
        knowledge->setOpenExternalLinks(true);
        // Without a configured site there is nothing to link to.
        knowledge->setVisible(!knowledgeBase.isEmpty());
        support->contentLayout()->addWidget(knowledge);
        mTabs->addTab(support, tr("Support Question"));

        auto* feature = new FeedbackPage(mTabs, QStringLiteral("idea.svg"));
        feature->contentLayout()->addWidget(plainLabel(tr("Topic:"), feature));
        mFeatureTopic = lineEdit(QStringLiteral("featureTopic"), feature);
        feature->contentLayout()->addWidget(mFeatureTopic);
        feature->contentLayout()->addWidget(
            plainLabel(tr("What feature would you like to see added or improved?"), feature));
        mFeatureRequest = textEdit(QStringLiteral("featureRequest"), feature);
        feature->contentLayout()->addWidget(mFeatureRequest);
        auto* urgencyRow = new QHBoxLayout();
        urgencyRow->addWidget(plainLabel(tr("How important is this to you?"), feature));
        mFeatureUrgency = new QComboBox(feature);
        mFeatureUrgency->setObjectName(QStringLiteral("featureUrgency"));
        //: Choices of "How important is this to you?", from least to most important.
        mFeatureUrgency->addItems({tr("Nice to have"), tr("Very important"), tr("Deal breaker")});
        mFeatureUrgency->setCurrentIndex(0);
        urgencyRow->addWidget(mFeatureUrgency);
        feature->contentLayout()->addLayout(urgencyRow);
        mTabs->addTab(feature, tr("Feature Request"));

        auto* bug = new FeedbackPage(mTabs, QStringLiteral("bug.svg"));
        bug->contentLayout()->addWidget(plainLabel(tr("Topic:"), bug));
        mBugTopic = lineEdit(QStringLiteral("bugTopic"), bug);
        bug->contentLayout()->addWidget(mBugTopic);
        bug->contentLayout()->addWidget(
            plainLabel(tr("What did you expect to happen? What happened instead?"), bug));
        mBugExpected = textEdit(QStringLiteral("bugExpected"), bug);
        bug->contentLayout()->addWidget(mBugExpected);
        bug->contentLayout()->addWidget(
            plainLabel(tr("What steps will reproduce this problem?"), bug));
        mBugSteps = textEdit(QStringLiteral("bugSteps"), bug);
        bug->contentLayout()->addWidget(mBugSteps);
        mBugCritical = new QCheckBox(tr("This is a critical bug"), bug);
        mBugCritical->setObjectName(QStringLiteral("bugCritical"));
        bug->contentLayout()->addWidget(mBugCritical);
        mTabs->addTab(bug, tr("Bug Report"));

        mTabs->setCurrentIndex(QuickFeedbackTab);
        for (QTextEdit* edit :
             {mFeedbackMessage, mSupportQuestion, mFeatureRequest, mBugExpected, mBugSteps})
            connect(edit, &QTextEdit::textChanged, this, &FeedbackDialog::updateSendButton);
        for (QLineEdit* edit : {mSupportTopic, mFeatureTopic, mBugTopic})
            connect(edit, &QLineEdit::textEdited, this, &FeedbackDialog::updateSendButton);
        connect(mTabs, &QTabWidget::currentChanged, this, &FeedbackDialog::currentTabChanged);
        addMailField(mainLayout);
    }
    updateMailHints();

    auto* consent = new QLabel(consentNote(), this);
    consent->setObjectName(QStringLiteral("consentNote"));
    consent->setTextFormat(Qt::RichText);
    consent->setWordWrap(true);
    consent->setOpenExternalLinks(true);
    mainLayout->addWidget(consent);

    auto* buttons = new QDialogButtonBox(this);
    //: Button: sends the message (verb).
    mSendButton = buttons->addButton(tr("Send"), QDialogButtonBox::AcceptRole);
    mSendButton->setObjectName(QStringLiteral("sendButton"));
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &FeedbackDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FeedbackDialog::reject);
    mainLayout->addWidget(buttons);

    mNetwork = new QNetworkAccessManager();
    connect(mNetwork, &QNetworkAccessManager::finished, this, &FeedbackDialog::replyFinished);
    connect(mNetwork, &QNetworkAccessManager::sslErrors, this, &FeedbackDialog::sslErrors);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    const QSize hint = minimumSizeHint();
    resize(hint.width(), hint.height() + 100);
    updateSendButton();
}

QString FeedbackDialog::consentNote() const
{
    QString labels;
    for (const QString& label : mAdditionalDataLabels)
        labels += QStringLiteral(", ") + label.toHtmlEscaped();
    const QUrl privacy = MakerContact::privacyPolicyUrl();
    const QString policy =
        privacy.isEmpty()
            //: Fills "our %2" in the consent note below the form; may become a link.
            ? tr("privacy policy")
            : QStringLiteral("<a href='%1'>%2</a>")
                  .arg(privacy.toString(QUrl::FullyEncoded).toHtmlEscaped(), tr("privacy policy"));
    //: Rich text below the feedback form. %1 is empty or a list of further data sent, each
    //: item after ", "; %2 is "privacy policy", possibly a link. "Send" is the button's name.
    return tr("By clicking Send you agree that the data entered above, including the application "
              "name and "
              "version and the operating system%1, is sent to and stored by us for the purpose of "
              "answering "
              "your request. The data travels over an encrypted connection and is processed "
              "according to "
              "our %2. You can withdraw this consent at any time for the future.")
        .arg(labels, policy);
}

void FeedbackDialog::addMailField(QVBoxLayout* layout)
{
    mMailError = new QLabel(this);
    mMailError->setObjectName(QStringLiteral("feedbackMailError"));
    mMailError->setTextFormat(Qt::PlainText);
    mMailError->setStyleSheet(QStringLiteral("color:red"));
    mMailError->setWordWrap(true);
    mMailError->hide();
    layout->addWidget(mMailError);

    auto* row = new QHBoxLayout();
    //: Label of the e-mail field; "&" marks the access key.
    auto* label = new QLabel(tr("Your &email:"), this);
    mMail = lineEdit(QStringLiteral("feedbackMail"), this);
    mMail->setText(GSettings().feedbackMailAddress());
    label->setBuddy(mMail);
    row->addWidget(label);
    row->addWidget(mMail);
    layout->addLayout(row);

    mMailErrorTimer = new QTimer(this);
    mMailErrorTimer->setObjectName(QStringLiteral("feedbackMailErrorTimer"));
    mMailErrorTimer->setSingleShot(true);
    mMailErrorTimer->setInterval(1500);
    connect(mMailErrorTimer, &QTimer::timeout, this, [this] {
        const QString mail = mMail->text().trimmed();
        mMailError->setVisible(!mail.isEmpty() && !isValidMailAddress(mail));
    });
    connect(mMail, &QLineEdit::textChanged, this, &FeedbackDialog::updateSendButton);
}

void FeedbackDialog::updateMailHints()
{
    const int tab = mTabs ? mTabs->currentIndex() : -1;
    QString placeholder;
    if (isCrashMode())
        placeholder = tr("Optional: so we can tell you when it's fixed");
    else if (tab == SupportQuestionTab)
        placeholder = tr("Required: we answer by email");
    else if (tab == QuickFeedbackTab)
        //: Grey text inside the empty e-mail field.
        placeholder = tr("Optional");
    else
        placeholder = tr("Optional: so we can ask follow-up questions");
    mMail->setPlaceholderText(placeholder);
    // The field cuts a placeholder short that is longer than itself; the tool tip shows it whole.
    mMail->setToolTip(placeholder);
    mMailError->setText(tab == SupportQuestionTab && !isCrashMode()
                            ? tr("Please enter a valid email address:")
                            : tr("Please enter a valid email address or leave the field empty:"));
}

bool FeedbackDialog::isValidMailAddress(const QString& address)
{
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return pattern.match(address.trimmed()).hasMatch();
}

bool FeedbackDialog::isMailRequired() const
{
    return mTabs && mTabs->currentIndex() == SupportQuestionTab;
}

void FeedbackDialog::currentTabChanged(int)
{
    updateMailHints();
    updateSendButton();
}

void FeedbackDialog::updateSendButton()
{
    auto empty = [](const QString& text) { return text.trimmed().isEmpty(); };
    bool complete = true;
    if (!isCrashMode()) {
        switch (mTabs->currentIndex()) {
        case QuickFeedbackTab:
            complete = !empty(mFeedbackMessage->toPlainText());
            break;
        case SupportQuestionTab:
            complete = !empty(mSupportQuestion->toPlainText()) && !empty(mSupportTopic->text());
            break;
        case FeatureRequestTab:
            complete = !empty(mFeatureRequest->toPlainText()) && !empty(mFeatureTopic->text());
            break;
        case BugReportTab:
            complete = !empty(mBugExpected->toPlainText()) && !empty(mBugSteps->toPlainText()) &&
                       !empty(mBugTopic->text());
            break;
        default:
            break;
        }
    }
    const QString mail = mMail->text().trimmed();
    if (mail.isEmpty() || isValidMailAddress(mail)) {
        mMailErrorTimer->stop();
        mMailError->hide();
        if (mail.isEmpty() && isMailRequired())
            complete = false;
    } else {
        complete = false;
        if (mMailError->isHidden())
            mMailErrorTimer->start();
    }
    mSendButton->setEnabled(complete && mAddressConfigured);
}

QString FeedbackDialog::typeName() const
{
    if (isCrashMode())
        return QStringLiteral("crash");
    switch (mTabs->currentIndex()) {
    case SupportQuestionTab:
        return QStringLiteral("question");
    case FeatureRequestTab:
        return QStringLiteral("feature");
    case BugReportTab:
        return QStringLiteral("bug");
    default:
        return QStringLiteral("feedback");
    }
}

QByteArray FeedbackDialog::feedbackDocument() const
{
    QByteArray buffer;
    SimpleXmlWriter xml(&buffer, QStringLiteral("feedback"),
                        {{QStringLiteral("version"), QStringLiteral("1.0")}});
    xml.addElement(QStringLiteral("os"), theSystemInquiry()->osString(), {});
    xml.addElement(QStringLiteral("mail"), mMail->text().trimmed(), {});
    xml.addElement(QStringLiteral("appName"), QCoreApplication::applicationName(), {});
    xml.addElement(QStringLiteral("appVersion"), QCoreApplication::applicationVersion(), {});
    xml.startElement(QStringLiteral("additional"));
    for (auto it = mAdditionalItems.cbegin(); it != mAdditionalItems.cend(); ++it) {
        xml.addElement(QStringLiteral("key"), it.key(), {});
        xml.addElement(QStringLiteral("value"), it.value());
    }
    xml.endElement();
    const QString type = typeName();
    xml.addElement(QStringLiteral("type"), type, {});
    if (type == QLatin1String("feedback")) {
        xml.startElement(QStringLiteral("feedback"));
        xml.addElement(QStringLiteral("message"), mFeedbackMessage->toPlainText(), {});
    } else if (type == QLatin1String("question")) {
        xml.startElement(QStringLiteral("support"));
        xml.addElement(QStringLiteral("question"), mSupportQuestion->toPlainText(), {});
        xml.addElement(QStringLiteral("topic"), mSupportTopic->text(), {});
    } else if (type == QLatin1String("feature")) {
        xml.startElement(QStringLiteral("feature"));
        xml.addElement(QStringLiteral("request"), mFeatureRequest->toPlainText(), {});
        xml.addElement(QStringLiteral("urgency"), mFeatureUrgency->currentText(), {});
        xml.addElement(QStringLiteral("topic"), mFeatureTopic->text(), {});
    } else if (type == QLatin1String("bug")) {
        xml.startElement(QStringLiteral("bug"));
        xml.addElement(QStringLiteral("expected"), mBugExpected->toPlainText(), {});
        xml.addElement(QStringLiteral("reproduce"), mBugSteps->toPlainText(), {});
        xml.addElement(QStringLiteral("critical"),
                       mBugCritical->isChecked() ? QStringLiteral("yes") : QStringLiteral("no"),
                       {});
        xml.addElement(QStringLiteral("topic"), mBugTopic->text(), {});
    } else {
        xml.startElement(QStringLiteral("crash"));
        xml.addElement(QStringLiteral("description"),
                       mCrashDescription->toPlainText() + QStringLiteral("\n\nOverlayIcons: ") +
                           GFileDialog::listOfRegisteredOverlayIcons().join(QStringLiteral(", ")),
                       {});
        xml.addElement(QStringLiteral("log"), mCrashLog, {});
    }
    xml.endElement();
    xml.close();
    return buffer;
}

void FeedbackDialog::accept()
{
    if (mReply && mReply->isRunning())
        return; // the message is on its way already
    mRedirects.reset();
    sendFeedback(GApplicationAddons::urlProvider()->feedBackUrl());
}

void FeedbackDialog::sendFeedback(const QUrl& url)
{
    // One message at a time: a click while a post runs sends nothing.
    if (mReply && mReply->isRunning())
        return;
    if (url.isEmpty()) {
        PlainMessageBox::show(this, QMessageBox::Critical, tr("Sending message failed"),
                              tr("No address is configured for sending messages."));
        return;
    }
    // The dialog tells the user that the message travels encrypted.
    if (!SecureAddress::isAllowed(url)) {
        PlainMessageBox::show(this, QMessageBox::Critical, tr("Sending message failed"),
                              tr("Messages are sent only over an encrypted connection (https). "
                                 "The configured address does not use one, so nothing was sent."));
        return;
    }
    mLastMail = mMail->text().trimmed();
    if (mLastMail.isEmpty() || isValidMailAddress(mLastMail))
        GSettings().setFeedbackMailAddress(mLastMail);
    const QByteArray document = feedbackDocument();
    showProgress();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml"));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Redirects are judged here: the message may only travel on to https on the same host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    mReply = mNetwork->post(request, document);
}

void FeedbackDialog::replyFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != mReply)
        return;
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!target.isEmpty()) {
        QString refusal;
        const QUrl next = mRedirects.follow(reply->url(), target, &refusal);
        if (!next.isEmpty()) {
            sendFeedback(next);
            return;
        }
        hideProgress();
        PlainMessageBox::show(this, QMessageBox::Critical, tr("Sending message failed"), refusal);
        return;
    }
    hideProgress();
    if (reply->error() != QNetworkReply::NoError) {
        PlainMessageBox::show(nullptr, QMessageBox::Critical, tr("Sending message failed"),
                              reply->errorString());
        return;
    }
    // Whatever the server answers is shown as it is, never read as markup.
    const QString answer = QString::fromUtf8(reply->readAll()).trimmed();
    if (!answer.isEmpty() && answer != QLatin1String("OK")) {
        PlainMessageBox::show(this, QMessageBox::Critical, tr("Sending message failed"), answer);
        return;
    }
    const QString thanks =
        mLastMail.isEmpty()
            ? tr("Thank you! Your message has been sent.")
            : tr("Thank you! Your message has been sent.\n\nReplies will go to: %1").arg(mLastMail);
    PlainMessageBox::show(this, QMessageBox::Information, tr("Message sent"), thanks);
    QDialog::accept();
}

void FeedbackDialog::sslErrors(QNetworkReply*, const QList<QSslError>& errors)
{
    for (const QSslError& error : errors)
        GDebug("void FeedbackDialog::sslErrors(QNetworkReply *, const QList<QSslError> &)",
               GDebug::Warning)
            << QStringLiteral("SSL-ERROR: \"%1\"").arg(error.errorString()).toUtf8().constData();
}

void FeedbackDialog::showProgress()
{
    if (!mProgress) {
        mProgress = new QDialog(this, Qt::Sheet);
        mProgress->setObjectName(QStringLiteral("progressSheet"));
        mProgress->setWindowTitle(tr("Sending feedback"));
        auto* layout = new QHBoxLayout(mProgress);
        layout->addWidget(plainLabel(tr("Sending feedback..."), mProgress));
        auto* spinner = new GSpinner(mProgress);
        layout->addWidget(spinner);
        spinner->start();
    }
    mProgress->show();
}

void FeedbackDialog::hideProgress()
{
    if (mProgress)
        mProgress->hide();
}

void FeedbackDialog::presentDialogIfCrashed()
{
    const QList<QString> logs = GCrashLogCollector().logsSinceLastCheck();
    if (logs.isEmpty())
        return;
    GApplicationAddons::setCrashDetected(true);
    FeedbackDialog dialog(nullptr, {}, {}, logs.first());
    dialog.exec();
}
