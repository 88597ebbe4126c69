#include "app/StatusBar.h"

#include "uikit/GSpinner.h"
#include "uikit/GSvgIcon.h"
#include "uikit/GWidgetStyles.h"

#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QProgressBar>
#include <QTimer>

StatusBar::StatusBar(QMainWindow* window)
    : QStatusBar(window), mWarningLabel(new QLabel(this)), mNoteLabel(new QLabel(this)),
      mNoteTimer(new QTimer(this)), mIconLabel(new QLabel(this)),
      mTextLabel(new QLabel(this)), mSpinner(new GSpinner(this)),
      mProgressBar(new QProgressBar(this))
{
    // Its texts may name files and carry system error texts: shown as written.
    mWarningLabel->setTextFormat(Qt::PlainText);
    mWarningLabel->hide();
    addWidget(mWarningLabel, 1);
    mNoteLabel->setTextFormat(Qt::PlainText);
    mNoteLabel->hide();
    addWidget(mNoteLabel, 1);
    mNoteTimer->setSingleShot(true);
    mNoteTimer->setInterval(kNoteMs);
    connect(mNoteTimer, &QTimer::timeout, this, [this] {
        mNoteLabel->clear();
        mNoteLabel->hide();
        Q_EMIT noteChanged();
    });
    addPermanentWidget(mIconLabel);
    addPermanentWidget(mTextLabel);
    addPermanentWidget(mSpinner);
    addPermanentWidget(mProgressBar);
    GWidgetStyles::set(this, &GWidgetStyles::StatusBarStyle);
    mProgressBar->setTextVisible(false);
    mProgressBar->setMaximumWidth(160);
    mProgressBar->hide();
    mSpinner->stop();
    mSpinner->hide();
}

void StatusBar::showPreparing()
{
    mTextLabel->setText(tr("Preparing\u2026"));
    mProgressBar->hide();
    setProcessing(true);
}

void StatusBar::showRenderProgress(int done, int total)
{
    setProcessing(false);
    mProgressBar->setRange(0, total);
    mProgressBar->setValue(done);
    mProgressBar->show();
    const QLocale locale;
    //: Status bar, beside a small progress bar: %1 designs of %2 have their previews.
    mTextLabel->setText(
        tr("Importing designs %1 of %2").arg(locale.toString(done), locale.toString(total)));
}

void StatusBar::hideRenderProgress()
{
    mProgressBar->hide();
    mTextLabel->clear();
    setProcessing(false);
}

void StatusBar::setProcessing(bool processing)
{
    if (processing) {
        mSpinner->start();
        mSpinner->show();
    } else {
        mSpinner->stop();
        mSpinner->hide();
    }
}

void StatusBar::setStatusMessage(const QString& text, const GSvgIcon& icon, const QString& toolTip)
{
    mTextLabel->setText(text);
    mTextLabel->setToolTip(toolTip);
    mIconLabel->setPixmap(icon.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off));
}

void StatusBar::setWarning(const QString& text)
{
    mWarningLabel->setText(text);
    mWarningLabel->setVisible(!text.isEmpty());
}

QString StatusBar::warning() const
{
    return mWarningLabel->text();
}

void StatusBar::showNote(const QString& text)
{
    mNoteLabel->setText(text);
    mNoteLabel->show();
    mNoteTimer->start();
    Q_EMIT noteChanged();
}

QString StatusBar::note() const
{
    return mNoteLabel->text();
}
