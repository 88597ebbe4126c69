#pragma once

#include <QString>
#include <QTranslator>

// Stands in for the catalogue of a language whose texts run longer than the English ones
// (German is often a third longer): while it lives, every text that goes through tr() comes
// back with the given share of its length added as words at its end. Placeholders, access keys
// and markup stay as they are, so each text still works where it is used.
class LongerTexts : public QTranslator
{
public:
    // extra: 0.35 for a third longer, 1.0 for twice as long.
    explicit LongerTexts(double extra);
    ~LongerTexts() override;
    LongerTexts(const LongerTexts&) = delete;
    LongerTexts& operator=(const LongerTexts&) = delete;

    static QString lengthened(const QString& text, double extra);

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;

private:
    double mExtra;
};
