#include "preview/DiskWriter.h"

#include "foundation/GDebug.h"
#include "preview/PreviewRender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

DiskWriter::DiskWriter() = default;

DiskWriter::~DiskWriter()
{
    stop();
    wait();
}

void DiskWriter::enqueue(const QString& path, const QImage& image)
{
    append(Item{path, image, QByteArray()});
}

void DiskWriter::enqueuePng(const QString& path, const QByteArray& png)
{
    append(Item{path, QImage(), png});
}

void DiskWriter::append(Item item)
{
    QMutexLocker lock(&mutex);
    while (pending.size() >= kMaxPending)
        pending.removeFirst();
    pending.append(std::move(item));
    wakeup.wakeOne();
}

int DiskWriter::pendingCount() const
{
    QMutexLocker lock(&mutex);
    return int(pending.size());
}

void DiskWriter::stop()
{
    QMutexLocker lock(&mutex);
    stopped = true;
    wakeup.wakeAll();
}

void DiskWriter::restart()
{
    wait(); // a previous run must have ended before the thread starts again
    {
        QMutexLocker lock(&mutex);
        stopped = false;
    }
    start(QThread::InheritPriority);
}

void DiskWriter::run()
{
    for (;;) {
        Item item;
        {
            QMutexLocker lock(&mutex);
            while (pending.isEmpty() && !stopped)
                wakeup.wait(&mutex);
            if (stopped)
                return;
            item = pending.takeFirst();
        }
        if (item.png.isEmpty())
            writePng(item.path, item.image);
        else
            writeBytes(item.path, item.png);
    }
}

bool DiskWriter::writeBytes(const QString& path, const QByteArray& png)
{
    QFile file(path);
    // The folder is made only when the file cannot be opened: it nearly always exists, and
    // making sure of that first cost two more system calls for every preview.
    bool opened = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!opened && QDir().mkpath(QFileInfo(path).absolutePath()))
        opened = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!opened) {
        GDebug("DiskWriter", GDebug::Warning)
            << "failed to save preview to" << path << ":" << file.errorString();
        return false;
    }
    QString failure;
    if (file.write(png) != png.size())
        failure = file.errorString();
    // The last bytes reach the disk only when the file's buffer is flushed at the close: a
    // full disk often shows only there.
    file.close();
    if (failure.isEmpty() && file.error() != QFileDevice::NoError)
        failure = file.errorString();
    if (failure.isEmpty())
        return true;
    // An empty or cut file under the preview's name would pass for a stored preview.
    QFile::remove(path);
    GDebug("DiskWriter", GDebug::Warning) << "failed to save preview to" << path << ":" << failure;
    return false;
}

bool DiskWriter::writePng(const QString& path, const QImage& image)
{
    const QByteArray png = PreviewRender::encodePng(image);
    if (!png.isEmpty())
        return writeBytes(path, png);
    GDebug("DiskWriter", GDebug::Warning)
        << "failed to save preview to" << path << ":" << "the image could not be encoded";
    return false;
}
