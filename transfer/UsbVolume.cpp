#include "transfer/UsbVolume.h"

#include "platform/RemovableMedia.h"

#include <QStorageInfo>

UsbVolume UsbVolume::fromStorage(const QStorageInfo& storage)
{
    UsbVolume volume;
    volume.rootPath = storage.rootPath();
    volume.name = storage.name();
    volume.device = QString::fromLocal8Bit(storage.device());
    volume.fileSystemType = storage.fileSystemType();
    volume.bytesTotal = storage.bytesTotal();
    volume.isValid = storage.isValid();
    volume.isReady = storage.isReady();
    volume.isRoot = storage.isRoot();
    volume.isRemovable = RemovableMedia::isRemovableDevice(volume.device)
        || RemovableMedia::isDesktopMountPoint(volume.rootPath);
    return volume;
}

QList<UsbVolume> UsbVolume::mounted()
{
    QList<UsbVolume> volumes;
    const QList<QStorageInfo> storages = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& storage : storages)
        volumes.append(fromStorage(storage));
    return volumes;
}
