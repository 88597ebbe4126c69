#pragma once

class Observable;

// Base of every receiver of announcements; unlinks itself from everything when destroyed.
class Observer
{
public:
    Observer() = default;
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;
    virtual ~Observer();

    virtual void observedObjectChanged(const Observable* changed);
    virtual void observableDestroyed(const Observable* destroyed);

    // See ChangeManager::dropQueuedAnnouncements.
    bool dropQueuedAnnouncements();
};
