#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

// The primary instance's local server. It takes the connections of later starts and reads
// their frames on a thread of its own, so that a start is not turned away while the GUI thread
// is busy (loading or saving a large catalog, a restore, a loaded machine); what a start asks
// for reaches the GUI thread as this object's signals, queued there. A start that ends once it
// has handed over is acknowledged only after the GUI thread has taken it (takeStart): until
// then the program has done nothing for the user, and the start waits as long as that thread
// makes progress (PrimaryPatience).
class SingleApplicationServer : public QObject
{
    Q_OBJECT
public:
    // mode: the guard's flags (SingleApplicationPrivate::ModeFlag).
    SingleApplicationServer(const QString& name, int mode, QObject* parent = nullptr);
    // Closes the server and its connections and ends its thread.
    ~SingleApplicationServer() override;

    // Starts the thread and listens under the name; returns once it listens, or failed to.
    bool listen();
    QString fullServerName() const { return mFullServerName; }
    QString errorString() const { return mErrorString; }
    // Connections the server is still reading from.
    int connectionCount() const { return mConnectionCount.load(); }

Q_SIGNALS:
    void instanceStarted();
    void receivedMessage(quint32 instanceId, const QByteArray& message);

    // Between the two threads, by the number of the connection: a start that ends once handed
    // over has announced itself (server thread), the GUI thread has taken it (GUI thread).
    void startAnnounced(quint64 connection);
    void startTaken(quint64 connection);

private:
    class Connections;
    class Thread;

    void takeStart(quint64 connection);

    QString mName;
    int mMode = 0;
    QString mFullServerName;
    QString mErrorString;
    std::atomic<int> mConnectionCount{0};
    std::unique_ptr<Thread> mThread;
};
