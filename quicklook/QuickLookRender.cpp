#include "quicklook/QuickLookRender.h"

#include "catalog/GlobalSettings.h"
#include "embroidery/DesignFileReader.h"
#include "platform/DatalessFiles.h"
#include "platform/NativeDirectory.h"
#include "platform/PlatformTexts.h"
#include "preview/PreviewDiskGC.h"
#include "preview/QuarantineList.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QStorageInfo>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

const QString kByDesign = QStringLiteral(" — fix: none (by design)");

QString hex(const QByteArray& md5)
{
    return QString::fromLatin1(md5.toHex());
}

// Breadcrumb names come from a folder other processes write to: only a content digest may
// become part of a path built from them.
bool isDigestHex(const QString& text)
{
    static const QRegularExpression digest(QStringLiteral("^[0-9a-fA-F]{32}$"));
    return digest.match(text).hasMatch();
}

QString readFailureText(Embroidery::DesignFileReader::Status status)
{
    using S = Embroidery::DesignFileReader::Status;
    switch (status) {
    case S::OpenFailed:
        return QStringLiteral("cannot open the file");
    case S::NotRegularFile:
        return QStringLiteral("not a regular file");
    case S::ReadFailed:
        return QStringLiteral("read error");
    case S::TimedOut:
        return QStringLiteral("the read did not finish in time");
    case S::TooLarge:
    case S::Ok:
        break;
    }
    return QStringLiteral("no bytes");
}

} // namespace

QuickLookRender::QuickLookRender(const QString& previewsDir, const QString& logPath,
                                 const QString& build)
    : QuickLookRender(previewsDir, logPath, build, Hooks())
{
}

QuickLookRender::QuickLookRender(const QString& previewsDir, const QString& logPath,
                                 const QString& build, const Hooks& hooks)
    : mPreviewsDir(previewsDir.endsWith(QLatin1Char('/')) ? previewsDir
                                                          : previewsDir + QLatin1Char('/')),
      mBuild(build), mLog(logPath), mHooks(hooks)
{
    mByteCap = hooks.cacheByteCap < 0 ? kDefaultCacheByteCap : hooks.cacheByteCap;
    if (!mHooks.render)
        mHooks.render = &PreviewRender::renderBytes;
    if (!mHooks.processAlive) {
        mHooks.processAlive = [](qint64 pid) {
            return pid > 0 && pid <= qint64(INT32_MAX)
                   && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
        };
    }
    if (!mHooks.isDataless)
        mHooks.isDataless = &QuickLookRender::isDataless;
    if (!mHooks.exitProcess)
        mHooks.exitProcess = [](int code) { std::_Exit(code); };
    if (mHooks.watchdogTimeoutMs < 1)
        mHooks.watchdogTimeoutMs = 15000;
    if (mHooks.watchdogPollMs < 1)
        mHooks.watchdogPollMs = 500;
    collectOrphanBreadcrumbs();
    mWatchdog = std::thread([this] { watchdogLoop(); });
}

QuickLookRender::~QuickLookRender()
{
    {
        QMutexLocker lock(&mJobsMutex);
        mStopping = true;
        mJobsWake.wakeAll();
    }
    if (mWatchdog.joinable())
        mWatchdog.join();
}

void QuickLookRender::setLogMirror(const std::function<void(const QString&)>& mirror)
{
    mLog.setMirror(mirror);
}

void QuickLookRender::writeLog(const QString& text) const
{
    mLog.write(text);
}

void QuickLookRender::log(Status status, const QString& text) const
{
    mLog.write(QStringLiteral("QL-%1 %2").arg(int(status)).arg(text));
}

QuickLookRender::Outcome QuickLookRender::refuse(Status status, const QString& text) const
{
    log(status, text);
    Outcome outcome;
    outcome.status = status;
    return outcome;
}

QString QuickLookRender::quarantineLine(const QString& description) const
{
    return QStringLiteral("refused: %1 is quarantined (it crashed or hung a render)").arg(description)
           + kByDesign;
}

