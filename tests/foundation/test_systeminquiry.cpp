#include "foundation/SystemInquiry.h"
#include "foundation/SystemInquiryLinux.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

namespace {

// Answers nothing of its own, so the base's defaults show.
class BareInquiry : public SystemInquiry
{
public:
    explicit BareInquiry(int* deletions = nullptr) : mDeletions(deletions) {}
    ~BareInquiry() override
    {
        if (mDeletions)
            ++*mDeletions;
    }
    QString osName() override { return QStringLiteral("TestOS"); }
    QString osType() override { return QStringLiteral("test"); }
    QString osVersion() override { return QStringLiteral("14.2.1"); }
    QString osMainVersion() override { return mainVersionOf(osVersion()); }
    QString loginName() override { return QStringLiteral("tester"); }
    int systemMemoryMB() override { return 1024; }

private:
    int* mDeletions;
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestSystemInquiry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void mainVersion_data();
    void mainVersion();
    void memoryRounding_data();
    void memoryRounding();
    void architecture_data();
    void architecture();
    void osRelease_data();
    void osRelease();
    void osReleaseFallsBackToUsrLib();
    void processorName_data();
    void processorName();
    void formFactor_data();
    void formFactor();
    void baseDefaults();
    void instanceIsProcessWide();
    void liveSystemAnswers();
};

void TestSystemInquiry::mainVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");
    QTest::newRow("old two-part scheme") << "10.15.7"
                                         << "10.15";
    QTest::newRow("11.0") << "11.0"
                          << "11";
    QTest::newRow("26.1") << "26.1"
                          << "26";
    QTest::newRow("unknown") << "unknown"
                             << "unknown";
    QTest::newRow("no dot") << "12"
                            << "12";
    QTest::newRow("year-based") << "22.04"
                                << "22";
    QTest::newRow("not a number") << "x.y.z"
                                  << "x.y";
    QTest::newRow("empty second part") << "10..3"
                                       << "10.";
    QTest::newRow("beyond int") << "2147483648.1"
                                << "2147483648.1";
    QTest::newRow("largest int") << "2147483647.1"
                                 << "2147483647";
}

void TestSystemInquiry::mainVersion()
{
    QFETCH(QString, version);
    QFETCH(QString, expected);
    QCOMPARE(SystemInquiry::mainVersionOf(version), expected);
}

void TestSystemInquiry::memoryRounding_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("expected");
    const qint64 gib = qint64(1) << 30;
    QTest::newRow("16 GiB") << qint64(17179869184) << 16384;
    QTest::newRow("8.4 GiB") << qint64(8.4 * double(gib)) << 8192;
    QTest::newRow("8.5 GiB") << qint64(8.5 * double(gib)) << 9216;
    QTest::newRow("just under half") << (8 * gib + gib / 2 - 1) << 8192;
    QTest::newRow("400 MiB") << qint64(400) * 1048576 << 0;
    QTest::newRow("nothing known") << qint64(0) << 0;
    QTest::newRow("negative") << qint64(-4096) << 0;
}

void TestSystemInquiry::memoryRounding()
{
    QFETCH(qint64, bytes);
    QFETCH(int, expected);
    QCOMPARE(SystemInquiryLinux::memoryMBFromBytes(bytes), expected);
}

void TestSystemInquiry::architecture_data()
{
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("expected");
    QTest::newRow("x86_64") << "x86_64"
                            << "intel";
    QTest::newRow("i686") << "i686"
                          << "intel";
    QTest::newRow("i386") << "i386"
                          << "intel";
    QTest::newRow("aarch64") << "aarch64"
                             << "arm";
    QTest::newRow("aarch64_be") << "aarch64_be"
                                << "arm";
    QTest::newRow("armv7l") << "armv7l"
                            << "arm";
    QTest::newRow("nothing") << ""
                             << "intel";
    QTest::newRow("other family") << "riscv64"
                                  << "riscv64";
}

void TestSystemInquiry::architecture()
{
    QFETCH(QString, machine);
    QFETCH(QString, expected);
    QCOMPARE(SystemInquiryLinux::architectureFromMachine(machine), expected);
}

