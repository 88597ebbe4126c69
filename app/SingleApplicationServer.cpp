#include "app/SingleApplicationServer.h"

#include "app/SingleApplicationPrivate.h"

#include <QDataStream>
#include <QHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <future>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// The frame header and the init message use the stream format of Qt 5.6 (see
// SingleApplicationPrivate).
constexpr QDataStream::Version kServerStreamVersion = QDataStream::Qt_5_6;

// On Linux the socket file's permissions already keep other users out; the peer's credentials
// are checked as well, because the server's name is predictable.
bool peerIsSameUser(QLocalSocket* socket)
{
    const qintptr fd = socket->socketDescriptor();
    if (fd < 0)
        return false;
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    if (getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == geteuid();
}

void writeAck(QLocalSocket* socket)
{
    socket->putChar('\n');
    socket->flush();
}

} // namespace

// The server and its connections; made, run and destroyed on the server's thread.
class SingleApplicationServer::Connections : public QObject
{
public:
    using Stage = SingleApplicationPrivate::ConnectionStage;
    using Info = SingleApplicationPrivate::ConnectionInfo;

    Connections(SingleApplicationServer* owner) : mOwner(owner) {}

    bool listen()
    {
        mServer = new QLocalServer(this);
        mServer->setSocketOptions((mOwner->mMode & SingleApplicationPrivate::UserScope)
                                      ? QLocalServer::UserAccessOption
                                      : QLocalServer::WorldAccessOption);
        QLocalServer::removeServer(mOwner->mName);
        if (!mServer->listen(mOwner->mName)) {
            mOwner->mErrorString = mServer->errorString();
            return false;
        }
        mOwner->mFullServerName = mServer->fullServerName();
        connect(mServer, &QLocalServer::newConnection, this, &Connections::take);
        // Emitted on the GUI thread, run on this one.
        connect(mOwner, &SingleApplicationServer::startTaken, this, &Connections::acknowledgeStart);
        return true;
    }

private:
    void take()
    {
        while (QLocalSocket* socket = mServer->nextPendingConnection()) {
            if ((mOwner->mMode & SingleApplicationPrivate::UserScope) && !peerIsSameUser(socket)) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            mConnections.insert(socket, Info());
            ++mOwner->mConnectionCount;

            connect(socket, &QLocalSocket::aboutToClose, this, [this, socket]() {
                const auto it = mConnections.constFind(socket);
                if (it != mConnections.constEnd())
                    readRemainder(socket, it->instanceId);
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QObject::destroyed, this, [this, socket]() {
                if (mConnections.remove(socket))
                    --mOwner->mConnectionCount;
                mAwaitingWindow.removeIf(
                    [socket](const auto& entry) { return entry.value() == socket; });
            });
            connect(socket, &QLocalSocket::readyRead, this, [this, socket]() { read(socket); });
        }
    }

    void read(QLocalSocket* socket)
    {
        // A client may send several frames at once; take them while they are complete.
        for (;;) {
            const auto it = mConnections.constFind(socket);
            if (it == mConnections.constEnd() || !socket->isOpen())
                return;
            const Stage stage = it->stage;
            const qint64 before = socket->bytesAvailable();
            switch (stage) {
            case SingleApplicationPrivate::InitHeaderStage:
                readMessageHeader(socket, SingleApplicationPrivate::InitBodyStage);
                break;
            case SingleApplicationPrivate::InitBodyStage:
                readInitMessageBody(socket);
                break;
            case SingleApplicationPrivate::MessageHeaderStage:
                readMessageHeader(socket, SingleApplicationPrivate::MessageBodyStage);
                break;
            case SingleApplicationPrivate::MessageBodyStage:
                readMessageBody(socket, it->instanceId);
                break;
            }
            if (!mConnections.contains(socket) || !socket->isOpen()
                || socket->bytesAvailable() == before || socket->bytesAvailable() == 0)
                return;
        }
    }

    void readMessageHeader(QLocalSocket* socket, Stage nextStage)
    {
        auto it = mConnections.find(socket);
        if (it == mConnections.end() || socket->bytesAvailable() < qint64(sizeof(qint64)))
            return;

        const QByteArray header = socket->read(sizeof(qint64));
        QDataStream stream(header);
        stream.setVersion(kServerStreamVersion);
        stream.setByteOrder(QDataStream::BigEndian);
        qint64 length = -1;
        stream >> length;

        // The length comes from another process: nothing is reserved for a size that no
        // honest instance would announce.
        const qint64 limit = nextStage == SingleApplicationPrivate::InitBodyStage
                                 ? SingleApplicationPrivate::kMaxInitMessageLength
                                 : SingleApplicationPrivate::kMaxMessageLength;
        if (stream.status() != QDataStream::Ok || length < 0 || length > limit) {
            socket->close();
            return;
        }
        it->messageLength = length;
        it->stage = nextStage;
        writeAck(socket);
    }

    void readInitMessageBody(QLocalSocket* socket)
    {
        auto it = mConnections.find(socket);
        if (it == mConnections.end() || socket->bytesAvailable() < it->messageLength)
            return;

        const QByteArray message = socket->read(it->messageLength);
        QDataStream stream(message);
        stream.setVersion(kServerStreamVersion);
        stream.setByteOrder(QDataStream::BigEndian);
        QByteArray name;
        qint8 connectionType = 0;
        qint32 instanceId = 0;
        qint16 storedChecksum = 0;
        stream >> name >> connectionType >> instanceId >> storedChecksum;

        bool accepted = stream.status() == QDataStream::Ok && message.size() >= 2
                        && name == mOwner->mName.toLatin1();
        if (accepted) {
            const quint16 actual = qChecksum(
                QByteArrayView(message.constData(), message.size() - 2), Qt::ChecksumIso3309);
            accepted = quint16(storedChecksum) == actual;
        }
        if (!accepted) {
            socket->close();
            return;
        }

        it->instanceId = quint32(instanceId);
        it->stage = SingleApplicationPrivate::MessageHeaderStage;

        if (connectionType == SingleApplicationPrivate::ExitingInstance) {
            // The start ends on the acknowledgement: it comes once the window has the start.
            const quint64 connection = ++mLastConnection;
            mAwaitingWindow.insert(connection, socket);
            emit mOwner->startAnnounced(connection);
            return;
        }
        // A secondary that keeps running, or one that sends a message, hands nothing over.
        writeAck(socket);
        if (connectionType == SingleApplicationPrivate::RunningSecondary
            && (mOwner->mMode & SingleApplicationPrivate::NotifySecondaryStart))
            emit mOwner->instanceStarted();
    }

    void acknowledgeStart(quint64 connection)
    {
        // A start that gave up waiting has closed its connection; nothing is left to answer.
        if (QLocalSocket* socket = mAwaitingWindow.take(connection))
            writeAck(socket);
    }

    void readMessageBody(QLocalSocket* socket, quint32 instanceId)
    {
        auto it = mConnections.find(socket);
        if (it == mConnections.end() || it->stage != SingleApplicationPrivate::MessageBodyStage
            || socket->bytesAvailable() < it->messageLength)
            return;
        const QByteArray message = socket->read(it->messageLength);
        writeAck(socket);
        it->stage = SingleApplicationPrivate::MessageHeaderStage;
        emit mOwner->receivedMessage(instanceId, message);
    }

    void readRemainder(QLocalSocket* socket, quint32 instanceId)
    {
        if (socket->bytesAvailable() > 0)
            readMessageBody(socket, instanceId);
    }

    SingleApplicationServer* mOwner;
    QLocalServer* mServer = nullptr;
    QHash<QLocalSocket*, Info> mConnections;
    // Starts announced to the GUI thread and not yet taken there, by their number.
    QHash<quint64, QLocalSocket*> mAwaitingWindow;
    quint64 mLastConnection = 0;
};

// Runs the server's event loop; the server is made and destroyed on it.
class SingleApplicationServer::Thread : public QThread
{
public:
    explicit Thread(SingleApplicationServer* owner) : mOwner(owner) {}

