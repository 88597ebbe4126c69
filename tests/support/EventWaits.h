#pragma once

// Waits for the checks that something did NOT happen. Such a check has no signal to wait
// on, and a fixed pause only guesses how long the machine takes; these wait for the event
// after which the thing would have happened.
namespace EventWaits {

// Runs the event loop until every event posted to this thread before the call has been
// delivered: queued calls and signals, and QTimer::singleShot(0, ...). Whatever was already
// on its way through the event queue has arrived when it returns. False when the queue did
// not drain within the timeout.
bool drainPostedEvents(int timeoutMs = 10000);

// Runs the event loop for ms milliseconds and at least until every timer of this thread that
// falls due before then has fired: due timers fire in the order of their due times, so the
// one this starts fires last, however late the machine gets to it (QTest::qWait may return
// before a timer that fell due during its last sleep). For checks that a timer of the code
// under test did nothing when it fired, or that a timer that was stopped stays quiet.
void letTimersFire(int ms);

} // namespace EventWaits
