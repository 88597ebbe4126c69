#pragma once

#include <QObject>
#include <QStringList>

class QMimeData;
class QWidget;

// Catches drags of existing local files over any child widget of the window, so that every
// pane accepts drops as the window does, and hands the dropped paths on 10 ms after the drop,
// once the drop event has returned. Installed on the application; refuses drops while a
// modal window is open.
class FileDropInterceptor : public QObject
{
    Q_OBJECT

public:
    explicit FileDropInterceptor(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // The local paths of the mime data that exist on disk.
    static QStringList localFiles(const QMimeData* mimeData);

Q_SIGNALS:
    void filesDropped(const QStringList& paths);

private:
    void asyncEmit();

    QWidget* mWindow;
    QStringList mPendingFiles;
    QStringList mDroppedFiles;
};
