#include "app/ProgressDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Wall-clock time may jump back (a clock adjustment) and then stall the throttle for as long.
qint64 monotonicMs()
{
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

} // namespace

ProgressDialog::ProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Sheet), mCaption(new QLabel(this)), mStepText(new QLabel(this)),
      mProgressBar(new QProgressBar(this)), mCancel(new QPushButton(tr("Cancel"), this)),
      mRefusal(new QLabel(this)), mClock(&monotonicMs)
{
    setModal(true);
    // The step texts name the files being worked on.
    mCaption->setTextFormat(Qt::PlainText);
    mStepText->setTextFormat(Qt::PlainText);
    QFont bold = mCaption->font();
    bold.setWeight(QFont::Bold);
    mCaption->setFont(bold);
    mCaption->hide();
    mProgressBar->setMinimumWidth(500);
    mProgressBar->setRange(0, 0);
    mCancel->setAutoDefault(false);
    mRefusal->setWordWrap(true);
    mRefusal->hide();
    connect(mCancel, &QPushButton::clicked, this, &ProgressDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mCaption);
    layout->addWidget(mStepText);
    layout->addWidget(mProgressBar);
    layout->addWidget(mRefusal);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(mCancel);
    layout->addLayout(row);
}

void ProgressDialog::show()
{
    mAborted = false;
    if (!isVisible()) {
        // Right after another dialog closed, no window may be active yet: then the user's
        // window is the one the sheet belongs to.
        QWidget* active = QApplication::activeWindow();
        mReturnWindow = active && active != this ? active
                        : parentWidget()          ? parentWidget()->window()
                                                  : nullptr;
        mReturnFocus = mReturnWindow ? mReturnWindow->focusWidget() : nullptr;
        QDialog::show();
        paintFirstFrame();
        return;
    }
    QDialog::show();
}

void ProgressDialog::paintFirstFrame()
{
    // The operation that follows runs on this thread and may not report for a long time; until
    // the sheet is drawn the user would look at an empty window. So it is drawn now: events are
    // handled, as proceed() does, but no input, until the window system has put the sheet on
    // screen (it paints as that happens), for a bounded time.
    QWindow* window = windowHandle();
    if (!window)
        return;
    QElapsedTimer waited;
    waited.start();
    QTimer wakeUp;
    wakeUp.setSingleShot(true);
    wakeUp.start(kFirstFrameWaitMs);
    // A step reported from an event handled here must not handle events again from inside.
    const bool wasProcessing = mProcessingEvents;
    mProcessingEvents = true;
    while (!window->isExposed() && waited.elapsed() < kFirstFrameWaitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    mProcessingEvents = wasProcessing;
    if (window->isExposed())
        repaint();
}

void ProgressDialog::hide()
{
    setCaption(QString());
    mRefusal->clear();
    mRefusal->hide();
    const bool wasVisible = isVisible();
    QDialog::hide();
    if (!wasVisible)
        return;
    // A window manager that is still busy showing the sheet when it hides again (a short
    // operation) hands the keyboard to it afterwards; Qt then keeps the keyboard with a window
    // that is gone and no key reaches the program any more. Without its native window the
    // late hand-over finds nothing, and the window below gets the keyboard back.
    destroy();
    if (!mReturnWindow)
        return;
    mReturnWindow->activateWindow();
    QWidget* focus = mReturnFocus;
    if (!focus || !focus->isVisible() || !focus->isEnabled())
        focus = mFallbackFocus;
    if (focus && focus->isVisible() && focus->window() == mReturnWindow)
        focus->setFocus(Qt::OtherFocusReason);
}

void ProgressDialog::setCaption(const QString& caption)
{
    mCaption->setText(caption);
    mCaption->setVisible(!caption.isEmpty());
}

void ProgressDialog::setSteps(int steps)
{
    mProgressBar->setRange(0, steps);
    mProgressBar->setValue(0);
    mStepText->clear();
}

void ProgressDialog::proceed(const QString& text)
{
    if (!text.isEmpty())
        mStepText->setText(text);
    mProgressBar->setValue(qMin(mProgressBar->maximum(), mProgressBar->value() + 1));

    const qint64 now = mClock();
    if (mEventsProcessed && now - mLastEventsMs <= kEventIntervalMs)
        return;
    // An event handled here may itself report progress (a second operation's step, a nested
    // dialog's); processing events again from inside would recurse without bound.
    if (mProcessingEvents)
        return;
    mEventsProcessed = true;
    mLastEventsMs = now;
    mProcessingEvents = true;
    QCoreApplication::processEvents();
    mProcessingEvents = false;
}

void ProgressDialog::keyPressEvent(QKeyEvent* event)
{
    // The sheet keeps the window's keys from the window: Undo and Redo would otherwise be
    // dropped without a word. A step is not taken in the middle of an operation on the
    // library, and is not kept for after it either (the library may have changed under it).
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        //: Shown in the progress sheet when Undo or Redo is pressed while an operation on the
        //: library (a scan, a restore...) runs.
        mRefusal->setText(tr("Undo and Redo are not available until this is done."));
        mRefusal->show();
        QApplication::beep();
        return;
    }
    QDialog::keyPressEvent(event);
}

int ProgressDialog::abortState() const
{
    return mAborted ? 2 : 0;
}

void ProgressDialog::reject()
{
    // The operation decides when to stop; the dialog stays until its caller hides it.
    mAborted = true;
}
