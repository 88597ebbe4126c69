/*
 * Copies a selection of designs to a removable USB drive. The constructor lists candidate drives
 * and keeps polling for changes. accept runs a fixed chain: check that the sources still exist,
 * plan the target names and resolve conflicts, check space and writability, then copy with
 * progress. Each step can stop the chain after telling the user why. The Environment supplies the
 * volume list, volume facts and the write probe. Failures are reported by reason and submitted as
 * metrics, and only a full success closes the dialog.
 */
#include "transfer/ExportDialog.h"

#include "foundation/Metrics.h"
#include "platform/PlatformTexts.h"
#include "transfer/TransferServices.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

namespace {

const QString kParagraph = QStringLiteral("\n\n");

TransferPrompt prompt(TransferPrompt::Kind kind, const QString& title, const QString& text)
{
    TransferPrompt p;
    p.kind = kind;
    p.title = title;
    p.text = text;
    return p;
}

// Upper-cases only the first character; an empty string is returned unchanged.
QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

QStringList sourcePaths(const IFileList& files)
{
    QStringList paths;
    for (const IFilePtr& file : files)
        paths.append(file->absoluteFilePath());
    return paths;
}

} // namespace

ExportDialog::ExportDialog(QWidget* parent, const IFileList& files)
    : ExportDialog(parent, files, Environment())
{
}

ExportDialog::ExportDialog(QWidget* parent, const IFileList& files, Environment environment)
    : QDialog(parent),
      mFiles(files),
      mEnvironment(std::move(environment))
{
    // The list is filled once at once and then rebuilt on each tick of kPollIntervalMs.
    mForm.setupUi(this);
    mForm.label->setText(tr("%Ln file(s) will be copied.", nullptr, int(files.size())));
    refreshDriveList();
    connect(&mDrivePollTimer, &QTimer::timeout, this, &ExportDialog::refreshDriveList);
    mDrivePollTimer.start(kPollIntervalMs);
}

// Root, invalid and not-ready volumes are rejected first. The lower-cased file system type must
// contain "fat" or "msdos", which covers "vfat" and "exfat" alike, before the removable flag
// decides.
bool ExportDialog::mightBeUsbDrive(const UsbVolume& volume)
{
    if (volume.isRoot || !volume.isValid || !volume.isReady)
        return false;
    const QByteArray type = volume.fileSystemType.toLower();
    if (!type.contains("fat") && !type.contains("msdos"))
        return false;
    // A FAT volume on a fixed disk is the firmware's start-up partition, never a stick.
    return volume.isRemovable;
}

// The name falls back to the root path. The size is in whole MiB, shown as MB up to 1023 and as
// whole GB above that: 15258 MiB gives 15258 / 1024 = 14, so "14 GB".
QString ExportDialog::volumeText(const UsbVolume& volume)
{
    const QString name = volume.name.isEmpty() ? volume.rootPath : volume.name;
    const qint64 mebibytes = volume.bytesTotal / (1024 * 1024);
    const QLocale locale;
    //: The size of a USB drive; %1 is a whole number.
    const QString size = mebibytes <= 1023 ? tr("%1 MB").arg(locale.toString(mebibytes))
                                           : tr("%1 GB").arg(locale.toString(mebibytes / 1024));
    //: An entry of the USB drive list: %1 is the drive's name, %2 its size ("512 MB").
    return tr("%1 (%2)").arg(name, size);
}

void ExportDialog::refreshDriveList()
{
    const QList<UsbVolume> volumes = mEnvironment.volumes();
    // An unchanged volume list leaves the combo box, and with it the user's choice, as it is. The
    // first call always fills the box, because it starts empty.
    if (volumes == mKnownVolumes && mForm.disksComboBox->count() > 0)
        return;
    mForm.disksComboBox->clear();
    int added = 0;
    for (const UsbVolume& volume : volumes) {
        if (!mightBeUsbDrive(volume))
            continue;
        mForm.disksComboBox->addItem(volumeText(volume), volume.rootPath);
        ++added;
    }
    // mKnownVolumes keeps every volume, not only the candidates, so a change to any volume
    // rebuilds the list.
    mKnownVolumes = volumes;
    // The placeholder item has no data, so accept finds an empty target and returns even if it is
    // reached.
    if (added == 0)
        mForm.disksComboBox->addItem(tr("No removable USB drive found"));
    mForm.disksComboBox->setEnabled(added > 0);
    mForm.copyButton->setEnabled(added > 0);
}

QString ExportDialog::fileNameList(const QStringList& names)
{
    // With a limit of ten, thirteen names give ten lines followed by "and 3 more".
    QString text = names.mid(0, kMaxListedNames).join(QLatin1Char('\n'));
    if (names.size() > kMaxListedNames)
        //: After a list of ten file names, one a line: the number of names left out.
        text += QLatin1Char('\n')
            + tr("and %Ln more", nullptr, int(names.size() - kMaxListedNames));
    return text;
}

