#include "app/ProgressDialogSheet.h"

#include "app/ProgressDialog.h"

ProgressDialogSheet::ProgressDialogSheet(QWidget* parent) : mDialog(new ProgressDialog(parent))
{
}

ProgressDialogSheet::~ProgressDialogSheet()
{
    delete mDialog.data();
}

void ProgressDialogSheet::show()
{
    if (mDialog)
        mDialog->show();
}

void ProgressDialogSheet::hide()
{
    if (mDialog)
        mDialog->hide();
}

void ProgressDialogSheet::setSteps(int steps)
{
    if (mDialog)
        mDialog->setSteps(steps);
}

void ProgressDialogSheet::proceed(const QString& text)
{
    if (mDialog)
        mDialog->proceed(text);
}

int ProgressDialogSheet::abortState() const
{
    // Without its dialog nobody can follow the copy any more: stop it.
    return mDialog ? mDialog->abortState() : 2;
}
