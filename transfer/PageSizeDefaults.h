#pragma once

#include <QList>
#include <QLocale>
#include <QPageSize>

// Which paper size the catalog and print dialogs offer first, and the user's remembered choice
// (the per-user setting "catalogPageSize").
namespace PageSizeDefaults {

// A4, then US Letter.
QList<int> offered();
bool isOffered(int pageSizeId);
bool territoryUsesLetterPaper(QLocale::Territory territory);

// The printer's size when it is one of the offered ones. Otherwise US Letter for someone who
// measures in inches or lives where Letter is the usual paper, else A4. Millimetres alone do
// not mean A4: several metric countries print on Letter.
int resolve(const QPageSize& printerSize, QLocale::Territory territory, bool imperialUnits);
// resolve() for the default printer, the system's territory and the unit setting.
int forThisSystem();
// The size to preselect. The first call of an installation stores forThisSystem(); a stored
// value that is unreadable or not offered gives A4 and stays as it is.
int current();
// Stores an offered size; any other size is ignored.
void remember(int pageSizeId);

} // namespace PageSizeDefaults
