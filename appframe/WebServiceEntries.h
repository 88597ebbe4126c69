#pragma once

#include <QString>

class QAction;
class QMenu;

// Menu entries whose work is done by the maker's web service (documentation, tutorials,
// feedback, the update check). The addresses of the service are settings that a build may
// leave empty: an entry without its address is offered disabled and says why where it is
// shown, before the user starts, instead of failing in a box afterwards.
namespace WebServiceEntries {

// What an entry without its address tells the user, as its tooltip and status tip.
QString noAddressReason();

// Enables action when its address is configured; otherwise disables it with the reason. The
// action's own status tip comes back once the address is there.
void offer(QAction* action, bool addressConfigured);

// A menu that holds such entries shows their tooltips, so that the reason can be read on a
// disabled entry.
void showReasonsIn(QMenu* menu);

} // namespace WebServiceEntries
