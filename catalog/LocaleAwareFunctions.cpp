#include "catalog/LocaleAwareFunctions.h"

#include "catalog/CollationKeyOrder.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

std::atomic<int> sSortCallCount{0};

QCollator* buildCollator()
{
    auto* collator = new QCollator;
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    // Qt's collator falls back to plain code-unit comparison for the C locale and then ignores
    // the numeric mode; a C locale (common on minimal Linux systems) therefore collates as
    // English, so that design 2 still sorts before design 10.
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    collator->setLocale(locale);
    collator->setNumericMode(true);
    return collator;
}

} // namespace

const QCollator& LocaleAwareFunctions::localeAwareCollator()
{
    // Built on first use and kept for the whole run; a later change of the system locale is
    // deliberately not followed, so that sorted lists never change order under our feet.
    static const QCollator* collator = buildCollator();
    return *collator;
}

int LocaleAwareFunctions::collatorCompare(const QString& a, const QString& b)
{
    return localeAwareCollator().compare(a, b);
}

int LocaleAwareFunctions::compare(const QString& a, const QString& b)
{
    const int result = collatorCompare(a, b);
    if (result != 0)
        return result;
    return QString::compare(a, b, Qt::CaseSensitive);
}

bool LocaleAwareFunctions::less(const IFilePtr& fileA, const IFilePtr& fileB)
{
    return compare(fileA->absoluteFilePath(), fileB->absoluteFilePath()) < 0;
}

void LocaleAwareFunctions::sort(QStringList& strings)
{
    ++sSortCallCount;
    std::sort(strings.begin(), strings.end(),
              [](const QString& a, const QString& b) { return compare(a, b) < 0; });
}

void LocaleAwareFunctions::sort(IFileList& files)
{
    ++sSortCallCount;
    std::sort(files.begin(), files.end(), [](const IFilePtr& a, const IFilePtr& b) {
        return compare(a->absoluteFilePath(), b->absoluteFilePath()) < 0;
    });
}

QList<qsizetype> LocaleAwareFunctions::stableOrder(const QStringList& texts)
{
    return stableOrder(texts, localeAwareCollator());
}

QList<qsizetype> LocaleAwareFunctions::stableOrder(const QStringList& texts,
                                                   const QCollator& collator)
{
    return CollationKeyOrder::order(texts, collator);
}

int LocaleAwareFunctions::sortCallCount()
{
    return sSortCallCount.load();
}

void LocaleAwareFunctions::resetSortCallCount()
{
    sSortCallCount = 0;
}

QString LocaleAwareFunctions::toString(const QSizeF& sizeMm, bool imperial)
{
    const double w = sizeMm.width();
    const double h = sizeMm.height();
    if (std::isnan(w) || std::isnan(h) || w < 0 || h < 0)
        return QString();
    // The numbers follow the user's locale (its decimal separator and digit grouping).
    const QLocale locale;
    if (!imperial) {
        //: A design's width and height in millimetres, in the grid under the design's name, in
        //: the properties box and on the cards of the PDF catalog.
        return QCoreApplication::translate("LocaleAwareFunctions", "%1mm x %2mm")
            .arg(locale.toString(w, 'f', 0), locale.toString(h, 'f', 0));
    }
    //: A design's width and height in inches (one decimal, each followed by an inch mark), in
    //: the grid under the design's name and in the properties box.
    return QCoreApplication::translate("LocaleAwareFunctions", "%1\" x %2\"")
        .arg(locale.toString(w / 25.4, 'f', 1), locale.toString(h / 25.4, 'f', 1));
}
