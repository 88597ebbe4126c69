#include "app/SingleApplication.h"
#include "app/SingleApplicationPrivate.h"

#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSharedMemory>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kGuardMode = SingleApplication::UserScope | SingleApplication::IgnoreAppVersion |
                           SingleApplication::IgnoreAppPath;
constexpr int kChildIsPrimary = 3;

// The names the program's application object sets for itself; each test's user data keeps
// its guard apart from any other.
void setNames()
{
    QCoreApplication::setApplicationName(QStringLiteral("QuilloryOrganizer"));
    QCoreApplication::setOrganizationName(QStringLiteral(QY_ORGANIZATION_NAME));
    QCoreApplication::setOrganizationDomain(QStringLiteral("example.invalid"));
}

// A second start of the program, run as a child process of this test.
int runChild(int argc, char** argv)
{
    setNames();
    SingleApplication app(argc, argv, false, kGuardMode, 1000,
                          qEnvironmentVariable("QY_GUARD_CHILD"));
    std::puts("primary");
    return kChildIsPrimary;
}

void say(const char* line)
{
    std::puts(line);
    std::fflush(stdout);
}

// A running first instance in a process of its own, run as a child of this test: it says
// "primary" once its event loop runs and "taken" each time its GUI thread takes a later start.
// With QY_GUARD_PRIMARY_WINDOW=blocked that thread then waits for ever on its standard input,
// which the test never writes: a window hung for good, with the guard's server running.
int runPrimary(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    setNames();
    SingleApplicationPrivate guard(kGuardMode, qEnvironmentVariable("QY_GUARD_PRIMARY"));
    if (guard.start(false, 1000) != SingleApplicationPrivate::Outcome::Primary)
        return 1;
    QObject::connect(&guard, &SingleApplicationPrivate::instanceStarted, [] { say("taken"); });
    const bool blocked =
        qEnvironmentVariable("QY_GUARD_PRIMARY_WINDOW") == QLatin1String("blocked");
    QTimer::singleShot(0, [blocked] {
        say("primary");
        if (blocked) {
            char byte = 0;
            [[maybe_unused]] const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
        }
    });
    return app.exec();
}

QByteArray header(qint64 length)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    stream << length;
    return bytes;
}

// A primary instance as another process leaves it: the shared block names the process pid,
// and a local server under the guard's name takes connections but answers only when told.
class FakePrimary
{
public:
    FakePrimary(const QString& data, qint64 pid)
        : mMemory(SingleApplicationPrivate::genBlockServerName(kGuardMode, {data}))
    {
        const QString name = SingleApplicationPrivate::genBlockServerName(kGuardMode, {data});
        // A block left by a program killed earlier can share the system's key with this name.
        if (!mMemory.create(sizeof(SingleApplicationPrivate::InstancesInfo))
            && !(mMemory.error() == QSharedMemory::AlreadyExists && mMemory.attach()))
            return;
        if (!mMemory.lock())
            return;
        auto* info = static_cast<SingleApplicationPrivate::InstancesInfo*>(mMemory.data());
        std::memset(info, 0, sizeof(*info));
        info->primary = true;
        info->primaryPid = pid;
        info->checksum = SingleApplicationPrivate::blockChecksum(*info);
        mMemory.unlock();
        QLocalServer::removeServer(name);
        mValid = mServer.listen(name);
    }

    bool isValid() const { return mValid; }
    // Connections taken so far; none of them has been answered before answer().
    int connections()
    {
        while (QLocalSocket* socket = mServer.nextPendingConnection())
            mSockets.push_back(socket);
        return int(mSockets.size());
    }
    // Acknowledges the header and the body of the init message on every connection.
    bool answer()
    {
        connections();
        for (QLocalSocket* socket : mSockets) {
            socket->write("\n\n");
            socket->flush();
        }
        return !mSockets.empty();
    }

private:
    QSharedMemory mMemory;
    QLocalServer mServer;
    std::vector<QLocalSocket*> mSockets;
    bool mValid = false;
};

} // namespace

