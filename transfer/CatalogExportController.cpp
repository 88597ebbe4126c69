/*
 * Runs a catalog export either to a PDF file or to a printer. runExport gathers all, visible and
 * selected designs, shows the export dialog, resolves the chosen scope, lets the project
 * controller process pending files, classifies the result and warns about unreadable designs
 * before handing the valid ones to exportToPdfFile or printToPrinter. Both routes draw through
 * renderCatalog, which works on any paged device and reports Written, Cancelled or Failed. PDF
 * output goes through a QSaveFile, so the target file changes only after a successful commit.
 * ProgressScope brackets long steps with show and hide progress signals, and a process-wide runner
 * can replace the print dialog.
 */
#include "transfer/CatalogExportController.h"

#include "foundation/Contexts.h"
#include "foundation/OnboardingHook.h"

#include "appframe/GFileDialog.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/GlobalSettings.h"
#include "catalog/Project.h"
#include "catalog/controller/ProjectController.h"
#include "foundation/IProgressAbortListener.h"
#include "foundation/Metrics.h"
#include "foundation/SystemInquiry.h"
#include "transfer/CatalogExportDialog.h"
#include "transfer/CatalogExportPlan.h"
#include "transfer/CatalogRenderer.h"
#include "transfer/PageSizeDefaults.h"
#include "uikit/GMessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

namespace {

// A function-local static holds one runner for all controllers; while it is empty the real print
// dialog is shown.
CatalogExportController::PrintDialogRunner& printRunner()
{
    static CatalogExportController::PrintDialogRunner runner;
    return runner;
}

// Only the file name, without its directory, goes into the message boxes' lists.
QString fileName(const IFilePtr& file)
{
    return QFileInfo(file->absoluteFilePath()).fileName();
}

// Design names and system error texts are shown as they are: nothing in them is markup.
int showPlainBox(GMessageBox::MessageType type, const QString& text, const QString& informative,
                 const QString& details = QString())
{
    // The box is switched to plain text only after the message and details are set, right before
    // it is shown.
    GMessageBox box(type);
    box.setMessage(text, informative);
    if (!details.isEmpty())
        box.setDetailedText(details);
    GMessageBox::makePlainText(box.box());
    return box.exec();
}

// The PDF writer of this Qt has no author field of its own, so the document's XMP packet
// carries title, author and creating program.
QByteArray documentMetadata(const QString& title, const QString& creatorTool, const QString& author)
{
    // Packet template: %1 is the title, %2 the author and %3 the creating program.
    const QString packet = QStringLiteral(
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
        "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
        "xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
        "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
        "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
        "<xmp:CreatorTool>%3</xmp:CreatorTool>\n"
        "</rdf:Description>\n"
        "</rdf:RDF>\n"
        "</x:xmpmeta>\n"
        "<?xpacket end='w'?>\n");
    // Each value is HTML-escaped before insertion, so characters such as & or < cannot break the
    // XML of the packet.
    return packet.arg(title.toHtmlEscaped(), author.toHtmlEscaped(), creatorTool.toHtmlEscaped())
        .toUtf8();
}

} // namespace

// Emits show on construction and hide on destruction, so hide is sent on every exit from the
// enclosing block, including early returns.
CatalogExportController::ProgressScope::ProgressScope(CatalogExportController* controller)
    : mController(controller)
{
    Q_EMIT mController->showProgressRequested();
}

CatalogExportController::ProgressScope::~ProgressScope()
{
    Q_EMIT mController->hideProgressRequested();
}

CatalogExportController::CatalogExportController(QWidget* parent, QSharedPointer<Project> project,
                                                 FilterSelectionModel* model,
                                                 ProjectController* projectController,
                                                 IProgressAbortListener* progress)
    : QObject(parent)
    , mParent(parent)
    , mProject(std::move(project))
    , mModel(model)
    , mProjectController(projectController)
    , mProgress(progress)
{
}

CatalogExportController::~CatalogExportController() = default;

// The runner is shared by every controller; passing an empty runner brings back the real dialog.
void CatalogExportController::setPrintDialogRunner(PrintDialogRunner runner)
{
    printRunner() = std::move(runner);
}

void CatalogExportController::exportToPdf()
{
    runExport(CatalogExportPdf);
}

void CatalogExportController::printCatalog()
{
    runExport(CatalogExportPrint);
}

void CatalogExportController::record(const QString& action, const QMap<QString, QString>& details)
{
    OnboardingHook::record(Contexts::Application, action, details);
}

