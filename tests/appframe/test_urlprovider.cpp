/*
 * Checks the addresses GUrlProvider builds from two base URLs in the settings, the application
 * name and version, and the current UI language. Web pages go through a redirect on the secure
 * base with an s= page key, feedback and news use their own paths on that base, and the update
 * check lives on the plain base. WindowFormatProvider overrides currentDataFormat so the share
 * address can carry an exporter. Each test starts from a fresh TempHome, so a base not written by
 * setBases is empty.
 */
#include "appframe/GApplicationAddons.h"
#include "appframe/GTranslationLoader.h"
#include "appframe/GUrlProvider.h"

#include "foundation/GSettingsBase.h"
#include "foundation/SystemInquiry.h"
#include "tests/support/TempHome.h"
#include "uikit/KitServices.h"
#include "support/main/TestMain.h"

#include <QtTest>

namespace {

// Lets a test choose what currentDataFormat returns, which shareUrl puts into the exporter
// parameter.
class WindowFormatProvider : public GUrlProvider
{
public:
    using GUrlProvider::GUrlProvider;
    QString format;

protected:
    QString currentDataFormat() const override { return format; }
};

// Writes both base addresses to the settings the provider reads; an empty string clears one.
void setBases(const QString& plain, const QString& secure)
{
    GSettingsBase s;
    s.setValue("websiteBaseUrl", plain);
    s.setValue("secureWebsiteBaseUrl", secure);
}

} // namespace

class TestUrlProvider : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("QuilloryOrganizer");
        QCoreApplication::setApplicationVersion("1.2.3");
        // German is the language every expected address carries as lang=de.
        GTranslationLoader::instance()->switchLanguage("de");
    }

    void exactAddresses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        // The parameters every redirect address carries after its s key, in this order.
        const QString app = "p=QuilloryOrganizer&utm_source=QuilloryOrganizer&lang=de";
        const QString r = "https://secure.example/api/redirect?";
        QTest::newRow("download") << "download" << r + "s=download&" + app;
        QTest::newRow("documentation") << "documentation" << r + "s=documentation&" + app;
        QTest::newRow("support") << "support" << r + "s=support&" + app;
        QTest::newRow("tutorials") << "tutorials" << r + "s=tutorials&" + app;
        // first-steps maps to s=getting-started and appends the exporter passed in.
        QTest::newRow("getting started, exporter given")
            << "first-steps" << r + "s=getting-started&" + app + "&exporter=dst";
        // The exporter taken from currentDataFormat comes before the service name.
        QTest::newRow("share: exporter before service")
            << "share" << r + "s=share&" + app + "&exporter=xml&service=mail";
        QTest::newRow("feedback carries no s") << "feedback" << "https://secure.example/api/feedback?" + app;
        // No exporter is passed, so exporter= stays empty; api carries the number given.
        QTest::newRow("news on the secure base")
            << "news" << "https://secure.example/api/quilloryorganizer/news?version=1.2.3&exporter=&lang=de&api=2";
        // The false argument gives b=no; the system version in ov is percent-encoded to match the
        // fully encoded form compared below.
        QTest::newRow("update check on the plain base")
            << "update" << "http://plain.example/releases/quilloryorganizer/updatecheck.php?v=1.2.3&b=no&o=linux&ov="
                               + QString(QUrl::toPercentEncoding(theSystemInquiry()->osVersion())) + "&lang=de";
    }
    void exactAddresses()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        TempHome home;
        // The plain base ends in a slash and the secure one does not; the expected addresses have
        // a single slash either way.
        setBases("http://plain.example/", "https://secure.example");
        WindowFormatProvider p("QuilloryOrganizer");
        QUrl u;
        if (kind == "download")
            u = p.downloadUrl();
        else if (kind == "documentation")
            u = p.documentationUrl();
        else if (kind == "support")
            u = p.supportUrl();
        else if (kind == "tutorials")
            u = p.tutorialsUrl(false, QString());
        else if (kind == "first-steps")
            u = p.tutorialsUrl(true, "dst");
        else if (kind == "share") {
            p.format = "xml";
            u = p.shareUrl("mail");
        } else if (kind == "feedback")
            u = p.feedBackUrl();
        else if (kind == "news")
            u = p.newsUrl(QString(), 2);
        else if (kind == "update")
            u = p.updateCheckUrl(false);
        // Comparing the FullyEncoded form also checks how the query is encoded.
        QCOMPARE(u.toString(QUrl::FullyEncoded), expected);
    }

    void emptyBaseMeansNoAddress()
    {
        TempHome home;
        // Without setBases both bases are empty, so every web address is empty.
        GUrlProvider p("QuilloryOrganizer");
        QVERIFY(p.documentationUrl().isEmpty());
        QVERIFY(p.feedBackUrl().isEmpty());
        QVERIFY(p.newsUrl(QString(), 2).isEmpty());
        QVERIFY(p.updateCheckUrl(true).isEmpty());
        setBases(QString(), "https://secure.example");
        QVERIFY(p.updateCheckUrl(true).isEmpty()); // the feed lives on the plain base only
        // Feedback needs only the secure base.
        QVERIFY(!p.feedBackUrl().isEmpty());
    }

    void languageFollowsSwitch()
    {
        TempHome home;
        setBases("http://plain.example", "https://secure.example");
        GUrlProvider p("QuilloryOrganizer");
        GTranslationLoader::instance()->switchLanguage("pt-BR");
        // lang follows the loader's language at call time, in the underscore form pt_BR.
        QCOMPARE(QUrlQuery(p.supportUrl()).queryItemValue("lang"), QStringLiteral("pt_BR"));
        // The true argument gives b=yes.
        QCOMPARE(QUrlQuery(p.updateCheckUrl(true)).queryItemValue("b"), QStringLiteral("yes"));
        GTranslationLoader::instance()->switchLanguage("de");
        QCOMPARE(QUrlQuery(p.supportUrl()).queryItemValue("lang"), QStringLiteral("de"));
    }

    void localDocuments()
    {
        TempHome home;
        // Local documents are looked up in the documents folder under the resources directory.
        GApplicationAddons::setResourcesDirectory(home.path());
        GUrlProvider p("QuilloryOrganizer");
        QCOMPARE(p.acknowledgementsUrl(), QUrl::fromLocalFile(home.path() + "/documents/Acknowledgements.html"));
        QCOMPARE(p.licenseAgreementUrl(), QUrl::fromLocalFile(home.path() + "/documents/LicenseAgreement.html"));
        QFile f(home.filePath("documents/LicenseAgreement.de.html"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Once LicenseAgreement.de.html exists, the German variant is chosen for the current
        // language.
        QCOMPARE(p.licenseAgreementUrl(), QUrl::fromLocalFile(f.fileName()));
    }

    void kitBuildsThroughProvider()
    {
        TempHome home;
        setBases("http://plain.example", "https://secure.example");
        // After installIntoKit, KitServices builds its addresses through this provider, so its
        // news address equals the provider's own.
        GApplicationAddons::urlProvider()->installIntoKit();
        QCOMPARE(KitServices::newsUrl(QString(), 2).toString(),
                 QStringLiteral("https://secure.example/api/quilloryorganizer/news?version=1.2.3&exporter=&lang=de&api=2"));
        QCOMPARE(QUrlQuery(KitServices::link("support")).queryItemValue("s"), QStringLiteral("support"));
        // urlProvider() hands back the same object on each call.
        QVERIFY(GApplicationAddons::urlProvider() == GApplicationAddons::urlProvider());
    }
};

QY_TEST_GUILESS_MAIN(TestUrlProvider)
#include "test_urlprovider.moc"
