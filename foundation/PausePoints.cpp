#include "foundation/PausePoints.h"

#include <utility>

namespace PausePoints {

namespace {

thread_local Scope* tCurrent = nullptr;

} // namespace

Scope::Scope(std::chrono::milliseconds interval, std::function<void()> pause)
    : mPause(std::move(pause)), mIntervalMs(interval.count()), mOuter(tCurrent)
{
    // Work started from an event handled in a pause is part of that pause.
    mPausing = mOuter && mOuter->mPausing;
    mSincePause.start();
    tCurrent = this;
}

Scope::~Scope()
{
    tCurrent = mOuter;
}

void whenDue()
{
    Scope* scope = tCurrent;
    // An event handled in a pause may itself run work with pause points: it must not pause
    // again from inside.
    if (!scope || scope->mPausing || !scope->mPause)
        return;
    if (scope->mSincePause.elapsed() < scope->mIntervalMs)
        return;
    scope->mPausing = true;
    try {
        scope->mPause();
    } catch (...) {
        scope->mPausing = false;
        throw;
    }
    scope->mPausing = false;
    scope->mSincePause.start();
}

} // namespace PausePoints
