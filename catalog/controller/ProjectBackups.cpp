#include "catalog/controller/ProjectController.h"
#include "catalog/controller/ProjectControllerShared.h"
#include "catalog/controller/ZipEntryReader.h"

#include "catalog/CatalogSnapshot.h"
#include "catalog/DataModelReader.h"
#include "catalog/DataModelWriter.h"
#include "catalog/MetaDataUpdater.h"
#include "catalog/Project.h"
#include "foundation/Error.h"
#include "foundation/FileTools.h"
#include "foundation/GDebug.h"
#include "foundation/PausePoints.h"
#include "properties/GUndoStack.h"
#include "properties/PropertyTextSourceBuffer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QVersionNumber>

#include <private/qzipreader_p.h>
#include <private/qzipwriter_p.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <optional>

using namespace ProjectControllerShared;

namespace {

const QString kCatalogEntry = QStringLiteral("quillory-organizer.qkl");
const QString kLegacyEntry = QStringLiteral("quillory-organizer.xml");
constexpr int kLargestRestoredSchema = 1;

QString notABackup()
{
    return ProjectController::tr("Backup file is not a valid QuilloryOrganizer backup.");
}

QString damagedBackup()
{
    //: The backup archive was cut short (a copy or download that did not finish) or its
    //: contents are corrupted.
    return ProjectController::tr("Backup file is damaged.");
}

// The ZIP reader takes a file that is no archive at all for an archive without entries.
bool looksLikeZip(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray magic = file.read(4);
    return magic == QByteArray("PK\x03\x04", 4) || magic == QByteArray("PK\x05\x06", 4);
}

// The part of a backup's catalog that tells what it is: after a byte-order mark and white space,
// a text catalog's header line, or the start of an XML one; empty when nothing follows.
QByteArrayView backupHead(QByteArrayView bytes)
{
    qsizetype start = 0;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        start = 3;
    while (start < bytes.size()) {
        const uchar c = uchar(bytes.at(start));
        if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0)
            ++start;
        else
            break;
    }
    const QByteArrayView content = bytes.sliced(start);
    if (content.startsWith('!')) {
        const qsizetype lineEnd = content.indexOf('\n');
        return lineEnd < 0 ? content : content.first(lineEnd + 1);
    }
    return content.first(std::min<qsizetype>(content.size(), 512));
}

// Removes a file when it goes out of scope, unless told to keep it.
class RemoveOnExit
{
public:
    explicit RemoveOnExit(const QString& path) : mPath(path) {}
    ~RemoveOnExit()
    {
        if (!mPath.isEmpty())
            QFile::remove(mPath);
    }
    // The file stays after all.
    void keep() { mPath.clear(); }
    RemoveOnExit(const RemoveOnExit&) = delete;
    RemoveOnExit& operator=(const RemoveOnExit&) = delete;

private:
    QString mPath;
};

// What the backup archive holds for the catalog. Runs off the GUI thread: no texts here.
struct BackupRead
{
    enum Outcome
    {
        Read,
        Unreadable,
        NoCatalog,
        // Cut short, or the catalog's data does not read back as it was packed.
        Damaged,
        NotABackup,
        TooLarge,
        NoCopy,
    };
    Outcome outcome = Unreadable;
    // The head of the catalog, for the check of what it is (see backupHead).
    QByteArray payload;
    // The catalog in a temporary file of its own, for the catalog reader, which reads files.
    QString copyPath;
    // The size the entry claims, when it is beyond the bound.
    qint64 claimedBytes = 0;
    // The system's reason when the copy cannot be made.
    QString copyProblem;
};

// Why a file could not be made or written: the file's own account, or the system's error
// number where the file has none.
QString systemReason(const QFileDevice& file, int systemError)
{
    const QString reason = file.errorString();
    if (file.error() != QFileDevice::NoError && !reason.isEmpty()
        && reason != QLatin1String("Unknown error"))
        return reason;
    return qt_error_string(systemError);
}

// Enough of the catalog's start for the header line of any catalog this program writes.
constexpr qsizetype kHeadBytes = 64 * 1024;

