#pragma once

#include <QHash>
#include <QString>

// Facts about the running Linux system, read straight from the kernel's and the distribution's
// files and from system calls; no child processes. The file readers take their path so that
// other roots can be read as well.
namespace SystemFacts {

// The KEY=value pairs of an os-release file, values unquoted; empty when it cannot be read.
QHash<QString, QString> readOsRelease(const QString& path);

// The first "model name" entry of a cpuinfo file, trimmed; empty when there is none.
QString cpuModelName(const QString& cpuinfoPath);

enum class PowerSupplies
{
    Unavailable,     // the folder of power supplies cannot be listed
    NoSystemBattery, // mains, UPS or the batteries of attached devices only
    SystemBattery,   // a battery that powers the machine itself
};

// Looks at the entries of a folder laid out like /sys/class/power_supply.
PowerSupplies powerSupplies(const QString& powerSupplyDir);

// Physical memory in bytes; 0 when the system does not tell.
qint64 physicalMemoryBytes();

// The machine field of uname ("x86_64", "aarch64", ...); empty on failure.
QString machineArchitecture();

// The login name of the user who runs the process; empty when it has no password entry.
QString loginName();

} // namespace SystemFacts
