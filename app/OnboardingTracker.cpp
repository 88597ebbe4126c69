#include "app/OnboardingTracker.h"

#include "app/Contexts.h"
#include "app/OnboardingRecorder.h"
#include "foundation/Metrics.h"
#include "foundation/OnboardingHook.h"
#include "uikit/GAction.h"

#include <QJsonValue>
#include <QVariant>

namespace {

QString jsonText(const QJsonValue& value)
{
    return value.toVariant().toString();
}

} // namespace

void OnboardingTracker::record(const QString& context, const QString& action,
                               const QMap<QString, QString>& details)
{
    if (OnboardingRecorder* recorder = OnboardingRecorder::maybeInstance())
        recorder->record(context, action, details);
}

void OnboardingTracker::flush()
{
    if (OnboardingRecorder* recorder = OnboardingRecorder::maybeInstance())
        recorder->flush();
}

void OnboardingTracker::onMetricsEvent(const QString& name, const QJsonObject& properties)
{
    if (!name.isEmpty()) {
        QMap<QString, QString> details;
        for (auto it = properties.constBegin(); it != properties.constEnd(); ++it)
            details.insert(it.key(), jsonText(it.value()));
        record(Contexts::Metrics, name, details);
        return;
    }
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it)
        record(Contexts::Metrics, QStringLiteral("property '%1'").arg(it.key()),
               {{QStringLiteral("value"), jsonText(it.value())}});
}

void OnboardingTracker::onActionTriggered(GAction* action)
{
    if (!action || action->objectName().isEmpty())
        return;
    record(Contexts::Action, QStringLiteral("clicked '%1'").arg(action->objectName()));
}

void OnboardingTracker::startup()
{
    OnboardingRecorder::createInstance(Metrics::instance());
    Metrics::setEventObserver(&OnboardingTracker::onMetricsEvent);
    GAction::setClickObserver(&OnboardingTracker::onActionTriggered);
    OnboardingHook::setRecorder(&OnboardingTracker::record);
}

void OnboardingTracker::shutdown()
{
    OnboardingRecorder* recorder = OnboardingRecorder::maybeInstance();
    if (!recorder)
        return;
    Metrics::setEventObserver({});
    GAction::setClickObserver({});
    OnboardingHook::setRecorder({});
    recorder->flushOnQuit();
    OnboardingRecorder::deleteInstance();
}
