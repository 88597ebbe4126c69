/*
 * Tests the GPU hardware probe and how its result is stored and reported. A fake SystemInquiry
 * supplies fixed OS and memory answers, and a Metrics event observer records every event sent.
 * Each test starts from a fresh home and a reset GpuMetrics singleton, then drives
 * GpuMetrics::start with a probe lambda. It then checks three things: the JSON envelope kept under
 * "hardwareInfo/envelope" in GSettings, whether the probe ran, and which events were sent. Other
 * tests cover the parsing parts directly: GpuInfo vendor naming and JSON, the DRM sysfs probe,
 * HardwareInfoEnvelope::parse, and the memory budgets in the hardware info event.
 */
#include "foundation/GSettings.h"
#include "foundation/GpuInfo.h"
#include "foundation/GpuMetrics.h"
#include "foundation/HardwareInfoEnvelope.h"
#include "foundation/Metrics.h"
#include "foundation/SystemInquiry.h"

#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Fixed system answers for GpuMetrics to read. The two static fields let a test change the OS
// version or memory size before calling start, and init puts them back to "12" and 16384 MB.
class FakeSystem : public SystemInquiry
{
public:
    static inline QString sOsVersion = QStringLiteral("12");
    static inline int sMemoryMb = 16384;
    QString osName() override { return QStringLiteral("Debian GNU/Linux"); }
    QString osType() override { return QStringLiteral("linux"); }
    QString osVersion() override { return sOsVersion; }
    QString osMainVersion() override { return sOsVersion; }
    QString loginName() override { return QStringLiteral("tester"); }
    int systemMemoryMB() override { return sMemoryMb; }
};

// Builds the GpuInfo through fromJson, so test values take the same parsing path as stored
// records. The device id is always 0x1234 and the type is always "discrete".
GpuInfo gpu(bool valid, const QString& name, int vendor, qint64 vram, bool unified = false)
{
    return GpuInfo::fromJson(QJsonObject{{"valid", valid},
                                         {"name", name},
                                         {"vendorId", vendor},
                                         {"deviceId", 0x1234},
                                         {"deviceType", "discrete"},
                                         {"graphicsRamMb", vram},
                                         {"unified", unified}});
}

// The raw stored envelope text, or an empty string when the key is absent.
QString storedEnvelope()
{
    return GSettings().value("hardwareInfo/envelope").toString();
}

// Creates the parent directories first because QFile does not, so nested sysfs-like paths such as
// card0/device/vendor can be written into a bare temporary directory.
void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
}

} // namespace

class TestGpuMetrics : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void vendorName_data();
    void vendorName();
    void jsonRoundTripAndDefaults();
    void probeReadsDrmTree();
    void probeOnHeadlessMachineIsInvalid();
    void envelopeParsing_data();
    void envelopeParsing();
    void firstProbeWritesSentinelThenResult();
    void storedSentinelMeansNoProbe();
    void newSystemVersionProbesAgain();
    void quitDuringProbeClearsSentinel();
    void trackingOffDoesNothing();
    void trackingOffDuringProbeForgetsEverything();
    void invalidResultRemovesEnvelope();
    void budgets_data();
    void budgets();

private:
    // Runs start() with the probe and waits until the result is reported.
    void startAndWait(std::function<GpuInfo()> probe);
    // Every event name and property object the Metrics observer saw, in the order they were sent.
    QList<QPair<QString, QJsonObject>> mEvents;
    std::unique_ptr<TempHome> mHome;
};

void TestGpuMetrics::initTestCase()
{
    // Matches the "appVersion" of 2.4.0 that the envelope tests expect to be written and matched.
    QCoreApplication::setApplicationVersion("2.4.0");
}

void TestGpuMetrics::init()
{
    // The home is replaced before the fake system, statistics flag and Metrics instance are set
    // up, so those settings go into this test's home.
    mHome = std::make_unique<TempHome>();
    FakeSystem::sOsVersion = "12";
    FakeSystem::sMemoryMb = 16384;
    SystemInquiry::overrideInstance(new FakeSystem);
    GSettings()._setSendStatisticsEnabled(true);
    Metrics::createInstance("12345678");
    mEvents.clear();
    // The observer captures this, so cleanup clears it before the fixture moves on to the next
    // test.
    Metrics::setEventObserver([this](const QString& name, const QJsonObject& properties) {
        mEvents.append({name, properties});
    });
    // GpuMetrics is a singleton that outlives each test, so its once-per-launch state must be
    // cleared here. Without this, a start in one test would be ignored because an earlier test
    // already ran.
    GpuMetrics::instance()->resetForTest();
}

