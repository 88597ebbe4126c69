#pragma once

#include <QByteArray>
#include <QFile>

// Memory figures of the benchmark process, read from the kernel's view of it.
namespace ProcessMemory {

// A field of /proc/self/status ("VmRSS", "VmHWM") in bytes; -1 where it cannot be read.
inline qint64 statusBytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// Starts a new high-water mark of the resident set; false where the kernel does not allow it.
inline bool resetPeakRss()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (!clearRefs.open(QIODevice::WriteOnly))
        return false;
    return clearRefs.write("5") == 1;
}

inline double toMiB(qint64 bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

} // namespace ProcessMemory
