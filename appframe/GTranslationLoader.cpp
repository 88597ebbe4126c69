#include "appframe/GTranslationLoader.h"

#include "foundation/GSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>

namespace {

const char* const kCandidates[] = {"en", "zh-CN", "zh-TW", "de", "es", "fr",
                                   "it", "ja", "ko", "nl", "pl", "pt-BR"};

QString fileCode(QString code)
{
    return code.replace(QLatin1Char('-'), QLatin1Char('_'));
}

} // namespace

GTranslationLoader* GTranslationLoader::instance()
{
    static GTranslationLoader* loader = new GTranslationLoader; // lives for the whole process
    return loader;
}

void GTranslationLoader::setTranslations(QCoreApplication* application)
{
    mApplication = application;
    initLanguage(application);
    loadAll();
}

void GTranslationLoader::switchLanguage(const QString& code)
{
    QCoreApplication::removeTranslator(&mApplicationTranslator);
    QCoreApplication::removeTranslator(&mFrameworkTranslator);
    QCoreApplication::removeTranslator(&mQtTranslator);
    mLanguageCode = code.isEmpty() ? getBestMatchingLanguage() : code;
    loadAll();
}

bool GTranslationLoader::languageFromArguments(const QStringList& arguments, QString* language)
{
    const QString option = QStringLiteral("--language=");
    for (const QString& argument : arguments) {
        if (argument.startsWith(option)) {
            *language = argument.mid(option.size());
            return true;
        }
    }
    return false;
}

void GTranslationLoader::initLanguage(QCoreApplication* application)
{
    if (languageFromArguments(QCoreApplication::arguments(), &mLanguageCode))
        return;
    if (qobject_cast<QGuiApplication*>(application))
        mLanguageCode = GSettings().uiLanguage();
    else
        mLanguageCode = QStringLiteral("en");
    if (mLanguageCode.isEmpty())
        mLanguageCode = getBestMatchingLanguage();
}

void GTranslationLoader::loadAll()
{
    loadLanguage(nullptr, &mQtTranslator, QStringLiteral(":/pvw_translations/qt_%1.qm"));
    if (mQtTranslator.isEmpty() && !mLanguageCode.isEmpty()) {
        // Qt's own texts from the system's Qt translations, where that package is installed.
        if (mQtTranslator.load(QStringLiteral("qtbase_") + mLanguageCode,
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&mQtTranslator);
    }
    loadLanguage(nullptr, &mFrameworkTranslator, QStringLiteral(":/pvw_translations/%1.qm"));
    loadLanguage(nullptr, &mApplicationTranslator, QStringLiteral(":/translations/%1.qm"));
    // The interface is written in English, so a language without a catalogue of its own shows
    // English; the English catalogue still gives the texts that count things their singular.
    if (mApplicationTranslator.isEmpty() && !mLanguageCode.isEmpty()
        && mApplicationTranslator.load(QStringLiteral(":/translations/en.qm")))
        QCoreApplication::installTranslator(&mApplicationTranslator);
}

void GTranslationLoader::loadLanguage(QCoreApplication*, QTranslator* translator, const QString& pattern)
{
    mLanguageCode = fileCode(mLanguageCode);
    if (translator->load(pattern.arg(mLanguageCode), QString(), QString(), QString()))
        QCoreApplication::installTranslator(translator);
}

QStringList GTranslationLoader::getAvailableLanguages() const
{
    QStringList available;
    for (const char* candidate : kCandidates) {
        const QString code = QString::fromLatin1(candidate);
        if (QFile::exists(QStringLiteral(":/translations/%1.qm").arg(fileCode(code))))
            available << code;
    }
    return available;
}

QString GTranslationLoader::getBestMatchingLanguage() const
{
    return findBestMatchingLanguage(mLocale.uiLanguages(), getAvailableLanguages());
}

QString GTranslationLoader::findBestMatchingLanguage(const QStringList& preferred, const QStringList& available)
{
    for (QString language : preferred) {
        if (language.startsWith(QStringLiteral("zh-Hans")))
            language = QStringLiteral("zh-CN");
        else if (language.startsWith(QStringLiteral("zh-Hant")))
            language = QStringLiteral("zh-TW");
        for (const QString& candidate : available)
            if (language.startsWith(candidate))
                return candidate;
    }
    return QStringLiteral("en");
}

QString GTranslationLoader::localizedFilename(const QString& path) const
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return path;
    const QString localized = path.left(dot) + QLatin1Char('.') + mLanguageCode + path.mid(dot);
    return QFile::exists(localized) ? localized : path;
}