void TestGpuMetrics::cleanup()
{
    // Tears down in the reverse order of init, ending with the home that held the settings.
    Metrics::setEventObserver({});
    Metrics::deleteInstance();
    SystemInquiry::overrideInstance(nullptr);
    mHome.reset();
}

void TestGpuMetrics::startAndWait(std::function<GpuInfo()> probe)
{
    // The spy exists before start because start can emit gpuInfoAvailable at once when it answers
    // from a stored record. The isEmpty check then skips the wait in that case.
    QSignalSpy available(GpuMetrics::instance(), &GpuMetrics::gpuInfoAvailable);
    GpuMetrics::instance()->start(std::move(probe));
    if (available.isEmpty())
        QVERIFY(available.wait(5000));
}

void TestGpuMetrics::vendorName_data()
{
    QTest::addColumn<uint>("vendor");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Rows show three rules: a known vendor id wins over the name, a name match is case-sensitive
    // ("geforce" gives Other), and an unknown id with no name gives "Other".
    QTest::newRow("AMD id") << 0x1002u << ""
                            << "AMD";
    QTest::newRow("Apple id") << 0x106Bu << ""
                              << "Apple";
    QTest::newRow("NVIDIA id") << 0x10DEu << ""
                               << "NVIDIA";
    QTest::newRow("id wins over name") << 0x8086u << "Apple M1"
                                       << "Intel";
    QTest::newRow("GeForce name") << 0u << "GeForce GTX 1080"
                                  << "NVIDIA";
    QTest::newRow("name is case-sensitive") << 0u << "geforce"
                                            << "Other";
    QTest::newRow("Radeon name") << 0u << "Radeon Pro"
                                 << "AMD";
    QTest::newRow("Intel name") << 0u << "Intel Iris"
                                << "Intel";
    QTest::newRow("nothing known") << 0x1AF4u << ""
                                   << "Other";
}

void TestGpuMetrics::vendorName()
{
    QFETCH(uint, vendor);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(GpuInfo::vendorName(vendor, name), expected);
}

void TestGpuMetrics::jsonRoundTripAndDefaults()
{
    // An empty object gives the defaults: invalid, "unknown" name and type, vendor 0, and -1 for
    // both RAM fields.
    const GpuInfo empty = GpuInfo::fromJson(QJsonObject());
    QVERIFY(!empty.isValid());
    QCOMPARE(empty.name(), QString("unknown"));
    QCOMPARE(empty.deviceType(), QString("unknown"));
    QCOMPARE(empty.vendorId(), 0u);
    QCOMPARE(empty.graphicsRamMb(), -1ll);
    QCOMPARE(empty.sharedRamMb(), -1ll);
    QVERIFY(!empty.isUnified());

    const GpuInfo full = gpu(true, "Radeon RX", int(0x1002), 8192, true);
    const QJsonObject json = full.toJson();
    // QJsonObject keys come back sorted. sharedRamMb is written even though gpu() never sets it.
    QCOMPARE(json.keys(), QStringList({"deviceId", "deviceType", "graphicsRamMb", "name",
                                       "sharedRamMb", "unified", "valid", "vendorId"}));
    QCOMPARE(GpuInfo::fromJson(json).toJson(), json);
    // A vendor id above the signed range survives the signed JSON form.
    const GpuInfo high = GpuInfo::fromJson(QJsonObject{{"vendorId", -1}});
    QCOMPARE(high.vendorId(), 0xFFFFFFFFu);
    QCOMPARE(high.toJson().value("vendorId").toInt(), -1);
    // A non-numeric RAM value falls back to the -1 default instead of failing.
    QCOMPARE(GpuInfo::fromJson(QJsonObject{{"graphicsRamMb", "many"}}).graphicsRamMb(), -1ll);
}

