#pragma once

#include <QString>

#include <atomic>

// Facts about the machine and the operating system. Nothing is cached: every call asks the
// system again, and no call fails; failures give the documented fallback texts.
class SystemInquiry
{
public:
    virtual QString osName() = 0;
    // A short system tag for usage reports ("linux").
    virtual QString osType() = 0;
    // "unknown" when the system does not tell.
    virtual QString osVersion() = 0;
    virtual QString osMainVersion() = 0;
    // Empty when the user cannot be found.
    virtual QString loginName() = 0;
    // The physical memory rounded to whole gibibytes, in mebibytes.
    virtual int systemMemoryMB() = 0;
    virtual QString processorName() { return QString(); }
    // "laptop", "desktop" or "unknown".
    virtual QString formFactor() { return QStringLiteral("unknown"); }
    // "arm" or "intel". The flag tells whether the process runs under a translation layer.
    virtual QString cpuArchitecture(bool* translated);
    virtual ~SystemInquiry() = default;

    // Name and version separated by one blank.
    QString osString();

    // Deletes the current instance and installs the replacement, which may be null: the next
    // theSystemInquiry() then creates a fresh instance for this platform.
    static void overrideInstance(SystemInquiry* replacement);

    // The leading part of a version that identifies a release: "10.15" of 10.15.7 (the old
    // two-part scheme), "14" of 14.2.1; a version without a dot stays as it is.
    static QString mainVersionOf(const QString& version);

private:
    friend SystemInquiry* theSystemInquiry();
    static std::atomic<SystemInquiry*> mInstance;
};

// The process-wide instance, created on first use and kept until the process ends.
SystemInquiry* theSystemInquiry();
