#include "platform/SystemFacts.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <vector>

namespace SystemFacts {

namespace {

QByteArray readSmallFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // Files below /proc and /sys report a size of 0; readAll reads them up to their end.
    return file.readAll();
}

// Shell-style quoting as the os-release format allows it: double quotes with backslash
// escapes, or single quotes taken literally.
QString unquote(const QString& raw)
{
    if (raw.size() >= 2 && raw.front() == raw.back()) {
        const QChar quote = raw.front();
        if (quote == QLatin1Char('\''))
            return raw.mid(1, raw.size() - 2);
        if (quote == QLatin1Char('"')) {
            const QString inner = raw.mid(1, raw.size() - 2);
            QString out;
            out.reserve(inner.size());
            for (qsizetype i = 0; i < inner.size(); ++i) {
                if (inner.at(i) == QLatin1Char('\\') && i + 1 < inner.size())
                    ++i;
                out.append(inner.at(i));
            }
            return out;
        }
    }
    return raw;
}

} // namespace

QHash<QString, QString> readOsRelease(const QString& path)
{
    QHash<QString, QString> values;
    const QString text = QString::fromUtf8(readSmallFile(path));
    for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        values.insert(line.left(equals).trimmed(), unquote(line.mid(equals + 1).trimmed()));
    }
    return values;
}

QString cpuModelName(const QString& cpuinfoPath)
{
    const QString text = QString::fromUtf8(readSmallFile(cpuinfoPath));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        if (line.left(colon).trimmed() == QLatin1String("model name"))
            return line.mid(colon + 1).trimmed();
    }
    return QString();
}

PowerSupplies powerSupplies(const QString& powerSupplyDir)
{
    QDir dir(powerSupplyDir);
    if (!dir.exists() || !dir.isReadable())
        return PowerSupplies::Unavailable;
    // Entries are symbolic links to device folders; Dirs follows them.
    const QStringList entries = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        const QString base = dir.filePath(entry) + QLatin1Char('/');
        const QByteArray type = readSmallFile(base + QLatin1String("type")).trimmed();
        if (type != "Battery")
            continue;
        // Wireless mice and keyboards report their batteries with the scope "Device"; a battery
        // without a scope, or with the scope "System", powers the machine.
        const QByteArray scope = readSmallFile(base + QLatin1String("scope")).trimmed();
        if (scope != "Device")
            return PowerSupplies::SystemBattery;
    }
    return PowerSupplies::NoSystemBattery;
}

qint64 physicalMemoryBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return qint64(pages) * qint64(pageSize);
}

QString machineArchitecture()
{
    struct utsname names;
    if (uname(&names) != 0)
        return QString();
    return QString::fromLatin1(names.machine).trimmed();
}

QString loginName()
{
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (bufferSize <= 0)
        bufferSize = 16384;
    std::vector<char> buffer(static_cast<size_t>(bufferSize));
    struct passwd entry;
    struct passwd* result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || !result)
        return QString();
    return QString::fromLocal8Bit(result->pw_name).trimmed();
}

} // namespace SystemFacts
