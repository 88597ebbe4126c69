#include "platform/FileManager.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#if __has_include(<QDBusConnection>)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#define QY_TEST_HAVE_DBUS 1
#endif

#include <memory>

#ifdef QY_TEST_HAVE_DBUS
namespace {

// A file manager that keeps every ShowItems call unanswered until the test answers it. Qt may
// hand it the calls on its own bus thread, hence the lock.
class HeldFileManager : public QDBusVirtualObject
{
public:
    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != QLatin1String("ShowItems"))
            return false;
        QMutexLocker lock(&mMutex);
        mBus = connection;
        mCalls << message;
        return true;
    }
    QList<QDBusMessage> calls() const
    {
        QMutexLocker lock(&mMutex);
        return mCalls;
    }
    void answer(int call, bool ok)
    {
        QMutexLocker lock(&mMutex);
        const QDBusMessage& message = mCalls.at(call);
        mBus.send(ok ? message.createReply()
                     : message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                                QStringLiteral("cannot show")));
    }

private:
    mutable QMutex mMutex;
    QList<QDBusMessage> mCalls;
    QDBusConnection mBus{QString()};
};

} // namespace
#endif

class TestFileManager : public QObject
{
    Q_OBJECT
    QStringList mOpened;
    QTemporaryDir mTemp;
    std::unique_ptr<QProcess> mDaemon;

private slots:
    void initTestCase()
    {
#ifndef QY_TEST_HAVE_DBUS
        QSKIP("built without D-Bus");
#else
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("no dbus-daemon to run a private session bus");
        QVERIFY(mTemp.isValid());
        // A bus of this test alone: it starts no services and reaches no desktop.
        const QString config = mTemp.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:dir=" +
                   QFile::encodeName(mTemp.path()) +
                   "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                   "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                   "<allow own=\"*\"/></policy></busconfig>\n");
        file.close();
        mDaemon = std::make_unique<QProcess>();
        mDaemon->start(daemon, {QStringLiteral("--config-file=") + config,
                                QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                                QStringLiteral("--print-address=1")});
        QVERIFY(mDaemon->waitForStarted());
        QTRY_VERIFY(mDaemon->canReadLine());
        const QByteArray address = mDaemon->readLine().trimmed();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QVERIFY(QDBusConnection::sessionBus().isConnected());
#endif
    }

    void cleanupTestCase()
    {
        if (mDaemon) {
            mDaemon->terminate();
            mDaemon->waitForFinished();
        }
    }

    void init()
    {
        mOpened.clear();
        FileManager::setHooks({nullptr, [this](const QString& folder) {
                                   mOpened << folder;
                                   return true;
                               }});
    }
    void cleanup() { FileManager::setHooks({}); }

    // The GUI thread goes on while the file manager takes its time; the folder opens only
    // when the file manager could not show the items.
    void revealDoesNotWaitForTheAnswer_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("file manager shows the items") << true;
        QTest::newRow("file manager fails") << false;
    }
    void revealDoesNotWaitForTheAnswer()
    {
#ifdef QY_TEST_HAVE_DBUS
        QFETCH(bool, shown);
        QDBusConnection manager =
            QDBusConnection::connectToBus(QString::fromUtf8(qgetenv("DBUS_SESSION_BUS_ADDRESS")),
                                          QStringLiteral("held-file-manager"));
        auto disconnect = qScopeGuard(
            [] { QDBusConnection::disconnectFromBus(QStringLiteral("held-file-manager")); });
        HeldFileManager held;
        QVERIFY(manager.registerVirtualObject(QStringLiteral("/org/freedesktop/FileManager1"),
                                              &held));
        QVERIFY(manager.registerService(QStringLiteral("org.freedesktop.FileManager1")));

        const QString item = mTemp.filePath(QStringLiteral("designs/rose.pes"));
        FileManager::reveal({item});
        QVERIFY(mOpened.isEmpty());
        QTRY_COMPARE(held.calls().size(), 1);
        QCOMPARE(held.calls()[0].arguments().value(0).toStringList(),
                 QStringList{QUrl::fromLocalFile(item).toString(QUrl::FullyEncoded)});
        held.answer(0, shown);
        // A second item that the file manager refuses: once its folder opens, the answer to
        // the first has been handled too.
        const QString other = mTemp.filePath(QStringLiteral("other/tulip.dst"));
        FileManager::reveal({other});
        QTRY_COMPARE(held.calls().size(), 2);
        held.answer(1, false);
        const QString designs = mTemp.filePath(QStringLiteral("designs"));
        const QString others = mTemp.filePath(QStringLiteral("other"));
        QTRY_COMPARE(mOpened.size(), shown ? 1 : 2);
        QCOMPARE(mOpened, (shown ? QStringList{others} : QStringList{designs, others}));
        manager.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        manager.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
#endif
    }

    void noFileManagerOpensTheFolders()
    {
        const QString a = mTemp.filePath(QStringLiteral("designs/a.pes"));
        const QString b = mTemp.filePath(QStringLiteral("designs/b.pes"));
        const QString c = mTemp.filePath(QStringLiteral("more/c.pes"));
        FileManager::reveal({a, b, c});
        QVERIFY(mOpened.isEmpty());
        QTRY_COMPARE(mOpened, (QStringList{mTemp.filePath(QStringLiteral("designs")),
                                           mTemp.filePath(QStringLiteral("more"))}));
    }
};

QY_TEST_MAIN(TestFileManager)
#include "test_file_manager.moc"
