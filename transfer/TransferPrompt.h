#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

// One message of the drop and copy code: its kind, title, text and buttons. The texts are
// shown as plain text, never as rich text, because they carry file names and the system's
// error texts.
struct TransferPrompt
{
    enum Kind
    {
        Critical,
        Warning,
        Information,
        Question,
    };

    // The answer of a prompt whose first custom button was clicked; the next one is one more.
    static constexpr int kFirstCustomButton = 1;

    Kind kind = Information;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
    // Buttons with texts of their own, after the standard ones.
    QStringList customButtons;
    // The custom button that is the default, or -1 for the standard default.
    int defaultCustomButton = -1;
};
