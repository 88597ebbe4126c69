#include "platform/FileManager.h"
#include "support/SessionBuses.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QMutex>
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
    std::unique_ptr<PrivateSessionBus> mBus;

private slots:
    void initTestCase()
    {
#ifndef QY_TEST_HAVE_DBUS
        QSKIP("built without D-Bus");
#else
        QVERIFY(mTemp.isValid());
        mBus = std::make_unique<PrivateSessionBus>();
        if (!mBus->isValid())
            QSKIP(qPrintable(mBus->whyNot()));
        QVERIFY(QDBusConnection::sessionBus().isConnected());
#endif
    }

    void cleanupTestCase() { mBus.reset(); }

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
        int handedOver = 0;
        FileManager::reveal({item}, {}, [&handedOver] { ++handedOver; });
        QVERIFY(mOpened.isEmpty());
        QTRY_COMPARE(held.calls().size(), 1);
        QCOMPARE(held.calls()[0].arguments().value(0).toStringList(),
                 QStringList{QUrl::fromLocalFile(item).toString(QUrl::FullyEncoded)});
        // Handed over only once the file manager has answered.
        QCOMPARE(handedOver, 0);
        held.answer(0, shown);
        QTRY_COMPARE(handedOver, 1);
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
        QStringList handedOver;
        FileManager::reveal({a, b, c}, {}, [this, &handedOver] { handedOver = mOpened; });
        QVERIFY(mOpened.isEmpty());
        const QStringList folders{mTemp.filePath(QStringLiteral("designs")),
                                  mTemp.filePath(QStringLiteral("more"))};
        QTRY_COMPARE(mOpened, folders);
        // Handed over after the folders were opened.
        QCOMPARE(handedOver, folders);
    }
};

QY_TEST_MAIN(TestFileManager)
#include "test_file_manager.moc"
