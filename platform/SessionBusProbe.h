#pragma once

#include <QByteArray>

// Signs in to the session bus over a socket of its own and makes the first call of every
// connection (the bus's Hello). Qt opens its connection to the bus on the calling thread and
// waits for the bus without a time limit; a bus that takes connections and never answers, or
// answers the sign-in and then no call, would hold that thread for good. So the bus is asked
// this way first, with a time limit, and Qt's connection is made only to a bus that answered
// the call.
//
// The bus is the one libdbus finds: the first address of DBUS_SESSION_BUS_ADDRESS, else the
// user's bus socket in XDG_RUNTIME_DIR. An address of another kind (TCP, autolaunch) is not
// asked.
class SessionBusProbe
{
public:
    // How long the bus may take to answer.
    static constexpr int kAnswerTimeoutMs = 3000;

    enum Answer
    {
        NoBus,    // none to ask, or it refused the connection: libdbus fails at once as well
        Answered, // the bus answered the call, or refused the sign-in (libdbus then fails at once)
        Closed,   // it closed the connection, or the connection failed: libdbus fails at once
        Silent,   // connected, or waiting to be, and no answer to the call within the time
    };

    // Opens the connection and asks; the answer is awaited with waitForAnswer() or by
    // watching descriptor() and calling readAnswer().
    SessionBusProbe();
    ~SessionBusProbe();
    SessionBusProbe(const SessionBusProbe&) = delete;
    SessionBusProbe& operator=(const SessionBusProbe&) = delete;

    // False when there was no bus to ask (the answer is NoBus) or it could not be asked.
    bool hasAsked() const { return mAsked; }
    // The socket to watch for reading while hasAsked(); -1 otherwise.
    int descriptor() const { return mAsked ? mSocket : -1; }
    // After the socket became readable: Answered, Closed, or Silent while the answer to the
    // call has not come yet (the sign-in's answer is read and the call made on the way).
    Answer readAnswer();
    // Waits on the calling thread, at most timeoutMs; for use before there is an event loop.
    Answer waitForAnswer(int timeoutMs);

private:
    bool send(const QByteArray& bytes);

    int mSocket = -1;
    bool mSignedIn = false;
    QByteArray mSignInAnswer;
    bool mAsked = false;
    Answer mWithoutAsking = NoBus;
};