void CatalogExportController::runExport(int mode)
{
    // Without a project all lists are empty; without a filter, visible equals all; without a
    // selection, selected is empty.
    const IFileList all = mProject ? mProject->files() : IFileList();
    const IFileList visible = mModel && mModel->filter() ? mModel->filter()->filteredFiles() : all;
    const IFileList selected =
        mModel && mModel->selection() ? mModel->selection()->selectedFiles() : IFileList();

    record(QStringLiteral("catalog export dialog opened"),
           {{QStringLiteral("mode"),
             mode == CatalogExportPrint ? QStringLiteral("print") : QStringLiteral("pdf")}});
    // The dialog gets the three counts so it can offer each scope with its size.
    CatalogExportDialog dialog(mParent, mode, int(all.size()), int(visible.size()),
                               int(selected.size()));
    if (dialog.exec() != QDialog::Accepted) {
        record(QStringLiteral("catalog export cancelled"));
        return;
    }
    const CatalogExportConfig config = dialog.config();
    const IFileList files =
        CatalogExportPlan::resolveScope(all, visible, selected, config.scope);

    bool cancelled = false;
    // Pending files are processed only with a project controller and a non-empty set; cancelling
    // there is passed on to classify.
    if (mProjectController && !files.isEmpty()) {
        ProgressScope scope(this);
        cancelled = mProjectController->processPendingFilesForExport(files);
    }
    const CatalogExportPlan::Result plan = CatalogExportPlan::classify(files, cancelled);
    // An aborted preparation ends the export without any message.
    if (plan.outcome == CatalogExportPlan::Aborted)
        return;
    // explainPlan returns false when there is nothing to export, which ends the export after its
    // message.
    if (!explainPlan(plan.outcome, files, plan.validFiles))
        return;
    if (mode == CatalogExportPrint)
        printToPrinter(plan.validFiles, config);
    else
        exportToPdfFile(plan.validFiles, config);
}

bool CatalogExportController::explainPlan(int outcome, const IFileList& chosen,
                                          const IFileList& valid)
{
    // Empty and NoneValid stop the export; SomeInvalid warns but continues with the valid designs;
    // any other outcome continues silently.
    switch (outcome) {
    case CatalogExportPlan::Empty:
        showPlainBox(GMessageBox::Information, tr("Nothing to export"),
                     tr("The chosen set holds no designs. Choose other designs for the catalog."));
        return false;
    case CatalogExportPlan::NoneValid: {
        QStringList names;
        // With no valid design, the details list every chosen file.
        for (const IFilePtr& file : chosen)
            names << fileName(file);
        showPlainBox(GMessageBox::Warning, tr("No valid design to export"),
                     tr("None of the %Ln chosen designs could be read, so the catalog would be "
                        "empty.",
                        nullptr, int(chosen.size())),
                     names.join(QLatin1Char('\n')));
        return false;
    }
    case CatalogExportPlan::SomeInvalid: {
        QStringList names;
        // Only the chosen files missing from the valid list are named.
        for (const IFilePtr& file : chosen) {
            if (!valid.contains(file))
                names << fileName(file);
        }
        showPlainBox(GMessageBox::Warning, tr("Some designs could not be read"),
                     //: %Ln is the number of designs left out, %1 the number of all chosen.
                     tr("%Ln of %1 designs could not be read and are left out of the catalog.",
                        nullptr, int(names.size()))
                         .arg(QLocale().toString(chosen.size())),
                     names.join(QLatin1Char('\n')));
        return true;
    }
    default: return true;
    }
}

void CatalogExportController::showFailure(const QString& text, const QString& informative)
{
    showPlainBox(GMessageBox::Critical, text, informative);
}

QString CatalogExportController::askForPdfPath()
{
    GlobalSettings settings;
    // The last saved path is suggested first; without one, a default file name in the last used
    // directory is suggested.
    QString suggestion = settings.lastCatalogPdfPath();
    if (suggestion.isEmpty())
        suggestion = QDir(settings.lastCatalogPdfDirectory())
                         .filePath(QStringLiteral("quillory-catalog.pdf"));
    KeyValueList<QString> filters;
    //: File type in the save dialog.
    filters.append(QStringLiteral(".pdf"), tr("PDF Files"));
    const QString path = GFileDialog::getSaveFileName(mParent, tr("Save Catalog as PDF"),
                                                      suggestion, filters, false, false);
    // An empty path means the dialog was cancelled, and nothing is stored.
    if (path.isEmpty())
        return QString();
    settings.setLastCatalogPdfPath(path);
    return path;
}

