#pragma once

#include "foundation/IProgressAbortListener.h"

// The modal progress sheet a copy runs behind: shown before the first step, hidden after the
// last, and polled for Cancel between steps.
class ProgressSheet : public IProgressAbortListener
{
public:
    virtual void show() = 0;
    virtual void hide() = 0;
};