void TestGpuMetrics::probeReadsDrmTree()
{
    QTemporaryDir dir;
    const QString drm = dir.path() + "/drm";
    writeText(drm + "/card0/device/vendor", "0x1002\n");
    writeText(drm + "/card0/device/device", "0x73bf\n");
    // The VRAM file is in bytes: 17163091968 / 1048576 = exactly 16368 MB, which graphicsRamMb
    // must report.
    writeText(drm + "/card0/device/mem_info_vram_total", "17163091968\n");
    const GpuInfo info = GpuInfo::probeDrm(drm);
    QVERIFY(info.isValid());
    QCOMPARE(info.vendorId(), 0x1002u);
    QCOMPARE(info.deviceId(), 0x73bfu);
    QCOMPARE(info.vendorName(), QString("AMD"));
    QCOMPARE(info.graphicsRamMb(), 16368ll);
    QCOMPARE(info.deviceType(), QString("unknown"));

    // Changing only the vendor id switches the reported device type from "unknown" to "virtual".
    writeText(drm + "/card0/device/vendor", "0x1af4\n");
    QCOMPARE(GpuInfo::probeDrm(drm).deviceType(), QString("virtual"));
}

void TestGpuMetrics::probeOnHeadlessMachineIsInvalid()
{
    QTemporaryDir dir;
    // A DRM root that does not exist gives an invalid result with no RAM figure, as on a machine
    // without a GPU.
    const GpuInfo info = GpuInfo::probeDrm(dir.path() + "/nothing");
    QVERIFY(!info.isValid());
    QCOMPARE(info.graphicsRamMb(), -1ll);
}

void TestGpuMetrics::envelopeParsing_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("hasTuple");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<bool>("validGpu");
    // hasTuple needs a schema, appVersion and osVersion to be present. matches also needs schema
    // number 1 and both versions equal to the current ones. A numeric schema of 2 or the string
    // "1" keeps the tuple but fails the match. validGpu needs a "gpu" object with valid true.
    QTest::newRow("empty") << QByteArray() << false << false << false;
    QTest::newRow("not JSON") << QByteArray("{probe") << false << false << false;
    QTest::newRow("array") << QByteArray("[1]") << false << false << false;
    QTest::newRow("no os version") << QByteArray(R"({"probeSchemaVersion":1,"appVersion":"2.4.0"})")
                                   << false << false << false;
    QTest::newRow("sentinel")
        << QByteArray(
               R"({"probeSchemaVersion":1,"appVersion":"2.4.0","osVersion":"12","probeAttempted":true})")
        << true << true << false;
    QTest::newRow("other schema")
        << QByteArray(R"({"probeSchemaVersion":2,"appVersion":"2.4.0","osVersion":"12"})") << true
        << false << false;
    QTest::newRow("schema not a number")
        << QByteArray(R"({"probeSchemaVersion":"1","appVersion":"2.4.0","osVersion":"12"})") << true
        << false << false;
    QTest::newRow("finished")
        << QByteArray(
               R"({"probeSchemaVersion":1,"appVersion":"2.4.0","osVersion":"12","gpu":{"valid":true}})")
        << true << true << true;
    QTest::newRow("invalid gpu")
        << QByteArray(
               R"({"probeSchemaVersion":1,"appVersion":"2.4.0","osVersion":"12","gpu":{"valid":false}})")
        << true << true << false;
}

void TestGpuMetrics::envelopeParsing()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, hasTuple);
    QFETCH(bool, matches);
    QFETCH(bool, validGpu);
    const HardwareInfoEnvelope envelope = HardwareInfoEnvelope::parse(json);
    QCOMPARE(envelope.hasTuple, hasTuple);
    // Compared against the same app and OS versions that init and initTestCase set up.
    QCOMPARE(envelope.matches("2.4.0", "12"), matches);
    QCOMPARE(envelope.hasValidGpu, validGpu);
}

