#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>

// The modal message box of the program: parented to the active window, drawn with the
// program's own icons, and preset with the buttons of its kind.
class GMessageBox
{
public:
    // Kinds also travel as plain numbers (the library operations' boxes), some without an icon
    // of their own: every int is a value of the type.
    enum MessageType : int
    {
        Critical = 0,
        Warning = 1,
        Information = 2,
        Question = 3,
    };

    explicit GMessageBox(MessageType type);

    // The informative text always gets one line feed appended, also when it is empty.
    void setMessage(const QString& text, const QString& informativeText);
    void setDetailedText(const QString& text);
    void setButtons(QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);
    void addButton(const QString& text, QMessageBox::ButtonRole role);
    int exec();
    // The role of the button that closed the box; invalid when none did.
    QMessageBox::ButtonRole clickedButtonRole() const;

    // Shows every text of the box as written (file names, server replies, system errors hold
    // no markup). The informative label exists only once its text is set, so this comes after
    // the texts.
    static void makePlainText(QMessageBox& box);

    // Widens the box so that each line of the informative text stays on one line, as far as
    // lineWidthLimit allows: a notice of one line per item reads badly when every line wraps.
    // Comes after the texts.
    static void keepLinesWhole(QMessageBox& box);
    // The widest a line of the informative text is kept whole: half the screen's width, and
    // no wider than a line is comfortable to read.
    static int lineWidthLimit(const QMessageBox& box);

    // The dialog itself, for tests and for callers that need to reach it while it runs.
    QMessageBox& box() { return mBox; }

    static int critical(const QString& text, const QString& informativeText);
    static int warning(const QString& text, const QString& informativeText);
    static int information(const QString& text, const QString& informativeText);
    // QMessageBox::Yes or QMessageBox::No; closing the box answers No.
    static int question(const QString& text, const QString& informativeText);
    static int messagebox(MessageType type, const QString& text, const QString& informativeText);

private:
    void watchParent();
    // Called while the parent window is being deleted.
    void leaveParent();

    QMessageBox mBox;
    QPointer<QWidget> mWatchedParent;
};
