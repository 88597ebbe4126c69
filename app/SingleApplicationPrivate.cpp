/*
 * Decides at start-up, through a block of shared memory named after the application, whether this
 * process is the primary instance, and carries messages from later instances to the primary's
 * local server. Every read or write of the block happens under the block's lock, and each write
 * ends with a new checksum so that other processes can tell a half-written block from a valid one.
 * start() must run first: it creates or attaches the block, then either claims the primary slot
 * and starts the server, counts a secondary, or connects to the primary. Messages travel as an
 * 8-byte length header and then the body, and the peer acknowledges each of the two frames with
 * one byte. The destructor clears the primary claim only in the process that owns the server.
 */
#include "app/SingleApplicationPrivate.h"

#include "app/PrimaryPatience.h"
#include "app/SingleApplicationServer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QSharedMemory>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

// Trace of the layout: primary at 0, secondary at 4 after 3 padding bytes, primaryPid at 8,
// primaryUser from 16 to 144, checksum at 144, then 6 bytes of padding up to the 8-byte alignment,
// which gives 152. Any field change moves these offsets.
static_assert(sizeof(SingleApplicationPrivate::InstancesInfo) == 152,
              "the instance block is shared with other builds of the program");

namespace {

// How long start() accepts a checksum mismatch before it treats the block's writer as dead and
// resets the block.
constexpr int kInconsistentBlockMs = 5000;

// The 16 checksummed bytes of a frame header and the init message use the stream format of
// Qt 5.6, so that instances built against other Qt versions still understand each other.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_6;

} // namespace

SingleApplicationPrivate::SingleApplicationPrivate(int mode, const QString& userData,
                                                   QObject* parent)
    : QObject(parent), mMode(mode)
{
    // An empty userData leaves mAppData empty, so genBlockServerName adds nothing for it.
    if (!userData.isEmpty())
        mAppData.append(userData);
    // The name is fixed here, so the application and organisation names must already be set when
    // the object is built.
    mBlockServerName = genBlockServerName(mMode, mAppData);
}

SingleApplicationPrivate::~SingleApplicationPrivate()
{
    if (mSocket) {
        mSocket->close();
        delete mSocket;
        mSocket = nullptr;
    }
    if (mMemory) {
        // If the lock cannot be taken, the block keeps its primary claim and the server is deleted
        // at the end of the destructor instead.
        if (mMemory->isAttached() && mMemory->lock()) {
            // Only the primary has a server, so only the primary withdraws its claim; a secondary
            // leaves the counter as it is.
            if (mServer) {
                delete mServer;
                mServer = nullptr;
                InstancesInfo* info = block();
                info->primary = false;
                info->primaryPid = -1;
                std::memset(info->primaryUser, 0, sizeof(info->primaryUser));
                // Without a fresh checksum, later starts would see a mismatch and wait up to
                // kInconsistentBlockMs before resetting the block.
                updateChecksum();
            }
            mMemory->unlock();
        }
        delete mMemory;
        mMemory = nullptr;
    }
    delete mServer;
}

QString SingleApplicationPrivate::currentUser()
{
    // Uses the effective user's password entry and falls back to $USER when there is no entry or
    // its name is empty; the result can be empty.
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name && *entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

// Each optional part is hashed only when the mode asks for it. For example, with UserScope two
// users get different names and so separate blocks and servers.
QString SingleApplicationPrivate::genBlockServerName(int mode, const QStringList& appData)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(QByteArrayView("SingleApplication"));
    hash.addData(QCoreApplication::applicationName().toUtf8());
    hash.addData(QCoreApplication::organizationName().toUtf8());
    hash.addData(QCoreApplication::organizationDomain().toUtf8());
    if (!appData.isEmpty())
        hash.addData(appData.join(QString()).toUtf8());
    if (!(mode & IgnoreAppVersion))
        hash.addData(QCoreApplication::applicationVersion().toUtf8());
    if (!(mode & IgnoreAppPath))
        hash.addData(QCoreApplication::applicationFilePath().toUtf8());
    if (mode & UserScope)
        hash.addData(currentUser().toUtf8());
    // A 16-byte MD5 gives 24 Base64 characters; '/' is replaced so that the local socket does not
    // take the name as a path.
    return QString::fromLatin1(hash.result().toBase64().replace('/', '_'));
}

