#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <thread>

// Session buses of a test's own, for code that talks to the desktop over D-Bus. Each points
// DBUS_SESSION_BUS_ADDRESS at itself while it lives and puts the old value back afterwards.
// Qt keeps the first session bus a process connects to, so a test process uses one of them.

// A dbus-daemon of the test alone: it starts no services and reaches no desktop. isValid() is
// false where no dbus-daemon is installed (the test then skips).
class PrivateSessionBus
{
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool isValid() const { return !mAddress.isEmpty(); }
    // Why there is no bus, when there is none.
    QString whyNot() const { return mWhyNot; }
    QByteArray address() const { return mAddress; }

private:
    QTemporaryDir mDir;
    std::unique_ptr<QProcess> mDaemon;
    QByteArray mAddress;
    QString mWhyNot;
    QByteArray mOldAddress;
    bool mHadAddress = false;
};

// A bus that takes every connection and never says a word, as a hung bus daemon does; or,
// with SignIn::Answered, one that lets every client sign in and then answers no call. Its
// connections are held on a thread of its own, so it keeps still even while the test's thread
// is blocked; they are closed when it goes, or after letGoAfterMs, whichever comes first (so
// that a client that waits for it without a limit comes back at last).
class SilentSessionBus
{
public:
    enum class SignIn { Unanswered, Answered };

    explicit SilentSessionBus(int letGoAfterMs, SignIn signIn = SignIn::Unanswered);
    ~SilentSessionBus();
    SilentSessionBus(const SilentSessionBus&) = delete;
    SilentSessionBus& operator=(const SilentSessionBus&) = delete;

    bool isValid() const { return mListener >= 0; }
    // Connections taken so far.
    int connections() const { return mConnections; }
    // Whether it has closed its connections.
    bool hasLetGo() const { return mLetGo; }

private:
    void run(int letGoAfterMs);
    // Answers the lines of the sign-in that a client has sent so far.
    static void answerSignIn(int fd, QByteArray& said, bool& begun);

    QTemporaryDir mDir;
    int mListener = -1;
    int mWake[2] = {-1, -1};
    std::atomic<int> mConnections{0};
    std::atomic<bool> mLetGo{false};
    SignIn mSignIn = SignIn::Unanswered;
    std::thread mThread;
    QByteArray mOldAddress;
    bool mHadAddress = false;
};
