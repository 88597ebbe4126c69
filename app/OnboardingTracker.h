#pragma once

#include "foundation/OnboardingHook.h" // maskUserText

#include <QJsonObject>
#include <QMap>
#include <QString>

class GAction;

// The one way interface code reaches onboarding. Every call is safe at any time and from any
// thread; without a recording session it records nothing.
class OnboardingTracker
{
public:
    OnboardingTracker() = delete;

    static void record(const QString& context, const QString& action,
                       const QMap<QString, QString>& details = {});
    static void flush();
    // Creates the recorder and turns usage events and triggered actions into records.
    static void startup();
    // Removes the hooks, gives the recorder its last bounded flush and deletes it.
    static void shutdown();

    // The two hooks, as startup installs them.
    static void onMetricsEvent(const QString& name, const QJsonObject& properties);
    static void onActionTriggered(GAction* action);
};
