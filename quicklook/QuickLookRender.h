#pragma once

#include "preview/PreviewRender.h"
#include "preview/RenderLog.h"

#include <QByteArray>
#include <QCache>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QSemaphore>
#include <QString>
#include <QWaitCondition>

#include <functional>
#include <thread>

// Turns a design file named by the file manager into an image inside the short-lived helper
// processes. A malformed design must neither hang nor keep crashing them: it refuses what it
// must not read, caps and guards the read, answers from the previews folder shared with the
// program and from a small memory cache, leaves a breadcrumb while a render runs so that the
// next process can tell a crash, and a watchdog quarantines a render that takes too long and
// ends the process.
class QuickLookRender
{
public:
    enum Purpose
    {
        Thumbnail = 0, // answered with a transparent border
        Preview = 1,   // the plain image, with the cached PNG bytes when the disk cache answered
    };

    enum Status
    {
        Ok = 0,
        Unsupported = 3,
        EmptyFile = 4,
        TooLarge = 5,
        OnlineOnly = 6,
        Quarantined = 7,
        Failed = 8,
        CacheWriteFailed = 9, // only the number of the cache-write failure line
    };

    struct Outcome
    {
        QImage image;
        Status status = Failed;
        QByteArray pngBytes;
    };

    // An empty function or an out-of-range number stands for the default.
    struct Hooks
    {
        std::function<PreviewRender::Result(const QString&, const QByteArray&)> render;
        std::function<bool(qint64)> processAlive;
        std::function<bool(const QString&)> isDataless;
        qint64 cacheByteCap = -1; // negative: 250 MiB; 0: never write to the cache
        std::function<void(int)> exitProcess;
        int watchdogTimeoutMs = 0;
        int watchdogPollMs = 0;
    };

    static constexpr qint64 kMaxInputBytes = 8388608;
    static constexpr qint64 kDefaultCacheByteCap = 262144000;
    static constexpr int kWatchdogExitCode = 3;

    QuickLookRender(const QString& previewsDir, const QString& logPath, const QString& build);
    QuickLookRender(const QString& previewsDir, const QString& logPath, const QString& build,
                    const Hooks& hooks);
    // The helper processes never destroy theirs; stopping the watchdog matters for callers
    // that do.
    ~QuickLookRender();
    QuickLookRender(const QuickLookRender&) = delete;
    QuickLookRender& operator=(const QuickLookRender&) = delete;

    // Any thread, any number at once.
    Outcome imageFor(const QString& path, Purpose purpose);

    // Set once, before requests arrive.
    void setLogMirror(const std::function<void(const QString&)>& mirror);
    void writeLog(const QString& text) const;
    void log(Status status, const QString& text) const;

    QString previewsFolder() const { return mPreviewsDir; }

    static bool isDataless(const QString& path);
    // The data folder for the stored "applicationDataPath" value; the program's own rule.
    static QString applicationDataPath(const QString& settingValue);
    // A PNG that begins with the signature and ends with the IEND chunk, decoded; a file still
    // being written or cut off gives a null image. out receives the file's bytes on success.
    static QImage loadCompletePng(const QString& path, QByteArray* out);
    static QImage withThumbnailBorder(const QImage& image);
    // Writes the bytes to a new file beside path and renames it over path, so that no reader
    // sees a partial file. Not synced: what the helpers write has to outlive a crash of the
    // process, not a power cut, and a sync per file took longer than painting the design.
    // error receives the reason of a failure.
    static bool replaceFile(const QString& path, const QByteArray& bytes,
                            QString* error = nullptr);

private:
    struct Job
    {
        QElapsedTimer timer;
        QByteArray md5;
        QString fileName;
        QString path;
        qint64 size = 0;
    };

    Outcome refuse(Status status, const QString& text) const;
    Outcome renderMiss(const QString& path, const QByteArray& bytes, const QByteArray& md5);
    QString writeBreadcrumb(const QString& path, const QByteArray& md5) const;
    int registerJob(const QString& path, const QByteArray& md5);
    void clearBreadcrumbs(const QString& breadcrumbPath, const QByteArray& md5) const;
    void saveToCache(const PreviewRender::Result& result);
    void logCacheWriteFailure(const QString& error);
    bool recentRender(const QByteArray& md5, QImage* image);
    void rememberRender(const QByteArray& md5, const QImage& image);
    void collectOrphanBreadcrumbs();
    void watchdogLoop();
    void quarantineHungJob(const Job& job);
    QString quarantineLine(const QString& description) const;

    QString mPreviewsDir;
    QString mBuild;
    RenderLog mLog;
    Hooks mHooks;
    qint64 mByteCap = kDefaultCacheByteCap;
    QSemaphore mPermits{2};

    QMutex mMemoryMutex;
    QCache<QByteArray, QImage> mMemory{16};

    QMutex mWriterMutex;
    qint64 mKnownBytes = -1;
    bool mWriteFailureLogged = false;

    QMutex mJobsMutex;
    QWaitCondition mJobsWake;
    QHash<int, Job> mJobs;
    int mLastJobId = 0;
    bool mStopping = false;
    std::thread mWatchdog;
};
