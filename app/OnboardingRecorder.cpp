#include "app/OnboardingRecorder.h"

#include "app/HttpOnboardingTransport.h"
#include "app/OnboardingKillswitch.h"
#include "app/OnboardingSubmitter.h"
#include "app/OnboardingTransport.h"
#include "appframe/GApplication.h"
#include "catalog/GlobalSettings.h"
#include "foundation/Metrics.h"
#include "platform/ApplicationIdentity.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QSysInfo>
#include <QThread>

#include <atomic>

namespace {

std::atomic<OnboardingRecorder*> sInstance{nullptr};

const int kTrackedActionType = qRegisterMetaType<TrackedAction>();

// Whether this run is the installation's first start, as the framework application read it
// before its launch cleared the stored flag; false under any other application object.
bool applicationFirstStart()
{
    const GApplication* app = GApplication::instance();
    return app && app->isFirstStart();
}

} // namespace

void OnboardingRecorder::createInstance(Metrics* metrics)
{
    auto* recorder = new OnboardingRecorder(metrics);
    delete sInstance.exchange(recorder);
}

OnboardingRecorder* OnboardingRecorder::maybeInstance()
{
    return sInstance.load();
}

void OnboardingRecorder::deleteInstance()
{
    delete sInstance.exchange(nullptr);
}

bool OnboardingRecorder::eligibleThisSession()
{
    const OnboardingRecorder* recorder = sInstance.load();
    return recorder && recorder->mRecording;
}

OnboardingRecorder::OnboardingRecorder(Metrics* metrics) : mMetrics(metrics)
{
    Q_UNUSED(kTrackedActionType);
    GlobalSettings settings;
    settings.classifyOnboardingInstallOnce(applicationFirstStart());

    OnboardingTrackingState::Inputs inputs;
    inputs.trackingEnabled = metrics && metrics->trackingEnabled();
    inputs.agreementPresented = metrics && metrics->trackingAgreementPresented();
    inputs.freshInstall = settings.onboardingFreshInstall();
    mState = OnboardingTrackingState(inputs);

    mStartedAtMs = QDateTime::currentMSecsSinceEpoch();
    mStartNumber = settings.incrementOnboardingStartCount();
    mJxid = metrics ? metrics->id() : QString();
    mSessionTimer.start();

    const OnboardingLogSetting setting =
        resolveOnboardingLogMode(QString::fromLocal8Bit(qgetenv("QY_ONBOARDING_LOG")));
    mLogMode = setting.mode;
    mLogFilePath = setting.path;
    mServiceBase = OnboardingKillswitch::baseUrl();

    switch (mLogMode) {
    case OnboardingLogMode::Off:
        mRecording = false;
        break;
    case OnboardingLogMode::Stdout:
    case OnboardingLogMode::File:
        mRecording = true;
        break;
    case OnboardingLogMode::Submit:
        // Without a service address nothing would ever be sent, so nothing is kept either.
        mRecording = mState.eligibleThisSession() && !mServiceBase.isEmpty();
        break;
    }

    if (mLogMode != OnboardingLogMode::Off &&
        !(mLogMode == OnboardingLogMode::Submit && mServiceBase.isEmpty())) {
        mTransport.reset(createOnboardingTransport(mLogMode, mLogFilePath,
                                                   OnboardingKillswitch::submitUrl(mServiceBase)));
        if (mTransport)
            mSubmitter = std::make_unique<OnboardingSubmitter>(mTransport.get());
    }

    auto* web = dynamic_cast<HttpOnboardingTransport*>(mTransport.get());
    if (mLogMode == OnboardingLogMode::Submit && mState.eligibleThisSession() && web) {
        mKillswitchPending = true;
        QPointer<OnboardingRecorder> self(this);
        web->pollEnabled(
            OnboardingKillswitch::enabledUrl(mServiceBase, ApplicationIdentity::shortVersion()),
            [self](bool enabled) {
                if (!self)
                    return;
                self->mKillswitchEnabled = enabled;
                self->mKillswitchPending = false;
            });
    }
}

OnboardingRecorder::~OnboardingRecorder()
{
    // The submitter refers to the transport.
    mSubmitter.reset();
    mTransport.reset();
}

bool OnboardingRecorder::consentStillGiven() const
{
    if (mLogMode != OnboardingLogMode::Submit)
        return true;
    return mMetrics && mMetrics->trackingEnabled();
}

void OnboardingRecorder::record(const QString& context, const QString& action,
                                const QMap<QString, QString>& details)
{
    if (!mRecording || !consentStillGiven())
        return;

    TrackedAction tracked;
    tracked.msSinceStart = mSessionTimer.elapsed();
    tracked.context = context;
    tracked.action = redactPaths(action);
    for (auto it = details.cbegin(); it != details.cend(); ++it)
        tracked.details.insert(it.key(), redactPaths(it.value()));

    {
        QMutexLocker locker(&mMutex);
        if (mActions.size() >= kMaxActions)
            return;
        mActions.append(tracked);
    }
    emit actionRecorded(tracked);
}

QList<TrackedAction> OnboardingRecorder::actions() const
{
    QMutexLocker locker(&mMutex);
    return mActions;
}

QString OnboardingRecorder::disabledReason() const
{
    if (mLogMode == OnboardingLogMode::Off)
        return QStringLiteral("QY_ONBOARDING_LOG=off");
    if (mRecording)
        return QString();
    if (!mState.eligibleThisSession())
        return mState.disabledReason();
    return QStringLiteral("no onboarding service address is set");
}

bool OnboardingRecorder::canSubmit() const
{
    if (!mSubmitter)
        return false;
    if (mLogMode != OnboardingLogMode::Submit)
        return true;
    return mState.eligibleThisSession() && mKillswitchEnabled && consentStillGiven();
}

OnboardingPayload::Header OnboardingRecorder::buildHeader() const
{
    OnboardingPayload::Header header;
    header.language = QLocale().name();
    header.jxid = mJxid;
    header.startedAtMs = mStartedAtMs;
    header.startNumber = mStartNumber;
    header.os = QSysInfo::prettyProductName();
    header.appVersion = ApplicationIdentity::shortVersion();
    return header;
}

void OnboardingRecorder::flush()
{
    if (!canSubmit())
        return;
    mSubmitter->submit(buildHeader(), actions());
}

void OnboardingRecorder::waitWhile(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (condition() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
        // Replies arrive from sockets; do not spin while none is ready.
        if (condition())
            QThread::msleep(5);
    }
}

void OnboardingRecorder::drainKillswitchPoll()
{
    waitWhile([this] { return mKillswitchPending; }, kQuitWaitMs);
}

void OnboardingRecorder::drainInFlight()
{
    waitWhile([this] { return mSubmitter && mSubmitter->inFlight(); }, kQuitWaitMs);
}

void OnboardingRecorder::flushOnQuit()
{
    drainKillswitchPoll();
    drainInFlight();
    flush();
    drainInFlight();
}
