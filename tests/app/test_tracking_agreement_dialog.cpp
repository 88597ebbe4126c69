/*
 * Checks the tracking agreement as TrackingAgreementDialog shows it, for each shipped language
 * with and without a configured site. agreementOf installs a Metrics host whose localizedFilename
 * picks the language's document, reads the agreement text and then clears the host again.
 * linkTargets walks the rendered document for its distinct anchor targets. Each data row pairs a
 * language with a site base or none, and the test compares the shown links and text with what that
 * base should give.
 */
#include "app/TrackingAgreementDialog.h"
#include "catalog/GlobalSettings.h"
#include "foundation/Metrics.h"

#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The agreement document of one language, as the program finds it.
QString agreementOf(const QString& language)
{
    Metrics::Host host;
    host.localizedFilename = [language](const QString& name) {
        // With "de", a name such as "x.html" becomes "x.de.html"; an empty language keeps the name
        // as it is, which is the English document.
        return language.isEmpty() ? name : QString(name).replace(".html", "." + language + ".html");
    };
    Metrics::setHost(host);
    const QString html = Metrics::instance()->trackingAgreementText(false);
    // Resetting the host keeps the localized lookup from reaching later rows, which each install
    // their own.
    Metrics::setHost({});
    return html;
}

// Every link target of a shown document.
QStringList linkTargets(const QTextDocument& document)
{
    QStringList targets;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Targets are kept once each, in order of first appearance, so a link split over
            // several fragments still counts as one entry.
            if (format.isAnchor() && !targets.contains(format.anchorHref()))
                targets.append(format.anchorHref());
        }
    }
    return targets;
}

} // namespace

class TestTrackingAgreementDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Metrics::createInstance(QStringLiteral("test")); }

    // Every language's agreement links the maker's privacy page under the configured site, and
    // shows no link, nor the link's words, while no site is configured.
    void privacyLinkFollowsTheSite_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("links");
        for (const char* language : {"", "de", "es", "fr", "it", "ja", "nl", "pt_BR"}) {
            // The empty language is the English row, named "en" so that row names stay unique.
            const QByteArray name = *language ? QByteArray(language) : QByteArray("en");
            QTest::newRow(name + ", site set")
                << language << "https://maker.example/"
                << QStringList{"https://maker.example/privacypolicy"};
            QTest::newRow(name + ", no site") << language << QString() << QStringList{};
        }
    }
    void privacyLinkFollowsTheSite()
    {
        QFETCH(QString, language);
        QFETCH(QString, base);
        QFETCH(QStringList, links);
        TempHome home;
        // The setting is written before the agreement text is built, so the text reflects this
        // row's site.
        GlobalSettings().setValue("secureWebsiteBaseUrl", base);
        const QString html = agreementOf(language);
        QVERIFY(html.contains("<ul>"));
        TrackingAgreementDialog dialog(html, nullptr);
        QCOMPARE(linkTargets(*dialog.textView()->document()), links);
        const QString shown = dialog.textView()->toPlainText();
        QVERIFY2(!shown.contains("@"), qPrintable(shown));
        // The rest of the text stays whole.
        QVERIFY2(shown.contains("QuilloryOrganizer"), qPrintable(shown));
        QVERIFY(!shown.contains("Quillory Organizer"));
        const QRegularExpressionMatch words =
            QRegularExpression("<a [^>]*>([^<]+)</a>").match(html);
        QVERIFY(words.hasMatch());
        QCOMPARE(shown.contains(words.captured(1)), !links.isEmpty());
    }
};

QY_TEST_MAIN(TestTrackingAgreementDialog)
#include "test_tracking_agreement_dialog.moc"
