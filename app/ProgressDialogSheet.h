#pragma once

#include "transfer/ProgressSheet.h"

#include <QPointer>

class ProgressDialog;
class QWidget;

// The program's progress sheet for the copy to USB sticks: a progress dialog on the copy
// dialog, gone with it.
class ProgressDialogSheet : public ProgressSheet
{
public:
    explicit ProgressDialogSheet(QWidget* parent);
    ~ProgressDialogSheet() override;

    void show() override;
    void hide() override;
    void setSteps(int steps) override;
    void proceed(const QString& text) override;
    int abortState() const override;

private:
    // The parent may go first and take the dialog with it.
    QPointer<ProgressDialog> mDialog;
};