    // Starts the thread and returns once the server listens, or failed to.
    bool startListening()
    {
        std::future<bool> listening = mListening.get_future();
        start();
        return listening.get();
    }

protected:
    void run() override
    {
        Connections connections(mOwner);
        const bool listening = connections.listen();
        // What listen() wrote into the owner is read by the starting thread after this.
        mListening.set_value(listening);
        if (listening)
            exec();
    }

private:
    SingleApplicationServer* mOwner;
    std::promise<bool> mListening;
};

SingleApplicationServer::SingleApplicationServer(const QString& name, int mode, QObject* parent)
    : QObject(parent), mName(name), mMode(mode)
{
    connect(this, &SingleApplicationServer::startAnnounced, this,
            &SingleApplicationServer::takeStart, Qt::QueuedConnection);
}

SingleApplicationServer::~SingleApplicationServer()
{
    if (mThread) {
        mThread->quit();
        mThread->wait();
    }
}

bool SingleApplicationServer::listen()
{
    if (mThread)
        return !mFullServerName.isEmpty();
    mThread = std::make_unique<Thread>(this);
    mThread->setObjectName(QStringLiteral("SingleApplicationServer"));
    return mThread->startListening();
}

void SingleApplicationServer::takeStart(quint64 connection)
{
    emit instanceStarted();
    // The program raises its window from a call that instanceStarted queued on this thread;
    // queued after it, the acknowledgement leaves once the window has been raised.
    QMetaObject::invokeMethod(
        this, [this, connection] { emit startTaken(connection); }, Qt::QueuedConnection);
}
