#pragma once

#include <QByteArray>

// Asks the session bus, over a socket of its own, the first question of the D-Bus handshake
// (which ways of signing in it takes). Qt opens its connection to the bus on the calling
// thread and waits for the bus without a time limit; a bus that takes connections and never
// answers would hold that thread for good. So the bus is asked this way first, with a time
// limit, and Qt's connection is made only to a bus that answered.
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
        Answered, // the bus answered
        Closed,   // it closed the connection, or the connection failed: libdbus fails at once
        Silent,   // connected, or waiting to be, and no word within the time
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
    // After the socket became readable: Answered, Closed, or Silent when nothing was there
    // after all.
    Answer readAnswer();
    // Waits on the calling thread, at most timeoutMs; for use before there is an event loop.
    Answer waitForAnswer(int timeoutMs);

private:
    int mSocket = -1;
    bool mAsked = false;
    Answer mWithoutAsking = NoBus;
};