QByteArray SingleApplicationPrivate::buildInitMessage(const QString& blockServerName,
                                                      quint8 connectionType,
                                                      quint32 instanceNumber)
{
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    stream.setByteOrder(QDataStream::BigEndian);
    // QDataStream writes the QByteArray as a 4-byte length and then its bytes. A 24-character name
    // gives 28 bytes, plus 1 byte of type and 4 of instance number, 33 bytes in all. The 2-byte
    // checksum covers those 33 bytes and brings the message to 35.
    stream << blockServerName.toLatin1();
    stream << qint8(connectionType);
    stream << qint32(instanceNumber);
    const quint16 checksum = qChecksum(QByteArrayView(message), Qt::ChecksumIso3309);
    // The wire carries the checksum as a signed number; its bit pattern is what counts.
    stream << qint16(checksum);
    return message;
}

quint16 SingleApplicationPrivate::blockChecksum(const InstancesInfo& info)
{
    // The checksum covers all 144 bytes before the checksum field, padding included, so the
    // padding must be zeroed for every process to get the same value.
    return qChecksum(QByteArrayView(reinterpret_cast<const char*>(&info),
                                    offsetof(InstancesInfo, checksum)),
                     Qt::ChecksumIso3309);
}

SingleApplicationPrivate::InstancesInfo* SingleApplicationPrivate::block() const
{
    // Valid only while the block is attached; callers hold the lock.
    return static_cast<InstancesInfo*>(mMemory->data());
}

void SingleApplicationPrivate::updateChecksum()
{
    block()->checksum = blockChecksum(*block());
}

bool SingleApplicationPrivate::blockChecksumMatches() const
{
    return blockChecksum(*block()) == block()->checksum;
}

void SingleApplicationPrivate::initializeMemoryBlock()
{
    InstancesInfo* info = block();
    // Zeroing the whole block also clears the padding bytes that blockChecksum reads. The caller
    // holds the lock.
    std::memset(info, 0, sizeof(InstancesInfo));
    info->primary = false;
    info->secondary = 0;
    info->primaryPid = -1;
    updateChecksum();
}

void SingleApplicationPrivate::randomSleep()
{
    // Sleeps 8 to 17 ms, so that instances started together do not take the lock in step.
    QThread::msleep(8 + QRandomGenerator::global()->bounded(10));
}

void SingleApplicationPrivate::unlockOrLog(const char* what)
{
    // A failed unlock is only logged; the caller goes on.
    if (!mMemory->unlock()) {
        qDebug() << "SingleApplication: Unable to unlock memory" << what;
        qDebug() << mMemory->errorString();
    }
}

QString SingleApplicationPrivate::serverFullName() const
{
    return mServer ? mServer->fullServerName() : QString();
}

int SingleApplicationPrivate::connectionCount() const
{
    return mServer ? mServer->connectionCount() : 0;
}

QString SingleApplicationPrivate::lastError() const
{
    if (!mMemory)
        return QString();
    return QStringLiteral("error %1: %2").arg(int(mMemory->error())).arg(mMemory->errorString());
}