BackupRead readBackupPayload(const QString& archivePath)
{
    BackupRead read;
    if (!QFileInfo(archivePath).isFile())
        return read;
    QZipReader zip(archivePath);
    // The directory of the archive is read on first use; only then is a broken one known.
    const QList<QZipReader::FileInfo> entries = zip.fileInfoList();
    if (!zip.isReadable() || zip.status() != QZipReader::NoError || !looksLikeZip(archivePath))
        return read;

    // A backup holds one catalog. With more, which of them is meant is unknown: the archive
    // is no backup this program wrote.
    QList<QZipReader::FileInfo> catalogs;
    for (const QZipReader::FileInfo& entry : entries) {
        if (entry.isFile && (entry.filePath == kCatalogEntry || entry.filePath == kLegacyEntry))
            catalogs.append(entry);
    }
    if (catalogs.isEmpty()) {
        // An archive cut short has lost its directory, which lies at its end: the ZIP reader
        // then lists nothing, as for an archive that holds no catalog.
        read.outcome = ZipEntryReader::find(archivePath, kCatalogEntry)
                               == ZipEntryReader::Result::Missing
                           ? BackupRead::NoCatalog
                           : BackupRead::Damaged;
        return read;
    }
    if (catalogs.size() > 1) {
        GDebug(kProjectControllerFacility, GDebug::Warning)
            << "restore refused: the backup holds" << catalogs.size() << "catalog entries";
        read.outcome = BackupRead::NotABackup;
        return read;
    }

    // The entry is outside input: its declared size is checked before anything is inflated,
    // and it is a claim too: inflating stops as soon as the data holds more than it.
    const QZipReader::FileInfo& entry = catalogs.first();
    if (entry.size < 0 || entry.size > ProjectController::kMaxBackupEntrySize) {
        GDebug(kProjectControllerFacility, GDebug::Warning)
            << "restore refused: the catalog entry claims" << entry.size
            << "bytes, beyond the bound of" << ProjectController::kMaxBackupEntrySize;
        read.outcome = BackupRead::TooLarge;
        read.claimedBytes = entry.size;
        return read;
    }

    // The catalog goes straight into the copy as it is inflated: memory follows a piece of
    // it, whatever the entry claims or holds.
    QTemporaryFile copy;
    copy.setAutoRemove(false);
    if (!copy.open()) {
        read.outcome = BackupRead::NoCopy;
        read.copyProblem = systemReason(copy, errno);
        return read;
    }
    RemoveOnExit removeCopy(copy.fileName());
    qint64 copied = 0;
    const ZipEntryReader::Result result = ZipEntryReader::read(
        archivePath, entry.filePath, entry.size, [&](const char* piece, qint64 size) {
            if (read.payload.size() < kHeadBytes)
                read.payload.append(piece, std::min<qint64>(size, kHeadBytes - read.payload.size()));
            copied += size;
            if (copy.write(piece, size) == size)
                return true;
            read.copyProblem = systemReason(copy, errno);
            return false;
        });
    if (result == ZipEntryReader::Result::Ok && !copy.flush())
        read.copyProblem = systemReason(copy, errno);
    switch (result) {
    case ZipEntryReader::Result::Ok:
    case ZipEntryReader::Result::Refused:
        break;
    case ZipEntryReader::Result::Missing:
    case ZipEntryReader::Result::TooLarge:
    case ZipEntryReader::Result::Broken:
        GDebug(kProjectControllerFacility, GDebug::Warning)
            << "restore refused: the catalog entry is cut short, damaged or holds more than the"
            << entry.size << "bytes it claims";
        read.outcome = BackupRead::Damaged;
        read.payload.clear();
        return read;
    }
    if (!read.copyProblem.isEmpty()) {
        read.outcome = BackupRead::NoCopy;
        read.payload.clear();
        return read;
    }
    if (copied == 0) {
        read.outcome = BackupRead::NoCatalog;
        return read;
    }
    copy.close();
    removeCopy.keep();
    read.copyPath = copy.fileName();
    read.outcome = BackupRead::Read;
    // The catalog is read from the copy: only the head is kept, for the check of what it is.
    read.payload = backupHead(read.payload).toByteArray();
    return read;
}

// What became of a backup written beside the window. Made off the GUI thread: no texts here.
struct BackupWrite
{
    enum Outcome
    {
        Written,
        TooLarge,
        NotBuilt,
        NotWritten,
    };
    Outcome outcome = Written;
    qint64 catalogBytes = 0;
    int zipStatus = 0;
    // The writer's or the system's reason when the catalog's text or the file was not written.
    QString reason;
};

// Makes the catalog's text, the archive around it, and writes it; on any thread.
BackupWrite writeBackup(const QString& archivePath, const std::function<QByteArray()>& makeCatalog,
                        const CatalogWriter::WriteFunction& write)
{
    BackupWrite result;
    // The archive is built in memory and written in one checked, atomic step: a full disk or a
    // short write is a failure, and no partial archive is left behind.
    QByteArray archive;
    try {
        const QByteArray catalog = makeCatalog();
        result.catalogBytes = catalog.size();
        // A backup the restore would refuse is not written: the user learns of the bound now,
        // while the catalog is still at hand.
        if (catalog.size() > ProjectController::kMaxBackupEntrySize) {
            result.outcome = BackupWrite::TooLarge;
            return result;
        }
        QBuffer buffer(&archive);
        buffer.open(QIODevice::WriteOnly);
        QZipWriter zip(&buffer);
        zip.addFile(kCatalogEntry, catalog);
        zip.close();
        if (zip.status() != QZipWriter::NoError) {
            result.outcome = BackupWrite::NotBuilt;
            result.zipStatus = int(zip.status());
            return result;
        }
    } catch (const Error& e) {
        result.outcome = BackupWrite::NotWritten;
        result.reason = e.toString();
        return result;
    }
    QDir().mkpath(QFileInfo(archivePath).absolutePath());
    try {
        write(archivePath, archive);
    } catch (const Error& e) {
        result.outcome = BackupWrite::NotWritten;
        result.reason = e.toString();
    }
    return result;
}

} // namespace