class TestSingleApplication : public QObject
{
    Q_OBJECT

private:
    QString uniqueData() const { return QUuid::createUuid().toString(QUuid::Id128); }

    QProcess* startChild(const QString& data)
    {
        auto* child = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QY_GUARD_CHILD"), data);
        child->setProcessEnvironment(env);
        child->start(QCoreApplication::applicationFilePath(), {});
        return child;
    }

    // A first instance in a child process (runPrimary), whose event loop runs once this returns
    // it (null when it did not get that far); parented to scope, which ends it with the test.
    QProcess* startPrimary(QObject& scope, const QString& data, const QString& window,
                           QByteArray& output)
    {
        auto* primary = new QProcess(&scope);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QY_GUARD_PRIMARY"), data);
        env.insert(QStringLiteral("QY_GUARD_PRIMARY_WINDOW"), window);
        primary->setProcessEnvironment(env);
        primary->start(QCoreApplication::applicationFilePath(), {});
        return waitForText(primary, QProcess::StandardOutput, output, "primary\n") ? primary
                                                                                  : nullptr;
    }

    // Until the process has written the text on the channel, whose output it gathers, or has
    // ended; whether the text came.
    static bool waitForText(QProcess* process, QProcess::ProcessChannel channel,
                            QByteArray& output, const QByteArray& text)
    {
        QTest::qWaitFor(
            [&] {
                process->setReadChannel(channel);
                output += process->readAll();
                return output.contains(text) || process->state() == QProcess::NotRunning;
            },
            30000);
        return output.contains(text);
    }

    // Connects a raw client to the primary and sends one framed init message.
    bool sendInit(QLocalSocket& socket, const SingleApplicationPrivate& primary,
                  const QByteArray& init)
    {
        socket.connectToServer(primary.blockServerName());
        if (!socket.waitForConnected(2000))
            return false;
        socket.write(header(init.size()));
        socket.flush();
        if (!QTest::qWaitFor([&] { return socket.bytesAvailable() > 0; }, 2000))
            return false;
        socket.readAll();
        socket.write(init);
        socket.flush();
        return true;
    }

private slots:
    void initTestCase()
    {
        setNames();
    }