TransferPrompt ExportDialog::replaceQuestion(const QStringList& onStick)
{
    TransferPrompt question =
        prompt(TransferPrompt::Question,
               tr("%Ln file(s) already exist on the USB drive.", nullptr, int(onStick.size())),
               fileNameList(onStick) + kParagraph
                   + tr("Replace the files on the drive, or keep both under different names?"));
    question.buttons = QMessageBox::Cancel;
    question.defaultButton = QMessageBox::NoButton;
    // Custom buttons are numbered from kFirstCustomButton in list order: Keep Both first, Replace
    // second; planCopies depends on this order.
    question.customButtons = {
        //: Button: keep the files on the drive and copy the new ones under other names.
        tr("Keep Both"),
        //: Button (verb): replace the files on the drive.
        tr("Replace")};
    question.defaultCustomButton = 0;
    return question;
}

void ExportDialog::accept()
{
    // An empty target, as with the placeholder item, does nothing and keeps the dialog open.
    const QString target = mForm.disksComboBox->currentData().toString();
    if (target.isEmpty())
        return;
    IFileList sources;
    if (!collectExistingSources(sources))
        return;
    QList<UsbCopyPlan::Entry> plan;
    if (!planCopies(target, sources, plan))
        return;
    if (!runPreflight(target, plan))
        return;
    const CopyOutcome outcome = copyFiles(target, plan);
    // A failure or a cancel is reported and the dialog stays open; usage is tracked only after
    // every planned copy succeeded.
    if (!outcome.failures.isEmpty() || outcome.cancelled) {
        reportCopyResult(target, outcome);
        return;
    }
    trackUsage(sources);
    QDialog::accept();
}

bool ExportDialog::collectExistingSources(IFileList& sources)
{
    QStringList missing;
    for (const IFilePtr& file : std::as_const(mFiles)) {
        if (QFileInfo::exists(file->absoluteFilePath()))
            sources.append(file);
        else
            missing.append(QFileInfo(file->absoluteFilePath()).fileName());
    }
    // With nothing missing, every file is copied.
    if (missing.isEmpty())
        return true;
    const QString title =
        tr("%Ln file(s) are no longer on your drive.", nullptr, int(missing.size()));
    //: 'Rescan' is the entry of the File menu and the toolbar: use its translation.
    QString text = fileNameList(missing) + kParagraph
        + tr("They may have been moved, renamed, deleted, or are on a drive that is not "
             "connected. Use Rescan to update your library.");
    // If some files remain, the user chooses whether to go on with them; declining is not tracked
    // as a failure, while having nothing left to copy is.
    if (!sources.isEmpty()) {
        text += kParagraph + tr("Copy the remaining %Ln file(s)?", nullptr, int(sources.size()));
        TransferPrompt question = prompt(TransferPrompt::Question, title, text);
        question.buttons = QMessageBox::Yes | QMessageBox::Cancel;
        question.defaultButton = QMessageBox::Yes;
        return TransferServices::present(this, question) == QMessageBox::Yes;
    }
    TransferServices::present(this, prompt(TransferPrompt::Critical, title, text));
    trackFailure(Reason::SourceMissing);
    return false;
}

bool ExportDialog::planCopies(const QString& target, const IFileList& sources,
                              QList<UsbCopyPlan::Entry>& plan)
{
    const QStringList paths = sourcePaths(sources);
    // Names shared within the selection are raised first: any answer other than Copy aborts.
    const QStringList shared = UsbCopyPlan::sharedNames(paths);
    if (!shared.isEmpty()) {
        TransferPrompt question = prompt(
            TransferPrompt::Question,
            tr("%Ln file name(s) are used by more than one selected design.", nullptr,
               int(shared.size())),
            fileNameList(shared) + kParagraph
                + tr("Each of them will be copied under a name of its own."));
        question.buttons = QMessageBox::Cancel;
        question.defaultButton = QMessageBox::NoButton;
        //: Button (verb): copy the files to the chosen drive.
        question.customButtons = {tr("Copy")};
        question.defaultCustomButton = 0;
        if (TransferServices::present(this, question) != TransferPrompt::kFirstCustomButton)
            return false;
    }
    // Replace applies when the drive holds no file of the same name; otherwise Keep Both or
    // Replace must be chosen, and anything else aborts.
    UsbCopyPlan::Existing existing = UsbCopyPlan::Existing::Replace;
    const QStringList onStick = UsbCopyPlan::existingNames(paths, target);
    if (!onStick.isEmpty()) {
        const int answer = TransferServices::present(this, replaceQuestion(onStick));
        if (answer == TransferPrompt::kFirstCustomButton)
            existing = UsbCopyPlan::Existing::KeepBoth;
        else if (answer != TransferPrompt::kFirstCustomButton + 1)
            return false;
    }
    plan = UsbCopyPlan::build(paths, target, existing);
    return true;
}