QuickLookRender::Outcome QuickLookRender::imageFor(const QString& path, Purpose purpose)
{
    const QString name = QFileInfo(path).fileName();
    const QString description = RenderLog::describe(name, QByteArray());
    if (!PreviewRender::isSupportedName(name))
        return refuse(Unsupported, QStringLiteral("refused: unsupported suffix %1").arg(description)
                                       + kByDesign);
    const QFileInfo info(path);
    // A missing file is not an empty one: the user should not be told the design is empty.
    if (!info.exists())
        return refuse(Failed, QStringLiteral("read failed: no such file (%1)").arg(description));
    const qint64 size = info.size();
    if (size == 0)
        return refuse(EmptyFile, QStringLiteral("refused: empty file %1").arg(description)
                                     + kByDesign);
    if (size > kMaxInputBytes)
        return refuse(TooLarge, QStringLiteral("refused: %1 is %2 bytes, above the %3 byte cap")
                                        .arg(description)
                                        .arg(size)
                                        .arg(kMaxInputBytes)
                                    + kByDesign);
    if (mHooks.isDataless(path))
        return refuse(OnlineOnly,
                      QStringLiteral("refused: %1 not downloaded (online-only) — download it in "
                                     "your %2 to see its preview")
                          .arg(description, PlatformTexts::fileManager()));

    mPermits.acquire();
    QSemaphoreReleaser permit(&mPermits);

    // The read runs under a deadline, so a stuck file system cannot hold the permit forever.
    static_assert(Embroidery::DesignFileReader::kMaxBytes == kMaxInputBytes);
    const Embroidery::DesignFileReader::Result read = Embroidery::DesignFileReader::read(path);
    if (read.status == Embroidery::DesignFileReader::Status::TooLarge)
        return refuse(TooLarge,
                      QStringLiteral("refused: %1 grew above the %2 byte cap while being read")
                              .arg(description)
                              .arg(kMaxInputBytes)
                          + kByDesign);
    if (!read.ok() || read.bytes.isEmpty())
        return refuse(Failed, QStringLiteral("read failed: %1 (%2)")
                                  .arg(readFailureText(read.status), description));

    const QByteArray md5 = QCryptographicHash::hash(read.bytes, QCryptographicHash::Md5);
    QByteArray pngBytes;
    QImage image = loadCompletePng(GlobalSettings::previewImagePath(mPreviewsDir, md5), &pngBytes);
    if (image.isNull()) {
        pngBytes.clear();
        QuarantineList* quarantine = QuarantineList::instance();
        quarantine->reload();
        if (quarantine->contains(md5))
            return refuse(Quarantined, quarantineLine(RenderLog::describe(name, md5)));
        if (!recentRender(md5, &image)) {
            Outcome rendered = renderMiss(path, read.bytes, md5);
            if (rendered.status != Ok)
                return rendered;
            image = rendered.image;
            rememberRender(md5, image);
        }
    }

    Outcome outcome;
    outcome.status = Ok;
    if (purpose == Preview) {
        outcome.image = image;
        outcome.pngBytes = pngBytes;
    } else {
        outcome.image = withThumbnailBorder(image);
    }
    return outcome;
}

QuickLookRender::Outcome QuickLookRender::renderMiss(const QString& path, const QByteArray& bytes,
                                                     const QByteArray& md5)
{
    const QString name = QFileInfo(path).fileName();
    const QString breadcrumb = writeBreadcrumb(path, md5);
    const int job = registerJob(path, md5);
    const PreviewRender::Result result = mHooks.render(name, bytes);
    {
        QMutexLocker lock(&mJobsMutex);
        mJobs.remove(job);
    }
    clearBreadcrumbs(breadcrumb, md5);

    const QString description = RenderLog::describe(name, md5);
    switch (result.status) {
    case PreviewRender::NoReader:
        return refuse(Unsupported,
                      QStringLiteral("refused: no reader for %1").arg(description) + kByDesign);
    case PreviewRender::Failure:
        return refuse(Failed, QStringLiteral("render failed: %1 — fix: none (%2)")
                                  .arg(description, result.noVisibleStitch
                                                        ? QStringLiteral("the design has no visible stitch")
                                                        : QStringLiteral("the file does not parse")));
    case PreviewRender::Quarantined:
        return refuse(Quarantined, quarantineLine(description));
    default:
        break;
    }
    if (result.cacheable)
        saveToCache(result);
    Outcome outcome;
    outcome.status = Ok;
    outcome.image = result.image;
    return outcome;
}

QString QuickLookRender::writeBreadcrumb(const QString& path, const QByteArray& md5) const
{
    const QFileInfo info(path);
    QJsonObject crumb;
    crumb.insert(QStringLiteral("path"), info.absoluteFilePath());
    crumb.insert(QStringLiteral("size"), double(info.size()));
    crumb.insert(QStringLiteral("mtime"), double(info.lastModified().toSecsSinceEpoch()));
    const QString target = mPreviewsDir + hex(md5) + QLatin1Char('.')
                           + QString::number(::getpid()) + QStringLiteral(".rendering");
    QDir().mkpath(mPreviewsDir);
    if (!replaceFile(target, QJsonDocument(crumb).toJson(QJsonDocument::Compact) + '\n'))
        return QString();
    return target;
}

