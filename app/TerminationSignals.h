#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C in a terminal, a closed terminal) into a
// call on the GUI thread, so that the program can end as if the user had quit it. The signal
// handler only writes the signal's number into a pipe; everything else runs in the event loop.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    // Asks the program to end; false when it cannot now (an operation runs behind the progress
    // sheet), and then it is asked again a little later until it agrees.
    using Quit = std::function<bool()>;
    static constexpr int kRetryMs = 250;

    // One instance at a time; the previous handling of the signals comes back when it goes.
    explicit TerminationSignals(Quit quit, QObject* parent = nullptr);
    ~TerminationSignals() override;

    bool isActive() const { return mNotifier != nullptr; }

private:
    void readSignals();
    void tryToQuit();

    Quit mQuit;
    QSocketNotifier* mNotifier = nullptr;
    QTimer mRetry;
    bool mQuitting = false;
};
