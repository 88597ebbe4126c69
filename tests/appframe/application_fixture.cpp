/*
 * Reaches the running test application and runs deferred deletions so that closed windows really
 * go.
 */
#include "application_fixture.h"

#include <QCoreApplication>

TestApplication* app()
{
    return static_cast<TestApplication*>(GApplication::instance());
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
