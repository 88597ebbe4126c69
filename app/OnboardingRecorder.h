#pragma once

#include "app/OnboardingLogMode.h"
#include "app/OnboardingPayload.h"
#include "app/OnboardingTrackingState.h"
#include "app/TrackedAction.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class Metrics;
class OnboardingSubmitter;
class OnboardingTransport;

// Records what the user of a fresh installation does in this session and hands the records in
// batches to a transport: the onboarding service (only after the user opted in, was shown the
// agreement, and when a service address is set), the console or a file (QY_ONBOARDING_LOG).
class OnboardingRecorder : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxActions = 10000;
    static constexpr int kQuitWaitMs = 3000;

    static void createInstance(Metrics* metrics);
    static OnboardingRecorder* maybeInstance();
    static OnboardingRecorder* instance() { return maybeInstance(); }
    static void deleteInstance();
    static bool eligibleThisSession();

    explicit OnboardingRecorder(Metrics* metrics);
    ~OnboardingRecorder() override;

    // Callable from any thread.
    void record(const QString& context, const QString& action,
                const QMap<QString, QString>& details);
    QList<TrackedAction> actions() const;

    QString disabledReason() const;
    bool canSubmit() const;
    OnboardingPayload::Header buildHeader() const;
    void flush();
    void flushOnQuit();
    void drainKillswitchPoll();
    void drainInFlight();

    OnboardingLogMode logMode() const { return mLogMode; }
    QString logFilePath() const { return mLogFilePath; }
    bool isRecording() const { return mRecording; }
    bool killswitchPending() const { return mKillswitchPending; }
    bool killswitchEnabled() const { return mKillswitchEnabled; }
    const OnboardingSubmitter* submitter() const { return mSubmitter.get(); }

Q_SIGNALS:
    void actionRecorded(const TrackedAction& action);

private:
    // Whether the user still agrees: they may switch data collection off during the session.
    bool consentStillGiven() const;
    void waitWhile(const std::function<bool()>& condition, int timeoutMs);

    OnboardingTrackingState mState;
    OnboardingLogMode mLogMode = OnboardingLogMode::Off;
    QString mLogFilePath;
    bool mRecording = false;
    QString mServiceBase;
    std::unique_ptr<OnboardingTransport> mTransport;
    std::unique_ptr<OnboardingSubmitter> mSubmitter;
    bool mKillswitchEnabled = false;
    bool mKillswitchPending = false;
    qint64 mStartedAtMs = 0;
    int mStartNumber = 0;
    QString mJxid;
    QElapsedTimer mSessionTimer;
    QPointer<Metrics> mMetrics;

    mutable QMutex mMutex;
    QList<TrackedAction> mActions;
};
