/*
 * Checks the program's counted interface texts against its real translations. main builds the
 * application object in a temporary home, and Qt Test then runs the slots in order. Each row looks
 * up a source text in its context through QCoreApplication::translate with a count, which picks
 * the singular or plural form and fills %Ln. The default QLocale is pinned to US English for the
 * whole run, and the second test swaps it only around its own lookup.
 */
#include "app/QuilloryApplication.h"
#include "appframe/GTranslationLoader.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QLocale>
#include <QtTest>

// In English, the texts that count things read right in the singular and the plural, as the
// program's application object sets them up when it starts, and write large counts with the
// locale's digit grouping. The other languages' texts: test_translated_interface.
class TestInterfaceLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The rows that expect 40,000 or 12,345 depend on this, since %Ln writes the count with
        // the default locale's digit grouping.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // Gives back the system locale, so nothing that runs after the tests keeps the pinned one.
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void countedTexts_data()
    {
        QTest::addColumn<QString>("language"); // "" = as the program started
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        // Each counted text is checked twice: with the language loaded at start, and after an
        // explicit switch to "en". Both must give the same English.
        const QStringList languages{QString(), "en"};
        for (const QString& language : languages) {
            const QByteArray row = language.isEmpty() ? QByteArray("at start") : language.toUtf8();
            QTest::newRow(row + ", one file") << language << "TagsBox"
                                              << "This tag is attached to %Ln files" << 1
                                              << "This tag is attached to 1 file";
            QTest::newRow(row + ", two files") << language << "TagsBox"
                                               << "This tag is attached to %Ln files" << 2
                                               << "This tag is attached to 2 files";
        }
        // These rows run in whatever language is current at that point, which is the one the "en"
        // rows switched to.
        QTest::newRow("one crashed design") << QString() << "VerificationDialog"
            << "%Ln design file(s) crashed preview generation and were skipped." << 1
            << "1 design file crashed preview generation and was skipped.";
        QTest::newRow("three crashed designs") << QString() << "VerificationDialog"
            << "%Ln design file(s) crashed preview generation and were skipped." << 3
            << "3 design files crashed preview generation and were skipped.";
        QTest::newRow("one vanished file") << QString() << "LibraryOperations"
            << "%Ln file(s) are no longer accessible." << 1 << "1 file is no longer accessible.";
        QTest::newRow("many vanished files") << QString() << "LibraryOperations"
            << "%Ln file(s) are no longer accessible." << 40000
            << "40,000 files are no longer accessible.";
        // One source text serves both counts. For 2 the expected text is the source itself, while
        // for 1 the translation rewrites the pronouns for a single file.
        const char* removeVanished = "Remove them from your QuilloryOrganizer library? This will "
                                     "also remove tags, notes, and favorites for these files.";
        QTest::newRow("one vanished file, the question") << QString() << "LibraryOperations"
            << removeVanished << 1
            << "Remove it from your QuilloryOrganizer library? This will also remove tags, "
               "notes, and favorites for this file.";
        QTest::newRow("two vanished files, the question") << QString() << "LibraryOperations"
            << removeVanished << 2 << removeVanished;
        QTest::newRow("many files on the drive") << QString() << "ExportDialog"
            << "%Ln file(s) already exist on the USB drive." << 12345
            << "12,345 files already exist on the USB drive.";
    }
    void countedTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(int, count);
        QFETCH(QString, expected);
        // What the preferences do when the user picks a language.
        if (!language.isEmpty())
            GTranslationLoader::instance()->switchLanguage(language);
        // The switch above is never undone, so every later row keeps the language it set. Passing
        // the count makes translate choose the numerus form for it and replace %Ln; nullptr means
        // there is no disambiguation.
        QCOMPARE(QCoreApplication::translate(context.toUtf8(), source.toUtf8(), nullptr, count),
                 expected);
    }

    // Counts are written in the notation of the user's locale, whatever the language.
    void countsInTheLocalesNotation_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("tag, English notation")
            << "TagsBox" << "This tag is attached to %Ln files" << english
            << "This tag is attached to 40,000 files";
        QTest::newRow("tag, German notation")
            << "TagsBox" << "This tag is attached to %Ln files" << german
            << "This tag is attached to 40.000 files";
        QTest::newRow("design menu heading") << "DesignActionsMenu" << "%Ln designs selected"
                                             << english << "40,000 designs selected";
        QTest::newRow("hidden designs") << "QWidget" << "%Ln more files hidden by active filters"
                                        << german << "40.000 more files hidden by active filters";
    }
    void countsInTheLocalesNotation()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        // Fixes the language, so between rows only the locale varies.
        GTranslationLoader::instance()->switchLanguage("en");
        // A default-constructed QLocale copies the current default, here the pinned US English.
        const QLocale before;
        QLocale::setDefault(locale);
        const QString shown =
            QCoreApplication::translate(context.toUtf8(), source.toUtf8(), nullptr, 40000);
        // Restored before QCOMPARE, which returns at once on a mismatch and would otherwise leave
        // the German default in place for later rows.
        QLocale::setDefault(before);
        QCOMPARE(shown, expected);
    }
};

QY_TEST_MAIN_FUNCTION(TestInterfaceLanguage)
{
    // Locals are destroyed in reverse order, so the temporary home outlives the application
    // object.
    TempHome home;
    // The program's application object, constructed as at a start; nothing of the launch runs.
    QuilloryApplication app(argc, argv, true);
    TestInterfaceLanguage test;
    // Returns nonzero if any test failed.
    return QTest::qExec(&test, argc, argv);
}

#include "test_interface_language.moc"
