#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QWaitCondition>

// The one queue between the preview cache on the GUI thread and the worker threads. One
// request per key; the newest visible-tile request is served first, visible-tile requests are
// bounded by the capacity, and the requests of a background fill run only after every
// visible-tile request, in the order of the fill.
//
// Keys are the raw MD5 of the design's bytes, or "path:" + the UTF-8 absolute path while the
// catalog has no content hash for the file.
class PreviewRequestQueue
{
public:
    struct Request
    {
        QByteArray key;
        QString previewDir; // ends in "/"
        QString filePath;
        int targetSize = 0; // longer side of the tile; 0 for the full preview
    };

    struct Entry
    {
        Request request;
        qint64 seq = 0;
        bool background = false;
    };

    struct Eviction
    {
        bool evicted = false;
        QByteArray key;
    };

    // A taken request. While it is valid its key counts as active; releasing it (or destroying
    // it) ends that. Must not outlive its queue.
    class ActiveRequest
    {
    public:
        ActiveRequest() = default;
        ActiveRequest(PreviewRequestQueue* queue, const Request& request);
        ActiveRequest(ActiveRequest&& other) noexcept;
        ActiveRequest& operator=(ActiveRequest&& other) noexcept;
        ActiveRequest(const ActiveRequest&) = delete;
        ActiveRequest& operator=(const ActiveRequest&) = delete;
        ~ActiveRequest();

        bool isValid() const { return mQueue != nullptr; }
        const Request& request() const { return mRequest; }
        void release();

    private:
        PreviewRequestQueue* mQueue = nullptr;
        Request mRequest;
    };

    static constexpr const char* kProvisionalPrefix = "path:";

    explicit PreviewRequestQueue(int capacity);
    PreviewRequestQueue(const PreviewRequestQueue&) = delete;
    PreviewRequestQueue& operator=(const PreviewRequestQueue&) = delete;

    static QByteArray provisionalKeyForPath(const QString& path);
    static bool isProvisionalKey(const QByteArray& key);

    Eviction push(const QByteArray& key, const QString& previewDir, const QString& filePath,
                  int targetSize);
    // Blocks until a request can be taken; an invalid handle means the queue was stopped.
    ActiveRequest takeBlocking();
    // Replaces the background list; returns the keys refused because they failed before.
    QList<QByteArray> setBackground(const QList<Request>& requests);
    // reason: why the design could not be read, for the user; empty when not known.
    void markFailed(const QByteArray& key, const QString& reason = QString());
    bool isFailed(const QByteArray& key) const;
    QString failureReason(const QByteArray& key) const;
    QSet<QByteArray> failedKeys() const;
    int queuedCount(const QByteArray& key) const;
    QString keyStateName(const QByteArray& key) const;
    // Evicted keys, oldest first.
    QList<QByteArray> setCapacity(int capacity);
    int capacity() const;
    void markDone(const QByteArray& key);
    void clear();
    void stop();
    void resume();

private:
    void removeLocked(const QByteArray& key);
    qint64 renumberLocked(const QByteArray& key, Entry& entry, qint64 seq);
    void dropBackgroundLocked();
    bool addBackgroundLocked(const Request& request);
    void refreshLocked(const QByteArray& key, Entry& entry, const QString& previewDir,
                       const QString& filePath, int targetSize);

    QHash<QByteArray, Entry> entries;
    QMap<long long, QByteArray> order;
    QMap<long long, QByteArray> foregroundOrder;
    qint64 nextSeq = 0;
    qint64 nextBackgroundSeq = 0;
    QSet<QByteArray> active;
    QSet<QByteArray> failed;
    QHash<QByteArray, QString> failureReasons;
    int mCapacity = 1;
    bool stopped = false;
    mutable QMutex mutex;
    QWaitCondition wakeup;
};

Q_DECLARE_METATYPE(PreviewRequestQueue::Request)