CatalogExportController::WriteOutcome
CatalogExportController::writePdfAtomically(const QString& path, const PdfPainter& paint)
{
    WriteOutcome outcome;
    // QSaveFile writes to a temporary file and replaces the target only on commit; cancelWriting
    // discards the temporary and leaves any existing file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        outcome.error = file.errorString();
        return outcome;
    }
    // Starts as Failed, so any value other than Written or Cancelled counts as a drawing failure.
    int painted = Failed;
    {
        // The writer must be destroyed before commit, so the committed file already holds the
        // finished PDF.
        QPdfWriter writer(&file);
        painted = paint(writer);
    } // the writer completes the PDF when it goes
    if (painted == Cancelled) {
        file.cancelWriting();
        // A cancelled export carries no error text, so the caller shows nothing.
        outcome.result = Cancelled;
        return outcome;
    }
    if (painted != Written) {
        file.cancelWriting();
        outcome.error = tr("The catalog could not be drawn.");
        return outcome;
    }
    // Commit can still fail, for example when the temporary file cannot replace the target; its
    // error text is passed on.
    if (!file.commit()) {
        outcome.error = file.errorString();
        return outcome;
    }
    outcome.result = Written;
    return outcome;
}

void CatalogExportController::exportToPdfFile(const IFileList& files,
                                              const CatalogExportConfig& config)
{
    const QString path = askForPdfPath();
    if (path.isEmpty())
        return;
    // Page size, 300 dpi resolution, title, creator and the XMP packet, with the login name as
    // author, are all set before the first page is drawn.
    const WriteOutcome outcome = writePdfAtomically(path, [&](QPdfWriter& writer) {
        writer.setPageSize(QPageSize(config.pageSize));
        writer.setResolution(300);
        //: The title stored in the PDF file, shown by PDF viewers.
        writer.setTitle(tr("Embroidery pattern catalog"));
        writer.setCreator(QStringLiteral("QuilloryOrganizer"));
        writer.setDocumentXmpMetadata(documentMetadata(writer.title(), writer.creator(),
                                                       theSystemInquiry()->loginName()));
        return renderCatalog(&writer, files, config);
    });
    // A cancelled export reports nothing; only a failure shows the path and error.
    if (outcome.result == Written)
        submitExportMetrics(QStringLiteral("save as pdf"), files);
    else if (outcome.result == Failed)
        showFailure(tr("The catalog could not be saved."),
                    QDir::toNativeSeparators(path) + QStringLiteral("\n\n") + outcome.error);
}

void CatalogExportController::printToPrinter(const IFileList& files,
                                             const CatalogExportConfig& config)
{
    // The print dialog and the runner both work on this printer, so the page size set here is what
    // they start with.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageSize(QPageSize(config.pageSize));
    bool accepted = false;
    if (printRunner()) {
        accepted = printRunner()(printer);
    } else {
        QPrintDialog dialog(&printer, mParent);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return;
    // The page size chosen in the print dialog is stored as a default only when the plan allows
    // it.
    const int chosen = printer.pageLayout().pageSize().id();
    if (CatalogExportPlan::shouldRemember(chosen))
        PageSizeDefaults::remember(chosen);
    const int result = renderCatalog(&printer, files, config);
    // Success needs both a finished drawing and a printer not in an error state; anything else
    // except a cancel is shown as a failure with the printer's name.
    if (result == Written && printer.printerState() != QPrinter::Error)
        submitExportMetrics(QStringLiteral("print catalog"), files);
    else if (result != Cancelled)
        //: Followed by the printer's name.
        showFailure(tr("The catalog could not be printed."), printer.printerName());
}

int CatalogExportController::renderCatalog(QPagedPaintDevice* device, const IFileList& files,
                                           const CatalogExportConfig& config)
{
    // Progress is shown for the whole drawing and hidden on every return.
    ProgressScope scope(this);
    CatalogRenderer renderer(device);
    // A renderer that could not start drawing on the device yields Failed without touching the
    // files.
    if (!renderer.isActive())
        return Failed;
    // The project's smart folders are passed along; without a project an empty list is used.
    renderer.render(files, config, mProject ? mProject->smartFolders() : QStringList(), mProgress);
    return renderer.wasAborted() ? Cancelled : Written;
}

QString CatalogExportController::fileCountBucket(int count)
{
    // The count is put into one of the ranges bounded by these values, so only the range, not the
    // exact number, is sent.
    return Metrics::buildSegments(count, {0, 1, 9, 49, 99, 499, 999, 4999, 9999, 49999, 99999,
                                          499999, 999999});
}

void CatalogExportController::submitExportMetrics(const QString& event, const IFileList& files)
{
    // Each successful export sends one event with the bucketed number of exported files.
    Metrics::submitEvent(event, {{QStringLiteral("num files"), fileCountBucket(int(files.size()))}});
}