void TestGpuMetrics::firstProbeWritesSentinelThenResult()
{
    QString seenByProbe;
    // The probe reads the settings while it runs, which shows the sentinel is written before the
    // probe is called.
    startAndWait([&seenByProbe] {
        seenByProbe = storedEnvelope();
        return gpu(true, "GeForce GTX 1080", 0x10DE, 8192);
    });
    // The sentinel holds only the version tuple plus probeAttempted true, with no gpu object.
    QCOMPARE(QJsonDocument::fromJson(seenByProbe.toUtf8()).object(),
             QJsonObject({{"probeSchemaVersion", 1},
                          {"appVersion", "2.4.0"},
                          {"osVersion", "12"},
                          {"probeAttempted", true}}));
    const QJsonObject stored = QJsonDocument::fromJson(storedEnvelope().toUtf8()).object();
    // The default of true makes a missing key fail the check, so the finished record must carry
    // probeAttempted false explicitly.
    QCOMPARE(stored.value("probeAttempted").toBool(true), false);
    QCOMPARE(stored.value("gpu").toObject().value("name").toString(), QString("GeForce GTX 1080"));
    // One start sends two events: the named "qy hardware info" event and a second event with an
    // empty name and the same properties.
    QCOMPARE(mEvents.size(), 2);
    QCOMPARE(mEvents.at(0).first, QString("qy hardware info"));
    QCOMPARE(mEvents.at(0).second.value("gpu name").toString(), QString("GeForce GTX 1080"));
    QCOMPARE(mEvents.at(0).second.value("gpu vendor").toString(), QString("NVIDIA"));
    QCOMPARE(mEvents.at(1).first, QString());
    QCOMPARE(mEvents.at(1).second, mEvents.at(0).second);

    // The next launch answers from the stored record without probing.
    GpuMetrics::instance()->resetForTest();
    mEvents.clear();
    bool probed = false;
    startAndWait([&probed] {
        probed = true;
        return GpuInfo();
    });
    QVERIFY(!probed);
    QCOMPARE(GpuMetrics::instance()->gpuInfo().name(), QString("GeForce GTX 1080"));
    QCOMPARE(mEvents.value(0).second.value("gpu name").toString(), QString("GeForce GTX 1080"));
    // A second start in the same launch does nothing.
    mEvents.clear();
    // No reset this time, so start is already used for this launch and sends nothing.
    GpuMetrics::instance()->start([] { return GpuInfo(); });
    QVERIFY(mEvents.isEmpty());
}

// A stored sentinel that matches the current versions means an earlier probe never finished. Start
// must not probe again, must leave the record untouched, and must report the defaults.
void TestGpuMetrics::storedSentinelMeansNoProbe()
{
    const QString sentinel =
        R"({"appVersion":"2.4.0","osVersion":"12","probeAttempted":true,"probeSchemaVersion":1})";
    GSettings().setValue("hardwareInfo/envelope", sentinel);
    bool probed = false;
    startAndWait([&probed] {
        probed = true;
        return GpuInfo();
    });
    QVERIFY(!probed);
    QCOMPARE(storedEnvelope(), sentinel);
    QCOMPARE(mEvents.value(0).second.value("gpu name").toString(), QString("unknown"));
    QCOMPARE(mEvents.value(0).second.value("gpu vendor").toString(), QString("Other"));
    QCOMPARE(mEvents.value(0).second.value("graphics ram mb").toInt(), -1);
}

void TestGpuMetrics::newSystemVersionProbesAgain()
{
    GSettings().setValue(
        "hardwareInfo/envelope",
        R"({"appVersion":"2.4.0","osVersion":"12","probeAttempted":true,"probeSchemaVersion":1})");
    // The stored tuple says "12", so the mismatch with "13" makes the sentinel stale and a fresh
    // probe runs.
    FakeSystem::sOsVersion = "13";
    bool probed = false;
    startAndWait([&probed] {
        probed = true;
        return gpu(true, "Intel Iris", 0x8086, -1);
    });
    QVERIFY(probed);
    QCOMPARE(QJsonDocument::fromJson(storedEnvelope().toUtf8()).object().value("osVersion"),
             QJsonValue("13"));
}

void TestGpuMetrics::quitDuringProbeClearsSentinel()
{
    // The probe blocks on the semaphore while the test goes on, so the probe runs off the test
    // thread. That keeps it in flight while the sentinel is cleared.
    QSemaphore release;
    QSignalSpy available(GpuMetrics::instance(), &GpuMetrics::gpuInfoAvailable);
    GpuMetrics::instance()->start([&release] {
        release.acquire();
        return GpuInfo();
    });
    QVERIFY(GpuMetrics::instance()->probeInFlight());
    QVERIFY(!storedEnvelope().isEmpty());
    // Removes the whole settings key while the probe is still running, as on quit.
    GpuMetrics::instance()->clearSentinelIfProbeInFlight();
    QVERIFY(!GSettings().contains("hardwareInfo/envelope"));
    release.release();
    // Once released, the probe still finishes and reports its result.
    QVERIFY(available.wait(5000));
    QVERIFY(!GpuMetrics::instance()->probeInFlight());
}

