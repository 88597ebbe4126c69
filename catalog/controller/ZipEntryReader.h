#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Reads one entry of a ZIP archive without trusting it: the entry is inflated only up to a
// given number of bytes, so an archive whose data holds far more than it declares stops there,
// and a piece at a time, so that memory follows what was really inflated, never the claim.
// Stored and deflated entries are read; anything else is broken, and so is an entry whose data
// does not match its checksum.
class ZipEntryReader
{
public:
    ZipEntryReader() = delete;

    enum class Result
    {
        Ok,
        // The archive's directory, read whole, names no such entry.
        Missing,
        // The entry holds more than the bound.
        TooLarge,
        // The archive is cut short or damaged where the entry or the directory lies.
        Broken,
        // The sink stopped the read.
        Refused,
    };

    // Takes the entry's data a piece at a time, in order; false stops the read.
    using Sink = std::function<bool(const char* piece, qint64 size)>;

    // The first file entry named `entryName`, handed to `take` as it is inflated.
    static Result read(const QString& archivePath, const QString& entryName, qint64 maxBytes,
                       const Sink& take);
    // Whether the archive's directory names the entry (Ok), names no such entry (Missing), or
    // cannot be read whole (Broken); nothing is inflated.
    static Result find(const QString& archivePath, const QString& entryName);
};
