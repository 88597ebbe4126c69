#include "properties/Observer.h"

#include "properties/ChangeManager.h"

Observer::~Observer()
{
    if (ChangeManager* manager = ChangeManager::instanceIfAlive())
        manager->unregister(this);
}

void Observer::observedObjectChanged(const Observable*) {}

void Observer::observableDestroyed(const Observable*) {}

bool Observer::dropQueuedAnnouncements()
{
    return ChangeManager::instance()->dropQueuedAnnouncements(this);
}
