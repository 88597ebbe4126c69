#pragma once

#include "foundation/IProgressAbortListener.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QLabel;
class QProgressBar;
class QPushButton;

// The modal progress sheet of long operations on the GUI thread: counts their steps, shows
// their text, keeps the interface painting (at most every 100 ms) and turns Cancel into the
// abort state they poll.
class ProgressDialog : public QDialog, public IProgressAbortListener
{
    Q_OBJECT
public:
    static constexpr qint64 kEventIntervalMs = 100;
    // The longest show() waits for the window system to put the sheet on screen.
    static constexpr int kFirstFrameWaitMs = 500;
    // Milliseconds of a clock that never goes back.
    using Clock = std::function<qint64()>;

    explicit ProgressDialog(QWidget* parent);

    void show();
    void hide();
    void setCaption(const QString& caption);

    virtual void setSteps(int steps) override;
    virtual void proceed(const QString& text) override;
    virtual int abortState() const override;

    void setClock(Clock clock) { mClock = std::move(clock); }
    // Gets the keyboard when the sheet goes and the widget that had it before is gone.
    void setFallbackFocus(QWidget* widget) { mFallbackFocus = widget; }

    QLabel* captionLabel() const { return mCaption; }
    QLabel* stepLabel() const { return mStepText; }
    QProgressBar* progressBar() const { return mProgressBar; }
    QPushButton* cancelButton() const { return mCancel; }
    // Says that Undo and Redo wait, when their keys are pressed while the sheet is up.
    QLabel* refusalLabel() const { return mRefusal; }

public Q_SLOTS:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintFirstFrame();

    QLabel* mCaption;
    QLabel* mStepText;
    QProgressBar* mProgressBar;
    QPushButton* mCancel;
    QLabel* mRefusal;
    bool mAborted = false;
    bool mEventsProcessed = false;
    bool mProcessingEvents = false;
    qint64 mLastEventsMs = 0;
    Clock mClock;
    // Where the user was when the sheet came: the keyboard goes back there when it goes.
    QPointer<QWidget> mReturnWindow;
    QPointer<QWidget> mReturnFocus;
    QPointer<QWidget> mFallbackFocus;
};
