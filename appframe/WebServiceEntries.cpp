#include "appframe/WebServiceEntries.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QVariant>

namespace {

// The status tip the action had before it was first offered without an address.
const char* const kOwnStatusTip = "qyOwnStatusTip";

} // namespace

namespace WebServiceEntries {

QString noAddressReason()
{
    //: Tooltip and status tip of a disabled Help menu entry (tutorials, feedback, update
    //: check, documentation) in a copy of the program that has no web address for it.
    return QCoreApplication::translate("WebServiceEntries",
                                       "Not available: no web address is configured for this "
                                       "copy of the program.");
}

void offer(QAction* action, bool addressConfigured)
{
    if (!action)
        return;
    if (!action->property(kOwnStatusTip).isValid())
        action->setProperty(kOwnStatusTip, action->statusTip());
    action->setEnabled(addressConfigured);
    if (addressConfigured) {
        action->setStatusTip(action->property(kOwnStatusTip).toString());
        // An empty tooltip makes the action show its text again, as before.
        action->setToolTip(QString());
    } else {
        action->setStatusTip(noAddressReason());
        action->setToolTip(noAddressReason());
    }
}

void showReasonsIn(QMenu* menu)
{
    if (menu)
        menu->setToolTipsVisible(true);
}

} // namespace WebServiceEntries
