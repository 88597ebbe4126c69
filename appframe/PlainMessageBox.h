#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// A modal message box whose text is shown exactly as given, never read as markup: for texts
// that come from a server or from the user.
class PlainMessageBox
{
public:
    // The title goes into the window title; waits until the box is closed.
    static int show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                    const QString& text);
};