int QuickLookRender::registerJob(const QString& path, const QByteArray& md5)
{
    const QFileInfo info(path);
    QMutexLocker lock(&mJobsMutex);
    Job job;
    job.timer.start();
    job.md5 = md5;
    job.fileName = info.fileName();
    job.path = info.absoluteFilePath();
    job.size = info.size();
    mJobs.insert(++mLastJobId, job);
    return mLastJobId;
}

void QuickLookRender::clearBreadcrumbs(const QString& breadcrumbPath, const QByteArray& md5) const
{
    if (!breadcrumbPath.isEmpty())
        QFile::remove(breadcrumbPath);
    QFile::remove(mPreviewsDir + hex(md5) + QStringLiteral(".suspect"));
}

void QuickLookRender::saveToCache(const PreviewRender::Result& result)
{
    QMutexLocker lock(&mWriterMutex);
    if (mKnownBytes < 0)
        mKnownBytes = PreviewDiskGC::previewDirectoryBytes(mPreviewsDir);
    if (mKnownBytes >= mByteCap)
        return;
    const QString target = GlobalSettings::previewImagePath(mPreviewsDir, result.md5);
    if (QFileInfo::exists(target) && !loadCompletePng(target, nullptr).isNull())
        return;
    QDir().mkpath(mPreviewsDir);
    const QByteArray png = PreviewRender::encodePng(result.image);
    if (png.isEmpty()) {
        logCacheWriteFailure(QStringLiteral("the image could not be encoded"));
        return;
    }
    QString error;
    if (!replaceFile(target, png, &error)) {
        logCacheWriteFailure(error);
        return;
    }
    mKnownBytes += png.size();
}

void QuickLookRender::logCacheWriteFailure(const QString& error)
{
    if (mWriteFailureLogged)
        return;
    mWriteFailureLogged = true;
    QString where;
    const QFileInfo folder(mPreviewsDir);
    if (!folder.exists())
        where = QStringLiteral("folder missing");
    else if (QStorageInfo(mPreviewsDir).isReadOnly())
        where = QStringLiteral("read-only volume");
    else
        where = QStringLiteral("write denied");
    const QString defaultFolder = QDir::cleanPath(applicationDataPath(QString())
                                                  + QStringLiteral("/previews/"));
    const QString which = QDir::cleanPath(mPreviewsDir) == defaultFolder
                              ? QStringLiteral("default")
                              : QStringLiteral("moved data path — previews folder outside the "
                                               "default data folder: previews not cached");
    log(CacheWriteFailed,
        QStringLiteral("cache write failed: %1 (%2; %3)").arg(error, where, which));
}

bool QuickLookRender::recentRender(const QByteArray& md5, QImage* image)
{
    QMutexLocker lock(&mMemoryMutex);
    const QImage* found = mMemory.object(md5);
    if (!found)
        return false;
    *image = *found;
    return true;
}

void QuickLookRender::rememberRender(const QByteArray& md5, const QImage& image)
{
    QMutexLocker lock(&mMemoryMutex);
    mMemory.insert(md5, new QImage(image), 1);
}

