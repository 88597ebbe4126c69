/*
 * Keeps two replaceable hooks of the transfer code in function-local statics: a progress-sheet
 * factory and a prompt presenter. createProgress() and present() call the installed function when
 * one is set. Otherwise they fall back to a window-modal GProgressDialog wrapper, or to a
 * GMessageBox filled by fillMessageBox(). Custom buttons carry their number in a dynamic property,
 * which present() reads back from the clicked button to tell them from standard ones. Folder
 * activity goes straight to the onboarding hook under the folders context.
 */
#include "transfer/TransferServices.h"

#include "foundation/Contexts.h"
#include "foundation/OnboardingHook.h"

#include "uikit/GMessageBox.h"
#include "uikit/GProgressDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

namespace {

// Stands in for the main window's progress sheet until the application installs its own.
class KitProgressSheet : public ProgressSheet
{
public:
    explicit KitProgressSheet(QWidget* parent)
        : mDialog(QString(), 0, 0, parent)
    {
        mDialog.setWindowModality(Qt::WindowModal);
        // The flag is set on the first Cancel and never cleared; abortState() then answers 2
        // instead of 0.
        QObject::connect(&mDialog, &GProgressDialog::cancelClicked, [this] { mAborted = true; });
    }
    void show() override { mDialog.show(); }
    void hide() override { mDialog.hide(); }
    void setSteps(int steps) override
    {
        mDialog.setMaximum(steps);
        mDialog.setValue(0);
    }
    void proceed(const QString& text) override
    {
        mDialog.setWindowTitle(text);
        mDialog.setValue(mDialog.value() + 1);
        // Lets the sheet repaint and the Cancel click reach the flag between steps while the
        // caller's loop holds the thread.
        QApplication::processEvents();
    }
    int abortState() const override { return mAborted ? 2 : 0; }

private:
    GProgressDialog mDialog;
    bool mAborted = false;
};

TransferServices::ProgressFactory& progressFactory()
{
    // An empty std::function until setProgressFactory() installs one; createProgress() tests for
    // that.
    static TransferServices::ProgressFactory factory;
    return factory;
}

TransferServices::Presenter& presenter()
{
    static TransferServices::Presenter presenter;
    return presenter;
}

GMessageBox::MessageType messageType(TransferPrompt::Kind kind)
{
    switch (kind) {
    case TransferPrompt::Critical: return GMessageBox::Critical;
    case TransferPrompt::Warning: return GMessageBox::Warning;
    case TransferPrompt::Question: return GMessageBox::Question;
    // Information and any other kind fall back to the information style.
    default: return GMessageBox::Information;
    }
}

} // namespace

void TransferServices::setProgressFactory(const ProgressFactory& factory)
{
    progressFactory() = factory;
}

std::unique_ptr<ProgressSheet> TransferServices::createProgress(QWidget* parent)
{
    if (progressFactory())
        return progressFactory()(parent);
    return std::make_unique<KitProgressSheet>(parent);
}

void TransferServices::recordFolderActivity(const QString& action,
                                            const QMap<QString, QString>& details)
{
    OnboardingHook::record(Contexts::Folders, action, details);
}

void TransferServices::setPresenter(const Presenter& p)
{
    presenter() = p;
}

void TransferServices::fillMessageBox(QMessageBox& box, const TransferPrompt& prompt)
{
    box.setText(prompt.title);
    box.setInformativeText(prompt.text);
    // A file name such as "<b>.pes" must still read as written.
    GMessageBox::makePlainText(box);
    box.setStandardButtons(prompt.buttons);
    // NoButton leaves the box to pick its own default.
    if (prompt.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(prompt.defaultButton);
    for (int i = 0; i < prompt.customButtons.size(); ++i) {
        // Numbered from kFirstCustomButton, so two custom buttons answer 1 and 2.
        QPushButton* button = box.addButton(prompt.customButtons.at(i), QMessageBox::AcceptRole);
        button->setProperty("qyCustomButton", TransferPrompt::kFirstCustomButton + i);
        // Set after the standard default, a custom default replaces it.
        if (i == prompt.defaultCustomButton)
            box.setDefaultButton(button);
    }
}

int TransferServices::present(QWidget* parent, const TransferPrompt& prompt)
{
    if (presenter())
        return presenter()(parent, prompt);
    GMessageBox message(messageType(prompt.kind));
    QMessageBox& box = message.box();
    // Keeping the window flags makes the box a window over the parent, not a child widget inside
    // it.
    if (parent)
        box.setParent(parent, box.windowFlags());
    fillMessageBox(box, prompt);
    const int result = box.exec();
    if (QAbstractButton* clicked = box.clickedButton()) {
        // Checked before standardButton(), because a custom button maps to no standard one.
        const QVariant custom = clicked->property("qyCustomButton");
        if (custom.isValid())
            return custom.toInt();
        return box.standardButton(clicked);
    }
    // No clicked button, as when the box is closed with Escape: a Cancel result stays Cancel, and
    // anything else becomes 0.
    return result == QMessageBox::Cancel ? QMessageBox::Cancel : 0;
}