SingleApplicationPrivate::Outcome SingleApplicationPrivate::start(bool allowSecondary, int timeout)
{
    // Staggers simultaneous starts before they touch the block.
    randomSleep();

    // Attaching and detaching once lets the system drop a block that a crashed process left.
    {
        // The temporary attaches, and its destructor detaches again.
        QSharedMemory stale(mBlockServerName);
        stale.attach();
    }

    mMemory = new QSharedMemory(mBlockServerName);
    // The creator initialises the block while holding the lock, so no other process can read it
    // unset.
    if (mMemory->create(sizeof(InstancesInfo))) {
        if (!mMemory->lock()) {
            qCritical() << "SingleApplication: Unable to lock memory block after create.";
            return Outcome::Failed;
        }
        initializeMemoryBlock();
    } else if (mMemory->error() == QSharedMemory::AlreadyExists) {
        if (!mMemory->attach()) {
            qCritical() << "SingleApplication: Unable to attach to shared memory block.";
            return Outcome::Failed;
        }
        // A block smaller than InstancesInfo has a layout that this build cannot read, so it is
        // refused rather than read past its end.
        if (mMemory->size() < int(sizeof(InstancesInfo))) {
            qCritical() << "SingleApplication: Unable to attach to shared memory block.";
            return Outcome::Failed;
        }
        if (!mMemory->lock()) {
            qCritical() << "SingleApplication: Unable to lock memory block after attach.";
            return Outcome::Failed;
        }
    } else {
        qCritical() << "SingleApplication: Unable to create block.";
        return Outcome::Failed;
    }

    QElapsedTimer timer;
    timer.start();
    // Every iteration begins with the lock held.
    for (;;) {
        if (blockChecksumMatches()) {
            InstancesInfo* info = block();
            // Signal 0 only checks that the process exists. ESRCH means it does not; any other
            // failure, such as EPERM for another user's process, counts as alive.
            if (info->primary && ::kill(pid_t(info->primaryPid), 0) != 0 && errno == ESRCH) {
                qWarning().noquote() << "SingleApplication: Primary instance (PID:"
                                     << info->primaryPid << ") is no longer running. Resetting.";
                initializeMemoryBlock();
            }
            if (info->primary && !allowSecondary) {
                // Kept so that a primary that does not answer can be named without locking.
                mSeenPrimaryPid = info->primaryPid;
                // The lock is released before the possibly long wait for the primary, so that
                // other starts are not held up meanwhile.
                unlockOrLog("at end of execution.");
                // A primary whose window is busy but runs gets longer than the timeout.
                PrimaryPatience patience(timeout, mSeenPrimaryPid);
                // HandedOver only if the connection was made and the init message was acknowledged
                // within the patience.
                return connectToPrimary(patience, ExitingInstance) ? Outcome::HandedOver
                                                                   : Outcome::PrimaryNotResponding;
            }
            if (info->primary) {
                // The return value of the notification is ignored; a failed notification still
                // gives Secondary.
                startSecondary();
                if (mMode & NotifySecondaryStart)
                    connectToPrimary(timeout, RunningSecondary);
                unlockOrLog("after secondary start.");
                return Outcome::Secondary;
            }
            // No primary is recorded, so this process claims the slot.
            startPrimary();
            unlockOrLog("after primary start.");
            return Outcome::Primary;
        }
        if (timer.elapsed() > kInconsistentBlockMs) {
            qWarning() << "SingleApplication: Shared memory block has been in an inconsistent "
                          "state from more than 5s. Assuming primary instance failure.";
            // After the reset the checksum matches, so the next iteration decides normally.
            initializeMemoryBlock();
        }
        // The lock is released during the sleep so that a writer in the middle of an update can
        // finish.
        unlockOrLog("for random wait.");
        randomSleep();
        if (!mMemory->lock()) {
            qCritical() << "SingleApplication: Unable to lock memory after random wait.";
            return Outcome::Failed;
        }
    }
}

void SingleApplicationPrivate::startPrimary()
{
    InstancesInfo* info = block();
    info->primary = true;
    info->primaryPid = QCoreApplication::applicationPid();
    std::memset(info->primaryUser, 0, sizeof(info->primaryUser));
    // Truncated to 127 bytes; with the memset above, the field always ends in a NUL.
    QByteArray user = currentUser().toUtf8().left(int(sizeof(info->primaryUser)) - 1);
    std::memcpy(info->primaryUser, user.constData(), size_t(user.size()));
    updateChecksum();
    mInstanceNumber = 0;

    // The server listens under the same name as the block, which is how later instances find it.
    mServer = new SingleApplicationServer(mBlockServerName, mMode, this);
    connect(mServer, &SingleApplicationServer::instanceStarted, this,
            &SingleApplicationPrivate::instanceStarted);
    connect(mServer, &SingleApplicationServer::receivedMessage, this,
            &SingleApplicationPrivate::receivedMessage);
    // A listen failure is only logged; this process still counts as primary.
    if (!mServer->listen())
        qWarning() << "SingleApplication: Unable to listen:" << mServer->errorString();
}

void SingleApplicationPrivate::startSecondary()
{
    InstancesInfo* info = block();
    // The first secondary gets 1, and the primary keeps 0; nothing here lowers the counter.
    info->secondary += 1;
    updateChecksum();
    mInstanceNumber = info->secondary;
}

qint64 SingleApplicationPrivate::primaryPid() const
{
    // -1 when the block is unavailable, the same value an empty block holds.
    if (!mMemory || !mMemory->isAttached() || !mMemory->lock())
        return -1;
    const qint64 pid = block()->primaryPid;
    mMemory->unlock();
    return pid;
}