void TestSystemInquiry::osRelease_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("mainVersion");
    QTest::newRow("debian") << QByteArray("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
                                          "NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n"
                                          "ID=debian\n")
                            << "Debian GNU/Linux"
                            << "12"
                            << "12";
    QTest::newRow("unquoted, comments, blanks")
        << QByteArray("# comment\n\n  NAME=Fedora Linux  \nVERSION_ID=39\n") << "Fedora Linux"
        << "39"
        << "39";
    QTest::newRow("single quotes and escapes")
        << QByteArray("NAME='My \"Distro\"'\nVERSION_ID=\"22.04\"\nX=\"a\\\"b\"\n")
        << "My \"Distro\""
        << "22.04"
        << "22";
    QTest::newRow("escaped quote in name")
        << QByteArray("NAME=\"Say \\\"hi\\\"\"\nVERSION_ID=10.15.7\n") << "Say \"hi\""
        << "10.15.7"
        << "10.15";
    QTest::newRow("rolling release")
        << QByteArray("NAME=\"Arch Linux\"\nBUILD_ID=rolling\n") << "Arch Linux"
        << "unknown"
        << "unknown";
    QTest::newRow("empty file") << QByteArray() << "Linux"
                                << "unknown"
                                << "unknown";
    QTest::newRow("windows line ends")
        << QByteArray("NAME=\"Alpine Linux\"\r\nVERSION_ID=3.19.1\r\n") << "Alpine Linux"
        << "3.19.1"
        << "3.19";
    QTest::newRow("utf-8") << QByteArray("NAME=\"D\xc3\xa9"
                                         "bian\"\nVERSION_ID=1\n")
                           << QString::fromUtf8("D\xc3\xa9"
                                                "bian")
                           << "1"
                           << "1";
}

void TestSystemInquiry::osRelease()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(QString, mainVersion);
    TempHome home;
    writeFile(home.filePath("root/etc/os-release"), content);
    SystemInquiryLinux inquiry(home.filePath("root"));
    QCOMPARE(inquiry.osName(), name);
    QCOMPARE(inquiry.osVersion(), version);
    QCOMPARE(inquiry.osMainVersion(), mainVersion);
    QCOMPARE(inquiry.osString(), name + QLatin1Char(' ') + version);
    QCOMPARE(inquiry.osType(), QStringLiteral("linux"));
}

void TestSystemInquiry::osReleaseFallsBackToUsrLib()
{
    TempHome home;
    const QString root = home.filePath("root");
    SystemInquiryLinux inquiry(root);
    QCOMPARE(inquiry.osString(), QStringLiteral("Linux unknown"));

    writeFile(root + "/usr/lib/os-release", "NAME=Vendor\nVERSION_ID=7\n");
    QCOMPARE(inquiry.osString(), QStringLiteral("Vendor 7"));
    // Asked anew on each call, and /etc wins once it exists.
    writeFile(root + "/etc/os-release", "NAME=Local\nVERSION_ID=8\n");
    QCOMPARE(inquiry.osString(), QStringLiteral("Local 8"));
}

