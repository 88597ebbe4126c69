#pragma once

#include <QString>
#include <QUrl>

// How users reach the maker, from the settings: the support mail address and the privacy
// policy page. Both are empty until configured.
class MakerContact
{
public:
    // Setting "supportAddress".
    static QString supportAddress();
    // Setting "privacyPolicyUrl".
    static QUrl privacyPolicyUrl();
};