bool ExportDialog::runPreflight(const QString& target, const QList<UsbCopyPlan::Entry>& plan)
{
    QList<UsbCopyDiagnostics::CopyItem> items;
    for (const UsbCopyPlan::Entry& entry : plan) {
        // Entries marked sameFile need no bytes and are left out; a replaced file's size is passed
        // with its entry.
        if (entry.sameFile)
            continue;
        UsbCopyDiagnostics::CopyItem item;
        item.sourceBytes = QFileInfo(entry.source).size();
        item.replacedBytes = entry.replaces ? QFileInfo(entry.target).size() : 0;
        items.append(item);
    }
    UsbCopyDiagnostics::VolumeFacts facts = mEnvironment.volumeFacts(target);
    const qint64 needed = UsbCopyDiagnostics::bytesNeeded(items);
    bool probeSucceeded = true;
    QString probeError;
    // The probe runs only when the facts say the copy could go ahead. After a failed probe the
    // facts are read again, so the classification sees the volume as it is now.
    if (facts.isValid && facts.isReady && !facts.isReadOnly && facts.bytesAvailable >= needed) {
        probeSucceeded = mEnvironment.probe(target, &probeError);
        if (!probeSucceeded)
            facts = mEnvironment.volumeFacts(target);
    }
    const Reason reason = UsbCopyDiagnostics::classifyPreflight(facts, needed, probeSucceeded);
    if (reason == Reason::None)
        return true;
    QString detail = probeError;
    if (reason == Reason::InsufficientSpace) {
        const QLocale locale;
        // Needing 0 bytes and still lacking space means the drive is full.
        detail = needed == 0
            ? tr("The USB drive is full.")
            //: %1 and %2 are sizes with their units ("12 MB").
            : tr("%1 needed, %2 available.")
                  .arg(locale.formattedDataSize(needed, 0, QLocale::DataSizeSIFormat),
                       locale.formattedDataSize(facts.bytesAvailable, 0,
                                                QLocale::DataSizeSIFormat));
    }
    showReasonDialog(reason, detail, int(plan.size()));
    trackFailure(reason);
    return false;
}

ExportDialog::CopyOutcome ExportDialog::copyFiles(const QString& target,
                                                  const QList<UsbCopyPlan::Entry>& plan)
{
    CopyOutcome outcome;
    std::unique_ptr<ProgressSheet> progress = TransferServices::createProgress(this);
    // Each entry is one progress step. The step text is set before the abort check, so a cancel
    // ends the loop before the next entry is attempted.
    progress->setSteps(int(plan.size()));
    progress->show();
    int attempted = 0;
    int failuresInARow = 0;
    for (const UsbCopyPlan::Entry& entry : plan) {
        const QString fileName = QFileInfo(entry.target).fileName();
        //: Progress text; %1 is a file name.
        progress->proceed(tr("Copying file %1...").arg(fileName));
        if (progress->abortState() != 0) {
            outcome.cancelled = true;
            break;
        }
        ++attempted;
        // An entry marked sameFile counts as copied without any file operation and resets the
        // failure run.
        if (entry.sameFile) {
            ++outcome.copiedCount;
            failuresInARow = 0;
            continue;
        }
        CopyFailure failure;
        failure.fileName = QFileInfo(entry.source).fileName();
        if (!QFileInfo::exists(entry.source)) {
            failure.reason = Reason::SourceMissing;
            failure.detail = tr("The file is no longer on your drive.");
        } else {
            QString error;
            if (UsbCopyDiagnostics::copyFileSafely(entry.source, entry.target, &error)) {
                ++outcome.copiedCount;
                failuresInARow = 0;
                continue;
            }
            failure.reason = Reason::CopyFailed;
            failure.detail = error;
        }
        outcome.failures.append(failure);
        // After three failures in a row the volume is checked, and a vanished or not-ready drive
        // stops the loop. Failures on entries one to three with the drive unplugged stop the copy
        // there.
        if (++failuresInARow >= 3) {
            const UsbCopyDiagnostics::VolumeFacts facts = mEnvironment.volumeFacts(target);
            if (!facts.isValid || !facts.isReady)
                break;
        }
    }
    progress->hide();
    // For a plan of 10 where the cancel is seen before the fifth entry, attempted is 4, so 6 were
    // not attempted.
    outcome.notAttempted = int(plan.size()) - attempted;
    return outcome;
}

