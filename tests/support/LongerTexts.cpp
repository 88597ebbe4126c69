#include "support/LongerTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

LongerTexts::LongerTexts(double extra) : mExtra(extra)
{
    QCoreApplication::installTranslator(this);
}

LongerTexts::~LongerTexts()
{
    QCoreApplication::removeTranslator(this);
}

QString LongerTexts::lengthened(const QString& text, double extra)
{
    if (text.isEmpty())
        return text;
    static const QStringList words = {QStringLiteral("lorem"),       QStringLiteral("ipsum"),
                                      QStringLiteral("dolor"),       QStringLiteral("sitamet"),
                                      QStringLiteral("consectetur"), QStringLiteral("adipiscing")};
    const qsizetype wanted = text.size() + qsizetype(std::ceil(text.size() * extra));
    QString result = text;
    for (qsizetype i = 0; result.size() < wanted; ++i)
        result += QLatin1Char(' ') + words.at(i % words.size());
    return result;
}

QString LongerTexts::translate(const char*, const char* sourceText, const char*, int) const
{
    return lengthened(QString::fromUtf8(sourceText), mExtra);
}
