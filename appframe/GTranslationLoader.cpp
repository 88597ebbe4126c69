#include "appframe/GTranslationLoader.h"

#include "foundation/GSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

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
    const bool chosenByUser = initLanguage(application);
    loadAll();
    // At start only: worker threads format numbers too, and a language switched while the
    // program runs takes effect at the next start anyway.
    applyLocale(chosenByUser);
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

bool GTranslationLoader::initLanguage(QCoreApplication* application)
{
    if (languageFromArguments(QCoreApplication::arguments(), &mLanguageCode))
        return true;
    if (qobject_cast<QGuiApplication*>(application))
        mLanguageCode = GSettings().uiLanguage();
    else
        mLanguageCode = QStringLiteral("en");
    if (!mLanguageCode.isEmpty())
        return true;
    mLanguageCode = getBestMatchingLanguage();
    return false;
}

void GTranslationLoader::loadAll()
{
    loadLanguage(nullptr, &mQtTranslator, QStringLiteral(":/pvw_translations/qt_%1.qm"));
    loadLanguage(nullptr, &mFrameworkTranslator, QStringLiteral(":/pvw_translations/%1.qm"));
    loadLanguage(nullptr, &mApplicationTranslator, QStringLiteral(":/translations/%1.qm"));
    // The interface is written in English, so a language without a catalogue of its own shows
    // English; the English catalogue still gives the texts that count things their singular.
    if (mApplicationTranslator.isEmpty() && !mLanguageCode.isEmpty()
        && mApplicationTranslator.load(QStringLiteral(":/translations/en.qm")))
        QCoreApplication::installTranslator(&mApplicationTranslator);
}

void GTranslationLoader::applyLocale(bool chosenByUser)
{
    // Numbers, sizes and dates in the texts follow a language the user chose: a German interface
    // on an English system writes "40.000 Dateien". The system's own formats stay when it speaks
    // that language already (its regional variant, de_CH say, is the better one), and when the
    // language was only matched to the system's.
    const QLocale system = QLocale::system();
    const QLocale chosen(mLanguageCode);
    if (!chosenByUser || chosen.language() == QLocale::C || chosen.language() == system.language())
        QLocale::setDefault(system);
    else
        QLocale::setDefault(chosen);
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