    void secondStartHandsOverAndExitsZero()
    {
        TempHome home;
        const QString data = uniqueData();
        SingleApplicationPrivate primary(kGuardMode, data);
        QCOMPARE(primary.start(false, 1000), SingleApplicationPrivate::Outcome::Primary);
        QVERIFY(primary.isPrimary());
        QCOMPARE(primary.instanceNumber(), 0u);
        QCOMPARE(primary.primaryPid(), QCoreApplication::applicationPid());
        QCOMPARE(primary.primaryUser(), SingleApplicationPrivate::currentUser());

        QSignalSpy started(&primary, &SingleApplicationPrivate::instanceStarted);
        QProcess* child = startChild(data);
        QSignalSpy finished(child, &QProcess::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
        QCOMPARE(started.count(), 1);
        QTRY_COMPARE(primary.connectionCount(), 0);
    }

    // A start that hands over changes nothing stored: the older installation's settings are
    // carried over only by the process that goes on to run.
    void onlyTheRunningInstanceStartsUp_data()
    {
        QTest::addColumn<bool>("primaryRunning");
        QTest::newRow("second start") << true;
        QTest::newRow("first start") << false;
    }
    void onlyTheRunningInstanceStartsUp()
    {
        QFETCH(bool, primaryRunning);
        TempHome home;
        const QString oldSettings =
            home.configHome() + QStringLiteral("/" QY_ORGANIZATION_NAME "/Quillory Organizer.conf");
        const QString newSettings =
            home.configHome() + QStringLiteral("/" QY_ORGANIZATION_NAME "/QuilloryOrganizer.conf");
        QVERIFY(QDir().mkpath(QFileInfo(oldSettings).absolutePath()));
        {
            QFile file(oldSettings);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[General]\ngridScaleFactor=150\n");
        }
        const QString data = uniqueData();
        std::unique_ptr<SingleApplicationPrivate> primary;
        if (primaryRunning) {
            primary = std::make_unique<SingleApplicationPrivate>(kGuardMode, data);
            QCOMPARE(primary->start(false, 1000), SingleApplicationPrivate::Outcome::Primary);
        }
        QProcess* child = startChild(data);
        QSignalSpy finished(child, &QProcess::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(child->exitCode(), primaryRunning ? 0 : kChildIsPrimary);

        QSettings old(oldSettings, QSettings::IniFormat);
        QCOMPARE(old.contains(QStringLiteral("gridScaleFactor")), primaryRunning);
        QSettings current(newSettings, QSettings::IniFormat);
        QCOMPARE(current.value(QStringLiteral("gridScaleFactor")).toInt(),
                 primaryRunning ? 0 : 150);
    }

    // The primary's GUI thread may be busy for a while (loading or saving a large catalog). The
    // later start is handed over only once that thread has taken it and raised the window: until
    // then the program has done nothing the user can see.
    void busyPrimaryTakesTheHandOver()
    {
        TempHome home;
        const QString data = uniqueData();
        SingleApplicationPrivate primary(kGuardMode, data);
        QCOMPARE(primary.start(false, 1000), SingleApplicationPrivate::Outcome::Primary);
        QSignalSpy started(&primary, &SingleApplicationPrivate::instanceStarted);
        // As the program raises its window: from a call that instanceStarted queues.
        bool raised = false;
        connect(
            &primary, &SingleApplicationPrivate::instanceStarted, this,
            [&raised] { raised = true; }, Qt::QueuedConnection);

        QProcess* child = startChild(data);
        // This thread handles no events for 4 s, as a window busy for that long: the time is
        // the case under test, longer than the later start takes to announce itself and shorter
        // than a window without progress is waited for.
        QVERIFY(!child->waitForFinished(4000));
        QCOMPARE(started.count(), 0);
        QSignalSpy finished(child, &QProcess::finished);
        QVERIFY(finished.wait(30000));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
        QCOMPARE(started.count(), 1);
        QVERIFY(raised);
    }

    // A first instance stopped for a moment (kill -STOP, a debugger, a machine that swaps) and
    // let go on takes the start: the later start waits for it, ends with 0 and does not tell the
    // user that the first does not respond.
    void stoppedPrimaryThatGoesOnTakesTheStart()
    {
        TempHome home;
        const QString data = uniqueData();
        QObject scope;
        QByteArray output;
        QProcess* primary = startPrimary(scope, data, QStringLiteral("runs"), output);
        QVERIFY(primary);
        const pid_t pid = pid_t(primary->processId());
        QCOMPARE(::kill(pid, SIGSTOP), 0);

        QProcess* child = startChild(data);
        child->setParent(&scope);
        QSignalSpy finished(child, &QProcess::finished);
        // The first stays stopped for 3 s, longer than a round of the guard's timeout and
        // shorter than a primary without progress is waited for: the time is the case under test.
        QVERIFY(!finished.wait(3000));
        QCOMPARE(::kill(pid, SIGCONT), 0);

        QByteArray error;
        QVERIFY2(!waitForText(child, QProcess::StandardError, error, "does not respond"),
                 error.constData());
        QCOMPARE(child->state(), QProcess::NotRunning);
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
        QVERIFY(waitForText(primary, QProcess::StandardOutput, output, "taken\n"));
        primary->kill();
        QVERIFY(primary->waitForFinished());
    }

    // A first instance that makes no progress for good, its window hung with the guard's server
    // still running or the whole process stopped: the later start does not end as if handed
    // over but tells the user that the first does not respond.
    void primaryWithoutProgressIsReported_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("window hung") << false;
        QTest::newRow("process stopped") << true;
    }
    void primaryWithoutProgressIsReported()
    {
        QFETCH(bool, stopped);
        TempHome home;
        const QString data = uniqueData();
        QObject scope;
        QByteArray output;
        QProcess* primary = startPrimary(
            scope, data, stopped ? QStringLiteral("runs") : QStringLiteral("blocked"), output);
        QVERIFY(primary);
        if (stopped)
            QCOMPARE(::kill(pid_t(primary->processId()), SIGSTOP), 0);

        QProcess* child = startChild(data);
        child->setParent(&scope);
        QByteArray error;
        QVERIFY2(waitForText(child, QProcess::StandardError, error,
                             "the user is told in a message box"),
                 error.constData());
        QVERIFY(error.contains("does not respond"));
        QVERIFY(error.contains(QByteArray::number(primary->processId())));
        // The message box waits for the user.
        QCOMPARE(child->state(), QProcess::Running);
        output += primary->readAllStandardOutput();
        QVERIFY(!output.contains("taken"));
        child->kill();
        QVERIFY(child->waitForFinished());
        primary->kill();
        QVERIFY(primary->waitForFinished());
    }

    // A primary that lives but neither answers nor runs (a deadlock, a stopped process) is
    // told to the user on screen, not only on a terminal they may not have.
    void hungPrimaryIsReported()
    {
        TempHome home;
        const QString data = uniqueData();
        QProcess idle;
        idle.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        QVERIFY(idle.waitForStarted());
        FakePrimary primary(data, idle.processId());
        QVERIFY(primary.isValid());

        QProcess* child = startChild(data);
        QByteArray error;
        QTRY_VERIFY_WITH_TIMEOUT((error += child->readAllStandardError())
                                     .contains("the user is told in a message box"),
                                 30000);
        QVERIFY(error.contains("does not respond"));
        QVERIFY(error.contains(QByteArray::number(idle.processId())));
        // The message box waits for the user.
        QCOMPARE(child->state(), QProcess::Running);
        QVERIFY(primary.connections() > 0);
        child->kill();
        QVERIFY(child->waitForFinished());
        idle.kill();
        QVERIFY(idle.waitForFinished());
    }

    // A primary that answers late but runs meanwhile (its answer waits for a processor on a
    // loaded machine) still gets the hand-over.
    void latePrimaryThatRunsIsWaitedFor()
    {
        TempHome home;
        const QString data = uniqueData();
        QProcess busy;
        busy.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        QVERIFY(busy.waitForStarted());
        FakePrimary primary(data, busy.processId());
        QVERIFY(primary.isValid());

        QProcess* child = startChild(data);
        QSignalSpy finished(child, &QProcess::finished);
        QByteArray error;
        // The answer comes once the second start has waited longer than its timeout.
        QTRY_VERIFY_WITH_TIMEOUT((error += child->readAllStandardError()).contains("waiting on"),
                                 30000);
        QVERIFY(primary.answer());
        QVERIFY(finished.wait(60000));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
        busy.kill();
        QVERIFY(busy.waitForFinished());
    }

    void startAfterPrimaryEndedBecomesPrimary()
    {
        TempHome home;
        const QString data = uniqueData();
        {
            SingleApplicationPrivate first(kGuardMode, data);
            QCOMPARE(first.start(false, 1000), SingleApplicationPrivate::Outcome::Primary);
        }
        QProcess* child = startChild(data);
        QVERIFY(child->waitForFinished(10000));
        QCOMPARE(child->exitCode(), kChildIsPrimary);
    }

    void deadPrimaryIsReplaced()
    {
        TempHome home;
        const QString data = uniqueData();
        const QString name = SingleApplicationPrivate::genBlockServerName(kGuardMode, {data});

        QProcess gone;
        gone.start(QStringLiteral("true"), {});
        QVERIFY(gone.waitForStarted());
        const qint64 deadPid = gone.processId();
        QVERIFY(gone.waitForFinished());

        QSharedMemory memory(name);
        // A block left by a program killed earlier can share the system's key with this name;
        // it is then this name's block, as the program itself would find it.
        if (!memory.create(sizeof(SingleApplicationPrivate::InstancesInfo))) {
            QCOMPARE(memory.error(), QSharedMemory::AlreadyExists);
            QVERIFY2(memory.attach(), qPrintable(memory.errorString()));
        }
        QVERIFY(memory.lock());
        auto* info = static_cast<SingleApplicationPrivate::InstancesInfo*>(memory.data());
        std::memset(info, 0, sizeof(*info));
        info->primary = true;
        info->primaryPid = deadPid;
        info->checksum = SingleApplicationPrivate::blockChecksum(*info);
        QVERIFY(memory.unlock());

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("is no longer running\\. Resetting")));
        SingleApplicationPrivate next(kGuardMode, data);
        QCOMPARE(next.start(false, 1000), SingleApplicationPrivate::Outcome::Primary);
        QCOMPARE(next.primaryPid(), QCoreApplication::applicationPid());
    }

    void blockIsReleasedByThePrimary()
    {
        TempHome home;
        const QString data = uniqueData();
        QSharedMemory observer(SingleApplicationPrivate::genBlockServerName(kGuardMode, {data}));
        {
            SingleApplicationPrivate primary(kGuardMode, data);
            QCOMPARE(primary.start(false, 1000), SingleApplicationPrivate::Outcome::Primary);
            QVERIFY(observer.attach());
        }
        QVERIFY(observer.lock());
        const auto* info =
            static_cast<const SingleApplicationPrivate::InstancesInfo*>(observer.constData());
        QCOMPARE(info->primary, false);
        QCOMPARE(info->primaryPid, qint64(-1));
        QCOMPARE(info->primaryUser[0], '\0');
        QCOMPARE(info->checksum, SingleApplicationPrivate::blockChecksum(*info));
        observer.unlock();
    }

    void serverAdmitsOnlyItsUser()
    {
        TempHome home;
        SingleApplicationPrivate primary(kGuardMode, uniqueData());
        QCOMPARE(primary.start(false, 1000), SingleApplicationPrivate::Outcome::Primary);
        const QFileInfo socketFile(primary.serverFullName());
        QVERIFY(socketFile.exists());
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup |
                                          QFile::ExeGroup | QFile::ReadOther |
                                          QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(socketFile.permissions() & others, QFile::Permissions());
    }

    void blockNameDependsOnUserAndDataOnly()
    {
        const QString name = SingleApplicationPrivate::genBlockServerName(kGuardMode, {"a"});
        QCOMPARE(name.size(), 24);
        QVERIFY(!name.contains(QLatin1Char('/')));
        QVERIFY(name != SingleApplicationPrivate::genBlockServerName(kGuardMode, {"b"}));
        QVERIFY(name != SingleApplicationPrivate::genBlockServerName(
                            SingleApplication::IgnoreAppVersion | SingleApplication::IgnoreAppPath,
                            {"a"}));

        const QString version = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(QStringLiteral("99.1"));
        const QString afterVersion =
            SingleApplicationPrivate::genBlockServerName(kGuardMode, {"a"});
        const QString versioned = SingleApplicationPrivate::genBlockServerName(
            SingleApplication::UserScope | SingleApplication::IgnoreAppPath, {"a"});
        QCoreApplication::setApplicationVersion(version);
        QCOMPARE(afterVersion, name);
        QVERIFY(versioned != SingleApplicationPrivate::genBlockServerName(
                                 SingleApplication::UserScope | SingleApplication::IgnoreAppPath,
                                 {"a"}));
    }

    void initMessageChecks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("checksum above 32767") << "high" << true;
        QTest::newRow("checksum below 32768") << "low" << true;
        QTest::newRow("corrupted checksum") << "corrupt" << false;
        QTest::newRow("other name") << "name" << false;
    }

    void initMessageChecks()
    {
        QFETCH(QString, kind);
        QFETCH(bool, accepted);
        TempHome home;
        SingleApplicationPrivate primary(kGuardMode, uniqueData());
        QCOMPARE(primary.start(false, 1000), SingleApplicationPrivate::Outcome::Primary);
        QSignalSpy started(&primary, &SingleApplicationPrivate::instanceStarted);

        // Instance numbers change the checksum; pick one whose checksum has the wanted top bit.
        const bool wantHigh = kind != QLatin1String("low");
        QByteArray init;
        for (quint32 n = 0; n < 1000; ++n) {
            init = SingleApplicationPrivate::buildInitMessage(
                primary.blockServerName(), SingleApplicationPrivate::ExitingInstance, n);
            const quint16 crc = quint16((quint8(init.at(init.size() - 2)) << 8) |
                                        quint8(init.at(init.size() - 1)));
            if ((crc >= 0x8000) == wantHigh)
                break;
        }
        if (kind == QLatin1String("corrupt"))
            init[init.size() - 1] = char(init.at(init.size() - 1) ^ 0x01);
        if (kind == QLatin1String("name"))
            init = SingleApplicationPrivate::buildInitMessage(
                QStringLiteral("someone-else"), SingleApplicationPrivate::ExitingInstance, 0);

        QLocalSocket client;
        QVERIFY(sendInit(client, primary, init));
        if (accepted) {
            QTRY_COMPARE(started.count(), 1);
            QTRY_VERIFY(client.bytesAvailable() > 0);
        } else {
            QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
            QCOMPARE(started.count(), 0);
        }
    }

    void announcedLengthIsChecked_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::newRow("negative") << qint64(-1);
        QTest::newRow("huge") << std::numeric_limits<qint64>::max();
        QTest::newRow("above the init limit") << SingleApplicationPrivate::kMaxInitMessageLength + 1;
    }

    void announcedLengthIsChecked()
    {
        QFETCH(qint64, length);
        TempHome home;
        SingleApplicationPrivate primary(kGuardMode, uniqueData());
        QCOMPARE(primary.start(false, 1000), SingleApplicationPrivate::Outcome::Primary);
        QLocalSocket client;
        client.connectToServer(primary.blockServerName());
        QVERIFY(client.waitForConnected(2000));
        client.write(header(length));
        client.flush();
        QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(client.bytesAvailable(), qint64(0));
        QTRY_COMPARE(primary.connectionCount(), 0);
    }

    void messagesAfterInitReachThePrimary()
    {
        TempHome home;
        SingleApplicationPrivate primary(kGuardMode, uniqueData());
        QCOMPARE(primary.start(false, 1000), SingleApplicationPrivate::Outcome::Primary);
        QSignalSpy started(&primary, &SingleApplicationPrivate::instanceStarted);
        QSignalSpy received(&primary, &SingleApplicationPrivate::receivedMessage);

        QLocalSocket client;
        QVERIFY(sendInit(client, primary,
                         SingleApplicationPrivate::buildInitMessage(
                             primary.blockServerName(),
                             SingleApplicationPrivate::MessageReconnect, 7)));
        QTRY_VERIFY(client.bytesAvailable() > 0);
        client.readAll();
        // Header and body in one go: the primary takes both frames.
        client.write(header(5) + QByteArray("hello"));
        client.flush();
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toUInt(), 7u);
        QCOMPARE(received.at(0).at(1).toByteArray(), QByteArray("hello"));
        QCOMPARE(started.count(), 0);
        // One acknowledgement for the header, one for the body.
        QTRY_COMPARE(client.bytesAvailable(), qint64(2));
        client.readAll();

        // A header whose body never comes in full produces nothing and leaves no entry.
        client.write(header(100) + QByteArray("short"));
        client.flush();
        // The primary acknowledged the header: it has read it and waits for the rest.
        QTRY_COMPARE(client.bytesAvailable(), qint64(1));
        client.disconnectFromServer();
        QTRY_COMPARE(primary.connectionCount(), 0);
        QCOMPARE(received.count(), 1);
    }
};

QY_TEST_MAIN_FUNCTION(TestSingleApplication)
{
    if (qEnvironmentVariableIsSet("QY_GUARD_CHILD"))
        return runChild(argc, argv);
    if (qEnvironmentVariableIsSet("QY_GUARD_PRIMARY"))
        return runPrimary(argc, argv);
    QApplication app(argc, argv);
    TestSingleApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_single_application.moc"
