#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QTranslator>

// A small catalogue for a test: while it lives, the given English sources come back as the
// given texts (of another language, say); every other text stays as written.
class FixedTexts : public QTranslator
{
public:
    explicit FixedTexts(const QHash<QString, QString>& texts) : mTexts(texts)
    {
        QCoreApplication::installTranslator(this);
    }
    ~FixedTexts() override { QCoreApplication::removeTranslator(this); }
    FixedTexts(const FixedTexts&) = delete;
    FixedTexts& operator=(const FixedTexts&) = delete;

    bool isEmpty() const override { return mTexts.isEmpty(); }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return mTexts.value(QString::fromUtf8(sourceText));
    }

private:
    QHash<QString, QString> mTexts;
};
