#pragma once

#include <QStatusBar>

class GSpinner;
class GSvgIcon;
class QLabel;
class QMainWindow;
class QProgressBar;
class QTimer;

// The main window's status bar: the background preview fill (a spinner while it is prepared,
// then a progress bar) and, on request, a status text with an icon.
class StatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusBar(QMainWindow* window);

    void showPreparing();
    void showRenderProgress(int done, int total);
    void hideRenderProgress();
    void setProcessing(bool processing);
    void setStatusMessage(const QString& text, const GSvgIcon& icon, const QString& toolTip);
    // A warning that stays until it is cleared with an empty text; status tips of menus and
    // actions cover it only while they are shown.
    void setWarning(const QString& text);
    QString warning() const;
    // A note that goes by itself after a while (kNoteMs), or with the next note.
    void showNote(const QString& text);
    QString note() const;
    static constexpr int kNoteMs = 15000;

    QLabel* iconLabel() const { return mIconLabel; }
    QLabel* textLabel() const { return mTextLabel; }
    GSpinner* spinner() const { return mSpinner; }
    QProgressBar* progressBar() const { return mProgressBar; }
    QLabel* warningLabel() const { return mWarningLabel; }
    QLabel* noteLabel() const { return mNoteLabel; }

Q_SIGNALS:
    void noteChanged();

private:
    QLabel* mWarningLabel;
    QLabel* mNoteLabel;
    QTimer* mNoteTimer;
    QLabel* mIconLabel;
    QLabel* mTextLabel;
    GSpinner* mSpinner;
    QProgressBar* mProgressBar;
};