QString ProjectController::backupProject(const QString& archivePath)
{
    // The backup's copy is taken at once, with every edit made before it was asked for. The
    // library's file gets them too, written beside the window as the autosave writes them, once
    // the backup is written: the two copies, and their texts, do not stand side by side, and
    // the second finds the memory the first gave back.
    const QString problem = exportBackup(archivePath);
    saveProjectInBackground();
    return problem;
}

void ProjectController::setBackupWriteFunction(CatalogWriter::WriteFunction write)
{
    mBackupWrite = std::move(write);
}

QString ProjectController::backupSizeProblem(qint64 catalogBytes)
{
    if (catalogBytes <= kMaxBackupEntrySize)
        return QString();
    const QLocale locale;
    return tr("The library's data is %1, more than the %2 a backup can hold.")
        .arg(locale.formattedDataSize(catalogBytes), locale.formattedDataSize(kMaxBackupEntrySize, 0));
}

QString ProjectController::exportBackup(const QString& archivePath)
{
    // The catalog is copied here, as the autosave copies it; its text, the check of its size,
    // the archive and the write are made on another thread, the window painting meanwhile.
    // A catalog the copy cannot carry has its text made here.
    std::function<QByteArray()> catalog;
    if (std::shared_ptr<const CatalogSnapshot> snapshot =
            CatalogSnapshot::take(*mProject, mSnapshotMemory)) {
        // About the size of the catalog file.
        const qsizetype expected =
            qsizetype(std::max<qint64>(0, QFileInfo(mProjectFilePath).size()));
        catalog = [snapshot = std::move(snapshot), expected] {
            return snapshot->backupBytes(expected);
        };
    } else {
        catalog = [bytes = DataModelWriter().writeToByteArray(mProject.data())] { return bytes; };
    }
    CatalogWriter::WriteFunction write = mBackupWrite;
    if (!write)
        write = &FileTools::writeAllAtomic;
    const BackupWrite written = runWhileWindowPaints(
        [archivePath, catalog = std::move(catalog), write = std::move(write)] {
            return writeBackup(archivePath, catalog, write);
        });
    switch (written.outcome) {
    case BackupWrite::Written:
        break;
    case BackupWrite::TooLarge:
        GDebug(kProjectControllerFacility, GDebug::Warning)
            << "backup refused: the catalog is" << written.catalogBytes
            << "bytes, beyond the bound of" << kMaxBackupEntrySize;
        return backupSizeProblem(written.catalogBytes);
    case BackupWrite::NotBuilt:
        GDebug(kProjectControllerFacility, GDebug::Warning)
            << "backup not built: the archive writer failed with" << written.zipStatus;
        return tr("Cannot build the backup archive.");
    case BackupWrite::NotWritten:
        GDebug(kProjectControllerFacility, GDebug::Warning)
            << "backup write failed:" << written.reason;
        return written.reason;
    }
    return QString();
}

QString ProjectController::validateBackupPayload(const QByteArray& bytes)
{
    // Only the head is looked at: the catalog itself is not copied for it.
    const QByteArrayView payload = backupHead(bytes);
    if (payload.isEmpty())
        return notABackup();
    if (payload.at(0) == '!') {
        QByteArrayView rootName;
        QByteArrayView app;
        int format = 0;
        int schema = -1;
        try {
            // The head is the header line.
            PropertyTextSourceBuffer source(payload.toByteArray());
            if (!source.sniffHeader(rootName, format, schema, app) ||
                QString::fromUtf8(rootName) != Project::RootElementName)
                return notABackup();
        } catch (const Error&) {
            return notABackup();
        }
        if (schema < 2)
            return QString();
        return ProjectController::tr(
                   "This backup uses text schema %1; this build restores up to schema %2.")
            .arg(schema)
            .arg(kLargestRestoredSchema);
    }
    if (payload.at(0) == '<') {
        static const QRegularExpression header(
            QStringLiteral("<quillory_organizer\\s+version=\"([^\"]+)\""));
        const QRegularExpressionMatch match = header.match(QString::fromUtf8(payload));
        if (!match.hasMatch())
            return notABackup();
        const QVersionNumber version = QVersionNumber::fromString(match.captured(1));
        if (QVersionNumber::compare(version, DataModelWriter::Version) <= 0)
            return QString();
        return ProjectController::tr(
                   "This backup uses project format %1; this build restores up to format %2.")
            .arg(version.toString(), DataModelWriter::Version.toString());
    }
    return notABackup();
}

