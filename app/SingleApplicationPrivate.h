#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class PrimaryPatience;
class QLocalSocket;
class QSharedMemory;
class SingleApplicationServer;

// The machinery behind the single-instance guard: the block of shared memory that names the
// primary instance and the framed, acknowledged messages a later instance sends to the
// primary's local server (SingleApplicationServer, which reads them on a thread of its own).
// Usable on its own over any Qt application object; the names of the application and its
// organisation must be set before the block name is made.
class SingleApplicationPrivate : public QObject
{
    Q_OBJECT
public:
    // Flag values of the guard's mode.
    enum ModeFlag : int {
        UserScope = 1,
        NotifySecondaryStart = 4,
        IgnoreAppVersion = 8,
        IgnoreAppPath = 16,
    };

    enum ConnectionType : quint8 {
        InvalidConnection = 0,
        ExitingInstance = 1,
        RunningSecondary = 2,
        MessageReconnect = 3,
    };

    enum ConnectionStage : quint8 {
        InitHeaderStage = 0,
        InitBodyStage = 1,
        MessageHeaderStage = 2,
        MessageBodyStage = 3,
    };

    enum SendMode { ReturnOnAck = 0, WaitForPrimaryExit = 1 };

    // What the start-up decision came to.
    enum class Outcome {
        Primary,
        Secondary,
        HandedOver,           // a primary runs and acknowledged this start
        PrimaryNotResponding, // a primary lives but did not take the start (PrimaryPatience)
        Failed,               // the shared memory could not be used
    };

    // The shared block, native byte order; 152 bytes with the compiler's padding.
    struct InstancesInfo
    {
        bool primary;
        quint32 secondary;
        qint64 primaryPid;
        char primaryUser[128];
        quint16 checksum;
    };

    struct ConnectionInfo
    {
        qint64 messageLength = 0;
        quint32 instanceId = 0;
        ConnectionStage stage = InitHeaderStage;
    };

    // Messages longer than this are refused; the init message is far smaller still.
    static constexpr qint64 kMaxMessageLength = 16 * 1024 * 1024;
    static constexpr qint64 kMaxInitMessageLength = 4096;

    SingleApplicationPrivate(int mode, const QString& userData, QObject* parent = nullptr);
    ~SingleApplicationPrivate() override;

    // Decides whether this process is the primary instance (see the class comment); blocks the
    // calling thread for at most a little over 5 s plus the timeout, or, while a primary's
    // window that has not taken the start yet makes progress, up to
    // PrimaryPatience::kLongestWaitMs.
    Outcome start(bool allowSecondary, int timeout);

    bool isPrimary() const { return mServer != nullptr; }
    quint32 instanceNumber() const { return mInstanceNumber; }
    QString blockServerName() const { return mBlockServerName; }
    QStringList userData() const { return mAppData; }
    qint64 primaryPid() const;
    // The primary's process id as the start-up decision found it; -1 when there was none.
    qint64 seenPrimaryPid() const { return mSeenPrimaryPid; }
    QString primaryUser() const;
    QString lastError() const;
    // Connections the primary is still reading from.
    int connectionCount() const;
    QString serverFullName() const;

    bool connectToPrimary(int timeout, ConnectionType connectionType);
    bool writeConfirmedMessage(int timeout, const QByteArray& message,
                               SendMode sendMode = ReturnOnAck);
    bool sendMessage(const QByteArray& message, int timeout, SendMode sendMode = ReturnOnAck);

    static QString currentUser();
    // The name of the shared block and of the local server for these settings of the running
    // application object.
    static QString genBlockServerName(int mode, const QStringList& appData);
    // The init message as a connecting instance writes it.
    static QByteArray buildInitMessage(const QString& blockServerName, quint8 connectionType,
                                       quint32 instanceNumber);
    static quint16 blockChecksum(const InstancesInfo& info);

Q_SIGNALS:
    void instanceStarted();
    void receivedMessage(quint32 instanceId, const QByteArray& message);

private:
    void initializeMemoryBlock();
    void startPrimary();
    void startSecondary();
    InstancesInfo* block() const;
    void updateChecksum();
    bool blockChecksumMatches() const;
    void unlockOrLog(const char* what);
    static void randomSleep();

    bool connectToPrimary(PrimaryPatience& patience, ConnectionType connectionType);
    bool writeConfirmedMessage(PrimaryPatience& patience, const QByteArray& message,
                               SendMode sendMode);
    bool writeConfirmedFrame(PrimaryPatience& patience, const QByteArray& bytes);

    QSharedMemory* mMemory = nullptr;
    QLocalSocket* mSocket = nullptr;
    SingleApplicationServer* mServer = nullptr;
    quint32 mInstanceNumber = 0;
    QString mBlockServerName;
    int mMode = 0;
    QStringList mAppData;
    qint64 mSeenPrimaryPid = -1;
};