QString SingleApplicationPrivate::primaryUser() const
{
    if (!mMemory || !mMemory->isAttached() || !mMemory->lock())
        return QString();
    const InstancesInfo* info = block();
    // qstrnlen stops at 128 bytes, so a field without a NUL is not read past its end.
    const QByteArray user(info->primaryUser, int(qstrnlen(info->primaryUser,
                                                           sizeof(info->primaryUser))));
    mMemory->unlock();
    return QString::fromUtf8(user);
}

bool SingleApplicationPrivate::connectToPrimary(int timeout, ConnectionType connectionType)
{
    // -1 means no primary process is given to watch.
    PrimaryPatience patience(timeout, -1);
    return connectToPrimary(patience, connectionType);
}

bool SingleApplicationPrivate::connectToPrimary(PrimaryPatience& patience,
                                                ConnectionType connectionType)
{
    if (!mSocket)
        mSocket = new QLocalSocket(this);
    // An existing connection is reused without a new init message, which is why a MessageReconnect
    // after an earlier connect sends no second one.
    if (mSocket->state() == QLocalSocket::ConnectedState)
        return true;

    for (;;) {
        randomSleep();
        // A new connection is started only if none is still in progress.
        if (mSocket->state() != QLocalSocket::ConnectingState)
            mSocket->connectToServer(mBlockServerName, QIODevice::ReadWrite);
        if (mSocket->state() == QLocalSocket::ConnectingState) {
            const int left = patience.remainingMs();
            if (left > 0)
                mSocket->waitForConnected(left);
        }
        if (mSocket->state() == QLocalSocket::ConnectedState)
            break;
        // Gives up only once the patience is used up; until then it sleeps and tries again.
        if (patience.remainingMs() <= 0)
            return false;
    }

    // The init message goes out as an ordinary framed, acknowledged message.
    const QByteArray init = buildInitMessage(mBlockServerName, quint8(connectionType),
                                             mInstanceNumber);
    return writeConfirmedMessage(patience, init, ReturnOnAck);
}

bool SingleApplicationPrivate::writeConfirmedFrame(PrimaryPatience& patience,
                                                   const QByteArray& bytes)
{
    mSocket->write(bytes);
    mSocket->flush();
    // Waits for at least one byte of reply; anything beyond the single byte read as the
    // acknowledgement stays for the next frame.
    while (mSocket->bytesAvailable() == 0) {
        // A waiting time of 0 would still be "wait for ever" for some devices; give up instead.
        const int left = patience.remainingMs();
        if (left <= 0 || mSocket->state() != QLocalSocket::ConnectedState)
            return false;
        mSocket->waitForReadyRead(left);
    }
    mSocket->read(1);
    return true;
}

bool SingleApplicationPrivate::writeConfirmedMessage(int timeout, const QByteArray& message,
                                                     SendMode sendMode)
{
    PrimaryPatience patience(timeout, -1);
    return writeConfirmedMessage(patience, message, sendMode);
}

bool SingleApplicationPrivate::writeConfirmedMessage(PrimaryPatience& patience,
                                                     const QByteArray& message,
                                                     SendMode sendMode)
{
    QByteArray header;
    {
        QDataStream stream(&header, QIODevice::WriteOnly);
        stream.setVersion(kStreamVersion);
        stream.setByteOrder(QDataStream::BigEndian);
        // Encodes the length as an 8-byte big-endian number; the 35-byte init message, for
        // example, gets a header that reads 35.
        stream << qint64(message.size());
    }
    if (!writeConfirmedFrame(patience, header))
        return false;
    if (sendMode == WaitForPrimaryExit) {
        // In this mode, the acknowledgement of the body is ignored and the call waits without
        // limit for the primary to close the connection, then returns true.
        writeConfirmedFrame(patience, message);
        mSocket->waitForDisconnected(-1);
        return true;
    }
    return writeConfirmedFrame(patience, message);
}

bool SingleApplicationPrivate::sendMessage(const QByteArray& message, int timeout,
                                           SendMode sendMode)
{
    // The primary has no primary to send to.
    if (isPrimary())
        return false;
    // The connect and the write each get their own budget of the timeout, so the call can take
    // about twice as long.
    if (!connectToPrimary(timeout, MessageReconnect))
        return false;
    return writeConfirmedMessage(timeout, message, sendMode);
}
