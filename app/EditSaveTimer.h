#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// When the edits of the user are written: a pause after the last edit, but never later than a
// while after the first edit not yet written, so that a steady stream of edits (typing notes,
// adding tags one after another) reaches the disk too and a crash or a kill loses little.
class EditSaveTimer : public QObject
{
    Q_OBJECT
public:
    EditSaveTimer(int pauseMs, int longestWaitMs, QObject* parent = nullptr);

    // An edit not yet written was made.
    void editMade();
    // Every edit is written or on its way: the next edit starts a new wait.
    void allSaved();
    // The save could not be made now: it is tried again after a pause.
    void retryLater();
    void stop();
    bool isActive() const { return mTimer.isActive(); }

Q_SIGNALS:
    void due();

private:
    QTimer mTimer;
    QElapsedTimer mFirstUnsaved;
    int mPauseMs;
    int mLongestWaitMs;
};
