#include "appframe/MakerContact.h"

#include "foundation/GSettingsBase.h"

QString MakerContact::supportAddress()
{
    return GSettingsBase().value(QStringLiteral("supportAddress")).toString().trimmed();
}

QUrl MakerContact::privacyPolicyUrl()
{
    return QUrl(GSettingsBase().value(QStringLiteral("privacyPolicyUrl")).toString().trimmed());
}
