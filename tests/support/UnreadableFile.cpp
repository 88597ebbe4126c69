#include "support/UnreadableFile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Whether opening path for reading fails with EACCES.
bool refusesToBeRead(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EACCES;
}

} // namespace

bool makeUnreadableFile(const QString& path, const QByteArray& content, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        *why = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    file.close();
    if (file.setPermissions(QFile::Permissions()) && refusesToBeRead(path))
        return true;
    QFile::remove(path);
    // Attributes that every Linux kernel has and that are only written to.
    for (const char* attribute : {"/sys/bus/cpu/uevent", "/sys/bus/platform/uevent",
                                  "/sys/bus/cpu/drivers_probe"}) {
        const QString target = QString::fromLatin1(attribute);
        if (!refusesToBeRead(target))
            continue;
        if (QFile::link(target, path) && refusesToBeRead(path))
            return true;
        QFile::remove(path);
    }
    *why = QStringLiteral("this process may read a file without permissions, and no write-only "
                          "kernel attribute refuses it either");
    return false;
}
