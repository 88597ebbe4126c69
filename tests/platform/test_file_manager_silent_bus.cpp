#include "platform/FileManager.h"
#include "support/SessionBuses.h"
#include "support/main/TestMain.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

// A session bus that takes the connection and then never answers, as a hung bus daemon does:
// revealing goes on without it. The window that asked stays responsive, and the folders are
// opened once the file manager has had its time.
class TestFileManagerSilentBus : public QObject
{
    Q_OBJECT
    QTemporaryDir mTemp;
    QStringList mOpened;
    // Long enough for any answer the program waits for; it only frees a client that would
    // otherwise wait for the bus for ever.
    static constexpr int kLetGoAfterMs = 60000;
    std::unique_ptr<SilentSessionBus> mBus;

private slots:
    void initTestCase()
    {
        QVERIFY(mTemp.isValid());
        mBus = std::make_unique<SilentSessionBus>(kLetGoAfterMs);
        QVERIFY(mBus->isValid());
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

    void revealKeepsTheGuiThreadFree()
    {
        const QString item = mTemp.filePath(QStringLiteral("designs/rose.pes"));
        int handedOver = 0;
        // An event queued before the call: it is delivered while the answer is awaited.
        bool eventDelivered = false;
        QTimer::singleShot(0, this, [&eventDelivered] { eventDelivered = true; });

        FileManager::reveal({item}, {}, [&handedOver] { ++handedOver; });
        // The call came back while the bus still held the connection, without an answer.
        QVERIFY(!mBus->hasLetGo());
        QCOMPARE(handedOver, 0);
        QVERIFY(mOpened.isEmpty());

        QTRY_VERIFY(eventDelivered);
        QVERIFY(mOpened.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(mOpened, QStringList{mTemp.filePath(QStringLiteral("designs"))},
                                  20000);
        QCOMPARE(handedOver, 1);
        QVERIFY(mBus->connections() >= 1);
        QVERIFY(!mBus->hasLetGo());
    }

    // A later request meets the same silence and is not held up any longer.
    void aSecondRevealOpensTheFolderToo()
    {
        const QString item = mTemp.filePath(QStringLiteral("other/tulip.dst"));
        int handedOver = 0;
        FileManager::reveal({item}, {}, [&handedOver] { ++handedOver; });
        QVERIFY(!mBus->hasLetGo());
        QVERIFY(mOpened.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(mOpened, QStringList{mTemp.filePath(QStringLiteral("other"))},
                                  20000);
        QCOMPARE(handedOver, 1);
    }
};

QY_TEST_MAIN(TestFileManagerSilentBus)
#include "test_file_manager_silent_bus.moc"
