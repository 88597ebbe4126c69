#pragma once

#include <QMap>
#include <QString>

#include <functional>

// How widgets below the application reach onboarding: they report the user's actions here,
// and the application's onboarding tracker installs itself as the recorder at start-up.
// Without a recorder nothing is recorded. Safe from any thread.
class OnboardingHook
{
public:
    using Recorder = std::function<void(const QString& context, const QString& action,
                                        const QMap<QString, QString>& details)>;

    OnboardingHook() = delete;

    // Replaces the recorder; an empty one stops recording.
    static void setRecorder(Recorder recorder);
    static void record(const QString& context, const QString& action,
                       const QMap<QString, QString>& details = {});
};

// Every letter and digit of user-typed text becomes "x", one per character; everything else
// (blanks, punctuation, symbols, emoji) stays.
QString maskUserText(const QString& text);
