/*
 * Filters the drag and drop events of one window's child widgets. A drag that carries existing
 * local files is accepted as a copy. On the drop, the paths are kept and emitted from a 10 ms
 * single-shot timer, after the event has been handled. The pending list is filled on the first
 * enter or move that carries such files and cleared on leave or drop. Widgets of other windows,
 * and the window itself, pass through untouched.
 */
#include "transfer/FileDropInterceptor.h"

#include "uikit/DragDropHelper.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

FileDropInterceptor::FileDropInterceptor(QWidget* window)
    : QObject(window), mWindow(window)
{
}

QStringList FileDropInterceptor::localFiles(const QMimeData* mimeData)
{
    QStringList files;
    // Null mime data gives an empty list. Empty paths and paths no longer on disk are dropped, so
    // a drag of only missing files is left to the widget.
    if (!mimeData)
        return files;
    for (const QString& path : DragDropHelper::getLocalFilesFromMimeData(mimeData))
        if (!path.isEmpty() && QFileInfo::exists(path))
            files.append(path);
    return files;
}

bool FileDropInterceptor::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Every other event type returns false and goes on as usual.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::DragLeave
        && type != QEvent::Drop)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The window takes its own drags through its drop acceptor.
    if (!widget || widget == mWindow || widget->window() != mWindow)
        return false;
    if (type == QEvent::DragLeave) {
        mPendingFiles.clear();
        return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    if (type == QEvent::DragEnter) {
        mPendingFiles = localFiles(drop->mimeData());
        if (mPendingFiles.isEmpty())
            return false;
    } else if (mPendingFiles.isEmpty()) {
        mPendingFiles = localFiles(drop->mimeData());
        if (mPendingFiles.isEmpty())
            return false;
    }
    // Returning true after ignore() consumes the event, so the widget below cannot accept it
    // either.
    if (QApplication::activeModalWidget()) {
        // Refused, and the widget below never sees it.
        event->ignore();
        return true;
    }
    // Copy when the source allows it, otherwise IgnoreAction, so a drop here never moves or links
    // the source.
    drop->setDropAction(drop->possibleActions() & Qt::CopyAction ? Qt::CopyAction
                                                                 : Qt::IgnoreAction);
    drop->accept();
    if (type == QEvent::Drop) {
        // The paths are handed to mDroppedFiles before the pending list is cleared, so a new drag
        // before the timer fires leaves the emitted list alone.
        mDroppedFiles = mPendingFiles;
        mPendingFiles.clear();
        QTimer::singleShot(10, this, &FileDropInterceptor::asyncEmit);
    }
    return true;
}

void FileDropInterceptor::asyncEmit()
{
    emit filesDropped(mDroppedFiles);
}
