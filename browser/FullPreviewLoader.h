#pragma once

#include "catalog/IFile.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>

// Brings the full-size preview of one design without ever decoding on the GUI thread: the
// design is read, checked against the quarantine and decoded inside the crash bracket on a
// thread of its own, exactly as the preview workers do, while the caller shows the loading
// tile. A design whose render failed before, or that was never read while previews are
// paused after a crash, is not decoded again.
class FullPreviewLoader : public QObject
{
    Q_OBJECT
public:
    FullPreviewLoader(const IFilePtr& file, QObject* parent);
    ~FullPreviewLoader() override;

    // What to show until imageReady: the error tile for a known failure, else the loading tile.
    QImage immediateImage() const { return mImmediate; }
    // True when a render is under way and imageReady will follow.
    bool isLoading() const { return mLoading; }

Q_SIGNALS:
    void imageReady(const QImage& image);

private:
    void onFinished();

    QImage mImmediate;
    bool mLoading = false;
    QFutureWatcher<QImage> mWatcher;
};
