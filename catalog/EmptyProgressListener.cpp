#include "catalog/EmptyProgressListener.h"

void EmptyProgressListener::setSteps(int) {}

void EmptyProgressListener::proceed(const QString&) {}

int EmptyProgressListener::abortState() const
{
    return 0;
}
