/*
 * Exercises the translation loader singleton: listing the languages built into the resources,
 * picking the best offered language for a list of preferred ones, loading the catalogue chosen by
 * the uiLanguage setting or by the locale, and finding a language-specific variant of a file. The
 * loader instance is shared by all tests, so a test that changes its locale sets it back. The
 * expected Quit-xx texts show which catalogue answered translate().
 */
#include "appframe/GTranslationLoader.h"

#include "foundation/GSettings.h"
#include "tests/support/TempHome.h"
#include "support/main/TestMain.h"

#include <QGuiApplication>
#include <QtTest>

class TestTranslationLoader : public QObject
{
    Q_OBJECT
private slots:
    void availableLanguagesFromResources()
    {
        // QCOMPARE checks order too, so the loader must report en first and pt-BR last.
        QCOMPARE(GTranslationLoader::instance()->getAvailableLanguages(),
                 (QStringList{"en", "de", "fr", "pt-BR"}));
    }

    void bestMatch_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("expected");
        const QStringList available{"en", "de", "es", "fr", "it", "ja", "nl", "pt-BR"};
        // The rows walk the preferred list in order: de-CH falls back to de, but pt-PT is not
        // taken as pt-BR and the search moves on to fr; with no match at all, as for sv-SE or the
        // upper-case DE, the result is en.
        QTest::newRow("regional German") << QStringList{"de-CH"} << "de";
        QTest::newRow("British English") << QStringList{"en-GB", "de"} << "en";
        QTest::newRow("Korean missing, Japanese next") << QStringList{"ko-KR", "ja-JP"} << "ja";
        QTest::newRow("pt-PT does not match pt-BR") << QStringList{"pt-PT", "fr-FR"} << "fr";
        QTest::newRow("pt-BR exact") << QStringList{"pt-BR"} << "pt-BR";
        QTest::newRow("simplified Chinese not offered") << QStringList{"zh-Hans-CN"} << "en";
        QTest::newRow("nothing matches") << QStringList{"sv-SE"} << "en";
        QTest::newRow("prefix test is case-sensitive") << QStringList{"DE"} << "en";
    }
    void bestMatch()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, expected);
        const QStringList available{"en", "de", "es", "fr", "it", "ja", "nl", "pt-BR"};
        QCOMPARE(GTranslationLoader::findBestMatchingLanguage(preferred, available), expected);
        // Checked in every row: a tag with a script part, zh-Hant-TW, still matches the offered
        // zh-TW.
        QCOMPARE(GTranslationLoader::findBestMatchingLanguage({"zh-Hant-TW"}, {"en", "zh-TW"}),
                 QStringLiteral("zh-TW"));
    }

    void settingChoosesAndLoads()
    {
        TempHome home;
        {
            GSettings s;
            // The scope ends the GSettings object before the loader reads the setting.
            s.setValue("uiLanguage", "pt-BR");
        }
        GTranslationLoader* loader = GTranslationLoader::instance();
        loader->setTranslations(qApp);
        // languageCode() reports pt_BR with an underscore, although the setting holds pt-BR.
        QCOMPARE(loader->languageCode(), QStringLiteral("pt_BR"));
        QCOMPARE(QCoreApplication::translate("GApplication", "Quit"), QStringLiteral("Quit-pt_BR"));

        // switchLanguage replaces the installed catalogue, so translate() answers in the new
        // language straight away.
        loader->switchLanguage("de");
        QCOMPARE(QCoreApplication::translate("GApplication", "Quit"), QStringLiteral("Quit-de"));
        loader->switchLanguage("en");
        QCOMPARE(QCoreApplication::translate("GApplication", "Quit"), QStringLiteral("Quit-en"));
        // A language without a catalogue shows the English interface, with the English
        // catalogue's singular and plural forms.
        loader->switchLanguage("sv");
        QCOMPARE(QCoreApplication::translate("GApplication", "Quit"), QStringLiteral("Quit-en"));
    }

    void systemLanguageWhenNoSetting()
    {
        TempHome home;
        GTranslationLoader* loader = GTranslationLoader::instance();
        // With no uiLanguage in the fresh home the locale decides, and French in Canada reduces to
        // fr.
        loader->setLocale(QLocale(QLocale::French, QLocale::Canada));
        loader->setTranslations(qApp);
        QCOMPARE(loader->languageCode(), QStringLiteral("fr"));
        QCOMPARE(QCoreApplication::translate("GApplication", "Quit"), QStringLiteral("Quit-fr"));
        // Puts the default locale back, since the loader instance outlives this test.
        loader->setLocale(QLocale());
    }

    void localizedFilename()
    {
        TempHome home;
        GTranslationLoader* loader = GTranslationLoader::instance();
        loader->switchLanguage("pt-BR");
        const QString plain = home.filePath("documents/LicenseAgreement.html");
        // Without a pt_BR variant on disk the plain path comes back unchanged.
        QCOMPARE(loader->localizedFilename(plain), plain);
        // The variant name inserts the language code, in underscore form, before the extension.
        QFile f(home.filePath("documents/LicenseAgreement.pt_BR.html"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(loader->localizedFilename(plain), f.fileName());
        // A bare name with no variant comes back as it is.
        QCOMPARE(loader->localizedFilename("README"), QStringLiteral("README"));
    }
};

QY_TEST_MAIN(TestTranslationLoader)
#include "test_translationloader.moc"
