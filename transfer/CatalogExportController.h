#pragma once

#include "catalog/IFile.h"
#include "transfer/CatalogExportConfig.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

#include <functional>

class FilterSelectionModel;
class IProgressAbortListener;
class Project;
class ProjectController;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

// Runs the main window's two catalog commands: saving the catalog as a PDF file and printing
// it. Asks which designs and which paper, prepares the designs behind the progress sheet and
// renders the catalog into a PDF written atomically, or onto a printer. GUI thread; every run
// is one synchronous sequence of modal steps.
class CatalogExportController : public QObject
{
    Q_OBJECT

public:
    enum WriteResult : int
    {
        Written = 0,
        Cancelled = 1,
        Failed = 2,
    };

    struct WriteOutcome
    {
        int result = Failed;
        QString error; // why the file could not be written; empty otherwise
    };

    // Paints onto the writer; answers Written, Cancelled or Failed (nothing could be painted).
    using PdfPainter = std::function<int(QPdfWriter&)>;
    // Runs in place of the modal print dialog; true means print.
    using PrintDialogRunner = std::function<bool(QPrinter&)>;

    CatalogExportController(QWidget* parent, QSharedPointer<Project> project,
                            FilterSelectionModel* model, ProjectController* projectController,
                            IProgressAbortListener* progress);
    ~CatalogExportController() override;

    static void setPrintDialogRunner(PrintDialogRunner runner);

    void runExport(int mode);

    // Writes through a save-file: the target changes only when the whole PDF was written and
    // committed; a cancelled or failed write leaves an existing file as it was.
    static WriteOutcome writePdfAtomically(const QString& path, const PdfPainter& paint);
    // The "num files" bucket of the usage events.
    static QString fileCountBucket(int count);

public Q_SLOTS:
    void exportToPdf();
    void printCatalog();

Q_SIGNALS:
    void showProgressRequested();
    void hideProgressRequested();

private:
    // Shows the progress sheet while it lives, also when an exception passes.
    class ProgressScope
    {
    public:
        explicit ProgressScope(CatalogExportController* controller);
        ~ProgressScope();
        ProgressScope(const ProgressScope&) = delete;
        ProgressScope& operator=(const ProgressScope&) = delete;

    private:
        CatalogExportController* mController;
    };

    QString askForPdfPath();
    void exportToPdfFile(const IFileList& files, const CatalogExportConfig& config);
    void printToPrinter(const IFileList& files, const CatalogExportConfig& config);
    // Answers Written, Cancelled or Failed.
    int renderCatalog(QPagedPaintDevice* device, const IFileList& files,
                      const CatalogExportConfig& config);
    void submitExportMetrics(const QString& event, const IFileList& files);
    void record(const QString& action, const QMap<QString, QString>& details = {});
    // Tells the user why nothing or not everything goes into the catalog; false when the run
    // ends here.
    bool explainPlan(int outcome, const IFileList& chosen, const IFileList& valid);
    void showFailure(const QString& text, const QString& informative);

    QPointer<QWidget> mParent;
    QSharedPointer<Project> mProject;
    FilterSelectionModel* mModel;
    ProjectController* mProjectController;
    IProgressAbortListener* mProgress;
};
