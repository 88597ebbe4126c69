#pragma once

#include <QByteArray>
#include <QString>

// Reads one entry of a ZIP archive without trusting it: the entry is inflated only up to a
// given number of bytes, so an archive whose data holds far more than it declares stops there
// instead of filling the memory. Stored and deflated entries are read; anything else is broken.
class ZipEntryReader
{
public:
    ZipEntryReader() = delete;

    enum class Result
    {
        Ok,
        Missing,
        // The entry holds more than the bound.
        TooLarge,
        Broken,
    };

    // The first file entry named `entryName`, into `data` (cleared first).
    static Result read(const QString& archivePath, const QString& entryName, qint64 maxBytes,
                       QByteArray& data);
};
