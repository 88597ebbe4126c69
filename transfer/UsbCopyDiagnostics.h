#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// The decisions behind copying designs to a removable drive: what the target volume reports,
// whether a planned copy fits and can be written, the one reason that explains a failure, and
// a copy of one file that never shows a half-written file under its final name. Stateless; it
// shows no message.
class UsbCopyDiagnostics
{
public:
    UsbCopyDiagnostics() = delete;

    enum class FailureReason
    {
        None = 0,
        SourceMissing = 1,
        VolumeGone = 2,
        VolumeReadOnly = 3,
        InsufficientSpace = 4,
        WriteBlocked = 5,
        CopyFailed = 6,
    };

    struct VolumeFacts
    {
        bool isValid = false;
        bool isReady = false;
        bool isReadOnly = false;
        qint64 bytesAvailable = 0;
    };

    struct CopyItem
    {
        qint64 sourceBytes = 0;
        // The size of the file that the copy replaces, 0 when there is none.
        qint64 replacedBytes = 0;
    };

    static VolumeFacts volumeFacts(const QString& path);
    // Free bytes the planned copies need, taken in order: each new file is written in full
    // beside the one it replaces, which is freed only afterwards (and then makes room for the
    // copies that follow).
    static qint64 bytesNeeded(const QList<CopyItem>& items);
    static FailureReason classifyPreflight(const VolumeFacts& facts, qint64 bytesNeeded,
                                           bool probeSucceeded);
    // The fixed key of a reason for usage metrics.
    static QString reasonKey(FailureReason reason);
    // Whether a test file can be created, written and flushed in the folder; the test file is
    // gone afterwards.
    static bool probeVolumeWritable(const QString& folder, QString* error = nullptr);
    static bool isSameFile(const QString& a, const QString& b);
    // Copies through a temporary file in the target's folder that is synced and then renamed
    // over the target in one step: the target is either the old file or the complete copy,
    // and on any failure the old file stays as it was and no temporary file is left behind.
    static bool copyFileSafely(const QString& source, const QString& target,
                               QString* error = nullptr);

    static const QString kProbeTemplate;
    static const QString kCopyTemplate;
};

Q_DECLARE_METATYPE(UsbCopyDiagnostics::FailureReason)
Q_DECLARE_METATYPE(UsbCopyDiagnostics::VolumeFacts)
