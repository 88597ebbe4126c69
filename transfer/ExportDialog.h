#pragma once

#include "catalog/IFile.h"
#include "transfer/TransferPrompt.h"
#include "transfer/UsbCopyDiagnostics.h"
#include "transfer/UsbCopyPlan.h"
#include "transfer/UsbVolume.h"
#include "transfer/Ui_ExportDialogUI.h"

#include <QDialog>
#include <QTimer>

#include <functional>

// Copies the given designs to a removable drive an embroidery machine can read. Offers only
// mounted FAT-family volumes on removable drives, keeps that list current while open, checks
// the target before writing, copies file by file behind a cancellable progress sheet through
// the safe copy, and explains every failure with one reason.
class ExportDialog : public QDialog
{
    Q_OBJECT

public:
    using Reason = UsbCopyDiagnostics::FailureReason;

    // The facts the dialog reads from the system; tests replace them.
    struct Environment
    {
        std::function<QList<UsbVolume>()> volumes = &UsbVolume::mounted;
        std::function<UsbCopyDiagnostics::VolumeFacts(const QString& path)> volumeFacts =
            &UsbCopyDiagnostics::volumeFacts;
        std::function<bool(const QString& folder, QString* error)> probe =
            &UsbCopyDiagnostics::probeVolumeWritable;
    };

    struct CopyFailure
    {
        QString fileName;
        QString detail;
        Reason reason = Reason::CopyFailed;
    };

    struct CopyOutcome
    {
        QList<CopyFailure> failures;
        int copiedCount = 0;
        int notAttempted = 0;
        bool cancelled = false;
    };

    static constexpr int kPollIntervalMs = 500;
    static constexpr int kMaxListedNames = 10;

    ExportDialog(QWidget* parent, const IFileList& files);
    ExportDialog(QWidget* parent, const IFileList& files, Environment environment);

    void accept() override;
    void refreshDriveList();
    static bool mightBeUsbDrive(const UsbVolume& volume);
    // "EMB (512 MB)"; a volume without a name is shown under its root path.
    static QString volumeText(const UsbVolume& volume);
    // The first ten names, one a line, then "and %n more".
    static QString fileNameList(const QStringList& names);
    // Asks whether the files of these names, already on the stick, are replaced or kept; the
    // first own button keeps both, the second replaces.
    static TransferPrompt replaceQuestion(const QStringList& onStick);

    bool collectExistingSources(IFileList& sources);
    // Where each source goes. Asks before a file on the stick is replaced and says when
    // selected designs share a name; false when the user cancelled.
    bool planCopies(const QString& target, const IFileList& sources,
                    QList<UsbCopyPlan::Entry>& plan);
    bool runPreflight(const QString& target, const QList<UsbCopyPlan::Entry>& plan);
    CopyOutcome copyFiles(const QString& target, const QList<UsbCopyPlan::Entry>& plan);
    void reportCopyResult(const QString& target, const CopyOutcome& outcome);
    void showReasonDialog(Reason reason, const QString& detail, int fileCount);
    void trackUsage(const IFileList& sources);
    void trackFailure(Reason reason);

    const Ui_ExportDialogUI& form() const { return mForm; }

private:
    Ui_ExportDialogUI mForm;
    QTimer mDrivePollTimer;
    QList<UsbVolume> mKnownVolumes;
    IFileList mFiles;
    Environment mEnvironment;
};
