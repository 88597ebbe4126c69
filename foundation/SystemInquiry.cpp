#include "foundation/SystemInquiry.h"

#include "foundation/SystemInquiryLinux.h"

#include <QStringList>

std::atomic<SystemInquiry*> SystemInquiry::mInstance{nullptr};

QString SystemInquiry::cpuArchitecture(bool* translated)
{
    if (translated)
        *translated = false;
    return QStringLiteral("intel");
}

QString SystemInquiry::osString()
{
    return QStringLiteral("%1 %2").arg(osName(), osVersion());
}

void SystemInquiry::overrideInstance(SystemInquiry* replacement)
{
    delete mInstance.exchange(replacement);
}

QString SystemInquiry::mainVersionOf(const QString& version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return version;
    bool ok = false;
    const int major = parts.at(0).toInt(&ok, 10);
    if (ok && major >= 11)
        return parts.at(0);
    return QStringLiteral("%1.%2").arg(parts.at(0), parts.at(1));
}

SystemInquiry* theSystemInquiry()
{
    SystemInquiry* current = SystemInquiry::mInstance.load(std::memory_order_acquire);
    if (current)
        return current;
    SystemInquiry* fresh = new SystemInquiryLinux();
    // Two threads racing at start-up: the first one's instance wins, the other is dropped.
    if (SystemInquiry::mInstance.compare_exchange_strong(current, fresh, std::memory_order_acq_rel))
        return fresh;
    delete fresh;
    return current;
}
