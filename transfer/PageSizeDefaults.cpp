/*
 * Chooses and stores the catalog's paper size, which is either A4 or Letter. current() reads the
 * setting. Only when the setting is absent does it call forThisSystem(), which passes the default
 * printer's size, the system territory and the unit setting to resolve(). It then writes that
 * result, so later calls read it back.
 */
#include "transfer/PageSizeDefaults.h"

#include "catalog/GlobalSettings.h"

#include <QPrinterInfo>

namespace {

const QString kCatalogPageSize = QStringLiteral("catalogPageSize");

} // namespace

namespace PageSizeDefaults {

QList<int> offered()
{
    return {QPageSize::A4, QPageSize::Letter};
}

bool isOffered(int pageSizeId)
{
    return offered().contains(pageSizeId);
}

bool territoryUsesLetterPaper(QLocale::Territory territory)
{
    switch (territory) {
    case QLocale::Canada:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::CostaRica:
    case QLocale::DominicanRepublic:
    case QLocale::ElSalvador:
    case QLocale::Guatemala:
    case QLocale::Mexico:
    case QLocale::Nicaragua:
    case QLocale::Panama:
    case QLocale::Philippines:
    case QLocale::PuertoRico:
    case QLocale::UnitedStates:
    case QLocale::Venezuela: return true;
    default: return false;
    }
}

int resolve(const QPageSize& printerSize, QLocale::Territory territory, bool imperialUnits)
{
    // A printer defaulting to A3 is valid but not offered and falls through. A Letter printer in
    // Germany gives Letter.
    if (printerSize.isValid() && isOffered(printerSize.id()))
        return printerSize.id();
    if (imperialUnits || territoryUsesLetterPaper(territory))
        return QPageSize::Letter;
    return QPageSize::A4;
}

int forThisSystem()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    // Without a default printer the size is an invalid QPageSize, which resolve() skips.
    const QPageSize size = printer.isNull() ? QPageSize() : printer.defaultPageSize();
    return resolve(size, QLocale::system().territory(), GlobalSettings().imperialUnits());
}

int current()
{
    GlobalSettings settings;
    if (settings.contains(kCatalogPageSize)) {
        bool ok = false;
        const int stored = settings.value(kCatalogPageSize).toInt(&ok);
        // A non-number, or an id such as A3, gives A4 here while the stored value stays untouched.
        return ok && isOffered(stored) ? stored : int(QPageSize::A4);
    }
    const int size = forThisSystem();
    settings.setValue(kCatalogPageSize, size);
    return size;
}

void remember(int pageSizeId)
{
    // Through this path the setting only ever receives the A4 or Letter id.
    if (isOffered(pageSizeId))
        GlobalSettings().setValue(kCatalogPageSize, pageSizeId);
}

} // namespace PageSizeDefaults