void TestGpuMetrics::trackingOffDoesNothing()
{
    // With tracking off, start returns at once: no probe, no in-flight state and no sentinel.
    Metrics::instance()->setTrackingEnabled(false);
    bool probed = false;
    GpuMetrics::instance()->start([&probed] {
        probed = true;
        return GpuInfo();
    });
    // The probe would be under way from the start on.
    QVERIFY(!GpuMetrics::instance()->probeInFlight());
    QVERIFY(!probed);
    QVERIFY(!GSettings().contains("hardwareInfo/envelope"));
    // Once tracking is on, a later start in the same launch proceeds.
    Metrics::instance()->setTrackingEnabled(true);
    startAndWait([&probed] {
        probed = true;
        return GpuInfo();
    });
    QVERIFY(probed);
}

void TestGpuMetrics::trackingOffDuringProbeForgetsEverything()
{
    QSemaphore release;
    GpuMetrics::instance()->start([&release] {
        release.acquire();
        return gpu(true, "Radeon", 0x1002, 4096);
    });
    // Tracking is turned off while the probe is blocked. When it finishes, its result must be
    // dropped entirely.
    Metrics::instance()->setTrackingEnabled(false);
    release.release();
    // Polls instead of waiting on a signal, then checks that nothing was stored, sent or kept in
    // gpuInfo.
    QTRY_VERIFY(!GpuMetrics::instance()->probeInFlight());
    QVERIFY(!GSettings().contains("hardwareInfo/envelope"));
    QVERIFY(mEvents.isEmpty());
    QVERIFY(!GpuMetrics::instance()->gpuInfo().isValid());
}

void TestGpuMetrics::invalidResultRemovesEnvelope()
{
    // An invalid probe result deletes the sentinel instead of storing a record, but the hardware
    // info event is still sent.
    startAndWait([] { return GpuInfo(); });
    QVERIFY(!GSettings().contains("hardwareInfo/envelope"));
    QCOMPARE(mEvents.value(0).first, QString("qy hardware info"));
}

void TestGpuMetrics::budgets_data()
{
    QTest::addColumn<int>("memory");
    QTest::addColumn<bool>("unified");
    QTest::addColumn<qint64>("vram");
    QTest::addColumn<int>("cpuBudget");
    QTest::addColumn<int>("gpuBudget");
    // The rows fit a CPU budget of three quarters of system memory in GiB: 16384 MB gives 12, 8192
    // MB gives 6, and 2048 MB gives 1.5, rounded to 2. The GPU budget is the CPU budget for
    // unified memory, VRAM in GiB when dedicated (8192 gives 8, 1536 gives 1.5, rounded to 2), and
    // -1 when there is no VRAM figure.
    QTest::newRow("unified") << 16384 << true << qint64(-1) << 12 << 12;
    QTest::newRow("dedicated") << 16384 << false << qint64(8192) << 12 << 8;
    QTest::newRow("no graphics memory") << 8192 << false << qint64(-1) << 6 << -1;
    QTest::newRow("halves round away from zero") << 2048 << false << qint64(1536) << 2 << 2;
}

void TestGpuMetrics::budgets()
{
    QFETCH(int, memory);
    QFETCH(bool, unified);
    QFETCH(qint64, vram);
    QFETCH(int, cpuBudget);
    QFETCH(int, gpuBudget);
    FakeSystem::sMemoryMb = memory;
    // Called directly, without start or the envelope, so only the event building is exercised. It
    // still sends the same pair of events.
    GpuMetrics::submitHardwareInfoEvent(gpu(true, "x", 0, vram, unified));
    QCOMPARE(mEvents.size(), 2);
    const QJsonObject properties = mEvents.first().second;
    QCOMPARE(properties.value("ai budget cpu").toInt(), cpuBudget);
    QCOMPARE(properties.value("ai budget gpu").toInt(), gpuBudget);
    // The unified flag is sent as the number 1 or 0, not as a JSON bool.
    QCOMPARE(properties.value("unified").toInt(), unified ? 1 : 0);
    QCOMPARE(properties.value("system memory").toInt(), memory);
    QCOMPARE(properties.value("os type").toString(), QString("linux"));
}

QY_TEST_GUILESS_MAIN(TestGpuMetrics)
#include "test_gpu_metrics.moc"