QString ProjectController::restoreProject(const QString& archivePath)
{
    return restoreProject(archivePath, QDir::homePath());
}

QString ProjectController::restoreProject(const QString& archivePath, const QString& homeFolder)
{
    // A save still under way would land after the restored catalog.
    finishPendingSaves();
    // Inflating, copying and writing a large catalog take a while: they run on another thread
    // while the window goes on painting. The guard keeps the folder operations, the saves of
    // the window and the reload out meanwhile.
    BackupRead read;
    {
        SyncGuard guard(*this);
        read = runWhileWindowPaints([archivePath] { return readBackupPayload(archivePath); });
        const RemoveOnExit removeCopy(read.copyPath);
        switch (read.outcome) {
        case BackupRead::Unreadable:
            return ProjectController::tr("Cannot read backup file.");
        case BackupRead::NoCatalog:
            return ProjectController::tr("Backup file does not contain project data.");
        case BackupRead::Damaged:
            return damagedBackup();
        case BackupRead::NotABackup:
            return notABackup();
        case BackupRead::TooLarge: {
            const QLocale locale;
            return tr("The backup's library data is %1, more than the %2 a backup can hold.")
                .arg(locale.formattedDataSize(read.claimedBytes),
                     locale.formattedDataSize(kMaxBackupEntrySize, 0));
        }
        case BackupRead::NoCopy: {
            const QString folder = QDir::toNativeSeparators(QDir::tempPath());
            GDebug(kProjectControllerFacility, GDebug::Warning)
                << "restore refused: no copy of the backup's catalog in" << folder << ":"
                << read.copyProblem;
            return tr("Cannot unpack the backup into the temporary folder %1: %2")
                .arg(folder, read.copyProblem);
        }
        case BackupRead::Read:
            break;
        }

        const QString invalid = validateBackupPayload(read.payload);
        if (!invalid.isEmpty())
            return invalid;

        // The backup's catalog must read in full before it replaces the user's catalog. Both
        // reads take it from the copy, whose memory goes back as the reading leaves it behind:
        // the text never stands whole beside the catalog read from it.
        const std::optional<QString> problem =
            runWhileWindowPaints([copyPath = read.copyPath, name = archivePath] {
                return problemReadingWith([&](DataModelReader& reader, Project* scratch) {
                    reader.readFromMappedFile(scratch, copyPath, name);
                });
            });
        if (problem) {
            GDebug(kProjectControllerFacility, GDebug::Warning) << "restore refused:" << *problem;
            return notABackup();
        }

        const QString path = mProjectFilePath;
        const QDateTime writtenAt = runWhileWindowPaints([path, copyPath = read.copyPath] {
            try {
                FileTools::copyFileAtomic(copyPath, path);
                return modificationTime(path);
            } catch (const Error& e) {
                GDebug(kProjectControllerFacility, GDebug::Warning)
                    << "restore not written:" << e.toString();
            }
            return QDateTime();
        });
        if (!writtenAt.isValid())
            return ProjectController::tr("Cannot write project file.");

        // The user chose to replace the catalog, edits in memory included. The bytes are those
        // that just read in full, so the catalog in memory cannot be left half read.
        mProject->undoStack()->markSaved();
        reportSaved();
        // The views let go of the catalog in memory first. Then they follow the restored one
        // once, its absent folders already marked missing: shown before, every design of such
        // a folder would fill the window for a moment.
        const PausePoints::Scope pauses(readPauseInterval(), letWindowPaint);
        DataModelReader::emptyProject(mProject.data());
        const BulkOperation bulk;
        try {
            readIntoCatalog([&](DataModelReader& reader, Project* project) {
                reader.readFromMappedFile(project, read.copyPath, archivePath);
            });
            mCatalogFileTime = writtenAt;
            if (mUpdater)
                mUpdater->invalidatePathIndex();
            markAbsentSmartFoldersMissing();
        } catch (const Error& e) {
            GDebug(kProjectControllerFacility, GDebug::Warning)
                << "restored catalog not taken in:" << e.toString();
            mCatalogFileTime = QDateTime();
        }
    }
    if (!mCatalogFileTime.isValid())
        reloadProjectIfNewerOnDisk();
    {
        // Looking for the restored catalog's folders on this machine walks all its records.
        const SyncGuard guard(*this);
        const PausePoints::Scope pauses(readPauseInterval(), letWindowPaint);
        relocateMissingSmartFolders(homeFolder);
    }
    beginScan();
    return QString();
}