void TestSystemInquiry::processorName_data()
{
    QTest::addColumn<QByteArray>("cpuinfo");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two processors")
        << QByteArray("processor\t: 0\nvendor_id\t: GenuineIntel\n"
                      "model name\t: Intel(R) Core(TM) i7-8650U CPU @ 1.90GHz  \n\n"
                      "processor\t: 1\nmodel name\t: Other\n")
        << "Intel(R) Core(TM) i7-8650U CPU @ 1.90GHz";
    QTest::newRow("colon in value")
        << QByteArray("model name : AMD Ryzen: 7 5800X\n") << "AMD Ryzen: 7 5800X";
    QTest::newRow("no model name") << QByteArray("processor\t: 0\nBogoMIPS\t: 48.00\n") << "";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestSystemInquiry::processorName()
{
    QFETCH(QByteArray, cpuinfo);
    QFETCH(QString, expected);
    TempHome home;
    writeFile(home.filePath("root/proc/cpuinfo"), cpuinfo);
    QCOMPARE(SystemInquiryLinux(home.filePath("root")).processorName(), expected);
}

void TestSystemInquiry::formFactor_data()
{
    // Each supply is "name:type" or "name:type:scope".
    QTest::addColumn<QStringList>("supplies");
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no power-supply folder") << QStringList{} << false << "unknown";
    QTest::newRow("no supplies") << QStringList{} << true << "desktop";
    QTest::newRow("mains only") << QStringList{"AC:Mains"} << true << "desktop";
    QTest::newRow("ups only") << QStringList{"ups0:UPS"} << true << "desktop";
    QTest::newRow("internal battery")
        << QStringList{"AC:Mains", "BAT0:Battery"} << true << "laptop";
    QTest::newRow("system scope") << QStringList{"BAT1:Battery:System"} << true << "laptop";
    QTest::newRow("mouse battery only")
        << QStringList{"hidpp_battery_0:Battery:Device"} << true << "desktop";
    QTest::newRow("mouse and internal battery")
        << QStringList{"hidpp_battery_0:Battery:Device", "BAT0:Battery"} << true << "laptop";
    QTest::newRow("type with trailing newline")
        << QStringList{"BAT0:Battery\n"} << true << "laptop";
    QTest::newRow("entry without type file") << QStringList{"odd:"} << true << "desktop";
}

void TestSystemInquiry::formFactor()
{
    QFETCH(QStringList, supplies);
    QFETCH(bool, folderExists);
    QFETCH(QString, expected);
    TempHome home;
    const QString root = home.filePath("root");
    const QString folder = root + "/sys/class/power_supply";
    if (folderExists)
        QVERIFY(QDir().mkpath(folder));
    for (const QString& supply : supplies) {
        const QStringList parts = supply.split(QLatin1Char(':'));
        const QString dir = folder + QLatin1Char('/') + parts.at(0);
        QVERIFY(QDir().mkpath(dir));
        if (!parts.at(1).isEmpty())
            writeFile(dir + "/type", parts.at(1).toUtf8() + "\n");
        if (parts.size() > 2)
            writeFile(dir + "/scope", parts.at(2).toUtf8() + "\n");
    }
    QCOMPARE(SystemInquiryLinux(root).formFactor(), expected);
}

void TestSystemInquiry::baseDefaults()
{
    BareInquiry bare;
    QCOMPARE(bare.processorName(), QString());
    QCOMPARE(bare.formFactor(), QStringLiteral("unknown"));
    bool translated = true;
    QCOMPARE(bare.cpuArchitecture(&translated), QStringLiteral("intel"));
    QCOMPARE(translated, false);
    QCOMPARE(bare.cpuArchitecture(nullptr), QStringLiteral("intel"));
    QCOMPARE(bare.osString(), QStringLiteral("TestOS 14.2.1"));
    QCOMPARE(bare.osMainVersion(), QStringLiteral("14"));
}

void TestSystemInquiry::instanceIsProcessWide()
{
    SystemInquiry* first = theSystemInquiry();
    QVERIFY(first);
    QVERIFY(dynamic_cast<SystemInquiryLinux*>(first));
    QCOMPARE(theSystemInquiry(), first);

    int deletions = 0;
    auto* replacement = new BareInquiry(&deletions);
    SystemInquiry::overrideInstance(replacement);
    QCOMPARE(theSystemInquiry(), replacement);
    QCOMPARE(theSystemInquiry()->osName(), QStringLiteral("TestOS"));

    SystemInquiry::overrideInstance(nullptr);
    QCOMPARE(deletions, 1);
    SystemInquiry* fresh = theSystemInquiry();
    QVERIFY(dynamic_cast<SystemInquiryLinux*>(fresh));
}

void TestSystemInquiry::liveSystemAnswers()
{
    SystemInquiryLinux inquiry;
    const int memory = inquiry.systemMemoryMB();
    QVERIFY(memory >= 0);
    QCOMPARE(memory % 1024, 0);
    // The kernel's own account of the memory, read another way than the code reads it.
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = meminfo.readLine().simplified().split(' ');
        QCOMPARE(fields.value(0), QByteArray("MemTotal:"));
        QCOMPARE(fields.value(2), QByteArray("kB"));
        QCOMPARE(memory,
                 SystemInquiryLinux::memoryMBFromBytes(fields.value(1).toLongLong() * 1024));
        QVERIFY(memory > 0);
    }

    // The login name as the system's own tool prints it.
    QProcess id;
    id.start(QStringLiteral("id"), {QStringLiteral("-un")});
    if (id.waitForFinished(10000) && id.exitCode() == 0)
        QCOMPARE(inquiry.loginName(), QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed());
    else
        QVERIFY(!inquiry.loginName().isEmpty() || !getpwuid(getuid()));

    bool translated = true;
    const QString arch = inquiry.cpuArchitecture(&translated);
    QVERIFY(!arch.isEmpty());
    QCOMPARE(translated, false);
#if defined(__x86_64__) || defined(__i386__)
    QCOMPARE(arch, QStringLiteral("intel"));
#elif defined(__aarch64__) || defined(__arm__)
    QCOMPARE(arch, QStringLiteral("arm"));
#endif
    QVERIFY(QStringList({"laptop", "desktop", "unknown"}).contains(inquiry.formFactor()));
    QVERIFY(!inquiry.osVersion().isEmpty());
}

QY_TEST_GUILESS_MAIN(TestSystemInquiry)
#include "test_systeminquiry.moc"