void QuickLookRender::collectOrphanBreadcrumbs()
{
    // Each helper process lists the folder once, and it holds a preview per design of the
    // user's library: the system's listing, which tells the kinds without a lookup per entry.
    QList<NativeDirectory::Entry> entries;
    NativeDirectory::entries(mPreviewsDir, entries);
    for (const NativeDirectory::Entry& entry : std::as_const(entries)) {
        if (entry.kind != NativeDirectory::EntryKind::File
            || !entry.name.endsWith(QLatin1String(".rendering"), Qt::CaseInsensitive))
            continue;
        const QString& name = entry.name;
        const QStringList parts = name.split(QLatin1Char('.'), Qt::KeepEmptyParts);
        if (parts.size() != 3 || !isDigestHex(parts[0]))
            continue;
        bool isNumber = false;
        const qint64 pid = parts[1].toLongLong(&isNumber, 10);
        if (!isNumber || mHooks.processAlive(pid))
            continue;
        const QString crumbPath = mPreviewsDir + name;
        const QString suspectPath = mPreviewsDir + parts[0] + QStringLiteral(".suspect");
        if (!QFileInfo::exists(suspectPath)) {
            QFile::rename(crumbPath, suspectPath);
            continue;
        }
        QFile crumbFile(crumbPath);
        if (!crumbFile.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject crumb = QJsonDocument::fromJson(crumbFile.readAll()).object();
        crumbFile.close();
        QuarantineList::Record record;
        record.hash = parts[0].toLower();
        record.path = crumb.value(QStringLiteral("path")).toString();
        if (record.path.isEmpty())
            continue;
        record.size = qint64(crumb.value(QStringLiteral("size")).toDouble());
        record.mtime = qint64(crumb.value(QStringLiteral("mtime")).toDouble());
        QuarantineList* quarantine = QuarantineList::instance();
        quarantine->reload();
        const QString description
            = RenderLog::describe(record.path, QByteArray::fromHex(record.hash.toLatin1()));
        if (quarantine->add(record)) {
            log(Quarantined, QStringLiteral("quarantined after a second crash: %1").arg(description));
            QFile::remove(crumbPath);
            QFile::remove(suspectPath);
        } else {
            writeLog(QStringLiteral("quarantine write failed for %1").arg(description));
        }
    }
}

void QuickLookRender::watchdogLoop()
{
    QMutexLocker lock(&mJobsMutex);
    while (!mStopping) {
        mJobsWake.wait(&mJobsMutex, mHooks.watchdogPollMs);
        if (mStopping)
            return;
        const Job* longest = nullptr;
        qint64 longestMs = -1;
        for (auto it = mJobs.cbegin(); it != mJobs.cend(); ++it) {
            const qint64 elapsed = it->timer.elapsed();
            if (elapsed > mHooks.watchdogTimeoutMs && elapsed > longestMs) {
                longest = &it.value();
                longestMs = elapsed;
            }
        }
        if (longest) {
            const Job job = *longest;
            lock.unlock();
            quarantineHungJob(job);
            return;
        }
    }
}

void QuickLookRender::quarantineHungJob(const Job& job)
{
    const QString description = RenderLog::describe(job.fileName, job.md5);
    writeLog(QStringLiteral("watchdog: render of %1 exceeded %2 ms, size %3, build %4, "
                            "quarantining and exiting")
                 .arg(description)
                 .arg(mHooks.watchdogTimeoutMs)
                 .arg(job.size)
                 .arg(mBuild));
    QuarantineList::Record record;
    record.hash = hex(job.md5);
    record.path = job.path;
    record.size = job.size;
    record.mtime = QFileInfo(job.path).lastModified().toSecsSinceEpoch();
    QuarantineList* quarantine = QuarantineList::instance();
    quarantine->reload();
    const bool added = quarantine->add(record);
    if (!added)
        writeLog(QStringLiteral("quarantine write failed for %1").arg(description));
    const QString own = QStringLiteral("*.") + QString::number(::getpid())
                        + QStringLiteral(".rendering");
    const QString hungPrefix = record.hash + QLatin1Char('.');
    for (const QString& name : QDir(mPreviewsDir).entryList({own}, QDir::Files)) {
        // Without the quarantine entry the hung job's breadcrumb stays, so that the next
        // process finds it as an orphan and escalates it.
        if (added || !name.startsWith(hungPrefix))
            QFile::remove(mPreviewsDir + name);
    }
    if (added)
        QFile::remove(mPreviewsDir + record.hash + QStringLiteral(".suspect"));
    mHooks.exitProcess(kWatchdogExitCode);
}

bool QuickLookRender::isDataless(const QString& path)
{
    return DatalessFiles::isDataless(path);
}

QString QuickLookRender::applicationDataPath(const QString& settingValue)
{
    return GlobalSettings::applicationDataPathFor(settingValue);
}

QImage QuickLookRender::loadCompletePng(const QString& path, QByteArray* out)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    static const QByteArray iend("\x00\x00\x00\x00IEND\xae\x42\x60\x82", 12);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith(signature) || !bytes.endsWith(iend))
        return QImage();
    QImage image = QImage::fromData(bytes, "PNG");
    if (!image.isNull() && out)
        *out = bytes;
    return image;
}

bool QuickLookRender::replaceFile(const QString& path, const QByteArray& bytes, QString* error)
{
    // Unique among the processes and the threads writing the same target; made like any new
    // file (not owner-only, as a temporary file would be), since the previews are shared.
    static std::atomic<int> serial{0};
    const QString temporary = QStringLiteral("%1.%2-%3.part")
                                  .arg(path)
                                  .arg(qint64(::getpid()))
                                  .arg(serial.fetch_add(1));
    QFile file(temporary);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::NewOnly)
              && file.write(bytes) == bytes.size() && file.flush();
    QString reason = ok ? QString() : file.errorString();
    file.close();
    if (ok
        && ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData())
               != 0) {
        reason = qt_error_string(errno);
        ok = false;
    }
    if (!ok) {
        QFile::remove(temporary);
        if (error)
            *error = reason;
    }
    return ok;
}

QImage QuickLookRender::withThumbnailBorder(const QImage& image)
{
    const int border = (qMax(image.width(), image.height()) + 10) / 20;
    QImage framed(image.width() + 2 * border, image.height() + 2 * border,
                  QImage::Format_ARGB32_Premultiplied);
    framed.fill(Qt::transparent);
    QPainter painter(&framed);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(border, border, image);
    painter.end();
    return framed;
}
