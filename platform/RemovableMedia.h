#pragma once

#include <QString>

// Whether a mounted volume sits on a drive the user can pull out. Read from the kernel's
// view of the block devices (a folder laid out like /sys/class/block) and from where the
// desktop mounts such drives; nothing is opened but small text files.
namespace RemovableMedia {

// True when the block device (a path such as "/dev/sdb1", or its name "sdb1") belongs to a disk
// whose "removable" attribute reads 1. A partition answers for the disk that holds it.
bool isRemovableDevice(const QString& device, const QString& blockRoot = QStringLiteral(
                                                  "/sys/class/block"));

// True for mount points below /media or /run/media, where the desktop mounts plugged-in drives
// (many USB sticks do not call themselves removable).
bool isDesktopMountPoint(const QString& rootPath);

} // namespace RemovableMedia
