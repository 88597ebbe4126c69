#include "foundation/SystemInquiryLinux.h"

#include "platform/SystemFacts.h"

#include <QFileInfo>

#include <cmath>

SystemInquiryLinux::SystemInquiryLinux(const QString& rootDir) : mRoot(rootDir)
{
    if (!mRoot.endsWith(QLatin1Char('/')))
        mRoot.append(QLatin1Char('/'));
}

QString SystemInquiryLinux::path(const char* relative) const
{
    return mRoot + QLatin1String(relative);
}

QString SystemInquiryLinux::osReleaseValue(const QString& key) const
{
    // The file in /etc takes precedence; /usr/lib holds the vendor's copy.
    QString file = path("etc/os-release");
    if (!QFileInfo::exists(file))
        file = path("usr/lib/os-release");
    return SystemFacts::readOsRelease(file).value(key);
}

QString SystemInquiryLinux::osName()
{
    const QString name = osReleaseValue(QStringLiteral("NAME"));
    return name.isEmpty() ? QStringLiteral("Linux") : name;
}

QString SystemInquiryLinux::osType()
{
    return QStringLiteral("linux");
}

QString SystemInquiryLinux::osVersion()
{
    const QString version = osReleaseValue(QStringLiteral("VERSION_ID"));
    return version.isEmpty() ? QStringLiteral("unknown") : version;
}

QString SystemInquiryLinux::osMainVersion()
{
    return mainVersionOf(osVersion());
}

QString SystemInquiryLinux::loginName()
{
    return SystemFacts::loginName();
}

int SystemInquiryLinux::systemMemoryMB()
{
    return memoryMBFromBytes(SystemFacts::physicalMemoryBytes());
}

QString SystemInquiryLinux::processorName()
{
    return SystemFacts::cpuModelName(path("proc/cpuinfo"));
}

QString SystemInquiryLinux::formFactor()
{
    switch (SystemFacts::powerSupplies(path("sys/class/power_supply"))) {
    case SystemFacts::PowerSupplies::Unavailable:
        return QStringLiteral("unknown");
    case SystemFacts::PowerSupplies::NoSystemBattery:
        return QStringLiteral("desktop");
    case SystemFacts::PowerSupplies::SystemBattery:
        return QStringLiteral("laptop");
    }
    return QStringLiteral("unknown");
}

QString SystemInquiryLinux::cpuArchitecture(bool* translated)
{
    // Linux has no translation layer that the process could detect the way it is meant here.
    if (translated)
        *translated = false;
    return architectureFromMachine(SystemFacts::machineArchitecture());
}

int SystemInquiryLinux::memoryMBFromBytes(qint64 bytes)
{
    if (bytes <= 0)
        return 0;
    const qint64 mebibytes = bytes / 1048576;
    const long gibibytes = std::lround(double(mebibytes) / 1024.0);
    return int(gibibytes * 1024);
}

QString SystemInquiryLinux::architectureFromMachine(const QString& machine)
{
    const QString m = machine.toLower();
    if (m.isEmpty() || m == QLatin1String("x86_64") || m == QLatin1String("amd64") ||
        (m.size() == 4 && m.startsWith(QLatin1Char('i')) && m.endsWith(QLatin1String("86"))))
        return QStringLiteral("intel");
    if (m.startsWith(QLatin1String("arm")) || m.startsWith(QLatin1String("aarch64")))
        return QStringLiteral("arm");
    // Neither family: the machine's own name is more honest than a wrong family.
    return m;
}