void ExportDialog::reportCopyResult(const QString& target, const CopyOutcome& outcome)
{
    // No failures means the copy was cancelled, so only the count of files not attempted is shown.
    if (outcome.failures.isEmpty()) {
        TransferServices::present(
            this, prompt(TransferPrompt::Information, tr("Copying was cancelled."),
                         tr("%Ln file(s) were not copied.", nullptr, outcome.notAttempted)));
        return;
    }
    const Reason state =
        UsbCopyDiagnostics::classifyPreflight(mEnvironment.volumeFacts(target), 0, true);
    if (state == Reason::VolumeGone || state == Reason::VolumeReadOnly) {
        trackFailure(state);
        // A gone or read-only volume is reported by reason, counting failed and unattempted files
        // together.
        showReasonDialog(state, QString(),
                         outcome.notAttempted + int(outcome.failures.size()));
        return;
    }
    QString text;
    if (outcome.copiedCount > 0)
        text = tr("%Ln file(s) were copied successfully.", nullptr, outcome.copiedCount)
            + kParagraph;
    QStringList lines;
    bool sourceMissing = false;
    for (const CopyFailure& failure : outcome.failures) {
        //: A line of the list of files not copied: %1 is the file name, %2 the reason (from the
        //: system).
        lines.append(tr("%1 \u2014 %2").arg(failure.fileName, failure.detail));
        sourceMissing = sourceMissing || failure.reason == Reason::SourceMissing;
    }
    text += fileNameList(lines);
    if (sourceMissing)
        //: 'Rescan' is the entry of the File menu and the toolbar: use its translation.
        text += kParagraph + tr("Use Rescan to update your library.");
    if (outcome.notAttempted > 0)
        text += kParagraph
            + tr("%Ln further file(s) were not copied.", nullptr, outcome.notAttempted);
    // The metric records the reason of the first failure only.
    trackFailure(outcome.failures.first().reason);
    TransferServices::present(
        this, prompt(TransferPrompt::Critical,
                     tr("%Ln file(s) could not be copied.", nullptr,
                        int(outcome.failures.size())),
                     text));
}

void ExportDialog::showReasonDialog(Reason reason, const QString& detail, int fileCount)
{
    QString title;
    QString text;
    const QString notCopied =
        fileCount > 0 ? kParagraph + tr("%Ln file(s) were not copied.", nullptr, fileCount)
                      : QString();
    switch (reason) {
    case Reason::VolumeGone:
        title = tr("The USB drive is no longer available.");
        text = tr("Re-connect the drive and try again.") + notCopied;
        break;
    case Reason::VolumeReadOnly:
        title = tr("The USB drive is write-protected.");
        text = tr("Check the write-protection switch on the drive.") + notCopied;
        break;
    case Reason::InsufficientSpace:
        title = tr("Not enough free space on the USB drive.");
        text = detail;
        break;
    case Reason::WriteBlocked:
        // There is no privacy switch for removable drives here: what blocks the write is the
        // way the drive was mounted or the rights on its folder.
        //: %1 is "your system" (translated on its own), its first letter made upper case.
        title = tr("%1 is blocking QuilloryOrganizer from writing to the USB drive.")
                    .arg(capitalised(PlatformTexts::system()));
        text = tr("Check that the drive is mounted with write access for your user.");
        break;
    default:
        // The default case leaves the text empty, apart from any technical detail added below.
        title = tr("The files could not be copied.");
        break;
    }
    // The space case is skipped because there the detail already is the whole text.
    if (reason != Reason::InsufficientSpace && !detail.isEmpty())
        //: %1 is the system's error text.
        text += kParagraph + tr("Technical detail: %1").arg(detail);
    TransferServices::present(this, prompt(TransferPrompt::Critical, title, text));
    // Another attempt would meet the same block; the dialog makes way for the user to fix it.
    if (reason == Reason::WriteBlocked)
        reject();
}

void ExportDialog::trackUsage(const IFileList& sources)
{
    // One shared suffix is reported as it is; mixed suffixes, or an empty source list, give
    // "multiple".
    QSet<QString> suffixes;
    for (const IFilePtr& file : sources)
        suffixes.insert(QFileInfo(file->absoluteFilePath()).suffix().toLower());
    const QString type = suffixes.size() == 1 ? *suffixes.constBegin() : QStringLiteral("multiple");
    Metrics::submitEvent(QStringLiteral("copy to usb"), {{QStringLiteral("file type"), type}});
}

void ExportDialog::trackFailure(Reason reason)
{
    Metrics::submitEvent(QStringLiteral("copy to usb failed"),
                         {{QStringLiteral("reason"), UsbCopyDiagnostics::reasonKey(reason)}});
}
