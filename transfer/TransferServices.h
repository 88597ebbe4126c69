#pragma once

#include "transfer/ProgressSheet.h"
#include "transfer/TransferPrompt.h"

#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// What the drop and copy code needs of the application above it: the progress sheet of its
// main window, onboarding records of folder actions, and the way messages are shown. The
// application installs its own at start; until then a plain progress dialog, no records and
// message boxes of the kit stand in. Tests install recorders.
class TransferServices
{
public:
    TransferServices() = delete;

    using ProgressFactory = std::function<std::unique_ptr<ProgressSheet>(QWidget* parent)>;
    // Shows the prompt and returns the standard button clicked, a custom button's number
    // (TransferPrompt::kFirstCustomButton and up) or 0 when the box was closed otherwise.
    using Presenter = std::function<int(QWidget* parent, const TransferPrompt& prompt)>;

    static void setProgressFactory(const ProgressFactory& factory);
    static std::unique_ptr<ProgressSheet> createProgress(QWidget* parent);

    // An onboarding record in the folders context (through the onboarding hook).
    static void recordFolderActivity(const QString& action,
                                     const QMap<QString, QString>& details = {});

    static void setPresenter(const Presenter& presenter);
    static int present(QWidget* parent, const TransferPrompt& prompt);
    // The kit's message box for a prompt, not yet shown: plain text in every label.
    static void fillMessageBox(QMessageBox& box, const TransferPrompt& prompt);
};
