#pragma once

#include <QString>

// Told about the progress of a long operation.
class IProgressListener
{
public:
    virtual void setSteps(int steps) = 0;
    virtual void proceed(const QString& text) = 0;
    virtual ~IProgressListener() = default;
};

// Asked by a long operation whether it should stop: 0 means go on, anything else means stop.
class IAbortCheck
{
public:
    virtual int abortState() const = 0;
    virtual ~IAbortCheck() = default;
};

class IProgressAbortListener : public IProgressListener, public IAbortCheck
{
};
