#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

class QStorageInfo;

// What the copy dialog needs to know of one mounted volume. A plain value, so that tests can
// offer folders as volumes.
struct UsbVolume
{
    QString rootPath;
    QString name;
    QString device;
    QByteArray fileSystemType;
    qint64 bytesTotal = 0;
    bool isValid = false;
    bool isReady = false;
    // The volume of the file-system root, which holds the system.
    bool isRoot = false;
    // On a drive the user can pull out, as the kernel or the desktop's mount place tells.
    bool isRemovable = false;

    static UsbVolume fromStorage(const QStorageInfo& storage);
    // Every mounted volume, in the order the system lists them.
    static QList<UsbVolume> mounted();

    bool operator==(const UsbVolume& other) const = default;
};

Q_DECLARE_METATYPE(UsbVolume)
