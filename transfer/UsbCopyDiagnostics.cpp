#include "transfer/UsbCopyDiagnostics.h"

#include "foundation/FileTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

const QString UsbCopyDiagnostics::kProbeTemplate = QStringLiteral(".QuilloryOrganizer-probe-XXXXXX");
const QString UsbCopyDiagnostics::kCopyTemplate = QStringLiteral(".QuilloryOrganizer-copy-XXXXXX");

namespace {

constexpr qint64 kChunkBytes = 65536;

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// A write that stops short without an error, as on a full FAT stick, is tried again for the
// rest: the second attempt fails with the reason. When even that sets no error, the drive took
// no more bytes, which means it is full.
bool writeAll(QFileDevice& file, const QByteArray& bytes, QString* error)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            setError(error, file.error() == QFileDevice::NoError ? qt_error_string(ENOSPC)
                                                                 : file.errorString());
            return false;
        }
        done += written;
    }
    return true;
}

} // namespace

UsbCopyDiagnostics::VolumeFacts UsbCopyDiagnostics::volumeFacts(const QString& path)
{
    const QStorageInfo volume(path);
    VolumeFacts facts;
    facts.isValid = volume.isValid();
    facts.isReady = volume.isReady();
    facts.isReadOnly = volume.isReadOnly();
    facts.bytesAvailable = volume.bytesAvailable();
    return facts;
}

qint64 UsbCopyDiagnostics::bytesNeeded(const QList<CopyItem>& items)
{
    // Each copy is complete beside the file it replaces before the rename frees the old one,
    // so what counts is the highest point on the way, not only the change at the end.
    qint64 added = 0;
    qint64 peak = 0;
    for (const CopyItem& item : items) {
        peak = std::max(peak, added + item.sourceBytes);
        added += item.sourceBytes - item.replacedBytes;
    }
    return peak;
}

UsbCopyDiagnostics::FailureReason UsbCopyDiagnostics::classifyPreflight(const VolumeFacts& facts,
                                                                        qint64 bytesNeeded,
                                                                        bool probeSucceeded)
{
    if (!facts.isValid || !facts.isReady)
        return FailureReason::VolumeGone;
    if (facts.isReadOnly)
        return FailureReason::VolumeReadOnly;
    if (bytesNeeded > facts.bytesAvailable)
        return FailureReason::InsufficientSpace;
    if (probeSucceeded)
        return FailureReason::None;
    // A full drive whose files are all replaced by files of equal size needs nothing more,
    // yet the probe cannot write there.
    if (facts.bytesAvailable == 0)
        return FailureReason::InsufficientSpace;
    return FailureReason::WriteBlocked;
}

QString UsbCopyDiagnostics::reasonKey(FailureReason reason)
{
    switch (reason) {
    case FailureReason::SourceMissing: return QStringLiteral("source missing");
    case FailureReason::VolumeGone: return QStringLiteral("volume gone");
    case FailureReason::VolumeReadOnly: return QStringLiteral("volume read only");
    case FailureReason::InsufficientSpace: return QStringLiteral("insufficient space");
    case FailureReason::WriteBlocked: return QStringLiteral("write blocked");
    default: return QStringLiteral("unknown");
    }
}

bool UsbCopyDiagnostics::probeVolumeWritable(const QString& folder, QString* error)
{
    setError(error, QString());
    QTemporaryFile probe(QDir(folder).filePath(kProbeTemplate));
    probe.setAutoRemove(true);
    if (!probe.open()) {
        setError(error, probe.errorString());
        return false;
    }
    const QByteArray bytes("Quillory");
    if (probe.write(bytes) != bytes.size() || !probe.flush()) {
        setError(error, probe.errorString());
        return false;
    }
    return true;
}

bool UsbCopyDiagnostics::isSameFile(const QString& a, const QString& b)
{
    const QString first = QFileInfo(a).canonicalFilePath();
    if (first.isEmpty())
        return false;
    return first == QFileInfo(b).canonicalFilePath();
}

bool UsbCopyDiagnostics::copyFileSafely(const QString& source, const QString& target,
                                        QString* error)
{
    setError(error, QString());
    const QString folder = QFileInfo(target).absolutePath();
    QTemporaryFile temporary(QDir(folder).filePath(kCopyTemplate));
    temporary.setAutoRemove(true);
    // Unbuffered, so every write reaches the drive at once and a short one is seen where it
    // happens (a buffered tail would fail later in flush without a reason).
    if (!static_cast<QFile&>(temporary).open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        setError(error, temporary.errorString());
        return false;
    }
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        setError(error, input.errorString());
        return false;
    }
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(kChunkBytes);
        if (chunk.isEmpty()) {
            setError(error, input.errorString());
            return false;
        }
        if (!writeAll(temporary, chunk, error))
            return false;
    }
    input.close();
    if (!temporary.flush()) {
        setError(error, temporary.errorString());
        return false;
    }
    // Sticks are pulled without warning: the bytes must be on the drive before the name
    // points at them.
    if (::fsync(temporary.handle()) != 0) {
        setError(error, qt_error_string(errno));
        return false;
    }
    const QString temporaryPath = temporary.fileName();
    temporary.close();

    // rename(2) replaces an existing target in one step, so the old file stays readable under
    // its name until the complete copy takes its place; removing it first would lose it when
    // the rename then fails.
    if (::rename(QFile::encodeName(temporaryPath).constData(),
                 QFile::encodeName(target).constData())
        != 0) {
        setError(error, qt_error_string(errno));
        return false; // the temporary file goes with `temporary`
    }
    temporary.setAutoRemove(false);
    FileTools::syncFolder(folder);
    QFile::setPermissions(target, QFileInfo(source).permissions());
    return true;
}
