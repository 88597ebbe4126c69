#include "preview/PreviewSweeper.h"

#include <QDirIterator>

namespace {

bool isCancelled(const QAtomicInt* cancel)
{
    return cancel && cancel->loadRelaxed() != 0;
}

} // namespace

PreviewSweeper::PreviewSweeper(PreviewRequestQueue* queue,
                               const QList<PreviewRequestQueue::Request>& requests,
                               const QString& previewDir, int generation)
    : queue(queue), requests(requests), previewDir(previewDir), generation(generation), cancelled(0)
{
}

PreviewSweeper::~PreviewSweeper()
{
    cancel();
    wait();
}

void PreviewSweeper::cancel()
{
    cancelled.storeRelaxed(1);
}

void PreviewSweeper::run()
{
    const QSet<QByteArray> cached = listCachedKeys(previewDir, &cancelled);
    const QSet<QByteArray> failed = queue->failedKeys();
    QSet<QByteArray> missingKeys;
    const QList<PreviewRequestQueue::Request> missing =
        filterMissing(requests, cached, failed, missingKeys, &cancelled);
    // A large library's requests are let go of here rather than where the sweeper is deleted,
    // on the GUI thread.
    requests = QList<PreviewRequestQueue::Request>();
    if (!isCancelled(&cancelled))
        Q_EMIT renderTotal(missingKeys, missing, generation);
}

QSet<QByteArray> PreviewSweeper::listCachedKeys(const QString& dir, const QAtomicInt* cancel)
{
    QSet<QByteArray> keys;
    QDirIterator it(dir, {QStringLiteral("*.png")}, QDir::Files);
    int count = 0;
    while (it.hasNext()) {
        if (count % 256 == 0 && isCancelled(cancel))
            break;
        ++count;
        it.next();
        // An empty file is what a write on a full disk, or one cut short, leaves behind: it
        // holds no preview, and its design is painted again.
        if (it.fileInfo().size() == 0)
            continue;
        const QString name = it.fileName();
        keys.insert(QByteArray::fromHex(name.left(name.size() - 4).toUtf8()));
    }
    return keys;
}

QList<PreviewRequestQueue::Request>
PreviewSweeper::filterMissing(const QList<PreviewRequestQueue::Request>& requests,
                              const QSet<QByteArray>& cached, const QSet<QByteArray>& failed,
                              QSet<QByteArray>& missingKeys, const QAtomicInt* cancel)
{
    missingKeys.clear();
    QList<PreviewRequestQueue::Request> missing;
    for (qsizetype i = 0; i < requests.size(); ++i) {
        if (i % 256 == 0 && isCancelled(cancel))
            break;
        const PreviewRequestQueue::Request& r = requests.at(i);
        if (cached.contains(r.key) || failed.contains(r.key))
            continue;
        missing.append(r);
        missingKeys.insert(r.key);
    }
    return missing;
}
