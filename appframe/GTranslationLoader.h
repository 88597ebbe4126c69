#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QCoreApplication;

// Chooses the interface language (command line, then the setting "uiLanguage", then the best
// match of the system languages) and installs Qt's, the framework's and the application's
// translators for it.
class GTranslationLoader
{
public:
    static GTranslationLoader* instance();

    void setTranslations(QCoreApplication* application);
    void switchLanguage(const QString& code);
    // True when the language was chosen (command line or setting), false when it was matched
    // to the system's languages.
    bool initLanguage(QCoreApplication* application);
    // The language that the first argument beginning with "--language=" names: everything
    // after that "=", possibly empty. False when no argument names one.
    static bool languageFromArguments(const QStringList& arguments, QString* language);
    void loadLanguage(QCoreApplication* application, QTranslator* translator, const QString& pattern);

    QStringList getAvailableLanguages() const;
    QString getBestMatchingLanguage() const;
    static QString findBestMatchingLanguage(const QStringList& preferred, const QStringList& available);

    QString languageCode() const { return mLanguageCode; }
    QString localizedFilename(const QString& path) const;

    // For tests: the system languages to match instead of the locale's.
    void setLocale(const QLocale& locale) { mLocale = locale; }

private:
    GTranslationLoader() = default;
    void loadAll();
    void applyLocale(bool chosenByUser);

    QLocale mLocale;
    QTranslator mFrameworkTranslator;
    QTranslator mApplicationTranslator;
    QTranslator mQtTranslator;
    QCoreApplication* mApplication = nullptr;
    QString mLanguageCode;
};
