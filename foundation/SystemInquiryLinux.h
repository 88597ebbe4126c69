#pragma once

#include "foundation/SystemInquiry.h"

// The Linux answers: the distribution's os-release file, /proc/cpuinfo, the kernel's list of
// power supplies and a few system calls. All files are read below a root folder, "/" unless
// another one is given.
class SystemInquiryLinux : public SystemInquiry
{
public:
    explicit SystemInquiryLinux(const QString& rootDir = QStringLiteral("/"));

    // The distribution's NAME, "Linux" when it has none.
    QString osName() override;
    QString osType() override;
    // The distribution's VERSION_ID.
    QString osVersion() override;
    QString osMainVersion() override;
    QString loginName() override;
    int systemMemoryMB() override;
    QString processorName() override;
    // A battery that powers the machine itself makes it a laptop.
    QString formFactor() override;
    QString cpuArchitecture(bool* translated) override;

    static int memoryMBFromBytes(qint64 bytes);
    static QString architectureFromMachine(const QString& machine);

private:
    QString path(const char* relative) const;
    QString osReleaseValue(const QString& key) const;

    QString mRoot;
};
